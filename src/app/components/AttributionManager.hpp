#pragma once

#include "platform/scene/Component.hpp"
#include "platform/services/IAttribution.hpp"

namespace glimmerpot
{
/// Starts the install-attribution service. What that says about the installation is only logged.
class AttributionManager : public Component, public IConversionListener
{
public:
    void Init();

    void onConversionDataSuccess(const std::string& data) override { Note(__func__, data); }
    void onConversionDataFail(const std::string& error) override { Note(__func__, error); }
    void onAppOpenAttribution(const std::string& data) override { Note(__func__, data); }
    void onAppOpenAttributionFailure(const std::string& error) override { Note(__func__, error); }

private:
    static void Note(std::string_view callback, std::string_view text);
};
} // namespace glimmerpot
