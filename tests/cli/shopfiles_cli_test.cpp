/*
 * Runs the command-line program's shop-file exports (pictures, custom fields, filters) against the
 * demo catalogue in a test database, then checks the exit statuses and the CSV files written under
 * the application directory's export folder. The fixture first sets up the database through
 * DbTest, then builds an AppDir from that database's settings. Each run's arguments therefore
 * point the program at the same database the test filled.
 */
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace vornelda;
using vornelda::test::AppDir;
using vornelda::test::DbTest;
using vornelda::test::runCli;

namespace {

class ShopFilesCommandTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // AppDir reads the connection settings, so it can only be built once DbTest::SetUp has
        // created the database.
        appDir = std::make_unique<AppDir>(db->settings());
    }
    std::unique_ptr<AppDir> appDir;
};

// The demo dictionary holds every word the three shops' files need: no run has to ask.
TEST_F(ShopFilesCommandTest, DemoCatalogueExportsWithoutAMissingTranslation)
{
    db->loadDemo();
    for (const QString site : {"hu", "sk", "cz"}) {
        for (const QString command : {"pictures-export", "custom-fields-export", "filter-export"}) {
            // With "--untranslated fail", any word missing from the dictionary ends the run with a
            // non-zero status, so status 0 proves the dictionary is complete for this site.
            const auto r = runCli(appDir->args() + QStringList{"--untranslated", "fail", command, site});
            EXPECT_EQ(r.status, 0) << command.toStdString() << " " << site.toStdString() << "\n" << r.err.toStdString();
            EXPECT_FALSE(r.err.contains("Error in Query")) << r.err.toStdString();
        }
        const QStringList files = QDir(appDir->path() + "/export/" + site).entryList(QDir::Files, QDir::Name);
        EXPECT_TRUE(files.contains("pictures04.csv")) << files.join(' ').toStdString();
        EXPECT_TRUE(files.contains("custom_fields.csv"));
        EXPECT_TRUE(files.contains("filter_parameters.csv"));
        // Four files start with "filter_": filter_parameters.csv plus one per product type.
        EXPECT_EQ(files.filter("filter_").size(), 4) << files.join(' ').toStdString(); // three product types
    }
    QFile sk(appDir->path() + "/export/sk/filter_Notebook.csv");
    ASSERT_TRUE(sk.open(QIODevice::ReadOnly));
    EXPECT_TRUE(sk.readAll().startsWith("~product_sku~,~product_type_name~,~ntb_vyrobca~"));
}

TEST_F(ShopFilesCommandTest, ChosenProductsAndUsage)
{
    db->loadDemo();
    // The site is given in upper case and still accepted, and the ids 1 and 39 cover only laptops
    // and tablets, so only those two type files are written.
    const auto r = runCli(appDir->args() + QStringList{"filter-export", "HU", "1,39"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(QDir(appDir->path() + "/export/hu").entryList(QDir::Files, QDir::Name),
              (QStringList{"filter_Laptop.csv", "filter_Tablet.csv", "filter_parameters.csv"}));
    // An unknown site is a usage error, status 2.
    EXPECT_EQ(runCli(appDir->args() + QStringList{"filter-export", "de"}).status, 2);
    // Leaving out the site is also a usage error.
    EXPECT_EQ(runCli(appDir->args() + QStringList{"pictures-export"}).status, 2);
}

} // namespace
