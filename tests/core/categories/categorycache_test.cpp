/*
 * Checks that CategoryCache gives the same main, second and third categories and product tree as
 * the routines that run statements per call. It also checks that a batch needs few statements,
 * that sqlIntegerValue reads id text as the server reads it against an integer key, and that the
 * demo catalogue agrees both ways. makeCatalogue builds seeded random catalogues full of irregular
 * rows. direct and cached gather the same four answers in the two ways for comparison.
 */
#include "core/categories/categories.h"
#include "core/categories/categorycache.h"
#include "core/categories/categoryloader.h"
#include "categoryfixture.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// The four answers for one product; the tree is kept as its dump text so it can be compared.
struct Answers {
    QString main, second, third, tree;
};

} // namespace

class CategoryCacheTest : public CategoryDbTest {
protected:
    // A catalogue with the awkward cases: names repeated on a level, children of missing
    // or repeated parents, kinds in several spellings, assignments to '-1' and to missing
    // categories, assignments twice, manufacturers with blanks and in lower case, products
    // without a row, parent ids and levels written with blanks.
    void makeCatalogue(quint32 seed)
    {
        // Seeded, so each seed builds the same catalogue on every run.
        QRandomGenerator random(seed);
        const QStringList kinds = {"Laptop", "Tablet", "asztali", "Minden egyben PC - AIO PC", "LAPTOP",
                                   "Laptop olcsón", "Gamer laptop"};
        const QStringList makers = {"HP", "ASUS", "Acer", "Dell"};
        int id = 1;
        QList<int> levelOne, levelZero;
        for (const QString& kind : kinds) {
            // Seven level-0 rows: the kinds, a second spelling of one, and names that are not
            // kinds.
            addCategory(id, kind, 0, u"-1"_s);
            levelZero << id++;
        }
        for (const QString& maker : makers) {
            for (int k = 0; k < 3; ++k) {
                // Every maker gets a level-1 category under each of the first three kinds.
                const QString kind = kinds[k];
                QString parent = QString::number(levelZero[k]);
                if (random.bounded(6) == 0)
                    parent = QLatin1Char(' ') + parent; // still the same parent for the server
                if (random.bounded(10) == 0)
                    parent = u"77"_s; // no such category
                addCategory(id, maker + QLatin1Char(' ') + kind, 1, parent);
                levelOne << id++;
            }
        }
        // A second "HP Laptop" under Tablet, and a level written as '1 '.
        addCategory(id, u"HP Laptop"_s, 1, QString::number(levelZero[1]));
        levelOne << id++;
        // Written directly so that the level text keeps its trailing blank.
        db->exec(u"INSERT INTO categories VALUES (%1, 'Dell Extra', '1 ', '1');"_s.arg(id));
        levelOne << id++;
        QList<int> levelTwo;
        for (int i = 0; i < 30; ++i) {
            const int parent = levelOne[random.bounded(levelOne.size())];
            const QString maker = makers[random.bounded(makers.size())];
            // About a third of names use the lowered maker, to exercise maker removal regardless
            // of case.
            const QString name = (random.bounded(3) == 0 ? maker.toLower() : maker) + u" Series "_s
                + QString::number(random.bounded(12));
            addCategory(id, name, 2, QString::number(parent));
            levelTwo << id++;
        }
        for (int i = 0; i < 10; ++i) {
            addCategory(id, u"Model "_s + QString::number(i), 3,
                        QString::number(levelTwo[random.bounded(levelTwo.size())]));
            ++id;
        }
        // Ids start at 1 and id ends one past the last used, so this is the number of categories.
        const int categories = id - 1;

        const QStringList stored = {"HP", " hp ", "ASUS", "", "Dell", "Acer", "acer"};
        for (int p = 1; p <= 60; ++p) {
            // Every 13th product (13, 26, 39, 52) gets no product row.
            if (p % 13 != 0)
                addProduct(p, stored[random.bounded(stored.size())]);
            const int count = random.bounded(7);
            for (int a = 0; a < count; ++a) {
                // pick runs from 0 to categories + 2. Values below categories name a real id,
                // categories itself gives '-1', and categories + 1 gives the missing id 999.
                const int pick = random.bounded(categories + 3);
                QString cat = pick < categories ? QString::number(pick + 1)
                                                : (pick == categories ? u"-1"_s : u"999"_s);
                if (random.bounded(15) == 0)
                    cat = QLatin1Char(' ') + cat;
                assign(QString::number(p), cat);
            }
            // Most products get a whole path, as the manager assigns them.
            if (random.bounded(3) != 0) {
                const int k = random.bounded(3);
                assign(QString::number(p), QString::number(levelZero[k]));
                assign(QString::number(p), QString::number(levelOne[random.bounded(levelOne.size())]));
                assign(QString::number(p), QString::number(levelTwo[random.bounded(levelTwo.size())]));
            }
        }
    }

    Answers direct(const QString& id)
    {
        Query q(*ctx->connection());
        Answers a;
        a.main = GetMainCategory(q, prompter, id);
        a.second = GetSecondMainCategory(q, prompter, id);
        a.third = GetThirdCategory(q, prompter, id);
        CategoryTree tree;
        // The tree is loaded in product mode for the same id, as the cache's productTree supplies
        // it.
        LoadCategoryTree(*ctx->connection(), prompter, tree, CategoryModeProduct, id);
        a.tree = tree.dump();
        return a;
    }

    Answers cached(CategoryCache& cache, const QString& id)
    {
        Answers a;
        a.main = cache.mainCategory(id);
        a.second = cache.secondMainCategory(id);
        a.third = cache.thirdCategory(id);
        a.tree = cache.productTree(id).dump();
        return a;
    }
};

TEST_F(CategoryCacheTest, GivesTheSameAnswersAsTheStatementPerCallRoutines)
{
    for (quint32 seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // Tables are emptied per seed so each catalogue stands alone.
        db->exec(u"DELETE FROM categories; DELETE FROM product_categories; DELETE FROM laptop_adatbazis;"_s);
        makeCatalogue(seed);
        QStringList ids;
        // Descending ids, then a repeated "5" and the missing 9999, make up the list the cache is
        // built with.
        for (int p = 60; p >= 1; --p)
            ids << QString::number(p);
        ids << u"5"_s << u"9999"_s;
        std::map<QString, Answers> expected;
        int kinds = 0, lines = 0, deep = 0;
        // "12 " and "4000" are left out of that list so the cache must answer products it was not
        // given.
        for (const QString& id : ids + QStringList{u"12 "_s, u"4000"_s}) {
            expected[id] = direct(id);
            kinds += !expected[id].main.isEmpty();
            lines += !expected[id].third.isEmpty();
            // Indented lines in the dump mark deeper tree levels; they are counted so the guards
            // below can require some.
            deep += expected[id].tree.count(u"\n    "_s);
        }
        // The catalogue does exercise what it should.
        EXPECT_GT(kinds, 15);
        EXPECT_GT(lines, 3);
        EXPECT_GT(deep, 3);

        // Batch sizes 1, 7 and 500: one product per batch, uneven batches, and all in one.
        for (int batch : {1, 7, 500}) {
            SCOPED_TRACE(batch);
            // Each cache is built with the same list, so only the batch size changes between runs.
            CategoryCache cache(*ctx->connection(), prompter, ids, batch);
            // In run order, then out of order and products outside the run's list.
            for (const QString& id : ids + QStringList{u"3"_s, u"12 "_s, u"4000"_s}) {
                const Answers a = cached(cache, id);
                const Answers& e = expected[id];
                EXPECT_EQ(a.main, e.main) << id.toStdString();
                EXPECT_EQ(a.second, e.second) << id.toStdString();
                EXPECT_EQ(a.third, e.third) << id.toStdString();
                EXPECT_EQ(a.tree, e.tree) << id.toStdString();
            }
        }
    }
    EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(CategoryCacheTest, ABatchCostsAFewStatements)
{
    makeCatalogue(7);
    QStringList ids;
    for (int p = 1; p <= 60; ++p)
        ids << QString::number(p);
    CategoryCache cache(*ctx->connection(), prompter, ids, 25);
    // Reset after construction, so only the lookups below are counted.
    ctx->counter()->reset();
    for (const QString& id : ids) {
        cache.mainCategory(id);
        cache.secondMainCategory(id);
        cache.categoryPaths(id, u"/"_s);
    }
    // The category names once, the assignments once per batch of 25.
    EXPECT_EQ(ctx->counter()->count(), 1 + 3);

    ctx->counter()->reset();
    for (const QString& id : ids)
        cache.thirdCategory(id);
    // Per batch the manufacturers; per manufacturer spelling (6) and kind (4 and none) at
    // most two lookups, however many products share them.
    EXPECT_LE(ctx->counter()->count(), 3 + 6 * 5 * 2);
}

TEST_F(CategoryCacheTest, IdsAreReadAsTheServerReadsThemAgainstAnIntegerKey)
{
    for (int i = 1; i <= 12; ++i)
        addCategory(i, u"c"_s + QString::number(i), 0, u"-1"_s);
    // Each text is run through sqlIntegerValue and also compared by the server to cat_id; both
    // must agree on whether ids 1 to 12 match.
    const QStringList texts = {"5", " 5", "5abc", "5.0", "5.5", "", "abc", "-1", "1e1", "+5", "0005", " 5 ", "5e", ".5e1",
                               "10.", "1e", "12x3"};
    for (const QString& text : texts) {
        const std::optional<qint64> value = sqlIntegerValue(text);
        const bool inTable = value && *value >= 1 && *value <= 12;
        const QString server = db->scalar(u"SELECT COUNT(*) FROM categories WHERE cat_id="_s + sqlQuote(text)
                                          + QLatin1Char(';'));
        EXPECT_EQ(server.toStdString(), inTable ? "1" : "0") << "'" << text.toStdString() << "'";
    }
    EXPECT_EQ(sqlIntegerValue(u" 5"_s), 5);
    EXPECT_EQ(sqlIntegerValue(u"5.5"_s), std::nullopt);
    // Text with no leading number reads as 0, while a non-integer value like 5.5 gives nullopt,
    // since no integer key equals it.
    EXPECT_EQ(sqlIntegerValue(u"abc"_s), 0);
}

TEST_F(CategoryCacheTest, TheDemoCatalogueReadsTheSameBothWays)
{
    // The demo data replaces the seeded catalogue; ids are taken newest first.
    db->loadDemo();
    QStringList ids;
    {
        Query q(*ctx->connection());
        q.exec(u"SELECT id FROM laptop_adatbazis ORDER BY id DESC;"_s);
        // Record numbers run from 1 to recordCount.
        for (int r = 1; r <= q.recordCount(); ++r)
            ids << q.value(r, u"id"_s);
    }
    ASSERT_FALSE(ids.isEmpty());
    CategoryCache cache(*ctx->connection(), prompter, ids, 10);
    int withPaths = 0;
    for (const QString& id : ids) {
        const Answers e = direct(id);
        const Answers a = cached(cache, id);
        EXPECT_EQ(a.main, e.main) << id.toStdString();
        EXPECT_EQ(a.second, e.second) << id.toStdString();
        EXPECT_EQ(a.third, e.third) << id.toStdString();
        EXPECT_EQ(a.tree, e.tree) << id.toStdString();
        withPaths += !e.tree.isEmpty();
    }
    // At least one demo product must have a path, or equal empty trees would prove nothing.
    EXPECT_GT(withPaths, 0);
    EXPECT_TRUE(prompter.messages.isEmpty());
}
