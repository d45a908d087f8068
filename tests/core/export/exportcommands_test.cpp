#include "core/export/exportcommands.h"
#include "core/export/exportrun.h"
#include "support/testdb.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// Records the generator calls of a command: "what site count first-id".
class RecordingGenerators : public ExportGenerators {
public:
    void shopExport(ExportRun&, const QStringList& ids, const QString& site) override { add("shop", site, ids); }
    void finishShopExport(ExportRun&, const QString& site) override { calls << u"finish "_s + site; }
    void customFields(ExportRun&, const QStringList& ids, const QString& site) override { add("custom", site, ids); }
    void filters(ExportRun&, const QStringList& ids, const QString& site) override { add("filters", site, ids); }
    bool feed(ExportRun& run, const QString& name, const QStringList& ids, const QString& site) override
    {
        add(name.toLatin1().constData(), site, ids);
        toggleAtFeed << (run.options().appendToggleScript ? 1 : 0);
        return name != QLatin1String("Vatera");
    }
    void add(const char* what, const QString& site, const QStringList& ids)
    {
        calls << u"%1 %2 %3 %4"_s.arg(QString::fromLatin1(what), site).arg(ids.size()).arg(ids.value(0));
        lastIds[QString::fromLatin1(what) + site] = ids;
    }
    QStringList calls;
    QList<int> toggleAtFeed;
    QHash<QString, QStringList> lastIds;
};

class ExportCommandsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ctx->applicationpath = m_dir.path() + QLatin1Char('/');
    }
    void addProducts(int n, int firstAkc = 0)
    {
        QString sql = u"INSERT INTO laptop_adatbazis (id, sorszam, published) VALUES "_s;
        for (int i = 1; i <= n; ++i)
            sql += (i > 1 ? u","_s : QString())
                + u"('', '%1', '%2')"_s.arg(firstAkc && i >= firstAkc ? u"akc%1"_s.arg(i) : QString::number(11000 + i)).arg(i % 2);
        db->exec(sql + QLatin1Char(';'));
    }
    bool run(ExportCommand command, const QStringList& listed = {})
    {
        return RunExportCommand(*ctx, command, options, listed, generators, hooks);
    }
    ExportOptions options;
    RecordingGenerators generators;
    ExportCommandHooks hooks;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ExportCommandsTest, AllItemsNeedsAMarkersAndExportsEveryProductInChunks)
{
    addProducts(2500, 2499);
    options.arukereso = true;
    options.shopCz = true;
    int stopped = 0, started = 0;
    hooks.stopTimers = [&] { ++stopped; };
    hooks.startTimers = [&] { ++started; };

    prompter.answerNo();
    EXPECT_FALSE(run(ExportCommand::AllItems));
    EXPECT_EQ(prompter.questions.last().toStdString(), "Export products? [ALL]");

    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::AllItems));
    EXPECT_EQ(prompter.messages, QStringList{u"No product selected with the marker \"A\""_s});
    EXPECT_TRUE(generators.calls.isEmpty());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(started, 1);

    db->exec(u"INSERT INTO a_betu VALUES ('', '5'), ('', '2500'), ('', '5'), ('', '7');"_s);
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::AllItems));
    const QStringList expected = {
        "shop hu 1000 2500", "shop hu 1000 1500", "shop hu 500 500", "finish hu", "filters hu 2500 2500",
        "Arukereso hu 2500 2500", "shop sk 1000 2500", "shop sk 1000 1500", "shop sk 500 500", "finish sk",
        "filters sk 2500 2500", "shop cz 2500 2500", "finish cz", "filters cz 2 5"};
    EXPECT_EQ(generators.calls, expected);
    // The AKC product 2500 is exported with all ids but left out of the A list.
    EXPECT_EQ(generators.lastIds[u"filterscz"_s], (QStringList{"5", "7"}));
    EXPECT_TRUE(QDir(m_dir.filePath(u"export/hu"_s)).exists());
    EXPECT_TRUE(QDir(m_dir.filePath(u"export/cz"_s)).exists());
}

TEST_F(ExportCommandsTest, AllItemsWithoutFeedsPassesEmptyListsAndDeletesMarkersAfterAsking)
{
    addProducts(3);
    db->exec(u"INSERT INTO a_betu VALUES ('', '1'), ('', '3');"_s);
    options.deleteAAfterExport = true;
    prompter.answerYes();
    prompter.answerNo(); // "Delete A Markers?"
    EXPECT_TRUE(run(ExportCommand::AllItems));
    EXPECT_TRUE(generators.calls.isEmpty()) << generators.calls.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompter.questions.last().toStdString(), "Delete A Markers?");
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "2");
    prompter.answerYes();
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::AllItems));
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "0");
}

TEST_F(ExportCommandsTest, ListedItemsLeavesOutAkcAndSetsTheToggleScriptPerFeed)
{
    addProducts(6, 5); // 5 and 6 are AKC products
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::ListedItems, {}));
    EXPECT_EQ(prompter.messages.last().toStdString(), "Nothing to export");

    options.arukereso = options.shopmania = options.vatera = true;
    options.addCustomFields = true;
    options.appendToggleScript = false;
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::ListedItems, {"6", "2", "5", "4"}));
    // Vatera is not available here: reported and skipped.
    EXPECT_EQ(prompter.messages.last().toStdString(), "The Vatera feed is not available in this version; it was skipped.");
    const QStringList expected = {"shop hu 2 2",        "finish hu",          "custom hu 2 2",     "filters hu 2 2",
                                  "Arukereso hu 3 5",   "ShopMania hu 3 5",   "Vatera hu 3 5",     "shop sk 2 2",
                                  "finish sk",          "custom sk 2 2",      "filters sk 2 2"};
    EXPECT_EQ(generators.calls, expected);
    EXPECT_EQ(generators.toggleAtFeed, (QList<int>{1, 0, 0}));
    EXPECT_FALSE(options.appendToggleScript);
    options.shopmania = options.vatera = false;
    prompter.answerYes();
    run(ExportCommand::ListedItems, {"1"});
    EXPECT_TRUE(options.appendToggleScript) << "after Arukereso the toggle script stays ticked";
}

TEST_F(ExportCommandsTest, MarkedAWorksOnTheBList)
{
    addProducts(4, 4);
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::MarkedA));
    EXPECT_EQ(prompter.messages.last().toStdString(), "No product selected with the marker \"A\"");
    db->exec(u"INSERT INTO b_betu VALUES ('', '3'), ('', '4'), ('', '1'), ('', '3');"_s);
    options.heureka = true;
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::MarkedA));
    const QStringList expected = {"shop hu 2 3", "finish hu", "filters hu 2 3", "shop sk 2 3", "finish sk",
                                  "filters sk 2 3", "Heureka sk 4 4"};
    EXPECT_EQ(generators.calls, expected);
}
