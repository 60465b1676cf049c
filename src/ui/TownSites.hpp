#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Geometry.hpp"

// The geometry of the town map's 23 building sites, in town-map units: where a site's picture goes and how
// large it is, built or empty, where its tap area lies and where its name plate stands.
namespace ui::TownSites {

inline constexpr double kMapWidth = 1840;
inline constexpr double kMapHeight = 900;
inline constexpr int kFirstInnerSite = 1;
inline constexpr int kLastInnerSite = 15;
inline constexpr int kLastOuterSite = 22;  // the only site that is not drawn while empty

// A tap area: a circle by its centre, or a rectangle by its centre turned by `rotation` degrees.
struct TapArea {
    enum class Kind { Circle, Rectangle };
    Kind kind = Kind::Circle;
    platform::Point centre;
    double radius = 0;
    platform::Size size;
    double rotation = 0;
    double width() const { return kind == Kind::Circle ? 2 * radius : size.width; }
    double height() const { return kind == Kind::Circle ? 2 * radius : size.height; }
};

// The picture a site shows: its file name inside the race folder and its size.
struct Picture {
    std::string file;
    platform::Size size;
};

// Whether site 0 to 22 is drawn for an inner limit (the highest inner site the town grade opens).
bool isDrawn(int siteId, int innerLimit, bool built);
// The top-left corner of the site's picture.
platform::Point pictureCorner(int siteId);
// The picture of a building type on a site (the palace's first picture on site 0).
Picture builtPicture(int siteId, int buildingType);
// The picture of an empty site; none for site 22.
std::optional<Picture> emptyPicture(int siteId);
// Whether a site holds a building by its entry of the user's "Buildings" (the palace site always does).
bool isBuilt(int siteId, const nlohmann::json& entry);
// The picture a site shows by its entry, built or empty; none for an empty site 22.
std::optional<Picture> sitePicture(int siteId, const nlohmann::json& entry);
// The entry of a site in the user's "Buildings" (null when there is none).
nlohmann::json siteEntry(const nlohmann::json& buildings, int siteId);
// The tap area of a site whose picture has its top-left corner at `corner`.
TapArea tapArea(int siteId, platform::Point corner);
// The top-left corner of a site's name plate of that size over its picture.
platform::Point plateCorner(int siteId, const platform::Rect& picture, platform::Size plate);

// Art paths in the race folder "res/img/town/r<race>/" and the background of the art level.
std::string raceFolder(int raceId);
std::string backgroundPath(int raceId, int artLevel);
std::string palacePath(int raceId, int artLevel);
// Every file the town map shows for these buildings: the drawn sites' pictures, the background and the
// palace.
std::vector<std::string> picturePaths(const nlohmann::json& buildings, int innerLimit, int raceId,
                                      int artLevel);
inline constexpr platform::Rect kPalaceArt{1324, 378, 516, 522};

}  // namespace ui::TownSites
