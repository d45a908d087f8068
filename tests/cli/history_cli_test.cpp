/*
 * Drives the tool's history commands against a test database whose product tables keep
 * system-versioned history: add, edit, delete, delete-all, restore --as-of, history and
 * prune-history, and the upgrade of tables made without history. HistoryCliTest gives every test
 * an app folder built from the database settings; run() puts its arguments before each command,
 * s() reads one value through the test database, now() reads the server clock, and history()
 * parses the tool's output into VersionLine entries, newest first. Times taken from history() or
 * now() are passed back to restore --as-of, so a test can return a product to any moment it
 * recorded.
 */
#include "core/db/sqlscript.h"
#include "core/db/versioning.h"
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QFile>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// One line of `history`: its time and its fields after the time.
struct VersionLine {
    // Kept as the printed text; the tests order versions by comparing these strings with < and
    // pass them to restore --as-of unchanged.
    QString time;
    // The tab-separated fields after the time, each a name=value pair, or the single word
    // "deleted" for a deletion.
    QStringList fields;
};

} // namespace

class HistoryCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dir = std::make_unique<AppDir>(db->settings());
    }
    CliResult run(const QStringList& args) { return runCli(dir->args() + args); }
    std::string s(const QString& sql) { return db->scalar(sql).toStdString(); }
    // The server's clock now, in the form --as-of takes.
    QString now() { return db->scalar(u"SELECT DATE_FORMAT(NOW(6), '%Y-%m-%d %H:%i:%s.%f');"_s); }
    // The versions `history ID` prints, newest first (the header line checked and dropped).
    std::vector<VersionLine> history(const QString& id)
    {
        const CliResult r = run({u"history"_s, id});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_FALSE(lines.isEmpty());
        // Returning here keeps takeFirst from running on an empty list once the expectation above
        // has failed.
        if (lines.isEmpty())
            return {};
        EXPECT_EQ(lines.takeFirst().toStdString(), "time\tchanges");
        std::vector<VersionLine> versions;
        for (const QString& line : lines) {
            // A line holding only a time leaves fields empty once the time is taken off.
            QStringList fields = line.split(QLatin1Char('\t'));
            const QString time = fields.takeFirst();
            versions.push_back({time, fields});
        }
        return versions;
    }
    std::unique_ptr<AppDir> dir;
};

TEST_F(HistoryCliTest, AddAndTwoEditsAreThreeVersionsAndARestoreBringsTheMiddleOneBack)
{
    CliResult r = run({u"add"_s, u"--set"_s, u"gyarto=Norvik"_s, u"--set"_s, u"nev=Arvel 15"_s, u"--set"_s,
                       u"processzor=Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // add prints the new product's id on standard output; trimming drops the line end.
    const QString id = r.out.trimmed();
    ASSERT_EQ(run({u"edit"_s, id, u"--set"_s, u"nev=Arvel 17"_s}).status, 0);
    // One fix_ar value sets three prices; the history below lists them as fix_ar_hu, fix_ar_sk and
    // fix_ar_cz, in that order.
    ASSERT_EQ(run({u"edit"_s, id, u"--set"_s, u"fix_ar=9|8|7"_s, u"--set"_s, u"valuta=HUF"_s}).status, 0);

    // Newest first: versions[0] is the price edit, versions[1] the rename and versions[2] the add.
    std::vector<VersionLine> versions = history(id);
    ASSERT_EQ(versions.size(), 3u);
    EXPECT_EQ(versions[0].fields, (QStringList{"fix_ar_hu=9", "fix_ar_sk=8", "fix_ar_cz=7", "valuta=HUF"}));
    EXPECT_EQ(versions[1].fields, QStringList{"nev=Arvel 17"});
    // The added version also lists the values the product got without being asked, such as its
    // status, a zero price and EUR.
    for (const char* field : {"gyarto=Norvik", "nev=Arvel 15", "status=elérhetõ", "fix_ar_hu=0", "valuta=EUR"})
        EXPECT_TRUE(versions[2].fields.contains(QString::fromUtf8(field))) << field;
    EXPECT_FALSE(versions[2].fields.contains(u"raktaron=0"_s)) << "only what the product got is listed";
    EXPECT_LT(versions[2].time, versions[1].time);
    EXPECT_LT(versions[1].time, versions[0].time);

    // Back to the middle version: the older prices and currency, as one more version, marked A.
    db->exec(u"DELETE FROM a_betu;"_s);
    // versions[1] is the state right after the rename, before the prices were set, so the name
    // stays Arvel 17 while the prices go back to 0|0|0 and the currency to EUR. Emptying a_betu
    // first lets the count of 1 below show that the restore wrote the marker itself.
    r = run({u"restore"_s, id, u"--as-of"_s, versions[1].time});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id="_s + id), "Arvel 17");
    EXPECT_EQ(s(u"SELECT CONCAT_WS('|', fix_ar_hu, fix_ar_sk, fix_ar_cz) FROM fix_arak WHERE fix_product_id="_s + id),
              "0|0|0");
    EXPECT_EQ(s(u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_id="_s + id), "EUR");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu WHERE a_product_id="_s + id), "1");
    versions = history(id);
    // A restore adds a fourth version on top and removes none of the newer ones.
    ASSERT_EQ(versions.size(), 4u);
    EXPECT_EQ(versions[0].fields, (QStringList{"fix_ar_hu=0", "fix_ar_sk=0", "fix_ar_cz=0", "valuta=EUR"}));

    // A moment before the product existed; a moment that is not one; an id that never was.
    const CliResult before = run({u"restore"_s, id, u"--as-of"_s, u"2001-01-01 00:00:00"_s});
    EXPECT_EQ(before.status, 1);
    EXPECT_TRUE(before.err.contains(u"did not exist at 2001-01-01 00:00:00"_s)) << before.err.toStdString();
    // A thirteenth month and a word that is not a time are usage errors (status 2), while an
    // unknown id and a non-numeric id both end with status 1.
    EXPECT_EQ(run({u"restore"_s, id, u"--as-of"_s, u"2001-13-01 00:00:00"_s}).status, 2);
    EXPECT_EQ(run({u"restore"_s, id, u"--as-of"_s, u"yesterday"_s}).status, 2);
    EXPECT_EQ(run({u"history"_s, u"999"_s}).status, 1);
    EXPECT_EQ(run({u"history"_s, u"1 OR 1"_s}).status, 1);
    EXPECT_EQ(history(id).size(), 4u) << "a refused restore writes nothing";
}

TEST_F(HistoryCliTest, ADeletedProductComesBackWithItsFixedPricesCurrencyStockAndCategories)
{
    // The product and its side rows made in one change.
    db->exec(u"INSERT INTO categories VALUES (1, 'Laptop', '0', '-1'), (2, 'Norvik', '1', '1');"
             "SET timestamp=UNIX_TIMESTAMP(NOW(6));"
             "INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, status) VALUES ('4', '0004', 'Norvik', 'Arvel 15', 'elérhetõ');"
             "INSERT INTO fix_arak VALUES ('', '4', '0', '1', '2', '3');"
             "INSERT INTO product_valuta VALUES ('', '0', '4', 'HUF');"
             "INSERT INTO product_raktaron VALUES ('', '0', '4');"
             "INSERT INTO product_categories VALUES ('', '0', '4', '1'), ('', '0', '4', '2');"
             "SET timestamp=DEFAULT;"_s);
    // Taken after the inserts and before the delete, so restoring to it brings back the product
    // with all its side rows.
    const QString beforeDelete = now();
    ASSERT_EQ(run({u"--yes"_s, u"delete"_s, u"4"_s}).status, 0);
    ASSERT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "0");

    const std::vector<VersionLine> versions = history(u"4"_s);
    ASSERT_FALSE(versions.empty());
    EXPECT_EQ(versions[0].fields, QStringList{"deleted"}) << "the product and its side rows went in one version";
    ASSERT_EQ(versions.size(), 2u);
    // The older version lists values from every side table: a fixed price, the currency, the stock
    // row and the category names in their order.
    for (const char* field : {"nev=Arvel 15", "fix_ar_cz=3", "valuta=HUF", "raktaron=1", "categories=Laptop, Norvik"})
        EXPECT_TRUE(versions[1].fields.contains(QString::fromUtf8(field))) << field;

    const CliResult r = run({u"restore"_s, u"4"_s, u"--as-of"_s, beforeDelete});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(s(u"SELECT CONCAT_WS('/', id, sorszam, gyarto, nev) FROM laptop_adatbazis;"_s), "4/0004/Norvik/Arvel 15");
    EXPECT_EQ(s(u"SELECT CONCAT_WS('|', fix_ar_hu, fix_ar_sk, fix_ar_cz) FROM fix_arak WHERE fix_product_id='4';"_s), "1|2|3");
    EXPECT_EQ(s(u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_id='4';"_s), "HUF");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='4';"_s), "1");
    // The categories must return in their original order, Laptop (1) before Norvik (2).
    EXPECT_EQ(s(u"SELECT GROUP_CONCAT(prod_cat_category_id ORDER BY prod_cat_id) FROM product_categories "
                "WHERE prod_cat_product_id='4';"_s),
              "1,2");
    EXPECT_EQ(s(u"SELECT COUNT(*) FROM a_betu WHERE a_product_id='4';"_s), "1");
    // The restore itself is one more version on top of the two it read.
    EXPECT_EQ(history(u"4"_s).size(), versions.size() + 1);
}

// Needs Delete All to empty the product table with DELETE (a versioned table refuses TRUNCATE).
TEST_F(HistoryCliTest, DeleteAllKeepsTheHistorySoAProductCanComeBack)
{
    // Only product 4 gets fixed prices; product 5 is there so that delete-all has more than one
    // product to remove.
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, nev, status) VALUES ('4', '0004', 'Arvel 15', 'elérhetõ'), "
             "('5', '0005', 'Arvel 17', 'elérhetõ');"
             "INSERT INTO fix_arak VALUES ('', '4', '0', '1', '2', '3');"_s);
    const QString beforeDelete = now();
    const CliResult deleted = run({u"--yes"_s, u"delete-all"_s, u"4,5"_s});
    ASSERT_EQ(deleted.status, 0) << deleted.err.toStdString();
    ASSERT_EQ(s(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), "0");
    // Only product 4 is restored, and its fixed prices come back with it.
    ASSERT_EQ(run({u"restore"_s, u"4"_s, u"--as-of"_s, beforeDelete}).status, 0);
    EXPECT_EQ(s(u"SELECT CONCAT_WS('/', id, nev) FROM laptop_adatbazis;"_s), "4/Arvel 15");
    EXPECT_EQ(s(u"SELECT CONCAT_WS('|', fix_ar_hu, fix_ar_sk, fix_ar_cz) FROM fix_arak WHERE fix_product_id='4';"_s), "1|2|3");
}

TEST_F(HistoryCliTest, HistoryOlderThanTheKeptDaysIsDropped)
{
    // A product added 400 days ago, changed 390 days ago and again now: its first row ended
    // 390 days ago, its second one now.
    db->exec(u"SET timestamp=UNIX_TIMESTAMP(NOW(6) - INTERVAL 400 DAY);"
             "INSERT INTO laptop_adatbazis (id, sorszam, nev) VALUES ('4', '0004', 'first');"
             "SET timestamp=DEFAULT;"
             "SET timestamp=UNIX_TIMESTAMP(NOW(6) - INTERVAL 390 DAY);"
             "UPDATE laptop_adatbazis SET nev='second' WHERE id=4;"
             "SET timestamp=DEFAULT;"
             "UPDATE laptop_adatbazis SET nev='third' WHERE id=4;"_s);
    // FOR SYSTEM_TIME ALL counts the rows that have ended as well as the current one: two ended
    // rows plus the current one make 3.
    const QString rows = u"SELECT COUNT(*) FROM laptop_adatbazis FOR SYSTEM_TIME ALL WHERE id=4;"_s;
    ASSERT_EQ(s(rows), "3");

    QFile conf(dir->path() + u"/history.conf"_s);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // Keeping 500 days drops nothing, since the older ended row ended 390 days ago, so the count
    // stays 3.
    conf.write("# days of history kept\nkeep_days=500\n");
    conf.close();
    CliResult r = run({u"prune-history"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "History older than 500 days dropped\n");
    EXPECT_EQ(s(rows), "3");

    ASSERT_TRUE(QFile::remove(conf.fileName()));
    // With no file the tool keeps 365 days: the row that ended 390 days ago goes, the one that
    // ended now and the current row stay, which makes 2.
    ASSERT_EQ(run({u"prune-history"_s}).status, 0); // 365 days
    EXPECT_EQ(s(rows), "2");
    EXPECT_EQ(s(u"SELECT nev FROM laptop_adatbazis WHERE id=4;"_s), "third");
    // Zero days is refused as a usage error.
    EXPECT_EQ(run({u"prune-history"_s, u"--days"_s, u"0"_s}).status, 2);
}

TEST_F(HistoryCliTest, ADatabaseMadeBeforeTheHistoryIsUpgradedInPlaceWithoutLosingARow)
{
    // The product tables as the schema made them before they kept history, filled with the demo.
    QString oldSchema = schemaScript();
    // Taking the versioning clause out of the schema script and dropping the versioned tables
    // first lets the script make them again as plain tables.
    oldSchema.replace(u" WITH SYSTEM VERSIONING"_s, QString());
    for (const QString& table : versionedTables())
        db->exec(u"DROP TABLE "_s + table + u";"_s);
    db->exec(oldSchema);
    db->loadDemo();
    const QString versioned = u"SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA=DATABASE() "
                              "AND TABLE_TYPE='SYSTEM VERSIONED';"_s;
    ASSERT_EQ(s(versioned), "0");
    // The row count of each table before the upgrade, so the loop below can check that none was
    // lost.
    std::map<QString, std::string> counts;
    for (const QString& table : versionedTables())
        counts[table] = s(u"SELECT COUNT(*) FROM "_s + table + u";"_s);
    ASSERT_NE(counts[u"laptop_adatbazis"_s], "0");
    ASSERT_NE(counts[u"product_categories"_s], "0");

    // Any command that connects upgrades it; the next one finds nothing to do.
    for (int i = 0; i < 2; ++i) {
        // The first run upgrades the tables and the second finds them versioned already; after
        // each, 5 tables must be versioned and every count unchanged.
        const CliResult r = run({u"list"_s, u"--limit"_s, u"1"_s});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(s(versioned), "5");
        for (const QString& table : versionedTables())
            EXPECT_EQ(s(u"SELECT COUNT(*) FROM "_s + table + u";"_s), counts[table]) << table.toStdString();
    }
    // Called directly on the test connection, the upgrade must find nothing left to do and return
    // an empty result.
    EXPECT_TRUE(UpgradeProductHistory(db->connection()).isEmpty());

    // The statements of the system keep working: a positional insert, SELECT *, the history.
    const CliResult added = run({u"add"_s, u"--set"_s, u"nev=New one"_s, u"--set"_s, u"fix_ar=1|2|3"_s});
    ASSERT_EQ(added.status, 0) << added.err.toStdString();
    EXPECT_EQ(history(added.out.trimmed()).size(), 1u);
}

TEST_F(HistoryCliTest, ASaveWithItsCategoryRulesIsOneVersion)
{
    // A demo product in its categories: the save sets them again and the automatic rules,
    // running on connections of their own, put the special ones back.
    db->loadDemo();
    const QString id = u"1"_s;
    // The product must have categories, so that the save writes product_categories again.
    ASSERT_NE(s(u"SELECT COUNT(*) FROM product_categories WHERE prod_cat_product_id='1';"_s), "0");
    const std::size_t before = history(id).size();
    const CliResult r = run({u"edit"_s, id, u"--set"_s, u"nev=Renamed"_s});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const std::vector<VersionLine> versions = history(id);
    // One version more, although the save wrote the categories again and the rules ran on other
    // connections, and it lists only the new name.
    ASSERT_EQ(versions.size(), before + 1);
    EXPECT_EQ(versions[0].fields, QStringList{u"nev=Renamed"_s});
}
