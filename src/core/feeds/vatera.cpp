/*
 * Builds vatera.csv with no header line. Each product becomes the 31 values of vateraValues, each
 * passed through vateraField and joined with ';'. Most values are fixed or come from FeedSettings,
 * while the name, price, category and description come from the Grando generators.
 * VateraFeed::write reads the settings and creates one GrandoLookups for the whole run, then hands
 * a line lambda using both to a CsvFeedSink and runFeed. vateraColumnNames lists the names in the
 * order vateraValues fills them.
 */
#include "core/feeds/vatera.h"

#include "core/base/conventions.h"
#include "core/export/exportfile.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/feeds/feedframe.h"
#include "core/feeds/grando.h"
#include "core/seams/context.h"
#include "core/shopexport/pictures.h"

#include <QDir>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& vateraColumnNames()
{
    static const QStringList names = {
        u"vatera_azonosito"_s,
        u"termek_megnevezese"_s,
        u"alcim"_s,
        u"darabszam"_s,
        u"kikialtasi_ar"_s,
        u"minimalis_ar"_s,
        u"villamar"_s,
        u"licitlepcso"_s,
        u"aukcio_inditasa"_s,
        u"aukcio_idotartama"_s,
        u"vatera_kategoriakod"_s,
        u"megye"_s,
        u"orszagkod"_s,
        u"szallitasi_sablon_azonosito"_s,
        u"ujrainditasok_szama"_s,
        u"kiemelesek"_s,
        u"termekjellemzok"_s,
        u"garancia"_s,
        u"en_ajanlatom_elfogadasa"_s,
        u"kepek1"_s,
        u"kepek2"_s,
        u"kepek3"_s,
        u"kepek4"_s,
        u"termekkinezeti_sablon_azonosito"_s,
        u"sajat_termek_azonosito"_s,
        u"kategoria_specifikus_tulajdonsagok"_s,
        u"kepek5"_s,
        u"kepek6"_s,
        u"kepek7"_s,
        u"kepek8"_s,
        u"leiras"_s,
    };
    return names;
}

QString Generate_Vatera_05_kikialtasi_ar(ExportRun& run, const QString& id, const QString& site)
{
    // The 2 is the percentage passed to Generate_Grando_AddPercent, applied to the Grando discount
    // price.
    return Generate_Grando_AddPercent(2, Generate_Grando_discount_price(run, id, site));
}

QString Generate_Vatera_18_garancia(ExportRun& run, const QString& id, const QString& site)
{
    const QString warranty = Generate_Grando_warrantyf(run, id, site);
    // "12" is tested first, so any text containing it gives "7", including "120". Then "24 hónap"
    // gives "8" and "36 hónap" gives "9".
    if (warranty.contains(u"12"_s))
        return u"7"_s;
    if (!warranty.contains(u"24"_s))
        return u"9"_s;
    return u"8"_s;
}

QString vateraPicture(ExportRun& run, const QString& id, const QString& site, const QString& n)
{
    // The shop's base address, a fixed folder path and the file name that Generate_pic_file_url
    // gives for picture n.
    return GetSiteURL(site) + u"/"_s + u"images/stories/virtuemart/product/"_s
        + Generate_pic_file_url(n, run, id, site);
}

QStringList vateraValues(ExportRun& run, const QString& id, const QString& site, const FeedSettings& settings,
                         GrandoLookups* lookups)
{
    QStringList v;
    v.reserve(31);
    // Every value goes through this helper, which appends the value and keeps the interface alive.
    const auto add = [&](const QString& value) {
        v.append(value);
        run.keepAlive();
    };
    add(settings.vateraSellerId);                               // 1 vatera_azonosito
    add(Generate_Grando_name(run, id, site, lookups));          // 2 termek_megnevezese
    add(QString());                                             // 3 alcim
    add(u"5"_s);                                                // 4 darabszam
    // The price is computed once and written to three columns, so the three always agree.
    const QString startingPrice = Generate_Vatera_05_kikialtasi_ar(run, id, site);
    add(startingPrice);                                         // 5 kikialtasi_ar
    add(startingPrice);                                         // 6 minimalis_ar
    add(startingPrice);                                         // 7 villamar
    add(u"0"_s);                                                // 8 licitlepcso
    add(u"0"_s);                                                // 9 aukcio_inditasa
    add(u"1"_s);                                                // 10 aukcio_idotartama
    add(Generate_Grando_category(run, id, site));               // 11 vatera_kategoriakod
    add(u"1"_s);                                                // 12 megye
    add(u"506"_s);                                              // 13 orszagkod
    add(settings.vateraShippingTemplateId);                     // 14 szallitasi_sablon_azonosito
    add(u"1"_s);                                                // 15 ujrainditasok_szama
    add(u"0"_s);                                                // 16 kiemelesek
    add(u"664"_s);                                              // 17 termekjellemzok
    add(Generate_Vatera_18_garancia(run, id, site));            // 18 garancia
    add(QString());                                             // 19 en_ajanlatom_elfogadasa
    for (const QString& n : {u"1"_s, u"2"_s, u"3"_s, u"4"_s})    // 20-23 kepek1-4
        add(vateraPicture(run, id, site, n));
    add(u"0"_s);                                                // 24 termekkinezeti_sablon_azonosito
    add(Generate_product_sku(run, id, site));                   // 25 sajat_termek_azonosito
    // Five empty values cover column 26 and the picture columns 27 to 30.
    for (int i = 0; i < 5; ++i)                                 // 26 kategoria_specifikus_tulajdonsagok,
        add(QString());                                         // 27-30 kepek5-8
    add(Generate_Grando_description(run, id, site));            // 31 leiras
    return v;
}

QString vateraField(const QString& value)
{
    const QChar* data = value.constData();
    const qsizetype size = value.size();
    const auto special = [](QChar c) {
        return c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    // A value with none of the four characters is returned as it is. A value whose only special
    // character is ';' is just enclosed in quotes.
    if (std::none_of(data, data + size, special))
        return value;
    // Quoted: each line break ("\r\n", "\r" or "\n") becomes one space and each quote two;
    // the text between them goes over in one piece.
    QString text;
    // The reservation counts the two enclosing quotes; doubled quotes let the text grow past it.
    text.reserve(size + 2);
    text += QLatin1Char('"');
    qsizetype from = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = data[i];
        if (c != QLatin1Char('"') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        // The text since the previous special character is copied in one piece before that
        // character's replacement.
        text.append(data + from, i - from);
        if (c == QLatin1Char('"')) {
            text += u"\"\""_s;
        } else {
            text += QLatin1Char(' ');
            // A CRLF pair is consumed as one break and gives one space. "\n\r" is two breaks and
            // gives two spaces. For example, a"b CRLF c becomes "a""b c".
            if (c == QLatin1Char('\r') && i + 1 < size && data[i + 1] == QLatin1Char('\n'))
                ++i;
        }
        from = i + 1;
    }
    text.append(data + from, size - from);
    text += QLatin1Char('"');
    return text;
}

QString Generate_Vatera_line(ExportRun& run, const QString& id, const QString& site, const FeedSettings& settings,
                             GrandoLookups* lookups)
{
    QStringList values = vateraValues(run, id, site, settings, lookups);
    // Each value is escaped on its own, so a ';' inside a value cannot add a field to the line.
    for (QString& value : values)
        value = vateraField(value);
    return values.join(QLatin1Char(';'));
}

QString VateraFeed::key() const
{
    return u"vatera"_s;
}

OutputRules VateraFeed::rules() const
{
    return {.sites = {u"hu"_s}, .publishedOnly = true, .leavesOutOnlyForGrando = true};
}

void VateraFeed::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    if (ids.isEmpty())
        return;
    // The settings are read once per write and shared by every product line.
    const FeedSettings settings = FeedSettings::read(run.context().applicationpath);
    // One set of lookups is shared by every line through a pointer, so the Grando generators do
    // not look things up again for each product.
    GrandoLookups lookups(run);
    const QString path = feedFilePath(run, site, u"vatera.csv"_s);
    // The sink is given an empty header string, and each line comes from Generate_Vatera_line.
    CsvFeedSink sink(run, path, QString(), [&](const QString& id) {
        return Generate_Vatera_line(run, id, site, settings, &lookups);
    });
    FeedFrame frame;
    frame.type = u"VATERA"_s;
    frame.startLine = u"Export starting..."_s;
    frame.productLine = u"Exporting To VATERA product With ID: "_s;
    runFeed(run, ids, site, rules(), frame, sink);
}

} // namespace vornelda
