#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "platform/native/TextInput.hpp"
#include "platform/time/Timers.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

class Client;

namespace ui::popup {

// The chat screen: the all, guild and whisper channels, each with its list of lines, one input field and a
// send button. Nothing leaves the device: a line sent is added under the player's name, and the lists last
// one visit. Six counted lines within ten seconds start a minute in which every send writes the ban line; the
// flood-control timers of a visit end with it.
class Chat : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.Chat";
    static constexpr int kChannels = 3;
    static constexpr int kWhisperChannel = 2;
    static constexpr int speakLimit = 6;
    static constexpr int64_t speakMoniter = 10000;
    static constexpr int64_t speakWait = 60000;
    static constexpr platform::Size kList{923, 378};
    static constexpr double kLineWidth = 913;
    static constexpr double kTextSize = 25;
    static constexpr double kLineHeight = 30;
    static constexpr double kRaise = 286;
    static constexpr int64_t kMoveMs = 200;
    static constexpr std::array<const char*, kChannels> kHints{"CHAT_ALL_INPUT", "CHAT_GUILD_INPUT",
                                                               "CHAT_WHISPER_INPUT"};
    static constexpr std::array<libs::enum_::Rgb, kChannels> kColors{
        libs::enum_::Rgb{255, 255, 255}, libs::enum_::Rgb{255, 255, 0}, libs::enum_::Rgb{255, 0, 255}};
    static constexpr libs::enum_::Rgb kSystemColor{255, 0, 0};

    // One line of a list: the shown name (empty for a system line) and the text.
    struct Line {
        std::string name;
        std::string text;
        libs::enum_::Rgb color;
        std::shared_ptr<cls::utils::Label> nameLabel;
    };

    explicit Chat(Client& client);

    // The send button's tap.
    void send();
    // A tap on a channel's tab.
    void selectTab(int channel);
    // A tap on the name of a line.
    void tapName(const std::string& name);

    int tab() const { return tab_; }
    int input() const { return input_; }
    bool showsHint() const { return hint_; }
    bool able() const { return able_; }
    bool raised() const { return raised_; }
    const std::vector<Line>& lines(int channel) const { return lines_[channel]; }
    platform::ScrollView* list(int channel) const { return lists_[channel].get(); }
    const std::shared_ptr<platform::TextInput>& field() const { return field_; }

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    void addMessage(int channel, const std::string& name, const std::string& text, libs::enum_::Rgb color,
                    bool counted);
    void addSystemMessage(const std::string& text);
    void count();
    void showHint(int channel);
    void edited(const platform::TextEditEvent& event);
    void moveWindow(bool up);
    double singleLineWidth(const std::string& text) const;
    void stopTimers();
    void lowerAtOnce(control::BasePopup& frame);

    Client& client_;
    int tab_ = 0;
    bool hint_ = true;
    int input_ = 0;
    std::string whisper_;
    bool able_ = true;
    int speak_ = 0;
    std::array<std::vector<Line>, kChannels> lines_;
    std::array<double, kChannels> height_{};
    std::array<std::shared_ptr<platform::ScrollView>, kChannels> lists_;
    std::shared_ptr<platform::TextInput> field_;
    std::shared_ptr<control::MyButton> sendButton_;
    std::vector<platform::TimerHandle> timers_;
    bool raised_ = false;
    platform::Point loweredAt_;  // where the frame stands while the window is lowered
    bool transition_ = false;
    platform::Point fieldAt_;
};

}  // namespace ui::popup
