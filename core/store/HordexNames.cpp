#include "core/store/HordexError.h"
#include "core/store/HordexLocation.h"

namespace Zendrix::Hordex {

const char* ToString(HordexError error) {
    switch (error) {
        case HordexError::Unknown: return "Unknown";
        case HordexError::CorruptedFile: return "CorruptedFile";
    }
    return "Unknown";
}

const char* ToString(HordexLocation location) {
    switch (location) {
        case HordexLocation::PlayerPreferences: return "PlayerPreferences";
        case HordexLocation::PersistentPath: return "PersistentPath";
        case HordexLocation::Cloud: return "Cloud";
    }
    return "PersistentPath";
}

}  // namespace Zendrix::Hordex
