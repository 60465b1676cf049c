#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// A gem-paid action's row of the coin table.
struct CoinRow {
    int coin = 0;  // price in gems
    int cnt = 0;   // amount a pack buys
};

// The rows of the shipped static database that the server's rules read, loaded once at start.
class StaticData {
  public:
    // Opens the database read-only; throws std::runtime_error when it cannot be read.
    explicit StaticData(const std::filesystem::path& path);

    std::optional<double> scalar(const std::string& name) const;
    std::optional<CoinRow> coin(int actionId) const;
    // The gold one piece of an item sells for (`sellprice` of t_SDItem); 0 for an unknown item.
    int sellPrice(int itemId) const;
    // Words that a character name must not contain.
    const std::vector<std::string>& forbiddenWords() const { return forbiddenWords_; }

  private:
    std::map<std::string, double> scalars_;
    std::map<int, CoinRow> coins_;
    std::map<int, int> sellPrices_;
    std::vector<std::string> forbiddenWords_;
};

}  // namespace standin
