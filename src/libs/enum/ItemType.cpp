/*
 * Reads the name of kind 4 as "HEROSLOT" text "4".
 */
#include "libs/enum/ItemType.hpp"

namespace libs::enum_::ItemType {

std::string getTypeName(int kind, const TextSource& texts) {
    return texts.getName("HEROSLOT", std::to_string(kind));
}

}  // namespace libs::enum_::ItemType
