#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTcpServer;

/// A web server on loopback. It works while Qt's events run.
class HttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers; ///< Names in lower case.
        std::string body;
    };

    HttpServer();
    ~HttpServer();

    std::string url(const std::string& path = "") const;

    /// How `path` is answered; one without an answer gets 404. `headers` are whole lines.
    void serve(const std::string& path, const std::string& body, int status = 200, const std::string& headers = "");
    /// Sends exactly these bytes and hangs up.
    void serveRaw(const std::string& path, const std::string& bytes) { answers[path] = bytes; }
    /// Takes the request and never answers.
    void stall(const std::string& path) { serveRaw(path, ""); }

    std::vector<Request> requests;

private:
    void accept();

    std::map<std::string, std::string> answers;
    std::unique_ptr<QTcpServer> server;
};
