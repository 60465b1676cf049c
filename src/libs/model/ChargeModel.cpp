/*
 * Reads gem packs and gem-paid actions from the static tables, and picks a store's price or
 * product id out of a pack row by turning the store type into a column name.
 */
#include "libs/model/ChargeModel.hpp"

#include <array>

#include "cls/utils/JsonRead.hpp"

namespace libs::model {

namespace {

// Both lists stand in store type order and take their size from kStoreTypes; raising that constant
// without adding names would leave null entries.
constexpr std::array<const char*, ChargeModel::kStoreTypes> kPriceColumns = {
    "store1price", "store2price", "store3price", "store4price", "store5price"};
constexpr std::array<const char*, ChargeModel::kStoreTypes> kIdColumns = {"store1id", "store2id", "store3id",
                                                                          "store4id", "store5id"};

// Shared by the price and the product id, which differ just in the column list passed.
nlohmann::json storeColumn(const platform::Row& pack, int storeType,
                           const std::array<const char*, ChargeModel::kStoreTypes>& columns) {
    // Store types count from 1, so type 3 reads index 2; this test keeps 0 and 6 from indexing
    // outside the array.
    if (storeType < 1 || storeType > ChargeModel::kStoreTypes) return nullptr;
    const nlohmann::json* value =
        cls::utils::jsonField(pack, columns[static_cast<std::size_t>(storeType - 1)]);
    return value ? *value : nlohmann::json();
}

}  // namespace

platform::Rows ChargeModel::getCoinStoreList() const {
    return select({.from = "t_SDCoinStore"});
}

platform::Rows ChargeModel::getCoinGiftList() const {
    return select({.from = "t_SDCoinGift"});
}

std::optional<platform::Row> ChargeModel::getCoinStore(int coin) const {
    return selectFirst({.from = "t_SDCoinStore", .equal = {{"coin", coin}}});
}

std::optional<platform::Row> ChargeModel::getCoinGift(int coin) const {
    return selectFirst({.from = "t_SDCoinGift", .equal = {{"coin", coin}}});
}

std::optional<platform::Row> ChargeModel::getCoinData(int type) const {
    return selectFirst({.from = "t_SDCoin", .equal = {{"type", type}}});
}

nlohmann::json ChargeModel::storePrice(const platform::Row& pack, int storeType) {
    return storeColumn(pack, storeType, kPriceColumns);
}

nlohmann::json ChargeModel::storeProductId(const platform::Row& pack, int storeType) {
    return storeColumn(pack, storeType, kIdColumns);
}

}  // namespace libs::model
