// Named record assets and JsonUtility.

#include <cmath>
#include <limits>
#include <array>
#include <map>

#include "DataTestTypes.h"
#include "engine/core/Log.h"

namespace hf::test::data {
namespace {

using engine::Assets;
using engine::JsonUtility;

// Files under records/ are named by their path without folder prefix and extension, so
// records/Items/Rifle.json loads as "Items/Rifle". The "type" member picks the concrete class:
// asking for ItemRec must still build a WeaponRec.
TEST_F(DataTest, RecordsLoadPolymorphicallyAndOnce) {
    content.Write("records/Items/Rifle.json", R"({"type": "Test.WeaponRec", "fields": {"id": "100", "damage": 40}})");
    content.Write("records/Items/Vest.json", R"({"type": "Test.ArmorRec", "fields": {"id": "300", "health": 5}})");
    content.Write("records/Items/Old/Pistol.json", R"({"type": "Test.WeaponRec", "fields": {"id": "1"}})");
    // Holds a Test.Stats, which is no ItemRec. It exists for the last LoadAll check, where the
    // folder has a file but none of the wanted type.
    content.Write("records/Leagues/Gold.json", R"({"type": "Test.Stats", "fields": {"hp": 1}})");

    const ItemRec* item = Assets::Load<ItemRec>("Items/Rifle");
    ASSERT_NE(item, nullptr);
    const auto* weapon = dynamic_cast<const WeaponRec*>(item);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(Assets::Load<WeaponRec>("Items/Rifle"), weapon);  // cached: one object
    EXPECT_EQ(weapon->id, "100");
    EXPECT_EQ(weapon->damage, 40);
    EXPECT_FLOAT_EQ(weapon->zoom, 2.0f);  // not in the file: the record's default
    EXPECT_EQ(Assets::PathOf(weapon), "Items/Rifle");

    const auto all = Assets::LoadAll<ItemRec>("Items");
    ASSERT_EQ(all.size(), 3u);  // sorted by path, subfolders included
    // The order comes from the paths, not from the ids or the order of writing: "Items/Old/Pistol"
    // sorts before "Items/Rifle" and "Items/Vest", which gives ids 1, 100, 300.
    EXPECT_EQ(all[0]->id, "1");
    EXPECT_EQ(all[1]->id, "100");
    EXPECT_EQ(all[2]->id, "300");
    // The requested type filters the same three files down to Vest, the one armor record.
    EXPECT_EQ(Assets::LoadAll<ArmorRec>("Items").size(), 1u);
    EXPECT_TRUE(Assets::LoadAll<ItemRec>("Leagues").empty());  // other types are skipped

    // A record the game may change at run time (the design marks a few such fields).
    Assets::LoadMutable<WeaponRec>("Items/Rifle")->damage = 41;
    // The change shows through the pointer taken at the start because LoadMutable hands out the
    // cached object itself, not a copy.
    EXPECT_EQ(weapon->damage, 41);
}

// A type without a record form can be an asset too, once a loader is registered for it. The loader
// gets the asset path and builds the object; Assets caches the result by path, so the second load
// of "UI/Coin" must give the same pointer.
TEST_F(DataTest, AssetsFromARegisteredLoader) {
    struct Sprite {
        std::string name;
    };
    // A loader reports failure by returning null and filling in error. Load then returns null as
    // well and logs that text, which the captured "no picture" line proves.
    Assets::RegisterLoader<Sprite>([](std::string_view path, std::string& error) -> std::unique_ptr<Sprite> {
        if (path == "missing") {
            error = "no picture";
            return nullptr;
        }
        return std::make_unique<Sprite>(Sprite{std::string(path)});
    });
    const Sprite* coin = Assets::Load<Sprite>("UI/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "UI/Coin");
    EXPECT_EQ(Assets::Load<Sprite>("UI/Coin"), coin);
    engine::log::Capture capture;
    EXPECT_EQ(Assets::Load<Sprite>("missing"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no picture"));
}

// One member for each kind of value the JSON code must carry. A member added here also needs a
// Field line in RegisterEverything and a comparison in the round-trip test, or it is not covered.
struct Everything {
    bool flag = false;
    int number = 0;
    std::int64_t big = 0;
    double precise = 0;
    std::string text;
    Mode mode = Mode::Idle;
    engine::Vector2 v2{};
    engine::Vector4 v4{};
    engine::Quaternion turn = engine::Quaternion::identity;
    engine::Color color{};
    engine::Rect rect{};
    std::array<float, 3> triple{};
    std::vector<Stats> squads;
    std::map<Mode, Stats> byMode;
    std::map<int, std::string> byNumber;
    engine::TemplateRef effect;
    const ItemRec* item = nullptr;
};

void RegisterEverything() {
    auto& r = engine::Registry::Instance();
    // The registry is one instance for the process and more than one test calls this function, so
    // repeated calls stop here.
    if (r.Find("Test.Everything")) return;
    r.Record<Everything>("Test.Everything")
        .Field("flag", &Everything::flag)
        .Field("number", &Everything::number)
        .Field("big", &Everything::big)
        .Field("precise", &Everything::precise)
        .Field("text", &Everything::text)
        .Field("mode", &Everything::mode)
        .Field("v2", &Everything::v2)
        .Field("v4", &Everything::v4)
        .Field("turn", &Everything::turn)
        .Field("color", &Everything::color)
        .Field("rect", &Everything::rect)
        .Field("triple", &Everything::triple)
        .Field("squads", &Everything::squads)
        .Field("byMode", &Everything::byMode)
        .Field("byNumber", &Everything::byNumber)
        .Field("effect", &Everything::effect)
        .Field("item", &Everything::item);
}

// Fills each field with a value that differs from its default, writes the record to JSON and reads
// it into a fresh Everything. A field lost on the way would keep its default and fail its
// comparison.
TEST_F(DataTest, JsonUtilityRoundTripsEveryValueForm) {
    RegisterEverything();
    // Must be written before e.item is loaded below, since that load reads this file.
    content.Write("records/Items/Rifle.json", R"({"type": "Test.WeaponRec", "fields": {"id": "100"}})");
    content.Write("Effects/Spark.json", R"({"name": "Spark"})");
    Everything e;
    e.flag = true;
    e.number = -7;
    // This is 2^53 + 1. A double would round it to 9007199254740992, and the comparison of big
    // would then fail by one.
    e.big = 9007199254740993LL;  // above 2^53: must not pass through a double
    // 0.1 has no exact binary form and is compared with EXPECT_EQ, so the writer must print enough
    // digits to restore the very same double.
    e.precise = 0.1;
    e.text = "quote \" and \u00e9";
    e.mode = Mode::Hide;
    e.v2 = {1.5f, -2};
    e.v4 = {1, 2, 3, 4};
    e.turn = engine::Quaternion::Euler(10, 20, 30);
    e.color = {0.25f, 0.5f, 0.75f, 1};
    e.rect = {1, 2, 3, 4};
    e.triple = {7, 8, 9};
    e.squads = {Stats{1, 0.5f, {"a"}}, Stats{2, 0, {}}};
    e.byMode = {{Mode::Run, Stats{3, 1, {"r"}}}};
    // Map keys must come back as numbers, sign included: -2 has to return as -2.
    e.byNumber = {{-2, "minus two"}, {10, "ten"}};
    e.effect.path = "Effects/Spark";
    e.item = Assets::Load<ItemRec>("Items/Rifle");

    const std::string json = JsonUtility::ToJson(e);
    Everything back;
    std::string error;
    ASSERT_TRUE(JsonUtility::FromJson(json, back, &error)) << error << "\n" << json;
    EXPECT_EQ(back.flag, e.flag);
    EXPECT_EQ(back.number, e.number);
    EXPECT_EQ(back.big, e.big);
    EXPECT_EQ(back.precise, e.precise);
    EXPECT_EQ(back.text, e.text);
    EXPECT_EQ(back.mode, e.mode);
    EXPECT_EQ(back.v2.x, e.v2.x);
    EXPECT_EQ(back.v4.w, e.v4.w);
    EXPECT_EQ(back.turn.x, e.turn.x);
    EXPECT_EQ(back.turn.w, e.turn.w);
    EXPECT_EQ(back.color.g, e.color.g);
    EXPECT_EQ(back.rect.height, e.rect.height);
    EXPECT_EQ(back.triple, e.triple);
    ASSERT_EQ(back.squads.size(), 2u);
    EXPECT_EQ(back.squads[0].tags, e.squads[0].tags);
    EXPECT_EQ(back.byMode.at(Mode::Run).hp, 3);
    EXPECT_EQ(back.byNumber, e.byNumber);
    EXPECT_EQ(back.effect.path, "Effects/Spark");
    // Compares pointers, not contents: the reference must resolve to the one cached record rather
    // than to a second copy of it.
    EXPECT_EQ(back.item, e.item);
    EXPECT_NE(json.find("\"mode\":\"Hide\""), std::string::npos);  // enums by name
}

// JSON has no infinities or NaN: they travel as "Infinity", "-Infinity" and "NaN", so a field
// holding one (an unbreakable joint's force) survives a save and a reload.
TEST_F(DataTest, NonFiniteNumbersRoundTripAsNamedStrings) {
    // Infinity goes through a double field and -Infinity and NaN through float components, so both
    // widths are covered.
    RegisterEverything();
    Everything e;
    e.precise = std::numeric_limits<double>::infinity();
    e.v2 = {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    const std::string json = JsonUtility::ToJson(e);
    // The opening quote is part of the search, so the text "-Infinity" written for v2.x cannot
    // satisfy it; the match has to come from precise.
    EXPECT_NE(json.find("\"Infinity\""), std::string::npos) << json;
    Everything back;
    std::string error;
    ASSERT_TRUE(JsonUtility::FromJson(json, back, &error)) << error << "\n" << json;
    EXPECT_EQ(back.precise, e.precise);
    EXPECT_EQ(back.v2.x, e.v2.x);
    // NaN compares unequal even to itself, so EXPECT_EQ cannot be used here.
    EXPECT_TRUE(std::isnan(back.v2.y));
    // Strings are not accepted freely in number fields: a word close to a special name is still an
    // error.
    EXPECT_FALSE(JsonUtility::FromJson(R"({"precise": "infinite"})", back, &error));
}

// Reading is all or nothing. In the first case "hp": 9 is valid and stands before the bad tag, yet
// hp must stay 5. The last case holds 3000000000, above the 32-bit maximum of 2147483647, and must
// be refused instead of wrapping to a negative number.
TEST_F(DataTest, JsonUtilityFailuresLeaveTheRecordAlone) {
    Stats s{5, 1.0f, {"keep"}};
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"hp": 9, "tags": [1]})", "JSON: /tags/0: expected string, got integer"},
        {R"({"hp": )", "malformed JSON"},
        {R"([1, 2])", "expected an object"},
        {R"({"hp": 3000000000})", "/hp: integer 3000000000 is out of range"},
    };
    // All cases share the same s, so a value that slipped through in one of them would also show
    // in the next.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(JsonUtility::FromJson(c.text, s, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(s.hp, 5);
        EXPECT_EQ(s.tags, std::vector<std::string>{"keep"});
    }
    // Outside data may carry more than the game reads; missing members keep their values.
    ASSERT_TRUE(JsonUtility::FromJson(R"({"hp": 6, "extra": {"deep": [1]}})", s));
    EXPECT_EQ(s.hp, 6);
    // The accepted text has no "armor", so the value set at the top of the test remains.
    EXPECT_FLOAT_EQ(s.armor, 1.0f);
}

// References are written relative to the component's tree. B is a child of A and can be named in
// the JSON; Outside is a separate root and cannot.
TEST_F(DataTest, ComponentJsonKeepsReferencesInsideItsTree) {
    Unit& a = tw.MakeProbe<Unit>("A");
    Unit& b = tw.MakeProbe<Unit>("B", &a.gameObject());
    Unit& outside = tw.MakeProbe<Unit>("Outside");
    a.label = "alpha";
    a.buddy = &b;
    a.target = &outside.gameObject();
    a.onFire = {engine::Binding::To(b, "Say", std::string("hi"))};
    const std::string json = JsonUtility::ToJson(a);

    // Created below A so that it shares a tree with B; the reference written from a can then be
    // found again from here.
    Unit& fresh = tw.MakeProbe<Unit>("Fresh", &a.gameObject());
    std::string error;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(json, fresh, &error)) << error;
    EXPECT_EQ(fresh.label, "alpha");
    EXPECT_EQ(fresh.buddy.get(), &b);
    EXPECT_FALSE(fresh.target);  // outside the tree: written as null
    engine::InvokeBindings(fresh.onFire, fresh);
    // The call log on b proves that both the binding's target and its string argument came through
    // the JSON.
    EXPECT_EQ(b.calls, std::vector<std::string>{"Say hi"});

    // "label" is valid and comes first, but the bad "count" rejects the whole text.
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(R"({"label": "z", "count": "x"})", fresh, &error));
    EXPECT_EQ(fresh.label, "alpha");  // nothing applied
}

// A registered name belongs to the first type that took it. Repeating the same pair is silent,
// while a different type under that name logs an error and leaves the existing entry as it was.
TEST_F(DataTest, RegistryRefusesANameTakenByAnotherType) {
    engine::log::Capture capture;
    auto& r = engine::Registry::Instance();
    r.Component<Unit>("Test.Unit");  // again, same type: ignored
    EXPECT_TRUE(capture.Lines().empty());
    r.Component<Mover>("Test.Unit");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "'Test.Unit' is already registered for another type"));
    // Still Unit after the refused Mover registration.
    EXPECT_EQ(r.Find("Test.Unit")->type(), std::type_index(typeid(Unit)));
    EXPECT_EQ(r.Find<Unit>()->FindField("label")->name, "label");
    EXPECT_EQ(tw.MakeProbe<Unit>("N").TypeName(), "Test.Unit");  // log lines use the game's name
}

// Deliberately registered nowhere in these tests, so that a field of this type has no description
// to be read by.
struct Orphan {
    int x = 0;
};
struct OrphanHolder {
    Orphan orphan;
};

TEST_F(DataTest, RegistryValidateNamesFieldsOfUnregisteredTypes) {
    // Registering a field of an unknown record type is accepted at this point; the gap is reported
    // by Validate, or by the first read that meets the field.
    engine::Registry::Instance().Record<OrphanHolder>("Test.OrphanHolder").Field("orphan", &OrphanHolder::orphan);
    engine::log::Capture capture;
    EXPECT_FALSE(engine::Registry::Instance().Validate());
    // The message names the holder and the field, so the place that needs the missing registration
    // can be found from the log.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Test.OrphanHolder.orphan: record type"));
    std::string error;
    OrphanHolder h;
    EXPECT_FALSE(JsonUtility::FromJson(R"({"orphan": {"x": 1}})", h, &error));
    EXPECT_NE(error.find("is not registered"), std::string::npos) << error;
}

}  // namespace
}  // namespace hf::test::data
