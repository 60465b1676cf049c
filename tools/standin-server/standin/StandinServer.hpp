#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "standin/AnswerLog.hpp"
#include "standin/Clock.hpp"
#include "standin/CommandTable.hpp"
#include "standin/Faults.hpp"
#include "standin/RequestLog.hpp"
#include "standin/Settings.hpp"
#include "standin/StateJournal.hpp"
#include "standin/StaticData.hpp"
#include "standin/Wire.hpp"
#include "standin/World.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace standin {

struct ServerOptions {
    Settings settings;
    std::filesystem::path staticDb;    // data/static.db
    nlohmann::json clientVersion = 0;  // what "GetVerC" answers
    int gameServers = 1;
    // Loaded at start with its journal; each command's changes are kept in the journal before it is answered.
    std::optional<std::filesystem::path> stateFile;
    Clock clock = systemNow;
    bool logToConsole = false;  // one line per request (command and result, never values or cookies)
    // Where each answer's times are written (see AnswerLog), for traces that line them up with the client's.
    std::optional<std::filesystem::path> answerLog;
};

// The login server and the game servers in one process, on 127.0.0.1. The login server's base is
// loginBase(); game server n (from 1) is at gameBase(n), the `Url` that "GetServerList" gives for it.
class StandinServer {
  public:
    // Loads the static data and the state file and opens the answer log; throws std::runtime_error when one
    // cannot be read or written.
    explicit StandinServer(ServerOptions options);
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Binds the port (0: any free port) and serves on threads of its own. Returns the port; throws
    // std::runtime_error when the port cannot be bound.
    int start(int port = 0);
    // Ends every stall, stops serving and waits for the serving thread, then folds the journal into the state
    // file. Safe to call twice.
    void stop();

    int port() const { return port_; }
    std::string loginBase() const;
    std::string gameBase(int serverId) const;

    Faults& faults() { return faults_; }
    RequestLog& requestLog() { return requestLog_; }
    void setServerStatus(int serverId, int status);
    // The next `count` saves fail as on a full disk (for tests).
    void failSaves(int count);
    // What GET "/s/notice.txt" answers: the server notice file (404 until one is set).
    void setServerNotice(int status, std::string body);

    // Runs `f` with the world under the server's lock, for tests that prepare or inspect state.
    template <class F>
    auto withWorld(F&& f) {
        std::lock_guard lock(mutex_);
        return f(*world_);
    }

  private:
    void handle(const httplib::Request& request, httplib::Response& response, int serverId,
                Endpoint endpoint);
    nlohmann::json dispatch(const WireCommand& command, int serverId, Endpoint endpoint,
                            const std::optional<std::string>& cookie);
    // Keeps what the command changed; false when it could not, and then the world is as it was saved last.
    bool saveState();

    ServerOptions options_;
    StaticData data_;
    CommandTable commands_;
    std::mutex mutex_;
    std::unique_ptr<World> world_;
    std::unique_ptr<StateJournal> journal_;
    int noticeStatus_ = 404;
    std::string noticeBody_;
    Faults faults_;
    RequestLog requestLog_;
    std::unique_ptr<AnswerLog> answerLog_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
    int listenSocket_ = -1;
};

}  // namespace standin
