#pragma once
// The local remote-configuration stand-in (see RemoteConfig.h): values from the settings keys
// "remote-<key>", then from SetValue.

#include <map>
#include <string>

#include "sdk/remoteconfig/RemoteConfig.h"

namespace sdk {
class Services;
}

namespace sdk::remoteconfig {

class SimulatedRemoteConfig : public RemoteConfig {
public:
    explicit SimulatedRemoteConfig(Services& services);
    ConfigValue GetValue(std::string_view key) const override;
    void SetValue(std::string key, std::string value) override;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace sdk::remoteconfig
