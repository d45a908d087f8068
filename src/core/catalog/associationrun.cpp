/*
 * Reconciles one special category with the product data over a list of product ids. FIXASSOC_Main
 * asks for confirmation, opens the progress window and a connection, collects the ids and resolves
 * the target category. It then lets a Reconciler decide each product's membership and compares
 * that decision with the stored assignment. RunWindow wraps the Progress, and Reconciler shares
 * the connection's Query, that window and one RunOrder built from the id list, so its readers
 * fetch along the same order. A mismatch creates or deletes the assignment, adjusts the rule's
 * sub-category, calls AddToABetu and raises the AssociationStatistics counters; FixAllAssociations
 * repeats the run per rule number.
 */
#include "core/catalog/associationrun.h"

#include "core/base/sqlquote.h"
#include "core/catalog/markers.h"
#include "core/categories/associationdata.h"
#include "core/categories/associationrules.h"
#include "core/categories/categories.h"
#include "core/db/connection.h"
#include "core/pricing/cachedpricedata.h"
#include "core/pricing/price.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/progress.h"
#include "core/seams/prompter.h"
#include "core/specs/specformat.h"

#include <QHash>
#include <optional>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// Rows per batch handed to the product, assignment and price readers along the run order.
constexpr int kBatchSize = 500;

// Window captions in display order. associationStatisticNames and AssociationStatistics::lines
// pair them with values by index, so a reordering must change both lists together.
const QString kTotal = u"Total products:"_s;
const QString kProcessed = u"Products processed:"_s;
const QString kOk = u"Associations OK:"_s;
const QString kBad = u"Associations BAD:"_s;
const QString kFixed = u"Associations FIXED:"_s;
const QString kAddedToA = u"Product Added to A Betu:"_s;
const QString kAdded = u"Association Added:"_s;
const QString kDeleted = u"Association Deleted:"_s;
const QString kCurrent = u"Current Product:"_s;

// A zero or negative whole gives 0, so an empty id list never divides by zero; otherwise 1 of 3 is
// 33.33 and rounds to 33.
int percentOf(qsizetype part, qsizetype whole)
{
    return whole <= 0 ? 0 : int(roundHalfEven(double(part) / double(whole) * 100.0));
}

// The association progress window: caption, gauge, a status label, the statistics and the
// " Running Query: " box (captions "status", the statistic names and "Running Query:").
class RunWindow {
public:
    // The window owns the Progress handle for its whole lifetime.
    explicit RunWindow(std::unique_ptr<Progress> progress) : m_progress(std::move(progress)) {}

    void caption(const QString& text) { m_progress->setTitle(text); }
    void status(const QString& text) { m_progress->setCaption(u"status"_s, text); }
    void gauge(int percent)
    {
        // Only a changed percent reaches the Progress; m_percent starts at -1, so the first
        // gauge(0) is always sent.
        if (percent != m_percent) {
            m_percent = percent;
            m_progress->setPercent(percent);
        }
    }
    // Statistic captions take the value as text; the int overload formats the counter, e.g. 12 as
    // "12".
    void stat(const QString& name, int value) { m_progress->setCaption(name, QString::number(value)); }
    void stat(const QString& name, const QString& value) { m_progress->setCaption(name, value); }
    // Shows the SQL text that stands for the current step in the " Running Query: " box.
    void statement(const QString& sql) { m_progress->setCaption(u"Running Query:"_s, sql); }
    void keepAlive() { m_progress->keepAlive(); }

private:
    std::unique_ptr<Progress> m_progress;
    int m_percent = -1;
};

// Decides membership and makes the changes of one run.
class Reconciler {
public:
    // m_label forwards each statement text it is given to the window's query box. The row and
    // assignment readers get the same order and batch size, so both advance through the list
    // together.
    Reconciler(AppContext& ctx, Connection& connection, RunWindow& window, int rule,
               std::shared_ptr<const RunOrder> order)
        : m_ctx(ctx), m_prompter(ctx.prompter()), m_query(connection), m_window(window), m_rule(rule),
          m_products(connection, order, productColumns(rule), kBatchSize),
          m_assignments(connection, order, kBatchSize),
          m_label([this](const QString& sql) { m_window.statement(sql); })
    {
        // Only rule 0 decides by price, so the price cache and calculator exist only then; for
        // every other rule m_calculator stays null and decide never touches it.
        if (rule == 0) {
            m_prices = std::make_unique<CachedPriceData>(m_query, m_prompter);
            m_prices->followRun(order);
            m_calculator = std::make_unique<PriceCalculator>(*m_prices, m_prompter, ctx.separator);
        }
    }

    Query& query() { return m_query; }
    const StatementLabel& label() const { return m_label; }

    // GetCategoryId, asked of the server once per name and run.
    QString categoryId(const QString& name)
    {
        // Each name is sent to the server once per run, and "-1" answers are cached too, so a
        // missing category is not looked up again. A cache hit only shows the matching SELECT in
        // the window without running it.
        const auto known = m_categoryIds.constFind(name);
        if (known != m_categoryIds.constEnd()) {
            m_window.statement(u"SELECT cat_id FROM categories WHERE cat_category_name LIKE "_s
                               + sqlQuote(name + u"%"_s) + QLatin1Char(';'));
            return *known;
        }
        const QString id = GetCategoryId(m_query, m_prompter, name, true, m_label);
        m_categoryIds.insert(name, id);
        return id;
    }

    // Reads the product's row (std::nullopt when it is missing); a failed read is reported and
    // counts as missing without the missing-row message.
    void readProduct(const QString& id)
    {
        // Both are reset so that the previous product's row or failed read never carries over to
        // this id.
        m_row.reset();
        m_rowFailed = false;
        try {
            m_row = m_products.row(id);
        } catch (const SqlError& e) {
            Exception_Found(m_prompter, e);
            m_rowFailed = true;
        }
    }

    QString sku() const
    {
        // For example sorszam "123" and gyarto "X" give "123/X"; with no row the caption is empty.
        return m_row ? column(u"sorszam"_s) + QLatin1Char('/') + column(u"gyarto"_s) : QString();
    }

    // The rule's membership condition. Throws NumberConversionError for a rule-0 price that is
    // not a whole number.
    bool decide(const QString& id, const QString& target)
    {
        // Rules 0, 8 and 9 do not need the product row, so they are decided before the row checks.
        // A NumberConversionError from the rule-0 price path is not caught here and ends the whole
        // run in FIXASSOC_Main.
        switch (m_rule) {
        case 0: {
            // A product whose stored values give no price is not placed by its price.
            const GrossPrice price = m_calculator->grossPrice(id, u"hu"_s, false, true);
            return price.computed() && Check_ProductPrice(price.price) && kindIs(id, u"laptop"_s);
        }
        case 8:
        case 9:
            return triggered(id, target);
        default:
            break;
        }
        // Rule numbers outside the known rules are never members, whatever their row holds.
        if (!isAssociationRule(m_rule))
            return false;
        if (m_rowFailed)
            return false;
        if (!m_row) {
            m_prompter.message(missingProductMessage(m_rule) + id);
            return false;
        }
        // Errors in the row condition are reported with the rule's statement text and count as
        // "not a member", so the run goes on to the next product.
        try {
            return rowCondition(id);
        } catch (const SpecFormatError& e) {
            Exception_Found(m_prompter, ruleProductStatement(m_rule, id), e.message());
        } catch (const NumberConversionError& e) {
            Exception_Found(m_prompter, ruleProductStatement(m_rule, id), QString::fromStdString(e.what()));
        }
        return false;
    }

    // GetProductCategoryId from the batch.
    QString existing(const QString& target, const QString& id)
    {
        // The statement is only displayed; the answer comes from the batched assignments of the
        // product.
        m_window.statement(u"SELECT prod_cat_id FROM product_categories WHERE prod_cat_product_id="_s + sqlQuote(id)
                           + u" AND prod_cat_category_id="_s + sqlQuote(target) + QLatin1Char(';'));
        try {
            return assignmentIdOf(m_assignments.assignments(id), target);
        } catch (const SqlError& e) {
            Exception_Found(m_prompter, e);
            // "-1" means "not assigned" to the caller, so a failed read counts as no assignment;
            // for a member product this leads to a create.
            return u"-1"_s;
        }
    }

    // The sub-category of rules 4, 8, 10, 11 and 12: created or deleted with the category.
    void subCategoryStep(const QString& id, bool create)
    {
        // Rule 10 derives the name from the display size and skips on an empty name or a
        // conversion error. The other sub-category rules derive it from the manufacturer. A
        // sub-category whose id is "-1" is left alone.
        if (!ruleHasSubCategory(m_rule))
            return;
        QString name;
        if (m_rule == 10) {
            try {
                name = Get_CategoryNameByDisplaySize(column(u"kijelzo"_s));
            } catch (const NumberConversionError& e) {
                Exception_Found(m_prompter, ruleProductStatement(10, id), QString::fromStdString(e.what()));
                return;
            }
            if (name.isEmpty())
                return;
        } else {
            name = AssociationSubCategoryName(m_rule, column(u"gyarto"_s));
        }
        const QString sub = categoryId(name);
        if (sub == QLatin1String("-1"))
            return;
        if (create)
            CreateAssociation(m_query, m_prompter, sub, id, m_label, true);
        else
            DeleteAssociation(m_query, m_prompter, sub, id, m_label, true);
    }

private:
    // What the run reads of a product row: the serial number and manufacturer (the current
    // product's caption and the sub-categories) and the columns of the rule's condition.
    static QStringList productColumns(int rule)
    {
        // Serial number and manufacturer come first, then the rule's ", "-separated columns, each
        // kept once; e.g. rule columns "gyarto, kijelzo" give sorszam, gyarto, kijelzo.
        QStringList columns{u"sorszam"_s, u"gyarto"_s};
        for (const QString& c : ruleProductColumns(rule).split(u", "_s, Qt::SkipEmptyParts))
            if (!columns.contains(c))
                columns.append(c);
        return columns;
    }

    // A column of the current product's row; "" when there is no row.
    QString column(const QString& name) const
    {
        // A column that was not read has a negative index and yields "", just as a missing row
        // does.
        const int at = m_products.columnIndex(name);
        return m_row && at >= 0 ? m_row->value(at) : QString();
    }

    bool kindIs(const QString& id, const QString& kind)
    {
        QString main;
        try {
            // On a failed read the error is reported and `main` stays empty; Check_MainCategory
            // then decides with "".
            main = mainKindOfAssignments(m_assignments.assignments(id));
        } catch (const SqlError& e) {
            Exception_Found(m_prompter, e);
        }
        return Check_MainCategory(kind, main);
    }

    bool triggered(const QString& id, const QString& target)
    {
        // The children of the target are read on the first call only. The target is the same for
        // the whole run, so one read serves every product. A failed read leaves the empty list in
        // place and is not retried.
        if (!m_children) {
            m_children.emplace();
            try {
                *m_children = ReadImplicationChildren(m_query, target);
            } catch (const SqlError& e) {
                Exception_Found(m_prompter, e);
            }
        }
        try {
            return assignedToAnyOf(m_assignments.assignments(id), *m_children);
        } catch (const SqlError& e) {
            Exception_Found(m_prompter, e);
            return false;
        }
    }

    bool rowCondition(const QString& id)
    {
        // The && chains short-circuit, so kindIs reads assignments only after the column checks
        // have passed. Rule 12 also needs the "Ultrabook" category to exist, through the cached
        // lookup.
        auto row = [this](const char16_t* name) { return column(QString::fromUtf16(name)); };
        switch (m_rule) {
        case 1:
            return Check_OS(u"windows 7"_s, row(u"operacios_rendszer")) && kindIs(id, u"laptop"_s);
        case 2:
            return Check_OS(u"windows 8"_s, row(u"operacios_rendszer")) && kindIs(id, u"laptop"_s);
        case 3:
            return Check_GraphicsMemory(row(u"grafikus_kartya"))
                && (Check_DisplaySize(row(u"kijelzo"))
                    || Check_TipusMegnevezes(row(u"tipusmegnevezes")))
                && Check_CPU(row(u"processzor")) && kindIs(id, u"laptop"_s);
        case 4:
            return Check_Color(row(u"tipus")) && kindIs(id, u"laptop"_s);
        case 5:
            return Check_CPU_i(u"i3"_s, row(u"processzor")) && kindIs(id, u"laptop"_s);
        case 6:
            return Check_CPU_i(u"i5"_s, row(u"processzor")) && kindIs(id, u"laptop"_s);
        case 7:
            return Check_CPU_i(u"i7"_s, row(u"processzor")) && kindIs(id, u"laptop"_s);
        case 10:
            return Check_DisplaySize_Between(11, 19, row(u"kijelzo")) && kindIs(id, u"laptop"_s);
        case 11:
            return Check_Erintokepernyo(row(u"kijelzo")) && kindIs(id, u"laptop"_s);
        case 12:
            return Check_Erintokepernyo(row(u"kijelzo"))
                && categoryId(u"Ultrabook"_s) != QLatin1String("-1") && kindIs(id, u"laptop"_s);
        case 13:
            return Check_Erintokepernyo(row(u"kijelzo")) && kindIs(id, u"Minden egyben PC - AIO PC"_s);
        case 14:
            return Check_Billentyuzet(row(u"billentyuzet")) && kindIs(id, u"tablet"_s);
        default:
            return false;
        }
    }

    AppContext& m_ctx;
    Prompter& m_prompter;
    Query m_query;
    RunWindow& m_window;
    int m_rule;
    ProductColumnReader m_products;
    AssignmentReader m_assignments;
    StatementLabel m_label;
    std::unique_ptr<CachedPriceData> m_prices;
    std::unique_ptr<PriceCalculator> m_calculator;
    // Empty until triggered first runs; it then holds the target's children for the rest of the
    // run.
    std::optional<QStringList> m_children;
    QHash<QString, QString> m_categoryIds;
    // The current product's row; nullopt when it is missing or its read failed, which m_rowFailed
    // tells apart.
    std::optional<QStringList> m_row;
    bool m_rowFailed = false;
};

} // namespace

const QStringList& associationStatisticNames()
{
    // Built once, in the same order as the values in AssociationStatistics::lines.
    static const QStringList names = {kTotal, kProcessed, kOk, kBad, kFixed, kAddedToA, kAdded, kDeleted, kCurrent};
    return names;
}

QStringList AssociationStatistics::lines() const
{
    // Index i pairs each value with the name at i, giving lines such as "Total products: 12".
    const QStringList values = {QString::number(total), QString::number(processed), QString::number(ok),
                                QString::number(bad),   QString::number(fixed),     QString::number(addedToA),
                                QString::number(added), QString::number(deleted),   currentProduct};
    QStringList lines;
    for (int i = 0; i < values.size(); ++i)
        lines.append(associationStatisticNames()[i] + QLatin1Char(' ') + values[i]);
    return lines;
}

QString fixAllQuestion()
{
    return u"FIX Associations for all products and all categories? (This can take up a very long time)"_s;
}

QString fixAllForProductQuestion()
{
    return u"FIX Associations for all the categories?"_s;
}

AssociationResult FIXASSOC_Main(AppContext& ctx, int rule, bool ask, bool single, const QString& productId)
{
    Prompter& prompter = ctx.prompter();
    AssociationResult result;
    result.rule = rule;
    result.categoryName = AssociationRuleName(rule);
    AssociationStatistics& stats = result.statistics;

    // The confirmation comes before any window or connection is opened, so a No leaves no trace
    // except the Declined outcome.
    if (ask && !prompter.askYesNo(u"Do you wish to initiate a full scale Category association fix?"_s)) {
        result.outcome = AssociationResult::Outcome::Declined;
        return result;
    }

    result.windowCaption = u"Association Progress Window"_s;
    RunWindow window(ctx.progress().open(u"association"_s, result.windowCaption));
    window.gauge(0);
    window.status(u"Connecting To Database..."_s);
    // Every statistic starts at "0" before the connection attempt, so a failed connect still shows
    // a complete window.
    for (const QString& name : associationStatisticNames())
        window.stat(name, u"0"_s);
    window.keepAlive();

    std::unique_ptr<Connection> connection = ctx.openConnection();
    if (!connection) {
        result.outcome = AssociationResult::Outcome::NoConnection;
        return result;
    }

    QStringList ids;
    // A single run reads no list, so the total and the gauge are set at once.
    if (single) {
        ids.append(productId);
        stats.total = 1;
        window.stat(kTotal, 1);
        window.gauge(100);
    } else {
        window.status(u"Getting list of products"_s);
        Query list(*connection);
        // A failed list query leaves ids empty; the run then goes on with total 0, decides nothing
        // and ends as Done.
        if (RunQuery(prompter, list, u"SELECT id FROM laptop_adatbazis ORDER BY id DESC;"_s)) {
            const int rows = list.recordCount();
            ids.reserve(rows);
            for (list.first(); !list.eof(); list.next()) {
                ids.append(list.value(0));
                const int percent = percentOf(ids.size(), rows);
                // The window is only updated when the whole percent changes or at the last row;
                // with 1000 rows that is about one update per ten ids instead of a thousand.
                if (ids.size() == rows || percent != percentOf(ids.size() - 1, rows)) {
                    window.stat(kTotal, int(ids.size()));
                    window.gauge(percent);
                    window.keepAlive();
                }
            }
        }
        stats.total = int(ids.size());
    }

    // The caption gains the category name only after the list has been read.
    result.windowCaption += u" ("_s + result.categoryName + u")"_s;
    window.caption(result.windowCaption);

    const auto order = RunOrder::of(ids);
    Reconciler run(ctx, *connection, window, rule, order);

    // An unknown rule has no condition to decide by: it ends here whatever its name finds.
    const QString target = isAssociationRule(rule) ? run.categoryId(result.categoryName) : u"-1"_s;
    // Unknown rules always end here because their target is forced to "-1"; known rules end here
    // when the category name has no id.
    if (target == QLatin1String("-1")) {
        prompter.message(u"Cant find ID for category: "_s + result.categoryName
                         + u"\r\rPress OK to terminate process"_s);
        result.outcome = AssociationResult::Outcome::CategoryNotFound;
        return result;
    }

    window.status(u"Itherating through Products..."_s);
    window.gauge(0);
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QString& id = ids[i];
        window.keepAlive();
        // The row is read before the caption so the window names the product being decided; the
        // gauge counts it as done (i + 1 of the total).
        run.readProduct(id);
        stats.currentProduct = run.sku();
        window.stat(kCurrent, stats.currentProduct);
        window.gauge(percentOf(i + 1, ids.size()));

        bool decide = false;
        try {
            decide = run.decide(id, target);
        } catch (const NumberConversionError& e) {
            prompter.message(QString::fromStdString(e.what()));
            result.outcome = AssociationResult::Outcome::Stopped;
            return result;
        }
        const bool exists = run.existing(target, id) != QLatin1String("-1");
        // Agreement only raises ok. Each mismatch raises bad, fixed and addedToA by one, and added
        // or deleted by one, whether or not the statements succeeded.
        if (decide == exists) {
            window.stat(kOk, ++stats.ok);
        } else {
            window.stat(kBad, ++stats.bad);
            if (decide) {
                CreateAssociation(run.query(), prompter, target, id, run.label(), true);
                window.stat(kAdded, ++stats.added);
            } else {
                DeleteAssociation(run.query(), prompter, target, id, run.label(), true);
                window.stat(kDeleted, ++stats.deleted);
            }
            // The sub-category follows the category: it is created with an added assignment and
            // deleted with a removed one.
            run.subCategoryStep(id, decide);
            window.stat(kFixed, ++stats.fixed);
            AddToABetu(run.query(), prompter, id, true, run.label());
            window.stat(kAddedToA, ++stats.addedToA);
        }
        stats.processed = int(i + 1);
        window.stat(kProcessed, stats.processed);
    }
    return result;
}

// productId is called again before each rule, and a non-single run or an empty callback gives an
// empty id. Only a Stopped outcome ends the loop; Declined cannot occur because ask is false, and
// other failures move on to the next rule.
QVector<AssociationResult> FixAllAssociations(AppContext& ctx, bool single, const std::function<QString()>& productId)
{
    QVector<AssociationResult> results;
    for (int rule = 0; rule < AssociationRuleCount; ++rule) {
        const QString id = single && productId ? productId() : QString();
        results.append(FIXASSOC_Main(ctx, rule, false, single, id));
        if (results.last().outcome == AssociationResult::Outcome::Stopped)
            break;
    }
    return results;
}

} // namespace vornelda
