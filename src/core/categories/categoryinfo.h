#pragma once

#include <QString>

namespace vornelda {

// What the record editor hands to the Category Manager about the product being edited
// (`cat_info`), for the per-product category inference. The spec fields hold stored spec
// texts, the others the editor's current texts.
struct info8 {
    QString gy;        // manufacturer
    QString kateg;
    QString kijelzo;   // display spec
    QString gcard;     // graphics spec
    QString os;        // operating system spec
    QString bill;      // keyboard spec
    QString merevl;    // hard disk spec
    QString cpu;       // processor spec
    QString val;       // currency
    QString uj_netto;  // new net price
    QString kedv;      // discount (HU)
    QString tnyereseg; // extra profit (HU)
    QString n_raktar;  // supplier warehouse
    QString nev;       // product name
};

using CategoryInfo = info8;

// The text of the Category Manager's "?" button: one line per field used by the inference.
QString categoryInfoText(const info8& info);

} // namespace vornelda
