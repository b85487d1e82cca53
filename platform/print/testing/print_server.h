// A print server on 127.0.0.1 that a test starts and stops, speaking just
// enough of the printing protocol for the programs' requests: it lists its
// printers, names its default and refuses every job; or it takes each
// connection and never answers; or it takes jobs and never answers them
// (answering all else); or it answers a byte every 1.5 s; or it
// cuts its answers off, or answers what is no print server's answer; or it
// takes no connection at all (its queue of connections full). Point a
// program at it with CUPS_SERVER=Host().
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/testing/loopback_listener.h"

namespace print::testing {

// Serves HTTP requests with printing-protocol bodies from inside the test's own process. The
// constructor opens the listening socket and, in every mode but Full, starts one thread whose poll
// loop looks after all connections. Bytes received gather per connection until Answer finds a
// whole request; Reply builds the response from its operation and request id, and the mode decides
// how much of that is sent and when. The connection maps need no lock, because the destructor
// touches them only after joining the thread. The stop flag and the job count cross threads while
// it runs, so they are atomic.
class PrintServer {
  public:
    // Refusing has no branch of its own: it is the plain path through Answer, and the other modes
    // leave that path at different points.
    enum class Mode { Refusing, Silent, Trickling, CuttingOff, Garbling, Full, Unconfirming };
    static constexpr std::chrono::milliseconds kTrickle{1500};
    static constexpr const char* kPrinter = "Front Desk";
    static constexpr const char* kRefusal = "Front Desk is not accepting jobs.";

    explicit PrintServer(Mode mode) : mode_(mode) {
        fd_ = sys::testing::ListenOnLoopback(&port_);
        if (mode_ == Mode::Full) {
            // A queue of one, filled: every further connection waits untaken.
            ::listen(fd_, 0);
            for (int& c : queued_) {
                // Non-blocking, so that a connect the full queue leaves hanging returns at once
                // instead of holding up the constructor.
                c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                sockaddr_in addr{};
                addr.sin_family = AF_INET;
                addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                addr.sin_port = htons(port_);
                ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            }
            // No thread runs in this mode, so nothing ever accepts and the queue stays full until
            // the destructor closes it.
            return;
        }
        thread_ = std::thread([this] { Run(); });
    }
    ~PrintServer() {
        // The thread must have ended before any descriptor is closed, since it polls and reads
        // them. It sees the flag within about 50 ms when idle, the length of one poll.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (const auto& [fd, in] : connections_) ::close(fd);
        for (int c : queued_) ::close(c);
        ::close(fd_);
    }
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    // Jobs it was sent (and refused).
    int Jobs() const { return jobs_; }

  private:
    void Run() {
        while (!stop_) {
            // Rebuilt each round as a copy, so Drop may change connections_ while the loop below
            // walks fds. The listening socket is entry 0; a connection accepted in this round is
            // first polled in the next.
            std::vector<pollfd> fds{{fd_, POLLIN, 0}};
            for (const auto& [fd, in] : connections_) fds.push_back({fd, POLLIN, 0});
            TrickleOn();
            // The short timeout lets the loop look at stop_ and send due trickle bytes even when
            // no client does anything.
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c >= 0) connections_[c];
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buf[65536];
                const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
                if (n <= 0) {
                    Drop(fds[i].fd);
                    continue;
                }
                // A silent server takes what it is sent and says nothing.
                if (mode_ == Mode::Silent) continue;
                // A request may arrive in several pieces, or several requests in one, so bytes are
                // kept per connection and Answer is called until it finds no whole request.
                std::string& in = connections_[fds[i].fd];
                in.append(buf, static_cast<size_t>(n));
                while (Answer(fds[i].fd, in)) {
                }
            }
        }
    }

    // Answers one whole request at the start of `in` and takes it away.
    bool Answer(int fd, std::string& in) {
        // Returning false before the erase below leaves `in` untouched, so the next piece of data
        // has the request parsed again from its start.
        const size_t headEnd = in.find("\r\n\r\n");
        if (headEnd == std::string::npos) return false;
        std::string head = in.substr(0, headEnd);
        for (char& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Such a client may hold its body back until it gets this line. The flag keeps it to once
        // per request, although the head is parsed again with each new piece.
        if (head.find("expect: 100-continue") != std::string::npos && !continued_[fd]) {
            Send(fd, "HTTP/1.1 100 Continue\r\n\r\n");
            continued_[fd] = true;
        }
        std::string body;
        size_t end = headEnd + 4;
        if (head.find("transfer-encoding: chunked") != std::string::npos) {
            // Each chunk is a hexadecimal size, a line break, the data and another line break;
            // size 0 ends the body. With "1a" the size is 26, and the chunk counts as arrived only
            // when those 26 bytes and the 2 after them are there.
            for (;;) {
                const size_t line = in.find("\r\n", end);
                if (line == std::string::npos) return false;
                const size_t size = std::strtoul(in.substr(end, line - end).c_str(), nullptr, 16);
                if (in.size() < line + 2 + size + 2) return false;
                body += in.substr(line + 2, size);
                end = line + 2 + size + 2;
                if (size == 0) break;
            }
        } else {
            const size_t at = head.find("content-length:");
            // 15 is the length of "content-length:"; strtoul skips the blank after it and stops at
            // the line's end. Without the header the body is taken as empty.
            const size_t length =
                at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + 15, nullptr, 10);
            if (in.size() < end + length) return false;
            body = in.substr(end, length);
            end += length;
        }
        in.erase(0, end);
        continued_[fd] = false;
        // The first 8 bytes hold the version (0-1), the operation (2-3, high byte first) and the
        // request id (4-7). Anything shorter is consumed without an answer.
        if (body.size() < 8) return true;
        const int op =
            (static_cast<unsigned char>(body[2]) << 8) | static_cast<unsigned char>(body[3]);
        if (mode_ == Mode::Unconfirming && op == 0x0002) {
            // Counted here because this path returns before Reply, which counts the jobs in the
            // other answering modes.
            ++jobs_;
            return true;
        }
        std::string ipp = Reply(op, body.substr(4, 4));
        if (mode_ == Mode::Garbling) ipp = "<html>Not here</html>";
        std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
            std::to_string(ipp.size()) + "\r\n\r\n" + ipp;
        if (mode_ == Mode::Trickling) {
            // Appended, so a second answer on the same connection follows the first instead of
            // replacing it.
            trickles_[fd] += answer;
            return true;
        }
        if (mode_ == Mode::CuttingOff) {
            // Content-Length still promises the whole body, so the client is left waiting for
            // bytes that never come: of a 101-byte body, 51 are sent and 50 held back.
            Send(fd, answer.substr(0, answer.size() - ipp.size() / 2));
            Drop(fd);
            // False also ends the caller's loop, which it must: Drop has erased the string that
            // `in` refers to.
            return false;
        }
        Send(fd, answer);
        return true;
    }

    // One byte of each answer under way, every kTrickle.
    void TrickleOn() {
        const auto now = std::chrono::steady_clock::now();
        // nextTrickle_ starts at the clock's epoch, so the first call goes straight through; later
        // ones pass once per kTrickle, however often Run calls.
        if (now < nextTrickle_) return;
        nextTrickle_ = now + kTrickle;
        for (auto& [fd, out] : trickles_) {
            if (out.empty()) continue;
            Send(fd, out.substr(0, 1));
            out.erase(0, 1);
        }
    }

    void Drop(int fd) {
        ::close(fd);
        connections_.erase(fd);
        // An answer left here would go on trickling to a closed descriptor, or to a new connection
        // given the same number.
        trickles_.erase(fd);
    }

    // Appends one attribute as the protocol encodes it: the tag, then name and value, each after a
    // two-byte length with the high byte first. "printer-name" is preceded by 00 0C and "Front
    // Desk" by 00 0A.
    static void Attribute(std::string& out, uint8_t tag, const std::string& name,
                          const std::string& value) {
        out += static_cast<char>(tag);
        out += static_cast<char>(name.size() >> 8);
        out += static_cast<char>(name.size() & 0xFF);
        out += name;
        out += static_cast<char>(value.size() >> 8);
        out += static_cast<char>(value.size() & 0xFF);
        out += value;
    }

    std::string Reply(int op, const std::string& requestId) {
        constexpr int kPrintJob = 0x0002, kGetDefault = 0x4001, kGetPrinters = 0x4002;
        const bool job = op == kPrintJob;
        if (job) ++jobs_;
        // 0x0506: server-error-not-accepting-jobs; 0x0501: not supported.
        const int status = job ? 0x0506 : (op == kGetDefault || op == kGetPrinters) ? 0 : 0x0501;
        // Built from single characters because the zero byte would end a string literal. Version
        // 2.0 comes first, then the status: 0x0506 becomes 05 06.
        std::string out{'\x02', '\x00', static_cast<char>(status >> 8),
                        static_cast<char>(status & 0xFF)};
        // The client's own id is echoed so that it can match the response to its request.
        out += requestId;
        // Group marks: 1 opens the operation attributes, 4 the printer attributes, and 3 ends them
        // all.
        out += '\x01';
        Attribute(out, 0x47, "attributes-charset", "utf-8");
        Attribute(out, 0x48, "attributes-natural-language", "en");
        if (job) Attribute(out, 0x41, "status-message", kRefusal);
        if (op == kGetDefault || op == kGetPrinters) {
            out += '\x04';
            Attribute(out, 0x42, "printer-name", kPrinter);
        }
        out += '\x03';
        return out;
    }

    static void Send(int fd, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a client
            // that has hung up an error here instead of a SIGPIPE that would end the test process.
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    Mode mode_;
    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> jobs_{0};
    std::map<int, std::string> connections_;
    std::map<int, bool> continued_;
    std::map<int, std::string> trickles_;
    std::chrono::steady_clock::time_point nextTrickle_{};
    // Used only in Full mode; otherwise both stay -1, and closing them in the destructor merely
    // fails.
    int queued_[2] = {-1, -1};
    std::thread thread_;
};

}  // namespace print::testing
