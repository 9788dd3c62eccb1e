/*
 * Serves remote config values from the service settings: "remote-color" is offered under the key
 * "color". The settings are copied once at construction, and SetValue adds or replaces entries
 * afterwards. An unknown key reads as an empty string.
 */
#include "sdk/remoteconfig/SimulatedRemoteConfig.h"

#include "sdk/Services.h"

namespace sdk::remoteconfig {

namespace {
constexpr std::string_view kPrefix = "remote-";
}

SimulatedRemoteConfig::SimulatedRemoteConfig(Services& services) {
    for (const auto& [key, value] : services.settings().values())
        if (key.starts_with(kPrefix)) values_[key.substr(kPrefix.size())] = value;
}

ConfigValue SimulatedRemoteConfig::GetValue(std::string_view key) const {
    auto it = values_.find(key);
    return ConfigValue{it == values_.end() ? std::string() : it->second};
}

void SimulatedRemoteConfig::SetValue(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

}  // namespace sdk::remoteconfig
