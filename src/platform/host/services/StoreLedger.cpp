/*
 * Keeps transactions and one signing key in two SQLite tables, with each state stored as a word. A
 * transaction moves from deferred to paid to finished through updates that name the state they
 * start from, and no row is ever deleted. The key is read or made once, then served from memory.
 */
#include "platform/host/services/StoreLedger.hpp"

#include "platform/storage/Rsa.hpp"

namespace glimmerpot
{
namespace
{
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS transactions (id TEXT PRIMARY KEY, product TEXT NOT NULL,"
                               " time TEXT NOT NULL, state TEXT NOT NULL);"
                               "CREATE TABLE IF NOT EXISTS signing (key TEXT NOT NULL)";

std::string_view NameOf(StoreLedger::State state)
{
    // The order must follow the enum, whose value is the index: Paid is 1 and gives "paid". The
    // words are also in the SQL below and in existing files.
    constexpr std::string_view NAMES[] = {"deferred", "paid", "finished"};
    return NAMES[static_cast<int>(state)];
}
} // namespace

StoreLedger::StoreLedger(std::string file) : m_database(std::move(file), SCHEMA, SqliteDatabase::Survives::PowerCut) {}

void StoreLedger::Add(const Transaction& transaction)
{
    m_database.Run("INSERT INTO transactions VALUES (?, ?, ?, ?)",
                   {transaction.id, transaction.productId, transaction.time, NameOf(transaction.state)});
}

void StoreLedger::Finish(std::string_view id)
{
    m_database.Run("UPDATE transactions SET state = 'finished' WHERE id = ? AND state = 'paid'", {id});
}

void StoreLedger::PayDeferred()
{
    m_database.Run("UPDATE transactions SET state = 'paid' WHERE state = 'deferred'");
}

std::vector<StoreLedger::Transaction> StoreLedger::Unfinished()
{
    std::vector<Transaction> unfinished;
    // SQLite gives a new row a higher rowid than those before it, so this is the order of
    // insertion, whatever the time column says.
    for (const auto& row :
         m_database.Run("SELECT id, product, time, state FROM transactions WHERE state <> 'finished' ORDER BY rowid"))
        unfinished.push_back({row[0], row[1], row[2], row[3] == NameOf(State::Paid) ? State::Paid : State::Deferred});
    return unfinished;
}

std::int64_t StoreLedger::Count(State state)
{
    // A count yields one row even when nothing matches, so the first cell exists.
    return std::stoll(m_database.Run("SELECT count(*) FROM transactions WHERE state = ?", {NameOf(state)})[0][0]);
}

const std::string& StoreLedger::SigningKey()
{
    if (!m_signingKey.empty())
        return m_signingKey;
    if (const auto rows = m_database.Run("SELECT key FROM signing"); !rows.empty())
        return m_signingKey = rows[0][0];
    // The key is stored before it is remembered: if the insert throws, the member stays empty and
    // the next call starts over.
    const std::string key = Rsa::GenerateKey();
    m_database.Run("INSERT INTO signing VALUES (?)", {key});
    return m_signingKey = key;
}
} // namespace glimmerpot
