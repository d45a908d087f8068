#pragma once

// A small catalogue for the shop file tests: three products of two product types, one with
// rich specs, one tablet, one with the empty values the templates write; a custom field
// with three options for each of the hu and sk shops; the dictionary rows the Slovak files
// need. Helpers to run a generator into a folder and to compare with the reviewed files.

#include "core/db/connection.h"
#include "core/export/exportrun.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace vornelda::test {

class ShopFilesTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(appDir.isValid());
        ctx->applicationpath = appDir.path() + QLatin1Char('/');
    }

    // A product row with the given columns; every other column holds what the templates
    // write for an empty input. Returns its id.
    QString addProduct(const QMap<QString, QString>& columns)
    {
        static const QMap<QString, QString> empty = {
            {"processzor", "||||0|"}, {"kijelzo", "|||0|0|0|"}, {"memoria", "||"}, {"merevlemez", "||||0|"},
            {"grafikus_kartya", "0||||||0"}, {"akkumulator", "|"}, {"optikai_meghajto", "0||0"},
            {"wifi", "0||0"}, {"kartyaolvaso", "0||0"}, {"hdmi", "0||0"}, {"vga", "0||0"}, {"esata", "0||0"},
            {"express_card", "0||0"}, {"bluetooth", "0||0"}, {"lan", "0||0"}, {"tv", "0||0"}, {"3g", "0||0"},
            {"ujjlenyomat_olvaso", "0||0"}, {"billentyuzet", "0||0"}, {"usb", "0|0||0"},
            {"webkamera", "0|0||0"}, {"operacios_rendszer", "0|0||0"}, {"published", "1"}, {"special", "0"},
            {"tobbletnyeresegek", "0|0|0"}, {"kedvezmenyek", "0|0|0"}};
        QStringList names;
        QStringList values;
        QMap<QString, QString> all = empty;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            all.insert(it.key(), it.value());
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            names.append("`" + it.key() + "`");
            values.append(sqlQuote(it.value()));
        }
        db->exec("INSERT INTO laptop_adatbazis (" + names.join(", ") + ") VALUES (" + values.join(", ") + ");");
        return db->scalar("SELECT id FROM laptop_adatbazis ORDER BY id DESC LIMIT 1;");
    }

    QString addCategory(const QString& name, const QString& level, const QString& parent)
    {
        db->exec("INSERT INTO categories VALUES (''," + sqlQuote(name) + "," + sqlQuote(level) + ","
                 + sqlQuote(parent) + ");");
        return db->scalar("SELECT cat_id FROM categories ORDER BY cat_id DESC LIMIT 1;");
    }
    void assignCategory(const QString& product, const QString& category)
    {
        db->exec("INSERT INTO product_categories VALUES ('', '0', " + sqlQuote(product) + ", " + sqlQuote(category)
                 + ");");
    }
    QString addCustomField(const QString& site, const QString& title, const QString& name, const QString& items,
                           const QString& values)
    {
        db->exec("INSERT INTO custom_fields_" + site + " VALUES (''," + sqlQuote(title) + "," + sqlQuote(name)
                 + ",'1'," + sqlQuote(items) + "," + sqlQuote(values) + ");");
        return db->scalar("SELECT cf_id FROM custom_fields_" + site + " ORDER BY cf_id DESC LIMIT 1;");
    }
    void assignCustomField(const QString& cfId, const QString& name, const QString& product, const QString& site)
    {
        db->exec("INSERT INTO product_custom_fields VALUES (''," + sqlQuote(cfId) + ",'0'," + sqlQuote(name) + ","
                 + sqlQuote(product) + "," + sqlQuote(site) + ");");
    }
    void translation(const QString& text, const QString& language, const QString& translated)
    {
        db->exec("INSERT INTO laptop_adatbazis_forditasok VALUES (''," + sqlQuote(text) + "," + sqlQuote(language)
                 + "," + sqlQuote(translated) + ");");
    }

    // The catalogue of the reviewed files; fills `ids`.
    void loadCatalogue()
    {
        const QString laptop = addCategory("Laptop", "0", "-1");
        const QString tablet = addCategory("Tablet", "0", "-1");
        const QString cheap = addCategory("Laptop olcsón", "0", "-1");
        addCategory("Norvik Laptop", "1", laptop);

        // Rich specs: Intel processor of the 3rd generation, hybrid graphics, two disks,
        // a colour code whose shorter code matches first, texts with "," and "~".
        ids.append(addProduct({
            {"sorszam", "11200"}, {"gyarto", "Norvik"}, {"tipus", "AR15-3210-HOT_PINK"},
            {"processzor", "Intel|Core i5-3210M|2.50GHz|3.10GHz|2|3MB"},
            {"kijelzo", "15.6\"|HD|1366x768, 16:9 ~ wide|1|1|1|3D Ready"},
            {"memoria", "8GB|DDR3|1600MHz"},
            {"merevlemez", "1|500 GB|SATA|7200rpm|1^2|128 GB|SSD||1"},
            {"grafikus_kartya", "1|Intel|HD Graphics 4000, DirectX 11; shared||||1^"
                                "2|nVidia|GeForce GT 740M 2GB DDR3|2GB|DDR3|Cuda|1"},
            {"optikai_meghajto", "1|DVD Super Multi|1"},
            {"usb", "1|1|USB 2.0|2^2|1|USB 3.0|1"},
            {"bluetooth", "1|Bluetooth 4.0|1"}, {"3g", "1|HSPA|1"}, {"ujjlenyomat_olvaso", "1||1"},
            {"kulonlegessegek", "Alumínium ház, háttérvilágítású billentyűzet"},
            {"akkumulator", "6 cellás|5-6 óra"},
            {"operacios_rendszer", "1|1|Microsoft Windows 7 Home Premium 64bit|1"},
            {"garancia", "24 hónap garancia"}}));
        // A tablet: AMD processor and graphics, flash disk, Android.
        ids.append(addProduct({
            {"sorszam", "11201"}, {"gyarto", "Talvia"}, {"tipus", "PD10-A6-WHITE"},
            {"processzor", "AMD|A6-4400M|2.70GHz||2|1MB"},
            {"kijelzo", "10.1\"|HD|1280x800|1|0|1|IPS"},
            {"memoria", "2GB|DDR3|"},
            {"merevlemez", "1|32 GB|Flash||1"},
            {"grafikus_kartya", "1|AMD|Radeon HD 7520G DirectX 11 Dual Graphics 1GB|1GB|DDR3||1^"
                                "2|ATI|Mobility Radeon HD 5470 + CrossFire|512MB|GDDR3||1"},
            {"usb", "1|1|Micro USB|1"},
            {"bluetooth", "1|Bluetooth 3.0|1"},
            {"akkumulator", "|8 óra"},
            {"operacios_rendszer", "1|1|Android 4.1|1"},
            {"garancia", "12 hónap"}}));
        // Empty specs; a maker and type with "," and "~"; two main categories besides a
        // special one, of which the older one (Laptop) decides.
        ids.append(addProduct({{"sorszam", "11202"}, {"gyarto", "Quenar, Ltd."}, {"tipus", "Q15~X-2"}}));

        assignCategory(ids[0], laptop);
        assignCategory(ids[1], tablet);
        assignCategory(ids[2], cheap);
        assignCategory(ids[2], tablet);
        assignCategory(ids[2], laptop);

        const QString huField =
            addCustomField("hu", "Garancia kiterjesztés", "garancia_kiterjesztes", "Nincs|+1 év, gyors csere|+2 év", "0|5000|9000");
        const QString huOffice = addCustomField("hu", "Office", "office", "Nincs|Otthoni", "0|34990");
        const QString skField =
            addCustomField("sk", "Predĺžená záruka", "predlzena_zaruka", "Nie|+1 rok|+2 roky", "0|19.90|34.90");
        assignCustomField(huField, "garancia_kiterjesztes", ids[0], "hu");
        assignCustomField(huOffice, "office", ids[0], "hu"); // a second assignment: only the first counts
        assignCustomField(skField, "predlzena_zaruka", ids[0], "sk");
        assignCustomField(huOffice, "office", ids[2], "sk"); // a field of another shop's table: none in sk
        assignCustomField("999", "deleted", ids[1], "hu");   // a field that no longer exists

        // URL segments of the picture descriptions, for both shops. The dictionary matches
        // texts ignoring case, so "laptop" also answers the product type "Laptop".
        for (const QString& language : {u"HU"_s, u"SK"_s}) {
            const bool sk = language == "SK";
            translation("laptop", language, sk ? "Notebooky" : "laptop");
            translation("tablet", language, sk ? "Tablety" : "tablet");
            translation("norvik-laptop", language, sk ? "norvik-notebooky" : "norvik-laptop");
            translation("talvia-tablet", language, sk ? "talvia-tablety" : "talvia-tablet");
            translation("quenar, ltd.-laptop", language, sk ? "quenar, ltd.-notebooky" : "quenar, ltd.-laptop");
        }
        // The words of the Slovak filter values.
        const char* slovak[][2] = {{"Matt", "Matný"},
                                   {"Fényes", "Lesklý"},
                                   {"Igen", "Áno"},
                                   {"Nem", "Nie"},
                                   {"SSD", "SSD"},
                                   {"Flash", "Flash"},
                                   {"HDD", "HDD"},
                                   {"DVD", "DVD"},
                                   {"Optikai meghajtó nélkül", "Bez optickej mechaniky"},
                                   {"Microsoft Windows 7 Home Premium", "Microsoft Windows 7 Home Premium"},
                                   {"Android", "Android"},
                                   {"Operációs rendszer nélkül", "Bez operačného systému"},
                                   {"Pink", "Ružová"},
                                   {"Fehér", "Biela"}};
        for (const auto& row : slovak)
            translation(QString::fromUtf8(row[0]), "SK", QString::fromUtf8(row[1]));
    }

    std::unique_ptr<ExportRun> makeRun(bool useCache = true, const QStringList& runIds = {})
    {
        return std::make_unique<ExportRun>(*ctx, *ctx->connection(), ExportOptions{}, runIds.isEmpty() ? ids : runIds,
                                           useCache);
    }

    QString siteFolder(const QString& site) const { return ctx->applicationpath + "export/" + site + "/"; }

    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing: ") + path.toUtf8() + ">";
        return f.readAll();
    }

    // Compares a written file with the reviewed one under tests/data/shopexport/<site>/.
    // With VORNELDA_UPDATE_GOLDEN set the reviewed file is written instead (to be reviewed).
    void expectGolden(const QString& site, const QString& file)
    {
        const QString golden = QString::fromUtf8(VORNELDA_TEST_DATA_DIR "/shopexport/") + site + "/" + file;
        const QByteArray actual = readAll(siteFolder(site) + file);
        if (qEnvironmentVariableIsSet("VORNELDA_UPDATE_GOLDEN")) {
            QDir().mkpath(QFileInfo(golden).path());
            QFile out(golden);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(actual);
            return;
        }
        EXPECT_EQ(std::string(actual.constData(), actual.size()), readAll(golden).toStdString())
            << "file " << site.toStdString() << "/" << file.toStdString();
    }

    QTemporaryDir appDir;
    QStringList ids;
};

} // namespace vornelda::test
