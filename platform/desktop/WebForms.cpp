/*
 * Submits a form to the address that the deployment gives for it, as a URL-encoded POST. A form
 * without an address is appended to outbox.jsonl in the data folder instead, one JSON object to a
 * line with the time, the form's name and its fields. Both ways report through the same callback.
 */
#include "platform/desktop/WebForms.h"

#include "platform/Calendar.h"
#include "platform/Deployment.h"
#include "platform/Files.h"
#include "platform/Web.h"
#include "platform/desktop/Disk.h"

namespace desktop {
namespace {

TaskResult keepInOutbox(const std::string& form, const Url::Fields& fields) {
    const Json line = Json::object({{"time", Calendar::get().now().text()},
                                    {"form", form},
                                    {"fields", Json::object(Json::Object(fields.begin(), fields.end()))}});
    // A failed write becomes a failed result, so the caller of submit hears of it through the
    // callback and not by an exception.
    try {
        Disk::appendLine(Files::get().dataPath("outbox.jsonl"), line.dump());
        return {};
    } catch (const std::runtime_error& failure) {
        return TaskResult::failure(failure.what());
    }
}

} // namespace

void WebForms::submit(const std::string& form, const Url::Fields& fields, TaskResult::Callback done) {
    const std::string& address = Deployment::get().text("forms." + form);
    if (address.empty())
        return keepInOutbox(form, fields).postTo(std::move(done));
    Web::get().send({.url = address,
                     .method = "POST",
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                     .body = Url::encodeFields(fields)},
                    [done = std::move(done)](const Web::Response& response) {
                        if (done)
                            done(response.ok() ? TaskResult() : TaskResult::failure(response.error));
                    });
}

} // namespace desktop
