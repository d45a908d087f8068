/*
 * Declares the Hungarian shop's three price-comparison outputs and their per-column generators:
 * Árgép written as XML, ShopMania as CSV, and Olcsóbbat as a workbook that an external converter
 * then processes. Each feed follows the same shape: a list of header names, one generator per
 * column taking the run, the product id and the site, a line function combining them for one
 * product, and an ExportOutput subclass giving its key, its rules and a write that takes the id
 * list. The generators are free functions, so other feeds can call them directly.
 */
#pragma once

// The Árgép (XML), ShopMania (CSV) and Olcsóbbat (workbook) feeds of the Hungarian shop.

#include "core/export/exportoutput.h"

#include <QString>
#include <QStringList>

namespace vornelda {

// Only references to ExportRun appear here, so a forward declaration is enough.
class ExportRun;

// ---- Árgép: "argep.xml" ------------------------------------------------------------------

const QStringList& argepHeaderNames();
QStringList Generate_Argep_line(ExportRun& run, const QString& id, const QString& site);
// The Heureka.sk feed also uses this for its PRODUCTNAME column, so changing it changes both
// files.
QString Generate_Argep_cikkszam(ExportRun& run, const QString& id, const QString& site);
QString Generate_Argep_termeknev(ExportRun& run, const QString& id, const QString& site);
QString Generate_Argep_termekleiras_short(ExportRun& run, const QString& id, const QString& site);
QString Generate_Argep_brutto_ar(ExportRun& run, const QString& id, const QString& site);
QString Generate_Argep_fotolink(ExportRun& run, const QString& id, const QString& site);
QString Generate_Argep_termeklink(ExportRun& run, const QString& id, const QString& site);
QString Generate_Argep_szallitasi_ido(ExportRun& run, const QString& id, const QString& site);
QString Generate_Argep_szallitasi_koltseg(ExportRun& run, const QString& id, const QString& site);

class ArgepFeed : public ExportOutput {
public:
    QString key() const override;
    OutputRules rules() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

// ---- ShopMania: "shopmania.csv" ----------------------------------------------------------

const QStringList& shopmaniaHeaderNames();
// Unlike the other feeds, ShopMania's header and line come back as single texts rather than lists.
QString Generate_shopmania_header();
QString Generate_shopmania_line(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopmania_id(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopmania_name(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopmania_desc(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopmania_price(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopmania_status(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopmania_category(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopmania_urlpicture(ExportRun& run, const QString& id, const QString& site);
QString Generate_shopmania_urlsite(ExportRun& run, const QString& id, const QString& site);

class ShopManiaFeed : public ExportOutput {
public:
    QString key() const override;
    OutputRules rules() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

// ---- Olcsóbbat: "olcsobbat.xlsx", then the external converter --------------------------

const QStringList& olcsobbatHeaderNames();
// Returns the product's values as a list, alongside olcsobbatHeaderNames; the column generators
// below are the individual parts.
QStringList Generate_Olcsobbat_line(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_category(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_manufacturer(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_name(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_id(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_describe(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_properties(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_urlsite(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_urlpicture(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_grossprice(ExportRun& run, const QString& id, const QString& site);
QString Generate_Olcsobbat_warranty(ExportRun& run, const QString& id, const QString& site);

// Like the other two outputs, it supplies a key, rules and a write over the product ids for a
// site.
class OlcsobbatFeed : public ExportOutput {
public:
    QString key() const override;
    OutputRules rules() const override;
    void write(ExportRun& run, const QStringList& ids, const QString& site) override;
};

} // namespace vornelda
