#pragma once
// Where a settings store keeps its bytes.

namespace Zendrix::Hordex {

enum class HordexLocation {
    PlayerPreferences = 0,  // one Base64 string of the player-preferences store
    PersistentPath = 1,     // a file in the persistent data folder
    Cloud = 2,              // a cached download (not built in this game)
};

// "PlayerPreferences", "PersistentPath" or "Cloud".
const char* ToString(HordexLocation location);

}  // namespace Zendrix::Hordex
