/*
 * Keeps the feed-rewritten description of each product so that later feeds in the same run can
 * reuse it instead of generating it again. Texts are grouped by a kind key built from the site and
 * three description options. Each text is appended as UTF-8 to one lazily created temporary file,
 * and only its offset and size stay in memory. After any failed open, write or read, m_failed
 * sends every later call straight to generation.
 */
#include "core/feeds/feeddescriptions.h"

#include "core/export/exportrun.h"
#include "core/feeds/arukereso.h"
#include "core/shopexport/productexport.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vornelda {

FeedDescriptions::FeedDescriptions() = default;
FeedDescriptions::~FeedDescriptions() = default;

QString FeedDescriptions::description(ExportRun& run, const QString& id, const QString& site)
{
    // Without the run's cache, or after any file failure, the text is generated and nothing is
    // stored.
    if (!run.cached() || m_failed)
        return RewriteDescriptionForFeeds(Generate_product_desc(run, id, site), site);
    const ExportOptions& o = run.options();
    // The kind is the site, a newline and three '0'/'1' flags. For example, "hu\n101" means toggle
    // script on, modules off and blogs on.
    const QString kind = site + QLatin1Char('\n') + QLatin1Char(o.appendToggleScript ? '1' : '0')
        + QLatin1Char(o.addModules ? '1' : '0') + QLatin1Char(o.addBlogs ? '1' : '0');
    IdTable<Place>& index = m_index[kind];
    if (const Place* place = index.find(id)) {
        // A failed read sets m_failed and returns an empty string, so the check below falls
        // through to regenerating.
        QString text = read(place->offset, place->size);
        if (!m_failed)
            return text;
    }
    QString text = RewriteDescriptionForFeeds(Generate_product_desc(run, id, site), site);
    if (!m_file) {
        m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/vornelda-descriptions-XXXXXX"_s);
        if (!m_file->open()) {
            m_failed = true;
            return text;
        }
    }
    const QByteArray bytes = text.toUtf8();
    // The seek to m_end is needed because an earlier read may have left the position inside the
    // file.
    if (!m_file->seek(m_end) || m_file->write(bytes) != bytes.size()) {
        m_failed = true; // the texts are generated every time from now on
        return text;
    }
    // Offsets and sizes are counted in UTF-8 bytes, which is what read() loads back.
    index.insert(id, {m_end, bytes.size()});
    m_end += bytes.size();
    return text;
}

QString FeedDescriptions::read(qint64 offset, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    if (!m_file->seek(offset) || m_file->read(bytes.data(), size) != size) {
        m_failed = true;
        return QString();
    }
    return QString::fromUtf8(bytes);
}

} // namespace vornelda
