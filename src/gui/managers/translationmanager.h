#pragma once

#include "core/text/dictionary.h"
#include "gui/managers/kit/gridwindow.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vornelda {
class AppContext;
class Connection;
class Query;
} // namespace vornelda

namespace vornelda::gui {

// "Record Details": one dictionary entry of the Translation Manager. Save copies the
// fields into the record and sets `addable`; Cancel clears it.
class TranslationDetailsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TranslationDetailsWindow(QWidget* parent = nullptr);

    // Shows the record with these languages to choose from. For an existing entry the
    // source text and the language can't be changed.
    void setRecord(const TranslationRecord& record, const QStringList& languages, bool existingEntry);
    const TranslationRecord& record() const { return m_record; }

    QLabel* idLabel() const { return m_id; }
    QPlainTextEdit* sourceMemo() const { return m_source; }
    QComboBox* languageBox() const { return m_languages; }
    QPlainTextEdit* translationMemo() const { return m_translation; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

public slots:
    void saveAndClose();
    void cancelAndClose();

private:
    TranslationRecord m_record;
    QLabel* m_id;
    QPlainTextEdit* m_source;
    QComboBox* m_languages;
    QPlainTextEdit* m_translation;
    QPushButton* m_save;
    QPushButton* m_cancel;
};

// "Translation Manager": lists the dictionary filtered by language and a search text,
// and adds, edits and deletes entries. Works on its own connection, opened when it is
// created and closed when it goes; without a connection the window stays empty.
class TranslationManager : public GridWindow {
    Q_OBJECT
public:
    explicit TranslationManager(AppContext& ctx, QWidget* parent = nullptr);
    ~TranslationManager() override;

    QComboBox* languageBox() const { return m_languageBox; }
    QLineEdit* searchEdit() const { return m_searchEdit; }
    QComboBox* searchFieldBox() const { return m_searchFieldBox; }
    // The entry of the last details window.
    const TranslationRecord& rekord() const { return m_rekord; }

public slots:
    // Lists the rows for the language, search text and search field chosen.
    void listRecords();

protected:
    void newRecord() override;
    void editRecord(int row) override;
    void deleteRecord(int row) override;
    void deleteAllRecords() override;

private:
    // Runs the details window on m_rekord; true when it was closed with Save.
    bool runDetails(const QStringList& languages, bool existingEntry);
    void rememberLanguage(const QString& language);

    AppContext& m_ctx;
    std::unique_ptr<Connection> m_conn;
    std::unique_ptr<Query> m_query;
    QStringList m_languages; // the codes behind the language list (without "All")
    TranslationRecord m_rekord;
    QComboBox* m_languageBox;
    QLineEdit* m_searchEdit;
    QComboBox* m_searchFieldBox;
};

} // namespace vornelda::gui
