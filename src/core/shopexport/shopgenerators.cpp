/*
 * Implements the export command generators for the shop sites. shopExport may run several times
 * for a site. The first call creates that site's ShopExportFiles in the ensured export folder, and
 * later calls add to the same files until finishShopExport commits them and drops them. Custom
 * fields and filters are written by one call each, and feed always reports that it has no
 * generator.
 */
#include "core/shopexport/shopgenerators.h"

#include "core/seams/context.h"
#include "core/shopexport/customfields.h"
#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/shopexport/filters.h"
#include "core/shopexport/productexport.h"

namespace vornelda {

ShopGenerators::ShopGenerators() = default;
ShopGenerators::~ShopGenerators() = default;

void ShopGenerators::shopExport(ExportRun& run, const QStringList& ids, const QString& site)
{
    // operator[] inserts an empty pointer for a new site, which the next line fills.
    auto& files = m_files[site];
    if (!files)
        files = std::make_shared<ShopExportFiles>(ensureExportFolder(run.context().applicationpath, site));
    Generate_EXPORT(*files, run, ids, site);
}

void ShopGenerators::finishShopExport(ExportRun&, const QString& site)
{
    // take() removes the entry, so a later shopExport for the site starts new files; finishing a
    // site that had no export does nothing.
    const auto files = m_files.take(site);
    if (files)
        files->commit();
}

void ShopGenerators::customFields(ExportRun& run, const QStringList& ids, const QString& site)
{
    Generate_CUSTOM_FIELDS(run, ids, site);
}

void ShopGenerators::filters(ExportRun& run, const QStringList& ids, const QString& site)
{
    Generate_FILTER(run, ids, site);
}

bool ShopGenerators::feed(ExportRun&, const QString&, const QStringList&, const QString&)
{
    return false;
}

} // namespace vornelda
