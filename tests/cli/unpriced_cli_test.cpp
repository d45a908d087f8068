// Products whose stored values give no price are left out of the feeds and shop files, named,
// and the run ends with exit status 4; every other product is written as before.
#include "support/clirunner.h"
#include "support/testdb.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;
using vornelda::test::AppDir;
using vornelda::test::CliResult;
using vornelda::test::DbTest;
using vornelda::test::runCli;

namespace {

class UnpricedProductsTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db->loadDemo();
        appDir = std::make_unique<AppDir>(db->settings());
    }
    CliResult run(const QStringList& args)
    {
        return runCli(appDir->args() + QStringList{u"--untranslated"_s, u"source"_s} + args);
    }
    QStringList lines(const QString& file)
    {
        QFile f(appDir->path() + u"/export/"_s + file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    std::unique_ptr<AppDir> appDir;
};

// The lines without the one of product 2 (Norvik Arvel 13T, AR13T-4200).
QStringList withoutProduct2(QStringList lines)
{
    lines.removeIf([](const QString& line) { return line.contains(u"AR13T-4200"_s); });
    return lines;
}

struct Output {
    QStringList command; // run with the ids "1,2,3"
    QString file;        // under export/
};

// Products 1, 2 and 3 of the demo catalogue have no fixed prices: every price is calculated.
const QList<Output>& huOutputs()
{
    static const QList<Output> outputs = {
        {{u"feed"_s, u"arukereso"_s, u"hu"_s}, u"hu/arukereso.csv"_s},
        {{u"feed"_s, u"shopmania"_s, u"hu"_s}, u"hu/shopmania.csv"_s},
        {{u"feed"_s, u"vatera"_s, u"hu"_s}, u"hu/vatera.csv"_s},
        {{u"feed"_s, u"argep"_s, u"hu"_s}, u"hu/argep.xml"_s},
        {{u"feed"_s, u"grando"_s, u"hu"_s}, u"hu/grando.xml"_s},
        {{u"shop-export"_s, u"hu"_s}, u"hu/products.csv"_s},
    };
    return outputs;
}

TEST_F(UnpricedProductsTest, AProductWithAnUnusableNetPriceOrTaxIsLeftOutAndNamed)
{
    QHash<QString, QStringList> before;
    for (const Output& o : huOutputs()) {
        const CliResult r = run(o.command + QStringList{u"1,2,3"_s});
        ASSERT_EQ(r.status, 0) << o.file.toStdString() << "\n" << r.err.toStdString();
        before.insert(o.file, lines(o.file));
        ASSERT_TRUE(before[o.file].join(QString()).contains(u"AR13T-4200"_s)) << o.file.toStdString();
    }

    // A legacy net price of "inf" in product 2.
    db->exec(u"UPDATE laptop_adatbazis SET uj_netto_darabar='inf' WHERE id=2;"_s);
    for (const Output& o : huOutputs()) {
        SCOPED_TRACE(o.file.toStdString());
        const CliResult r = run(o.command + QStringList{u"1,2,3"_s});
        EXPECT_EQ(r.status, 4) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(u"ID 2: Az új nettó darabár csak szám lehet (most „inf”)."_s)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(u"Error in Query"_s)) << r.err.toStdString();
        const QStringList after = lines(o.file);
        const QString text = after.join(QLatin1Char('\n'));
        EXPECT_FALSE(text.contains(u"AR13T-4200"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"AR13-3317"_s));
        if (o.file.endsWith(u".csv"_s)) {
            // The other products' lines, prices included, are as they were.
            EXPECT_EQ(after, withoutProduct2(before[o.file]));
        }
    }

    // A Slovak tax of "2x": no Slovak price can be computed, while the Hungarian ones stay.
    db->exec(u"UPDATE taxes SET tax_value='2x' WHERE tax_country='sk';"_s);
    for (const Output& o : {Output{{u"feed"_s, u"heureka"_s, u"sk"_s}, u"sk/heureka.xml"_s},
                            Output{{u"shop-export"_s, u"sk"_s}, u"sk/products.csv"_s}}) {
        SCOPED_TRACE(o.file.toStdString());
        const CliResult r = run(o.command + QStringList{u"1,3"_s});
        EXPECT_EQ(r.status, 4) << r.err.toStdString();
        for (const QString id : {u"1"_s, u"3"_s})
            EXPECT_TRUE(r.err.contains(u"ID "_s + id + u": Az adó (SK) csak szám lehet (most „2x”)."_s))
                << r.err.toStdString();
        const QString text = lines(o.file).join(QLatin1Char('\n'));
        EXPECT_FALSE(text.contains(u"AR13-3317"_s)) << text.toStdString();
    }
    const CliResult hu = run({u"feed"_s, u"arukereso"_s, u"hu"_s, u"1,3"_s});
    EXPECT_EQ(hu.status, 0) << hu.err.toStdString();
    EXPECT_EQ(lines(u"hu/arukereso.csv"_s), withoutProduct2(before[u"hu/arukereso.csv"_s]));
}

} // namespace
