#pragma once

// The versions of one product, newest first (time, changed fields with old → new value), with
// "Restore this version".

#include "core/catalog/history.h"

#include <QDialog>
#include <QList>

class QPushButton;
class QTableWidget;

namespace vornelda {
class Prompter;
class Query;
} // namespace vornelda

namespace vornelda::gui {

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the product's history on `query`; a failed statement is reported and the list is empty.
    HistoryWindow(Query& query, Prompter& prompter, const QString& productId, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QPushButton* restoreButton() const { return m_restore; }
    const QList<ProductVersion>& versions() const { return m_versions; }
    // True once a version was put back (the window then closes with accept()).
    bool restored() const { return m_restored; }

public slots:
    // Asks, then puts the selected version back and closes the window.
    void restoreSelected();

private:
    Query& m_query;
    Prompter& m_prompter;
    QString m_id;
    QList<ProductVersion> m_versions;
    QTableWidget* m_table = nullptr;
    QPushButton* m_restore = nullptr;
    bool m_restored = false;
};

} // namespace vornelda::gui
