/*
 * Builds and runs the record editor's component dialogs. A table built once maps each lower-case
 * column name to a ComponentKind: its fields, plus the toSpec and render functions between the
 * editor's text and a "|"-separated spec text, where list kinds join several entries with "^".
 * ComponentDialog makes one control per field, named "item" plus the field's item index.
 * setStoredValues fills the drop-downs, load fills the controls or the entry list, and save
 * renders them back into m_result. modifyComponent runs that sequence and reports whether the text
 * changed.
 */
#include "gui/editor/componentdialogs.h"

#include "core/base/conventions.h"
#include "core/seams/prompter.h"
#include "core/specs/renderings.h"
#include "core/specs/specformat.h"
#include "core/specs/templates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <map>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

using Kind = ComponentField::Kind;

// The common start of every kind: no entries, not a battery, and a "Cancel" button. Callers set
// the other members afterwards.
ComponentKind single(const QString& column, const QString& caption, std::vector<ComponentField> fields,
                     std::function<QString(const QString&)> toSpec, std::function<QString(const QString&)> render)
{
    ComponentKind k;
    k.column = column;
    k.caption = caption;
    k.cancelCaption = u"Cancel"_s;
    k.fields = std::move(fields);
    k.toSpec = std::move(toSpec);
    k.render = std::move(render);
    return k;
}

// A single-entry kind with a tick at item 0, the type at item 1 and the count at item 2. The kind
// number is handed to Template when the editor's text is read, and Build renders the result.
ComponentKind feature(const QString& column, const QString& word, int kind)
{
    ComponentKind k = single(column, u"Elem módosítása ("_s + word + u")"_s,
                             {{u"A gépben megtalálható"_s, 0, Kind::Tick}, {u"Típus:"_s, 1}, {u"Darabszám:"_s, 2}},
                             [kind](const QString& t) { return Template(t, kind); }, [](const QString& s) { return Build(s); });
    k.word = word;
    return k;
}

// A list kind whose number field is item 0, which lets addNewEntry prefill it. The group caption
// ends in " (NEW)" for an unsaved entry, and saveEntry looks for that to decide between adding and
// replacing.
ComponentKind numbered(const QString& column, const QString& word, int mode)
{
    ComponentKind k = single(column, u"Elem módosítása ("_s + word + u")"_s,
                             {{u"Sorszám:"_s, 0}, {u"A gépben megtalálható"_s, 1, Kind::Tick}, {u"Típus:"_s, 2}, {u"Darabszám:"_s, 3}},
                             [mode](const QString& t) { return Template_Numbered(t, mode); },
                             [](const QString& s) { return Build_Numbered(s); });
    k.word = word;
    k.entries = true;
    k.listCaption = word + u"(e)k:"_s;
    k.groupCaption = [word](const QString& n, bool isNew) -> QString {
        return u" "_s + n + u". "_s + word + (isNew ? u" (NEW)"_s : u" "_s);
    };
    return k;
}

const std::map<QString, ComponentKind>& kinds()
{
    // The table is built on first use and never changed afterwards, so componentKind can hand out
    // pointers into it that stay valid for the rest of the run.
    static const std::map<QString, ComponentKind> table = [] {
        std::map<QString, ComponentKind> t;
        // emplace keeps the first kind stored under a column; a later one with the same column
        // would be dropped.
        auto put = [&t](ComponentKind k) { t.emplace(k.column, std::move(k)); };
        ComponentKind cpu = single(u"processzor"_s, u"Processzor módosítása"_s,
                                   {{u"Gyártó:"_s, 0}, {u"Típus:"_s, 1}, {u"Órajel:"_s, 2}, {u"Turbo órajel:"_s, 3},
                                    {u"Magok száma:"_s, 4, Kind::Number}, {u"Gyorsítótár"_s, 5}},
                                   Template_Processzor, Build_Processzor);
        // Set after single(), because single always gives "Cancel".
        cpu.cancelCaption = u"Close"_s;
        put(cpu);
        put(single(u"kijelzo"_s, u"Kijelző módosítása"_s,
                   {{u"Kijelzőméret:"_s, 0}, {u"HD?:"_s, 1}, {u"Kijelzőfelbontás:"_s, 2}, {u"LED megvilágítás"_s, 3, Kind::Tick},
                    {u"Matt"_s, 4, Kind::Tick}, {u"TouchScreen"_s, 5, Kind::Tick}, {u"Egyéb tulajdonságok:"_s, 6}},
                   Template_Kijelzo, Build_Kijelzo));
        put(single(u"memoria"_s, u"Memória módosítása"_s,
                   {{u"Memóriaméret:"_s, 0}, {u"Memóriatípus:"_s, 1}, {u"Memória sebesség:"_s, 2}}, Template_Memory,
                   Build_Memory));
        ComponentKind disks = single(u"merevlemez"_s, u"Merevlemez módosítása"_s,
                                     {{u"Sorszám:"_s, 0}, {u"Méret:"_s, 1}, {u"Típus:"_s, 2}, {u"Sebesség:"_s, 3},
                                      {u"Darabszám:"_s, 4}},
                                     Template_Merevlemez, Build_Merevlemez);
        disks.entries = true;
        disks.listCaption = u"Merevlemezek:"_s;
        disks.groupCaption = [](const QString& n, bool isNew) -> QString {
            return u" "_s + n + u" . Merevlemez adatai: "_s + (isNew ? u" (NEW)"_s : QString());
        };
        put(disks);
        ComponentKind cards = single(u"grafikus_kartya"_s, u"Grafikus kártya módosítása"_s,
                                     {{u"Sorszám:"_s, 0}, {u"Gyártó:"_s, 1}, {u"Típus:"_s, 2}, {u"Memóriaméret:"_s, 3},
                                      {u"Memóriatípus:"_s, 4}, {u"Memóriasebesség:"_s, 5}, {u"Darabszám:"_s, 6}},
                                     Template_GCard, build_GCard);
        cards.entries = true;
        cards.listCaption = u"Grafikus kártyák:"_s;
        cards.groupCaption = [](const QString& n, bool isNew) -> QString {
            return u" "_s + n + u". Grafikus kártya "_s + (isNew ? u"(NEW)"_s : QString());
        };
        put(cards);
        // No toSpec or render is needed: load and save handle the battery by splitting and joining
        // on "+", so these empty functions are never called.
        ComponentKind battery = single(u"akkumulator"_s, u"Akkumulátor módosítása"_s, {{u"Cella:"_s, 0}, {u"Üzemidő:"_s, 1}},
                                       {}, {});
        battery.battery = true;
        put(battery);
        const std::vector<std::pair<const char*, const char*>> features{
            {"optikai_meghajto", "optikai_meghajto"}, {"wifi", "wifi"}, {"kartyaolvaso", "kartyaolvaso"}, {"hdmi", "hdmi"},
            {"vga", "vga"}, {"esata", "e-sata"}, {"express_card", "expresscard"}, {"bluetooth", "bluetooth"},
            {"lan", "lan"}, {"tv", "tv"}, {"3g", "3g"}, {"ujjlenyomat_olvaso", "ujjlenyomat_olvaso"},
        };
        // Kind numbers count down from 11 for the first pair to 0 for the twelfth, and
        // billentyuzet then gets 12. The column and the word differ only for esata and
        // express_card.
        for (int i = 0; i < int(features.size()); ++i)
            put(feature(QString::fromLatin1(features[i].first), QString::fromLatin1(features[i].second), 11 - i));
        put(feature(u"billentyuzet"_s, u"billentyuzet"_s, 12));
        put(numbered(u"usb"_s, u"usb"_s, 0));
        put(numbered(u"webkamera"_s, u"webkamera"_s, 1));
        put(numbered(u"operacios_rendszer"_s, u"operacios_rendszer"_s, 2));
        return t;
    }();
    return table;
}

// Sorted ignoring case, neighbouring equal items removed.
QStringList sortedChoices(QStringList items)
{
    // Empty strings go first, so a spec lacking an item adds no blank choice.
    items.removeAll(QString());
    // The sort ignores case, but the duplicate check below is case-sensitive and only compares
    // with the last kept item. For example, {"b","a","b"} gives {"a","b"}.
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList out;
    for (const QString& i : items) {
        if (out.isEmpty() || out.last() != i)
            out << i;
    }
    return out;
}

void selectText(QComboBox* box, const QString& text)
{
    // The match is exact and case-sensitive. When the text is not among the items, the index is
    // -1, and setEditText still shows the text in the editable box.
    const int index = box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    box->setEditText(text);
}

void widenDropDown(QComboBox* box)
{
    int width = box->width();
    const QFontMetrics fm(box->font());
    for (int i = 0; i < box->count(); ++i)
        width = std::max(width, std::min(fm.horizontalAdvance(box->itemText(i)) + 8, 600));
    box->view()->setMinimumWidth(width);
}

} // namespace

const ComponentKind* componentKind(const QString& column)
{
    // The column is lower-cased, so "USB" and "usb" find the same kind; every table key is
    // lower-case.
    const auto it = kinds().find(column.toLower());
    return it == kinds().end() ? nullptr : &it->second;
}

ComponentDialog::ComponentDialog(const ComponentKind& kind, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_prompter(prompter)
{
    setWindowTitle(kind.caption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const ComponentField& f : kind.fields) {
        QWidget* control = nullptr;
        if (f.kind == Kind::Tick) {
            auto* box = new QCheckBox(f.caption, this);
            form->addRow(QString(), box);
            control = box;
        } else if (f.kind == Kind::Number) {
            auto* spin = new QSpinBox(this);
            spin->setMinimum(0);
            spin->setMaximum(1024);
            form->addRow(f.caption, spin);
            control = spin;
        } else {
            auto* box = new QComboBox(this);
            box->setEditable(true);
            box->setMaxVisibleItems(16);
            box->setMinimumWidth(220);
            form->addRow(f.caption, box);
            control = box;
        }
        // choice, tick and number find a control by this name, that is by spec item, not by field
        // position.
        control->setObjectName(u"item"_s + QString::number(f.item));
        // m_controls stays index-aligned with kind.fields. setItems, composeItems and
        // setStoredValues all depend on that.
        m_controls.push_back(control);
    }

    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(kind.cancelCaption, this);
    auto* saveButton = new QPushButton(u"Save"_s, this);
    cancel->setObjectName(u"cancel"_s);
    saveButton->setObjectName(u"save"_s);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(saveButton);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton, &QPushButton::clicked, this, &ComponentDialog::save);

    // For list kinds, the same form sits in a group box that shows the entry being edited. The
    // list holds each entry as a raw "|"-joined line.
    if (!kind.entries) {
        layout->addLayout(form);
    } else {
        auto* listLabel = new QLabel(kind.listCaption, this);
        m_list = new QListWidget(this);
        m_list->setContextMenuPolicy(Qt::CustomContextMenu);
        m_list->setMinimumWidth(360);
        auto* menu = new QMenu(m_list);
        menu->addAction(u"Új hozzáadása"_s, this, &ComponentDialog::addNewEntry);
        menu->addAction(u"Kijelölt elem törlése"_s, this, &ComponentDialog::deleteSelectedEntry);
        menu->addSeparator();
        menu->addAction(u"Minden elem törlése"_s, this, &ComponentDialog::deleteAllEntries);
        connect(m_list, &QListWidget::customContextMenuRequested, this,
                [this, menu](const QPoint& p) { menu->popup(m_list->viewport()->mapToGlobal(p)); });
        connect(m_list, &QListWidget::currentRowChanged, this, &ComponentDialog::showEntry);
        // A click on the line that is current already shows it again (after "Új hozzáadása" or
        // "Discard"), so that the group's Save replaces it.
        connect(m_list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { showEntry(m_list->row(item)); });
        m_group = new QGroupBox(this);
        auto* groupLayout = new QVBoxLayout(m_group);
        groupLayout->addLayout(form);
        auto* groupButtons = new QHBoxLayout;
        auto* discard = new QPushButton(u"Discard"_s, m_group);
        auto* groupSave = new QPushButton(u"Save"_s, m_group);
        discard->setObjectName(u"groupDiscard"_s);
        groupSave->setObjectName(u"groupSave"_s);
        groupButtons->addStretch();
        groupButtons->addWidget(discard);
        groupButtons->addWidget(groupSave);
        groupLayout->addLayout(groupButtons);
        connect(discard, &QPushButton::clicked, this, &ComponentDialog::discardEntry);
        connect(groupSave, &QPushButton::clicked, this, &ComponentDialog::saveEntry);
        // The group stays hidden until showEntry or addNewEntry shows it.
        m_group->hide();
        layout->addWidget(listLabel);
        layout->addWidget(m_list);
        layout->addWidget(m_group);
    }
    layout->addLayout(buttons);
}

QComboBox* ComponentDialog::choice(int item) const
{
    // findChild searches recursively, so controls inside the entry group are found too.
    return findChild<QComboBox*>(u"item"_s + QString::number(item));
}

QCheckBox* ComponentDialog::tick(int item) const
{
    return findChild<QCheckBox*>(u"item"_s + QString::number(item));
}

QSpinBox* ComponentDialog::number(int item) const
{
    return findChild<QSpinBox*>(u"item"_s + QString::number(item));
}

// For each drop-down, this collects that field's item from every stored spec, splitting list kinds
// into entries on "^" first. value() gives an empty string for a spec with too few items, and
// sortedChoices drops it. Tick and number fields get no choices.
void ComponentDialog::setStoredValues(const QStringList& specs)
{
    for (size_t i = 0; i < m_kind.fields.size(); ++i) {
        const ComponentField& f = m_kind.fields[i];
        auto* box = qobject_cast<QComboBox*>(m_controls[i]);
        if (!box)
            continue;
        QStringList items;
        for (const QString& spec : specs) {
            const QStringList entries = m_kind.entries ? StringExtract(spec, QLatin1Char('^')) : QStringList{spec};
            for (const QString& entry : entries)
                items << StringExtract(entry, QLatin1Char('|')).value(f.item);
        }
        // Clearing here wipes any selection, so this must run before load.
        box->clear();
        box->addItems(sortedChoices(items));
        // An index of -1 leaves the box blank until setItems or the user picks a value.
        box->setCurrentIndex(-1);
        widenDropDown(box);
    }
}

void ComponentDialog::setItems(const QStringList& items)
{
    for (size_t i = 0; i < m_kind.fields.size(); ++i) {
        // value() gives an empty string for a missing item. So setItems({}) blanks every
        // drop-down, unticks every box and zeroes every spin box, and addNewEntry relies on that.
        const QString value = items.value(m_kind.fields[i].item);
        if (auto* box = qobject_cast<QComboBox*>(m_controls[i]))
            selectText(box, value);
        else if (auto* check = qobject_cast<QCheckBox*>(m_controls[i]))
            check->setChecked(value == QLatin1String("1"));
        else if (auto* spin = qobject_cast<QSpinBox*>(m_controls[i]))
            spin->setValue(value.isEmpty() ? 0 : specInt(value));
    }
}

// Each value goes to its field's item index, not to its field position, and the list grows when an
// item lies beyond the field count. Gaps stay empty; for example, values only at items 0 and 2
// give "a||c".
QString ComponentDialog::composeItems(bool trim) const
{
    QStringList items(int(m_kind.fields.size()));
    for (size_t i = 0; i < m_kind.fields.size(); ++i) {
        QString value;
        if (auto* box = qobject_cast<QComboBox*>(m_controls[i]))
            value = box->currentText();
        else if (auto* check = qobject_cast<QCheckBox*>(m_controls[i]))
            value = BoolToStr(check->isChecked());
        else if (auto* spin = qobject_cast<QSpinBox*>(m_controls[i]))
            value = QString::number(spin->value());
        const int item = m_kind.fields[i].item;
        if (item >= items.size())
            items.resize(item + 1);
        // saveEntry asks for untrimmed text, while save trims.
        items[item] = trim ? value.trimmed() : value;
    }
    return items.join(QLatin1Char('|'));
}

void ComponentDialog::load(const QString& editorText)
{
    // m_result starts as the editor's text, so result() still equals it when the dialog is closed
    // without saving.
    m_result = editorText;
    if (editorText.isEmpty())
        return;
    if (m_kind.battery) {
        const QStringList pieces = editorText.split(QLatin1Char('+'));
        // Anything other than exactly one "+" leaves the battery fields blank. For example, "4+5h"
        // puts "4" in the first field and "5h" in the second.
        if (pieces.size() == 2)
            setItems(pieces);
        return;
    }
    const QString spec = m_kind.toSpec(editorText);
    if (m_kind.entries) {
        for (const QString& entry : StringExtract(spec, QLatin1Char('^'))) {
            if (!entry.isEmpty())
                m_list->addItem(entry);
        }
        // setCurrentRow(0) emits currentRowChanged, which shows the first entry in the group.
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
        return;
    }
    const QStringList items = StringExtract(spec, QLatin1Char('|'));
    int largest = 0;
    for (const ComponentField& f : m_kind.fields)
        largest = std::max(largest, f.item);
    // Fields are filled only when the spec has exactly one piece for each index up to the largest.
    // The processor's items 0 to 5, for example, need six pieces; any other count leaves the
    // controls blank.
    if (items.size() == largest + 1)
        setItems(items);
}

void ComponentDialog::showEntry(int row)
{
    if (row < 0 || row >= m_list->count())
        return;
    // The line's first piece is the entry number shown in the title. The title lacks " (NEW)", so
    // a later saveEntry replaces this line instead of adding one.
    const QString line = m_list->item(row)->text();
    const QStringList items = line.split(QLatin1Char('|'));
    setItems(items);
    m_group->setTitle(m_kind.groupCaption(items.value(0), false));
    m_group->show();
}

void ComponentDialog::addNewEntry()
{
    // An empty list starts at 1. Otherwise the new number is the last line's first piece plus one,
    // so "3|…" gives 4. A non-numeric piece falls back to the line count plus one.
    QString number = u"1"_s;
    if (m_list->count() > 0) {
        bool ok = false;
        const int last = m_list->item(m_list->count() - 1)->text().section(QLatin1Char('|'), 0, 0).toInt(&ok);
        number = QString::number(ok ? last + 1 : m_list->count() + 1);
    }
    setItems({});
    // The number is prefilled only when the first field is item 0 and a drop-down, as in every
    // list kind's "Sorszám:" field.
    if (auto* first = qobject_cast<QComboBox*>(m_controls[0]); first && m_kind.fields[0].item == 0)
        selectText(first, number);
    m_group->setTitle(m_kind.groupCaption(number, true));
    m_group->show();
}

void ComponentDialog::saveEntry()
{
    const QString entry = composeItems(false);
    if (!m_prompter.askYesNo(u"Save?"_s))
        return;
    // A title containing "new" in any case appends the entry. Otherwise the current line is
    // overwritten, and with no current line nothing is stored, though the group still closes.
    if (m_group->title().contains(u"new"_s, Qt::CaseInsensitive)) {
        m_list->addItem(entry);
    } else if (QListWidgetItem* item = m_list->currentItem()) {
        item->setText(entry);
    }
    m_group->hide();
}

void ComponentDialog::discardEntry()
{
    m_group->hide();
}

void ComponentDialog::deleteSelectedEntry()
{
    // The default button is No, so a stray Enter does not delete. The group closes because it may
    // have been showing the removed entry.
    if (m_list->currentRow() < 0 || !m_prompter.askYesNo(u"Delete Selected Item?"_s, Prompter::DefaultButton::No))
        return;
    delete m_list->takeItem(m_list->currentRow());
    m_group->hide();
}

void ComponentDialog::deleteAllEntries()
{
    // For every kind but merevlemez, an empty list returns without asking; merevlemez asks even
    // when the list is empty.
    if (m_kind.column != QLatin1String("merevlemez") && m_list->count() == 0)
        return;
    if (!m_prompter.askYesNo(u"Delete All Items?"_s, Prompter::DefaultButton::No))
        return;
    m_list->clear();
    m_group->hide();
}

void ComponentDialog::save()
{
    try {
        if (m_kind.battery) {
            // A battery's two fields are both drop-downs, so both casts succeed.
            m_result = qobject_cast<QComboBox*>(m_controls[0])->currentText().trimmed() + u"+"_s
                + qobject_cast<QComboBox*>(m_controls[1])->currentText().trimmed();
        } else if (m_kind.entries) {
            QStringList lines;
            for (int i = 0; i < m_list->count(); ++i)
                lines << m_list->item(i)->text();
            // List kinds join their lines with "^" before rendering. An empty list gives an empty
            // result without calling render.
            m_result = lines.isEmpty() ? QString() : m_kind.render(lines.join(QLatin1Char('^')));
        } else {
            m_result = m_kind.render(composeItems(true));
        }
    } catch (const SpecFormatError& e) {
        // A SpecFormatError from rendering is shown and the dialog stays open, so the user can
        // correct the fields.
        m_prompter.message(e.message());
        return;
    }
    accept();
}

// Returns false, leaving `text` untouched, for a column without a kind, for a text load cannot
// read, for a cancelled dialog, and for a save that gives back the same text.
bool modifyComponent(QWidget* parent, Prompter& prompter, const QString& column, const QStringList& storedSpecs,
                     QString& text)
{
    const ComponentKind* kind = componentKind(column);
    if (!kind)
        return false;
    ComponentDialog dialog(*kind, prompter, parent);
    // The choices must come first: setStoredValues clears every drop-down, which would wipe what
    // load had selected.
    dialog.setStoredValues(storedSpecs);
    try {
        dialog.load(text);
    } catch (const SpecFormatError& e) {
        prompter.message(e.message());
        return false;
    }
    if (dialog.exec() != QDialog::Accepted || dialog.result() == text)
        return false;
    text = dialog.result();
    return true;
}

} // namespace vornelda::gui
