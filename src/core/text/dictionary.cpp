/*
 * Reads, asks for and writes rows of the translation table named by kTable, for the generators and
 * for the editing windows. lookUp runs the lookup statement and sorts the outcome into Found,
 * Missing or Failed. The free GetTranslation and Dictionary::GetTranslation both build on it and
 * turn Missing into a question (askAndStore), the source text or an UntranslatedTextError, as the
 * policy says. Dictionary also remembers answers per language in capitals and counts its lookups.
 * The window and manager functions build their own statements with sqlQuote, pass written values
 * through refuseUnfitValues first, and run on the caller's Query, which replaces whatever rows it
 * held.
 */
#include "core/text/dictionary.h"

#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/seams/writecheck.h"
#include "core/base/textcase.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Every statement in this file names this one table, including the manager's insert, update and
// delete statements.
const QString kTable = u"laptop_adatbazis_forditasok"_s;

// The report of the lookup routines: "Error in Query: " CR CR <sql> CR CR.
void reportLookupError(Prompter& prompter, const QString& sql)
{
    prompter.message(shortQueryErrorText(sql) + u"\r\r"_s);
}

// Failed is kept apart from Missing so that a broken statement never leads to a question or a
// stored answer.
enum class Lookup { Found, Missing, Failed };

Lookup lookUp(Query& query, Prompter& prompter, const QString& text, const QString& language, QString& result)
{
    // Cleared first, so Missing and Failed both leave the caller an empty string.
    result.clear();
    const QString sql = translationLookupSql(text, language);
    try {
        query.exec(sql);
    } catch (const SqlError&) {
        reportLookupError(prompter, sql);
        return Lookup::Failed;
    }
    // An empty result is a missing translation. Otherwise the statement's ORDER BY id DESC LIMIT 1
    // makes the first row the newest match.
    if (query.isEmpty())
        return Lookup::Missing;
    query.first();
    result = query.value(u"forditas"_s);
    return Lookup::Found;
}

// What the user types into a row of the dictionary, with the names the messages give them.
QList<ColumnValue> entryValues(const QString& text, const QString& language, const QString& translation)
{
    // Each entry is column, value and the name used in refusal messages, in the order
    // refuseUnfitValues reports them.
    return {{u"szocikk"_s, text, u"szócikk"_s}, {u"language"_s, language, u"nyelv"_s},
            {u"forditas"_s, translation, u"fordítás"_s}};
}

// The question and the insert; `stored` tells whether the answer is now in the table.
QString askAndStore(Query& query, Prompter& prompter, const QString& text, const QString& language, bool& stored)
{
    // Every early return below leaves stored false, so the run cache remembers nothing for them.
    stored = false;
    // Checked before any prompt, so an empty text or language never opens the box.
    if (text.isEmpty() || language.isEmpty())
        return QString();
    // The box is seeded with the previous answer, so a refused answer comes back for editing.
    const QString prompt = addNewTranslationPrompt(text, language);
    QString answer;
    for (;;) {
        // Cancel counts as an empty answer: the box comes again.
        answer = prompter.askText(addNewTranslationCaption(), prompt, answer).value_or(QString());
        if (answer.isEmpty())
            continue;
        // Compared exactly: "Exit" or "EXIT" is taken as a translation.
        if (answer == QLatin1String("exit"))
            return QString();
        // An answer the table can't hold whole is refused, and the box comes again with it.
        const std::optional<QString> refusal =
            checkValues(query.connection(), kTable, {{u"forditas"_s, answer, u"fordítás"_s}});
        if (!refusal)
            break;
        prompter.message(*refusal);
    }
    // A source text or language the table can't hold: the answer serves this run, unstored.
    if (refuseUnfitValues(prompter, query.connection(), kTable, entryValues(text, upperAscii(language), answer)))
        return answer;
    // The language is written in capitals, matching translationLookupSql, so the new row is what
    // the next lookup finds.
    const QString sql = u"INSERT INTO "_s + kTable + u" VALUES ('', "_s + sqlQuote(text)
        + u", "_s + sqlQuote(upperAscii(language)) + u", "_s + sqlQuote(answer)
        + u");"_s;
    try {
        execWrite(query, prompter, kTable, sql);
        // Set only after execWrite returns, so a thrown SqlError leaves stored false and the
        // answer goes back unstored.
        stored = true;
    } catch (const SqlError&) {
        reportLookupError(prompter, sql);
    }
    return answer;
}

// Distinct values of the language column, newest row first (duplicates ignoring a-z case,
// or only exact ones).
QStringList languagesNewestFirst(Query& query, bool ignoreCase = true)
{
    // Newest first, so the first spelling met of each language is the one kept.
    query.exec(u"SELECT language FROM "_s + kTable + u" ORDER BY id DESC;"_s);
    QStringList result;
    for (query.first(); !query.eof(); query.next()) {
        const QString language = query.value(u"language"_s);
        // Example with rows "sk", "SK", "HU", newest first: ignoring case gives ["sk", "HU"], and
        // exact comparison gives ["sk", "SK", "HU"].
        const bool known = ignoreCase ? std::any_of(result.cbegin(), result.cend(),
                                                    [&](const QString& l) { return equalsIgnoreCaseAscii(l, language); })
                                      : result.contains(language);
        if (!known)
            result.append(language);
    }
    return result;
}

bool containsIgnoreCase(const QStringList& list, const QString& value)
{
    return std::any_of(list.cbegin(), list.cend(), [&](const QString& l) { return equalsIgnoreCaseAscii(l, value); });
}

QStringList sortedIgnoringCase(QStringList list)
{
    // A stable sort, so spellings equal ignoring case keep their newest-first order from
    // languagesNewestFirst.
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return lowerAscii(a) < lowerAscii(b); });
    return list;
}

const QStringList& siteLanguages()
{
    // A function-local static, built once on first use and shared by every caller.
    static const QStringList codes = {u"HU"_s, u"SK"_s, u"CZ"_s};
    return codes;
}

// A writing statement of the windows: a failure is reported as RunQuery does, and what the
// server changed in the values is shown.
bool runWrite(Prompter& prompter, Query& query, const QString& sql)
{
    try {
        execWrite(query, prompter, kTable, sql);
        return true;
    } catch (const SqlError& e) {
        // This report differs from the one reportLookupError shows for the generator lookups.
        Exception_Found(prompter, e);
        return false;
    }
}

// A value placed inside LIKE '%...%': a backslash must stand for itself there too.
QString likeEscape(const QString& value)
{
    QString v = value;
    // The backslash is doubled for the LIKE pattern first, and sqlEscape then prepares the result
    // for the quoted literal, so the two escapings are applied in this order.
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return sqlEscape(v);
}

} // namespace

// ---- Policy ----------------------------------------------------------------------------

std::optional<UntranslatedPolicy> parseUntranslatedPolicy(const QString& word)
{
    // Trimmed and lowered, so " Source " and "FAIL" are accepted.
    const QString w = lowerAscii(word.trimmed());
    if (w == QLatin1String("ask"))
        return UntranslatedPolicy::Ask;
    if (w == QLatin1String("source"))
        return UntranslatedPolicy::UseSource;
    if (w == QLatin1String("fail"))
        return UntranslatedPolicy::Fail;
    return std::nullopt;
}

QString untranslatedPolicyName(UntranslatedPolicy policy)
{
    switch (policy) {
    case UntranslatedPolicy::Ask: return u"ask"_s;
    case UntranslatedPolicy::UseSource: return u"source"_s;
    case UntranslatedPolicy::Fail: return u"fail"_s;
    }
    // Reached only for a value outside the three enumerators.
    return QString();
}

// The base is initialized before the members, so the message reads the parameters before they are
// moved into m_text and m_language.
UntranslatedTextError::UntranslatedTextError(QString text, QString language)
    : std::runtime_error(u"No translation of \"%1\" into language %2 in the dictionary"_s
                             .arg(text, language)
                             .toStdString()),
      m_text(std::move(text)), m_language(std::move(language))
{
}

// ---- Lookup ------------------------------------------------------------------------------

QString addNewTranslationCaption()
{
    return u"AddNewTranslation"_s;
}

QString addNewTranslationPrompt(const QString& text, const QString& language)
{
    return u"Add New Translation: \r\rString: "_s + text + u" -> Language: "_s + language
        + u"\r\rPlease ENTER here:"_s;
}

QString translationLookupSql(const QString& text, const QString& language)
{
    // The language is compared in capitals, so "sk" and "SK" find the same rows. The newest
    // matching row wins.
    return u"SELECT forditas FROM "_s + kTable + u" WHERE szocikk="_s + sqlQuote(text)
        + u" AND language="_s + sqlQuote(upperAscii(language))
        + u" ORDER BY id DESC LIMIT 1;"_s;
}

QString AddNewTranslation(Query& query, Prompter& prompter, const QString& text, const QString& language)
{
    bool stored = false;
    // The stored flag is dropped here, because only the run cache needs it.
    return askAndStore(query, prompter, text, language, stored);
}

QString GetTranslation(Query& query, Prompter& prompter, const QString& text, const QString& language,
                       UntranslatedPolicy policy)
{
    QString result;
    // Found returns the translation. Failed returns "" after the report, with no question asked.
    if (lookUp(query, prompter, text, language, result) != Lookup::Missing)
        return result;
    // The lookup still runs for an empty text or language; only the missing-translation handling
    // is skipped.
    if (text.isEmpty() || language.isEmpty())
        return QString();
    switch (policy) {
    case UntranslatedPolicy::Ask: return AddNewTranslation(query, prompter, text, language);
    case UntranslatedPolicy::UseSource: return text;
    case UntranslatedPolicy::Fail: throw UntranslatedTextError(text, language);
    }
    return QString();
}

QString CheckTranslation(Query& query, Prompter& prompter, const QString& text)
{
    // An empty text and a text with no rows give the same caption; a failed count gives "(0)"
    // instead.
    const QString none = u"Fordítás (NA)"_s;
    if (text.isEmpty())
        return none;
    const QString sql = u"SELECT id FROM "_s + kTable + u" WHERE forditas="_s
        + sqlQuote(text) + QLatin1Char(';');
    try {
        query.exec(sql);
    } catch (const SqlError&) {
        reportLookupError(prompter, sql);
        return u"Fordítás (0)"_s;
    }
    if (query.isEmpty())
        return none;
    // Counts every row whose translation is this text, whatever its source text or language.
    return u"Fordítás (%1)"_s.arg(query.recordCount());
}

// ---- Run cache ---------------------------------------------------------------------------

Dictionary::Dictionary(Connection& connection, Prompter& prompter, UntranslatedPolicy policy)
    : m_query(std::make_unique<Query>(connection)), m_prompter(prompter), m_policy(policy)
{
}

Dictionary::~Dictionary() = default;

// Answers are held through shared_ptr, so the object m_last points to keeps its address when
// m_answers grows and rehashes.
Dictionary::Answers& Dictionary::answersFor(const QString& language)
{
    // Runs ask in one language at a time, so the last one is kept at hand.
    if (!m_last || language != m_lastLanguage) {
        // Keyed in capitals, so "sk" and "SK" share one cache. m_lastLanguage keeps the exact
        // spelling, so a change of case only repeats this hash lookup.
        auto& answers = m_answers[upperAscii(language)];
        if (!answers)
            answers = std::make_shared<Answers>();
        // clear() resets this pointer, since the Answers it points to is freed with m_answers.
        m_last = answers.get();
        m_lastLanguage = language;
    }
    return *m_last;
}

void Dictionary::setPolicy(UntranslatedPolicy policy)
{
    // Texts remembered as missing belong to the UseSource policy. Under another policy they must
    // reach the server again.
    m_policy = policy;
    for (const auto& answers : std::as_const(m_answers))
        answers->missing.clear();
}

void Dictionary::clear()
{
    m_answers.clear();
    // Without this reset, answersFor would return a freed Answers.
    m_last = nullptr;
}

QString Dictionary::GetTranslation(const QString& text, const QString& language)
{
    // m_lookups counts every call and m_serverLookups only the calls that reach the server, so
    // their difference is the number of cache hits.
    ++m_lookups;
    Answers& answers = answersFor(language);
    // Found translations are keyed by the exact text, so a text differing only in case or blanks
    // still goes to the server.
    if (const auto it = answers.found.constFind(text); it != answers.found.constEnd())
        return *it;
    // Only UseSource fills this set, so returning the source repeats that policy's answer without
    // another query.
    if (answers.missing.contains(text))
        return text;

    ++m_serverLookups;
    QString result;
    switch (lookUp(*m_query, m_prompter, text, language, result)) {
    case Lookup::Found: answers.found.insert(text, result); return result;
    case Lookup::Failed: return result; // asked again next time, as the plain lookup would
    case Lookup::Missing: break;
    }
    // This mirrors the free GetTranslation: an empty text or language gives "" with no question
    // and nothing remembered.
    if (text.isEmpty() || language.isEmpty())
        return QString();

    switch (m_policy) {
    case UntranslatedPolicy::Ask: {
        ++m_questions;
        bool stored = false;
        result = askAndStore(*m_query, m_prompter, text, language, stored);
        // Only a stored answer is what the server gives from now on; after "exit" or a
        // failed insert the plain lookup would ask again, and so does this one.
        if (stored) {
            answers.found.insert(text, result);
            // The new row may be what the server now matches for texts remembered as missing in
            // any language, so every missing set is dropped.
            for (const auto& known : std::as_const(m_answers))
                known->missing.clear();
        }
        return result;
    }
    // The set is filled only here, so a later call with the same text returns the source without a
    // server lookup.
    case UntranslatedPolicy::UseSource: answers.missing.insert(text); return text;
    case UntranslatedPolicy::Fail: throw UntranslatedTextError(text, language);
    }
    return result;
}

// ---- One-text translation window -------------------------------------------------------------

QStringList RecordEditorLanguages(Query& query, Prompter& prompter)
{
    try {
        // Exact comparison here, so spellings differing only in case stay separate entries.
        return languagesNewestFirst(query, false);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return {};
    }
}

QStringList TranslationWindowLanguages(Query& query, Prompter& prompter)
{
    QStringList languages;
    try {
        // On failure the list stays empty, and the loop below still adds the three site codes.
        languages = languagesNewestFirst(query);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    // A code already present in any case is left where it stands, so "sk" stored in the table
    // keeps its place and its spelling.
    for (const QString& code : siteLanguages())
        if (!containsIgnoreCase(languages, code))
            languages.append(code);
    return languages;
}

QString LoadTranslation(Query& query, Prompter& prompter, const QString& source, const QString& language)
{
    // The language is compared as given, not in capitals, unlike translationLookupSql.
    const QString sql = u"SELECT forditas FROM "_s + kTable + u" WHERE szocikk="_s
        + sqlQuote(source) + u" AND language="_s + sqlQuote(language) + QLatin1Char(';');
    if (!RunQuery(prompter, query, sql) || query.isEmpty())
        return QString();
    query.first();
    return query.value(u"forditas"_s);
}

bool SaveTranslation(Query& query, Prompter& prompter, const QString& source, const QString& language,
                     const QString& translation)
{
    if (refuseUnfitValues(prompter, query.connection(), kTable, entryValues(source, language, translation)))
        return false;
    const QString check = u"SELECT * FROM "_s + kTable + u" WHERE szocikk="_s
        + sqlQuote(source) + u" AND language="_s + sqlQuote(language) + QLatin1Char(';');
    // On failure RunQuery reports and the update branch is taken, as the header documents.
    const bool checked = RunQuery(prompter, query, check);
    QString sql;
    if (!checked || !query.isEmpty()) {
        sql = u"UPDATE "_s + kTable + u" SET forditas="_s + sqlQuote(translation)
            + u" WHERE szocikk="_s + sqlQuote(source) + u" AND language="_s
            + sqlQuote(language);
    } else {
        sql = u"INSERT INTO "_s + kTable + u" VALUES ('', "_s + sqlQuote(source)
            + u", "_s + sqlQuote(language) + u", "_s + sqlQuote(translation)
            + u");"_s;
    }
    // Returns false on a failed write. Rows the UPDATE did not match still count as success.
    return runWrite(prompter, query, sql);
}

// ---- Translation Manager -------------------------------------------------------------------

QString allLanguagesItem()
{
    return u"All"_s;
}

QStringList translationSearchFields()
{
    return {u"ID"_s, u"Szócikk"_s, u"Nyelv"_s, u"Fordítás"_s,
            QString()};
}

QString translationSearchColumn(const QString& field)
{
    // Any other field, the empty item included, searches szocikk.
    if (field == QLatin1String("ID"))
        return u"id"_s;
    if (field == QLatin1String("Nyelv"))
        return u"language"_s;
    if (field == u"Fordítás"_s)
        return u"forditas"_s;
    return u"szocikk"_s;
}

QStringList ManagerLanguages(Query& query, Prompter& prompter)
{
    try {
        return sortedIgnoringCase(languagesNewestFirst(query));
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
        return {};
    }
}

QStringList NewEntryLanguages(Query& query, Prompter& prompter)
{
    // The three site codes stay first, and a dictionary language is added only when no code equals
    // it ignoring case.
    QStringList result = siteLanguages();
    for (const QString& language : ManagerLanguages(query, prompter))
        if (!containsIgnoreCase(result, language))
            result.append(language);
    return result;
}

QString translationListSql(const TranslationFilter& filter)
{
    QString condition;
    // A chosen language narrows the list to that code. "All" becomes an OR over every code the
    // manager lists.
    if (!filter.language.isEmpty()) {
        condition = u"language="_s + sqlQuote(filter.language);
    } else {
        for (const QString& code : filter.languages) {
            if (!condition.isEmpty())
                condition += u" OR "_s;
            condition += u"language="_s + sqlQuote(code);
        }
    }
    // Example: search field "Nyelv" with text "sk" gives (language LIKE '%sk%'), joined by AND to
    // the language condition.
    const QString search = trimBlanks(filter.searchText);
    const QString like = search.isEmpty()
        ? QString()
        : u"("_s + translationSearchColumn(filter.searchField) + u" LIKE '%"_s
            + likeEscape(search) + u"%')"_s;

    QString sql = u"SELECT * FROM "_s + kTable;
    if (!condition.isEmpty()) {
        sql += u" WHERE ("_s + condition + QLatin1Char(')');
        if (!like.isEmpty())
            sql += u" AND "_s + like;
    } else if (!like.isEmpty()) {
        // An empty dictionary has no language to filter by: the search alone decides.
        sql += u" WHERE "_s + like;
    } else {
        // The WHERE branches end in a parenthesis that separates them from ORDER BY. With no
        // filter, this blank does the job.
        sql += QLatin1Char(' ');
    }
    return sql + u"ORDER BY id DESC;"_s;
}

bool ListTranslations(Query& query, Prompter& prompter, const TranslationFilter& filter)
{
    return RunQuery(prompter, query, translationListSql(filter));
}

NewTranslationResult AddTranslationEntry(Query& query, Prompter& prompter, const TranslationRecord& record)
{
    if (refuseUnfitValues(prompter, query.connection(), kTable,
                          entryValues(record.szocikk, record.language, record.forditas)))
        return NewTranslationResult::Refused;
    // A duplicate must match all three of text, language and translation, so the same text with
    // another translation is still added.
    const QString check = u"SELECT id FROM "_s + kTable + u" WHERE szocikk="_s
        + sqlQuote(record.szocikk) + u" AND language="_s + sqlQuote(record.language)
        + u" AND forditas="_s + sqlQuote(record.forditas) + QLatin1Char(';');
    if (!RunQuery(prompter, query, check))
        return NewTranslationResult::Failed;
    // An existing row stops the insert before anything is written.
    if (!query.isEmpty()) {
        prompter.message(u"Record allready in database. No need to create again."_s);
        return NewTranslationResult::Duplicate;
    }
    const QString sql = u"INSERT INTO "_s + kTable + u" VALUES ('', "_s
        + sqlQuote(record.szocikk) + u", "_s + sqlQuote(record.language) + u", "_s
        + sqlQuote(record.forditas) + u");"_s;
    return runWrite(prompter, query, sql) ? NewTranslationResult::Added : NewTranslationResult::Failed;
}

bool EditTranslationEntry(Query& query, Prompter& prompter, const TranslationRecord& record)
{
    if (refuseUnfitValues(prompter, query.connection(), kTable, {{u"forditas"_s, record.forditas, u"fordítás"_s}}))
        return false;
    // Only forditas changes. The id, text and language must all match the row, or no row is
    // updated.
    const QString sql = u"UPDATE "_s + kTable + u" SET forditas="_s
        + sqlQuote(record.forditas) + u" WHERE id="_s + sqlQuote(record.id)
        + u" AND szocikk="_s + sqlQuote(record.szocikk) + u" AND language="_s
        + sqlQuote(record.language) + QLatin1Char(';');
    return runWrite(prompter, query, sql);
}

bool DeleteTranslationEntry(Query& query, Prompter& prompter, const QString& id)
{
    return RunQuery(prompter, query,
                    u"DELETE FROM "_s + kTable + u" WHERE id="_s + sqlQuote(id)
                        + QLatin1Char(';'));
}

bool DeleteTranslationEntries(Query& query, Prompter& prompter, const QStringList& ids)
{
    // In slices, so a long list never makes one oversized statement.
    constexpr qsizetype slice = 500;
    // Example with 1203 ids: slices start at 0, 500 and 1000 and hold 500, 500 and 203 ids. The
    // first failure stops the rest, and the earlier slices stay deleted.
    for (qsizetype start = 0; start < ids.size(); start += slice) {
        const QString sql = u"DELETE FROM "_s + kTable + u" WHERE id IN ("_s
            + sqlQuoteList(ids.mid(start, slice)) + u");"_s;
        if (!RunQuery(prompter, query, sql))
            return false;
    }
    return true;
}

} // namespace vornelda
