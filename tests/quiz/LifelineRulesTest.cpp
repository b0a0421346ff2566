/*
 * Checks the rules behind the lifelines on their own, without building a Game. The random ones,
 * the audience poll and the expert, are drawn many times from a fixed seed and held against ranges
 * and rates for each level. The text clean-up and the choice of a friend's region are tables of
 * input and expected result, in which neighbouring rows often differ by the one detail that
 * decides the case.
 */
#include "quiz/LifelineRules.h"

#include "platform/engine/Random.h"
#include "quiz/Explanation.h"
#include "quiz/FriendRegion.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

TEST(AudiencePoll, WrongSharesCoverTheirRangeAndTheCorrectOneLeads) {
    Random::seed(1);
    // The lowest wrong share is the level plus 5. The cap keeps the correct answer ahead: at level
    // 15 three wrong shares of 24 leave it 28, and a single one of 48 leaves it 52.
    const struct {
        int level, answers, lowest, cap;
    } rows[] = {{1, 4, 6, 20},   {1, 2, 6, 20},   {5, 4, 10, 19},  {5, 2, 10, 43},
                {10, 4, 15, 22}, {10, 2, 15, 46}, {15, 4, 20, 24}, {15, 2, 20, 48}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << ", answers " << row.answers);
        std::set<int> seen;
        for (int draw = 0; draw < 1000; ++draw) {
            const auto shares = LifelineRules::GenerateNumbers(row.answers, row.level);
            int total = shares[0];
            for (int i = 1; i < row.answers; ++i) {
                ASSERT_GT(shares[0], shares[i]);
                seen.insert(shares[i]);
                total += shares[i];
            }
            ASSERT_EQ(total, 100);
        }
        // The set is sorted, so its ends are the smallest and largest share drawn. Both limits
        // must be reached exactly, not merely respected.
        EXPECT_EQ(*seen.begin(), row.lowest);
        EXPECT_EQ(*seen.rbegin(), row.cap);
    }
}

TEST(Expert, GrowsLessSureUpTheLadder) {
    Random::seed(1);
    // Levels on both sides of each change: 4 to 5 and 10 to 11. Whatever is left over, 87 percent
    // at level 5, is neither wrong nor unsure.
    const struct {
        int level;
        double wrong, notsure;
    } rows[] = {{4, 0, 0}, {5, 3, 10}, {10, 3, 10}, {11, 6, 15}};
    for (const auto& row : rows) {
        // Each of the 100,000 draws adds 0.001, so the sums are percentages. A mode never drawn
        // reads as 0. The keys are views, so the names returned must outlive the map.
        std::map<std::string_view, double> percent;
        for (int draw = 0; draw < 100'000; ++draw)
            percent[LifelineRules::drawExpertMode(row.level)] += 0.001;
        EXPECT_NEAR(percent["wrong"], row.wrong, 0.4) << row.level;
        EXPECT_NEAR(percent["notsure"], row.notsure, 0.4) << row.level;
    }
}

TEST(Expert, SpacesAroundTheLettersAreEvenedOut) {
    // Spaces inside the tag go when there is one outside, but the second row keeps its inner space
    // as the sole gap after "Or". Korean endings join the letter directly, while Russian and
    // Arabic words get one space.
    const std::pair<const char*, const char*> rows[] = {
        {"It  is   <color=#FEA402> A </color> , yes", "It is <color=#FEA402>A</color>, yes"},
        {"Or<color=#FEA402> A</color>or B", "Or<color=#FEA402> A</color> or B"},
        {"<color=#FEA402>A</color>или", "<color=#FEA402>A</color> или"},
        {"<color=#FEA402>A</color>  أو", "<color=#FEA402>A</color> أو"},
        {"<color=#FEA402>A</color> 입니다", "<color=#FEA402>A</color>입니다"},
    };
    for (const auto& [given, tidy] : rows)
        EXPECT_EQ(LifelineRules::tidyExpertText(given), tidy);
}

TEST(FriendRegion, FollowsTheFirstRuleThatHolds) {
    using enum FriendRegion::Set;
    // Pairs show which part decides: Polish outweighs en_US, and en_AR changes set with Spanish or
    // English.
    const struct {
        const char *locale, *language;
        FriendRegion::Set set;
    } rows[] = {
        {"uk_UA", "Ukrainian", Slavic},
        {"en_US", "Polish", Slavic},
        {"es_US", "English", AsiaAndSouthAmerica},
        {"pt_BR", "Portuguese", AsiaAndSouthAmerica},
        {"en_AR", "Spanish", AsiaAndSouthAmerica},
        {"en_AR", "English", Western},
        {"es_ES", "Spanish", Western},
        {"es", "Spanish", Western},
        {"en_ZA", "English", Western},
        {"pt_PT", "Portuguese", Western},
        {"fa_IR", "Unknown", MiddleEast},
        {"kn_IN", "Unknown", AsiaAndSouthAmerica},
        {"xx_TW", "ChineseTraditional", AsiaAndSouthAmerica},
        {"xx_SG", "ChineseSimplified", Default},
        {"af_ZA", "Afrikaans", African},
        {"yo_NG", "Unknown", African},
        {"nl_NL", "Dutch", Default},
        {"", "", Default},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FriendRegion::of(row.locale, row.language).set, row.set) << row.locale << ' ' << row.language;
}

TEST(ExplanationText, KeepsFourWholeSentences) {
    // A short opening such as "Ok." is dropped and not counted, an unfinished tail is cut, and a
    // line break becomes a space. A full stop before a small letter or a digit ends nothing, so
    // "One. e.g. 2. 3." counts as one sentence. Text without any sentence end stays whole.
    const std::pair<const char*, const char*> rows[] = {
        {"One. Two. Three. Four. Five.", "One. Two. Three. Four."},
        {"First sentence. Second sentence. Third is cut", "First sentence. Second sentence."},
        {"Ok. One! Two?\nThree. Four.", "One! Two? Three. Four."},
        {"One. e.g. 2. 3. Two. Three. Four. Five.", "One. e.g. 2. 3. Two. Three. Four."},
        {"Да. Один. Два. Їжак. Ёлка. Пять.", "Один. Два. Їжак. Ёлка."},
        {"No end at all", "No end at all"},
    };
    for (const auto& [given, kept] : rows)
        EXPECT_EQ(Explanation::LimitToFourSentences(given), kept);
}

TEST(ExplanationText, KeepsOnlyBoldAndLineBreaks) {
    // Other tags go but the words inside them stay, and breaks and spaces at the very start are
    // trimmed.
    EXPECT_EQ(Explanation::CleanResponseText("\r\n <BR> <i>It</i> is <b>so</b>.<br><size=900>Yes"),
              "It is <b>so</b>.<br>Yes");
}
