#include "core/catalog/productlist.h"

#include "core/db/connection.h"
#include "core/db/errorreport.h"
#include "core/seams/context.h"
#include "core/text/textcase.h"

namespace vornelda {

const QStringList& ProductColumns()
{
    static const QStringList columns = {
        QStringLiteral("id"),
        QStringLiteral("sorszam"),
        QStringLiteral("nagyraktar"),
        QStringLiteral("beszerzesi_link"),
        QStringLiteral("gyarto"),
        QStringLiteral("product_number"),
        QStringLiteral("tipusmegnevezes"),
        QStringLiteral("nev"),
        QStringLiteral("tipus"),
        QStringLiteral("processzor"),
        QStringLiteral("kijelzo"),
        QStringLiteral("memoria"),
        QStringLiteral("merevlemez"),
        QStringLiteral("grafikus_kartya"),
        QStringLiteral("optikai_meghajto"),
        QStringLiteral("wifi"),
        QStringLiteral("usb"),
        QStringLiteral("kartyaolvaso"),
        QStringLiteral("hdmi"),
        QStringLiteral("vga"),
        QStringLiteral("webkamera"),
        QStringLiteral("esata"),
        QStringLiteral("express_card"),
        QStringLiteral("bluetooth"),
        QStringLiteral("lan"),
        QStringLiteral("tv"),
        QStringLiteral("3g"),
        QStringLiteral("ujjlenyomat_olvaso"),
        QStringLiteral("kulonlegessegek"),
        QStringLiteral("kiegeszitok"),
        QStringLiteral("akkumulator"),
        QStringLiteral("operacios_rendszer"),
        QStringLiteral("garancia"),
        QStringLiteral("status"),
        QStringLiteral("netto_darabar"),
        QStringLiteral("uj_netto_darabar"),
        QStringLiteral("tobbletnyeresegek"),
        QStringLiteral("kedvezmenyek"),
        QStringLiteral("published"),
        QStringLiteral("special"),
        QStringLiteral("billentyuzet"),
        QStringLiteral("extra_mezo"),
    };
    return columns;
}

const QStringList& ProductColumnTitles()
{
    static const QStringList titles = {
        QStringLiteral("ID"),
        QStringLiteral("Sorszám"),
        QStringLiteral("Nagyraktár"),
        QStringLiteral("Beszerzési link"),
        QStringLiteral("Gyártó"),
        QStringLiteral("Product Number"),
        QStringLiteral("Típusmegnevezés"),
        QStringLiteral("Név"),
        QStringLiteral("Típus"),
        QStringLiteral("Processzor"),
        QStringLiteral("Kijelző"),
        QStringLiteral("Memória"),
        QStringLiteral("Merevlemez"),
        QStringLiteral("Grafikus kártya"),
        QStringLiteral("Optikai meghajtó"),
        QStringLiteral("WiFi"),
        QStringLiteral("USB"),
        QStringLiteral("Kártyaolvasó"),
        QStringLiteral("HDMI"),
        QStringLiteral("VGA"),
        QStringLiteral("Webkamera"),
        QStringLiteral("e-SATA"),
        QStringLiteral("ExpressCard"),
        QStringLiteral("BlueTooth"),
        QStringLiteral("LAN"),
        QStringLiteral("TV"),
        QStringLiteral("3G"),
        QStringLiteral("Ujjlenyomat olvasó"),
        QStringLiteral("Különlegességek"),
        QStringLiteral("Kiegészítők"),
        QStringLiteral("Akkumulátor"),
        QStringLiteral("Operációs rendszer"),
        QStringLiteral("Garancia"),
        QStringLiteral("Státusz"),
        QStringLiteral("Nettó darabár"),
        QStringLiteral("Új nettó darabár"),
        QStringLiteral("Többletnyereségek"),
        QStringLiteral("Kedvezmények"),
        QStringLiteral("Published"),
        QStringLiteral("OnSpecial"),
        QStringLiteral("Billentyűzet"),
        QStringLiteral("Extra mező"),
    };
    return titles;
}

QString GetFieldName(int index)
{
    const QStringList& columns = ProductColumns();
    if (index >= 0 && index < columns.size())
        return columns[index];
    if (index == 42)
        return QStringLiteral("a_product_id");
    if (index == 43)
        return QStringLiteral("prod_rak_product_id");
    return QStringLiteral("id");
}

const QStringList& SortDirectionItems()
{
    static const QStringList items = {QStringLiteral("Csökkenő"), QStringLiteral("Növekvő")};
    return items;
}

const QStringList& LimitItems()
{
    static const QStringList items = {QStringLiteral("All"), QStringLiteral("10"),  QStringLiteral("25"),
                                      QStringLiteral("50"),  QStringLiteral("100"), QStringLiteral("250"),
                                      QStringLiteral("500"), QStringLiteral("1000")};
    return items;
}

QString GetOrderBy(int sortColumnIndex, int directionIndex, int limitIndex)
{
    const QString direction = directionIndex == 1 ? QStringLiteral("DESC") : QStringLiteral("ASC");
    QString clause = QStringLiteral("ORDER BY ") + GetFieldName(sortColumnIndex) + QLatin1Char(' ') + direction;
    if (limitIndex >= 1 && limitIndex < LimitItems().size())
        clause += QStringLiteral(" LIMIT ") + LimitItems()[limitIndex];
    return clause;
}

QString ListStatement(const QString& orderBy)
{
    return QStringLiteral("SELECT ") + QStringLiteral("*") + QStringLiteral(" ") + QStringLiteral("FROM laptop_adatbazis ")
        + orderBy + QStringLiteral(";");
}

std::optional<QString> QuickSearchStatement(const QString& text, int columnIndex, const QString& orderBy)
{
    const QString skeleton = QStringLiteral("SELECT ") + QStringLiteral("*") + QStringLiteral(" ")
        + QStringLiteral("FROM laptop_adatbazis <item> ") + orderBy + QStringLiteral(";");
    const QString item = QStringLiteral("<item>");
    if (text.isEmpty())
        return QString(skeleton).replace(item, QString());
    if (text.size() > 2) {
        const QString where = QStringLiteral("WHERE ") + GetFieldName(columnIndex) + QStringLiteral(" LIKE '%")
            + sqlEscape(text) + QStringLiteral("%'");
        return QString(skeleton).replace(item, where);
    }
    return std::nullopt;
}

int ListRows::columnIndex(const QString& name) const
{
    const int exact = static_cast<int>(columns.indexOf(name));
    if (exact >= 0)
        return exact;
    for (int i = 0; i < columns.size(); ++i)
        if (equalsIgnoreCaseAscii(columns[i], name))
            return i;
    return -1;
}

QString ListRows::value(int row, int column) const
{
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return QString();
    return rows[row][column];
}

QString ListRows::value(int row, const QString& column) const
{
    return value(row, columnIndex(column));
}

ProductList::ProductList(AppContext& ctx) : m_ctx(ctx) {}

ProductList::~ProductList() = default;

void ProductList::setChangeObserver(std::function<void()> before, std::function<void()> after)
{
    m_before = std::move(before);
    m_after = std::move(after);
}

bool ProductList::RunQuery(const QString& sql)
{
    Connection* connection = m_ctx.connection();
    if (!connection)
        return false;
    Query query(*connection);
    if (!vornelda::RunQuery(m_ctx.prompter(), query, sql))
        return false;

    ListRows fresh;
    fresh.columns = query.columnNames();
    const int columnCount = query.fieldCount();
    fresh.rows.reserve(query.recordCount());
    for (query.first(); !query.eof(); query.next()) {
        QVector<QString> row(columnCount);
        for (int c = 0; c < columnCount; ++c)
            row[c] = query.value(c);
        fresh.rows.append(std::move(row));
    }

    if (m_before)
        m_before();
    m_rows = std::move(fresh);
    m_sql = sql;
    if (m_after)
        m_after();
    return true;
}

bool ProductList::RefreshGrid()
{
    if (m_sql.isEmpty())
        return false;
    return RunQuery(m_sql);
}

QStringList ProductList::ids() const
{
    QStringList ids;
    const int c = m_rows.columnIndex(QStringLiteral("id"));
    ids.reserve(m_rows.rowCount());
    for (int r = 0; r < m_rows.rowCount(); ++r)
        ids.append(m_rows.value(r, c));
    return ids;
}

bool PublishedFlag(const QString& text)
{
    if (containsIgnoreCaseAscii(text, QStringLiteral("TRUE")))
        return true;
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok && n != 0;
}

RowStyle ClassifyRow(bool selected, bool inStock, const QString& publishedText)
{
    if (selected)
        return RowStyle::Selected;
    if (inStock)
        return RowStyle::InStock;
    if (!PublishedFlag(publishedText))
        return RowStyle::Unpublished;
    return RowStyle::Default;
}

} // namespace vornelda
