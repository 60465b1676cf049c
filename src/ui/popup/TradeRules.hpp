#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui::popup::trade {

// Ten rows to a page; n rows fill floor(n / 10) pages and one more for a rest (0 rows: one empty page).
inline constexpr int64_t kRowsPerPage = 10;
int pagesFor(int64_t rows);

// The page of a trade list and its total: the strip shows the page, previous disabled on page 1 and next
// enabled while the total is beyond the page. A page beyond the total (rows gone since) asks for nothing.
class TradePager {
  public:
    int page() const { return page_; }
    int total() const { return total_; }
    bool previousDisabled() const { return page_ == 1; }
    bool nextDisabled() const { return total_ <= page_; }
    // Whether the current page exists and is to be asked for.
    bool pageExists() const { return page_ <= total_; }

    void first() { page_ = 1; }
    // False (nothing changes) on page 1.
    bool previous();
    // False (nothing changes) on the last page or beyond it.
    bool next();
    // A count arrived; with `stepBack` a page beyond the new total becomes the total.
    void counted(int64_t rows, bool stepBack = false);

  private:
    int page_ = 1;
    int total_ = 1;
};

// A quantity or a price as typed: digits only, at least one, no sign, no fraction, no exponent and not beyond
// what a whole number holds. Anything else is no value.
std::optional<int64_t> wholeNumber(std::string_view text);

// The commission of a sale: quantity × unit price × tax rate × tariff factor, rounded up to whole gold (a
// rounding error a hair above a whole number does not count as a started piece).
int64_t commission(int64_t quantity, int64_t price, double taxRate, double tariffFactor);
// One caravan for every started 10 pieces.
int64_t caravansFor(int64_t quantity);

// A purchase may be confirmed while 1 ≤ quantity ≤ the amount on offer and 0 < total ≤ the gold.
bool contractAllowed(int64_t quantity, int64_t onOffer, int64_t price, double gold);
// The most the gold buys of an offer: min(amount on offer, floor(gold / price)); 0 for no price.
int64_t affordable(int64_t onOffer, int64_t price, double gold);

}  // namespace ui::popup::trade
