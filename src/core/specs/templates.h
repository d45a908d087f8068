#pragma once

#include <QString>

namespace vornelda {

// The templates turn a free text (a readable rendering, a typed text or a supplier's
// description) into the spec text of its component kind. They are keyword heuristics:
// tests that ignore case fold only a-z, removals ignore the case of every letter. None of
// them fails: a piece the text does not have counts as empty.

// Feature spec "flag|details|1" for the feature columns. Kinds: 0 ujjlenyomat_olvaso, 1 3g,
// 2 tv, 3 lan, 4 bluetooth, 5 express_card, 6 esata, 7 vga, 8 hdmi, 9 kartyaolvaso,
// 10 wifi, 11 optikai_meghajto, 12 billentyuzet.
QString Template(const QString& text, int kind);

// Numbered spec "n|1|text|count" entries joined with "^". Modes: 0 usb, 1 webkamera,
// 2 operacios_rendszer.
QString Template_Numbered(const QString& text, int mode);

// Processor spec "maker|type|clock|turbo|cores|cache".
QString Template_Processzor(const QString& text);
// Display spec "size|HD class|resolution|LED|matt|touch|other".
QString Template_Kijelzo(const QString& text);
// Memory spec "size|type|speed".
QString Template_Memory(const QString& text);
// Hard-disk spec: entries "n" + Merevl(piece) joined with "^".
QString Template_Merevlemez(const QString& text);
// One disk: "|capacity|type|speed|count" ("||||" for an empty text).
QString Merevl(const QString& text);
// Graphics spec: entries "n" + GCard(piece) joined with "^".
QString Template_GCard(const QString& text);
// One card: "|maker|type|memory|memory type|feature|count".
QString GCard(const QString& text);
// The model name of a graphics card text ("Geforce GT 540M"), "" for an unknown vendor.
QString GetGCardTipus(const QString& text);
// Battery spec "cells|running time".
QString Template_Akkumulator(const QString& text);

} // namespace vornelda
