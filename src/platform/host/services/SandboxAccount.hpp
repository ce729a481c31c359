#pragma once

#include <array>
#include <string>
#include <string_view>

namespace glimmerpot
{
/// A made-up member of the sandbox social network. Anyone may sign in as any of them, so a token guards nothing.
struct SandboxAccount
{
    std::string_view userId;
    std::string_view firstName;
    std::string_view lastName;

    std::string FullName() const { return std::string(firstName) + ' ' + std::string(lastName); }
    std::string AccessToken() const { return "sandbox:" + std::string(userId); }
};

inline constexpr std::array<SandboxAccount, 3> SANDBOX_ACCOUNTS{{
    {"100001", "Alex", "Amber"},
    {"100002", "Billie", "Bell"},
    {"100003", "Casey", "Clover"},
}};
} // namespace glimmerpot
