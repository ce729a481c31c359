#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glimmerpot
{
struct SocialAccessToken
{
    std::string userId;
    std::string token;
};

struct SocialResult
{
    std::string error{};
    bool cancelled = false;
    std::string rawResult{};
    std::map<std::string, std::string> fields{};
    /// An encoded image, when one was asked for.
    std::string picture{};
};

/// The social network that a player can sign in with. Completions run on the main thread, in a later frame.
class ISocialNetwork
{
public:
    using Completion = std::function<void(const SocialResult&)>;

    virtual ~ISocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onFinished) = 0;
    virtual void ActivateApp() = 0;

    /// Present while a player is logged in. A login survives restarts, but shows only once initialised.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Completion onFinished) = 0;
    virtual void LogOut() = 0;

    /// A graph request about the logged-in player.
    virtual void Get(const std::string& path, Completion onFinished) = 0;
};
} // namespace glimmerpot
