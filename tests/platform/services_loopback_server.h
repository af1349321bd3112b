/*
 * Answers real HTTP requests over loopback sockets by passing each parsed request to a handler
 * function and sending back what it filled in. The constructor binds a port chosen by the system
 * and starts the accepting thread, which registers each connection in open_ and gives it a thread
 * running Serve. Serve loops over the requests of its connection until the peer leaves, a request
 * line cannot be split or the client asks to close. The lists of connections and threads are
 * shared under mutex_. The destructor stops accepting first, then shuts the open connections down
 * and joins their threads.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the HTTP client's tests and benchmark: one
// thread accepts, one thread per connection answers (keep-alive), handlers run on the
// connection threads. Requests carry their body by Content-Length, as the client sends them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qm::test {

// A loopback port on which nobody listens (bound, read back and closed again).
inline int ClosedLoopbackPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the system for a free one; getsockname then fills in the
    // number, in network byte order.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Header names match without regard to case. Header gives the first match, or empty text when
// there is none, so HasHeader is needed to tell an absent header from an empty one; Count shows
// repeats.
struct LoopbackRequest {
    std::string method;
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // in arrival order

    bool HasHeader(std::string_view name) const { return Find(name) != nullptr; }
    std::string Header(std::string_view name) const {
        const auto* h = Find(name);
        return h ? h->second : std::string();
    }
    int Count(std::string_view name) const {
        return static_cast<int>(std::count_if(headers.begin(), headers.end(), [&](const auto& h) { return Same(h.first, name); }));
    }

private:
    static bool Same(const std::string& a, std::string_view b) {
        // The size check comes first because std::equal gets no end for b. The casts matter
        // because tolower is undefined for negative char values.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    }
    const std::pair<std::string, std::string>* Find(std::string_view name) const {
        for (const auto& h : headers)
            if (Same(h.first, name)) return &h;
        return nullptr;
    }
};

// A handler that changes nothing answers 200 with an empty body.
struct LoopbackResponse {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

class LoopbackServer {
public:
    using Handler = std::function<void(const LoopbackRequest&, LoopbackResponse&)>;

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // If either call fails, port_ stays 0 and the accepting thread ends at once, since accept
        // fails on a socket that is not listening.
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(listen_, 64) == 0) {
            socklen_t len = sizeof a;
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
            port_ = ntohs(a.sin_port);
        }
        // Started in the body, not in the initializer list, since the thread uses mutex_, open_
        // and threads_, which are declared after acceptor_.
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        // After this join nothing is added to open_ or threads_, so the sweep below misses no
        // connection.
        acceptor_.join();
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            // Shutdown makes a blocked recv return, so the connection's thread leaves Serve.
            // Closing the descriptor is left to that thread.
            for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
            threads.swap(threads_);
        }
        // Joined outside the lock, because the ending threads take mutex_ in Close. A handler that
        // is still running delays the destructor until it returns.
        for (auto& t : threads) t.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Requests() const { return requests_; }

private:
    void AcceptLoop() {
        while (!stop_) {
            int c = ::accept(listen_, nullptr, nullptr);
            if (c < 0) return;
            std::lock_guard lock(mutex_);
            // A connection that arrives while the server is stopping is dropped here without
            // getting a thread.
            if (stop_) {
                ::close(c);
                return;
            }
            open_.push_back(c);
            threads_.emplace_back([this, c] { Serve(c); });
        }
    }

    static bool ReadMore(int fd, std::string& in) {
        char buf[16384];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // 0 means the peer closed or the socket was shut down, and a negative value is an error;
        // both end the connection.
        if (n <= 0) return false;
        in.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    static void SendAll(int fd, const std::string& out) {
        for (std::size_t off = 0; off < out.size();) {
            // One send may take only part of the data, hence the offset. MSG_NOSIGNAL keeps a
            // client that hung up from ending the whole process with SIGPIPE.
            ssize_t n = ::send(fd, out.data() + off, out.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;
            off += static_cast<std::size_t>(n);
        }
    }

    void Serve(int fd) {
        // Outlives the single request: bytes read beyond one body are the start of the next
        // request.
        std::string in;
        for (;;) {
            std::size_t end;
            // The size is checked before each read, so a header block that has not ended after 1
            // MiB closes the connection.
            while ((end = in.find("\r\n\r\n")) == std::string::npos)
                if (in.size() > (1u << 20) || !ReadMore(fd, in)) return Close(fd);
            LoopbackRequest req;
            std::string head = in.substr(0, end);
            in.erase(0, end + 4);
            std::size_t lineEnd = head.find("\r\n");
            std::string first = head.substr(0, lineEnd);
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives the path "/a". A line
            // with fewer than two spaces closes the connection.
            std::size_t s1 = first.find(' '), s2 = first.rfind(' ');
            if (s1 == std::string::npos || s2 == s1) return Close(fd);
            req.method = first.substr(0, s1);
            req.path = first.substr(s1 + 1, s2 - s1 - 1);
            std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
            while (pos < head.size()) {
                std::size_t e = head.find("\r\n", pos);
                // The last header has no line end of its own, as head was cut before the blank
                // line; pos then moves past the end and the loop stops.
                if (e == std::string::npos) e = head.size();
                std::string line = head.substr(pos, e - pos);
                pos = e + 2;
                std::size_t colon = line.find(':');
                if (colon == std::string::npos) continue;
                std::string value = line.substr(colon + 1);
                // For a value that is empty or only spaces the search gives npos, and the erase
                // clears it all.
                value.erase(0, value.find_first_not_of(' '));
                while (!value.empty() && value.back() == ' ') value.pop_back();
                req.headers.emplace_back(line.substr(0, colon), value);
            }
            std::size_t length = 0;
            if (req.HasHeader("Content-Length")) length = std::stoul(req.Header("Content-Length"));
            while (in.size() < length)
                if (!ReadMore(fd, in)) return Close(fd);
            req.body = in.substr(0, length);
            in.erase(0, length);
            // Counted before the answer goes out, so a client that holds its answer finds it
            // included in Requests().
            ++requests_;

            LoopbackResponse res;
            handler_(req, res);
            std::string out = "HTTP/1.1 " + std::to_string(res.status) + " Answer\r\nContent-Type: " + res.contentType +
                              "\r\nContent-Length: " + std::to_string(res.body.size()) + "\r\n\r\n";
            // An answer to HEAD still announces the body's size but must not carry the body, or
            // the client would take those bytes for the next answer.
            if (req.method != "HEAD") out += res.body;
            SendAll(fd, out);
            if (req.Header("Connection") == "close") return Close(fd);
        }
    }

    void Close(int fd) {
        std::lock_guard lock(mutex_);
        // Removing and closing happen under one lock. Otherwise the destructor could shut down a
        // number that was already closed and given to another socket.
        open_.erase(std::remove(open_.begin(), open_.end(), fd), open_.end());
        ::close(fd);
    }

    // Called without a lock from several connection threads at once, so any state it shares needs
    // its own protection.
    Handler handler_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<int> open_;
    // Finished threads stay here too, until the destructor joins them.
    std::vector<std::thread> threads_;
};

}  // namespace qm::test
