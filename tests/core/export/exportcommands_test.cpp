/*
 * Drives RunExportCommand against a scratch database and a temporary application folder. The real
 * outputs are swapped for recorders that log each write and each shop finish as a text line, so a
 * test can compare the exact order, site, id count and first id that a command hands to each
 * output. The fixture's options, hooks and call log carry over between runs within one test. The
 * scripted prompter's queued answers are used up in the order the command asks its questions.
 * Later tests plug in file-writing, failing or real outputs to check staging, folder locks,
 * delimiter reports, registry ordering and the offline-copy guard.
 */
#include "core/export/exportcommands.h"
#include "core/export/exportfile.h"
#include "core/export/exportoutput.h"
#include "core/export/productfields.h"
#include "core/outputs/standardoutputs.h"
#include "core/export/exportrun.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// Records the output calls of a command: "what site count first-id".
struct CallLog {
    // One formatted entry per write or shop finish, in call order; the tests compare the whole
    // list at once.
    QStringList calls;
    // One entry per feed write: 1 if the run's options had appendToggleScript on at that moment,
    // else 0.
    QList<int> toggleAtFeed;
    // Ids of the latest write, keyed by label and site joined with no separator, e.g. "filterscz";
    // a later write for the same pair replaces them.
    QHash<QString, QStringList> lastIds;
    void add(const QString& what, const QString& site, const QStringList& ids)
    {
        // A write of 1000 ids starting at 2500 for the hu shop gives "shop hu 1000 2500"; an empty
        // list gives a count of 0 and an empty first id.
        calls << u"%1 %2 %3 %4"_s.arg(what, site).arg(ids.size()).arg(ids.value(0));
        lastIds[what + site] = ids;
    }
};

// Keeps the real rules of its key, so the command picks sites and order as usual, but it writes
// only to the shared log.
class RecordingOutput : public ExportOutput {
public:
    RecordingOutput(QString key, CallLog& log) : m_key(std::move(key)), m_log(log) {}
    QString key() const override { return m_key; }
    // The rules of the real output of the key.
    OutputRules rules() const override { return standardOutputs().rules(m_key); }
    void write(ExportRun& run, const QStringList& ids, const QString& site) override
    {
        // Two-letter keys log as "shop", customfields as "custom", and any other key under its own
        // name.
        m_log.add(isShop() ? u"shop"_s : m_key == QLatin1String("customfields") ? u"custom"_s : m_key, site, ids);
        // Only feeds record the toggle flag; shops, custom fields and filters are left out.
        if (!isShop() && m_key != QLatin1String("customfields") && m_key != QLatin1String("filters"))
            m_log.toggleAtFeed << (run.options().appendToggleScript ? 1 : 0);
    }
    void finish(ExportRun&, const QString& site) override
    {
        // Only shops log a finish, so the expected lists show where each shop's part ends.
        if (isShop())
            m_log.calls << u"finish "_s + site;
    }

private:
    // Every two-letter key counts as a shop; hu, sk and cz all have length 2.
    bool isShop() const { return m_key.size() == 2; }
    QString m_key;
    CallLog& m_log;
};

// Every output but the Vatera feed, recording into one log.
OutputRegistry recordingOutputs(CallLog& log)
{
    OutputRegistry outputs;
    // The factories capture the log by reference, so it must outlive every output they create; the
    // key is captured by value so each factory keeps its own.
    for (const ExportOptionSpec& spec : exportOptionTable())
        if (spec.keyText() != QLatin1String("vatera"))
            outputs.add(spec.keyText(), [&log, key = spec.keyText()] { return std::make_unique<RecordingOutput>(key, log); });
    return outputs;
}

class ExportCommandsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The trailing slash matters: the tests expect the site folders at export/<site> beneath
        // this path.
        ctx->applicationpath = m_dir.path() + QLatin1Char('/');
    }
    void addProducts(int n, int firstAkc = 0)
    {
        QString sql = u"INSERT INTO laptop_adatbazis (id, sorszam, published) VALUES "_s;
        // Row i gets sorszam 11000+i, or "akc<i>" once i reaches firstAkc, and is published when i
        // is odd. For example, addProducts(6, 5) gives 11001 to 11004, akc5 and akc6, with rows 1,
        // 3 and 5 published. A firstAkc of 0 gives no AKC rows.
        for (int i = 1; i <= n; ++i)
            sql += (i > 1 ? u","_s : QString())
                + u"('', '%1', '%2')"_s.arg(firstAkc && i >= firstAkc ? u"akc%1"_s.arg(i) : QString::number(11000 + i)).arg(i % 2);
        db->exec(sql + QLatin1Char(';'));
    }
    bool run(ExportCommand command, const QStringList& listed = {})
    {
        // Only the ran flag is returned; each call builds a fresh recording registry, but it logs
        // into the same generators, so later runs add to earlier entries.
        return RunExportCommand(*ctx, command, options, listed, recordingOutputs(generators), hooks).ran;
    }
    ExportOptions options;
    CallLog generators;
    // Timer callbacks, untranslated policy, folder-lock timing and offline target handed to every
    // run.
    ExportCommandHooks hooks;
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ExportCommandsTest, AllItemsNeedsAMarkersAndExportsEveryProductInChunks)
{
    // Products 2499 and 2500 are AKC; 2500 products are enough to see the shop files split into
    // chunks.
    addProducts(2500, 2499);
    options.tick(u"arukereso"_s);
    options.tick(u"cz"_s);
    int stopped = 0, started = 0;
    hooks.stopTimers = [&] { ++stopped; };
    hooks.startTimers = [&] { ++started; };

    // A no to the opening question makes the command report that it did not run.
    prompter.answerNo();
    EXPECT_FALSE(run(ExportCommand::AllItems));
    EXPECT_EQ(prompter.questions.last().toStdString(), "Export products? [ALL]");

    prompter.answerYes();
    // With no A markers the command still counts as run: it reports this and writes nothing, yet
    // the timers are stopped and restarted exactly once.
    EXPECT_TRUE(run(ExportCommand::AllItems));
    EXPECT_EQ(prompter.messages, QStringList{u"No product selected with the marker \"A\""_s});
    EXPECT_TRUE(generators.calls.isEmpty());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(started, 1);

    // Product 5 is marked twice and 2500 is AKC, so the A list shrinks to 5 and 7.
    db->exec(u"INSERT INTO a_betu VALUES ('', '5'), ('', '2500'), ('', '5'), ('', '7');"_s);
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::AllItems));
    // hu and sk get their shop ids in chunks of 1000 in descending order (2500 to 1501, 1500 to
    // 501, then 500 ids from 500). cz gets all 2500 ids in one write, and its filters get only the
    // A list.
    const QStringList expected = {
        "shop hu 1000 2500", "shop hu 1000 1500", "shop hu 500 500", "finish hu", "filters hu 2500 2500",
        "arukereso hu 2500 2500", "shop sk 1000 2500", "shop sk 1000 1500", "shop sk 500 500", "finish sk",
        "filters sk 2500 2500", "shop cz 2500 2500", "finish cz", "filters cz 2 5"};
    EXPECT_EQ(generators.calls, expected);
    // The AKC product 2500 is exported with all ids but left out of the A list.
    EXPECT_EQ(generators.lastIds[u"filterscz"_s], (QStringList{"5", "7"}));
    // The command creates each site folder under export in the application path.
    EXPECT_TRUE(QDir(m_dir.filePath(u"export/hu"_s)).exists());
    EXPECT_TRUE(QDir(m_dir.filePath(u"export/cz"_s)).exists());
}

TEST_F(ExportCommandsTest, AllItemsWithoutFeedsPassesEmptyListsAndDeletesMarkersAfterAsking)
{
    addProducts(3);
    db->exec(u"INSERT INTO a_betu VALUES ('', '1'), ('', '3');"_s);
    // Deleting markers is asked after the export; the second queued answer declines it, so both
    // markers stay.
    options.deleteAAfterExport = true;
    prompter.answerYes();
    prompter.answerNo(); // "Delete A Markers?"
    EXPECT_TRUE(run(ExportCommand::AllItems));
    EXPECT_TRUE(generators.calls.isEmpty()) << generators.calls.join(QLatin1Char('|')).toStdString();
    // Nothing is written for the ticked shops, and the command says so.
    EXPECT_EQ(prompter.messages,
              QStringList{u"No file was written for SOLVENTRA, BRENOVIA: \"Export All Items\" exports the products "
                          "of the shops only when a comparison-site feed is ticked."_s});
    EXPECT_EQ(prompter.questions.last().toStdString(), "Delete A Markers?");
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "2");
    // One yes to run and one to delete: the markers go even though no feed made anything be
    // written.
    prompter.answerYes();
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::AllItems));
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "0");
}

TEST_F(ExportCommandsTest, ListedItemsLeavesOutAkcAndSetsTheToggleScriptPerFeed)
{
    addProducts(6, 5); // 5 and 6 are AKC products
    prompter.answerYes();
    // An empty listed set still counts as run and only reports that there is nothing to export.
    EXPECT_TRUE(run(ExportCommand::ListedItems, {}));
    EXPECT_EQ(prompter.messages.last().toStdString(), "Nothing to export");

    options.tick(u"arukereso"_s);
    options.tick(u"shopmania"_s);
    options.tick(u"vatera"_s);
    options.addCustomFields = true;
    // The caller turns the toggle script off, yet the toggleAtFeed check below shows the first
    // feed written with it on.
    options.appendToggleScript = false;
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::ListedItems, {"6", "2", "5", "4"}));
    // Vatera is not available here: reported and skipped.
    EXPECT_EQ(prompter.messages.last().toStdString(), "The Vatera feed is not available in this version; it was skipped.");
    // Shops, custom fields and filters get the listed ids without AKC 5 and 6, i.e. 2 and 4, while
    // both feeds get three ids starting at 5; sk has no ticked feed.
    const QStringList expected = {"shop hu 2 2",        "finish hu",          "custom hu 2 2",     "filters hu 2 2",
                                  "arukereso hu 3 5",   "shopmania hu 3 5",     "shop sk 2 2",
                                  "finish sk",          "custom sk 2 2",      "filters sk 2 2"};
    EXPECT_EQ(generators.calls, expected);
    // Arukereso ran with the toggle on and shopmania with it off; the next check shows that the
    // caller's option was not changed by this run.
    EXPECT_EQ(generators.toggleAtFeed, (QList<int>{1, 0}));
    EXPECT_FALSE(options.appendToggleScript);
    options.tick(u"shopmania"_s, false);
    options.tick(u"vatera"_s, false);
    prompter.answerYes();
    // With arukereso as the only ticked feed, the command is expected to leave appendToggleScript
    // ticked in the caller's options.
    run(ExportCommand::ListedItems, {"1"});
    EXPECT_TRUE(options.appendToggleScript) << "after Arukereso the toggle script stays ticked";
}

TEST_F(ExportCommandsTest, MarkedAWorksOnTheBList)
{
    // Product 4 is AKC.
    addProducts(4, 4);
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::MarkedA));
    EXPECT_EQ(prompter.messages.last().toStdString(), "No product selected with the marker \"A\"");
    // MarkedA reads b_betu: the duplicate 3 and AKC 4 drop out, leaving 3 and 1 for the shops and
    // filters.
    db->exec(u"INSERT INTO b_betu VALUES ('', '3'), ('', '4'), ('', '1'), ('', '3');"_s);
    options.tick(u"heureka"_s);
    prompter.answerYes();
    EXPECT_TRUE(run(ExportCommand::MarkedA));
    // The sk heureka feed still gets all four products, not the marked list.
    const QStringList expected = {"shop hu 2 3", "finish hu", "filters hu 2 3", "shop sk 2 3", "finish sk",
                                  "filters sk 2 3", "heureka sk 4 4"};
    EXPECT_EQ(generators.calls, expected);
}

// Every output ticked: which list each command gives each output, in the order of the calls.
TEST_F(ExportCommandsTest, EachCommandGivesEachOutputItsList)
{
    addProducts(4, 4); // 4 is reserved for one feed; 1 and 3 are published
    db->exec(u"INSERT INTO a_betu VALUES ('', '1'), ('', '4');"_s);
    db->exec(u"INSERT INTO b_betu VALUES ('', '2'), ('', '4');"_s);
    // Ticks every shop and feed and leaves the General options as they are.
    for (const ExportOptionSpec& spec : exportOptionTable())
        if (spec.group != ExportOptionSpec::Group::General)
            spec.set(options, true);
    options.addCustomFields = true;
    // The first feed gets the command's list; after Árukereső (published products only) the
    // later feeds get it without the unpublished products.
    const auto feeds = [](const QString& site, const QString& list) {
        // feeds("hu", "4 4") starts with "arukereso hu 4 4", followed by four entries ending in "2
        // 3".
        QStringList calls;
        for (const char* feed : {"arukereso", "argep", "shopmania", "olcsobbat", "grando"})
            calls << QString::fromLatin1(feed) + QLatin1Char(' ') + site + QLatin1Char(' ')
                    + (calls.isEmpty() ? list : u"2 3"_s);
        return calls;
    };
    // One command, its listed ids and its full expected log. In AllItems the cz filters get the A
    // list 1 and 4 without AKC 4. In MarkedA they get the B list 2 and 4 without 4, hence one id
    // each. Custom fields appear only for hu, except under ListedItems.
    struct Case {
        ExportCommand command;
        QStringList listed;
        QStringList calls;
    } cases[] = {
        {ExportCommand::AllItems, {},
         QStringList{"shop hu 4 4", "finish hu", "custom hu 4 4", "filters hu 4 4"} + feeds("hu", "4 4")
             + QStringList{"shop sk 4 4", "finish sk", "filters sk 4 4", "heureka sk 4 4", "shop cz 4 4",
                           "finish cz", "filters cz 1 1"}},
        {ExportCommand::ListedItems, {"3", "4", "1"},
         QStringList{"shop hu 2 3", "finish hu", "custom hu 2 3", "filters hu 2 3"} + feeds("hu", "2 3")
             + QStringList{"shop sk 2 3", "finish sk", "custom sk 2 3", "filters sk 2 3", "heureka sk 2 3",
                           "shop cz 2 3", "finish cz", "custom cz 2 3", "filters cz 2 3"}},
        {ExportCommand::MarkedA, {},
         QStringList{"shop hu 1 2", "finish hu", "custom hu 1 2", "filters hu 1 2"} + feeds("hu", "4 4")
             + QStringList{"shop sk 1 2", "finish sk", "filters sk 1 2", "heureka sk 4 4", "shop cz 1 2",
                           "finish cz", "filters cz 1 2"}},
    };
    for (const Case& c : cases) {
        // The log and messages are reset so each case is compared on its own; vatera stays ticked,
        // so its message is expected once per command.
        generators = CallLog();
        prompter.messages.clear();
        prompter.answerYes();
        EXPECT_TRUE(run(c.command, c.listed));
        EXPECT_EQ(generators.calls, c.calls) << int(c.command) << ": " << generators.calls.join(u" | "_s).toStdString();
        EXPECT_EQ(prompter.messages,
                  QStringList{u"The Vatera feed is not available in this version; it was skipped."_s});
    }
}

namespace {

// Writes one line into a file of the site folder through the command's staging; the
// "fail" output then fails the command.
class FileOutput : public ExportOutput {
public:
    FileOutput(QString key, QString file) : m_key(std::move(key)), m_file(std::move(file)) {}
    QString key() const override { return m_key; }
    // An empty file name throws ExportWriteError. Otherwise one line "new <ids>" is committed into
    // the run's staging, so it reaches the folder only if the whole command succeeds.
    void write(ExportRun& run, const QStringList& ids, const QString& site) override
    {
        if (m_file.isEmpty())
            throw ExportWriteError(u"somewhere"_s, u"disk full"_s);
        ExportFile file(exportFolderPath(run.context().applicationpath, site) + m_file, run.staging());
        // An ASSERT here only returns from write; gtest still records the failure.
        ASSERT_TRUE(file.open());
        file.writeLine(u"new "_s + ids.join(QLatin1Char(',')));
        ASSERT_TRUE(file.commit());
    }

private:
    QString m_key;
    QString m_file;
};

QByteArray fileContents(const QString& path)
{
    QFile f(path);
    // Gives <missing> for a file that cannot be opened, so a comparison shows that case instead of
    // empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST_F(ExportCommandsTest, TheFilesOfACommandReplaceThePreviousOnesTogetherOrNotAtAll)
{
    addProducts(3);
    // Seeds the hu folder with old versions of both files that the outputs will write.
    const QString hu = ensureExportFolder(ctx->applicationpath, u"hu"_s);
    for (const char* name : {"products.csv", "custom_fields.csv"}) {
        QFile f(hu + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // sk is unticked, so its folder takes no part.
    options.tick(u"sk"_s, false);
    options.addCustomFields = true;
    options.exportFilters = true;
    hooks.untranslated = UntranslatedPolicy::UseSource;

    // The filters fail after the products and custom fields were completed: nothing is replaced.
    OutputRegistry failing;
    failing.add(u"hu"_s, [] { return std::make_unique<FileOutput>(u"hu"_s, u"products.csv"_s); });
    failing.add(u"customfields"_s, [] { return std::make_unique<FileOutput>(u"customfields"_s, u"custom_fields.csv"_s); });
    failing.add(u"filters"_s, [] { return std::make_unique<FileOutput>(u"filters"_s, QString()); });
    prompter.answerYes();
    ExportCommandResult result = RunExportCommand(*ctx, ExportCommand::ListedItems, options, {"1", "2"}, failing, hooks);
    // The failure comes back as "where: what", built from the thrown error's two parts.
    EXPECT_EQ(result.writeFailures, QStringList{u"somewhere: disk full"_s});
    EXPECT_EQ(fileContents(hu + u"products.csv"_s), "old");
    EXPECT_EQ(fileContents(hu + u"custom_fields.csv"_s), "old");
    // Hidden files are counted too, so a leftover lock or temporary file would show.
    EXPECT_EQ(QDir(hu).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary or lock file is left";

    // Without the failure both files are replaced at the end.
    options.exportFilters = false;
    prompter.answerYes();
    result = RunExportCommand(*ctx, ExportCommand::ListedItems, options, {"1", "2"}, failing, hooks);
    EXPECT_TRUE(result.writeFailures.isEmpty());
    EXPECT_EQ(fileContents(hu + u"products.csv"_s), "new 1,2\r\n");
    EXPECT_EQ(fileContents(hu + u"custom_fields.csv"_s), "new 1,2\r\n");
}

TEST_F(ExportCommandsTest, AFolderLockedByAnotherExportStopsTheCommandWithoutWriting)
{
    addProducts(3);
    db->exec(u"INSERT INTO a_betu VALUES ('', '1');"_s);
    options.tick(u"arukereso"_s);
    options.deleteAAfterExport = true;
    hooks.untranslated = UntranslatedPolicy::UseSource;
    // Short timings, so the wait on the locked sk folder gives up quickly.
    hooks.folderLock.timeoutMs = 100;
    hooks.folderLock.retryMs = 20;
    // A second ExportFolders holds the sk lock, as another export in progress would.
    ExportFolders other(ctx->applicationpath, progress, prompter);
    const QString sk = other.lock(u"sk"_s);

    prompter.answerYes();
    const ExportCommandResult result =
        RunExportCommand(*ctx, ExportCommand::AllItems, options, {}, recordingOutputs(generators), hooks);
    EXPECT_TRUE(result.ran);
    // The command ran but reports the lock failure; its last message is the lock error's text for
    // the sk folder.
    EXPECT_TRUE(result.lockFailed);
    EXPECT_TRUE(generators.calls.isEmpty()) << "every folder is locked before the first file";
    EXPECT_EQ(prompter.messages.last(), ExportLockError(sk).text());
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM a_betu;"_s).toStdString(), "1") << "no marker is removed";
}

TEST_F(ExportCommandsTest, ValuesHoldingTheTextDelimiterAreListedInTheLogAndAtTheEnd)
{
    // Product 2's maker holds the ~ delimiter, and the file check below shows it ends up inside
    // product 2's values.
    db->exec(u"INSERT INTO laptop_adatbazis (id, sorszam, gyarto, tipus, published) VALUES "
             "('', '11001', 'Plain', 'P1', '1'), ('', '11002', 'Tilde~Maker', 'T1', '1');"
             "INSERT INTO taxes VALUES ('', 'hu', '27');"_s);
    options.tick(u"sk"_s, false);
    options.exportFilters = false;
    hooks.untranslated = UntranslatedPolicy::UseSource;
    prompter.answerYes();
    const ExportCommandResult result =
        RunExportCommand(*ctx, ExportCommand::ListedItems, options, {"1", "2"}, standardOutputs(), hooks);
    ASSERT_TRUE(result.writeFailures.isEmpty());
    const DelimiterNote sku{u"hu"_s, u"products.csv"_s, u"2"_s, u"product_sku"_s};
    EXPECT_TRUE(result.delimiterNotes.contains(sku));
    EXPECT_TRUE(result.delimiterNotes.contains(DelimiterNote{u"hu"_s, u"pictures03.csv"_s, u"2"_s, u"file_title"_s}));
    // Product 1 has no delimiter, so every note must name product 2.
    for (const DelimiterNote& n : result.delimiterNotes)
        EXPECT_EQ(n.id.toStdString(), "2") << n.field.toStdString();
    // The value is written unchanged.
    EXPECT_TRUE(fileContents(exportFolderPath(ctx->applicationpath, u"hu"_s) + u"products.csv"_s)
                    .contains("~11002/Tilde~Maker~"));
    const QString summary = prompter.messages.last();
    EXPECT_TRUE(summary.startsWith(u"These values contain the text delimiter \"~\""_s)) << summary.toStdString();
    // Summary entries are separated by a carriage return and name site/file, product and field.
    EXPECT_TRUE(summary.contains(u"\rhu/products.csv: product 2, field product_sku"_s)) << summary.toStdString();
    bool logged = false;
    // The same note must also appear as a log line in one of the progress windows.
    for (const auto& w : progress.windows)
        logged = logged || w->logs.contains(DelimiterReport::logLine(sku));
    EXPECT_TRUE(logged);
}

TEST(OutputRegistryTest, TheStandardTableAndWrappedOutputs)
{
    OutputRegistry outputs = standardOutputs();
    // Each site key and the two shared outputs can be created from the standard table and report
    // their own key.
    for (const char* key : {"hu", "sk", "cz", "customfields", "filters"}) {
        const auto out = outputs.create(QString::fromLatin1(key));
        ASSERT_TRUE(out) << key;
        EXPECT_EQ(out->key(), QString::fromLatin1(key));
    }
    // An unknown key gives a null output.
    EXPECT_FALSE(outputs.create(u"nosuchfeed"_s));

    CallLog log;
    // wrapEach wraps what every factory makes; the wrapper runs at each create, as the single
    // "made filters" entry shows.
    outputs.wrapEach([&log](std::unique_ptr<ExportOutput> inner) -> std::unique_ptr<ExportOutput> {
        log.calls << u"made "_s + inner->key();
        return std::make_unique<RecordingOutput>(inner->key(), log);
    });
    EXPECT_EQ(outputs.create(u"filters"_s)->key(), u"filters"_s);
    EXPECT_EQ(log.calls, QStringList{u"made filters"_s});
    // keys() keeps the registration order.
    EXPECT_EQ(outputs.keys(), (QStringList{"hu", "sk", "cz", "customfields", "filters", "arukereso", "argep",
                                           "shopmania", "olcsobbat", "grando", "vatera", "heureka"}));
    // The feeds of each site in the order of the calls; every key of the feeds' group of the
    // options table is a registered feed.
    EXPECT_EQ(outputs.feedsOf(u"hu"_s),
              (QStringList{"arukereso", "argep", "shopmania", "olcsobbat", "grando", "vatera"}));
    EXPECT_EQ(outputs.feedsOf(u"sk"_s), QStringList{u"heureka"_s});
    EXPECT_TRUE(outputs.feedsOf(u"cz"_s).isEmpty());
    for (const ExportOptionSpec& feed : exportOptions(ExportOptionSpec::Group::Feed))
        EXPECT_TRUE(outputs.rules(feed.keyText()).isFeed()) << feed.key;
}

namespace {

// A feed of the given rules that writes nothing.
class RuledOutput : public ExportOutput {
public:
    // Lets a test register any rules with no real writing behind them.
    RuledOutput(QString key, OutputRules rules) : m_key(std::move(key)), m_rules(std::move(rules)) {}
    QString key() const override { return m_key; }
    OutputRules rules() const override { return m_rules; }
    void write(ExportRun&, const QStringList&, const QString&) override {}

private:
    QString m_key;
    OutputRules m_rules;
};

} // namespace

// A feed registered before the feeds it runs after is called after them; the others keep
// the registry's order.
TEST(OutputRegistryTest, AFeedRunsAfterTheFeedsItNames)
{
    OutputRegistry outputs;
    // Each factory captures key, sites and runsAfter by value, so it does not depend on the
    // lambda's parameters after add returns.
    const auto add = [&](const QString& key, QStringList sites, QStringList after) {
        outputs.add(key, [=] {
            return std::make_unique<RuledOutput>(key, OutputRules{.sites = sites, .runsAfter = after});
        });
    };
    // late is registered first, yet it must follow b and c.
    add(u"late"_s, {u"hu"_s}, {u"b"_s, u"c"_s});
    add(u"a"_s, {u"hu"_s}, {});
    add(u"b"_s, {u"hu"_s, u"sk"_s}, {});
    add(u"other"_s, {u"sk"_s}, {u"late"_s});
    add(u"c"_s, {u"hu"_s}, {});
    // a, b and c keep registration order; late moves to just after c.
    EXPECT_EQ(outputs.feedsOf(u"hu"_s), (QStringList{"a", "b", "c", "late"}));
    EXPECT_EQ(outputs.feedsOf(u"sk"_s), (QStringList{"b", "other"})) << "a feed of another site is not waited for";
}

// A remote server whose copy cannot be made: the command ends instead of exporting from an old
// or missing copy.
TEST_F(ExportCommandsTest, AFailedOfflineCopyEndsTheCommand)
{
    addProducts(3);
    // The offline target is a database that can be read (this test's own), so only the failed
    // copy can keep the command from exporting.
    hooks.offlineTarget.server = db->settings().server;
    hooks.offlineTarget.port = db->settings().port;
    hooks.offlineTarget.user = db->settings().user;
    hooks.offlineTarget.password = db->settings().password;
    hooks.offlineTarget.database = db->settings().database;
    // A server off the office LAN that does not answer: the dump fails.
    ctx->settings->server = u"127.0.0.2"_s;
    ctx->settings->timeouts.connect = 2;
    prompter.answerYes(); // "Export only listed items?"
    prompter.answerYes(); // "Use offline database?"
    // The command returns ran false and no output is called.
    EXPECT_FALSE(run(ExportCommand::ListedItems, {u"1"_s, u"2"_s}));
    EXPECT_TRUE(generators.calls.isEmpty()) << generators.calls.join(u"; "_s).toStdString();
}
