#include "gui/progress/progresswindow.h"

#include "gui/progress/associationprogresswindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

namespace {
constexpr Qt::WindowFlags ToolWindowWithoutIcons =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
} // namespace

ProgressWindow::ProgressWindow(const QString& kind, const QString& title, QWidget* owner)
    : QWidget(owner, ToolWindowWithoutIcons), m_kind(kind)
{
    setObjectName(u"progress-"_s + kind);
    setWindowTitle(title);
    m_gauge = new QProgressBar(this);
    m_gauge->setRange(0, 100);
    m_gauge->setValue(0);

    if (kind == QLatin1String("lists") || kind == QLatin1String("categories")) {
        // The label lies over the gauge, both filling the window.
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        m_gauge->setTextVisible(false);
        m_caption = new QLabel(this);
        m_caption->setAlignment(Qt::AlignCenter);
        QFont f = m_caption->font();
        f.setBold(true);
        f.setPointSize(16);
        m_caption->setFont(f);
        m_caption->setStyleSheet(u"color: red; background: transparent;"_s);
        grid->addWidget(m_gauge, 0, 0);
        grid->addWidget(m_caption, 0, 0);
        setGeometry(10, 10, kind == QLatin1String("categories") ? 600 : 400, 80);
    } else if (kind == QLatin1String("dump") || kind == QLatin1String("restore")) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_gauge);
        resize(600, 100);
        if (owner)
            move(owner->window()->geometry().center() - rect().center());
    } else {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* top = new QWidget(this);
        top->setFixedHeight(40);
        auto* topLayout = new QVBoxLayout(top);
        topLayout->setContentsMargins(0, 0, 0, 0);
        m_gauge->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        topLayout->addWidget(m_gauge);
        layout->addWidget(top);
        m_log = new QPlainTextEdit(this);
        m_log->setReadOnly(true);
        layout->addWidget(m_log);
        setGeometry(10, 10, 800, 600);
    }
}

void ProgressWindow::setGauge(int percent)
{
    m_gauge->setValue(qBound(0, percent, 100));
}

void ProgressWindow::addLogLine(const QString& line)
{
    if (!m_log)
        return;
    // The newest line goes on top.
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(m_log->document()->isEmpty() ? line : line + QLatin1Char('\n'));
}

void ProgressWindow::setCaptionText(const QString& text)
{
    if (m_caption)
        m_caption->setText(text);
}

int ProgressWindow::gauge() const
{
    return m_gauge->value();
}

QString ProgressWindow::logText() const
{
    return m_log ? m_log->toPlainText() : QString();
}

QString ProgressWindow::captionText() const
{
    return m_caption ? m_caption->text() : QString();
}

namespace {
class WindowProgress : public Progress {
public:
    explicit WindowProgress(ProgressWindow* w) : m_w(w)
    {
        if (m_w->kind() == QLatin1String("export"))
            m_w->showMaximized();
        else
            m_w->show();
        QApplication::processEvents();
    }
    ~WindowProgress() override { delete m_w; }
    void setTitle(const QString& title) override { m_w->setWindowTitle(title); }
    void setCaption(const QString&, const QString& text) override { m_w->setCaptionText(text); }
    void setPercent(int percent) override { m_w->setGauge(percent); }
    void addLog(const QString& line) override { m_w->addLogLine(line); }
    void keepAlive() override { QApplication::processEvents(); }

private:
    ProgressWindow* m_w;
};
} // namespace

std::unique_ptr<Progress> WidgetProgressFactory::open(const QString& kind, const QString& title)
{
    if (kind == QLatin1String("association"))
        return std::make_unique<AssociationProgress>(new AssociationProgressWindow(title, m_owner));
    return std::make_unique<WindowProgress>(new ProgressWindow(kind, title, m_owner));
}

} // namespace vornelda::gui
