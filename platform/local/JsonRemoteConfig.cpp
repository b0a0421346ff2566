/*
 * Loads settings from a JSON object in a file or at a web address and answers lookups by key.
 * Values pass through two stages: fetch fills `fetched`, and activate copies that to `active`,
 * which getString reads with `defaults` behind it. A fetch alone therefore changes no answer. A
 * file is read during the call and a web response arrives later, but both end in accept or fail,
 * which set the status.
 */
#include "platform/local/JsonRemoteConfig.h"

#include "platform/Url.h"
#include "platform/desktop/Disk.h"

namespace local {

JsonRemoteConfig::JsonRemoteConfig(std::string source) : source(std::move(source)) {}

// The response callbacks hold a bare `this`, so requests under way must be cancelled before the
// object is gone.
JsonRemoteConfig::~JsonRemoteConfig() {
    for (const Web::RequestId request : requests)
        Web::get().cancel(request);
}

void JsonRemoteConfig::checkDependencies(TaskResult::Callback done) {
    TaskResult().postTo(std::move(done));
}

void JsonRemoteConfig::setDefaults(Json values, TaskResult::Callback done) {
    defaults = std::move(values);
    TaskResult().postTo(std::move(done));
}

void JsonRemoteConfig::fetch(TaskResult::Callback done) {
    if (!Url::isWebAddress(source)) {
        const auto text = desktop::Disk::read(source);
        return (text ? accept(*text) : fail("cannot read " + source)).postTo(std::move(done));
    }
    status = FetchStatus::Pending;
    // Longer than the menu waits, because settings that arrive late still count.
    requests.push_back(Web::get().send({.url = source, .timeoutSeconds = 60},
                                       [this, done = std::move(done)](const Web::Response& response) {
                                           done(response.ok() ? accept(response.body) : fail(response.error));
                                       }));
}

void JsonRemoteConfig::activate(TaskResult::Callback done) {
    active = fetched;
    TaskResult().postTo(std::move(done));
}

// The choice is made key by key: one whose active value is null comes from `defaults`, even when
// others were fetched.
std::string JsonRemoteConfig::getString(std::string_view key) const {
    return (active[key].isNull() ? defaults : active)[key].toText();
}

// Text that is rejected leaves `fetched` as the last good fetch left it. `error` starts out with
// the message for text that parses but is not an object, such as [1, 2].
TaskResult JsonRemoteConfig::accept(const std::string& text) {
    std::string error = "not a JSON object";
    auto values = Json::parse(text, &error);
    if (!values || !values->isObject())
        return fail("the remote configuration is " + error);
    fetched = std::move(*values);
    status = FetchStatus::Success;
    return {};
}

TaskResult JsonRemoteConfig::fail(const std::string& reason) {
    status = FetchStatus::Failure;
    return TaskResult::failure(reason);
}

} // namespace local
