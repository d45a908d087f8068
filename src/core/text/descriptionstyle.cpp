/*
 * Produces the fixed HTML fragments of the description as literal strings: row wrappers chosen per
 * site, inline styles of the detail tables, the show/hide script, search-icon links and the hu
 * shop's article texts. Nothing here holds state. The section routines concatenate these pieces,
 * and AddLink recognizes a text only by comparing it with the articleText built here, so changing
 * a literal changes what matches.
 */
#include "core/text/descriptionstyle.h"

#include "core/base/conventions.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

QString GetVar(const QString& name, const QString& site)
{
    const bool hu = equalsIgnoreCaseAscii(site, u"hu"_s);
    // The open and middle wrappers differ per site only in ids, while the close wrapper is shared.
    // Together they stay balanced: open starts two divs, a p and strong; middle closes strong, p
    // and the caption div and opens a div and p; close ends that p and both divs.
    if (name == QLatin1String("megnevezes_szoveg"))
        return hu ? u"<div id=\"sor\"><div id=\"megnevezes\"><p id=\"megnevezes_szoveg\"><strong>"_s
                  : u"<div id=\"linia\"><div id=\"oznacenie\"><p id=\"oznacenie_text\"><strong>"_s;
    if (name == QLatin1String("megnevezes_leiras"))
        return hu ? u"</strong></p></div><div id=\"leiras\"><p id=\"leiras_szoveg\" itemprop=\"ingredients\">"_s
                  : u"</strong></p></div><div id=\"popis\"><p id=\"popis_text\" itemprop=\"ingredients\">"_s;
    if (name == QLatin1String("leiras_szoveg"))
        return u"</p></div></div>"_s;
    return QString();
}

QString HTML_AddPStyling1()
{
    // Styling 1 (12px) is for caption paragraphs and styling 2 (14px, justified, wider margin) for
    // value paragraphs.
    return u"style=\"font-size: 12px; line-height: 15px; margin-left: 5px; font-family: 'Federo', Arial, sans-serif;\""_s;
}

QString HTML_AddPStyling2()
{
    return u"style=\"font-size: 14px; text-align: justify; margin-left: 15px; font-family: 'Federo', "
                          "Arial, sans-serif; line-height: 16px;\""_s;
}

QString HTML_AddTHStyling1()
{
    return u"align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
                          "border-left-width: 0px; border-right-width: 0px; border-bottom-width: 1px;\""_s;
}

QString HTML_AddTHStyling2()
{
    return u"align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
                          "border-left-width: 1px; border-right-width: 0px; border-bottom-width: 1px;\""_s;
}

QString HTML_AddTDStyling_all()
{
    return u"align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
                          "border-left-width: 1px; border-right-width: 0px; border-bottom-width: 0px;\""_s;
}

QString HTML_AddTDStyling_empty()
{
    return u"align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
                          "border-left-width: 0px; border-right-width: 0px; border-bottom-width: 0px;\""_s;
}

// The last-row cells reuse the header cells' borders, giving them a 1px bottom border.
// HTML_AddTableStyling sets the table's own bottom border to 0, so this line closes the table.
QString HTML_AddTDStyling_bottom1()
{
    return HTML_AddTHStyling1();
}

QString HTML_AddTDStyling_bottom2()
{
    return HTML_AddTHStyling2();
}

QString detailTableId(int table)
{
    // The script's show_item finds a table through getElementById, so a show link toggles a table
    // only when it passes this same text.
    switch (table) {
    case 1: return u"display"_s;
    case 2: return u"memory"_s;
    case 3: return u"hdd"_s;
    case 4: return u"gcard"_s;
    default: return u"cpu"_s;
    }
}

QString HTML_AddTableStyling(int table)
{
    // `display: none` hides the table when the page loads; show_item then switches it between
    // block and none.
    return u"align=\"left\" cellpadding=\"5\" cellspacing=\"0\" style=\"width: 100%; border-style: solid; "
                          "border-color: black; border-top-width: 2px; border-left-width: 2px; border-right-width: 1px; "
                          "border-bottom-width: 0px; display: none;\" id=\""_s
        + detailTableId(table) + u"\""_s;
}

QString HTML_Strong(const QString& text)
{
    return u"<strong>"_s + text + u"</strong>"_s;
}

QString toggleScript()
{
    // The toggle tests for 'block', so the first call on a table hidden by its inline `display:
    // none` shows it, and the next hides it again.
    return u"<script type=\"text/javascript\">\r<!--\r  function show_item(id) {\r    var e = "
                          "document.getElementById(id);\r    if (e.style.display == 'block')\r      e.style.display = "
                          "'none';\r    else\r      e.style.display = 'block';\r  }\r//-->\r</script>"_s;
}

QString iconImagePlaceholder()
{
    return u"[item]"_s;
}

QString iconKeywordPlaceholder()
{
    return u"[item2]"_s;
}

QString iconTemplate()
{
    // Both placeholders appear once; the image goes in src and the keyword ends the search URL's
    // query.
    return u"<br /><a target=\"_self\" href=\"/component/virtuemart/search?limitstart=0&option=com_"
                          "virtuemart&view=category&keyword=[item2]\"><img alt=\"Kattints ha keresni akarsz erre a "
                          "típusra\" src=\"[item]\" /></a>"_s;
}

QString fillIcon(const QString& icon, const QString& image, const QString& keyword)
{
    // Replacing "[item]" first leaves "[item2]" intact, because "[item]" is not a substring of it.
    return replaceIgnoreCase(replaceIgnoreCase(icon, iconImagePlaceholder(), image), iconKeywordPlaceholder(),
                             keyword);
}

QString iconLink(const QString& keyword, const QString& image)
{
    return u"<a target=\"_self\" href=\""_s
        + u"/component/virtuemart/search?limitstart=0&option=com_virtuemart&view=category&keyword="_s
        + keyword + u"\">"_s + u"<img alt=\"Kattints ha keresni akarsz erre a típusra\" src=\""_s
        + image + u"\" />"_s + u"</a>"_s;
}

// Every article is built with the hu shop's name and address whatever the site, since only site hu
// gets an article through AddLink.
QString articleText(Article article)
{
    // The Hungarian shop's domain and home address.
    const QString d = GetSiteName(u"hu"_s);
    const QString u = GetSiteURL(u"hu"_s);
    switch (article) {
    case Article::Processor:
        return u"<br /><br />A "_s + d
            + u" laptop processzorok teljesítményét összefoglaló cikkünket itt tekintheti meg: <a href=\""_s
            + u + u"/laptop-processzor\" target=\"_self\">Solventra - laptop processzor</a>"_s;
    case Article::HardDisk:
        return u"<br /><br />A "_s + d
            + u" laptop winchester-rõl szóló összefoglaló leírását itt tekintheti meg: <a href=\""_s + u
            + u"/laptop-winchester\" target=\"_self\">Solventra - laptop winchester</a>"_s;
    case Article::PixelGuarantee:
        return u"<br /><br />A kijelzõhöz "_s + d
            + u" pixelhibagaranciát is igényelhet: <a href=\""_s + u
            + u"/store/szolgaltatasok-pixelgarancia/pixelerror-leiras\" blank=\"_self\">Solventra - "
                             "pixelhiba garancia</a>"_s;
    case Article::Graphics:
        return u"<br /><br />A "_s + d
            + u" laptop grafikus kártyák összehasonlító elemzését itt tekintheti meg: <a href=\""_s + u
            + u"/grafikus-kartyak\" target=\"_self\">Solventra - laptop grafikus kártya</a>"_s;
    case Article::Accessories:
        return u"<br /><br />További érdekes kiegészítõket a "_s + d + u" <a href=\""_s + u
            + u"/laptop-kiegeszitok\" target=\"_self\">kiegészítõk</a> rovatában talál!"_s;
    case Article::Windows:
        return u"<br /><br />Amennyiben szeretne többet megtudni a Windows 8 -ról, úgy tekintse meg "
                              "tesztünket: <a href=\""_s
            + u + u"/blog/77-10-ok-windows-8\" target=\"_self\">Solventra Windows 8 leírás</a>"_s;
    case Article::Linux:
        return u"<bt /><br />Bõvebb információt a Linux operációs rendszerrõl itt olvashat: <a href=\""_s + u
            + u"/linux-operacios-rendszer\" target=\"_self\">Linux operációs rendszer</a>"_s;
    case Article::Android:
        return u"<bt /><br />Bõvebb információt az Android operációs rendszerrõl itt olvashat: <a href=\""_s
            + u + u"/android-operacios-rendszer\" target=\"_self\">Android operációs rendszer</a>"_s;
    }
    return QString();
}

QString AddLink(const QString& text, const QString& site)
{
    // The test is by exact equality with a freshly built article text, so a text altered in any
    // way, even by whitespace, gives "".
    if (!equalsIgnoreCaseAscii(site, u"hu"_s))
        return QString();
    static const Article all[] = {Article::Processor,   Article::HardDisk, Article::PixelGuarantee,
                                  Article::Graphics,    Article::Accessories, Article::Windows,
                                  Article::Linux,       Article::Android};
    for (Article a : all)
        if (text == articleText(a))
            return text;
    return QString();
}

QString RemoveVan(const QString& text)
{
    // The removal also hits "van" inside longer words; for example, "Advanced" becomes "Adced".
    return replaceIgnoreCase(text, u"van"_s, QString());
}

} // namespace vornelda
