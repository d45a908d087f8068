/*
 * Builds a modal record-details dialog from a RecordFormDescription and returns the edited record
 * to its caller. The constructor makes one widget per field, or none for a Hidden field, whose
 * value is kept in m_hidden. Where described, it wraps the widget with a counter, a "+" button or
 * text-command buttons, and it loads the record's values by field position. fieldText and
 * setFieldText are the only bridge between a field index and its widget, and a check box maps to
 * "1"/"0". Save checks the fields in two passes before copying them back, Cancel clears addable,
 * and the caller reads record() after exec.
 */
#include "gui/managers/kit/recordform.h"

#include "core/base/textcase.h"
#include "core/seams/prompter.h"
#include "core/specs/texthelpers.h"
#include "gui/dialogs/numberfield.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// Each Kind maps to one widget class, which fieldText and setFieldText later find again through
// qobject_cast. Line falls out of the switch and gets the QLineEdit below.
QWidget* makeFieldWidget(const RecordField& field, QWidget* parent)
{
    switch (field.kind) {
    case RecordField::Kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        // Without this, Tab would insert a tab character instead of moving to the next field.
        memo->setTabChangesFocus(true);
        return memo;
    }
    case RecordField::Kind::Choice: {
        auto* box = new QComboBox(parent);
        // With typedText false, the choice accepts only its listed items.
        box->setEditable(field.typedText);
        box->addItems(field.items);
        return box;
    }
    case RecordField::Kind::Check:
        return new QCheckBox(parent);
    case RecordField::Kind::Hidden:
        return nullptr;
    case RecordField::Kind::Label: {
        auto* label = new QLabel(parent);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    }
    case RecordField::Kind::Line:
        break;
    }
    return new QLineEdit(parent);
}
} // namespace

QPushButton* makeRowButton(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // Push buttons in a QDialog are auto-default. Turning that off keeps Enter from pressing this
    // button.
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes every button to the right edge. The returned layout has no parent
    // until the caller adds it.
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

QString RecordForm::captionFor(const QString& caption, const QString& word)
{
    // A caption with "[item]" keeps its other words ("Item Details [item] (hu)").
    if (caption.contains(u"[item]"_s, Qt::CaseInsensitive))
        return replaceIgnoreCase(caption, u"[item]"_s, u"["_s + word + u"]"_s);
    // Without brackets, each "item" in any letter case becomes the word, so "Item list" with "Add"
    // gives "Add list". With brackets, "Record Details [item]" becomes "Record Details [Add]".
    return replaceIgnoreCase(caption, u"item"_s, word);
}

RecordForm::RecordForm(const RecordFormDescription& description, Mode mode, const RecordData& record,
                       Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_description(description), m_mode(mode), m_record(record), m_prompter(prompter)
{
    setObjectName(u"RecordForm"_s);
    setWindowTitle(
        captionFor(description.caption, mode == Mode::Add ? description.addWord : description.editWord));

    auto* idPanel = new QFrame(this);
    idPanel->setFrameShape(QFrame::Box);
    idPanel->setFrameShadow(QFrame::Sunken);
    // The id comes from the record and no control can change it, so Save copies this label's text
    // back as the id.
    m_id = new QLabel(record.id, idPanel);
    m_id->setObjectName(u"idLabel"_s);
    m_id->setAlignment(Qt::AlignCenter);
    QFont idFont = m_id->font();
    idFont.setBold(true);
    m_id->setFont(idFont);
    auto* idLayout = new QVBoxLayout(idPanel);
    idLayout->addWidget(m_id);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    // m_fields and m_labels get one entry per described field, nullptr for Hidden ones, so index i
    // means field i in every list and map.
    for (int i = 0; i < description.fields.size(); ++i) {
        const RecordField& field = description.fields[i];
        QWidget* widget = makeFieldWidget(field, this);
        m_fields.append(widget);
        if (!widget) {
            m_labels.append(nullptr);
            // Short value lists are allowed: QStringList::value returns an empty string past the
            // end, so missing values start empty.
            m_hidden.insert(i, record.values.value(i));
            continue;
        }
        widget->setObjectName(u"field%1"_s.arg(i));
        auto* label = new QLabel(field.label, this);
        label->setBuddy(widget);
        // fieldRow must run before the edit-mode check below, because that check finds the "+"
        // button in m_addButtons.
        form->addRow(label, fieldRow(i, widget));
        m_labels.append(label);
        setFieldText(i, record.values.value(i));
        // Called directly because setting an unchanged text sends no textChanged signal. An empty
        // value must still show "0" plus the suffix.
        updateCounter(i);
        if (mode == Mode::Edit && !field.editableWhenEditing) {
            widget->setEnabled(false);
            if (QPushButton* plus = m_addButtons.value(i))
                plus->setEnabled(false);
        }
        if (field.number) {
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                acceptNumberKeysOnly(line);
        }
        // Only a line edit, or a choice that takes typed text, fills in its empty value when the
        // user leaves it. Other kinds get it only when Save runs.
        if (field.emptyValue) {
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                connect(line, &QLineEdit::editingFinished, this, [this, i] { applyEmptyValue(i); });
            else if (auto* box = qobject_cast<QComboBox*>(widget); box && box->lineEdit())
                connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, i] { applyEmptyValue(i); });
        }
    }

    m_save = makeRowButton(description.saveCaption, u"saveButton"_s, this);
    m_cancel = makeRowButton(description.cancelCaption, u"cancelButton"_s, this);
    QHBoxLayout* buttons = description.saveFirst ? buttonRow({m_save, m_cancel}) : buttonRow({m_cancel, m_save});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(idPanel);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // Width 0 keeps the layout's own size. The default {360, 0} gives a 360-pixel width and the
    // size-hint height.
    if (description.size.width() > 0)
        resize(description.size.width(), description.size.height() > 0 ? description.size.height()
                                                                       : sizeHint().height());

    connect(m_save, &QPushButton::clicked, this, &RecordForm::saveAndClose);
    connect(m_cancel, &QPushButton::clicked, this, &RecordForm::cancelAndClose);
}

QWidget* RecordForm::fieldRow(int field, QWidget* widget)
{
    const RecordField& description = m_description.fields[field];
    // A field with no counter, "+" or text commands goes into the form as its bare widget, with no
    // wrapping row.
    const bool plain = description.counterSuffix.isEmpty() && description.addItemHint.isEmpty()
                       && description.textCommands.isEmpty();
    if (plain)
        return widget;
    auto* row = new QWidget(this);
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(widget, 1);
    if (!description.addItemHint.isEmpty()) {
        auto* plus = makeRowButton(u"+"_s, u"addItemButton%1"_s.arg(field), row);
        plus->setToolTip(description.addItemHint);
        // Setting the width to the button's hint height keeps the "+" square.
        plus->setFixedWidth(plus->sizeHint().height());
        line->addWidget(plus);
        m_addButtons.insert(field, plus);
        connect(plus, &QPushButton::clicked, this, [this, field] { addItem(field); });
    }
    column->addLayout(line);
    if (!description.counterSuffix.isEmpty() || !description.textCommands.isEmpty()) {
        auto* under = new QHBoxLayout;
        if (!description.counterSuffix.isEmpty()) {
            auto* counter = new QLabel(row);
            counter->setObjectName(u"counter%1"_s.arg(field));
            under->addWidget(counter);
            m_counters.insert(field, counter);
            // Only memo and line widgets update their counter while typing. A counter under a
            // choice or check box shows just its value at opening.
            if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
                connect(memo, &QPlainTextEdit::textChanged, this, [this, field] { updateCounter(field); });
            else if (auto* edit = qobject_cast<QLineEdit*>(widget))
                connect(edit, &QLineEdit::textChanged, this, [this, field] { updateCounter(field); });
        }
        under->addStretch(1);
        for (int k = 0; k < description.textCommands.size(); ++k) {
            const auto& command = description.textCommands[k];
            auto* button = makeRowButton(command.first, u"textCommand%1_%2"_s.arg(field).arg(k), row);
            under->addWidget(button);
            m_textCommands[field].append(button);
            // The function is copied into the lambda, so each button keeps its own transform. It
            // reads the current field text and writes the result back through setFieldText.
            auto transform = command.second;
            connect(button, &QPushButton::clicked, this,
                    [this, field, transform] { setFieldText(field, transform(fieldText(field))); });
        }
        column->addLayout(under);
    }
    return row;
}

void RecordForm::updateCounter(int field)
{
    if (QLabel* counter = m_counters.value(field))
        counter->setText(QString::number(fieldText(field).length()) + m_description.fields[field].counterSuffix);
}

void RecordForm::addItem(int field)
{
    auto* box = qobject_cast<QComboBox*>(m_fields.value(field));
    if (!box)
        return;
    // An empty answer changes nothing.
    QString name = EnterElem(m_prompter, QString());
    if (name.isEmpty())
        return;
    if (m_description.fields[field].upperCaseNewItems)
        name = name.toUpper();
    // The match is exact and case-sensitive, so "abc" is added beside "ABC" unless
    // upperCaseNewItems turns it into "ABC" first.
    int index = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        box->insertItem(0, name);
        index = 0;
    }
    box->setCurrentIndex(index);
}

QString RecordForm::fieldText(int field) const
{
    // Hidden fields have no widget, so their value must come from m_hidden before any cast is
    // tried.
    if (m_hidden.contains(field))
        return m_hidden.value(field);
    QWidget* widget = m_fields.value(field);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    // A check box reads as "1" or "0", the same form setFieldText accepts.
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked() ? u"1"_s : u"0"_s;
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return QString();
}

void RecordForm::setFieldText(int field, const QString& text)
{
    if (m_hidden.contains(field)) {
        m_hidden.insert(field, text);
        return;
    }
    QWidget* widget = m_fields.value(field);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(text);
    else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // A fixed list shows a value it does not offer (a stored one) as an item of its own.
        if (!box->isEditable() && !text.isEmpty() && box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            box->addItem(text);
        box->setCurrentText(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        // Only exactly "1" checks the box, so "true" or "yes" leave it unchecked.
        check->setChecked(text == QLatin1String("1"));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    }
}

void RecordForm::applyEmptyValue(int field)
{
    const RecordField& description = m_description.fields[field];
    // Only a truly empty text is replaced, so a space typed by the user stays as it is.
    if (description.emptyValue && fieldText(field).isEmpty())
        setFieldText(field, *description.emptyValue);
}

bool RecordForm::fieldFits(int field) const
{
    const RecordField& description = m_description.fields[field];
    const QString text = fieldText(field);
    // The checks run in order: the required test first, then the refused values, for example "0",
    // then the field's own valid function if one is set.
    if (description.required && text.isEmpty())
        return false;
    if (description.rejected.contains(text))
        return false;
    return !description.valid || description.valid(text);
}

void RecordForm::saveAndClose()
{
    // A required field with a message of its own stops Save with that message, in field order.
    for (int i = 0; i < fieldCount(); ++i) {
        const RecordField& field = m_description.fields[i];
        // This pass trims the text, so whitespace alone counts as empty. It stops at the first
        // such field, before any empty value is filled in.
        if (field.required && !field.emptyMessage.isEmpty() && fieldText(i).trimmed().isEmpty()) {
            m_prompter.message(field.emptyMessage);
            return;
        }
    }
    bool fits = true;
    for (int i = 0; i < fieldCount(); ++i) {
        applyEmptyValue(i);
        // fieldFits is called before the && test, so every field still gets its empty value and
        // its check after an earlier field has failed.
        fits = fieldFits(i) && fits;
    }
    if (!fits) {
        if (!m_description.invalidMessage.isEmpty())
            m_prompter.message(m_description.invalidMessage);
        return;
    }
    // Values are read back from the widgets and m_hidden in field order, giving the same positions
    // the record arrived with.
    m_record.id = m_id->text();
    m_record.values.clear();
    for (int i = 0; i < fieldCount(); ++i)
        m_record.values.append(fieldText(i));
    m_record.addable = true;
    accept();
}

void RecordForm::cancelAndClose()
{
    m_record.addable = false;
    reject();
}

} // namespace vornelda::gui
