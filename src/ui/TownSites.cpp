/*
 * Works out from a site's number and record which picture it shows, where that lies and where its
 * tap area and name plate go. It keeps no state: each result follows from the arguments and the
 * constants here. TownMap draws by these rules, and picturePaths() applies the same ones to list
 * the files a drawing needs, so a change to what is drawn reaches both.
 */
#include "ui/TownSites.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BuildingCoordinate.hpp"
#include "libs/enum/BuildingType.hpp"

namespace ui::TownSites {

namespace {

namespace BC = libs::enum_::BuildingCoordinate;

constexpr platform::Size kInnerPicture{240, 180};
constexpr platform::Size kWallPicture{1040, 450};
constexpr platform::Size kOuterPicture{230, 180};
constexpr platform::Size kFirstPalacePicture{1680, 840};
constexpr const char* kEmptyGround = "b0_lv0.png";
constexpr const char* kEmptyWall = "b2_lv0.png";

constexpr double kInnerRadius = 50;
// An offset from the picture's corner, unlike the palace and wall areas below, which are fixed map
// coordinates.
constexpr platform::Point kInnerCentre{120, 110};
constexpr double kOuterRadius = 70;
constexpr TapArea kPalaceArea{TapArea::Kind::Circle, {1710, 610}, 130, {}, 0};
constexpr TapArea kWallArea{TapArea::Kind::Rectangle, {680, 380}, 0, {1000, 60}, -20};

constexpr double kPlateDrop = 7;
constexpr double kWallPlateX = 640;
constexpr double kWallPlateRaise = 60;

bool isInner(int siteId) {
    return siteId >= kFirstInnerSite && siteId <= kLastInnerSite;
}

bool isOuter(int siteId) {
    return siteId > BC::kWallSite && siteId <= kLastOuterSite;
}

// The centre of an outer site's tap area from its picture's corner.
platform::Point outerCentre(int siteId) {
    switch (siteId) {
        case 17:
            return {125, 70};
        case 18:
            return {100, 100};
        case 19:
            return {120, 110};
        case 22:
            return {90, 80};
        default:  // 20, 21
            return {120, 70};
    }
}

}  // namespace

// An inner site past the limit stays hidden even when built. The other sites are drawn built or
// empty, except the last outer one, which needs a building.
bool isDrawn(int siteId, int innerLimit, bool built) {
    if (siteId < 0 || siteId > kLastOuterSite) return false;
    if (isInner(siteId)) return siteId <= innerLimit;
    return built || siteId != kLastOuterSite;
}

platform::Point pictureCorner(int siteId) {
    // A site without a known position falls back to a default one, so the result is still a usable
    // point.
    const auto at = BC::at(siteId).value_or(libs::enum_::SitePos{});
    return {static_cast<double>(at.x + BC::kPictureOffset.x),
            static_cast<double>(at.y + BC::kPictureOffset.y)};
}

// The file depends on the type and not on the building's level: type 7 on an inner site gives
// b7_lv1.png at 240 by 180.
Picture builtPicture(int siteId, int buildingType) {
    if (siteId == BC::kPalaceSite) return {"b1_lv1.png", kFirstPalacePicture};
    const platform::Size size = siteId == BC::kWallSite ? kWallPicture
                                : isOuter(siteId)       ? kOuterPicture
                                                        : kInnerPicture;
    return {"b" + std::to_string(buildingType) + "_lv1.png", size};
}

std::optional<Picture> emptyPicture(int siteId) {
    if (siteId == BC::kPalaceSite) return builtPicture(siteId, 1);
    if (siteId == kLastOuterSite) return std::nullopt;
    if (siteId == BC::kWallSite) return Picture{kEmptyWall, kWallPicture};
    // Empty outer sites share this ground picture at the inner size, 240 wide and not the 230 of a
    // built outer one.
    return Picture{kEmptyGround, kInnerPicture};
}

// An entry that is null or has no Type counts as empty, while the palace counts as built whatever
// its entry holds.
bool isBuilt(int siteId, const nlohmann::json& entry) {
    return siteId == BC::kPalaceSite || cls::utils::jsonInt(entry, "Type", libs::enum_::BuildingType::None) !=
                                            libs::enum_::BuildingType::None;
}

std::optional<Picture> sitePicture(int siteId, const nlohmann::json& entry) {
    if (!isBuilt(siteId, entry)) return emptyPicture(siteId);
    return builtPicture(siteId, cls::utils::jsonInt32(entry, "Type"));
}

nlohmann::json siteEntry(const nlohmann::json& buildings, int siteId) {
    // A negative id turns into a huge index here, fails the size check and gives a null entry.
    const auto index = static_cast<std::size_t>(siteId);
    return buildings.is_array() && index < buildings.size() ? buildings[index] : nlohmann::json();
}

TapArea tapArea(int siteId, platform::Point corner) {
    if (siteId == BC::kPalaceSite) return kPalaceArea;
    if (siteId == BC::kWallSite) return kWallArea;
    const bool inner = isInner(siteId);
    // An inner picture with its corner at (300, 200) gets its centre at (420, 310) and a radius of
    // 50.
    const platform::Point offset = inner ? kInnerCentre : outerCentre(siteId);
    return {TapArea::Kind::Circle,
            {corner.x + offset.x, corner.y + offset.y},
            inner ? kInnerRadius : kOuterRadius,
            {},
            0};
}

platform::Point plateCorner(int siteId, const platform::Rect& picture, platform::Size plate) {
    // Centres the plate on the picture: a plate 228 wide on a picture at x 100 and 240 wide starts
    // at 106. Sites with a case of their own shift from this or from the picture's edge.
    const double centred = picture.x + (picture.width - plate.width) / 2;
    switch (siteId) {
        case BC::kWallSite:
            // The wall's plate is centred on a fixed map x, so a plate 228 wide starts at 526.
            return {kWallPlateX - plate.width / 2, picture.y + picture.height / 2 - kWallPlateRaise};
        case 17:
            return {picture.x + 20, picture.y - 10};
        case 18:
            return {centred + 10, picture.y + 10};
        case 19:
            return {picture.x + 15, picture.y + 20};
        case 20:
            return {picture.x + 20, picture.y - 15};
        case 21:
            return {centred, picture.y - 10};
        case 22:
            return {centred, picture.y + 30};
        default:
            return {centred, picture.y + kPlateDrop};
    }
}

// Ends in a slash because callers append the bare file name.
std::string raceFolder(int raceId) {
    return "res/img/town/r" + std::to_string(raceId) + "/";
}

std::string backgroundPath(int raceId, int artLevel) {
    return "res/img/map/town/rc" + std::to_string(raceId) + "_bg_lv" + std::to_string(artLevel) + ".jpg";
}

std::string palacePath(int raceId, int artLevel) {
    return raceFolder(raceId) + "b1_lv" + std::to_string(artLevel) + ".png";
}

std::vector<std::string> picturePaths(const nlohmann::json& buildings, int innerLimit, int raceId,
                                      int artLevel) {
    // The art comes first, as the loop below covers only the site pictures.
    std::vector<std::string> paths{backgroundPath(raceId, artLevel), palacePath(raceId, artLevel)};
    for (int siteId = 0; siteId <= kLastOuterSite; ++siteId) {
        const nlohmann::json entry = siteEntry(buildings, siteId);
        if (!isDrawn(siteId, innerLimit, isBuilt(siteId, entry))) continue;
        // Paths can repeat: each empty inner site adds the same ground picture, and at art level 1
        // the palace appears twice.
        if (const auto picture = sitePicture(siteId, entry))
            paths.push_back(raceFolder(raceId) + picture->file);
    }
    return paths;
}

}  // namespace ui::TownSites
