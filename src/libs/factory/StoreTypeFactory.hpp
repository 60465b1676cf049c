#pragma once

#include <string>

namespace platform {
class NativeBridge;
class NativeUi;
}  // namespace platform

// The questions whose answer depends on the build's store type (1 App Store, 2 T store, 3 and 4 two further
// stores, 5 Google Play, the messenger edition).
namespace libs::factory::StoreTypeFactory {

inline constexpr int kAppStore = 1, kTStore = 2, kOlleh = 3, kUplus = 4, kGooglePlay = 5;

// The reward type the store-review prompt claims: 2 for the T store, else 0.
int getReviewType(int storeType);
// The vendor name the install attribution reports; "unknown" outside 1 to 5.
std::string getCPIVendor(int storeType);
bool isGoogleMarket(int storeType);
bool isTStoreMarket(int storeType);

// Where the app's store page is.
struct MarketIds {
    std::string tstoreAppId;  // the product id in the T store
    std::string googleAppId;  // the package name on Google Play
};

// Opens the app's store page: the T store's through the native bridge (when there is one), Google Play's as a
// "market://" address through the system; nothing for the other stores.
void goMarket(int storeType, const MarketIds& ids, platform::NativeBridge* nativeCode,
              platform::NativeUi& ui);

}  // namespace libs::factory::StoreTypeFactory
