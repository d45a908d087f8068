/*
 * Reads a product's extra properties, site modules and linked blogs, either one statement per call
 * (DirectProductContent) or for a whole batch of products at once (BatchedProductContent). The
 * batched reader asks its BatchReader for the batch holding an id and runs one statement per kind
 * for all of that batch's ids. It caches the rows per kind and falls back to the direct reader
 * whenever there is no batch or the batch did not match. Blogs are cached per site, and each blog
 * read gathers every blog id of the cached blog batch too, so later products seldom need another
 * query.
 */
#include "core/text/productcontent.h"

#include "core/base/ids.h"
#include "core/db/connection.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// The modules table of a site; nullopt when the code can't name a table.
std::optional<QString> modulesTable(const QString& site)
{
    // The site code is lowered and must be non-empty and made only of a-z, 0-9 and "_". Example:
    // "SK" gives modules_sk, while "s-k" and "" give nullopt.
    const QString s = lowerAscii(site);
    if (s.isEmpty())
        return std::nullopt;
    for (const QChar c : s)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || c == QLatin1Char('_')))
            return std::nullopt;
    return u"modules_"_s + s;
}

QString modulesTableText(const QString& site)
{
    // Used only for statement text, so an unusable code still appears as typed, for example in the
    // error thrown by modules().
    return modulesTable(site).value_or(u"modules_"_s + site);
}

bool flagValue(const QString& text)
{
    // Example: " True " and "2" give true, while "0", "yes" and "" give false.
    const QString v = text.trimmed();
    if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    return ok && n != 0;
}

ModuleRow moduleRow(const QString& caption, const QString& visible, const QString& text)
{
    ModuleRow row;
    row.caption = caption;
    row.captionVisible = flagValue(visible);
    row.text = text;
    return row;
}

// ---- Batch statements: the product id first, then the values of a row.

QString extraBatchSql(const QString& quotedIds, const QString& site, const QString&)
{
    // This has the BatchSql shape: the quoted id list, the site and the position. The position is
    // unused here and so left unnamed.
    return u"SELECT ex_product_id, ex_text FROM extra_jellemzo WHERE ex_product_type_id='0' "
                          "AND ex_product_id IN ("_s
        + quotedIds + u") AND ex_site="_s + sqlQuote(site) + u" ORDER BY ex_id;"_s;
}

QString modulesBatchSql(const QString& quotedIds, const QString& site, const QString& position)
{
    return u"SELECT mod_product_id, mod_box_caption, mod_box_caption_visible, mod_text FROM "_s
        + modulesTableText(site) + u" WHERE mod_product_type_id='0' AND mod_position="_s
        + sqlQuote(position) + u" AND mod_product_id IN ("_s + quotedIds
        + u") ORDER BY mod_id;"_s;
}

QString blogsBatchSql(const QString& quotedIds, const QString&, const QString&)
{
    return u"SELECT prod_blog_product_id, prod_blog_blog_id FROM product_blogs WHERE "
                          "prod_blog_product_type_id='0' AND prod_blog_product_id IN ("_s
        + quotedIds + u") ORDER BY prod_blog_id;"_s;
}

} // namespace

QString extraPropertiesSql(const QString& id, const QString& site)
{
    return u"SELECT ex_text FROM extra_jellemzo WHERE ex_product_type_id='0' AND ex_product_id="_s
        + sqlQuote(id) + u" "_s + u"AND ex_site="_s + sqlQuote(site) + u";"_s;
}

QString modulesSql(const QString& id, const QString& site, const QString& position)
{
    // The table name comes from modulesTableText, so the statement can be built for an error
    // message even when the site names no table.
    return u"SELECT mod_box_caption, mod_box_caption_visible, mod_text FROM "_s + modulesTableText(site)
        + u" "_s + u"WHERE mod_product_type_id='0' "_s + u"AND mod_position="_s
        + sqlQuote(position) + u" "_s + u"AND mod_product_id="_s + sqlQuote(id)
        + u";"_s;
}

QString productBlogsSql(const QString& id)
{
    return u"SELECT prod_blog_blog_id FROM product_blogs WHERE prod_blog_product_type_id='0' AND "
                          "prod_blog_product_id="_s
        + sqlQuote(id) + u" "_s + u"ORDER BY prod_blog_id;"_s;
}

QString blogSql(const QString& blogId, const QString& site)
{
    // The site is compared in lower case. Newest blog id first, though blog_id is an exact match
    // here.
    return u"SELECT blog_title, blog_url, blog_text FROM blogs WHERE blog_id="_s + sqlQuote(blogId)
        + u" "_s + u"AND blog_site="_s + sqlQuote(lowerAscii(site)) + u" "_s
        + u"ORDER BY blog_id DESC;"_s;
}

// ---- Direct reading ----------------------------------------------------------------------

QStringList DirectProductContent::extraProperties(const QString& id, const QString& site)
{
    Query q(m_connection);
    q.exec(extraPropertiesSql(id, site));
    QStringList texts;
    for (q.first(); !q.eof(); q.next())
        texts.append(q.value(u"ex_text"_s));
    return texts;
}

QVector<ModuleRow> DirectProductContent::modules(const QString& id, const QString& site, const QString& position)
{
    const QString sql = modulesSql(id, site, position);
    // The statement is built first so the thrown error carries it, and nothing is sent to the
    // server for such a site.
    if (!modulesTable(site))
        throw SqlError(sql, u"There is no modules table for site \"%1\""_s.arg(site));
    Query q(m_connection);
    q.exec(sql);
    QVector<ModuleRow> rows;
    for (q.first(); !q.eof(); q.next())
        rows.append(moduleRow(q.value(u"mod_box_caption"_s),
                              q.value(u"mod_box_caption_visible"_s), q.value(u"mod_text"_s)));
    return rows;
}

QStringList DirectProductContent::blogIds(const QString& id)
{
    Query q(m_connection);
    q.exec(productBlogsSql(id));
    QStringList ids;
    for (q.first(); !q.eof(); q.next())
        ids.append(q.value(u"prod_blog_blog_id"_s));
    return ids;
}

std::optional<BlogEntry> DirectProductContent::blog(const QString& blogId, const QString& site)
{
    Query q(m_connection);
    q.exec(blogSql(blogId, site));
    // No row means the blog is absent for this site, which is distinct from an empty blog.
    if (q.isEmpty())
        return std::nullopt;
    q.first();
    return BlogEntry{q.value(u"blog_title"_s), q.value(u"blog_url"_s),
                     q.value(u"blog_text"_s)};
}

// ---- Batched reading ---------------------------------------------------------------------

BatchedProductContent::BatchedProductContent(Connection& connection, QStringList ids, int batchSize)
    : BatchedProductContent(BatchReader::along(connection, std::move(ids), batchSize))
{
}

// m_direct is built from m_reader, so this relies on m_reader being initialized before it.
BatchedProductContent::BatchedProductContent(std::shared_ptr<BatchReader> reader)
    : m_reader(std::move(reader)), m_direct(m_reader->connection())
{
}

BatchedProductContent::~BatchedProductContent() = default;

const QVector<QStringList>* BatchedProductContent::batchRows(const QString& kind, const QString& id, BatchSql sql,
                                                             const QString& site, const QString& position,
                                                             int valueColumns)
{
    // One cached batch is kept per kind key. A new batch for another id replaces the old one under
    // the same key.
    auto current = m_batches.find(kind);
    // A new batch is read only when the cached one lacks this id.
    if (current == m_batches.end() || !current->contains(id)) {
        const QStringList batch = m_reader->batchFor(id);
        // No batch for this id sends the caller to the direct reader.
        if (batch.isEmpty())
            return nullptr;
        // A failure keeps the old batch.
        BatchRows fresh = m_reader->rowsById(
            batch, [&](const QString& inList) -> QString { return sql(inList, site, position); }, valueColumns);
        current = m_batches.insert(kind, std::move(fresh));
    }
    // An unmatched batch also sends the caller to direct reading, so each call of this kind falls
    // back while it stays cached.
    if (!current->matched)
        return nullptr;
    return &current->of(id);
}

QStringList BatchedProductContent::extraProperties(const QString& id, const QString& site)
{
    // The key uses the site as given, so "sk" and "SK" keep separate extra-property batches.
    const auto* rows = batchRows(u"extra:"_s + site, id, extraBatchSql, site, QString(), 1);
    if (!rows)
        return m_direct.extraProperties(id, site);
    QStringList texts;
    for (const QStringList& r : *rows)
        texts.append(r[0]);
    return texts;
}

QVector<ModuleRow> BatchedProductContent::modules(const QString& id, const QString& site, const QString& position)
{
    // Checked before batching, so a bad site code reaches DirectProductContent::modules and throws
    // there.
    if (!modulesTable(site))
        return m_direct.modules(id, site, position);
    // The key includes the position, because the batch statement filters by it.
    const auto* rows = batchRows(u"modules:"_s + lowerAscii(site) + QLatin1Char(':') + position, id,
                                 modulesBatchSql, site, position, 3);
    if (!rows)
        return m_direct.modules(id, site, position);
    QVector<ModuleRow> modules;
    for (const QStringList& r : *rows)
        modules.append(moduleRow(r[0], r[1], r[2]));
    return modules;
}

QStringList BatchedProductContent::blogIds(const QString& id)
{
    // A single key serves all sites, since product_blogs rows are not filtered by site.
    const auto* rows = batchRows(u"blogs"_s, id, blogsBatchSql, QString(), QString(), 1);
    if (!rows)
        return m_direct.blogIds(id);
    QStringList ids;
    for (const QStringList& r : *rows)
        ids.append(r[0]);
    return ids;
}

std::optional<BlogEntry> BatchedProductContent::blog(const QString& blogId, const QString& site)
{
    // Only plain integer ids are read in batches, and without batching every blog is read
    // directly.
    if (!isPlainInteger(blogId) || !m_reader->batching())
        return m_direct.blog(blogId, site);
    // The cache holds nullopt for blogs found absent, so those are not asked again either.
    auto& known = m_blogs[lowerAscii(site)];
    if (const auto it = known.constFind(blogId); it != known.constEnd())
        return *it;

    // Read the asked blog together with every other blog of the current batch's products.
    QStringList wanted{blogId};
    // Only the cached "blogs" batch supplies extra ids. Ids already known, already wanted or not
    // plain integers are skipped.
    const auto batch = m_batches.constFind(u"blogs"_s);
    if (batch != m_batches.constEnd())
        for (const auto& rows : batch->rows)
            for (const QStringList& r : rows)
                if (isPlainInteger(r[0]) && !known.contains(r[0]) && !wanted.contains(r[0]))
                    wanted.append(r[0]);
    // Every wanted id starts as nullopt, so ids with no row are cached as absent.
    QHash<QString, std::optional<BlogEntry>> found;
    for (const QString& w : wanted)
        found.insert(w, std::nullopt);
    m_reader->read(
        wanted,
        [&](const QString& inList) -> QString {
            return u"SELECT blog_id, blog_title, blog_url, blog_text FROM blogs WHERE blog_id IN ("_s + inList
                + u") AND blog_site="_s + sqlQuote(lowerAscii(site)) + u" ORDER BY blog_id DESC;"_s;
        },
        [&](const Query& q) {
            const QString idText = q.value(u"blog_id"_s);
            // Only the first row read for each id is kept.
            if (found.contains(idText) && !found.value(idText))
                found[idText] = BlogEntry{q.value(u"blog_title"_s), q.value(u"blog_url"_s), q.value(u"blog_text"_s)};
        });
    for (auto it = found.constBegin(); it != found.constEnd(); ++it)
        known.insert(it.key(), it.value());
    // The asked id was in wanted, so it is in the cache now, as a blog or as nullopt.
    return known.value(blogId);
}

} // namespace vornelda
