/*
 * Builds the lines of a shop's four picture CSV files and writes them. Each Generate_pic_* routine
 * yields one field, and most of them read the product's gyarto and tipus anew through
 * readMakerAndType. Generate_line_media joins the six fields in pictureHeaderNames order into one
 * shop file line. PictureFiles owns one ExportFile per slot 1 to 4: open() must come first and
 * writes the headers, writeProduct() appends one line per slot, and commit() publishes them.
 * writePictureFiles drives that sequence for one id list.
 */
#include "core/shopexport/pictures.h"

#include "core/categories/categories.h"
#include "core/base/conventions.h"
#include "core/seams/context.h"
#include "core/export/delimiterreport.h"
#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// gyarto and tipus of the product as the field routine reads them; std::nullopt when the
// row could not be read (reported).
struct MakerAndType {
    QString gyarto;
    QString tipus;
    // tipus with every "-" as a space, as the titles and texts write it.
    QString spacedTipus() const
    {
        // The copy is needed because replace() works in place and this method is const; for
        // example, tipus "x-1" gives "x 1".
        QString t = tipus;
        return t.replace(QLatin1Char('-'), QLatin1Char(' '));
    }
    // gyarto + " " + the spaced tipus.
    QString spacedName() const { return gyarto + QLatin1Char(' ') + spacedTipus(); }
};

// Both columns come from one statement. A row that readProductFields cannot deliver yields no
// value, and every caller then returns an empty field.
std::optional<MakerAndType> readMakerAndType(ExportRun& run, const QString& id)
{
    const auto row = readProductFields(run, id, productFieldSql(u"gyarto, tipus"_s, id));
    if (!row)
        return std::nullopt;
    return MakerAndType{row->value(u"gyarto"_s), row->value(u"tipus"_s)};
}

} // namespace

// The list is built once, on the first call. Generate_line_media passes its fields in exactly this
// order, so the two must change together.
const QStringList& pictureHeaderNames()
{
    static const QStringList names = {u"product_sku"_s,      u"file_url"_s,
                                      u"file_title"_s,       u"published"_s,
                                      u"file_description"_s, u"file_meta"_s};
    return names;
}

QString Generate_pictures_header()
{
    return delimitedLine(pictureHeaderNames());
}

// Only "0" is put before the number: 3 gives "pictures03.csv".
QString pictureFileName(int pictureNumber)
{
    return u"pictures0"_s + QString::number(pictureNumber) + u".csv"_s;
}

// The sku does not depend on the picture number, so all four lines of a product share it.
QString Generate_pic_product_sku(const QString& n, ExportRun& run, const QString& id, const QString& site)
{
    Q_UNUSED(n);
    return Generate_product_sku(run, id, site);
}

QString Generate_pic_file_url(const QString& n, ExportRun& run, const QString& id, const QString& site)
{
    const auto p = readMakerAndType(run, id);
    if (!p)
        return QString();
    // Example: gyarto "abc", tipus "x-1" and n "2" give "ABC-X-1-02-" + shop name + ".jpg". Only
    // a-z are raised to capitals, and the dashes of tipus stay.
    return upperAscii(p->gyarto) + QLatin1Char('-') + upperAscii(p->tipus) + u"-0"_s + n
        + QLatin1Char('-') + GetSiteName(site) + u".jpg"_s;
}

QString Generate_pic_file_title(const QString& n, ExportRun& run, const QString& id, const QString& site)
{
    const auto p = readMakerAndType(run, id);
    if (!p)
        return QString();
    // With the same example, the title is "abc x 1 02 " + shop name.
    return p->spacedName() + u" 0"_s + n + QLatin1Char(' ') + GetSiteName(site);
}

QString Generate_pic_published(const QString& n, ExportRun& run, const QString& id, const QString& site)
{
    Q_UNUSED(n);
    Q_UNUSED(run);
    Q_UNUSED(id);
    Q_UNUSED(site);
    return u"Y"_s;
}

QString Generate_pic_file_description(const QString& n, ExportRun& run, const QString& id, const QString& site)
{
    Q_UNUSED(n);
    const auto p = readMakerAndType(run, id);
    if (!p)
        return QString();
    // Both segments come from the product's main category: the first with an empty maker, the
    // second with gyarto. Each is translated for the site and then lowered.
    const QString main = GetMainCategory(run, id);
    const QString categorySegment = lowerAscii(run.translate(GetCategoryURL(QString(), main), site));
    const QString makerSegment = lowerAscii(run.translate(GetCategoryURL(p->gyarto, main), site));
    return p->spacedName() + u" - "_s + GetSiteURL(site) + QLatin1Char('/') + categorySegment
        + QLatin1Char('/') + makerSegment;
}

QString Generate_pic_file_metadesc(const QString& n, ExportRun& run, const QString& id, const QString& site)
{
    Q_UNUSED(n);
    const auto p = readMakerAndType(run, id);
    if (!p)
        return QString();
    return p->spacedName() + u" - "_s + GetSiteName(site);
}

QString Generate_line_media(ExportRun& run, const QString& id, const QString& site, int pictureNumber)
{
    const QString n = QString::number(pictureNumber);
    // The field routines are called in header order, and four of them read the product row
    // separately, so one line can read it four times.
    const QStringList fields = {
        Generate_pic_product_sku(n, run, id, site),      Generate_pic_file_url(n, run, id, site),
        Generate_pic_file_title(n, run, id, site),       Generate_pic_published(n, run, id, site),
        Generate_pic_file_description(n, run, id, site), Generate_pic_file_metadesc(n, run, id, site)};
    return shopFileLine(run, pictureFileName(pictureNumber), site, id, pictureHeaderNames(), fields);
}

PictureFiles::PictureFiles(const QString& folder, ExportFolders* staging) : m_folder(folder), m_staging(staging) {}

PictureFiles::~PictureFiles() = default;

void PictureFiles::open()
{
    // Files are created in slot order. A failure throws at once, leaving the earlier files open
    // and nothing committed.
    for (int i = 0; i < 4; ++i) {
        // The file name is appended to the folder text directly, with no separator added.
        m_files[i] = std::make_unique<ExportFile>(m_folder + pictureFileName(i + 1), m_staging);
        if (!m_files[i]->open())
            throw ExportWriteError(m_files[i]->path(), m_files[i]->errorString());
        m_files[i]->writeLine(Generate_pictures_header());
    }
}

void PictureFiles::writeProduct(ExportRun& run, const QString& id, const QString& site)
{
    // A slot whose file was never created is skipped here.
    for (int i = 0; i < 4; ++i)
        if (m_files[i])
            m_files[i]->writeLine(Generate_line_media(run, id, site, i + 1));
}

void PictureFiles::commit()
{
    // A slot without a file stops the commit with an error naming the folder and "not opened"; the
    // files before it have already been committed by then.
    for (auto& f : m_files)
        if (!f || !f->commit())
            throw ExportWriteError(f ? f->path() : m_folder, f ? f->errorString() : u"not opened"_s);
}

void writePictureFiles(ExportRun& run, const QStringList& ids, const QString& site)
{
    // An empty list returns before any file is created, so the existing files stay.
    if (ids.isEmpty())
        return;
    PictureFiles files(exportFolderPath(run.context().applicationpath, site), run.staging());
    files.open();
    for (const QString& id : ids) {
        files.writeProduct(run, id, site);
        run.keepAlive();
    }
    // This is reached only when every product was written. An exception before this point leaves
    // the previous files in place.
    files.commit();
}

} // namespace vornelda
