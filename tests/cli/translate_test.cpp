#include "core/db/connection.h"
#include "support/testdb.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vornelda;
using vornelda::test::DbTest;

namespace {

class TranslateCommandTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(appDir.isValid());
        const ConnectionSettings& s = db->settings();
        QFile conf(appDir.filePath(QStringLiteral("server.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral("%1\n%2\n%3\n%4\n%5\n").arg(s.server).arg(s.port).arg(s.user, s.password, s.database).toUtf8());
        conf.close();
        db->exec(QStringLiteral("INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Garancia', 'SK', 'Záruka');"));
    }

    struct Result {
        int status;
        QString out, err;
    };
    // Runs the tool without a terminal (standard input closed).
    Result run(const QStringList& arguments)
    {
        QProcess p;
        p.start(QStringLiteral(VORNELDA_CLI), QStringList{QStringLiteral("--app-dir"), appDir.path()} + arguments);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    int rowCount() { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis_forditasok;")).toInt(); }

    QTemporaryDir appDir;
};

TEST_F(TranslateCommandTest, PrintsAStoredTranslation)
{
    const Result r = run({QStringLiteral("translate"), QStringLiteral("garancia"), QStringLiteral("sk")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Záruka\n"));
}

TEST_F(TranslateCommandTest, MissingTranslationPerOption)
{
    struct Case {
        QStringList options;
        int status;
        QString out;
    };
    const std::vector<Case> cases = {
        {{}, 3, QString()}, // no terminal: fail
        {{QStringLiteral("--untranslated"), QStringLiteral("fail")}, 3, QString()},
        {{QStringLiteral("--untranslated=ask")}, 3, QString()}, // asking needs a terminal
        {{QStringLiteral("--untranslated"), QStringLiteral("source")}, 0, QStringLiteral("Töltő's\n")},
        {{QStringLiteral("--untranslated"), QStringLiteral("later")}, 2, QString()},
    };
    for (const Case& c : cases) {
        const Result r = run(c.options + QStringList{QStringLiteral("translate"), QStringLiteral("Töltő's"), QStringLiteral("cz")});
        EXPECT_EQ(r.status, c.status) << c.options.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        if (c.status == 3) {
            EXPECT_TRUE(r.err.contains(QStringLiteral("Töltő's"))) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("cz"))) << r.err.toStdString();
        }
    }
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(TranslateCommandTest, WrongArgumentsAreAUsageError)
{
    EXPECT_EQ(run({QStringLiteral("translate"), QStringLiteral("Garancia")}).status, 2);
}

} // namespace
