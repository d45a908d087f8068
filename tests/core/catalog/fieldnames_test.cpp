/*
 * Checks the field-name catalog in three layers: the SQL texts built for the fieldnames table,
 * helpers over an in-memory FieldNames list together with the width prompt, and
 * GetFieldNames/SetFieldNames against a test database. The database tests use a scripted prompter.
 * It hands out its queued answers in order, one per prompt, and records every prompt and message
 * so the test can compare them afterwards. GetFieldNames reads known columns from the table and
 * asks for a real name only for the others, storing each answer. SetFieldNames writes a layout
 * back with one update per entry.
 */
#include "core/catalog/fieldnames.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

TEST(FieldNameStatements, Texts)
{
    // The lookup skips rows whose realname is 'NA', so a column stored with that title is treated
    // as unknown and asked for again.
    EXPECT_EQ(FieldNameLookupStatement(u"gyarto"_s),
              u"SELECT * FROM fieldnames WHERE fieldname='gyarto' AND realname<>'NA';"_s);
    // New rows get an empty id, width 10 and visible 1, the same defaults that the database tests
    // below read back.
    EXPECT_EQ(FieldNameInsertStatement(u"gyarto"_s, u"Gyártó"_s),
              u"INSERT INTO fieldnames VALUES ('', 'gyarto', 'Gyártó', '10', '1');"_s);
    EXPECT_EQ(FieldNameCleanupStatement(), u"DELETE FROM fieldnames WHERE realname='NA';"_s);
    // Width and visibility are written as quoted text, with true giving '1' and false '0'; a zero
    // width is written unchanged.
    EXPECT_EQ(FieldNameUpdateStatement({u"gyarto"_s, u"Gyártó"_s, 150, true}),
              u"UPDATE fieldnames SET realname='Gyártó', width='150', visible='1' WHERE fieldname='gyarto';"_s);
    EXPECT_EQ(FieldNameUpdateStatement({u"tv"_s, u"TV"_s, 0, false}),
              u"UPDATE fieldnames SET realname='TV', width='0', visible='0' WHERE fieldname='tv';"_s);
}

TEST(FieldNameLayout, OutdatedFindAndStore)
{
    FieldNames names = {{"id", "ID", 40, true}, {"sorszam", "Sorszám", 80, true}, {"id", "Azonosító", 50, false}};
    // A layout is outdated when the column count differs from its size: three entries against 3
    // are current, against 2 or 0 they are not, and an empty layout against 0 is current.
    EXPECT_FALSE(FieldNamesOutdated(3, names));
    EXPECT_TRUE(FieldNamesOutdated(2, names));
    EXPECT_TRUE(FieldNamesOutdated(0, names));
    EXPECT_FALSE(FieldNamesOutdated(0, FieldNames{}));
    // Every element with the name is applied in turn: the last one wins. The comparison is exact.
    ASSERT_TRUE(FindFieldName(names, u"id"_s));
    EXPECT_EQ(FindFieldName(names, u"id"_s)->realname, u"Azonosító"_s);
    EXPECT_EQ(FindFieldName(names, u"ID"_s), nullptr);
    // StoreColumnWidth takes a list index and returns false, changing nothing, for an index
    // outside the list, here 3 for three entries or -1.
    EXPECT_TRUE(StoreColumnWidth(names, 1, 150));
    EXPECT_EQ(names[1].width, 150);
    EXPECT_FALSE(StoreColumnWidth(names, 3, 99));
    EXPECT_FALSE(StoreColumnWidth(names, -1, 99));
}

TEST(FieldNameLayout, AskColumnWidth)
{
    // Each AskColumnWidth call takes the next queued answer: a number, then text that is not a
    // number, then a cancel.
    ScriptedPrompter prompter;
    prompter.answerText(u"120"_s);
    prompter.answerText(u"wide"_s);
    prompter.answerCancel();
    EXPECT_EQ(AskColumnWidth(prompter, 64), 120);
    // Both the non-integer answer and the cancel give nullopt, but only the non-integer one
    // produces a message, as the single recorded message shows.
    EXPECT_EQ(AskColumnWidth(prompter, 64), std::nullopt);
    EXPECT_EQ(AskColumnWidth(prompter, 64), std::nullopt);
    ASSERT_EQ(prompter.textPrompts.size(), 3u);
    EXPECT_EQ(prompter.textPrompts[0].caption, u"New Width"_s);
    EXPECT_EQ(prompter.textPrompts[0].prompt, u"Enter New Width:"_s);
    // The current width is offered as the prompt's default text.
    EXPECT_EQ(prompter.textPrompts[0].defaultValue, u"64"_s);
    EXPECT_EQ(prompter.messages, QStringList{u"'wide' is not a valid integer value"_s});
}

// Fixture over DbTest; rows counts the fieldnames rows that match a WHERE condition, or all rows
// by default.
class FieldNamesTest : public DbTest {
protected:
    int rows(const QString& where = u"1=1"_s)
    {
        return db->scalar(u"SELECT COUNT(*) FROM fieldnames WHERE "_s + where + QLatin1Char(';')).toInt();
    }
    const QStringList columns = {u"id"_s, u"sorszam"_s, u"gyarto"_s};
};

TEST_F(FieldNamesTest, FirstStartAsksOncePerColumnWithTheNameAsDefault)
{
    // Each answer equals its column name, so the stored real name equals the field name.
    for (const QString& c : columns)
        prompter.answerText(c);
    FieldNames names;
    GetFieldNames(*ctx, columns, names);
    ASSERT_EQ(prompter.textPrompts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prompter.textPrompts[i].caption, u"Enter fieldnames real name"_s);
        EXPECT_EQ(prompter.textPrompts[i].prompt,
                  u"Enter Real Name for FieldName ("_s + columns[i] + u"):"_s);
        EXPECT_EQ(prompter.textPrompts[i].defaultValue, columns[i]);
    }
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[2].fieldname, u"gyarto"_s);
    EXPECT_EQ(names[2].realname, u"gyarto"_s);
    EXPECT_EQ(names[2].width, 10);
    EXPECT_TRUE(names[2].visible);
    // Every answer is also inserted, with width 10 and visible 1.
    EXPECT_EQ(rows(u"realname=fieldname AND width=10 AND visible=1"_s), 3);
    EXPECT_TRUE(prompter.messages.isEmpty());

    // Known columns are read, not asked for.
    db->exec(u"UPDATE fieldnames SET realname='Gyártó', width=120, visible=0 WHERE fieldname='gyarto';"_s);
    // The prompt count stays at three, and the values from the direct update come back, so the
    // layout follows the table rather than the earlier answers.
    GetFieldNames(*ctx, columns, names);
    EXPECT_EQ(prompter.textPrompts.size(), 3u);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[2].realname, u"Gyártó"_s);
    EXPECT_EQ(names[2].width, 120);
    EXPECT_FALSE(names[2].visible);
}

TEST_F(FieldNamesTest, ExitGivesNaForThisRunAndIsAskedAgain)
{
    prompter.answerText(u"ID"_s);
    // Answering 'exit' for sorszam gives it the 'NA' title in this run's layout but stores no row
    // for it, which leaves two rows.
    prompter.answerText(u"exit"_s);
    prompter.answerText(u"Gyártó"_s);
    FieldNames names;
    GetFieldNames(*ctx, columns, names);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[1].realname, u"NA"_s);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(rows(u"fieldname='sorszam'"_s), 0);

    prompter.answerText(u"Sorszám"_s);
    // With no sorszam row stored, the next call asks again for that column only, once more with
    // the column name as the default.
    GetFieldNames(*ctx, columns, names);
    ASSERT_EQ(prompter.textPrompts.size(), 4u);
    EXPECT_EQ(prompter.textPrompts[3].defaultValue, u"sorszam"_s);
    EXPECT_EQ(names[1].realname, u"Sorszám"_s);
}

TEST_F(FieldNamesTest, EmptyAnswersAreAskedAgainAndCancelKeepsTheDefault)
{
    // The two empty answers make the first column ask again until 'Azonosító' is given, and the
    // cancel for the second keeps its name, so three columns take five prompts.
    prompter.answerText(QString());
    prompter.answerText(QString());
    prompter.answerText(u"Azonosító"_s);
    prompter.answerCancel();
    prompter.answerText(u"Gyártó"_s);
    FieldNames names;
    GetFieldNames(*ctx, columns, names);
    EXPECT_EQ(prompter.textPrompts.size(), 5u);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0].realname, u"Azonosító"_s);
    EXPECT_EQ(names[1].realname, u"sorszam"_s);
}

TEST_F(FieldNamesTest, ATitleWithAQuoteIsStored)
{
    // The apostrophe must reach the table unchanged and raise no error message, so the insert has
    // to escape the title.
    prompter.answerText(u"Gyártó's"_s);
    FieldNames names;
    GetFieldNames(*ctx, {u"gyarto"_s}, names);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(db->scalar(u"SELECT realname FROM fieldnames WHERE fieldname='gyarto';"_s),
              u"Gyártó's"_s);
}

TEST_F(FieldNamesTest, WritingBackStoresWidthsAndTitles)
{
    // The rows exist beforehand because SetFieldNames updates by field name, and an UPDATE changes
    // no row that is missing.
    db->exec(u"INSERT INTO fieldnames VALUES ('', 'id', 'ID', 10, 1), ('', 'gyarto', 'Gyártó', 10, 1);"_s);
    FieldNames names = {{"id", "ID", 40, true}, {"gyarto", "Gyártó's", 150, false}};
    SetFieldNames(*ctx, names);
    EXPECT_EQ(db->scalar(u"SELECT width FROM fieldnames WHERE fieldname='id';"_s), u"40"_s);
    EXPECT_EQ(db->scalar(u"SELECT CONCAT(realname, '/', width, '/', visible) FROM fieldnames "
                                        "WHERE fieldname='gyarto';"_s),
              u"Gyártó's/150/0"_s);
    EXPECT_TRUE(prompter.messages.isEmpty());

    // Nothing is written with an empty layout or a closed main connection.
    const qint64 before = ctx->counter()->count();
    SetFieldNames(*ctx, FieldNames{});
    ctx->connection()->disconnect();
    SetFieldNames(*ctx, names);
    EXPECT_EQ(ctx->counter()->count(), before);
}

TEST_F(FieldNamesTest, NoColumnsOrNoConnectionLeaveTheLayoutEmpty)
{
    FieldNames names = {{"id", "ID", 40, true}};
    // An empty column list clears the layout passed in instead of keeping its old entry.
    GetFieldNames(*ctx, {}, names);
    EXPECT_TRUE(names.isEmpty());
    // A context built without a connection also clears the layout and asks nothing.
    AppContext unconnected(prompter, progress);
    names = {{"id", "ID", 40, true}};
    GetFieldNames(unconnected, columns, names);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(prompter.textPrompts.empty());
}
