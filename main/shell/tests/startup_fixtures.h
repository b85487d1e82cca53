// Fixtures of the start-up and main-menu tests: an HTTP server on 127.0.0.1
// that a test starts and stops (it serves one text at one path, answers 404
// elsewhere and records the requests), a fresh program folder filled from
// the delivered template with the settings the tests change, and a
// scenario run of Hubara on the script host.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "main/shell/hubara_program.h"
#include "main/shell/settings.h"
#include "platform/forms/script_host.h"
#include "platform/sys/program_folder.h"

namespace hubara::testing {

class LocalHttpServer {
  public:
    LocalHttpServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(fd_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "127.0.0.1:port", as the host settings hold it.
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    void Serve(const std::string& path, const std::string& body) {
        std::lock_guard<std::mutex> g(m_);
        path_ = path;
        body_ = body;
    }
    std::vector<std::string> Requests() const {
        std::lock_guard<std::mutex> g(m_);
        return requests_;
    }

  private:
    void Serve() {
        while (!stop_) {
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
                if (!path_.empty() && path == path_)
                    reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                            "\r\nConnection: close\r\n\r\n" + body_;
                else
                    reply =
                        "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            }
            (void)!write(c, reply.data(), reply.size());
            close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex m_;
    std::string path_, body_;
    std::vector<std::string> requests_;
};

// A program folder of its own for one test (QUORVEX_HOME), filled from the
// build's template on first use as a start fills it.
class ProgramFolderFixture {
  public:
    ProgramFolderFixture() {
        namespace fs = std::filesystem;
        char name[] = "/tmp/quorvex_startup_XXXXXX";
        dir_ = mkdtemp(name);
        home_ = (fs::path(dir_) / "home").string();
        for (const char* name : {"QUORVEX_HOME", "QUORVEX_SHARE"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
        setenv("QUORVEX_HOME", home_.c_str(), 1);
        setenv("QUORVEX_SHARE", (std::string(QUORVEX_BINARY_DIR) + "/share/quorvex").c_str(), 1);
        sys::EnsureProgramFolder();
    }
    ~ProgramFolderFixture() {
        unsetenv("QUORVEX_HOME");
        unsetenv("QUORVEX_SHARE");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ProgramFolderFixture(const ProgramFolderFixture&) = delete;
    ProgramFolderFixture& operator=(const ProgramFolderFixture&) = delete;

    std::string Path(const std::string& relative) const { return home_ + "/" + relative; }
    std::string SettingsFile() const { return Path("Settings/Quorvex.ini"); }
    void Set(const char* section, const char* key, const std::string& value) const {
        modINI::WriteSetting(section, key, value, SettingsFile());
    }
    std::string Get(const char* section, const char* key, const char* def = "<missing>") const {
        return modINI::ReadIni(section, key, def, SettingsFile());
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(Path(relative), std::ios::binary) << text;
    }
    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(Path(relative));
    }

  private:
    std::string dir_, home_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

struct ScenarioRun {
    int code = 0;
    std::string out, err;
    std::vector<std::string> messages;  // "TITLE: TEXT"
};

inline ScenarioRun RunScenario(const std::string& scenario) {
    std::ostringstream out, err;
    forms::ScriptHost host(out);
    forms::ScopedHost scope(host);
    std::istringstream in(scenario);
    forms::ProgramSpec spec = Program();
    ScenarioRun r;
    r.code = host.Run(in, "scenario", spec, {}, err);
    r.out = out.str();
    r.err = err.str();
    r.messages = host.AllMessages();
    return r;
}

}  // namespace hubara::testing
