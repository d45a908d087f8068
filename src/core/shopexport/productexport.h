#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace vornelda {

class ExportFile;
class ExportFolders;
class ExportRun;
class PictureFiles;

// "products.csv": the header names of its sixteen fields, in field order.
const QStringList& productHeaderNames();
QString Generate_products_header();

// One product line: the sixteen fields in header order, each through AddTextDelimiter,
// joined with ",".
QString Generate_line(ExportRun& run, const QString& id, const QString& site);

// The field routines of "products.csv". Each reads through the run; a failure shows
// "Error in Query: " with the field's statement and leaves the field as it was.
QString Generate_category_path(ExportRun& run, const QString& id, const QString& site);
// The full product name (the name generator through the run).
QString Generate_name(ExportRun& run, const QString& id, const QString& site);
QString Generate_product_s_desc(ExportRun& run, const QString& id, const QString& site);
QString Generate_product_desc(ExportRun& run, const QString& id, const QString& site);
QString Generate_price_with_tax(ExportRun& run, const QString& id, const QString& site);
QString Generate_product_tax(ExportRun& run, const QString& id, const QString& site);
QString Generate_product_full_image(ExportRun& run, const QString& id, const QString& site);
QString Generate_product_thumb_image(ExportRun& run, const QString& id, const QString& site);
QString Generate_product_publish(ExportRun& run, const QString& id, const QString& site);
QString Generate_product_special(ExportRun& run, const QString& id, const QString& site);
QString Generate_slug(ExportRun& run, const QString& id, const QString& site);
QString Generate_metadesc(ExportRun& run, const QString& id, const QString& site);
QString Generate_customtitle(ExportRun& run, const QString& id, const QString& site);
QString Generate_product_discount_id(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopper_group_name_price(ExportRun& run, const QString& id, const QString& site);

// The description adapted to the shop's style sheet: the inline styles become the shop's
// classes and ids and the toggle script goes (every replacement ignores letter case).
QString ReplaceDescriptionStyles(const QString& description);

// The five files of one site for one export command: "products.csv" and the four picture
// files. They are opened (with their header lines) by the first call that has products;
// every call appends its products, so the chunks of one command all reach the files;
// commit() replaces the previous files. Nothing is written when no call had products.
class ShopExportFiles {
public:
    // With `staging`, the files replace the previous ones when the export command ends.
    explicit ShopExportFiles(QString folder, ExportFolders* staging = nullptr);
    ~ShopExportFiles();
    // Throws ExportWriteError when a file can't be created.
    void open();
    bool isOpen() const;
    void writeProduct(ExportRun& run, const QString& id, const QString& site);
    // Throws ExportWriteError when a file can't be written.
    void commit();

private:
    QString m_folder;
    ExportFolders* m_staging = nullptr;
    std::unique_ptr<ExportFile> m_products;
    std::unique_ptr<PictureFiles> m_pictures;
};

// The export run of one site: the progress window and a line per product, appended to
// `files`. Nothing happens for an empty list. Throws ExportWriteError.
void Generate_EXPORT(ShopExportFiles& files, ExportRun& run, const QStringList& ids, const QString& site);
// The same for a single call: writes the five files of the site folder (created when missing).
void Generate_EXPORT(ExportRun& run, const QStringList& ids, const QString& site);

} // namespace vornelda
