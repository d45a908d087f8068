// The exchange-rate, tax and profit-margin managers and their details windows.
#include "gui/mainwindow/commands.h"
#include "gui/composition/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/managers/ratemanagers.h"

#include "core/db/connection.h"
#include "nextmodal.h"
#include "support/testdb.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::gui;
using vornelda::test::DbTest;
using vornelda::test::onNextModal;

namespace {

// One manager's expectations: how to build it, its menu command, its table and key, its captions,
// column titles, form labels, the texts of each prompt, and the values to type and expect stored.
struct RateCase {
    // A factory rather than a stored value, so that each test builds a fresh description.
    std::function<ManagerDescription()> describe;
    const char* command;
    QString table, key;
    QStringList columns; // value columns
    QString caption;
    QStringList titles;
    QStringList labels;
    // The three managers word these prompts differently, and each is kept as it is.
    QString noRecordsEdit, noRecordsDelete, noSelection, deleteQuestion, deleteAllQuestion;
    QString invalidMessage; // "" when Save refuses silently
    // The typed lists are entered into the form, and the stored lists are what the table must then
    // hold. For example, exchange rates typed as "huf", "eur", "0,0031" are stored as "HUF",
    // "EUR", "0.0031", while taxes typed as "20,0" are stored as "20".
    QStringList typedNew, storedNew, typedEdit, storedEdit;
};

// The vector is built once, on first use, and shared by every test that loops over it.
const std::vector<RateCase>& rateCases()
{
    // The edit cases include apostrophes, and the exchange-rate value "1 234,5" includes a space
    // and a decimal comma. It is expected back as 1234.5.
    static const std::vector<RateCase> cases = {
        {exchangeRatesManager, vornelda::gui::cmd::SetExchangeRates, u"exchange_rates"_s, u"er_id"_s,
         {u"er_from"_s, u"er_to"_s, u"er_value"_s}, u"SET Exchange Rates"_s,
         {u"ID"_s, u"FROM"_s, u"TO"_s, u"VALUE"_s}, {u"FROM:"_s, u"TO:"_s, u"VALUE:"_s},
         u"No records in database"_s, u"No records in database"_s, u"No record selected"_s,
         u"Do you want to delete the selected record?"_s, u"Empty database?"_s, u"Valamelyik mezo nem megfelelo"_s,
         {u"huf"_s, u"eur"_s, u"0,0031"_s}, {u"HUF"_s, u"EUR"_s, u"0.0031"_s},
         {u"huf"_s, u"O'Neil"_s, u"1 234,5"_s}, {u"huf"_s, u"O'Neil"_s, u"1234.5"_s}},
        {taxesManager, vornelda::gui::cmd::SetTaxes, u"taxes"_s, u"tax_id"_s, {u"tax_country"_s, u"tax_value"_s},
         u"Taxes"_s, {u"ID"_s, u"Country"_s, u"Value"_s}, {u"COUNTRY: "_s, u"VALUE (%):"_s},
         u"No records in database."_s, u"No records in database"_s, u"No record is selected"_s, u"Delete record?"_s,
         u"Delete all records?"_s, QString(), {u"h'u"_s, u"27"_s}, {u"h'u"_s, u"27"_s}, {u"sk"_s, u"20,0"_s},
         {u"sk"_s, u"20"_s}},
        {profitMarginsManager, vornelda::gui::cmd::SetProfitMargins, u"profit_margins"_s, u"profit_id"_s,
         {u"profit_from"_s, u"profit_to"_s, u"profit_value"_s}, u"Profit Margins"_s,
         {u"ID"_s, u"FROM Country"_s, u"TO Country"_s, u"VALUE (%)"_s}, {u"FROM:"_s, u"TO:"_s, u"VALUE (%): "_s},
         u"No records in database"_s, u"No records in database"_s, u"No record is selected"_s,
         u"Delete selected record?"_s, u"Delete all records?"_s, QString(), {u"de"_s, u"hu"_s, u"15"_s},
         {u"de"_s, u"hu"_s, u"15"_s}, {u"D'E"_s, u"HU"_s, u"12.5"_s}, {u"D'E"_s, u"HU"_s, u"12.5"_s}},
    };
    return cases;
}

// Reads every field of the form, in field order.
QStringList formTexts(const RecordForm* form)
{
    QStringList texts;
    for (int i = 0; i < form->fieldCount(); ++i)
        texts.append(form->fieldText(i));
    return texts;
}

// Reads each field's label text, in field order.
QStringList formLabels(const RecordForm* form)
{
    QStringList labels;
    for (int i = 0; i < form->fieldCount(); ++i)
        labels.append(form->fieldLabel(i)->text());
    return labels;
}

// Sets only as many fields as texts are given, starting at the first field. Any later fields keep
// what they had.
void fill(RecordForm* form, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        form->setFieldText(i, texts[i]);
}

// Fixture whose only helper reads a rate table back as text.
class RateManagersTest : public DbTest {
protected:
    // The rows of a table, oldest first, each as its value columns joined by "|".
    QStringList rows(const RateCase& c)
    {
        // The columns and the ordering key come from the case. Rows are ordered by key and each
        // row is joined by "|". An empty table gives an empty list.
        const QString joined = db->scalar(u"SELECT GROUP_CONCAT(CONCAT_WS('|', %1) ORDER BY %2 SEPARATOR '\\n') FROM %3;"_s
                                              .arg(c.columns.join(u", "_s), c.key, c.table));
        return joined.isEmpty() ? QStringList() : joined.split(u'\n');
    }
};

} // namespace

TEST_F(RateManagersTest, AddEditAndDeleteInEachManager)
{
    // Runs the same script for each manager. SCOPED_TRACE adds the manager's caption to any
    // failure.
    for (const RateCase& c : rateCases()) {
        SCOPED_TRACE(c.caption.toStdString());
        // The prompter belongs to the fixture, so what it recorded for the previous manager is
        // cleared first.
        prompter.messages.clear();
        prompter.questions.clear();
        TableManager m(*ctx, c.describe());
        EXPECT_EQ(m.windowTitle(), c.caption);
        EXPECT_EQ(m.rowCount(), 0);
        for (int i = 0; i < c.titles.size(); ++i) {
            EXPECT_EQ(m.model()->headerData(i, Qt::Horizontal).toString(), c.titles[i]);
            // Unlike the modules grid, no column is hidden, not even the ID.
            EXPECT_FALSE(m.grid()->isColumnHidden(i));
        }

        // An empty table: each command says so and asks nothing.
        m.editClicked();
        m.deleteClicked();
        m.deleteAllClicked();
        // DELETE ALL on an empty table reports the same message as DELETE.
        EXPECT_EQ(prompter.messages, (QStringList{c.noRecordsEdit, c.noRecordsDelete, c.noRecordsDelete}));
        prompter.messages.clear();

        // NEW: the clone key in the label, empty fields but the value "0"; Save refuses an
        // empty field and the value "0" (an emptied value box becomes "0").
        bool checked = false;
        // Save is tried four times. The first three attempts, with empty fields, the value "0" and
        // an emptied value box, must each leave the form open. The fourth, with valid values,
        // closes it.
        onNextModal<RecordForm>([&](RecordForm* form) {
            EXPECT_EQ(form->windowTitle(), u"Record Details [Add]"_s);
            EXPECT_EQ(form->idLabel()->text(), QString::number(ctx->unique_id));
            EXPECT_EQ(formLabels(form), c.labels);
            // Every field starts empty except the last, the value, which starts as "0".
            QStringList start(c.labels.size() - 1, QString());
            start.append(u"0"_s);
            EXPECT_EQ(formTexts(form), start);
            QTest::mouseClick(form->saveButton(), Qt::LeftButton); // empty fields
            EXPECT_TRUE(form->isVisible());
            QStringList typed = c.typedNew;
            typed.last() = u"0"_s;
            fill(form, typed);
            QTest::mouseClick(form->saveButton(), Qt::LeftButton); // value "0"
            EXPECT_TRUE(form->isVisible());
            typed.last().clear();
            fill(form, typed);
            auto* valueBox = qobject_cast<QLineEdit*>(form->fieldWidget(form->fieldCount() - 1));
            ASSERT_TRUE(valueBox);
            // Emitting editingFinished stands in for leaving the box. The box must then turn its
            // empty text back into "0".
            emit valueBox->editingFinished(); // leaving the empty box
            EXPECT_EQ(valueBox->text(), u"0"_s);
            QTest::mouseClick(form->saveButton(), Qt::LeftButton);
            EXPECT_TRUE(form->isVisible());
            fill(form, c.typedNew);
            QTest::mouseClick(form->saveButton(), Qt::LeftButton);
            checked = true;
        });
        m.newClicked();
        ASSERT_TRUE(checked);
        // Only the exchange-rate manager explains its refusals, once for each of the three refused
        // saves. The other two refuse without a message.
        const QStringList refusals =
            c.invalidMessage.isEmpty() ? QStringList() : QStringList(3, c.invalidMessage);
        EXPECT_EQ(prompter.messages, refusals);
        // After NEW, the manager's record is still marked addable. After a double click it is not,
        // as checked further on.
        EXPECT_TRUE(m.rekord().addable);
        EXPECT_EQ(rows(c), QStringList{c.storedNew.join(u'|')});
        ASSERT_EQ(m.rowCount(), 1);
        EXPECT_EQ(m.value(0, c.columns.first()), c.storedNew.first());
        prompter.messages.clear();

        // EDIT: the row in the form; the stored values as the manager keeps them.
        const QString id = m.value(0, c.key);
        onNextModal<RecordForm>([&](RecordForm* form) {
            EXPECT_EQ(form->windowTitle(), u"Record Details [Edit]"_s);
            EXPECT_EQ(form->idLabel()->text(), id);
            // The edit form shows the values as the table stores them (for example, "HUF" rather
            // than "huf"), not as they were first typed.
            EXPECT_EQ(formTexts(form), c.storedNew);
            fill(form, c.typedEdit);
            QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        });
        m.editClicked();
        EXPECT_EQ(rows(c), QStringList{c.storedEdit.join(u'|')});
        // Editing keeps the row's key.
        EXPECT_EQ(m.value(0, c.key), id);

        // Cancel changes nothing; a double click is EDIT.
        onNextModal<RecordForm>([&](RecordForm* form) {
            fill(form, c.typedNew);
            QTest::mouseClick(form->cancelButton(), Qt::LeftButton);
        });
        // A double click on the row opens the edit form, just as EDIT does.
        emit m.grid()->doubleClicked(m.model()->index(0, 1));
        EXPECT_FALSE(m.rekord().addable);
        EXPECT_EQ(rows(c), QStringList{c.storedEdit.join(u'|')});
        EXPECT_TRUE(prompter.messages.isEmpty());

        // Without a current row.
        m.grid()->clearSelection();
        m.editClicked();
        m.deleteClicked();
        // Without a current row, EDIT and DELETE report the same text for a given manager.
        EXPECT_EQ(prompter.messages, (QStringList{c.noSelection, c.noSelection}));

        // DELETE asks first.
        m.setCurrentRow(0);
        prompter.answerNo();
        m.deleteClicked();
        EXPECT_EQ(rows(c).size(), 1);
        prompter.answerYes();
        m.deleteClicked();
        // Questions accumulate: the refused DELETE and the accepted one each asked once.
        EXPECT_EQ(prompter.questions, (QStringList{c.deleteQuestion, c.deleteQuestion}));
        EXPECT_TRUE(rows(c).isEmpty());
        EXPECT_EQ(m.rowCount(), 0);

        // DELETE ALL empties the table after its question.
        db->exec(u"INSERT INTO %1 (%2) VALUES (%3), (%3);"_s.arg(c.table, c.columns.first(), u"'x'"_s));
        // The rows were written directly to the table, so the grid has to be listed again before
        // it shows them.
        m.listRecords();
        ASSERT_EQ(m.rowCount(), 2);
        prompter.answerNo();
        m.deleteAllClicked();
        EXPECT_EQ(rows(c).size(), 2);
        prompter.answerYes();
        m.deleteAllClicked();
        // The first two questions came from the DELETE checks, so only the later ones are compared
        // here.
        EXPECT_EQ(prompter.questions.mid(2), (QStringList{c.deleteAllQuestion, c.deleteAllQuestion}));
        EXPECT_TRUE(rows(c).isEmpty());
        EXPECT_EQ(m.rowCount(), 0);
        EXPECT_TRUE(prompter.allAnswersUsed());
    }
}

// Exchange rates are expected to be listed with id 2 before id 1. Taxes and profit margins are
// expected in id order. After listing, row 0 is the current row.
TEST_F(RateManagersTest, ListOrderOfEachTable)
{
    db->exec(u"INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '390'), ('', 'EUR', 'CZK', '25');"
             "INSERT INTO taxes VALUES ('', 'hu', '27'), ('', 'sk', '20');"
             "INSERT INTO profit_margins VALUES ('', 'DE', 'HU', '15'), ('', 'SK', 'SK', '10');"_s);
    const std::vector<std::pair<ManagerDescription, QStringList>> cases = {
        {exchangeRatesManager(), {u"2"_s, u"1"_s}},
        {taxesManager(), {u"1"_s, u"2"_s}},
        {profitMarginsManager(), {u"1"_s, u"2"_s}},
    };
    for (const auto& [description, ids] : cases) {
        TableManager m(*ctx, description);
        EXPECT_EQ(m.columnValues(description.table.key), ids) << description.caption.toStdString();
        EXPECT_EQ(m.currentRow(), 0);
    }
}

// The table is dropped after the grid has been filled, so DELETE ALL's statement fails.
TEST_F(RateManagersTest, AFailingStatementIsReportedAndTheGridKeepsItsRows)
{
    db->exec(u"INSERT INTO taxes VALUES ('', 'hu', '27');"_s);
    TableManager m(*ctx, taxesManager());
    ASSERT_EQ(m.rowCount(), 1);
    db->exec(u"DROP TABLE taxes;"_s);
    prompter.answerYes();
    m.deleteAllClicked();
    ASSERT_EQ(prompter.messages.size(), 1);
    // The error message starts with the failing statement, followed by the server's own message.
    // The server's part is not compared.
    EXPECT_TRUE(prompter.messages[0].startsWith(u"Error in Query: \r\rTRUNCATE TABLE taxes;\r\rSQL Return Message: \r\r"_s))
        << prompter.messages[0].toStdString();
    // After the failure, the grid still shows the row it had before.
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, u"tax_country"_s), u"hu"_s);
}

TEST_F(RateManagersTest, WithoutAConnectionTheWindowStaysEmpty)
{
    // A context that cannot reach a database. The manager is expected to open with no rows and no
    // message.
    AppContext& offline = unreachableContext();
    TableManager m(offline, exchangeRatesManager());
    EXPECT_FALSE(m.isConnected());
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_TRUE(prompter.messages.isEmpty());
    m.newClicked(); // no form: there is nothing to store it in
    // No modal window is active, so NEW opened no form.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RateManagersTest, TheMenuEntriesOpenTheManagers)
{
    db->exec(u"INSERT INTO taxes VALUES ('', 'hu', '27');"_s);
    MainWindow window(*ctx);
    // installCommands registers the main window's actions. Each manager's command must exist and
    // be enabled.
    installCommands(window);
    for (const RateCase& c : rateCases()) {
        const QString id = QString::fromLatin1(c.command);
        ASSERT_TRUE(window.action(id));
        EXPECT_TRUE(window.action(id)->isEnabled()) << c.caption.toStdString();
        QString title;
        // The manager opens as a modal window. The callback records its title and closes it with
        // OK, so that triggerCommand can return.
        onNextModal<TableManager>([&](TableManager* m) {
            title = m->windowTitle();
            QTest::mouseClick(m->okButton(), Qt::LeftButton);
        });
        EXPECT_TRUE(window.triggerCommand(id));
        EXPECT_EQ(title, c.caption);
    }
}

TEST_F(RateManagersTest, Screenshots)
{
    const QString dir = qEnvironmentVariable("VORNELDA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "VORNELDA_SCREENSHOT_DIR not set";
    // The wait before each grab is 200 ms unless VORNELDA_SCREENSHOT_WAIT gives a number.
    const int wait = qEnvironmentVariableIsSet("VORNELDA_SCREENSHOT_WAIT") ? qEnvironmentVariableIntValue("VORNELDA_SCREENSHOT_WAIT") : 200;
    db->exec(u"INSERT INTO exchange_rates VALUES ('', 'EUR', 'HUF', '390'), ('', 'EUR', 'CZK', '25.3'), ('', 'HUF', 'EUR', '0.0026');"
             "INSERT INTO taxes VALUES ('', 'hu', '27'), ('', 'sk', '20'), ('', 'cz', '21');"
             "INSERT INTO profit_margins VALUES ('', 'DE', 'HU', '15'), ('', 'SK', 'SK', '10'), ('', 'hu', 'SK', '13');"_s);
    const std::pair<ManagerDescription, QString> managers[] = {
        {exchangeRatesManager(), u"exchange_rates"_s},
        {taxesManager(), u"taxes"_s},
        {profitMarginsManager(), u"profit_margins"_s},
    };
    for (const auto& [description, name] : managers) {
        TableManager m(*ctx, description);
        m.show();
        QTest::qWait(wait);
        m.grab().save(QDir(dir).filePath(name + u"_manager.png"_s));
        // The details form is built directly, in Edit mode, from row 0's key and value columns,
        // and shown without exec(), so that it can be grabbed while the manager stays open.
        RecordData row{m.value(0, description.table.key), {}, false};
        for (const QString& column : description.table.valueColumns)
            row.values.append(m.value(0, column));
        RecordForm form(description.details, RecordForm::Mode::Edit, row, prompter, &m);
        form.show();
        QTest::qWait(wait);
        form.grab().save(QDir(dir).filePath(name + u"_details.png"_s));
    }
}

// A typed value longer than its column is refused with its message and the form opens again
// with what was typed; nothing is written until it fits.
TEST_F(RateManagersTest, AValueTooLongForItsColumnOpensTheFormAgain)
{
    TableManager m(*ctx, taxesManager());
    // 17 characters is one more than the 16 the message below names.
    const QString tooLong(17, QLatin1Char('x')); // tax_country holds 16 characters
    QStringList reopened;
    onNextModal<RecordForm>([&](RecordForm* form) {
        fill(form, {tooLong, u"27"_s});
        // Armed before Save is clicked, because the refused Save opens the form again inside the
        // first form's callback.
        onNextModal<RecordForm>([&](RecordForm* again) {
            reopened = formTexts(again);
            fill(again, {u"hu"_s, u"27"_s});
            QTest::mouseClick(again->saveButton(), Qt::LeftButton);
        });
        QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    });
    m.newClicked();
    ASSERT_EQ(prompter.messages.size(), 1);
    // The message gives the limit and the actual length.
    EXPECT_TRUE(prompter.messages[0].contains(u"legfeljebb 16 karakter lehet (most 17)"_s))
        << prompter.messages[0].toStdString();
    EXPECT_EQ(reopened, (QStringList{tooLong, u"27"_s}));
    // Only the corrected value was written. The refused one never reached the table.
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(tax_country) FROM taxes;"_s), u"hu"_s);
}

// A value that is no number its field can hold is refused with a message naming the field and
// the value, the form opens again with what was typed, and nothing is written; the value box
// takes only the keys of a number.
TEST_F(RateManagersTest, ANumberTheFieldCannotHoldOpensTheFormAgain)
{
    // For each manager: a value the field cannot take, the message it causes, a corrected entry,
    // and the row expected in the table, joined by "/".
    const struct {
        std::function<ManagerDescription()> describe;
        QString table;
        QStringList refused;
        QString message;
        QStringList corrected;
        QString stored;
    } cases[] = {
        {taxesManager, u"taxes"_s, {u"de"_s, u"2x"_s}, u"A VALUE (%) csak szám lehet (most „2x”)."_s,
         {u"de"_s, u"19"_s}, u"de/19"_s},
        {exchangeRatesManager, u"exchange_rates"_s, {u"eur"_s, u"huf"_s, u"abc"_s},
         u"A VALUE csak szám lehet (most „abc”)."_s, {u"eur"_s, u"huf"_s, u"385,5"_s}, u"EUR/HUF/385.5"_s},
        {profitMarginsManager, u"profit_margins"_s, {u"de"_s, u"hu"_s, u"12,5x"_s},
         u"A VALUE (%) csak szám lehet (most „12,5x”)."_s, {u"de"_s, u"hu"_s, u"12,5"_s}, u"de/hu/12.5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        prompter.messages.clear();
        TableManager m(*ctx, c.describe());
        QStringList reopened;
        bool filtered = false;
        onNextModal<RecordForm>([&](RecordForm* form) {
            auto* valueBox = qobject_cast<QLineEdit*>(form->fieldWidget(form->fieldCount() - 1));
            ASSERT_TRUE(valueBox);
            // The box starts at "0". Typing "1a,5" drops the letter and turns the comma into a
            // point, so the text becomes "01.5".
            QTest::keyClicks(valueBox, u"1a,5"_s);
            filtered = valueBox->text() == u"01.5"_s; // the letter is not taken, the comma is a point
            fill(form, c.refused);
            onNextModal<RecordForm>([&](RecordForm* again) {
                reopened = formTexts(again);
                // Inside the reopened form, nothing has been written yet.
                EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM "_s + c.table + u";"_s), u"0"_s);
                fill(again, c.corrected);
                QTest::mouseClick(again->saveButton(), Qt::LeftButton);
            });
            QTest::mouseClick(form->saveButton(), Qt::LeftButton);
        });
        m.newClicked();
        EXPECT_TRUE(filtered);
        EXPECT_EQ(prompter.messages, QStringList{c.message});
        EXPECT_EQ(reopened, c.refused);
        const QStringList columns = c.describe().table.valueColumns;
        // Reads the table back with its value columns joined by "/", in the form each case's
        // stored string uses.
        EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(CONCAT_WS('/', "_s + columns.join(u", "_s) + u")) FROM "_s + c.table
                             + u";"_s),
                  c.stored);
    }
}
