// Commands of the supplier data intake: import, refresh and the bench-import benchmark.
#include "cli/cli.h"

#include "core/db/connection.h"
#include "core/db/sqlscript.h"
#include "core/export/benchsupport.h"
#include "core/export/offlinebackup.h"
#include "core/intake/importrow.h"
#include "core/intake/spreadsheetimport.h"
#include "core/intake/supplierrefresh.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::cli;

namespace {

// Answers "Truncate table?" from the command line and passes everything else on.
class ImportAnswers : public Prompter {
public:
    // Registers the import, refresh and bench-import commands. import and bench-import both run
    // CleanImport under an AppContext whose prompter is an ImportAnswers, which answers the
    // truncate question from a flag and records every message. import also passes an ImportConsole
    // that keeps only error log lines and prints them after the run. refresh starts from the saved
    // supplier settings, lets options override them, then calls REFRESH_ATC. bench-import writes a
    // generated workbook in a child process, imports it into a scratch database, times a client
    // reload of the dumped rows, a second import and emptying the tables, then drops the scratch
    // databases.
    ImportAnswers(Prompter& inner, bool truncate, bool quiet) : m_inner(inner), m_truncate(truncate), m_quiet(quiet) {}
    void message(const QString& text) override
    {
        // Every message is collected, even when quiet; the finished message is never forwarded, so
        // the command can print its own summary instead.
        messages.append(text);
        if (!m_quiet && text != QStringView(importtext::kFinished))
            m_inner.message(text);
    }
    bool askYesNo(const QString& text) override
    {
        // Only the exact truncate question is answered from the flag; every other question still
        // reaches the user.
        if (text == QStringView(importtext::kTruncateQuestion))
            return m_truncate;
        return m_inner.askYesNo(text);
    }
    std::optional<QString> askText(const QString& c, const QString& p, const QString& d) override
    {
        return m_inner.askText(c, p, d);
    }
    std::optional<QString> chooseFile(const QString& c, const QString& f, bool s) override
    {
        return m_inner.chooseFile(c, f, s);
    }
    // Public so the caller can read the collected messages once the run is over.
    QStringList messages;

private:
    Prompter& m_inner;
    bool m_truncate;
    bool m_quiet;
};

// The import on the terminal: the gauge, and the statements that failed.
class ImportConsole : public Progress {
public:
    // The gauge window opens as soon as the console is built; setTitle and setPercent forward to
    // it.
    ImportConsole(ProgressFactory& factory, QTextStream& err) : m_window(factory.open(u"import"_s, u"Import"_s)), m_err(err)
    {
    }
    void setTitle(const QString& title) override { m_window->setTitle(title); }
    void setPercent(int percent) override { m_window->setPercent(percent); }
    // Only lines that start with the error prefix are kept; every other log line is dropped.
    void addLog(const QString& line) override
    {
        if (line.startsWith(u"ERROR - "_s))
            m_errors.append(line);
    }
    void printErrors()
    {
        // The gauge is closed before the errors print, and each error is cut to 1000 characters;
        // this is meant to be called once, after the import.
        m_window.reset();
        for (const QString& e : std::as_const(m_errors))
            m_err << e.left(1000) << "\n";
        m_err.flush();
    }

private:
    std::unique_ptr<Progress> m_window;
    QTextStream& m_err;
    QStringList m_errors;
};

int importCommand(Invocation& inv)
{
    QString file;
    bool truncate = false;
    // Takes one positional FILE and an optional --truncate, in any order; a second file or any
    // other double-dash argument is a usage error.
    for (const QString& a : inv.args) {
        if (a == QLatin1String("--truncate"))
            truncate = true;
        else if (a.startsWith(QLatin1String("--")) || !file.isEmpty())
            inv.usageError(u"unknown argument: "_s + a);
        else
            file = a;
    }
    if (file.isEmpty())
        inv.usageError(u"FILE is the workbook to import"_s);
    // A missing file exits with 2, which sets it apart from usage errors.
    if (!QFileInfo::exists(file))
        throw CliExit(2, u"The file does not exist: "_s + file);
    inv.requireConnection();
    ImportAnswers answers(inv.prompter, truncate, false);
    AppContext& ctx = inv.ctx;
    // A second context routes the import's questions through answers, while progress still uses
    // the original factory; takeOverSettings carries the original context's settings over to it.
    AppContext runCtx(answers, ctx.progress());
    takeOverSettings(ctx, runCtx);
    ImportConsole console(ctx.progress(), inv.err);
    const ImportOutcome outcome = CleanImport(runCtx, QFileInfo(file).absoluteFilePath(), console, ImportLog::FailuresOnly);
    console.printErrors();
    switch (outcome.status) {
    case ImportOutcome::Status::NoFile:
    case ImportOutcome::Status::Unreadable:
    case ImportOutcome::Status::Undone:
    case ImportOutcome::Status::NotKnown:
        return 1; // the message said why
    case ImportOutcome::Status::NotConnected:
        throw CliExit(2, u"Can't connect to the database server."_s);
    case ImportOutcome::Status::Finished:
        break;
    }
    // Refused rows and failed statements each make the exit status 1 even though the import
    // finished; for example, 120 imported and 3 refused prints both lines and returns 1.
    inv.out << outcome.imported << " rows imported";
    if (outcome.truncated)
        inv.out << " (the tables were emptied first)";
    inv.out << "\n";
    int status = 0;
    if (outcome.refused > 0) {
        inv.err << outcome.refused << " rows refused\n";
        status = 1;
    }
    if (outcome.failedStatements > 0) {
        inv.err << outcome.failedStatements << " statements failed\n";
        status = 1;
    }
    return status;
}

int refreshCommand(Invocation& inv)
{
    // The saved supplier settings are the base; --atc-url and --atc-columns change them for this
    // run only, and nothing here writes them back.
    AtcSettings settings = ReadAtcSettings(inv.ctx.applicationpath);
    RefreshOptions options;
    // ATC is always on; prices and availability keep the RefreshOptions defaults unless a flag
    // sets them, and the later of two opposite flags wins.
    options.atc = true;
    const QStringList& args = inv.args;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        // value() consumes the next argument by advancing i, so the loop skips it; a value flag in
        // last position is a usage error.
        auto value = [&]() -> QString {
            if (i + 1 >= args.size())
                inv.usageError(a + u" needs a value"_s);
            return args[++i];
        };
        if (a == QLatin1String("--atc-url"))
            settings.url = value().trimmed();
        else if (a == QLatin1String("--atc-columns")) {
            if (!ParseAtcColumns(value(), settings))
                inv.usageError(u"--atc-columns takes PART,PRICE,STOCK (column numbers from 1, 0 for none)"_s);
        } else if (a == QLatin1String("--prices"))
            options.prices = true;
        else if (a == QLatin1String("--no-prices"))
            options.prices = false;
        else if (a == QLatin1String("--availability"))
            options.availability = true;
        else if (a == QLatin1String("--no-availability"))
            options.availability = false;
        else
            inv.usageError(u"unknown argument: "_s + a);
    }
    inv.requireConnection();
    Query query(*inv.ctx.connection());
    const RefreshResult r = REFRESH_ATC(inv.ctx, query, options, settings);
    // DownloadFailed returns 1 with no message here; every other status except NoCsv goes on to
    // the summary.
    switch (r.status) {
    case RefreshResult::Status::DownloadFailed:
        return 1;
    case RefreshResult::Status::NoCsv:
        inv.err << "The archive held no CSV file.\n";
        return 1;
    default:
        break;
    }
    inv.out << "lines read: " << r.linesRead << ", matched: " << r.linesMatched
            << ", products changed: " << r.productsChanged << "\n";
    // The counts print even when statements failed, but any failed statement makes the exit status
    // 1.
    return r.failedStatements > 0 ? 1 : 0;
}

// ---- bench-import ------------------------------------------------------------------------

// An N-row workbook in the import layout: every column the import reads, texts that repeat
// the way a supplier's do, a category path per row. Texts are written into the cells with
// `inlineStrings` (the writer then keeps nothing in memory), else into the shared string table.
bool writeBenchWorkbook(const QString& path, int rows, const QString& tmpdir, bool inlineStrings)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray tmp = QFile::encodeName(tmpdir);
    lxw_workbook_options options{};
    // In libxlsxwriter's constant-memory mode, rows are written out as they are added, through
    // temporary files in tmpdir.
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    // The options hold a pointer into tmp, which stays alive until the function returns, after the
    // workbook is closed.
    options.tmpdir = const_cast<char*>(tmp.constData());
    lxw_workbook* workbook = workbook_new_opt(file.constData(), &options);
    if (!workbook)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    auto text = [&](int row, int column, const QString& value) {
        // Columns are given from 1, as in the import layout, and converted to the writer's 0-based
        // index; row 0 is the header.
        worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column - 1), value.toUtf8().constData(), nullptr);
    };
    auto number = [&](int row, int column, double value) {
        worksheet_write_number(sheet, lxw_row_t(row), lxw_col_t(column - 1), value, nullptr);
    };
    for (int c = 1; c <= importlayout::kLastColumn; ++c)
        text(0, c, u"Oszlop %1"_s.arg(c));
    static const char* const makers[] = {"Asus", "Lenovo", "HP", "Dell", "Acer"};
    // Values cycle with i so that texts repeat: the maker every 5 rows, the model number every 40.
    // For example, row 7 is HP X507.
    for (int i = 1; i <= rows; ++i) {
        const QString maker = QString::fromLatin1(makers[i % 5]);
        const QString model = maker + u" X"_s + QString::number(500 + i % 40);
        number(i, 1, i);
        text(i, 4, i % 2 ? u"ATC stock"_s : u"AGEM"_s);
        text(i, 7, maker);
        text(i, 8, u"http://supplier.example/item/%1"_s.arg(i));
        // Only every third row has a stock text; the other rows leave column 10 empty.
        if (i % 3 == 0)
            text(i, 10, u"Raktáron"_s);
        text(i, 15, u"PN-%1"_s.arg(i));
        text(i, 16, model);
        text(i, 19, model + u" notebook"_s);
        text(i, 21, u"Ajándék táska"_s);
        text(i, 22, u"Darček taška"_s);
        text(i, 23, u"Dárek taška"_s);
        text(i, 27, u"Laptop"_s);
        text(i, 36, u"Intel Core i5-2410M (2 x 2.30GHz / 2.90GHz Turbo, 3MB Cache)"_s);
        text(i, 38, u"15.6\" HD (1366 x 768) LED"_s);
        text(i, 41, u"4GB DDR3 1333MHz"_s);
        text(i, 42, u"500GB SATA 5400rpm"_s);
        text(i, 43, u"nVidia GeForce GT 540M 1GB DDR3"_s);
        text(i, 45, u"DVD-RW"_s);
        text(i, 46, u"WiFi 802.11 b/g/n"_s);
        text(i, 47, u"2 x USB 2.0 + USB 3.0"_s);
        text(i, 48, u"SD"_s);
        text(i, 49, u"HDMI"_s);
        text(i, 50, u"VGA"_s);
        text(i, 51, u"1.3 MP"_s);
        text(i, 54, u"Bluetooth 4.0"_s);
        text(i, 55, u"LAN 10/100"_s);
        text(i, 58, u"Nincs"_s);
        text(i, 59, u"Alumínium ház %1"_s.arg(i % 50));
        text(i, 60, u"Hliníkové telo %1"_s.arg(i % 50));
        text(i, 61, u"Hliníkové tělo %1"_s.arg(i % 50));
        text(i, 65, u"Töltő"_s);
        text(i, 66, u"Nabíjačka"_s);
        text(i, 67, u"Nabíječka"_s);
        text(i, 72, u"6 cellás"_s);
        text(i, 74, u"4 óra"_s);
        text(i, 76, u"Windows 7 Home Premium"_s);
        text(i, 77, u"magyar"_s);
        text(i, 78, u"új"_s);
        text(i, 79, u"2 év"_s);
        text(i, 80, u"2 roky"_s);
        text(i, 81, u"2 roky"_s);
        // Prices also cycle; row 7, for example, gets 407.5 and 397.
        number(i, 85, 400 + i % 300 + 0.5);
        number(i, 86, 390 + i % 300);
        number(i, 87, 0);
        number(i, 88, 5);
        number(i, 89, 0);
        // Every fourth row gets a second category path after the bar.
        text(i, 118, u"Laptop/%1 Laptop/%2"_s.arg(maker, model) + (i % 4 == 0 ? u"|Akció"_s : QString()));
        number(i, 142, 0);
        number(i, 143, 0);
        number(i, 144, 0);
        text(i, 156, u"Y"_s);
        text(i, 163, i % 10 == 0 ? u"Y"_s : u"N"_s);
        number(i, 182, 0);
        number(i, 183, 0);
        number(i, 184, 0);
    }
    // The file is only finished on close, so the close result decides success.
    return workbook_close(workbook) == LXW_NO_ERROR;
}

// Runs a client program with the connection's options file; false when it fails.
bool runClient(const QString& program, const QStringList& arguments, const QString& input, const QString& output,
               QIODevice::OpenMode outputMode = QIODevice::Truncate)
{
    QProcess p;
    if (!input.isEmpty())
        p.setStandardInputFile(input);
    // With no output file the output goes to the null device; Append lets several dumps add to one
    // file.
    p.setStandardOutputFile(output.isEmpty() ? QProcess::nullDevice() : output, outputMode);
    p.start(program, arguments);
    // Waits with no time limit; a failed start, a crash or a nonzero exit code all count as
    // failure.
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

int benchImportCommand(Invocation& inv)
{
    bool inlineStrings = true;
    // --shared-strings is recognised only as the second of exactly two arguments; it is removed so
    // that requireBenchCount sees N alone.
    if (inv.args.size() == 2 && inv.args[1] == QLatin1String("--shared-strings")) {
        inlineStrings = false;
        inv.args.removeLast();
    }
    const int count = inv.requireBenchCount(u"rows"_s);
    inv.requireConnection();
    const QString dump = QStandardPaths::findExecutable(u"mariadb-dump"_s);
    const QString client = QStandardPaths::findExecutable(u"mariadb"_s);
    // The process id keeps concurrent runs apart; the reload database takes its name from the
    // scratch one.
    const QString scratch = u"vornelda_bench_import_%1"_s.arg(getpid());
    const QString reload = scratch + u"_load"_s;
    Query admin(*inv.ctx.connection());
    // Errors while dropping are swallowed so cleanup never hides the original failure; drop runs
    // on success and on every exception path.
    auto drop = [&] {
        for (const QString& db : {scratch, reload}) {
            try {
                admin.exec(u"DROP DATABASE IF EXISTS "_s + db + QLatin1Char(';'));
            } catch (const SqlError&) {
            }
        }
    };
    QTemporaryDir temp;
    if (!temp.isValid())
        throw CliExit(1, u"No temporary folder"_s);
    try {
        // A copy of the user's connection settings pointed at the scratch database; the original
        // settings are not changed.
        ConnectionSettings settings = *inv.ctx.settings;
        settings.database = scratch;
        admin.exec(u"CREATE DATABASE "_s + scratch + u" CHARACTER SET utf8mb4;"_s);
        const QString workbook = temp.filePath(u"bench.xlsx"_s);
        QElapsedTimer timer;
        timer.start();
        // Written by a child process, so the writer's memory is not counted as the import's.
        const pid_t writer = fork();
        // The child leaves with _exit, so no destructors or exit handlers run in it, and the
        // temporary folder is not removed by the child.
        if (writer == 0)
            _exit(writeBenchWorkbook(workbook, count, temp.path(), inlineStrings) ? 0 : 1);
        int writerStatus = -1;
        // Any of these is a failure: fork failed, waiting failed, the child did not exit normally,
        // or it returned nonzero.
        if (writer < 0 || waitpid(writer, &writerStatus, 0) != writer || !WIFEXITED(writerStatus)
            || WEXITSTATUS(writerStatus) != 0)
            throw CliExit(1, u"Writing the workbook failed"_s);
        // writeMs covers the fork and the wait as well as the writing.
        const qint64 writeMs = timer.elapsed();

        // Truncate is answered yes and output is quiet, so both imports run unattended and print
        // nothing.
        ImportAnswers answers(inv.prompter, true, true);
        NullProgressFactory quiet;
        AppContext bench(answers, quiet);
        bench.applicationpath = temp.path() + QLatin1Char('/');
        if (!bench.connectWith(settings))
            throw CliExit(1, u"Cannot open "_s + scratch);
        // The tables are created before the counter reset, so their creation statements are not
        // counted.
        createMissingTables(*bench.connection());
        bench.counter()->reset();
        NullProgress progress;
        // Peak memory is not reset here, so memoryBefore already includes everything used so far
        // in the process.
        const qint64 memoryBefore = peakMemoryKb();
        timer.restart();
        const ImportOutcome outcome = CleanImport(bench, workbook, progress, ImportLog::FailuresOnly);
        const qint64 importMs = timer.elapsed();
        const qint64 memoryAfter = peakMemoryKb();
        const qint64 statements = bench.counter()->count();
        // The time, memory and statement figures are read before this check, but they are only
        // printed when the import finished.
        if (outcome.status != ImportOutcome::Status::Finished)
            throw CliExit(1, u"The import did not run: "_s + outcome.error);

        // The physical limit: the client loading the rows the import wrote, as the import writes
        // them: into the same (empty) tables, in one transaction. The tables are made first and
        // not timed; the timed load is the dump's rows between START TRANSACTION and COMMIT.
        qint64 loadMs = -1;
        qint64 dumpBytes = 0;
        // The reload runs only when both programs are on the PATH; otherwise loadMs stays -1 and
        // prints as not measured.
        if (!dump.isEmpty() && !client.isEmpty()) {
            admin.exec(u"CREATE DATABASE "_s + reload + u" CHARACTER SET utf8mb4;"_s);
            ClientOptionsFile options(settings);
            const QStringList dumpOptions{options.argument(), u"--default-character-set=utf8mb4"_s};
            QStringList tables;
            for (const char* table : kImportTables)
                tables.append(QString::fromLatin1(table));
            const QString schemaFile = temp.filePath(u"schema.sql"_s);
            const QString rowsFile = temp.filePath(u"rows.sql"_s);
            auto appendText = [&rowsFile](QIODevice::OpenMode mode, const char* text) {
                QFile f(rowsFile);
                // True only when the whole text was written.
                return f.open(QIODevice::WriteOnly | mode) && f.write(text) == qint64(qstrlen(text));
            };
            // The chain stops at the first failure: dump the schema, load it into the reload
            // database, open a transaction, append the data dump, commit; only if every step
            // succeeds is the load timed.
            const bool written = runClient(dump, dumpOptions + QStringList{u"--no-data"_s, scratch} + tables, QString(),
                                           schemaFile)
                && runClient(client, dumpOptions + QStringList{reload}, schemaFile, QString())
                && appendText(QIODevice::Truncate, "START TRANSACTION;\n")
                && runClient(dump,
                             dumpOptions
                                 + QStringList{u"--no-create-info"_s, u"--skip-add-locks"_s, u"--skip-disable-keys"_s,
                                               u"--skip-triggers"_s, scratch}
                                 + tables,
                             QString(), rowsFile, QIODevice::Append)
                && appendText(QIODevice::Append, "COMMIT;\n");
            if (written) {
                // The byte count covers the whole rows file, including the transaction lines.
                dumpBytes = QFileInfo(rowsFile).size();
                timer.restart();
                // loadMs is set only when the client exits successfully.
                if (runClient(client, dumpOptions + QStringList{reload}, rowsFile, QString()))
                    loadMs = timer.elapsed();
            }
        }
        // Replacing a catalogue of that size: the same file again, the tables emptied first.
        timer.restart();
        // Truncate is answered yes, so this second import empties the tables first; replaceMs
        // includes that emptying.
        const ImportOutcome again = CleanImport(bench, workbook, progress, ImportLog::FailuresOnly);
        const qint64 replaceMs = timer.elapsed();
        // The emptying alone: DELETE inside a transaction, as the import empties, against TRUNCATE.
        Query scratchQuery(*bench.connection());
        // DELETE runs inside a transaction that is rolled back, so the rows are still there for
        // the TRUNCATE timing; TRUNCATE runs last because it removes them for good.
        auto emptying = [&](bool truncate) {
            timer.restart();
            if (!truncate)
                scratchQuery.exec(u"START TRANSACTION;"_s);
            try {
                for (const char* table : kImportTables)
                    scratchQuery.exec((truncate ? u"TRUNCATE TABLE "_s : u"DELETE FROM "_s) + QString::fromLatin1(table)
                                      + u";"_s);
            } catch (const SqlError&) {
                // A DELETE error propagates to the outer handlers, which drop both databases.
                if (!truncate)
                    throw;
                return qint64(-1); // the server refuses TRUNCATE on system-versioned tables
            }
            const qint64 ms = timer.elapsed();
            if (!truncate)
                scratchQuery.exec(u"ROLLBACK;"_s);
            return ms;
        };
        const qint64 deleteMs = emptying(false);
        const qint64 truncateMs = emptying(true);

        inv.out << "rows: " << count << (inlineStrings ? " (texts in the cells" : " (shared strings") << ", workbook written in " << QString::number(writeMs / 1000.0, 'f', 2) << " s, "
                << QString::number(QFileInfo(workbook).size() / 1e6, 'f', 1) << " MB)\n";
        inv.out << "import: " << QString::number(importMs / 1000.0, 'f', 2) << " s, " << outcome.imported
                << " products, " << outcome.failedStatements << " failed statements\n";
        inv.out << "mariadb loading the same rows in one transaction: "
                << (loadMs >= 0 ? QString::number(loadMs / 1000.0, 'f', 2) + u" s"_s : u"not measured"_s) << ", "
                << QString::number(dumpBytes / 1e6, 'f', 1) << " MB of statements\n";
        // The ratio prints only when loadMs is positive; for example, a 12000 ms import against a
        // 4000 ms load prints 3.00 x.
        inv.out << "import / client load: "
                << (loadMs > 0 ? QString::number(double(importMs) / loadMs, 'f', 2) : u"?"_s) << " x\n";
        inv.out << "replacing them (the same file again, the tables emptied first): "
                << QString::number(replaceMs / 1000.0, 'f', 2) << " s, " << again.imported << " products\n";
        inv.out << "emptying " << again.imported << " products alone: DELETE in the import's transaction "
                << QString::number(deleteMs / 1000.0, 'f', 2) << " s, TRUNCATE "
                << (truncateMs >= 0 ? QString::number(truncateMs / 1000.0, 'f', 2) + u" s"_s
                                    : u"refused (system-versioned tables)"_s)
                << "\n";
        inv.out << "statements: " << statements << " (" << QString::number(double(statements) / count, 'f', 3)
                << " per row)\n";
        inv.out << "peak memory: " << memoryAfter << " kB (" << memoryBefore << " kB before the import)\n";
    } catch (const SqlError& e) {
        // Only the first 300 characters of the failing statement are reported, followed by the
        // server message.
        drop();
        throw CliExit(1, u"Statement failed: "_s + e.sql().left(300) + QLatin1Char('\n') + e.message());
    } catch (...) {
        drop();
        throw;
    }
    // The scratch databases are dropped on success too.
    drop();
    return 0;
}

// Runs once during static initialisation, adding the three commands to the command table.
const bool registered = [] {
    registerCommand({u"import"_s, u"FILE [--truncate]"_s,
                     u"imports the active sheet of a master workbook (.xlsm/.xlsx) as new products, all in one "
                     "transaction; --truncate empties the product tables first (only when a row can be imported)"_s,
                     importCommand});
    registerCommand({u"refresh"_s,
                     u"[--atc-url URL] [--atc-columns PART,PRICE,STOCK] [--prices|--no-prices] "
                     "[--availability|--no-availability]"_s,
                     u"reads the ATC price list (suppliers.conf gives the address and columns) and updates the "
                     "matched products' net price and stock flag"_s,
                     refreshCommand});
    registerCommand({u"bench-import"_s, u"N [--shared-strings]"_s,
                     u"imports an N-row workbook into a scratch database and prints its time, statements and "
                     "memory beside the time the mariadb client takes to load a dump of the same tables, then the "
                     "time of importing it again over those rows and of emptying them alone (DELETE, TRUNCATE)"_s,
                     benchImportCommand});
    return true;
}();

} // namespace
