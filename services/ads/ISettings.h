#pragma once
// Marker base of the ad settings records handed to a mediation adapter.

namespace AdSettings {

class ISettings {
public:
    virtual ~ISettings() = default;
};

}  // namespace AdSettings
