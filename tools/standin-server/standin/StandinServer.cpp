#include "standin/StandinServer.hpp"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "standin/ConnectionWorkers.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Wire.hpp"

namespace standin {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr std::size_t kMaxBody = 1 << 20;
// A peer that stops mid-request holds its thread only this long, and one that sends nothing, before its
// first request or between two, is closed after as long (the library's default keeps it five seconds).
constexpr std::chrono::seconds kReadTimeout{1};
// Each connection gets a thread of its own at once, so idle or half-open peers never hold up a request; the
// threads beyond the first few end after a while without work.
constexpr std::size_t kBaseWorkers = 8;
constexpr std::size_t kWorkerLimit = 2048;
constexpr std::chrono::seconds kWorkerIdleEnd{10};

const char* endpointFile(Endpoint endpoint) {
    return endpoint == Endpoint::Msg ? "Msg.ashx" : "Gateway.ashx";
}

// The value of "vkt" in a Cookie header ("vkt=...; other=...").
std::optional<std::string> loginCookie(const httplib::Request& request) {
    if (!request.has_header("Cookie")) return std::nullopt;
    const std::string header = request.get_header_value("Cookie");
    std::size_t start = 0;
    while (start < header.size()) {
        const std::size_t end = std::min(header.find(';', start), header.size());
        std::string pair = header.substr(start, end - start);
        pair.erase(0, pair.find_first_not_of(' '));
        if (pair.starts_with("vkt=")) return pair.substr(4);
        start = end + 1;
    }
    return std::nullopt;
}

bool servedBy(ServerKind kind, int serverId) {
    return kind == ServerKind::Any || (kind == ServerKind::Login) == (serverId == 0);
}

// Writes the fault's reply; false for a stall, after which the request is answered normally.
bool answerWithFault(const TakenFault& fault, httplib::Response& response, Faults& faults,
                     std::chrono::milliseconds stall) {
    switch (fault.kind) {
        case FaultKind::Stall:
            faults.stall(fault, stall);
            return false;
        case FaultKind::CloseConnection:
            // A body that is never written makes the server drop the connection before any body byte.
            response.set_content_provider(1, kJson,
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return true;
        case FaultKind::EmptyBody:
            response.set_content("", kJson);
            return true;
        case FaultKind::NotJson:
            response.set_content("<html>Service Unavailable</html>", "text/html");
            return true;
        case FaultKind::Http500:
            response.status = 500;
            response.set_content("Internal Server Error", "text/plain");
            return true;
    }
    return false;
}

}  // namespace

StandinServer::StandinServer(ServerOptions options)
    : options_(std::move(options)), data_(options_.staticDb), commands_(makeCommandTable()) {
    if (options_.stateFile) journal_ = std::make_unique<StateJournal>(*options_.stateFile);
    if (options_.answerLog) answerLog_ = std::make_unique<AnswerLog>(*options_.answerLog);
    GameState state = journal_ ? journal_->load() : GameState();
    world_ = std::make_unique<World>(World{options_.settings,
                                           data_,
                                           options_.clock,
                                           options_.clientVersion,
                                           {},
                                           std::move(state),
                                           Sessions(options_.settings.cookieSigningKey)});
    for (int id = 1; id <= options_.gameServers; ++id) {
        world_->servers.push_back(ServerEntry{id, "Stand-in " + std::to_string(id), "", 1});
    }
}

StandinServer::~StandinServer() {
    stop();
}

int StandinServer::start(int port) {
    http_ = std::make_unique<httplib::Server>();
    // cpp-httplib writes headers and body apart: without TCP_NODELAY each reply waits for a delayed ACK.
    http_->set_socket_options([this](socket_t socket) {
        listenSocket_ = socket;  // the only socket the server makes itself
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    });
    http_->set_payload_max_length(kMaxBody);
    http_->set_read_timeout(kReadTimeout);
    http_->set_keep_alive_timeout(kReadTimeout.count());
    http_->new_task_queue = [] { return new ConnectionWorkers(kBaseWorkers, kWorkerLimit, kWorkerIdleEnd); };
    if (answerLog_) {
        // On the thread that read the request, the library calls these once its head is read, just before
        // the reply is written and once it has been.
        http_->set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
            AnswerLog::received();
            return httplib::Server::HandlerResponse::Unhandled;
        });
        http_->set_post_routing_handler(
            [](const httplib::Request&, httplib::Response&) { AnswerLog::answering(); });
        http_->set_logger([this](const httplib::Request& request, const httplib::Response&) {
            answerLog_->answered(request);
        });
    }
    http_->Post(
        R"(/(Gateway|Msg)\.ashx)", [this](const httplib::Request& request, httplib::Response& response) {
            handle(request, response, 0, request.matches[1] == "Msg" ? Endpoint::Msg : Endpoint::Gateway);
        });
    http_->Post(R"(/s/(\d{1,6})/(Gateway|Msg)\.ashx)",
                [this](const httplib::Request& request, httplib::Response& response) {
                    const int serverId = std::stoi(request.matches[1]);
                    const Endpoint endpoint = request.matches[2] == "Msg" ? Endpoint::Msg : Endpoint::Gateway;
                    if (serverId < 1 || serverId > options_.gameServers) {
                        response.status = 404;
                        response.set_content(errorReply(ecode::WrongServer).dump(), kJson);
                        return;
                    }
                    handle(request, response, serverId, endpoint);
                });

    // The install-attribution check: the form is logged as it came (endpoint "AdPopcornCPICheck") and
    // accepted.
    http_->Post(
        "/AdPOPcorn/2/api/Mobile/MobileService.svc/AdPopcornCPICheck",
        [this](const httplib::Request& request, httplib::Response& response) {
            requestLog_.add(LoggedRequest{0, "AdPopcornCPICheck", "", {}, std::nullopt, request.body});
            response.set_content(R"({"Result":true})", kJson);
        });
    // The server notice file, logged (endpoint "notice.txt", the query as body) and answered as set.
    http_->Get("/s/notice.txt", [this](const httplib::Request& request, httplib::Response& response) {
        const std::size_t mark = request.target.find('?');
        const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
        requestLog_.add(LoggedRequest{0, "notice.txt", "", {}, std::nullopt, query});
        std::lock_guard lock(mutex_);
        response.status = noticeStatus_;
        response.set_content(noticeBody_, kJson);
    });
    port_ = port == 0 ? http_->bind_to_any_port(kHost) : (http_->bind_to_port(kHost, port) ? port : -1);
    if (port_ <= 0)
        throw std::runtime_error("cannot bind " + std::string(kHost) + ":" + std::to_string(port));
    // The library listens with a queue of 5 connections: past it the kernel drops new connections, whose
    // peers try again only a second or more later. A long queue takes any burst of connections at once.
    ::listen(listenSocket_, SOMAXCONN);
    {
        std::lock_guard lock(mutex_);
        for (ServerEntry& server : world_->servers) server.url = gameBase(server.id);
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop before the serving loop runs would be lost and leave the thread serving for ever.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void StandinServer::stop() {
    faults_.shutDown();
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    if (!journal_) return;
    try {
        journal_->close(world_->state);
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << " (the journal keeps the changes)\n";
    }
}

void StandinServer::failSaves(int count) {
    std::lock_guard lock(mutex_);
    if (journal_) journal_->failWrites(count);
}

std::string StandinServer::loginBase() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_) + "/";
}

std::string StandinServer::gameBase(int serverId) const {
    return loginBase() + "s/" + std::to_string(serverId) + "/";
}

void StandinServer::setServerStatus(int serverId, int status) {
    std::lock_guard lock(mutex_);
    for (ServerEntry& server : world_->servers) {
        if (server.id == serverId) server.status = status;
    }
}

void StandinServer::setServerNotice(int status, std::string body) {
    std::lock_guard lock(mutex_);
    noticeStatus_ = status;
    noticeBody_ = std::move(body);
}

void StandinServer::handle(const httplib::Request& request, httplib::Response& response, int serverId,
                           Endpoint endpoint) {
    const std::optional<std::string> cookie = loginCookie(request);
    const auto command = parseBody(request.body);
    // The fault is taken before the request is logged: a test that sees the request in the log and then
    // releases the stalls always releases this one.
    const auto fault = command ? faults_.take(command->name) : std::nullopt;
    requestLog_.add(LoggedRequest{serverId, endpointFile(endpoint), command ? command->name : "",
                                  command ? command->values : std::vector<std::string>{}, cookie,
                                  request.body});
    if (!command) {
        response.set_content(errorReply(ecode::MalformedBody).dump(), kJson);
        if (options_.logToConsole) std::cerr << "standin: server " << serverId << ": malformed body\n";
        return;
    }
    if (fault && answerWithFault(*fault, response, faults_, options_.settings.stall)) return;
    // Every text the server keeps is UTF-8, so every reply and save that names it can be written.
    const bool textsValid = std::all_of(command->values.begin(), command->values.end(),
                                        [](const std::string& value) { return isValidUtf8(value); });
    const nlohmann::json reply =
        textsValid ? dispatch(*command, serverId, endpoint, cookie) : errorReply(ecode::BadValue);
    // The whole reply goes out at once, with its length; one that cannot be written fails this request only.
    try {
        response.set_content(reply.dump(), kJson);
    } catch (const nlohmann::json::exception& error) {
        std::cerr << "standin: " << command->name << " reply not written: " << error.what() << '\n';
        response.status = 500;
        response.set_content("Internal Server Error", "text/plain");
        return;
    }
    if (options_.logToConsole) {
        const auto code = reply.is_object() ? reply.value("ECode", 0) : 0;
        std::cerr << "standin: server " << serverId << " " << endpointFile(endpoint) << " " << command->name
                  << " -> " << code << '\n';
    }
}

nlohmann::json StandinServer::dispatch(const WireCommand& command, int serverId, Endpoint endpoint,
                                       const std::optional<std::string>& cookie) {
    std::lock_guard lock(mutex_);
    const CommandEntry* entry = commands_.find(command.name);
    if (!entry) return errorReply(ecode::UnknownCommand);
    if (!servedBy(entry->server, serverId) || entry->endpoint != endpoint)
        return errorReply(ecode::WrongServer);
    std::optional<Session> session = cookie ? world_->sessions.find(*cookie) : std::nullopt;
    if (entry->needsLogin && !(session && session->validOn(serverId))) return errorReply(ecode::NotLoggedIn);

    CommandContext context(*world_, serverId, command.values, std::move(session), cookie.value_or(""));
    nlohmann::json reply;
    try {
        reply = entry->handler(context);
    } catch (const CommandError& error) {
        return errorReply(error.code);
    } catch (const std::exception& error) {
        std::cerr << "standin: " << command.name << " failed: " << error.what() << '\n';
        return errorReply(ecode::InternalError);
    }
    if (entry->changesState && !saveState()) return errorReply(ecode::InternalError);
    return reply;
}

bool StandinServer::saveState() {
    if (!journal_) return true;
    try {
        journal_->commit(world_->state);
        return true;
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
    }
    // A change that is not kept is undone: the world goes back to what was saved, and the commands' own
    // records of their players are made again from it.
    try {
        world_->state = journal_->load();
        commands_ = makeCommandTable();
    } catch (const std::exception& error) {
        std::cerr << "standin: the saved state cannot be read back: " << error.what() << '\n';
    }
    return false;
}

}  // namespace standin
