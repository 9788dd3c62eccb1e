/*
 * Keeps one JSON line per SDK call in memory and appends it to a file when a path is set. The file
 * is opened anew for each line.
 */
#include "sdk/Journal.h"

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"

namespace sdk {

Journal::Journal(std::string path) : path_(std::move(path)) {}

void Journal::Write(std::string_view sdkName, std::string_view call, const JsonLine& line, std::int64_t frame,
                    double time) {
    JsonLine head;
    head.Add("frame", frame).Add("time", std::round(time * 1000.0) / 1000.0).Add("sdk", sdkName).Add("call", call);
    std::string text = head.str();
    if (!line.empty()) {
        const std::string rest = line.str();
        // Joins two objects into one: {"frame": 3} loses its closing brace and {"a": 1} its
        // opening one, giving {"frame": 3, "a": 1}.
        text.pop_back();
        text += ", ";
        text.append(rest, 1, std::string::npos);
    }
    lines_.push_back(text);
    if (path_.empty()) return;
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (out) out << text << '\n';
    out.flush();
    if (!out && !failureLogged_) {
        failureLogged_ = true;
        engine::log::Error("[Journal]: cannot append to " + path_ + "; the services log goes on in memory only");
    }
}

}  // namespace sdk
