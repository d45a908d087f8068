// Statements of the blog lists, the blog table and the assignments, and blogs in a description.
#include "core/content/blogs.h"

#include "core/db/connection.h"
#include "core/text/descriptionfixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using vornelda::test::DbTest;
using vornelda::test::DescriptionTest;

namespace {

// Sets only site and search, and leaves the other filter fields at their defaults.
TableFilter siteFilter(const QString& site, const QString& search = {})
{
    TableFilter f;
    f.site = site;
    f.search = search;
    return f;
}

class BlogsTest : public DbTest {
protected:
    // A column of every row of a statement.
    QStringList column(const QString& sql, const QString& name)
    {
        Query q(*ctx->connection());
        q.exec(sql);
        QStringList values;
        // Query rows are numbered from 1 to recordCount().
        for (int r = 1; r <= q.recordCount(); ++r)
            values.append(q.value(r, name));
        return values;
    }
    // Like column, but the routine under test issues the statement on the query itself before the
    // rows are read.
    QStringList listed(const std::function<void(Query&)>& list, const QString& name)
    {
        Query q(*ctx->connection());
        list(q);
        QStringList values;
        for (int r = 1; r <= q.recordCount(); ++r)
            values.append(q.value(r, name));
        return values;
    }
    void addBlogs()
    {
        // Two hu and two sk blogs. Only the first and the last contain "laptop" in title, address
        // and text alike. The second lacks it in the address and the third in the title, which
        // separates AND from OR in the search.
        db->exec(u"INSERT INTO blogs VALUES ('', 'laptop teszt', 'http://a/laptop', 'a laptop', 'hu'), "
                 "('', 'laptop', 'http://b', 'laptop', 'sk'), ('', 'egér', 'http://c/laptop', 'laptop', 'hu'), "
                 "('', 'notebook laptop', 'http://d/laptop', 'laptopy', 'sk');"_s);
    }
};

} // namespace

// The expected texts show the rules. "ALL" adds no site condition, and other sites are
// lower-cased. The search is trimmed and dropped when blank. Title, address and text must all
// match. A quote is escaped with a backslash, and the newest id comes first.
TEST(Blogs, ListStatements)
{
    struct Case {
        QString sql, expected;
    };
    // For assigned blogs, the product id is quoted as given, even when negative. The product type
    // is fixed at '0', and the search is matched against the blog id with LIKE.
    const Case cases[] = {
        {blogListStatement(u"ALL"_s, {}), u"SELECT * FROM blogs ORDER BY blog_id DESC;"_s},
        {blogListStatement(u"SK"_s, u"  "_s), u"SELECT * FROM blogs WHERE blog_site='sk' ORDER BY blog_id DESC;"_s},
        {blogListStatement(u"ALL"_s, u" laptop "_s),
         u"SELECT * FROM blogs WHERE blog_title LIKE '%laptop%' AND blog_url LIKE '%laptop%' AND blog_text LIKE "
         "'%laptop%' ORDER BY blog_id DESC;"_s},
        {blogListStatement(u"HU"_s, u"it's"_s),
         u"SELECT * FROM blogs WHERE blog_title LIKE '%it\\'s%' AND blog_url LIKE '%it\\'s%' AND blog_text LIKE "
         "'%it\\'s%'  AND blog_site='hu' ORDER BY blog_id DESC;"_s},
        {availableBlogsStatement(u"HU"_s, {}), u"SELECT * FROM blogs WHERE blog_site='hu' ORDER BY blog_id DESC;"_s},
        {availableBlogsStatement(u"CZ"_s, u"x"_s),
         u"SELECT * FROM blogs WHERE blog_site='cz'  AND blog_title LIKE '%x%' AND blog_url LIKE '%x%' AND "
         "blog_text LIKE '%x%' ORDER BY blog_id DESC;"_s},
        {assignedBlogsStatement(u"12"_s, {}),
         u"SELECT * FROM product_blogs WHERE prod_blog_product_id='12' AND prod_blog_product_type_id='0' ORDER BY "
         "prod_blog_id DESC;"_s},
        {assignedBlogsStatement(u"-55"_s, u"3"_s),
         u"SELECT * FROM product_blogs WHERE prod_blog_product_id='-55' AND prod_blog_product_type_id='0' AND "
         "prod_blog_blog_id LIKE '%3%' ORDER BY prod_blog_id DESC;"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sql, c.expected);
}

TEST(Blogs, WriteStatements)
{
    // Only the site is lower-cased, and the other three values are trimmed. Quotes and markup stay
    // as typed, because escaping is done when a statement is built, as the assignment statement
    // below shows.
    const QStringList values = blogStoredValues({u"SK"_s, u" Tom's <b>blog</b> "_s, u" http://x/?a='1' "_s, u"<p>x</p>\n"_s});
    EXPECT_EQ(values, (QStringList{u"sk"_s, u"Tom's <b>blog</b>"_s, u"http://x/?a='1'"_s, u"<p>x</p>"_s}));
    const QStringList plain = blogStoredValues({u"HU"_s, u"T"_s, u"U"_s, u"X"_s});
    // The row's site comes from the values, not from the filter, and is written as the last column
    // after an empty id.
    EXPECT_EQ(blogsTable().insertStatement(siteFilter(u"ALL"_s), plain),
              u"INSERT INTO blogs VALUES ('', 'T', 'U', 'X', 'hu');"_s);
    // The UPDATE is limited to both the id and the row's site, so naming a blog of another site
    // changes nothing.
    EXPECT_EQ(blogsTable().updateStatement(siteFilter(u"ALL"_s), u"4"_s, plain),
              u"UPDATE blogs SET blog_title='T', blog_url='U', blog_text='X' WHERE blog_id='4' AND blog_site='hu';"_s);
    // A delete by id ignores the filter's site.
    EXPECT_EQ(blogsTable().deleteStatement(siteFilter(u"HU"_s), u"4"_s), u"DELETE FROM blogs WHERE blog_id='4';"_s);
    // Deleting everything under "ALL" truncates the table. With a single site, only that site's
    // rows are deleted.
    EXPECT_EQ(blogsTable().deleteAllStatement(siteFilter(u"ALL"_s)), u"TRUNCATE TABLE blogs;"_s);
    EXPECT_EQ(blogsTable().deleteAllStatement(siteFilter(u"CZ"_s)), u"DELETE FROM blogs WHERE blog_site='cz';"_s);

    // The assigned-blogs table is bound to product 12. Its delete-all is limited to type '0' and
    // that product, and its list statement equals assignedBlogsStatement.
    const ManagedTable assigned = assignedBlogsTable(u"12"_s);
    EXPECT_EQ(assigned.deleteStatement({}, u"9"_s), u"DELETE FROM product_blogs WHERE prod_blog_id='9';"_s);
    EXPECT_EQ(assigned.deleteAllStatement({}),
              u"DELETE FROM product_blogs WHERE prod_blog_product_type_id='0' AND prod_blog_product_id='12';"_s);
    EXPECT_EQ(assigned.listStatement(siteFilter({}, u"7"_s)), assignedBlogsStatement(u"12"_s, u"7"_s));
    // The row holds an empty id, the blog id, type '0', the product id and the escaped title.
    EXPECT_EQ(assignBlogStatement(u"3"_s, u"12"_s, u"Tom's"_s),
              u"INSERT INTO product_blogs VAlUES ('', '3', '0', '12', 'Tom\\'s');"_s);
}

TEST(Blogs, GetBetWeen)
{
    // The result is the text between the two characters of pair, so a leading minus sign is kept.
    // If either character is missing, the result is empty.
    const std::tuple<QString, QString, QString> cases[] = {
        {u"Available Blogs [12] (site)"_s, u"[]"_s, u"12"_s},
        {u"Available Blogs [-4711] (site)"_s, u"[]"_s, u"-4711"_s},
        {u"a (hu) b"_s, u"()"_s, u"hu"_s},
        {u"no pair"_s, u"[]"_s, u""_s},
        {u"open [only"_s, u"[]"_s, u""_s},
    };
    for (const auto& [text, pair, result] : cases)
        EXPECT_EQ(GetBetWeen(text, pair), result) << text.toStdString();
}

// With no search, every listed site is ordered by descending id. ListAvailableBlogs is compared
// only for single sites and must give the same titles as ListBlogs.
TEST_F(BlogsTest, SiteAndSearchFilters)
{
    addBlogs();
    struct Case {
        QString site, search;
        QStringList titles;
    };
    const Case cases[] = {
        {u"ALL"_s, {}, {u"notebook laptop"_s, u"egér"_s, u"laptop"_s, u"laptop teszt"_s}},
        {u"SK"_s, {}, {u"notebook laptop"_s, u"laptop"_s}},
        // Title, address and text must all contain it.
        {u"ALL"_s, u"laptop"_s, {u"notebook laptop"_s, u"laptop teszt"_s}},
        {u"HU"_s, u"laptop"_s, {u"laptop teszt"_s}},
        {u"CZ"_s, {}, {}},
    };
    // A search of "laptop" keeps blogs 1 and 4 under ALL. Under HU it keeps only blog 1, since
    // blog 4 is sk.
    for (const Case& c : cases) {
        EXPECT_EQ(listed([&](Query& q) { ListBlogs(q, c.site, c.search); }, u"blog_title"_s), c.titles)
            << c.site.toStdString() << " " << c.search.toStdString();
        if (c.site != QLatin1String("ALL")) {
            EXPECT_EQ(listed([&](Query& q) { ListAvailableBlogs(q, c.site, c.search); }, u"blog_title"_s), c.titles);
        }
    }
}

TEST_F(BlogsTest, TextsAreStoredAsTyped)
{
    Query q(*ctx->connection());
    // Single and double quotes, a backslash and markup must come back unchanged after the insert
    // and select.
    const QString title = u"Tom's \"best\" <b>laptop</b> \\o/"_s;
    const QString text = u"<p class='x'>It's</p>\n<script>alert(\"x\");</script>"_s;
    InsertTableRow(q, blogsTable(), siteFilter(u"ALL"_s), blogStoredValues({u"HU"_s, title, u"http://x/?a='1'"_s, text}));
    // With one row in the table, scalar returns that row's generated id.
    const QString id = db->scalar(u"SELECT blog_id FROM blogs;"_s);
    EXPECT_EQ(column(u"SELECT * FROM blogs;"_s, u"blog_title"_s), QStringList{title});
    EXPECT_EQ(column(u"SELECT * FROM blogs;"_s, u"blog_text"_s), QStringList{text});
    EXPECT_EQ(column(u"SELECT * FROM blogs;"_s, u"blog_url"_s), QStringList{u"http://x/?a='1'"_s});

    // An update names the blog's site: another site's blog of that id is not changed.
    UpdateTableRow(q, blogsTable(), siteFilter(u"ALL"_s), id, blogStoredValues({u"SK"_s, u"x"_s, u"y"_s, u"z"_s}));
    // The values carry site SK, so the UPDATE requires blog_site='sk'. The hu row fails that
    // condition and keeps its title.
    EXPECT_EQ(column(u"SELECT * FROM blogs;"_s, u"blog_title"_s), QStringList{title});
    UpdateTableRow(q, blogsTable(), siteFilter(u"ALL"_s), id, blogStoredValues({u"HU"_s, u"x'"_s, u"y"_s, u"z"_s}));
    EXPECT_EQ(column(u"SELECT * FROM blogs;"_s, u"blog_title"_s), QStringList{u"x'"_s});

    // The assignment copies the title as it is.
    AssignBlog(q, id, u"12"_s, u"x'"_s);
    EXPECT_EQ(column(assignedBlogsStatement(u"12"_s, {}), u"prod_blog_title"_s), QStringList{u"x'"_s});
}

TEST_F(BlogsTest, AssignTwiceAndDeleteAll)
{
    addBlogs();
    Query q(*ctx->connection());
    // Assigning the same blog twice to one product inserts two rows, because nothing checks for
    // duplicates.
    AssignBlog(q, u"1"_s, u"12"_s, u"laptop teszt"_s);
    AssignBlog(q, u"1"_s, u"12"_s, u"laptop teszt"_s);
    AssignBlog(q, u"3"_s, u"12"_s, u"egér"_s);
    AssignBlog(q, u"3"_s, u"13"_s, u"egér"_s);
    // Product 12's rows, newest first: blog 3, then both rows of blog 1. Product 13's row is not
    // included.
    EXPECT_EQ(listed([](Query& q) { ListAssignedBlogs(q, u"12"_s, {}); }, u"prod_blog_blog_id"_s),
              (QStringList{u"3"_s, u"1"_s, u"1"_s}));
    // The search "3" is matched against the blog id, so only blog 3's row remains.
    EXPECT_EQ(listed([](Query& q) { ListAssignedBlogs(q, u"12"_s, u"3"_s); }, u"prod_blog_blog_id"_s),
              (QStringList{u"3"_s}));
    DeleteAllTableRows(q, assignedBlogsTable(u"12"_s), {});
    // The delete-all bound to product 12 leaves product 13's assignment.
    EXPECT_EQ(column(u"SELECT * FROM product_blogs;"_s, u"prod_blog_product_id"_s), QStringList{u"13"_s});

    // DELETE ALL with a site deletes that site's blogs, with "ALL" every blog.
    DeleteAllTableRows(q, blogsTable(), siteFilter(u"HU"_s));
    // Deleting hu removes blogs 1 and 3, which leaves the two sk blogs.
    EXPECT_EQ(column(u"SELECT * FROM blogs ORDER BY blog_id;"_s, u"blog_site"_s), (QStringList{u"sk"_s, u"sk"_s}));
    DeleteAllTableRows(q, blogsTable(), siteFilter(u"ALL"_s));
    EXPECT_TRUE(column(u"SELECT * FROM blogs;"_s, u"blog_id"_s).isEmpty());
}

// A blog and its link to a product written by these routines show in the product's description.
TEST_F(DescriptionTest, AnAssignedBlogShowsInTheDescription)
{
    const QString id = addProduct();
    Query q(*ctx->connection());
    TableFilter all;
    all.site = u"ALL"_s;
    // Inserted through the same routine the blog table uses, so the description reads a row
    // written as the application writes it.
    InsertTableRow(q, blogsTable(), all,
                   blogStoredValues({u"HU"_s, u"Tom's <i>teszt</i>"_s, u"http://blog/1"_s, u"<p>It's fine</p>"_s}));
    const QString blogId = db->scalar(u"SELECT blog_id FROM blogs;"_s);
    AssignBlog(q, blogId, id, u"Tom's <i>teszt</i>"_s);
    DescriptionOptions options;
    // Without this option the description has no blog part.
    options.addBlogs = true;
    auto in = inputs(options);
    const QString description = GenerateLeiras(in, id, u"hu"_s);
    // The title is placed inside h1 within a link to the blog's address, all wrapped in strong.
    // The text follows unescaped, exactly as stored. The last 800 characters are printed if the
    // check fails.
    EXPECT_TRUE(description.contains(u"<strong><a target=\"_self\" href=\"http://blog/1\"><h1>Tom's <i>teszt</i></h1></a>"
                                     "</strong><p>It's fine</p>"_s))
        << description.right(800).toStdString();
    // The blog is hu, so the sk description must not mention it.
    EXPECT_FALSE(GenerateLeiras(in, id, u"sk"_s).contains(u"http://blog/1"_s));
    EXPECT_TRUE(prompter.messages.isEmpty());
}
