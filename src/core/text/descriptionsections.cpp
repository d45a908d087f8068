// The sections of the description that are not component summaries: other features,
// operating system, keyboard, stock and warranty, and the modules and blog blocks.
#include "core/db/productsource.h"
#include "core/text/productcontent.h"
#include "core/db/connection.h"
#include "core/specs/renderings.h"
#include "core/specs/specformat.h"
#include "core/text/description.h"
#include "core/text/descriptionparts.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

using namespace descriptionparts;

namespace {

// Every section is framed as rowOpen + caption + rowMiddle + text + rowClose, so the caption block
// and text block are closed even when the text is empty or a read failed.
QString rowOpen(const QString& site)
{
    return GetVar(u"megnevezes_szoveg"_s, site);
}

QString rowMiddle(const QString& site)
{
    return GetVar(u"megnevezes_leiras"_s, site);
}

QString rowClose(const QString& site)
{
    return GetVar(u"leiras_szoveg"_s, site);
}

// Puts `<br />` only between lines, so the first line gets no leading break; adding "a" and then
// "b" to "" gives "a<br />b".
void addLine(QString& lines, const QString& line)
{
    if (!lines.isEmpty())
        lines += u"<br />"_s;
    lines += line;
}

// ---- Other features ----

enum class Cleanup { RemoveVan, RemoveHdmi, RemoveVga, RemoveBluetooth, RemoveVanThenTranslate };

// One line of the other-features section, checked in table order; a feature whose built value is
// empty after trimming gives neither a line nor an icon.
struct Feature {
    const char* column;
    bool numbered;          // Build_Numbered instead of Build
    const char* keyword;    // icon keyword; nullptr for no icon
    const char* image;      // icon image
    bool onlyUsb3;          // the icon only when the value contains "3.0"
    const char* label;
    Cleanup cleanup;
};

// The order here is the order of both the lines and the icons. Only entries with a keyword give an
// icon, and the usb entry gives one only when its value contains "3.0".
const Feature kFeatures[] = {
    {"wifi", false, "wifi", "images/leiras/wifi.png", false, "WiFi", Cleanup::RemoveVan},
    {"usb", true, "usb+3", "images/leiras/usb3.png", true, "USB csatlakozók", Cleanup::RemoveVan},
    {"kartyaolvaso", false, nullptr, nullptr, false, "Kártyaolvasó", Cleanup::RemoveVan},
    {"hdmi", false, "hdmi", "images/leiras/hdmi.png", false, "HDMI", Cleanup::RemoveHdmi},
    {"vga", false, nullptr, nullptr, false, "VGA", Cleanup::RemoveVga},
    {"webkamera", true, nullptr, nullptr, false, "Webkamera", Cleanup::RemoveVan},
    {"esata", false, "esata", "images/leiras/esata.png", false, "e-SATA", Cleanup::RemoveVan},
    {"express_card", false, "express+card", "images/leiras/expresscard.png", false, "ExpressCard", Cleanup::RemoveVan},
    {"bluetooth", false, "bluetooth", "images/leiras/bluetooth.png", false, "BlueTooth", Cleanup::RemoveBluetooth},
    {"lan", false, nullptr, nullptr, false, "LAN", Cleanup::RemoveVan},
    {"tv", false, nullptr, nullptr, false, "TV-Tuner", Cleanup::RemoveVan},
    {"3g", false, "3g", "images/leiras/3g.png", false, "3G", Cleanup::RemoveVan},
    {"ujjlenyomat_olvaso", false, nullptr, nullptr, false, "Ujjlenyomat olvasó", Cleanup::RemoveVanThenTranslate},
};

// Strips from the value what its label already says. RemoveHdmi, RemoveVga and RemoveBluetooth
// first remove that name (any case) and then "van". Only RemoveVanThenTranslate passes the result
// through the dictionary. The final return is reached only for a value outside the enum.
QString cleanUp(DescriptionInputs& in, const QString& site, const QString& value, Cleanup cleanup)
{
    switch (cleanup) {
    case Cleanup::RemoveVan: return RemoveVan(value);
    case Cleanup::RemoveHdmi: return RemoveVan(replaceIgnoreCase(value, u"hdmi"_s, QString()));
    case Cleanup::RemoveVga: return RemoveVan(replaceIgnoreCase(value, u"vga"_s, QString()));
    case Cleanup::RemoveBluetooth: return RemoveVan(replaceIgnoreCase(value, u"bluetooth"_s, QString()));
    case Cleanup::RemoveVanThenTranslate: return T(in, RemoveVan(value), site);
    }
    return value;
}

// ---- Operating system ----

enum class Family { None, Windows, Linux, Android };

// One match rule of the operating-system section: `needle` is searched in an entry's name ignoring
// a-z case, and every rule is tried, not just the first that matches.
struct SystemTest {
    const char* needle;
    const char* image;
    const char* keyword;
    Family family; // None: the family is left as it is
};

// Table order matters. The first matching rule decides the icon, while family is set by each
// matching rule whose family is not None, so the last such rule wins.
const SystemTest kSystems[] = {
    {"android", "images/leiras/android.png", "android", Family::Android},
    {"free dos", "images/leiras/freedos.png", "free+dos", Family::None},
    {"linux", "images/leiras/linux.png", "linux", Family::Linux},
    {"mac os x", "images/leiras/macosx.png", "mac+os+x", Family::None},
    {"meego", "images/leiras/meego.png", "meego", Family::None},
    {"windows 7", "images/leiras/windows7.png", "windows+7", Family::Windows},
    {"windows 8", "images/leiras/windows8.png", "windows+8", Family::Windows},
    {"windows vista", "images/leiras/windowsvista.png", "windows+vista", Family::Windows},
    {"windows xp", "images/leiras/windowsxp.png", "windows+xp", Family::Windows},
};

// A section of the keyboard, stock and warranty kind: a title and one value.
QString valueSection(DescriptionInputs& in, const QString& id, const QString& site, const char* column,
                     const char* title, QString (*render)(const QString&), const char* fallback)
{
    keepAlive(in);
    const QString name = QString::fromLatin1(column);
    const QString caption = T(in, QString::fromUtf8(title), site);
    QString value;
    // `render` is Build for the keyboard and nullptr for stock and warranty, so those two show the
    // stored text unchanged; in every case the result goes through the dictionary.
    try {
        const std::optional<ProductRecord> row = readProduct(in, id);
        const QString stored = row ? row->value(name) : QString();
        value = T(in, render ? render(stored) : stored, site);
    } catch (const SqlError&) {
        reportFailure(in, descriptionSectionSql(name, id));
    } catch (const SpecFormatError&) {
        reportFailure(in, descriptionSectionSql(name, id));
    }
    // The fallback also replaces a value left empty by a failed read or a missing row. Only the
    // keyboard section has one; stock and warranty then show an empty text block.
    if (value.isEmpty() && fallback)
        value = T(in, QString::fromUtf8(fallback), site);
    return rowOpen(site) + caption + rowMiddle(site) + value + rowClose(site);
}

} // namespace

// Builds the icons into the caption block, then one line per feature, then the special,
// accessories and battery lines, then the extra properties. A failure keeps whatever was built
// before it and still returns the framed row.
QString GenerateLeiras_EgyebJellemzok(DescriptionInputs& in, const QString& id, const QString& site)
{
    keepAlive(in);
    const QString caption = T(in, u"Egyéb jellemzõk"_s, site);
    QString icons;
    QString lines;
    QString extra;
    try {
        const std::optional<ProductRecord> row = readProduct(in, id);
        // A missing product row reads every column as "", so every feature line is skipped and
        // only the caption and any extra properties remain.
        auto column = [&](const char* name) { return row ? row->value(QString::fromLatin1(name)) : QString(); };

        for (const Feature& f : kFeatures) {
            const QString spec = column(f.column);
            // trimBlanks makes a value of only blanks count as empty, so it is skipped like a
            // missing one.
            const QString value = trimBlanks(f.numbered ? Build_Numbered(spec) : Build(spec));
            if (value.isEmpty())
                continue;
            // Icons are separated by two breaks, with none in front of the first.
            if (f.keyword && (!f.onlyUsb3 || value.contains(u"3.0"_s))) {
                if (!icons.isEmpty())
                    icons += u"<br /><br />"_s;
                icons += iconLink(QString::fromLatin1(f.keyword), QString::fromLatin1(f.image));
            }
            // Each line is the presence image, the translated label in bold with a colon, and the
            // cleaned value.
            addLine(lines, HTML_AddTrueOrFalseImage(true, in, site) + u" "_s
                               + HTML_Strong(T(in, QString::fromUtf8(f.label), site) + u": "_s)
                               + cleanUp(in, site, value, f.cleanup));
        }

        const QString special = column("kulonlegessegek");
        // The special and accessories texts are translated whole through the dictionary rather
        // than built from spec items.
        if (!special.isEmpty())
            addLine(lines, HTML_Strong(T(in, u"Egyebek"_s, site) + u": "_s)
                               + T(in, special, site));
        const QString accessories = column("kiegeszitok");
        if (!accessories.isEmpty())
            addLine(lines, HTML_Strong(T(in, u"Kiegészítõk"_s, site) + u": "_s)
                               + T(in, accessories, site));

        // Item 0 is the cell count and item 1 the running time. Both go on one battery line joined
        // by `<br />`, and that line is added only when at least one of them is non-empty.
        const QStringList battery = specItems(column("akkumulator"));
        QString line;
        const QString cells = specItem(battery, 0);
        if (!cells.isEmpty())
            line = HTML_Strong(T(in, u"Akkumulátor (cella)"_s, site) + u": "_s) + cells;
        const QString runningTime = specItem(battery, 1);
        if (!runningTime.isEmpty()) {
            if (!line.isEmpty())
                line += u"<br />"_s;
            line += HTML_Strong(T(in, u"Üzemidõ"_s, site) + u": "_s) + runningTime;
        }
        if (!line.isEmpty())
            addLine(lines, line);

        // The extra properties have their own try. Their failure reports extraPropertiesSql and
        // leaves the feature lines already built in place.
        try {
            extra = in.content.extraProperties(id, site).join(u"<br />"_s);
        } catch (const SqlError&) {
            reportFailure(in, extraPropertiesSql(id, site));
        }
    } catch (const SqlError&) {
        // Any failure of the product read or the spec parsing reports the sixteen-column statement
        // of the section.
        reportFailure(in, descriptionFeaturesSql(id));
    } catch (const SpecFormatError&) {
        reportFailure(in, descriptionFeaturesSql(id));
    }

    QString r = rowOpen(site) + caption + icons + rowMiddle(site) + lines;
    // The extra properties go inside the text block after the lines, under their own translated
    // caption, and only when there are any.
    if (!extra.isEmpty())
        r += u"<br />"_s + HTML_Strong(T(in, u"További információk"_s, site) + u": "_s)
            + extra;
    return r + rowClose(site);
}

// Shows each flagged entry's name with a search icon, followed by one article link chosen from the
// system family.
QString GenerateLeiras_OperaciosRendszer(DescriptionInputs& in, const QString& id, const QString& site)
{
    keepAlive(in);
    const QString caption = T(in, u"Operációs rendszer"_s, site);
    QString icons;
    QString names;
    Family family = Family::None;
    try {
        const std::optional<ProductRecord> row = readProduct(in, id);
        // Each entry is shown only when its item 1 is "1"; item 2 is the system name that the
        // rules are matched against.
        const QStringList entries = specEntries(row ? row->value(u"operacios_rendszer"_s) : QString());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QStringList items = specItems(entries[i]);
            if (specItem(items, 1) != QLatin1String("1"))
                continue;
            // The family is reset for every flagged entry, even one that then matches no rule. The
            // link therefore follows the last flagged entry, and an unmatched last entry means no
            // link.
            family = Family::None;
            const QString name = specItem(items, 2);
            // fillIcon leaves nothing to fill after the first match, so the first matching rule's
            // image and keyword stay. For example, "Windows 7 / Linux" gets the linux icon but the
            // Windows family, because "linux" comes first in the table and "windows 7" is the last
            // family rule to match.
            QString icon = iconTemplate();
            bool matched = false;
            for (const SystemTest& t : kSystems) {
                if (!has(name, t.needle))
                    continue;
                icon = fillIcon(icon, QString::fromLatin1(t.image), QString::fromLatin1(t.keyword));
                matched = true;
                if (t.family != Family::None)
                    family = t.family;
            }
            // A name matching no rule is dropped from both the icons and the names.
            if (!matched)
                continue;
            if (i > 0) {
                icons += u"<br />"_s;
                names += u"<br />"_s;
            }
            icons += icon;
            names += name;
        }
    } catch (const SqlError&) {
        reportFailure(in, descriptionSectionSql(u"operacios_rendszer"_s, id));
    } catch (const SpecFormatError&) {
        reportFailure(in, descriptionSectionSql(u"operacios_rendszer"_s, id));
    }

    // With no name shown, the text is the translated "Operációs rendszer nélkül". AddLink gives ""
    // for every site but hu, so other sites never get the article.
    const QString text = names.isEmpty() ? T(in, u"Operációs rendszer nélkül"_s, site) : names;
    QString link;
    switch (family) {
    case Family::Windows: link = AddLink(articleText(Article::Windows), site); break;
    case Family::Linux: link = AddLink(articleText(Article::Linux), site); break;
    case Family::Android: link = AddLink(articleText(Article::Android), site); break;
    case Family::None: break;
    }
    return rowOpen(site) + caption + icons + rowMiddle(site) + text + link + rowClose(site);
}

QString GenerateLeiras_Billentyuzet(DescriptionInputs& in, const QString& id, const QString& site)
{
    // The keyboard spec is built from its items, and an empty result shows the translated
    // "Billentyûzet nélkül".
    return valueSection(in, id, site, "billentyuzet", "Billentyûzet", Build, "Billentyûzet nélkül");
}

QString GenerateLeiras_Keszlet(DescriptionInputs& in, const QString& id, const QString& site)
{
    return valueSection(in, id, site, "status", "Készlet", nullptr, nullptr);
}

QString GenerateLeiras_Garancia(DescriptionInputs& in, const QString& id, const QString& site)
{
    return valueSection(in, id, site, "garancia", "Garancia", nullptr, nullptr);
}

// ---- Modules and blogs ---------------------------------------------------------------------

QString GenerateLeiras_Modules(DescriptionInputs& in, const QString& id, const QString& site, const QString& position)
{
    // Each module becomes its own centered table, and consecutive tables are separated by an empty
    // paragraph and a break.
    QString result;
    try {
        const QVector<ModuleRow> rows = in.content.modules(id, site, position);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (i > 0)
                result += u"<p>&nbsp;</p><br />"_s;
            result += u"<table align=\"center\" cellpadding=\"5\" cellspacing=\"0\" width=\"100%\">"_s;
            // The header row with the caption is added only when the module's caption is marked
            // visible.
            if (rows[i].captionVisible)
                result += u"<tr><th align=\"left\" id=\"table_th_custom_x\"><p id=\"item_detail_text\">"_s
                    + rows[i].caption + u"</p></th></tr>"_s;
            result += u"<tr><td align=\"left\" id=\"table_td_custom_x\"><p id=\"item_detail_text\">"_s
                + rows[i].text + u"</p></td></tr>"_s + u"</table>"_s;
        }
    } catch (const SqlError&) {
        // A failed read reports and keeps the tables built so far, which here is none, since the
        // rows come from a single call.
        reportFailure(in, modulesSql(id, site, position));
    }
    // With no modules, or after a failure, the result is "" and the caller adds nothing, not even
    // the spacing.
    if (result.isEmpty())
        return result;
    result = u"<div id=\"sor\">"_s + result + u"</div>"_s;
    // Compared ignoring a-z case, "bottom" modules get an empty paragraph before them and "top"
    // modules one after. Any other position gets no spacing.
    if (equalsIgnoreCaseAscii(position, u"bottom"_s))
        result = u"<p>&nbsp;</p>"_s + result;
    else if (equalsIgnoreCaseAscii(position, u"top"_s))
        result += u"<p>&nbsp;</p>"_s;
    return result;
}

QString GenerateLeiras_Blogs(DescriptionInputs& in, const QString& id, const QString& site)
{
    QStringList blogIds;
    try {
        // A failed id read reports and leaves the list empty, so the section returns "" just as
        // for a product with no blogs.
        blogIds = in.content.blogIds(id);
    } catch (const SqlError&) {
        reportFailure(in, productBlogsSql(id));
    }
    if (blogIds.isEmpty())
        return QString();

    QString entries;
    for (qsizetype i = 0; i < blogIds.size(); ++i) {
        try {
            const std::optional<BlogEntry> blog = in.content.blog(blogIds[i], site);
            // A blog missing for the site is skipped. The block is still produced and may then
            // hold no entries at all.
            if (!blog)
                continue;
            // The rule goes only between entries: the isEmpty check keeps it off the front when
            // the first blogs were skipped or failed.
            if (i > 0 && !entries.isEmpty())
                entries += u"<hr style=\"width: 80%; align: center; clear: both;\" />"_s;
            entries += u"<table align=\"center\" width=\"100%\" border=\"0\" cellpadding=\"0\" "
                                      "cellspacing=\"0\"><tr><td valign=\"top\">"_s
                + u"<strong><a target=\"_self\" href=\""_s + blog->url + u"\"><h1>"_s
                + blog->title + u"</h1></a></strong>"_s + blog->text
                + u"<p class=\"readmore\" style=\"display: block; float: left; margin: 1px; padding: 0 "
                                 "14px; height: 28px; border: none; -webkit-border-radius: 2px; "_s
                + u"-moz-border-radius: 2px; border-radius: 2px; background: #151515; color: #fff; "
                                 "font-size: 11px; text-decoration: none !important; cursor: pointer; font-wieght: "
                                 "bold;\">"_s
                + u"<a target=\"_self\" href=\""_s + blog->url + u"\">"_s
                + T(in, u"Olvass tovább"_s, site) + u"</a>"_s + u"</p>"_s
                + u"</td></tr></table>"_s;
        } catch (const SqlError&) {
            // A failed blog read reports its own statement, and the loop moves on to the next id.
            reportFailure(in, blogSql(blogIds[i], site));
        }
    }
    // The entries sit in a single cell under the translated "Blogok" header row.
    return u"<table align=\"center\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr><th "
                          "align=\"left\" id=\"table_th_custom_x\"><p id=\"item_detail_text\">"_s
        + T(in, u"Blogok"_s, site) + u"</p></th></tr>"_s + u"<tr><td>"_s + entries
        + u"</td></tr></table>"_s;
}

} // namespace vornelda
