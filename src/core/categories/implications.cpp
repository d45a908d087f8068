/*
 * Builds and runs the statements behind category implications: the manager's grid query, the list
 * of main categories that can be implicated, and the load, save and delete of one implicated
 * category's rows in category_implications. A choice travels as a "name|id" string that
 * implicatedCategoryItems builds and implicatedCategoryName and implicatedCategoryId split again.
 * Load_implications maps stored trigger ids back to CategoryTree nodes by name and depth.
 * SaveImplications maps checked nodes forward to ids after deleting the old rows, so a save
 * rewrites the whole rule set. Every statement runs on the caller's Query and reports failures
 * through the Prompter.
 */
#include "core/categories/implications.h"

#include "core/base/sqlquote.h"
#include "core/categories/associationdata.h"
#include "core/categories/associationrules.h"
#include "core/categories/categories.h"
#include "core/categories/categorytree.h"
#include "core/db/connection.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {
// Runs the optional callback; an empty std::function is skipped, so callers may pass the default
// {}.
void keep(const std::function<void()>& keepAlive)
{
    if (keepAlive)
        keepAlive();
}
} // namespace

QString implicationGridStatement()
{
    // The correlated subselect turns each child id into its category name, and GROUP_CONCAT joins
    // the names per parent name, giving one grid row per implicated category.
    return u"SELECT a.impl_id, a.impl_parent_category_name, impl_parent_category_id, GROUP_CONCAT((SELECT "
           "cat_category_name FROM categories WHERE cat_id = a.impl_child_category_id) SEPARATOR \", \") AS "
           "child_categories FROM category_implications a GROUP BY a.impl_parent_category_name ORDER BY "
           "a.impl_id DESC;"_s;
}

const QStringList& implicationGridTitles()
{
    // Function-local static: it is built once on the first call, and every caller gets a reference
    // to the same list.
    static const QStringList titles = {u"ID"_s, u"Parent Category"_s, u"Parent Category ID"_s, u"Child Categories"_s};
    return titles;
}

QStringList implicatedCategoryItems(Query& query, Prompter& prompter)
{
    // "Select" always comes first, so the list is never empty, and a failed query returns just
    // this placeholder.
    QStringList items{u"Select"_s};
    if (!RunQuery(prompter, query,
                  u"SELECT cat_category_name, cat_id FROM categories WHERE cat_category_parent_id='-1' AND "
                  "cat_category_level='0' ORDER BY cat_id DESC;"_s))
        return items;
    // Each main category (parent -1, level 0) becomes an item such as "Name|12"; the bar is what
    // the two helpers below split on.
    for (query.first(); !query.eof(); query.next())
        items.append(query.value(u"cat_category_name"_s) + QLatin1Char('|') + query.value(u"cat_id"_s));
    return items;
}

QString implicatedCategoryName(const QString& item)
{
    // lastIndexOf keeps any bar inside the name: "a|b|7" gives the name "a|b". "Select" has no
    // bar, so it gives "".
    const qsizetype bar = item.lastIndexOf(QLatin1Char('|'));
    return bar < 0 ? QString() : item.left(bar);
}

QString implicatedCategoryId(const QString& item)
{
    const qsizetype bar = item.lastIndexOf(QLatin1Char('|'));
    // For "a|b|7" this is "7"; an item without a bar gives "", which SaveImplications treats as no
    // selection.
    return bar < 0 ? QString() : item.mid(bar + 1);
}

QVector<CategoryNode*> Load_implications(Query& query, Prompter& prompter, const CategoryTree& tree,
                                         const QString& implicatedId, const std::function<void()>& keepAlive)
{
    QStringList triggers;
    try {
        // A read error is reported and leaves triggers empty, so the function returns an empty
        // list rather than throwing.
        triggers = ReadImplicationChildren(query, implicatedId);
    } catch (const SqlError& e) {
        Exception_Found(prompter, e);
    }

    QVector<CategoryNode*> checked;
    const QVector<CategoryNode*> nodes = tree.nodes();
    for (const QString& trigger : std::as_const(triggers)) {
        keep(keepAlive);
        // Each trigger id is looked up on its own; a failed or empty lookup skips only that
        // trigger.
        if (!RunQuery(prompter, query,
                      u"SELECT cat_category_name, cat_category_level FROM categories WHERE cat_id="_s
                          + sqlQuote(trigger) + QLatin1Char(';')))
            continue;
        if (query.isEmpty())
            continue;
        // Record 1 is the first row, as the row loops elsewhere in these files count from 1.
        const QString name = query.value(1, u"cat_category_name"_s);
        bool isLevel = false;
        // A level that is not an integer skips the trigger, instead of letting toInt's 0 match the
        // root depth.
        const int level = query.value(1, u"cat_category_level"_s).trimmed().toInt(&isLevel);
        if (!isLevel)
            continue;
        // Several nodes may share a name and depth, and all of them are checked; contains() keeps
        // each node only once when two triggers resolve to it.
        for (CategoryNode* node : nodes)
            if (node->depth() == level && node->name() == name && !checked.contains(node))
                checked.append(node);
    }
    // In flat order, as the tree shows them.
    std::sort(checked.begin(), checked.end(),
              [&tree](const CategoryNode* a, const CategoryNode* b) { return tree.indexOf(a) < tree.indexOf(b); });
    return checked;
}

bool SaveImplications(Query& query, Prompter& prompter, const QString& item, const CategoryTree& tree,
                      const QVector<const CategoryNode*>& checked, const std::function<void()>& keepAlive)
{
    const QString name = implicatedCategoryName(item);
    const QString id = implicatedCategoryId(item);
    // Refuses the placeholder, an empty item, or an item whose bar is followed by no id.
    if (item.isEmpty() || item == QLatin1String("Select") || id.isEmpty()) {
        prompter.message(u"You haven't selected an implicated category"_s);
        return false;
    }
    if (tree.isEmpty()) {
        prompter.message(u"List of trigger categories is empty"_s);
        return false;
    }
    // The old rows go first, so the stored rules become exactly the checked nodes that resolve to
    // an id; an empty checked list clears the category's rules.
    DeleteImplications(query, prompter, id);
    for (const CategoryNode* node : checked) {
        keep(keepAlive);
        const QString child = GetCategoryIDFromNameAndLevel(query, prompter, node->name(), QString::number(node->depth()));
        // A node whose name and depth match no category comes back as "-1" and is left out.
        if (child == QLatin1String("-1"))
            continue;
        // The first value '' is the row id. An insert failure is reported but does not stop the
        // loop and does not change the true result.
        RunQuery(prompter, query,
                 u"INSERT INTO category_implications VALUES ('', "_s + sqlQuote(id) + u", "_s + sqlQuote(name)
                     + u", "_s + sqlQuote(child) + u");"_s);
    }
    return true;
}

void DeleteImplications(Query& query, Prompter& prompter, const QString& implicatedId)
{
    RunQuery(prompter, query,
             u"DELETE FROM category_implications WHERE impl_parent_category_id="_s + sqlQuote(implicatedId)
                 + QLatin1Char(';'));
}

int implicationRuleOf(const QString& implicatedName)
{
    // Only rules 8 and 9 are compared, each by the name AssociationRuleName gives it.
    for (int rule : {8, 9})
        if (implicatedName == AssociationRuleName(rule))
            return rule;
    return -1;
}

QString implicationFixQuestion()
{
    return u"Changes has been made. Do you wish to inititate a Global Association FIX for this implicated category?"_s;
}

QString implicationWithoutRuleMessage(const QString& implicatedName)
{
    return u"No Association FIX reads the implications of \""_s + implicatedName
        + u"\" (only \"Ultrabook\" and \"Üzleti laptop\" are fixed by their implications), so none was started."_s;
}

} // namespace vornelda
