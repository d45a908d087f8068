#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace vornelda::gui {

// The lines of a progress log, newest first. Lines are kept in the order they arrived and
// shown reversed, so adding a batch on top costs only the batch, however long the log is.
class LogModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Puts the lines on top; the last of them becomes the first row.
    void prepend(const QStringList& lines);
    // Every line, newest first, joined by line feeds.
    QString text() const;
    int lineCount() const { return int(m_lines.size()); }

private:
    QStringList m_lines; // oldest first
};

} // namespace vornelda::gui
