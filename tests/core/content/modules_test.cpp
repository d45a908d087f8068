// Statements, choices and stored values of the content modules, and the modules in a description.
#include "core/content/modules.h"

#include "core/db/connection.h"
#include "core/text/descriptionfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using vornelda::test::DbTest;
using vornelda::test::DescriptionTest;

namespace {

// The site picks the modules_<site> table, a product or position of "ALL" drops that condition,
// and a non-empty search adds a LIKE on mod_text.
TableFilter managerFilter(const QString& site, const QString& product, const QString& position,
                          const QString& search)
{
    TableFilter f;
    f.site = site;
    f.search = search;
    f.choices.insert(QString::fromLatin1(kModuleProductChoice), product);
    f.choices.insert(QString::fromLatin1(kModulePositionChoice), position);
    return f;
}

class ModulesTest : public DbTest {
protected:
    // Joins each row's values with '|', leaving out the first column, which the inserts leave
    // empty for the database to fill, so the expectations do not depend on generated ids.
    QStringList rows(const QString& table)
    {
        Query q(*ctx->connection());
        q.exec(u"SELECT * FROM "_s + table + u" ORDER BY mod_id;"_s);
        QStringList out;
        for (int r = 1; r <= q.recordCount(); ++r) {
            QStringList values;
            for (const QString& c : q.columnNames().mid(1))
                values.append(q.value(r, c));
            out.append(values.join(u'|'));
        }
        return out;
    }
};

} // namespace

TEST(Modules, ListStatementsOfTheManagersFilter)
{
    struct Case {
        TableFilter filter;
        QString sql;
    };
    // The site is lower-cased into the table name, and conditions are joined in product, position,
    // search order. In the LIKE pattern the apostrophe of "Tom's" is escaped with a backslash,
    // while "<b>" passes through unchanged.
    const Case cases[] = {
        {managerFilter(u"HU"_s, u"ALL"_s, u"ALL"_s, {}), u"SELECT * FROM modules_hu;"_s},
        {managerFilter(u"SK"_s, u"12"_s, u"ALL"_s, {}), u"SELECT * FROM modules_sk WHERE mod_product_id='12';"_s},
        {managerFilter(u"HU"_s, u"12"_s, u"top"_s, {}),
         u"SELECT * FROM modules_hu WHERE mod_product_id='12' AND mod_position='top';"_s},
        {managerFilter(u"CZ"_s, u"ALL"_s, u"bottom"_s, u"<b>"_s),
         u"SELECT * FROM modules_cz WHERE mod_position='bottom' AND mod_text LIKE '%<b>%';"_s},
        {managerFilter(u"HU"_s, u"7"_s, u"top"_s, u"Tom's"_s),
         u"SELECT * FROM modules_hu WHERE mod_product_id='7' AND mod_position='top' AND mod_text LIKE '%Tom\\'s%';"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modulesTable().listStatement(c.filter), c.sql);
}

TEST(Modules, WriteStatementsAsTheWindowWritesThem)
{
    const TableFilter sk = managerFilter(u"SK"_s, u"12"_s, u"ALL"_s, {});
    // The position is lower-cased, the caption trimmed and the blank line between the paragraphs
    // removed before the statements are built.
    const QStringList values = moduleStoredValues(
        {u"Top"_s, u" Ajándék "_s, u"1"_s, u"<p>a</p>\n\n<p>b</p>"_s, u"0"_s, u"12"_s});
    EXPECT_EQ(modulesTable().insertStatement(sk, values),
              u"INSERT INTO modules_sk VALUES ('', 'top', 'Ajándék', '1', '<p>a</p><p>b</p>', '0', '12');"_s);
    EXPECT_EQ(modulesTable().updateStatement(sk, u"5"_s, values),
              u"UPDATE modules_sk SET mod_position='top', mod_box_caption='Ajándék', mod_box_caption_visible='1', "
              "mod_text='<p>a</p><p>b</p>', mod_product_type_id='0', mod_product_id='12' WHERE mod_id='5';"_s);
    // A delete also requires mod_product_type_id='0', so it only removes rows of that type.
    EXPECT_EQ(modulesTable().deleteStatement(sk, u"5"_s),
              u"DELETE FROM modules_sk WHERE mod_id='5' AND mod_product_type_id='0';"_s);
    // Delete-all truncates the whole shop table and ignores the product 12 in the filter.
    EXPECT_EQ(modulesTable().deleteAllStatement(sk), u"TRUNCATE TABLE modules_sk;"_s);
    // true gives ascending and false descending mod_id order; the site's case does not matter.
    EXPECT_EQ(modulePositionsStatement(u"CZ"_s, true), u"SELECT mod_position FROM modules_cz ORDER BY mod_id ASC;"_s);
    EXPECT_EQ(modulePositionsStatement(u"hu"_s, false), u"SELECT mod_position FROM modules_hu ORDER BY mod_id DESC;"_s);
}

TEST(Modules, OnlyAShopNamesATable)
{
    EXPECT_EQ(modulesTableName(u"Sk"_s), u"modules_sk"_s);
    // A site that is not a shop code throws SqlError instead of giving a table name, whether it is
    // unknown, empty, has a trailing space or holds further SQL.
    for (const QString& site : {u"de"_s, u""_s, u"hu; DROP TABLE blogs"_s, u"hu "_s})
        EXPECT_THROW(modulesTableName(site), SqlError) << site.toStdString();
    // The check also applies when the name comes from a filter's site.
    EXPECT_THROW(modulesTable().listStatement(managerFilter(u"x`y"_s, u"ALL"_s, u"ALL"_s, {})), SqlError);
}

TEST(Modules, StoredValues)
{
    struct Case {
        QStringList typed, stored;
    };
    // Fields are position, caption, visible flag, text, product type and product id; only the
    // first, second and fourth change.
    const Case cases[] = {
        // Three lines, the middle one empty: the first and third joined.
        {{u"bottom"_s, u"Cím"_s, u"0"_s, u"első\n\nharmadik"_s, u"0"_s, u"3"_s},
         {u"bottom"_s, u"Cím"_s, u"0"_s, u"elsőharmadik"_s, u"0"_s, u"3"_s}},
        // Windows line ends; apostrophes become double quotes and the ends are trimmed.
        {{u"MIDDLE"_s, u"  Tom's box "_s, u"1"_s, u" <a href='x'>Tom's</a>\r\n\r\n<br />  \r\n"_s, u"0"_s, u"-17"_s},
         {u"middle"_s, u"Tom\"s box"_s, u"1"_s, u"<a href=\"x\">Tom\"s</a><br />"_s, u"0"_s, u"-17"_s}},
        // Only the letters a to z change case.
        {{u"ÉLŐ Top"_s, u""_s, u"1"_s, u""_s, u"0"_s, u"1"_s}, {u"ÉlŐ top"_s, u""_s, u"1"_s, u""_s, u"0"_s, u"1"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moduleStoredValues(c.typed), c.stored);
}

TEST(Modules, CleanCodeLeavesSingleBlanks)
{
    // Runs of spaces collapse to one, at the ends too, while tabs and line ends are left as they
    // are.
    const std::pair<QString, QString> cases[] = {
        {u"a    b"_s, u"a b"_s},
        {u"a     b  c d"_s, u"a b c d"_s},
        {u"  <p>x</p>   "_s, u" <p>x</p> "_s},
        {u"a\t\tb\n\nc"_s, u"a\t\tb\n\nc"_s},
    };
    for (const auto& [text, cleaned] : cases)
        EXPECT_EQ(CleanCode(text), cleaned);
}

TEST_F(ModulesTest, PositionChoicesWithoutModules)
{
    Query q(*ctx->connection());
    // With no modules there are two fixed positions: new modules list bottom then top, editing
    // lists top then bottom, and the filter choices put "ALL" first.
    EXPECT_EQ(NewModulePositions(q, u"hu"_s), (QStringList{u"bottom"_s, u"top"_s}));
    EXPECT_EQ(EditModulePositions(q, u"hu"_s), (QStringList{u"top"_s, u"bottom"_s}));
    EXPECT_EQ(ModulePositionChoices(q, u"hu"_s), (QStringList{u"ALL"_s, u"bottom"_s, u"top"_s}));
}

TEST_F(ModulesTest, PositionAndProductChoices)
{
    // The ids follow insertion order, so the second "side" row is the newest module.
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'side', 'a', '1', 'x', '0', '1'), ('', 'top', 'b', '1', 'x', '0', '1'), "
             "('', 'Akcio', 'c', '1', 'x', '0', '1'), ('', 'side', 'd', '1', 'x', '0', '2');"
             "INSERT INTO laptop_adatbazis (id) VALUES (3), (12), (7);"_s);
    Query q(*ctx->connection());
    // Newest module first, each position once; "bottom" put in front as it is missing.
    EXPECT_EQ(ModulePositionChoices(q, u"hu"_s), (QStringList{u"ALL"_s, u"bottom"_s, u"side"_s, u"Akcio"_s, u"top"_s}));
    // New-module positions put "bottom" first and the rest sorted; editing sorts them and puts
    // "bottom" last.
    EXPECT_EQ(NewModulePositions(q, u"hu"_s), (QStringList{u"bottom"_s, u"Akcio"_s, u"side"_s, u"top"_s}));
    EXPECT_EQ(EditModulePositions(q, u"hu"_s), (QStringList{u"Akcio"_s, u"side"_s, u"top"_s, u"bottom"_s}));
    // Another shop's table.
    EXPECT_EQ(NewModulePositions(q, u"SK"_s), (QStringList{u"bottom"_s, u"top"_s}));
    // Product ids follow "ALL" in descending order: 12, 7, 3.
    EXPECT_EQ(ModuleProductChoices(q), (QStringList{u"ALL"_s, u"12"_s, u"7"_s, u"3"_s}));
}

TEST_F(ModulesTest, ListWithEveryCondition)
{
    // Three modules belong to product 12 and one to 13; three texts contain "<p>".
    db->exec(u"INSERT INTO modules_hu VALUES ('', 'top', 'a', '1', '<p>ajándék</p>', '0', '12'), "
             "('', 'bottom', 'b', '1', '<p>ajándék</p>', '0', '12'), ('', 'top', 'c', '1', 'szerviz', '0', '12'), "
             "('', 'top', 'd', '1', '<p>ajándék</p>', '0', '13');"_s);
    struct Case {
        ModuleFilter filter;
        QStringList captions;
    };
    // Empty filter fields add no condition, and the sk table holds no modules.
    const Case cases[] = {
        {{u"hu"_s, {}, {}, {}}, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
        {{u"hu"_s, u"12"_s, u"top"_s, {}}, {u"a"_s, u"c"_s}},
        {{u"hu"_s, u"12"_s, u"top"_s, u"ajándék"_s}, {u"a"_s}},
        {{u"hu"_s, {}, {}, u"<p>"_s}, {u"a"_s, u"b"_s, u"d"_s}},
        {{u"sk"_s, u"12"_s, {}, {}}, {}},
    };
    Query q(*ctx->connection());
    for (const Case& c : cases) {
        ListModules(q, c.filter);
        QStringList captions;
        for (int r = 1; r <= q.recordCount(); ++r)
            captions.append(q.value(r, u"mod_box_caption"_s));
        // On failure the message shows the statement that was run.
        EXPECT_EQ(captions, c.captions) << moduleListStatement(c.filter).toStdString();
    }
}

TEST_F(ModulesTest, HtmlAndApostrophesThroughTheTableStatements)
{
    Query q(*ctx->connection());
    const TableFilter cz = managerFilter(u"CZ"_s, u"ALL"_s, u"ALL"_s, {});
    const QStringList values = moduleStoredValues(
        {u"top"_s, u"Tom's \"box\""_s, u"1"_s, u"<div class='a'>\\n & ü</div>\n\n<p>2</p>"_s, u"0"_s, u"4"_s});
    InsertTableRow(q, modulesTable(), cz, values);
    // Apostrophes are stored as double quotes and the blank line is gone, while the backslash and
    // the ampersand are kept as typed.
    EXPECT_EQ(rows(u"modules_cz"_s),
              QStringList{u"top|Tom\"s \"box\"|1|<div class=\"a\">\\n & ü</div><p>2</p>|0|4"_s});
    const QString id = db->scalar(u"SELECT mod_id FROM modules_cz;"_s);
    UpdateTableRow(q, modulesTable(), cz, id, moduleStoredValues({u"bottom"_s, u"B"_s, u"0"_s, u"x"_s, u"0"_s, u"4"_s}));
    EXPECT_EQ(rows(u"modules_cz"_s), QStringList{u"bottom|B|0|x|0|4"_s});
    DeleteTableRow(q, modulesTable(), cz, id);
    EXPECT_TRUE(rows(u"modules_cz"_s).isEmpty());
}

// A module written by the table's statements shows in the product's description.
TEST_F(DescriptionTest, AModuleOfTheManagerShowsInTheDescription)
{
    // The module is inserted for the hu shop with this product's id, so the hu description
    // includes it.
    const QString id = addProduct();
    Query q(*ctx->connection());
    TableFilter hu;
    hu.site = u"HU"_s;
    InsertTableRow(q, modulesTable(), hu,
                   moduleStoredValues({u"Bottom"_s, u"Ajándék's"_s, u"1"_s, u"<p>Táska</p>\n\n<p>'x'</p>"_s, u"0"_s, id}));
    DescriptionOptions options;
    options.addModules = true;
    auto in = inputs(options);
    const QString description = GenerateLeiras(in, id, u"hu"_s);
    // The caption row and the text row close the description table, with the caption's apostrophe
    // turned into a double quote.
    EXPECT_TRUE(description.endsWith(
        u"<tr><th align=\"left\" id=\"table_th_custom_x\"><p id=\"item_detail_text\">Ajándék\"s</p></th></tr>"
        "<tr><td align=\"left\" id=\"table_td_custom_x\"><p id=\"item_detail_text\"><p>Táska</p><p>\"x\"</p></p></td></tr>"
        "</table></div>"_s))
        << description.right(400).toStdString();
    // The sk shop has no module, so its description lacks the text.
    EXPECT_FALSE(GenerateLeiras(in, id, u"sk"_s).contains(u"Táska"_s));
    // Generating the descriptions must raise no prompt messages.
    EXPECT_TRUE(prompter.messages.isEmpty());
}
