/*
 * Wraps Qt's regular expressions for the game's byte strings. Text is converted to a QString on
 * the way in and back on the way out. Match positions count QString units, not bytes of the
 * original, so cutting is done on the converted text.
 */
#include "platform/Regex.h"

#include "platform/desktop/QtText.h"

#include <QRegularExpression>
#include <stdexcept>

using desktop::toQString;

struct Regex::Compiled : QRegularExpression {
    explicit Compiled(const QString& pattern) : QRegularExpression(pattern, UseUnicodePropertiesOption) {}
};

Regex::Regex(std::string_view pattern) : compiled(std::make_shared<Compiled>(toQString(pattern))) {
    if (!compiled->isValid())
        throw std::invalid_argument("Broken pattern " + std::string(pattern) + ": " +
                                    compiled->errorString().toStdString());
}

bool Regex::isMatch(std::string_view text) const {
    return compiled->match(toQString(text)).hasMatch();
}

// Fills in the template once per match through the overload below. With one group in the pattern,
// "$1" becomes its text, while "$2" stays as written because `groups` has only two entries.
std::string Regex::replace(std::string_view text, std::string_view replacement) const {
    return replace(text, [replacement](const Groups& groups) {
        std::string filled;
        for (std::size_t i = 0; i < replacement.size(); ++i) {
            // The '\0' stands in after the last character, so a closing '$' is kept as it is.
            const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
            const auto group = static_cast<std::size_t>(next - '0');
            if (replacement[i] == '$' && next >= '0' && next <= '9' && group < groups.size()) {
                filled += groups[group];
                ++i;
            } else {
                filled += replacement[i];
            }
        }
        return filled;
    });
}

std::string Regex::replace(std::string_view text, const std::function<std::string(const Groups&)>& replacement) const {
    const QString subject = toQString(text);
    std::string result;
    // End of the last match, from where the unmatched text is still to be copied. For "a1b22" with
    // `\d+` replaced by "#", it goes 0, 2, 5 and the result is "a#b#".
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : compiled->globalMatch(subject)) {
        Groups groups;
        // Counts the pattern's groups, not those that matched, so a group's index is the same in
        // every match.
        for (int group = 0; group <= compiled->captureCount(); ++group)
            groups.push_back(match.captured(group).toStdString());
        result += subject.sliced(copied, match.capturedStart() - copied).toStdString() + replacement(groups);
        copied = match.capturedEnd();
    }
    return result + subject.sliced(copied).toStdString();
}

std::vector<std::string> Regex::split(std::string_view text) const {
    std::vector<std::string> pieces;
    for (const QString& piece : toQString(text).split(*compiled))
        pieces.push_back(piece.toStdString());
    return pieces;
}
