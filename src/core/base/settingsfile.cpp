/*
 * Reads a key=value settings file line by line into pairs, decoding each line as UTF-8.
 */
#include "core/base/settingsfile.h"

#include <QFile>

namespace vornelda {

QList<QPair<QString, QString>> readSettingsFile(const QString& path)
{
    QList<QPair<QString, QString>> settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return settings;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Splits at the first "=", so "url = a=b" gives "url" and "a=b", and "=x" gives an empty
        // key.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        settings.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return settings;
}

} // namespace vornelda
