#pragma once

#include <QDialog>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vornelda {
class AppContext;
class Connection;
class Prompter;
class Query;
} // namespace vornelda

namespace vornelda::gui {

// Translates one text of the record editor: the source text, a language list and the
// translation, with Save (stores it; the window stays open) and OK (closes). The window
// works on its own connection, opened when it is created and closed when it goes.
//
// The editor replaces "item" in the caption "Fordítás (item)" by the field's name
// (setFieldName), puts the text in (setSourceText) and calls AddLanguagesThenClick.
class TranslationWindow : public QDialog {
    Q_OBJECT
public:
    explicit TranslationWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~TranslationWindow() override;

    // "Fordítás (item)" becomes "Fordítás (" + name + ")".
    void setFieldName(const QString& name);
    void setSourceText(const QString& text);
    QString sourceText() const;

    // Fills the language list (the dictionary's languages, newest first, then HU, SK and
    // CZ where missing), selects the first and loads its translation.
    void AddLanguagesThenClick();

    bool isConnected() const { return m_query != nullptr; }
    QComboBox* languageBox() const { return m_languages; }
    QPlainTextEdit* translationMemo() const { return m_translation; }
    QLabel* sourceLabel() const { return m_source; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* okButton() const { return m_ok; }

public slots:
    // Shows the stored translation of the source text in the selected language.
    void loadSelectedTranslation();
    // Stores the memo as the translation of the source text in the selected language.
    void saveTranslation();

private:
    Prompter& m_prompter;
    std::unique_ptr<Connection> m_conn;
    std::unique_ptr<Query> m_query;
    QLabel* m_source;
    QComboBox* m_languages;
    QPlainTextEdit* m_translation;
    QPushButton* m_save;
    QPushButton* m_ok;
};

// Shows on a translation button how many dictionary rows have the text as their
// translation: "Fordítás (n)", "Fordítás (NA)" when the text is empty or has none.
void CheckTranslation(Query& query, Prompter& prompter, QAbstractButton* button, const QComboBox* comboBox);
void CheckTranslation(Query& query, Prompter& prompter, QAbstractButton* button, const QString& text);

} // namespace vornelda::gui
