#pragma once
// What a settings store reports to its error listeners.

namespace Zendrix::Hordex {

enum class HordexError {
    // A failure that is not about the stored bytes: the store could not be written, or its id
    // was refused.
    Unknown = 0,
    // Stored bytes that cannot be decrypted or read as a table, or a table that cannot be
    // serialized or encrypted at save.
    CorruptedFile = 1,
};

// "Unknown" or "CorruptedFile".
const char* ToString(HordexError error);

}  // namespace Zendrix::Hordex
