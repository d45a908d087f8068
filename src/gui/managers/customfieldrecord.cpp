/*
 * Builds and runs the dialog that edits one custom field definition of a shop. The caption passed
 * in sets the mode (add or edit) and the site. The NAME edit carries an availability mark, and
 * ITEM and VALUE feed two parallel lists. Every pair command (add, edit, delete, delete all, move)
 * goes through a content-layer function working on m_pairs, and the lists are rebuilt from m_pairs
 * only when that function reports a change. The two lists mirror each other's current row and
 * scroll position. SAVE collects the widgets and the pairs into a CustomFieldRecord and closes the
 * dialog only when SaveCustomField succeeds.
 */
#include "gui/managers/customfieldrecord.h"

#include "core/seams/context.h"
#include "gui/dialogs/numberfield.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// "item" and "site" in this template are placeholders that addCaption and editCaption replace
// without regard to letter case.
const QString kCaption = u"Record detail [item] (site)"_s;

// The two pictures of the availability mark: a green tick, and a red cross for a name taken.
QPixmap markPicture(bool available)
{
    // The pixmap is 30 by 30 to match the mark label's fixed size. The tick is one open path,
    // while the cross is two separate strokes joined by a moveTo.
    QPixmap picture(30, 30);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(available ? QColor(0x2e, 0x9d, 0x3a) : QColor(0xc8, 0x28, 0x28), 4, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    if (available) {
        path.moveTo(6, 16);
        path.lineTo(12, 23);
        path.lineTo(24, 7);
    } else {
        path.moveTo(8, 8);
        path.lineTo(22, 22);
        path.moveTo(22, 8);
        path.lineTo(8, 22);
    }
    painter.drawPath(path);
    return picture;
}

// The text between the first "(" and the next ")".
QString siteOfCaption(const QString& caption)
{
    // Example: "Record detail [add] (hu)" gives "hu". With no ")" after the "(" the rest of the
    // caption is taken, and with no "(" the site is empty.
    const qsizetype open = caption.indexOf(QLatin1Char('('));
    if (open < 0)
        return QString();
    const qsizetype close = caption.indexOf(QLatin1Char(')'), open + 1);
    return caption.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

// The text is taken by value, so the replacement works on a copy; every occurrence of word, in any
// letter case, is replaced.
QString replaced(QString text, const QString& word, const QString& by)
{
    return text.replace(word, by, Qt::CaseInsensitive);
}

} // namespace

QString CustomFieldRecordWindow::addCaption(const QString& site)
{
    // "site" is replaced here before "item", so any "item" inside the site text is also replaced.
    // editCaption inserts the site last, so it leaves the site text as given.
    return replaced(replaced(kCaption, u"site"_s, site), u"item"_s, u"add"_s);
}

QString CustomFieldRecordWindow::editCaption(const QString& site)
{
    return replaced(replaced(kCaption, u"item"_s, u"edit"_s), u"site"_s, site);
}

CustomFieldRecordWindow::CustomFieldRecordWindow(AppContext& ctx, const QString& caption,
                                                 const CustomFieldRecord& record, QWidget* parent)
    : QDialog(parent), m_ctx(ctx)
{
    setWindowTitle(caption);
    setObjectName(u"CustomFieldRecordWindow"_s);
    // The mode comes from the caption alone: addCaption writes "add" into it and editCaption
    // writes "edit".
    m_addMode = caption.contains(u"add"_s);
    m_site = siteOfCaption(caption);

    m_id = new QLabel(record.id, this);
    m_id->setObjectName(u"idLabel"_s);
    m_id->setFrameShape(QFrame::Panel);
    m_id->setFrameShadow(QFrame::Sunken);
    m_mark = new QLabel(this);
    m_mark->setObjectName(u"availabilityMark"_s);
    m_mark->setFixedSize(30, 30);
    m_name = new QLineEdit(record.name, this);
    m_title = new QLineEdit(record.title, this);
    m_item = new QLineEdit(this);
    // VALUE starts at "0" and accepts number keys only. Leaving it passes the text through
    // normalisedCustomFieldValue with the context's separator.
    m_value = new QLineEdit(u"0"_s, this);
    m_cart = new QCheckBox(u"CART ATRIBUTE?"_s, this);
    m_cart->setChecked(record.cartAttribute);
    m_items = new QListWidget(this);
    m_values = new QListWidget(this);
    m_itemsLabel = new QLabel(u"ITEMS:"_s, this);
    m_valuesLabel = new QLabel(u"VALUES:"_s, this);
    m_name->setObjectName(u"nameEdit"_s);
    m_title->setObjectName(u"titleEdit"_s);
    m_item->setObjectName(u"itemEdit"_s);
    m_value->setObjectName(u"valueEdit"_s);
    acceptNumberKeysOnly(m_value);
    m_items->setObjectName(u"itemsList"_s);
    m_values->setObjectName(u"valuesList"_s);
    // The name can be typed only for a new definition. An edited definition keeps its name and
    // starts with the green tick, which is never rechecked. A new one starts with the red cross
    // until leaveName finds the name free.
    m_name->setEnabled(m_addMode);
    setAvailable(!m_addMode);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(u"ID:"_s, this), 0, 0);
    fields->addWidget(m_id, 0, 1);
    // Rows 1 to 4 of the grid hold NAME, TITLE, ITEM and VALUE, each with its label as buddy. The
    // mark sits beside NAME in column 2, and the checkbox sits below VALUE in row 5.
    const QList<std::pair<QString, QLineEdit*>> edits = {
        {u"NAME:"_s, m_name}, {u"TITLE:"_s, m_title}, {u"ITEM:"_s, m_item}, {u"VALUE:"_s, m_value}};
    for (int i = 0; i < edits.size(); ++i) {
        auto* label = new QLabel(edits[i].first, this);
        label->setBuddy(edits[i].second);
        fields->addWidget(label, i + 1, 0);
        fields->addWidget(edits[i].second, i + 1, 1);
    }
    fields->addWidget(m_mark, 1, 2);
    fields->addWidget(m_cart, 5, 1);

    auto* lists = new QGridLayout;
    lists->addWidget(m_itemsLabel, 0, 0);
    lists->addWidget(m_valuesLabel, 0, 1);
    lists->addWidget(m_items, 1, 0);
    lists->addWidget(m_values, 1, 1);
    auto* commands = new QVBoxLayout;
    commands->addWidget(addButton(u"ADD"_s, u"addButton"_s));
    commands->addWidget(addButton(u"EDIT"_s, u"editButton"_s));
    commands->addWidget(addButton(u"DELETE"_s, u"deleteButton"_s));
    commands->addWidget(addButton(u"DELETE ALL"_s, u"deleteAllButton"_s));
    commands->addSpacing(8);
    commands->addWidget(addButton(u"MOVE FIRST"_s, u"moveFirstButton"_s));
    commands->addWidget(addButton(u"MOVE UP"_s, u"moveUpButton"_s));
    commands->addWidget(addButton(u"MOVE DOWN"_s, u"moveDownButton"_s));
    commands->addWidget(addButton(u"MOVE LAST"_s, u"moveLastButton"_s));
    commands->addStretch(1);
    lists->addLayout(commands, 1, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(addButton(u"SAVE"_s, u"saveButton"_s));
    bottom->addWidget(addButton(u"CLOSE"_s, u"closeButton"_s));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(620, 460);

    // Buttons are looked up by caption in m_buttons, so each caption here must match the one given
    // to addButton.
    connect(button(u"ADD"_s), &QPushButton::clicked, this, &CustomFieldRecordWindow::addPair);
    connect(button(u"EDIT"_s), &QPushButton::clicked, this, &CustomFieldRecordWindow::editPair);
    connect(button(u"DELETE"_s), &QPushButton::clicked, this, &CustomFieldRecordWindow::deletePair);
    connect(button(u"DELETE ALL"_s), &QPushButton::clicked, this, &CustomFieldRecordWindow::deleteAllPairs);
    const QList<std::pair<QString, PairMove>> moves = {{u"MOVE FIRST"_s, PairMove::First},
                                                       {u"MOVE UP"_s, PairMove::Up},
                                                       {u"MOVE DOWN"_s, PairMove::Down},
                                                       {u"MOVE LAST"_s, PairMove::Last}};
    // move is copied into each lambda, so every button keeps its own PairMove after the loop ends.
    for (const auto& [caption, move] : moves)
        connect(button(caption), &QPushButton::clicked, this, [this, move = move] { movePair(move); });
    connect(button(u"SAVE"_s), &QPushButton::clicked, this, &CustomFieldRecordWindow::save);
    connect(button(u"CLOSE"_s), &QPushButton::clicked, this, &QDialog::reject);
    // editingFinished fires on Return or when the edit loses focus, so each leave slot runs
    // whichever way the user moves on.
    connect(m_name, &QLineEdit::editingFinished, this, &CustomFieldRecordWindow::leaveName);
    connect(m_title, &QLineEdit::editingFinished, this, &CustomFieldRecordWindow::leaveTitle);
    connect(m_item, &QLineEdit::editingFinished, this, &CustomFieldRecordWindow::leaveItem);
    connect(m_value, &QLineEdit::editingFinished, this, &CustomFieldRecordWindow::leaveValue);
    // Both lists share one selected row, and the event filter bolds a list's label while the mouse
    // is over that list.
    for (QListWidget* list : {m_items, m_values}) {
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) { selectRow(row, list); });
        list->installEventFilter(this);
    }

    // The lists are filled from the record's pairs, and their selection follows m_pairs.current as
    // showPairs sets it.
    m_pairs.items = record.items;
    m_pairs.values = record.values;
    showPairs();
}

QPushButton* CustomFieldRecordWindow::addButton(const QString& caption, const QString& objectName)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    // Auto-default is off, so Return in an edit only finishes the edit and does not press a button
    // such as SAVE.
    b->setAutoDefault(false);
    // Buttons are keyed by caption, which is how button() and the constructor's connections find
    // them.
    m_buttons.insert(caption, b);
    return b;
}

void CustomFieldRecordWindow::setAvailable(bool available)
{
    // m_available is the value nameAvailable() reports; the tooltip gives the same state in words.
    m_available = available;
    m_mark->setPixmap(markPicture(available));
    m_mark->setToolTip(available ? u"available"_s : u"taken"_s);
}

void CustomFieldRecordWindow::showPairs()
{
    for (QListWidget* list : {m_items, m_values}) {
        // Signals are blocked so that clear and setCurrentRow do not fire currentRowChanged.
        // Otherwise selectRow would write into m_pairs.current while the lists are half filled.
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(list == m_items ? m_pairs.items : m_pairs.values);
        // With current at -1 there is no current row, and clearSelection removes any highlight
        // that is left.
        list->setCurrentRow(m_pairs.current);
        if (m_pairs.current < 0)
            list->clearSelection();
    }
}

void CustomFieldRecordWindow::selectRow(int row, QListWidget* from)
{
    // Example: clicking row 2 in ITEMS sets current to 2 and moves VALUES to row 2 at the same
    // scroll position, so an item stays beside its value. The other list is blocked so its own
    // signal does not call back here.
    m_pairs.current = row;
    QListWidget* other = from == m_items ? m_values : m_items;
    const QSignalBlocker quiet(other);
    other->setCurrentRow(row);
    other->verticalScrollBar()->setValue(from->verticalScrollBar()->value());
}

bool CustomFieldRecordWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Leave reach this filter only for the two lists. For any other watched object the
    // label stays null and nothing changes.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        QLabel* label = watched == m_items ? m_itemsLabel : watched == m_values ? m_valuesLabel : nullptr;
        if (label) {
            QFont font = label->font();
            font.setBold(event->type() == QEvent::Enter);
            label->setFont(font);
        }
    }
    // The event is always passed on and never consumed, so the lists still receive it.
    return QDialog::eventFilter(watched, event);
}

void CustomFieldRecordWindow::leaveName()
{
    // Only a new definition's name is checked, trimmed, against the site; in edit mode the name
    // field is disabled.
    if (m_addMode)
        setAvailable(CheckNameAvailability(m_ctx, m_site, m_name->text().trimmed()));
}

void CustomFieldRecordWindow::leaveTitle()
{
    m_title->setText(m_title->text().trimmed());
}

void CustomFieldRecordWindow::leaveItem()
{
    m_item->setText(m_item->text().trimmed());
}

void CustomFieldRecordWindow::leaveValue()
{
    m_value->setText(normalisedCustomFieldValue(m_value->text(), m_ctx.separator));
}

void CustomFieldRecordWindow::addPair()
{
    // The edits are left for the button: their texts are the ones leaving them gives.
    leaveItem();
    leaveValue();
    // The item and value are passed on as leaving the edits left them. The lists are rebuilt only
    // when AddCustomFieldPair returns true.
    if (AddCustomFieldPair(m_pairs, m_ctx.prompter(), m_item->text(), m_value->text()))
        showPairs();
}

void CustomFieldRecordWindow::editPair()
{
    // Each pair command works on m_pairs through a helper that gets the prompter. The lists are
    // redrawn only when the helper returns true, so a refused command leaves the display
    // unchanged.
    if (EditCustomFieldPair(m_pairs, m_ctx.prompter()))
        showPairs();
}

void CustomFieldRecordWindow::deletePair()
{
    if (DeleteCustomFieldPair(m_pairs, m_ctx.prompter()))
        showPairs();
}

void CustomFieldRecordWindow::deleteAllPairs()
{
    if (DeleteAllCustomFieldPairs(m_pairs, m_ctx.prompter()))
        showPairs();
}

void CustomFieldRecordWindow::movePair(PairMove move)
{
    if (MoveCustomFieldPair(m_pairs, m_ctx.prompter(), move))
        showPairs();
}

void CustomFieldRecordWindow::save()
{
    CustomFieldRecord record;
    // The id comes from the label, which this dialog never changes, so it is the id of the record
    // passed in.
    record.id = m_id->text();
    record.title = m_title->text();
    record.name = m_name->text();
    record.cartAttribute = m_cart->isChecked();
    record.items = m_pairs.items;
    record.values = m_pairs.values;
    // m_addMode is passed on to SaveCustomField. When it returns false the dialog stays open with
    // everything as typed.
    if (SaveCustomField(m_ctx, m_site, record, m_addMode))
        accept();
}

} // namespace vornelda::gui
