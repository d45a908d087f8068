/*
 * AppContext holds the state of one run and brings up its database connections. start parses the
 * switches, fixes the decimal separator and program directory, draws the clone key and then calls
 * ConnectToDatabase, which reads the settings and opens the main connection through connectWith.
 * Every connection built here shares the one StatementCounter, so statements on all of them are
 * counted together. openConnection returns nullptr until settings has been filled by
 * ConnectToDatabase or connectWith. When shareChangeTime has stored a time, each later
 * openConnection passes it on to its new connection.
 */
#include "core/seams/context.h"

#include "core/base/conventions.h"
#include "core/db/versioning.h"
#include "core/seams/prompter.h"

#include <QDir>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace vornelda {

AppContext::AppContext(Prompter& prompter, ProgressFactory& progress)
    : m_prompter(&prompter), m_progress(&progress), m_counter(std::make_shared<StatementCounter>())
{
}

AppContext::~AppContext() = default;

int AppContext::drawUniqueId()
{
    // bounded(100000) gives 0 to 99999, so the key lies from -1 (r = 0) to -100000 (r = 99999) and
    // is never zero or positive.
    return -(static_cast<int>(QRandomGenerator::global()->bounded(100000)) + 1);
}

void AppContext::start(const QStringList& arguments, const QString& applicationPath)
{
    switches = parseSwitches(arguments);
    separator = GetValidDecimalSeparator(QLatin1Char('.'));
    // cleanPath drops a trailing slash, so one is added back: "C:/app/" becomes "C:/app" and then
    // "C:/app/".
    applicationpath = QDir::cleanPath(QDir(applicationPath).absolutePath());
    if (!applicationpath.endsWith(QLatin1Char('/')))
        applicationpath += QLatin1Char('/');
    unique_id = drawUniqueId();
    // The result is dropped on purpose; callers ask isConnected().
    ConnectToDatabase();
}

bool AppContext::ConnectToDatabase()
{
    settings = readServerConf(applicationpath, switches);
    if (!settings)
        return false;
    if (!connectWith(*settings))
        return false;
    // A database made before its products kept their history gets it on the first connection
    // (one statement when there is nothing to do).
    try {
        // A failed upgrade is only reported: the connection stays up and true is still returned.
        UpgradeProductHistory(*m_connection);
    } catch (const SqlError& e) {
        m_prompter->message(u"The history of the products could not be switched on: "_s + e.message());
    }
    return true;
}

bool AppContext::connectWith(const ConnectionSettings& s)
{
    settings = s;
    // Replaces any earlier main connection, which is destroyed here.
    m_connection = std::make_unique<Connection>(s, m_counter);
    return m_connection->connect();
}

bool AppContext::isConnected() const
{
    return m_connection && m_connection->isConnected();
}

std::unique_ptr<Connection> AppContext::openConnection() const
{
    if (!settings)
        return nullptr;
    auto c = std::make_unique<Connection>(*settings, m_counter);
    if (!c->connect())
        return nullptr;
    // An empty time means no change is holding one, so the new connection gets nothing.
    if (!m_changeTime.isEmpty()) {
        try {
            holdChangeTime(*c, m_changeTime);
        } catch (const SqlError&) {
            // Its writes then carry their own times.
        }
    }
    return c;
}

} // namespace vornelda
