/*
 * Tests the refresh of one supplier's price list. The list is downloaded as a zip from a loopback
 * HTTP server and its CSV entries are unpacked into the program folder. The last CSV read is
 * matched against `laptop_adatbazis` by part number, which updates prices and the stock rows in
 * `product_raktaron`, and one summary message reaches the prompter. `RefreshTest` seeds four
 * products and two stock rows and points `AtcSettings` at the server; each case routes a new
 * archive before calling `refresh`. Further tests cover download limits and retries, the unpack
 * and message helpers, the confirmation asked by `REFRESHAll`, and reading the settings from
 * `suppliers.conf`.
 */
#include "core/intake/supplierrefresh.h"

#include "core/db/connection.h"
#include "core/intake/workbookwriter.h"
#include "support/loopbackhttp.h"
#include "support/testdb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QNetworkProxy>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vornelda;
using vornelda::test::DbTest;

namespace {

// A loopback HTTP server: each path answers with a status and a body, or never answers.
class LoopbackHttp : public QObject {
public:
    // Port 0 lets the system choose a free port, which `url` reads back. Each accepted socket is
    // parented to this object, so sockets left open by silent paths are deleted together with the
    // server.
    LoopbackHttp()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }
    // `QHash::insert` replaces an earlier route, so tests can route `/atc.zip` again with a new
    // archive before each refresh.
    void route(const QString& path, int status, const QByteArray& body) { m_routes.insert(path, {status, body}); }
    void silent(const QString& path) { m_silent.append(path); }
    QString url(const QString& path) const { return u"http://127.0.0.1:%1%2"_s.arg(m_server.serverPort()).arg(path); }
    // Counts every request, including silent and 404 ones; the retry test relies on this to see
    // two attempts.
    int requests(const QString& path) const { return m_requests.value(path); }

private:
    // Reads can arrive in pieces, so bytes are kept per socket until the blank line that ends the
    // headers. The path is the second space-separated word of the request line, for example
    // "/atc.zip" from "GET /atc.zip HTTP/1.1".
    void serve(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(buffer.split(' ').value(1));
        buffer.clear();
        // The request is counted before the silent check, so requests that are never answered are
        // counted too.
        ++m_requests[path];
        if (m_silent.contains(path))
            return; // keeps the connection open and never answers
        // Paths without a route get 404 with a short body.
        const auto route = m_routes.value(path, {404, QByteArray("not found")});
        socket->write("HTTP/1.1 " + QByteArray::number(route.first) + " X\r\nContent-Type: application/octet-stream\r\n"
                      "Content-Length: " + QByteArray::number(route.second.size()) + "\r\nConnection: close\r\n\r\n"
                      + route.second);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QString, std::pair<int, QByteArray>> m_routes;
    QStringList m_silent;
    QHash<QString, int> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Builds the archive through the program's own `writeZipFile` and returns its bytes; the temporary
// folder is removed when the function returns.
QByteArray zipBytes(const QList<std::pair<QString, QByteArray>>& entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"a.zip"_s);
    EXPECT_TRUE(writeZipFile(path, entries));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The resident memory of this process and its peak since the last reset, in kB; -1 where
// the system does not tell.
qint64 memoryKb(const char* field)
{
    // A line such as "VmRSS:   12345 kB" yields 12345: the field name is cut off, the rest
    // trimmed, and the first word parsed.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new peak of the resident memory; false where the system can't.
bool resetPeakMemory()
{
    // Writing "5" to this file resets the peak resident size that "VmHWM:" reports.
    QFile clear(u"/proc/self/clear_refs"_s);
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// `ctx`, `db` and `prompter` come from `DbTest`; `prompter` records every question and message of
// a run.
class RefreshTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The loopback server is reached directly, without asking the system for a proxy.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        http = std::make_unique<LoopbackHttp>();
        ASSERT_TRUE(QDir(root.path()).mkpath(u"app"_s));
        app = root.filePath(u"app"_s) + QLatin1Char('/');
        ctx->applicationpath = app;
        // Product 3 differs from product 2 only in letter case, and product 4 has no part number.
        // The two stock rows stand for products 2 and 3 being in stock, as the later stock queries
        // show.
        db->exec(u"INSERT INTO laptop_adatbazis (id, product_number, uj_netto_darabar) VALUES "
                 "(1, 'PN-1', '400'), (2, 'PN-2', '300'), (3, 'pn-2', '300'), (4, '', '10');"
                 "INSERT INTO product_raktaron VALUES ('', '0', '2'), ('', '0', '3');"_s);
        settings.url = http->url(u"/atc.zip"_s);
        settings.timeoutMs = 2000;
    }
    RefreshResult refresh(const RefreshOptions& options = {})
    {
        // Each refresh runs on a fresh `Query` over the context's connection.
        Query q(*ctx->connection());
        return REFRESH_ATC(*ctx, q, options, settings);
    }
    // Only files are listed, sorted by name, so folders made by unpacking do not show up here.
    QStringList files() const { return QDir(app).entryList(QDir::Files, QDir::Name); }
    QString one(const QString& sql) { return db->scalar(sql); }

    QTemporaryDir root;
    QString app;
    std::unique_ptr<LoopbackHttp> http; // made once the application object exists
    AtcSettings settings;
    // Five lines are read, counting the header and the empty ";;;" line. Only PN-1 and PN-2 exist
    // in the database; PN-9 is unknown.
    const QByteArray priceList = "Cikkszam;Gyarto;Ar;Keszlet\r\n"
                                 "PN-1;Asus;450,50;>5\r\n"
                                 "PN-2;Lenovo;300;0\r\n"
                                 "PN-9;HP;100;3\r\n"
                                 ";;;\r\n";
};

// Worked result with part, price and stock in columns 1, 3 and 4. PN-1 goes from 400 to 450.50,
// read with a decimal comma, and ">5" puts it in stock. PN-2 matches products 2 and 3 regardless
// of letter case, and stock 0 takes both out of stock. That makes one new price and three stock
// changes over three products, all recorded in `a_betu`.
TEST_F(RefreshTest, UpdatesMatchedProductsFromTheConfiguredColumns)
{
    http->route(u"/atc.zip"_s, 200, zipBytes({{u"atc_prices.CSV"_s, priceList}}));
    settings.partColumn = 1;
    settings.priceColumn = 3;
    settings.stockColumn = 4;
    const RefreshResult r = refresh();
    EXPECT_EQ(r.status, RefreshResult::Status::Read);
    EXPECT_EQ(r.linesRead, 5);
    EXPECT_EQ(r.linesMatched, 2);
    EXPECT_EQ(r.productsChanged, 3);
    EXPECT_EQ(one(u"SELECT GROUP_CONCAT(uj_netto_darabar ORDER BY id) FROM laptop_adatbazis;"_s), u"450.50,300,300,10"_s);
    EXPECT_EQ(one(u"SELECT GROUP_CONCAT(prod_rak_product_id ORDER BY prod_rak_product_id) FROM product_raktaron;"_s),
              u"1"_s);
    EXPECT_EQ(one(u"SELECT GROUP_CONCAT(a_product_id ORDER BY a_product_id) FROM a_betu;"_s), u"1,2,3"_s);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_EQ(prompter.messages[0],
              u"ATC price list: "_s + app + u"atc_prices.CSV\rLines read: 5\rLines matched: 2\rProducts changed: 3\r"
                                           "New net prices: 1, stock changes: 3"_s);
    // The downloaded archive is deleted after unpacking; the CSV stays in the program folder.
    EXPECT_EQ(files(), QStringList{u"atc_prices.CSV"_s}); // the archive is gone, the price list stays

    // Run again: nothing left to change.
    http->route(u"/atc.zip"_s, 200, zipBytes({{u"atc_prices.CSV"_s, priceList}}));
    EXPECT_EQ(refresh().productsChanged, 0);

    // Only availability: prices stay.
    db->exec(u"UPDATE laptop_adatbazis SET uj_netto_darabar='1' WHERE id=1;"_s);
    RefreshOptions onlyStock;
    onlyStock.prices = false;
    EXPECT_EQ(refresh(onlyStock).productsChanged, 0);
    EXPECT_EQ(one(u"SELECT uj_netto_darabar FROM laptop_adatbazis WHERE id=1;"_s), u"1"_s);

    // A zero or unreadable price is no price.
    http->route(u"/atc.zip"_s, 200, zipBytes({{u"atc_prices.CSV"_s, "PN-1;Asus;0;5\r\nPN-1;Asus;call us;5\r\n"}}));
    EXPECT_EQ(refresh().productsChanged, 0);
    EXPECT_EQ(one(u"SELECT uj_netto_darabar FROM laptop_adatbazis WHERE id=1;"_s), u"1"_s);
}

// A price or quantity that is no number its field can hold is reported with its line and
// the line is skipped whole; the other lines are applied.
TEST_F(RefreshTest, ALineWithAnUnusableNumberIsReportedAndSkipped)
{
    // Eighty digits exceed the 15-digit integer part allowed for a price; the expected message
    // quotes only the first 40 characters, followed by an ellipsis.
    const QByteArray eighty(80, '9');
    http->route(u"/atc.zip"_s, 200,
                zipBytes({{u"atc.csv"_s, "PN-1;Asus;inf;5\r\n"
                                         "PN-2;Lenovo;" + eighty + ";5\r\n"
                                         "PN-2;Lenovo;-5;5\r\n"
                                         "PN-1;Asus;450;lots\r\n"
                                         "PN-1;Asus;1 234,5;0\r\n"}}));
    settings.partColumn = 1;
    settings.priceColumn = 3;
    settings.stockColumn = 4;
    const RefreshResult r = refresh();
    EXPECT_EQ(one(u"SELECT GROUP_CONCAT(uj_netto_darabar ORDER BY id) FROM laptop_adatbazis;"_s), u"1234.5,300,300,10"_s);
    // Only the last line changed the stock: product 1 stays out of stock, 2 and 3 in stock.
    EXPECT_EQ(one(u"SELECT GROUP_CONCAT(prod_rak_product_id ORDER BY prod_rak_product_id) FROM product_raktaron;"_s),
              u"2,3"_s);
    // Line numbers count from 1 in the CSV, and each problem names the part number of its line.
    EXPECT_EQ(r.problems,
              (QStringList{u"ATC line 1 (PN-1) skipped: Az új nettó darabár csak szám lehet (most „inf”)."_s,
                           u"ATC line 2 (PN-2) skipped: Az új nettó darabár egész része legfeljebb 15 jegyű lehet (most „"_s
                               + QString(40, QLatin1Char('9')) + u"…”)."_s,
                           u"ATC line 3 (PN-2) skipped: Az új nettó darabár nem lehet negatív (most „-5”)."_s,
                           u"ATC line 4 (PN-1) skipped: A készlet csak szám lehet (most „lots”)."_s}));
    ASSERT_EQ(prompter.messages.size(), 1);
    for (const QString& problem : r.problems)
        EXPECT_TRUE(prompter.messages[0].contains(problem)) << prompter.messages[0].toStdString();
}

// With no columns set, matches are still counted and reported, but no price, stock or `a_betu` row
// changes.
TEST_F(RefreshTest, WithoutColumnsOnlyReportsMatches)
{
    http->route(u"/atc.zip"_s, 200, zipBytes({{u"list.csv"_s, priceList}}));
    const RefreshResult r = refresh();
    EXPECT_EQ(r.linesRead, 5);
    EXPECT_EQ(r.linesMatched, 2);
    EXPECT_EQ(r.productsChanged, 0);
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM a_betu;"_s), u"0"_s);
    EXPECT_EQ(one(u"SELECT GROUP_CONCAT(uj_netto_darabar ORDER BY id) FROM laptop_adatbazis;"_s), u"400,300,300,10"_s);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].endsWith(u"\rNo part number column is set for ATC in suppliers.conf: nothing was changed."_s));
}

TEST_F(RefreshTest, ArchivesOfDifferentShapes)
{
    struct Case {
        const char* what;
        QList<std::pair<QString, QByteArray>> entries;
        RefreshResult::Status status;
        int linesRead;
        QStringList filesLeft;
        int messages;
    };
    // In the first case the text entry is not written and only the later CSV is read, so two
    // lines. "No CSV" ends without any message. Relative and absolute paths leading out of the
    // folder are refused, but the refusal is reported, even when nothing is left to read.
    const QList<Case> cases = {
        {"two CSV entries: both unpacked, the last one read",
         {{u"first.csv"_s, "PN-1;1\r\n"}, {u"readme.txt"_s, "x"}, {u"second.csv"_s, "PN-2;1\r\nPN-3;2\r\n"}},
         RefreshResult::Status::Read, 2, {u"first.csv"_s, u"second.csv"_s}, 1},
        {"no CSV entry: ends quietly", {{u"readme.txt"_s, "x"}}, RefreshResult::Status::NoCsv, 0, {}, 0},
        {"an entry that leads out of the folder is not written",
         {{u"../evil.csv"_s, "PN-1;1\r\n"}, {u"/tmp/absolute.csv"_s, "PN-1;1\r\n"}, {u"ok.csv"_s, "PN-1;1\r\n"}},
         RefreshResult::Status::Read, 1, {u"ok.csv"_s}, 1},
        {"only a bad entry", {{u"..\\evil.csv"_s, "PN-1;1\r\n"}}, RefreshResult::Status::NoCsv, 0, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unpacked files from the previous case are removed first, otherwise they would show up in
        // `filesLeft`.
        for (const QString& f : files())
            QFile::remove(app + f);
        prompter.messages.clear();
        http->route(u"/atc.zip"_s, 200, zipBytes(c.entries));
        const RefreshResult r = refresh();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.linesRead, c.linesRead);
        EXPECT_EQ(files(), c.filesLeft);
        EXPECT_EQ(prompter.messages.size(), c.messages) << prompter.messages.join(u"\n"_s).toStdString();
    }
    // Nothing from the refused entries landed in the folder above the program folder.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());
    // This is the message of the last case; a backslash counts as a path separator, so
    // "..\evil.csv" is refused too.
    EXPECT_TRUE(prompter.messages.last().contains(u"Not unpacked (its name leads out of the folder): ..\\evil.csv"_s));
}

// Entries are written flat under their base names, forward or backward slashes alike. So
// "export/hu/arukereso.csv" becomes a top-level file and leaves the program's own export file
// untouched. The shell file is not written because only its folder name, not the file name, holds
// "csv". The last CSV, "prices.CSV", is the one read.
TEST_F(RefreshTest, EntriesLandInTheProgramFolderUnderTheirOwnNames)
{
    // An export file of the program and an entry whose folder, not its name, holds "csv".
    ASSERT_TRUE(QDir(app).mkpath(u"export/hu"_s));
    QFile exportFile(app + u"export/hu/arukereso.csv"_s);
    ASSERT_TRUE(exportFile.open(QIODevice::WriteOnly));
    exportFile.write("the shop's feed");
    exportFile.close();
    http->route(u"/atc.zip"_s, 200,
                zipBytes({{u"export/hu/arukereso.csv"_s, "PN-1;1\r\n"},
                          {u"csvdir/evil.sh"_s, "rm -rf /"},
                          {u"lists\\prices.CSV"_s, "PN-1;1\r\nPN-2;1\r\n"}}));
    const RefreshResult r = refresh();
    EXPECT_EQ(r.status, RefreshResult::Status::Read);
    EXPECT_EQ(r.csvPath, app + u"prices.CSV"_s);
    EXPECT_EQ(r.linesRead, 2);
    EXPECT_EQ(files(), (QStringList{u"arukereso.csv"_s, u"prices.CSV"_s}));
    EXPECT_EQ(QDir(app).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{u"export"_s});
    EXPECT_EQ(QDir(app + u"export"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"hu"_s});
    EXPECT_EQ(QDir(app + u"export/hu"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{u"arukereso.csv"_s});
    ASSERT_TRUE(exportFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(exportFile.readAll(), QByteArray("the shop's feed"));
}

TEST_F(RefreshTest, AnOversizedDownloadStopsAtTheLimitAndSavesNothing)
{
    // A never-ending body trips the running byte count; a 2 MB body with a limit of MB+1 trips on
    // the announced length. A limit of whole megabytes is shown as "48 MB", any other as a byte
    // count.
    constexpr qint64 MB = 1024 * 1024;
    vornelda::test::EndlessBodyServer endless;
    http->route(u"/big.zip"_s, 200, QByteArray(2 * MB, 'x'));
    struct Case {
        const char* what;
        QString url;
        qint64 limit;
        const char* limitText;
    };
    const Case cases[] = {
        {"a body that never ends", endless.baseUrl() + u"/atc.zip"_s, 48 * MB, "48 MB"},
        {"a body announced larger than the limit", http->url(u"/big.zip"_s), MB + 1, "1048577 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.url = c.url;
        settings.maxDownloadBytes = c.limit;
        // The long time-out makes sure the stop comes from the size limit and not from the timer.
        settings.timeoutMs = 30000;
        prompter.messages.clear();
        const qint64 before = memoryKb("VmRSS:");
        const bool peakReset = resetPeakMemory();
        const RefreshResult r = refresh();
        const qint64 peak = memoryKb("VmHWM:");
        EXPECT_EQ(r.status, RefreshResult::Status::DownloadFailed);
        EXPECT_EQ(prompter.messages,
                  QStringList{u"Can't download: \r\r"_s + c.url + u"\r\rThe file is larger than "_s
                              + QLatin1String(c.limitText) + u", the limit set by max_download_mb in suppliers.conf."_s});
        EXPECT_TRUE(files().isEmpty()) << files().join(u", "_s).toStdString();
        // The body is never held in memory as a whole.
        if (peakReset && before > 0 && peak > 0) {
            // 16 * 1024 kB is 16 MB, far below the 48 MB already sent, so the body must be
            // streamed rather than held whole.
            EXPECT_LT(peak - before, 16 * 1024) << "peak grew by " << peak - before << " kB";
        }
    }
    // One attempt each: a second one would be as large again.
    EXPECT_EQ(http->requests(u"/big.zip"_s), 1);
    // Reading stops soon after the limit: at least 48 MB has gone out, but less than twice that.
    EXPECT_GE(endless.bytesSent(), 48 * MB);
    EXPECT_LT(endless.bytesSent(), 2 * 48 * MB);
}

TEST_F(RefreshTest, FailedDownloadsAreTriedTwiceAndReported)
{
    struct Case {
        const char* what;
        QString path;
        bool silent;
    };
    for (const Case& c : {Case{"404", u"/missing.zip"_s, false}, Case{"a server that never answers", u"/silent.zip"_s, true}}) {
        SCOPED_TRACE(c.what);
        if (c.silent)
            http->silent(c.path);
        settings.url = http->url(c.path);
        // With 300 ms per attempt, two attempts against a silent server still finish well under
        // 5000 ms.
        settings.timeoutMs = 300;
        prompter.messages.clear();
        QElapsedTimer timer;
        timer.start();
        const RefreshResult r = refresh();
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_EQ(r.status, RefreshResult::Status::DownloadFailed);
        // Each failure, 404 or silence, is tried exactly twice before the "network is down"
        // message appears.
        EXPECT_EQ(http->requests(c.path), 2);
        EXPECT_EQ(prompter.messages, QStringList{u"Can't download: \r\r"_s + settings.url + u"\r\rMaybe network is down?"_s});
        EXPECT_TRUE(files().isEmpty());
    }
}

TEST_F(RefreshTest, DownloadAndMessageRoutines)
{
    EXPECT_FALSE(Download_File(app, QString(), u"x.zip"_s));
    // An empty address and a non-HTTP scheme are both refused without writing anything.
    EXPECT_FALSE(Download_File(app, u"file:///etc/passwd"_s, u"x.zip"_s));
    http->route(u"/file.bin"_s, 200, "payload");
    EXPECT_TRUE(Download_File(app, http->url(u"/file.bin"_s), u"x.zip"_s, 2000));
    QFile f(app + u"x.zip"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("payload"));
    EXPECT_EQ(http->requests(u"/file.bin"_s), 1);

    EXPECT_EQ(UnpackZip(app + u"none.zip"_s, app, true), QString());
    // With its third argument true, `UnpackZip` deletes the file even when it is not a zip, and
    // returns an empty name since no CSV came out.
    EXPECT_EQ(UnpackZip(app + u"x.zip"_s, app, true), QString()); // not an archive: deleted anyway
    EXPECT_FALSE(QFile::exists(app + u"x.zip"_s));

    // Items are joined with "\r"; an empty last item leaves a trailing "\r", as in "a\rb\r".
    const std::pair<QStringList, const char*> joins[] = {
        {{}, ""}, {{u"a"_s}, "a"}, {{u"a"_s, u"b"_s, u""_s}, "a\rb\r"}};
    for (const auto& [items, joined] : joins)
        EXPECT_EQ(GenerateOutputMessageFromList(items), QString::fromLatin1(joined));
}

TEST_F(RefreshTest, RefreshAllAsksFirstAndRunsTheTickedSuppliers)
{
    http->route(u"/atc.zip"_s, 200, zipBytes({{u"list.csv"_s, priceList}}));
    RefreshOptions options;
    // A "no" to the confirmation stops before any download.
    prompter.answerNo();
    options.atc = true;
    EXPECT_EQ(REFRESHAll(*ctx, options, settings).status, RefreshResult::Status::NotRun);
    EXPECT_EQ(http->requests(u"/atc.zip"_s), 0);

    prompter.answerYes();
    options.atc = false;
    // With only other suppliers ticked, the confirmation is still asked, but nothing is downloaded
    // or reported.
    options.agem = options.edSystem = options.asbis = true;
    EXPECT_EQ(REFRESHAll(*ctx, options, settings).status, RefreshResult::Status::NotRun);
    EXPECT_EQ(http->requests(u"/atc.zip"_s), 0);
    EXPECT_TRUE(prompter.messages.isEmpty());

    prompter.answerYes();
    options.atc = true;
    EXPECT_EQ(REFRESHAll(*ctx, options, settings).linesMatched, 2);
    // All three runs asked the confirmation, including the refused one and the one without this
    // supplier ticked.
    EXPECT_EQ(prompter.questions, (QStringList{u"Proceed With REFRESH?"_s, u"Proceed With REFRESH?"_s,
                                               u"Proceed With REFRESH?"_s}));
}

TEST(AtcSettings, ReadFromTheFileAndTheCommandLine)
{
    QTemporaryDir dir;
    const QString app = dir.path() + QLatin1Char('/');
    // Without a `suppliers.conf` the address is empty.
    EXPECT_TRUE(ReadAtcSettings(app).url.isEmpty());
    QFile f(app + u"suppliers.conf"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[ATC]\nurl=http://example.invalid/token/atc.zip\npart_column=2\nprice_column=5\ntimeout_seconds=90\n");
    f.close();
    AtcSettings s = ReadAtcSettings(app);
    EXPECT_EQ(s.url, u"http://example.invalid/token/atc.zip"_s);
    EXPECT_EQ(s.partColumn, 2);
    EXPECT_EQ(s.priceColumn, 5);
    // The stock column was not set in the file, so it stays 0, and the time-out is still expected
    // at 30000 ms.
    EXPECT_EQ(s.stockColumn, 0);
    EXPECT_EQ(s.timeoutMs, 30000);
    EXPECT_EQ(s.maxDownloadBytes, qint64(200) * 1024 * 1024);
    // `max_download_mb` of "5" gives 5 MB; "0" and a non-number fall back to the default of 200
    // MB.
    for (const auto& [text, megabytes] : {std::pair{"5", 5}, std::pair{"0", 200}, std::pair{"lots", 200}}) {
        QSettings ini(app + u"suppliers.conf"_s, QSettings::IniFormat);
        ini.setValue(u"ATC/max_download_mb"_s, QString::fromLatin1(text));
        ini.sync();
        EXPECT_EQ(ReadAtcSettings(app).maxDownloadBytes, qint64(megabytes) * 1024 * 1024) << text;
    }

    // Exactly three comma-separated fields are needed, and an empty field means column 0. Two
    // fields, non-numbers or a negative field are refused.
    const std::tuple<const char*, bool, int, int, int> columns[] = {
        {"1,4,6", true, 1, 4, 6}, {"3,,7", true, 3, 0, 7}, {"2,0,0", true, 2, 0, 0},
        {"1,2", false, 0, 0, 0},  {"a,b,c", false, 0, 0, 0}, {"1,-2,3", false, 0, 0, 0}};
    for (const auto& [text, ok, part, price, stock] : columns) {
        AtcSettings c;
        EXPECT_EQ(ParseAtcColumns(QString::fromLatin1(text), c), ok) << text;
        if (ok) {
            EXPECT_EQ(c.partColumn, part);
            EXPECT_EQ(c.priceColumn, price);
            EXPECT_EQ(c.stockColumn, stock);
        }
    }
}

} // namespace
