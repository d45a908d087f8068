/*
 * Gives each test its own uniquely named database on the server named by the VORNELDA_TEST_DB_*
 * variables, then creates its tables and drops it again through a second connection that names no
 * database. exec and scalar turn SqlError into non-fatal test failures instead of letting it
 * propagate. DbTest builds a database and a connected AppContext in SetUp and frees them in
 * reverse order in TearDown.
 */
#include "support/testdb.h"

#include "core/db/sqlscript.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vornelda::test {

ConnectionSettings testServerSettings()
{
    ConnectionSettings s;
    s.server = qEnvironmentVariable("VORNELDA_TEST_DB_HOST", u"127.0.0.1"_s);
    // This is 0 when the variable is unset or not a number, and the constructor treats 0 as no
    // server.
    s.port = qEnvironmentVariableIntValue("VORNELDA_TEST_DB_PORT");
    s.user = qEnvironmentVariable("VORNELDA_TEST_DB_USER", u"vornelda"_s);
    s.password = qEnvironmentVariable("VORNELDA_TEST_DB_PASSWORD", u"vornelda"_s);
    return s;
}

namespace {
// Together with the pid and a random number, this keeps names distinct within a process and across
// parallel test processes: pid 4711's first database is vt_4711_0_ followed by a random number
// below 1000000.
std::atomic<int> g_databaseNumber{0};

// QSqlDatabase wants an application object for its plugins; tests may not create one.
void ensureApplication()
{
    if (!QCoreApplication::instance()) {
        // These are static because QCoreApplication needs argc and argv to stay valid for its
        // lifetime, and the object is never deleted.
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
}
} // namespace

TestDatabase::TestDatabase()
{
    ensureApplication();
    m_settings = testServerSettings();
    if (m_settings.port == 0)
        throw std::runtime_error("no test database server: run the tests through scripts/test");
    // This connects before a database name is set, so it reaches the server itself, where CREATE
    // DATABASE can run.
    Connection admin(m_settings);
    if (!admin.connect())
        throw std::runtime_error("cannot reach the test database server: " + admin.lastError().toStdString());
    m_settings.database = u"vt_%1_%2_%3"_s
                              .arg(getpid())
                              .arg(g_databaseNumber.fetch_add(1))
                              .arg(QRandomGenerator::global()->bounded(1000000));
    Query q(admin);
    q.exec(u"CREATE DATABASE "_s + m_settings.database + u" CHARACTER SET utf8mb4;"_s);
    m_connection = std::make_unique<Connection>(m_settings);
    if (!m_connection->connect())
        throw std::runtime_error("cannot open the test database: " + m_connection->lastError().toStdString());
    // Tests change the shape of the product tables to make statements fail; those tables keep
    // their history, which the server otherwise guards against such changes.
    Query(*m_connection).exec(u"SET SESSION system_versioning_alter_history=KEEP;"_s);
    createMissingTables(*m_connection);
}

TestDatabase::~TestDatabase()
{
    // The test's own connection is closed first, so it is not still open on the database being
    // dropped.
    m_connection.reset();
    ConnectionSettings s = m_settings;
    s.database.clear();
    Connection admin(s);
    if (admin.connect()) {
        try {
            Query q(admin);
            q.exec(u"DROP DATABASE IF EXISTS "_s + m_settings.database + QLatin1Char(';'));
        } catch (const SqlError&) {
        }
    }
}

void TestDatabase::exec(const QString& sql)
{
    try {
        // runSqlScript splits a script of several statements.
        runSqlScript(*m_connection, sql);
    } catch (const SqlError& e) {
        ADD_FAILURE() << "statement failed: " << e.sql().toStdString() << "\n" << e.message().toStdString();
    }
}

QString TestDatabase::scalar(const QString& sql)
{
    try {
        Query q(*m_connection);
        q.exec(sql);
        return q.value(0);
    } catch (const SqlError& e) {
        ADD_FAILURE() << "statement failed: " << e.sql().toStdString() << "\n" << e.message().toStdString();
        return QString();
    }
}

void TestDatabase::loadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return;
    }
    // The whole file runs as one script. A failure is reported by exec and does not stop the test.
    exec(QString::fromUtf8(f.readAll()));
}

void TestDatabase::loadDemo()
{
    const QDir dir(QString::fromUtf8(VORNELDA_SOURCE_DIR "/db"));
    // QDir::Name sorts the entries, so demo files load in name order.
    for (const QString& name : dir.entryList({u"demo*.sql"_s}, QDir::Files, QDir::Name))
        loadFile(dir.filePath(name));
}

void DbTest::SetUp()
{
    db = std::make_unique<TestDatabase>();
    ctx = std::make_unique<AppContext>(prompter, progress);
    ctx->applicationpath = QDir::tempPath() + QLatin1Char('/');
    ctx->unique_id = AppContext::drawUniqueId();
    // A fatal failure in SetUp keeps the test body from running.
    ASSERT_TRUE(ctx->connectWith(db->settings()));
}

AppContext& DbTest::unreachableContext()
{
    if (!m_unreachable) {
        // The context is built at most once per test and never connected. Port 1 is where nothing
        // listens.
        m_unreachable = std::make_unique<AppContext>(prompter, progress);
        ConnectionSettings settings = db->settings();
        settings.port = 1;
        m_unreachable->settings = settings;
    }
    return *m_unreachable;
}

void DbTest::TearDown()
{
    // Contexts go before the database, so nothing holds it when it is dropped.
    m_unreachable.reset();
    ctx.reset();
    db.reset();
}

} // namespace vornelda::test
