#include "core/catalog/fieldnames.h"
#include "core/db/connection.h"
#include "support/testdb.h"

using namespace vornelda;
using namespace vornelda::test;

TEST(FieldNameStatements, Texts)
{
    EXPECT_EQ(FieldNameLookupStatement(QStringLiteral("gyarto")),
              QStringLiteral("SELECT * FROM fieldnames WHERE fieldname='gyarto' AND realname<>'NA';"));
    EXPECT_EQ(FieldNameInsertStatement(QStringLiteral("gyarto"), QStringLiteral("Gyártó")),
              QStringLiteral("INSERT INTO fieldnames VALUES ('', 'gyarto', 'Gyártó', '10', '1');"));
    EXPECT_EQ(FieldNameCleanupStatement(), QStringLiteral("DELETE FROM fieldnames WHERE realname='NA';"));
    EXPECT_EQ(FieldNameUpdateStatement({QStringLiteral("gyarto"), QStringLiteral("Gyártó"), 150, true}),
              QStringLiteral("UPDATE fieldnames SET realname='Gyártó', width='150', visible='1' WHERE fieldname='gyarto';"));
    EXPECT_EQ(FieldNameUpdateStatement({QStringLiteral("tv"), QStringLiteral("TV"), 0, false}),
              QStringLiteral("UPDATE fieldnames SET realname='TV', width='0', visible='0' WHERE fieldname='tv';"));
}

TEST(FieldNameLayout, OutdatedFindAndStore)
{
    FieldNames names = {{"id", "ID", 40, true}, {"sorszam", "Sorszám", 80, true}, {"id", "Azonosító", 50, false}};
    EXPECT_FALSE(FieldNamesOutdated(3, names));
    EXPECT_TRUE(FieldNamesOutdated(2, names));
    EXPECT_TRUE(FieldNamesOutdated(0, names));
    EXPECT_FALSE(FieldNamesOutdated(0, FieldNames{}));
    // Every element with the name is applied in turn: the last one wins. The comparison is exact.
    ASSERT_TRUE(FindFieldName(names, QStringLiteral("id")));
    EXPECT_EQ(FindFieldName(names, QStringLiteral("id"))->realname, QStringLiteral("Azonosító"));
    EXPECT_EQ(FindFieldName(names, QStringLiteral("ID")), nullptr);
    EXPECT_TRUE(StoreColumnWidth(names, 1, 150));
    EXPECT_EQ(names[1].width, 150);
    EXPECT_FALSE(StoreColumnWidth(names, 3, 99));
    EXPECT_FALSE(StoreColumnWidth(names, -1, 99));
}

TEST(FieldNameLayout, AskColumnWidth)
{
    ScriptedPrompter prompter;
    prompter.answerText(QStringLiteral("120"));
    prompter.answerText(QStringLiteral("wide"));
    prompter.answerCancel();
    EXPECT_EQ(AskColumnWidth(prompter, 64), 120);
    EXPECT_EQ(AskColumnWidth(prompter, 64), std::nullopt);
    EXPECT_EQ(AskColumnWidth(prompter, 64), std::nullopt);
    ASSERT_EQ(prompter.textPrompts.size(), 3u);
    EXPECT_EQ(prompter.textPrompts[0].caption, QStringLiteral("New Width"));
    EXPECT_EQ(prompter.textPrompts[0].prompt, QStringLiteral("Enter New Width:"));
    EXPECT_EQ(prompter.textPrompts[0].defaultValue, QStringLiteral("64"));
    EXPECT_EQ(prompter.messages, QStringList{QStringLiteral("'wide' is not a valid integer value")});
}

class FieldNamesTest : public DbTest {
protected:
    int rows(const QString& where = QStringLiteral("1=1"))
    {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM fieldnames WHERE ") + where + QLatin1Char(';')).toInt();
    }
    const QStringList columns = {QStringLiteral("id"), QStringLiteral("sorszam"), QStringLiteral("gyarto")};
};

TEST_F(FieldNamesTest, FirstStartAsksOncePerColumnWithTheNameAsDefault)
{
    for (const QString& c : columns)
        prompter.answerText(c);
    FieldNames names;
    GetFieldNames(*ctx, columns, names);
    ASSERT_EQ(prompter.textPrompts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prompter.textPrompts[i].caption, QStringLiteral("Enter fieldnames real name"));
        EXPECT_EQ(prompter.textPrompts[i].prompt,
                  QStringLiteral("Enter Real Name for FieldName (") + columns[i] + QStringLiteral("):"));
        EXPECT_EQ(prompter.textPrompts[i].defaultValue, columns[i]);
    }
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[2].fieldname, QStringLiteral("gyarto"));
    EXPECT_EQ(names[2].realname, QStringLiteral("gyarto"));
    EXPECT_EQ(names[2].width, 10);
    EXPECT_TRUE(names[2].visible);
    EXPECT_EQ(rows(QStringLiteral("realname=fieldname AND width=10 AND visible=1")), 3);
    EXPECT_TRUE(prompter.messages.isEmpty());

    // Known columns are read, not asked for.
    db->exec(QStringLiteral("UPDATE fieldnames SET realname='Gyártó', width=120, visible=0 WHERE fieldname='gyarto';"));
    GetFieldNames(*ctx, columns, names);
    EXPECT_EQ(prompter.textPrompts.size(), 3u);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[2].realname, QStringLiteral("Gyártó"));
    EXPECT_EQ(names[2].width, 120);
    EXPECT_FALSE(names[2].visible);
}

TEST_F(FieldNamesTest, ExitGivesNaForThisRunAndIsAskedAgain)
{
    prompter.answerText(QStringLiteral("ID"));
    prompter.answerText(QStringLiteral("exit"));
    prompter.answerText(QStringLiteral("Gyártó"));
    FieldNames names;
    GetFieldNames(*ctx, columns, names);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[1].realname, QStringLiteral("NA"));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(rows(QStringLiteral("fieldname='sorszam'")), 0);

    prompter.answerText(QStringLiteral("Sorszám"));
    GetFieldNames(*ctx, columns, names);
    ASSERT_EQ(prompter.textPrompts.size(), 4u);
    EXPECT_EQ(prompter.textPrompts[3].defaultValue, QStringLiteral("sorszam"));
    EXPECT_EQ(names[1].realname, QStringLiteral("Sorszám"));
}

TEST_F(FieldNamesTest, EmptyAnswersAreAskedAgainAndCancelKeepsTheDefault)
{
    prompter.answerText(QString());
    prompter.answerText(QString());
    prompter.answerText(QStringLiteral("Azonosító"));
    prompter.answerCancel();
    prompter.answerText(QStringLiteral("Gyártó"));
    FieldNames names;
    GetFieldNames(*ctx, columns, names);
    EXPECT_EQ(prompter.textPrompts.size(), 5u);
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0].realname, QStringLiteral("Azonosító"));
    EXPECT_EQ(names[1].realname, QStringLiteral("sorszam"));
}

TEST_F(FieldNamesTest, ATitleWithAQuoteIsStored)
{
    prompter.answerText(QStringLiteral("Gyártó's"));
    FieldNames names;
    GetFieldNames(*ctx, {QStringLiteral("gyarto")}, names);
    EXPECT_TRUE(prompter.messages.isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT realname FROM fieldnames WHERE fieldname='gyarto';")),
              QStringLiteral("Gyártó's"));
}

TEST_F(FieldNamesTest, WritingBackStoresWidthsAndTitles)
{
    db->exec(QStringLiteral("INSERT INTO fieldnames VALUES ('', 'id', 'ID', 10, 1), ('', 'gyarto', 'Gyártó', 10, 1);"));
    FieldNames names = {{"id", "ID", 40, true}, {"gyarto", "Gyártó's", 150, false}};
    SetFieldNames(*ctx, names);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT width FROM fieldnames WHERE fieldname='id';")), QStringLiteral("40"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CONCAT(realname, '/', width, '/', visible) FROM fieldnames "
                                        "WHERE fieldname='gyarto';")),
              QStringLiteral("Gyártó's/150/0"));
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
    GetFieldNames(*ctx, {}, names);
    EXPECT_TRUE(names.isEmpty());
    AppContext unconnected(prompter, progress);
    names = {{"id", "ID", 40, true}};
    GetFieldNames(unconnected, columns, names);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(prompter.textPrompts.empty());
}
