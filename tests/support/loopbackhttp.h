#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <functional>

namespace vornelda::test {

// A small HTTP server on 127.0.0.1 for tests, running in a thread of its own (so a child
// process the test waits for can reach it). `status` gives the answer for a request path;
// a status of 0 means "never answer". The server counts the requests it has read.
class LoopbackHttpServer : public QThread {
public:
    explicit LoopbackHttpServer(std::function<int(const QString& path)> status);
    ~LoopbackHttpServer() override;
    quint16 port() const { return m_port; }
    QString baseUrl() const;
    int requests() const { return m_requests.load(); }

protected:
    void run() override;

private:
    std::function<int(const QString&)> m_status;
    std::atomic<quint16> m_port{0};
    std::atomic<int> m_requests{0};
    std::atomic<bool> m_ready{false};
};

// An HTTP server on 127.0.0.1, in a thread of its own, that answers every request with
// status 200 and a body that never ends (no length given; it writes while the client reads,
// until the client goes away). It counts the body bytes it has handed to the connection.
class EndlessBodyServer : public QThread {
public:
    EndlessBodyServer();
    ~EndlessBodyServer() override;
    QString baseUrl() const;
    qint64 bytesSent() const { return m_sent.load(); }

protected:
    void run() override;

private:
    std::atomic<quint16> m_port{0};
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_ready{false};
};

// A port on 127.0.0.1 that accepts connections and never answers.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    quint16 port() const { return m_port; }
    QString baseUrl() const;

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

// Makes the application object that event loops want, when the test program has none. It
// stays until the process ends (the network classes still use it while statics are freed).
void ensureCoreApplication();

} // namespace vornelda::test
