// Version check, login, server list, character name, creation, user record, logout, reset and deletion.

#include <algorithm>

#include "standin/CommandTable.hpp"
#include "standin/Crypto.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/NewCharacter.hpp"

namespace standin {
namespace {

constexpr std::size_t kNameMaxBytes = 36;
constexpr int kAutoLoginPlatformCode = 6;

std::string authToken(const World& world, const std::string& guid) {
    return hmacSha256Hex(world.settings.authTokenKey, "account:" + guid);
}

std::string passwordHash(const std::string& salt, const std::string& password) {
    return hmacSha256Hex(salt, password);
}

Account* accountByToken(World& world, const std::string& guid, const std::string& token) {
    Account* account = world.state.accountByGuid(guid);
    if (!account || !equalConstantTime(token, authToken(world, guid))) return nullptr;
    return account;
}

Account& createAccount(World& world, const std::string& userId, const std::string& talpoId,
                       const std::string& password) {
    Account account{randomHex(16), userId, talpoId, "", ""};
    if (!password.empty()) {
        account.passwordSalt = randomHex(16);
        account.passwordHash = passwordHash(account.passwordSalt, password);
    }
    return world.state.addAccount(std::move(account));
}

// An account-platform login by user id and password. A user id seen for the first time opens an account.
Account& passwordLogin(World& world, const std::string& userId, const std::string& password) {
    if (userId.empty()) throw CommandError{ecode::BadValue};
    Account* account = world.state.accountByUserId(userId);
    if (!account) return createAccount(world, userId, "", password);
    if (!equalConstantTime(passwordHash(account->passwordSalt, password), account->passwordHash)) {
        throw CommandError{ecode::WrongPassword};
    }
    return *account;
}

// The fields of "access_token=T&user_id=U&client_id=C".
struct OAuth {
    std::string accessToken, userId, clientId;
};

OAuth parseOAuth(const std::string& encoded) {
    const auto decoded = base64Decode(encoded);
    if (!decoded) throw CommandError{ecode::BadToken};
    OAuth result;
    std::size_t start = 0;
    while (start <= decoded->size()) {
        const std::size_t end = std::min(decoded->find('&', start), decoded->size());
        const std::string pair = decoded->substr(start, end - start);
        const std::size_t equals = pair.find('=');
        const std::string key = pair.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        if (key == "access_token") result.accessToken = value;
        if (key == "user_id") result.userId = value;
        if (key == "client_id") result.clientId = value;
        start = end + 1;
    }
    return result;
}

// A login with a token: the stored account token (platform code 6) or a messenger access token. A messenger
// user seen for the first time opens an account.
Account& tokenLogin(World& world, const std::string& userId, int platformCode, const std::string& oauthText) {
    const OAuth oauth = parseOAuth(oauthText);
    if (!equalConstantTime(oauth.clientId, world.settings.messengerClientId))
        throw CommandError{ecode::BadClientId};
    if (oauth.userId != userId || oauth.accessToken.empty()) throw CommandError{ecode::BadToken};
    if (platformCode == kAutoLoginPlatformCode) {
        Account* account = world.state.accountByUserId(userId);
        if (!account) account = world.state.accountByTalpoId(userId);
        if (!account || !equalConstantTime(oauth.accessToken, authToken(world, account->guid))) {
            throw CommandError{ecode::BadToken};
        }
        return *account;
    }
    if (Account* account = world.state.accountByTalpoId(userId)) return *account;
    return createAccount(world, userId, userId, "");
}

void markAttendance(World& world, Character& character) {
    const WeekDay today = weekDay(world.clock());
    if (character.attendanceWeek != today.monday) {
        character.attendanceWeek = today.monday;
        character.attendance = 0;
    }
    character.attendance |= 1 << today.day;
}

nlohmann::json entryReply(World& world, const Character& character) {
    return {{"ECode", ecode::Ok},
            {"User", clientUser(character)},
            {"Heroes", character.heroes},
            {"Att", character.attendance},
            {"Time", wireDate(world.clock())}};
}

void checkName(const World& world, const std::string& name) {
    const bool control =
        std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (name.empty() || name.size() > kNameMaxBytes || control) throw CommandError{ecode::BadName};
    for (const std::string& word : world.data.forbiddenWords()) {
        if (name.find(word) != std::string::npos) throw CommandError{ecode::ForbiddenName};
    }
}

// The account "Register" creates a character for: the cookie's, else the account token's. The messenger user
// id it also carries is no credential, so it alone is not enough.
Account* registeringAccount(CommandContext& ctx, const std::string& token) {
    World& world = ctx.world;
    if (ctx.session && ctx.session->validOn(ctx.serverId))
        return world.state.accountByGuid(ctx.session->guid);
    if (token.empty() || token == "0") return nullptr;
    return world.state.accountWhere(
        [&](const Account& a) { return equalConstantTime(token, authToken(world, a.guid)); });
}

nlohmann::json serverList(const World& world) {
    nlohmann::json list = nlohmann::json::array();
    for (const ServerEntry& server : world.servers) {
        list.push_back(
            {{"Id", server.id}, {"Name", server.name}, {"Url", server.url}, {"Status", server.status}});
    }
    return list;
}

// "LoginVX": user id, password, device digest, OS id, OS version, install id, platform code, authorisation.
nlohmann::json loginVX(CommandContext& ctx) {
    const std::string userId = ctx.text(0);
    const std::string password = ctx.text(1);
    const std::string oauth = ctx.text(7);
    const Account* account = nullptr;
    if (!password.empty()) {
        account = &passwordLogin(ctx.world, userId, password);
    } else if (!oauth.empty()) {
        account = &tokenLogin(ctx.world, userId, static_cast<int>(ctx.integer(6)), oauth);
    } else {
        throw CommandError{ecode::BadToken};
    }
    return {
        {"ECode", ecode::Ok}, {"gUid", account->guid}, {"authToken", authToken(ctx.world, account->guid)}};
}

// The development "Login" (keyed {id, pw}, sent as id, pw): a cookie valid on every game server, and the
// account's guid and token for the server choice. -2001 (with the cookie) while the account has no character.
nlohmann::json devLogin(CommandContext& ctx) {
    Account& account = passwordLogin(ctx.world, ctx.text(0), ctx.text(1));
    const int code = ctx.world.state.hasAnyCharacter(account.guid) ? ecode::Ok : ecode::NoCharacter;
    return {{"ECode", code},
            {"Cookie", ctx.world.sessions.issue(Session::kAnyServer, account.guid)},
            {"gUid", account.guid},
            {"authToken", authToken(ctx.world, account.guid)}};
}

// "GetUserName": store code, guid. The character's name on this server as a bare text, "" when none.
nlohmann::json getUserName(CommandContext& ctx) {
    const Character* character = ctx.world.state.character(ctx.serverId, ctx.text(1));
    return character ? character->user.value("Name", "") : "";
}

// "LoginCheckVX": guid, account token, device digest, model, OS id, store code. The cookie, and the entry
// reply when a character exists on this server.
nlohmann::json loginCheckVX(CommandContext& ctx) {
    World& world = ctx.world;
    const Account* account = accountByToken(world, ctx.text(0), ctx.text(1));
    if (!account) throw CommandError{ecode::BadToken};
    const std::string cookie = world.sessions.issue(ctx.serverId, account->guid);
    Character* character = world.state.character(ctx.serverId, account->guid);
    if (!character) return {{"ECode", ecode::Ok}, {"Cookie", cookie}};
    markAttendance(world, *character);
    nlohmann::json reply = entryReply(world, *character);
    reply["Cookie"] = cookie;
    return reply;
}

// "Register": name, race, account token or 0, store type, messenger user id or 0.
nlohmann::json registerCharacter(CommandContext& ctx) {
    World& world = ctx.world;
    const std::string name = ctx.text(0);
    const std::int64_t race = ctx.integer(1);
    if (race < 0 || race > 2) throw CommandError{ecode::BadValue};
    const Account* account = registeringAccount(ctx, ctx.text(2));
    if (!account) throw CommandError{ecode::NotLoggedIn};
    if (world.state.character(ctx.serverId, account->guid)) throw CommandError{ecode::CharacterExists};
    checkName(world, name);
    if (world.state.characterByName(ctx.serverId, name)) throw CommandError{ecode::NameTaken};

    const std::int64_t id = world.state.nextId();
    Character& character = world.state.addCharacter(
        ctx.serverId,
        makeCharacter(world.data, id, world.state.nextId(), account->guid, name, static_cast<int>(race)));
    markAttendance(world, character);
    return {{"ECode", ecode::Ok}, {"Cookie", world.sessions.issue(ctx.serverId, account->guid)}};
}

nlohmann::json getUserInfo(CommandContext& ctx) {
    return entryReply(ctx.world, ctx.character());
}

// "LogoutVX" ends the cookie's session; answered also without a cookie.
nlohmann::json logout(CommandContext& ctx) {
    ctx.world.sessions.revoke(ctx.cookie);
    return errorReply(ecode::Ok);
}

// "GetUserId": character name. The id of the character of that name on this server as a bare number, 0 when
// none.
nlohmann::json getUserId(CommandContext& ctx) {
    const Character* character = ctx.world.state.characterByName(ctx.serverId, ctx.text(0));
    return character ? character->id : 0;
}

// "GetUserNameByTalpo": messenger user id. That player's character name on this server, "" when none.
nlohmann::json getUserNameByTalpo(CommandContext& ctx) {
    World& world = ctx.world;
    const Account* account = world.state.accountByTalpoId(ctx.text(0));
    const Character* character = account ? world.state.character(ctx.serverId, account->guid) : nullptr;
    return character ? character->user.value("Name", "") : "";
}

// "Reset": the character starts again from level 1, keeping its name and race.
nlohmann::json reset(CommandContext& ctx) {
    World& world = ctx.world;
    Character& old = ctx.character();
    const std::string name = old.user.value("Name", "");
    const int race = old.user.value("RaceId", 0);
    const std::string guid = old.guid;
    world.state.addCharacter(ctx.serverId,
                             makeCharacter(world.data, old.id, world.state.nextId(), guid, name, race));
    return errorReply(ecode::Ok);
}

// "DeleteUser": removes the character from this server and ends its sessions here.
nlohmann::json deleteUser(CommandContext& ctx) {
    const std::string guid = ctx.character().guid;
    ctx.world.state.removeCharacter(ctx.serverId, guid);
    ctx.world.sessions.revokeAll(ctx.serverId, guid);
    return errorReply(ecode::Ok);
}

CommandEntry loginServer(Handler handler, bool changesState = false) {
    return CommandEntry{ServerKind::Login, Endpoint::Gateway, false, changesState, std::move(handler)};
}

CommandEntry gameLogin(Handler handler) {
    return CommandEntry{ServerKind::Game, Endpoint::Gateway, false, true, std::move(handler)};
}

CommandEntry game(Handler handler, bool changesState = false) {
    return CommandEntry{ServerKind::Game, Endpoint::Gateway, true, changesState, std::move(handler)};
}

}  // namespace

void registerAccountCommands(CommandTable& table) {
    table.add("GetVerC", loginServer([](CommandContext& ctx) { return ctx.world.clientVersion; }));
    table.add("GetServerList", loginServer([](CommandContext& ctx) { return serverList(ctx.world); }));
    table.add("LoginVX", loginServer(loginVX, true));
    table.add("Login", loginServer(devLogin, true));

    table.add("GetUserName", gameLogin(getUserName));
    table.add("LoginCheckVX", gameLogin(loginCheckVX));
    table.add("Register", gameLogin(registerCharacter));
    table.add("LogoutVX", CommandEntry{ServerKind::Any, Endpoint::Gateway, false, false, logout});

    table.add("GetUserInfo", game(getUserInfo));
    table.add("GetUserId", game(getUserId));
    table.add("GetUserNameByTalpo", game(getUserNameByTalpo));
    table.add("Reset", game(reset, true));
    table.add("DeleteUser", game(deleteUser, true));
}

}  // namespace standin
