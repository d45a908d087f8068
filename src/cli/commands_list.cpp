// Commands of the product list: list (the advanced filter), export-view, picture-names,
// check-pictures.
#include "cli/cli.h"

#include "core/catalog/productfilter.h"
#include "core/catalog/productlist.h"
#include "core/db/connection.h"
#include "core/export/productfields.h"
#include "core/export/benchsupport.h"
#include "core/export/exportrun.h"
#include "core/export/productfields.h"
#include "core/feeds/listexport.h"
#include "core/intake/picturecheck.h"
#include "core/shopexport/picturenames.h"
#include "core/base/textcase.h"
#include "core/specs/fieldlists.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <unistd.h>
#include <QFileInfo>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// ---- list ----------------------------------------------------------------------------------

int listCommand(Invocation& inv)
{
    // Each --filter ticks one column and appends its values, so two --filter options for the same
    // column add to one value list rather than replacing it.
    ProductFilter filter;
    bool aMarked = false;
    bool inStock = false;
    bool printSql = false;
    QStringList categories;
    // The limit is kept as text so the word all can sit beside numbers; with no --limit, 100 rows
    // are returned through the LIMIT clause added further down.
    QString limit = u"100"_s;
    for (int i = 0; i < inv.args.size(); ++i) {
        const QString a = inv.args[i];
        // Reads the option's value and moves i past it, so the outer loop goes on after the value
        // and does not treat it as an option.
        auto next = [&]() -> QString {
            if (i + 1 >= inv.args.size())
                inv.usageError(a + u" needs a value"_s);
            return inv.args[++i];
        };
        if (a == QLatin1String("--filter")) {
            const QString spec = next();
            // The check eq <= 0 rejects both a missing '=' (indexOf gives -1) and an empty column
            // name ("=x" gives 0).
            const qsizetype eq = spec.indexOf(QLatin1Char('='));
            if (eq <= 0)
                inv.usageError(u"--filter takes COLUMN=VALUE[,VALUE...]"_s);
            // The position in ProductColumns() is used directly as the filter item index, so that
            // list's order must match the order of the filter's items.
            const int item = static_cast<int>(ProductColumns().indexOf(spec.left(eq)));
            if (item < 0)
                inv.usageError(u"unknown column: "_s + spec.left(eq) + u" (one of "_s + ProductColumns().join(u", "_s) +
                               u")"_s);
            filter.ticked[item] = true;
            // The text after the first '=' is split on commas: BRAND=a,b adds "a" and "b", and
            // "BRAND=" adds one empty string, because split keeps empty parts by default.
            filter.values[item] += spec.mid(eq + 1).split(QLatin1Char(','));
        } else if (a == QLatin1String("--a-marked")) {
            aMarked = true;
        } else if (a == QLatin1String("--in-stock")) {
            inStock = true;
        } else if (a == QLatin1String("--category")) {
            categories.append(next());
        } else if (a == QLatin1String("--or")) {
            // This flag takes no value and may appear anywhere among the options; nothing later
            // resets it.
            filter.operatorIndex = 1;
        } else if (a == QLatin1String("--limit")) {
            // Lowercased so that ALL or All is accepted; a number is validated below but stays
            // stored as text.
            limit = next().toLower();
            bool ok = false;
            // Both the conversion and the sign are checked: "abc" fails to convert, while "0" and
            // "-5" convert but are not positive.
            if (limit != QLatin1String("all") && (limit.toInt(&ok) <= 0 || !ok))
                inv.usageError(u"--limit takes a positive number or all"_s);
        } else if (a == QLatin1String("--sql")) {
            printSql = true;
        } else {
            inv.usageError(u"unknown argument: "_s + a);
        }
    }
    // The database is needed only from here on, so argument mistakes are reported before any
    // connection is required.
    inv.requireConnection();
    Query query(*inv.ctx.connection());
    try {
        // The A-marked and in-stock items keep every value of their list, as the panel ticks
        // them when the item is ticked.
        if (aMarked) {
            FieldList list;
            // The stored value list named a_betu supplies every value for the ticked A-marked
            // item.
            GetFieldList(query, u"a_betu"_s, list);
            filter.ticked[FilterItemAMarked] = true;
            filter.values[FilterItemAMarked] = list.items();
        }
        if (inStock) {
            FieldList list;
            GetFieldList(query, u"raktaron"_s, list);
            filter.ticked[FilterItemInStock] = true;
            filter.values[FilterItemInStock] = list.items();
        }
        for (const QString& name : categories) {
            // CategoryIdByName reports a name it cannot find as the text "-1", which is tested
            // next.
            const QString id = CategoryIdByName(query, name);
            if (id == QLatin1String("-1"))
                throw CliExit(ExitFailed, u"No category named "_s + name);
            filter.ticked[FilterItemCategories] = true;
            // Product ids of all named categories are merged without duplicates, so two categories
            // that share a product leave its id in the filter only once.
            for (const QString& p : CategoryProductIds(query, inv.prompter, id))
                if (!filter.values[FilterItemCategories].contains(p))
                    filter.values[FilterItemCategories].append(p);
        }
    } catch (const SqlError& e) {
        // An SqlError from any of the lookups above becomes a failed exit showing the failing
        // statement and its message.
        throw CliExit(ExitFailed, u"Error in Query: "_s + e.sql() + u"\n"_s + e.message());
    }
    // LIMIT is appended to the ORDER BY text, so it lands wherever that text is placed in the
    // statement.
    QString orderBy = GetOrderBy(DefaultSortColumn, DefaultSortDirection, 0);
    if (limit != QLatin1String("all"))
        orderBy += u" LIMIT "_s + QString::number(limit.toInt());
    // --sql prints the statement without running it, although the field list and category lookups
    // above have already run.
    if (printSql) {
        inv.out << FilterStatement(filter, orderBy) << "\n";
        return ExitOk;
    }
    ProductList list(inv.ctx);
    // When RunFilter fails, the command returns ExitFailed without printing anything here.
    if (!RunFilter(list, filter, orderBy))
        return ExitFailed;
    for (const QString& id : list.ids())
        inv.out << id << "\n";
    return ExitOk;
}

// ---- export-view -------------------------------------------------------------------------

int exportViewCommand(Invocation& inv)
{
    // The command takes exactly two arguments, FILE and one comma-separated id list.
    if (inv.args.size() != 2)
        inv.usageError();
    QString file = inv.args[0];
    // A relative FILE is resolved against the current directory here, so the path in the summary
    // line is absolute.
    if (QFileInfo(file).isRelative())
        file = QDir::current().absoluteFilePath(file);
    // idListArgument splits the comma list; the ids returned by requireProductIds are the ones put
    // into the statement.
    const QStringList ids = inv.requireProductIds(idListArgument(inv.args[1]));
    ProductList list(inv.ctx);
    if (!list.RunQuery(IdListStatement(ids)))
        return ExitFailed;
    try {
        // WriteListWorkbook returns the number of products written; inv.untranslated is passed
        // through as the policy for texts that have no translation.
        const int n = WriteListWorkbook(inv.ctx, list.rows(), file, inv.untranslated);
        inv.out << n << " products written to " << file << "\n";
    } catch (const ExportWriteError& e) {
        // Write failures are reported with the path from the exception, which may differ from
        // FILE.
        throw CliExit(ExitFailed, u"Writing "_s + e.path() + u" failed: "_s + e.message());
    }
    return ExitOk;
}

// ---- bench-export-view ---------------------------------------------------------------------

int benchExportViewCommand(Invocation& inv)
{
    if (inv.args.size() != 1)
        inv.usageError();
    bool ok = false;
    // ok is false for text that is not a number; a count of 0 or less is rejected as well.
    const int count = inv.args[0].toInt(&ok);
    if (!ok || count < 1)
        inv.usageError(u"N is a positive number of products"_s);
    inv.requireConnection();
    try {
        // The scratch catalogue's name carries the process id, so runs in separate processes use
        // different names.
        ScratchCatalog scratch(*inv.ctx.connection(), u"vornelda_viewbench_%1"_s.arg(getpid()), count);
        // A separate AppContext is connected to the scratch database, while inv.ctx stays on the
        // configured one.
        AppContext bench(inv.prompter, inv.ctx.progress());
        // QTemporaryDir replaces XXXXXX with a unique suffix and, by default, removes the folder
        // with its workbook when work goes out of scope.
        QTemporaryDir work(QDir::tempPath() + u"/vornelda-bench-XXXXXX"_s);
        if (!work.isValid())
            throw CliExit(ExitFailed, u"Cannot create a temporary folder: "_s + work.errorString());
        // The trailing '/' lets file paths be built by plain concatenation, as the workbook path
        // below is.
        bench.applicationpath = work.path() + QLatin1Char('/');
        if (!bench.connectWith(scratch.settings()))
            throw CliExit(ExitFailed, u"Cannot open "_s + scratch.settings().database);
        ProductList list(bench);
        // The whole list is loaded before measuring starts, so its query time and statements are
        // left out of the figures.
        if (!list.RunQuery(ListStatement(GetOrderBy(DefaultSortColumn, DefaultSortDirection, 0))))
            return ExitFailed;
        // peakMemoryKb gives kilobytes; both readings are divided by 1024 and printed as MB.
        const qint64 memoryBefore = peakMemoryKb();
        // The counter is reset here, so the printed statement count covers only the export.
        bench.counter()->reset();
        QElapsedTimer timer;
        timer.start();
        const QString file = bench.applicationpath + u"view.xlsx"_s;
        const int n = WriteListWorkbook(bench, list.rows(), file, UntranslatedPolicy::UseSource);
        const qint64 ms = timer.elapsed();
        inv.out << "products: " << n << "\n";
        // Example: 2500 ms for 1000 products prints 2.50 s and 2.50 ms per product; when n is 0
        // the per-product figure is 0.00 rather than a division by zero.
        inv.out << "export-view: " << QString::number(ms / 1000.0, 'f', 2) << " s, "
                << QString::number(n ? double(ms) / n : 0.0, 'f', 2) << " ms per product, "
                << bench.counter()->count() << " statements\n";
        inv.out << "workbook: " << megabytes(QFileInfo(file).size()) << "\n";
        inv.out << "peak memory: " << memoryBefore / 1024 << " MB with the list loaded, " << peakMemoryKb() / 1024
                << " MB after the export\n";
    } catch (const std::runtime_error& e) {
        // A CliExit raised inside the try block is caught by this handler, so it is rethrown with
        // its own code and text; any other runtime error becomes ExitFailed with its what() text.
        if (const auto* exit = dynamic_cast<const CliExit*>(&e))
            throw *exit;
        throw CliExit(ExitFailed, QString::fromUtf8(e.what()));
    }
    return ExitOk;
}

// ---- picture-names, check-pictures -------------------------------------------------------

int pictureNamesCommand(Invocation& inv)
{
    if (inv.args.size() != 2)
        inv.usageError();
    // The site is lowercased with lowerAscii, so HU is accepted, and it is checked before the id.
    const QString site = lowerAscii(inv.args[1]);
    if (!isShopSite(site))
        inv.usageError(u"SITE is hu, sk or cz"_s);
    const QString id = inv.requireProductId(inv.args[0]);
    // An ExportRun over this single id, with default options, is what ProductPictureNames reads
    // the names from.
    ExportRun run(inv.ctx, *inv.ctx.connection(), ExportOptions{}, {id});
    for (const QString& name : ProductPictureNames(run, id, site))
        inv.out << name << "\n";
    return ExitOk;
}

int checkPicturesCommand(Invocation& inv)
{
    QString baseUrl;
    // The timeout defaults to 10 seconds, the largest value --timeout accepts.
    int timeoutMs = 10000;
    QStringList given;
    for (int i = 0; i < inv.args.size(); ++i) {
        const QString a = inv.args[i];
        // An option given last without a value fails the i + 1 test and falls to the
        // startsWith("--") branch, where it is reported as unknown.
        if (a == QLatin1String("--base-url") && i + 1 < inv.args.size()) {
            baseUrl = inv.args[++i];
            // Every trailing slash is removed, so "URL/" and "URL//" both end up as "URL".
            while (baseUrl.endsWith(QLatin1Char('/')))
                baseUrl.chop(1);
        } else if (a == QLatin1String("--timeout") && i + 1 < inv.args.size()) {
            bool ok = false;
            const double seconds = inv.args[++i].toDouble(&ok);
            // Seconds must lie in (0, 10]; 2.5 gives 2500 ms, and any part of a millisecond is
            // dropped by the cast.
            if (!ok || seconds <= 0 || seconds > 10)
                inv.usageError(u"--timeout takes seconds, above 0 and at most 10"_s);
            timeoutMs = static_cast<int>(seconds * 1000);
        } else if (a.startsWith(QLatin1String("--"))) {
            inv.usageError(u"unknown option: "_s + a);
        } else if (given.isEmpty()) {
            given = idListArgument(a);
        } else {
            inv.usageError();
        }
    }
    // This also stops a command whose id list came out empty.
    if (given.isEmpty())
        inv.usageError();
    const QStringList ids = inv.requireProductIds(given);
    ExportRun run(inv.ctx, *inv.ctx.connection(), ExportOptions{}, ids);
    // prepare receives every id before the loop, so the checks below share one prepared run.
    run.prepare(ids);
    // A single checker with the chosen timeout serves every product and site.
    const PictureAvailability checker(timeoutMs);
    for (const QString& id : ids) {
        // Prints one line per picture as SITE N FILENAME yes|no, with N counted from 1 within each
        // site; fileNames and available are read at the same index.
        for (const SitePictures& site : CheckImageAvailability(run, checker, id, baseUrl))
            for (int n = 0; n < site.fileNames.size(); ++n)
                inv.out << site.site << ' ' << (n + 1) << ' ' << site.fileNames[n] << ' '
                        << (site.available[n] ? "yes" : "no") << "\n";
    }
    return ExitOk;
}

// Runs during static initialisation, so the commands are registered before any command line is
// handled; the bool only holds the lambda's result.
const bool registered = [] {
    registerCommand({u"list"_s,
                     u"[--filter COLUMN=VALUE[,VALUE...]]... [--a-marked] [--in-stock] [--category NAME]... [--or] "
                     u"[--limit N|all] [--sql]"_s,
                     u"prints the ids of the filtered product list, newest first (--sql: the statement)"_s,
                     listCommand});
    registerCommand({u"export-view"_s, u"FILE ID[,ID...]"_s,
                     u"writes the spreadsheet of the listed products (Export View To Excel) for these products"_s,
                     exportViewCommand});
    registerCommand({u"bench-export-view"_s, u"N"_s,
                     u"copies the configured catalogue into a scratch database of N products and writes the "
                     u"list's spreadsheet into a temporary folder; prints time, statements and memory"_s,
                     benchExportViewCommand});
    registerCommand({u"picture-names"_s, u"ID SITE"_s, u"prints the product's four picture file names for the site"_s,
                     pictureNamesCommand});
    registerCommand({u"check-pictures"_s, u"ID[,ID...] [--base-url URL] [--timeout SECONDS]"_s,
                     u"asks the shops (or URL) whether each product's pictures exist: SITE N FILENAME yes|no"_s,
                     checkPicturesCommand});
    return true;
}();

} // namespace
