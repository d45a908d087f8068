/*
 * Restricts a line edit to digits, dots and commas, and rewrites each typed comma as a dot.
 */
#include "gui/dialogs/numberfield.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace vornelda::gui {

void acceptNumberKeysOnly(QLineEdit* field)
{
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.,]*"_s), field));
    // textEdited fires only for user edits, so the setText below does not retrigger it. The cursor
    // is put back because setText moves it to the end.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        if (text.contains(QLatin1Char(','))) {
            const int pos = field->cursorPosition();
            field->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
            field->setCursorPosition(pos);
        }
    });
}

} // namespace vornelda::gui
