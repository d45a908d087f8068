/*
 * Local test servers for network code. LoopbackHttpServer answers each request with a status code
 * that a callback picks from the request path. EndlessBodyServer answers 200 and keeps sending
 * body bytes as long as they are read. SilentPort takes TCP connections in the kernel but never
 * replies. Both HTTP servers run a QTcpServer inside run() on their own thread and event loop;
 * each constructor blocks until run() has stored the chosen port, and each destructor quits that
 * loop and waits for the thread.
 */
#include "support/loopbackhttp.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace vornelda::test {

LoopbackHttpServer::LoopbackHttpServer(std::function<int(const QString&)> status) : m_status(std::move(status))
{
    start();
    // Polls until run() has bound a port, so baseUrl is usable once the constructor returns.
    while (!m_ready.load())
        QThread::msleep(5);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Ends the exec() loop in run() and joins the thread, which also destroys the QTcpServer on
    // run()'s stack.
    quit();
    wait();
}

QString LoopbackHttpServer::baseUrl() const
{
    return u"http://127.0.0.1:"_s + QString::number(m_port.load());
}

void LoopbackHttpServer::run()
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, read back into m_port.
    server.listen(QHostAddress::LocalHost, 0);
    m_port = server.serverPort();
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Each socket carries a pointer to its own receive buffer in a property, so a
                // request split over several reads is joined before parsing.
                QByteArray& buffer = *reinterpret_cast<QByteArray*>(socket->property("buffer").value<quintptr>());
                buffer += socket->readAll();
                // Waits for the blank line that ends the headers; any body is ignored.
                if (!buffer.contains("\r\n\r\n"))
                    return;
                // In a request line such as GET /a.jpg HTTP/1.1, the second word is the path given
                // to the callback.
                const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
                buffer.clear();
                ++m_requests;
                const int status = m_status(QString::fromUtf8(first.value(1)));
                // A status of 0 sends nothing and leaves the connection open, so the client keeps
                // waiting.
                if (status == 0)
                    return;
                QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: 0\r\n";
                // 301 adds a Location header as the redirect target.
                if (status == 301)
                    reply += "Location: /elsewhere.jpg\r\n";
                reply += "Connection: close\r\n\r\n";
                socket->write(reply);
                socket->disconnectFromHost();
            });
            auto* buffer = new QByteArray;
            socket->setProperty("buffer", QVariant::fromValue(reinterpret_cast<quintptr>(buffer)));
            // The buffer is freed when the socket is destroyed, after deleteLater on disconnect.
            QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        }
    });
    // Releases the constructor waiting for the port.
    m_ready = true;
    exec();
}

EndlessBodyServer::EndlessBodyServer()
{
    start();
    while (!m_ready.load())
        QThread::msleep(5);
}

EndlessBodyServer::~EndlessBodyServer()
{
    quit();
    wait();
}

QString EndlessBodyServer::baseUrl() const
{
    return u"http://127.0.0.1:"_s + QString::number(m_port.load());
}

void EndlessBodyServer::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    m_port = server.serverPort();
    const QByteArray chunk(64 * 1024, 'x');
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Keeps a little more than one chunk waiting, so the body flows as fast as it is read.
            auto more = [this, socket, &chunk] {
                while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < chunk.size()) {
                    socket->write(chunk);
                    // m_sent counts bytes queued for sending, not bytes the client has received.
                    m_sent += chunk.size();
                }
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, more] {
                const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                socket->setProperty("request", request);
                // Headers are gathered across reads; the answer is sent once, and later reads are
                // only added to the property.
                if (socket->property("answered").toBool() || !request.contains("\r\n\r\n"))
                    return;
                socket->setProperty("answered", true);
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
                more();
            });
            // Each write that drains tops the queue up again, so the body never ends while the
            // client reads.
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket, more] {
                if (socket->property("answered").toBool())
                    more();
            });
        }
    });
    m_ready = true;
    exec();
}

void ensureCoreApplication()
{
    // argc and argv are static because QCoreApplication keeps referring to them for its whole
    // life.
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    // Creates the application only when none exists, and never deletes it.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

SilentPort::SilentPort()
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Loopback only, with port 0 so the system chooses one.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_fd, 64); // connections wait in the backlog and are never served
    socklen_t len = sizeof addr;
    ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
}

SilentPort::~SilentPort()
{
    // socket() returns -1 on failure, so only a real descriptor is closed.
    if (m_fd >= 0)
        ::close(m_fd);
}

QString SilentPort::baseUrl() const
{
    return u"http://127.0.0.1:"_s + QString::number(m_port);
}

} // namespace vornelda::test
