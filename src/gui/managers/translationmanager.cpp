/*
 * Builds the translation manager over the dictionary table and replaces TableManager's four
 * commands with the dictionary's own routines. translationManager's list statement is built from
 * the language choice, the search-in choice and the search text. Its language choice is read from
 * the server with the all item put in front. Each command loads rekord with a new default record
 * or the clicked row, runs the details form, calls the matching dictionary routine on the window's
 * query and lists the table again. rememberLanguage keeps a newly added language in the language
 * choice, in sorted position.
 */
#include "gui/managers/translationmanager.h"

#include "core/base/textcase.h"
#include "core/seams/context.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// Indexes of the details fields, matching the order of valueColumns and d.details.fields.
enum Field { SourceField, LanguageField, TranslationField };

// Names of the two filter choices; the description and the box lookups must use the same strings.
const QString kLanguage = u"language"_s;
const QString kSearchIn = u"searchIn"_s;
} // namespace

ManagerDescription translationManager(Prompter& prompter)
{
    ManagerDescription d;
    d.caption = u"Translation Manager"_s;
    d.objectName = u"TranslationManager"_s;
    d.table.table = u"laptop_adatbazis_forditasok"_s;
    d.table.key = u"id"_s;
    d.table.valueColumns = {u"szocikk"_s, u"language"_s, u"forditas"_s};
    d.table.list = [](const TableFilter& f) {
        // "All" (the first item) lists every language the choice offers.
        TranslationFilter filter;
        // offered holds the language choice's items; mid(1) drops the all item at index 0, so
        // {All, DE, HU} gives {DE, HU}.
        filter.languages = f.offered.value(kLanguage).mid(1);
        const QString language = f.choice(kLanguage);
        // Choosing the all item sends an empty language, leaving the full list in languages.
        filter.language = language == allLanguagesItem() ? QString() : language;
        filter.searchField = f.choice(kSearchIn);
        filter.searchText = f.search;
        return translationListSql(filter);
    };
    const Qt::Alignment centred = Qt::AlignCenter;
    d.columns = {{u"ID"_s, true, 50, centred, centred},
                 {u"Szócikk"_s, true, 300, Qt::AlignLeft | Qt::AlignVCenter, centred},
                 {u"Nyelv"_s, true, 50, centred, centred},
                 {u"Fordítás"_s, true, -1, Qt::AlignLeft | Qt::AlignVCenter, centred}};
    d.messages.noSelection = u"No record selected"_s;
    d.messages.deleteQuestion = u"Delete selected record?"_s;
    d.messages.deleteAllQuestion = u"Delete All records?"_s;
    d.searchField = true;
    FilterChoiceDescription languages;
    languages.name = kLanguage;
    // The prompter is captured by reference, so it must outlive the description;
    // TranslationManager passes ctx.prompter().
    languages.items = [&prompter](Query& q) {
        QStringList items = ManagerLanguages(q, prompter);
        // When no languages are read, the list stays empty instead of holding the all item alone.
        if (!items.isEmpty())
            items.prepend(allLanguagesItem());
        return items;
    };
    FilterChoiceDescription searchIn;
    searchIn.name = kSearchIn;
    searchIn.fixedItems = translationSearchFields();
    // The search starts in the Szócikk field; the cast narrows indexOf's result to int.
    searchIn.current = static_cast<int>(searchIn.fixedItems.indexOf(u"Szócikk"_s));
    searchIn.afterSearchField = true;
    d.filterChoices = {languages, searchIn};
    d.size = {900, 560};

    RecordField source = RecordField::of(u" Fordítandó szócikk: "_s, RecordField::Kind::Memo);
    RecordField language = RecordField::of(u"Language:"_s, RecordField::Kind::Choice);
    language.typedText = false;
    language.newValue = u"HU"_s;
    RecordField translation = RecordField::of(u"Fordítás:"_s, RecordField::Kind::Memo);
    for (RecordField* field : {&source, &language, &translation})
        field->required = false;
    // When editing, only the translation can change, because the source and the language are
    // fixed.
    source.editableWhenEditing = false;
    language.editableWhenEditing = false;
    d.details.caption = u"Record Details"_s;
    d.details.fields = {source, language, translation};
    d.details.saveFirst = true;
    d.details.size = {480, 380};
    // A new entry chooses from every language; an existing one keeps its own.
    d.prepareDetails = [&prompter](Query& q, const TableFilter&, RecordFormDescription& form, RecordData& record,
                                   RecordForm::Mode mode) {
        // Edit offers only the record's own language, so the choice cannot move the entry to
        // another one.
        form.fields[LanguageField].items = mode == RecordForm::Mode::Add ? NewEntryLanguages(q, prompter)
                                                                         : QStringList{record.values[LanguageField]};
    };
    return d;
}

TranslationManager::TranslationManager(AppContext& ctx, QWidget* parent)
    : TableManager(ctx, translationManager(ctx.prompter()), parent)
{
}

QComboBox* TranslationManager::languageBox() const
{
    return filterChoice(kLanguage);
}

QComboBox* TranslationManager::searchFieldBox() const
{
    return filterChoice(kSearchIn);
}

TranslationRecord TranslationManager::entry() const
{
    const RecordData& r = rekord();
    return {r.id, r.values.value(SourceField), r.values.value(LanguageField), r.values.value(TranslationField),
            r.addable};
}

void TranslationManager::rememberLanguage(const QString& language)
{
    // A new entry in a language the list does not know yet must not vanish under "All".
    QComboBox* box = languageBox();
    // While blocked, the box emits no change signals as items are added.
    const QSignalBlocker blocker(box);
    // When no languages were read, the all item is added and chosen first, so the new language
    // goes after it.
    if (box->count() == 0) {
        box->addItem(allLanguagesItem());
        box->setCurrentIndex(0);
    }
    // The items from index 1 are kept in case-insensitive order: the loop returns at an equal item
    // or stops at the first item sorting after language; for example, {All, DE, HU} and "en"
    // insert at 2.
    int pos = 1;
    for (; pos < box->count(); ++pos) {
        if (equalsIgnoreCaseAscii(box->itemText(pos), language))
            return;
        if (lowerAscii(box->itemText(pos)) > lowerAscii(language))
            break;
    }
    box->insertItem(pos, language);
}

void TranslationManager::newRecord()
{
    if (!query())
        return;
    // A new entry gets the run's unique id, an empty source, HU as its language and an empty
    // translation, with addable false.
    rekord() = RecordData{QString::number(context().unique_id), {QString(), u"HU"_s, QString()}, false};
    if (!runDetails(RecordForm::Mode::Add))
        return;
    const NewTranslationResult result = AddTranslationEntry(*query(), prompter(), entry());
    // A duplicate ends the command without listing again; only Added remembers the language, and
    // any other result still lists.
    if (result == NewTranslationResult::Duplicate)
        return;
    if (result == NewTranslationResult::Added)
        rememberLanguage(entry().language);
    listRecords();
}

void TranslationManager::editRecord(int row)
{
    if (!query())
        return;
    // The clicked row's values are read by column name into the field order.
    rekord() = RecordData{value(row, u"id"_s),
                          {value(row, u"szocikk"_s), value(row, u"language"_s), value(row, u"forditas"_s)},
                          false};
    if (!runDetails(RecordForm::Mode::Edit))
        return;
    EditTranslationEntry(*query(), prompter(), entry());
    // The table is listed again once EditTranslationEntry returns.
    listRecords();
}

void TranslationManager::deleteRecord(int row)
{
    if (!query())
        return;
    // The entry is deleted by the id column of the clicked row.
    DeleteTranslationEntry(*query(), prompter(), value(row, u"id"_s));
    listRecords();
}

void TranslationManager::deleteAllRecords()
{
    if (!query())
        return;
    // The rows listed under the current filter go, nothing else.
    DeleteTranslationEntries(*query(), prompter(), columnValues(u"id"_s));
    {
        // With both signals blocked, the choice goes to index 1, the first language after the all
        // item, or to 0 when the all item is its only entry; the search is cleared, and one
        // listRecords then lists for the reset filter.
        const QSignalBlocker languageBlocker(languageBox());
        const QSignalBlocker searchBlocker(searchEdit());
        if (languageBox()->count() > 0)
            languageBox()->setCurrentIndex(0);
        if (languageBox()->count() > 1)
            languageBox()->setCurrentIndex(1);
        searchEdit()->clear();
    }
    listRecords();
}

} // namespace vornelda::gui
