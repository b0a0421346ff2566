/*
 * Pins down how Json reads, converts, refuses and writes values. Lookups that miss and values of
 * the wrong type give fallbacks, while broken text fails the parse with an error that does not
 * quote its input.
 */
#include "platform/Json.h"

#include <gmock/gmock.h>

TEST(Json, ReadsWhatIsThereAndFallsBackForTheRest) {
    // The text starts with a byte order mark, which must be skipped, and holds "x" twice: the
    // later value, 2.5, wins.
    const Json root = *Json::parse("\xEF\xBB\xBF"
                                   R"({"list":[1,{"name":"\u0416"},null],"on":true,"x":1,"x":2.5})");

    EXPECT_EQ(root["list"].size(), 3u);
    EXPECT_EQ(root["list"][1]["name"].asString(), "Ж");
    EXPECT_TRUE(root["on"].asBool());
    EXPECT_EQ(root["x"].asDouble(), 2.5);
    // A missing element can be indexed further, so a whole path needs one fallback at its end.
    EXPECT_EQ(root["list"][9]["a"][0].asInt(-1), -1);
    EXPECT_EQ(root["on"].asString(), "");
    EXPECT_TRUE(root["on"].elements().empty());
    EXPECT_FALSE(root.has("missing"));
}

TEST(Json, AnIntegerIsWholeAndInRange) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"-7", -7},   {"3.0", 3},   {R"("12")", 12}, {"2.5", {}},    {"2147483648", {}}, {"18446744073709551615", {}},
        {"1e99", {}}, {"true", {}}, {"null", {}},    {R"("x")", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Json::parse(text)->toInt(), expected) << text;
    // This is 2^53 + 1, which a double cannot hold, so a detour through one would change it.
    EXPECT_EQ(Json::parse("9007199254740993")->asLong(), 9007199254740993);
}

TEST(Json, RefusesBrokenAndBottomlessTextWithoutQuotingIt) {
    const std::string cases[] = {"", "{\"key\":\"secret", "[1,]", "{} secret", "\"\xFF\"", std::string(1'000'000, '[')};
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(Json::parse(text, &error)) << text.substr(0, 20);
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr("JSON"), testing::Not(testing::HasSubstr("secret"))));
    }
    // Nesting of exactly maxDepth is still accepted.
    EXPECT_TRUE(Json::parse(std::string(Json::maxDepth, '[') + std::string(Json::maxDepth, ']')));
}

TEST(Json, WritesMembersInTheOrderGiven) {
    Json json = Json::object({{"z", 1}, {"on", false}, {"games", std::vector{1, 2}}, {"heat", 0.7f}});
    json.set("z", Json().push("a\"\n\xFF").push(Json::object())).set("none", {});

    EXPECT_EQ(json.dump(), R"({"z":["a\"\n�",{}],"on":false,"games":[1,2],"heat":0.7,"none":null})");
    // Assigning a value from inside itself must not destroy it before it is taken over.
    json = json["games"];
    EXPECT_EQ(json, Json::parse("[1, 2]"));
}
