#pragma once

// What the field routines of the shop files share: reading the product row through the
// run, reporting a field's failure, the product code field, and the site folder.

#include "core/db/productsource.h"

#include <QString>
#include <optional>
#include <stdexcept>

namespace vornelda {

class ExportRun;
class Prompter;

// A shop file could not be written (the site folder is missing, the disk is full ...).
// The run ends and closes its progress window; the caller reports the error.
class ExportWriteError : public std::runtime_error {
public:
    ExportWriteError(QString path, QString message);
    const QString& path() const { return m_path; }
    const QString& message() const { return m_message; }

private:
    QString m_path;
    QString m_message;
};

// True for the three shop codes "hu", "sk" and "cz" (lower case, as the routines take them).
bool isShopSite(const QString& site);

// The site folder under "export" in the program directory, with a trailing "/"; it is not
// created here (the caller does that with ensureExportFolder).
QString exportFolderPath(const QString& applicationpath, const QString& site);

// The statement a field routine stands for: "SELECT <columns> FROM laptop_adatbazis WHERE id='<id>';".
QString productFieldSql(const QString& columns, const QString& id);

// How a field routine reports its failure: "Error in Query: " CR CR <sql> CR CR.
void reportFieldError(Prompter& prompter, const QString& sql);

// The product's row as the field routine with statement `sql` reads it. A row that could
// not be read is reported with that statement and gives std::nullopt; a product that does
// not exist gives an empty row (every column ""), as reading an empty result does.
std::optional<ProductRecord> readProductFields(ExportRun& run, const QString& id, const QString& sql);

// Field 1 of "products.csv" and the product code of every other shop file:
// `sorszam` + "/" + `gyarto`. "" when the row could not be read (reported).
QString Generate_product_sku(ExportRun& run, const QString& id, const QString& site);

// GetMainCategory read through the run: the product's kind from its main categories
// ("Laptop", "Tablet", "Asztali PC", "Minden egyben PC - AIO PC" or "").
QString GetMainCategory(ExportRun& run, const QString& id);

} // namespace vornelda
