// The routines of the filter button, "Export View To Excel", VISIT › "Saját weboldalon",
// SHOW › "Selected Items Detail Page" and the PICTURES entries.
#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "core/export/exportrun.h"
#include "core/feeds/listexport.h"
#include "core/feeds/productpages.h"
#include "core/intake/picturecheck.h"
#include "core/seams/context.h"
#include "core/seams/prompter.h"
#include "core/shopexport/picturenames.h"
#include "gui/dialogs/openaddress.h"
#include "gui/intake/picturewindows.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/filterpanel.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/menus/menuareas.h"

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {

// A run over one product on a connection of its own; nullptr (after the message) without one.
std::unique_ptr<Connection> openFor(AppContext& ctx)
{
    // Each call opens a fresh connection. When that fails, the user gets a message and the caller
    // receives nullptr.
    auto connection = ctx.openConnection();
    if (!connection)
        ctx.prompter().message(u"Could not connect to the database server."_s);
    return connection;
}

} // namespace

void RunLink(AppContext& ctx, const QString& id, const QString& site)
{
    auto connection = openFor(ctx);
    if (!connection)
        return;
    // A run with default options over this one id, used only to build the page address.
    ExportRun run(ctx, *connection, ExportOptions{}, {id});
    openAddress(ctx.prompter(), QUrl(ProductPageAddress(run, id, site)));
}

void RunBrowser(AppContext& ctx, QWidget* owner, const QString& id, const QString& site)
{
    auto connection = openFor(ctx);
    if (!connection)
        return;
    ExportRun run(ctx, *connection, ExportOptions{}, {id});
    // An empty page means there is nothing to show, and the function returns without a message.
    const QString html = DetailPageHtml(run, id, site);
    if (html.isEmpty())
        return;
    const QString path = QDir(ctx.applicationpath).filePath(QLatin1String(DetailPageFile));
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failure at
    // open, write or commit is reported with the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.commit()) {
        ctx.prompter().message(u"Could not write "_s + path + u": "_s + file.errorString());
        return;
    }
    {
        // A scope of its own, so the dialog is destroyed before the page file is removed.
        QDialog browser(owner);
        browser.setWindowTitle(u"Vornelda - ::// WebBrowser \\\\::"_s);
        auto* layout = new QVBoxLayout(&browser);
        auto* view = new QTextBrowser(&browser);
        view->setOpenExternalLinks(true);
        view->setSource(QUrl(u"file:///"_s + QDir::fromNativeSeparators(path).remove(QRegularExpression(u"^/+"_s))));
        layout->addWidget(view);
        browser.resize(900, 700);
        browser.exec();
    }
    // Runs after the modal dialog closes, so the page stays on disk only while it is shown.
    QFile::remove(path);
}

void installListArea(MainWindow& w)
{
    AppContext& ctx = w.context();

    auto* panel = new FilterPanel(w);
    w.setFilterPanel(panel);
    w.setCommandHandler(QString::fromLatin1(cmd::Filter), [panel] { panel->toggleShown(); });

    // The product list's rows are read at click time.
    w.setCommandHandler(QString::fromLatin1(cmd::ExportViewToExcel),
                        [&w, &ctx] { XLSExport(ctx, w.productList().rows()); });

    // Each site pairs a visit command with a detail command, giving six row handlers from three
    // entries.
    const struct {
        const char* visit;
        const char* detail;
        const char* site;
    } sites[] = {{cmd::VisitOwnSiteHu, cmd::DetailPageHu, "hu"},
                 {cmd::VisitOwnSiteSk, cmd::DetailPageSk, "sk"},
                 {cmd::VisitOwnSiteCz, cmd::DetailPageCz, "cz"}};
    for (const auto& s : sites) {
        const QString site = QString::fromLatin1(s.site);
        // The site string is copied into each lambda, so it outlives the loop's variable.
        w.setRowCommandHandler(QString::fromLatin1(s.visit), MainWindow::RowCheck::ProductPage,
                               [&ctx, site](const QString& id) { RunLink(ctx, id, site); });
        w.setRowCommandHandler(QString::fromLatin1(s.detail), MainWindow::RowCheck::DetailPage,
                               [&w, &ctx, site](const QString& id) { RunBrowser(ctx, &w, id, site); });
    }

    w.setRowCommandHandler(QString::fromLatin1(cmd::PictureFilename), MainWindow::RowCheck::PictureName,
                           [&w, &ctx](const QString& id) { ShowPictureNames(ctx, &w, id); });
    w.setRowCommandHandler(QString::fromLatin1(cmd::PicturesAvailable), MainWindow::RowCheck::PictureName,
                           [&w, &ctx](const QString& id) { ShowPictureAvailability(ctx, &w, id); });
    w.setCommandHandler(QString::fromLatin1(cmd::CheckListedPictures), [&w, &ctx] {
        // Uses the listed ids whether or not the grid reports rows; with none listed, the user is
        // told and nothing runs.
        const QStringList ids = w.listedIds();
        if (ids.isEmpty()) {
            ctx.prompter().message(u"no record is listed"_s);
            return;
        }
        auto connection = openFor(ctx);
        if (!connection)
            return;
        ExportRun run(ctx, *connection, ExportOptions{}, ids);
        // The run is prepared with the ids before the picture check uses it.
        run.prepare(ids);
        CheckImageAvailability_ListedItems(ctx, run, PictureAvailability(), ids);
    });
}

} // namespace vornelda::gui
