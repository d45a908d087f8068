#pragma once

#include "core/specs/specformat.h"

#include <QString>
#include <QStringList>

namespace vornelda {

class Progress;
class Prompter;

// The readable one-line form of each kind of spec text. An empty or blank text gives an
// empty result. Numbers (entry numbers, counts, flags read as numbers) are read strictly:
// a non-numeric value raises SpecFormatError (Conversion) and an entry with fewer items
// than the routine reads raises SpecFormatError (Index).
QString Build_Processzor(const QString& spec); // "Intel Core i5 (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)"
QString Build_Kijelzo(const QString& spec);    // "15.6 HD (1366x768) LED"
QString Build_Memory(const QString& spec);     // "4GB DDR3 1333MHz"
QString Build_Merevlemez(const QString& spec); // "500 GB SATA 5400rpm + 128 GB SSD"
QString build_GCard(const QString& spec);      // "nVidia Geforce GT 540M 1GB GDDR3 Cuda"
QString Build_Akkumulator(const QString& spec);// items joined with "+"
QString Build(const QString& spec);            // feature: "3 x Van", "Bluetooth 4.0"
QString Build_Numbered(const QString& spec);   // "2 x USB 2.0 + USB 3.0"

// The rendering of a kind; Plain gives the text unchanged.
QString RenderSpec(SpecKind kind, const QString& spec);

// The rendering the readable lists use for a column (Plain columns unchanged); std::nullopt
// for a column whose values have no readable form (see readableKindOfColumn).
std::optional<QString> RenderColumn(const QString& column, const QString& spec);

// The readable form of every item of a field list, in order, with the rendering of the
// column. An item that cannot be rendered is shown in a message box and left out; for a
// column without readable form the result is empty. `progress` (optional) keeps the
// interface alive after each item.
QStringList MakeListReadable(const QStringList& list, const QString& column, Prompter& prompter,
                             Progress* progress = nullptr);

} // namespace vornelda
