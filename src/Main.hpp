#pragma once

#include "platform/input/SystemEvents.hpp"
#include "platform/log/Logger.hpp"
#include "ui/Tutorial.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/TutorialList.hpp"

class Client;

// The start of the client: prepares the device, registers the application-wide listeners (back key, tapped
// local notification, memory warning) and opens the first scene.
class Main {
  public:
    explicit Main(Client& client);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Points the server base at the login server, runs the install-attribution check and opens the splash
    // scene, or the login scene in the simulator.
    void run();

    bool isIOS() const { return isIOS_; }

    // Builds the in-game HUD, replacing any; runs before the first user record of a login is stored.
    void showFrame();
    ui::control::CommUIHost& hud() { return hud_; }
    ui::Tutorial& tutorial() { return tutorial_; }

  private:
    bool onKey(const platform::KeyEvent& event);
    void onNotification(const nlohmann::json& custom);
    void onMemoryWarning();

    Client& client_;
    bool isIOS_ = false;
    int listeners_[3] = {0, 0, 0};
    platform::Logger log_{"main"};
    ui::control::CommUIHost hud_{client_};
    // Leads new players with the HUD's pointer; its triggers reach it through the client's hooks.
    ui::Tutorial tutorial_{client_, hud_.arrow()};
    // The tutorial's topic list, which its start button and its last step open.
    ui::popup::TutorialList tutorialList_{client_, tutorial_};
};
