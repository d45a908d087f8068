/*
 * Offers the shop files as export outputs keyed by name. ShopFilesOutput opens a site's files,
 * with the run's staging, on the first write that has products. It gathers every later write of
 * that site into them and commits them in finish. The custom fields and filters outputs write
 * their files within each write call and keep no state.
 */
#include "core/shopexport/shopoutputs.h"

#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/seams/context.h"
#include "core/shopexport/customfields.h"
#include "core/shopexport/filters.h"
#include "core/shopexport/productexport.h"

using namespace Qt::StringLiterals;

namespace vornelda {

ShopFilesOutput::ShopFilesOutput(QString site) : m_key(std::move(site)) {}

ShopFilesOutput::~ShopFilesOutput() = default;

void ShopFilesOutput::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    // An empty chunk returns before any files are created, so a site whose writes were all empty
    // has nothing to commit in finish.
    if (ids.isEmpty())
        return;
    auto& files = m_files[site];
    if (!files)
        files = std::make_shared<ShopExportFiles>(ensureExportFolder(run.context().applicationpath, site),
                                                  run.staging());
    Generate_EXPORT(*files, run, ids, site);
}

void ShopFilesOutput::finish(ExportRun&, const QString& site)
{
    // The entry is taken out, so a second finish for the same site does nothing.
    const auto files = m_files.take(site);
    if (files)
        files->commit();
}

QString CustomFieldsOutput::key() const
{
    // These keys are fixed, unlike ShopFilesOutput's key, which is the site given at construction.
    return u"customfields"_s;
}

void CustomFieldsOutput::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    Generate_CUSTOM_FIELDS(run, ids, site);
}

QString FiltersOutput::key() const
{
    return u"filters"_s;
}

void FiltersOutput::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    Generate_FILTER(run, ids, site);
}

} // namespace vornelda
