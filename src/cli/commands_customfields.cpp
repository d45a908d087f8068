// Commands of the shops' custom fields: custom-fields, assign-custom-field, and the
// bench-assign-custom-field benchmark.
#include "cli/cli.h"

#include "core/base/ids.h"
#include "core/categories/categories.h"
#include "core/content/customfields.h"
#include "core/db/connection.h"
#include "core/export/benchsupport.h"

#include <QElapsedTimer>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Implements three custom field commands. custom-fields runs the list statement for a shop with an
// optional search and prints it under these fixed column names. assign-custom-field validates its
// arguments and resolves the definition's name, then either a category label or product ids. It
// then assigns or removes the field through the category or product routine and prints the count.
// bench-assign-custom-field builds a scratch catalogue and times assign, a repeated assign and
// remove on one category, measured by the connection's statement counter. It compares these with a
// loop that issues a statement per product.
const QStringList kDefinitionColumns = {u"cf_id"_s, u"cf_title"_s, u"cf_name"_s, u"cf_cart_atribute"_s,
                                        u"cf_items"_s, u"cf_values"_s};

// ---- custom-fields --------------------------------------------------------------------------

int customFieldsCommand(Invocation& inv)
{
    if (inv.args.isEmpty())
        inv.usageError();
    const QString site = inv.requireSite(inv.args[0]);
    QString search;
    for (int i = 1; i < inv.args.size(); ++i) {
        // A --search with no text after it is reported as an unknown option.
        if (inv.args[i] == QLatin1String("--search") && i + 1 < inv.args.size())
            search = inv.args[++i];
        else
            inv.usageError(u"unknown option: "_s + inv.args[i]);
    }
    inv.requireConnection();
    Query query(*inv.ctx.connection());
    try {
        query.exec(customFieldsListStatement(site, search));
    } catch (const SqlError& e) {
        throw CliExit(1, u"Listing the custom fields failed: "_s + e.message());
    }
    inv.printRows(query, kDefinitionColumns);
    return 0;
}

// ---- assign-custom-field ---------------------------------------------------------------------

// The definition's name; fails the command when the shop has no definition with the id.
QString definitionName(Invocation& inv, const QString& site, const QString& cfId)
{
    // An SqlError and an empty result both end the command with status 1. An empty optional means
    // the shop has no definition with that id.
    Query query(*inv.ctx.connection());
    std::optional<QString> name;
    try {
        name = CustomFieldName(query, site, cfId);
    } catch (const SqlError& e) {
        throw CliExit(1, u"Reading the custom field failed: "_s + e.message());
    }
    if (!name)
        throw CliExit(1, u"No custom field with id "_s + cfId + u" in "_s + customFieldsTable(site));
    return *name;
}

// "NAME|DEPTH" as given, or the newest category of that name at any level.
QString categoryLabel(Invocation& inv, const QString& text)
{
    // Only the last bar counts, and only when it is not the first character and an integer follows
    // it. "Shoes|2" is returned as given, while "|2" and "A|B|x" fall through to a lookup of the
    // whole text.
    const qsizetype bar = text.lastIndexOf(QLatin1Char('|'));
    if (bar > 0) {
        bool number = false;
        text.mid(bar + 1).toInt(&number);
        if (number)
            return text;
    }
    // The level of the newest category with that name is looked up and appended; a category
    // "Shoes" at level 1 gives "Shoes|1".
    Query query(*inv.ctx.connection());
    std::optional<QString> level;
    try {
        level = NewestCategoryLevel(query, text);
    } catch (const SqlError& e) {
        throw CliExit(1, u"Reading the category failed: "_s + e.message());
    }
    if (!level)
        throw CliExit(1, u"No category named "_s + text);
    return text + u"|"_s + *level;
}

int assignCustomFieldCommand(Invocation& inv)
{
    // A site, a field id and one option with its value make at least four arguments.
    if (inv.args.size() < 4)
        inv.usageError();
    const QString site = inv.requireSite(inv.args[0]);
    const QString cfId = inv.args[1].trimmed();
    QString category;
    QString products;
    CategoryAssignMode mode = CategoryAssignMode::Assign;
    for (int i = 2; i < inv.args.size(); ++i) {
        const QString& a = inv.args[i];
        if (a == QLatin1String("--category") && i + 1 < inv.args.size())
            category = inv.args[++i];
        else if (a == QLatin1String("--product") && i + 1 < inv.args.size())
            products = inv.args[++i];
        else if (a == QLatin1String("--remove"))
            mode = CategoryAssignMode::Remove;
        else
            inv.usageError(u"unknown option: "_s + a);
    }
    // Exactly one of --category and --product must be given: giving both, or neither, makes the
    // two emptiness checks equal.
    if (category.isEmpty() == products.isEmpty())
        inv.usageError(u"give either --category or --product"_s);
    if (!isValidId(cfId))
        inv.usageError(u"CF_ID is a number"_s);

    inv.requireConnection();
    // Product ids are resolved only in product mode. The category path leaves ids empty.
    const QStringList ids = products.isEmpty() ? QStringList() : inv.requireProductIds(idListArgument(products));
    // Resolving the name first makes an unknown CF_ID fail before any assignment starts.
    const QString cfName = definitionName(inv, site, cfId);
    Query query(*inv.ctx.connection());
    CategoryAssignResult result;
    QString target;
    if (!category.isEmpty()) {
        const QString label = categoryLabel(inv, category);
        target = u"category "_s + label;
        // The category routine gets one choice label built from id, name and site. The product
        // routine gets them as separate values.
        result = AssignCustomFieldToCategory(query, inv.prompter, inv.ctx.progress(), label,
                                             customFieldChoiceLabel(cfId, cfName, site), mode);
    } else {
        target = u"products "_s + ids.join(u","_s);
        result = AssignCustomFieldToProducts(query, inv.prompter, inv.ctx.progress(), ids, cfId, cfName, site, mode);
    }
    // Assign reports inserted and Remove reports removed, each alongside result.products.
    inv.out << "custom field " << cfId << " (" << cfName << ", " << site << "), " << target << ": " << result.products
            << " products, " << (mode == CategoryAssignMode::Assign ? result.inserted : result.removed)
            << (mode == CategoryAssignMode::Assign ? " assignments added\n" : " assignments removed\n");
    return 0;
}

// ---- bench-assign-custom-field ------------------------------------------------------------------

struct Timing {
    qint64 ms = 0;
    qint64 statements = 0;
};

// perSecond is 0 for 0 ms, and qMax(1, products) keeps the ratio defined for zero products. For
// example, 500 ms, 2000 products and 6000 statements give 4000 products/s and 3.0000 statements
// per product.
QString figures(const QString& what, const Timing& t, int products)
{
    const double perSecond = t.ms > 0 ? products / (t.ms / 1000.0) : 0;
    return u"%1: %2 s, %3 statements (%4 per product), %5 products/s\n"_s.arg(what)
        .arg(t.ms / 1000.0, 0, 'f', 3)
        .arg(t.statements)
        .arg(double(t.statements) / qMax(1, products), 0, 'f', 4)
        .arg(perSecond, 0, 'f', 0);
}

int benchAssignCommand(Invocation& inv)
{
    const int count = inv.requireBenchCount(u"products"_s);
    inv.requireConnection();
    try {
        // The process id in the name keeps scratch databases of different processes apart.
        ScratchCatalog scratch(*inv.ctx.connection(), u"vornelda_cfbench_%1"_s.arg(getpid()), count);
        NullProgressFactory progress;
        AppContext bench(inv.prompter, progress);
        // The bench context takes the scratch catalogue's settings before scratch.connect points
        // it at the scratch database.
        bench.settings = scratch.settings();
        scratch.connect(bench);
        Connection& connection = *bench.connection();
        Query q(connection);
        // Setup returns the field id and the number of products in the bench category, which is
        // used as the divisor in every line below.
        const CustomFieldBench setup = setUpCustomFieldBench(q);
        const QString& cfId = setup.cfId;
        const int products = setup.products;
        const QString category = categoryChoiceLabel(u"Bench custom field category"_s, 0);
        const QString field = customFieldChoiceLabel(cfId, u"bench_field"_s, u"hu"_s);

        // Each timing is the elapsed time plus the difference in the connection's counter, so the
        // runs share one counter without resets. The order matters: the second Assign meets
        // products that are already assigned, and Remove starts from that state.
        const auto timed = [&](CategoryAssignMode mode) {
            const qint64 before = connection.counter()->count();
            QElapsedTimer timer;
            timer.start();
            AssignCustomFieldToCategory(q, inv.prompter, progress, category, field, mode);
            return Timing{timer.elapsed(), connection.counter()->count() - before};
        };
        const Timing assign = timed(CategoryAssignMode::Assign);
        const Timing again = timed(CategoryAssignMode::Assign);
        const Timing remove = timed(CategoryAssignMode::Remove);

        // The same assignment with a read and a write per product, for comparison.
        const qint64 before = connection.counter()->count();
        QElapsedTimer timer;
        timer.start();
        // The comparison uses the same counter-difference measure as the lambda, so its figures
        // line up with the three runs above.
        assignBenchFieldPerProduct(q, cfId);
        const Timing perProduct{timer.elapsed(), connection.counter()->count() - before};

        inv.out << "products in the category: " << products << " (batches of " << kCategoryAssignBatch << ")\n";
        inv.out << figures(u"ASSIGN (every product new)"_s, assign, products);
        inv.out << figures(u"ASSIGN again (every product assigned)"_s, again, products);
        inv.out << figures(u"DELETE ASSIGNMENT"_s, remove, products);
        inv.out << figures(u"statement per product (for comparison)"_s, perProduct, products);
    } catch (...) {
        rethrowBenchFailure();
    }
    return 0;
}

// Registration happens while this file's statics are initialized; the bool only gives the lambda a
// place to run.
const bool registered = [] {
    registerCommand({u"custom-fields"_s, u"SITE [--search TEXT]"_s,
                     u"lists the shop's custom field definitions, newest first, tab-separated with a header\n"
                     "      line (a tab, line break or backslash in a value is written as \\t, \\n or \\\\)"_s,
                     customFieldsCommand});
    registerCommand({u"assign-custom-field"_s, u"SITE CF_ID (--category NAME[|DEPTH] | --product ID[,ID...]) [--remove]"_s,
                     u"assigns the shop's custom field to every product of a category, or to the products\n"
                     "      given, where it is not assigned yet; --remove takes one matching assignment per\n"
                     "      product away. NAME alone is the newest category of that name at any level; NAME|DEPTH\n"
                     "      the newest of that name at that depth (0: main category)"_s,
                     assignCustomFieldCommand});
    registerCommand({u"bench-assign-custom-field"_s, u"N"_s,
                     u"times assigning a custom field to a category of N products (copied from the catalogue\n"
                     "      into a scratch database): assign, assign again, remove, and a statement per product"_s,
                     benchAssignCommand});
    return true;
}();

} // namespace
