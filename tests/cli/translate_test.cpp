#include "core/db/connection.h"
#include "support/clirunner.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace vornelda;
using vornelda::test::AppDir;
using vornelda::test::DbTest;
using vornelda::test::runCli;

namespace {

class TranslateCommandTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        appDir = std::make_unique<AppDir>(db->settings());
        db->exec(QStringLiteral("INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Garancia', 'SK', 'Záruka');"));
    }
    int rowCount() { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM laptop_adatbazis_forditasok;")).toInt(); }

    std::unique_ptr<AppDir> appDir;
};

TEST_F(TranslateCommandTest, PrintsAStoredTranslation)
{
    const auto r = runCli(appDir->args() + QStringList{QStringLiteral("translate"), QStringLiteral("garancia"), QStringLiteral("sk")});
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
        const auto r = runCli(appDir->args() + c.options
                              + QStringList{QStringLiteral("translate"), QStringLiteral("Töltő's"), QStringLiteral("cz")});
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
    EXPECT_EQ(runCli(appDir->args() + QStringList{QStringLiteral("translate"), QStringLiteral("Garancia")}).status, 2);
}

} // namespace
