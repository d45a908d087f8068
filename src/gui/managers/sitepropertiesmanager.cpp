/*
 * Builds the site-specific property manager for one product. The table, the grid, the site filter
 * choice and the four-field details form are all bound to the given product id, which
 * prepareDetails and storedValues capture by value. siteItem matches a stored site to the form's
 * items ignoring case, and highlightTextLabelOnFocus runs on each built form.
 * SitePropertiesManager adds a label with the product id, and openSitePropertiesManager runs the
 * window modally.
 */
#include "gui/managers/sitepropertiesmanager.h"

#include "core/base/textcase.h"
#include "core/content/siteproperties.h"

#include <QApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// Indexes of the details fields; they follow the order of d.details.fields.
enum Field { SiteField, TextField, KindField, ProductField };

// The item of `items` that is `site` ignoring letter case; the site in upper case when none is.
QString siteItem(const QStringList& items, const QString& site)
{
    // For example, items {HU, SK} and site "sk" give "SK", while site "pl" matches none and gives
    // "PL".
    for (const QString& item : items)
        if (equalsIgnoreCaseAscii(item, site))
            return item;
    return upperAscii(site);
}

// The "Text:" label is shown blue and bold while the text has the focus.
void highlightTextLabelOnFocus(RecordForm& form)
{
    // Fetched after the form is built; formCreated is called only then.
    QLabel* label = form.fieldLabel(TextField);
    QWidget* text = form.fieldWidget(TextField);
    // The handler sees every application-wide focus change; label is its context object, so the
    // connection ends when the label is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, label, [label, text](QWidget*, QWidget* now) {
        // An empty style sheet restores the default look as soon as focus leaves the text field.
        label->setStyleSheet(now == text ? u"color: blue; font-weight: bold;"_s : QString());
    });
}
} // namespace

ManagerDescription sitePropertiesManager(const QString& productId)
{
    ManagerDescription d;
    d.caption = u"Assign Extra SiteSpecific Property"_s;
    d.objectName = u"SitePropertiesManager"_s;
    d.table = sitePropertiesTable(productId);
    d.columns = titledColumns({u"ID"_s, u"Site"_s, u"Text"_s, u"Product Type ID"_s, u"Product ID"_s});
    // Only Site and Text stay visible; the id, Product Type ID and Product ID columns are hidden.
    for (int hidden : {0, 3, 4})
        d.columns[hidden].visible = false;
    d.messages.noRecords = u"No records in database"_s;
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelection = u"No record selected"_s;
    d.messages.deleteAllQuestion = u"Do you really want to empty the database for product: "_s + productId;
    // Before a connection the site choice offers ALL, HU, SK and CZ; once connected,
    // sitePropertySiteChoices supplies its items.
    d.filterChoices = {{QLatin1String(kSitePropertySiteChoice), QString(), sitePropertySiteChoices, 0,
                        {u"ALL"_s, u"HU"_s, u"SK"_s, u"CZ"_s}}};

    RecordField site = RecordField::of(u"Select Site:"_s, RecordField::Kind::Choice);
    site.typedText = false;
    site.addItemHint = u"Add New Site"_s;
    // New sites added in the form are upper-cased, and an existing record's site cannot be
    // changed.
    site.upperCaseNewItems = true;
    site.editableWhenEditing = false;
    RecordField text = RecordField::of(u"Text:"_s, RecordField::Kind::Memo);
    text.counterSuffix = u" characters entered"_s;
    text.required = false;
    RecordField kind = RecordField::of(QString(), RecordField::Kind::Hidden);
    kind.newValue = u"0"_s;
    // The product id is shown as a label, not typed, and a new record starts with this manager's
    // product.
    RecordField product = RecordField::of(u"Product ID:"_s, RecordField::Kind::Label);
    product.required = false;
    product.newValue = productId;
    d.details.caption = u"Record Details [item]"_s;
    d.details.addWord = u"add"_s;
    d.details.editWord = u"edit"_s;
    d.details.fields = {site, text, kind, product};
    d.details.size = {480, 320};

    d.prepareDetails = [productId](Query& q, const TableFilter&, RecordFormDescription& form, RecordData& record,
                                   RecordForm::Mode) {
        const QStringList sites = sitePropertyFormSites(q);
        form.fields[SiteField].items = sites;
        // An empty site takes the first site offered; a stored one becomes the offered item that
        // matches it ignoring case, e.g. "hu" becomes "HU".
        record.values[SiteField] =
            record.values[SiteField].isEmpty() ? sites.first() : siteItem(sites, record.values[SiteField]);
        // The product field is set to this manager's product each time, whatever the record held.
        record.values[ProductField] = productId;
    };
    d.formCreated = highlightTextLabelOnFocus;
    d.storedValues = [productId](const AppContext&, const QStringList& typed, bool) {
        // Only the site and text come from the form; the product id is the captured one.
        return sitePropertyValues(typed.value(SiteField), typed.value(TextField), productId);
    };
    return d;
}

SitePropertiesManager::SitePropertiesManager(AppContext& ctx, const QString& productId, QWidget* parent)
    : TableManager(ctx, sitePropertiesManager(productId), parent), m_productLabel(addValueLabel(u"productLabel"_s, productId))
{
}

void openSitePropertiesManager(AppContext& ctx, QWidget* parent, const QString& productId)
{
    SitePropertiesManager manager(ctx, productId, parent);
    manager.exec();
}

} // namespace vornelda::gui
