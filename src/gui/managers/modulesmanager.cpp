/*
 * Builds the modules manager on the table-manager kit. modulesManagerDescription fills a
 * ManagerDescription with the grid columns, the messages, product and position filter choices, a
 * search field, site choices and a six-field details form. It also wires prepareModuleWindow and
 * moduleStoredValues into that description. ModulesManager adds two behaviours to TableManager:
 * its constructor keeps the caption in step with the site choice and can preselect a given
 * product, and NEW is refused while the product choice holds the all item. openModulesManager runs
 * one such window modally.
 */
#include "gui/managers/modulesmanager.h"

#include "core/base/textcase.h"
#include "core/content/modules.h"
#include "core/seams/prompter.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// The fields of the module window, in the order of the table's value columns.
enum ModuleField { Position, Title, ShowTitle, Content, Kind, Product };

// One name is shared by the filter choice description, the constructor's lookup and newRecord's
// check, so all three reach the same combo box.
QString productChoiceName()
{
    return QString::fromLatin1(kModuleProductChoice);
}

// Returns a copy with required cleared; all six module fields go through it, so none is refused
// for being empty.
RecordField optional(RecordField field)
{
    field.required = false;
    return field;
}

// Before the module window opens: the positions of the site's table, the caption with the
// mode and the site, and for a new module the first position and the chosen product.
void prepareModuleWindow(Query& query, const TableFilter& filter, RecordFormDescription& form, RecordData& record,
                         RecordForm::Mode mode)
{
    // The site and product id chosen in the window's filter; only these two are used below.
    const ModuleFilter chosen = moduleFilterOf(filter);
    const bool adding = mode == RecordForm::Mode::Add;
    // The form's fields are indexed by ModuleField, so d.details.fields must keep that enum's
    // order.
    RecordField& position = form.fields[Position];
    // Add and edit take their positions from different routines, both for the chosen site only.
    position.items = adding ? NewModulePositions(query, chosen.site) : EditModulePositions(query, chosen.site);
    // The caption keeps its [item] part; for site HU it reads "Item Details [item] (HU)".
    form.caption = u"Item Details [item] ("_s + chosen.site + u")"_s;
    if (adding) {
        // Only empty values are filled, because prepareDetails runs again when the form reopens
        // after a refused value and must keep what was typed; value(0) gives an empty string when
        // the site has no positions.
        if (record.values.value(Position).isEmpty())
            record.values[Position] = position.items.value(0);
        if (record.values.value(Product).isEmpty())
            record.values[Product] = chosen.productId;
    } else {
        // A stored show-title value is made fit for the check box: empty or "0" stays "0", and
        // anything else, e.g. "2", becomes "1".
        const QString shown = record.values.value(ShowTitle);
        record.values[ShowTitle] = shown.isEmpty() || shown == QLatin1String("0") ? u"0"_s : u"1"_s;
    }
}

} // namespace

ManagerDescription modulesManagerDescription()
{
    ManagerDescription d;
    d.caption = u"Modules Manager [hu]"_s;
    d.objectName = u"ModulesManager"_s;
    d.table = modulesTable();
    // Seven grid columns against six form fields: the id comes first, so the six value columns
    // follow it in ModuleField order.
    d.columns = titledColumns({u"ID"_s, u"Position"_s, u"Caption"_s, u"Caption Visible"_s, u"Text"_s,
                               u"Product Type ID"_s, u"Product ID"_s});
    // Column 0 (ID) and column 5 (Product Type ID) are hidden.
    d.columns[0].visible = false;
    d.columns[5].visible = false;
    // Column 4 is the Text column, widened for module content.
    d.columns[4].width = 260;
    d.messages.noRecords = u"No records in database"_s;
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelection = u"No record is selected"_s;
    d.messages.noSelectionToDelete = u"No record selected"_s;
    d.messages.deleteQuestion = u"Do you really want to delete module with id: "_s;
    d.messages.deleteQuestionKeyColumn = u"mod_id"_s;
    d.messages.deleteAllQuestion = u"Do you really want to empty the database?"_s;
    // Both choices offer only the all item until a connection reads their items; the position
    // items are always read with "hu", whatever site is chosen.
    d.filterChoices = {
        {productChoiceName(), u"Product:"_s, [](Query& q) { return ModuleProductChoices(q); }, 0,
         {QString::fromLatin1(kModuleAllChoice)}},
        {QString::fromLatin1(kModulePositionChoice), u"Position:"_s,
         [](Query& q) { return ModulePositionChoices(q, u"hu"_s); }, 0, {QString::fromLatin1(kModuleAllChoice)}},
    };
    d.searchField = true;
    d.searchLabel = u"Text:"_s;
    // A non-empty list gives the window a site choice; siteDefault stays 0, so HU is chosen at
    // opening.
    d.siteItems = {u"HU"_s, u"SK"_s, u"CZ"_s};
    d.size = {900, 480};

    RecordField position = optional(RecordField::of(u"Select Module Position:"_s, RecordField::Kind::Choice));
    position.typedText = false;
    position.addItemHint = u"Add New Module Position"_s;
    RecordField shown = optional(RecordField::of(u"Show Module Title"_s, RecordField::Kind::Check));
    // A new module shows its title unless the box is cleared.
    shown.newValue = u"1"_s;
    RecordField content = optional(RecordField::of(u"Content:"_s, RecordField::Kind::Memo));
    content.counterSuffix = u" characters entered"_s;
    content.textCommands = {{u"Clean Code"_s, CleanCode}};
    // The hidden kind field is stored as "0" for a new module.
    RecordField kind = optional(RecordField::of(QString(), RecordField::Kind::Hidden));
    kind.newValue = u"0"_s;
    // The field order here is the one the table's value columns and ModuleField use.
    d.details.fields = {position, optional(RecordField::of(u"Module Title:"_s)), shown, content, kind,
                        optional(RecordField::of(QString(), RecordField::Kind::Hidden))};
    d.details.addWord = u"add"_s;
    d.details.editWord = u"edit"_s;
    d.details.saveCaption = u"Save"_s;
    d.details.cancelCaption = u"Close"_s;
    d.details.size = {560, 460};
    d.prepareDetails = prepareModuleWindow;
    d.storedValues = [](const AppContext&, const QStringList& typed, bool) { return moduleStoredValues(typed); };
    return d;
}

ModulesManager::ModulesManager(AppContext& ctx, const QString& productId, QWidget* parent)
    : TableManager(ctx, modulesManagerDescription(), parent)
{
    // The caption names the shop whose modules are listed.
    connect(siteChoice(), &QComboBox::currentTextChanged, this,
            [this](const QString& site) { setWindowTitle(u"Modules Manager ["_s + lowerAscii(site) + u"]"_s); });
    // Preselection needs a product id, the product choice and a connection; without one the choice
    // holds only the fixed all item.
    QComboBox* products = filterChoice(productChoiceName());
    if (productId.isEmpty() || !products || !isConnected())
        return;
    // A product not yet listed, e.g. that of a record not saved yet, is inserted at index 1, right
    // after the all item at index 0.
    int index = products->findText(productId, Qt::MatchExactly);
    if (index < 0) {
        products->insertItem(1, productId);
        index = 1;
    }
    products->setCurrentIndex(index);
}

void ModulesManager::newRecord()
{
    // Under the all item there is no product id for the new module's hidden Product field, so a
    // message is shown and no form opens.
    if (filter().choice(productChoiceName()) == QLatin1String(kModuleAllChoice)) {
        prompter().message(u"Modult csak termék mellé lehet létrehozni. Elõbb meg kell jelölni egy termék id-t"_s);
        return;
    }
    TableManager::newRecord();
}

void openModulesManager(AppContext& ctx, QWidget* parent, const QString& productId)
{
    // The manager lives on the stack for the modal exec() and is destroyed on return, which closes
    // its connection.
    ModulesManager manager(ctx, productId, parent);
    manager.exec();
}

} // namespace vornelda::gui
