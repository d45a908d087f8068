// Commands of the component specifications: render, template, next-serial and the
// field-list benchmark.
#include "cli/cli.h"

#include "core/db/connection.h"
#include "core/db/sqlscript.h"
#include "core/specs/columnconversion.h"
#include "core/specs/fieldlists.h"
#include "core/specs/renderings.h"
#include "core/specs/serial.h"
#include "core/specs/specformat.h"
#include "core/specs/warehouse.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <unistd.h>

using namespace vornelda;
using namespace vornelda::cli;

namespace {

int renderCommand(Invocation& inv)
{
    if (inv.args.size() != 2)
        inv.usageError();
    const QString& column = inv.args[0];
    if (!readableKindOfColumn(column))
        inv.usageError(QStringLiteral("the values of column \"%1\" have no readable form").arg(column));
    try {
        inv.out << *RenderColumn(column, inv.args[1]) << "\n";
    } catch (const SpecFormatError& e) {
        throw CliExit(1, e.message());
    }
    return 0;
}

int templateCommand(Invocation& inv)
{
    if (inv.args.size() != 2)
        inv.usageError();
    const QString& column = inv.args[0];
    const QString& text = inv.args[1];
    if (column == QLatin1String("nagyraktar")) {
        // The import recognises the warehouse from the supplier's text.
        inv.requireConnection();
        try {
            Query query(*inv.ctx.connection());
            inv.out << Template_Nagyraktar(query, text) << "\n";
        } catch (const SqlError& e) {
            throw CliExit(1, e.message());
        }
        return 0;
    }
    const auto rule = saveRuleOfColumn(column);
    if (!rule)
        inv.usageError(QStringLiteral("\"%1\" is not a column of laptop_adatbazis").arg(column));
    try {
        inv.out << ApplySaveRule(*rule, text) << "\n";
    } catch (const SpecFormatError& e) {
        throw CliExit(1, e.message());
    }
    return 0;
}

int nextSerialCommand(Invocation& inv)
{
    if (!inv.args.isEmpty())
        inv.usageError();
    inv.requireConnection();
    try {
        inv.out << GetNextSorszam(inv.ctx) << "\n";
    } catch (const SpecFormatError& e) {
        throw CliExit(1, e.message());
    } catch (const SqlError& e) {
        throw CliExit(1, QStringLiteral("Error in Query: ") + e.sql() + QStringLiteral("\n") + e.message());
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Benchmark: a generated catalogue, then the 44 lists loaded from it.

class CatalogueGenerator {
public:
    explicit CatalogueGenerator(quint32 seed) : m_random(seed) {}

    // The 41 values after the id of one product.
    QStringList product(int n)
    {
        static const QStringList makers = {QStringLiteral("Asus"),   QStringLiteral("ASUS"),  QStringLiteral("Acer"),
                                           QStringLiteral("Lenovo"), QStringLiteral("HP"),    QStringLiteral("Dell"),
                                           QStringLiteral("Toshiba"), QStringLiteral("Fujitsu"), QStringLiteral("Apple"),
                                           QStringLiteral("MSI"),    QStringLiteral("Samsung"), QStringLiteral("Sony")};
        static const QStringList cpus = {QStringLiteral("Core i3-%1M"), QStringLiteral("Core i5-%1M"),
                                         QStringLiteral("Core i7-%1QM"), QStringLiteral("Pentium B%1")};
        static const QStringList disks = {QStringLiteral("SATA"), QStringLiteral("SSD"), QStringLiteral("mSATA SSD0")};
        const QString maker = pick(makers);
        const int model = 100 + int(m_random.bounded(400));
        QStringList v;
        v << QString::number(1000 + n);                                             // sorszam
        v << (m_random.bounded(4) == 0 ? QStringLiteral("ED System|2") : QStringLiteral("Ramiris|7"));
        v << QStringLiteral("https://supplier.example/item/%1").arg(n);             // beszerzesi_link
        v << maker;
        v << QStringLiteral("PN-%1-%2").arg(maker.toUpper()).arg(n);                // product_number
        v << QStringLiteral("%1 %2").arg(maker).arg(model);                         // tipusmegnevezes
        v << QStringLiteral("%1 Notebook %2 #%3").arg(maker).arg(model).arg(n);      // nev
        v << pick({QStringLiteral("Laptop"), QStringLiteral("Tablet"), QStringLiteral("AiO")});
        v << QStringLiteral("Intel|%1|%2GHz|%3GHz|%4|%5MB")
                 .arg(pick(cpus).arg(2000 + model), QString::number(1.5 + m_random.bounded(20) / 10.0, 'f', 2),
                      QString::number(2.5 + m_random.bounded(15) / 10.0, 'f', 2))
                 .arg(1 << m_random.bounded(3))
                 .arg(2 + m_random.bounded(6));
        v << QStringLiteral("%1\"|%2|%3|1|%4|0|").arg(pick({QStringLiteral("13.3"), QStringLiteral("14"),
                                                             QStringLiteral("15.6"), QStringLiteral("17.3")}),
                                                        pick({QStringLiteral("HD"), QStringLiteral("FULL HD")}),
                                                        pick({QStringLiteral("1366x768"), QStringLiteral("1920x1080")}))
                 .arg(m_random.bounded(2));
        v << QStringLiteral("%1GB|DDR3|%2MHz").arg(2 << m_random.bounded(4)).arg(pick({QStringLiteral("1333"),
                                                                                        QStringLiteral("1600")}));
        v << QStringLiteral("1|%1 GB|%2|%3|1").arg(128 * (1 + m_random.bounded(8))).arg(pick(disks),
                 pick({QString(), QStringLiteral("5400rpm"), QStringLiteral("7200rpm")}));
        v << QStringLiteral("1|nVidia|Geforce GT %1M|%2GB|GDDR3|Cuda|1").arg(500 + m_random.bounded(300))
                 .arg(1 + m_random.bounded(4));
        for (const char* f : {"DVD-RW", "802.11 b/g/n"})
            v << QStringLiteral("1|%1|1").arg(QLatin1String(f));                      // optikai_meghajto, wifi
        v << QStringLiteral("1|1|USB 2.0|%1^2|1|USB 3.0|1").arg(1 + m_random.bounded(3)); // usb
        for (int i = 0; i < 3; ++i)
            v << (m_random.bounded(2) ? QStringLiteral("1||1") : QStringLiteral("0||0")); // kartyaolvaso, hdmi, vga
        v << QStringLiteral("1|1|%1 MP|1").arg(pick({QStringLiteral("0.3"), QStringLiteral("1.3"), QStringLiteral("2")}));
        for (int i = 0; i < 7; ++i) // esata ... ujjlenyomat_olvaso
            v << (m_random.bounded(3) ? QStringLiteral("0||0") : QStringLiteral("1||1"));
        v << QStringLiteral("Extra %1").arg(m_random.bounded(50));                  // kulonlegessegek
        v << QStringLiteral("Táska %1").arg(m_random.bounded(20));                  // kiegeszitok
        v << QStringLiteral("%1 cell|%2 óra").arg(3 + m_random.bounded(6)).arg(2 + m_random.bounded(8));
        v << QStringLiteral("1|1|Windows %1|1").arg(pick({QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("10")}));
        v << QStringLiteral("%1 hónap").arg(pick({QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("36")}));
        v << pick({QStringLiteral("Új"), QStringLiteral("Használt"), QStringLiteral("Bontott")});
        const int net = 50000 + int(m_random.bounded(400000));
        v << QString::number(net) << QString::number(net + int(m_random.bounded(1000)));
        v << QStringLiteral("%1|%2|%3").arg(m_random.bounded(10)).arg(m_random.bounded(10)).arg(m_random.bounded(10));
        v << QStringLiteral("%1|0|0").arg(m_random.bounded(5));
        v << QString::number(m_random.bounded(2)) << QString::number(m_random.bounded(2));
        v << QStringLiteral("1|%1|1").arg(pick({QStringLiteral("magyar"), QStringLiteral("angol"), QStringLiteral("szlovák")}));
        v << (m_random.bounded(10) == 0 ? QStringLiteral("Akció %1").arg(n) : QString());
        return v;
    }

    bool chance(int oneIn) { return m_random.bounded(oneIn) == 0; }

private:
    QString pick(const QStringList& list) { return list[int(m_random.bounded(int(list.size())))]; }
    QRandomGenerator m_random;
};

// Adds products until the table holds `total`; the new ones partly A-marked and in stock.
void fillCatalogue(Connection& connection, CatalogueGenerator& generator, int from, int total)
{
    Query query(connection);
    const int batch = 500;
    for (int start = from; start < total; start += batch) {
        QStringList rows, marks, stock;
        for (int n = start; n < std::min(total, start + batch); ++n) {
            QStringList values{QStringLiteral("''")};
            for (const QString& v : generator.product(n))
                values << sqlQuote(v);
            rows << QLatin1Char('(') + values.join(QStringLiteral(", ")) + QLatin1Char(')');
            if (generator.chance(2))
                marks << QStringLiteral("('', '%1')").arg(n + 1);
            if (generator.chance(3))
                stock << QStringLiteral("('', '0', '%1')").arg(n + 1);
        }
        query.exec(QStringLiteral("INSERT INTO laptop_adatbazis VALUES ") + rows.join(QStringLiteral(", ")) + QLatin1Char(';'));
        if (!marks.isEmpty())
            query.exec(QStringLiteral("INSERT INTO a_betu VALUES ") + marks.join(QStringLiteral(", ")) + QLatin1Char(';'));
        if (!stock.isEmpty())
            query.exec(QStringLiteral("INSERT INTO product_raktaron VALUES ") + stock.join(QStringLiteral(", "))
                       + QLatin1Char(';'));
    }
}

int benchFieldListsCommand(Invocation& inv)
{
    QList<int> sizes;
    QString database;
    for (int i = 0; i < inv.args.size(); ++i) {
        if (inv.args[i] == QLatin1String("--database") && i + 1 < inv.args.size()) {
            database = inv.args[++i];
            continue;
        }
        bool ok = false;
        const int n = inv.args[i].toInt(&ok);
        if (!ok || n < 1)
            inv.usageError();
        sizes << n;
    }
    if (sizes.isEmpty())
        inv.usageError();
    std::sort(sizes.begin(), sizes.end());
    inv.requireConnection();

    const bool fresh = database.isEmpty();
    if (fresh)
        database = QStringLiteral("vornelda_bench_%1").arg(getpid());
    ConnectionSettings settings = *inv.ctx.settings;
    try {
        Query admin(*inv.ctx.connection());
        admin.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + database + QStringLiteral(" CHARACTER SET utf8mb4;"));
    } catch (const SqlError& e) {
        throw CliExit(1, QStringLiteral("Cannot create database %1: %2").arg(database, e.message()));
    }
    settings.database = database;

    const auto dropScratch = [&] {
        if (!fresh)
            return;
        try {
            Query(*inv.ctx.connection()).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + database + QLatin1Char(';'));
        } catch (const SqlError& e) {
            inv.err << "Could not drop " << database << ": " << e.message() << "\n";
        }
    };

    NullProgressFactory noWindows;
    AppContext bench(inv.prompter, noWindows);
    try {
        if (!bench.connectWith(settings))
            throw CliExit(1, QStringLiteral("Cannot open database %1").arg(database));
        createMissingTables(*bench.connection());
        Query query(*bench.connection());
        query.exec(QStringLiteral("SELECT COUNT(id) AS n FROM laptop_adatbazis;"));
        if (query.value(QStringLiteral("n")) != QLatin1String("0"))
            throw CliExit(1, QStringLiteral("Database %1 already holds products; name an empty one.").arg(database));

        CatalogueGenerator generator(20240601);
        int have = 0;
        inv.out << "products  lists  time_ms  statements  us_per_product  statements_ms\n";
        for (int n : sizes) {
            fillCatalogue(*bench.connection(), generator, have, n);
            have = n;
            FieldLists lists;
            InitializeLists(lists);
            bench.counter()->reset();
            QElapsedTimer timer;
            timer.start();
            if (!GetFieldLists(bench, lists))
                throw CliExit(1, QStringLiteral("Loading the lists failed."));
            const qint64 ns = timer.nsecsElapsed();
            const qint64 statements = bench.counter()->count();
            qsizetype values = 0;
            for (const auto& info : FieldLists::infos())
                values += lists.list(info.name)->size();
            // The same statements once more without building lists: what the server and the
            // transfer of the rows take.
            timer.restart();
            for (const auto& info : FieldLists::infos()) {
                if (info.name == QLatin1String("nagyraktar"))
                    query.exec(QStringLiteral("SELECT id, megnevezes FROM nagyraktarak ORDER BY id DESC;"));
                else if (info.name == QLatin1String("a_betu"))
                    query.exec(QStringLiteral("SELECT a_product_id FROM a_betu ORDER BY a_id ASC;"));
                else if (info.name == QLatin1String("raktaron"))
                    query.exec(QStringLiteral("SELECT prod_rak_product_id FROM product_raktaron ORDER BY prod_rak_id ASC;"));
                else
                    query.exec(QStringLiteral("SELECT ") + info.column + QStringLiteral(" FROM laptop_adatbazis ORDER BY id ASC;"));
            }
            const qint64 statementNs = timer.nsecsElapsed();
            inv.out << QStringLiteral("%1  %2  %3  %4  %5  %6   (%7 values)\n")
                           .arg(n, 8)
                           .arg(FieldLists::infos().size(), 5)
                           .arg(ns / 1e6, 7, 'f', 1)
                           .arg(statements, 10)
                           .arg(ns / 1e3 / n, 14, 'f', 2)
                           .arg(statementNs / 1e6, 15, 'f', 1)
                           .arg(values);
            inv.out.flush();
        }
    } catch (const SqlError& e) {
        bench.connection()->disconnect();
        dropScratch();
        throw CliExit(1, QStringLiteral("Statement failed: ") + e.sql().left(200) + QLatin1Char('\n') + e.message());
    } catch (const CliExit&) {
        dropScratch();
        throw;
    }
    if (bench.connection())
        bench.connection()->disconnect();
    dropScratch();
    return 0;
}

const bool registered = [] {
    registerCommand({QStringLiteral("render"), QStringLiteral("COLUMN SPECTEXT"),
                     QStringLiteral("prints the readable form of a stored value of a column"), renderCommand});
    registerCommand({QStringLiteral("template"), QStringLiteral("COLUMN TEXT"),
                     QStringLiteral("prints the value the record save stores for a column's text "
                                    "(nagyraktar: the warehouse recognised in a supplier text)"),
                     templateCommand});
    registerCommand({QStringLiteral("next-serial"), QString(),
                     QStringLiteral("prints the next free serial number (sorszam)"), nextSerialCommand});
    registerCommand({QStringLiteral("bench-field-lists"), QStringLiteral("N [N ...] [--database NAME]"),
                     QStringLiteral("loads the 44 value lists from a generated catalogue of N products and "
                                    "prints the time and the statements run"),
                     benchFieldListsCommand});
    return true;
}();

} // namespace
