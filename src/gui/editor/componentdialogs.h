#pragma once

// The component dialogs of the record editor: one field of the editor entered item by item,
// with drop-down choices collected from the same items of every stored product. A dialog's
// only output is the readable text of the spec text composed from its fields.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QSpinBox;

namespace vornelda {
class Prompter;
}

namespace vornelda::gui {

// What one dialog field edits: its caption, its item of the spec text and its kind.
struct ComponentField {
    enum class Kind { Choice, Tick, Number };
    QString caption;
    int item = 0;
    Kind kind = Kind::Choice;
};

// How a component column is entered: the dialog's caption and fields, the template that turns
// the editor's text into a spec text and the rendering that turns the result back.
struct ComponentKind {
    QString column;
    QString word;    // the field word of the shared dialogs ("wifi", "usb" ...); "" for the others
    QString caption; // with the word put in
    bool entries = false;        // several entries joined by "^" (hard disks, graphics, numbered)
    bool battery = false;        // "Cella:" + "+" + "Üzemidő:"
    QString listCaption;         // entries: the caption over the list
    QString cancelCaption;       // "Close" (processor) or "Cancel"
    std::vector<ComponentField> fields;
    std::function<QString(const QString&)> toSpec;
    std::function<QString(const QString&)> render;
    // Entries: the group caption of an entry number, without and with " (NEW)".
    std::function<QString(const QString& number, bool isNew)> groupCaption;
};

// The kind of a component column of laptop_adatbazis; nullptr for any other column.
const ComponentKind* componentKind(const QString& column);

// The dialog of one component. The caller fills its choices from the column's stored values
// (setStoredValues) and its fields from the editor's text (load), opens it with exec() and reads
// result() when it was accepted.
class ComponentDialog : public QDialog {
    Q_OBJECT
public:
    ComponentDialog(const ComponentKind& kind, Prompter& prompter, QWidget* parent = nullptr);

    // Choices of every field from the column's stored spec texts.
    void setStoredValues(const QStringList& specs);
    // Fills the fields from the editor's text (through the column's template). Throws
    // SpecFormatError when the processor's core count is not a number.
    void load(const QString& editorText);
    // The readable text stored by "Save".
    QString result() const { return m_result; }

    // Controls, for the editor's tests.
    QComboBox* choice(int item) const;
    QCheckBox* tick(int item) const;
    QSpinBox* number(int item) const;
    QListWidget* entryList() const { return m_list; }
    QGroupBox* entryGroup() const { return m_group; }
    // The entry commands of the list's pop-up menu and the group's buttons.
    void addNewEntry();
    void deleteSelectedEntry();
    void deleteAllEntries();
    void saveEntry();
    void discardEntry();
    void save();

private:
    void showEntry(int row);
    QString composeItems(bool trim) const;
    void setItems(const QStringList& items);

    const ComponentKind& m_kind;
    Prompter& m_prompter;
    std::vector<QWidget*> m_controls; // one per field, in field order
    QListWidget* m_list = nullptr;
    QGroupBox* m_group = nullptr;
    QString m_result;
};

// The "Modify" behaviour: opens the column's dialog for `text` with the stored values as
// choices; true with the new readable text in `text` when it was saved with a different text.
// A text the dialog cannot read is shown and nothing changes.
bool modifyComponent(QWidget* parent, Prompter& prompter, const QString& column, const QStringList& storedSpecs,
                     QString& text);

} // namespace vornelda::gui
