#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace vornelda {
class Prompter;
} // namespace vornelda

namespace vornelda::gui {

// A button of a details window's button row: named, and never pressed by Enter.
QPushButton* makeRowButton(const QString& caption, const QString& objectName, QWidget* parent);
// The buttons in a row at the right.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

// One field of a record-details form.
struct RecordField {
    enum class Kind {
        Line,   // a labelled edit box
        Memo,   // a multi-line text
        Choice, // a choice list that also takes typed text
        Check,  // a check box; its value is "1" or "0"
        Hidden, // a value carried with the record but not shown
        Label,  // a value shown but not edited (the product a record belongs to)
    };

    // A field of that kind with that label and the defaults.
    static RecordField of(const QString& label, Kind kind = Kind::Line)
    {
        RecordField field;
        field.label = label;
        field.kind = kind;
        return field;
    }

    QString label;
    Kind kind = Kind::Line;
    // The value a new record starts with.
    QString newValue;
    // Put into the box when it is left empty (and before Save checks it); none when unset.
    std::optional<QString> emptyValue;
    // Save needs a non-empty value.
    bool required = true;
    // Values that Save refuses (a value of "0").
    QStringList rejected;
    // A Line that takes only the keys of a number (acceptNumberKeysOnly).
    bool number = false;
    // Further check of the value as Save reads it; true when it fits.
    std::function<bool(const QString&)> valid;
    // The choices of a Choice field.
    QStringList items;
    // Whether an existing record's value may be changed.
    bool editableWhenEditing = true;
    // A Choice that also takes typed text; false: one of its items.
    bool typedText = true;
    // A label under the field showing the text's length followed by this text
    // (" characters entered"); none when empty.
    QString counterSuffix;
    // A Choice with a "+" button (this is its hint) that asks for a new item (EnterElem): a new
    // one is inserted at the top and chosen, an existing one chosen.
    QString addItemHint;
    // The "+" button's new items in upper case.
    bool upperCaseNewItems = false;
    // A required field left empty: Save shows this (instead of the form's invalidMessage).
    QString emptyMessage;
    // Buttons under the field that replace its text by what the function makes of it.
    QList<std::pair<QString, std::function<QString(const QString&)>>> textCommands;
};

// A record-details form: a caption whose "item" tells the mode, a framed label with the
// record's id, the fields, and Save / Cancel.
struct RecordFormDescription {
    // "[item]" in it (or, without brackets, every "item"; in any letter case) is replaced by
    // addWord or editWord.
    QString caption = QStringLiteral("Record Details [item]");
    QString addWord = QStringLiteral("Add");
    QString editWord = QStringLiteral("Edit");
    QList<RecordField> fields;
    // Shown when Save finds a field that does not fit; empty: Save just stays open.
    QString invalidMessage;
    QString saveCaption = QStringLiteral("Save");
    QString cancelCaption = QStringLiteral("Cancel");
    // Save before Cancel in the button row.
    bool saveFirst = false;
    QSize size{360, 0};
};

// The record a manager hands to its details form and gets back (`adat`): the id, the
// field values in field order and `addable`, true only when the form was closed with Save.
struct RecordData {
    QString id;
    QStringList values;
    bool addable = false;
};

// The details window built from a RecordFormDescription. Save checks every field (empty
// values replaced first, required, refused values, own checks); when all fit it copies the
// id and the fields into the record, sets `addable` and closes. Cancel clears `addable`.
class RecordForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Add, Edit };

    RecordForm(const RecordFormDescription& description, Mode mode, const RecordData& record, Prompter& prompter,
               QWidget* parent = nullptr);

    const RecordData& record() const { return m_record; }
    Mode mode() const { return m_mode; }

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    QString fieldText(int field) const;
    void setFieldText(int field, const QString& text);
    // The edit box, memo, choice, check box or label of a field; nullptr for a Hidden one.
    QWidget* fieldWidget(int field) const { return m_fields.value(field); }
    QLabel* fieldLabel(int field) const { return m_labels.value(field); }
    QLabel* counterLabel(int field) const { return m_counters.value(field); }
    QPushButton* addItemButton(int field) const { return m_addButtons.value(field); }
    QPushButton* textCommandButton(int field, int index) const { return m_textCommands.value(field).value(index); }
    QLabel* idLabel() const { return m_id; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

    // The caption with "[item]" replaced by "[word]" where it has it, otherwise every "item";
    // letter case ignored.
    static QString captionFor(const QString& caption, const QString& word);

public slots:
    void saveAndClose();
    void cancelAndClose();

private:
    void applyEmptyValue(int field);
    bool fieldFits(int field) const;
    // The field's row: its widget with the counter, "+" and text commands it has.
    QWidget* fieldRow(int field, QWidget* widget);
    void updateCounter(int field);
    void addItem(int field);

    RecordFormDescription m_description;
    Mode m_mode;
    RecordData m_record;
    Prompter& m_prompter;
    QLabel* m_id;
    QList<QWidget*> m_fields;
    QList<QLabel*> m_labels;
    QMap<int, QString> m_hidden;
    QMap<int, QLabel*> m_counters;
    QMap<int, QPushButton*> m_addButtons;
    QMap<int, QList<QPushButton*>> m_textCommands;
    QPushButton* m_save;
    QPushButton* m_cancel;
};

} // namespace vornelda::gui
