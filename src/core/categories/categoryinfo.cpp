#include "core/categories/categoryinfo.h"

#include <QStringList>

namespace vornelda {

QString categoryInfoText(const info8& info)
{
    const QStringList lines = {
        QStringLiteral("Gyártó: ") + info.gy,
        QStringLiteral("Kijelzõ: ") + info.kijelzo,
        QStringLiteral("Grafikus kártya: ") + info.gcard,
        QStringLiteral("Operációs rendszer: ") + info.os,
        QStringLiteral("Billentyûzet: ") + info.bill,
        QStringLiteral("Merevlemez: ") + info.merevl,
        QStringLiteral("Processzor: ") + info.cpu,
        QStringLiteral("Valuta: ") + info.val,
        QStringLiteral("Új nettó ár: ") + info.uj_netto,
        QStringLiteral("Kedvezmény: ") + info.kedv,
        QStringLiteral("Többletnyereség: ") + info.tnyereseg,
        QStringLiteral("Nagyraktár: ") + info.n_raktar,
        QStringLiteral("Terméknév: ") + info.nev,
    };
    return lines.join(QLatin1Char('\r'));
}

} // namespace vornelda
