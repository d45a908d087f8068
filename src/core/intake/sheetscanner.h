#pragma once

#include "core/intake/workbook.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace vornelda {

// The messages of a sheet that can't be read, the same whichever reader meets it.
QString tooLongCellText(const QString& entry, int maxCharacters);
QString rowsOutOfOrderText(const QString& entry, const QString& rowAttribute);
QString unknownSharedStringText(const QString& value);

// The rows of a sheet part read straight from its UTF-8 bytes, for the plain form spreadsheet
// programs write: <row> elements of <c> cells holding <f>, <v> and inline strings (<is>),
// the five predefined entities and character references. It gives the same rows, values and
// messages as reading the part with an XML reader; whatever it is not sure of — another
// encoding, comments, CDATA, prefixed or unexpected elements, a character or reference that
// an XML reader might refuse, a text beyond the cell limit, the part ending early — it leaves
// to the XML reader (Step::Unsure), which then reads the part again from its start.
class SheetScanner {
public:
    SheetScanner(QIODevice& part, QString entry, int lastColumn, const WorkbookLimits& limits,
                 const QStringList& sharedStrings);

    // Reads the part up to its sheet data; false when the XML reader should read it.
    bool start();

    enum class Step { Row, End, Unsure };
    // The next row (Step::Row), the end of the sheet data (the rest of the part is then read
    // to its end, so that a damaged entry fails its checksum), or Step::Unsure. `lastRow` and
    // `widestColumn` are updated only with a row given. WorkbookError as the XML reader would
    // throw it (rows out of order, an unknown shared string, a cell text beyond the limit, a
    // part beyond its limits or damaged).
    Step next(SheetRow& row, int& lastRow, int& widestColumn);

private:
    // Reads more of the part into the buffer; false at its end or when the buffer would grow
    // past what one row may take here.
    bool fill();

    QIODevice& m_part;
    QString m_entry;
    int m_lastColumn;
    WorkbookLimits m_limits;
    const QStringList& m_sharedStrings;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_atEnd = false;
};

} // namespace vornelda
