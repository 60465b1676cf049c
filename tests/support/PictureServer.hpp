#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace testsupport {

// A profile-picture server on a free loopback port: every "/pictures/<name>.png" answers with the same PNG
// (the file given), and each path asked for is counted.
class PictureServer {
  public:
    explicit PictureServer(const std::string& pngFile) {
        std::ifstream in(pngFile, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        png_ = bytes.str();
        if (png_.empty()) throw std::runtime_error("no picture at " + pngFile);
        http_.set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            listening_ = socket;
        });
        // One request a connection: a kept-alive connection would hold a worker until its time-out while the
        // client opens the next ones.
        http_.set_keep_alive_max_count(1);
        http_.new_task_queue = [] { return new httplib::ThreadPool(64); };
        http_.Get(R"(/pictures/[A-Za-z0-9_-]+\.png)",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      {
                          std::lock_guard lock(mutex_);
                          ++asked_[request.path];
                      }
                      response.set_content(png_, "image/png");
                  });
        port_ = http_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind the picture server");
        // The library listens with a backlog of 5, and a screen opens 50 connections at once: the ones beyond
        // the backlog would wait out TCP's retransmission back-off (seconds, and more each time). Listening
        // again on the socket raises its backlog.
        if (listening_ == INVALID_SOCKET || ::listen(listening_, SOMAXCONN) != 0)
            throw std::runtime_error("cannot widen the picture server's backlog");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PictureServer() {
        http_.stop();
        if (thread_.joinable()) thread_.join();
    }
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    std::string url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/pictures/" + name + ".png";
    }
    // The paths asked for so far, with how often.
    std::map<std::string, int> asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }

  private:
    httplib::Server http_;
    std::string png_;
    int port_ = 0;
    socket_t listening_ = INVALID_SOCKET;  // the socket the server listens on
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, int> asked_;
};

}  // namespace testsupport
