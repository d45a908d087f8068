/*
 * Runs the tool's import and refresh commands against a test database and checks their output,
 * exit status and the rows left behind. IntakeCliTest builds an application directory from the
 * database settings in SetUp, and run() puts that directory's arguments in front of each command.
 * workbook() writes a three-row sheet that the import accepts, and the refresh test later matches
 * those rows' parts PN-2 to PN-4. HttpThread serves a zip built in the test over loopback, so
 * refresh can download it while the tool's process runs. Exit status 0 means success, 1 a refused
 * input or a failed download, and 2 a bad command line.
 */
#include "support/clirunner.h"
#include "support/testdb.h"

#include "core/intake/workbookwriter.h"

#include <QFile>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

using namespace Qt::StringLiterals;

using namespace vornelda;
using namespace vornelda::test;

namespace {

// An HTTP server on its own thread (the command line tool runs while the test waits), answering
// every request with one body.
class HttpThread : public QThread {
public:
    // start() launches run() on the new thread, and acquire() blocks until run() releases the
    // semaphore after listening, so m_port is set before url() can be called.
    explicit HttpThread(QByteArray body) : m_body(std::move(body))
    {
        start();
        m_ready.acquire();
    }
    ~HttpThread() override
    {
        // quit() ends the exec() loop in run(), and wait() then joins the thread, so the server
        // and its sockets are gone before m_body is destroyed.
        quit();
        wait();
    }
    // The server never looks at the path; only the port differs between instances.
    QString url() const { return u"http://127.0.0.1:%1/token/atc.zip"_s.arg(m_port); }

protected:
    void run() override
    {
        // The server is created inside run(), so it belongs to this thread and its signals are
        // delivered by this thread's exec() loop; the lambdas can capture it by reference because
        // it lives until exec() returns.
        QTcpServer server;
        // Port 0 lets the system pick a free port, which is read back right after.
        server.listen(QHostAddress::LocalHost, 0);
        m_port = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, [&server, this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, [socket, this] {
                    // A reply goes out only when a chunk holding the blank line that ends the
                    // request headers arrives; the rest of the request is ignored.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    // Content-Length and Connection: close tell the client where the body ends;
                    // disconnectFromHost() closes the socket once the pending write has been
                    // flushed.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(m_body.size())
                                  + "\r\nConnection: close\r\n\r\n" + m_body);
                    socket->disconnectFromHost();
                });
                // Each socket is freed on the server thread after the client side has gone.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // The release comes after listen(), so the constructor's acquire() returns only when the
        // final port is known.
        m_ready.release();
        exec();
    }

private:
    QByteArray m_body;
    quint16 m_port = 0;
    QSemaphore m_ready;
};

class IntakeCliTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dir = std::make_unique<AppDir>(db->settings());
    }
    CliResult run(const QStringList& args) { return runCli(dir->args() + args); }
    // Row 1 holds only a header; rows 2 to 4 fill the same five columns, so an import yields 3
    // products whose column 1 values are 2, 3 and 4, whose column 15 values are PN-2 to PN-4, and
    // whose column 86 value is 100.
    QString workbook()
    {
        const QString path = files.filePath(u"master.xlsm"_s);
        WorkbookWriter w(path);
        w.text(1, 1, u"Sorszám"_s);
        for (int r = 2; r <= 4; ++r) {
            w.number(r, 1, r);
            w.text(r, 7, u"Lenovo"_s);
            w.text(r, 15, u"PN-%1"_s.arg(r));
            w.text(r, 19, u"Gép %1"_s.arg(r));
            w.number(r, 86, 100);
        }
        EXPECT_TRUE(w.save());
        return path;
    }
    std::unique_ptr<AppDir> dir;
    // Workbooks and other input files are written here and removed together with the fixture.
    QTemporaryDir files;
};

} // namespace

TEST_F(IntakeCliTest, ImportAnswersTheTruncateQuestionByItsOption)
{
    // One row exists before the import, so a plain import leaves 1 + 3 = 4 rows, while --truncate
    // removes it and keeps only the workbook's 2, 3, 4.
    db->exec(u"INSERT INTO laptop_adatbazis (sorszam) VALUES ('old');"_s);
    const QString path = workbook();
    CliResult r = run({u"import"_s, path});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "3 rows imported\n");
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"4"_s);

    r = run({u"import"_s, path, u"--truncate"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "3 rows imported (the tables were emptied first)\n");
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(sorszam ORDER BY id) FROM laptop_adatbazis;"_s), u"2,3,4"_s);

    // A file that is not a workbook changes nothing, even with --truncate.
    QFile text(files.filePath(u"text.xlsm"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a workbook");
    text.close();
    // The file has a workbook's name but not a workbook's contents; the tool exits 1 and the three
    // rows from the previous import remain.
    r = run({u"import"_s, text.fileName(), u"--truncate"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(u"nothing was changed"_s)) << r.err.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM laptop_adatbazis;"_s), u"3"_s);

    // Exit 2 covers command line misuse: no path, a path that does not exist, or an unknown
    // option.
    EXPECT_EQ(run({u"import"_s}).status, 2);
    EXPECT_EQ(run({u"import"_s, files.filePath(u"missing.xlsm"_s)}).status, 2);
    EXPECT_EQ(run({u"import"_s, path, u"--bogus"_s}).status, 2);
}

// A file that is not the import layout, and one whose every row is refused, leave the catalogue
// as it was even with --truncate, and say why.
TEST_F(IntakeCliTest, ImportWithTruncateChangesNothingWhenNothingCanBeImported)
{
    db->exec(u"INSERT INTO laptop_adatbazis (sorszam) VALUES ('old');"_s);
    const QString prices = files.filePath(u"prices.xlsx"_s);
    {
        WorkbookWriter w(prices);
        for (int r = 1; r <= 5; ++r)
            w.text(r, 1, u"Item %1"_s.arg(r)), w.number(r, 2, 10 * r), w.number(r, 3, r);
        ASSERT_TRUE(w.save());
    }
    // Five rows of unrelated data fail the layout check, so --truncate does not remove the row
    // that was already there.
    CliResult r = run({u"import"_s, prices, u"--truncate"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(u"is not in the import layout"_s)) << r.err.toStdString();

    const QString refused = files.filePath(u"refused.xlsx"_s);
    {
        WorkbookWriter w(refused);
        w.number(2, 1, 1);
        // The 300 characters in column 7 exceed the 255 limit named in the expected message, so
        // the only data row is refused.
        w.text(2, 7, QString(300, QLatin1Char('g')));
        w.text(2, 15, u"PN"_s);
        w.text(2, 19, u"Gép"_s);
        w.number(2, 86, 100);
        ASSERT_TRUE(w.save());
    }
    // With every row refused, stdout reports 0 rows imported, the exit status is 1 and 'old' is
    // still the only row.
    r = run({u"import"_s, refused, u"--truncate"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.toStdString(), "0 rows imported\n");
    EXPECT_TRUE(r.err.contains(u"ERROR - Row 2, column 7: A gyarto legfeljebb 255 karakter lehet (most 300)."_s))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"No row could be imported, so the tables were not emptied."_s)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"1 rows refused"_s)) << r.err.toStdString();
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(sorszam) FROM laptop_adatbazis;"_s), u"old"_s);
}

TEST_F(IntakeCliTest, RefreshReadsThePriceListFromTheCommandLineSettings)
{
    // Leaves three products with parts PN-2, PN-3 and PN-4, each with uj_netto_darabar 100, as the
    // later GROUP_CONCAT check shows.
    workbook();
    ASSERT_EQ(run({u"import"_s, files.filePath(u"master.xlsm"_s)}).status, 0);
    QTemporaryDir zipDir;
    const QString zipPath = zipDir.filePath(u"atc.zip"_s);
    // Three lines separated by semicolons: PN-2 and PN-3 match imported parts and PN-7 matches
    // none, giving read 3 and matched 2. Only PN-2's price 125,5 differs from the stored 100, so
    // exactly one product changes.
    ASSERT_TRUE(writeZipFile(zipPath, {{u"atc.csv"_s, "PN-2;125,5;3\nPN-3;100;0\nPN-7;1;1\n"}}));
    QFile zip(zipPath);
    ASSERT_TRUE(zip.open(QIODevice::ReadOnly));
    HttpThread server(zip.readAll());

    // The address and the columns come only from options here; --no-availability leaves
    // product_raktaron empty.
    CliResult r = run({u"refresh"_s, u"--atc-url"_s, server.url(), u"--atc-columns"_s, u"1,2,3"_s, u"--no-availability"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "lines read: 3, matched: 2, products changed: 1\n");
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(uj_netto_darabar ORDER BY id) FROM laptop_adatbazis;"_s), u"125.5,100,100"_s);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM product_raktaron;"_s), u"0"_s);
    // The downloaded archive is unpacked into the application directory: the CSV is kept there and
    // the zip is not.
    EXPECT_TRUE(QFile::exists(dir->path() + u"/atc.csv"_s));
    EXPECT_FALSE(QFile::exists(dir->path() + u"/atc.zip"_s));

    // The settings file gives the address and the columns; the options still choose what changes.
    QFile conf(dir->path() + u"/suppliers.conf"_s);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // Columns 1, 2 and 3 give part, price and stock. With --no-prices only stock is applied: PN-2
    // has stock 3 and PN-3 has 0, so only the product with sorszam 2 gets a product_raktaron row.
    conf.write("[ATC]\nurl=" + server.url().toUtf8() + "\npart_column=1\nprice_column=2\nstock_column=3\n");
    conf.close();
    r = run({u"refresh"_s, u"--no-prices"_s});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "lines read: 3, matched: 2, products changed: 1\n");
    EXPECT_EQ(db->scalar(u"SELECT GROUP_CONCAT(p.sorszam) FROM product_raktaron r JOIN laptop_adatbazis p "
                         "ON p.id = r.prod_rak_product_id;"_s),
              u"2"_s);

    // Nothing in the test listens on port 9, so the download fails with exit 1 and the message
    // quotes the address.
    r = run({u"refresh"_s, u"--atc-url"_s, u"http://127.0.0.1:9/atc.zip"_s});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(u"Can't download: \n\nhttp://127.0.0.1:9/atc.zip\n\nMaybe network is down?"_s))
        << r.err.toStdString();
    // Two columns instead of three, and an unknown option, are command line errors.
    EXPECT_EQ(run({u"refresh"_s, u"--atc-columns"_s, u"1,2"_s}).status, 2);
    EXPECT_EQ(run({u"refresh"_s, u"--sideways"_s}).status, 2);
}
