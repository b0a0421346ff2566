/*
 * Answers HTTP requests on a loopback port with responses prepared beforehand. Each connection
 * gathers bytes until parseRequest finds a whole request, which is recorded in `requests` before
 * its path is looked up. All of this happens in Qt signal handlers, so a client that blocks the
 * server's thread without running events waits in vain.
 */
#include "tests/support/HttpServer.h"

#include "platform/Strings.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

/// Nothing while the request is not complete.
std::optional<HttpServer::Request> parseRequest(const std::string& received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return std::nullopt;
    const auto lines = Strings::split(received.substr(0, headEnd), "\r\n");
    const auto words = Strings::split(lines.front(), " ");
    HttpServer::Request request{.method = words.at(0), .path = words.at(1), .body = received.substr(headEnd + 4)};
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::size_t colon = line->find(':');
        request.headers[Strings::toLower(line->substr(0, colon))] = Strings::trim(line->substr(colon + 1));
    }
    // A request without this header is complete once its head is. With a length of 10 and 4 bytes
    // of body so far the result is nothing, and the caller parses again from the start when more
    // arrives.
    const auto length = request.headers.find("content-length");
    if (length != request.headers.end() && request.body.size() < std::stoul(length->second))
        return std::nullopt;
    return request;
}

std::string response(const std::string& body, int status, const std::string& headers) {
    // The blank line that ends the head comes from the "\r\n" after {2}, so each line in `headers`
    // must bring its own line end.
    return Strings::format("HTTP/1.1 {0} Status\r\nConnection: close\r\nContent-Length: {1}\r\n{2}\r\n{3}", status,
                           body.size(), headers, body);
}

} // namespace

HttpServer::HttpServer() : server(std::make_unique<QTcpServer>()) {
    // No port is named, so the system picks a free one, which url() asks for.
    if (!server->listen(QHostAddress::LocalHost))
        throw std::runtime_error("Cannot listen on loopback");
    QObject::connect(server.get(), &QTcpServer::newConnection, [this] { accept(); });
}

HttpServer::~HttpServer() = default;

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server->serverPort()) + path;
}

void HttpServer::serve(const std::string& path, const std::string& body, int status, const std::string& headers) {
    serveRaw(path, response(body, status, headers));
}

void HttpServer::accept() {
    QTcpSocket* socket = server->nextPendingConnection();
    // The buffer lives in the lambda, which gives each connection its own.
    QObject::connect(socket, &QIODevice::readyRead, [this, socket, received = std::string()]() mutable {
        received += socket->readAll().toStdString();
        const auto request = parseRequest(received);
        if (!request)
            return;
        requests.push_back(*request);
        const std::string answer = answers.contains(request->path) ? answers[request->path] : response("", 404, "");
        // An empty answer marks a stalled path: the request has been recorded, and the connection
        // stays open.
        if (answer.empty())
            return;
        socket->write(QByteArray::fromStdString(answer));
        // Qt closes the socket only after the pending bytes are written.
        socket->disconnectFromHost();
    });
}
