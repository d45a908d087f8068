#pragma once

#include "core/text/dictionary.h"
#include "gui/managers/kit/tablemanager.h"

class QComboBox;
class QLineEdit;

namespace vornelda::gui {

// "Translation Manager": the dictionary filtered by language and a search text in a chosen
// field, with the entry window "Record Details" (source text, language, translation).
ManagerDescription translationManager(Prompter& prompter);

// Adds, edits and deletes dictionary entries with the dictionary's own routines: NEW refuses
// an entry that is there already, EDIT changes only the translation, DELETE ALL removes the
// rows listed and goes back to the first language without search text.
class TranslationManager : public TableManager {
    Q_OBJECT
public:
    explicit TranslationManager(AppContext& ctx, QWidget* parent = nullptr);

    QComboBox* languageBox() const;
    QLineEdit* searchEdit() const { return searchField(); }
    QComboBox* searchFieldBox() const;
    // The entry of the last details window (`rekord`).
    TranslationRecord entry() const;

protected:
    void newRecord() override;
    void editRecord(int row) override;
    void deleteRecord(int row) override;
    void deleteAllRecords() override;

private:
    void rememberLanguage(const QString& language);
};

} // namespace vornelda::gui
