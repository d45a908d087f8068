// Commands of the category routines: main-category, category-url, category-tree,
// category-cache-bench.
#include "cli/cli.h"

#include "core/categories/categories.h"
#include "core/categories/categorycache.h"
#include "core/categories/categoryloader.h"
#include "core/categories/categorytree.h"
#include "core/catalog/productids.h"
#include "core/db/connection.h"

#include <QElapsedTimer>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Passes messages on and remembers that one was shown: the lookups report a failed
// statement in a message and go on with their default, which the command must not print
// as if it were the answer.
class NoticingPrompter : public Prompter {
public:
    explicit NoticingPrompter(Prompter& inner) : m_inner(inner) {}
    // Any message sets shown, not only failure reports, so a command treats every message during
    // its lookups as a failure.
    void message(const QString& text) override
    {
        shown = true;
        m_inner.message(text);
    }
    // Questions are passed on unchanged and leave shown as it is.
    bool askYesNo(const QString& text) override { return m_inner.askYesNo(text); }
    bool askYesNo(const QString& text, DefaultButton defaultButton) override
    {
        return m_inner.askYesNo(text, defaultButton);
    }
    std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& def) override
    {
        return m_inner.askText(caption, prompt, def);
    }
    std::optional<QString> chooseFile(const QString& caption, const QString& filter, bool forSaving) override
    {
        return m_inner.chooseFile(caption, filter, forSaving);
    }
    bool shown = false;

private:
    Prompter& m_inner;
};

// The four answers of one product. Two are equal only when every field matches, with the paths
// also in the same order, so one differing answer counts the whole product as different.
struct Answers {
    QString main, second, third;
    QStringList paths;
    bool operator==(const Answers& o) const
    {
        return main == o.main && second == o.second && third == o.third && paths == o.paths;
    }
};

// Runs once during static initialization and registers the four commands; the bool exists only to
// make it run.
const bool registered = [] {
    registerCommand({u"main-category"_s, u"ID"_s,
                     u"prints the product's kind from its main categories (GetMainCategory)"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(1);
                         const QString id = inv.requireProductId(inv.args[0]);
                         NoticingPrompter prompter(inv.ctx.prompter());
                         Query query(*inv.ctx.connection());
                         // After a failed statement, GetMainCategory goes on with a default. The
                         // shown flag is checked before printing, so that default is never printed
                         // as the answer.
                         const QString kind = GetMainCategory(query, prompter, id);
                         if (prompter.shown)
                             throw CliExit(1, u"The main category could not be read."_s);
                         inv.out << kind << "\n";
                         return 0;
                     }});
    registerCommand({u"category-url"_s, u"NAME KIND"_s,
                     u"prints the URL slug of a category name and a main kind (GetCategoryURL)"_s,
                     [](Invocation& inv) {
                         inv.requireArgumentCount(2);
                         // No connection is made for this command; the two arguments are passed
                         // straight to GetCategoryURL.
                         inv.out << GetCategoryURL(inv.args[0], inv.args[1]) << "\n";
                         return 0;
                     }});
    registerCommand({u"category-tree"_s, u"[PRODUCT_ID]"_s,
                     u"prints the category tree, or the categories assigned to a product"_s,
                     [](Invocation& inv) {
                         if (inv.args.size() > 1)
                             inv.usageError();
                         // Unlike main-category, the connection is made first here, because the
                         // tree is loaded even without an id.
                         inv.requireConnection();
                         const QString id = inv.args.isEmpty() ? QString() : inv.requireProductId(inv.args[0]);
                         NoticingPrompter prompter(inv.ctx.prompter());
                         CategoryTree tree;
                         // No argument loads the whole tree; an id loads only that product's
                         // categories.
                         if (inv.args.isEmpty())
                             LoadCategoryTree(*inv.ctx.connection(), prompter, tree, CategoryModeTree);
                         else
                             LoadCategoryTree(*inv.ctx.connection(), prompter, tree, CategoryModeProduct, id);
                         if (prompter.shown)
                             throw CliExit(1, u"The categories could not be read."_s);
                         inv.out << tree.dump();
                         return 0;
                     }});
    registerCommand(
        {u"category-cache-bench"_s, u"[BATCH_SIZE]"_s,
         u"reads kinds, product lines and category paths of every product statement by statement "
                        "and through the run cache; prints statements, time and differences"_s,
         [](Invocation& inv) {
             if (inv.args.size() > 1)
                 inv.usageError();
             // toInt gives 0 for text that is not a number, so "abc" fails the check below just as
             // 0 or -5 does.
             const int batchSize = inv.args.isEmpty() ? 500 : inv.args[0].toInt();
             if (batchSize < 1)
                 inv.usageError(u"BATCH_SIZE must be a positive number"_s);
             inv.requireConnection();
             Connection& connection = *inv.ctx.connection();
             Prompter& prompter = inv.ctx.prompter();
             QStringList ids;
             {
                 Query query(connection);
                 try {
                     // A failed statement while listing the ids ends the command with exit 1 and
                     // the server's message.
                     ids = AllProductIds(query, true);
                 } catch (const SqlError& e) {
                     throw CliExit(1, e.message());
                 }
             }
             // The counter is reset before each pass, so each count covers only that pass's
             // statements.
             StatementCounter& counter = *connection.counter();
             QVector<Answers> direct;
             direct.reserve(ids.size());
             counter.reset();
             QElapsedTimer timer;
             timer.start();
             // The direct pass builds a new Query for each product and appends the answers in the
             // order of ids, so direct[i] belongs to ids[i].
             for (const QString& id : std::as_const(ids)) {
                 Query query(connection);
                 Answers a;
                 a.main = GetMainCategory(query, prompter, id);
                 a.second = GetSecondMainCategory(query, prompter, id);
                 a.third = GetThirdCategory(query, prompter, id);
                 CategoryTree tree;
                 LoadCategoryTree(connection, prompter, tree, CategoryModeProduct, id);
                 a.paths = tree.paths();
                 direct.append(a);
             }
             const qint64 directMs = timer.elapsed();
             const qint64 directStatements = counter.count();

             counter.reset();
             timer.restart();
             // Building the cache is inside the timed part, so its batched loading statements are
             // counted against the cache.
             CategoryCache cache(connection, prompter, ids, batchSize);
             int differences = 0;
             for (qsizetype i = 0; i < ids.size(); ++i) {
                 Answers a;
                 // The cache pass uses the same ids in the same order, so the comparison below
                 // sets index i against the direct answer for the same product.
                 a.main = cache.mainCategory(ids[i]);
                 a.second = cache.secondMainCategory(ids[i]);
                 a.third = cache.thirdCategory(ids[i]);
                 a.paths = cache.categoryPaths(ids[i]);
                 if (!(a == direct[i])) {
                     ++differences;
                     inv.err << "different answers for product " << ids[i] << "\n";
                 }
             }
             const qint64 cacheMs = timer.elapsed();
             const qint64 cacheStatements = counter.count();
             // n is at least 1, so an empty catalogue prints 0.00 per product instead of dividing
             // by zero. For example, 1000 statements over 250 products prints 4.00.
             const double n = qMax<qsizetype>(1, ids.size());
             inv.out << "products: " << ids.size() << "\n"
                     << "statement by statement: " << directStatements << " statements ("
                     << QString::number(directStatements / n, 'f', 2) << " per product), " << directMs << " ms\n"
                     << "run cache (batch " << batchSize << "): " << cacheStatements << " statements ("
                     << QString::number(cacheStatements / n, 'f', 2) << " per product), " << cacheMs << " ms\n"
                     << "differences: " << differences << "\n";
             // Any product whose answers differ ends the command with exit 1, even though the
             // timings are still printed.
             return differences == 0 ? 0 : 1;
         }});
    return true;
}();

} // namespace
