/*
 * Runs the tool's list, export-view, picture-names, check-pictures and bench-export-view commands
 * against four fixture products and checks stdout, exit status and the files or schemas left
 * behind. SetUp inserts products 1 to 4, marks 3 and 4 in a_betu, puts 4 in product_raktaron and
 * files 2 and 4 under category 7, Ultrabook, so each list option selects a known subset. run()
 * puts the application directory's arguments in front of every command. Exit 2 marks malformed
 * arguments, and exit 1 marks a value that names nothing, such as an unknown category or a
 * non-numeric id.
 */
#include "support/clirunner.h"
#include "support/loopbackhttp.h"
#include "support/testdb.h"

#include <QFile>
#include <iostream>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class ListCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The doubled quote stores the name O'Neil 15, which the last list case filters on to show
        // that a quote inside a value is handled.
        db->exec(u"INSERT INTO laptop_adatbazis (id, gyarto, nev, status) VALUES "
                 "('1', 'Norvik', 'Arvel 15', 'Raktáron'), ('2', 'Kelto', 'O''Neil 15', 'Rendelhető'), "
                 "('3', 'Norvik', 'Arvel 17', 'Rendelhető'), ('4', 'Talvo', 'Zed', 'Raktáron');"
                 "INSERT INTO a_betu VALUES ('', '3'), ('', '4');"
                 "INSERT INTO product_raktaron VALUES ('', '0', '4');"
                 "INSERT INTO categories (cat_id, cat_category_name, cat_category_level) VALUES ('7', 'Ultrabook', '1');"
                 "INSERT INTO product_categories (prod_cat_id, prod_cat_type_id, prod_cat_product_id, prod_cat_category_id) "
                 "VALUES ('', '0', '2', '7'), ('', '0', '4', '7');"_s);
        dir = std::make_unique<AppDir>(db->settings());
    }
    CliResult run(const QStringList& args) { return runCli(dir->args() + args); }
    std::unique_ptr<AppDir> dir;
};

TEST_F(ListCliTest, PrintsTheFilteredIds)
{
    struct Case {
        QStringList args;
        const char* out;
    };
    // Ids always come out in descending order. Values joined by a comma are alternatives for one
    // field, and separate --filter options must all hold unless --or is given: Norvik (1, 3) or
    // Raktáron (1, 4) gives 4, 3, 1. --a-marked narrows the list to a_betu's 3 and 4, and
    // --in-stock narrows it further to product_raktaron's 4.
    const Case cases[] = {
        {{}, "4\n3\n2\n1\n"},
        {{u"--limit"_s, u"2"_s}, "4\n3\n"},
        {{u"--filter"_s, u"gyarto=Norvik,Kelto"_s}, "3\n2\n1\n"},
        {{u"--filter"_s, u"gyarto=Norvik"_s, u"--filter"_s, u"status=Raktáron"_s}, "1\n"},
        {{u"--filter"_s, u"gyarto=Norvik"_s, u"--filter"_s, u"status=Raktáron"_s, u"--or"_s}, "4\n3\n1\n"},
        {{u"--a-marked"_s}, "4\n3\n"},
        {{u"--a-marked"_s, u"--in-stock"_s}, "4\n"},
        {{u"--category"_s, u"Ultrabook"_s}, "4\n2\n"},
        {{u"--filter"_s, u"nev=O'Neil 15"_s}, "2\n"},
    };
    for (const Case& c : cases) {
        const CliResult r = run(QStringList{u"list"_s} + c.args);
        EXPECT_EQ(r.status, 0) << c.args.join(u' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), c.out) << c.args.join(u' ').toStdString();
    }
}

TEST_F(ListCliTest, PrintsTheStatementAndRefusesBadArguments)
{
    // --sql prints the statement instead of the ids; --limit all produces no LIMIT clause, and the
    // two values given for one field become an OR.
    CliResult r = run({u"list"_s, u"--filter"_s, u"gyarto=Norvik,Kelto"_s, u"--limit"_s, u"all"_s, u"--sql"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(),
              "SELECT * FROM laptop_adatbazis WHERE ((gyarto='Norvik') OR (gyarto='Kelto')) ORDER BY id DESC;\n");
    // An unknown field, a non-numeric limit and an unknown option are usage errors (2); a category
    // that does not exist exits 1.
    EXPECT_EQ(run({u"list"_s, u"--filter"_s, u"nosuch=1"_s}).status, 2);
    EXPECT_EQ(run({u"list"_s, u"--limit"_s, u"x"_s}).status, 2);
    EXPECT_EQ(run({u"list"_s, u"--bogus"_s}).status, 2);
    EXPECT_EQ(run({u"list"_s, u"--category"_s, u"Nothing"_s}).status, 1);
}

TEST_F(ListCliTest, ExportViewWritesTheWorkbook)
{
    // Rows as the editor writes them, and the tax the price needs.
    db->exec(u"UPDATE laptop_adatbazis SET processzor='||||0|', kijelzo='|||0|0|0|', memoria='||', "
             "merevlemez='||||0|', grafikus_kartya='0||||||0';"
             "INSERT INTO taxes VALUES ('', 'hu', '27');"_s);
    const QString file = dir->path() + u"/view.xlsx"_s;
    // Ids come as one comma-separated list, and both 3 and 1 count toward the products written.
    CliResult r = run({u"export-view"_s, file, u"3,1"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"2 products written"_s)) << r.out.toStdString();
    EXPECT_TRUE(QFile::exists(file));
    // A bad id is refused before anything is written.
    const QString other = dir->path() + u"/other.xlsx"_s;
    // The id list is checked first, so the file is never created; leaving out the list altogether
    // is a usage error.
    EXPECT_EQ(run({u"export-view"_s, other, u"3,x"_s}).status, 1);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(run({u"export-view"_s, other}).status, 2);
}

TEST_F(ListCliTest, PictureNamesAndChecks)
{
    // Product 1 gets four picture names for the hu site, numbered -01- to -04- and starting with
    // NORVIK from its gyarto Norvik; an unknown site is a usage error.
    CliResult r = run({u"picture-names"_s, u"1"_s, u"hu"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList names = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(names.size(), 4);
    EXPECT_TRUE(names[0].startsWith(u"NORVIK--01-"_s)) << names[0].toStdString();
    EXPECT_EQ(names[3], QString(names[0]).replace(u"-01-"_s, u"-04-"_s));
    EXPECT_EQ(run({u"picture-names"_s, u"1"_s, u"de"_s}).status, 2);

    // The loopback server answers 404 for any path containing -03- and 200 otherwise, so only the
    // third picture of each site is missing.
    LoopbackHttpServer server([](const QString& path) { return path.contains(u"-03-"_s) ? 404 : 200; });
    r = run({u"check-pictures"_s, u"1"_s, u"--base-url"_s, server.baseUrl() + u"/"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // The 12 lines are three sites times four pictures, ordered hu, sk, cz with pictures 1 to 4
    // within each site; every line gives site, number, name and yes or no.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], u"hu 1 "_s + names[0] + u" yes"_s);
    EXPECT_EQ(lines[2], u"hu 3 "_s + QString(names[0]).replace(u"-01-"_s, u"-03-"_s) + u" no"_s);
    EXPECT_TRUE(lines[4].startsWith(u"sk 1 "_s));
    EXPECT_TRUE(lines[11].startsWith(u"cz 4 "_s));

    // A shop that never answers ends with the time-out.
    SilentPort silent;
    // With a port that never answers and a 0.5 second time-out, every picture is reported as no
    // and the command still exits 0; an id list containing a non-number exits 1.
    r = run({u"check-pictures"_s, u"1"_s, u"--base-url"_s, silent.baseUrl(), u"--timeout"_s, u"0.5"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(u" no\n"_s), 12);
    EXPECT_EQ(run({u"check-pictures"_s, u"1,x"_s}).status, 1);
}

TEST_F(ListCliTest, ExportViewBenchmarkPrintsItsFigures)
{
    // The demo catalogue instead of the fixture's bare rows.
    db->exec(u"DELETE FROM laptop_adatbazis; DELETE FROM a_betu; DELETE FROM product_raktaron; "
             "DELETE FROM product_categories; DELETE FROM categories;"_s);
    db->loadDemo();
    // VORNELDA_BENCH_N sets the product count, 60 when it is unset; the figures are echoed to
    // stdout so they show in the test log.
    const int n = qEnvironmentVariableIsSet("VORNELDA_BENCH_N") ? qEnvironmentVariableIntValue("VORNELDA_BENCH_N") : 60;
    CliResult r = run({u"bench-export-view"_s, QString::number(n)});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    std::cout << r.out.toStdString();
    EXPECT_TRUE(r.out.startsWith(u"products: "_s + QString::number(n) + u"\n"_s)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(u"peak memory: "_s));
    // After the run no schema whose name starts with vornelda_viewbench_ may remain.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name LIKE 'vornelda_viewbench_%';"_s),
              u"0"_s);
}
