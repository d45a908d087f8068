// EXPORT: the export commands, the marker commands beside them and the export marks.
#include "core/catalog/markers.h"
#include "core/db/connection.h"
#include "core/export/exportcommands.h"
#include "core/export/exportoptions.h"
#include "core/seams/context.h"
#include "core/outputs/standardoutputs.h"
#include "gui/mainwindow/commands.h"
#include "gui/session/guisession.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QAction>
#include <functional>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// A heading inside a menu ("- HU -"): shown, not selectable.
void addHeading(QMenu* menu, const QString& caption)
{
    // Qt does not let a disabled action be triggered, so the caption appears as a label between
    // entries.
    QAction* heading = menu->addAction(caption);
    heading->setEnabled(false);
}

// The country a comparison site belongs to: the site its feed writes for.
QString feedCountry(const ExportOptionSpec& spec)
{
    // Static, so the registry of standard outputs is built on the first call and reused for every
    // later spec.
    static const OutputRegistry outputs = standardOutputs();
    // Takes the first site listed in the spec's output rules, or "hu" when none is listed, in
    // upper case. A feed whose rules list sites {"sk", "cz"} gets the heading "SK".
    return outputs.rules(spec.keyText()).sites.value(0, u"hu"_s).toUpper();
}

// The check items of one group, each writing its mark of the session's options; under
// a heading per country when `heading` gives one.
void addMarks(CommandSet& c, QMenu* menu, GuiSession& session, ExportOptionSpec::Group group,
              const std::function<QString(const ExportOptionSpec&)>& heading)
{
    // A heading is added only when a spec's heading differs from the one before it. Specs of one
    // country share a heading only if they come next to each other in the options table.
    QString lastHeading;
    for (const ExportOptionSpec& spec : exportOptions(group)) {
        // An empty function, as the General group passes, means no headings at all.
        if (heading) {
            const QString h = heading(spec);
            if (h != lastHeading)
                addHeading(menu, u"- "_s + h + u" -"_s);
            lastHeading = h;
        }
        // The check state is read from the session's options when the menu is built, so the menu
        // starts out matching them.
        QAction* mark = c.addOption(exportOptionId(spec), spec.captionText(), spec.isSet(session.exportOptions()));
        // The action is the context object, so the connection ends with the action. The session is
        // captured by reference and must outlive the menu, while the spec is copied into the
        // lambda.
        QObject::connect(mark, &QAction::toggled, mark,
                         [&session, spec](bool on) { spec.set(session.exportOptions(), on); });
        menu->addAction(mark);
    }
}

// The export marks as the options of a run: the session keeps them as the menu shows them.
ExportOptions exportOptionsOf(MainWindow& w)
{
    // Returned by value, so each run works on its own copy of the marks.
    return w.session().exportOptions();
}

// "Copy \"A\" betu TO \"B\" Betu" and "Delete \"A\" Markers".
void installMarkerCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    // Opens a connection of its own, held by the unique_ptr and closed when the handler returns.
    // If it cannot be opened, nothing happens.
    w.setCommandHandler(QString::fromLatin1(cmd::CopyAToB), [&ctx] {
        auto connection = ctx.openConnection();
        if (!connection)
            return;
        Query q(*connection);
        Copy_to_B(q, ctx.prompter());
    });
    w.setCommandHandler(QString::fromLatin1(cmd::DeleteAMarkers), [&ctx] {
        // Unlike the copy command, this works on the context's shared connection and does nothing
        // when there is none.
        if (!ctx.connection())
            return;
        Query q(*ctx.connection());
        DeleteAllAMarkers(q, ctx.prompter());
    });
}

void installExportCommands(MainWindow& w)
{
    AppContext& ctx = w.context();
    // Makes one handler per export command. The window and context are captured by reference, so
    // they must outlive the handlers.
    auto run = [&w, &ctx](ExportCommand command) {
        return [&w, &ctx, command] {
            // The options are read at click time, not at install time, so marks toggled since the
            // menu was built take effect.
            ExportOptions options = exportOptionsOf(w);
            ExportCommandHooks hooks;
            hooks.stopTimers = [&w] { w.stopTimers(); };
            hooks.startTimers = [&w] { w.startTimers(); };
            // The listed ids are passed only when the window has rows; otherwise the list is
            // empty. The hooks let the run stop and restart the window's timers around its work.
            RunExportCommand(ctx, command, options, w.hasRows() ? w.listedIds() : QStringList(), standardOutputs(),
                             hooks);
            // After the run, the AppendToggleScript mark shows the value the run left in its copy
            // of the options.
            w.setOptionChecked(QString::fromLatin1(cmd::option::AppendToggleScript), options.appendToggleScript);
        };
    };
    w.setCommandHandler(QString::fromLatin1(cmd::ExportAllItems), run(ExportCommand::AllItems));
    w.setCommandHandler(QString::fromLatin1(cmd::ExportOnlyListedItems), run(ExportCommand::ListedItems));
    w.setCommandHandler(QString::fromLatin1(cmd::ExportMarkedA), run(ExportCommand::MarkedA));
}

} // namespace

// The command id is the group's prefix plus the spec's key, e.g. a Shop spec with key "hu" gives
// "option.shop.hu". General breaks out of the switch, so it and any group not matched above get
// the general prefix.
QString exportOptionId(const ExportOptionSpec& spec)
{
    switch (spec.group) {
    case ExportOptionSpec::Group::Shop: return u"option.shop."_s + spec.keyText();
    case ExportOptionSpec::Group::Feed: return u"option.feed."_s + spec.keyText();
    case ExportOptionSpec::Group::General: break;
    }
    return u"option.general."_s + spec.keyText();
}

void buildExportMenu(CommandSet& c, QMenu* options, GuiSession& session)
{
    using namespace cmd;
    using Group = ExportOptionSpec::Group;
    QMenu* exportMenu = options->addMenu(u"EXPORT"_s);
    exportMenu->addAction(c.addCommand(ExportAllItems, u"Export All Items"_s));
    exportMenu->addAction(c.addCommand(ExportOnlyListedItems, u"Export Only Listed Items"_s));
    exportMenu->addAction(c.addCommand(ExportMarkedA, u"Export only products selected With \"A\""_s));
    exportMenu->addSeparator();
    exportMenu->addAction(c.addCommand(CopyAToB, u"Copy \"A\" betu TO \"B\" Betu"_s));
    exportMenu->addAction(c.addCommand(DeleteAMarkers, u"Delete \"A\" Markers"_s));
    exportMenu->addSeparator();
    // Feed marks get one heading per country from feedCountry, Shop marks are headed by their key
    // in upper case, and General marks go straight into EXPORT with no headings.
    addMarks(c, exportMenu->addMenu(u"Export Search Sites"_s), session, Group::Feed, feedCountry);
    addMarks(c, exportMenu->addMenu(u"Export To Stes"_s), session, Group::Shop,
             [](const ExportOptionSpec& spec) { return spec.keyText().toUpper(); });
    exportMenu->addSeparator();
    // Only the entry is built here; its handler is set by installListArea.
    exportMenu->addAction(c.addCommand(ExportViewToExcel, u"Export View To Excel (SQL -> XLS)"_s));
    exportMenu->addSeparator();
    addMarks(c, exportMenu, session, Group::General, {});
}

void installExportArea(MainWindow& w)
{
    installMarkerCommands(w);
    installExportCommands(w);
}

} // namespace vornelda::gui
