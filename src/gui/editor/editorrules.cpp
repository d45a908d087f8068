// The record editor's field rules: what happens when a field is left, ticked or chosen, the
// price preview and the three category levels.
#include "gui/editor/recordeditor.h"

#include "core/base/conventions.h"
#include "core/categories/categories.h"
#include "core/db/connection.h"
#include "core/pricing/price.h"
#include "core/pricing/pricelabel.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "gui/dialogs/numberfield.h"
#include "gui/managers/translationwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// Columns whose boxes go to leaveTranslatedField instead of leaveChoice when editing ends. It must
// name the same columns as kTranslatedColumns in recordeditor.cpp, since leaveTranslatedField
// looks up the "Fordítás <column>" button created only for those.
const QStringList kTranslated{u"kulonlegessegek"_s, u"kiegeszitok"_s, u"garancia"_s, u"extra_mezo"_s};

} // namespace

// Wires each field to its rule. The constructor calls it after buildWindow and fillChoices, so all
// widgets exist. Each drop-down reacts when its line edit finishes editing: nagyraktar updates
// currency and price, translated columns refresh their button count, and the rest snap to a list
// item.
void RecordEditor::connectRules()
{
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        QComboBox* box = it.value();
        const QString column = it.key();
        // Every box in m_choices is made editable in buildFieldsPanel, so lineEdit() is not null
        // here.
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box, column] {
            if (column == QLatin1String("nagyraktar"))
                leaveWarehouse();
            else if (kTranslated.contains(column))
                leaveTranslatedField(column);
            else
                leaveChoice(box);
        });
    }
    // activated, clicked and textEdited fire only on user action, so load's programmatic changes
    // never set m_modified, which closeWithoutSaving asks about.
    connect(m_status, &QComboBox::activated, this, [this] { m_modified = true; });
    connect(m_published, &QCheckBox::clicked, this, [this] { m_modified = true; });
    connect(m_special, &QCheckBox::clicked, this, [this] { m_modified = true; });
    // toggled also fires on programmatic setChecked, so Published follows the stock flag whenever
    // it changes.
    connect(m_stock, &QCheckBox::toggled, this, &RecordEditor::stockToggled);
    connect(m_sorszam, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    connect(m_link, &QLineEdit::textEdited, this, [this] { m_modified = true; });

    // The two net prices take digits and a decimal point; a comma is typed as a point.
    for (QLineEdit* field : {m_netto, m_newNetto})
        acceptNumberKeysOnly(field);
    // Connects a price field's editingFinished to leavePriceField; recompute says whether the
    // price preview is recalculated after normalising.
    const auto priceField = [this](QLineEdit* field, bool recompute) {
        connect(field, &QLineEdit::editingFinished, this, [this, field, recompute] { leavePriceField(field, recompute); });
    };
    priceField(m_netto, false);
    // Only the new net price and the HU (index 0) margin, discount and fixed price recompute,
    // because calculateNewItemsPrice reads only those. m_netto and the SK and CZ fields are only
    // normalised.
    priceField(m_newNetto, true);
    for (int i = 0; i < 3; ++i) {
        priceField(m_margins[i], i == 0);
        priceField(m_discounts[i], i == 0);
        priceField(m_fixed[i], i == 0);
    }
    connect(m_valuta, &QLineEdit::editingFinished, this, &RecordEditor::calculateNewItemsPrice);
    connect(m_site, &QComboBox::activated, this, &RecordEditor::siteChanged);
    // Each level's choice fills the next; activated fires only on user choice, and load calls the
    // handlers itself.
    connect(m_levels[0], &QComboBox::activated, this, &RecordEditor::firstLevelChanged);
    connect(m_levels[1], &QComboBox::activated, this, &RecordEditor::secondLevelChanged);
    connect(m_levels[2], &QComboBox::activated, this, &RecordEditor::thirdLevelChanged);
}

// Snaps typed text to a list item, ignoring case. The loop does not stop at the first hit, so the
// last match wins: with items "Intel" and "INTEL", typing "intel" selects index 1. Empty text, or
// text with no match, is left as typed.
void RecordEditor::leaveChoice(QComboBox* box)
{
    const QString text = box->currentText();
    if (text.isEmpty())
        return;
    int found = -1;
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).toUpper() == text.toUpper())
            found = i;
    }
    if (found >= 0) {
        box->setCurrentIndex(found);
        // The edit text takes the item's own casing, so "intel" becomes "INTEL".
        box->setEditText(box->itemText(found));
    }
}

void RecordEditor::leavePriceField(QLineEdit* field, bool recompute)
{
    // An emptied field becomes "0"; any other text is rewritten by MakeValidNumericValue with the
    // context's separator.
    field->setText(field->text().isEmpty() ? u"0"_s : MakeValidNumericValue(field->text(), m_ctx.separator));
    if (recompute)
        calculateNewItemsPrice();
}

// Snaps the warehouse, derives the currency of its country, and fills or offers to replace VALUTA.
// Without a connection it stops after snapping, so no price is computed.
void RecordEditor::leaveWarehouse()
{
    QComboBox* box = m_choices.value(u"nagyraktar"_s);
    leaveChoice(box);
    if (!m_query)
        return;
    const QString currency = GetValutaFromCountry(GetCountryFromWarehouse2(*m_query, m_ctx, box->currentText()));
    const QString current = m_valuta->text();
    // An empty VALUTA is filled without asking. For example, "HUF" against a derived "EUR" asks,
    // and only Yes writes "EUR".
    if (current.isEmpty()) {
        m_valuta->setText(currency);
    } else if (!currency.isEmpty() && current != currency) {
        // A warehouse of no known country leaves the currency alone.
        if (m_ctx.prompter().askYesNo(u"Valuta is not correct!\r\rCurrent: "_s + current + u"\rNew: "_s + currency
                                      + u"\r\rDo you want to change to the new one?"_s))
            m_valuta->setText(currency);
    }
    // The price is recomputed even when the user keeps the old currency.
    calculateNewItemsPrice();
}

// Updates a translated field's button. It shows "Fordítás (0)" for empty text or no connection;
// otherwise CheckTranslation sets it for the text.
void RecordEditor::leaveTranslatedField(const QString& column)
{
    QComboBox* box = m_choices.value(column);
    if (!m_loading)
        leaveChoice(box);
    // The key must match the one buildFieldsPanel inserts, "Fordítás " plus the column name.
    QPushButton* button = m_buttons.value(u"Fordítás "_s + column);
    if (box->currentText().isEmpty() || !m_query)
        button->setText(u"Fordítás (0)"_s);
    else
        CheckTranslation(*m_query, m_ctx.prompter(), button, box->currentText());
}

// Needs text in the field first; garancia and extra_mezo get the message with an exclamation mark.
void RecordEditor::openTranslation(const QString& column)
{
    const QString text = m_choices.value(column)->currentText();
    if (text.isEmpty()) {
        const bool bang = column == QLatin1String("garancia") || column == QLatin1String("extra_mezo");
        m_ctx.prompter().message(bang ? u"Enter Text First!"_s : u"Enter Text First"_s);
        return;
    }
    {
        TranslationWindow window(m_ctx, this);
        window.setFieldName(column);
        window.setSourceText(text);
        window.AddLanguagesThenClick();
        window.exec();
    }
    if (m_query)
        CheckTranslation(*m_query, m_ctx.prompter(), m_buttons.value(u"Fordítás "_s + column), text);
}

// Ticking "Raktáron" forces Published on and locks it; unticking unlocks Published but leaves it
// ticked.
void RecordEditor::stockToggled(bool checked)
{
    if (checked)
        m_published->setChecked(true);
    m_published->setEnabled(!checked);
}

// Shows the price RowClicked gives for the shown id and the site name in lower case ("HU" becomes
// "hu"). An index below 0 means the site list is empty.
void RecordEditor::siteChanged()
{
    if (!m_query || m_site->currentIndex() < 0)
        return;
    m_price->setText(RowClicked(*m_query, m_ctx, shownId(), m_site->currentText().toLower()));
}

// Previews the HU price of the new item from the new net price, currency, warehouse and the HU
// margin, discount and fixed price. A conversion error is shown in the label as "NA (reason)"; an
// SQL error is reported and the label keeps its old text.
void RecordEditor::calculateNewItemsPrice()
{
    const QString warehouse = m_choices.value(u"nagyraktar"_s)->currentText();
    // A warehouse of one character or less, "0", or no connection leaves the label unchanged; for
    // example, "A" returns here.
    if (warehouse.size() <= 1 || warehouse == QLatin1String("0") || !m_query)
        return;
    // An empty VALUTA is priced as EUR, and a new net price of "0" is passed as empty text.
    const QString currency = m_valuta->text().isEmpty() ? u"EUR"_s : m_valuta->text();
    const QString net = m_newNetto->text() == QLatin1String("0") ? QString() : m_newNetto->text();
    try {
        const QString price = CalculatePrice(*m_query, m_ctx, currency, net, warehouse, m_margins[0]->text(),
                                             m_discounts[0]->text());
        m_price->setText(formatPriceLabel(u"hu"_s, price, m_fixed[0]->text(), m_ctx.separator));
    } catch (const NumberConversionError& e) {
        m_price->setText(u"NA ("_s + e.reason() + QLatin1Char(')'));
    } catch (const SqlError& e) {
        Exception_Found(m_ctx.prompter(), e);
    }
}

// Refills level 1 or 2 from the children of the parent name one level up. For level 2 the parent
// is looked up at level "1". The box is reset to a disabled "Select"; resetting level 1 also
// resets level 3, and the FIX button stays off until thirdLevelChanged.
void RecordEditor::fillLevel(int level, const QString& parentName)
{
    QComboBox* box = m_levels[level];
    const QString parentLevel = QString::number(level - 1);
    const QString parentId = GetCategoryIDFromNameAndLevel(*m_query, m_ctx.prompter(), parentName, parentLevel);
    // ordinal[level - 1] names the parent's level: "First" when filling level 1, "Second" when
    // filling level 2.
    const QStringList ordinal{u"First"_s, u"Second"_s};
    box->clear();
    box->addItem(u"Select"_s);
    box->setEnabled(false);
    if (level == 1) {
        m_levels[2]->clear();
        m_levels[2]->addItem(u"Select"_s);
        m_levels[2]->setEnabled(false);
    }
    m_buttons.value(u"FIX Category Associations"_s)->setEnabled(false);
    if (parentId == QLatin1String("-1")) {
        m_ctx.prompter().message(u"Can't find "_s + ordinal[level - 1] + u" LEVEL category unique ID"_s);
        return;
    }
    const std::optional<QStringList> names = ChildCategoryNames(*m_query, m_ctx.prompter(), level, parentId);
    // A missing list returns quietly, leaving the box disabled with only "Select".
    if (!names)
        return;
    if (names->isEmpty()) {
        m_ctx.prompter().message(u"No Child categories for "_s + ordinal[level - 1] + u" LEVEL category: "_s + parentName);
        return;
    }
    // "Select" stays at index 0, so the children start at index 1 and the box opens on "Select".
    box->addItems(*names);
    box->setCurrentIndex(0);
    box->setEnabled(true);
}

// Choosing "Select", or no item, clears both lower levels, disables FIX, and forces "NINCS akció"
// on with "VAN akció" disabled; a real choice enables both radios and fills level 2.
void RecordEditor::firstLevelChanged()
{
    if (m_levels[0]->currentIndex() <= 0) {
        for (int i = 1; i < 3; ++i) {
            m_levels[i]->clear();
            m_levels[i]->addItem(u"Select"_s);
            m_levels[i]->setEnabled(false);
        }
        m_buttons.value(u"FIX Category Associations"_s)->setEnabled(false);
        m_noSale->setEnabled(true);
        m_noSale->setChecked(true);
        m_sale->setEnabled(false);
        return;
    }
    m_noSale->setEnabled(true);
    m_sale->setEnabled(true);
    if (m_query)
        fillLevel(1, m_levels[0]->currentText());
}

void RecordEditor::secondLevelChanged()
{
    // Ignored while disabled, on "Select", or without a connection.
    if (!m_levels[1]->isEnabled() || m_levels[1]->currentIndex() <= 0 || !m_query)
        return;
    fillLevel(2, m_levels[1]->currentText());
}

void RecordEditor::thirdLevelChanged()
{
    // FIX is enabled only for a real third-level choice and an id that does not begin with '-'.
    const bool ok = m_levels[2]->isEnabled() && m_levels[2]->currentIndex() > 0 && !shownId().startsWith(QLatin1Char('-'));
    m_buttons.value(u"FIX Category Associations"_s)->setEnabled(ok);
}

} // namespace vornelda::gui
