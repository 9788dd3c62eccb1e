#pragma once
// The remote-configuration SDK: texts by key, read synchronously from what the last fetch
// brought. Nothing in the game asks it to fetch, so the stand-in answers from its settings
// ("remote-<key>" in content/settings/services.json, none by default) and from what a test
// scripted with SetValue; any other key reads as the empty text.

#include <string>
#include <string_view>

namespace sdk::remoteconfig {

struct ConfigValue {
    std::string StringValue;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
    // Scripts the value of KEY (tests, scripted runs).
    virtual void SetValue(std::string key, std::string value) = 0;
};

}  // namespace sdk::remoteconfig
