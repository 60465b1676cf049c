#pragma once

#include <vector>

#include "libs/service/GameService.hpp"

// Reply fields and reply forms of the hero, item, research and battle services.
namespace libs::service {

namespace replyField {
inline constexpr ReplyField kHeroes{"Heroes", ReplyField::Type::Array};
inline constexpr ReplyField kData{"Data", ReplyField::Type::Object};
inline constexpr ReplyField kResult{"Result", ReplyField::Type::Number};
inline constexpr ReplyField kRes{"Res", ReplyField::Type::Object};
inline constexpr ReplyField kList{"List", ReplyField::Type::Array};
}  // namespace replyField

// A new record holding only the given fields of a success reply; kNoReplyCode when one is missing or of
// another kind.
Shaper pickFields(std::vector<ReplyField> fields);

// Hands a JSON null reply on as nothing (absent); every other value as it is.
ServiceCallback nullAsNothing(ServiceCallback callback);

}  // namespace libs::service
