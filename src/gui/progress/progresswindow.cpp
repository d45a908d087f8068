#include "gui/progress/progresswindow.h"

#include "gui/progress/categoryloadwindow.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vornelda::gui {

ProgressWindow::ProgressWindow(const QString& kind, const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("progress-") + kind);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    m_captions = new QWidget(this);
    m_captions->setLayout(new QFormLayout);
    m_captions->hide();
    layout->addWidget(m_captions);
    m_gauge = new QProgressBar(this);
    m_gauge->setRange(0, 100);
    m_gauge->setValue(0);
    layout->addWidget(m_gauge);
    m_log = new QListWidget(this);
    m_log->hide();
    layout->addWidget(m_log);
    resize(600, 100);
    if (parent) {
        const QRect r = parent->window()->geometry();
        move(r.center() - rect().center());
    }
}

void ProgressWindow::setGauge(int percent)
{
    m_gauge->setValue(qBound(0, percent, 100));
}

void ProgressWindow::addLogLine(const QString& line)
{
    if (m_log->isHidden()) {
        m_log->show();
        resize(width(), qMax(height(), 400));
    }
    m_log->insertItem(0, line);
}

void ProgressWindow::setCaptionText(const QString& label, const QString& text)
{
    auto* form = static_cast<QFormLayout*>(m_captions->layout());
    m_captions->show();
    for (int row = 0; row < form->rowCount(); ++row) {
        auto* l = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        if (l && l->text() == label) {
            qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget())->setText(text);
            return;
        }
    }
    form->addRow(new QLabel(label), new QLabel(text));
}

namespace {
class WindowProgress : public Progress {
public:
    explicit WindowProgress(ProgressWindow* w) : m_w(w)
    {
        m_w->show();
        QApplication::processEvents();
    }
    ~WindowProgress() override { delete m_w; }
    void setTitle(const QString& title) override { m_w->setWindowTitle(title); }
    void setCaption(const QString& label, const QString& text) override { m_w->setCaptionText(label, text); }
    void setPercent(int percent) override { m_w->setGauge(percent); }
    void addLog(const QString& line) override { m_w->addLogLine(line); }
    void keepAlive() override { QApplication::processEvents(); }

private:
    ProgressWindow* m_w;
};
} // namespace

std::unique_ptr<Progress> WidgetProgressFactory::open(const QString& kind, const QString& title)
{
    if (kind == QLatin1String("categories"))
        return openCategoryLoadProgress(title, m_owner);
    return std::make_unique<WindowProgress>(new ProgressWindow(kind, title, m_owner));
}

} // namespace vornelda::gui
