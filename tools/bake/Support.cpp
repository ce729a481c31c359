/*
 * Small helpers for files, text and threads. The file functions throw an ArtError when the read or
 * write itself fails, and InParallel passes on what its jobs throw.
 */
#include "tools/bake/Support.hpp"

#include "tools/bake/ArtError.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>

namespace glimmerpot::bake
{
std::string ReadFile(const Path& file)
{
    std::string content(std::filesystem::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        throw ArtError("cannot read {}", file.string());
    return content;
}

void WriteFile(const Path& file, std::string_view content)
{
    // Flushing here brings a late write error to light, which the destructor would swallow.
    if (!std::ofstream(file, std::ios::binary).write(content.data(), std::ssize(content)).flush())
        throw ArtError("cannot write {}", file.string());
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    while (!text.empty())
    {
        const std::string_view piece = text.substr(0, text.find_first_of(separators));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        if (const auto first = piece.find_first_not_of(" \n"); first != piece.npos)
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(" \n") - first + 1));
    }
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on after the inserted text, so a `to` that contains `from` is not replaced
    // again; `from` must not be empty.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives each index to one worker; a job that throws ends only its own
        // worker.
        for (std::size_t index = next++; index < count; index = next++)
            job(index);
    };
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    // If this throws, the remaining futures still wait for their workers when destroyed, before
    // `work` and `next` go.
    for (auto& worker : workers)
        worker.get();
}
} // namespace glimmerpot::bake
