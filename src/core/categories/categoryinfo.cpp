/*
 * Builds the text of the "?" button from the cat_info fields, as one "label: value" line per field
 * joined with carriage returns; kateg is not shown.
 */
#include "core/categories/categoryinfo.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace vornelda {

QString categoryInfoText(const info8& info)
{
    const QStringList lines = {
        u"Gyártó: "_s + info.gy,
        u"Kijelzõ: "_s + info.kijelzo,
        u"Grafikus kártya: "_s + info.gcard,
        u"Operációs rendszer: "_s + info.os,
        u"Billentyûzet: "_s + info.bill,
        u"Merevlemez: "_s + info.merevl,
        u"Processzor: "_s + info.cpu,
        u"Valuta: "_s + info.val,
        u"Új nettó ár: "_s + info.uj_netto,
        u"Kedvezmény: "_s + info.kedv,
        u"Többletnyereség: "_s + info.tnyereseg,
        u"Nagyraktár: "_s + info.n_raktar,
        u"Terméknév: "_s + info.nev,
    };
    return lines.join(QLatin1Char('\r'));
}

} // namespace vornelda
