/*
 * Sends web requests through Qt's network manager and hands their answers to callbacks by way of
 * MainThread. send records an id in wanted, then either posts a refusal or starts a reply, whose
 * signals fill a shared Response until finished turns it into an answer. An id leaves wanted once,
 * on delivery or on cancel, so a callback runs at most once and not after a cancel. The id is also
 * the reply's object name, by which cancel finds it again.
 */
#include "platform/desktop/HttpClient.h"

#include "platform/MainThread.h"
#include "platform/Strings.h"
#include "platform/Url.h"
#include "platform/desktop/QtText.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>

namespace desktop {
namespace {

bool carriesCredentials(const Web::Request& request) {
    return std::ranges::any_of(request.headers,
                               [](const auto& header) { return Strings::toLower(header.first) == "authorization"; });
}

/// Why the request must not be sent; empty when it may.
std::string refusal(const Web::Request& request) {
    if (!Url::isWebAddress(request.url))
        return "Not an http or https address";
    // The address test has to come first, because the result of parse is dereferenced here without
    // a check. Over plain http, credentials pass only to a loopback address.
    if (carriesCredentials(request) && Url::parse(request.url)->scheme != "https" && !Url::isLoopback(request.url))
        return "Credentials are sent only over https";
    // A line break in a name or value would end the header early, and the rest would be read as
    // further headers.
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            return "A header holds a line break";
    return {};
}

QNetworkRequest toQt(const Web::Request& request) {
    QNetworkRequest converted(QUrl(toQString(request.url)));
    for (const auto& [name, value] : request.headers)
        converted.setRawHeader(toQBytes(name), toQBytes(value));
    // Credentials outrank mayRedirectTo: such a request follows no redirect, so the header goes to
    // no second address. With mayRedirectTo, each hop waits for the redirectAllowed that start
    // emits. Otherwise Qt follows, but not from https to http.
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           carriesCredentials(request) ? QNetworkRequest::ManualRedirectPolicy
                           : request.mayRedirectTo     ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                       : QNetworkRequest::NoLessSafeRedirectPolicy);
    converted.setMaximumRedirectsAllowed(5);
    return converted;
}

// The status is looked at first, so a 404 reads "HTTP 404" and not Qt's own text. A redirect that
// was not followed, such as a 302, is a failure here though Qt reports no error for it. Without a
// response the status is 0.
std::string failureOf(const QNetworkReply& reply, int status) {
    if (status >= 300)
        return "HTTP " + std::to_string(status);
    if (reply.error() != QNetworkReply::NoError)
        return reply.errorString().toStdString();
    return status < 200 ? "No answer" : "";
}

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Each cancel erases the id it is given, so the loop ends. The aborts still post answers,
    // which find their ids gone and drop their callbacks.
    while (!wanted->empty())
        HttpClient::cancel(*wanted->begin());
}

Web::RequestId HttpClient::send(Request request, Callback done) {
    const RequestId id = ++lastId;
    wanted->insert(id);
    if (std::string reason = refusal(request); !reason.empty())
        answer(id, {.error = std::move(reason)}, std::move(done));
    else
        start(id, request, std::move(done));
    return id;
}

void HttpClient::cancel(RequestId id) {
    // The erase comes before the abort, because abort emits finished at once and that posts an
    // answer, which must find the id gone. A refused request has no reply, so for it the erase is
    // all there is to do.
    if (wanted->erase(id) > 0 && network)
        if (auto* reply = network->findChild<QNetworkReply*>(QString::number(id)))
            reply->abort();
}

void HttpClient::start(RequestId id, const Request& request, Callback done) {
    if (!network)
        network = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = request.method == "GET" ? network->get(toQt(request))
                                                   : network->sendCustomRequest(toQt(request), toQBytes(request.method),
                                                                                toQBytes(request.body));
    reply->setObjectName(QString::number(id));

    const auto response = std::make_shared<Response>();
    // The reason must be stored before the abort: the finished handler runs inside it and asks
    // failureOf only when the error is still empty.
    const auto giveUp = [reply, response](const char* reason) {
        response->error = reason;
        response->body.clear();
        reply->abort();
    };
    // The limit is for the whole exchange, not for a gap between bytes: 2.5 seconds become 2500
    // ms. With the reply as its context, the timer is dropped when the reply is deleted.
    QTimer::singleShot(qRound(request.timeoutSeconds * 1000), reply, [giveUp] { giveUp("The request timed out"); });
    // With a cap of 10 and 8 bytes held, at most 3 more are read: a total of 10 passes, and 11
    // gives up.
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, response, giveUp, cap = request.maxResponseBytes] {
        // Never more than one byte past the cap, however far a compressed answer would unfold.
        response->body += reply->read(static_cast<qint64>(cap - response->body.size()) + 1).toStdString();
        if (response->body.size() > cap)
            giveUp("The answer is too large");
    });
    if (request.mayRedirectTo)
        QObject::connect(reply, &QNetworkReply::redirected, reply,
                         [reply, giveUp, mayRedirectTo = request.mayRedirectTo](const QUrl& address) {
                             if (mayRedirectTo(address.toString().toStdString()))
                                 Q_EMIT reply->redirectAllowed();
                             else
                                 giveUp("A redirect leads to an address that is not allowed");
                         });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply, response, done = std::move(done)] {
        response->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (response->error.empty())
            response->error = failureOf(*reply, response->status);
        answer(id, std::move(*response), done);
    });
    // Queued, because Qt never gets round to a deleteLater that is called from outside its events, as a cancel is.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater, Qt::QueuedConnection);
}

void HttpClient::answer(RequestId id, Response response, Callback done) {
    // The erase decides whether the callback runs: it gives 0 when the id was cancelled while the
    // answer waited.
    MainThread::post([wanted = wanted, id, response = std::move(response), done = std::move(done)] {
        if (wanted->erase(id) > 0 && done)
            done(response);
    });
}

} // namespace desktop
