#pragma once

#include <QString>

namespace vornelda {

class ExportRun;

// The product's page in a shop: the shop's address (with a closing "/"), the section of the
// product's main category, "/", the product's slug and "-elado".
QString ProductPageAddress(ExportRun& run, const QString& id, const QString& site);

// The detail-page preview: the Árgép description of the product wrapped in a bare HTML page
// (carriage returns between its lines); "" when the description is empty.
QString DetailPageHtml(ExportRun& run, const QString& id, const QString& site);

// The preview's file name in the program folder.
inline constexpr char DetailPageFile[] = "browserview.html";

} // namespace vornelda
