#pragma once

// The rules that decide which products an export or feed writes.

#include <QString>
#include <QStringList>

namespace vornelda {

class ExportRun;
class Prompter;
class Query;

// True when the product is reserved for one feed: its serial code contains "akc" in any
// letter case. A failed lookup shows the short query error and counts as not.
bool isForOneFeedOnly(Prompter& prompter, Query& query, const QString& id);
// The ids without the products reserved for one feed, in order. The serial codes are read
// in batches; an id a batch can't answer is looked up on its own, so each failure is reported.
QStringList withoutProductsForOneFeed(Prompter& prompter, Query& query, const QStringList& ids);

// ProductPublished: "SELECT published FROM laptop_adatbazis WHERE id='<id>';" - true when the
// row exists and its flag is set; false on a missing row or a failure (shown).
bool ProductPublished(ExportRun& run, const QString& id);
// IsOnlyForGrando: true when the upper-cased serial code contains "AKC" (the products
// offered only on Grando); false on a missing row or a failure (shown).
bool IsOnlyForGrando(ExportRun& run, const QString& id);

// The published products of `ids`, in order (ProductPublished of each): the list of a feed
// that keeps only those, and the list an export command hands to the feeds after it.
QStringList keepPublished(ExportRun& run, const QStringList& ids);

} // namespace vornelda
