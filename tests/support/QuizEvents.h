/*
 * Builds a small set of quiz events with their questions and puts it in place of two packaged
 * resources. An event's id is its place in the list of starts, counted from 1, and each question
 * names its event by that id under "e". Separately, storeAnswers writes a player's progress in an
 * event straight to the stored array.
 */
#pragma once

#include "foundation/StoredIntArray.h"
#include "tests/support/FakeFiles.h"

#include "platform/DateTime.h"

/// Replaces the packaged events by events 1, 2, ... with these starts (UTC). Event 2 is called "Quiz 2", and its third
/// question reads "Question 2.3".
struct QuizEvents : FakeFiles {
    explicit QuizEvents(const std::vector<std::string>& starts, int questionsEach = 30) {
        Json events = Json::array(), questions = Json::array();
        int id = 0;
        for (const std::string& start : starts) {
            const std::string number = std::to_string(++id);
            Json names = Json::array();
            for (const char* key : {"English", "events_en"})
                names.push(Json::object({{"key", key}, {"value", "Quiz " + number}}));
            // Each start must be a time that DateTime can parse, as its value is taken without a
            // check.
            events.push(Json::object(
                {{"id", id}, {"timestamp", DateTime::parse(start).value().unixSeconds()}, {"translations", names}}));
            // The questions of all events share one flat list. Two starts with 30 questions each
            // give 60 entries, the first 30 with "e" 1 and the rest with 2.
            for (int place = 1; place <= questionsEach; ++place)
                questions.push(Json::object({{"q", "Question " + number + "." + std::to_string(place)},
                                             {"a1", "Right"},
                                             {"a2", "Near"},
                                             {"a3", "Far"},
                                             {"a4", "Silly"},
                                             {"e", id}}));
        }
        setResource("db/events/events", Json::object({{"events", events}}).dump());
        setResource("db/events/events_en", Json::object({{"questions", questions}}).dump());
    }

    /// Stores that many answers in an event's 30 slots.
    static void storeAnswers(int eventId, int correct, int wrong) {
        // A slot holds 1 for a correct answer, 2 for a wrong one and 0 for none. With 3 correct
        // and 2 wrong the array is 1, 1, 1, 2, 2 and then 25 zeros. The last resize also cuts off
        // whatever goes beyond 30.
        std::vector<int> answers(correct, 1);
        answers.resize(correct + wrong, 2);
        answers.resize(30);
        StoredIntArray::SetIntArray(answersKey(eventId), answers);
    }
    static std::string answersKey(int eventId) { return "event_questions_anwers_status_" + std::to_string(eventId); }
};
