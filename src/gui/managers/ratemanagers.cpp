#include "gui/managers/ratemanagers.h"

#include "core/pricing/ratetables.h"
#include "core/seams/context.h"

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
// The value box of the three details windows: "0" when left empty, and a value of "0"
// can't be saved.
RecordField valueField(const QString& label)
{
    RecordField field = RecordField::of(label);
    field.newValue = u"0"_s;
    field.emptyValue = u"0"_s;
    field.rejected = {u"0"_s};
    return field;
}
} // namespace

ManagerDescription exchangeRatesManager()
{
    ManagerDescription d;
    d.caption = u"SET Exchange Rates"_s;
    d.objectName = u"ExchangeRateManager"_s;
    d.table = exchangeRatesTable();
    d.columns = titledColumns({u"ID"_s, u"FROM"_s, u"TO"_s, u"VALUE"_s});
    d.messages.noRecords = u"No records in database"_s;
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelection = u"No record selected"_s;
    d.messages.deleteQuestion = u"Do you want to delete the selected record?"_s;
    d.messages.deleteAllQuestion = u"Empty database?"_s;
    d.details.fields = {RecordField::of(u"FROM:"_s), RecordField::of(u"TO:"_s), valueField(u"VALUE:"_s)};
    d.details.invalidMessage = u"Valamelyik mezo nem megfelelo"_s;
    d.storedValues = [](const AppContext& ctx, const QStringList& typed, bool newRecord) {
        return exchangeRateValues(typed, newRecord, ctx.separator);
    };
    return d;
}

ManagerDescription taxesManager()
{
    ManagerDescription d;
    d.caption = u"Taxes"_s;
    d.objectName = u"TaxManager"_s;
    d.table = taxesTable();
    d.columns = titledColumns({u"ID"_s, u"Country"_s, u"Value"_s});
    d.messages.noRecords = u"No records in database."_s;
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelection = u"No record is selected"_s;
    d.messages.deleteQuestion = u"Delete record?"_s;
    d.messages.deleteAllQuestion = u"Delete all records?"_s;
    d.details.fields = {RecordField::of(u"COUNTRY: "_s), valueField(u"VALUE (%):"_s)};
    return d;
}

ManagerDescription profitMarginsManager()
{
    ManagerDescription d;
    d.caption = u"Profit Margins"_s;
    d.objectName = u"ProfitMarginManager"_s;
    d.table = profitMarginsTable();
    d.columns = titledColumns({u"ID"_s, u"FROM Country"_s, u"TO Country"_s, u"VALUE (%)"_s});
    d.messages.noRecords = u"No records in database"_s;
    d.messages.noRecordsToDelete = u"No records in database"_s;
    d.messages.noSelection = u"No record is selected"_s;
    d.messages.deleteQuestion = u"Delete selected record?"_s;
    d.messages.deleteAllQuestion = u"Delete all records?"_s;
    d.details.fields = {RecordField::of(u"FROM:"_s), RecordField::of(u"TO:"_s), valueField(u"VALUE (%): "_s)};
    return d;
}

void openManager(AppContext& ctx, const ManagerDescription& description, QWidget* parent)
{
    TableManager manager(ctx, description, parent);
    manager.exec();
}

} // namespace vornelda::gui
