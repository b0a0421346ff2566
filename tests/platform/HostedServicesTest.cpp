/*
 * Runs remote configuration, form posting and analytics against a local HTTP server and fake data
 * files. Asynchronous calls go through await(), which pumps until the callback has delivered a
 * result, so the tests read as straight sequences. The fixture's deployment decides where a form
 * goes, and its calendar fixes the time written to the outbox.
 */
#include "platform/Deployment.h"
#include "platform/desktop/HttpClient.h"
#include "platform/desktop/WebForms.h"
#include "platform/local/FileAnalytics.h"
#include "platform/local/JsonRemoteConfig.h"
#include "platform/local/ManualCalendar.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Pump.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace {

struct HostedServices : testing::Test {
    HttpServer server;
    FakeFiles files;
    desktop::HttpClient web;
    Deployment deployment{Json()};
    local::ManualCalendar calendar{DateTime(2026, 12, 26, 10)};

    // Starts the operation, then pumps until its callback has filled `result`. If none arrives,
    // the expectation fails and value() throws, so a test cannot carry on with a missing result.
    static TaskResult await(const std::function<void(TaskResult::Callback)>& start) {
        std::optional<TaskResult> result;
        start([&](const TaskResult& ended) { result = ended; });
        EXPECT_TRUE(pumpUntil([&] { return result.has_value(); }));
        return result.value();
    }

    static TaskResult sendFeedback() {
        // The WebForms object is a temporary that is gone before await() starts pumping, so a
        // submission has to finish without it.
        return await([](auto done) { desktop::WebForms().submit("feedback", {{"entry.1", "a&b\n"}}, done); });
    }
};

} // namespace

TEST_F(HostedServices, RemoteValuesCoverTheDefaultsOnceActivated) {
    // The values are chosen for their conversions: "TRUE" is text that must read as a boolean, and
    // null must leave the default "1,2" standing.
    const std::string text = R"({"gems":"TRUE","cap":45,"speed":1.2,"timing":{"after":5},"days":null,"key":"secret"})";
    server.serve("/config", text);
    files.writeData("config.json", text);

    for (const std::string& source : {server.url("/config"), files.dataPath("config.json")}) {
        local::JsonRemoteConfig config(source);
        config.setDefaults(Json::object({{"gems", false}, {"days", "1,2"}}), {});
        ASSERT_TRUE(await([&](auto done) { config.fetch(done); }).ok());
        // A fetch alone changes nothing; the fetched value shows after activate().
        EXPECT_FALSE(config.getBool("gems"));
        config.activate({});

        EXPECT_TRUE(config.getBool("gems"));
        EXPECT_EQ(config.getLong("cap"), 45);
        EXPECT_EQ(config.getString("speed"), "1.2");
        EXPECT_EQ(config.getString("timing"), R"({"after":5})");
        EXPECT_EQ(config.getString("days"), "1,2");
        EXPECT_THROW(config.getLong("speed"), std::runtime_error);
        // The error may say that the value is no boolean, but must not repeat the value itself.
        EXPECT_THAT([&] { config.getBool("key"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("secret"))));
    }
}

TEST_F(HostedServices, AnUnusableRemoteConfigurationFailsTheFetch) {
    server.serve("/list", "[]");
    server.serve("/page", "<html>");
    for (const auto& source : {server.url("/list"), server.url("/page"), server.url("/none"), files.dataPath("none")}) {
        local::JsonRemoteConfig config(source);
        EXPECT_FALSE(await([&](auto done) { config.fetch(done); }).ok()) << source;
        EXPECT_EQ(config.lastFetchStatus(), RemoteConfig::FetchStatus::Failure);
    }
}

TEST_F(HostedServices, AFormIsPostedToItsAddress) {
    deployment.set("forms.feedback", server.url("/form"));
    // Nothing is served at /form yet, so the post fails. The last check of this test shows that
    // this failure did not put the form in the outbox either.
    EXPECT_FALSE(sendFeedback().ok());

    server.serve("/form", "");
    EXPECT_TRUE(sendFeedback().ok());
    EXPECT_EQ(server.requests.back().body, "entry.1=a%26b%0A");
    EXPECT_EQ(server.requests.back().headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_FALSE(files.readData("outbox.jsonl"));
}

TEST_F(HostedServices, AFormWithoutAnAddressGoesToTheOutbox) {
    // A directory of the same name keeps the outbox file from being written, which must come back
    // as a failed result.
    std::filesystem::create_directory(files.dataPath("outbox.jsonl"));
    EXPECT_FALSE(sendFeedback().ok());
    std::filesystem::remove(files.dataPath("outbox.jsonl"));

    EXPECT_TRUE(sendFeedback().ok());
    EXPECT_EQ(files.readData("outbox.jsonl"),
              R"({"time":"2026-12-26 10:00:00","form":"feedback","fields":{"entry.1":"a&b\n"}})"
              "\n");
}

TEST_F(HostedServices, AnalyticsWaitForTheSwitchAndStayBounded) {
    local::FileAnalytics analytics(1000);
    analytics.logEvent("early", {});
    EXPECT_FALSE(files.readData("analytics.jsonl"));

    analytics.setCollectionEnabled(true);
    for (int level = 1; level <= 100; ++level)
        analytics.logEvent("game_end", {{"result", "win"}, {"level", level}});

    EXPECT_THAT(*files.readData("analytics.jsonl"), testing::HasSubstr(R"({"result":"win","level":100})"));
    // The fields alone take at least 26 bytes an event, so 2600 for the hundred, more than both
    // files may hold together. Old events have to go while the newest stays in the current file.
    for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"})
        EXPECT_LE(files.readData(name).value().size(), 1000u);
}
