#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace vornelda {

class AppContext;

// The counters of a reconciliation run, as its progress window shows them.
struct AssociationStatistics {
    int total = 0;
    int processed = 0;
    int ok = 0;
    int bad = 0;
    int fixed = 0;
    int addedToA = 0;
    int added = 0;
    int deleted = 0;
    QString currentProduct;

    // The statistic rows in the window's order, each "<name> <value>".
    QStringList lines() const;
};

// The statistic names of the progress window, in order.
const QStringList& associationStatisticNames();

struct AssociationResult {
    enum class Outcome {
        Done,             // every product was decided
        Declined,         // the confirmation was not answered Yes
        NoConnection,     // the run's connection could not be opened
        CategoryNotFound, // "Cant find ID for category: ..."
        Stopped,          // a price that is not a whole number ended the run
    };
    Outcome outcome = Outcome::Done;
    int rule = -1;
    QString categoryName;
    QString windowCaption;
    AssociationStatistics statistics;
};

// The reconciliation run of one special category: for the product `productId` (single) or for
// every product, decides membership from the product's data, adds the missing assignment or
// removes the wrong one (with the rule's sub-category), marks every changed product A, and
// keeps the counters in the "association" progress window. `ask` asks "Do you wish to initiate
// a full scale Category association fix?" first.
//
// Product rows, prices, category assignments and implications are read in batches along the
// run's product list; only the changes run statements of their own. An unknown rule number
// names the category "ismeretlen" and changes nothing.
AssociationResult FIXASSOC_Main(AppContext& ctx, int rule, bool ask, bool single, const QString& productId);

// Rules 0 to 14 in order, without their confirmations; `productId` gives the product of a
// single run (read again before each rule), nullptr runs over every product. Ends early when
// a run is stopped by an error.
QVector<AssociationResult> FixAllAssociations(AppContext& ctx, bool single,
                                              const std::function<QString()>& productId = {});

// "FIX Associations for all products and all categories? (This can take up a very long time)"
// and the grid menu's "FIX Associations for all the categories?".
QString fixAllQuestion();
QString fixAllForProductQuestion();

} // namespace vornelda
