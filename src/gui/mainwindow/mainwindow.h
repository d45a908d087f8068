#pragma once

#include <QMainWindow>

class QTableView;

namespace vornelda {
class AppContext;
}

namespace vornelda::gui {

// The product list window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& ctx, QWidget* parent = nullptr);

    // The caption text: title, server, database and the program's version.
    QString captionText() const;

private:
    AppContext& m_ctx;
    QTableView* m_grid;
};

} // namespace vornelda::gui
