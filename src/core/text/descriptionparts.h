#pragma once

// Helpers shared by the description's section routines (not for use outside them).

#include "core/db/productsource.h"
#include "core/text/description.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vornelda::descriptionparts {

// T(x): the dictionary's wording of a text for the site.
inline QString T(DescriptionInputs& in, const QString& text, const QString& site)
{
    return in.translate(text, site);
}

inline void keepAlive(DescriptionInputs& in)
{
    if (in.keepAlive)
        in.keepAlive();
}

// The failure report of a section: "Error in Query: " CR CR <statement> CR CR.
void reportFailure(DescriptionInputs& in, const QString& sql);

// The product's row; std::nullopt when there is none. Throws SqlError.
std::optional<ProductRecord> readProduct(DescriptionInputs& in, const QString& id);

// The items of a spec text (or of one entry) and the entries of a multi-entry text.
QStringList specItems(const QString& text);
QStringList specEntries(const QString& text);

// Containment ignoring a-z letter case.
bool has(const QString& text, const char* part);

} // namespace vornelda::descriptionparts
