#pragma once

// The translation dictionary (table laptop_adatbazis_forditasok): the lookup every
// generator uses, the question for a missing translation, the run cache, and the
// statements behind the one-text translation window and the Translation Manager.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

namespace vornelda {

class Connection;
class Prompter;
class Query;

// What a lookup does when the dictionary has no translation of a text.
enum class UntranslatedPolicy {
    Ask,       // ask the user through the prompter and store the answer (the program's way)
    UseSource, // give the source text itself and store nothing
    Fail,      // throw UntranslatedTextError
};

// "ask", "source" or "fail" (any letter case); nullopt for anything else.
std::optional<UntranslatedPolicy> parseUntranslatedPolicy(const QString& word);
QString untranslatedPolicyName(UntranslatedPolicy policy);

// A translation is missing and the policy says a run must not go on without it.
class UntranslatedTextError : public std::runtime_error {
public:
    UntranslatedTextError(QString text, QString language);
    const QString& text() const { return m_text; }
    const QString& language() const { return m_language; }

private:
    QString m_text;
    QString m_language;
};

// The input box of a missing translation.
QString addNewTranslationCaption();
QString addNewTranslationPrompt(const QString& text, const QString& language);

// The lookup statement: newest row of the text in the language (compared in capitals).
QString translationLookupSql(const QString& text, const QString& language);

// The translation of `text` into `language` (a site code in any case). When the
// dictionary has none, `policy` decides: ask (AddNewTranslation), the source text, or
// UntranslatedTextError. A failed statement is reported ("Error in Query: ") and gives "".
// Runs its statement on `query`, so the caller's rows on it are gone afterwards.
QString GetTranslation(Query& query, Prompter& prompter, const QString& text, const QString& language,
                       UntranslatedPolicy policy = UntranslatedPolicy::Ask);

// Asks for a missing translation (repeated while the answer is empty or cancelled, and after
// an answer too long for the table, with the reason), stores it and returns it. "exit" stores nothing and gives "". An empty text or
// language gives "" without a question.
QString AddNewTranslation(Query& query, Prompter& prompter, const QString& text, const QString& language);

// The caption of a translation button: "Fordítás (n)" with the number of rows that have
// `text` as their translation, "Fordítás (NA)" for an empty text or none, "Fordítás (0)"
// when the count failed (reported).
QString CheckTranslation(Query& query, Prompter& prompter, const QString& text);

// A dictionary for one run (an export, a feed, a generation). It gives exactly what
// GetTranslation gives, but a text answered once is not asked of the server again, and a
// translation typed at the prompt is stored and then reused, so a missing text is asked
// once per run. Lookups run on the dictionary's own query on `connection`, so a generator's
// open rows are left alone.
//
// Answers are remembered by the exact text and language asked; any other text goes to the
// server, which matches with its own collation (letter case, accents and trailing blanks
// ignored). A row stored through the dictionary is found by the server for every text that
// matches it; a text that matched nothing is never remembered while the user is asked
// (so "exit" asks again next time, as the plain lookup does).
class Dictionary {
public:
    Dictionary(Connection& connection, Prompter& prompter, UntranslatedPolicy policy = UntranslatedPolicy::Ask);
    ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    QString GetTranslation(const QString& text, const QString& language);

    UntranslatedPolicy policy() const { return m_policy; }
    void setPolicy(UntranslatedPolicy policy);
    Prompter& prompter() const { return m_prompter; }

    // Forgets every remembered answer (after the dictionary was edited elsewhere).
    void clear();

    // Figures of the run.
    qint64 lookups() const { return m_lookups; }
    qint64 serverLookups() const { return m_serverLookups; }
    qint64 questions() const { return m_questions; }

private:
    // What the run knows of one language (the language in capitals).
    struct Answers {
        QHash<QString, QString> found;
        QSet<QString> missing; // texts given as their source (UseSource), never while asking
    };
    Answers& answersFor(const QString& language);

    std::unique_ptr<Query> m_query;
    Prompter& m_prompter;
    UntranslatedPolicy m_policy;
    QHash<QString, std::shared_ptr<Answers>> m_answers;
    QString m_lastLanguage;
    Answers* m_last = nullptr;
    qint64 m_lookups = 0;
    qint64 m_serverLookups = 0;
    qint64 m_questions = 0;
};

// The lookup of the generators through a run's dictionary: the same as
// dictionary.GetTranslation(text, language).
inline QString GetTranslation(Dictionary& dictionary, const QString& text, const QString& language)
{
    return dictionary.GetTranslation(text, language);
}

// ---- The record editor

// The site choices of the record editor: the distinct languages of the dictionary as stored
// (exact duplicates left out), newest row first. A failure is reported and gives none.
// "SELECT language FROM laptop_adatbazis_forditasok ORDER BY id DESC;"
QStringList RecordEditorLanguages(Query& query, Prompter& prompter);

// ---- The one-text translation window ------------------------------------------------

// The languages offered for one text: the distinct languages of the dictionary, newest
// row first, then "HU", "SK" and "CZ" where missing. A failure is reported and gives the
// three codes alone.
QStringList TranslationWindowLanguages(Query& query, Prompter& prompter);
// The translation of `source` in `language` as stored (first row returned); "" when there
// is none or the statement failed (reported).
QString LoadTranslation(Query& query, Prompter& prompter, const QString& source, const QString& language);
// Stores the translation: updates the rows of the text and language when there are any
// (or the check failed), else adds one. False when the writing statement failed (reported)
// or a value does not fit its column (refused with the reason, nothing written).
bool SaveTranslation(Query& query, Prompter& prompter, const QString& source, const QString& language,
                     const QString& translation);

// ---- The Translation Manager ---------------------------------------------------------

// The entry being edited in the manager's details window.
struct TranslationRecord {
    QString id;
    QString szocikk;
    QString language;
    QString forditas;
    bool addable = false;
};

// The first item of the manager's language filter.
QString allLanguagesItem();
// The items of the manager's "search in" list; the last one is empty.
QStringList translationSearchFields();
// The column searched for an item of that list (the empty item searches szocikk).
QString translationSearchColumn(const QString& field);

// The distinct languages of the dictionary sorted ignoring case (without "All").
// A failure is reported and gives an empty list.
QStringList ManagerLanguages(Query& query, Prompter& prompter);
// The language list of the details window for a new entry: "HU", "SK", "CZ", then the
// other languages of the dictionary sorted ignoring case.
QStringList NewEntryLanguages(Query& query, Prompter& prompter);

// What the manager lists.
struct TranslationFilter {
    QStringList languages; // the manager's language codes (for "All")
    QString language;      // the chosen code; empty for "All"
    QString searchField;   // an item of translationSearchFields()
    QString searchText;
};
// The listing statement. With no language at all (an empty dictionary) every row is listed.
QString translationListSql(const TranslationFilter& filter);
// Runs the listing on `query`; false when it failed (reported).
bool ListTranslations(Query& query, Prompter& prompter, const TranslationFilter& filter);

enum class NewTranslationResult { Added, Duplicate, Refused, Failed };
// NEW of the manager: stores nothing (with the "allready in database" message) when a row
// with the same text, language and translation exists, nor (with the reason) when a value
// does not fit its column.
NewTranslationResult AddTranslationEntry(Query& query, Prompter& prompter, const TranslationRecord& record);
// EDIT of the manager: sets the translation of the row; a translation the column can't hold
// whole is refused with the reason.
bool EditTranslationEntry(Query& query, Prompter& prompter, const TranslationRecord& record);
// DELETE of the manager.
bool DeleteTranslationEntry(Query& query, Prompter& prompter, const QString& id);
// DELETE ALL of the manager: removes the rows with these ids (the rows listed).
bool DeleteTranslationEntries(Query& query, Prompter& prompter, const QStringList& ids);

} // namespace vornelda
