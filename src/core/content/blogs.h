#pragma once

// Blog entries (blogs: blog_id, blog_title, blog_url, blog_text, blog_site) and their
// assignment to products (product_blogs: prod_blog_id, prod_blog_blog_id,
// prod_blog_product_type_id, prod_blog_product_id, prod_blog_title). A product's
// description lists the blogs assigned to it that belong to the shop.
//
// Titles, addresses and texts are stored as typed (trimmed): every value goes into its
// statement quoted, so apostrophes and markup are kept.

#include "core/db/managedtable.h"

#include <QString>
#include <QStringList>

namespace vornelda {

class Query;

// The blog manager's list: every blog, or one site's ("" or "ALL": every site); with a
// search text only the blogs whose title, address and text all contain it. Newest first.
//   SELECT * FROM blogs WHERE blog_title LIKE '%t%' AND blog_url LIKE '%t%'
//     AND blog_text LIKE '%t%'  AND blog_site='hu' ORDER BY blog_id DESC;
QString blogListStatement(const QString& site, const QString& search);
void ListBlogs(Query& query, const QString& site, const QString& search);

// The blogs of one site that a product can be given, newest first, filtered like the
// blog manager's list.
QString availableBlogsStatement(const QString& site, const QString& search);
void ListAvailableBlogs(Query& query, const QString& site, const QString& search);

// The blog assignments of a product, newest first; a search text is looked for in the
// blog id.
QString assignedBlogsStatement(const QString& productId, const QString& search);
void ListAssignedBlogs(Query& query, const QString& productId, const QString& search);

// The blogs table as the blog manager edits it, its values in the order of the blog window's
// fields: site, title, address, text (the insert writes them in the table's order).
// Deleting all with a site chosen deletes that site's blogs, with "ALL" empties the table;
// an update names the blog's site in its condition.
const ManagedTable& blogsTable();
// What a blog window's fields hold (site as shown, title, address, text) as the values
// of blogsTable(): the texts trimmed, the site in lower case.
QStringList blogStoredValues(const QStringList& typed);

// The assignments of one product as its window deletes them (the list is
// assignedBlogsStatement with the filter's search text).
ManagedTable assignedBlogsTable(const QString& productId);

// Assigns a blog to a product (a copy of the blog's title goes with it). The same blog
// may be assigned more than once. Throws SqlError.
QString assignBlogStatement(const QString& blogId, const QString& productId, const QString& title);
void AssignBlog(Query& query, const QString& blogId, const QString& productId, const QString& title);

// The text of `text` after the first `pair[0]` and before the next `pair[1]` ("" when
// either is missing).
QString GetBetWeen(const QString& text, const QString& pair);

} // namespace vornelda
