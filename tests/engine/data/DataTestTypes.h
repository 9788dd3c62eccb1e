#pragma once
// Types registered for the data module's tests, and a temporary content folder to write fixture
// files into.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/Probe.h"
#include "common/WorldFixture.h"
#include "engine/data/Data.h"
#include "engine/platform/TempDir.h"

namespace hf::test::data {

enum class Mode { Idle = 0, Run = 1, Hide = 4 };

struct Stats {
    int hp = 0;
    float armor = 0;
    std::vector<std::string> tags;
};

struct ItemRec {
    std::string id;
    int price = 0;
    virtual ~ItemRec() = default;
};
struct WeaponRec : ItemRec {
    float zoom = 2.0f;
    int damage = 0;
};
struct ArmorRec : ItemRec {
    float health = 0;
};

// A probe (lifecycle log from tests/common) with one field of most supported kinds and a few
// by-name methods that record their calls.
class Unit : public Probe {
public:
    std::string label;
    int count = 0;
    float speed = 0;
    Mode mode = Mode::Idle;
    engine::Vector3 offset{};
    engine::Color tint{};
    Stats stats;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Unit> buddy;
    std::vector<engine::Ref<Unit>> group;
    std::vector<engine::Binding> onFire;
    engine::TemplateRef effect;
    const ItemRec* item = nullptr;
    std::map<std::string, int> table;

    // Run-time state, not serialized.
    std::vector<std::string> calls;
    int pings = 0;

    void Ping() { ++pings; }
    void Hit(float damage) { calls.push_back("Hit " + std::to_string(damage)); }
    void Say(const std::string& text) { calls.push_back("Say " + text); }
    void Aim(engine::Ref<engine::GameObject> go) { calls.push_back("Aim " + (go ? go->name() : std::string("none"))); }
    void Fail() { throw std::runtime_error("boom"); }
    engine::Routine Blink() {
        calls.push_back("Blink started");
        co_await engine::WaitForSeconds{1.0f};
        calls.push_back("Blink ended");
    }
};

// A second type, for references that name their component.
class Mover : public engine::Component {
public:
    float speed = 0;
    engine::Ref<engine::Transform> anchor;
    void Hit(float) { ++hits; }
    int hits = 0;
};

// Keeps its value private behind a setter that refuses negative values by throwing.
class Fragile : public engine::Component {
public:
    int value() const { return value_; }
    void set_value(int v) {
        if (v < 0) throw std::invalid_argument("negative value");
        value_ = v;
    }

private:
    int value_ = 0;
};

// Not registered: cloning must skip it.
class Unregistered : public engine::Component {};

// Registers the test types once per process (the registry is process-wide).
void RegisterTestTypes();

// A fresh content folder for one test; Content points at it while it lives.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes TEXT to <root>/RELATIVE (folders made as needed).
    void Write(const std::string& relative, const std::string& text) const;
    const std::string& root() const { return dir_.path(); }

private:
    engine::TempDir dir_;
    std::string previous_;
};

// A current test world with the test types registered and a fresh content folder.
class DataTest : public ::testing::Test {
protected:
    DataTest() { RegisterTestTypes(); }
    ContentFolder content;
    TestWorld tw;
    engine::World& world = tw.world;
};

// The Unit on the object at PATH below ROOT ("" for ROOT), or nullptr.
Unit* UnitAt(engine::GameObject& root, const std::string& path);

}  // namespace hf::test::data
