/*
 * Tests the category association run, FIXASSOC_Main, and FixAllAssociations on a fixture made of
 * the three product kinds, the special categories and several HP categories tied to special ones.
 * product() inserts a row and assigns a kind, and the helpers read assignments, the marked
 * products in a_betu and the run's counters. FIXASSOC_Main takes the context, a rule number,
 * whether to ask for confirmation, whether to run on a single product, and that product's id.
 * Tests check the outcome, the product_categories rows, the statistics, the prompter's messages
 * and the progress window the run records.
 */
#include "core/catalog/associationrun.h"
#include "core/categories/categoryfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {
// Category ids of the fixture.
constexpr int Laptop = 1, Tablet = 2, Aio = 3;
// These ids must match the categories added in SetUp.
constexpr int Cheap = 10, Gamer = 13, Women = 14, I5 = 16, UltrabookId = 18, Business = 19, BySize = 20,
              TouchLaptop = 21, TouchUltrabook = 22, TouchPc = 23, Keyboard = 24;
// Category ids used as sub-categories; each is added with a special category's id as its last
// argument.
constexpr int HpWomen = 30, HpUltrabook = 31, Size15 = 32, HpTouch = 33, HpSeries = 34, Size13 = 35;
} // namespace

class AssociationRunTest : public CategoryDbTest {
protected:
    void SetUp() override
    {
        CategoryDbTest::SetUp();
        addCategory(Laptop, u"Laptop"_s, 0, u"-1"_s);
        addCategory(Tablet, u"Tablet"_s, 0, u"-1"_s);
        addCategory(Aio, u"Minden egyben PC - AIO PC"_s, 0, u"-1"_s);
        const std::pair<int, const char*> special[] = {
            {Cheap, "Laptop olcsón"},
            {11, "Laptop windows 7 rendszerrel"},
            {12, "Laptop windows 8 rendszerrel"},
            {Gamer, "Gamer laptop"},
            {Women, "Női laptopok"},
            {15, "Laptop i3 processzorral"},
            {I5, "Laptop i5 processzorral"},
            {17, "Laptop i7 processzorral"},
            {UltrabookId, "Ultrabook"},
            {Business, "Üzleti laptop"},
            {BySize, "Laptop kijelző méret szerint"},
            {TouchLaptop, "Érintőképernyős laptop"},
            {TouchUltrabook, "Érintőképernyős ultrabook"},
            {TouchPc, "Érintőképernyős pc"},
            {Keyboard, "Tablet billentyűzettel"},
        };
        for (const auto& [id, name] : special)
            addCategory(id, QString::fromUtf8(name), 0, u"-1"_s);
        addCategory(HpWomen, u"HP Női laptopok"_s, 1, QString::number(Women));
        addCategory(HpUltrabook, u"HP Ultrabook"_s, 1, QString::number(UltrabookId));
        addCategory(Size15, u"15 laptop kijelző"_s, 1, QString::number(BySize));
        addCategory(Size13, u"13 laptop kijelző"_s, 1, QString::number(BySize));
        // Stored with "õ", found by the rule's "ő" through the server's collation.
        addCategory(HpTouch, u"HP érintõképernyős laptop"_s, 1, QString::number(TouchLaptop));
        // HP Spectre is the series that the category implications in
        // ImplicationsTriggerUltrabookAndBusinessLaptop refer to as 34.
        addCategory(HpSeries, u"HP Spectre"_s, 2, u"40"_s);
    }

    // A product with the given columns; it is a laptop unless `kind` says otherwise.
    void product(int id, const QList<std::pair<const char*, QString>>& columns, int kind = Laptop)
    {
        // Default columns are the id, a serial "S<id>" and maker HP, which makes the product shown
        // in the progress window "S<id>/HP".
        QStringList names = {u"id"_s, u"sorszam"_s, u"gyarto"_s};
        QStringList values = {QString::number(id), sqlQuote(u"S%1"_s.arg(id)), sqlQuote(u"HP"_s)};
        for (const auto& [column, value] : columns) {
            // A column that is already present replaces its default value instead of being added
            // twice.
            const qsizetype at = names.indexOf(QString::fromLatin1(column));
            if (at >= 0) {
                values[at] = sqlQuote(value);
            } else {
                names.append(QString::fromLatin1(column));
                values.append(sqlQuote(value));
            }
        }
        db->exec(u"INSERT INTO laptop_adatbazis ("_s + names.join(u", "_s) + u") VALUES ("_s
                 + values.join(u", "_s) + u");"_s);
        // A kind of 0 or less leaves the product without a type category.
        if (kind > 0)
            assign(QString::number(id), QString::number(kind));
    }
    bool assigned(int productId, int category)
    {
        return assignedTo(QString::number(productId)).contains(QString::number(category));
    }
    QStringList markedA()
    {
        Query q(db->connection());
        q.exec(u"SELECT a_product_id FROM a_betu ORDER BY a_product_id;"_s);
        QStringList ids;
        for (q.first(); !q.eof(); q.next())
            ids << q.value(0);
        return ids;
    }
    static QStringList counters(const AssociationStatistics& s)
    {
        // The order is total, processed, ok, bad, fixed, addedToA, added, deleted.
        return {QString::number(s.total), QString::number(s.processed), QString::number(s.ok),
                QString::number(s.bad),   QString::number(s.fixed),     QString::number(s.addedToA),
                QString::number(s.added), QString::number(s.deleted)};
    }
};

TEST_F(AssociationRunTest, AddsTheMissingAndRemovesTheWrongWithTheSubCategory)
{
    // Rule 4 is "Női laptopok": a laptop counts as coloured when its type has an upper-case colour
    // suffix.
    product(1, {{"tipus", u"K53-HOT_PINK"_s}});                   // coloured, not assigned yet
    product(2, {{"tipus", u"K53-pink"_s}});                       // lower case is no colour
    product(3, {{"tipus", u"K53-RED"_s}});                        // right already
    product(4, {{"tipus", u"K53-BLUE"_s}}, Tablet);               // coloured, but a tablet
    assign(u"2"_s, QString::number(Women));
    assign(u"2"_s, QString::number(HpWomen));
    assign(u"3"_s, QString::number(Women));

    // Runs rule 4 without confirmation over all products.
    const AssociationResult r = FIXASSOC_Main(*ctx, 4, false, false, QString());
    EXPECT_EQ(r.outcome, AssociationResult::Outcome::Done);
    // Products 3 and 4 are ok; 1 and 2 are bad and fixed. Added and deleted count products, not
    // rows: product 2 loses two assignments, yet deleted is 1.
    EXPECT_EQ(counters(r.statistics), (QStringList{u"4"_s, u"4"_s, u"2"_s, u"2"_s, u"2"_s, u"2"_s, u"1"_s, u"1"_s}));
    EXPECT_TRUE(assigned(1, Women));
    EXPECT_TRUE(assigned(1, HpWomen));
    EXPECT_FALSE(assigned(2, Women));
    EXPECT_FALSE(assigned(2, HpWomen));
    EXPECT_TRUE(assigned(3, Women));
    EXPECT_FALSE(assigned(3, HpWomen)); // an assignment that was right is left as it is
    EXPECT_FALSE(assigned(4, Women));
    // Only the changed products are marked, once each.
    EXPECT_EQ(markedA(), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();

    // The products are visited newest first and the last one shows in the window.
    EXPECT_EQ(r.statistics.currentProduct, u"S1/HP"_s);
    ASSERT_EQ(progress.windows.size(), 1u);
    const auto& w = *progress.windows[0];
    EXPECT_EQ(w.kind, u"association"_s);
    EXPECT_EQ(w.titles.last(), u"Association Progress Window (Női laptopok)"_s);
    EXPECT_TRUE(w.captions.contains(u"status=Itherating through Products..."_s));
    EXPECT_TRUE(w.captions.contains(u"Associations BAD:=2"_s));
    // The insert for product 1 into category 14 is shown as it runs.
    EXPECT_TRUE(w.captions.contains(u"Running Query:=INSERT INTO product_categories VALUES ('', '0', '1', '14');"_s));
    EXPECT_EQ(w.percents.last(), 100);

    // A second run finds everything right.
    const AssociationResult again = FIXASSOC_Main(*ctx, 4, false, false, QString());
    // Nothing is left to fix: all four products are ok.
    EXPECT_EQ(counters(again.statistics), (QStringList{u"4"_s, u"4"_s, u"4"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
}

TEST_F(AssociationRunTest, RuleConditionsOnProductRows)
{
    struct Case {
        int rule;
        int category;
        int kind;
        QList<std::pair<const char*, QString>> columns;
        bool belongs;
    };
    const Case cases[] = {
        {1, 11, Laptop, {{"operacios_rendszer", u"1|1|Windows 7 Home Premium|1"_s}}, true},
        {1, 11, Laptop, {{"operacios_rendszer", u"1|1|Windows 8|1"_s}}, false},
        {2, 12, Laptop, {{"operacios_rendszer", u"1|1|WINDOWS 8 Pro|1"_s}}, true},
        {2, 12, Tablet, {{"operacios_rendszer", u"1|1|Windows 8|1"_s}}, false},
        {3, Gamer, Laptop,
         {{"processzor", u"Intel|Core i7-3610QM|"_s}, {"grafikus_kartya", u"1|nVidia|GT 650M|2GB|GDDR5||1"_s},
          {"kijelzo", u"15.6|FHD"_s}},
         true},
        {3, Gamer, Laptop,
         {{"processzor", u"Intel|Core i7-3610QM|"_s}, {"grafikus_kartya", u"1|nVidia|GT 650M|2GB|GDDR5||1"_s},
          {"kijelzo", u"14|HD"_s}, {"tipusmegnevezes", u"Alienware M14x"_s}},
         true},
        {3, Gamer, Laptop,
         {{"processzor", u"Intel|Core i7-3610QM|"_s},
          {"grafikus_kartya", u"1|nVidia|GT 650M|2GB|GDDR5||1^2|Intel"_s}, {"kijelzo", u"15.6|FHD"_s}},
         false},
        {6, I5, Laptop, {{"processzor", u"Intel|Core i5-2410M|2.30GHz"_s}}, true},
        {6, I5, Laptop, {{"processzor", u"AMD|Core i5|"_s}}, false},
        {11, TouchLaptop, Laptop, {{"kijelzo", u"13.3|HD|1366x768|1|0|1|"_s}}, true},
        {13, TouchPc, Aio, {{"kijelzo", u"23|FHD|1920x1080|1|0|1|"_s}}, true},
        {13, TouchPc, Laptop, {{"kijelzo", u"23|FHD|1920x1080|1|0|1|"_s}}, false},
        {14, Keyboard, Tablet, {{"billentyuzet", u"1|Dokkoló billentyűzet|1"_s}}, true},
        {14, Keyboard, Tablet, {{"billentyuzet", u"0||0"_s}}, false},
    };
    // Each case inserts a fresh product from id 101 upward and runs the rule on that product
    // alone, so earlier cases cannot affect it.
    int id = 100;
    for (const Case& c : cases) {
        ++id;
        product(id, c.columns, c.kind);
        const AssociationResult r = FIXASSOC_Main(*ctx, c.rule, false, true, QString::number(id));
        EXPECT_EQ(r.outcome, AssociationResult::Outcome::Done);
        EXPECT_EQ(r.statistics.total, 1);
        EXPECT_EQ(assigned(id, c.category), c.belongs) << "rule " << c.rule << " product " << id;
    }
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();
}

TEST_F(AssociationRunTest, DisplaySizeKeepsItsBucket)
{
    // A decimal comma is read like a point, which puts product 1 in the 15-inch bucket.
    product(1, {{"kijelzo", u"15,6|HD|1366x768|1|0|0|"_s}});
    // Sizes 19 and 10.1 fall outside every bucket, so these products are not added to BySize.
    product(2, {{"kijelzo", u"19|HD"_s}});
    product(3, {{"kijelzo", u"10.1|HD"_s}});
    // Product 4 is already right, so nothing changes for it and its 13-inch bucket is not added
    // either.
    product(4, {{"kijelzo", u"13.3\"|HD"_s}});
    assign(u"4"_s, QString::number(BySize)); // right: nothing changes, the bucket is not added
    // An unreadable size: the existing BySize assignment is removed and the problem is reported.
    product(5, {{"kijelzo", u"tizenöt|HD"_s}});
    assign(u"5"_s, QString::number(BySize));

    const AssociationResult r = FIXASSOC_Main(*ctx, 10, false, false, QString());
    EXPECT_TRUE(assigned(1, BySize));
    EXPECT_TRUE(assigned(1, Size15));
    EXPECT_FALSE(assigned(2, BySize));
    EXPECT_FALSE(assigned(3, BySize));
    EXPECT_TRUE(assigned(4, BySize));
    EXPECT_FALSE(assigned(4, Size13));
    // An unreadable size is reported with the rule's statement and counts as not belonging; the
    // size's sub-category step is skipped with the same report.
    EXPECT_FALSE(assigned(5, BySize));
    ASSERT_EQ(prompter.messages.size(), 2);
    EXPECT_TRUE(prompter.messages[0].startsWith(
        u"Error in Query: \r\rSELECT kijelzo FROM laptop_adatbazis WHERE id='5';"_s))
        << prompter.messages[0].toStdString();
    // Product 1 was added and product 5 removed; both are marked.
    EXPECT_EQ(r.statistics.added, 1);
    EXPECT_EQ(r.statistics.deleted, 1);
    EXPECT_EQ(markedA(), (QStringList{u"1"_s, u"5"_s}));
}

TEST_F(AssociationRunTest, ImplicationsTriggerUltrabookAndBusinessLaptop)
{
    // Each row names a category id and its name, then the series id (34) that triggers it.
    db->exec(u"INSERT INTO category_implications VALUES ('', '18', 'Ultrabook', '34'), "
             "('', '19', 'Üzleti laptop', '34');"_s);
    product(1, {});
    assign(u"1"_s, QString::number(HpSeries)); // in a triggering series
    product(2, {});
    assign(u"2"_s, QString::number(UltrabookId)); // in Ultrabook without a trigger
    assign(u"2"_s, QString::number(HpUltrabook));

    // Product 1 gains Ultrabook and its HP sub-category through the series; product 2 has no
    // trigger and loses both.
    const AssociationResult ultrabook = FIXASSOC_Main(*ctx, 8, false, false, QString());
    EXPECT_EQ(ultrabook.outcome, AssociationResult::Outcome::Done);
    EXPECT_TRUE(assigned(1, UltrabookId));
    EXPECT_TRUE(assigned(1, HpUltrabook));
    EXPECT_FALSE(assigned(2, UltrabookId));
    EXPECT_FALSE(assigned(2, HpUltrabook));

    FIXASSOC_Main(*ctx, 9, false, false, QString());
    EXPECT_TRUE(assigned(1, Business));
    EXPECT_FALSE(assigned(2, Business));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();
}

TEST_F(AssociationRunTest, CheapLaptopByTheHungarianPrice)
{
    // The Hungarian tax rate of 27% is used to price products that have no fixed price.
    db->exec(u"INSERT INTO taxes VALUES ('', 'hu', '27');"_s);
    product(1, {});
    product(2, {});
    product(3, {}, Tablet);
    product(4, {{"uj_netto_darabar", u"50000"_s}}); // calculated: 63500, ninety ending 63590
    db->exec(u"INSERT INTO product_valuta VALUES ('', '0', '4', 'HUF');"_s);
    // Fixed Hungarian prices: 100000 is cheap, 100001 is not, and product 3 is a tablet, so its
    // low price does not matter.
    db->exec(u"INSERT INTO fix_arak (fix_product_id, fix_product_type_id, fix_ar_hu, fix_ar_sk, fix_ar_cz) VALUES "
             "('1', '0', '100000', '0', '0'), ('2', '0', '100001', '0', '0'), ('3', '0', '100', '0', '0');"_s);
    // Rule 0 is the cheap-laptop rule.
    FIXASSOC_Main(*ctx, 0, false, false, QString());
    EXPECT_TRUE(assigned(1, Cheap));
    EXPECT_FALSE(assigned(2, Cheap));
    EXPECT_FALSE(assigned(3, Cheap));
    EXPECT_TRUE(assigned(4, Cheap));
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();

    // A fixed price that is not a whole number stops the run.
    db->exec(u"UPDATE fix_arak SET fix_ar_hu='99990.5' WHERE fix_product_id='2';"_s);
    // Products are visited 4, 3, 2, so the run stops at product 2 after two products were
    // processed.
    const AssociationResult r = FIXASSOC_Main(*ctx, 0, false, false, QString());
    EXPECT_EQ(r.outcome, AssociationResult::Outcome::Stopped);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains(u"99990.5"_s)) << prompter.messages[0].toStdString();
    EXPECT_EQ(r.statistics.processed, 2); // products 4 and 3 were done
}

TEST_F(AssociationRunTest, UnknownRuleChangesNothing)
{
    // Rule 15 has no category, and the run reports "ismeretlen" as the category it could not find.
    addCategory(90, u"ismeretlen"_s, 0, u"-1"_s);
    product(1, {});
    assign(u"1"_s, u"90"_s);
    const AssociationResult r = FIXASSOC_Main(*ctx, 15, false, false, QString());
    EXPECT_EQ(r.outcome, AssociationResult::Outcome::CategoryNotFound);
    EXPECT_EQ(r.categoryName, u"ismeretlen"_s);
    EXPECT_EQ(prompter.messages,
              QStringList{u"Cant find ID for category: ismeretlen\r\rPress OK to terminate process"_s});
    // The existing assignment is left alone and nothing is marked.
    EXPECT_TRUE(assigned(1, 90));
    EXPECT_TRUE(markedA().isEmpty());
    EXPECT_EQ(progress.windows[0]->titles.last(), u"Association Progress Window (ismeretlen)"_s);
}

TEST_F(AssociationRunTest, MissingCategoryEndsTheRun)
{
    // Removing category 19 ("Üzleti laptop") makes rule 9 end with CategoryNotFound.
    db->exec(u"DELETE FROM categories WHERE cat_id=19;"_s);
    product(1, {});
    const AssociationResult r = FIXASSOC_Main(*ctx, 9, false, false, QString());
    EXPECT_EQ(r.outcome, AssociationResult::Outcome::CategoryNotFound);
    EXPECT_EQ(prompter.messages,
              QStringList{u"Cant find ID for category: Üzleti laptop\r\rPress OK to terminate process"_s});
}

TEST_F(AssociationRunTest, SingleProductWithConfirmation)
{
    product(1, {{"kijelzo", u"13.3|HD|1366x768|1|0|1|"_s}});
    product(2, {{"kijelzo", u"13.3|HD|1366x768|1|0|1|"_s}});

    // Answering no ends the run before any progress window opens and before anything changes.
    prompter.answerNo();
    const AssociationResult declined = FIXASSOC_Main(*ctx, 11, true, true, u"1"_s);
    EXPECT_EQ(declined.outcome, AssociationResult::Outcome::Declined);
    EXPECT_TRUE(progress.windows.empty());
    EXPECT_FALSE(assigned(1, TouchLaptop));

    prompter.answerYes();
    // The question is the same even for a single product; product 2 has the same display but was
    // not named, so it stays unassigned.
    const AssociationResult r = FIXASSOC_Main(*ctx, 11, true, true, u"1"_s);
    EXPECT_EQ(prompter.questions.last(), u"Do you wish to initiate a full scale Category association fix?"_s);
    EXPECT_EQ(r.statistics.total, 1);
    EXPECT_TRUE(assigned(1, TouchLaptop));
    EXPECT_TRUE(assigned(1, HpTouch));
    EXPECT_FALSE(assigned(2, TouchLaptop));
}

TEST_F(AssociationRunTest, MissingProductLosesItsAssignment)
{
    // Product 999 has no row, yet its assignment exists: the run reports the missing product,
    // removes the assignment and counts one deletion.
    assign(u"999"_s, QString::number(TouchUltrabook));
    const AssociationResult r = FIXASSOC_Main(*ctx, 12, false, true, u"999"_s);
    EXPECT_EQ(prompter.messages, QStringList{u"Can't find product width ID: 999"_s});
    EXPECT_FALSE(assigned(999, TouchUltrabook));
    EXPECT_EQ(r.statistics.deleted, 1);
    EXPECT_EQ(r.statistics.currentProduct, QString());
}

TEST_F(AssociationRunTest, FixAllRunsEveryRuleInOrder)
{
    product(1, {{"processzor", u"Intel|Core i5-2410M|"_s}, {"kijelzo", u"15.6|HD|1366x768|1|0|0|"_s}});
    // Runs rules 0 to 14 in order, each in its own progress window, on the product whose id the
    // callback returns.
    const QVector<AssociationResult> results = FixAllAssociations(*ctx, true, [] { return u"1"_s; });
    ASSERT_EQ(results.size(), 15);
    for (int rule = 0; rule < 15; ++rule)
        EXPECT_EQ(results[rule].rule, rule);
    EXPECT_EQ(progress.windows.size(), 15u);
    EXPECT_TRUE(assigned(1, I5));
    EXPECT_TRUE(assigned(1, BySize));
    EXPECT_TRUE(assigned(1, Size15));
    // Several rules changed product 1, yet it is marked only once.
    EXPECT_EQ(markedA(), QStringList{u"1"_s});
}

TEST_F(AssociationRunTest, AnIdSpelledOtherwiseIsReadAsTheServerReadsIt)
{
    product(7, {{"kijelzo", u"13.3|HD|1366x768|1|0|1|"_s}});
    // "07" reaches product 7, as the server's numeric comparison would.
    const AssociationResult r = FIXASSOC_Main(*ctx, 11, false, true, u"07"_s);
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join(u"\n"_s).toStdString();
    EXPECT_EQ(r.statistics.currentProduct, u"S7/HP"_s);
}
