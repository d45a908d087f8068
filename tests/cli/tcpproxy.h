#pragma once

#include <QByteArray>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace vornelda::test {

// A TCP proxy on 127.0.0.1 in front of a server, for tests of a server that stops or
// freezes: it forwards until the client has sent a given text a given number of times,
// then either drops every connection and refuses new ones (the server is gone) or stops
// answering while it keeps accepting connections (a frozen server). With no target it is
// a "server" that accepts connections and never says a word.
class TcpProxy {
public:
    enum class Failure { Gone, Frozen };

    explicit TcpProxy(int targetPort); // targetPort 0: accept and never answer
    ~TcpProxy();
    TcpProxy(const TcpProxy&) = delete;
    TcpProxy& operator=(const TcpProxy&) = delete;

    int port() const { return m_port; }
    bool isValid() const { return m_listen >= 0; }
    // Fails as `failure` when the client's data has contained `marker` `count` times
    // (counted per chunk read); the chunk that completes the count is not passed on.
    void failAfter(const QByteArray& marker, int count, Failure failure);
    // True once the failure has happened.
    bool failed() const { return m_failed.load(); }

private:
    struct Pair {
        int client = -1;
        int server = -1;
    };
    void run();
    void fail();
    void closeAll();

    int m_targetPort;
    int m_port = 0;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Pair> m_pairs;
    std::vector<int> m_silent; // accepted and never answered
    QByteArray m_marker;
    int m_count = 0;
    Failure m_failure = Failure::Gone;
    std::atomic<bool> m_failed{false};
    std::atomic<bool> m_stop{false};
};

} // namespace vornelda::test
