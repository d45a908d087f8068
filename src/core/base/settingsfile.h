#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace vornelda {

// The settings of a "key=value" file beside server.conf (feeds.conf, history.conf), in file
// order: keys and values trimmed; empty lines, lines starting with "#" and lines without "="
// are left out. A missing or unreadable file has none. Which of several lines of one key counts
// is the reader's choice.
QList<QPair<QString, QString>> readSettingsFile(const QString& path);

} // namespace vornelda
