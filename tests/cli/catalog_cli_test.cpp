/*
 * Runs the command-line program against a test database. Each test first inserts one laptop whose
 * accessory has only a Slovak translation, and then checks the exit status, output and database
 * rows after each command.
 */
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QFile>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class CatalogCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // 'Táska' has a translation for SK only, so an SK name can be built and a CZ name lacks
        // one.
        db->exec(u"INSERT INTO laptop_adatbazis (id, gyarto, nev, processzor, kijelzo, merevlemez, memoria, grafikus_kartya, "
            "optikai_meghajto, `3g`, operacios_rendszer, kiegeszitok, published) VALUES "
            "('', 'Norvik', 'Arvel 15', 'Talvia|Core i5-3210M|2.5|3M|2|', '15.6\"|HD|||', '1|500GB|SATA||1', "
            "'4GB|DDR3||', '||||', '0|', '0|', 'Windows 8', 'Táska', '0');"
            "INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska', 'SK', 'Taška');"_s);
        // AppDir is built from the test server's settings, and its args() prefix every run so that
        // the CLI uses that database.
        dir = std::make_unique<AppDir>(db->settings());
    }
    CliResult run(const QStringList& args, const QByteArray& input = {})
    {
        // The directory arguments come first, followed by the command's own arguments.
        return runCli(dir->args() + args, input);
    }
    std::unique_ptr<AppDir> dir;
};

TEST_F(CatalogCliTest, SummaryAndName)
{
    CliResult r = run({u"summary"_s, u"1"_s, u"hu"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "i5-3210M, 15.6HD, 500GB, 4GB, Win8\n");
    r = run({u"name"_s, u"1"_s, u"SK"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "Norvik Arvel 15 - i5-3210M, 15.6HD, 500GB, 4GB, Win8 Taška\n");
    // No translation into Czech and no terminal: the run fails naming the text.
    r = run({u"name"_s, u"1"_s, u"cz"_s});
    // A missing translation with no terminal to ask gives status 3.
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains(u"Táska"_s)) << r.err.toStdString();
    // With the source mode, the untranslated text is kept as is, so the Czech name succeeds with
    // "Táska".
    r = run({u"--untranslated"_s, u"source"_s, u"name"_s, u"1"_s, u"cz"_s});
    EXPECT_EQ(r.out.toStdString(), "Norvik Arvel 15 - i5-3210M, 15.6HD, 500GB, 4GB, Win8 Táska\n");
    // "de" is expected to give status 2, the same status as the unknown flag below.
    EXPECT_EQ(run({u"name"_s, u"1"_s, u"de"_s}).status, 2);
}

TEST_F(CatalogCliTest, FlagsMarkersAndCopy)
{
    EXPECT_EQ(run({u"set-flag"_s, u"1"_s, u"published"_s, u"1"_s}).status, 0);
    EXPECT_EQ(run({u"set-flag"_s, u"1"_s, u"stock"_s, u"1"_s}).status, 0);
    // Setting the stock flag twice still succeeds, and product_raktaron keeps one row.
    EXPECT_EQ(run({u"set-flag"_s, u"1"_s, u"stock"_s, u"1"_s}).status, 0);
    EXPECT_EQ(run({u"set-flag"_s, u"1"_s, u"bogus"_s, u"1"_s}).status, 2);
    EXPECT_EQ(db->scalar(u"SELECT published FROM laptop_adatbazis WHERE id=1;"_s).toStdString(), "1");
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_raktaron;"_s).toStdString(), "1");
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "1");

    db->exec(u"INSERT INTO laptop_adatbazis (id, gyarto) VALUES ('5', 'Norvik'), ('6', 'Norvik');"_s);
    CliResult r = run({u"mark"_s, u"--all-listed"_s, u"5,6"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains(u"Finished"_s));
    r = run({u"copy-a-to-b"_s});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains(u"Finished Copying DATA"_s));
    // b_betu ordered by a_id must read 6,5,1, and a_betu is left empty by the copy.
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM b_betu;"_s).toStdString(), "6,5,1");
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "0");
}

TEST_F(CatalogCliTest, BackupIntoTheLocalCopy)
{
    // The local account's port is pointed at the test server for this run only.
    qputenv("VORNELDA_OFFLINE_PORT", QByteArray::number(db->settings().port));
    // The copy goes to the database named restored_db on the local account; this test
    // points the account at the test server and the copy's database is dropped afterwards.
    const CliResult r = run({u"backup"_s});
    qunsetenv("VORNELDA_OFFLINE_PORT");
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM restored_db.laptop_adatbazis;"_s).toStdString(), "1");
    // The intermediate dump file must be gone from the app directory after the backup.
    EXPECT_FALSE(QFile::exists(dir->path() + u"/database_to_import.sql"_s));
    // The copy's database is dropped so later runs start without it.
    db->exec(u"DROP DATABASE restored_db;"_s);
}
