#pragma once

// The HTML description of a product for one shop: a row per section (processor, display,
// memory, hard disk, graphics card, optical drive, other features, operating system,
// keyboard, stock, warranty), optionally the toggle script with hidden detail tables, the
// product's content modules around it and its blogs after it. Captions and labels are
// translated for the site through the dictionary.
//
// Every section reads through DescriptionInputs: the product row (one row serves every
// section), the product's side rows and the run's dictionary. A section whose row can't
// be read, or whose spec text has fewer items than a step reads, shows "Error in Query: "
// with the section's statement and keeps what it had built; it always gets its frame.

#include "core/text/descriptionstyle.h"

#include <QString>
#include <functional>

namespace vornelda {

class ProductContent;
class ProductSource;
class Prompter;

// The export menu's check marks that shape a description.
struct DescriptionOptions {
    bool appendToggleScript = true; // "Append Toggle Script": script and detail tables
    bool addModules = false;        // "Add Modules": modules "top" before, "bottom" after
    bool addBlogs = false;          // "Add Blogs": the blog block at the end
};

// What a description reads through.
struct DescriptionInputs {
    ProductSource& products;
    ProductContent& content;
    Prompter& prompter;
    // GetTranslation of a text for a site code.
    std::function<QString(const QString& text, const QString& site)> translate;
    DescriptionOptions options;
    // Lets pending window messages be processed (may be empty).
    std::function<void()> keepAlive;
};

// The whole description.
QString GenerateLeiras(DescriptionInputs& in, const QString& id, const QString& site);

// The sections, in the order of the description.
QString GenerateLeiras_Processzor(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_Kijelzo(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_Memory(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_Merevlemez(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_GCard(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_OptikaiMeghajto(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_EgyebJellemzok(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_OperaciosRendszer(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_Billentyuzet(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_Keszlet(DescriptionInputs& in, const QString& id, const QString& site);
QString GenerateLeiras_Garancia(DescriptionInputs& in, const QString& id, const QString& site);

// The product's modules at `position` ("top" or "bottom") wrapped as a row; "" when none.
QString GenerateLeiras_Modules(DescriptionInputs& in, const QString& id, const QString& site,
                               const QString& position);
// The block of the product's blogs of the site; "" when the product has no blogs at all.
QString GenerateLeiras_Blogs(DescriptionInputs& in, const QString& id, const QString& site);

// The presence image of a detail row or feature line, its alt text translated for the site.
QString HTML_AddTrueOrFalseImage(bool flag, DescriptionInputs& in, const QString& site);

// The statement a section stands for: "SELECT <column> FROM laptop_adatbazis WHERE id='<id>';".
QString descriptionSectionSql(const QString& column, const QString& id);
// The statement of the other-features section (sixteen columns).
QString descriptionFeaturesSql(const QString& id);

} // namespace vornelda
