#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "libs/service/MainService.hpp"
#include "platform/display/Group.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/CheckBox.hpp"
#include "ui/control/ComboBox.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The settings screen: the language, the music, effect-sound and notification switches (stored at once and
// applied again on every entry, the music offering to download its missing files), the account ids, log off,
// and deleting the character (resetting the account in the trade-show build).
class Option : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Option";
    static constexpr std::array<const char*, 4> optionLanguegeList{"한국어", "ENGLISH", "日本語", "中文"};
    static constexpr std::array<const char*, 3> optionListText{"BGM", "SOUND", "PUSH"};
    static constexpr std::array<const char*, 3> optionListImgName{"res/image/ui/icon/option_icon_bgm.png",
                                                                  "res/image/ui/icon/option_icon_sound.png",
                                                                  "res/image/ui/icon/option_icon_push.png"};
    static constexpr const char* kFontNotice = "네이버에서 제공한 나눔글꼴이 적용되어 있습니다.";
    enum Switch { Music, Sound, Push };

    explicit Option(Client& client);

    // A tap on a switch row: the lit box changes and the row's handler runs with the new value.
    void toggle(Switch row);
    bool isOn(Switch row) const { return rows_[row].on && rows_[row].on->getActivity(); }
    const platform::Group* switchRow(Switch row) const { return rows_[row].area.get(); }
    control::ComboBox* languages() const { return languages_.get(); }
    control::MyButton* logOffButton() const { return logOff_.get(); }
    control::MyButton* deleteButton() const { return delete_.get(); }
    // The account lines shown, top first.
    const std::vector<std::string>& accountLines() const { return accountLines_; }
    // The progress of a music download while it is shown.
    const cls::utils::Label* progress() const { return progressText_.get(); }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void goBack() override;

  private:
    struct SwitchRow {
        std::shared_ptr<platform::Group> area;
        std::shared_ptr<control::CheckBox> on, off;
    };

    void createOutline(control::BasePopup& frame);
    void addSwitchRow(Switch row, double top);
    void addAccountLines(double top);
    void addButtons(double top);
    void light(Switch row, bool on);
    void checkboxCallback(Switch row, bool on);
    void music(bool on);
    void offerDownload(const std::vector<std::string>& missing);
    void startDownload(const std::vector<std::string>& missing);
    void downloadFailed(const std::optional<int>& status);
    void endDownload();
    void logOff();
    void processAfterLogoff();
    void deleteCharacter();
    void processAfterUnregister();
    void resetAccount();
    void endLogin();

    Client& client_;
    libs::service::MainService main_;
    std::shared_ptr<platform::Group> outline_;
    std::shared_ptr<control::ComboBox> languages_;
    std::array<SwitchRow, 3> rows_;
    std::vector<std::string> accountLines_;
    std::shared_ptr<control::MyButton> logOff_, delete_;
    std::shared_ptr<control::AlertDialog> progressDialog_;
    std::shared_ptr<cls::utils::Label> progressText_;
    std::size_t stored_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
