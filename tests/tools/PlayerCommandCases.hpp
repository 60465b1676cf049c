/*
 * Lists each command with its values, the exact request body and what the service callback gets
 * for four kinds of reply. commandCases builds the rows once and returns the same list to each
 * caller; resolve then swaps the tokens in a row's texts for real ids. Named Outcomes constants
 * keep the callback rules of related rows alike, and the defaults of CommandCase cover the common
 * row: an object reply from the game server's gateway for Alice. Row order matters, because
 * Register makes Erin before Reset, LogoutVX and DeleteUser use her.
 */
#pragma once

// The friend, mail, charge, shop, trade, VIP, town, map and account commands as the client sends them and the
// stand-in server answers them: one table read by the client's service tests and by the server's handler
// tests. Values and bodies may hold tokens ("$BOB_ID") that each side replaces with ids of its own.

#include <map>
#include <string>
#include <vector>

namespace player_cases {

// The kind of JSON value a reply or field has to be. A reply need not be an object: GetVerC
// answers with a bare number, GetServerList with an array and GetUserName with a text.
enum class Shape { Object, Array, Number, Text };

struct Field {
    std::string key;
    Shape shape;
};

// What the service hands to its callback.
enum class Outcome {
    Reply,        // the whole reply
    User,         // the reply's `User`
    Buildings,    // the reply's `User.Buildings`
    Buildable,    // the building list's table, whatever the code
    Code,         // the reply's `ECode` as a bare number
    // kReplyOrCode gives this both for a reply that did not decode and for a success that lacks
    // its fields, so its callback cannot tell the two apart.
    NoReplyCode,  // -9999
    NoValue,      // the callback runs without a value
    // Unlike NoValue, nothing at all reaches the caller, so there is no call to wait for.
    NotCalled,    // the callback does not run
    Chain,        // "Register": the reply's cookie is stored and "GetUserInfo" sent
};

// The callback's value for a success reply, an error reply ({"ECode": -7001}), a reply that did not decode,
// and a success reply without the fields the command needs ({"ECode": 0} alone).
struct Outcomes {
    // The constants below fill these by position. All four have the same type, so a swapped pair
    // would still compile and quietly change what the rows expect.
    Outcome success, error, undecodable, bare;
};

// The rule for commands whose fields are checked. An error arrives as the number -7001, and a
// success without its fields counts as no reply, so {"ECode": 0} alone ends as -9999 although its
// code is 0.
inline constexpr Outcomes kReplyOrCode{Outcome::Reply, Outcome::Code, Outcome::NoReplyCode,
                                       Outcome::NoReplyCode};
// Differs from kReplyOrCode in the last entry: no field is checked, so {"ECode": 0} alone goes
// through as the reply. TakeItem uses it, and its row accordingly lists no fields.
inline constexpr Outcomes kReplyOrCodeUnchecked{Outcome::Reply, Outcome::Code, Outcome::NoReplyCode,
                                                Outcome::Reply};
inline constexpr Outcomes kUserOrCode{Outcome::User, Outcome::Code, Outcome::NoReplyCode,
                                      Outcome::NoReplyCode};
// Success and error arrive in the same form, so the callback has to look at the ECode itself. For
// a command such as GetNews, whose success is an array, an error means an object in its place.
inline constexpr Outcomes kAsItCame{Outcome::Reply, Outcome::Reply, Outcome::NoValue, Outcome::Reply};
// Differs from kAsItCame in one entry: a reply that did not decode gives -9999 instead of a
// callback without a value.
inline constexpr Outcomes kCharge{Outcome::Reply, Outcome::Reply, Outcome::NoReplyCode, Outcome::Reply};
// Success gives 0 and an error -7001; the rest of the reply does not reach the callback.
// CoinCharge lists User among its fields, yet under this rule its callback gets the code alone.
inline constexpr Outcomes kCodeOnly{Outcome::Code, Outcome::Code, Outcome::NoReplyCode, Outcome::Code};
// Used by LogoutVX: the callback runs the same way whatever comes back, even for a reply that
// cannot be decoded.
inline constexpr Outcomes kNothing{Outcome::NoValue, Outcome::NoValue, Outcome::NoValue, Outcome::NoValue};
// Friends and the shop's purchase: a reply that did not decode calls nothing.
inline constexpr Outcomes kFriendAction{Outcome::Reply, Outcome::Code, Outcome::NotCalled, Outcome::Reply};
// Joins the silence of kFriendAction on an undecodable reply with a field check: TPFriendGet and
// Purchase give -9999 for a success without their fields.
inline constexpr Outcomes kFriendChecked{Outcome::Reply, Outcome::Code, Outcome::NotCalled,
                                         Outcome::NoReplyCode};
// Errors come unchanged, so the callback of FrCount gets a number on success but the whole object
// {"ECode": -7001} on an error.
inline constexpr Outcomes kFriendQuery{Outcome::Reply, Outcome::Reply, Outcome::NotCalled, Outcome::Reply};
// The four entries are alike because the callback gets the list's own table, so even an unreadable
// reply still calls back with it.
inline constexpr Outcomes kBuildable{Outcome::Buildable, Outcome::Buildable, Outcome::Buildable,
                                     Outcome::Buildable};
// Build is sent by two service functions: UpgradeService.build hands over User,
// BuildingListService.build only User.Buildings. Their error and no-reply entries are the same.
inline constexpr Outcomes kBuildings{Outcome::Buildings, Outcome::Code, Outcome::NoReplyCode,
                                     Outcome::NoReplyCode};
// A success does not end the call, since a second request follows that builds on the Cookie of the
// first. Without that field there is nothing to store, so a bare success gives -9999.
inline constexpr Outcomes kRegister{Outcome::Chain, Outcome::Code, Outcome::NoReplyCode,
                                    Outcome::NoReplyCode};

enum class Server { Login, Game };
// Msg takes the two commands that send letters and the four that complete a gem charge.
// CoinChargeTry and GetTId, though part of charging, stay on the gateway.
enum class Endpoint { Gateway, Msg };
// Whose cookie the request carries on the server side: the main test character, a character made for the
// account commands, or none.
enum class Actor { Alice, Erin, None };

// Rows fill this by position, so a new member belongs at the end with a default; one put in the
// middle would shift the values of the rows. For the same reason a row that only needs another
// actor, such as Reset, has to spell out reply, fields, endpoint and server as well.
struct CommandCase {
    // Tells rows apart where the command does not: ArrangeWarehouse, Donate and Build each occur
    // twice, under different service functions and with different outcomes.
    std::string call;  // the service function, "UpgradeService.upgrade"
    std::string command;
    // An empty text is a value too: LoginVX has eight values, the last one empty, and so its body
    // ends in a comma.
    std::vector<std::string> values;  // on the wire, unescaped
    // Made of "c=", the command, a comma and the values joined by commas; without values the comma
    // stays, as in "c=GetTId,". Spaces and punctuation inside a value are escaped with lower-case
    // hex digits, so "pw 1" becomes pw%201 and "t-gina" becomes t%2dgina. Tokens stand here
    // unescaped until they are replaced.
    std::string body;
    Outcomes outcomes;
    // Describes a success only; the error reply is an object whatever stands here.
    Shape reply = Shape::Object;  // the success reply's kind
    std::vector<Field> fields;    // the fields of a success reply that the client reads
    Endpoint endpoint = Endpoint::Gateway;
    Server server = Server::Game;
    // Erin takes the rows that reset, log out and delete a character. Run as Alice, they would
    // upset the many rows after them that rely on her.
    Actor actor = Actor::Alice;
};

// Copied into the rows that read User, so its key and kind are written in one place.
inline const Field kUser{"User", Shape::Object};

// In table order, which is also the order in which the server side runs them against one world.
inline const std::vector<CommandCase>& commandCases() {
    using S = Shape;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; as the function is inline, files that include it share one list. Rows can affect
    // later ones in the same world. The four charges carry receipts with different numbers, 1-1 to
    // 1-4, the two Build rows differ in their first value, 5 and 6, and RegisterTradeSell comes
    // before the rows that list Alice's offers and withdraw one.
    static const std::vector<CommandCase> cases = {
        // Account and login.
        {"MainService.getVer",
         "GetVerC",
         {},
         "c=GetVerC,",
         kAsItCame,
         S::Number,
         {},
         Endpoint::Gateway,
         Server::Login,
         Actor::None},
        {"MainService.getServerList",
         "GetServerList",
         {},
         "c=GetServerList,",
         kAsItCame,
         S::Array,
         {},
         Endpoint::Gateway,
         Server::Login,
         Actor::None},
        {"MainService.loginVX",
         "LoginVX",
         {"erin", "pw 1", "digest", "1", "12", "app", "5", ""},
         "c=LoginVX,erin,pw%201,digest,1,12,app,5,",
         kAsItCame,
         S::Object,
         {{"gUid", S::Text}, {"authToken", S::Text}},
         Endpoint::Gateway,
         Server::Login,
         Actor::None},
        {"MainService.login",
         "Login",
         {"alice", "secret"},
         "c=Login,alice,secret",
         kAsItCame,
         S::Object,
         {{"Cookie", S::Text}},
         Endpoint::Gateway,
         Server::Login,
         Actor::None},
        {"MainService.getUserName",
         "GetUserName",
         {"5", "$ALICE_GUID"},
         "c=GetUserName,5,$ALICE_GUID",
         kAsItCame,
         S::Text,
         {},
         Endpoint::Gateway,
         Server::Game,
         Actor::None},
        {"MainService.loginCheckVX",
         "LoginCheckVX",
         {"$ALICE_GUID", "$ALICE_TOKEN", "digest", "Desktop", "1", "5"},
         "c=LoginCheckVX,$ALICE_GUID,$ALICE_TOKEN,digest,Desktop,1,5",
         kAsItCame,
         S::Object,
         {{"Cookie", S::Text}, kUser, {"Heroes", S::Array}},
         Endpoint::Gateway,
         Server::Game,
         Actor::None},
        {"MainService.createAccount",
         "Register",
         {"Erin", "1", "$ERIN_TOKEN", "5", "0"},
         "c=Register,Erin,1,$ERIN_TOKEN,5,0",
         kRegister,
         S::Object,
         {{"Cookie", S::Text}},
         Endpoint::Gateway,
         Server::Game,
         Actor::None},
        {"MainService.loadUserInfo",
         "GetUserInfo",
         {},
         "c=GetUserInfo,",
         kAsItCame,
         S::Object,
         {kUser, {"Heroes", S::Array}, {"Att", S::Number}, {"Time", S::Number}}},
        {"MainService.getUserId", "GetUserId", {"Bob"}, "c=GetUserId,Bob", kAsItCame, S::Number},
        {"MainService.getUserNameByTalpo",
         "GetUserNameByTalpo",
         {"t-gina"},
         "c=GetUserNameByTalpo,t%2dgina",
         kAsItCame,
         S::Text},
        {"MainService.reset",
         "Reset",
         {},
         "c=Reset,",
         kAsItCame,
         S::Object,
         {},
         Endpoint::Gateway,
         Server::Game,
         Actor::Erin},
        {"MainService.logout",
         "LogoutVX",
         {},
         "c=LogoutVX,",
         kNothing,
         S::Object,
         {},
         Endpoint::Gateway,
         Server::Game,
         Actor::Erin},
        {"MainService.deleteUser",
         "DeleteUser",
         {},
         "c=DeleteUser,",
         kAsItCame,
         S::Object,
         {},
         Endpoint::Gateway,
         Server::Game,
         Actor::Erin},

        // Gem-paid actions.
        {"CommonService.coinAction",
         "CoinAction",
         {"8"},
         "c=CoinAction,8",
         kReplyOrCode,
         S::Object,
         {kUser, {"Heroes", S::Array}}},
        {"CommonService.coinActionPrm",
         "CoinActionPrm",
         {"49", "72"},
         "c=CoinActionPrm,49,72",
         kReplyOrCode,
         S::Object,
         {kUser}},

        // Friends.
        {"FriendService.frRequest", "FrRequest", {"Frank"}, "c=FrRequest,Frank", kFriendAction},
        {"FriendService.frRequestTalpo",
         "FrRequestTalpo",
         {"t-gina"},
         "c=FrRequestTalpo,t%2dgina",
         kFriendAction},
        {"FriendService.frAccept", "FrAccept", {"$CAROL_ID"}, "c=FrAccept,$CAROL_ID", kFriendAction},
        {"FriendService.frGet", "FrGet", {"3", "0", "0"}, "c=FrGet,3,0,0", kFriendQuery, S::Array},
        {"FriendService.frCount", "FrCount", {"2"}, "c=FrCount,2", kFriendQuery, S::Number},
        {"FriendService.frDelete", "FrDelete", {"$DAVE_ID"}, "c=FrDelete,$DAVE_ID", kFriendAction},
        {"FriendService.frTrade",
         "FrTrade",
         {"$BOB_ID"},
         "c=FrTrade,$BOB_ID",
         kFriendAction,
         S::Object,
         {kUser}},
        {"FriendService.tpFriendGet",
         "TPFriendGet",
         {},
         "c=TPFriendGet,",
         kFriendChecked,
         S::Object,
         {kUser, {"ServerTime", S::Number}, {"Reward", S::Object}}},
        {"FriendService.getServerTime", "GetServerTime", {}, "c=GetServerTime,", kFriendQuery, S::Number},

        // Mail.
        {"NewsService.getNews", "GetNews", {"0", "0", "0"}, "c=GetNews,0,0,0", kAsItCame, S::Array},
        {"NewsService.takeItem",
         "TakeItem",
         {"$ITEM_MAIL"},
         "c=TakeItem,$ITEM_MAIL",
         kReplyOrCodeUnchecked,
         S::Object},
        {"NewsService.deleteNews", "DeleteNews", {"0", "$NEWS"}, "c=DeleteNews,0,$NEWS", kAsItCame},
        {"NewsService.getLetter", "GetLetter", {"2", "0", "1"}, "c=GetLetter,2,0,1", kAsItCame, S::Array},
        {"NewsService.deleteLetter",
         "DeleteLetter",
         {"2", "$LETTER_A|$LETTER_B"},
         "c=DeleteLetter,2,$LETTER_A%7c$LETTER_B",
         kAsItCame},
        {"NewsService.SendMsgName",
         "SendMsgName",
         {"Bob", "T::s::B"},
         "c=SendMsgName,Bob,T%3a%3as%3a%3aB",
         kCodeOnly,
         S::Object,
         {},
         Endpoint::Msg},
        {"NewsService.SendMsg",
         "SendMsg",
         {"$BOB_ID", "hi"},
         "c=SendMsg,$BOB_ID,hi",
         kCodeOnly,
         S::Object,
         {},
         Endpoint::Msg},
        {"NewsService.getNewsCount", "GetNewsCount", {"1"}, "c=GetNewsCount,1", kAsItCame, S::Number},
        {"NewsService.getLetterCount", "GetLetterCount", {"3"}, "c=GetLetterCount,3", kAsItCame, S::Number},

        // Gem purchases; the server side starts each charge with "CoinChargeTry".
        {"ChargeService.coinChargeTry",
         "CoinChargeTry",
         {"5", "standin.gem30.s5", "a@b.c"},
         "c=CoinChargeTry,5,standin%2egem30%2es5,a%40b%2ec",
         kCharge},
        {"ChargeService.getTId", "GetTId", {}, "c=GetTId,", kCharge, S::Text},
        {"ChargeService.coinCharge2",
         "CoinCharge2",
         {"5", "a@b.c", "desktop-receipt-1-1-standin.gem30.s5"},
         "c=CoinCharge2,5,a%40b%2ec,desktop%2dreceipt%2d1%2d1%2dstandin%2egem30%2es5",
         kCharge,
         S::Object,
         {kUser},
         Endpoint::Msg},
        {"ChargeService.coinChargeFriend",
         "CoinChargeFriend",
         {"5", "a@b.c", "$BOB_ID", "desktop-receipt-1-2-standin.gem30.s5"},
         "c=CoinChargeFriend,5,a%40b%2ec,$BOB_ID,desktop%2dreceipt%2d1%2d2%2dstandin%2egem30%2es5",
         kCharge,
         S::Object,
         {kUser},
         Endpoint::Msg},
        {"ChargeService.coinChargeName",
         "CoinChargeName",
         {"5", "a@b.c", "Bob", "desktop-receipt-1-3-standin.gem30.s5"},
         "c=CoinChargeName,5,a%40b%2ec,Bob,desktop%2dreceipt%2d1%2d3%2dstandin%2egem30%2es5",
         kCharge,
         S::Object,
         {kUser},
         Endpoint::Msg},
        {"ChargeService.coinCharge",
         "CoinCharge",
         {"1", "desktop-receipt-1-4-standin.gem30.s1", "a@b.c"},
         "c=CoinCharge,1,desktop%2dreceipt%2d1%2d4%2dstandin%2egem30%2es1,a%40b%2ec",
         kCodeOnly,
         S::Object,
         {kUser},
         Endpoint::Msg},

        // Shop and VIP.
        {"ShopService.purchaseItem",
         "Purchase",
         {"9001", "1"},
         "c=Purchase,9001,1",
         kFriendChecked,
         S::Object,
         {{"Coin", S::Number}, {"QProgress", S::Object}}},
        {"VipService.getReward", "GetReward", {"1"}, "c=GetReward,1", kReplyOrCode, S::Object, {kUser}},
        {"VipService.invite", "Invite", {"t-nobody"}, "c=Invite,t%2dnobody", kAsItCame, S::Object, {kUser}},

        // Trade.
        {"TradeService.getTradeSellCount",
         "GetTradeSellCount",
         {"100"},
         "c=GetTradeSellCount,100",
         kAsItCame,
         S::Number},
        {"TradeService.getTradeSellList",
         "SearchTradeSell",
         {"100", "1"},
         "c=SearchTradeSell,100,1",
         kAsItCame,
         S::Array},
        {"TradeService.concludeTradeSell",
         "ConcludeTradeSell",
         {"$OFFER", "1"},
         "c=ConcludeTradeSell,$OFFER,1",
         kAsItCame,
         S::Object,
         {kUser}},
        {"TradeService.registerTradeSell",
         "RegisterTradeSell",
         {"2", "10", "1", "1", "1", "100"},
         "c=RegisterTradeSell,2,10,1,1,1,100",
         kAsItCame,
         S::Object,
         {kUser}},
        {"TradeService.getTradeMysellCount",
         "GetTradeMySellCount",
         {},
         "c=GetTradeMySellCount,",
         kAsItCame,
         S::Number},
        {"TradeService.getTradeMysellList",
         "ViewTradeMySell",
         {"1"},
         "c=ViewTradeMySell,1",
         kAsItCame,
         S::Array},
        {"TradeService.unregisterTradeSell",
         "UnregisterTradeSell",
         {"$MY_OFFER"},
         "c=UnregisterTradeSell,$MY_OFFER",
         kAsItCame,
         S::Object,
         {kUser}},
        {"TradeService.getTradeSellConclusionCount",
         "GetTradeSellConclusionCount",
         {},
         "c=GetTradeSellConclusionCount,",
         kAsItCame,
         S::Number},
        {"TradeService.getTradeBuyConclusionCount",
         "GetTradeBuyConclusionCount",
         {},
         "c=GetTradeBuyConclusionCount,",
         kAsItCame,
         S::Number},
        {"TradeService.getTradeSellConclusionList",
         "ViewTradeSellConclusion",
         {"1"},
         "c=ViewTradeSellConclusion,1",
         kAsItCame,
         S::Array},
        {"TradeService.getTradeBuyConclusionList",
         "ViewTradeBuyConclusion",
         {"1"},
         "c=ViewTradeBuyConclusion,1",
         kAsItCame,
         S::Array},
        {"TradeService.getItemAmount", "GetItemAmount", {"100"}, "c=GetItemAmount,100", kAsItCame, S::Number},

        // Town.
        {"UpgradeService.getResourceBldgUp",
         "GetResourceBldgUp",
         {"0"},
         "c=GetResourceBldgUp,0",
         kAsItCame,
         S::Object,
         {{"ECode", S::Number}, {"Res", S::Object}}},
        {"UpgradeService.upgrade", "Upgrade", {"0"}, "c=Upgrade,0", kUserOrCode, S::Object, {kUser}},
        {"UpgradeService.getResourceBldg",
         "GetResourceBldg",
         {"11"},
         "c=GetResourceBldg,11",
         kAsItCame,
         S::Object,
         {{"ECode", S::Number}, {"Res", S::Object}}},
        {"UpgradeService.build", "Build", {"5", "11"}, "c=Build,5,11", kUserOrCode, S::Object, {kUser}},
        {"BuildingListService.getBuildable",
         "GetBuildable",
         {"6"},
         "c=GetBuildable,6",
         kBuildable,
         S::Object,
         {{"Buildable", S::Array}, {"Effect", S::Number}}},
        {"BuildingListService.build", "Build", {"6", "13"}, "c=Build,6,13", kBuildings, S::Object, {kUser}},
        {"GatheringService.gather",
         "Gather",
         {"0", "1"},
         "c=Gather,0,1",
         kReplyOrCode,
         S::Object,
         {kUser, {"Res", S::Object}}},
        {"ArrangeService.Arrange",
         "ArrangeWarehouse",
         {},
         "c=ArrangeWarehouse,",
         kReplyOrCode,
         S::Object,
         {kUser, {"Reward", S::Object}}},
        {"GatheringService.ArrangeWarehouse",
         "ArrangeWarehouse",
         {},
         "c=ArrangeWarehouse,",
         kUserOrCode,
         S::Object,
         {kUser}},
        {"DonateService.Donate",
         "Donate",
         {},
         "c=Donate,",
         kReplyOrCode,
         S::Object,
         {kUser, {"Bless", S::Object}}},
        {"GatheringService.Donate", "Donate", {}, "c=Donate,", kUserOrCode, S::Object, {kUser}},
        {"PatrolService.Patrol",
         "Patrol",
         {},
         "c=Patrol,",
         kReplyOrCode,
         S::Object,
         {kUser, {"PatRet", S::Object}}},
        {"ExchangeService.Exchange",
         "Exchange",
         {"0", "100", "1"},
         "c=Exchange,0,100,1",
         kUserOrCode,
         S::Object,
         {kUser}},
        {"ProduceService.Produce",
         "ProduceItem",
         {"4"},
         "c=ProduceItem,4",
         kReplyOrCode,
         S::Object,
         {kUser, {"ItemId", S::Number}, {"Amount", S::Number}}},
        {"ReligionService.getResourceReligion",
         "GetResourceReligion",
         {},
         "c=GetResourceReligion,",
         kReplyOrCode,
         S::Object,
         {{"Res", S::Object}}},
        {"ReligionService.religion", "Religion", {}, "c=Religion,", kUserOrCode, S::Object, {kUser}},
        {"BuffService.getTownEffects", "GetTownEffects", {}, "c=GetTownEffects,", kAsItCame, S::Array},

        // Maps and quests.
        {"RegionService.getRegionMap",
         "GetRegionMap",
         {"3"},
         "c=GetRegionMap,3",
         kReplyOrCode,
         S::Object,
         {{"MapPoints", S::Array}, {"Remain", S::Number}}},
        {"RegionService.refreshRegionMap",
         "RefreshRegionMap",
         {"3", "true"},
         "c=RefreshRegionMap,3,true",
         kReplyOrCode,
         S::Object,
         {{"MapPoints", S::Array}, {"Coin", S::Number}, {"QProgress", S::Object}}},
        {"QuestService.completeQuest",
         "CompleteQuest",
         {"200012"},
         "c=CompleteQuest,200012",
         kReplyOrCode,
         S::Object,
         {kUser}},
        {"ExpansionService.getExpStatus",
         "GetExpWarStatus",
         {},
         "c=GetExpWarStatus,",
         kUserOrCode,
         S::Object,
         {kUser}},
    };
    return cases;
}

// The case text with every token replaced.
inline std::string resolve(std::string text, const std::map<std::string, std::string>& tokens) {
    // The map is walked in key order, so no token may be the beginning of another: with "$BOB" as
    // 7 in the map, "$BOB_ID" would turn into 7_ID before its own turn came. $OFFER and $MY_OFFER
    // do not clash, since the dollar sign is part of the token.
    for (const auto& [token, value] : tokens) {
        // The search goes on behind the inserted value, so a value that holds its own token cannot
        // loop for ever. With 41 for $LETTER_A and 42 for $LETTER_B, "2,$LETTER_A%7c$LETTER_B"
        // becomes "2,41%7c42".
        for (std::size_t at = text.find(token); at != std::string::npos;
             at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    // Nothing is escaped on the way. A token whose value holds punctuation needs its wire form
    // when the text is a body and its plain form when the text is one of the values.
    return text;
}

}  // namespace player_cases
