/*
 * Works out which categories a product belongs to from its specification texts and assigns them in
 * the Category Manager session. InferProductCategories first locates the product-line node
 * (manufacturer plus sub-category, at depth 2), clears the current assignments and assigns that
 * line. It then runs type-specific rules. Each rule builds a category name, either fixed or
 * derived from the manufacturer, and assigns it only if the whole tree holds a node of that name
 * at that depth. The Inference helper records each successful assignment in order. Spec texts come
 * from the session's cat_info, or from the stored product row when every cat_info field is empty.
 */
#include "core/categories/categoryinference.h"

#include "core/base/conventions.h"
#include "core/base/sqlquote.h"
#include "core/base/textcase.h"
#include "core/categories/categorymanagersession.h"
#include "core/categories/categorytree.h"
#include "core/db/connection.h"
#include "core/pricing/price.h"
#include "core/seams/context.h"
#include "core/seams/errorreport.h"
#include "core/seams/prompter.h"
#include "core/specs/specformat.h"
#include "core/specs/texthelpers.h"

using namespace Qt::StringLiterals;

namespace vornelda {

namespace {

// A number as the inference reads it: normalised with the program's separator, then converted.
double inferenceNumber(const QString& text, QChar separator)
{
    // The text is trimmed, normalised with the program's separator, trimmed again and then
    // converted.
    return ConvertNumber(trimBlanks(MakeValidNumericValue(trimBlanks(text), separator)), separator);
}

// The sixth item of the display spec (index 5) is the touch-screen flag. Only the exact text "1"
// counts, and a spec with fewer than six items counts as not touch.
bool touchFlag(const QString& displaySpec)
{
    const QStringList items = StringExtract(displaySpec, GetItemDelimiter());
    return items.size() > 5 && items[5] == QLatin1String("1");
}

// kateg is checked too, so the stored record is read only when every field, the category text
// included, is empty.
bool isEmptyInfo(const info8& i)
{
    for (const QString* field : {&i.gy, &i.kateg, &i.kijelzo, &i.gcard, &i.os, &i.bill, &i.merevl, &i.cpu, &i.val,
                                 &i.uj_netto, &i.kedv, &i.tnyereseg, &i.n_raktar, &i.nev})
        if (!field->isEmpty())
            return false;
    return true;
}

class Inference {
public:
    explicit Inference(CategoryManagerSession& session) : m_session(session) {}

    // Assigns the node of that name at that depth of the whole tree; nothing when there is none.
    void assign(const QString& name, int depth)
    {
        const CategoryNode* node = m_session.allCategories().find(name, depth);
        if (!node)
            return;
        m_session.assign(node);
        // Only nodes that were found are recorded, so the returned list matches what was actually
        // assigned, in the order it was assigned.
        m_assigned.append(node);
    }
    QVector<const CategoryNode*> assigned() const { return m_assigned; }

private:
    CategoryManagerSession& m_session;
    QVector<const CategoryNode*> m_assigned;
};

// The rules apply independently, so one product can collect several categories. Names that include
// the manufacturer (for example "HP Ultrabook") are assigned only when such a node exists at depth
// 1.
void laptopSteps(Inference& infer, AppContext& ctx, const info8& info, int type)
{
    const QChar separator = ctx.separator;
    const QString& maker = info.gy;

    if (IsBusinessLaptop(maker, info.nev))
        infer.assign(u"Üzleti laptop"_s, 1);

    if (!info.kijelzo.isEmpty() && touchFlag(info.kijelzo))
        infer.assign(maker + u" érintõképernyős laptop"_s, 1);

    {
        // The price needs its own connection. When none opens, the cheap-laptop rule is skipped
        // and the other rules still run.
        std::unique_ptr<Connection> connection = ctx.openConnection();
        if (connection) {
            Query query(*connection);
            const QString price = CalculatePrice(query, ctx, info.val, info.uj_netto, info.n_raktar, info.tnyereseg,
                                                 info.kedv);
            // Example: a computed price of 119999 assigns "Laptop olcsón"; 120000 does not.
            if (inferenceNumber(price, separator) < 120000)
                infer.assign(u"Laptop olcsón"_s, 0);
        }
    }

    if (!info.gcard.isEmpty()) {
        // Every graphics entry is checked. Its memory item (index 3) has "mb" and "gb" removed
        // before conversion, so "2gb" reads as 2. Any value of at least 1 assigns the gaming
        // category.
        for (const QString& entry : StringExtract(info.gcard, GetEntryDelimiter())) {
            const QStringList items = StringExtract(entry, GetItemDelimiter());
            const QString memory = trimBlanks(specItem(items, 3));
            if (memory.isEmpty())
                continue;
            if (inferenceNumber(IfExistsRemove(IfExistsRemove(memory, u"mb"_s), u"gb"_s), separator) >= 1)
                infer.assign(u"Gamer laptop"_s, 0);
        }
    }

    if (!info.kijelzo.isEmpty()) {
        // The first item of the display spec is the screen size, with the inch mark removed before
        // conversion.
        const QString size = StringExtract(info.kijelzo, GetItemDelimiter()).first();
        if (!size.isEmpty()) {
            QString cleaned = size;
            cleaned.remove(QLatin1Char('"'));
            const double s = inferenceNumber(cleaned, separator);
            // Each whole-inch band from 11 to 18 maps to one category. Example: 15.6 falls in [15,
            // 16) and assigns "15 laptop kijelző", while 10.1 or 19 assign none.
            for (int n = 11; n <= 18; ++n)
                if (n <= s && s < n + 1)
                    infer.assign(QString::number(n) + u" laptop kijelző"_s, 1);
        }
    }

    if (!info.os.isEmpty()) {
        const QStringList entries = StringExtract(info.os, GetEntryDelimiter());
        // Every OS entry is searched for each version, ignoring ASCII letter case. Both categories
        // are assigned if the entries mention both versions.
        for (const auto& [word, category] : {std::pair{u"windows 7"_s, u"Laptop windows 7 rendszerrel"_s},
                                             std::pair{u"windows 8"_s, u"Laptop windows 8 rendszerrel"_s}}) {
            for (const QString& entry : entries) {
                const QString text = specItem(StringExtract(entry, GetItemDelimiter()), 2);
                if (!text.isEmpty() && containsIgnoreCaseAscii(text, word))
                    infer.assign(category, 0);
            }
        }
    }

    if (!info.merevl.isEmpty()) {
        const QString diskType = specItem(StringExtract(info.merevl, GetItemDelimiter()), 2);
        if (!diskType.isEmpty() && containsIgnoreCaseAscii(diskType, u"ssd"_s))
            infer.assign(u"Laptop SSD-vel"_s, 0);
    }

    if (!info.cpu.isEmpty()) {
        // The CPU type is tested for i3, i5 and i7 separately, so a type text containing more than
        // one of them assigns each.
        const QString type = specItem(StringExtract(info.cpu, GetItemDelimiter()), 1);
        if (!type.isEmpty()) {
            if (containsIgnoreCaseAscii(type, u"i3"_s))
                infer.assign(u"Laptop i3 processzorral"_s, 0);
            if (containsIgnoreCaseAscii(type, u"i5"_s))
                infer.assign(u"Laptop i5 processzorral"_s, 0);
            if (containsIgnoreCaseAscii(type, u"i7"_s))
                infer.assign(u"Laptop i7 processzorral"_s, 0);
        }
    }

    // Ultrabook and women's-laptop types get manufacturer-named categories on top of the general
    // laptop rules. Touch-screen ultrabooks get a second one.
    if (type == inferencetype::Ultrabook && !maker.isEmpty()) {
        infer.assign(maker + u" Ultrabook"_s, 1);
        if (touchFlag(info.kijelzo))
            infer.assign(maker + u" érintőképernyős ultrabook"_s, 1);
    }
    if (type == inferencetype::WomensLaptop && !maker.isEmpty())
        infer.assign(maker + u" Női laptopok"_s, 1);
}

} // namespace

const QStringList& elfogadott_gyartok()
{
    static const QStringList list = {u"HP"_s, u"ASUS"_s, u"ACER"_s, u"DELL"_s, u"SONY"_s, u"TOSHIBA"_s};
    return list;
}

const QStringList& elfogadott_tipusok()
{
    // The entries are lower case because the words of the product name are lowered before
    // comparison. Single letters such as "b" and "p" match only as a whole word or when a digit
    // follows.
    static const QStringList list = {u"probook"_s, u"elitebook"_s, u"travelmate"_s, u"lattitude"_s,
                                     u"precision"_s, u"sv-s"_s, u"sv-z"_s, u"tecra"_s,
                                     u"portege"_s, u"b"_s, u"p"_s};
    return list;
}

bool IsBusinessLaptop(const QString& manufacturer, const QString& productName)
{
    if (manufacturer.isEmpty() || productName.isEmpty())
        return false;
    bool knownMaker = false;
    for (const QString& maker : elfogadott_gyartok())
        knownMaker = knownMaker || equalsIgnoreCaseAscii(manufacturer, maker);
    if (!knownMaker)
        return false;
    QStringList words;
    QString word;
    // The appended space makes the loop flush the last word into the list as well.
    const QString text = productName + QLatin1Char(' ');
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-')) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(lowerAscii(word));
            word.clear();
        }
    }
    for (const QString& w : std::as_const(words)) {
        for (const QString& type : elfogadott_tipusok()) {
            if (w == type)
                return true;
            // Example: "ProBook 450" gives the words "probook" and "450", and "probook" equals a
            // type. "P243" gives "p243", which starts with "p" followed by the digit 2. "Pavilion"
            // matches nothing, because a letter follows the "p".
            if (w.startsWith(type) && w.size() > type.size() && w[type.size()].isDigit())
                return true;
        }
    }
    return false;
}

QVector<const CategoryNode*> InferProductCategories(CategoryManagerSession& session, int typeIndex,
                                                    const QString& typeText, const QString& subCategory)
{
    AppContext& ctx = session.context();
    Prompter& prompter = ctx.prompter();
    // Index 0 is the Select entry. Both a real type and a sub-category are required.
    if (typeIndex < 1 || subCategory.isEmpty()) {
        prompter.message(u"Elõször válassz ki egy kategóriát!"_s);
        return {};
    }
    // Without the editor's values (an opener that passed none) the stored record is used.
    info8 info = session.cat_info();
    if (isEmptyInfo(info)) {
        if (std::unique_ptr<Connection> connection = ctx.openConnection()) {
            Query query(*connection);
            info = ReadStoredCategoryInfo(query, prompter, session.productId());
        }
    }
    const QString maker = info.gy;
    const QString line = maker + QLatin1Char(' ') + subCategory;
    // Example: maker "HP" and sub-category "ProBook" look for "HP ProBook" at depth 2. Without
    // that node nothing is assigned, and the message shows the path to create.
    CategoryNode* lineNode = session.allCategories().find(line, 2);
    if (!lineNode) {
        prompter.message(u"Elõször létre kell hoznod ezt a kategóriát manuálisan mert nem találom a lentebbi listában"_s
                         + u"\r\rURL: "_s + typeText + QLatin1Char('/') + maker + QLatin1Char(' ') + typeText
                         + QLatin1Char('/') + line);
        return {};
    }
    // The previous assignments are cleared only after the line node is known, so a missing line
    // leaves the session's assignments untouched.
    session.assignedCategories().clear();
    Inference infer(session);
    // The product line is always the first entry of the returned list.
    infer.assign(line, 2);
    try {
        switch (typeIndex) {
        case inferencetype::Laptop:
        case inferencetype::Ultrabook:
        case inferencetype::WomensLaptop:
            laptopSteps(infer, ctx, info, typeIndex);
            break;
        case inferencetype::Tablet:
            if (!info.bill.isEmpty() && !specItem(StringExtract(info.bill, GetItemDelimiter()), 1).isEmpty())
                infer.assign(u"Tablet billentyűzettel"_s, 0);
            break;
        case inferencetype::AllInOne:
            if (!info.kijelzo.isEmpty() && touchFlag(info.kijelzo))
                infer.assign(u"Érintőképernyős pc"_s, 0);
            break;
        default:
            break;
        }
    } catch (const NumberConversionError& e) {
        prompter.message(QString::fromStdString(e.what()));
        return infer.assigned();
    } catch (const SpecFormatError& e) {
        prompter.message(e.message());
        return infer.assigned();
    }
    // The completion message appears only when every rule ran.
    prompter.message(u"VÉGEZTEM!\r\rAzért még ellenõrizd Te is!"_s);
    return infer.assigned();
}

info8 ReadStoredCategoryInfo(Query& query, Prompter& prompter, const QString& productId)
{
    info8 info;
    // RunQuery reports a failed statement. A failed or empty read returns an info whose fields,
    // the currency included, are all empty.
    if (!RunQuery(prompter, query,
                  u"SELECT * FROM laptop_adatbazis WHERE id="_s + sqlQuote(productId) + QLatin1Char(';'))
        || query.isEmpty())
        return info;
    auto col = [&query](const char* name) { return query.value(1, QString::fromLatin1(name)); };
    // Discount and extra profit are stored as delimited item lists, and only their first item is
    // kept.
    auto huItem = [](const QString& triple) { return StringExtract(triple, GetItemDelimiter()).first(); };
    info.gy = col("gyarto");
    info.kijelzo = col("kijelzo");
    info.gcard = col("grafikus_kartya");
    info.os = col("operacios_rendszer");
    info.bill = col("billentyuzet");
    info.merevl = col("merevlemez");
    info.cpu = col("processzor");
    info.uj_netto = col("uj_netto_darabar");
    info.kedv = huItem(col("kedvezmenyek"));
    info.tnyereseg = huItem(col("tobbletnyeresegek"));
    info.n_raktar = col("nagyraktar");
    info.nev = col("nev");
    // This default stays when the product has no product_valuta row of type '0' or when that read
    // fails.
    info.val = u"EUR"_s;
    if (RunQuery(prompter, query,
                 u"SELECT prod_val_valuta FROM product_valuta WHERE prod_val_product_type_id='0' AND "
                 "prod_val_product_id="_s
                     + sqlQuote(productId) + QLatin1Char(';'))
        && !query.isEmpty())
        info.val = query.value(1, u"prod_val_valuta"_s);
    return info;
}

} // namespace vornelda
