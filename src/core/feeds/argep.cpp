/*
 * Builds the argep product feed. Eight field routines produce each product's values, mostly by
 * reusing the arukereso routines, and ArgepXml writes them as one termek element per product into
 * argep.xml in the hu folder. The header names, the field table in Generate_Argep_line and
 * ArgepXml's element table are paired by position, so they must keep the same order. ArgepFeed
 * declares its output rules, including running after arukereso, and drives the sink through
 * runFeed.
 */
#include "core/feeds/hufeeds.h"

#include "core/base/textcase.h"
#include "core/export/exportfile.h"
#include "core/export/exportprogress.h"
#include "core/export/exportrun.h"
#include "core/feeds/arukereso.h"
#include "core/feeds/feedframe.h"
#include "core/feeds/feedxml.h"
#include "core/seams/context.h"
#include "core/shopexport/productexport.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace vornelda {

const QStringList& argepHeaderNames()
{
    // Same order as the fields in Generate_Argep_line; position c in one is position c in the
    // other.
    static const QStringList names = {u"Cikkszám"_s,  u"Terméknév"_s,  u"Termékleírás"_s,   u"Bruttó ár"_s,
                                      u"Fotólink"_s,  u"Terméklink"_s, u"Szállítási idõ"_s, u"Szállítási költség"_s};
    return names;
}

QString Generate_Argep_cikkszam(ExportRun& run, const QString& id, const QString&)
{
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto, tipusmegnevezes"_s, id));
    if (!row)
        return QString();
    // For example, gyarto "Dell" and tipusmegnevezes "E7450" give "Dell E7450".
    return trimBlanks(row->value(u"gyarto"_s)) + QLatin1Char(' ') + trimBlanks(row->value(u"tipusmegnevezes"_s));
}

QString Generate_Argep_termeknev(ExportRun& run, const QString& id, const QString& site)
{
    const QString name = Generate_Arukereso_name(run, id, site);
    const auto row = feedProduct(run, id, feedFieldSql(u"gyarto"_s, id), true);
    const QString maker = row ? row->value(u"gyarto"_s) : QString();
    // The maker is prefixed only when it is non-empty. An unreadable row therefore gives the
    // arukereso name alone, with no leading space.
    return maker.isEmpty() ? name : maker + QLatin1Char(' ') + name;
}

QString Generate_Argep_termekleiras_short(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_product_s_desc(run, id, site);
}

QString Generate_Argep_brutto_ar(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_price(run, id, site);
}

QString Generate_Argep_fotolink(ExportRun& run, const QString& id, const QString& site)
{
    return Generate_Arukereso_image_url(run, id, site);
}

QString Generate_Argep_termeklink(ExportRun& run, const QString& id, const QString& site)
{
    return feedProductAddress(run, id, site, u"argep"_s);
}

QString Generate_Argep_szallitasi_ido(ExportRun&, const QString&, const QString&)
{
    return u"1 munkanap"_s;
}

QString Generate_Argep_szallitasi_koltseg(ExportRun&, const QString&, const QString&)
{
    // The same fixed cost is also written as literal markup by ArgepXml rather than taken from
    // this field.
    return u"890"_s;
}

QStringList Generate_Argep_line(ExportRun& run, const QString& id, const QString& site)
{
    using Field = QString (*)(ExportRun&, const QString&, const QString&);
    // The order here is the column order of the feed row.
    static const Field fields[] = {Generate_Argep_cikkszam,          Generate_Argep_termeknev,
                                   Generate_Argep_termekleiras_short, Generate_Argep_brutto_ar,
                                   Generate_Argep_fotolink,          Generate_Argep_termeklink,
                                   Generate_Argep_szallitasi_ido,    Generate_Argep_szallitasi_koltseg};
    QStringList row;
    row.reserve(std::size(fields));
    for (Field field : fields) {
        row.append(field(run, id, site));
        run.keepAlive();
    }
    return row;
}

namespace {

// "argep.xml": a "termek" element per product, written as the products come.
class ArgepXml : public XmlFeedSink {
public:
    ArgepXml(ExportRun& run, const QString& site, QString path)
        : XmlFeedSink(run, site, std::move(path), u"termeklista"_s, u"Saving Excel..."_s)
    {
    }

    void product(const QString& id) override
    {
        // Header column -> element; "Bruttó ár" is written without CDATA, the shipping cost
        // column not at all.
        static const char* const elements[] = {"cikkszam", "nev", "leiras", "ar", "fotolink", "termeklink", "ido",
                                               nullptr};
        const QStringList row = Generate_Argep_line(m_run, id, m_site);
        m_xml.markupLine(u"\t<termek>"_s);
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (!elements[c])
                continue;
            const QString name = QString::fromLatin1(elements[c]);
            // Only the price element is written as plain text; every other element is written as
            // CDATA.
            if (name == QLatin1String("ar"))
                m_xml.textLine(2, name, row[c]);
            else
                m_xml.cdataLine(2, name, row[c]);
        }
        // The shipping cost comes from this fixed markup, not from the row.
        m_xml.markupLine(u"\t\t<szallitas>890</szallitas>"_s);
        m_xml.markupLine(u"\t</termek>"_s);
    }
};

} // namespace

QString ArgepFeed::key() const
{
    return u"argep"_s;
}

OutputRules ArgepFeed::rules() const
{
    // Only the hu site is listed, and the feed is ordered after arukereso.
    return {.sites = {u"hu"_s},
            .publishedOnly = false,
            .leavesOutOnlyForGrando = true,
            .toggleScriptWhenListed = true,
            .runsAfter = {u"arukereso"_s}};
}

void ArgepFeed::write(ExportRun& run, const QStringList& ids, const QString& site)
{
    // An empty id list returns before anything is opened, so no file is written.
    if (ids.isEmpty())
        return;
    // The file always goes to the Hungarian shop's folder.
    const QString path = feedFilePath(run, u"hu"_s, u"argep.xml"_s);
    ArgepXml sink(run, site, path);
    FeedFrame frame;
    frame.type = u"ARGEP"_s;
    frame.startLine = u"Export starting.."_s;
    frame.productLine = u"Exporting argep for product With ID: "_s;
    runFeed(run, ids, site, rules(), frame, sink);
}

} // namespace vornelda
