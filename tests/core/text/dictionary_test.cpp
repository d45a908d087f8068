#include "core/text/dictionary.h"

#include "core/db/connection.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace vornelda;
using vornelda::test::DbTest;

namespace {

class DictionaryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        query = std::make_unique<Query>(*ctx->connection());
    }
    void addRow(const QString& id, const QString& szocikk, const QString& language, const QString& forditas)
    {
        db->exec(QStringLiteral("INSERT INTO laptop_adatbazis_forditasok VALUES (%1, %2, %3, %4);")
                     .arg(id.isEmpty() ? QStringLiteral("''") : id, sqlQuote(szocikk), sqlQuote(language),
                          sqlQuote(forditas)));
    }
    int rowCount() { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis_forditasok;")).toInt(); }
    qint64 statements() const { return ctx->counter()->count(); }

    std::unique_ptr<Query> query;
};

// ---- GetTranslation and AddNewTranslation --------------------------------------------------

TEST_F(DictionaryTest, SiteCodeIsLookedUpInCapitalsAndPromptShowsItAsPassed)
{
    addRow(QString(), QStringLiteral("Akkumulátor"), QStringLiteral("SK"), QStringLiteral("Batéria"));
    EXPECT_EQ(GetTranslation(*query, prompter, QStringLiteral("Akkumulátor"), QStringLiteral("sk")),
              QStringLiteral("Batéria"));
    EXPECT_TRUE(prompter.textPrompts.empty());

    prompter.answerText(QStringLiteral("Nabíjačka"));
    EXPECT_EQ(GetTranslation(*query, prompter, QStringLiteral("Töltő"), QStringLiteral("sk")),
              QStringLiteral("Nabíjačka"));
    ASSERT_EQ(prompter.textPrompts.size(), 1u);
    EXPECT_EQ(prompter.textPrompts[0].caption, QStringLiteral("AddNewTranslation"));
    EXPECT_EQ(prompter.textPrompts[0].prompt,
              QStringLiteral("Add New Translation: \r\rString: Töltő -> Language: sk\r\rPlease ENTER here:"));
    EXPECT_EQ(prompter.textPrompts[0].defaultValue, QString());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT language FROM laptop_adatbazis_forditasok WHERE forditas='Nabíjačka';")),
              QStringLiteral("SK"));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(DictionaryTest, LookupStatementIsTheDescribedText)
{
    EXPECT_EQ(translationLookupSql(QStringLiteral("Garancia"), QStringLiteral("cz")),
              QStringLiteral("SELECT forditas FROM laptop_adatbazis_forditasok WHERE szocikk='Garancia' "
                             "AND language='CZ' ORDER BY id DESC LIMIT 1;"));
}

TEST_F(DictionaryTest, NewestRowWins)
{
    // Inserted out of key order: the larger id wins, not the later insert.
    addRow(QStringLiteral("7"), QStringLiteral("Garancia"), QStringLiteral("SK"), QStringLiteral("Záruka"));
    addRow(QStringLiteral("3"), QStringLiteral("Garancia"), QStringLiteral("SK"), QStringLiteral("Stará záruka"));
    EXPECT_EQ(GetTranslation(*query, prompter, QStringLiteral("Garancia"), QStringLiteral("SK")),
              QStringLiteral("Záruka"));
    Dictionary dictionary(*ctx->connection(), prompter);
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Garancia"), QStringLiteral("sk")), QStringLiteral("Záruka"));
}

struct AnswerCase {
    const char* name;
    std::vector<std::optional<QString>> answers;
    QString result;
    int rowsStored;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class AnswerTest : public DictionaryTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, AnswersAreRepeatedWhileEmptyAndExitStoresNothing)
{
    const AnswerCase& c = GetParam();
    for (const auto& a : c.answers) {
        if (a)
            prompter.answerText(*a);
        else
            prompter.answerCancel();
    }
    EXPECT_EQ(GetTranslation(*query, prompter, QStringLiteral("Hangszóró"), QStringLiteral("cz")), c.result);
    EXPECT_EQ(prompter.textPrompts.size(), c.answers.size());
    for (const auto& p : prompter.textPrompts)
        EXPECT_EQ(p.defaultValue, QString()); // pre-filled with the previous (empty) answer
    EXPECT_TRUE(prompter.allAnswersUsed());
    EXPECT_EQ(rowCount(), c.rowsStored);
    if (c.rowsStored) {
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT CONCAT(szocikk, '|', language, '|', forditas) "
                                            "FROM laptop_adatbazis_forditasok;")),
                  QStringLiteral("Hangszóró|CZ|") + c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(AnswerCase{"Exit", {QStringLiteral("exit")}, QString(), 0},
                      AnswerCase{"EmptyThenText", {QString(), QStringLiteral("Reproduktor")}, QStringLiteral("Reproduktor"), 1},
                      AnswerCase{"CancelThenText", {std::nullopt, QStringLiteral("Reproduktor")}, QStringLiteral("Reproduktor"), 1},
                      AnswerCase{"CancelEmptyExit", {std::nullopt, QString(), QStringLiteral("exit")}, QString(), 0},
                      AnswerCase{"ExitInCapitalsIsAnAnswer", {QStringLiteral("EXIT")}, QStringLiteral("EXIT"), 1}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(DictionaryTest, EmptyTextOrLanguageAsksNothing)
{
    EXPECT_EQ(GetTranslation(*query, prompter, QString(), QStringLiteral("sk")), QString());
    EXPECT_EQ(GetTranslation(*query, prompter, QStringLiteral("Töltő"), QString()), QString());
    EXPECT_EQ(AddNewTranslation(*query, prompter, QString(), QStringLiteral("sk")), QString());
    EXPECT_TRUE(prompter.textPrompts.empty());
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(DictionaryTest, ApostrophesAreStoredAndFoundAgain)
{
    const QString text = QStringLiteral("Gyártó's \\ \"label\"");
    const QString answer = QStringLiteral("Výrobca's \\n");
    prompter.answerText(answer);
    EXPECT_EQ(GetTranslation(*query, prompter, text, QStringLiteral("sk")), answer);
    EXPECT_EQ(GetTranslation(*query, prompter, text, QStringLiteral("sk")), answer);
    EXPECT_EQ(prompter.textPrompts.size(), 1u);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT szocikk FROM laptop_adatbazis_forditasok;")), text);
    EXPECT_EQ(CheckTranslation(*query, prompter, answer), QStringLiteral("Fordítás (1)"));
}

TEST_F(DictionaryTest, FailedLookupIsReportedAndGivesEmptyText)
{
    db->exec(QStringLiteral("DROP TABLE laptop_adatbazis_forditasok;"));
    EXPECT_EQ(GetTranslation(*query, prompter, QStringLiteral("Garancia"), QStringLiteral("sk")), QString());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0], QStringLiteral("Error in Query: \r\r")
                                        + translationLookupSql(QStringLiteral("Garancia"), QStringLiteral("sk"))
                                        + QStringLiteral("\r\r"));
    EXPECT_EQ(CheckTranslation(*query, prompter, QStringLiteral("Záruka")), QStringLiteral("Fordítás (0)"));
    EXPECT_EQ(prompter.messages.size(), 2);
}

TEST_F(DictionaryTest, FailedInsertStillGivesTheAnswer)
{
    db->exec(QStringLiteral("DROP TABLE laptop_adatbazis_forditasok;"
                            "CREATE VIEW laptop_adatbazis_forditasok AS SELECT 1 AS id, 'a' AS szocikk, "
                            "'SK' AS language, 'b' AS forditas FROM DUAL WHERE 1=0;"));
    prompter.answerText(QStringLiteral("Záruka"));
    EXPECT_EQ(AddNewTranslation(*query, prompter, QStringLiteral("Garancia"), QStringLiteral("sk")),
              QStringLiteral("Záruka"));
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(QStringLiteral("Error in Query: \r\rINSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Garancia', 'SK', 'Záruka');")));
}

// ---- Policies --------------------------------------------------------------------------------

TEST_F(DictionaryTest, SourcePolicyGivesTheTextAndStoresNothing)
{
    EXPECT_EQ(GetTranslation(*query, prompter, QStringLiteral("Töltő"), QStringLiteral("sk"),
                             UntranslatedPolicy::UseSource),
              QStringLiteral("Töltő"));
    Dictionary dictionary(*ctx->connection(), prompter, UntranslatedPolicy::UseSource);
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Töltő"), QStringLiteral("sk")), QStringLiteral("Töltő"));
    EXPECT_TRUE(prompter.textPrompts.empty());
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(DictionaryTest, FailPolicyNamesTextAndLanguage)
{
    try {
        GetTranslation(*query, prompter, QStringLiteral("Töltő"), QStringLiteral("sk"), UntranslatedPolicy::Fail);
        FAIL() << "no error";
    } catch (const UntranslatedTextError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Töltő"));
        EXPECT_EQ(e.language(), QStringLiteral("sk"));
    }
    Dictionary dictionary(*ctx->connection(), prompter, UntranslatedPolicy::Fail);
    EXPECT_THROW(dictionary.GetTranslation(QStringLiteral("Töltő"), QStringLiteral("cz")), UntranslatedTextError);
    // A known text still works, and an empty text is no failure.
    addRow(QString(), QStringLiteral("Töltő"), QStringLiteral("SK"), QStringLiteral("Nabíjačka"));
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Töltő"), QStringLiteral("sk")), QStringLiteral("Nabíjačka"));
    EXPECT_EQ(dictionary.GetTranslation(QString(), QStringLiteral("sk")), QString());
    EXPECT_TRUE(prompter.textPrompts.empty());
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(DictionaryTest, PolicyWords)
{
    EXPECT_EQ(parseUntranslatedPolicy(QStringLiteral("ask")), UntranslatedPolicy::Ask);
    EXPECT_EQ(parseUntranslatedPolicy(QStringLiteral("Source")), UntranslatedPolicy::UseSource);
    EXPECT_EQ(parseUntranslatedPolicy(QStringLiteral("FAIL")), UntranslatedPolicy::Fail);
    EXPECT_FALSE(parseUntranslatedPolicy(QStringLiteral("skip")).has_value());
}

// ---- Run cache ---------------------------------------------------------------------------------

TEST_F(DictionaryTest, CacheAsksTheServerOncePerText)
{
    addRow(QString(), QStringLiteral("Garancia"), QStringLiteral("SK"), QStringLiteral("Záruka"));
    Dictionary dictionary(*ctx->connection(), prompter);
    const qint64 before = statements();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Garancia"), QStringLiteral("sk")), QStringLiteral("Záruka"));
        EXPECT_EQ(GetTranslation(dictionary, QStringLiteral("Garancia"), QStringLiteral("SK")), QStringLiteral("Záruka"));
    }
    EXPECT_EQ(statements() - before, 1);
    EXPECT_EQ(dictionary.lookups(), 10);
    EXPECT_EQ(dictionary.serverLookups(), 1);
}

TEST_F(DictionaryTest, CacheAsksForAMissingTextOncePerRun)
{
    Dictionary dictionary(*ctx->connection(), prompter);
    prompter.answerText(QStringLiteral("Reproduktor"));
    const qint64 before = statements();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Hangszóró"), QStringLiteral("cz")),
                  QStringLiteral("Reproduktor"));
    EXPECT_EQ(prompter.textPrompts.size(), 1u);
    EXPECT_EQ(statements() - before, 2); // one lookup, one insert
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(dictionary.questions(), 1);
}

TEST_F(DictionaryTest, CacheAsksAgainAfterExitLikeThePlainLookup)
{
    Dictionary dictionary(*ctx->connection(), prompter);
    prompter.answerText(QStringLiteral("exit"));
    prompter.answerText(QStringLiteral("Reproduktor"));
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Hangszóró"), QStringLiteral("cz")), QString());
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Hangszóró"), QStringLiteral("cz")), QStringLiteral("Reproduktor"));
    EXPECT_EQ(prompter.textPrompts.size(), 2u);
}

TEST_F(DictionaryTest, CacheGivesWhatTheServerGivesForVariantsOfAText)
{
    addRow(QString(), QStringLiteral("Akkumulátor"), QStringLiteral("SK"), QStringLiteral("Batéria"));
    addRow(QString(), QStringLiteral("akkumulator"), QStringLiteral("CZ"), QStringLiteral("Baterie"));
    addRow(QString(), QStringLiteral("Billentyűzet"), QStringLiteral("sk"), QStringLiteral("Klávesnica"));
    addRow(QString(), QStringLiteral("billentyüzet"), QStringLiteral("cz"), QStringLiteral("Klávesnice"));
    const QStringList texts = {QStringLiteral("Akkumulátor"), QStringLiteral("akkumulátor"),
                               QStringLiteral("Akkumulator"), QStringLiteral("AKKUMULATOR"),
                               QStringLiteral("Akkumulátor "), QStringLiteral("Billentyűzet"),
                               QStringLiteral("billentyuzet")};
    const QStringList languages = {QStringLiteral("sk"), QStringLiteral("SK"), QStringLiteral("cz")};

    Dictionary dictionary(*ctx->connection(), prompter);
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : texts) {
            for (const QString& language : languages) {
                Query plainQuery(*ctx->connection());
                const QString plain = GetTranslation(plainQuery, prompter, text, language);
                EXPECT_EQ(dictionary.GetTranslation(text, language), plain)
                    << text.toStdString() << " / " << language.toStdString();
            }
        }
    }
    // Every pair matched a row through the server's collation, so nothing was asked.
    EXPECT_TRUE(prompter.textPrompts.empty());
    Query plainQuery(*ctx->connection());
    EXPECT_EQ(GetTranslation(plainQuery, prompter, QStringLiteral("akkumulator"), QStringLiteral("sk")),
              QStringLiteral("Batéria"));
}

TEST_F(DictionaryTest, CachedAnswerOfAStoredTextReachesItsVariants)
{
    Dictionary dictionary(*ctx->connection(), prompter, UntranslatedPolicy::Ask);
    prompter.answerText(QStringLiteral("Nabíjačka"));
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Töltő"), QStringLiteral("sk")), QStringLiteral("Nabíjačka"));
    // A case- and an accent-different phrase: the server's collation matches the stored row.
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("TÖLTŐ"), QStringLiteral("sk")), QStringLiteral("Nabíjačka"));
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("tolto"), QStringLiteral("SK")), QStringLiteral("Nabíjačka"));
    EXPECT_EQ(prompter.textPrompts.size(), 1u);
}

TEST_F(DictionaryTest, CacheForgetsTextsGivenAsSourceWhenThePolicyChanges)
{
    Dictionary dictionary(*ctx->connection(), prompter, UntranslatedPolicy::UseSource);
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("tolto"), QStringLiteral("sk")), QStringLiteral("tolto"));
    const qint64 before = statements();
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("tolto"), QStringLiteral("sk")), QStringLiteral("tolto"));
    EXPECT_EQ(statements(), before);

    dictionary.setPolicy(UntranslatedPolicy::Ask);
    prompter.answerText(QStringLiteral("Nabíjačka"));
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Töltő"), QStringLiteral("sk")), QStringLiteral("Nabíjačka"));
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("tolto"), QStringLiteral("sk")), QStringLiteral("Nabíjačka"));
}

TEST_F(DictionaryTest, CacheDoesNotKeepAFailedLookup)
{
    db->exec(QStringLiteral("RENAME TABLE laptop_adatbazis_forditasok TO forditasok_away;"));
    Dictionary dictionary(*ctx->connection(), prompter);
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Garancia"), QStringLiteral("sk")), QString());
    EXPECT_EQ(prompter.messages.size(), 1);
    db->exec(QStringLiteral("RENAME TABLE forditasok_away TO laptop_adatbazis_forditasok;"));
    addRow(QString(), QStringLiteral("Garancia"), QStringLiteral("SK"), QStringLiteral("Záruka"));
    EXPECT_EQ(dictionary.GetTranslation(QStringLiteral("Garancia"), QStringLiteral("sk")), QStringLiteral("Záruka"));
}

TEST_F(DictionaryTest, CacheLeavesTheCallersRowsAlone)
{
    addRow(QString(), QStringLiteral("Garancia"), QStringLiteral("SK"), QStringLiteral("Záruka"));
    query->exec(QStringLiteral("SELECT 'kept' AS marker;"));
    Dictionary dictionary(*ctx->connection(), prompter);
    dictionary.GetTranslation(QStringLiteral("Garancia"), QStringLiteral("sk"));
    EXPECT_EQ(query->value(QStringLiteral("marker")), QStringLiteral("kept"));
}

// ---- CheckTranslation ----------------------------------------------------------------------------

TEST_F(DictionaryTest, CheckTranslationCountsRowsByTheTranslationColumn)
{
    addRow(QString(), QStringLiteral("Garancia"), QStringLiteral("SK"), QStringLiteral("Záruka"));
    addRow(QString(), QStringLiteral("Jótállás"), QStringLiteral("SK"), QStringLiteral("Záruka"));
    addRow(QString(), QStringLiteral("Táska"), QStringLiteral("CZ"), QStringLiteral("Taška"));
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), QStringLiteral("Fordítás (NA)")},
        {QStringLiteral("Garancia"), QStringLiteral("Fordítás (NA)")}, // only a source text
        {QStringLiteral("Záruka"), QStringLiteral("Fordítás (2)")},
        {QStringLiteral("Taška"), QStringLiteral("Fordítás (1)")},
    };
    for (const auto& [text, caption] : cases)
        EXPECT_EQ(CheckTranslation(*query, prompter, text), caption) << text.toStdString();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// ---- Statements of the windows --------------------------------------------------------------------

TEST_F(DictionaryTest, OneTextWindowOffersTheSiteLanguagesEvenWhenEmpty)
{
    EXPECT_EQ(TranslationWindowLanguages(*query, prompter),
              (QStringList{QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("CZ")}));
    addRow(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("SK"), QStringLiteral("x"));
    addRow(QStringLiteral("2"), QStringLiteral("b"), QStringLiteral("PL"), QStringLiteral("y"));
    addRow(QStringLiteral("3"), QStringLiteral("c"), QStringLiteral("SK"), QStringLiteral("z"));
    EXPECT_EQ(TranslationWindowLanguages(*query, prompter),
              (QStringList{QStringLiteral("SK"), QStringLiteral("PL"), QStringLiteral("HU"), QStringLiteral("CZ")}));
}

TEST_F(DictionaryTest, OneTextSaveAddsThenUpdates)
{
    const QString source = QStringLiteral("Vevő's kedvence");
    EXPECT_EQ(LoadTranslation(*query, prompter, source, QStringLiteral("SK")), QString());
    EXPECT_TRUE(SaveTranslation(*query, prompter, source, QStringLiteral("SK"), QStringLiteral("Obľúbené")));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(SaveTranslation(*query, prompter, source, QStringLiteral("SK"), QStringLiteral("Obľúbené 2")));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(LoadTranslation(*query, prompter, source, QStringLiteral("SK")), QStringLiteral("Obľúbené 2"));
    EXPECT_EQ(LoadTranslation(*query, prompter, source, QStringLiteral("CZ")), QString());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(DictionaryTest, ManagerLanguageLists)
{
    EXPECT_TRUE(ManagerLanguages(*query, prompter).isEmpty());
    EXPECT_EQ(NewEntryLanguages(*query, prompter),
              (QStringList{QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("CZ")}));
    addRow(QString(), QStringLiteral("a"), QStringLiteral("SK"), QStringLiteral("x"));
    addRow(QString(), QStringLiteral("b"), QStringLiteral("de"), QStringLiteral("y"));
    addRow(QString(), QStringLiteral("c"), QStringLiteral("CZ"), QStringLiteral("z"));
    addRow(QString(), QStringLiteral("d"), QStringLiteral("SK"), QStringLiteral("w"));
    EXPECT_EQ(ManagerLanguages(*query, prompter),
              (QStringList{QStringLiteral("CZ"), QStringLiteral("de"), QStringLiteral("SK")}));
    EXPECT_EQ(NewEntryLanguages(*query, prompter),
              (QStringList{QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("CZ"), QStringLiteral("de")}));
}

TEST(TranslationListSql, StatementsOfTheFilter)
{
    const QStringList codes = {QStringLiteral("CZ"), QStringLiteral("HU"), QStringLiteral("SK")};
    struct Case {
        TranslationFilter filter;
        QString sql;
    };
    const std::vector<Case> cases = {
        {{codes, QString(), QStringLiteral("Szócikk"), QString()},
         QStringLiteral("SELECT * FROM laptop_adatbazis_forditasok WHERE (language='CZ' OR language='HU' OR "
                        "language='SK')ORDER BY id DESC;")},
        {{codes, QStringLiteral("SK"), QStringLiteral("Fordítás"), QStringLiteral("  Záruka ")},
         QStringLiteral("SELECT * FROM laptop_adatbazis_forditasok WHERE (language='SK') AND (forditas LIKE "
                        "'%Záruka%')ORDER BY id DESC;")},
        {{codes, QStringLiteral("HU"), QStringLiteral("ID"), QStringLiteral("12")},
         QStringLiteral("SELECT * FROM laptop_adatbazis_forditasok WHERE (language='HU') AND (id LIKE "
                        "'%12%')ORDER BY id DESC;")},
        {{codes, QStringLiteral("HU"), QStringLiteral("Nyelv"), QStringLiteral("u")},
         QStringLiteral("SELECT * FROM laptop_adatbazis_forditasok WHERE (language='HU') AND (language LIKE "
                        "'%u%')ORDER BY id DESC;")},
        {{codes, QStringLiteral("HU"), QString(), QStringLiteral("O'Neil")},
         QStringLiteral("SELECT * FROM laptop_adatbazis_forditasok WHERE (language='HU') AND (szocikk LIKE "
                        "'%O\\'Neil%')ORDER BY id DESC;")},
        {{{}, QString(), QStringLiteral("Szócikk"), QString()},
         QStringLiteral("SELECT * FROM laptop_adatbazis_forditasok ORDER BY id DESC;")},
        {{{}, QString(), QStringLiteral("Szócikk"), QStringLiteral("a")},
         QStringLiteral("SELECT * FROM laptop_adatbazis_forditasok WHERE (szocikk LIKE '%a%')ORDER BY id DESC;")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translationListSql(c.filter), c.sql);
}

TEST_F(DictionaryTest, ListingSearchesWithApostrophesAndBackslashes)
{
    addRow(QString(), QStringLiteral("Vevő's kedvence"), QStringLiteral("SK"), QStringLiteral("x"));
    addRow(QString(), QStringLiteral("C:\\mappa"), QStringLiteral("SK"), QStringLiteral("y"));
    addRow(QString(), QStringLiteral("Más"), QStringLiteral("SK"), QStringLiteral("z"));
    const QStringList codes = {QStringLiteral("SK")};
    ASSERT_TRUE(ListTranslations(*query, prompter, {codes, QString(), QStringLiteral("Szócikk"), QStringLiteral("ő's")}));
    ASSERT_EQ(query->recordCount(), 1);
    EXPECT_EQ(query->value(1, QStringLiteral("forditas")), QStringLiteral("x"));
    ASSERT_TRUE(ListTranslations(*query, prompter, {codes, QString(), QStringLiteral("Szócikk"), QStringLiteral(":\\m")}));
    ASSERT_EQ(query->recordCount(), 1);
    EXPECT_EQ(query->value(1, QStringLiteral("forditas")), QStringLiteral("y"));
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(DictionaryTest, NewEntryChecksForAnIdenticalRow)
{
    addRow(QString(), QStringLiteral("Táska"), QStringLiteral("CZ"), QStringLiteral("Taška"));
    TranslationRecord same{QString(), QStringLiteral("Táska"), QStringLiteral("CZ"), QStringLiteral("Taška"), true};
    EXPECT_EQ(AddTranslationEntry(*query, prompter, same), NewTranslationResult::Duplicate);
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("Record allready in database. No need to create again.")});
    EXPECT_EQ(rowCount(), 1);

    TranslationRecord other = same;
    other.forditas = QStringLiteral("Brašna");
    EXPECT_EQ(AddTranslationEntry(*query, prompter, other), NewTranslationResult::Added);
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(DictionaryTest, EditAndDeleteEntries)
{
    addRow(QStringLiteral("4"), QStringLiteral("Táska"), QStringLiteral("CZ"), QStringLiteral("Taška"));
    addRow(QStringLiteral("5"), QStringLiteral("Egér"), QStringLiteral("CZ"), QStringLiteral("Myš"));
    addRow(QStringLiteral("6"), QStringLiteral("Egér"), QStringLiteral("SK"), QStringLiteral("Myš"));
    EXPECT_TRUE(EditTranslationEntry(*query, prompter,
                                     {QStringLiteral("4"), QStringLiteral("Táska"), QStringLiteral("CZ"),
                                      QStringLiteral("Brašna's"), true}));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT forditas FROM laptop_adatbazis_forditasok WHERE id=4;")),
              QStringLiteral("Brašna's"));
    EXPECT_TRUE(DeleteTranslationEntry(*query, prompter, QStringLiteral("5")));
    EXPECT_EQ(rowCount(), 2);
    EXPECT_TRUE(DeleteTranslationEntries(*query, prompter, {QStringLiteral("4"), QStringLiteral("6")}));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(DeleteTranslationEntries(*query, prompter, {}));
}

} // namespace
