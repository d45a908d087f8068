/*
 * Describes and opens the custom-field windows built on the shared table and pick window kit. Each
 * window's caption, columns, messages, site choices and size come from a description function, and
 * the classes here override only what new and edit do: CustomFieldManager opens
 * CustomFieldRecordWindow for a new or existing definition, while AssignedCustomFieldsManager lets
 * the user pick a definition of the chosen site and assigns it to one product. The list is
 * reloaded after each of these dialogs, after an edit only when it was accepted.
 */
#include "gui/managers/customfieldmanagers.h"

#include "core/base/conventions.h"
#include "core/content/customfields.h"
#include "core/db/connection.h"
#include "core/seams/context.h"
#include "gui/managers/customfieldcategories.h"
#include "gui/managers/customfieldrecord.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// Both managers offer these sites; HU comes first, so index 0 is HU.
const QStringList kSites = {u"HU"_s, u"SK"_s, u"CZ"_s};


} // namespace

// ---- Custom Fields ------------------------------------------------------------------------

ManagerDescription customFieldsManagerDescription()
{
    ManagerDescription d;
    d.caption = u"Custom Fields"_s;
    d.objectName = u"CustomFieldManager"_s;
    d.table = customFieldsManagedTable();
    // Every title but ID is shown, while the full title list still defines the columns.
    QStringList shown = customFieldTitles();
    shown.removeOne(u"ID"_s);
    d.columns = columnsShowing(customFieldTitles(), shown);
    d.messages.noRecords = u"No records in database"_s;
    d.messages.noSelection = u"No record selected"_s;
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelectionToDelete = u"No record is selected"_s;
    d.messages.noRecordsToDeleteAll = u"no records in database"_s;
    d.messages.deleteQuestion = u"Do you really want to delete the selected item?"_s;
    d.messages.deleteAllQuestion = u"Do you really want to empty the database"_s;
    d.siteItems = kSites;
    d.searchField = true;
    d.closeCaption = u"CLOSE"_s;
    d.notConnectedMessage = u"Can't connect to server"_s;
    d.size = {760, 440};
    return d;
}

CustomFieldManager::CustomFieldManager(AppContext& ctx, QWidget* parent)
    : TableManager(ctx, customFieldsManagerDescription(), parent)
{
}

QString CustomFieldManager::site() const
{
    return filter().site.toLower();
}

void CustomFieldManager::newRecord()
{
    if (!query())
        return;
    CustomFieldRecord record;
    // A new record takes its id from context().unique_id; the caption gets the lowercased site.
    record.id = QString::number(context().unique_id);
    CustomFieldRecordWindow window(context(), CustomFieldRecordWindow::addCaption(site()), record, this);
    window.exec();
    // Reloaded whether the window was accepted or not.
    listRecords();
}

void CustomFieldManager::editRecord(int row)
{
    if (!query())
        return;
    CustomFieldRecord record;
    record.id = value(row, u"cf_id"_s);
    record.title = value(row, u"cf_title"_s);
    record.name = value(row, u"cf_name"_s);
    // Items and values are stored as single text columns and split into lists by
    // customFieldListItems.
    record.cartAttribute = StrToBool(value(row, u"cf_cart_atribute"_s));
    record.items = customFieldListItems(value(row, u"cf_items"_s));
    record.values = customFieldListItems(value(row, u"cf_values"_s));
    // After an accepted edit and reload, std::min keeps the row in range: editing row 9 when the
    // list now has 5 rows selects row 4.
    CustomFieldRecordWindow window(context(), CustomFieldRecordWindow::editCaption(site()), record, this);
    // The saved values show at once, keeping the row chosen.
    if (window.exec() == QDialog::Accepted && listRecords())
        setCurrentRow(std::min(row, rowCount() - 1));
}

// ---- Assign Custom Field [site] -------------------------------------------------------------

PickDescription customFieldPickDescription(const QString& site)
{
    PickDescription d;
    // The case-insensitive replace turns the word in brackets into the site, so for "hu" the
    // caption becomes "Assign Custom Field [hu]"; no other word of the caption contains "site".
    d.caption = QString(u"Assign Custom Field [site]"_s).replace(u"site"_s, site, Qt::CaseInsensitive);
    d.objectName = u"CustomFieldPickWindow"_s;
    d.columns = columnsShowing(customFieldTitles(), {u"TITLE"_s, u"NAME"_s, u"ITEMS"_s, u"VALUES"_s});
    d.searchLabel = u"Filter:"_s;
    d.noRecords = u"No records listed. you can't select anything"_s;
    d.noSelection = u"No item is selected. First select one"_s;
    d.notConnectedMessage = u"Can't connect to mysql server"_s;
    // The site is captured by value, and only the filter's search text is used, so the pick
    // window's own site setting has no effect on the list.
    d.list = [site](Query& query, const TableFilter& filter) {
        query.exec(customFieldsPickStatement(site, filter.search));
    };
    d.size = {700, 420};
    return d;
}

// ---- Assigned Custom Fields|item ------------------------------------------------------------

ManagerDescription assignedCustomFieldsDescription(const QString& productId)
{
    ManagerDescription d;
    // For product id 123 the caption becomes "Assigned Custom Fields|123"; no other word contains
    // "item".
    d.caption = QString(u"Assigned Custom Fields|item"_s).replace(u"item"_s, productId, Qt::CaseInsensitive);
    d.objectName = u"AssignedCustomFieldsManager"_s;
    d.table = productCustomFieldsManagedTable(productId);
    d.columns = columnsShowing(productCustomFieldTitles(), {u"Name"_s, u"SITE"_s});
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelection = u"No record selected"_s;
    d.messages.noRecordsToDeleteAll = u"No records in database."_s;
    d.messages.deleteQuestion = u"Do you really want to delete the selected item?"_s;
    d.messages.deleteAllQuestion = u"Do you really want to empty the database"_s;
    // Assignments can only be added or deleted, not edited.
    d.hiddenCommands = {GridCommand::Edit};
    d.siteItems = kSites;
    d.searchField = true;
    d.closeCaption = u"CLOSE"_s;
    d.notConnectedMessage = u"Can't connect to database"_s;
    d.size = {560, 380};
    return d;
}

AssignedCustomFieldsManager::AssignedCustomFieldsManager(AppContext& ctx, const QString& productId, QWidget* parent)
    : TableManager(ctx, assignedCustomFieldsDescription(productId), parent), m_productId(productId)
{
}

void AssignedCustomFieldsManager::newRecord()
{
    if (!query())
        return;
    // The picker lists definitions of the site chosen in this manager, and the assignment is
    // stored for that same site.
    const QString site = filter().site.toLower();
    PickWindow pick(context(), customFieldPickDescription(site), this);
    pick.exec();
    // Closing the picker without a pick assigns nothing, but the list is still reloaded.
    if (pick.picked())
        AssignCustomFieldToProduct(*query(), prompter(), pick.pickedValue(u"cf_id"_s), pick.pickedValue(u"cf_name"_s),
                                   m_productId, site);
    listRecords();
}

// ---- Opening ----------------------------------------------------------------------------------

void openCustomFieldsManager(AppContext& ctx, QWidget* parent)
{
    CustomFieldManager manager(ctx, parent);
    manager.exec();
}

void openAssignedCustomFields(AppContext& ctx, QWidget* parent, const QString& productId)
{
    AssignedCustomFieldsManager manager(ctx, productId, parent);
    // The record editor opens it on "HU" with an empty search.
    if (manager.siteChoice())
        manager.siteChoice()->setCurrentIndex(0);
    manager.exec();
}

void openCategoryCustomFields(AppContext& ctx, QWidget* parent)
{
    CategoryCustomFieldsWindow window(ctx, parent);
    window.exec();
}

} // namespace vornelda::gui
