#include "core/text/descriptionstyle.h"

#include "core/db/conventions.h"
#include "core/text/textcase.h"

namespace vornelda {

QString GetVar(const QString& name, const QString& site)
{
    const bool hu = equalsIgnoreCaseAscii(site, QStringLiteral("hu"));
    if (name == QLatin1String("megnevezes_szoveg"))
        return hu ? QStringLiteral("<div id=\"sor\"><div id=\"megnevezes\"><p id=\"megnevezes_szoveg\"><strong>")
                  : QStringLiteral("<div id=\"linia\"><div id=\"oznacenie\"><p id=\"oznacenie_text\"><strong>");
    if (name == QLatin1String("megnevezes_leiras"))
        return hu ? QStringLiteral("</strong></p></div><div id=\"leiras\"><p id=\"leiras_szoveg\" itemprop=\"ingredients\">")
                  : QStringLiteral("</strong></p></div><div id=\"popis\"><p id=\"popis_text\" itemprop=\"ingredients\">");
    if (name == QLatin1String("leiras_szoveg"))
        return QStringLiteral("</p></div></div>");
    return QString();
}

QString HTML_AddPStyling1()
{
    return QStringLiteral(
        "style=\"font-size: 12px; line-height: 15px; margin-left: 5px; font-family: 'Federo', Arial, sans-serif;\"");
}

QString HTML_AddPStyling2()
{
    return QStringLiteral("style=\"font-size: 14px; text-align: justify; margin-left: 15px; font-family: 'Federo', "
                          "Arial, sans-serif; line-height: 16px;\"");
}

QString HTML_AddTHStyling1()
{
    return QStringLiteral("align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
                          "border-left-width: 0px; border-right-width: 0px; border-bottom-width: 1px;\"");
}

QString HTML_AddTHStyling2()
{
    return QStringLiteral("align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
                          "border-left-width: 1px; border-right-width: 0px; border-bottom-width: 1px;\"");
}

QString HTML_AddTDStyling_all()
{
    return QStringLiteral("align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
                          "border-left-width: 1px; border-right-width: 0px; border-bottom-width: 0px;\"");
}

QString HTML_AddTDStyling_empty()
{
    return QStringLiteral("align=\"left\" style=\"border-style: solid; border-color: black; border-top-width: 0px; "
                          "border-left-width: 0px; border-right-width: 0px; border-bottom-width: 0px;\"");
}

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
    switch (table) {
    case 1: return QStringLiteral("display");
    case 2: return QStringLiteral("memory");
    case 3: return QStringLiteral("hdd");
    case 4: return QStringLiteral("gcard");
    default: return QStringLiteral("cpu");
    }
}

QString HTML_AddTableStyling(int table)
{
    return QStringLiteral("align=\"left\" cellpadding=\"5\" cellspacing=\"0\" style=\"width: 100%; border-style: solid; "
                          "border-color: black; border-top-width: 2px; border-left-width: 2px; border-right-width: 1px; "
                          "border-bottom-width: 0px; display: none;\" id=\"")
        + detailTableId(table) + QStringLiteral("\"");
}

QString HTML_Strong(const QString& text)
{
    return QStringLiteral("<strong>") + text + QStringLiteral("</strong>");
}

QString toggleScript()
{
    return QStringLiteral("<script type=\"text/javascript\">\r<!--\r  function show_item(id) {\r    var e = "
                          "document.getElementById(id);\r    if (e.style.display == 'block')\r      e.style.display = "
                          "'none';\r    else\r      e.style.display = 'block';\r  }\r//-->\r</script>");
}

QString iconImagePlaceholder()
{
    return QStringLiteral("[item]");
}

QString iconKeywordPlaceholder()
{
    return QStringLiteral("[item2]");
}

QString iconTemplate()
{
    return QStringLiteral("<br /><a target=\"_self\" href=\"/component/virtuemart/search?limitstart=0&option=com_"
                          "virtuemart&view=category&keyword=[item2]\"><img alt=\"Kattints ha keresni akarsz erre a "
                          "típusra\" src=\"[item]\" /></a>");
}

QString fillIcon(const QString& icon, const QString& image, const QString& keyword)
{
    return replaceIgnoreCase(replaceIgnoreCase(icon, iconImagePlaceholder(), image), iconKeywordPlaceholder(),
                             keyword);
}

QString iconLink(const QString& keyword, const QString& image)
{
    return QStringLiteral("<a target=\"_self\" href=\"")
        + QStringLiteral("/component/virtuemart/search?limitstart=0&option=com_virtuemart&view=category&keyword=")
        + keyword + QStringLiteral("\">") + QStringLiteral("<img alt=\"Kattints ha keresni akarsz erre a típusra\" src=\"")
        + image + QStringLiteral("\" />") + QStringLiteral("</a>");
}

QString articleText(Article article)
{
    // The Hungarian shop's domain and home address.
    const QString d = GetSiteName(QStringLiteral("hu"));
    const QString u = GetSiteURL(QStringLiteral("hu"));
    switch (article) {
    case Article::Processor:
        return QStringLiteral("<br /><br />A ") + d
            + QStringLiteral(" laptop processzorok teljesítményét összefoglaló cikkünket itt tekintheti meg: <a href=\"")
            + u + QStringLiteral("/laptop-processzor\" target=\"_self\">Solventra - laptop processzor</a>");
    case Article::HardDisk:
        return QStringLiteral("<br /><br />A ") + d
            + QStringLiteral(" laptop winchester-rõl szóló összefoglaló leírását itt tekintheti meg: <a href=\"") + u
            + QStringLiteral("/laptop-winchester\" target=\"_self\">Solventra - laptop winchester</a>");
    case Article::PixelGuarantee:
        return QStringLiteral("<br /><br />A kijelzõhöz ") + d
            + QStringLiteral(" pixelhibagaranciát is igényelhet: <a href=\"") + u
            + QStringLiteral("/store/szolgaltatasok-pixelgarancia/pixelerror-leiras\" blank=\"_self\">Solventra - "
                             "pixelhiba garancia</a>");
    case Article::Graphics:
        return QStringLiteral("<br /><br />A ") + d
            + QStringLiteral(" laptop grafikus kártyák összehasonlító elemzését itt tekintheti meg: <a href=\"") + u
            + QStringLiteral("/grafikus-kartyak\" target=\"_self\">Solventra - laptop grafikus kártya</a>");
    case Article::Accessories:
        return QStringLiteral("<br /><br />További érdekes kiegészítõket a ") + d + QStringLiteral(" <a href=\"") + u
            + QStringLiteral("/laptop-kiegeszitok\" target=\"_self\">kiegészítõk</a> rovatában talál!");
    case Article::Windows:
        return QStringLiteral("<br /><br />Amennyiben szeretne többet megtudni a Windows 8 -ról, úgy tekintse meg "
                              "tesztünket: <a href=\"")
            + u + QStringLiteral("/blog/77-10-ok-windows-8\" target=\"_self\">Solventra Windows 8 leírás</a>");
    case Article::Linux:
        return QStringLiteral("<bt /><br />Bõvebb információt a Linux operációs rendszerrõl itt olvashat: <a href=\"") + u
            + QStringLiteral("/linux-operacios-rendszer\" target=\"_self\">Linux operációs rendszer</a>");
    case Article::Android:
        return QStringLiteral("<bt /><br />Bõvebb információt az Android operációs rendszerrõl itt olvashat: <a href=\"")
            + u + QStringLiteral("/android-operacios-rendszer\" target=\"_self\">Android operációs rendszer</a>");
    }
    return QString();
}

QString AddLink(const QString& text, const QString& site)
{
    if (!equalsIgnoreCaseAscii(site, QStringLiteral("hu")))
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
    return replaceIgnoreCase(text, QStringLiteral("van"), QString());
}

} // namespace vornelda
