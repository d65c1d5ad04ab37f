/// A real HTTP server on the loopback address, which gives every request the same answer.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalServer {
public:
    explicit LocalServer(std::string body, int status = 200);
    ~LocalServer();

    std::string url() const;

    /// Changes the answer to later requests.
    void answerWith(std::string body, int status = 200);

    /// While held, the server takes requests and does not answer them.
    void hold();
    void release();

    /// The head of each request so far.
    std::vector<std::string> requests() const;

    /// An address at which nothing listens.
    static std::string absentUrl();

private:
    void serve();
    void answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::string body_;
    int status_;
    bool held_ = false;
    std::vector<std::string> requests_;
    std::thread thread_;
};
