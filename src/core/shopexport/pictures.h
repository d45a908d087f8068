#pragma once

// The picture files "pictures01.csv" ... "pictures04.csv" of a shop: one line per product
// naming the picture the shop attaches in slot n (1 to 4) with its title and texts. The
// product export run writes them beside "products.csv", one Generate_line_media per
// product and picture number.

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace vornelda {

class ExportFile;
class ExportFolders;
class ExportRun;

// The header names of the picture files, in field order.
const QStringList& pictureHeaderNames();
// The header line: every name enclosed in "~", joined with ",".
QString Generate_pictures_header();
// "pictures0" + n + ".csv".
QString pictureFileName(int pictureNumber);

// One picture line: the six fields in header order, each enclosed in "~", joined with ",".
QString Generate_line_media(ExportRun& run, const QString& id, const QString& site, int pictureNumber);

// The four picture files of one run in the site folder, written line by line: the header
// line when opened, the four lines of a product with writeProduct, and the files replace
// the previous ones only on commit (nothing is replaced when the run ends earlier).
class PictureFiles {
public:
    explicit PictureFiles(const QString& folder, ExportFolders* staging = nullptr);
    ~PictureFiles();
    // Throws ExportWriteError when a file cannot be created.
    void open();
    void writeProduct(ExportRun& run, const QString& id, const QString& site);
    // Throws ExportWriteError when a file cannot be written.
    void commit();

private:
    QString m_folder;
    ExportFolders* m_staging = nullptr;
    std::array<std::unique_ptr<ExportFile>, 4> m_files;
};

// Writes only the four picture files of the ids (the product export writes them together
// with "products.csv"); nothing for an empty list. Throws ExportWriteError.
void writePictureFiles(ExportRun& run, const QStringList& ids, const QString& site);

// The field routines. `n` is the picture number as text ("1" to "4"). Each reads the
// product through the run; a row that cannot be read is reported ("Error in Query: " and
// the field's statement) and leaves the field empty.

// `sorszam` + "/" + `gyarto`.
QString Generate_pic_product_sku(const QString& n, ExportRun& run, const QString& id, const QString& site);
// GYARTO + "-" + TIPUS + "-0" + n + "-" + shop name + ".jpg" (capitals of a-z); with n = "1"
// this is also the product's full image of "products.csv".
QString Generate_pic_file_url(const QString& n, ExportRun& run, const QString& id, const QString& site);
// gyarto + " " + tipus with "-" as " " + " 0" + n + " " + shop name.
QString Generate_pic_file_title(const QString& n, ExportRun& run, const QString& id, const QString& site);
// "Y".
QString Generate_pic_published(const QString& n, ExportRun& run, const QString& id, const QString& site);
// gyarto + " " + tipus with "-" as " " + " - " + shop address + "/" + category segment + "/"
// + manufacturer segment (URL segments of the main category, translated for the site).
QString Generate_pic_file_description(const QString& n, ExportRun& run, const QString& id, const QString& site);
// gyarto + " " + tipus with "-" as " " + " - " + shop name.
QString Generate_pic_file_metadesc(const QString& n, ExportRun& run, const QString& id, const QString& site);

} // namespace vornelda
