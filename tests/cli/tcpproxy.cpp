/*
 * Implements the test TCP proxy with a single background thread running a poll loop. The
 * constructor binds a listening socket on the loopback address to a port the kernel chooses, reads
 * that port back, creates a wake pipe and starts run(). The loop polls the wake pipe and the
 * listener, and while it is forwarding it also polls both ends of every client/server pair. Each
 * accepted client is paired with a new connection to the target, or is kept silent. failAfter sets
 * the marker, count and failure kind from the test's thread under m_mutex, and the loop reads them
 * under the same lock when it checks a client chunk. The destructor sets m_stop and writes a byte
 * to the pipe so that poll returns at once, joins the thread, and only then closes the sockets.
 */
#include "tcpproxy.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vornelda::test {

namespace {
// Loops because send may write only part of the buffer. MSG_NOSIGNAL turns a write to a closed
// peer into an error instead of SIGPIPE. Returns false on an error or a zero-byte send.
bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// Returns a connected socket to the given loopback port, or -1 if the connection is refused.
int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

TcpProxy::TcpProxy(int targetPort) : m_targetPort(targetPort)
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Port 0 lets the kernel pick a free port, which getsockname then reports.
    a.sin_port = 0;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // If any step fails, m_listen stays at -1, so isValid() is false and no thread is started.
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_listen, 64) != 0
        || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0 || ::pipe(m_wake) != 0) {
        ::close(m_listen);
        m_listen = -1;
        return;
    }
    m_port = ntohs(a.sin_port);
    m_thread = std::thread([this] { run(); });
}

TcpProxy::~TcpProxy()
{
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] const auto n = ::write(m_wake[1], &c, 1);
    }
    // The thread is joined before closeAll, so m_pairs is never changed while run() still uses it.
    if (m_thread.joinable())
        m_thread.join();
    closeAll();
    if (m_listen >= 0)
        ::close(m_listen);
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

void TcpProxy::failAfter(const QByteArray& marker, int count, Failure failure)
{
    std::lock_guard lock(m_mutex);
    m_marker = marker;
    m_count = count;
    m_failure = failure;
}

void TcpProxy::closeAll()
{
    for (const Pair& p : m_pairs) {
        if (p.client >= 0)
            ::close(p.client);
        if (p.server >= 0)
            ::close(p.server);
    }
    m_pairs.clear();
    for (int fd : m_silent)
        ::close(fd);
    m_silent.clear();
}

// Called only from run() while m_mutex is held.
void TcpProxy::fail()
{
    m_failed = true;
    if (m_failure == Failure::Gone) {
        // Every connection dropped, and no one listens any more: connecting is refused.
        closeAll();
        ::close(m_listen);
        m_listen = -1;
    }
    // Frozen: the connections stay open and nothing is passed on any more.
}

void TcpProxy::run()
{
    char buffer[65536];
    while (!m_stop) {
        std::vector<pollfd> fds;
        fds.push_back({m_wake[0], POLLIN, 0});
        if (m_listen >= 0)
            fds.push_back({m_listen, POLLIN, 0});
        // After a failure, or with no target, the pair sockets are no longer polled, so their data
        // is never read or passed on; this is how a frozen server behaves.
        const bool forwarding = !m_failed && m_targetPort != 0;
        if (forwarding)
            for (const Pair& p : m_pairs) {
                fds.push_back({p.client, POLLIN, 0});
                fds.push_back({p.server, POLLIN, 0});
            }
        // The 200 ms timeout lets the loop check m_stop again even if the wake byte were missed.
        if (::poll(fds.data(), nfds_t(fds.size()), 200) <= 0)
            continue;
        if (m_stop)
            break;
        for (const pollfd& f : fds) {
            // The wake pipe's byte is never read; the m_stop check above ends the loop instead.
            if (!(f.revents & (POLLIN | POLLHUP | POLLERR)) || f.fd == m_wake[0])
                continue;
            if (f.fd == m_listen) {
                const int client = ::accept(m_listen, nullptr, nullptr);
                if (client < 0)
                    continue;
                // Without a target, or once the proxy has failed, accepted clients go to m_silent
                // and receive no reply.
                const int server = forwarding ? connectTo(m_targetPort) : -1;
                if (server < 0)
                    m_silent.push_back(client);
                else
                    m_pairs.push_back({client, server});
                continue;
            }
            if (m_failed)
                break;
            auto it = std::find_if(m_pairs.begin(), m_pairs.end(),
                                   [&](const Pair& p) { return p.client == f.fd || p.server == f.fd; });
            // The socket may belong to a pair that was closed earlier in this same pass.
            if (it == m_pairs.end())
                continue;
            const bool fromClient = it->client == f.fd;
            const ssize_t n = ::recv(f.fd, buffer, sizeof buffer, 0);
            // A read of 0 means the peer closed the connection; the pair is then closed and
            // removed from both sides.
            if (n <= 0) {
                ::close(it->client);
                ::close(it->server);
                m_pairs.erase(it);
                continue;
            }
            if (fromClient) {
                std::lock_guard lock(m_mutex);
                // The count drops only for a chunk that contains the marker. With a count of 2,
                // the first such chunk is forwarded and leaves 1; the second sets it to 0 and
                // triggers fail(), and that chunk is not forwarded.
                if (m_count > 0 && QByteArray::fromRawData(buffer, n).contains(m_marker) && --m_count == 0) {
                    fail();
                    break;
                }
            }
            // If the other side cannot be written, the pair is dropped.
            if (!writeAll(fromClient ? it->server : it->client, buffer, n)) {
                ::close(it->client);
                ::close(it->server);
                m_pairs.erase(it);
            }
        }
    }
}

} // namespace vornelda::test
