/*
 * Checks the category inference. IsBusinessLaptop is tried on a table of maker and name pairs.
 * InferProductCategories runs against a Product-mode session for product "100", over a fixed set
 * of categories and one stored laptop row with its currency and exchange rate. SetUp seeds the
 * categories and the laptop row. session() builds and loads a CategoryManagerSession, so each
 * inference starts from the assignments read from the database. Results are judged by the messages
 * the prompter collects and by the category ids written to product_categories for "100".
 */
#include "core/categories/categoryinference.h"
#include "core/categories/categorymanagersession.h"
#include "categoryfixture.h"

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

TEST(CategoryInference, BusinessLaptopWords)
{
    // Each case pairs a maker and a product name with the expected answer. The lowercase "hp" row
    // expects true, so the maker is matched regardless of case. "Pro P53E" and "Pro53" under the
    // same maker expect opposite answers. Empty makers and empty names, and ThinkPad and Latitude
    // names, all expect false.
    struct Case {
        const char* maker;
        const char* name;
        bool business;
    } cases[] = {
        {"HP", "HP ProBook 4530s", true},    {"hp", "EliteBook 8460p", true},  {"ACER", "TravelMate P243", true},
        {"Sony", "VAIO SV-S1311", true},     {"TOSHIBA", "Tecra R850", true}, {"HP", "Pavilion g6", false},
        {"Lenovo", "ThinkPad B570", false},  {"HP", "", false},               {"", "ProBook", false},
        {"ASUS", "Pro P53E", true},          {"ASUS", "Pro53", false},        {"DELL", "Latitude E6420", false},
    };
    // The maker and name are streamed into the failure message, so a failing row can be told apart
    // from the others.
    for (const Case& c : cases)
        EXPECT_EQ(IsBusinessLaptop(QString::fromUtf8(c.maker), QString::fromUtf8(c.name)), c.business)
            << c.maker << " " << c.name;
}

class CategoryInferenceTest : public CategoryDbTest {
protected:
    // Seeds thirteen categories. "Laptop" > "HP Laptop" > "HP Spectre" and "Ultrabook" > "HP
    // Ultrabook" are the branches. The other main categories are matched against the product's
    // data. Product 100 is HP "Spectre 13" with pipe-separated processor, display, disk and
    // graphics fields and a net price of '300'. It is linked to EUR, with an EUR to HUF rate of
    // 300.
    void SetUp() override
    {
        CategoryDbTest::SetUp();
        addCategory(1, u"Laptop"_s, 0, u"-1"_s);
        addCategory(2, u"HP Laptop"_s, 1, u"1"_s);
        addCategory(3, u"HP Spectre"_s, 2, u"2"_s);
        addCategory(4, u"Ultrabook"_s, 0, u"-1"_s);
        addCategory(5, u"HP Ultrabook"_s, 1, u"4"_s);
        addCategory(6, u"Laptop i5 processzorral"_s, 0, u"-1"_s);
        addCategory(7, u"Laptop kijelző méret szerint"_s, 0, u"-1"_s);
        addCategory(8, u"13 laptop kijelző"_s, 1, u"7"_s);
        addCategory(9, u"Laptop olcsón"_s, 0, u"-1"_s);
        addCategory(10, u"Laptop SSD-vel"_s, 0, u"-1"_s);
        addCategory(11, u"Érintőképernyős laptop"_s, 0, u"-1"_s);
        addCategory(12, u"HP érintõképernyős laptop"_s, 1, u"11"_s);
        addCategory(13, u"Gamer laptop"_s, 0, u"-1"_s);
        db->exec(u"INSERT INTO laptop_adatbazis (id, gyarto, nev, processzor, kijelzo, merevlemez, grafikus_kartya, "
                 "uj_netto_darabar, kedvezmenyek, tobbletnyeresegek) VALUES (100, 'HP', 'Spectre 13', "
                 "'Intel|Core i5-3317U|', '13.3|HD|1366x768|1|0|1|', '1|128 GB|SSD||1', '1|Intel|HD 4000|||', "
                 "'300', '0|0|0', '0|0|0');"
                 "INSERT INTO product_valuta VALUES ('', '0', '100', 'EUR');"
                 "INSERT INTO exchange_rates (er_from, er_to, er_value) VALUES ('EUR', 'HUF', '300');"_s);
    }
    // With withInfo, the info8 that ReadStoredCategoryInfo reads for "100" is passed in; otherwise
    // an empty info8 is passed. load() runs before the session is returned, so both trees are
    // filled.
    std::unique_ptr<CategoryManagerSession> session(bool withInfo = true)
    {
        Query q(db->connection());
        auto s = std::make_unique<CategoryManagerSession>(
            *ctx, CategoryManagerSession::Mode::Product, u"100"_s,
            withInfo ? ReadStoredCategoryInfo(q, prompter, u"100"_s) : info8{});
        s->load();
        return s;
    }
};

TEST_F(CategoryInferenceTest, UltrabookFromTheStoredRecord)
{
    // Given the stored record as cat_info, or given none, the inference comes out the same.
    for (bool withInfo : {true, false}) {
        // Clearing the assignments and the messages on each pass keeps the second pass from seeing
        // what the first one wrote.
        db->exec(u"DELETE FROM product_categories;"_s);
        prompter.messages.clear();
        auto s = session(withInfo);
        // val holds the currency only when the stored record was read: "EUR" from product_valuta,
        // otherwise empty.
        EXPECT_EQ(s->cat_info().val, withInfo ? u"EUR"_s : QString());
        // The type is given both by index (4) and by text ("Ultrabook"), and "Spectre" is the
        // product line.
        const auto assigned = InferProductCategories(*s, 4, u"Ultrabook"_s, u"Spectre"_s);
        EXPECT_EQ(prompter.messages, QStringList{u"VÉGEZTEM!\r\rAzért még ellenõrizd Te is!"_s});
        ASSERT_FALSE(assigned.isEmpty());
        EXPECT_EQ(assigned.first()->name(), u"HP Spectre"_s);
        // 300 EUR x 300 x 1.27 = 114300 -> 114390: cheap by the editor's test.
        QStringList ids = assignedTo(u"100"_s);
        // Ids come back as strings, so they are sorted as numbers; plain string order would put
        // "10" before "2".
        std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        // Every category except 13 ("Gamer laptop") is expected, and the list is the same whether
        // or not the stored info was passed.
        EXPECT_EQ(ids, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"10"_s,
                                    u"11"_s, u"12"_s}));
        EXPECT_TRUE(s->assignedCategories().find(u"HP Spectre"_s, 2));
    }
}

// A type index of 0 with "Select Type" and an empty product line each stop with the same message.
// A product line with no category stops with a message naming the path it looked for, "Laptop/HP
// Laptop/HP Envy". None of the three calls writes a row.
TEST_F(CategoryInferenceTest, StopsWithoutTypeOrProductLine)
{
    auto s = session();
    InferProductCategories(*s, 0, u"Select Type"_s, u"Spectre"_s);
    InferProductCategories(*s, 1, u"Laptop"_s, QString());
    InferProductCategories(*s, 1, u"Laptop"_s, u"Envy"_s);
    EXPECT_EQ(prompter.messages,
              (QStringList{u"Elõször válassz ki egy kategóriát!"_s, u"Elõször válassz ki egy kategóriát!"_s,
                           u"Elõször létre kell hoznod ezt a kategóriát manuálisan mert nem találom a lentebbi "
                           "listában\r\rURL: Laptop/HP Laptop/HP Envy"_s}));
    EXPECT_TRUE(assignedTo(u"100"_s).isEmpty());
}

TEST_F(CategoryInferenceTest, AnUnreadablePriceStopsAndKeepsWhatWasAssigned)
{
    // 'sok' cannot be read as a price, so the inference stops at the price step.
    db->exec(u"UPDATE laptop_adatbazis SET uj_netto_darabar='sok' WHERE id=100;"_s);
    auto s = session();
    InferProductCategories(*s, 1, u"Laptop"_s, u"Spectre"_s);
    // Exactly one message is expected, and it must quote the unreadable value.
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains(u"sok"_s)) << prompter.messages[0].toStdString();
    const QStringList ids = assignedTo(u"100"_s);
    EXPECT_TRUE(ids.contains(u"3"_s));  // the product line
    EXPECT_TRUE(ids.contains(u"12"_s)); // touch screen came before the price
    EXPECT_FALSE(ids.contains(u"6"_s)); // the processor came after it
}
