/*
 * Tests the describe command, which prints a product's HTML description for one site, against
 * reference files under VORNELDA_TEST_DATA_DIR/descriptions. The fixture loads the demo data, and
 * global options such as --untranslated go before the command word. The expected exit statuses are
 * 0 when printed, 2 for argument errors, 1 for an unknown product, 3 for text with no translation
 * under the default option, and 4 when the description is printed but a statement failed.
 */
#include "core/db/connection.h"
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using vornelda::test::AppDir;
using vornelda::test::DbTest;
using vornelda::test::runCli;

namespace {

// Reads the reference file as UTF-8. If it cannot be opened, the returned text names the file, so
// the comparison fails showing which file is missing instead of comparing against an empty string.
QString golden(const char* file)
{
    QFile f(QString::fromUtf8(VORNELDA_TEST_DATA_DIR "/descriptions/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return u"missing file "_s + QString::fromLatin1(file);
    return QString::fromUtf8(f.readAll());
}

class DescribeCommandTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->loadDemo();
        appDir = std::make_unique<AppDir>(db->settings());
    }
    // Global options go between the AppDir arguments and "describe", and the command's own
    // arguments follow it.
    vornelda::test::CliResult describe(const QStringList& args, const QStringList& global = {})
    {
        return runCli(appDir->args() + global + QStringList{u"describe"_s} + args);
    }
    std::unique_ptr<AppDir> appDir;
};

} // namespace

TEST_F(DescribeCommandTest, PrintsTheDescription)
{
    // The same bottom modules as the reviewed file of product 1.
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'bottom', 'Ajándék egér', '1', '<p>Vezeték nélküli egér ajándékba.</p>', '0', '1'), "
        "('', 'bottom', 'Szerviz', '0', '<p>Háztól házig szerviz.</p>', '0', '1');"
        "INSERT INTO modules_sk VALUES ('', 'bottom', 'Myš zadarmo', '1', '<p>Bezdrôtová myš ako darček.</p>', '0', '1');"_s);
    struct Case {
        QStringList args;
        const char* file;
    };
    // "SK" is read as sk, and --no-toggle-script is accepted before the id. The last case adds the
    // module and blog parts for product 1, which the rows inserted above supply.
    const Case cases[] = {
        {{u"7"_s, u"hu"_s}, "product7_hu.html"},
        {{u"7"_s, u"SK"_s}, "product7_sk.html"},
        {{u"--no-toggle-script"_s, u"7"_s, u"hu"_s}, "product7_hu_notoggle.html"},
        {{u"1"_s, u"sk"_s, u"--modules"_s, u"--blogs"_s},
         "product1_sk_modules_blogs.html"},
    };
    for (const Case& c : cases) {
        const auto r = describe(c.args);
        EXPECT_EQ(r.status, 0) << c.file << "\n" << r.err.toStdString();
        // The printed output is the reference file followed by one newline.
        EXPECT_EQ(r.out, golden(c.file) + u"\n"_s) << c.file;
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

TEST_F(DescribeCommandTest, ArgumentsAndFailures)
{
    struct Case {
        QStringList args;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {{u"7"_s}, 2, "describe ID SITE"},
        {{u"7"_s, u"de"_s}, 2, "SITE is hu, sk or cz"},
        {{u"7"_s, u"hu"_s, u"--all"_s}, 2, "unknown option: --all"},
        {{u"999"_s, u"hu"_s}, 1, "No product with id 999"},
    };
    for (const Case& c : cases) {
        const auto r = describe(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(DescribeCommandTest, MissingTranslationFollowsTheOption)
{
    // This warranty text has no Slovak translation, so by default the sk description stops with
    // status 3 and names the text on standard error.
    db->exec(u"UPDATE laptop_adatbazis SET garancia='48 hónap' WHERE id=7;"_s);
    const auto failed = describe({u"7"_s, u"sk"_s});
    EXPECT_EQ(failed.status, 3);
    EXPECT_TRUE(failed.err.contains(u"48 hónap"_s)) << failed.err.toStdString();

    // With "--untranslated source" the Hungarian text goes into the output unchanged, and the run
    // succeeds.
    const auto source = describe({u"7"_s, u"sk"_s}, {u"--untranslated"_s, u"source"_s});
    EXPECT_EQ(source.status, 0) << source.err.toStdString();
    EXPECT_TRUE(source.out.endsWith(u"<strong>Záruka</strong></p></div><div id=\"popis\"><p id=\"popis_text\" "
                                                   "itemprop=\"ingredients\">48 hónap</p></div></div>\n"_s))
        << source.out.right(300).toStdString();
    // Neither run stored the text in the translation table.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis_forditasok WHERE szocikk='48 hónap';"_s),
              u"0"_s);
}

TEST_F(DescribeCommandTest, FailedSectionsAreReportedOnStandardError)
{
    // After this update the run counts one failed statement. Its error shows the merevlemez query,
    // yet the hdd section's anchor is still printed.
    db->exec(u"UPDATE laptop_adatbazis SET merevlemez='' WHERE id=7;"_s);
    const auto r = describe({u"7"_s, u"hu"_s, u"--no-toggle-script"_s});
    // The description is printed; the exit status tells that a statement failed on the way.
    EXPECT_EQ(r.status, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"1 statement failed"_s)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"Error in Query: "_s)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"SELECT merevlemez FROM laptop_adatbazis WHERE id='7';"_s)) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"<a name=\"hdd\"></a><div id=\"sor\">"_s));
}
