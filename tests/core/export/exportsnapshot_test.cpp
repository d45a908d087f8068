/*
 * Checks that an export of listed items writes the product as the database stood when the run
 * began. SetUp seeds one published product with its fixed price and sends the output into a
 * temporary folder. exportListed runs the command for id 1, and productsFile reads back the
 * Hungarian products.csv. In the test, the stopTimers hook commits a change from a second
 * connection after the run has begun; a second run without the hook must then see that change.
 */
#include "core/db/connection.h"
#include "core/export/exportcommands.h"
#include "core/export/productfields.h"
#include "core/outputs/standardoutputs.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

class ExportSnapshotTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Exports go under a temporary folder, which is removed when the fixture is destroyed.
        ctx->applicationpath = m_dir.path() + QLatin1Char('/');
        db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto, nev, status, published) VALUES "
                 "('1', '11001', 'Norvik', 'Oldname', 'elérhetõ', '1');"
                 "INSERT INTO fix_arak VALUES ('', '1', '0', '123457', '0', '0');"_s);
        options.tick(u"sk"_s, false);
        options.exportFilters = false;
        hooks.untranslated = UntranslatedPolicy::UseSource;
    }
    QByteArray productsFile()
    {
        QFile f(exportFolderPath(ctx->applicationpath, u"hu"_s) + u"products.csv"_s);
        // A missing or unreadable file gives an empty array, so the contains checks in the test
        // fail and print it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void exportListed()
    {
        prompter.answerYes();
        const ExportCommandResult result =
            RunExportCommand(*ctx, ExportCommand::ListedItems, options, {u"1"_s}, standardOutputs(), hooks);
        // A failed ASSERT here ends only this helper; a failed run then also shows up as failed
        // file checks in the test itself.
        ASSERT_TRUE(result.ran);
        ASSERT_TRUE(result.writeFailures.isEmpty());
    }
    ExportOptions options;
    ExportCommandHooks hooks;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ExportSnapshotTest, AProductSavedDuringTheRunIsWrittenAsItWasWhenTheRunBegan)
{
    // Once the run has begun (its timers stopped), another user saves the product's name and
    // fixed price in one transaction.
    hooks.stopTimers = [this] {
        // This runs inside the hook on a connection of its own, so the change comes from outside
        // the run, and both updates commit together.
        Connection other(db->settings());
        ASSERT_TRUE(other.connect());
        Query q(other);
        q.exec(u"START TRANSACTION;"_s);
        q.exec(u"UPDATE laptop_adatbazis SET nev='Newname' WHERE id=1;"_s);
        q.exec(u"UPDATE fix_arak SET fix_ar_hu='765433' WHERE fix_product_id='1';"_s);
        q.exec(u"COMMIT;"_s);
    };
    exportListed();
    QByteArray file = productsFile();
    EXPECT_TRUE(file.contains("Oldname") && file.contains("123457")) << file.toStdString();
    EXPECT_FALSE(file.contains("Newname") || file.contains("765433")) << file.toStdString();

    // The next run begins after the save: both new.
    hooks.stopTimers = {};
    exportListed();
    file = productsFile();
    EXPECT_TRUE(file.contains("Newname") && file.contains("765433")) << file.toStdString();
    EXPECT_FALSE(file.contains("Oldname") || file.contains("123457")) << file.toStdString();
}
