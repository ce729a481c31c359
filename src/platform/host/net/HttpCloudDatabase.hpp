#pragma once

#include "platform/host/net/Backend.hpp"
#include "platform/host/net/CurlHttpClient.hpp"

#include <deque>

namespace glimmerpot
{
/// Keeps each path as a document on the backend. One request is under way at a time, which keeps them in order.
class HttpCloudDatabase final : public ICloudDatabase
{
public:
    HttpCloudDatabase(ServiceSwitchboard& switchboard, CurlHttpClient::Pace pace, Backend backend);
    ~HttpCloudDatabase() override;

    void Read(const std::string& path, ReadCompletion onFinished) override;
    void Write(const std::string& path, std::string json, ServiceCompletion onFinished) override;
    void PurgeOutstandingWrites() override;

private:
    struct Job
    {
        HttpRequest request;
        ReadCompletion onRead{};
        /// Several, when later writes have replaced this one's text while it waited.
        std::vector<ServiceCompletion> onWritten{};
        bool isPurged = false;

        bool IsWrite() const { return request.method == HttpRequest::Method::Put; }
    };

    void Enqueue(Job job);
    void SendFirst();
    void FinishFirst(const HttpResponse& response);

    Backend m_backend;
    /// The first is under way.
    std::deque<Job> m_jobs;
    CurlHttpClient m_http;
};
} // namespace glimmerpot
