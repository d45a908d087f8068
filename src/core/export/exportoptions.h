#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace vornelda {

// The check marks of the Options menu that steer the exports and feeds. The program's
// window keeps the marks; a run gets a copy (the listed-items export may change
// appendToggleScript between feeds, as the menu's mark would change).
struct ExportOptions {
    // The ticked outputs, by their keys in the output registry: the shops of "Export To Stes"
    // (SOLVENTRA "hu", BRENOVIA "sk", CALVETKA "cz") and the comparison-site feeds ("arukereso").
    QSet<QString> ticked = {QStringLiteral("hu"), QStringLiteral("sk")};
    // "After Succesfully Export Delete \"A\" Marker".
    bool deleteAAfterExport = false;
    // "Export Filters", "Append Toggle Script", "Add Modules", "Add Custom Fields", "Add Blogs".
    bool exportFilters = true;
    bool appendToggleScript = true;
    bool addModules = false;
    bool addCustomFields = false;
    bool addBlogs = false;

    bool isTicked(const QString& key) const { return ticked.contains(key); }
    void tick(const QString& key, bool on = true)
    {
        if (on)
            ticked.insert(key);
        else
            ticked.remove(key);
    }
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
    // The general option's mark; nullptr for shops and feeds, whose mark is their key in
    // ExportOptions::ticked.
    bool ExportOptions::*member;
    // The command line flag of a general option; it sets the mark to `flagSets` (so "--no-filters"
    // clears a mark that is on by default). Empty for shops and feeds.
    const char* flag;
    bool flagSets;

    QString keyText() const { return QString::fromLatin1(key); }
    QString captionText() const { return QString::fromUtf8(caption); }
    QString titleText() const { return QString::fromUtf8(title); }
    bool isSet(const ExportOptions& options) const
    {
        return member ? options.*member : options.isTicked(keyText());
    }
    void set(ExportOptions& options, bool on) const
    {
        if (member)
            options.*member = on;
        else
            options.tick(keyText(), on);
    }
    bool defaultValue() const { return isSet(ExportOptions{}); }
};

// Every check mark, in menu order within each group.
const QList<ExportOptionSpec>& exportOptionTable();
// The marks of one group, in menu order.
QList<ExportOptionSpec> exportOptions(ExportOptionSpec::Group group);
// The mark with that key in that group; nullptr when there is none.
const ExportOptionSpec* findExportOption(ExportOptionSpec::Group group, const QString& key);

} // namespace vornelda
