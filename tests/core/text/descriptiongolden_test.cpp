// Descriptions of demo products against reviewed files (tests/data/descriptions). Set
// VORNELDA_UPDATE_GOLDEN=1 to write the files anew after a deliberate change, then review
// the difference before committing it.
#include "core/export/exportrun.h"
#include "core/text/description.h"
#include "core/text/dictionary.h"
#include "support/testdb.h"

#include <QFile>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

struct GoldenCase {
    const char* file;
    const char* id;
    const char* site;
    bool toggle;
    bool modules;
    bool blogs;
};

// 7: laptop with three disks (one an SSD), two graphics cards, Blu-ray, extra property.
// 1: laptop with top and bottom modules (the bottom ones added by the test), three blogs.
// 36: a product whose specs hold only the empty values.
// 40, 43: tablets (Android with 3G; nVidia Tegra with Windows 8 RT and a cover keyboard).
const GoldenCase kGoldenCases[] = {
    {"product7_hu.html", "7", "hu", true, false, false},
    {"product7_sk.html", "7", "sk", true, false, false},
    {"product7_cz.html", "7", "cz", true, false, false},
    {"product7_hu_notoggle.html", "7", "hu", false, false, false},
    {"product7_sk_notoggle.html", "7", "sk", false, false, false},
    {"product1_hu_modules_blogs.html", "1", "hu", true, true, true},
    {"product1_sk_modules_blogs.html", "1", "sk", true, true, true},
    {"product36_hu.html", "36", "hu", true, false, false},
    {"product36_sk.html", "36", "sk", true, false, false},
    {"product40_hu.html", "40", "hu", true, false, false},
    {"product40_sk.html", "40", "sk", true, false, false},
    {"product43_hu_notoggle.html", "43", "hu", false, false, false},
    {"product43_sk_notoggle.html", "43", "sk", false, false, false},
};

QString goldenPath(const char* file)
{
    return QString::fromUtf8(VORNELDA_TEST_DATA_DIR "/descriptions/") + QString::fromLatin1(file);
}

} // namespace

class DescriptionGoldenTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->loadDemo();
        // Bottom modules for product 1, which has top ones in the demo.
        db->exec(u"INSERT INTO modules_hu VALUES ('', 'bottom', 'Ajándék egér', '1', '<p>Vezeték nélküli egér ajándékba.</p>', '0', '1'), "
            "('', 'bottom', 'Szerviz', '0', '<p>Háztól házig szerviz.</p>', '0', '1');"
            "INSERT INTO modules_sk VALUES ('', 'bottom', 'Myš zadarmo', '1', '<p>Bezdrôtová myš ako darček.</p>', '0', '1');"_s);
    }

    QString describe(const GoldenCase& c)
    {
        ExportOptions options;
        options.appendToggleScript = c.toggle;
        options.addModules = c.modules;
        options.addBlogs = c.blogs;
        ExportRun run(*ctx, *ctx->connection(), options, {QString::fromLatin1(c.id)});
        // The demo dictionary must answer every text: a missing one fails the test.
        run.dictionary().setPolicy(UntranslatedPolicy::Fail);
        return GenerateLeiras(run, QString::fromLatin1(c.id), QString::fromLatin1(c.site));
    }
};

TEST_F(DescriptionGoldenTest, DemoProductsMatchTheReviewedFiles)
{
    const bool update = qEnvironmentVariableIntValue("VORNELDA_UPDATE_GOLDEN") == 1;
    for (const GoldenCase& c : kGoldenCases) {
        const QString actual = describe(c);
        QFile file(goldenPath(c.file));
        if (update) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.file;
            file.write(actual.toUtf8());
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        const QString expected = QString::fromUtf8(file.readAll());
        EXPECT_EQ(actual, expected) << c.file;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}
