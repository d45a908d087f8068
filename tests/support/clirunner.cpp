#include "support/clirunner.h"

#include <QProcess>

namespace vornelda::test {

CliResult runCli(const QStringList& arguments, const QByteArray& input)
{
    const QString program = QStringLiteral(VORNELDA_CLI);
    QProcess p;
    p.start(program, arguments);
    CliResult r;
    if (!p.waitForStarted(10000)) {
        r.err = QStringLiteral("cannot start ") + program;
        return r;
    }
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(300000);
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

AppDir::AppDir(const ConnectionSettings& settings)
{
    writeServerConf(m_dir.path(), settings);
}

AppDir::AppDir() = default;

} // namespace vornelda::test
