// The feed frame (empty lists, captions, log lines, the list rules) and every feed file
// opened by its consumer on a catalogue of hostile texts; the run's cache gives the same files.
#include "core/feeds/arukereso.h"
#include "core/feeds/feedframe.h"
#include "feedfixture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace vornelda;
using namespace vornelda::test;

namespace {

struct FeedFile {
    const char* key;
    const char* site;
    const char* folder;
    const char* name;
};

const FeedFile feedFiles[] = {
    {"arukereso", "hu", "hu", "arukereso.csv"}, {"argep", "hu", "hu", "argep.xml"},
    {"shopmania", "hu", "hu", "shopmania.csv"}, {"olcsobbat", "hu", "hu", "olcsobbat.xlsx"},
    {"grando", "hu", "hu", "grando.xml"},       {"vatera", "hu", "hu", "vatera.csv"},
    {"heureka", "sk", "sk", "heureka.xml"},
};

class FeedFrameTest : public FeedTest {};

} // namespace

TEST_F(FeedFrameTest, EmptyListsDoNothing)
{
    loadFeedCatalogue();
    for (const FeedFile& f : feedFiles)
        runFeed(QString::fromUtf8(f.key), {}, QString::fromUtf8(f.site));
    EXPECT_TRUE(progress.windows.empty());
    EXPECT_TRUE(prompter.messages.isEmpty());
    for (const FeedFile& f : feedFiles)
        EXPECT_FALSE(QFile::exists(file(QString::fromUtf8(f.folder), QString::fromUtf8(f.name)))) << f.name;
}

TEST_F(FeedFrameTest, CaptionsLogLinesAndGauge)
{
    loadFeedCatalogue();
    const struct {
        const char* key;
        const char* site;
        const char* firstTitle;
        const char* start;
        const char* product; // + id
        int written;         // products written from `all`
        const char* saving;  // the saving line, "" for the CSV feeds
    } cases[] = {
        {"arukereso", "hu", ":: EXPORT :: Progress windows (Type: ARUKERESO :: Site: HU)", "Export starting...",
         "Exporting To arukereso product With ID: ", 3, ""},
        {"argep", "hu", ":: EXPORT :: Progress windows (Type: ARGEP :: Site: HU)", "Export starting..",
         "Exporting argep for product With ID: ", 4, "Saving Excel..."},
        {"shopmania", "hu", "Progress windows (site export) ...", "Export starting...",
         "Exporting To shopmania product With ID: ", 3, ""},
        {"olcsobbat", "hu", "Progress windows (filter export) ...", "Export starting..",
         "Exporting olcsobbat for product With ID: ", 4, "Saving Excel..."},
        {"grando", "hu", ":: EXPORT :: Progress windows (Type: GRANDO :: Site: HU)", "Export starting..",
         "Exporting grando for product With ID: ", 4, "Saving XML..."},
        {"vatera", "hu", ":: EXPORT :: Progress windows (Type: VATERA :: Site: HU)", "Export starting...",
         "Exporting To VATERA product With ID: ", 3, ""},
        {"heureka", "sk", ":: EXPORT :: Progress windows (Type: HEUREKA.SK :: Site: SK)", "Export starting..",
         "Exporting Heureka_SK for product With ID: ", 4, "Saving XML..."},
    };
    for (const auto& c : cases) {
        progress.windows.clear();
        runFeed(QString::fromUtf8(c.key), all, QString::fromUtf8(c.site));
        ASSERT_EQ(progress.windows.size(), 1u) << c.key;
        const auto& w = *progress.windows.front();
        EXPECT_EQ(w.kind, u"export"_s);
        ASSERT_FALSE(w.titles.isEmpty());
        EXPECT_EQ(w.titles.first(), QString::fromUtf8(c.firstTitle)) << c.key;
        const bool longCaption = QString::fromUtf8(c.firstTitle).startsWith(u"::"_s);
        if (longCaption) {
            // One title per product on the list after the publishing filter.
            const QRegularExpression form(QRegularExpression::escape(
                                              QString::fromUtf8(c.firstTitle).chopped(1))
                                          + u"\\) (\\d) of (\\d) \\| Time elapsed: \\d\\d:\\d\\d:\\d\\d\\.\\d\\d - "
                                            "ETA: \\d\\d:\\d\\d:\\d\\d\\.\\d\\d$"_s);
            for (const QString& t : w.titles.mid(1))
                EXPECT_TRUE(form.match(t).hasMatch()) << t.toStdString();
            EXPECT_TRUE(w.titles.last().contains(u") "_s + QString::number(w.titles.size() - 1) + u" of "_s))
                << w.titles.last().toStdString();
        } else {
            EXPECT_EQ(w.titles.size(), 1) << c.key;
        }
        ASSERT_FALSE(w.percents.isEmpty());
        EXPECT_EQ(w.percents.last(), 100);
        EXPECT_EQ(w.logs.value(0), QString::fromUtf8(c.start)) << c.key;
        const QStringList productLines = w.logs.filter(QString::fromUtf8(c.product));
        EXPECT_EQ(productLines.size(), c.written) << c.key;
        EXPECT_EQ(productLines.value(0), QString::fromUtf8(c.product) + ids[0]);
        if (*c.saving) {
            EXPECT_TRUE(w.logs.contains(QString::fromUtf8(c.saving))) << c.key;
        }
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

TEST_F(FeedFrameTest, CachedAndStatementByStatementRunsWriteTheSameFiles)
{
    loadFeedCatalogue();
    const QString ultrabook = addCategory(u"Ultrabook"_s, u"0"_s, u"-1"_s);
    assignCategory(ids[1], ultrabook);
    for (const FeedFile& f : feedFiles) {
        const QString key = QString::fromUtf8(f.key);
        const QString path = file(QString::fromUtf8(f.folder), QString::fromUtf8(f.name));
        runFeed(key, all, QString::fromUtf8(f.site), {}, false);
        const QByteArray direct = key == u"olcsobbat"_s ? QByteArray() : readAll(path);
        const QList<QStringList> directSheet = key == u"olcsobbat"_s ? readSheet(path) : QList<QStringList>();
        runFeed(key, all, QString::fromUtf8(f.site), {}, true);
        if (key == u"olcsobbat"_s)
            EXPECT_EQ(readSheet(path), directSheet); // a workbook carries its time of writing
        else
            EXPECT_EQ(readAll(path), direct) << f.name;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Árukereső, ShopMania, Grando and Vatera write the same description: in one run it is made
// once per product and read back by the later feeds, with the same files as separate runs.
TEST_F(FeedFrameTest, FeedsOfOneRunShareTheirDescriptions)
{
    loadFeedCatalogue();
    const QStringList keys = {u"arukereso"_s, u"shopmania"_s, u"grando"_s, u"vatera"_s};
    const QStringList names = {u"arukereso.csv"_s, u"shopmania.csv"_s, u"grando.xml"_s, u"vatera.csv"_s};
    for (const bool toggle : {true, false}) {
        ExportOptions options;
        options.appendToggleScript = toggle;
        QList<QByteArray> separate;
        for (int i = 0; i < keys.size(); ++i) {
            runFeed(keys[i], all, u"hu"_s, options, false);
            separate.append(readAll(file(u"hu"_s, names[i])));
        }
        runFeedsInOneRun(keys, all, u"hu"_s, options);
        for (int i = 0; i < keys.size(); ++i)
            EXPECT_EQ(readAll(file(u"hu"_s, names[i])), separate[i]) << names[i].toStdString() << " " << toggle;
    }
    // The options decide the description: a later feed with another "Append Toggle Script"
    // gets its own text.
    ExportOptions on;
    on.appendToggleScript = true;
    {
        OutputRegistry registry;
        addFeedOutputs(registry);
        ExportRun run(*ctx, *ctx->connection(), on, all, true);
        run.dictionary().setPolicy(UntranslatedPolicy::UseSource);
        for (const bool toggle : {true, false}) {
            run.options().appendToggleScript = toggle;
            run.prepare(all);
            const auto output = registry.create(u"shopmania"_s);
            output->write(run, all, u"hu"_s);
            const QByteArray shared = readAll(file(u"hu"_s, u"shopmania.csv"_s));
            ExportOptions alone;
            alone.appendToggleScript = toggle;
            runFeed(u"shopmania"_s, all, u"hu"_s, alone, false);
            EXPECT_EQ(shared, readAll(file(u"hu"_s, u"shopmania.csv"_s))) << toggle;
        }
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Texts that break files written carelessly: quotes, "&", "<", a CDATA end, control
// characters, characters of four UTF-8 bytes, formula starts, separators and line breaks.
TEST_F(FeedFrameTest, HostileTextsGiveFilesTheirConsumersRead)
{
    loadFeedCatalogue();
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString hostile = u"=HYPERLINK(\"x\") & <b>]]></b> \u0001\u000B; "_s + clef + smile + u"\r\nend"_s;
    const QString hostileId = addProduct({{"sorszam", "11210"},
                                          {"gyarto", u"Ac&me <\"Q\"> ]]> "_s + smile},
                                          {"tipus", u"T]]>1"_s},
                                          {"tipusmegnevezes", hostile},
                                          {"nev", u"+nev @x -y "_s + clef},
                                          {"kiegeszitok", u"tok; \"egér\" & <kábel>]]>"_s},
                                          {"extra_mezo", u"]]>\u0007"_s},
                                          {"garancia", u"24 hónap ]]> <&>"_s},
                                          {"product_number", u"\"P\"\u0002"_s}});
    assignCategory(hostileId, db->scalar(u"SELECT cat_id FROM categories WHERE cat_category_name='Laptop';"_s));
    const QStringList list = {ids[0], hostileId, ids[1]};
    for (const FeedFile& f : feedFiles)
        runFeed(QString::fromUtf8(f.key), list, QString::fromUtf8(f.site));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
    const QString withoutControls = u"=HYPERLINK(\"x\") & <b>]]></b> ; "_s + clef + smile + u"\r\nend"_s;
    // What an XML reader gives for it: the line end normalised to a line feed.
    QString xmlRead = withoutControls;
    xmlRead.replace(u"\r\n"_s, u"\n"_s);

    // CSV: every record has the header's number of fields; the hostile name survives whole.
    for (const char* name : {"arukereso.csv", "shopmania.csv"}) {
        const QList<QStringList> records = parseCsv(readAll(file(u"hu"_s, QString::fromUtf8(name))));
        ASSERT_EQ(records.size(), 4) << name;
        for (const QStringList& r : records)
            EXPECT_EQ(r.size(), records[0].size()) << name;
        const QString nameValue = records[2][1];
        EXPECT_TRUE(nameValue.startsWith(hostile + u" - "_s)) << name << ": " << nameValue.toStdString();
    }

    // XML: read to the end by QXmlStreamReader and xmllint; values come back without the
    // characters XML does not allow, the rest intact.
    const auto argep = parseXml(file(u"hu"_s, u"argep.xml"_s));
    EXPECT_EQ(values(argep, u"termeklista/termek/cikkszam"_s).value(1),
              u"Ac&me <\"Q\"> ]]> "_s + smile + u" "_s + xmlRead);
    const auto grando = parseXml(file(u"hu"_s, u"grando.xml"_s));
    EXPECT_EQ(values(grando, u"products/product/name"_s).size(), 3);
    EXPECT_TRUE(values(grando, u"products/product/name"_s).value(1).startsWith(u"Ac&me <\"Q\"> ]]> "_s + smile
                                                                              + u" +nev @x -y "_s + clef + u" - "_s));
    EXPECT_EQ(values(grando, u"products/product/warrantyf"_s).value(1), u"8"_s);
    const auto heureka = parseXml(file(u"sk"_s, u"heureka.xml"_s));
    EXPECT_EQ(values(heureka, u"SHOP/SHOPITEM/MANUFACTURER"_s).value(1), u"Ac&me <\"Q\"> ]]> "_s + smile);
    EXPECT_TRUE(values(heureka, u"SHOP/SHOPITEM/PRODUCT"_s).value(1).endsWith(u" tok, \"egér\" & <kábel>]]> ]]>"_s))
        << values(heureka, u"SHOP/SHOPITEM/PRODUCT"_s).value(1).toStdString();
    EXPECT_EQ(values(heureka, u"SHOP/SHOPITEM/PARAM/VAL"_s).size(), 3 * 16);
    EXPECT_EQ(values(heureka, u"SHOP/SHOPITEM/PARAM/VAL"_s).value(16 + 15), u"24 hónap ]]> <&>"_s);
    // The run says that it left characters out.
    bool told = false;
    for (const auto& w : progress.windows)
        told = told || !w->logs.filter(u"characters that XML does not allow were left out"_s).isEmpty();
    EXPECT_TRUE(told);

    // The workbook: ten columns, texts that look like formulas or numbers kept as text.
    QString dimension;
    const QList<QStringList> rows = readSheet(file(u"hu"_s, u"olcsobbat.xlsx"_s), &dimension);
    EXPECT_EQ(dimension, u"A1:J4"_s);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[2].value(2), withoutControls); // line ends as the sheet escapes them, read back
    EXPECT_EQ(rows[2].value(1), u"Ac&me <\"Q\"> ]]> "_s + smile);

    // Vatera: a value holding quotes is enclosed with its quotes doubled, in UTF-8 with the
    // four-byte characters whole.
    const QByteArray vatera = readAll(file(u"hu"_s, u"vatera.csv"_s));
    EXPECT_TRUE(vatera.contains(QString(u"Ac&me <\"\"Q\"\"> ]]> "_s + smile).toUtf8()));
}
