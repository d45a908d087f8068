/*
 * Holds the reading rules shared by the spec renderers and templates: the two delimiters,
 * bounds-checked item access, and a strict decimal integer reader. The reader comes in optional,
 * int and qint64 forms, and the last two throw SpecFormatError. The table that maps column names
 * to their rendering kind lives here too.
 */
#include "core/specs/specformat.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace vornelda {

QChar GetItemDelimiter()
{
    return QLatin1Char('|');
}

QChar GetEntryDelimiter()
{
    return QLatin1Char('^');
}

// The message is kept twice: converted for the std::runtime_error text, and as the original
// QString that message() returns.
SpecFormatError::SpecFormatError(Kind kind, QString message)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_message(std::move(message))
{
}

QString specItem(const QStringList& items, qsizetype index)
{
    if (index < 0 || index >= items.size())
        throw SpecFormatError(SpecFormatError::Kind::Index,
                              u"List index out of bounds (%1)"_s.arg(index));
    return items[index];
}

// Only leading ASCII spaces are skipped. A trailing space, a lone sign, an empty text or any
// non-digit gives nullopt. For example " -12" skips one space, sets negative, accumulates 0, -1,
// -12 and returns -12.
std::optional<qint64> tryReadInt64(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size())
        return std::nullopt;
    // Accumulate as a negative number so the most negative value fits too.
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const ushort u = text[i].unicode();
        if (u < '0' || u > '9')
            return std::nullopt;
        const int digit = u - '0';
        // This rejects the step that would go below the minimum. For digit 8 the bound is
        // (min+8)/10 = -922337203685477580, which the value may equal, so min itself is reached.
        // For digit 9 the bound rounds to -922337203685477579 and the same value is rejected.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    // A positive text that reaches the minimum has no positive counterpart. So
    // "9223372036854775808" fails while "-9223372036854775808" is accepted.
    if (!negative) {
        if (value == std::numeric_limits<qint64>::min())
            return std::nullopt;
        value = -value;
    }
    return value;
}

namespace {
[[noreturn]] void conversionFailure(const QString& text)
{
    throw SpecFormatError(SpecFormatError::Kind::Conversion,
                          u"'%1' is not a valid integer value"_s.arg(text));
}
} // namespace

qint64 specInt64(const QString& text)
{
    const auto v = tryReadInt64(text);
    if (!v)
        conversionFailure(text);
    return *v;
}

// The extra range check makes "3000000000" throw here, though specInt64 accepts it.
int specInt(const QString& text)
{
    const auto v = tryReadInt64(text);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        conversionFailure(text);
    return static_cast<int>(*v);
}

// Compares exactly and case-sensitively, so a name with different case gives nullopt. Many columns
// share the Feature or Numbered rendering.
std::optional<SpecKind> readableKindOfColumn(const QString& column)
{
    static const struct {
        const char* column;
        SpecKind kind;
    } table[] = {
        {"processzor", SpecKind::Processor},
        {"kijelzo", SpecKind::Display},
        {"memoria", SpecKind::Memory},
        {"merevlemez", SpecKind::HardDisk},
        {"grafikus_kartya", SpecKind::Graphics},
        {"akkumulator", SpecKind::Battery},
        {"optikai_meghajto", SpecKind::Feature},
        {"wifi", SpecKind::Feature},
        {"kartyaolvaso", SpecKind::Feature},
        {"hdmi", SpecKind::Feature},
        {"vga", SpecKind::Feature},
        {"esata", SpecKind::Feature},
        {"express_card", SpecKind::Feature},
        {"bluetooth", SpecKind::Feature},
        {"lan", SpecKind::Feature},
        {"tv", SpecKind::Feature},
        {"3g", SpecKind::Feature},
        {"ujjlenyomat_olvaso", SpecKind::Feature},
        {"billentyuzet", SpecKind::Feature},
        {"usb", SpecKind::Numbered},
        {"webkamera", SpecKind::Numbered},
        {"operacios_rendszer", SpecKind::Numbered},
        {"id", SpecKind::Plain},
        {"sorszam", SpecKind::Plain},
        {"beszerzesi_link", SpecKind::Plain},
        {"gyarto", SpecKind::Plain},
        {"product_number", SpecKind::Plain},
        {"tipusmegnevezes", SpecKind::Plain},
        {"nev", SpecKind::Plain},
        {"tipus", SpecKind::Plain},
        {"kulonlegessegek", SpecKind::Plain},
        {"kiegeszitok", SpecKind::Plain},
        {"garancia", SpecKind::Plain},
        {"status", SpecKind::Plain},
        {"netto_darabar", SpecKind::Plain},
        {"uj_netto_darabar", SpecKind::Plain},
        {"tobbletnyeresegek", SpecKind::Plain},
        {"kedvezmenyek", SpecKind::Plain},
        {"published", SpecKind::Plain},
        {"special", SpecKind::Plain},
        {"extra_mezo", SpecKind::Plain},
    };
    for (const auto& row : table)
        if (column == QLatin1String(row.column))
            return row.kind;
    return std::nullopt;
}

} // namespace vornelda
