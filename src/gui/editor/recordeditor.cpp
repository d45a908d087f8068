/*
 * Builds the record editor dialog and fills it from a Record. The constructor lays out a grid of
 * drop-down fields in the order of editorFieldCaptions, plus a side panel with the HU/SK/CZ price
 * groups, the three category levels and the side-window buttons. It then opens a connection, fills
 * every list under a progress window, wires the field rules and loads the record. Widgets live in
 * members, and buttons sit in m_buttons under names that the other editor files look up. load sets
 * m_loading while it fills the widgets, and it clears m_modified once they are filled.
 */
#include "gui/editor/recordeditor.h"

#include "core/base/conventions.h"
#include "core/categories/categories.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/specs/fieldlists.h"
#include "core/specs/renderings.h"
#include "core/text/dictionary.h"
#include "gui/editor/componentdialogs.h"
#include "gui/session/guisession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// The lists of these columns go into their boxes as stored; every other column's list is passed
// through MakeListReadable first, and status is filled on its own.
const QStringList kPlainColumns{u"nagyraktar"_s, u"gyarto"_s, u"product_number"_s, u"tipusmegnevezes"_s, u"nev"_s, u"tipus"_s};
// These columns are placed in the "További beállítások" group with a translation button each, not
// in the main grid, and connectRules must treat the same four columns as translated.
const QStringList kTranslatedColumns{u"kulonlegessegek"_s, u"kiegeszitok"_s, u"garancia"_s, u"extra_mezo"_s};

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A case-sensitive exact match selects the item; with no match the index becomes -1 but the edit
// text still shows the value, so a value outside the list is still displayed and saved as typed.
void selectText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    box->setEditText(text);
    if (box->lineEdit())
        box->lineEdit()->setCursorPosition(0); // a long text shows its beginning
}

} // namespace

// Ordered pairs of column name and label: 28 of them become grid fields two to a row, in this
// order, and the last four feed the translated group. The list is built once on first call.
const QList<std::pair<QString, QString>>& editorFieldCaptions()
{
    static const QList<std::pair<QString, QString>> captions{
        {u"nagyraktar"_s, u"Nagyraktár:"_s},
        {u"gyarto"_s, u"Gyártó:"_s},
        {u"product_number"_s, u"Product number:"_s},
        {u"tipusmegnevezes"_s, u"Típusmegnevezés:"_s},
        {u"nev"_s, u"Név:"_s},
        {u"tipus"_s, u"Típus:"_s},
        {u"processzor"_s, u"Processzor:"_s},
        {u"kijelzo"_s, u"Kijelző:"_s},
        {u"memoria"_s, u"Memória:"_s},
        {u"merevlemez"_s, u"Merevlemez:"_s},
        {u"grafikus_kartya"_s, u"Grafikus kártya:"_s},
        {u"optikai_meghajto"_s, u"Optikai meghajtó:"_s},
        {u"wifi"_s, u"WiFi:"_s},
        {u"usb"_s, u"USB:"_s},
        {u"kartyaolvaso"_s, u"Kártyaolvasó:"_s},
        {u"operacios_rendszer"_s, u"Operációs rendszer:"_s},
        {u"billentyuzet"_s, u"Billentyűzet:"_s},
        {u"hdmi"_s, u"HDMI:"_s},
        {u"vga"_s, u"VGA:"_s},
        {u"webkamera"_s, u"Webkamera:"_s},
        {u"esata"_s, u"E-SATA:"_s},
        {u"express_card"_s, u"ExpressCard:"_s},
        {u"bluetooth"_s, u"BlueTooth:"_s},
        {u"lan"_s, u"LAN:"_s},
        {u"tv"_s, u"TV:"_s},
        {u"3g"_s, u"3G:"_s},
        {u"ujjlenyomat_olvaso"_s, u"Ujjlenyomatolvasó:"_s},
        {u"akkumulator"_s, u"Akkumulátor:"_s},
        {u"kulonlegessegek"_s, u"Különlegességek:"_s},
        {u"kiegeszitok"_s, u"Kiegészítők:"_s},
        {u"garancia"_s, u"Garancia:"_s},
        {u"extra_mezo"_s, u"Extra mező a termék neve mellett:"_s},
    };
    return captions;
}

// buildWindow must run first, because fillChoices, connectRules and load all use the widgets it
// creates. Without a connection m_query stays null, the lists stay empty, and most commands return
// early.
RecordEditor::RecordEditor(AppContext& ctx, GuiSession& session, Mode mode, const Record& record, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_session(session), m_mode(mode)
{
    // Add and Clone both give "Record Details [Add]"; saveAndClose derives the save mode from this
    // window title, so the caption decides how the record is saved.
    QString caption = u"Record Details [item]"_s;
    caption.replace(u"item"_s, mode == Mode::Edit ? u"Edit"_s : u"Add"_s, Qt::CaseInsensitive);
    setWindowTitle(caption);
    buildWindow();

    m_conn = ctx.openConnection();
    if (m_conn) {
        m_query = std::make_unique<Query>(*m_conn);
        m_site->addItems(RecordEditorLanguages(*m_query, ctx.prompter()));
        fillChoices();
    }
    connectRules();
    // m_loaded keeps the record as loaded, so mayOverwriteStored can compare it with what is
    // stored at save time.
    m_loaded = record;
    load(record);
}

RecordEditor::~RecordEditor() = default;

QPushButton* RecordEditor::button(const QString& name) const
{
    return m_buttons.value(name);
}

// Any group other than the two named returns the fixed prices; site is 0 for HU, 1 for SK and 2
// for CZ, as buildSidePanel lays them out, and it is not range-checked.
QLineEdit* RecordEditor::moneyField(const QString& group, int site) const
{
    if (group == QLatin1String("tobbletnyeresegek"))
        return m_margins[site];
    if (group == QLatin1String("kedvezmenyek"))
        return m_discounts[site];
    return m_fixed[site];
}

// The id is read back from the label, so setting m_id (as saveAndClose does after an Add) changes
// the id every later call uses.
QString RecordEditor::shownId() const
{
    return m_id->text();
}

void RecordEditor::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    // Stretch factors 3 and 1 give the fields panel three quarters of the width.
    columns->addWidget(buildFieldsPanel(), 3);
    columns->addWidget(buildSidePanel(), 1);
    layout->addLayout(columns);

    auto* bottom = new QHBoxLayout;
    m_siteLabel = new QLabel(u"Select site:"_s, this);
    m_site = new QComboBox(this);
    m_site->setObjectName(u"siteCombobox"_s);
    m_price = new QLabel(this);
    m_price->setToolTip(u"Regular Price / Fix Price"_s);
    m_price->setMinimumWidth(220);
    QFont big = m_price->font();
    big.setBold(true);
    m_price->setFont(big);
    auto* close = new QPushButton(u"Close without Saving"_s, this);
    auto* save = new QPushButton(u"Save and Close"_s, this);
    // The bottom buttons are stored under the keys "close" and "save", unlike the side buttons,
    // which use their captions.
    m_buttons.insert(u"close"_s, close);
    m_buttons.insert(u"save"_s, save);
    connect(close, &QPushButton::clicked, this, &RecordEditor::closeWithoutSaving);
    connect(save, &QPushButton::clicked, this, &RecordEditor::saveAndClose);
    bottom->addWidget(m_siteLabel);
    bottom->addWidget(m_site);
    bottom->addWidget(m_price);
    bottom->addStretch();
    bottom->addWidget(close);
    bottom->addWidget(save);
    layout->addLayout(bottom);
}

QWidget* RecordEditor::buildFieldsPanel()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);

    // Top block: id, status, flags, prices, serial number, link.
    m_id = new QLabel(panel);
    QFont idFont = m_id->font();
    // The id label is 8 points larger than the default font and bold.
    idFont.setPointSize(idFont.pointSize() + 8);
    idFont.setBold(true);
    m_id->setFont(idFont);
    grid->addWidget(m_id, 0, 0, 1, 2);

    m_status = new QComboBox(panel);
    m_status->setObjectName(u"statusCombobox"_s);
    auto* addStatusButton = new QPushButton(u"+"_s, panel);
    addStatusButton->setFixedWidth(28);
    m_buttons.insert(u"+"_s, addStatusButton);
    connect(addStatusButton, &QPushButton::clicked, this, &RecordEditor::addStatus);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(addStatusButton);
    grid->addWidget(fieldLabel(u"Státusz:"_s, panel), 0, 2);
    grid->addLayout(statusRow, 0, 3);

    m_published = new QCheckBox(u"Published"_s, panel);
    m_special = new QCheckBox(u"OnSpecial"_s, panel);
    m_stock = new QCheckBox(u"Raktáron"_s, panel);
    auto* flags = new QHBoxLayout;
    flags->addWidget(m_published);
    flags->addWidget(m_special);
    flags->addWidget(m_stock);
    flags->addStretch();
    grid->addLayout(flags, 1, 0, 1, 2);

    m_valuta = new QLineEdit(panel);
    grid->addWidget(fieldLabel(u"VALUTA:"_s, panel), 1, 2);
    grid->addWidget(m_valuta, 1, 3);
    m_netto = new QLineEdit(panel);
    m_newNetto = new QLineEdit(panel);
    grid->addWidget(fieldLabel(u"Nettó darabár:"_s, panel), 2, 0);
    grid->addWidget(m_netto, 2, 1);
    grid->addWidget(fieldLabel(u"Új nettó darabár:"_s, panel), 2, 2);
    grid->addWidget(m_newNetto, 2, 3);
    m_sorszam = new QLineEdit(panel);
    m_link = new QLineEdit(panel);
    grid->addWidget(fieldLabel(u"Sorszám:"_s, panel), 3, 0);
    grid->addWidget(m_sorszam, 3, 1);
    grid->addWidget(fieldLabel(u"Beszerzési link:"_s, panel), 3, 2);
    grid->addWidget(m_link, 3, 3);

    // The drop-down fields, two to a row; component fields with their "Modify" button.
    int row = 4;
    int col = 0;
    // col 0 puts the label and box in grid columns 0 and 1, and col 1 puts them in 2 and 3. The 28
    // non-translated columns fill rows 4 to 17 and end with col at 0, so the group lands on row
    // 18.
    for (const auto& [column, caption] : editorFieldCaptions()) {
        if (kTranslatedColumns.contains(column))
            continue;
        auto* box = new QComboBox(panel);
        box->setEditable(true);
        box->setObjectName(column + u"Combobox"_s);
        box->setMinimumWidth(240);
        box->setInsertPolicy(QComboBox::NoInsert);
        m_choices.insert(column, box);
        auto* cell = new QHBoxLayout;
        cell->addWidget(box, 1);
        // Only columns for which componentKind gives a value get a "Modify" button, stored as
        // "Modify <column>".
        if (componentKind(column)) {
            auto* modify = new QPushButton(u"Modify"_s, panel);
            m_buttons.insert(u"Modify "_s + column, modify);
            // The column name is captured by value, because the loop variable does not outlive the
            // loop.
            connect(modify, &QPushButton::clicked, this, [this, c = column] { modifyComponentField(c); });
            cell->addWidget(modify);
        }
        grid->addWidget(fieldLabel(caption, panel), row, col * 2);
        grid->addLayout(cell, row, col * 2 + 1);
        if (++col == 2) {
            col = 0;
            ++row;
        }
    }
    // An odd number of fields leaves a half-filled row, which is skipped so the group does not
    // overlap it.
    if (col != 0)
        ++row;

    auto* more = new QGroupBox(u"További beállítások"_s, panel);
    auto* moreGrid = new QGridLayout(more);
    int moreRow = 0;
    // Fields go two to a row, three grid columns each. For example, garancia (moreRow 2) goes to
    // row 1, columns 0 to 2, and extra_mezo goes to row 1, columns 3 to 5. Columns 1 and 4 are the
    // boxes, which get the stretch below.
    for (const QString& column : kTranslatedColumns) {
        QString caption;
        // The caption is found by a linear search of editorFieldCaptions; a column missing there
        // would get an empty label.
        for (const auto& [c, text] : editorFieldCaptions())
            if (c == column)
                caption = text;
        auto* box = new QComboBox(more);
        box->setEditable(true);
        box->setObjectName(column + u"Combobox"_s);
        box->setInsertPolicy(QComboBox::NoInsert);
        m_choices.insert(column, box);
        auto* translate = new QPushButton(u"Fordítás (0)"_s, more);
        m_buttons.insert(u"Fordítás "_s + column, translate);
        connect(translate, &QPushButton::clicked, this, [this, c = column] { openTranslation(c); });
        moreGrid->addWidget(fieldLabel(caption, more), moreRow / 2, (moreRow % 2) * 3);
        moreGrid->addWidget(box, moreRow / 2, (moreRow % 2) * 3 + 1);
        moreGrid->addWidget(translate, moreRow / 2, (moreRow % 2) * 3 + 2);
        ++moreRow;
    }
    moreGrid->setColumnStretch(1, 1);
    moreGrid->setColumnStretch(4, 1);
    grid->addWidget(more, row, 0, 1, 4);
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return panel;
}

QWidget* RecordEditor::buildSidePanel()
{
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    // Creates three line edits labelled HU, SK and CZ and writes their pointers into the member
    // array passed by reference, so index 0 is always HU.
    auto money = [&](const QString& title, std::array<QLineEdit*, 3>& fields) {
        auto* group = new QGroupBox(title, panel);
        auto* g = new QGridLayout(group);
        const QStringList sites{u"HU"_s, u"SK"_s, u"CZ"_s};
        for (int i = 0; i < 3; ++i) {
            fields[i] = new QLineEdit(group);
            g->addWidget(new QLabel(sites[i], group), 0, i);
            g->addWidget(fields[i], 1, i);
        }
        layout->addWidget(group);
    };
    money(u" Többletnyereség: "_s, m_margins);
    money(u" Kedvezmények: "_s, m_discounts);
    money(u" FIX ÁRAK: "_s, m_fixed);

    auto* categories = new QGroupBox(u" Categories "_s, panel);
    auto* cg = new QGridLayout(categories);
    const QStringList levelCaptions{u"First LEVEL:"_s, u"Second LEVEL:"_s, u"Third LEVEL:"_s};
    for (int i = 0; i < 3; ++i) {
        // Category level boxes are not editable; fillChoices and fillLevel supply their items,
        // with "Select" at index 0.
        m_levels[i] = new QComboBox(categories);
        m_levels[i]->setObjectName(u"level"_s + QString::number(i + 1) + u"Combobox"_s);
        m_levels[i]->setMinimumWidth(200);
        cg->addWidget(new QLabel(levelCaptions[i], categories), i, 0);
        cg->addWidget(m_levels[i], i, 1);
    }
    m_noSale = new QRadioButton(u"NINCS akció"_s, categories);
    m_sale = new QRadioButton(u"VAN akció"_s, categories);
    cg->addWidget(m_noSale, 3, 0);
    cg->addWidget(m_sale, 3, 1);
    auto* fix = new QPushButton(u"FIX Category Associations"_s, categories);
    m_buttons.insert(u"FIX Category Associations"_s, fix);
    connect(fix, &QPushButton::clicked, this, &RecordEditor::fixCategoryAssociations);
    cg->addWidget(fix, 4, 0, 1, 2);
    layout->addWidget(categories);

    // The key passed here is also the prefix setCount writes, as "<key> (<count>)", so it has to
    // match the visible caption.
    auto addButton = [&](const QString& key, const QString& caption, bool enabled) {
        auto* b = new QPushButton(caption, panel);
        b->setEnabled(enabled);
        m_buttons.insert(key, b);
        layout->addWidget(b);
        return b;
    };
    connect(addButton(u"Categories"_s, u"Categories (0)"_s, true), &QPushButton::clicked, this,
            &RecordEditor::openCategories);
    connect(addButton(u"Blogs"_s, u"Blogs (0)"_s, true), &QPushButton::clicked, this, &RecordEditor::openBlogs);
    connect(addButton(u"SiteSpecific Properties"_s, u"SiteSpecific Properties (0)"_s, true), &QPushButton::clicked,
            this, &RecordEditor::openSiteSpecificProperties);
    connect(addButton(u"Modules"_s, u"Modules (0)"_s, true), &QPushButton::clicked, this, &RecordEditor::openModules);
    connect(addButton(u"Custom Fields"_s, u"Custom Fields (0)"_s, true), &QPushButton::clicked, this,
            &RecordEditor::openCustomFields);
    connect(addButton(u"Extra Properties"_s, u"Extra Properties (0)"_s, true), &QPushButton::clicked, this,
            &RecordEditor::openExtraProperties);
    // History starts disabled, and load enables it only in Edit mode with a connection.
    connect(addButton(u"History"_s, u"History"_s, false), &QPushButton::clicked, this, &RecordEditor::openHistory);
    connect(addButton(u"Show Link in Browser"_s, u"Show Link in Browser"_s, true), &QPushButton::clicked, this,
            &RecordEditor::showLinkInBrowser);
    connect(addButton(u"kép neve?"_s, u"kép neve?"_s, true), &QPushButton::clicked, this,
            &RecordEditor::showPictureNames);
    connect(addButton(u"elérhető?"_s, u"elérhető?"_s, true), &QPushButton::clicked, this,
            &RecordEditor::checkPictureAvailability);
    layout->addStretch();
    return panel;
}

// Fills every choice list from the session's value lists, moving a progress window along one step
// per list.
void RecordEditor::fillChoices()
{
    const FieldLists& lists = m_session.valueLists();
    Prompter& prompter = m_ctx.prompter();
    // The 36 steps of filling the lists, as the progress window names them.
    static const QList<std::pair<QString, QString>> steps{
        {u"Státusz"_s, u"status"_s}, {u"Nagyraktár"_s, u"nagyraktar"_s}, {u"Gyártó"_s, u"gyarto"_s},
        {u"Product Number"_s, u"product_number"_s}, {u"Típusmegnevezés"_s, u"tipusmegnevezes"_s}, {u"Név"_s, u"nev"_s},
        {u"Típus"_s, u"tipus"_s}, {u"Processzor"_s, u"processzor"_s}, {u"Kijelzõ"_s, u"kijelzo"_s},
        {u"Memória"_s, u"memoria"_s}, {u"Merevlemez"_s, u"merevlemez"_s}, {u"Grafikus kártya"_s, u"grafikus_kartya"_s},
        {u"Optikai meghajtó"_s, u"optikai_meghajto"_s}, {u"WiFi"_s, u"wifi"_s}, {u"USB"_s, u"usb"_s},
        {u"Kártyaolvasó"_s, u"kartyaolvaso"_s}, {u"HDMI"_s, u"hdmi"_s}, {u"VGA"_s, u"vga"_s},
        {u"Webkamera"_s, u"webkamera"_s}, {u"e-SATA"_s, u"esata"_s}, {u"ExpressCard"_s, u"express_card"_s},
        {u"BlueTooth"_s, u"bluetooth"_s}, {u"LAN"_s, u"lan"_s}, {u"TV"_s, u"tv"_s}, {u"3G"_s, u"3g"_s},
        {u"Ujjlenyomat olvasó"_s, u"ujjlenyomat_olvaso"_s}, {u"Akkumulátor"_s, u"akkumulator"_s},
        {u"Operációs rendszer"_s, u"operacios_rendszer"_s}, {u"Különlegességek"_s, u"kulonlegessegek"_s},
        {u"Kiegészítõk"_s, u"kiegeszitok"_s}, {u"Garancia"_s, u"garancia"_s}, {u"Billentyûzet"_s, u"billentyuzet"_s},
        {u"Extra mezõ"_s, u"extra_mezo"_s}, {u"Category First LEVEL"_s, QString()},
        {u"Category Second LEVEL"_s, QString()}, {u"Category Third LEVEL"_s, QString()},
    };
    const auto window = m_ctx.progress().open(u"lists"_s, u"Initialize Progress..."_s);
    // Widens the popup list to the widest item plus 8 pixels, capping each item at 600, but never
    // below the box's own width.
    auto widen = [](QComboBox* box) {
        int width = box->width();
        const QFontMetrics fm(box->font());
        for (int i = 0; i < box->count(); ++i)
            width = std::max(width, std::min(fm.horizontalAdvance(box->itemText(i)) + 8, 600));
        box->view()->setMinimumWidth(width);
    };
    // Empty items are skipped, and no item is left selected, so the box starts blank until load
    // selects a value.
    auto fill = [](QComboBox* box, const QStringList& items) {
        box->clear();
        for (const QString& i : items)
            if (!i.isEmpty())
                box->addItem(i);
        box->setCurrentIndex(-1);
    };
    for (qsizetype step = 0; step < steps.size(); ++step) {
        const auto& [caption, column] = steps[step];
        window->keepAlive();
        // Integer percent: the first of 36 steps gives 100/36 = 2, and the last gives 100.
        window->setPercent(int((step + 1) * 100 / steps.size()));
        window->setCaption(QString(), u"Választható lista készítése: "_s + caption);
        if (column == QLatin1String("status")) {
            fill(m_status, lists.items(u"status"_s));
            widen(m_status);
        } else if (!column.isEmpty()) {
            QComboBox* box = m_choices.value(column);
            const QStringList items = lists.items(FieldLists::listNameOfColumn(column));
            fill(box, kPlainColumns.contains(column) ? items : MakeListReadable(items, column, prompter));
            widen(box);
        } else if (step == steps.size() - 3) {
            m_levels[0]->clear();
            m_levels[0]->addItems({u"Select"_s, u"Laptop"_s, u"Minden egyben PC - AIO PC"_s, u"Tablet"_s});
        } else {
            // step 34 maps to m_levels[1] and step 35 to m_levels[2].
            QComboBox* level = m_levels[step - (steps.size() - 3)];
            level->clear();
            level->addItem(u"Select"_s);
            level->setEnabled(false);
        }
    }
    // This applies to every combo box in the dialog, the category levels included.
    for (QComboBox* box : findChildren<QComboBox*>())
        box->setMaxVisibleItems(16);
}

void RecordEditor::load(const Record& r)
{
    // m_loading makes leaveTranslatedField skip leaveChoice, so loaded texts are shown exactly as
    // stored.
    m_loading = true;
    const bool edit = m_mode == Mode::Edit;
    m_id->setText(r.id);
    m_buttons.value(u"kép neve?"_s)->setVisible(edit);
    m_buttons.value(u"elérhető?"_s)->setVisible(edit);
    // The history window needs a stored product and a query, hence both conditions.
    m_buttons.value(u"History"_s)->setEnabled(edit && m_query);
    m_siteLabel->setVisible(m_mode != Mode::Add);
    m_site->setVisible(m_mode != Mode::Add);

    // A stored status that is not in the list is inserted at the top and selected, so it is shown
    // and saved back unchanged.
    m_status->setCurrentIndex(m_status->findText(r.status, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    if (m_status->currentIndex() < 0 && !r.status.isEmpty()) {
        m_status->insertItem(0, r.status);
        m_status->setCurrentIndex(0);
    }
    m_published->setChecked(StrToBool(r.publish));
    m_special->setChecked(StrToBool(r.onspecial));
    m_stock->setChecked(StrToBool(r.raktaron));
    // Called directly because toggled does not fire when setChecked leaves the state unchanged,
    // and Published must still be locked when the flag is already set.
    stockToggled(m_stock->isChecked());
    m_sorszam->setText(r.sorszam);
    m_link->setText(r.beszerzesi_link);
    m_netto->setText(r.netto_darabar);
    m_newNetto->setText(r.uj_netto_darabar);

    Record shown = r;
    // In Edit and Clone mode the combo boxes show readableRecord's form of the fields. On
    // SpecFormatError the message is shown and shown stays the raw record, since the assignment
    // never happens.
    if (m_mode != Mode::Add) {
        try {
            shown = readableRecord(r);
        } catch (const SpecFormatError& e) {
            m_ctx.prompter().message(e.message());
        }
    }
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        if (const QString* value = shown.field(it.key()))
            selectText(it.value(), *value);
    }
    // Each group is stored as "HU|SK|CZ"; missing parts become empty through value(i). For
    // example, "5|3" leaves CZ blank.
    const QStringList margins = r.tobbletnyeresegek.split(QLatin1Char('|'));
    const QStringList discounts = r.kedvezmenyek.split(QLatin1Char('|'));
    const QStringList fixed = r.fix_ar.split(QLatin1Char('|'));
    for (int i = 0; i < 3; ++i) {
        m_margins[i]->setText(margins.value(i));
        m_discounts[i]->setText(discounts.value(i));
        m_fixed[i]->setText(fixed.value(i));
    }
    m_valuta->setText(r.valuta);
    refreshCounts();
    // Refreshes each translation button's count; m_loading is still true here, so the texts are
    // not snapped to list items.
    if (m_mode != Mode::Add && m_query) {
        for (const QString& column : kTranslatedColumns)
            leaveTranslatedField(column);
    }
    // The site defaults to HU, or to the first site when HU is not listed.
    if (m_site->count() > 0) {
        m_site->setCurrentIndex(std::max(0, m_site->findText(u"HU"_s)));
        siteChanged();
    }

    // The levels are reset to "Select" first, so a reload through reloadStored never keeps the
    // previous category choice.
    m_levels[0]->setCurrentIndex(0);
    firstLevelChanged();
    if (m_mode != Mode::Add && m_query) {
        const CategoryChoice choice = LoadCategoryChoice(*m_query, m_ctx.prompter(), r.id);
        if (!choice.first.isEmpty()) {
            m_levels[0]->setCurrentIndex(std::max(0, m_levels[0]->findText(choice.first)));
            firstLevelChanged();
            // findText > 0 skips the "Select" entry at index 0 and also a name that fillLevel did
            // not list.
            if (!choice.second.isEmpty() && m_levels[1]->findText(choice.second) > 0) {
                m_levels[1]->setCurrentIndex(m_levels[1]->findText(choice.second));
                secondLevelChanged();
                if (!choice.third.isEmpty() && m_levels[2]->findText(choice.third) > 0) {
                    m_levels[2]->setCurrentIndex(m_levels[2]->findText(choice.third));
                    thirdLevelChanged();
                }
            }
        }
        (choice.sale ? m_sale : m_noSale)->setChecked(true);
    }
    // m_modified is cleared last, so a fresh load or a reload after restore or conflict counts as
    // unmodified for closeWithoutSaving.
    m_modified = false;
    m_loading = false;
}

void RecordEditor::setCount(const QString& button, const QString& count)
{
    // Unknown button names are ignored; the text becomes, for example, "Modules (2)".
    if (QPushButton* b = m_buttons.value(button))
        b->setText(button + u" ("_s + count + u")"_s);
}

// Rereads every side-window count for the shown id.
void RecordEditor::refreshCounts()
{
    const QString id = shownId();
    setCount(u"Categories"_s, CountAssignedCategories(m_ctx, id));
    setCount(u"SiteSpecific Properties"_s, CountAssignedExtraJellemzok(m_ctx, id));
    setCount(u"Modules"_s, CountAssignedModules(m_ctx, id));
    setCount(u"Custom Fields"_s, CountAssignedCustomFields(m_ctx, id));
    // Clone mode keeps the Extra Properties caption and Add mode keeps the Blogs caption as they
    // are, without querying.
    if (m_mode != Mode::Clone)
        setCount(u"Extra Properties"_s, CountAssignedExtraProperties(m_ctx, id));
    if (m_mode != Mode::Add)
        setCount(u"Blogs"_s, CountAssignedBlogs(m_ctx, id));
}

} // namespace vornelda::gui
