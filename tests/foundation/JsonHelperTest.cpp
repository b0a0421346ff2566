/*
 * Checks that lists are written under the root field "items" and read back, and that damaged text
 * throws.
 */
#include "foundation/JsonItemsHelper.h"

#include <gtest/gtest.h>

namespace {

struct Record {
    int id = 0;

    static Record fromJson(const Json& json) { return {json["id"].asInt()}; }
    Json toJson() const { return Json::object({{"id", id}}); }
};

TEST(JsonArrays, LiveUnderTheirOwnRootField) {
    const std::string text = JsonItemsHelper::ToJson<Record>({{3}, {4}});
    EXPECT_EQ(text, R"({"items":[{"id":3},{"id":4}]})");
    EXPECT_EQ(JsonItemsHelper::FromJson<Record>(text).value().at(1).id, 4);
    // Well-formed text that holds a list is no single record: the result is empty, without an
    // exception.
    EXPECT_FALSE(JsonHelper::FromJson<Record>(text));
    for (const char* damaged : {"{", "[]"})
        EXPECT_THROW(JsonHelper::FromJson<Record>(damaged), std::runtime_error);
}

} // namespace
