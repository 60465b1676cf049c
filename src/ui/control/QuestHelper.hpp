#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientHooks.hpp"
#include "platform/log/Logger.hpp"
#include "platform/sprite/Sprite.hpp"

namespace platform {
class Random;
class SheetCache;
class SpriteFactory;
class Stage;
}  // namespace platform
namespace libs::service {
class QuestService;
}
namespace libs::utils {
class MyValidator;
}
namespace ui {
class MasterData;
}

namespace ui::control {

class ObjectPos;

// Looping sparkles on what the player taps next for the open quests: a town building, a menu or HUD button,
// or a control a screen registered. Rebuilt from the user record's quest progress on every record and map
// entry; marks that stay wanted keep their sprite, two quests with the same mark share one.
class QuestHelper {
  public:
    enum class MarkKind { Building, Menu, SpecialBtn };
    struct Mark {
        MarkKind kind;
        std::string param;  // a building type's number, or a name
        friend bool operator==(const Mark&, const Mark&) = default;
    };
    struct OpenQuest {
        int id = 0;
        int type = 0;
        std::vector<Mark> marks;
    };

    struct Context {
        const ClientHooks& hooks;  // the town: whether it exists, its map group, its selected site
        const ui::MasterData& masterData;
        const libs::service::QuestService& quests;
        const libs::utils::MyValidator& validator;
        const ObjectPos& objectPos;
        platform::SheetCache& sheets;
        platform::Stage& stage;
        platform::Random& random;
    };

    static constexpr int kSparkleFrames = 24;

    explicit QuestHelper(Context context);
    ~QuestHelper();
    QuestHelper(const QuestHelper&) = delete;
    QuestHelper& operator=(const QuestHelper&) = delete;

    // Rebuilds the open quests from the stored record and places their marks; with `reset` every marker is
    // made anew (a map entry), which also ends an `isVisible(false)`.
    void rebuild(bool reset = false);
    // Whether an open quest the player can work on asks for that list row: "research", "training", "build"
    // or "milrec" with the row's id.
    bool checkQuest(const std::string& kind, int id) const;
    // A new sparkle at (x, y) for a list screen to insert; none without the sheet.
    std::shared_ptr<platform::Sprite> getEffect(double x = 0, double y = 0);
    // False hides the markers while another screen covers the maps; true shows again those whose target is
    // on the screen.
    void isVisible(bool flag);

    // The marks of a quest type, with "first", "second" and "third" standing for its values 1 to 3; types 50,
    // 51 and 80 take them from the player's race or the quest's value 1.
    std::vector<Mark> checkHelpData(int qtype, int value1) const;

    const std::vector<OpenQuest>& qNotCompleted() const { return qNotCompleted_; }
    // The marker of a mark, while one is placed.
    const platform::Sprite* markerOf(const Mark& mark) const;
    std::size_t markerCount() const { return placed_.size(); }

  private:
    struct Placed {
        Mark mark;
        std::shared_ptr<platform::Sprite> sprite;
        bool seen = false;
        bool onScreen = false;
    };
    void active(bool reset);
    std::vector<OpenQuest> openQuests() const;
    // Places a marker; false when it was removed (a building mark without the town or a point).
    bool place(Placed& placed, bool isNew);
    bool placeBuilding(Placed& placed, bool isNew);
    void placeMenu(Placed& placed);
    void placeSpecialBtn(Placed& placed);
    void rebuildUpgradeButtons();
    // The marker sheet is opened with the first marker, not when the client starts, so that nothing is
    // decoded before the first frame.
    std::shared_ptr<platform::Sprite> newSparkle();

    Context c_;
    std::shared_ptr<platform::SpriteFactory> sheet_;
    bool sheetOpened_ = false;
    std::vector<OpenQuest> qNotCompleted_;
    std::vector<Placed> placed_;
    std::vector<int> upgradeBtnData_;
    bool covered_ = false;
    platform::Logger log_{"QuestHelper"};
};

}  // namespace ui::control
