/*
 * Hands the driver a callback that appends each answer to `m_answers`, which is constructed before
 * it.
 */
#include "tests/support/GameTest.hpp"

namespace glimmerpot
{
GameTest::GameTest(LaunchOptions options)
    : m_driver(std::move(options), [this](const std::string& answer) { m_answers.push_back(answer); })
{
}
} // namespace glimmerpot
