#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cls/utils/ImageEx.hpp"
#include "libs/model/StaticDatabase.hpp"
#include "platform/display/Group.hpp"
#include "platform/log/Logger.hpp"

namespace ui {
class MasterData;
}

namespace libs::utils {

// A hero's face inside a group, the face being the group's `img`.
class HeroPicture : public platform::Group {
  public:
    static std::shared_ptr<HeroPicture> create(std::shared_ptr<platform::Image> face);
    platform::Ref<platform::Image> img;

  private:
    HeroPicture() = default;
};

// Path builders of the game art. Each gives an image at (0, 0) placed by its top-left corner at the size of
// its kind, except the race-war cut scene (natural size, centred).
class MyImage {
  public:
    static constexpr int kSkillFallbackImg = 9213;
    static constexpr int kBuffFallbackImg = 1210;
    static constexpr int kItemFallbackImg = 0;

    MyImage(platform::ImageLibrary& library, libs::model::StaticDatabase& db, std::string dbName,
            const ui::MasterData& masterData)
        : images_(library), db_(db), dbName_(std::move(dbName)), masterData_(masterData) {}

    std::shared_ptr<platform::Image> getResearch(int id) const;
    std::shared_ptr<platform::Image> getTraining(int id) const;
    std::shared_ptr<HeroPicture> getHero(int faceId) const;
    std::shared_ptr<platform::Image> getSkill(int skillId) const;
    // Any id that is not a number of at least 1 with an item row shows the picture of img 0.
    std::shared_ptr<platform::Image> getItem(const nlohmann::json& itemId, double width = 80,
                                             double height = 80) const;
    // The file getItem shows for that id.
    std::string itemPicturePath(const nlohmann::json& itemId) const;
    std::shared_ptr<platform::Image> getTroop(int type) const;
    std::shared_ptr<platform::Image> getRegionFeature(int featureId) const;
    // The picture for the user's race.
    std::shared_ptr<platform::Image> getBuilding(int buildingId, int level = 1) const;
    std::shared_ptr<platform::Image> getCutScene(int id) const;
    std::shared_ptr<platform::Image> getCutSceneBaseWar(int id) const;
    // Icon names in use: "gold", "lumber", "stone", "ingot", "stamina", "coin", "hero".
    std::shared_ptr<platform::Image> getResIcon(const std::string& name) const;
    std::shared_ptr<platform::Image> getBuff(int buffId) const;

  private:
    std::shared_ptr<platform::Image> sized(const std::string& path, double width, double height) const;
    // The `img` of the row of that id in a static table.
    std::optional<int64_t> imgOf(const char* table, const nlohmann::json& id) const;

    cls::utils::ImageEx images_;
    libs::model::StaticDatabase& db_;
    std::string dbName_;
    const ui::MasterData& masterData_;
    platform::Logger log_{"MyImage"};
};

}  // namespace libs::utils
