// The modules and blogs commands.
#include "support/clirunner.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using vornelda::test::AppDir;
using vornelda::test::DbTest;
using vornelda::test::runCli;

namespace {

// Each test gets an AppDir pointing at the test database. It is built after DbTest::SetUp because
// it needs db->settings().
class ContentCommandTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        appDir = std::make_unique<AppDir>(db->settings());
        db->exec(u"INSERT INTO laptop_adatbazis (id) VALUES (7), (12);"
                 "INSERT INTO modules_hu VALUES ('', 'top', 'Tom''s', '1', '<p class=\"a\">x</p>\\tA\\nB\\\\', '0', '12'), "
                 "('', 'bottom', 'b', '0', 'y', '0', '7');"
                 "INSERT INTO modules_sk VALUES ('', 'top', 'sk', '1', 'z', '0', '12');"
                 "INSERT INTO blogs VALUES ('', 'Első', 'http://a', '<p>a\\r\\nb</p>', 'hu'), ('', 'Druhý', 'http://b', 'b', 'sk');"_s);
    }
    // The AppDir arguments go before the command, so the program finds its settings.
    vornelda::test::CliResult cli(const QStringList& args) { return runCli(appDir->args() + args); }
    std::unique_ptr<AppDir> appDir;
};

// The header line is printed even when no row matches, as the cz and sk cases expect.
const QString kModulesHeader =
    u"mod_id\tmod_position\tmod_box_caption\tmod_box_caption_visible\tmod_text\tmod_product_type_id\tmod_product_id\n"_s;
const QString kBlogsHeader = u"blog_id\tblog_title\tblog_url\tblog_text\tblog_site\n"_s;

} // namespace

TEST_F(ContentCommandTest, ListsRowsTabSeparated)
{
    struct Case {
        QStringList args;
        QString out;
    };
    // The site is matched without regard to case. --product keeps only the rows whose
    // mod_product_id equals it, and "blogs all" lists the higher blog_id first.
    const Case cases[] = {
        {{u"modules"_s, u"HU"_s},
         kModulesHeader + u"1\ttop\tTom's\t1\t<p class=\"a\">x</p>\\tA\\nB\\\\\t0\t12\n2\tbottom\tb\t0\ty\t0\t7\n"_s},
        {{u"modules"_s, u"hu"_s, u"--product"_s, u"7"_s}, kModulesHeader + u"2\tbottom\tb\t0\ty\t0\t7\n"_s},
        {{u"modules"_s, u"sk"_s, u"--product"_s, u"7"_s}, kModulesHeader},
        {{u"modules"_s, u"cz"_s}, kModulesHeader},
        {{u"blogs"_s, u"all"_s}, kBlogsHeader + u"2\tDruhý\thttp://b\tb\tsk\n1\tElső\thttp://a\t<p>a\\r\\nb</p>\thu\n"_s},
        {{u"blogs"_s, u"SK"_s}, kBlogsHeader + u"2\tDruhý\thttp://b\tb\tsk\n"_s},
    };
    for (const Case& c : cases) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.status, 0) << c.args.join(u' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(u' ').toStdString();
    }
}

TEST_F(ContentCommandTest, RefusesWrongArguments)
{
    struct Case {
        QStringList args;
        int status;
        QString err;
    };
    // Site and usage errors give status 2. A product id that is not in laptop_adatbazis gives
    // status 1, with the id quoted back in the error, including the text with quotes in it.
    const Case cases[] = {
        {{u"modules"_s, u"de"_s}, 2, u"SITE is hu, sk or cz"_s},
        {{u"modules"_s}, 2, u"usage: vornelda-cli [options] modules SITE [--product ID]"_s},
        {{u"modules"_s, u"hu"_s, u"--product"_s}, 2, u"--product needs a product id"_s},
        {{u"modules"_s, u"hu"_s, u"--product"_s, u"99"_s}, 1, u"99"_s},
        {{u"modules"_s, u"hu"_s, u"--product"_s, u"1' OR '1'='1"_s}, 1, u"1' OR '1'='1"_s},
        {{u"modules"_s, u"hu"_s, u"--all"_s}, 2, u"unknown argument: --all"_s},
        {{u"blogs"_s}, 2, u"usage: vornelda-cli [options] blogs SITE|all"_s},
        {{u"blogs"_s, u"hu; DROP TABLE blogs"_s}, 2, u"SITE is hu, sk or cz"_s},
    };
    for (const Case& c : cases) {
        const auto r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(u' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
        // No failing case writes anything to standard output.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // The blogs table still holds both rows, so the site text with a DROP statement in it was
    // refused before any query ran.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM blogs;"_s), u"2"_s);
}
