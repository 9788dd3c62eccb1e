#pragma once
// The services log: what the stand-ins would have sent to their services, one JSON object per
// line in "services.jsonl" in the data folder, so anyone can read what the game reported.
//
// Every line starts with the same three members, then the call's own:
//   {"frame": 412, "time": 6.85, "sdk": "analytics", "call": "LogEvent", "name": "Rewarded_Show"}
// "frame" is the world's frame count and "time" its real time in seconds, so a run under the
// step driver writes the same file every time.
//
// Secrets never reach the file, nor any log line: SDK keys, ad unit and bidding ids, app and
// event tokens, device and advertising ids go in through AddSecret, which writes only
// "redacted" and the text's length. That is the one way to put such a value in a line.
//
// A line is appended and flushed as it is written (a crash loses at most the line in progress);
// a write failure is logged once and the lines still reach lines() for tests. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/JsonLine.h"

namespace sdk {

class Journal {
public:
    // Appends to PATH (created when missing). An empty PATH keeps lines in memory only.
    explicit Journal(std::string path);

    // Writes one line: frame, time, sdk and call first, then LINE's members.
    void Write(std::string_view sdkName, std::string_view call, const JsonLine& line, std::int64_t frame,
               double time);
    // Every line written by this journal in this run, without line breaks, in order.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> lines_;
    bool failureLogged_ = false;
};

}  // namespace sdk
