/*
 * Turns game ids into picture paths and loads each picture at the fixed size of its kind. Most
 * methods put the id straight into the file name; skills, items and buffs first look up their
 * picture number in a static table through imgOf and use a fallback number when there is none.
 * Building pictures also depend on the race in the user's record.
 */
#include "libs/utils/MyImage.hpp"

#include "cls/utils/JsonRead.hpp"
#include "ui/MasterData.hpp"

namespace libs::utils {

namespace {

std::string text(int64_t value) {
    return std::to_string(value);
}

}  // namespace

std::shared_ptr<HeroPicture> HeroPicture::create(std::shared_ptr<platform::Image> face) {
    // The constructor is private, which std::make_shared could not reach, so the object is made
    // with new here.
    auto picture = std::shared_ptr<HeroPicture>(new HeroPicture());
    picture->insert(face);
    picture->img = face;
    return picture;
}

std::shared_ptr<platform::Image> MyImage::sized(const std::string& path, double width, double height) const {
    return images_.newImage(path, 0, 0, width, height);
}

// A missing row and a row without the column both give nothing, which lets each caller choose its
// own fallback number.
std::optional<int64_t> MyImage::imgOf(const char* table, const nlohmann::json& id) const {
    const auto row = db_.getDb(dbName_).selectFirst({.from = table, .columns = "img", .equal = {{"id", id}}});
    if (!row || !row->contains("img")) return std::nullopt;
    return cls::utils::jsonInt(*row, "img");
}

std::shared_ptr<platform::Image> MyImage::getResearch(int id) const {
    return sized("res/img/icon/rs/rs" + text(id) + ".jpg", 80, 80);
}

std::shared_ptr<platform::Image> MyImage::getTraining(int id) const {
    return sized("res/img/icon/tr/tr" + text(id) + ".jpg", 80, 80);
}

std::shared_ptr<HeroPicture> MyImage::getHero(int faceId) const {
    return HeroPicture::create(sized("res/img/face/f" + text(faceId) + ".png", 135, 135));
}

std::shared_ptr<platform::Image> MyImage::getSkill(int skillId) const {
    auto img = imgOf("t_SDSkill", skillId);
    if (!img) {
        log_.info("no skill row, showing the stand-in icon", skillId);
        // The fallback goes through the same path pattern, so a skill without a row shows
        // res/img/icon/sk/sk9213.jpg.
        img = kSkillFallbackImg;
    }
    return sized("res/img/icon/sk/sk" + text(*img) + ".jpg", 80, 80);
}

std::shared_ptr<platform::Image> MyImage::getItem(const nlohmann::json& itemId, double width,
                                                  double height) const {
    return sized(itemPicturePath(itemId), width, height);
}

std::string MyImage::itemPicturePath(const nlohmann::json& itemId) const {
    const double id = cls::utils::asNumber(itemId, 0);
    std::optional<int64_t> img;
    // Ids below 1 skip the query, and a fraction is cut off: 12.7 looks up row 12, while 0.5 goes
    // straight to the fallback picture i0.jpg.
    if (id >= 1) img = imgOf("t_SDItem", static_cast<int64_t>(id));
    return "res/img/icon/item/i" + text(img.value_or(kItemFallbackImg)) + ".jpg";
}

std::shared_ptr<platform::Image> MyImage::getTroop(int type) const {
    return sized("res/img/icon/mt/mt" + text(type) + ".png", 135, 135);
}

std::shared_ptr<platform::Image> MyImage::getRegionFeature(int featureId) const {
    return sized("res/img/icon/rf/rf" + text(featureId) + ".png", 90, 90);
}

std::shared_ptr<platform::Image> MyImage::getBuilding(int buildingId, int level) const {
    // The race is read on each call, so the path follows the current user record. Race 2, building
    // 5 and level 3 give res/img/town/r2/b5_lv3.png.
    const int64_t race = cls::utils::jsonInt(masterData_.User, "RaceId");
    return sized("res/img/town/r" + text(race) + "/b" + text(buildingId) + "_lv" + text(level) + ".png", 187,
                 127);
}

std::shared_ptr<platform::Image> MyImage::getCutScene(int id) const {
    return sized("res/img/cs/cs" + text(id) + ".png", 320, 220);
}

std::shared_ptr<platform::Image> MyImage::getCutSceneBaseWar(int id) const {
    return images_.newImage("res/img/cs/bwcs" + text(id) + ".png");
}

std::shared_ptr<platform::Image> MyImage::getResIcon(const std::string& name) const {
    return sized("res/image/ui/ingame/ingame_icon_" + name + ".png", 40, 40);
}

std::shared_ptr<platform::Image> MyImage::getBuff(int buffId) const {
    const auto img = imgOf("t_SDEffect", buffId);
    // The fallback is taken without a log line, unlike for skills, and the file name is the bare
    // number, such as 1210.jpg.
    return sized("res/img/icon/bf/" + text(img.value_or(kBuffFallbackImg)) + ".jpg", 80, 80);
}

}  // namespace libs::utils
