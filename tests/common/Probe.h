#pragma once
// A component that records its lifecycle callbacks, for tests of the frame order and lifetime.
// Each call appends "<object name>.<Hook>" to the CallLog named by Probe::sink (set by
// TestWorld), and runs the matching std::function when one is set, so a test can inject
// behaviour (destroy something, start a routine, throw) at a precise point.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace hf::test {

struct CallLog {
    std::vector<std::string> entries;

    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    void Clear() { entries.clear(); }
    // Entries that contain TEXT, in order (e.g. ".Update" or "A.").
    std::vector<std::string> Matching(std::string_view text) const {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.find(text) != std::string::npos) out.push_back(e);
        return out;
    }
    std::size_t Count(std::string_view entry) const {
        return static_cast<std::size_t>(std::count(entries.begin(), entries.end(), entry));
    }
    // Position of the first ENTRY, or -1.
    int IndexOf(std::string_view entry) const {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == entry) return static_cast<int>(i);
        return -1;
    }
};

class Probe : public engine::Component {
public:
    using Hook = std::function<void(Probe&)>;

    // Where every probe writes; null records nothing.
    inline static CallLog* sink = nullptr;
    // Runs inside the Awake of the next probe made, before its own onAwake; cleared after use.
    // Needed because AddComponent runs Awake before the caller can set anything.
    inline static Hook nextAwake;

    Hook onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onLateUpdate, onDisable, onDestroy;
    int awakeCount = 0, enableCount = 0, startCount = 0, fixedCount = 0, updateCount = 0, lateCount = 0,
        disableCount = 0, destroyCount = 0;

    void Awake() override {
        ++awakeCount;
        Record("Awake");
        if (nextAwake) {
            Hook h = std::move(nextAwake);
            nextAwake = nullptr;
            h(*this);
        }
        Run(onAwake);
    }
    void OnEnable() override { Count(enableCount, "OnEnable", onEnable); }
    void Start() override { Count(startCount, "Start", onStart); }
    void FixedUpdate() override { Count(fixedCount, "FixedUpdate", onFixedUpdate); }
    void Update() override { Count(updateCount, "Update", onUpdate); }
    void LateUpdate() override { Count(lateCount, "LateUpdate", onLateUpdate); }
    void OnDisable() override { Count(disableCount, "OnDisable", onDisable); }
    void OnDestroy() override { Count(destroyCount, "OnDestroy", onDestroy); }

    void Record(std::string_view what) const {
        if (sink) sink->Add(name() + "." + std::string(what));
    }

private:
    void Count(int& counter, std::string_view what, const Hook& hook) {
        ++counter;
        Record(what);
        Run(hook);
    }
    void Run(const Hook& hook) {
        if (hook) hook(*this);
    }
};

// A second probe type, for lookups by type.
class OtherProbe : public Probe {};

}  // namespace hf::test
