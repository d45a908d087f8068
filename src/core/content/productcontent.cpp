/*
 * Reads the extra property texts, content modules, blog links and blog entries shown with a
 * product, in two ways. DirectProductContent sends one statement per asked product.
 * BatchedProductContent follows a run order of product ids: it reads the same rows for a batch of
 * following ids at once and keeps one batch per kind of read. Any id it cannot answer from a batch
 * goes to its DirectProductContent. Blog entries are cached per site, including those found
 * missing.
 */
#include "core/content/productcontent.h"

#include "core/db/connection.h"
#include "core/text/textcase.h"

namespace vornelda {

namespace {

// The modules table of a site; nullopt when the code can't name a table.
std::optional<QString> modulesTable(const QString& site)
{
    // Only lower-case letters, digits and underscores may follow "modules_", so the site text
    // cannot alter the statement around the table name. "" and anything else give nullopt.
    const QString s = lowerAscii(site);
    if (s.isEmpty())
        return std::nullopt;
    for (const QChar c : s)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || c == QLatin1Char('_')))
            return std::nullopt;
    return QStringLiteral("modules_") + s;
}

QString modulesTableText(const QString& site)
{
    // The raw text is only a fallback for building a statement. Both modules() readers check
    // modulesTable first, so this text only ever appears in the thrown error.
    return modulesTable(site).value_or(QStringLiteral("modules_") + site);
}

// An id the server and this program spell alike: a plain decimal number.
bool isPlainNumber(const QString& id)
{
    // The round trip rejects other spellings: "7" and "-3" pass, while "07", " 7" and "7.0" fail,
    // because they either do not parse or are written back differently.
    bool ok = false;
    const qlonglong n = id.toLongLong(&ok);
    return ok && QString::number(n) == id;
}

bool flagValue(const QString& text)
{
    // Any letter case of "true" or any non-zero integer counts as set: "1" and "TRUE" are true,
    // while "0", "" and "yes" are false.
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
    // Each batch statement returns the product id in column 0, which batchRows uses to file the
    // row. The unused parameters keep all three builders to the one BatchSql shape.
    return QStringLiteral("SELECT ex_product_id, ex_text FROM extra_jellemzo WHERE ex_product_type_id='0' "
                          "AND ex_product_id IN (")
        + quotedIds + QStringLiteral(") AND ex_site=") + sqlQuote(site) + QStringLiteral(" ORDER BY ex_id;");
}

QString modulesBatchSql(const QString& quotedIds, const QString& site, const QString& position)
{
    return QStringLiteral("SELECT mod_product_id, mod_box_caption, mod_box_caption_visible, mod_text FROM ")
        + modulesTableText(site) + QStringLiteral(" WHERE mod_product_type_id='0' AND mod_position=")
        + sqlQuote(position) + QStringLiteral(" AND mod_product_id IN (") + quotedIds
        + QStringLiteral(") ORDER BY mod_id;");
}

QString blogsBatchSql(const QString& quotedIds, const QString&, const QString&)
{
    // Blog links take no site, so one "blogs" batch serves every site.
    return QStringLiteral("SELECT prod_blog_product_id, prod_blog_blog_id FROM product_blogs WHERE "
                          "prod_blog_product_type_id='0' AND prod_blog_product_id IN (")
        + quotedIds + QStringLiteral(") ORDER BY prod_blog_id;");
}

} // namespace

QString extraPropertiesSql(const QString& id, const QString& site)
{
    return QStringLiteral("SELECT ex_text FROM extra_jellemzo WHERE ex_product_type_id='0' AND ex_product_id=")
        + sqlQuote(id) + QStringLiteral(" ") + QStringLiteral("AND ex_site=") + sqlQuote(site) + QStringLiteral(";");
}

QString modulesSql(const QString& id, const QString& site, const QString& position)
{
    return QStringLiteral("SELECT mod_box_caption, mod_box_caption_visible, mod_text FROM ") + modulesTableText(site)
        + QStringLiteral(" ") + QStringLiteral("WHERE mod_product_type_id='0' ") + QStringLiteral("AND mod_position=")
        + sqlQuote(position) + QStringLiteral(" ") + QStringLiteral("AND mod_product_id=") + sqlQuote(id)
        + QStringLiteral(";");
}

QString productBlogsSql(const QString& id)
{
    return QStringLiteral("SELECT prod_blog_blog_id FROM product_blogs WHERE prod_blog_product_type_id='0' AND "
                          "prod_blog_product_id=")
        + sqlQuote(id) + QStringLiteral(" ") + QStringLiteral("ORDER BY prod_blog_id;");
}

QString blogSql(const QString& blogId, const QString& site)
{
    // The site is lowered, so any letter case of it gives the same statement.
    return QStringLiteral("SELECT blog_title, blog_url, blog_text FROM blogs WHERE blog_id=") + sqlQuote(blogId)
        + QStringLiteral(" ") + QStringLiteral("AND blog_site=") + sqlQuote(lowerAscii(site)) + QStringLiteral(" ")
        + QStringLiteral("ORDER BY blog_id DESC;");
}

// ---- Direct reading ----------------------------------------------------------------------

QStringList DirectProductContent::extraProperties(const QString& id, const QString& site)
{
    Query q(m_connection);
    q.exec(extraPropertiesSql(id, site));
    QStringList texts;
    for (q.first(); !q.eof(); q.next())
        texts.append(q.value(QStringLiteral("ex_text")));
    return texts;
}

QVector<ModuleRow> DirectProductContent::modules(const QString& id, const QString& site, const QString& position)
{
    const QString sql = modulesSql(id, site, position);
    // The statement is built first so that the error can carry it, but it is never run for a site
    // that names no table.
    if (!modulesTable(site))
        throw SqlError(sql, QStringLiteral("There is no modules table for site \"%1\"").arg(site));
    Query q(m_connection);
    q.exec(sql);
    QVector<ModuleRow> rows;
    for (q.first(); !q.eof(); q.next())
        rows.append(moduleRow(q.value(QStringLiteral("mod_box_caption")),
                              q.value(QStringLiteral("mod_box_caption_visible")), q.value(QStringLiteral("mod_text"))));
    return rows;
}

QStringList DirectProductContent::blogIds(const QString& id)
{
    Query q(m_connection);
    q.exec(productBlogsSql(id));
    QStringList ids;
    for (q.first(); !q.eof(); q.next())
        ids.append(q.value(QStringLiteral("prod_blog_blog_id")));
    return ids;
}

std::optional<BlogEntry> DirectProductContent::blog(const QString& blogId, const QString& site)
{
    Query q(m_connection);
    q.exec(blogSql(blogId, site));
    // An empty result gives nullopt; otherwise only the first row is used.
    if (q.isEmpty())
        return std::nullopt;
    q.first();
    return BlogEntry{q.value(QStringLiteral("blog_title")), q.value(QStringLiteral("blog_url")),
                     q.value(QStringLiteral("blog_text"))};
}

// ---- Batched reading ---------------------------------------------------------------------

BatchedProductContent::BatchedProductContent(Connection& connection, QStringList ids, int batchSize)
    : BatchedProductContent(connection, RunOrder::of(std::move(ids)), batchSize)
{
}

// A batch size below 1 becomes 1, so a batch is never asked for zero ids.
BatchedProductContent::BatchedProductContent(Connection& connection, std::shared_ptr<const RunOrder> order,
                                             int batchSize)
    : m_connection(connection), m_order(std::move(order)), m_batchSize(qMax(1, batchSize)), m_direct(connection)
{
}

BatchedProductContent::~BatchedProductContent() = default;

const QVector<QStringList>* BatchedProductContent::batchRows(const QString& kind, const QString& id, BatchSql sql,
                                                             const QString& site, const QString& position,
                                                             int valueColumns)
{
    // Ids the server could spell differently are never batched. Returning nullptr sends the caller
    // to the direct read, as it does for ids outside the run order.
    if (!isPlainNumber(id))
        return nullptr;
    const qsizetype at = m_order->position(id);
    if (at < 0)
        return nullptr;
    Batch& batch = m_batches[kind];
    // A batch is only read when the id lies outside the current batch of this kind, so walking the
    // run order costs one statement per batch instead of one per product.
    if (!batch.ids.contains(id)) {
        Batch fresh;
        QStringList quoted;
        // Ids are taken from the run order starting at the asked one, filtered by isPlainNumber.
        for (const QString& x : m_order->batchFrom(at, m_batchSize, isPlainNumber)) {
            fresh.ids.insert(x);
            quoted.append(sqlQuote(x));
        }
        Query q(m_connection);
        q.exec(sql(quoted.join(QLatin1Char(',')), site, position)); // a failure keeps the old batch
        for (q.first(); !q.eof(); q.next()) {
            const QString product = q.value(0);
            if (!fresh.ids.contains(product)) {
                // The server matched a row whose id is spelled otherwise ("7 "): only the
                // server can tell which product it belongs to.
                fresh.matched = false;
                continue;
            }
            QStringList values;
            for (int c = 1; c <= valueColumns; ++c)
                values.append(q.value(c));
            fresh.rows[product].append(values);
        }
        // The new batch replaces the old one of this kind, so the rows of the earlier batch are
        // dropped.
        batch = std::move(fresh);
    }
    // One unmatched row makes the whole batch unusable, since any of its products might own that
    // row. Every id in the batch then falls back to direct reads until the next batch is read.
    if (!batch.matched)
        return nullptr;
    // An id in the batch with no rows gets a pointer to this shared empty list. That keeps it
    // apart from nullptr, which means "read directly".
    static const QVector<QStringList> none;
    const auto found = batch.rows.constFind(id);
    return found == batch.rows.constEnd() ? &none : &*found;
}

QStringList BatchedProductContent::extraProperties(const QString& id, const QString& site)
{
    const auto* rows = batchRows(QStringLiteral("extra:") + site, id, extraBatchSql, site, QString(), 1);
    if (!rows)
        return m_direct.extraProperties(id, site);
    QStringList texts;
    for (const QStringList& r : *rows)
        texts.append(r[0]);
    return texts;
}

QVector<ModuleRow> BatchedProductContent::modules(const QString& id, const QString& site, const QString& position)
{
    // A site that names no table goes straight to the direct read, which throws the error along
    // with its statement.
    if (!modulesTable(site))
        return m_direct.modules(id, site, position);
    // The kind key holds the lowered site and the position, so each site-and-position pair keeps
    // its own batch.
    const auto* rows = batchRows(QStringLiteral("modules:") + lowerAscii(site) + QLatin1Char(':') + position, id,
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
    const auto* rows = batchRows(QStringLiteral("blogs"), id, blogsBatchSql, QString(), QString(), 1);
    if (!rows)
        return m_direct.blogIds(id);
    QStringList ids;
    for (const QStringList& r : *rows)
        ids.append(r[0]);
    return ids;
}

std::optional<BlogEntry> BatchedProductContent::blog(const QString& blogId, const QString& site)
{
    if (!isPlainNumber(blogId))
        return m_direct.blog(blogId, site);
    // There is one cache per lowered site. A nullopt stored in it records a blog found missing, so
    // that blog is not asked for again.
    auto& known = m_blogs[lowerAscii(site)];
    if (const auto it = known.constFind(blogId); it != known.constEnd())
        return *it;

    // Read the asked blog together with every other blog of the current batch's products.
    QStringList wanted{blogId};
    // Blog ids linked to the current batch's products are read in the same statement, so later
    // blog() calls for them hit the cache.
    const auto batch = m_batches.constFind(QStringLiteral("blogs"));
    if (batch != m_batches.constEnd())
        for (const auto& rows : batch->rows)
            for (const QStringList& r : rows)
                if (isPlainNumber(r[0]) && !known.contains(r[0]) && !wanted.contains(r[0]))
                    wanted.append(r[0]);
    QStringList quoted;
    for (const QString& w : wanted)
        quoted.append(sqlQuote(w));
    Query q(m_connection);
    q.exec(QStringLiteral("SELECT blog_id, blog_title, blog_url, blog_text FROM blogs WHERE blog_id IN (")
           + quoted.join(QLatin1Char(',')) + QStringLiteral(") AND blog_site=") + sqlQuote(lowerAscii(site))
           + QStringLiteral(" ORDER BY blog_id DESC;"));
    QHash<QString, std::optional<BlogEntry>> found;
    for (const QString& w : wanted)
        found.insert(w, std::nullopt);
    for (q.first(); !q.eof(); q.next()) {
        const QString idText = q.value(QStringLiteral("blog_id"));
        // Only the first row per id is kept, as the direct read keeps its first row.
        if (found.contains(idText) && !found.value(idText))
            found[idText] = BlogEntry{q.value(QStringLiteral("blog_title")), q.value(QStringLiteral("blog_url")),
                                      q.value(QStringLiteral("blog_text"))};
    }
    for (auto it = found.constBegin(); it != found.constEnd(); ++it)
        known.insert(it.key(), it.value());
    return known.value(blogId);
}

} // namespace vornelda
