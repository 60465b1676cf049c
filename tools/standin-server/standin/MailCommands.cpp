// The mail window: system news and item mail, letters received and sent, and sending letters.

#include <algorithm>
#include <charconv>

#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"
#include "standin/PlayerState.hpp"

namespace standin::players {
namespace {

namespace code = ecode::players;

constexpr std::size_t kLetterMaxBytes = 2000;

int kindOf(CommandContext& ctx, int first, int last) {
    const std::int64_t kind = ctx.integer(0);
    if (kind < first || kind > last) throw CommandError{ecode::BadValue};
    return static_cast<int>(kind);
}

std::vector<Mail>& box(Player& player, int kind) {
    return player.mail[static_cast<std::size_t>(kind)];
}

// A page of a box, newest first; reading it marks the box read.
nlohmann::json page(CommandContext& ctx, PlayerState& state, int kind) {
    Player& player = state.player(ctx);
    const std::vector<Mail>& mails = box(player, kind);
    std::vector<std::int64_t> ids;
    for (const Mail& mail : mails) ids.push_back(mail.id);
    nlohmann::json entries = nlohmann::json::array();
    for (const std::size_t at : pageOf(ids, ctx.integer(1), ctx.integer(2)))
        entries.push_back(mails[at].toJson());
    if (kind != kLettersSent) player.unread[static_cast<std::size_t>(kind)] = 0;
    PlayerState::writeCounts(player, ctx.character().user);
    state.keepMail(ctx, ctx.character().id);
    return entries;
}

// The ids of the second value: one id, or ids joined with "|".
std::vector<std::int64_t> idList(const std::string& text) {
    std::vector<std::int64_t> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        std::int64_t id = 0;
        const auto [at, error] = std::from_chars(text.data() + start, text.data() + end, id);
        if (error != std::errc() || at != text.data() + end) throw CommandError{ecode::BadValue};
        ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

nlohmann::json remove(CommandContext& ctx, PlayerState& state, int kind) {
    Player& player = state.player(ctx);
    std::vector<Mail>& mails = box(player, kind);
    const std::vector<std::int64_t> ids = idList(ctx.text(1));
    for (const std::int64_t id : ids) {
        const auto it = std::find_if(mails.begin(), mails.end(), [id](const Mail& m) { return m.id == id; });
        if (it == mails.end()) throw CommandError{code::NoSuchMail};
        if (kind == kItemMail && !it->accepted) throw CommandError{code::AttachmentNotTaken};
    }
    std::erase_if(mails, [&](const Mail& m) { return std::find(ids.begin(), ids.end(), m.id) != ids.end(); });
    state.keepMail(ctx, ctx.character().id);
    return errorReply(ecode::Ok);
}

// "GetNews": kind 0 or 1, anchor id, direction. "GetLetter": box 2 or 3, anchor id, direction.
nlohmann::json getNews(CommandContext& ctx, PlayerState& state) {
    return page(ctx, state, kindOf(ctx, kSystemNews, kItemMail));
}

nlohmann::json getLetter(CommandContext& ctx, PlayerState& state) {
    return page(ctx, state, kindOf(ctx, kLettersReceived, kLettersSent));
}

// "DeleteNews", "DeleteLetter": kind, one id or ids joined with "|". Item mail with its attachment still in
// it stays.
nlohmann::json deleteNews(CommandContext& ctx, PlayerState& state) {
    return remove(ctx, state, kindOf(ctx, kSystemNews, kItemMail));
}

nlohmann::json deleteLetter(CommandContext& ctx, PlayerState& state) {
    return remove(ctx, state, kindOf(ctx, kLettersReceived, kLettersSent));
}

// "GetNewsCount", "GetLetterCount": kind. A bare number.
nlohmann::json newsCount(CommandContext& ctx, PlayerState& state) {
    return box(state.player(ctx), kindOf(ctx, kSystemNews, kItemMail)).size();
}

nlohmann::json letterCount(CommandContext& ctx, PlayerState& state) {
    return box(state.player(ctx), kindOf(ctx, kLettersReceived, kLettersSent)).size();
}

// "TakeItem": the id of an item mail. Its attachment goes to the inventory.
nlohmann::json takeItem(CommandContext& ctx, PlayerState& state) {
    const std::int64_t id = ctx.integer(0);
    Player& player = state.player(ctx);
    std::vector<Mail>& mails = box(player, kItemMail);
    const auto it = std::find_if(mails.begin(), mails.end(), [id](const Mail& m) { return m.id == id; });
    if (it == mails.end()) throw CommandError{code::NoSuchMail};
    if (it->accepted) throw CommandError{code::AlreadyTaken};
    army::Inventory(ctx.character()).add(it->itemId, it->amount);
    it->accepted = true;
    state.keepMail(ctx, ctx.character().id);
    return userReply(ctx.character());
}

// A letter from the request's character to another: received by one, kept as sent by the other.
nlohmann::json sendLetter(CommandContext& ctx, PlayerState& state, Character* recipient,
                          const std::string& text) {
    Character& self = ctx.character();
    if (!recipient) throw CommandError{code::NoSuchPlayer};
    if (recipient->id == self.id) throw CommandError{code::SelfTarget};
    if (text.size() > kLetterMaxBytes) throw CommandError{code::LetterTooLong};
    state.player(ctx);
    state.playerOf(ctx, recipient->id);
    const std::string senderName = self.user.value("Name", "");
    state.deliver(ctx, recipient->id, kLettersReceived, Mail{.msg = text, .senderName = senderName});
    state.deliver(ctx, self.id, kLettersSent,
                  Mail{.msg = text, .senderName = recipient->user.value("Name", "")});
    return errorReply(ecode::Ok);
}

// "SendMsgName": the recipient's character name, the letter (title "::s::" body).
nlohmann::json sendMsgName(CommandContext& ctx, PlayerState& state) {
    return sendLetter(ctx, state, ctx.world.state.characterByName(ctx.serverId, ctx.text(0)), ctx.text(1));
}

// "SendMsg": the recipient's character id, the letter.
nlohmann::json sendMsg(CommandContext& ctx, PlayerState& state) {
    return sendLetter(ctx, state, ctx.world.state.characterById(ctx.serverId, ctx.integer(0)), ctx.text(1));
}

}  // namespace

void registerMailCommands(CommandTable& table, const std::shared_ptr<PlayerState>& state) {
    table.add("GetNews", stateCommand(state, getNews));
    table.add("GetLetter", stateCommand(state, getLetter));
    table.add("DeleteNews", stateCommand(state, deleteNews));
    table.add("DeleteLetter", stateCommand(state, deleteLetter));
    table.add("GetNewsCount", stateCommand(state, newsCount));
    table.add("GetLetterCount", stateCommand(state, letterCount));
    table.add("TakeItem", stateCommand(state, takeItem));
    table.add("SendMsgName", stateCommand(state, sendMsgName, Endpoint::Msg));
    table.add("SendMsg", stateCommand(state, sendMsg, Endpoint::Msg));
}

}  // namespace standin::players
