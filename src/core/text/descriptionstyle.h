#pragma once

// The fixed markup of the product descriptions: the per-site row wrappers, the inline
// styles of the detail tables, the toggle script, the icon links and the article links of
// the Hungarian shop. The shop export and the feeds reuse these texts when they adapt a
// description (replacing the inline styles, removing the script or an article).

#include <QString>

namespace vornelda {

// ---- Row wrappers ----------------------------------------------------------------------

// The wrapper `name` for a site: "megnevezes_szoveg" opens a row and its caption block,
// "megnevezes_leiras" closes the caption and opens the text block, "leiras_szoveg" closes
// the row. Site hu (any letter case) has its own markup; every other site gets the one of
// the Slovak and Czech shops. An unknown name gives "".
QString GetVar(const QString& name, const QString& site);

// ---- Styling fragments -----------------------------------------------------------------

// Attribute texts of the detail tables (each without the element name).
QString HTML_AddPStyling1();       // caption paragraphs
QString HTML_AddPStyling2();       // value paragraphs
QString HTML_AddTHStyling1();      // first header cell
QString HTML_AddTHStyling2();      // second header cell
QString HTML_AddTDStyling_all();   // value cell
QString HTML_AddTDStyling_empty(); // caption cell
QString HTML_AddTDStyling_bottom1(); // caption cell of a table's last row
QString HTML_AddTDStyling_bottom2(); // value cell of a table's last row

// The id of detail table `table`: 0 "cpu", 1 "display", 2 "memory", 3 "hdd", 4 "gcard",
// anything else "cpu".
QString detailTableId(int table);
// The attributes of a detail table: hidden until its show/hide link is used.
QString HTML_AddTableStyling(int table);

// "<strong>" + text + "</strong>".
QString HTML_Strong(const QString& text);

// ---- Toggle script -----------------------------------------------------------------------

// The script that shows and hides the detail tables, put in front of a description when
// "Append Toggle Script" is checked. Lines are separated by carriage returns.
QString toggleScript();

// ---- Icon links ----------------------------------------------------------------------------

// The placeholders of the icon template.
QString iconImagePlaceholder();   // "[item]"
QString iconKeywordPlaceholder(); // "[item2]"
// An icon that links to the shop's search page, starting with a line break; its
// placeholders are "[item]" (image path) and "[item2]" (search keyword).
QString iconTemplate();
// Fills the placeholders still present in `icon` (every occurrence, ignoring case). A
// placeholder filled before is not there any more, so the first fill decides.
QString fillIcon(const QString& icon, const QString& image, const QString& keyword);
// An icon link built without the template (no leading line break).
QString iconLink(const QString& keyword, const QString& image);

// ---- Article links of the Hungarian shop -----------------------------------------------

enum class Article {
    Processor,      // processor section
    HardDisk,       // hard-disk section
    PixelGuarantee, // known to AddLink only (the Árukereső feed removes it)
    Graphics,       // graphics section
    Accessories,    // known to AddLink only (the Árukereső feed removes it)
    Windows,        // operating-system section
    Linux,          // operating-system section
    Android,        // operating-system section
};

// The article text, with the Hungarian shop's domain and address filled in.
QString articleText(Article article);
// `text` unchanged when the site is hu (any letter case) and the text is one of the article
// texts; "" otherwise (the Slovak and Czech shops carry no article links).
QString AddLink(const QString& text, const QString& site);

// ---- Clean-up of feature values --------------------------------------------------------

// The text with every "van" removed, ignoring letter case.
QString RemoveVan(const QString& text);

} // namespace vornelda
