#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace vornelda {

// The two delimiters of spec texts: "|" between the items of one entry, "^" between
// the entries of a multi-entry text. There is no quoting: a delimiter always splits.
QChar GetItemDelimiter();
QChar GetEntryDelimiter();

// A spec text that a reader cannot take apart: a number item that is not a decimal
// integer, or an entry with fewer items than the reader reads. The message is the
// text shown to the user.
class SpecFormatError : public std::runtime_error {
public:
    enum class Kind { Conversion, Index };
    SpecFormatError(Kind kind, QString message);
    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }

private:
    Kind m_kind;
    QString m_message;
};

// Item `index` (from 0) of a split spec text; SpecFormatError (Index) past the last one.
QString specItem(const QStringList& items, qsizetype index);

// The strict integer reading of spec items and serial numbers: optional leading spaces,
// an optional sign and decimal digits, nothing else. Anything else (also an empty text or
// a value out of range) raises SpecFormatError (Conversion).
int specInt(const QString& text);
qint64 specInt64(const QString& text);
// The same reading without the failure.
std::optional<qint64> tryReadInt64(const QString& text);

// The kinds of component columns.
enum class SpecKind {
    Plain,     // plain text, shown unchanged
    Processor, // processzor
    Display,   // kijelzo
    Memory,    // memoria
    HardDisk,  // merevlemez
    Graphics,  // grafikus_kartya
    Battery,   // akkumulator
    Feature,   // the yes/no feature columns
    Numbered,  // usb, webkamera, operacios_rendszer
};

// How a column's values are made readable (the readable-list table): the kind of its
// rendering, SpecKind::Plain for columns shown unchanged, nothing for every other name
// (for example "nagyraktar"), whose values have no readable form.
std::optional<SpecKind> readableKindOfColumn(const QString& column);

// The empty values the templates write for an empty input.
namespace emptyspec {
inline constexpr const char16_t* kProcessor = u"||||0|";
inline constexpr const char16_t* kDisplay = u"|||0|0|0|";
inline constexpr const char16_t* kMemory = u"||";
inline constexpr const char16_t* kHardDisk = u"||||0|";
inline constexpr const char16_t* kGraphics = u"0||||||0";
inline constexpr const char16_t* kBattery = u"|";
inline constexpr const char16_t* kFeature = u"0||0";
inline constexpr const char16_t* kNumbered = u"0|0||0";
} // namespace emptyspec

} // namespace vornelda
