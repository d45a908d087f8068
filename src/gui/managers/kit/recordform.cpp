#include "gui/managers/kit/recordform.h"

#include "core/base/textcase.h"
#include "core/seams/prompter.h"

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
QWidget* makeFieldWidget(const RecordField& field, QWidget* parent)
{
    switch (field.kind) {
    case RecordField::Kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setTabChangesFocus(true);
        return memo;
    }
    case RecordField::Kind::Choice: {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems(field.items);
        return box;
    }
    case RecordField::Kind::Check:
        return new QCheckBox(parent);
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
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

QString RecordForm::captionFor(const QString& caption, const QString& word)
{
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
    for (int i = 0; i < description.fields.size(); ++i) {
        const RecordField& field = description.fields[i];
        QWidget* widget = makeFieldWidget(field, this);
        widget->setObjectName(u"field%1"_s.arg(i));
        auto* label = new QLabel(field.label, this);
        label->setBuddy(widget);
        form->addRow(label, widget);
        m_fields.append(widget);
        m_labels.append(label);
        setFieldText(i, record.values.value(i));
        if (mode == Mode::Edit && !field.editableWhenEditing)
            widget->setEnabled(false);
        if (field.emptyValue) {
            if (auto* line = qobject_cast<QLineEdit*>(widget))
                connect(line, &QLineEdit::editingFinished, this, [this, i] { applyEmptyValue(i); });
            else if (auto* box = qobject_cast<QComboBox*>(widget))
                connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, i] { applyEmptyValue(i); });
        }
    }

    m_save = makeRowButton(description.saveCaption, u"saveButton"_s, this);
    m_cancel = makeRowButton(description.cancelCaption, u"cancelButton"_s, this);
    QHBoxLayout* buttons = buttonRow({m_cancel, m_save});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(idPanel);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons);
    if (description.size.width() > 0)
        resize(description.size.width(), description.size.height() > 0 ? description.size.height()
                                                                       : sizeHint().height());

    connect(m_save, &QPushButton::clicked, this, &RecordForm::saveAndClose);
    connect(m_cancel, &QPushButton::clicked, this, &RecordForm::cancelAndClose);
}

QString RecordForm::fieldText(int field) const
{
    QWidget* widget = m_fields.value(field);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        return memo->toPlainText();
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked() ? u"1"_s : u"0"_s;
    return QString();
}

void RecordForm::setFieldText(int field, const QString& text)
{
    QWidget* widget = m_fields.value(field);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(text);
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        box->setCurrentText(text);
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        check->setChecked(text == QLatin1String("1"));
}

void RecordForm::applyEmptyValue(int field)
{
    const RecordField& description = m_description.fields[field];
    if (description.emptyValue && fieldText(field).isEmpty())
        setFieldText(field, *description.emptyValue);
}

bool RecordForm::fieldFits(int field) const
{
    const RecordField& description = m_description.fields[field];
    const QString text = fieldText(field);
    if (description.required && text.isEmpty())
        return false;
    if (description.rejected.contains(text))
        return false;
    return !description.valid || description.valid(text);
}

void RecordForm::saveAndClose()
{
    bool fits = true;
    for (int i = 0; i < fieldCount(); ++i) {
        applyEmptyValue(i);
        fits = fieldFits(i) && fits;
    }
    if (!fits) {
        if (!m_description.invalidMessage.isEmpty())
            m_prompter.message(m_description.invalidMessage);
        return;
    }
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
