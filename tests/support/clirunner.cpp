/*
 * Runs the command-line program as a child process for tests, and makes temporary program
 * directories for it.
 */
#include "support/clirunner.h"

#include <QProcess>

using namespace Qt::StringLiterals;

namespace vornelda::test {

CliResult runCli(const QStringList& arguments, const QByteArray& input)
{
    const QString program = QString::fromUtf8(VORNELDA_CLI);
    QProcess p;
    p.start(program, arguments);
    CliResult r;
    // If the program has not started within 10 seconds, status stays -1 and err names the program.
    if (!p.waitForStarted(10000)) {
        r.err = u"cannot start "_s + program;
        return r;
    }
    p.write(input);
    // Closing stdin lets a program that reads its input to the end go on.
    p.closeWriteChannel();
    p.waitForFinished(300000);
    // A crash gives -1 instead of an exit code.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

AppDir::AppDir(const ConnectionSettings& settings)
{
    // server.conf is written into the temporary directory, which goes away with the AppDir.
    writeServerConf(m_dir.path(), settings);
}

AppDir::AppDir() = default;

} // namespace vornelda::test
