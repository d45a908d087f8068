// Every routine that writes what a user typed refuses a value its column can't hold, says
// why, and leaves the table as it was.

#include "core/catalog/fieldnames.h"
#include "core/catalog/markers.h"
#include "core/categories/categorymanagersession.h"
#include "core/db/connection.h"
#include "core/text/dictionary.h"
#include "support/testdb.h"

#include <gtest/gtest.h>
#include <functional>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// The fixture adds two categories, one SK translation, product 7 and a fieldnames row only for
// "id".
class UnfitValuesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(u"INSERT INTO categories VALUES (1, 'Laptop', '0', '-1'), (2, 'HP Laptop', '1', '1');"
                 "INSERT INTO laptop_adatbazis_forditasok VALUES (1, 'Garancia', 'SK', 'Záruka');"
                 "INSERT INTO laptop_adatbazis (id, sorszam, published) VALUES (7, 'S7', '0');"
                 "INSERT INTO fieldnames VALUES (1, 'id', 'ID', 10, 1);"_s);
    }

    // Every row of the table, in key order, as one text.
    QString rows(const QString& table)
    {
        // The rows helper is used to compare a table before and after a routine runs. Rows are
        // numbered from 1, fields are joined with '|' and rows with line breaks.
        Query q(db->connection());
        q.exec(u"SELECT * FROM "_s + table + u" ORDER BY 1;"_s);
        QStringList all;
        for (int r = 1; r <= q.recordCount(); ++r) {
            QStringList row;
            for (const QString& column : q.columnNames())
                row << q.value(r, column);
            all << row.join(QLatin1Char('|'));
        }
        return all.join(QLatin1Char('\n'));
    }
};

// Each routine has a name for the trace, the table it would write, a run function and the one
// refusal message it must show. The message is UTF-8 text.
struct WritingRoutine {
    const char* name;
    const char* table;
    // Runs the routine with the unfit value, scripting what it asks.
    std::function<void(AppContext&, ScriptedPrompter&)> run;
    const char* refusal;
};

// Each of these values is one over its column's limit: 256 characters against 255, 65536 bytes
// against 65535, and 33 characters against 32.
const QString longName = QString(256, QLatin1Char('n'));
const QString longText = QString(65536, QLatin1Char('t')); // TEXT holds 65535 bytes
const QString longId = QString(33, QLatin1Char('9'));

TEST_F(UnfitValuesTest, EveryWritingRoutineRefusesAndChangesNoRow)
{
    const std::vector<WritingRoutine> routines = {
        {"category AddItem (too long)", "categories",
         [](AppContext& ctx, ScriptedPrompter& p) {
             // The tree is loaded before any item is looked up. A refused add returns nullptr and
             // the tree keeps its two categories.
             CategoryManagerSession s(ctx, CategoryManagerSession::Mode::Tree);
             s.load();
             p.answerText(longName);
             EXPECT_EQ(s.addItem(s.allCategories().find(u"HP Laptop"_s, 1)), nullptr);
             EXPECT_EQ(s.allCategories().count(), 2);
         },
         "A név legfeljebb 255 karakter lehet (most 256)."},
        {"category Add Child Item (too long)", "categories",
         [](AppContext& ctx, ScriptedPrompter& p) {
             CategoryManagerSession s(ctx, CategoryManagerSession::Mode::Tree);
             s.load();
             p.answerText(longName);
             EXPECT_EQ(s.addChildItem(s.allCategories().find(u"HP Laptop"_s, 1)), nullptr);
             EXPECT_EQ(s.allCategories().count(), 2);
         },
         "A név legfeljebb 255 karakter lehet (most 256)."},
        {"category Edit Item (too long)", "categories",
         [](AppContext& ctx, ScriptedPrompter& p) {
             CategoryManagerSession s(ctx, CategoryManagerSession::Mode::Tree);
             s.load();
             p.answerText(longName);
             // A refused edit leaves the node's name unchanged in memory as well as in the table.
             CategoryNode* node = s.allCategories().find(u"HP Laptop"_s, 1);
             s.editItem(node);
             EXPECT_EQ(node->name(), u"HP Laptop"_s);
         },
         "A név legfeljebb 255 karakter lehet (most 256)."},
        {"missing translation asked during a run (too long)", "laptop_adatbazis_forditasok",
         [](AppContext& ctx, ScriptedPrompter& p) {
             Query q(*ctx.connection());
             p.answerText(longText);
             // AddNewTranslation is expected to return an empty text. The second prompt offers the
             // refused text as its default, so it can be edited.
             p.answerText(u"exit"_s); // the box comes again with the refused answer
             EXPECT_EQ(AddNewTranslation(q, p, u"Töltő"_s, u"sk"_s), QString());
             ASSERT_EQ(p.textPrompts.size(), 2u);
             EXPECT_EQ(p.textPrompts[1].defaultValue, longText);
         },
         "A fordítás legfeljebb 65535 bájt lehet (most 65536 bájt)."},
        {"one-text translation window Save (too long)", "laptop_adatbazis_forditasok",
         [](AppContext& ctx, ScriptedPrompter& p) {
             Query q(*ctx.connection());
             EXPECT_FALSE(SaveTranslation(q, p, u"Garancia"_s, u"SK"_s, longText));
         },
         "A fordítás legfeljebb 65535 bájt lehet (most 65536 bájt)."},
        {"Translation Manager NEW (too long)", "laptop_adatbazis_forditasok",
         [](AppContext& ctx, ScriptedPrompter& p) {
             Query q(*ctx.connection());
             // "SLOVENSKY-JAZYK-1" is 17 characters, one over the language column's 16.
             const TranslationRecord record{u"-5"_s, u"Töltő"_s, u"SLOVENSKY-JAZYK-1"_s, u"Nabíjačka"_s, true};
             EXPECT_EQ(AddTranslationEntry(q, p, record), NewTranslationResult::Refused);
         },
         "A nyelv legfeljebb 16 karakter lehet (most 17)."},
        {"Translation Manager EDIT (too long)", "laptop_adatbazis_forditasok",
         [](AppContext& ctx, ScriptedPrompter& p) {
             Query q(*ctx.connection());
             EXPECT_FALSE(EditTranslationEntry(q, p, {u"1"_s, u"Garancia"_s, u"SK"_s, longText, true}));
         },
         "A fordítás legfeljebb 65535 bájt lehet (most 65536 bájt)."},
        {"column title asked at start (too long)", "fieldnames",
         [](AppContext& ctx, ScriptedPrompter& p) {
             p.answerText(longName);
             p.answerText(u"exit"_s); // asked again; "exit" keeps the title for this run only
             FieldNames names;
             // Only "id" has a stored title, so "gyarto" is asked for. After the refusal and
             // "exit", its title is "NA".
             GetFieldNames(ctx, {u"id"_s, u"gyarto"_s}, names);
             ASSERT_EQ(names.size(), 2);
             EXPECT_EQ(names[1].realname, u"NA"_s);
         },
         "Az oszlopcím legfeljebb 255 karakter lehet (most 256)."},
        {"A marker of a typed product id (too long)", "a_betu",
         [](AppContext& ctx, ScriptedPrompter& p) {
             Query q(*ctx.connection());
             AddToMarkerA(q, p, longId);
         },
         "A termékazonosító legfeljebb 32 karakter lehet (most 33)."},
        {"stock flag of a typed product id (too long)", "product_raktaron",
         [](AppContext& ctx, ScriptedPrompter& p) {
             Query q(*ctx.connection());
             // An over-long product id is refused before anything is written to product_raktaron.
             ChangeRaktaron(q, p, QString(), longId, u"1"_s);
         },
         "A termékazonosító legfeljebb 32 karakter lehet (most 33)."},
        {"published flag (a text in a numeric column)", "laptop_adatbazis",
         [](AppContext& ctx, ScriptedPrompter& p) {
             Query q(*ctx.connection());
             EXPECT_FALSE(ChangePublish(q, p, u"published"_s, u"7"_s, u"igen"_s));
         },
         "A Published mező csak szám lehet (most „igen”)."},
        {"special flag (a number out of the column's range)", "laptop_adatbazis",
         [](AppContext& ctx, ScriptedPrompter& p) {
             Query q(*ctx.connection());
             // 300 is outside -128..127, so it is refused even though it is a number.
             EXPECT_FALSE(ChangePublish(q, p, u"special"_s, u"7"_s, u"300"_s));
         },
         "Az OnSpecial mező legalább -128 és legfeljebb 127 lehet (most „300”)."},
    };

    for (const WritingRoutine& routine : routines) {
        SCOPED_TRACE(routine.name);
        const QString table = QString::fromLatin1(routine.table);
        // The table is captured before the routine runs, and must be unchanged afterwards.
        const QString before = rows(table);
        // One prompter is shared by all routines, so its records are cleared for each routine to
        // be checked on its own.
        prompter.messages.clear();
        prompter.textPrompts.clear();
        routine.run(*ctx, prompter);
        // Each routine must show exactly one message, and that message is its refusal.
        EXPECT_EQ(prompter.messages, QStringList({QString::fromUtf8(routine.refusal)}));
        EXPECT_EQ(rows(table), before);
        // Every scripted answer must be used, so a routine that asks fewer times than scripted
        // fails here.
        EXPECT_TRUE(prompter.allAnswersUsed());
    }
}

// The same routines with values that just fit store them whole and say nothing.
TEST_F(UnfitValuesTest, ValuesThatJustFitAreStoredWhole)
{
    // 'ő' takes two bytes in UTF-8. The name limit counts characters, so 255 characters making 256
    // bytes still fits.
    const QString name = QString(254, QLatin1Char('n')) + u"ő"_s; // 255 characters, 256 bytes
    CategoryManagerSession s(*ctx, CategoryManagerSession::Mode::Tree);
    s.load();
    prompter.answerText(name);
    ASSERT_NE(s.addChildItem(s.allCategories().find(u"HP Laptop"_s, 1)), nullptr);
    // Category 3 is the next key after the two categories the fixture added.
    EXPECT_EQ(db->scalar(u"SELECT cat_category_name FROM categories WHERE cat_id=3;"_s), name);

    Query q(*ctx->connection());
    // 65533 one-byte characters plus the two-byte 'ő' give exactly 65535 bytes, the most a TEXT
    // column holds.
    const QString text = QString(65533, QLatin1Char('t')) + u"ő"_s; // 65535 bytes
    EXPECT_TRUE(EditTranslationEntry(q, prompter, {u"1"_s, u"Garancia"_s, u"SK"_s, text, true}));
    EXPECT_EQ(db->scalar(u"SELECT LENGTH(forditas) FROM laptop_adatbazis_forditasok WHERE id=1;"_s), u"65535"_s);
    // "1" is a number within range, so the published flag is stored.
    EXPECT_TRUE(ChangePublish(q, prompter, u"published"_s, u"7"_s, u"1"_s));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u" | "_s).toStdString();
}

} // namespace
