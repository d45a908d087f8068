#pragma once

namespace vornelda {

// The check marks of the Options menu that steer the exports and feeds. The program's
// window keeps the marks; a run gets a copy (the listed-items export may change
// appendToggleScript between feeds, as the menu's mark would change).
struct ExportOptions {
    // "Export To Stes": SOLVENTRA, BRENOVIA, CALVETKA.
    bool shopHu = true;
    bool shopSk = true;
    bool shopCz = false;
    // The comparison-site feeds.
    bool arukereso = false;
    bool argep = false;
    bool shopmania = false;
    bool olcsobbat = false;
    bool grando = false;
    bool vatera = false;
    bool heureka = false;
    // "After Succesfully Export Delete \"A\" Marker".
    bool deleteAAfterExport = false;
    // "Export Filters", "Append Toggle Script", "Add Modules", "Add Custom Fields", "Add Blogs".
    bool exportFilters = true;
    bool appendToggleScript = true;
    bool addModules = false;
    bool addCustomFields = false;
    bool addBlogs = false;

    bool anyHuFeed() const { return arukereso || argep || shopmania || olcsobbat || grando || vatera; }
};

} // namespace vornelda
