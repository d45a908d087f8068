// Commands of the component specifications: render, template, next-serial and the
// field-list benchmark.
#include "cli/cli.h"

#include "core/db/connection.h"
#include "core/db/sqlscript.h"
#include "core/export/benchsupport.h"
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

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// SPECTEXT is rendered only for columns that have a readable kind; any other column is a usage
// error (exit 2). A value that cannot be parsed raises SpecFormatError, which becomes exit 1 with
// its message.
int renderCommand(Invocation& inv)
{
    inv.requireArgumentCount(2);
    const QString& column = inv.args[0];
    if (!readableKindOfColumn(column))
        inv.usageError(u"the values of column \"%1\" have no readable form"_s.arg(column));
    try {
        inv.out << *RenderColumn(column, inv.args[1]) << "\n";
    } catch (const SpecFormatError& e) {
        throw CliExit(1, e.message());
    }
    return 0;
}

int templateCommand(Invocation& inv)
{
    inv.requireArgumentCount(2);
    const QString& column = inv.args[0];
    const QString& text = inv.args[1];
    // The nagyraktar column is tried first because it alone needs the database; every other column
    // is handled by a save rule and needs no connection.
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
    // Any other column must have a save rule, and ApplySaveRule turns the text into the value the
    // record save would store.
    const auto rule = saveRuleOfColumn(column);
    if (!rule)
        inv.usageError(u"\"%1\" is not a column of laptop_adatbazis"_s.arg(column));
    try {
        inv.out << ApplySaveRule(*rule, text) << "\n";
    } catch (const SpecFormatError& e) {
        throw CliExit(1, e.message());
    }
    return 0;
}

// Takes no arguments. A format error exits 1 with its message, while an SQL error exits 1 with the
// statement followed by the server's message.
int nextSerialCommand(Invocation& inv)
{
    inv.requireArgumentCount(0);
    inv.requireConnection();
    try {
        inv.out << GetNextSorszam(inv.ctx) << "\n";
    } catch (const SpecFormatError& e) {
        throw CliExit(1, e.message());
    } catch (const SqlError& e) {
        throw CliExit(1, u"Error in Query: "_s + e.sql() + u"\n"_s + e.message());
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// Benchmark: a generated catalogue, then the 44 lists loaded from it.

class CatalogueGenerator {
public:
    // The generator is seeded, so the same seed yields the same sequence of products and chance()
    // results; fillCatalogue's calls to product() and chance() alternate, so that order is part of
    // the sequence.
    explicit CatalogueGenerator(quint32 seed) : m_random(seed) {}

    // The 41 values after the id of one product.
    QStringList product(int n)
    {
        // The value lists are function-level statics, built once and shared by every generator and
        // call.
        static const QStringList makers = {u"Asus"_s,   u"ASUS"_s,  u"Acer"_s,
                                           u"Lenovo"_s, u"HP"_s,    u"Dell"_s,
                                           u"Toshiba"_s, u"Fujitsu"_s, u"Apple"_s,
                                           u"MSI"_s,    u"Samsung"_s, u"Sony"_s};
        static const QStringList cpus = {u"Core i3-%1M"_s, u"Core i5-%1M"_s,
                                         u"Core i7-%1QM"_s, u"Pentium B%1"_s};
        static const QStringList disks = {u"SATA"_s, u"SSD"_s, u"mSATA SSD0"_s};
        const QString maker = pick(makers);
        // bounded(400) gives 0..399, so the model number runs from 100 to 499.
        const int model = 100 + int(m_random.bounded(400));
        QStringList v;
        // The serial is 1000 + n, so generator index 0 gets 1000 and index 499 gets 1499.
        v << QString::number(1000 + n);                                             // sorszam
        v << (m_random.bounded(4) == 0 ? u"ED System|2"_s : u"Ramiris|7"_s);
        v << u"https://supplier.example/item/%1"_s.arg(n);             // beszerzesi_link
        v << maker;
        v << u"PN-%1-%2"_s.arg(maker.toUpper()).arg(n);                // product_number
        v << u"%1 %2"_s.arg(maker).arg(model);                         // tipusmegnevezes
        v << u"%1 Notebook %2 #%3"_s.arg(maker).arg(model).arg(n);      // nev
        v << pick({u"Laptop"_s, u"Tablet"_s, u"AiO"_s});
        // The three arguments of the first arg() fill %1 to %3, and the next two fill %4 and %5.
        // For model 250 with the second pattern, the CPU is "Core i5-2250M". The base clock is
        // 1.50..3.40 GHz, the turbo clock 2.50..3.90 GHz, the first count 1, 2 or 4, and the cache
        // 2..7 MB.
        v << u"Intel|%1|%2GHz|%3GHz|%4|%5MB"_s
                 .arg(pick(cpus).arg(2000 + model), QString::number(1.5 + m_random.bounded(20) / 10.0, 'f', 2),
                      QString::number(2.5 + m_random.bounded(15) / 10.0, 'f', 2))
                 .arg(1 << m_random.bounded(3))
                 .arg(2 + m_random.bounded(6));
        v << u"%1\"|%2|%3|1|%4|0|"_s.arg(pick({u"13.3"_s, u"14"_s,
                                                             u"15.6"_s, u"17.3"_s}),
                                                        pick({u"HD"_s, u"FULL HD"_s}),
                                                        pick({u"1366x768"_s, u"1920x1080"_s}))
                 .arg(m_random.bounded(2));
        // 2 << bounded(4) gives 2, 4, 8 or 16 GB.
        v << u"%1GB|DDR3|%2MHz"_s.arg(2 << m_random.bounded(4)).arg(pick({u"1333"_s,
                                                                                        u"1600"_s}));
        // The capacity is 128 times 1..8, so 128..1024 GB; the third field may be empty.
        v << u"1|%1 GB|%2|%3|1"_s.arg(128 * (1 + m_random.bounded(8))).arg(pick(disks),
                 pick({QString(), u"5400rpm"_s, u"7200rpm"_s}));
        v << u"1|nVidia|Geforce GT %1M|%2GB|GDDR3|Cuda|1"_s.arg(500 + m_random.bounded(300))
                 .arg(1 + m_random.bounded(4));
        for (const char* f : {"DVD-RW", "802.11 b/g/n"})
            v << u"1|%1|1"_s.arg(QLatin1String(f));                      // optikai_meghajto, wifi
        v << u"1|1|USB 2.0|%1^2|1|USB 3.0|1"_s.arg(1 + m_random.bounded(3)); // usb
        // Each of the three fields is "1||1" with probability one half.
        for (int i = 0; i < 3; ++i)
            v << (m_random.bounded(2) ? u"1||1"_s : u"0||0"_s); // kartyaolvaso, hdmi, vga
        v << u"1|1|%1 MP|1"_s.arg(pick({u"0.3"_s, u"1.3"_s, u"2"_s}));
        // Each of the seven fields is "1||1" only when bounded(3) is 0, so with probability one
        // third.
        for (int i = 0; i < 7; ++i) // esata ... ujjlenyomat_olvaso
            v << (m_random.bounded(3) ? u"0||0"_s : u"1||1"_s);
        v << u"Extra %1"_s.arg(m_random.bounded(50));                  // kulonlegessegek
        v << u"Táska %1"_s.arg(m_random.bounded(20));                  // kiegeszitok
        v << u"%1 cell|%2 óra"_s.arg(3 + m_random.bounded(6)).arg(2 + m_random.bounded(8));
        v << u"1|1|Windows %1|1"_s.arg(pick({u"7"_s, u"8"_s, u"10"_s}));
        v << u"%1 hónap"_s.arg(pick({u"12"_s, u"24"_s, u"36"_s}));
        v << pick({u"Új"_s, u"Használt"_s, u"Bontott"_s});
        // Net is 50000..449999, and the second price adds 0..999 to it, so it is never below net.
        const int net = 50000 + int(m_random.bounded(400000));
        v << QString::number(net) << QString::number(net + int(m_random.bounded(1000)));
        v << u"%1|%2|%3"_s.arg(m_random.bounded(10)).arg(m_random.bounded(10)).arg(m_random.bounded(10));
        v << u"%1|0|0"_s.arg(m_random.bounded(5));
        v << QString::number(m_random.bounded(2)) << QString::number(m_random.bounded(2));
        v << u"1|%1|1"_s.arg(pick({u"magyar"_s, u"angol"_s, u"szlovák"_s}));
        // One product in ten gets a sale text; the rest get an empty value.
        v << (m_random.bounded(10) == 0 ? u"Akció %1"_s.arg(n) : QString());
        return v;
    }

    // Returns true with probability 1/oneIn; each call advances the random state.
    bool chance(int oneIn) { return m_random.bounded(oneIn) == 0; }

private:
    // Draws an index in [0, size); the list must not be empty.
    QString pick(const QStringList& list) { return list[int(m_random.bounded(int(list.size())))]; }
    QRandomGenerator m_random;
};

// Adds products until the table holds `total`; the new ones partly A-marked and in stock.
void fillCatalogue(Connection& connection, CatalogueGenerator& generator, int from, int total)
{
    Query query(connection);
    // Products are inserted 500 at a time with one insertBenchProducts call per batch. For from =
    // 0 and total = 1200, the batches cover 0..499, 500..999 and 1000..1199.
    const int batch = 500;
    for (int start = from; start < total; start += batch) {
        QList<QStringList> products;
        QStringList marked, inStock;
        for (int n = start; n < std::min(total, start + batch); ++n) {
            products << generator.product(n);
            // The marked and in-stock lists record n + 1, one above the generator index, so index
            // 0 is recorded as "1".
            if (generator.chance(2))
                marked << QString::number(n + 1);
            if (generator.chance(3))
                inStock << QString::number(n + 1);
        }
        insertBenchProducts(query, products, marked, inStock);
    }
}

// The arguments are one or more sizes N plus an optional --database NAME, in any order. Sizes are
// sorted so the catalogue only grows: each step adds the products between the previous size and
// the next. A repeated N adds nothing and measures the same catalogue again.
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
        // A trailing --database with no name falls through to toInt, fails to parse, and becomes a
        // usage error.
        if (!ok || n < 1)
            inv.usageError();
        sizes << n;
    }
    if (sizes.isEmpty())
        inv.usageError();
    std::sort(sizes.begin(), sizes.end());
    inv.requireConnection();

    // Without --database, a scratch database named after the process id is created and dropped at
    // the end. A named database is created if it is missing and is kept afterwards.
    const bool fresh = database.isEmpty();
    if (fresh)
        database = u"vornelda_bench_%1"_s.arg(getpid());
    ConnectionSettings settings = *inv.ctx.settings;
    try {
        Query admin(*inv.ctx.connection());
        // The database is created through the command's own connection, before a separate context
        // connects to it.
        admin.exec(u"CREATE DATABASE IF NOT EXISTS "_s + database + u" CHARACTER SET utf8mb4;"_s);
    } catch (const SqlError& e) {
        throw CliExit(1, u"Cannot create database %1: %2"_s.arg(database, e.message()));
    }
    settings.database = database;

    // Only acts on the scratch database. A failed drop is reported on stderr and does not change
    // the exit status.
    const auto dropScratch = [&] {
        if (!fresh)
            return;
        try {
            Query(*inv.ctx.connection()).exec(u"DROP DATABASE IF EXISTS "_s + database + QLatin1Char(';'));
        } catch (const SqlError& e) {
            inv.err << "Could not drop " << database << ": " << e.message() << "\n";
        }
    };

    // A second context without progress windows holds the connection to the bench database, while
    // the command's own connection runs the create and drop statements.
    NullProgressFactory noWindows;
    AppContext bench(inv.prompter, noWindows);
    try {
        if (!bench.connectWith(settings))
            throw CliExit(1, u"Cannot open database %1"_s.arg(database));
        createMissingTables(*bench.connection());
        Query query(*bench.connection());
        // A database that already holds products is refused, because the generated products are
        // numbered from index 0.
        if (countBenchProducts(query) != 0)
            throw CliExit(1, u"Database %1 already holds products; name an empty one."_s.arg(database));

        // A fixed seed gives every run the same catalogue for each size.
        CatalogueGenerator generator(20240601);
        int have = 0;
        inv.out << "products  lists  time_ms  statements  us_per_product  statements_ms\n";
        for (int n : sizes) {
            fillCatalogue(*bench.connection(), generator, have, n);
            have = n;
            FieldLists lists;
            InitializeLists(lists);
            // The counter is reset just before the load, so the statements column counts only what
            // GetFieldLists ran.
            bench.counter()->reset();
            QElapsedTimer timer;
            timer.start();
            if (!GetFieldLists(bench, lists))
                throw CliExit(1, u"Loading the lists failed."_s);
            // us_per_product is ns / 1e3 / n; for example, 250 ms for 1000 products gives 250 µs
            // per product.
            const qint64 ns = timer.nsecsElapsed();
            const qint64 statements = bench.counter()->count();
            qsizetype values = 0;
            for (const auto& info : FieldLists::infos())
                values += lists.list(info.name)->size();
            // The same statements once more without building lists: what the server and the
            // transfer of the rows take.
            timer.restart();
            for (const auto& info : FieldLists::infos())
                query.exec(fieldListStatement(info));
            const qint64 statementNs = timer.nsecsElapsed();
            inv.out << u"%1  %2  %3  %4  %5  %6   (%7 values)\n"_s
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
        // On an SQL error, the bench connection is closed before the scratch database is dropped,
        // and the statement is cut to 200 characters in the message.
        bench.connection()->disconnect();
        dropScratch();
        throw CliExit(1, u"Statement failed: "_s + e.sql().left(200) + QLatin1Char('\n') + e.message());
    } catch (const CliExit&) {
        dropScratch();
        throw;
    }
    // Checked because the bench context may hold no connection here.
    if (bench.connection())
        bench.connection()->disconnect();
    dropScratch();
    return 0;
}

const bool registered = [] {
    registerCommand({u"render"_s, u"COLUMN SPECTEXT"_s,
                     u"prints the readable form of a stored value of a column"_s, renderCommand});
    registerCommand({u"template"_s, u"COLUMN TEXT"_s,
                     u"prints the value the record save stores for a column's text "
                                    "(nagyraktar: the warehouse recognised in a supplier text)"_s,
                     templateCommand});
    registerCommand({u"next-serial"_s, QString(),
                     u"prints the next free serial number (sorszam)"_s, nextSerialCommand});
    registerCommand({u"bench-field-lists"_s, u"N [N ...] [--database NAME]"_s,
                     u"loads the 44 value lists from a generated catalogue of N products and "
                                    "prints the time and the statements run"_s,
                     benchFieldListsCommand});
    return true;
}();

} // namespace
