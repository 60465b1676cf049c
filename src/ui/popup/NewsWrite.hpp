#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/NewsService.hpp"
#include "platform/native/TextInput.hpp"
#include "platform/time/Timers.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"
#include "ui/popup/NewsTabs.hpp"

class Client;

namespace ui::popup {

// The letter writer, the last tab of the mail window: receiver, title and body, each a label that shows the
// text and a native input shown while that part is edited, and the send button, which "SendMsgName" sends
// the letter with. A reply prepared by the received-letters tab fills receiver and title once.
class NewsWrite : public control::PopupScene {
  public:
    static constexpr const char* kSceneName = "ui.popup.NewsWrite";
    static constexpr double kTextSize = 25;
    static constexpr double kTitleMaxWidth = 664;
    static constexpr double kBodyMeasureWidth = 907;
    static constexpr double kBodyMaxHeight = 210;
    static constexpr int64_t kCheckDelayMs = 50;
    static constexpr platform::Size kBodyLabel{904, 320};
    static constexpr platform::Size kBodyInput{904, 340};
    static constexpr const char* kSelfTarget = "자기 자신에게 보낼 수 없습니다.";
    static constexpr const char* kTitleTooLong = "제목이 너무 깁니다.";
    static constexpr const char* kBodyTooLong = "줄을 초과하여 작성할 수 없습니다.";
    static constexpr const char* kNoReceiver = "수신인을 적어주십시오.";
    static constexpr const char* kNoTitle = "제목을 적어주십시오.";
    static constexpr const char* kNoBody = "내용을 적어주십시오.";
    static constexpr const char* kConfirmSend = "편지를 보내시겠습니까?";
    static constexpr const char* kSeparatorInTitle = "제목에 \"::s::\"를 쓸 수 없습니다.";
    static constexpr const char* kSeparatorInBody = "내용에 \"::s::\"를 쓸 수 없습니다.";

    enum Part { Receiver, Title, Body };

    // How wide a one-line title is and how high a body is, at 25 pt (the body at 907 px, × 1.2).
    struct Measurer {
        std::function<double(const std::string&)> titleWidth;
        std::function<double(const std::string&)> bodyHeight;
    };

    NewsWrite(Client& client, std::shared_ptr<libs::service::NewsService> service);

    void setMeasurer(Measurer measurer) { measure_ = std::move(measurer); }
    // Enables the send button when receiver and title are there and the title fits; true then.
    bool sendBtnActivityCheck();
    // Runs the send rules in order; shows the first failing one's dialog and gives false.
    bool canSendCheck();

    const cls::utils::Label& label(Part part) const { return *inputs_[part].label; }
    platform::TextInput* input(Part part) const { return inputs_[part].input.get(); }
    bool typing(Part part) const { return inputs_[part].typing; }
    control::MyButton* sendButton() const { return send_.get(); }
    // Opens a part for editing, as a tap on its row does.
    void startEdit(Part part);

  protected:
    void buildContent(control::BasePopup& frame, const platform::SceneParams& params) override;
    void refresh(control::BasePopup& frame, const platform::SceneParams& params) override;
    void stopRunning(control::BasePopup& frame) override;
    void goBack() override;

  private:
    struct Input {
        std::shared_ptr<cls::utils::Label> label;
        std::shared_ptr<platform::TextInput> input;
        platform::Rect box;
        bool typing = false;
    };

    void update();
    void makeInputs();
    void removeInputs();
    void edited(Part part, const platform::TextEditEvent& event);
    // The rule of the part's own row; shows its dialog when it fails.
    bool check(Part part);
    void tell(const std::string& text, std::function<void()> onConfirm = {});
    void setSendEnabled(bool enabled);
    void send();
    std::string bodyLimitText() const;
    const std::string& text(Part part) const;

    Client& client_;
    std::shared_ptr<libs::service::NewsService> service_;
    NewsTabs tabs_;
    Measurer measure_;
    std::array<Input, 3> inputs_;
    std::shared_ptr<control::MyButton> send_;
    platform::ListenerId sendListener_ = 0;
    platform::TimerHandle checkTimer_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace ui::popup
