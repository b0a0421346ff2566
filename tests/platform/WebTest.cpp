/*
 * Sends requests through HttpClient to local servers and checks what arrives on both sides:
 * bodies, headers, failures, redirects and cancellation. exchange() makes a request synchronous
 * for the test by pumping until the answer is in. Servers that must not be contacted prove it by
 * their empty request lists. The last test checks which addresses a browser accepts.
 */
#include "platform/desktop/HttpClient.h"
#include "tests/support/FakeBrowser.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Pump.h"

#include <QByteArray>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct WebRequests : testing::Test {
    HttpServer server;
    desktop::HttpClient web;

    Web::Response exchange(Web::Request request) {
        std::optional<Web::Response> response;
        web.send(std::move(request), [&](const Web::Response& answer) { response = answer; });
        // The callback must come later from the pump, never from inside send(), so callers need
        // not expect it while still starting the request.
        EXPECT_FALSE(response) << "answered from inside the call";
        EXPECT_TRUE(pumpUntil([&] { return response.has_value(); }));
        return response.value();
    }
};

} // namespace

TEST_F(WebRequests, CarryHeadersAndBodies) {
    const std::string large(300'000, 'a');
    server.serve("/v1", large);

    const auto response =
        exchange({.url = server.url("/v1"), .method = "POST", .headers = {{"Authorization", "Bearer k"}}, .body = "Ж"});

    EXPECT_TRUE(response.ok());
    // Compared inside EXPECT_TRUE so that a failure does not print 300,000 characters.
    EXPECT_TRUE(response.body == large);
    EXPECT_EQ(server.requests.at(0).method, "POST");
    EXPECT_EQ(server.requests.at(0).headers["authorization"], "Bearer k");
    EXPECT_EQ(server.requests.at(0).body, "Ж");
}

TEST_F(WebRequests, EveryKindOfTroubleIsAFailure) {
    server.stall("/slow");
    server.serve("/large", std::string(5000, 'a'));
    // qCompress puts a four-byte length before the zlib stream; without it the rest is a valid
    // deflate body. A million equal bytes shrink to far below the limit used later, so the limit
    // has to count the unpacked size.
    server.serve("/bomb", qCompress(QByteArray(1'000'000, 'a')).sliced(4).toStdString(), 200,
                 "Content-Encoding: deflate\r\n");
    // Promises 50 bytes and delivers four, so the body is incomplete despite the status 200.
    server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhalf");
    server.serve("/to-file", "", 302, "Location: file:///etc/passwd\r\n");
    server.serve("/loop", "", 302, "Location: /loop\r\n");

    EXPECT_EQ(exchange({.url = server.url("/missing")}).error, "HTTP 404");
    EXPECT_THAT(exchange({.url = server.url("/slow"), .timeoutSeconds = 0.05}).error, HasSubstr("timed out"));
    // The limit is one byte below the 5000 of /large.
    for (const char* path : {"/large", "/bomb"})
        EXPECT_THAT(exchange({.url = server.url(path), .maxResponseBytes = 4999}).error, HasSubstr("too large"));
    for (const std::string& url : {server.url("/cut"), server.url("/to-file"), server.url("/loop"), HttpServer().url(),
                                   std::string("file:///etc/passwd")})
        EXPECT_FALSE(exchange({.url = url}).ok()) << url;
}

TEST_F(WebRequests, CredentialsGoNowhereElse) {
    HttpServer elsewhere;
    elsewhere.serve("/", "moved");
    server.serve("/", "", 307, "Location: " + elsewhere.url("/") + "\r\n");

    // A credential may not travel over plain http to a remote host, whereas the loopback server
    // accepted one in the first test. The header name is in lower case to show that case does not
    // matter.
    EXPECT_THAT(exchange({.url = "http://example.invalid/", .headers = {{"authorization", "k"}}}).error,
                HasSubstr("only over https"));
    EXPECT_FALSE(exchange({.url = server.url("/"), .headers = {{"Authorization", "k"}}}).ok());
    // The line break would smuggle a second header into the request.
    EXPECT_FALSE(exchange({.url = elsewhere.url("/"), .headers = {{"Authorization", "k\r\nX: y"}}}).ok());
    EXPECT_TRUE(elsewhere.requests.empty());
    // The same redirect is followed when no credential is attached.
    EXPECT_EQ(exchange({.url = server.url("/")}).body, "moved");
}

TEST_F(WebRequests, ARedirectGoesOnlyWhereTheRequestAllows) {
    HttpServer elsewhere;
    elsewhere.serve("/", "moved");
    server.serve("/away", "", 302, "Location: " + elsewhere.url("/") + "\r\n");
    server.serve("/near", "", 302, "Location: /here\r\n");
    server.serve("/here", "stayed");
    const std::string home = server.url("/");
    std::vector<std::string> asked;
    // Notes each address it is asked about. The view is copied into a string, so the list does not
    // depend on it afterwards.
    const auto onlyHome = [&](std::string_view address) {
        asked.emplace_back(address);
        return address.starts_with(home);
    };

    EXPECT_THAT(exchange({.url = server.url("/away"), .mayRedirectTo = onlyHome}).error, HasSubstr("redirect"));
    EXPECT_TRUE(elsewhere.requests.empty());
    EXPECT_EQ(exchange({.url = server.url("/near"), .mayRedirectTo = onlyHome}).body, "stayed");
    // The question is put for the redirect target, not for the first address, and "/here" has been
    // resolved to a full address by then.
    EXPECT_THAT(asked, testing::ElementsAre(elsewhere.url("/"), server.url("/here")));
    EXPECT_EQ(exchange({.url = server.url("/away"), .mayRedirectTo = [](std::string_view) { return true; }}).body,
              "moved");
}

TEST_F(WebRequests, ACancelledOrAbandonedOneNeverAnswers) {
    const auto unwanted = [](const Web::Response&) { ADD_FAILURE(); };
    server.stall("/slow");
    const auto running = web.send({.url = server.url("/slow")}, unwanted);
    // Waits until the server has the request, so that the cancel hits one that is really under
    // way.
    ASSERT_TRUE(pumpUntil([&] { return !server.requests.empty(); }));

    web.cancel(running);
    // This one fails by itself, but its failure must not be reported once it is cancelled.
    web.cancel(web.send({.url = "fails at once"}, unwanted));
    // The client is destroyed at the end of the statement with its request still open.
    desktop::HttpClient().send({.url = server.url("/slow")}, unwanted);

    // Another full exchange keeps the pump running, which gives an unwanted answer the chance to
    // show up.
    EXPECT_EQ(exchange({.url = server.url("/next")}).status, 404);
}

TEST(Browser, OpensOnlyWebAddresses) {
    FakeBrowser browser;
    EXPECT_FALSE(browser.open("file:///usr/bin/xterm"));
    EXPECT_TRUE(browser.open("https://example.org"));
    // The refused address must not have reached the list of opened ones.
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.org"));
}
