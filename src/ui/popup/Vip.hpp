#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/enum/svParam.hpp"
#include "libs/model/VipModel.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The third tab of the town window: the VIP grade, the gems charged so far against what the next grade
// needs, the effects of the current grade and of a grade chosen by paging, and the ways to buy gems for
// oneself or as a gift to a named player. The grade is the server's `Vip`; the screen sends nothing itself.
class Vip : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Vip";
    static constexpr int kTopGrade = 7, kGradeZeroTexts = 7;
    static constexpr double kBarWidth = 336, kFillWidth = 328, kListWidth = 490, kListHeight = 118;
    static constexpr double kEffectSize = 22;

    // The grade record.
    struct Grades {
        int nowGrade = 0;
        int nextGrade = 1;
        int slot2Grade = 1;
    };

    explicit Vip(Client& client);

    // Redraws the whole screen from the grade record and the user record.
    void update();
    void pageLeft();
    void pageRight();
    void charge();
    void gift();

    const Grades& data() const { return data_; }
    // The effect texts of a grade, in ascending effect id, rows of value 0 left out.
    std::vector<std::string> effectTexts(int grade) const;
    std::string getBeginVipEffectText(int i) const;
    std::optional<std::string> getVipEffectText(const libs::model::VipModel::Effect& row) const;
    // What the last drawing shows.
    const std::vector<std::string>& currentList() const { return currentList_; }
    const std::vector<std::string>& pagedList() const { return pagedList_; }
    double fillWidth() const { return fillWidth_; }
    const std::string& gaugeText() const { return gaugeText_; }
    const std::string& nextLabel() const { return nextLabel_; }
    control::MyButton* leftButton() const { return left_.get(); }
    control::MyButton* rightButton() const { return right_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    void rebuildGrades();
    void drawGauge(platform::Group& layer, const control::BasePopup& frame);
    void drawList(platform::Group& layer, const std::vector<std::string>& texts, double x, double y);
    std::shared_ptr<platform::Group> box(platform::Group& layer, double x, double y, double w,
                                         double h) const;

    Client& client_;
    libs::model::VipModel model_;
    libs::enum_::svParam scroll_;
    Grades data_;
    std::shared_ptr<platform::Group> layer_;
    std::shared_ptr<control::MyButton> left_, right_;
    std::vector<std::string> currentList_, pagedList_;
    double fillWidth_ = 0;
    std::string gaugeText_, nextLabel_;
};

}  // namespace ui::popup
