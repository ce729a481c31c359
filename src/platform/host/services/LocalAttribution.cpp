#include "platform/host/services/LocalAttribution.hpp"

#include "platform/scene/Time.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "platform/storage/Encoding.hpp"
#include "platform/storage/Json.hpp"
#include "platform/storage/Rsa.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
constexpr std::string_view RECORDS_FILE = "attribution.json";
} // namespace

LocalAttribution::LocalAttribution(ServiceSwitchboard& switchboard, const DataDirectory& directory)
    : m_directory(directory), m_channel(switchboard, "attribution", {"link", "broken-link"})
{
}

void LocalAttribution::Init(const std::string& developerKey, IConversionListener& listener, Lifetime owner)
{
    m_hasKey = !developerKey.empty();
    m_listener = &listener;
    m_listenerLifetime = std::move(owner);
}

void LocalAttribution::Start()
{
    using Data = std::optional<std::string>;
    const auto describe = [this]() -> Data {
        if (!m_hasKey)
            return std::nullopt;
        return fmt::format(R"({{"source":"organic","firstLaunch":{}}})", Note("install", {{"source", "organic"}}));
    };
    m_channel.Serve(Data(), describe, [this](const Data& data) { Answer(data); });
}

void LocalAttribution::Answer(const std::optional<std::string>& conversionData) const
{
    if (!m_listener || m_listenerLifetime.HasEnded())
        return;
    if (conversionData)
        m_listener->onConversionDataSuccess(*conversionData);
    else
        m_listener->onConversionDataFail(m_channel.Outage().error);

    if (m_channel.InMode("link"))
        m_listener->onAppOpenAttribution(R"({"campaign":"sandbox"})");
    else if (m_channel.InMode("broken-link"))
        m_listener->onAppOpenAttributionFailure("the link that opened the game cannot be read");
}

void LocalAttribution::ValidateAndSendInAppPurchase(const AttributedPurchase& purchase)
{
    if (m_channel.IsFailing())
        throw std::runtime_error(m_channel.Outage().error);
    const bool isGenuine = Rsa::Verify(purchase.publicKey, purchase.purchaseData, purchase.signature);
    Note("purchase-" + Encoding::Md5Hex(purchase.purchaseData),
         {{"price", purchase.price}, {"currency", purchase.currency}, {"receipt", isGenuine ? "valid" : "invalid"}});
}

bool LocalAttribution::Note(const std::string& key, const Record& record) const
{
    using Records = std::map<std::string, std::map<std::string, std::string>>;
    Records records = Json::TryRead<Records>(m_directory.Read(RECORDS_FILE).value_or("{}")).value_or(Records());
    const auto [noted, isNew] = records.try_emplace(key, record.begin(), record.end());
    if (!isNew)
        return false;
    noted->second["time"] = Time::UtcNow().ToIso();
    m_directory.Write(RECORDS_FILE, Json::Write(records));
    return true;
}
} // namespace glimmerpot
