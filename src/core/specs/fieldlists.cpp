/*
 * Keeps the lists of known values that the editor offers, one FieldList per entry of
 * FieldLists::infos(), and loads them from the database. A FieldList holds its items in a
 * QStringList and a set of their upper-cased keys. Duplicate checks and lookups therefore go
 * through the hash, while the item order is either insertion order or sorted order. FieldLists
 * owns the lists in infos() order and finds them by name through a static index; list() returns
 * nullptr until initialize() has run. GetFieldLists opens its own connection and fills every list
 * in order. It uses GetNagyraktarList for the warehouse list and GetFieldList for the others.
 */
#include "core/specs/fieldlists.h"

#include "core/db/connection.h"
#include "core/base/conventions.h"
#include "core/seams/errorreport.h"
#include "core/seams/context.h"
#include "core/seams/progress.h"
#include "core/base/textcase.h"

#include <QHash>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vornelda {

// ---------------------------------------------------------------------------------------
// FieldList

namespace {
// Order ignoring the case of a-z; values equal that way are ordered by their spelling.
bool lessIgnoringCase(const QString& keyA, const QString& a, const QString& keyB, const QString& b)
{
    // Callers pass keys already upper-cased by upperAscii, so a case-sensitive compare of the keys
    // ignores case for a-z. Ties fall back to the original spelling, e.g. "ABC" sorts before
    // "abc".
    const int c = QString::compare(keyA, keyB, Qt::CaseSensitive);
    return c < 0 || (c == 0 && a < b);
}
} // namespace

bool FieldList::contains(const QString& value) const
{
    // The value is keyed the same way as in add(), so "wifi" matches a stored "WiFi".
    return m_keys.contains(upperAscii(value));
}

bool FieldList::add(const QString& value)
{
    QString key = upperAscii(value);
    // The duplicate test comes before any insertion, so the spelling added first is the one kept.
    if (m_keys.contains(key))
        return false;
    if (m_sorted) {
        // lower_bound finds the first item not less than the value under the same order sort()
        // uses, so a sorted list stays sorted; keys are recomputed on every comparison.
        const auto at = std::lower_bound(m_items.begin(), m_items.end(), value, [](const QString& item, const QString& v) {
            return lessIgnoringCase(upperAscii(item), item, upperAscii(v), v);
        });
        m_items.insert(at - m_items.begin(), value);
    } else {
        m_items.append(value);
    }
    m_keys.insert(std::move(key));
    return true;
}

void FieldList::append(const QString& value)
{
    // The key is recorded so that contains() still finds the value, but items may then hold the
    // same value twice.
    m_keys.insert(upperAscii(value));
    m_items.append(value);
}

void FieldList::clear()
{
    m_items.clear();
    m_keys.clear();
    // An emptied list is unsorted again, so values added afterwards are appended until sort() is
    // called.
    m_sorted = false;
}

void FieldList::sort()
{
    // Each item is paired with its key, so upperAscii runs once per item instead of once per
    // comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(m_items.size());
    for (const QString& item : m_items)
        keyed.emplace_back(upperAscii(item), item);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return lessIgnoringCase(a.first, a.second, b.first, b.second);
    });
    // keyed has exactly one entry per item, so every position is rewritten in place.
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_items[i] = std::move(keyed[i].second);
    m_sorted = true;
}

// ---------------------------------------------------------------------------------------
// FieldLists

const std::vector<FieldLists::Info>& FieldLists::infos()
{
    // Built on the first call and reused. This order is both the loading order and the storage
    // order of FieldLists.
    static const std::vector<Info> list = [] {
        const struct {
            const char* name;
            const char* column;
            const char* caption;
        } rows[] = {
            {"id", "id", "ID"},
            {"sorszam", "sorszam", "Sorszám"},
            {"nagyraktar", "nagyraktar", "Nagyraktár lista"},
            {"beszerzesi_link", "beszerzesi_link", "Beszerzési link"},
            {"gyarto", "gyarto", "Gyártó"},
            {"product_number", "product_number", "Product number"},
            {"tipusmegnevezes", "tipusmegnevezes", "Típusmegnevezés"},
            {"nev", "nev", "Név"},
            {"tipus", "tipus", "Típus"},
            {"processzor", "processzor", "Processzor"},
            {"kijelzo", "kijelzo", "Kijelzõ"},
            {"memoria", "memoria", "Memória"},
            {"merevlemez", "merevlemez", "Merevlemez"},
            {"grafikus_kartya", "grafikus_kartya", "Grafikus kártya"},
            {"optikai_meghajto", "optikai_meghajto", "Optikai meghajtó"},
            {"wifi", "wifi", "Wifi"},
            {"usb", "usb", "USB"},
            {"kartyaolvaso", "kartyaolvaso", "Kártyaolvasó"},
            {"hdmi", "hdmi", "HDMI"},
            {"vga", "vga", "VGA"},
            {"webkamera", "webkamera", "Webkamera"},
            {"esata", "esata", "e-SATA"},
            {"express_card", "express_card", "ExpressCard"},
            {"bluetooth", "bluetooth", "BlueTooth"},
            {"lan", "lan", "LAN"},
            {"tv", "tv", "TV"},
            {"haromg", "3g", "3G"},
            {"ujjlenyomat_olvaso", "ujjlenyomat_olvaso", "Ujjlenyomat olvasó"},
            {"kulonlegessegek", "kulonlegessegek", "Különlegességek"},
            {"kiegeszitok", "kiegeszitok", "Kiegészítõk"},
            {"akkumulator", "akkumulator", "Akkumulátor"},
            {"operacios_rendszer", "operacios_rendszer", "Operációs rendszer"},
            {"garancia", "garancia", "Garancia"},
            {"status", "status", "Státusz"},
            {"netto_darabar", "netto_darabar", "Nettó darabár"},
            {"uj_netto_darabar", "uj_netto_darabar", "Új nettó darabár"},
            {"tobbletnyeresegek", "tobbletnyeresegek", "Többletnyereségek"},
            {"kedvezmenyek", "kedvezmenyek", "Kedvezmények"},
            {"publ", "published", "Publishing Options"},
            {"onspecial", "special", "Special Options"},
            {"billentyuzet", "billentyuzet", "Billentyûzet"},
            {"extra_mezo", "extra_mezo", "Extra mezõ"},
            {"a_betu", "a_betu", "A betû"},
            {"raktaron", "raktaron", "Raktáron"},
        };
        std::vector<Info> v;
        for (const auto& r : rows)
            v.push_back({QString::fromUtf8(r.name), QString::fromUtf8(r.column), QString::fromUtf8(r.caption)});
        return v;
    }();
    return list;
}

namespace {
int indexOfList(const QString& name)
{
    // Built once from infos(), mapping each list name to its position; an unknown name gives -1.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto& infos = FieldLists::infos();
        for (size_t i = 0; i < infos.size(); ++i)
            h.insert(infos[i].name, static_cast<int>(i));
        return h;
    }();
    return index.value(name, -1);
}
} // namespace

FieldLists::FieldLists() = default;
FieldLists::~FieldLists() = default;

QString FieldLists::listNameOfColumn(const QString& column)
{
    // Only these three columns have a list name that differs from the column name.
    if (column == QLatin1String("published"))
        return u"publ"_s;
    if (column == QLatin1String("special"))
        return u"onspecial"_s;
    if (column == QLatin1String("3g"))
        return u"haromg"_s;
    return column;
}

FieldList* FieldLists::list(const QString& name)
{
    const int i = indexOfList(name);
    // A known name asked for before initialize() also gives nullptr, because m_lists is empty
    // then.
    return i < 0 || m_lists.empty() ? nullptr : m_lists[i].get();
}

const FieldList* FieldLists::list(const QString& name) const
{
    // The const overload reuses the non-const lookup, which does not modify the object.
    return const_cast<FieldLists*>(this)->list(name);
}

FieldList* FieldLists::listOfColumn(const QString& column)
{
    return list(listNameOfColumn(column));
}

const FieldList* FieldLists::listOfColumn(const QString& column) const
{
    return list(listNameOfColumn(column));
}

QStringList FieldLists::items(const QString& name) const
{
    const FieldList* l = list(name);
    return l ? l->items() : QStringList();
}

void FieldLists::initialize()
{
    // Earlier lists are destroyed, so pointers returned by list() before this call no longer point
    // to live lists; then one empty list is created per infos() entry.
    m_lists.clear();
    for (size_t i = 0; i < infos().size(); ++i)
        m_lists.push_back(std::make_unique<FieldList>());
    clear();
}

void FieldLists::clear()
{
    for (auto& l : m_lists)
        l->clear();
}

void FieldLists::uninitialize()
{
    // After this, isInitialized() is false and list() returns nullptr for every name.
    m_lists.clear();
}

void InitializeLists(FieldLists& lists)
{
    lists.initialize();
}

void ClearLists(FieldLists& lists)
{
    lists.clear();
}

void UnInitializeLists(FieldLists& lists)
{
    lists.uninitialize();
}

// ---------------------------------------------------------------------------------------
// Loading

namespace {

// Ordered by id descending, so the newest warehouse comes first.
const QString kNagyraktarStatement = u"SELECT id, megnevezes FROM nagyraktarak ORDER BY id DESC;"_s;

QString columnListStatement(const QString& column)
{
    // These two lists read product ids from their own tables instead of a laptop_adatbazis column.
    if (column == QLatin1String("a_betu"))
        return u"SELECT a_product_id FROM a_betu ORDER BY a_id ASC;"_s;
    if (column == QLatin1String("raktaron"))
        return u"SELECT prod_rak_product_id FROM product_raktaron ORDER BY prod_rak_id ASC;"_s;
    return u"SELECT "_s + column + u" FROM laptop_adatbazis ORDER BY id ASC;"_s;
}

} // namespace

QString fieldListStatement(const FieldLists::Info& info)
{
    // The warehouse list is chosen by its list name; every other list uses its column.
    return info.name == QLatin1String("nagyraktar") ? kNagyraktarStatement : columnListStatement(info.column);
}

void GetFieldList(Query& query, const QString& column, FieldList& list, Progress* gauge)
{
    // The gauge restarts at 0 for each list.
    if (gauge)
        gauge->setPercent(0);
    bool productColumn = false;
    QString field = column;
    // The statement runs before the field name is chosen; if it fails it throws, and the list is
    // left untouched.
    query.exec(columnListStatement(column));
    if (column == QLatin1String("a_betu"))
        field = u"a_product_id"_s;
    else if (column == QLatin1String("raktaron"))
        field = u"prod_rak_product_id"_s;
    else
        productColumn = true;
    // The two flag columns are read as booleans and stored in BoolToStr's form, so those lists
    // hold at most two values.
    const bool flag = column == QLatin1String("published") || column == QLatin1String("special");

    const int n = query.recordCount();
    int shown = 0;
    for (int i = 1; i <= n; ++i) {
        // The percent is rounded and shown only when it changes. e.g. with 400 rows, row 1 gives
        // 0.25, which rounds to 0 and shows nothing; row 2 gives 0.5, which rounds to 1 and is
        // shown. With no rows the loop body never runs.
        const int percent = static_cast<int>(std::lround(i * 100.0 / n));
        if (gauge && percent != shown) {
            gauge->setPercent(percent);
            shown = percent;
        }
        // Records are addressed from 1, matching the loop bounds.
        query.setRecNo(i);
        // add() skips values the list already holds, ignoring case, so each distinct value appears
        // once.
        list.add(flag ? BoolToStr(query.boolValue(field)) : query.value(field));
        // keepAlive is called only while reading product columns, not while reading the two id
        // lists.
        if (gauge && productColumn)
            gauge->keepAlive();
    }
    // Sorting follows the last value, and the list then stays sorted for later add() calls.
    list.sort();
}

void GetNagyraktarList(Query& query, FieldList& list)
{
    // A closed connection leaves the list as it was, and no statement is run.
    if (!query.connection().isConnected())
        return;
    query.exec(kNagyraktarStatement);
    // An empty table also returns before clear(), so the previous entries survive.
    if (query.recordCount() == 0)
        return;
    list.clear();
    // clear() leaves the list unsorted, and append() keeps duplicates and the query's order. e.g.
    // a row with megnevezes "Main" and id 3 gives "Main|3".
    for (query.first(); !query.eof(); query.next())
        list.append(query.value(u"megnevezes"_s) + QLatin1Char('|') + query.value(u"id"_s));
}

bool GetFieldLists(AppContext& ctx, FieldLists& lists)
{
    // Lists are created only when they are missing; lists that are already loaded are not cleared,
    // so GetFieldList adds to what they hold.
    if (!lists.isInitialized())
        InitializeLists(lists);
    // The progress window opens before the connection, so it is shown even when connecting fails.
    const auto window = ctx.progress().open(u"lists"_s, u"Initialize Progress..."_s);
    const auto connection = ctx.openConnection();
    if (!connection)
        return false;
    Query query(*connection);
    try {
        for (const auto& info : FieldLists::infos()) {
            window->setCaption(QString(), u"Lista letöltése: "_s + info.caption);
            // The dereference relies on the lists being initialised above and on every infos()
            // name having a list.
            FieldList& list = *lists.list(info.name);
            if (info.name == QLatin1String("nagyraktar"))
                GetNagyraktarList(query, list);
            else
                GetFieldList(query, info.column, list, window.get());
            window->keepAlive();
        }
    } catch (const SqlError& e) {
        // The first failing statement ends the loop; lists loaded before it keep their values, and
        // later lists are not touched.
        Exception_Found(ctx.prompter(), e.sql(), e.message());
        return false;
    }
    return true;
}

} // namespace vornelda
