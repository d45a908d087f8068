// vornelda-cli exclusions.
#include "support/clirunner.h"
#include "support/testdb.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

using namespace vornelda;

namespace {

// Each test gets an AppDir and two warehouses whose name and password columns must never appear in
// the output. It also gets three exclusion rules, one of which points at warehouse 99, which does
// not exist.
class ExclusionsCli : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        appDir = std::make_unique<test::AppDir>(db->settings());
        // The manufacturer 'O''Brien\tand\nco' holds an apostrophe and, from the C++ escapes, a
        // real tab and newline.
        db->exec(u"INSERT INTO nagyraktarak VALUES (7, 'Agem', 'user7', 'secret7'), (3, 'ATC', 'user3', 'secret3');"
                 "INSERT INTO exclusion_warehouse VALUES (1, '7', 'SK', 'Lenovo'), (2, '3', 'HU', 'O''Brien\tand\nco'), "
                 "(3, '99', 'SK', 'HP');"_s);
    }

    test::CliResult run(const QStringList& args) { return test::runCli(appDir->args() + args); }

    std::unique_ptr<test::AppDir> appDir;
};

} // namespace

TEST_F(ExclusionsCli, ListsTheRulesWithTheirWarehouse)
{
    // The last two columns come from the warehouse row. Rule 3 has none, so its line ends with two
    // empty fields.
    const QString header = u"EX_ID\tEX_WH_ID\tSITE\tMANUFACTURER\tWH_ID\tNAGYRAKTAR MEGNEVEZES\n"_s;
    const struct {
        QStringList args;
        QString rows;
    } cases[] = {
        {{u"exclusions"_s},
         u"1\t7\tSK\tLenovo\t7\tAgem\n2\t3\tHU\tO'Brien\\tand\\nco\t3\tATC\n3\t99\tSK\tHP\t\t\n"_s},
        {{u"exclusions"_s, u"--site"_s, u"sk"_s}, u"1\t7\tSK\tLenovo\t7\tAgem\n3\t99\tSK\tHP\t\t\n"_s},
        {{u"exclusions"_s, u"--site"_s, u"SK"_s, u"--manufacturer"_s, u"HP"_s}, u"3\t99\tSK\tHP\t\t\n"_s},
        {{u"exclusions"_s, u"--site"_s, u"all"_s, u"--manufacturer"_s, u"O'Brien\tand\nco"_s},
         u"2\t3\tHU\tO'Brien\\tand\\nco\t3\tATC\n"_s},
        {{u"exclusions"_s, u"--site"_s, u"cz"_s}, QString()},
    };
    for (const auto& c : cases) {
        const test::CliResult r = run(c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out.toStdString(), QString(header + c.rows).toStdString()) << c.args.join(' ').toStdString();
        // The warehouses' user names and passwords are never printed.
        EXPECT_FALSE(r.out.contains(u"secret"_s));
    }
    // An unknown site, --site with no value and a stray argument all give status 2.
    for (const QStringList& bad : {QStringList{u"exclusions"_s, u"--site"_s, u"de"_s},
                                   QStringList{u"exclusions"_s, u"--site"_s}, QStringList{u"exclusions"_s, u"x"_s}})
        EXPECT_EQ(run(bad).status, 2) << bad.join(' ').toStdString();
}
