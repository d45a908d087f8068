/*
 * Runs the translate command of the command-line program against a test database that holds a
 * single Slovak translation of "Garancia". It checks that the lookup finds that row even when the
 * word and the language are given in lower case. It then runs an unknown word under each
 * "--untranslated" choice and checks the exit status and output. It finally confirms that no
 * choice adds a row to the translations table.
 */
#include "core/db/connection.h"
#include "support/clirunner.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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
        // The first column is left empty; this row is the only one in the table at the start of
        // each test.
        db->exec(u"INSERT INTO laptop_adatbazis_forditasok VALUES ('', 'Garancia', 'SK', 'Záruka');"_s);
    }
    int rowCount() { return db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis_forditasok;"_s).toInt(); }

    std::unique_ptr<AppDir> appDir;
};

TEST_F(TranslateCommandTest, PrintsAStoredTranslation)
{
    const auto r = runCli(appDir->args() + QStringList{u"translate"_s, u"garancia"_s, u"sk"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, u"Záruka\n"_s);
}

TEST_F(TranslateCommandTest, MissingTranslationPerOption)
{
    struct Case {
        QStringList options;
        int status;
        QString out;
    };
    // Status 3 means the translation is missing, status 0 means the source word was printed
    // unchanged, and status 2 means "later" is refused as a usage error.
    const std::vector<Case> cases = {
        {{}, 3, QString()}, // no terminal: fail
        {{u"--untranslated"_s, u"fail"_s}, 3, QString()},
        {{u"--untranslated=ask"_s}, 3, QString()}, // asking needs a terminal
        {{u"--untranslated"_s, u"source"_s}, 0, u"Töltő's\n"_s},
        {{u"--untranslated"_s, u"later"_s}, 2, QString()},
    };
    for (const Case& c : cases) {
        const auto r = runCli(appDir->args() + c.options
                              + QStringList{u"translate"_s, u"Töltő's"_s, u"cz"_s});
        EXPECT_EQ(r.status, c.status) << c.options.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        // Every missing-translation report names both the word and the language.
        if (c.status == 3) {
            EXPECT_TRUE(r.err.contains(u"Töltő's"_s)) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(u"cz"_s)) << r.err.toStdString();
        }
    }
    // Still only the seeded row: no option stores a translation.
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(TranslateCommandTest, WrongArgumentsAreAUsageError)
{
    // Leaving out the language is a usage error.
    EXPECT_EQ(runCli(appDir->args() + QStringList{u"translate"_s, u"Garancia"_s}).status, 2);
}

} // namespace
