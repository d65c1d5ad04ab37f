/*
 * Answers HTTP requests on a thread of its own, one connection at a time, so a held request also
 * keeps later ones queued. The test's thread changes the answer and reads the requests under the
 * mutex that `answer` takes.
 */
#include "tests/support/LocalServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace {

std::string readHead(int connection) {
    std::string head;
    char next = 0;
    // Reading single bytes never goes past the blank line that ends the head. A closed connection
    // or an error returns what has come so far.
    while (!head.ends_with("\r\n\r\n") && recv(connection, &next, 1, 0) == 1) {
        head += next;
    }
    return head;
}

}  // namespace

LocalServer::LocalServer(std::string body, int status)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      body_(std::move(body)),
      status_(status) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is still zero here, so the system picks a free one, which `getsockname` then
    // reports.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot start the local server");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the socket listens and the other members are set.
    thread_ = std::thread(&LocalServer::serve, this);
}

LocalServer::~LocalServer() {
    // A thread waiting in `answer` must be released, or the join would hang. The shutdown then
    // ends `accept`, and the descriptor is closed only once nobody uses it.
    release();
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LocalServer::url() const {
    return fmt::format("http://127.0.0.1:{}/", port_);
}

void LocalServer::answerWith(std::string body, int status) {
    const std::scoped_lock lock(mutex_);
    body_ = std::move(body);
    status_ = status;
}

void LocalServer::hold() {
    const std::scoped_lock lock(mutex_);
    held_ = true;
}

void LocalServer::release() {
    const std::scoped_lock lock(mutex_);
    held_ = false;
    released_.notify_all();
}

std::vector<std::string> LocalServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

std::string LocalServer::absentUrl() {
    // A port that no service uses and that the system never hands out to a test running beside us.
    return "http://127.0.0.1:1/";
}

void LocalServer::serve() {
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        answer(connection);
        close(connection);
    }
}

void LocalServer::answer(int connection) {
    std::string head = readHead(connection);
    std::unique_lock lock(mutex_);
    // Recorded before the wait, so a test can see a request that is being held.
    requests_.push_back(std::move(head));
    released_.wait(lock, [this] { return !held_; });
    // Built after the wait, so an answer changed during the hold counts.
    const std::string reply =
        fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    status_, body_.size(), body_);
    lock.unlock();
    // The flag turns a client that has hung up into an error instead of a signal that ends the
    // process.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}
