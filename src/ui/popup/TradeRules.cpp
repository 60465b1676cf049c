/*
 * Holds the arithmetic of the trade window as free functions and a small pager, with no screen or
 * service behind it. Odd sizes, typed text and oversized totals are settled here, so callers get a
 * bounded number, an empty optional or a plain refusal.
 */
#include "ui/popup/TradeRules.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ui::popup::trade {

int pagesFor(int64_t rows) {
    const int64_t whole = std::max<int64_t>(rows, 0) / kRowsPerPage;
    const int64_t rest = std::max<int64_t>(rows, 0) % kRowsPerPage;
    // 0 rows give 0 + 1 = 1 page, 20 give 2, and 21 give 2 + 1 = 3.
    const int64_t pages = whole != 0 && rest == 0 ? whole : whole + 1;
    return static_cast<int>(std::min<int64_t>(pages, std::numeric_limits<int>::max() - 1));
}

bool TradePager::previous() {
    if (page_ == 1) return false;
    --page_;
    return true;
}

bool TradePager::next() {
    if (page_ >= total_) return false;
    ++page_;
    return true;
}

void TradePager::counted(int64_t rows, bool stepBack) {
    total_ = pagesFor(rows);
    if (stepBack && page_ > total_) page_ = total_;
}

std::optional<int64_t> wholeNumber(std::string_view text) {
    // from_chars alone would take a leading minus, and all_of is true for an empty text, so both
    // are ruled out first.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int64_t commission(int64_t quantity, int64_t price, double taxRate, double tariffFactor) {
    const double exact = static_cast<double>(quantity) * static_cast<double>(price) * taxRate * tariffFactor;
    const double rounded = std::ceil(exact - 1e-9);
    // The negated less-than also catches NaN; casting such a value to int64_t would be undefined.
    if (!(rounded < static_cast<double>(std::numeric_limits<int64_t>::max()))) {
        return std::numeric_limits<int64_t>::max();
    }
    return std::max<int64_t>(0, static_cast<int64_t>(rounded));
}

int64_t caravansFor(int64_t quantity) {
    if (quantity <= 0) return 0;
    return quantity / 10 + (quantity % 10 != 0 ? 1 : 0);
}

bool contractAllowed(int64_t quantity, int64_t onOffer, int64_t price, double gold) {
    if (quantity < 1 || quantity > onOffer || price <= 0) return false;
    // Dividing first keeps quantity * price from overflowing.
    if (quantity > std::numeric_limits<int64_t>::max() / price) return false;
    const int64_t total = quantity * price;
    return total > 0 && static_cast<double>(total) <= gold;
}

int64_t affordable(int64_t onOffer, int64_t price, double gold) {
    if (price <= 0 || !(gold > 0)) return 0;
    const double units = std::floor(gold / static_cast<double>(price));
    // Comparing as doubles before the cast keeps a huge quotient out of int64_t.
    if (units >= static_cast<double>(onOffer)) return std::max<int64_t>(onOffer, 0);
    return static_cast<int64_t>(units);
}

}  // namespace ui::popup::trade
