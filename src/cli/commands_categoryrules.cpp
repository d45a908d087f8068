// Commands of the automatic category assignment: fix-associations and the
// bench-fix-associations benchmark.
#include "cli/cli.h"

#include "core/catalog/associationrun.h"
#include "core/categories/associationrules.h"
#include "core/db/connection.h"
#include "core/export/benchsupport.h"

#include <QElapsedTimer>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Implements two commands that are registered when this file's statics are initialized.
// fix-associations runs the category association fix for one numbered rule or for all rules,
// optionally for one product, and prints each run's caption, outcome and statistics through
// printResult. It exits with 1 if any run did not end as Done. bench-fix-associations copies the
// catalogue into a scratch database named after the process id and clears the special assignments
// of every rule. It then times two full passes through fixAllPass, which resets and reads the
// context's statement counter around each pass, so the second pass measures the cost once nothing
// is left to fix.
void printResult(QTextStream& out, const AssociationResult& r)
{
    out << r.windowCaption << "\n";
    // Declined and NoConnection return before the statistics, since no run took place.
    // CategoryNotFound and Stopped break out to the loop, so their partial statistics still print.
    // Done prints only the statistics.
    switch (r.outcome) {
    case AssociationResult::Outcome::Declined:
        out << "not run\n";
        return;
    case AssociationResult::Outcome::NoConnection:
        out << "no connection\n";
        return;
    case AssociationResult::Outcome::CategoryNotFound:
        out << "category not found: " << r.categoryName << "\n";
        break;
    case AssociationResult::Outcome::Stopped:
        out << "stopped\n";
        break;
    case AssociationResult::Outcome::Done:
        break;
    }
    for (const QString& line : r.statistics.lines())
        out << line << "\n";
}

int fixAssociationsCommand(Invocation& inv)
{
    if (inv.args.isEmpty())
        inv.usageError();
    const QString which = inv.args[0];
    // ok starts true for "all", which skips toInt and gives rule -1. Otherwise ok reports whether
    // the text parsed as an integer: "7" gives rule 7, while "x" leaves ok false.
    bool all = which == QLatin1String("all");
    bool ok = all;
    const int rule = all ? -1 : which.toInt(&ok);
    if (!ok)
        inv.usageError(u"RULE is a rule number (0 to 14) or all"_s);
    QString product;
    bool single = false;
    for (int i = 1; i < inv.args.size(); ++i) {
        // A --product with no value after it falls to the else branch and is reported as unknown,
        // like any other extra argument.
        if (inv.args[i] == QLatin1String("--product") && i + 1 < inv.args.size()) {
            product = inv.args[++i];
            single = true;
        } else {
            inv.usageError(u"unknown option: "_s + inv.args[i]);
        }
    }
    // The connection is required only after parsing, so usage mistakes are reported without
    // connecting. The typed product id is then resolved, and the first returned id is kept.
    inv.requireConnection();
    if (single)
        product = inv.requireProductIds({product}).value(0);
    QVector<AssociationResult> results;
    // With all, the resolved product id reaches each rule through a callback that returns it. A
    // single rule gets it directly.
    if (all)
        results = FixAllAssociations(inv.ctx, single, [&product] { return product; });
    else
        results.append(FIXASSOC_Main(inv.ctx, rule, false, single, product));
    // Every result is printed even after a failure. One Stopped run among several is enough to
    // make the exit status 1.
    int status = 0;
    for (const AssociationResult& r : std::as_const(results)) {
        printResult(inv.out, r);
        if (r.outcome != AssociationResult::Outcome::Done)
            status = 1;
    }
    return status;
}

// Figures of one timed FIX ALL pass. complete turns false as soon as one rule's result is not
// Done.
struct Pass {
    qint64 milliseconds = 0;
    qint64 statements = 0;
    qint64 changes = 0; // products fixed, over all rules
    bool complete = true;
};

Pass fixAllPass(AppContext& ctx)
{
    Pass pass;
    // The counter is reset before timing so that statements holds only this pass's count. The
    // false argument matches single above, so every product is processed.
    ctx.counter()->reset();
    QElapsedTimer timer;
    timer.start();
    for (const AssociationResult& r : FixAllAssociations(ctx, false)) {
        pass.changes += r.statistics.fixed;
        if (r.outcome != AssociationResult::Outcome::Done)
            pass.complete = false;
    }
    pass.milliseconds = timer.elapsed();
    pass.statements = ctx.counter()->count();
    return pass;
}

int benchFixAssociationsCommand(Invocation& inv)
{
    const int count = inv.requireBenchCount(u"products"_s);
    inv.requireConnection();
    try {
        // The process id in the name gives benchmarks in different processes different scratch
        // databases. count is the number of products copied.
        ScratchCatalog scratch(*inv.ctx.connection(), u"vornelda_assocbench_%1"_s.arg(getpid()), count);
        // A separate context takes the path and separator of the command's context and is pointed
        // at the scratch database by scratch.connect, so both passes run there.
        AppContext bench(inv.prompter, inv.ctx.progress());
        bench.applicationpath = inv.ctx.applicationpath;
        bench.separator = inv.ctx.separator;
        scratch.connect(bench);
        {
            // The first pass has every special assignment to make again.
            Query q(*bench.connection());
            QStringList names;
            for (int rule = 0; rule < AssociationRuleCount; ++rule)
                names.append(AssociationRuleName(rule));
            clearSpecialAssignments(q, names);
        }
        const qint64 memoryBefore = peakMemoryKb();
        const Pass first = fixAllPass(bench);
        const Pass second = fixAllPass(bench);
        // runs is products times rules. For example, 1000 products and 15 rules give 15000, which
        // is the divisor for statements per product and rule.
        const double runs = double(count) * AssociationRuleCount;
        auto report = [&](const char* what, const Pass& p) {
            inv.out << what << ": " << QString::number(p.milliseconds / 1000.0, 'f', 2) << " s, " << p.statements
                    << " statements (" << QString::number(p.statements / double(count), 'f', 3)
                    << " per product, " << QString::number(p.statements / runs, 'f', 4)
                    << " per product and rule), " << p.changes << " products fixed"
                    << (p.complete ? "" : " (some rules did not run to the end)") << "\n";
        };
        inv.out << "products: " << count << ", rules: " << AssociationRuleCount << " (FIX ALL)\n";
        report("first pass, special assignments removed beforehand", first);
        report("second pass, nothing left to fix", second);
        inv.out << "peak memory: " << peakMemoryKb() << " kB (" << memoryBefore << " kB before the runs)\n";
    } catch (...) {
        rethrowBenchFailure();
    }
    return 0;
}

const bool registered = [] {
    registerCommand({u"fix-associations"_s, u"RULE|all [--product ID]"_s,
                     u"runs the category association fix of one rule (0 to 14) or of all rules in order, "
                     "for every product or one, and prints the statistics of each run"_s,
                     fixAssociationsCommand});
    registerCommand({u"bench-fix-associations"_s, u"N"_s,
                     u"copies the configured catalogue into a scratch database of N products, runs "
                     "FIX ALL twice (after removing the special assignments) and prints its time, statements and memory"_s,
                     benchFixAssociationsCommand});
    return true;
}();

} // namespace
