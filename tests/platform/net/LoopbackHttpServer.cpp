/*
 * Implements the loopback peers that transport tests talk to: a small threaded HTTP server, a peer
 * that stays silent and a port that refuses. One thread accepts connections and starts a further
 * thread for each, which reads a request, records it, runs the matching handler and writes the
 * reply, until the client leaves or the server stops. Handlers, records, sockets and connection
 * threads are shared under one mutex, which is not held while a handler runs. Shutdown wakes
 * blocked threads through their sockets, joins them and closes the descriptors last.
 */
#include "platform/net/LoopbackHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace platform::testing {

namespace {

// A TCP socket bound to a free loopback port; returns the port through `port`.
int boundLoopbackSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    // The port stays zero, which asks the kernel to pick a free one; getsockname then reads back
    // which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string loopbackUrl(int port, const std::string& target) {
    return "http://127.0.0.1:" + std::to_string(port) + target;
}

// Appends whatever one successful recv delivers, so callers loop until they have enough. False
// means that the client closed the connection or that reading failed.
bool readMore(int fd, std::string& buffer) {
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            buffer.append(chunk, static_cast<std::size_t>(got));
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        return false;
    }
}

bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a client that has gone, such as one whose request was
        // cancelled, into an error return. Without it SIGPIPE would end the whole test process.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // send may take just part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The request line and the headers, without the blank line that ends them.
LoopbackHttpServer::Request parseHead(std::string_view head) {
    LoopbackHttpServer::Request request;
    auto lineEnd = head.find("\r\n");
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto lastSpace = requestLine.rfind(' ');
    request.method = std::string(requestLine.substr(0, firstSpace));
    // In "GET /busy?x=1 HTTP/1.1" the spaces are at 3 and 13, so the target is the 9 characters
    // from 4.
    request.target = std::string(requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1));
    while (lineEnd != std::string_view::npos) {
        head.remove_prefix(lineEnd + 2);
        lineEnd = head.find("\r\n");
        const std::string_view line = head.substr(0, lineEnd);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        request.headers.push_back(
            {std::string(trimmed(line.substr(0, colon))), std::string(trimmed(line.substr(colon + 1)))});
    }
    return request;
}

std::string serialise(const LoopbackHttpServer::Reply& reply) {
    // Content-Length is taken from the body, so handlers need not set it. A client on a kept-alive
    // connection depends on it to know where the reply ends.
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) +
                      " Status\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& header : reply.headers) out += header.name + ": " + header.value + "\r\n";
    return out + "\r\n" + reply.body;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = boundLoopbackSocket(port_);
    if (::listen(listenFd_, 64) != 0) throw std::runtime_error("listen failed");
    // Started last, once the socket is listening, because the thread uses it at once.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters. Shutting down the listening socket wakes the blocked accept, and once
    // that thread is joined no new connection can be added. Shutting down the clients then wakes
    // threads blocked in recv. Descriptors are closed after the joins, so a number cannot be
    // reused while a thread still reads from it.
    stopping_ = true;
    ::shutdown(listenFd_, SHUT_RDWR);
    acceptThread_.join();
    {
        std::lock_guard lock(mutex_);
        for (const int fd : clientFds_) ::shutdown(fd, SHUT_RDWR);
    }
    for (auto& thread : connectionThreads_) thread.join();
    for (const int fd : clientFds_) ::close(fd);
    ::close(listenFd_);
}

void LoopbackHttpServer::on(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

std::string LoopbackHttpServer::url(const std::string& target) const {
    return loopbackUrl(port_, target);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping_) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            // Reached when the destructor shuts the listening socket down, which makes accept
            // fail.
            return;
        }
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::lock_guard lock(mutex_);
        clientFds_.push_back(fd);
        // Counted after the push, so the first connection gets 1. Sockets stay in the list until
        // the destructor, so a number is not given out twice.
        const int connection = static_cast<int>(clientFds_.size());
        connectionThreads_.emplace_back([this, fd, connection] { serve(fd, connection); });
    }
}

void LoopbackHttpServer::serve(int fd, int connection) {
    std::string buffer;
    while (!stopping_) {
        std::size_t headEnd;
        // The buffer outlives each request: bytes that arrived beyond one request are the start of
        // the next.
        while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!readMore(fd, buffer)) return;
        }
        Request request = parseHead(std::string_view(buffer).substr(0, headEnd));
        request.connection = connection;
        buffer.erase(0, headEnd + 4);
        // A request without the header, such as a plain GET, has an empty body.
        const std::size_t length = std::stoul(findHeader(request.headers, "Content-Length").value_or("0"));
        while (buffer.size() < length) {
            if (!readMore(fd, buffer)) return;
        }
        request.body = buffer.substr(0, length);
        buffer.erase(0, length);
        {
            // Recorded before the handler runs, so a test can see a request arrive while its
            // handler is still blocked.
            std::lock_guard lock(mutex_);
            received_.push_back(request);
        }
        if (!sendAll(fd, serialise(answer(request)))) return;
    }
}

LoopbackHttpServer::Reply LoopbackHttpServer::answer(const Request& request) {
    // Copied out under the lock and called without it. A handler may block on a gate, and holding
    // the mutex meanwhile would stall received() and the other connections.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // For "/busy?x=1" the question mark is at 5, which leaves "/busy". Without one, find
        // returns npos and substr keeps the whole target.
        const auto found = handlers_.find(request.target.substr(0, request.target.find('?')));
        if (found != handlers_.end()) handler = found->second;
    }
    Reply reply;
    if (handler)
        handler(request, reply);
    else
        reply.status = 404;
    return reply;
}

SilentPeer::SilentPeer() {
    fd_ = boundLoopbackSocket(port_);
    // Listening without ever calling accept: clients connect and send, but no code reads or
    // answers.
    if (::listen(fd_, 16) != 0) throw std::runtime_error("listen failed");
}

SilentPeer::~SilentPeer() {
    ::close(fd_);
}

std::string SilentPeer::url(const std::string& target) const {
    return loopbackUrl(port_, target);
}

// Binds to learn a free port and closes the socket without listening on it, so that a connect to
// the number finds no listener.
int closedLoopbackPort() {
    int port = 0;
    ::close(boundLoopbackSocket(port));
    return port;
}

}  // namespace platform::testing
