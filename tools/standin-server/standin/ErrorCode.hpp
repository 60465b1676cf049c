#pragma once

#include <array>

namespace standin {

// The `ECode` values this server answers. Every one has an "ERROR" text in the static data (the login codes
// also an "ERROR_AUTH" text), which the tools tests check.
namespace ecode {

inline constexpr int Ok = 0;

// Request errors.
inline constexpr int MalformedBody = -100;
inline constexpr int UnknownCommand = -101;
inline constexpr int BadValue = -102;
inline constexpr int NotLoggedIn = -103;
inline constexpr int WrongServer = -104;
inline constexpr int InternalError = -105;

// Account platform (the "LoginVX" family, shown through "ERROR_AUTH").
inline constexpr int WrongPassword = -1001;
inline constexpr int BadToken = -1002;
inline constexpr int BadClientId = -1003;

// Character names, creation and lookup.
inline constexpr int ForbiddenName = -1007;
inline constexpr int NoCharacter = -2001;
inline constexpr int NameTaken = -2002;
inline constexpr int BadName = -2003;
inline constexpr int CharacterExists = -2004;

// Gem-paid actions.
inline constexpr int NotEnoughGems = -4001;
inline constexpr int UnknownAction = -4002;

}  // namespace ecode

inline constexpr std::array kAllErrorCodes = {
    ecode::MalformedBody, ecode::UnknownCommand,  ecode::BadValue,      ecode::NotLoggedIn,
    ecode::WrongServer,   ecode::InternalError,   ecode::WrongPassword, ecode::BadToken,
    ecode::BadClientId,   ecode::ForbiddenName,   ecode::NoCharacter,   ecode::NameTaken,
    ecode::BadName,       ecode::CharacterExists, ecode::NotEnoughGems, ecode::UnknownAction,
};

inline constexpr std::array kLoginErrorCodes = {ecode::WrongPassword, ecode::BadToken, ecode::BadClientId};

}  // namespace standin
