/*
 * Tests of the translation table and the functions around it. The free functions take a Query and
 * the prompter: GetTranslation looks a text up by site code in capitals and, by policy, asks,
 * returns the source text or throws, while AddNewTranslation stores what the user types.
 * Dictionary wraps the same lookup in a per-run cache that must give exactly what the plain lookup
 * gives, and it counts lookups, server lookups and questions. Further functions back the
 * translation windows: loading, saving, listing with a filter, adding, editing and deleting rows,
 * and building the language lists.
 */
#include "core/text/dictionary.h"

#include "core/db/connection.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using vornelda::test::DbTest;

namespace {

// Fixture giving each test a Query on the test connection, plus helpers to write rows and to count
// them.
class DictionaryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        query = std::make_unique<Query>(*ctx->connection());
    }
    // An empty id is written as the literal '' instead of a number; the other values go through
    // sqlQuote.
    void addRow(const QString& id, const QString& szocikk, const QString& language, const QString& forditas)
    {
        db->exec(u"INSERT INTO laptop_adatbazis_forditasok VALUES (%1, %2, %3, %4);"_s
                     .arg(id.isEmpty() ? u"''"_s : id, sqlQuote(szocikk), sqlQuote(language),
                          sqlQuote(forditas)));
    }
    int rowCount() { return db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis_forditasok;"_s).toInt(); }
    // Statements sent on the connection so far; tests compare the value before and after a step.
    qint64 statements() const { return ctx->counter()->count(); }

    std::unique_ptr<Query> query;
};

// ---- GetTranslation and AddNewTranslation --------------------------------------------------

TEST_F(DictionaryTest, SiteCodeIsLookedUpInCapitalsAndPromptShowsItAsPassed)
{
    // The row's language is in capitals while the call passes lower case and still finds it, so
    // the site code is raised before the query.
    addRow(QString(), u"Akkumulátor"_s, u"SK"_s, u"Batéria"_s);
    EXPECT_EQ(GetTranslation(*query, prompter, u"Akkumulátor"_s, u"sk"_s),
              u"Batéria"_s);
    EXPECT_TRUE(prompter.textPrompts.empty());

    // Queued answer for the next prompt, since this text has no row and will be asked once.
    prompter.answerText(u"Nabíjačka"_s);
    EXPECT_EQ(GetTranslation(*query, prompter, u"Töltő"_s, u"sk"_s),
              u"Nabíjačka"_s);
    ASSERT_EQ(prompter.textPrompts.size(), 1u);
    EXPECT_EQ(prompter.textPrompts[0].caption, u"AddNewTranslation"_s);
    // The prompt shows the language as passed, in lower case, while the stored row below has it in
    // capitals.
    EXPECT_EQ(prompter.textPrompts[0].prompt,
              u"Add New Translation: \r\rString: Töltő -> Language: sk\r\rPlease ENTER here:"_s);
    EXPECT_EQ(prompter.textPrompts[0].defaultValue, QString());
    EXPECT_EQ(db->scalar(u"SELECT language FROM laptop_adatbazis_forditasok WHERE forditas='Nabíjačka';"_s),
              u"SK"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// The exact statement: quoted text, language in capitals, newest id first, one row only.
TEST_F(DictionaryTest, LookupStatementIsTheDescribedText)
{
    EXPECT_EQ(translationLookupSql(u"Garancia"_s, u"cz"_s),
              u"SELECT forditas FROM laptop_adatbazis_forditasok WHERE szocikk='Garancia' "
                             "AND language='CZ' ORDER BY id DESC LIMIT 1;"_s);
}

TEST_F(DictionaryTest, NewestRowWins)
{
    // Inserted out of key order: the larger id wins, not the later insert.
    addRow(u"7"_s, u"Garancia"_s, u"SK"_s, u"Záruka"_s);
    addRow(u"3"_s, u"Garancia"_s, u"SK"_s, u"Stará záruka"_s);
    EXPECT_EQ(GetTranslation(*query, prompter, u"Garancia"_s, u"SK"_s),
              u"Záruka"_s);
    // A Dictionary agrees with the plain lookup on which row wins.
    Dictionary dictionary(*ctx->connection(), prompter);
    EXPECT_EQ(dictionary.GetTranslation(u"Garancia"_s, u"sk"_s), u"Záruka"_s);
}

// One scripted dialog: the answers in order, with nullopt standing for a cancelled prompt, the
// expected return value and how many rows are left afterwards.
struct AnswerCase {
    const char* name;
    std::vector<std::optional<QString>> answers;
    QString result;
    int rowsStored;
};

// Lets gtest show a case by its name in failure output.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class AnswerTest : public DictionaryTest, public ::testing::WithParamInterface<AnswerCase> {};

// Each empty or cancelled answer brings the prompt again; lower-case exit ends with an empty
// result and no row, while EXIT in capitals is taken as the translation.
TEST_P(AnswerTest, AnswersAreRepeatedWhileEmptyAndExitStoresNothing)
{
    const AnswerCase& c = GetParam();
    for (const auto& a : c.answers) {
        if (a)
            prompter.answerText(*a);
        else
            prompter.answerCancel();
    }
    EXPECT_EQ(GetTranslation(*query, prompter, u"Hangszóró"_s, u"cz"_s), c.result);
    // One prompt per scripted answer, so no answer is left over and none is missing.
    EXPECT_EQ(prompter.textPrompts.size(), c.answers.size());
    for (const auto& p : prompter.textPrompts)
        EXPECT_EQ(p.defaultValue, QString()); // pre-filled with the previous (empty) answer
    EXPECT_TRUE(prompter.allAnswersUsed());
    EXPECT_EQ(rowCount(), c.rowsStored);
    // When a row was stored it holds the source text, CZ in capitals and the answer.
    if (c.rowsStored) {
        EXPECT_EQ(db->scalar(u"SELECT CONCAT(szocikk, '|', language, '|', forditas) "
                                            "FROM laptop_adatbazis_forditasok;"_s),
                  u"Hangszóró|CZ|"_s + c.result);
    }
}

// Instance names come from the name field, so a case is reported as, for example,
// Answers/AnswerTest.Exit.
INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTest,
    ::testing::Values(AnswerCase{"Exit", {u"exit"_s}, QString(), 0},
                      AnswerCase{"EmptyThenText", {QString(), u"Reproduktor"_s}, u"Reproduktor"_s, 1},
                      AnswerCase{"CancelThenText", {std::nullopt, u"Reproduktor"_s}, u"Reproduktor"_s, 1},
                      AnswerCase{"CancelEmptyExit", {std::nullopt, QString(), u"exit"_s}, QString(), 0},
                      AnswerCase{"ExitInCapitalsIsAnAnswer", {u"EXIT"_s}, u"EXIT"_s, 1}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// An empty text or an empty language returns empty at once: no prompt and no row.
TEST_F(DictionaryTest, EmptyTextOrLanguageAsksNothing)
{
    EXPECT_EQ(GetTranslation(*query, prompter, QString(), u"sk"_s), QString());
    EXPECT_EQ(GetTranslation(*query, prompter, u"Töltő"_s, QString()), QString());
    EXPECT_EQ(AddNewTranslation(*query, prompter, QString(), u"sk"_s), QString());
    EXPECT_TRUE(prompter.textPrompts.empty());
    EXPECT_EQ(rowCount(), 0);
}

// An apostrophe, a backslash and double quotes must survive storing, and the second lookup must
// find the row instead of prompting again.
TEST_F(DictionaryTest, ApostrophesAreStoredAndFoundAgain)
{
    const QString text = u"Gyártó's \\ \"label\""_s;
    const QString answer = u"Výrobca's \\n"_s;
    prompter.answerText(answer);
    EXPECT_EQ(GetTranslation(*query, prompter, text, u"sk"_s), answer);
    EXPECT_EQ(GetTranslation(*query, prompter, text, u"sk"_s), answer);
    EXPECT_EQ(prompter.textPrompts.size(), 1u);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(db->scalar(u"SELECT szocikk FROM laptop_adatbazis_forditasok;"_s), text);
    // CheckTranslation counts rows by the answer, exactly one here.
    EXPECT_EQ(CheckTranslation(*query, prompter, answer), u"Fordítás (1)"_s);
}

// With the table gone the lookup fails; the error is reported once, with the statement between
// \r\r pairs, and an empty text comes back.
TEST_F(DictionaryTest, FailedLookupIsReportedAndGivesEmptyText)
{
    db->exec(u"DROP TABLE laptop_adatbazis_forditasok;"_s);
    EXPECT_EQ(GetTranslation(*query, prompter, u"Garancia"_s, u"sk"_s), QString());
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0], u"Error in Query: \r\r"_s
                                        + translationLookupSql(u"Garancia"_s, u"sk"_s)
                                        + u"\r\r"_s);
    // A failing count gives 0 in the caption, where an empty or unmatched text gives NA, and it
    // adds a second message.
    EXPECT_EQ(CheckTranslation(*query, prompter, u"Záruka"_s), u"Fordítás (0)"_s);
    EXPECT_EQ(prompter.messages.size(), 2);
}

TEST_F(DictionaryTest, FailedInsertStillGivesTheAnswer)
{
    // A view nothing can be inserted into, with columns wide enough for every value.
    db->exec(u"DROP TABLE laptop_adatbazis_forditasok;"
                            "CREATE VIEW laptop_adatbazis_forditasok AS SELECT 1 AS id, CAST('a' AS CHAR(255)) AS szocikk, "
                            "CAST('SK' AS CHAR(16)) AS language, CAST('b' AS CHAR(255)) AS forditas FROM DUAL WHERE 1=0;"_s);
    // The answer is returned even though the insert fails, and the error message starts with the
    // statement, which shows '' for the id and the language in capitals.
    prompter.answerText(u"Záruka"_s);
    EXPECT_EQ(AddNewTranslation(*query, prompter, u"Garancia"_s, u"sk"_s),
              u"Záruka"_s);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Error in Query: \r\rINSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Garancia', 'SK', 'Záruka');"_s));
}

// ---- Policies --------------------------------------------------------------------------------

TEST_F(DictionaryTest, SourcePolicyGivesTheTextAndStoresNothing)
{
    // UseSource returns the text itself, both from the free function and from Dictionary, without
    // prompting or storing anything.
    EXPECT_EQ(GetTranslation(*query, prompter, u"Töltő"_s, u"sk"_s,
                             UntranslatedPolicy::UseSource),
              u"Töltő"_s);
    Dictionary dictionary(*ctx->connection(), prompter, UntranslatedPolicy::UseSource);
    EXPECT_EQ(dictionary.GetTranslation(u"Töltő"_s, u"sk"_s), u"Töltő"_s);
    EXPECT_TRUE(prompter.textPrompts.empty());
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(DictionaryTest, FailPolicyNamesTextAndLanguage)
{
    // Fail throws UntranslatedTextError naming the text and the language as passed, in lower case.
    try {
        GetTranslation(*query, prompter, u"Töltő"_s, u"sk"_s, UntranslatedPolicy::Fail);
        FAIL() << "no error";
    } catch (const UntranslatedTextError& e) {
        EXPECT_EQ(e.text(), u"Töltő"_s);
        EXPECT_EQ(e.language(), u"sk"_s);
    }
    Dictionary dictionary(*ctx->connection(), prompter, UntranslatedPolicy::Fail);
    // Dictionary throws the same way for another language.
    EXPECT_THROW(dictionary.GetTranslation(u"Töltő"_s, u"cz"_s), UntranslatedTextError);
    // A known text still works, and an empty text is no failure.
    addRow(QString(), u"Töltő"_s, u"SK"_s, u"Nabíjačka"_s);
    EXPECT_EQ(dictionary.GetTranslation(u"Töltő"_s, u"sk"_s), u"Nabíjačka"_s);
    EXPECT_EQ(dictionary.GetTranslation(QString(), u"sk"_s), QString());
    EXPECT_TRUE(prompter.textPrompts.empty());
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(DictionaryTest, PolicyWords)
{
    // Words are matched whatever their case; source selects UseSource; an unknown word gives no
    // value.
    EXPECT_EQ(parseUntranslatedPolicy(u"ask"_s), UntranslatedPolicy::Ask);
    EXPECT_EQ(parseUntranslatedPolicy(u"Source"_s), UntranslatedPolicy::UseSource);
    EXPECT_EQ(parseUntranslatedPolicy(u"FAIL"_s), UntranslatedPolicy::Fail);
    EXPECT_FALSE(parseUntranslatedPolicy(u"skip"_s).has_value());
}

// ---- Run cache ---------------------------------------------------------------------------------

TEST_F(DictionaryTest, CacheAsksTheServerOncePerText)
{
    addRow(QString(), u"Garancia"_s, u"SK"_s, u"Záruka"_s);
    Dictionary dictionary(*ctx->connection(), prompter);
    // Counting starts here, so only the loop's statements are counted.
    const qint64 before = statements();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dictionary.GetTranslation(u"Garancia"_s, u"sk"_s), u"Záruka"_s);
        // The free function taking a Dictionary shares its cache, and SK hits the same entry as
        // sk.
        EXPECT_EQ(GetTranslation(dictionary, u"Garancia"_s, u"SK"_s), u"Záruka"_s);
    }
    // Ten lookups and one statement: the first reaches the server and the other nine come from the
    // cache.
    EXPECT_EQ(statements() - before, 1);
    EXPECT_EQ(dictionary.lookups(), 10);
    EXPECT_EQ(dictionary.serverLookups(), 1);
}

TEST_F(DictionaryTest, CacheAsksForAMissingTextOncePerRun)
{
    Dictionary dictionary(*ctx->connection(), prompter);
    prompter.answerText(u"Reproduktor"_s);
    // After the single prompt the answer is cached, so calls two to four send nothing.
    const qint64 before = statements();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dictionary.GetTranslation(u"Hangszóró"_s, u"cz"_s),
                  u"Reproduktor"_s);
    EXPECT_EQ(prompter.textPrompts.size(), 1u);
    // One lookup; the column sizes (read once per connection), the insert and its warnings.
    EXPECT_EQ(statements() - before, 4);
    EXPECT_EQ(rowCount(), 1);
    // questions counts prompts shown, one here.
    EXPECT_EQ(dictionary.questions(), 1);
}

// An exit answer is not cached, so the second call asks again and takes the next queued answer.
TEST_F(DictionaryTest, CacheAsksAgainAfterExitLikeThePlainLookup)
{
    Dictionary dictionary(*ctx->connection(), prompter);
    prompter.answerText(u"exit"_s);
    prompter.answerText(u"Reproduktor"_s);
    EXPECT_EQ(dictionary.GetTranslation(u"Hangszóró"_s, u"cz"_s), QString());
    EXPECT_EQ(dictionary.GetTranslation(u"Hangszóró"_s, u"cz"_s), u"Reproduktor"_s);
    EXPECT_EQ(prompter.textPrompts.size(), 2u);
}

// The stored rows differ from the looked-up texts in case, accents, trailing space and language
// case. For every pair the cache must give whatever a fresh plain Query gives.
TEST_F(DictionaryTest, CacheGivesWhatTheServerGivesForVariantsOfAText)
{
    addRow(QString(), u"Akkumulátor"_s, u"SK"_s, u"Batéria"_s);
    addRow(QString(), u"akkumulator"_s, u"CZ"_s, u"Baterie"_s);
    addRow(QString(), u"Billentyűzet"_s, u"sk"_s, u"Klávesnica"_s);
    addRow(QString(), u"billentyüzet"_s, u"cz"_s, u"Klávesnice"_s);
    const QStringList texts = {u"Akkumulátor"_s, u"akkumulátor"_s,
                               u"Akkumulator"_s, u"AKKUMULATOR"_s,
                               u"Akkumulátor "_s, u"Billentyűzet"_s,
                               u"billentyuzet"_s};
    const QStringList languages = {u"sk"_s, u"SK"_s, u"cz"_s};

    Dictionary dictionary(*ctx->connection(), prompter);
    // Two rounds, so the second round answers from the cache and is compared too.
    for (int round = 0; round < 2; ++round) {
        for (const QString& text : texts) {
            for (const QString& language : languages) {
                // A new Query per pair keeps each plain lookup free of state left by the previous
                // one.
                Query plainQuery(*ctx->connection());
                const QString plain = GetTranslation(plainQuery, prompter, text, language);
                EXPECT_EQ(dictionary.GetTranslation(text, language), plain)
                    << text.toStdString() << " / " << language.toStdString();
            }
        }
    }
    // Every pair matched a row through the server's collation, so nothing was asked.
    EXPECT_TRUE(prompter.textPrompts.empty());
    // A text that differs from the SK row only in accent and case still reaches it through the
    // plain lookup.
    Query plainQuery(*ctx->connection());
    EXPECT_EQ(GetTranslation(plainQuery, prompter, u"akkumulator"_s, u"sk"_s),
              u"Batéria"_s);
}

// After one answer is stored for Töltő, its upper-case and unaccented variants reach the row
// through the server, so there is still only one prompt.
TEST_F(DictionaryTest, CachedAnswerOfAStoredTextReachesItsVariants)
{
    Dictionary dictionary(*ctx->connection(), prompter, UntranslatedPolicy::Ask);
    prompter.answerText(u"Nabíjačka"_s);
    EXPECT_EQ(dictionary.GetTranslation(u"Töltő"_s, u"sk"_s), u"Nabíjačka"_s);
    // A case- and an accent-different phrase: the server's collation matches the stored row.
    EXPECT_EQ(dictionary.GetTranslation(u"TÖLTŐ"_s, u"sk"_s), u"Nabíjačka"_s);
    EXPECT_EQ(dictionary.GetTranslation(u"tolto"_s, u"SK"_s), u"Nabíjačka"_s);
    EXPECT_EQ(prompter.textPrompts.size(), 1u);
}

TEST_F(DictionaryTest, CacheForgetsTextsGivenAsSourceWhenThePolicyChanges)
{
    Dictionary dictionary(*ctx->connection(), prompter, UntranslatedPolicy::UseSource);
    // Under UseSource the source text is cached, so the repeat below sends no statement.
    EXPECT_EQ(dictionary.GetTranslation(u"tolto"_s, u"sk"_s), u"tolto"_s);
    const qint64 before = statements();
    EXPECT_EQ(dictionary.GetTranslation(u"tolto"_s, u"sk"_s), u"tolto"_s);
    EXPECT_EQ(statements(), before);

    // Changing the policy drops the entries that were given as source, so tolto goes to the server
    // again and finds the newly stored row.
    dictionary.setPolicy(UntranslatedPolicy::Ask);
    prompter.answerText(u"Nabíjačka"_s);
    EXPECT_EQ(dictionary.GetTranslation(u"Töltő"_s, u"sk"_s), u"Nabíjačka"_s);
    EXPECT_EQ(dictionary.GetTranslation(u"tolto"_s, u"sk"_s), u"Nabíjačka"_s);
}

TEST_F(DictionaryTest, CacheDoesNotKeepAFailedLookup)
{
    // Renaming the table makes the first lookup fail; after it is restored with a row the
    // translation must come back, so the failure was not cached.
    db->exec(u"RENAME TABLE laptop_adatbazis_forditasok TO forditasok_away;"_s);
    Dictionary dictionary(*ctx->connection(), prompter);
    EXPECT_EQ(dictionary.GetTranslation(u"Garancia"_s, u"sk"_s), QString());
    EXPECT_EQ(prompter.messages.size(), 1);
    db->exec(u"RENAME TABLE forditasok_away TO laptop_adatbazis_forditasok;"_s);
    addRow(QString(), u"Garancia"_s, u"SK"_s, u"Záruka"_s);
    EXPECT_EQ(dictionary.GetTranslation(u"Garancia"_s, u"sk"_s), u"Záruka"_s);
}

TEST_F(DictionaryTest, CacheLeavesTheCallersRowsAlone)
{
    addRow(QString(), u"Garancia"_s, u"SK"_s, u"Záruka"_s);
    // The caller's Query holds its own result; a Dictionary built on the same connection must
    // leave that result readable.
    query->exec(u"SELECT 'kept' AS marker;"_s);
    Dictionary dictionary(*ctx->connection(), prompter);
    dictionary.GetTranslation(u"Garancia"_s, u"sk"_s);
    EXPECT_EQ(query->value(u"marker"_s), u"kept"_s);
}

// ---- CheckTranslation ----------------------------------------------------------------------------

TEST_F(DictionaryTest, CheckTranslationCountsRowsByTheTranslationColumn)
{
    // Counting is by forditas: two sources sharing one translation give 2, while an empty text or
    // a text found only as a source gives NA rather than 0.
    addRow(QString(), u"Garancia"_s, u"SK"_s, u"Záruka"_s);
    addRow(QString(), u"Jótállás"_s, u"SK"_s, u"Záruka"_s);
    addRow(QString(), u"Táska"_s, u"CZ"_s, u"Taška"_s);
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), u"Fordítás (NA)"_s},
        {u"Garancia"_s, u"Fordítás (NA)"_s}, // only a source text
        {u"Záruka"_s, u"Fordítás (2)"_s},
        {u"Taška"_s, u"Fordítás (1)"_s},
    };
    for (const auto& [text, caption] : cases)
        EXPECT_EQ(CheckTranslation(*query, prompter, text), caption) << text.toStdString();
    EXPECT_TRUE(prompter.messages.isEmpty());
}

// ---- Statements of the windows --------------------------------------------------------------------

TEST_F(DictionaryTest, OneTextWindowOffersTheSiteLanguagesEvenWhenEmpty)
{
    // With no rows the site codes HU, SK and CZ are offered; once rows exist, their languages come
    // first, each once, followed by the site codes not yet listed.
    EXPECT_EQ(TranslationWindowLanguages(*query, prompter),
              (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));
    addRow(u"1"_s, u"a"_s, u"SK"_s, u"x"_s);
    addRow(u"2"_s, u"b"_s, u"PL"_s, u"y"_s);
    addRow(u"3"_s, u"c"_s, u"SK"_s, u"z"_s);
    EXPECT_EQ(TranslationWindowLanguages(*query, prompter),
              (QStringList{u"SK"_s, u"PL"_s, u"HU"_s, u"CZ"_s}));
}

TEST_F(DictionaryTest, OneTextSaveAddsThenUpdates)
{
    const QString source = u"Vevő's kedvence"_s;
    EXPECT_EQ(LoadTranslation(*query, prompter, source, u"SK"_s), QString());
    // The first save inserts; the second, with the same source and language, updates and leaves
    // one row.
    EXPECT_TRUE(SaveTranslation(*query, prompter, source, u"SK"_s, u"Obľúbené"_s));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(SaveTranslation(*query, prompter, source, u"SK"_s, u"Obľúbené 2"_s));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(LoadTranslation(*query, prompter, source, u"SK"_s), u"Obľúbené 2"_s);
    // Another language of the same source has no row and loads as empty.
    EXPECT_EQ(LoadTranslation(*query, prompter, source, u"CZ"_s), QString());
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(DictionaryTest, ManagerLanguageLists)
{
    // ManagerLanguages lists only stored languages, each once, ordered regardless of case (CZ, de,
    // SK); NewEntryLanguages starts with HU, SK, CZ and appends the others.
    EXPECT_TRUE(ManagerLanguages(*query, prompter).isEmpty());
    EXPECT_EQ(NewEntryLanguages(*query, prompter),
              (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s}));
    addRow(QString(), u"a"_s, u"SK"_s, u"x"_s);
    addRow(QString(), u"b"_s, u"de"_s, u"y"_s);
    addRow(QString(), u"c"_s, u"CZ"_s, u"z"_s);
    addRow(QString(), u"d"_s, u"SK"_s, u"w"_s);
    EXPECT_EQ(ManagerLanguages(*query, prompter),
              (QStringList{u"CZ"_s, u"de"_s, u"SK"_s}));
    EXPECT_EQ(NewEntryLanguages(*query, prompter),
              (QStringList{u"HU"_s, u"SK"_s, u"CZ"_s, u"de"_s}));
}

TEST(TranslationListSql, StatementsOfTheFilter)
{
    const QStringList codes = {u"CZ"_s, u"HU"_s, u"SK"_s};
    struct Case {
        // Filter fields in order: language codes, one chosen language, column caption and search
        // text.
        TranslationFilter filter;
        QString sql;
    };
    // An empty language ORs every code and a chosen one restricts to it. The search is trimmed and
    // wrapped in %. Captions Fordítás, ID and Nyelv pick forditas, id and language, while Szócikk
    // or no caption picks szocikk. An apostrophe is escaped with a backslash, and with no codes
    // and no search there is no WHERE.
    const std::vector<Case> cases = {
        {{codes, QString(), u"Szócikk"_s, QString()},
         u"SELECT * FROM laptop_adatbazis_forditasok WHERE (language='CZ' OR language='HU' OR "
                        "language='SK')ORDER BY id DESC;"_s},
        {{codes, u"SK"_s, u"Fordítás"_s, u"  Záruka "_s},
         u"SELECT * FROM laptop_adatbazis_forditasok WHERE (language='SK') AND (forditas LIKE "
                        "'%Záruka%')ORDER BY id DESC;"_s},
        {{codes, u"HU"_s, u"ID"_s, u"12"_s},
         u"SELECT * FROM laptop_adatbazis_forditasok WHERE (language='HU') AND (id LIKE "
                        "'%12%')ORDER BY id DESC;"_s},
        {{codes, u"HU"_s, u"Nyelv"_s, u"u"_s},
         u"SELECT * FROM laptop_adatbazis_forditasok WHERE (language='HU') AND (language LIKE "
                        "'%u%')ORDER BY id DESC;"_s},
        {{codes, u"HU"_s, QString(), u"O'Neil"_s},
         u"SELECT * FROM laptop_adatbazis_forditasok WHERE (language='HU') AND (szocikk LIKE "
                        "'%O\\'Neil%')ORDER BY id DESC;"_s},
        {{{}, QString(), u"Szócikk"_s, QString()},
         u"SELECT * FROM laptop_adatbazis_forditasok ORDER BY id DESC;"_s},
        {{{}, QString(), u"Szócikk"_s, u"a"_s},
         u"SELECT * FROM laptop_adatbazis_forditasok WHERE (szocikk LIKE '%a%')ORDER BY id DESC;"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(translationListSql(c.filter), c.sql);
}

TEST_F(DictionaryTest, ListingSearchesWithApostrophesAndBackslashes)
{
    addRow(QString(), u"Vevő's kedvence"_s, u"SK"_s, u"x"_s);
    addRow(QString(), u"C:\\mappa"_s, u"SK"_s, u"y"_s);
    addRow(QString(), u"Más"_s, u"SK"_s, u"z"_s);
    const QStringList codes = {u"SK"_s};
    // A search inside a word with an apostrophe, and one with a backslash, must each find exactly
    // their row; the only row is read at index 1.
    ASSERT_TRUE(ListTranslations(*query, prompter, {codes, QString(), u"Szócikk"_s, u"ő's"_s}));
    ASSERT_EQ(query->recordCount(), 1);
    EXPECT_EQ(query->value(1, u"forditas"_s), u"x"_s);
    ASSERT_TRUE(ListTranslations(*query, prompter, {codes, QString(), u"Szócikk"_s, u":\\m"_s}));
    ASSERT_EQ(query->recordCount(), 1);
    EXPECT_EQ(query->value(1, u"forditas"_s), u"y"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(DictionaryTest, NewEntryChecksForAnIdenticalRow)
{
    addRow(QString(), u"Táska"_s, u"CZ"_s, u"Taška"_s);
    TranslationRecord same{QString(), u"Táska"_s, u"CZ"_s, u"Taška"_s, true};
    // An identical row is refused with a message and nothing is inserted; changing only the
    // translation makes the entry new.
    EXPECT_EQ(AddTranslationEntry(*query, prompter, same), NewTranslationResult::Duplicate);
    EXPECT_EQ(prompter.messages, QStringList{u"Record allready in database. No need to create again."_s});
    EXPECT_EQ(rowCount(), 1);

    TranslationRecord other = same;
    other.forditas = u"Brašna"_s;
    EXPECT_EQ(AddTranslationEntry(*query, prompter, other), NewTranslationResult::Added);
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(DictionaryTest, EditAndDeleteEntries)
{
    // Explicit ids, so that edits and deletes can name the rows.
    addRow(u"4"_s, u"Táska"_s, u"CZ"_s, u"Taška"_s);
    addRow(u"5"_s, u"Egér"_s, u"CZ"_s, u"Myš"_s);
    addRow(u"6"_s, u"Egér"_s, u"SK"_s, u"Myš"_s);
    // The edit replaces the translation of row 4, found by its id, with a text that contains an
    // apostrophe.
    EXPECT_TRUE(EditTranslationEntry(*query, prompter,
                                     {u"4"_s, u"Táska"_s, u"CZ"_s,
                                      u"Brašna's"_s, true}));
    EXPECT_EQ(db->scalar(u"SELECT forditas FROM laptop_adatbazis_forditasok WHERE id=4;"_s),
              u"Brašna's"_s);
    EXPECT_TRUE(DeleteTranslationEntry(*query, prompter, u"5"_s));
    EXPECT_EQ(rowCount(), 2);
    // Deletes several ids at once; an empty list still returns true.
    EXPECT_TRUE(DeleteTranslationEntries(*query, prompter, {u"4"_s, u"6"_s}));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(DeleteTranslationEntries(*query, prompter, {}));
}

} // namespace
