#pragma once

#include <QString>

namespace vornelda {

class Dictionary;
class ProductSource;
class Prompter;

// The component summary of a product: processor type, display size and class, disk
// capacities, memory, first graphics card, optical drive, mobile broadband and operating
// system, joined with ", ". `site` does not change the result. A part whose spec text has
// fewer items than it reads, or whose row can't be read, shows "Error in Query: " with the
// part's statement and keeps what it had built; the other parts still follow.
QString Termeknev_generator(ProductSource& source, Prompter& prompter, const QString& id, const QString& site);

// The full product name for a site: maker, model name, " - ", the summary, then the
// accessories and the extra text, each translated for the site. "" for an unknown id.
QString Generate_name(ProductSource& source, Dictionary& dictionary, Prompter& prompter, const QString& id,
                      const QString& site);

} // namespace vornelda
