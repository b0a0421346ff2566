/*
 * Runs the event game's side of the screen, from the tap on a card to the return to the events
 * dialog. OnEventClicked picks the event and starts the game; each answer is then recorded in that
 * event first, and the counters and the bar are redrawn from it. The chosen event stays set after
 * the game, so the hint methods go through eventInPlay, which also checks the game mode. Leaving
 * for the events menu sets a flag that onGameLeft uses up to decide whether the dialog stays open.
 */
#include "progression/EventsManager.h"

#include "foundation/AudioManager.h"
#include "foundation/FireBaseInit.h"
#include "foundation/ui/UIDialogAnimator.h"
#include "quiz/AnswerButtonAnimator.h"
#include "quiz/GameEvent.h"
#include "quiz/GameManager.h"
#include "quiz/GameTimer.h"

namespace {

constexpr float barSeconds = 0.5f;
constexpr float pulseSeconds = 0.15f;
/// The first answer brings this much more than its share, so that the fill has room for its round ends.
constexpr float barHeadStart = 30;

void pulse(const Node& counter) {
    // A quick second answer restarts the pulse. The targets are fixed sizes, 1.2 and then 1, so
    // interrupted pulses do not add up.
    Tweens::kill(counter);
    Tweens::scale(counter, 1.2f, pulseSeconds).ease(Ease::OutQuart).onComplete([counter] {
        Tweens::scale(counter, 1, pulseSeconds).ease(Ease::OutQuart);
    });
}

} // namespace

void EventsManager::OnEventClicked(Event* eventData) {
    if (!eventData)
        return;
    // The event and the mode have to be set before the rest: SetCurrentEventProgressToGameUi
    // dereferences the event, and NEW_GAME tells its listeners to start a game in this mode.
    current_play_event = eventData;
    GameManager::Instance->SetGameMode(GAME_MODE::Event);
    // A completed event starts over from nothing, while an unfinished one goes on from its saved
    // progress.
    if (eventData->IsEventCompleted())
        eventData->ResetEventData();
    else if (FireBaseInit::Instance && eventData->GetProgress() >= 1)
        FireBaseInit::Instance->LogEvent("event_game_start", "id", std::to_string(eventData->EventId()));

    SetCurrentEventProgressToGameUi();
    view.EventGameTopImage.setSprite(eventData->GetEventImage());
    view.EventGameTopText.setText(eventData->GetEventName());
    // A tint still running from the last answer would paint over the colour set on the next line.
    fillTint.kill();
    view.fillTransform.setColor(view.corect_progress_color);

    AudioManager::Instance->playClick();
    Bus::broadcast(GameEvent::NEW_GAME);
    CloseEventsDialog();
}

Event* EventsManager::eventInPlay() const {
    return GameManager::Instance->CURRENT_GAME_MODE == GAME_MODE::Event ? current_play_event : nullptr;
}

void EventsManager::EventInGameProggressViewActive(bool value) const {
    view.EventGameTopView.setActive(value);
    view.InGameProggressView.setActive(value);
}

// Needs a current event; the callers check for it or have just set it.
void EventsManager::SetCurrentEventProgressToGameUi() {
    const Event& event = *current_play_event;
    const int progress = event.GetProgress();
    view.InGameProggressText.setText(event.outOfAll(progress));
    view.InGameWrongText.setText(std::to_string(event.GetWrongAnswers()));
    view.InGameCorectText.setText(std::to_string(event.GetCorrectAnswers()));

    // The offset is `length * share - length`. Without progress that is -660, an empty bar. At a
    // share of 0.1 it is 63 - 630 = -567, which leaves 93 of the 660 filled: 63 for the share and
    // 30 of head start. At a full share it is 0 in either case.
    const float length = progress > 0 ? barLength - barHeadStart : barLength;
    fillMove.kill();
    // The move begins at the offset the bar has now, which setFillOffset records at each step, so
    // a move cut short by the next answer goes on without a jump.
    fillMove = Tweens::value(view.fillTransform, fillOffset, length * event.shareOf(progress) - length, barSeconds,
                             [this](float offset) { setFillOffset(offset); })
                   .ease(Ease::OutQuart);
}

void EventsManager::setFillOffset(float offset) {
    fillOffset = offset;
    view.fillTransform.setOffsets({}, {offset, 0});
}

void EventsManager::CorrectAnswerEvent() {
    if (!current_play_event)
        return;
    // The event must count the answer before showAnswer, which reads the new totals from it.
    current_play_event->CorrectAnswer();
    showAnswer(view.InGameCorectText, view.corect_progress_color);
}

void EventsManager::WrongAnswerEvent() {
    if (!current_play_event)
        return;
    current_play_event->WrongAnswer();
    showAnswer(view.InGameWrongText, view.wrong_progress_color);
}

void EventsManager::showAnswer(const Text& counter, Color barColor) {
    pulse(counter);
    fillTint.kill();
    // The whole bar takes the colour of the latest answer, not only the part that was added.
    fillTint = Tweens::color(view.fillTransform, barColor, barSeconds);
    SetCurrentEventProgressToGameUi();
}

void EventsManager::SetUsedHints(HINT_TYPE hint_type) const {
    if (Event* event = eventInPlay())
        event->SetUsedHints(hint_type);
}

// Outside an event game this is false, even when the last event played had used the hint.
bool EventsManager::IsHintUsed(HINT_TYPE hint_type) const {
    const Event* event = eventInPlay();
    return event && event->IsHintUsed(hint_type);
}

void EventsManager::CompleteCurrentPlayEvent() {
    if (current_play_event)
        RefreshEvents();
}

void EventsManager::ShowEventGameEndGameDialog() const {
    if (!current_play_event)
        return;
    const Event& event = *current_play_event;
    view.EventGameEndNameText.setText(event.GetEventName());
    view.EventGameEndIconImage.setSprite(event.GetEventImage());
    if (AudioManager::Instance)
        AudioManager::Instance->playWin();
    view.EventGameEndGameDialog.setActive(true);
    view.EventGameEndGameCorrectAnsersText.setText(event.outOfAll(event.GetCorrectAnswers()));
    // The clock stands still while the result is on screen.
    if (GameTimer::Instance)
        GameTimer::Instance->Pause();

    const auto [first, second, third] = starsOf(event);
    view.star_1.setActive(first);
    view.star_2.setActive(second);
    view.star_3.setActive(third);
}

void EventsManager::ShowEventGameExitDialog(bool show_dialog) const {
    // The answers cannot be tapped behind the open dialog, and closing it gives them back and lets
    // the clock run on.
    AnswerButtonAnimator::Instance->SetButtonsInteractable(!show_dialog);
    UIDialogAnimator& dialog = *view.EventGameExitDialog.component<UIDialogAnimator>();
    if (show_dialog)
        return dialog.Show();
    dialog.Hide();
    if (GameTimer::Instance)
        GameTimer::Instance->Play();
}

void EventsManager::ExitToEventMenu() {
    OpenEventsDialog();
    // Has to be set before GAME_EXIT goes out, or onGameLeft would close the dialog that was just
    // opened. onGameLeft resets it, so it holds for one exit.
    isReturningToEvents = true;
    Bus::broadcast(GameEvent::GAME_EXIT);
}

void EventsManager::onGameLeft() {
    CloseEventGameEndGameDialog();
    ForceCloseEventGameExitDialog();
    // Otherwise it would cover a game or a duel that a link or a notification has started.
    if (!std::exchange(isReturningToEvents, false))
        CloseEventsDialog();
}
