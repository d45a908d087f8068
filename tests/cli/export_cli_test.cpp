#include "support/clirunner.h"
#include "support/testdb.h"

#include <QFile>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

class ExportCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->loadDemo();
        dir = std::make_unique<AppDir>(db->settings());
    }
    QByteArray file(const QString& relative) const
    {
        QFile f(dir->path() + QLatin1Char('/') + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<AppDir> dir;
};

TEST_F(ExportCliTest, ShopExportWritesTheFilesOfOneSite)
{
    const CliResult r = runCli(dir->args() + QStringList{"--untranslated", "fail", "shop-export", "sk", "7,36,40",
                                                          "--custom-fields", "--sites", "hu,sk"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(file(u"export/sk/products.csv"_s).count("\r\n"), 4);
    EXPECT_EQ(file(u"export/sk/pictures02.csv"_s).count("\r\n"), 4);
    EXPECT_FALSE(file(u"export/sk/filter_parameters.csv"_s).isEmpty());
    EXPECT_FALSE(file(u"export/sk/custom_fields.csv"_s).isEmpty());
    EXPECT_EQ(runCli(dir->args() + QStringList{"shop-export", "de", "7"}).status, 2);
}

TEST_F(ExportCliTest, ExportCommandsAskFirstAndFollowTheTicks)
{
    // No terminal: the question needs --yes.
    CliResult r = runCli(dir->args() + QStringList{"export", "listed", "--ids", "7,37"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains(u"Export only listed items?"_s)) << r.err.toStdString();

    r = runCli(dir->args() + QStringList{"--yes", "--untranslated", "fail", "export", "listed", "--ids", "7,37",
                                         "--sites", "hu", "--no-filters"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray hu = file(u"export/hu/products.csv"_s);
    EXPECT_EQ(hu.count("\r\n"), 2) << "product 37 is reserved for one feed";
    EXPECT_FALSE(QFile::exists(dir->path() + u"/export/sk/products.csv"_s));
    EXPECT_FALSE(QFile::exists(dir->path() + u"/export/hu/filter_parameters.csv"_s));

    // The B export with marker removal: the question is answered by --yes.
    r = runCli(dir->args() + QStringList{"--yes", "copy-a-to-b"});
    EXPECT_EQ(r.status, 0);
    r = runCli(dir->args() + QStringList{"--yes", "--untranslated", "fail", "export", "a", "--sites", "sk",
                                         "--feeds", "heureka"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"The Heureka feed is not available"_s)) << r.err.toStdString();
    EXPECT_EQ(file(u"export/sk/products.csv"_s).count("\r\n"),
              db->scalar(u"SELECT COUNT(*) + 1 FROM b_betu b JOIN laptop_adatbazis l ON l.id = b.a_product_id "
                                        "WHERE l.sorszam NOT LIKE '%akc%';"_s).toInt());
}

TEST_F(ExportCliTest, BenchmarkPrintsItsFiguresAndDropsItsDatabase)
{
    const CliResult r = runCli(dir->args() + QStringList{"bench-export", "120"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"products: 120 "_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(u"export: "_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(u"mariadb-dump of the same database: "_s)) << lines[2].toStdString();
    EXPECT_FALSE(lines[2].contains(u"-0.00 s"_s)) << "the dump ran";
    EXPECT_TRUE(lines[3].startsWith(u"statements: "_s)) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(u"peak memory: "_s)) << lines[4].toStdString();
    // The run wrote the hu shop's files for every product: the header and 120 lines.
    EXPECT_EQ(file(u"export/hu/products.csv"_s).count("\r\n"), 121);
    EXPECT_EQ(file(u"export/hu/pictures01.csv"_s).count("\r\n"), 121);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM information_schema.schemata "
                                        "WHERE schema_name LIKE 'vornelda\\_exportbench\\_%';"_s),
              u"0"_s);
}
