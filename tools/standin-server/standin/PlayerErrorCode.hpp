/*
 * Gives names to the negative numbers a command answers with when it refuses a request. Code
 * throws one inside a CommandError, as PlayerState does with NoSuchPlayer, and kAll gathers them
 * for checks that walk the whole set.
 */
#pragma once

#include <array>

namespace standin::ecode::players {

// The `ECode` values of the friend, mail, charge, shop, trade, VIP, town and map commands. Each has an
// "ERROR" text in the static data, which the tools tests check.
inline constexpr int NoSuchPlayer = -7001;
// The one value here outside the -70xx block, so a range test on the number would miss it.
inline constexpr int SelfTarget = -3011;
inline constexpr int AlreadyFriends = -7003;
inline constexpr int AlreadyRequested = -7004;
inline constexpr int NoSuchRequest = -7005;
inline constexpr int NotAFriend = -7006;
inline constexpr int AlreadyToday = -7007;
inline constexpr int NoSuchMail = -7010;
inline constexpr int AlreadyTaken = -7011;
inline constexpr int AttachmentNotTaken = -7012;
inline constexpr int LetterTooLong = -7013;
inline constexpr int UnknownProduct = -7020;
inline constexpr int NoPurchaseStarted = -7021;
inline constexpr int ProofUsed = -7022;
inline constexpr int UnknownProof = -7023;  // no store this server knows gave that proof
inline constexpr int NoSuchShopItem = -7030;
inline constexpr int NotEnoughPoints = -7031;
inline constexpr int NoSuchOffer = -7035;
inline constexpr int OwnOffer = -7036;
inline constexpr int NotEnoughGoods = -7037;
inline constexpr int BadPrice = -7038;
inline constexpr int NotEnoughGold = -7039;
inline constexpr int RewardTaken = -7040;
inline constexpr int AlreadyPlays = -7041;
inline constexpr int AlreadyInvited = -7042;
inline constexpr int NotEnoughCaravans = -7043;
inline constexpr int SiteTaken = -7050;
inline constexpr int AlreadyBuilt = -7051;
inline constexpr int EmptySite = -7052;
inline constexpr int MaxLevel = -7053;
inline constexpr int RequirementNotMet = -7054;
inline constexpr int NotEnoughResources = -7055;
inline constexpr int NoSuchBuilding = -7056;
inline constexpr int NoOrders = -7057;
inline constexpr int CannotProduce = -7058;
// Thrown by completeQuest in four cases: the progress cannot be read, the quest id has no row, the
// quest is not in the player's list, or it is there but not marked completed.
inline constexpr int QuestNotComplete = -7070;

// Kept by hand: a new constant above has to be added here too. The array size is deduced, so a
// forgotten entry still compiles and simply drops out of whatever walks this list.
inline constexpr std::array kAll = {
    NoSuchPlayer,       SelfTarget,      AlreadyFriends,    AlreadyRequested, NoSuchRequest,
    NotAFriend,         AlreadyToday,    NoSuchMail,        AlreadyTaken,     AttachmentNotTaken,
    LetterTooLong,      UnknownProduct,  NoPurchaseStarted, ProofUsed,        UnknownProof,
    NoSuchShopItem,     NotEnoughPoints, NoSuchOffer,       OwnOffer,         NotEnoughGoods,
    BadPrice,           NotEnoughGold,   RewardTaken,       AlreadyPlays,     AlreadyInvited,
    SiteTaken,          AlreadyBuilt,    EmptySite,         MaxLevel,         RequirementNotMet,
    NotEnoughResources, NoSuchBuilding,  NoOrders,          CannotProduce,    QuestNotComplete,
    NotEnoughCaravans};

}  // namespace standin::ecode::players
