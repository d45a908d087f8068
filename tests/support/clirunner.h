#pragma once

#include "core/db/connectionsettings.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vornelda::test {

struct CliResult {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built vornelda-cli with the given arguments and standard input, without a terminal.
CliResult runCli(const QStringList& arguments, const QByteArray& input = {});

// A program directory with a server.conf for the given settings.
class AppDir {
public:
    explicit AppDir(const ConnectionSettings& settings);
    AppDir(); // without server.conf
    QString path() const { return m_dir.path(); }
    QStringList args() const { return {QStringLiteral("--app-dir"), m_dir.path()}; }

private:
    QTemporaryDir m_dir;
};

} // namespace vornelda::test
