#include "support/clirunner.h"
#include "support/testdb.h"

#include <QFile>

using namespace vornelda;
using namespace vornelda::test;

class CatalogCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(QStringLiteral(
            "INSERT INTO laptop_adatbazis (id, gyarto, nev, processzor, kijelzo, merevlemez, memoria, grafikus_kartya, "
            "optikai_meghajto, `3g`, operacios_rendszer, kiegeszitok, published) VALUES "
            "('', 'Norvik', 'Arvel 15', 'Talvia|Core i5-3210M|2.5|3M|2|', '15.6\"|HD|||', '1|500GB|SATA||1', "
            "'4GB|DDR3||', '||||', '0|', '0|', 'Windows 8', 'Táska', '0');"
            "INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Táska', 'SK', 'Taška');"));
        dir = std::make_unique<AppDir>(db->settings());
    }
    CliResult run(const QStringList& args, const QByteArray& input = {})
    {
        return runCli(dir->args() + args, input);
    }
    std::unique_ptr<AppDir> dir;
};

TEST_F(CatalogCliTest, SummaryAndName)
{
    CliResult r = run({QStringLiteral("summary"), QStringLiteral("1"), QStringLiteral("hu")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "i5-3210M, 15.6HD, 500GB, 4GB, Win8\n");
    r = run({QStringLiteral("name"), QStringLiteral("1"), QStringLiteral("SK")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "Norvik Arvel 15 - i5-3210M, 15.6HD, 500GB, 4GB, Win8 Taška\n");
    // No translation into Czech and no terminal: the run fails naming the text.
    r = run({QStringLiteral("name"), QStringLiteral("1"), QStringLiteral("cz")});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Táska"))) << r.err.toStdString();
    r = run({QStringLiteral("--untranslated"), QStringLiteral("source"), QStringLiteral("name"), QStringLiteral("1"), QStringLiteral("cz")});
    EXPECT_EQ(r.out.toStdString(), "Norvik Arvel 15 - i5-3210M, 15.6HD, 500GB, 4GB, Win8 Táska\n");
    EXPECT_EQ(run({QStringLiteral("name"), QStringLiteral("1"), QStringLiteral("de")}).status, 2);
}

TEST_F(CatalogCliTest, FlagsMarkersAndCopy)
{
    EXPECT_EQ(run({QStringLiteral("set-flag"), QStringLiteral("1"), QStringLiteral("published"), QStringLiteral("1")}).status, 0);
    EXPECT_EQ(run({QStringLiteral("set-flag"), QStringLiteral("1"), QStringLiteral("stock"), QStringLiteral("1")}).status, 0);
    EXPECT_EQ(run({QStringLiteral("set-flag"), QStringLiteral("1"), QStringLiteral("stock"), QStringLiteral("1")}).status, 0);
    EXPECT_EQ(run({QStringLiteral("set-flag"), QStringLiteral("1"), QStringLiteral("bogus"), QStringLiteral("1")}).status, 2);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT published FROM laptop_adatbazis WHERE id=1;")).toStdString(), "1");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM product_raktaron;")).toStdString(), "1");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM a_betu;")).toStdString(), "1");

    CliResult r = run({QStringLiteral("mark"), QStringLiteral("--all-listed"), QStringLiteral("5,6")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Finished")));
    r = run({QStringLiteral("copy-a-to-b")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Finished Copying DATA")));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM b_betu;")).toStdString(), "6,5,1");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM a_betu;")).toStdString(), "0");
}

TEST_F(CatalogCliTest, BackupIntoTheLocalCopy)
{
    qputenv("VORNELDA_OFFLINE_PORT", QByteArray::number(db->settings().port));
    // The copy goes to the database named restored_db on the local account; this test
    // points the account at the test server and the copy's database is dropped afterwards.
    const CliResult r = run({QStringLiteral("backup")});
    qunsetenv("VORNELDA_OFFLINE_PORT");
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM restored_db.laptop_adatbazis;")).toStdString(), "1");
    EXPECT_FALSE(QFile::exists(dir->path() + QStringLiteral("/database_to_import.sql")));
    db->exec(QStringLiteral("DROP DATABASE restored_db;"));
}
