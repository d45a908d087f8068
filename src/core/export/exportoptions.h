#pragma once

#include <QList>
#include <QString>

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

// One check mark of the Options menu, described once: the menu item, the command line's
// way to set it and the name the messages use. The window builds its check items from
// this table and the command line tool its flags, so a mark is defined in one place.
struct ExportOptionSpec {
    enum class Group {
        Shop,    // "Export To Stes": set on the command line with --sites hu,sk,cz
        Feed,    // the comparison-site feeds: set with --feeds NAME,...
        General, // the "EXPORT" submenu: each has its own flag
    };

    Group group;
    // The option's own name: the site code of a shop, the feed's name on the command line
    // ("arukereso"), or the general option's key ("customfields").
    const char* key;
    // The menu item's caption (UTF-8).
    const char* caption;
    // The name the run's messages use for a feed ("Arukereső", "Heureka"); the caption otherwise.
    const char* title;
    bool ExportOptions::*member;
    // The command line flag of a general option; it sets the mark to `flagSets` (so "--no-filters"
    // clears a mark that is on by default). Empty for shops and feeds.
    const char* flag;
    bool flagSets;

    QString keyText() const { return QString::fromLatin1(key); }
    QString captionText() const { return QString::fromUtf8(caption); }
    QString titleText() const { return QString::fromUtf8(title); }
    bool defaultValue() const { return ExportOptions{}.*member; }
};

// Every check mark, in menu order within each group.
const QList<ExportOptionSpec>& exportOptionTable();
// The marks of one group, in menu order.
QList<ExportOptionSpec> exportOptions(ExportOptionSpec::Group group);
// The mark with that key in that group; nullptr when there is none.
const ExportOptionSpec* findExportOption(ExportOptionSpec::Group group, const QString& key);

} // namespace vornelda
