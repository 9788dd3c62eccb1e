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

namespace sdk {

// One line under construction. Members are written in the order added; a repeated name is
// written twice (JSON readers keep the last).
class JsonLine {
public:
    JsonLine& Add(std::string_view name, std::string_view value);
    JsonLine& Add(std::string_view name, const char* value) { return Add(name, std::string_view(value)); }
    JsonLine& Add(std::string_view name, double value);
    JsonLine& Add(std::string_view name, std::int64_t value);
    JsonLine& Add(std::string_view name, int value) { return Add(name, static_cast<std::int64_t>(value)); }
    JsonLine& Add(std::string_view name, bool value);
    // A value that must not be readable: written as "redacted(<length>)".
    JsonLine& AddSecret(std::string_view name, std::string_view secret);
    // A nested object or array already written as JSON text (from another JsonLine or
    // JsonArray): inserted as it is.
    JsonLine& AddRaw(std::string_view name, std::string_view json);
    // The object's text, without a line break.
    std::string str() const;
    bool empty() const { return body_.empty(); }

private:
    void Name(std::string_view name);
    std::string body_;
};

// A JSON array of values, for call arguments that are lists.
class JsonArray {
public:
    JsonArray& Add(std::string_view value);
    JsonArray& AddRaw(std::string_view json);
    std::string str() const;

private:
    std::string body_;
};

// TEXT as a JSON string literal, quotes included; control characters, quotes and backslashes
// escaped, invalid UTF-8 bytes replaced by U+FFFD so the line stays valid JSON.
std::string JsonQuote(std::string_view text);
// The masked form AddSecret writes: "redacted(<length>)". Also for log lines that must name a
// secret's presence without its value.
std::string Redacted(std::string_view secret);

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
