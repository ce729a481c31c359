/*
 * Runs HTTP requests on a worker thread that drives one curl multi handle. Send wraps a request in
 * a transfer and submits it. The worker moves it to the finished list when it ends, and Poll or
 * Drain takes it from there and runs its completion on the calling thread. The mutex guards the
 * two lists, while m_undelivered is touched only on the calling side.
 */
#include "platform/host/net/CurlHttpClient.hpp"

#include "platform/host/net/CurlTransfer.hpp"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace glimmerpot
{
namespace
{
using Clock = std::chrono::steady_clock;
using Transfers = std::vector<std::unique_ptr<CurlTransfer>>;

constexpr int IDLE_WAIT_MS = 60'000;
constexpr std::chrono::minutes LOCKSTEP_PATIENCE{1};
} // namespace

/// Transfers are made and destroyed on the main thread and only lent to this one.
class CurlHttpClient::Worker
{
public:
    Worker() : m_multi(curl_multi_init()), m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

    ~Worker()
    {
        m_thread.request_stop();
        // Without this the join could wait out a poll of up to a minute.
        curl_multi_wakeup(m_multi);
        m_thread.join();
        // Once the thread has ended, the unfinished handles are detached here, before the multi
        // handle is cleaned up and the transfers free them.
        for (const auto& [handle, transfer] : m_running)
            curl_multi_remove_handle(m_multi, handle);
        curl_multi_cleanup(m_multi);
    }

    void Start(std::unique_ptr<CurlTransfer> transfer)
    {
        const std::scoped_lock lock(m_mutex);
        m_submitted.push_back(std::move(transfer));
        curl_multi_wakeup(m_multi);
    }

    bool AwaitFinished(std::size_t count, Clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        return m_finishedChanged.wait_until(lock, deadline, [&] { return m_finished.size() >= count; });
    }

    Transfers TakeFinished() { return Take(m_finished); }

private:
    Transfers Take(Transfers& list)
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(list, {});
    }

    void Run(const std::stop_token& stop)
    {
        while (!stop.stop_requested())
        {
            // Take empties the list under the lock, so no curl call holds up Start.
            for (auto& transfer : Take(m_submitted))
            {
                CURL* handle = transfer->Handle();
                curl_multi_add_handle(m_multi, handle);
                m_running[handle] = std::move(transfer);
            }
            int count = 0;
            curl_multi_perform(m_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(m_multi, &count))
                Finish(message->easy_handle, message->data.result);
            // curl remembers a wakeup sent before this call, so a transfer submitted after Take
            // does not wait for the time-out.
            curl_multi_poll(m_multi, nullptr, 0, IDLE_WAIT_MS, nullptr);
        }
    }

    void Finish(CURL* handle, CURLcode code)
    {
        // Removing the handle invalidates curl's message, so the handle and code arrive here as
        // copies.
        std::unique_ptr<CurlTransfer> transfer = std::move(m_running.extract(handle).mapped());
        transfer->End(code);
        curl_multi_remove_handle(m_multi, handle);
        const std::scoped_lock lock(m_mutex);
        m_finished.push_back(std::move(transfer));
        m_finishedChanged.notify_all();
    }

    CURLM* m_multi;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> m_running;

    std::mutex m_mutex;
    std::condition_variable m_finishedChanged;
    Transfers m_submitted;
    Transfers m_finished;

    // Declared last, so that the lists, the mutex and the multi handle exist before Run starts.
    std::jthread m_thread;
};

CurlHttpClient::CurlHttpClient(ServiceSwitchboard& switchboard, Pace pace) : Line(switchboard), m_pace(pace) {}

CurlHttpClient::~CurlHttpClient()
{
    if (!m_worker)
        return;
    // The worker must give up its curl handles before the global cleanup.
    m_worker.reset();
    curl_global_cleanup();
}

void CurlHttpClient::Send(HttpRequest request, Completion onFinished)
{
    if (!m_worker)
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_worker = std::make_unique<Worker>();
    }
    ++m_undelivered;
    m_worker->Start(std::make_unique<CurlTransfer>(std::move(request), std::move(onFinished)));
}

void CurlHttpClient::Drain(float seconds)
{
    const auto deadline = Clock::now() + std::chrono::round<Clock::duration>(std::chrono::duration<float>(seconds));
    // Completions may send more requests, so the count is checked again after each delivery.
    while (m_undelivered > 0 && m_worker->AwaitFinished(1, deadline))
        DeliverFinished();
}

void CurlHttpClient::Poll(float)
{
    if (m_undelivered == 0)
        return;
    // Waits for every outstanding reply, but after a minute the frame goes on with those that have
    // arrived.
    if (m_pace == Pace::Lockstep)
        m_worker->AwaitFinished(m_undelivered, Clock::now() + LOCKSTEP_PATIENCE);
    DeliverFinished();
}

void CurlHttpClient::DeliverFinished()
{
    const Transfers finished = m_worker->TakeFinished();
    // The count is settled first, because a completion may call Send and raise it again.
    m_undelivered -= finished.size();
    for (const auto& transfer : finished)
        transfer->Deliver();
}
} // namespace glimmerpot
