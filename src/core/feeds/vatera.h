#pragma once

// The Vatera feed, "vatera.csv": a fixed-price listing per product in the marketplace's
// 31-column bulk-upload layout (";" between values, no header line). A value holding ";", a
// double quote or a line break (the HTML description) is enclosed in double quotes with its
// quotes doubled and its line breaks written as blanks, so every line has 31 fields.

#include "core/export/exportoutput.h"

#include <QString>
#include <QStringList>

namespace vornelda {

class ExportRun;
class GrandoLookups;
struct FeedSettings;

// The column names, in order (the part of the generator names after the number).
const QStringList& vateraColumnNames();
// The 31 values of a product. `settings` hold the seller's identifiers; `lookups` are the
// run's Grando lookups (nullptr: looked up here).
QStringList vateraValues(ExportRun& run, const QString& id, const QString& site, const FeedSettings& settings,
                         GrandoLookups* lookups = nullptr);
// A value as the file holds it: unchanged, or (holding ";", "\"", CR or LF) in double quotes
// with every double quote doubled and every line break a blank.
QString vateraField(const QString& value);
// The values, each through vateraField(), joined with ";".
QString Generate_Vatera_line(ExportRun& run, const QString& id, const QString& site, const FeedSettings& settings,
                             GrandoLookups* lookups = nullptr);

// The starting price: the Grando discount price raised by 2 % with the 90-ending.
QString Generate_Vatera_05_kikialtasi_ar(ExportRun& run, const QString& id, const QString& site);
// The warranty code: "7" for a text containing "12", else "9" without "24", else "8".
QString Generate_Vatera_18_garancia(ExportRun& run, const QString& id, const QString& site);
// The shop's picture address of picture number `n` ("1" to "4").
QString vateraPicture(ExportRun& run, const QString& id, const QString& site, const QString& n);

class VateraFeed : public ExportOutput {
public:
    QString key() const override;
    OutputRules rules() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

} // namespace vornelda
