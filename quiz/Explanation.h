#pragma once

#include <string>
#include <string_view>

/// The words that go to the completion service, and the trimming of those that come back.
namespace Explanation {

struct Subject {
    std::string question;
    std::string correctAnswer;
    /// Joined by " ; ".
    std::string incorrectAnswers;
};

/// JSON. `language` is the language's display name.
std::string requestBody(const Subject& subject, const std::string& language);

/// Drops a sentence that was cut off, and all but the first four.
std::string LimitToFourSentences(std::string_view text);
/// Drops leading white space, a leading line-break tag and the unwanted tags.
std::string CleanResponseText(std::string_view text);
/// Only bold and line-break tags stay.
std::string RemoveUnwantedTags(std::string_view text);

} // namespace Explanation
