/*
 * A small tool window with a gauge and a bold label stacked in one cell. CategoryLoadProgress
 * passes each Progress call straight through to it, with no buffering. The progress object owns
 * the window and deletes it. openCategoryLoadProgress creates the window and its progress object
 * together.
 */
#include "gui/progress/categoryloadwindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace vornelda::gui {

CategoryLoadWindow::CategoryLoadWindow(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("progress-categories"));
    setWindowTitle(title);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_gauge = new QProgressBar(this);
    m_gauge->setRange(0, 100);
    m_gauge->setValue(0);
    m_gauge->setTextVisible(false);
    // Expanding lets the gauge fill the whole window behind the label.
    m_gauge->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    QFont font = m_label->font();
    font.setPointSize(16);
    font.setBold(true);
    m_label->setFont(font);
    // The label lies over the gauge in the same cell.
    layout->addWidget(m_gauge, 0, 0);
    layout->addWidget(m_label, 0, 0);
    setGeometry(10, 10, 600, 80);
}

void CategoryLoadWindow::setGauge(int percent)
{
    // The value is clamped to 0–100.
    m_gauge->setValue(qBound(0, percent, 100));
}

void CategoryLoadWindow::setStatusText(const QString& text)
{
    m_label->setText(text);
}

QString CategoryLoadWindow::statusText() const
{
    return m_label->text();
}

namespace {
class CategoryLoadProgress : public Progress {
public:
    explicit CategoryLoadProgress(CategoryLoadWindow* w) : m_w(w)
    {
        // The window is shown and painted before loading begins.
        m_w->show();
        QApplication::processEvents();
    }
    ~CategoryLoadProgress() override { delete m_w; }
    void setTitle(const QString& title) override { m_w->setWindowTitle(title); }
    // The label is ignored; captions and log lines all write the same label, so the last one shown
    // wins.
    void setCaption(const QString&, const QString& text) override { m_w->setStatusText(text); }
    void setPercent(int percent) override { m_w->setGauge(percent); }
    void addLog(const QString& line) override { m_w->setStatusText(line); }
    // Events are processed on every call, with no throttling.
    void keepAlive() override { QApplication::processEvents(); }

private:
    CategoryLoadWindow* m_w;
};
} // namespace

std::unique_ptr<Progress> openCategoryLoadProgress(const QString& title, QWidget* owner)
{
    // The owner becomes the window's Qt parent, yet the returned progress object deletes the
    // window when it is destroyed.
    return std::make_unique<CategoryLoadProgress>(new CategoryLoadWindow(title, owner));
}

} // namespace vornelda::gui
