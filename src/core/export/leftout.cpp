#include "core/export/leftout.h"

#include "core/db/connection.h"
#include "core/db/numberrule.h"
#include "core/export/exportprogress.h"
#include "core/pricing/price.h"
#include "core/pricing/pricedata.h"
#include "core/seams/prompter.h"
#include "core/base/textcase.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {
const QString kLeftOutStart = u"Left out of "_s;
const QString kLeftOutReason = u", their price cannot be computed:"_s;

// The check prices the product once more: a failing statement was reported when the output's
// own column priced it, so the check says nothing.
class SilentPrompter : public Prompter {
public:
    void message(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFile(const QString&, const QString&, bool) override { return std::nullopt; }
};
} // namespace

QString unpricedReason(PriceCalculator& prices, const QString& id, const QString& site, const QList<PriceUse>& uses,
                       bool withTax)
{
    SilentPrompter silent;
    PriceCalculator quiet(prices.data(), silent, prices.separator());
    for (const PriceUse& use : uses) {
        const GrossPrice price = quiet.grossPrice(id, site, use.previousNetPrice, use.fixedPriceAllowed);
        if (!price.computed())
            return price.problem;
    }
    if (withTax) {
        // A stored tax must be usable; a missing one or a failing statement is not a value of
        // the product (the statement's failure is reported by the output's own column).
        std::optional<QString> tax;
        try {
            tax = prices.data().tax(site);
        } catch (const SqlError&) {
        }
        if (tax) {
            const NumberCheck check =
                checkNumber({NumberKind::Tax, u"adó ("_s + upperAscii(site) + u")"_s, 1, nullptr}, *tax);
            if (!check.accepted())
                return check.refusal;
        }
    }
    return QString();
}

void LeftOutProducts::leaveOut(ExportProgress& progress, const QString& id, const QString& reason)
{
    progress.log(u"Left out product With ID: "_s + id + u" (price cannot be computed: "_s + reason + u")"_s);
    m_lines.append(u"ID "_s + id + u": "_s + reason);
}

void LeftOutProducts::report(Prompter& prompter, const QString& fileName) const
{
    if (!m_lines.isEmpty())
        prompter.message(leftOutMessage(fileName, m_lines));
}

QString leftOutMessage(const QString& fileName, const QStringList& lines)
{
    return kLeftOutStart + fileName + kLeftOutReason + u"\r"_s + lines.join(QLatin1Char('\r'));
}

bool isLeftOutMessage(const QString& text)
{
    return text.startsWith(kLeftOutStart) && text.contains(kLeftOutReason);
}

} // namespace vornelda
