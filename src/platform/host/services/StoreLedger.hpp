#pragma once

#include "platform/host/storage/SqliteDatabase.hpp"

namespace glimmerpot
{
/// The sandbox store's books: its signing key and every transaction. A change is on the disk when its call returns.
/// Every failure is thrown as a `StorageError`.
class StoreLedger
{
public:
    enum class State
    {
        /// Ordered, but not paid for yet.
        Deferred,
        Paid,
        /// The game has confirmed it.
        Finished
    };

    struct Transaction
    {
        std::string id;
        std::string productId;
        std::string time;
        State state = State::Paid;
    };

    explicit StoreLedger(std::string file);

    void Add(const Transaction& transaction);
    /// Does nothing to one that is not paid.
    void Finish(std::string_view id);
    void PayDeferred();

    /// Oldest first.
    std::vector<Transaction> Unfinished();
    std::int64_t Count(State state);

    /// Made on first use.
    const std::string& SigningKey();

private:
    SqliteDatabase m_database;
    std::string m_signingKey;
};
} // namespace glimmerpot
