/*
 * Hands a text and a picture to the share sheet and logs which button led there. The public entry
 * points differ only in event name and text; begin plays the click and starts share, which does
 * the rest at the end of the frame. The text is filled in before that routine starts, so it holds
 * the winnings or the opponent's name as they were at the tap.
 */
#include "shell/ScreenshotNow.h"

#include "duel/OnlineGameManager.h"
#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/LanguageManager.h"
#include "foundation/Log.h"
#include "platform/Deployment.h"
#include "platform/Files.h"
#include "platform/ShareSheet.h"
#include "platform/Strings.h"
#include "quiz/GameDialogManager.h"

namespace {

std::string tableText(const std::string& key) {
    return LanguageManager::Instance->GetTableTranslationText(key);
}

} // namespace

void ScreenshotNow::InviteFriend() {
    begin("home_share_game_click", tableText("invite_friend"));
}

void ScreenshotNow::CaptureSingle() {
    begin("single_share_game_click",
          Strings::format(tableText("share_3"), GameDialogManager::Instance->GetWinningMoney()));
}

void ScreenshotNow::CaptureOnline() {
    begin("duel_share_game_click",
          Strings::format(tableText("share_2"), OnlineGameManager::Instance->getOpponentName()));
}

std::string ScreenshotNow::copySharePicture() {
    // The asset's name is itself an entry of the text table, which is how a language gets its own
    // picture.
    const std::string name = tableText("share_img_name");
    const auto picture = Files::get().readAsset(name);
    if (!picture) {
        Log::E("ScreenshotNow: cannot read the picture " + name);
        return {};
    }
    return Files::get().writeTemporary("corvantiske.png", *picture).value_or("");
}

// The routine keeps `event` as a bare pointer past this call, so it must be a string that lives
// on, such as a literal; the text is moved into the routine.
void ScreenshotNow::begin(const char* event, std::string text) {
    AudioManager::Instance->playClick();
    startRoutine(share(event, std::move(text)));
}

Routine ScreenshotNow::share(const char* event, std::string text) {
    co_await EndOfFrame();
    if (FireBaseInit::Instance)
        FireBaseInit::Instance->LogEvent(event);
    // For Arabic the invitation address goes in front of the text, set off by spaces.
    if (LanguageManager::Instance->IsArabian())
        text = ' ' + Deployment::get().text("store.invitation_url") + ' ' + text;
    ShareSheet::get().share({.file = copySharePicture(), .subject = tableText("share"), .text = text});
}
