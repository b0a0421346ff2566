#pragma once

#include "platform/Sprite.h"
#include "progression/EventQuestion.h"
#include "progression/EventStatus.h"
#include "progression/SerializableDate.h"
#include "quiz/HintType.h"

#include <map>

/// A themed set of questions that opens on a date and stays open until every slot holds an answer. Each change to the
/// slots and the used lifelines is stored at once.
class Event {
public:
    using Translations = std::map<std::string, std::string>;

    /// What a slot holds.
    static constexpr int unanswered = 0, correct = 1, wrong = 2;
    static constexpr int slotCount = 30;
    /// Audience, 50:50 and expert. Changing the question has no flag.
    static constexpr int hintCount = 3;

    void Initialize(int id, Sprite icon, SerializableDate startDate, Translations names);

    int EventId() const { return eventId; }
    const Sprite& EventIconSprite() const { return eventIconSprite; }
    const Sprite& GetEventImage() const { return eventIconSprite; }
    /// In the current language, ready for a label.
    std::string GetEventName() const;

    EventStatus GetEventStatus() const;
    bool IsEventCompleted() const;
    DateTime GetStartDate() const { return eventStartDate.ToDateTime(); }
    TimeSpan GetTimeUntilStart() const;

    const std::vector<int>& EventQuestionsAnwersStatus() const { return eventQuestionsAnwersStatus; }
    int GetProgress() const { return GetMaxProgress() - slotsHolding(unanswered); }
    int GetCorrectAnswers() const { return slotsHolding(correct); }
    int GetWrongAnswers() const { return slotsHolding(wrong); }
    int GetMaxProgress() const { return static_cast<int>(eventQuestionsAnwersStatus.size()); }
    /// `slots` as a share of all slots; 0 when there are none.
    float shareOf(int slots) const;
    /// Such as "12/30".
    std::string outOfAll(int slots) const;

    void CorrectAnswer() { recordAnswer(correct); }
    void WrongAnswer() { recordAnswer(wrong); }
    void SetEventQuestionsAnwersStatus(int index, int status);

    void SetUsedHints(HINT_TYPE hint_type);
    bool IsHintUsed(HINT_TYPE hint_type) const;

    void SaveEventQuestionsAnwersStatusToPrefs() const;
    void SaveUsedHints() const;
    void LoadEventDataFromPrefs();
    void ResetEventData();

    const std::vector<EventQuestion>& GetEventQuestions() const { return eventQuestions; }
    void SetEventQuestions(std::vector<EventQuestion> questions) { eventQuestions = std::move(questions); }

    /// The result of the latest test for completion.
    mutable bool IsCompleted = false;
    /// In the events language in force; empty until they are loaded.
    std::vector<EventQuestion> eventQuestions;
    Translations translations;

private:
    int slotsHolding(int answer) const;
    void recordAnswer(int answer);

    int eventId = 0;
    Sprite eventIconSprite;
    SerializableDate eventStartDate;
    std::vector<int> eventQuestionsAnwersStatus = std::vector<int>(slotCount);
    std::vector<int> UsedHints = std::vector<int>(hintCount);
};
