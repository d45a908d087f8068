/*
 * Thin helpers for the section routines. Failure reports go to the prompter as the short query
 * error text of the statement, followed by two carriage returns. The product row comes straight
 * from the product source. Spec texts are split on the item or entry delimiter.
 */
#include "core/text/descriptionparts.h"

#include "core/base/conventions.h"
#include "core/base/textcase.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/specs/specformat.h"

using namespace Qt::StringLiterals;

namespace vornelda::descriptionparts {

void reportFailure(DescriptionInputs& in, const QString& sql)
{
    in.prompter.message(shortQueryErrorText(sql) + u"\r\r"_s);
}

std::optional<ProductRecord> readProduct(DescriptionInputs& in, const QString& id)
{
    return in.products.product(id);
}

QStringList specItems(const QString& text)
{
    return StringExtract(text, GetItemDelimiter());
}

QStringList specEntries(const QString& text)
{
    return StringExtract(text, GetEntryDelimiter());
}

bool has(const QString& text, const char* part)
{
    // `part` is read as UTF-8, so accented needles can be passed as plain literals.
    return containsIgnoreCaseAscii(text, QString::fromUtf8(part));
}

} // namespace vornelda::descriptionparts
