#include "core/export/exportoptions.h"

namespace vornelda {

namespace {

using G = ExportOptionSpec::Group;
using O = ExportOptions;

} // namespace

const QList<ExportOptionSpec>& exportOptionTable()
{
    static const QList<ExportOptionSpec> table = {
        {G::Shop, "hu", "SOLVENTRA", "SOLVENTRA", &O::shopHu, "", true},
        {G::Shop, "sk", "BRENOVIA", "BRENOVIA", &O::shopSk, "", true},
        {G::Shop, "cz", "CALVETKA", "CALVETKA", &O::shopCz, "", true},
        {G::Feed, "arukereso", "Arukereső", "Arukereső", &O::arukereso, "", true},
        {G::Feed, "argep", "Árgép", "Árgép", &O::argep, "", true},
        {G::Feed, "shopmania", "ShopMania", "ShopMania", &O::shopmania, "", true},
        {G::Feed, "olcsobbat", "Olcsóbbat", "Olcsóbbat", &O::olcsobbat, "", true},
        {G::Feed, "grando", "Grando", "Grando", &O::grando, "", true},
        {G::Feed, "vatera", "Vatera", "Vatera", &O::vatera, "", true},
        {G::Feed, "heureka", "Heureka", "Heureka", &O::heureka, "", true},
        {G::General, "deletea", "After Succesfully Export Delete \"A\" Marker",
         "After Succesfully Export Delete \"A\" Marker", &O::deleteAAfterExport, "--delete-a-markers", true},
        {G::General, "filters", "Export Filters", "Export Filters", &O::exportFilters, "--no-filters", false},
        {G::General, "togglescript", "Append Toggle Script", "Append Toggle Script", &O::appendToggleScript,
         "--no-toggle-script", false},
        {G::General, "modules", "Add Modules", "Add Modules", &O::addModules, "--modules", true},
        {G::General, "customfields", "Add Custom Fields", "Add Custom Fields", &O::addCustomFields,
         "--custom-fields", true},
        {G::General, "blogs", "Add Blogs", "Add Blogs", &O::addBlogs, "--blogs", true},
    };
    return table;
}

QList<ExportOptionSpec> exportOptions(ExportOptionSpec::Group group)
{
    QList<ExportOptionSpec> r;
    for (const ExportOptionSpec& spec : exportOptionTable())
        if (spec.group == group)
            r.append(spec);
    return r;
}

const ExportOptionSpec* findExportOption(ExportOptionSpec::Group group, const QString& key)
{
    for (const ExportOptionSpec& spec : exportOptionTable())
        if (spec.group == group && key == QLatin1String(spec.key))
            return &spec;
    return nullptr;
}

} // namespace vornelda
