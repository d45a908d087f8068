#pragma once

#include "core/seams/progress.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QProgressBar;
class QTimer;

namespace vornelda::gui {

// The window of a category association run ("Association Progress Window"): a gauge with a
// large centred status label over it, the statistics as two lists side by side (names left,
// values right) and a " Running Query: " group with the statement most recently issued.
class AssociationProgressWindow : public QWidget {
    Q_OBJECT
public:
    AssociationProgressWindow(const QString& title, QWidget* owner = nullptr);

    // A caption of the run: "status", "Running Query:" or a statistic's name.
    void setCaptionText(const QString& label, const QString& text);
    void setGauge(int percent);

    QString status() const;
    QString runningQuery() const;
    int gauge() const;
    // The value shown beside a statistic; "" for a name that is not listed.
    QString statistic(const QString& name) const;
    QStringList statisticNames() const;

private:
    QProgressBar* m_gauge;
    QLabel* m_status;
    QListWidget* m_names;
    QListWidget* m_values;
    QLabel* m_query;
};

// The Progress of a run drawn in that window. Updates are kept and drawn at most every
// 100 ms (a timer draws what is left when the run waits, for example in a message box);
// window messages are let through at most every 50 ms, so a run costs about what it costs
// without a window.
class AssociationProgress : public Progress {
public:
    explicit AssociationProgress(AssociationProgressWindow* window);
    ~AssociationProgress() override;

    void setTitle(const QString& title) override;
    void setCaption(const QString& label, const QString& text) override;
    void setPercent(int percent) override;
    void addLog(const QString&) override {}
    void keepAlive() override;

private:
    void changed();
    void flush();

    AssociationProgressWindow* m_window;
    QTimer* m_showLater;
    QHash<QString, QString> m_pending;
    QStringList m_pendingOrder;
    int m_pendingPercent = -1;
    QElapsedTimer m_drawn;
    QElapsedTimer m_events;
};

} // namespace vornelda::gui
