/*
 * Builds the request for an explanation of a quiz answer and tidies the reply with regular
 * expressions. The functions keep no state between calls apart from their compiled patterns.
 */
#include "quiz/Explanation.h"

#include "platform/Json.h"
#include "platform/Regex.h"
#include "platform/Strings.h"

std::string Explanation::requestBody(const Subject& subject, const std::string& language) {
    const std::string prompt =
        "Explain why the correct answer to the following quiz question is \"" + subject.correctAnswer +
        "\". Question: \"" + subject.question + "\". Incorrect answer options: \"" + subject.incorrectAnswers +
        "\". Return only the explanation text.\nUse only " + language +
        " language. Strictly limit your response to 4 full sentences and no more, do not write a 5th sentence or any "
        "extra. Split text into paragraphs with new lines. Highlight the correct answer with <b></b>. Use the "
        "following text structure: first paragraph expains correct answer, second paragraph expains incorrect "
        "answers. Use <br> tag to split text into paragraphs.";
    // The token limit can break a reply off in mid-sentence, which is what LimitToFourSentences
    // deals with.
    return Json::object({{"model", "gpt-4.1-nano"}, {"prompt", prompt}, {"max_tokens", 160}, {"temperature", 0.7}})
        .dump();
}

std::string Explanation::LimitToFourSentences(std::string_view text) {
    // A text without a closing mark is cut after its last full stop that a space follows: "A is
    // right. B is wro" becomes "A is right." Without such a stop it stays whole.
    if (!text.ends_with('.') && !text.ends_with('!') && !text.ends_with('?'))
        if (const std::size_t period = text.rfind(". "); period != std::string_view::npos && period > 0)
            text = text.substr(0, period + 1);

    // Splits at white space between a closing mark and a Latin or Cyrillic capital, so "approx. 5
    // km" stays in one piece. The marks themselves stay with their sentences.
    static const Regex betweenSentences(R"((?<=[.!?])\s+(?=[A-ZА-ЯЇІЄЁ]))");
    std::vector<std::string> sentences;
    for (const std::string& piece : betweenSentences.split(text))
        if (std::string sentence = Strings::trim(piece); Strings::length(sentence) > 3 && sentences.size() < 4)
            sentences.push_back(std::move(sentence));
    // White space between sentences, line breaks included, becomes a single space here.
    return Strings::join(sentences, " ");
}

std::string Explanation::CleanResponseText(std::string_view text) {
    // Also matches nothing at all, so a text with a plain start passes unchanged. "\n<br> Paris"
    // becomes "Paris".
    static const Regex emptyStart(R"(^\s*(?:<[bB][rR]>\s*)?)");
    return RemoveUnwantedTags(emptyStart.replace(text, ""));
}

std::string Explanation::RemoveUnwantedTags(std::string_view text) {
    // Removes the tags but not the words between them: "<i>Paris</i>" becomes "Paris".
    static const Regex unwanted("<(?!b|br|/b|/br)[^>]*>");
    return unwanted.replace(text, "");
}
