/*
 * Describes the warehouse exclusion manager to the generic TableManager: the table, the visible
 * columns, the messages, a site filter, a manufacturer filter, and a rule form with three choices.
 * prepareDetails fills the form's choice lists from the database each time the form opens. It also
 * turns a stored rule's warehouse id into one of the listed items. storedValues converts the three
 * chosen texts back through exclusionValues. ExclusionManager adds only a connection check before
 * NEW.
 */
#include "gui/managers/exclusionmanager.h"

#include "core/base/textcase.h"
#include "core/content/exclusions.h"
#include "core/db/connection.h"
#include "core/seams/prompter.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// These are the positions of the three fields in d.details.fields and in record.values, so they
// must follow the order of the fields list below.
enum Field { WarehouseField, SiteField, ManufacturerField };

// The warehouse item of a rule's warehouse id; "|" + id when the warehouse is no longer listed,
// so an edit keeps the rule's warehouse unless another one is chosen.
QString warehouseItem(const QStringList& items, const QString& id)
{
    // The first item whose warehouseIdOfItem equals id is returned. Without a match the result
    // still contains "|", which prepareDetails takes as already converted.
    for (const QString& item : items)
        if (warehouseIdOfItem(item) == id)
            return item;
    return u"|"_s + id;
}
} // namespace

ManagerDescription exclusionManager()
{
    ManagerDescription d;
    d.caption = u"Exclusion Manager : By Warehouse"_s;
    d.objectName = u"ExclusionManager"_s;
    d.table = exclusionsTable();
    d.columns = titledColumns(exclusionTitles());
    for (int i = 0; i < d.columns.size(); ++i)
        d.columns[i].visible = i == 2 || i == 3 || i == 5;
    d.messages.noRecords = u"No records is the database"_s;
    d.messages.noRecordsToDelete = u"No records is database"_s;
    d.messages.noRecordsToDeleteAll = u"No records in database"_s;
    d.messages.noSelection = u"No record is selected"_s;
    d.messages.deleteQuestion = u"Do you really want to delete the selected records?"_s;
    d.messages.deleteAllQuestion = u"Do you really want to empty the database?"_s;
    d.closeCaption = u"CLOSE"_s;
    d.notConnectedMessage = u"Can't connect to server"_s;
    d.listNotConnectedMessage = u"You are not connected to the server"_s;
    d.size = {760, 420};
    d.filterChoices = {
        {QLatin1String(kExclusionSiteChoice), u"SITE:"_s, [](Query&) { return exclusionSiteChoices(); }, 0,
         exclusionSiteChoices()},
        {QLatin1String(kExclusionManufacturerChoice), u"Manufacturer:"_s,
         [](Query& q) {
             QStringList items;
             try {
                 // A failed manufacturer query is swallowed so the filter still opens. The
                 // prepended "ALL" is always item 0, the choice's starting index.
                 items = exclusionManufacturers(q);
             } catch (const SqlError&) {
                 // The choice then offers "ALL" only.
             }
             items.prepend(u"ALL"_s);
             return items;
         },
         0, {u"ALL"_s}},
    };

    RecordField warehouse = RecordField::of(u"Select Warehouse:"_s, RecordField::Kind::Choice);
    warehouse.typedText = false;
    warehouse.emptyMessage = u"Select a warehouse first"_s;
    RecordField site = RecordField::of(u"Select Site:"_s, RecordField::Kind::Choice);
    site.items = {u"HU"_s, u"SK"_s, u"CZ"_s};
    site.typedText = false;
    // A new rule starts on the first site, HU.
    site.newValue = site.items.first();
    RecordField manufacturer = RecordField::of(u"Select Manufacturer:"_s, RecordField::Kind::Choice);
    manufacturer.typedText = false;
    manufacturer.required = false;
    d.details.caption = u"Record Details [item]"_s;
    d.details.addWord = u"add"_s;
    d.details.editWord = u"edit"_s;
    d.details.saveCaption = u"SAVE"_s;
    d.details.cancelCaption = u"CLOSE"_s;
    d.details.fields = {warehouse, site, manufacturer};
    d.details.size = {420, 0};

    d.prepareDetails = [](Query& q, const TableFilter&, RecordFormDescription& form, RecordData& record,
                          RecordForm::Mode mode) {
        const QStringList warehouses = exclusionWarehouseItems(q);
        const QStringList manufacturers = exclusionManufacturers(q);
        // This runs before the form opens; unlike the filter's query, a failure here is not
        // caught.
        form.fields[WarehouseField].items = warehouses;
        form.fields[ManufacturerField].items = manufacturers;
        QStringList& values = record.values;
        if (mode == RecordForm::Mode::Add) {
            // In add mode an empty value takes the first warehouse or manufacturer. value(0) gives
            // an empty string when the list is empty.
            if (values[WarehouseField].isEmpty())
                values[WarehouseField] = warehouses.value(0);
            if (values[ManufacturerField].isEmpty())
                values[ManufacturerField] = manufacturers.value(0);
        } else if (!values[WarehouseField].contains(QLatin1Char('|'))) {
            // The rule's stored warehouse id, the first time the form opens for it.
            values[WarehouseField] = warehouseItem(warehouses, values[WarehouseField]);
            // The site is upper-cased only together with the first warehouse conversion, so that
            // it matches one of the HU, SK and CZ items.
            values[SiteField] = upperAscii(values[SiteField]);
        }
    };
    // The fields are read by position, and value() gives an empty string for a missing one. The
    // bool argument is not used.
    d.storedValues = [](const AppContext&, const QStringList& typed, bool) {
        return exclusionValues({typed.value(WarehouseField), typed.value(SiteField), typed.value(ManufacturerField)});
    };
    return d;
}

ExclusionManager::ExclusionManager(AppContext& ctx, QWidget* parent) : TableManager(ctx, exclusionManager(), parent) {}

void ExclusionManager::newRecord()
{
    // Without a query there is no connection, so NEW shows the message instead of opening a form
    // with empty choices.
    if (!query()) {
        prompter().message(u"You are not connected to the server"_s);
        return;
    }
    TableManager::newRecord();
}

void openExclusionManager(AppContext& ctx, QWidget* parent)
{
    // The manager lives on the stack, so it is destroyed as soon as exec returns.
    ExclusionManager manager(ctx, parent);
    manager.exec();
}

} // namespace vornelda::gui
