/*
 * Covers the text helpers with tables of inputs and expected results: strings, Base64, regular
 * expressions, addresses, Arabic letter forms and number grouping. Much of the input is non-Latin
 * or malformed, as the helpers must count characters rather than bytes and refuse or pass through
 * what they cannot read.
 */
#include "platform/ArabicShaping.h"
#include "platform/Base64.h"
#include "platform/Culture.h"
#include "platform/Regex.h"
#include "platform/Strings.h"
#include "platform/Url.h"

#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Strings, CountCharactersNotBytes) {
    // Four characters and one invalid byte, which counts as a character of its own.
    EXPECT_EQ(Strings::length("aЖ한😀\xFF"), 5);
    EXPECT_EQ(Strings::substring("aЖ한😀", 1, 2), "Ж한");
    EXPECT_EQ(Strings::substring("aЖ", 1, 9), "Ж");
    EXPECT_EQ(Strings::substring("aЖ", 5), "");
    // The cut-off sequence at the end becomes a replacement character, and comes first once
    // reversed.
    EXPECT_EQ(Strings::reversed("aЖ😀\xE2"), "�😀Жa");
    EXPECT_THAT(Strings::characters("Жa"), ElementsAre("Ж", "a"));
    EXPECT_EQ(Strings::toUpper("їжак é"), "ЇЖАК É");
    EXPECT_EQ(Strings::toLower("ЇЖАК É"), "їжак é");
    EXPECT_EQ(Strings::trim("\u00A0\t à b\u3000\n"), "à b");
}

TEST(Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(Strings::split("a@@b@", "@"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Strings::split("", ","), ElementsAre(""));
    // Text that was put in is not searched again, or this would never end; an empty search text
    // changes nothing.
    EXPECT_EQ(Strings::replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(Strings::replace("abc", "", "x"), "abc");
}

TEST(Strings, ParseOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Strings::parseInt(" +12\n"), 12);
    EXPECT_EQ(Strings::parseLong("-5000000000"), -5'000'000'000);
    EXPECT_EQ(Strings::parseDouble(" 1.15e1 "), 11.5);
    // The last number is one above the largest int; the others carry a stray sign, space, fraction
    // or prefix.
    for (const char* text : {"", "+", "+-1", "1 2", "1.0", "0x1", "2147483648"})
        EXPECT_FALSE(Strings::parseInt(text)) << text;
    for (const char* text : {"", "NaN", "inf", "1e999", "1,2"})
        EXPECT_FALSE(Strings::parseDouble(text)) << text;
}

TEST(Strings, FormatNeverFails) {
    // The arguments are 7, the text "{0}", 43 and -2.5. Inserted text is not expanded again, so
    // {1} yields a literal "{0}". Placeholders without an argument and unmatched braces stay as
    // written, and -2.5 without decimals rounds away from zero to -3.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} {0} {2}%", "{0} 7 43%"}, {"{0:00}:{0:D3}", "07:007"}, {"{3:0} {3:0.00} {3:F1}", "-3 -2.50 -2.5"},
        {"{{0}} {{{0}}}", "{0} {7}"},  {"{0:?} {1:00}", "7 {0}"},   {"{9} {x} {} {-1}", "{9} {x} {} {-1}"},
        {"{ {0} {0", "{ 7 {0"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(Strings::format(pattern, 7, "{0}", 0.43f * 100, -2.5), expected);
}

TEST(Base64, CarriesAnyBytesAndRefusesOtherText) {
    EXPECT_EQ(Base64::encode("\x01\xFF\0\0\0"s), "Af8AAAA=");
    EXPECT_EQ(Base64::decode("Af8AAAA="), "\x01\xFF\0\0\0"s);
    // Missing padding, foreign characters and padding in the middle are each refused.
    for (const char* text : {"Af8AAAA", "not base64!!", "A=AA"})
        EXPECT_FALSE(Base64::decode(text)) << text;
}

TEST(Regex, WorksOnCharacters) {
    // A break needs a capital after the space, so "e.g. this" stays whole.
    EXPECT_THAT(Regex(R"((?<=[.!?])\s+(?=[A-ZА-ЯЇ]))").split("Так. Їжак, e.g. this! End"),
                ElementsAre("Так.", "Їжак, e.g. this!", "End"));
    // The pattern has one group, so $7 names none and stays in the text.
    EXPECT_EQ(Regex(R"(>([а-я\x{0600}-\x{06FF}]))").replace("😀>ж>ب>!", "> $1$7"), "😀> ж$7> ب$7>!");
    // For "a" the second group took no part and reads as empty, giving "[]".
    EXPECT_EQ(Regex("(a)|(b)").replace("ab", [](const Regex::Groups& groups) { return "[" + groups[2] + "]"; }),
              "[][b]");
    EXPECT_FALSE(Regex("^[a-z]*$").isMatch("aé"));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

TEST(Url, TellsWebAndLoopbackAddressesFromLookAlikes) {
    EXPECT_TRUE(Url::isWebAddress("HTTPS://example.org/a?b=c"));
    for (const char* text : {"", "null", "example.org", "file:///etc/passwd", "http://", "http://a b/", "javascript:x"})
        EXPECT_FALSE(Url::isWebAddress(text)) << text;
    for (const char* text : {"ws://localhost:1", "http://127.0.0.1", "http://[::1]/"})
        EXPECT_TRUE(Url::isLoopback(text)) << text;
    // The real host is example.org in both: the first merely begins like a loopback address, and
    // in the second "localhost" is a user name.
    for (const char* text : {"http://127.0.0.1.example.org", "http://localhost@example.org"})
        EXPECT_FALSE(Url::isLoopback(text)) << text;
}

TEST(Url, KeepsAQueryEscapedUntilAsked) {
    const auto link = Url::parse("corvantiske://Event/x?id=a%26b%3D");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->host, "event");
    EXPECT_EQ(link->query, "id=a%26b%3D");
    // "%zz" and "%4" are no complete escapes and stay, as does the plus; %D0%96 are the two bytes
    // of "Ж".
    EXPECT_EQ(Url::unescape("%zz+%4%D0%96"), "%zz+%4Ж");
    EXPECT_EQ(Url::encodeFields({{"entry.1", "a&b=Ж +"}, {"e", ""}}), "entry.1=a%26b%3D%D0%96%20%2B&e=");
}

TEST(ArabicShaping, JoinsLettersAndLeavesTheRest) {
    // Lam and alef merge into one form, so the four letters of the first word give three. A vowel
    // mark does not break the joining, and tags, digits and emoji pass through.
    const std::pair<const char*, const char*> cases[] = {
        {"سلام", "\uFEB3\uFEFC\uFEE1"},
        {"بَيْت", "\uFE91\u064E\uFEF4\u0652\uFE96"},
        {"لَا", "\uFEFB\u064E"},
        {"لا من لا", "\uFEFB \uFEE3\uFEE6 \uFEFB"},
        {" <color=#19A4FF>من</color> (12) 😀 ", " <color=#19A4FF>\uFEE3\uFEE6</color> (12) 😀 "},
        {"", ""},
    };
    for (const auto& [text, shaped] : cases) {
        EXPECT_EQ(ArabicShaping::shape(text), shaped);
        // Shaping text that is already shaped must change nothing.
        EXPECT_EQ(ArabicShaping::shape(shaped), shaped);
    }
}

TEST(Culture, GroupsLatinDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "1,234,567"}, {"es-ES", "1.234.567"}, {"ar-SA", "1,234,567"}, {"ru-RU", "1\u00A0234\u00A0567"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Culture::named(name).value().formatGrouped(1234567), expected);
    // Four digits are grouped as well.
    EXPECT_EQ(Culture::named("es-ES")->formatGrouped(5000), "5.000");
    EXPECT_EQ(Culture::named("pt-BR")->twoLetterLanguage(), "pt");
    for (const char* name : {"", "xx-XX", "not a culture"})
        EXPECT_FALSE(Culture::named(name)) << name;
}
