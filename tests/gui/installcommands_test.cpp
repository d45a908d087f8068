#include "core/catalog/productlist.h"
#include "gui/mainwindow/commands.h"
#include "gui/mainwindow/installcommands.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/testdb.h"

#include <QTest>

using namespace vornelda;
using namespace vornelda::gui;
using namespace vornelda::test;

namespace {

class InstalledCommandsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->exec(QStringLiteral("INSERT INTO laptop_adatbazis (sorszam, published, special) VALUES "
                                "('11001', 0, 0), ('11002', 1, 0);"));
        QString sql = QStringLiteral("INSERT INTO fieldnames VALUES ");
        for (int i = 0; i < ProductColumns().size(); ++i)
            sql += (i ? QStringLiteral(", ") : QString())
                + QStringLiteral("('', '%1', '%2', 60, 1)").arg(ProductColumns()[i], ProductColumnTitles()[i]);
        db->exec(sql + QLatin1Char(';'));
        window = std::make_unique<MainWindow>(*ctx);
        installCommands(*window);
        window->startUp();
    }
    void TearDown() override
    {
        window.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(InstalledCommandsTest, FlagCommandsWorkOnTheSelectedRow)
{
    window->selectRow(1); // product 1 (newest first)
    ASSERT_EQ(window->selectedId().toStdString(), "1");
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::PublishYes)));
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::SpecialYes)));
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::StockYes)));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CONCAT(published, special) FROM laptop_adatbazis WHERE id='1';")).toStdString(), "11");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM product_raktaron WHERE prod_rak_product_id='1';")).toStdString(), "1");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT GROUP_CONCAT(a_product_id) FROM a_betu;")).toStdString(), "1");

    prompter.answerYes();
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::AddAllListedToA)));
    EXPECT_EQ(prompter.messages.last().toStdString(), "Finished");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM a_betu;")).toStdString(), "1,2");
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::CopyAToB)));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT GROUP_CONCAT(a_product_id ORDER BY a_id) FROM b_betu;")).toStdString(), "2,1");
    EXPECT_TRUE(window->triggerCommand(QString::fromLatin1(cmd::DeleteAMarkers)));
    EXPECT_EQ(prompter.questions.last().toStdString(), "Delete \"A\" Markers?");
}
