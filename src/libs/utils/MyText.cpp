/*
 * Reads a named constant as a number through the JSON conversion helper, which receives the
 * caller's fallback.
 */
#include "libs/utils/MyText.hpp"

#include "cls/utils/JsonRead.hpp"

namespace libs::utils {

double MyText::getScalarNumber(const std::string& name, double fallback) const {
    return cls::utils::asNumber(getScalar(name), fallback);
}

}  // namespace libs::utils
