#pragma once

// Products an output leaves out because their price cannot be computed from what is stored
// (a legacy "inf" net price, a tax of "2x", a missing exchange rate): such a product is never
// written with a price of 0 or none. The run names each in its log and, at the end of the
// output, in one message; the command line tool then ends with exit status 4.

#include <QList>
#include <QString>
#include <QStringList>

namespace vornelda {

class ExportProgress;
class PriceCalculator;
class Prompter;

// One way an output prices a product: Generate_price_with_tax's two flags.
struct PriceUse {
    bool previousNetPrice = false;
    bool fixedPriceAllowed = true;
};

// Why the product has no price in `site` for one of `uses` (the first reason found), or, with
// `withTax`, no usable tax (an output that writes the tax as well); "" when it can be priced.
QString unpricedReason(PriceCalculator& prices, const QString& id, const QString& site, const QList<PriceUse>& uses,
                       bool withTax = false);

class LeftOutProducts {
public:
    // Logs "Left out product With ID: <id> (price cannot be computed: <reason>)" and keeps it.
    void leaveOut(ExportProgress& progress, const QString& id, const QString& reason);
    // When products were left out: one message naming the file and every product with its
    // reason (leftOutMessage).
    void report(Prompter& prompter, const QString& fileName) const;
    bool isEmpty() const { return m_lines.isEmpty(); }

private:
    QStringList m_lines;
};

// "Left out of <file>, their price cannot be computed:" and one line "ID <id>: <reason>" each.
QString leftOutMessage(const QString& fileName, const QStringList& lines);
// Whether a message is such a report (the command line tool counts them for its exit status).
bool isLeftOutMessage(const QString& text);

} // namespace vornelda
