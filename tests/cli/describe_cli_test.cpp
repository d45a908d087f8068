#include "core/db/connection.h"
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vornelda;
using vornelda::test::AppDir;
using vornelda::test::DbTest;
using vornelda::test::runCli;

namespace {

QString golden(const char* file)
{
    QFile f(QStringLiteral(VORNELDA_TEST_DATA_DIR "/descriptions/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("missing file ") + QString::fromLatin1(file);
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
    vornelda::test::CliResult describe(const QStringList& args, const QStringList& global = {})
    {
        return runCli(appDir->args() + global + QStringList{QStringLiteral("describe")} + args);
    }
    std::unique_ptr<AppDir> appDir;
};

} // namespace

TEST_F(DescribeCommandTest, PrintsTheDescription)
{
    // The same bottom modules as the reviewed file of product 1.
    db->exec(QStringLiteral(
        "INSERT INTO modules_hu VALUES ('', 'bottom', 'Ajándék egér', '1', '<p>Vezeték nélküli egér ajándékba.</p>', '0', '1'), "
        "('', 'bottom', 'Szerviz', '0', '<p>Háztól házig szerviz.</p>', '0', '1');"
        "INSERT INTO modules_sk VALUES ('', 'bottom', 'Myš zadarmo', '1', '<p>Bezdrôtová myš ako darček.</p>', '0', '1');"));
    struct Case {
        QStringList args;
        const char* file;
    };
    const Case cases[] = {
        {{QStringLiteral("7"), QStringLiteral("hu")}, "product7_hu.html"},
        {{QStringLiteral("7"), QStringLiteral("SK")}, "product7_sk.html"},
        {{QStringLiteral("--no-toggle-script"), QStringLiteral("7"), QStringLiteral("hu")}, "product7_hu_notoggle.html"},
        {{QStringLiteral("1"), QStringLiteral("sk"), QStringLiteral("--modules"), QStringLiteral("--blogs")},
         "product1_sk_modules_blogs.html"},
    };
    for (const Case& c : cases) {
        const auto r = describe(c.args);
        EXPECT_EQ(r.status, 0) << c.file << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, golden(c.file) + QStringLiteral("\n")) << c.file;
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
        {{QStringLiteral("7")}, 2, "describe ID SITE"},
        {{QStringLiteral("7"), QStringLiteral("de")}, 2, "SITE is hu, sk or cz"},
        {{QStringLiteral("7"), QStringLiteral("hu"), QStringLiteral("--all")}, 2, "unknown option: --all"},
        {{QStringLiteral("999"), QStringLiteral("hu")}, 1, "No product with id 999"},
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
    db->exec(QStringLiteral("UPDATE laptop_adatbazis SET garancia='48 hónap' WHERE id=7;"));
    const auto failed = describe({QStringLiteral("7"), QStringLiteral("sk")});
    EXPECT_EQ(failed.status, 3);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("48 hónap"))) << failed.err.toStdString();

    const auto source = describe({QStringLiteral("7"), QStringLiteral("sk")}, {QStringLiteral("--untranslated"), QStringLiteral("source")});
    EXPECT_EQ(source.status, 0) << source.err.toStdString();
    EXPECT_TRUE(source.out.endsWith(QStringLiteral("<strong>Záruka</strong></p></div><div id=\"popis\"><p id=\"popis_text\" "
                                                   "itemprop=\"ingredients\">48 hónap</p></div></div>\n")))
        << source.out.right(300).toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis_forditasok WHERE szocikk='48 hónap';")),
              QStringLiteral("0"));
}

TEST_F(DescribeCommandTest, FailedSectionsAreReportedOnStandardError)
{
    db->exec(QStringLiteral("UPDATE laptop_adatbazis SET merevlemez='' WHERE id=7;"));
    const auto r = describe({QStringLiteral("7"), QStringLiteral("hu"), QStringLiteral("--no-toggle-script")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Error in Query: "))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("SELECT merevlemez FROM laptop_adatbazis WHERE id='7';"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("<a name=\"hdd\"></a><div id=\"sor\">")));
}
