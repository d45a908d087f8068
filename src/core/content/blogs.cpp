/*
 * Builds the SQL text for the blog manager and for the blogs assigned to products, and runs it on
 * the caller's Query. The statement builders are plain string functions; ListBlogs,
 * ListAvailableBlogs, ListAssignedBlogs and AssignBlog only execute what the builders return, so
 * errors surface as whatever Query::exec throws. blogsTable and assignedBlogsTable wrap the same
 * builders as ManagedTable callbacks for a generic table editor. Search text passes through
 * sqlEscape inside LIKE patterns, and every other value passes through sqlQuote.
 */
#include "core/content/blogs.h"

#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/db/connection.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The site condition's code: "" for every site.
QString siteCode(const QString& site)
{
    // The site is trimmed and lower-cased first: "ALL" and " all " both give "", which means no
    // site condition, and "HU" gives "hu".
    const QString code = lowerAscii(site.trimmed());
    return code == QLatin1String("all") ? QString() : code;
}

// "blog_title LIKE '%t%' AND blog_url LIKE '%t%' AND blog_text LIKE '%t%' "
QString everyTextContains(const QString& t)
{
    // The same pattern is used for all three columns, so a blog matches only when each of them
    // contains the text. Only sqlEscape is applied, so a typed % or _ acts as a wildcard.
    const QString pattern = u"'%"_s + sqlEscape(t) + u"%'"_s;
    return u"blog_title LIKE "_s + pattern + u" "_s + u"AND blog_url LIKE "_s + pattern + u" "_s
        + u"AND blog_text LIKE "_s + pattern + u" "_s;
}

} // namespace

QString blogListStatement(const QString& site, const QString& search)
{
    QString sql = u"SELECT * FROM blogs "_s;
    const QString t = search.trimmed();
    // WHERE is written only for a non-empty search. The site clause then starts with WHERE or AND
    // depending on that; for example, site "HU" with no search gives "... FROM blogs WHERE
    // blog_site='hu' ORDER BY ...".
    if (!t.isEmpty())
        sql += u"WHERE "_s + everyTextContains(t);
    const QString code = siteCode(site);
    if (!code.isEmpty())
        sql += (t.isEmpty() ? u"WHERE "_s : u" AND "_s) + u"blog_site="_s + sqlQuote(code) + u" "_s;
    return sql + u"ORDER BY blog_id DESC;"_s;
}

void ListBlogs(Query& query, const QString& site, const QString& search)
{
    query.exec(blogListStatement(site, search));
}

QString availableBlogsStatement(const QString& site, const QString& search)
{
    // Unlike the manager's list, the site is always a condition here. It is lower-cased but not
    // trimmed, and "all" gets no special meaning.
    QString sql = u"SELECT * FROM blogs WHERE blog_site="_s + sqlQuote(lowerAscii(site)) + u" "_s;
    const QString t = search.trimmed();
    if (!t.isEmpty())
        sql += u" AND "_s + everyTextContains(t);
    return sql + u"ORDER BY blog_id DESC;"_s;
}

void ListAvailableBlogs(Query& query, const QString& site, const QString& search)
{
    query.exec(availableBlogsStatement(site, search));
}

QString assignedBlogsStatement(const QString& productId, const QString& search)
{
    QString sql = u"SELECT * FROM product_blogs WHERE prod_blog_product_id="_s + sqlQuote(productId) + u" "_s
        + u"AND prod_blog_product_type_id='0' "_s;
    const QString t = search.trimmed();
    // The search is matched against the blog id column only, not against titles.
    if (!t.isEmpty())
        sql += u"AND prod_blog_blog_id LIKE '%"_s + sqlEscape(t) + u"%' "_s;
    return sql + u"ORDER BY prod_blog_id DESC;"_s;
}

void ListAssignedBlogs(Query& query, const QString& productId, const QString& search)
{
    query.exec(assignedBlogsStatement(productId, search));
}

const ManagedTable& blogsTable()
{
    // The immediately invoked lambda fills the static once, on the first call.
    static const ManagedTable table = [] {
        ManagedTable t;
        t.table = u"blogs"_s;
        t.key = u"blog_id"_s;
        t.valueColumns = {u"blog_site"_s, u"blog_title"_s, u"blog_url"_s, u"blog_text"_s};
        t.list = [](const TableFilter& f) -> QString { return blogListStatement(f.site, f.search); };
        // The table's own column order: title, address, text, site.
        t.insertOne = [](const TableFilter&, const QStringList& values) -> QString {
            // values.value(i) gives an empty string for a missing index, so a short list inserts
            // '' in that column instead of failing.
            return u"INSERT INTO blogs VALUES ("_s + u"''"_s + u", "_s + sqlQuote(values.value(1)) + u", "_s
                + sqlQuote(values.value(2)) + u", "_s + sqlQuote(values.value(3)) + u", "_s
                + sqlQuote(values.value(0)) + u");"_s;
        };
        // The site appears in the WHERE, not in the SET, so an update never moves a blog to
        // another site. A blog whose site differs from values[0] is left unchanged.
        t.updateOne = [](const TableFilter&, const QString& id, const QStringList& values) -> QString {
            return u"UPDATE blogs SET "_s + u"blog_title="_s + sqlQuote(values.value(1)) + u", "_s + u"blog_url="_s
                + sqlQuote(values.value(2)) + u", "_s + u"blog_text="_s + sqlQuote(values.value(3)) + u" WHERE "_s
                + u"blog_id="_s + sqlQuote(id) + u" AND "_s + u"blog_site="_s + sqlQuote(values.value(0)) + u";"_s;
        };
        // With "ALL" or no site, the whole table is emptied with TRUNCATE; otherwise only the
        // chosen site's rows are deleted.
        t.deleteAll = [](const TableFilter& f) -> QString {
            const QString code = siteCode(f.site);
            if (code.isEmpty())
                return u"TRUNCATE TABLE blogs;"_s;
            return u"DELETE FROM blogs WHERE blog_site="_s + sqlQuote(code) + u";"_s;
        };
        return t;
    }();
    return table;
}

QStringList blogStoredValues(const QStringList& typed)
{
    // value() pads missing fields with empty strings, so the result always has four entries in the
    // window's order.
    return {lowerAscii(typed.value(0).trimmed()), typed.value(1).trimmed(), typed.value(2).trimmed(),
            typed.value(3).trimmed()};
}

// Built on each call; the lambdas capture productId by value, so they stay valid after the
// caller's string is gone.
ManagedTable assignedBlogsTable(const QString& productId)
{
    ManagedTable t;
    t.table = u"product_blogs"_s;
    t.key = u"prod_blog_id"_s;
    t.valueColumns = {u"prod_blog_blog_id"_s, u"prod_blog_product_type_id"_s, u"prod_blog_product_id"_s,
                      u"prod_blog_title"_s};
    t.list = [productId](const TableFilter& f) -> QString { return assignedBlogsStatement(productId, f.search); };
    // The filter is ignored here: every type-0 assignment of the product is deleted, even when a
    // search narrows the list.
    t.deleteAll = [productId](const TableFilter&) -> QString {
        return u"DELETE FROM product_blogs WHERE prod_blog_product_type_id='0' AND prod_blog_product_id="_s
            + sqlQuote(productId) + u";"_s;
    };
    return t;
}

QString assignBlogStatement(const QString& blogId, const QString& productId, const QString& title)
{
    // The '0' is the product type id that the list and delete conditions above require.
    return u"INSERT INTO product_blogs VAlUES ("_s + u"''"_s + u", "_s + sqlQuote(blogId) + u", "_s + u"'0'"_s
        + u", "_s + sqlQuote(productId) + u", "_s + sqlQuote(title) + u");"_s;
}

void AssignBlog(Query& query, const QString& blogId, const QString& productId, const QString& title)
{
    query.exec(assignBlogStatement(blogId, productId, title));
}

QString GetBetWeen(const QString& text, const QString& pair)
{
    // pair needs two characters. For example, GetBetWeen("a(bc)d", "()") gives "bc", and because
    // the closer is searched for after the opener, "((x)" gives "(x".
    if (pair.size() < 2)
        return {};
    const qsizetype open = text.indexOf(pair[0]);
    if (open < 0)
        return {};
    const qsizetype close = text.indexOf(pair[1], open + 1);
    if (close < 0)
        return {};
    return text.mid(open + 1, close - open - 1);
}

} // namespace vornelda
