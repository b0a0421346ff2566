#pragma once

#include "platform/Widgets.h"
#include "platform/engine/Component.h"

/// What the main menu's buttons do.
class MainMenuButtonManager : public Manager<MainMenuButtonManager> {
public:
    struct View {
        Node settingDialog;
        Node duel_panel;
        Node mian_menu_panel;
        /// The title, which leads to the store page.
        Button logo;
    };

    explicit MainMenuButtonManager(View view) : view(std::move(view)) {}

    void PlayNewGame();
    void PlayNewGameOnline();
    void ExitGame();

    /// Opens the duel screen, after a sign-in if need be, or leaves it.
    void OpenDuel(bool open);
    void openDuelTask();
    /// Shows the duel screen without connecting.
    void openDuel();
    void ConnectionToRoomByDeepLink();
    void ConnectionToRoomByDeepLinkTask();
    void showStatistic(bool show);

    void showSetting(const Animator& animator);
    void hideSetting(const Animator& animator);
    void localizationButtonClick(const Node& dialog);
    void showLeaderBoards();
    void showAchievementsUI();
    void logoClick();

private:
    void awake() override;

    void showDuelScreen();
    Routine OpenList();

    View view;
};
