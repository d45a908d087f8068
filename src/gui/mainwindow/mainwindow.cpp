#include "gui/mainwindow/mainwindow.h"

#include "core/db/conventions.h"
#include "core/seams/context.h"

#include <QApplication>
#include <QStatusBar>
#include <QTableView>

namespace vornelda::gui {

MainWindow::MainWindow(AppContext& ctx, QWidget* parent) : QMainWindow(parent), m_ctx(ctx)
{
    m_grid = new QTableView(this);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    setCentralWidget(m_grid);
    statusBar();
    resize(1200, 700);
    setWindowTitle(captionText());
}

QString MainWindow::captionText() const
{
    const QString server = m_ctx.settings ? m_ctx.settings->server : QString();
    const QString database = m_ctx.settings ? m_ctx.settings->database : QString();
    return MainCaption(server, database, FileVersion(QApplication::applicationFilePath()));
}

} // namespace vornelda::gui
