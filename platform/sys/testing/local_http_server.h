// LocalHttpServer: an HTTP server on 127.0.0.1 that a test starts and stops.
// It serves the texts and redirects it is given, answers 404 elsewhere and
// records the paths asked for; a path can also stall, answer late or answer
// without end.
// Used by the download and start-up tests.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/testing/loopback_listener.h"

namespace sys::testing {

class LocalHttpServer {
  public:
    LocalHttpServer() {
        fd_ = ListenOnLoopback(&port_);
        thread_ = std::thread([this] { Run(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        for (int c : held_) close(c);
        for (const Late& l : due_) close(l.fd);
        close(fd_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "127.0.0.1:port", as the host settings hold it.
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& path) const { return "http://" + Host() + path; }

    // `path` answers 200 with `body`.
    void Serve(const std::string& path, const std::string& body) {
        std::lock_guard<std::mutex> g(m_);
        replies_[path] = Reply("200 OK", "", body);
        delays_.erase(path);
    }
    // `path` answers 302 to `location`.
    void Redirect(const std::string& path, const std::string& location) {
        std::lock_guard<std::mutex> g(m_);
        replies_[path] = Reply("302 Found", "Location: " + location + "\r\n", "");
    }
    // `path` answers 200 with `body`, `delay` after the request came.
    void ServeAfter(const std::string& path, const std::string& body,
                    std::chrono::milliseconds delay) {
        std::lock_guard<std::mutex> g(m_);
        replies_[path] = Reply("200 OK", "", body);
        delays_[path] = delay;
    }
    // `path` takes the request and never answers.
    void Stall(const std::string& path) {
        std::lock_guard<std::mutex> g(m_);
        replies_[path] = kStall;
    }
    // `path` answers 200 and sends data until the client gives up.
    void Endless(const std::string& path) {
        std::lock_guard<std::mutex> g(m_);
        replies_[path] = kEndless;
    }
    std::vector<std::string> Requests() const {
        std::lock_guard<std::mutex> g(m_);
        return requests_;
    }
    // When each of Requests() came, on the steady clock.
    std::vector<std::chrono::steady_clock::time_point> RequestTimes() const {
        std::lock_guard<std::mutex> g(m_);
        return times_;
    }

  private:
    static std::string Reply(const std::string& status, const std::string& headers,
                             const std::string& body) {
        return "HTTP/1.1 " + status + "\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    }

    void Run() {
        while (!stop_) {
            SendDue();
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 20) != 1) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = read(c, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            std::string path;
            if (request.size() > 4) path = request.substr(4, request.find(' ', 4) - 4);
            std::string reply;
            {
                std::lock_guard<std::mutex> g(m_);
                requests_.push_back(path);
                times_.push_back(std::chrono::steady_clock::now());
                auto it = replies_.find(path);
                reply = it != replies_.end() ? it->second : Reply("404 Not Found", "", "");
                if (auto late = delays_.find(path); late != delays_.end()) {
                    due_.push_back({c, std::chrono::steady_clock::now() + late->second, reply});
                    continue;
                }
            }
            if (reply == kStall) {
                held_.push_back(c);
                continue;
            }
            if (reply == kEndless) {
                SendEndless(c);
            } else {
                (void)!write(c, reply.data(), reply.size());
            }
            close(c);
        }
    }

    // The late answers whose time has come.
    void SendDue() {
        const auto now = std::chrono::steady_clock::now();
        for (auto it = due_.begin(); it != due_.end();) {
            if (it->at > now) {
                ++it;
                continue;
            }
            (void)!write(it->fd, it->reply.data(), it->reply.size());
            close(it->fd);
            it = due_.erase(it);
        }
    }

    void SendEndless(int c) {
        std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
        (void)!write(c, head.data(), head.size());
        std::string chunk(65536, 'x');
        while (!stop_ && send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
        }
    }

    static constexpr const char* kStall = "\x01stall";
    static constexpr const char* kEndless = "\x01endless";
    struct Late {
        int fd;
        std::chrono::steady_clock::time_point at;
        std::string reply;
    };
    std::vector<Late> due_;  // only the server's thread touches it
    std::map<std::string, std::chrono::milliseconds> delays_;
    std::vector<int> held_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex m_;
    std::map<std::string, std::string> replies_;
    std::vector<std::string> requests_;
    std::vector<std::chrono::steady_clock::time_point> times_;
};

}  // namespace sys::testing
