// The record editor's save and close, the component and status commands and the side windows.
#include "gui/editor/recordeditor.h"

#include "core/base/conventions.h"
#include "core/categories/categories.h"
#include "core/categories/categoryinfo.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/specs/fieldlists.h"
#include "core/specs/templates.h"
#include "gui/dialogs/openaddress.h"
#include "gui/editor/componentdialogs.h"
#include "gui/session/guisession.h"
#include "gui/managers/categorymanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

// Builds a Record from the widgets. Each combo box writes into the field of the same name where
// Record has one; field() returns null for the others, which are skipped.
Record RecordEditor::formRecord() const
{
    Record r;
    r.id = shownId();
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        if (QString* f = r.field(it.key()))
            *f = it.value()->currentText();
    }
    r.sorszam = m_sorszam->text();
    r.beszerzesi_link = m_link->text();
    // Without a selected status the record gets an empty status.
    r.status = m_status->currentIndex() >= 0 ? m_status->currentText() : QString();
    r.netto_darabar = m_netto->text();
    r.uj_netto_darabar = m_newNetto->text();
    // Price groups are saved as "HU|SK|CZ", for example "5|3|" when CZ is blank; load splits them
    // back on '|'.
    auto joined = [](const std::array<QLineEdit*, 3>& fields) -> QString {
        return fields[0]->text() + u"|"_s + fields[1]->text() + u"|"_s + fields[2]->text();
    };
    r.tobbletnyeresegek = joined(m_margins);
    r.kedvezmenyek = joined(m_discounts);
    r.fix_ar = joined(m_fixed);
    r.publish = BoolToStr(m_published->isChecked());
    r.onspecial = BoolToStr(m_special->isChecked());
    r.raktaron = BoolToStr(m_stock->isChecked());
    r.valuta = m_valuta->text();
    return r;
}

// Category names are sent only when all three levels are enabled; otherwise they stay empty. Sale
// counts only when its radio is enabled and checked.
CategoryChoice RecordEditor::categoryChoice() const
{
    CategoryChoice c;
    if (m_levels[0]->isEnabled() && m_levels[1]->isEnabled() && m_levels[2]->isEnabled()) {
        c.first = m_levels[0]->currentText();
        c.second = m_levels[1]->currentText();
        c.third = m_levels[2]->currentText();
    }
    c.sale = m_sale->isEnabled() && m_sale->isChecked();
    return c;
}

// Saves and closes. A title that gives no save mode does nothing; no connection shows a message;
// in Edit mode the stored record is checked for others' changes first.
void RecordEditor::saveAndClose()
{
    const std::optional<SaveMode> mode = saveModeOfCaption(windowTitle());
    if (!mode)
        return;
    if (!m_query || !m_conn->isConnected()) {
        m_ctx.prompter().message(u"Not connected to server."_s);
        return;
    }
    if (m_mode == Mode::Edit && !mayOverwriteStored())
        return;
    // SaveRecord receives the mode from the caption, so Add and Clone both save as Add.
    const SaveOutcome outcome = SaveRecord(m_ctx, *m_query, formRecord(), categoryChoice(), *mode);
    if (!outcome.saved())
        return; // refused or failed: the window stays open with everything typed
    m_savedId = outcome.id;
    // After an Add the label shows the new id, so later shownId calls use it.
    if (*mode == SaveMode::Add && !outcome.id.isEmpty())
        m_id->setText(outcome.id);
    QDialog::accept();
}

// Offers to save when modified; after Yes, a failed save keeps the window open. Otherwise it
// deletes what is stored under m_ctx.unique_id and closes.
void RecordEditor::closeWithoutSaving()
{
    if (m_modified && m_ctx.prompter().askYesNo(u"You made mofifications, do you want to save them?"_s)) {
        saveAndClose();
        return;
    }
    if (m_query)
        DeleteWithId(*m_query, m_ctx.prompter(), m_ctx.unique_id);
    // The base reject is called directly, because RecordEditor::reject would call this method
    // again.
    QDialog::reject();
}

void RecordEditor::reject()
{
    // Escape and the window's close box leave like "Close without Saving", so nothing typed is
    // dropped without the question and no copy stays under the clone key.
    closeWithoutSaving();
}

// modifyComponent may rewrite text and returns false when nothing is to change; the result is
// selected when listed, and shown as typed when not.
void RecordEditor::modifyComponentField(const QString& column)
{
    QComboBox* box = m_choices.value(column);
    QString text = box->currentText();
    const QStringList stored = m_session.valueLists().items(FieldLists::listNameOfColumn(column));
    if (!modifyComponent(this, m_ctx.prompter(), column, stored, text))
        return;
    box->setCurrentIndex(box->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    box->setEditText(text);
    m_modified = true;
}

// Keeps asking until a non-empty name is given; cancel or "exit" stops. An existing exact match is
// selected; a new name is inserted at the top, in this window only.
void RecordEditor::addStatus()
{
    QString value;
    for (;;) {
        const std::optional<QString> answer = m_ctx.prompter().askText(u"New Item"_s, u"Enter new item name: "_s, QString());
        if (!answer || *answer == QLatin1String("exit"))
            return;
        if (!answer->isEmpty()) {
            value = *answer;
            break;
        }
    }
    const int existing = m_status->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (existing >= 0) {
        m_status->setCurrentIndex(existing);
    } else {
        m_status->insertItem(0, value);
        m_status->setCurrentIndex(0);
    }
    m_modified = true;
}

void RecordEditor::fixCategoryAssociations()
{
    if (!m_query)
        return;
    // The Categories count is refreshed only when the fix succeeds.
    if (FixCategoryAssociations(m_ctx, *m_query, shownId(), categoryChoice()))
        m_buttons.value(u"Categories"_s)->setText(u"Categories ("_s + CountAssignedCategories(m_ctx, shownId()) + u")"_s);
}

// Passes the form's values, shaped by the Template helpers, and the HU margin and discount to the
// category manager. The count it returns is written on the button.
void RecordEditor::openCategories()
{
    const Record r = formRecord();
    info8 info;
    info.gy = r.gyarto;
    info.kijelzo = Template_Kijelzo(r.kijelzo);
    info.gcard = Template_GCard(r.grafikus_kartya);
    info.os = Template_Numbered(r.operacios_rendszer, 2);
    info.bill = Template(r.billentyuzet, 12);
    info.merevl = Template_Merevlemez(r.merevlemez);
    info.cpu = Template_Processzor(r.processzor);
    info.val = r.valuta;
    info.uj_netto = r.uj_netto_darabar;
    info.kedv = m_discounts[0]->text();
    info.tnyereseg = m_margins[0]->text();
    info.n_raktar = r.nagyraktar;
    info.nev = r.nev;
    const QString count = CategoryManager::openProductMode(m_ctx, shownId(), info,
                                                           m_session.valueLists().items(u"gyarto"_s), this);
    m_buttons.value(u"Categories"_s)->setText(u"Categories ("_s + count + u")"_s);
}

void RecordEditor::showLinkInBrowser()
{
    const QString link = m_link->text();
    if (link.isEmpty()) {
        m_ctx.prompter().message(u"Legalább írj be valamit mielõtt idekattintasz! :)"_s);
        return;
    }
    // fromUserInput accepts a bare host name as typed by adding a scheme.
    openAddress(m_ctx.prompter(), QUrl::fromUserInput(link));
}

} // namespace vornelda::gui
