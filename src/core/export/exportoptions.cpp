/*
 * Holds the one static table of Options menu marks and two lookups over it. The table is built on
 * the first call and lives for the rest of the program, so pointers returned by findExportOption
 * stay valid. exportOptions copies the entries of one group in table order. findExportOption
 * returns the first exact, case-sensitive key match within a group.
 */
#include "core/export/exportoptions.h"

namespace vornelda {

namespace {

using G = ExportOptionSpec::Group;
using O = ExportOptions;

} // namespace

const QList<ExportOptionSpec>& exportOptionTable()
{
    // Shops and feeds have no member and an empty flag; their mark is their key in
    // ExportOptions::ticked. For general marks that start on ("filters", "togglescript"), flagSets
    // is false, so their "--no-" flags clear them.
    static const QList<ExportOptionSpec> table = {
        {G::Shop, "hu", "SOLVENTRA", "SOLVENTRA", nullptr, "", true},
        {G::Shop, "sk", "BRENOVIA", "BRENOVIA", nullptr, "", true},
        {G::Shop, "cz", "CALVETKA", "CALVETKA", nullptr, "", true},
        {G::Feed, "arukereso", "Arukereső", "Arukereső", nullptr, "", true},
        {G::Feed, "argep", "Árgép", "Árgép", nullptr, "", true},
        {G::Feed, "shopmania", "ShopMania", "ShopMania", nullptr, "", true},
        {G::Feed, "olcsobbat", "Olcsóbbat", "Olcsóbbat", nullptr, "", true},
        {G::Feed, "grando", "Grando", "Grando", nullptr, "", true},
        {G::Feed, "vatera", "Vatera", "Vatera", nullptr, "", true},
        {G::Feed, "heureka", "Heureka", "Heureka", nullptr, "", true},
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
