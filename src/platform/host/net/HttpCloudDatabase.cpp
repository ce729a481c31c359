/*
 * Turns reads and writes of paths into HTTP requests and sends them one by one from a queue. The
 * front job has already been sent, so merging and purging touch only those behind it. FinishFirst
 * removes the front job, starts the next and then calls the completions.
 */
#include "platform/host/net/HttpCloudDatabase.hpp"

namespace glimmerpot
{
namespace
{
constexpr float LAST_CHANCE_SECONDS = 2;
}

HttpCloudDatabase::HttpCloudDatabase(ServiceSwitchboard& switchboard, CurlHttpClient::Pace pace, Backend backend)
    : m_backend(std::move(backend)), m_http(switchboard, pace)
{
}

HttpCloudDatabase::~HttpCloudDatabase()
{
    // Drain still sends the waiting jobs, but with their completions cleared nobody is called back
    // during destruction.
    for (Job& job : m_jobs)
    {
        job.onRead = nullptr;
        job.onWritten.clear();
    }
    m_http.Drain(LAST_CHANCE_SECONDS);
}

void HttpCloudDatabase::Read(const std::string& path, ReadCompletion onFinished)
{
    Enqueue({.request = m_backend.GetDocument(path), .onRead = std::move(onFinished)});
}

/// A write takes the place of one that still waits for the same document, so a slow server builds no backlog.
void HttpCloudDatabase::Write(const std::string& path, std::string json, ServiceCompletion onFinished)
{
    HttpRequest request = m_backend.PutDocument(path, std::move(json));
    // A lone job is already under way, so merging needs at least two. With writes to A, B and B
    // again, the last two become one request that reports to both callers.
    if (m_jobs.size() < 2 || !m_jobs.back().IsWrite() || m_jobs.back().isPurged ||
        m_jobs.back().request.url != request.url)
        return Enqueue({.request = std::move(request), .onWritten = {std::move(onFinished)}});
    m_jobs.back().request = std::move(request);
    m_jobs.back().onWritten.push_back(std::move(onFinished));
}

void HttpCloudDatabase::PurgeOutstandingWrites()
{
    // Reads stay in the queue, since only writes are marked.
    for (std::size_t index = 1; index < m_jobs.size(); ++index)
        m_jobs[index].isPurged = m_jobs[index].IsWrite();
}

void HttpCloudDatabase::Enqueue(Job job)
{
    m_jobs.push_back(std::move(job));
    if (m_jobs.size() == 1)
        SendFirst();
}

void HttpCloudDatabase::SendFirst()
{
    m_http.Send(m_jobs.front().request, [this](const HttpResponse& response) { FinishFirst(response); });
}

/// The queue is put in order before anybody hears of it, since completions make new requests.
void HttpCloudDatabase::FinishFirst(const HttpResponse& response)
{
    std::vector<Job> ended;
    // If a finished write is followed by two purged writes and a read, three jobs leave here and
    // the read is sent next.
    do
    {
        ended.push_back(std::move(m_jobs.front()));
        m_jobs.pop_front();
    } while (!m_jobs.empty() && m_jobs.front().isPurged);
    if (!m_jobs.empty())
        SendFirst();

    const ServiceResult written = response.Succeeded() ? ServiceResult() : ServiceResult::Fault(response.error);
    for (const Job& job : ended)
    {
        if (job.onRead)
            job.onRead(Backend::DocumentIn(response));
        for (const ServiceCompletion& onWritten : job.onWritten)
            onWritten(job.isPurged ? ServiceResult::Dropped() : written);
    }
}
} // namespace glimmerpot
