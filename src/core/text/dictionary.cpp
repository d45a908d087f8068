#include "core/text/dictionary.h"

#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/seams/prompter.h"
#include "core/text/textcase.h"

#include <QCoreApplication>
#include <algorithm>

namespace vornelda {

namespace {

const QString kTable = QStringLiteral("laptop_adatbazis_forditasok");

// The report of the lookup routines: "Error in Query: " CR CR <sql> CR CR.
void reportLookupError(Prompter& prompter, const QString& sql)
{
    prompter.message(shortQueryErrorText(sql) + QStringLiteral("\r\r"));
}

enum class Lookup { Found, Missing, Failed };

Lookup lookUp(Query& query, Prompter& prompter, const QString& text, const QString& language, QString& result)
{
    result.clear();
    const QString sql = translationLookupSql(text, language);
    try {
        query.exec(sql);
    } catch (const SqlError&) {
        reportLookupError(prompter, sql);
        return Lookup::Failed;
    }
    if (query.isEmpty())
        return Lookup::Missing;
    query.first();
    result = query.value(QStringLiteral("forditas"));
    return Lookup::Found;
}

// The question and the insert; `stored` tells whether the answer is now in the table.
QString askAndStore(Query& query, Prompter& prompter, const QString& text, const QString& language, bool& stored)
{
    stored = false;
    if (text.isEmpty() || language.isEmpty())
        return QString();
    const QString prompt = addNewTranslationPrompt(text, language);
    QString answer;
    do {
        // Cancel counts as an empty answer: the box comes again.
        answer = prompter.askText(addNewTranslationCaption(), prompt, answer).value_or(QString());
    } while (answer.isEmpty());
    if (answer == QLatin1String("exit"))
        return QString();
    const QString sql = QStringLiteral("INSERT INTO ") + kTable + QStringLiteral(" VALUES ('', ") + sqlQuote(text)
        + QStringLiteral(", ") + sqlQuote(upperAscii(language)) + QStringLiteral(", ") + sqlQuote(answer)
        + QStringLiteral(");");
    try {
        query.exec(sql);
        stored = true;
    } catch (const SqlError&) {
        reportLookupError(prompter, sql);
    }
    return answer;
}

// Distinct values of the language column, newest row first (duplicates ignoring a-z case).
QStringList languagesNewestFirst(Query& query)
{
    query.exec(QStringLiteral("SELECT language FROM ") + kTable + QStringLiteral(" ORDER BY id DESC;"));
    QStringList result;
    for (query.first(); !query.eof(); query.next()) {
        const QString language = query.value(QStringLiteral("language"));
        const bool known = std::any_of(result.cbegin(), result.cend(),
                                       [&](const QString& l) { return equalsIgnoreCaseAscii(l, language); });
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
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return lowerAscii(a) < lowerAscii(b); });
    return list;
}

const QStringList& siteLanguages()
{
    static const QStringList codes = {QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("CZ")};
    return codes;
}

// A value placed inside LIKE '%...%': a backslash must stand for itself there too.
QString likeEscape(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return sqlEscape(v);
}

} // namespace

// ---- Policy ----------------------------------------------------------------------------

std::optional<UntranslatedPolicy> parseUntranslatedPolicy(const QString& word)
{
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
    case UntranslatedPolicy::Ask: return QStringLiteral("ask");
    case UntranslatedPolicy::UseSource: return QStringLiteral("source");
    case UntranslatedPolicy::Fail: return QStringLiteral("fail");
    }
    return QString();
}

UntranslatedTextError::UntranslatedTextError(QString text, QString language)
    : std::runtime_error(QStringLiteral("No translation of \"%1\" into language %2 in the dictionary")
                             .arg(text, language)
                             .toStdString()),
      m_text(std::move(text)), m_language(std::move(language))
{
}

// ---- Lookup ------------------------------------------------------------------------------

QString addNewTranslationCaption()
{
    return QStringLiteral("AddNewTranslation");
}

QString addNewTranslationPrompt(const QString& text, const QString& language)
{
    return QStringLiteral("Add New Translation: \r\rString: ") + text + QStringLiteral(" -> Language: ") + language
        + QStringLiteral("\r\rPlease ENTER here:");
}

QString translationLookupSql(const QString& text, const QString& language)
{
    return QStringLiteral("SELECT forditas FROM ") + kTable + QStringLiteral(" WHERE szocikk=") + sqlQuote(text)
        + QStringLiteral(" AND language=") + sqlQuote(upperAscii(language))
        + QStringLiteral(" ORDER BY id DESC LIMIT 1;");
}

QString AddNewTranslation(Query& query, Prompter& prompter, const QString& text, const QString& language)
{
    bool stored = false;
    return askAndStore(query, prompter, text, language, stored);
}

QString GetTranslation(Query& query, Prompter& prompter, const QString& text, const QString& language,
                       UntranslatedPolicy policy)
{
    QString result;
    if (lookUp(query, prompter, text, language, result) != Lookup::Missing)
        return result;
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
    const QString none = QStringLiteral("Fordítás (NA)");
    if (text.isEmpty())
        return none;
    const QString sql = QStringLiteral("SELECT id FROM ") + kTable + QStringLiteral(" WHERE forditas=")
        + sqlQuote(text) + QLatin1Char(';');
    try {
        query.exec(sql);
    } catch (const SqlError&) {
        reportLookupError(prompter, sql);
        return QStringLiteral("Fordítás (0)");
    }
    if (query.isEmpty())
        return none;
    return QStringLiteral("Fordítás (%1)").arg(query.recordCount());
}

// ---- Run cache ---------------------------------------------------------------------------

Dictionary::Dictionary(Connection& connection, Prompter& prompter, UntranslatedPolicy policy)
    : m_query(std::make_unique<Query>(connection)), m_prompter(prompter), m_policy(policy)
{
}

Dictionary::~Dictionary() = default;

Dictionary::Answers& Dictionary::answersFor(const QString& language)
{
    // Runs ask in one language at a time, so the last one is kept at hand.
    if (!m_last || language != m_lastLanguage) {
        auto& answers = m_answers[upperAscii(language)];
        if (!answers)
            answers = std::make_shared<Answers>();
        m_last = answers.get();
        m_lastLanguage = language;
    }
    return *m_last;
}

void Dictionary::setPolicy(UntranslatedPolicy policy)
{
    m_policy = policy;
    for (const auto& answers : std::as_const(m_answers))
        answers->missing.clear();
}

void Dictionary::clear()
{
    m_answers.clear();
    m_last = nullptr;
}

QString Dictionary::GetTranslation(const QString& text, const QString& language)
{
    ++m_lookups;
    Answers& answers = answersFor(language);
    if (const auto it = answers.found.constFind(text); it != answers.found.constEnd())
        return *it;
    if (answers.missing.contains(text))
        return text;

    ++m_serverLookups;
    QString result;
    switch (lookUp(*m_query, m_prompter, text, language, result)) {
    case Lookup::Found: answers.found.insert(text, result); return result;
    case Lookup::Failed: return result; // asked again next time, as the plain lookup would
    case Lookup::Missing: break;
    }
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
            for (const auto& known : std::as_const(m_answers))
                known->missing.clear();
        }
        return result;
    }
    case UntranslatedPolicy::UseSource: answers.missing.insert(text); return text;
    case UntranslatedPolicy::Fail: throw UntranslatedTextError(text, language);
    }
    return result;
}

// ---- One-text translation window -------------------------------------------------------------

QStringList TranslationWindowLanguages(Query& query, Prompter& prompter)
{
    QStringList languages;
    try {
        languages = languagesNewestFirst(query);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }
    for (const QString& code : siteLanguages())
        if (!containsIgnoreCase(languages, code))
            languages.append(code);
    return languages;
}

QString LoadTranslation(Query& query, Prompter& prompter, const QString& source, const QString& language)
{
    const QString sql = QStringLiteral("SELECT forditas FROM ") + kTable + QStringLiteral(" WHERE szocikk=")
        + sqlQuote(source) + QStringLiteral(" AND language=") + sqlQuote(language) + QLatin1Char(';');
    if (!RunQuery(prompter, query, sql) || query.isEmpty())
        return QString();
    query.first();
    return query.value(QStringLiteral("forditas"));
}

bool SaveTranslation(Query& query, Prompter& prompter, const QString& source, const QString& language,
                     const QString& translation)
{
    const QString check = QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE szocikk=")
        + sqlQuote(source) + QStringLiteral(" AND language=") + sqlQuote(language) + QLatin1Char(';');
    const bool checked = RunQuery(prompter, query, check);
    QString sql;
    if (!checked || !query.isEmpty()) {
        sql = QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET forditas=") + sqlQuote(translation)
            + QStringLiteral(" WHERE szocikk=") + sqlQuote(source) + QStringLiteral(" AND language=")
            + sqlQuote(language);
    } else {
        sql = QStringLiteral("INSERT INTO ") + kTable + QStringLiteral(" VALUES ('', ") + sqlQuote(source)
            + QStringLiteral(", ") + sqlQuote(language) + QStringLiteral(", ") + sqlQuote(translation)
            + QStringLiteral(");");
    }
    return RunQuery(prompter, query, sql);
}

// ---- Translation Manager -------------------------------------------------------------------

QString allLanguagesItem()
{
    return QStringLiteral("All");
}

QStringList translationSearchFields()
{
    return {QStringLiteral("ID"), QStringLiteral("Szócikk"), QStringLiteral("Nyelv"), QStringLiteral("Fordítás"),
            QString()};
}

QString translationSearchColumn(const QString& field)
{
    if (field == QLatin1String("ID"))
        return QStringLiteral("id");
    if (field == QLatin1String("Nyelv"))
        return QStringLiteral("language");
    if (field == QStringLiteral("Fordítás"))
        return QStringLiteral("forditas");
    return QStringLiteral("szocikk");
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
    QStringList result = siteLanguages();
    for (const QString& language : ManagerLanguages(query, prompter))
        if (!containsIgnoreCase(result, language))
            result.append(language);
    return result;
}

QString translationListSql(const TranslationFilter& filter)
{
    QString condition;
    if (!filter.language.isEmpty()) {
        condition = QStringLiteral("language=") + sqlQuote(filter.language);
    } else {
        for (const QString& code : filter.languages) {
            if (!condition.isEmpty())
                condition += QStringLiteral(" OR ");
            condition += QStringLiteral("language=") + sqlQuote(code);
        }
    }
    const QString search = trimBlanks(filter.searchText);
    const QString like = search.isEmpty()
        ? QString()
        : QStringLiteral("(") + translationSearchColumn(filter.searchField) + QStringLiteral(" LIKE '%")
            + likeEscape(search) + QStringLiteral("%')");

    QString sql = QStringLiteral("SELECT * FROM ") + kTable;
    if (!condition.isEmpty()) {
        sql += QStringLiteral(" WHERE (") + condition + QLatin1Char(')');
        if (!like.isEmpty())
            sql += QStringLiteral(" AND ") + like;
    } else if (!like.isEmpty()) {
        // An empty dictionary has no language to filter by: the search alone decides.
        sql += QStringLiteral(" WHERE ") + like;
    } else {
        sql += QLatin1Char(' ');
    }
    return sql + QStringLiteral("ORDER BY id DESC;");
}

bool ListTranslations(Query& query, Prompter& prompter, const TranslationFilter& filter)
{
    return RunQuery(prompter, query, translationListSql(filter));
}

NewTranslationResult AddTranslationEntry(Query& query, Prompter& prompter, const TranslationRecord& record)
{
    const QString check = QStringLiteral("SELECT id FROM ") + kTable + QStringLiteral(" WHERE szocikk=")
        + sqlQuote(record.szocikk) + QStringLiteral(" AND language=") + sqlQuote(record.language)
        + QStringLiteral(" AND forditas=") + sqlQuote(record.forditas) + QLatin1Char(';');
    if (!RunQuery(prompter, query, check))
        return NewTranslationResult::Failed;
    if (!query.isEmpty()) {
        prompter.message(QStringLiteral("Record allready in database. No need to create again."));
        return NewTranslationResult::Duplicate;
    }
    const QString sql = QStringLiteral("INSERT INTO ") + kTable + QStringLiteral(" VALUES ('', ")
        + sqlQuote(record.szocikk) + QStringLiteral(", ") + sqlQuote(record.language) + QStringLiteral(", ")
        + sqlQuote(record.forditas) + QStringLiteral(");");
    return RunQuery(prompter, query, sql) ? NewTranslationResult::Added : NewTranslationResult::Failed;
}

bool EditTranslationEntry(Query& query, Prompter& prompter, const TranslationRecord& record)
{
    const QString sql = QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET forditas=")
        + sqlQuote(record.forditas) + QStringLiteral(" WHERE id=") + sqlQuote(record.id)
        + QStringLiteral(" AND szocikk=") + sqlQuote(record.szocikk) + QStringLiteral(" AND language=")
        + sqlQuote(record.language) + QLatin1Char(';');
    return RunQuery(prompter, query, sql);
}

bool DeleteTranslationEntry(Query& query, Prompter& prompter, const QString& id)
{
    return RunQuery(prompter, query,
                    QStringLiteral("DELETE FROM ") + kTable + QStringLiteral(" WHERE id=") + sqlQuote(id)
                        + QLatin1Char(';'));
}

bool DeleteTranslationEntries(Query& query, Prompter& prompter, const QStringList& ids)
{
    // In slices, so a long list never makes one oversized statement.
    constexpr qsizetype slice = 500;
    for (qsizetype start = 0; start < ids.size(); start += slice) {
        QStringList quoted;
        for (const QString& id : ids.mid(start, slice))
            quoted.append(sqlQuote(id));
        const QString sql = QStringLiteral("DELETE FROM ") + kTable + QStringLiteral(" WHERE id IN (")
            + quoted.join(QStringLiteral(", ")) + QStringLiteral(");");
        if (!RunQuery(prompter, query, sql))
            return false;
    }
    return true;
}

} // namespace vornelda
