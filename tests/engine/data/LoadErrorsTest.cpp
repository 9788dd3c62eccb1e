// Bad content is refused as a whole, with an error that names the file and the JSON path.

#include <string>
#include <utility>
#include <vector>

#include "DataTestTypes.h"
#include "engine/core/Log.h"

namespace hf::test::data {
namespace {

using engine::Assets;
using engine::Resources;

// Feeds broken templates, scenes and records to the loaders and checks that each one is refused
// with the expected error and leaves the world as it was. A table row holds the files to write,
// the kind of loader to call, the name to load and the message to look for. The parameterized test
// writes the files into the fixture's content folder, starts a log capture, calls the loader
// chosen by the kind, then searches the captured lines and counts the world's objects. A separate
// test asks twice for the same failed template. Files have to be in place before the first load,
// because a failure is remembered.
enum class Kind { Template, Scene, Record };

// One row of the table. The files are pairs of a path relative to the content root and the text to
// put there; an empty list is how a row tests a file that does not exist.
struct BadCase {
    // Serves as the printed parameter and as the source of the test's name, so it has to stay
    // unique among the rows even after its spaces and punctuation become underscores.
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    Kind kind;
    const char* load;      // template path, scene name or record path
    // Searched for within the logged lines, so a row may give just a fragment, as the template
    // that contains itself does.
    const char* expected;  // "<file>: <JSON path>: <message start>"
};

// A template with one Unit whose fields are FIELDS (JSON members), and a child "Child".
std::string UnitTemplate(const std::string& fields) {
    // The comma is added only when there are fields: with "" the component must close right after
    // its type, or Good.json would itself be malformed and the override rows would fail for the
    // wrong reason. The Unit is the first component of the root, which is why the rows' paths
    // begin with /components/0.
    return R"({"name": "Root", "components": [{"type": "Test.Unit")" + (fields.empty() ? "" : ", " + fields) +
           R"(}], "children": [{"name": "Child"}]})";
}

// In the expected paths a list element appears as its index and an empty key as nothing between
// two slashes. The tags ["ok", 7] fail at the second element, giving /stats/tags/1, and the
// override entry for "" gives /overrides//Test.Unit/label. Rows with two files also fix which one
// is blamed: a fault written in Parts/Broken.json names that file, while a bad override of the
// valid Good.json names the outer Bad.json.
const std::vector<BadCase> kBadCases = {
    {"unknown component type",
     {{"Bad.json", R"({"children": [{"name": "A", "components": [{"type": "No.Such"}]}]})"}},
     Kind::Template, "Bad", "Bad.json: /children/0/components/0/type: unknown type 'No.Such'"},
    {"unknown field", {{"Bad.json", UnitTemplate(R"("nope": 1)")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/nope: unknown field 'nope' of Test.Unit"},
    {"unknown object member", {{"Bad.json", R"({"name": "A", "colour": 1})"}}, Kind::Template, "Bad",
     "Bad.json: /colour: unknown member 'colour'"},
    {"string for an integer", {{"Bad.json", UnitTemplate(R"("count": "three")")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/count: expected integer, got string"},
    {"fraction for an integer", {{"Bad.json", UnitTemplate(R"("count": 2.5)")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/count: expected integer"},
    {"wrong element inside a nested record",
     {{"Bad.json", UnitTemplate(R"("stats": {"hp": 3, "tags": ["ok", 7]})")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/stats/tags/1: expected string, got integer"},
    {"vector of the wrong length", {{"Bad.json", UnitTemplate(R"("offset": [1, 2])")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/offset: expected [x, y, z]"},
    {"bad colour text", {{"Bad.json", UnitTemplate(R"("tint": "#12345G")")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/tint: colour '#12345G' has a non-hex digit"},
    {"unknown enum member", {{"Bad.json", UnitTemplate(R"("mode": "Fly")")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/mode: 'Fly' is not a member of Test.Mode"},
    {"dangling reference", {{"Bad.json", UnitTemplate(R"("target": {"ref": "Child/Missing"})")}}, Kind::Template,
     "Bad", "Bad.json: /components/0/target: reference 'Child/Missing' names no object"},
    {"reference to an object without the component",
     {{"Bad.json", UnitTemplate(R"("buddy": {"ref": "Child"})")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/buddy: 'Child' has no"},
    {"reference element inside a list",
     {{"Bad.json", UnitTemplate(R"("group": [{"ref": ""}, {"ref": "Nobody"}])")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/group/1: reference 'Nobody' names no object"},
    {"missing template in a template field",
     {{"Bad.json", UnitTemplate(R"("effect": {"template": "Effects/None"})")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/effect: template 'Effects/None'"},
    {"missing template instance", {{"Bad.json", R"({"children": [{"prefab": "Parts/None"}]})"}}, Kind::Template,
     "Bad", "Bad.json: /children/0/prefab: template 'Parts/None' does not load"},
    {"error inside an instanced template names that template's file",
     {{"Bad.json", R"({"children": [{"prefab": "Parts/Broken"}]})"},
      {"Parts/Broken.json", UnitTemplate(R"("speed": true)")}},
     Kind::Template, "Bad", "Parts/Broken.json: /components/0/speed: expected number, got boolean"},
    {"template that contains itself", {{"Loop.json", R"({"children": [{"prefab": "Loop"}]})"}}, Kind::Template,
     "Loop", "contains an instance of itself"},
    {"override of a missing object",
     {{"Bad.json", R"({"prefab": "Good", "overrides": {"Nope": {"active": false}}})"},
      {"Good.json", UnitTemplate("")}},
     Kind::Template, "Bad", "Bad.json: /overrides/Nope: override path 'Nope' names no object"},
    {"override of a missing component",
     {{"Bad.json", R"({"prefab": "Good", "overrides": {"Child": {"Test.Unit": {"count": 1}}}})"},
      {"Good.json", UnitTemplate("")}},
     Kind::Template, "Bad", "Bad.json: /overrides/Child/Test.Unit: the object has no Test.Unit component"},
    {"override value of the wrong type",
     {{"Bad.json", R"({"prefab": "Good", "overrides": {"": {"Test.Unit": {"label": 5}}}})"},
      {"Good.json", UnitTemplate("")}},
     Kind::Template, "Bad", "Bad.json: /overrides//Test.Unit/label: expected string, got integer"},
    {"component of an unknown type added by an override",
     {{"Bad.json", R"({"prefab": "Good", "overrides": {"Child": {"components": [{"type": "No.Such"}]}}})"},
      {"Good.json", UnitTemplate("")}},
     Kind::Template, "Bad", "Bad.json: /overrides/Child/components/0/type: unknown type 'No.Such'"},
    {"added children that are not a list",
     {{"Bad.json", R"({"prefab": "Good", "overrides": {"Child": {"children": {"name": "X"}}}})"},
      {"Good.json", UnitTemplate("")}},
     Kind::Template, "Bad", "Bad.json: /overrides/Child/children: expected array of objects, got object"},
    {"binding to a method nobody has",
     {{"Bad.json", UnitTemplate(R"("onFire": [{"target": "", "method": "Nope"}])")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/onFire/0/method: no component of the target has a method 'Nope'"},
    {"binding argument of the wrong type",
     {{"Bad.json", UnitTemplate(R"("onFire": [{"method": "Hit", "arg": "hard"}])")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/onFire/0/arg: expected number, got string"},
    {"binding argument to a method without one",
     {{"Bad.json", UnitTemplate(R"("onFire": [{"method": "Ping", "arg": 1}])")}}, Kind::Template, "Bad",
     "Bad.json: /components/0/onFire/0/arg: method 'Ping' takes no argument"},
    {"unknown tag", {{"Bad.json", R"({"tag": "Nemesis"})"}}, Kind::Template, "Bad",
     "Bad.json: /tag: unknown tag 'Nemesis'"},
    {"unknown layer name", {{"Bad.json", R"({"layer": "Lava"})"}}, Kind::Template, "Bad",
     "Bad.json: /layer: unknown layer 'Lava'"},
    {"layer out of range", {{"Bad.json", R"({"layer": 32})"}}, Kind::Template, "Bad",
     "Bad.json: /layer: layer 32 is outside 0..31"},
    {"the Transform listed as a component", {{"Bad.json", R"({"components": [{"type": "Transform"}]})"}},
     Kind::Template, "Bad", "Bad.json: /components/0/type: every object has its Transform"},
    {"malformed JSON", {{"Bad.json", R"({"name": "A", )"}}, Kind::Template, "Bad", "Bad.json: malformed JSON"},
    {"missing template file", {}, Kind::Template, "Nowhere", "Nowhere.json: no such template"},
    {"scene with an unknown member", {{"scenes/S.json", R"({"objects": [], "lights": []})"}}, Kind::Scene, "S",
     "scenes/S.json: /lights: unknown member 'lights' of a scene"},
    {"scene reference to a missing root",
     {{"scenes/S.json",
       R"({"objects": [{"name": "A", "components": [{"type": "Test.Unit", "target": {"ref": "B/C"}}]}]})"}},
     Kind::Scene, "S", "scenes/S.json: /objects/0/components/0/target: reference 'B/C' names no object"},
    {"missing scene", {}, Kind::Scene, "Nothing", "scenes/Nothing.json: no such scene"},
    {"record of an unknown type", {{"records/R.json", R"({"type": "No.Rec", "fields": {}})"}}, Kind::Record, "R",
     "records/R.json: /type: unknown type 'No.Rec'"},
    {"record with a wrong field value",
     {{"records/R.json", R"({"type": "Test.WeaponRec", "fields": {"damage": "lots"}})"}}, Kind::Record, "R",
     "records/R.json: /fields/damage: expected integer, got string"},
    {"record with an unknown field",
     {{"records/R.json", R"({"type": "Test.WeaponRec", "fields": {"weight": 3}})"}}, Kind::Record, "R",
     "records/R.json: /fields/weight: unknown field 'weight' of Test.WeaponRec"},
    {"record of another type than asked",
     {{"records/R.json", R"({"type": "Test.ArmorRec", "fields": {}})"}}, Kind::Record, "R",
     "records/R.json: /type: asset 'R' is a Test.ArmorRec, not a Test.WeaponRec"},
    {"asset field naming a missing asset", {{"Bad.json", UnitTemplate(R"("item": {"asset": "Items/None"})")}},
     Kind::Template, "Bad", "Bad.json: /components/0/item: asset 'Items/None'"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadCase. Without it a failing test would show its parameter as a dump of bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

// DataTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base. GoogleTest builds a new fixture for each row,
// which is why so many rows can reuse the name Bad.json without seeing each other's files.
class LoadErrorsTest : public DataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LoadErrorsTest, RefusedWithFileAndJsonPath) {
    const BadCase& c = GetParam();
    for (const auto& [file, text] : c.files) content.Write(file, text);
    // Started after the files are written and just before the load, so the lines examined below
    // are those of the load.
    engine::log::Capture capture;
    // Taken as a baseline instead of assuming zero, so anything the fixture put in the world
    // cancels out.
    const std::size_t objectsBefore = world.AllObjects().size();
    // Refusal looks different by loader: templates and records come back as null, a scene load
    // returns false.
    switch (c.kind) {
        case Kind::Template: EXPECT_EQ(Resources::LoadTemplate(c.load), nullptr); break;
        case Kind::Scene: EXPECT_FALSE(engine::LoadSceneInto(world, c.load)); break;
        // Asks for a WeaponRec whatever the file holds. That is what makes the Test.ArmorRec row
        // fail: its record is well formed, but of the wrong type for this request.
        case Kind::Record: EXPECT_EQ(Assets::Load<WeaponRec>(c.load), nullptr); break;
    }
    // On a failure the last logged line is printed beside the expected one. The empty check is
    // needed because back() on an empty vector is undefined.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.expected))
        << c.what << "\nexpected: " << c.expected << "\nlogged: "
        << (capture.Lines().empty() ? std::string("nothing") : capture.Lines().back().text);
    // Matters most for scenes, which are loaded straight into this world: the row whose object A
    // has a reference to the missing B/C must not leave A behind.
    EXPECT_EQ(world.AllObjects().size(), objectsBefore) << "nothing is created from bad content";
}

// The generator passed last names each test after its row instead of its index, so a single case
// can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(BadContent, LoadErrorsTest, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "layer out of range" becomes layer_out_of_range. The cast is needed
                             // because isalnum is undefined for negative char values.
                             for (const char* p = info.param.what; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A failed template is remembered: asking again does not re-read the file (fixing the file on disk
// needs a new content root), and the error is reported again each time.
TEST_F(DataTest, FailedTemplateStaysFailedAndKeepsReporting) {
    // A name has to be text, so the number 5 makes the first load fail.
    content.Write("Bad.json", R"({"name": 5})");
    engine::log::Capture capture;
    EXPECT_EQ(Resources::LoadTemplate("Bad"), nullptr);
    // Valid text now stands under the same name. A second load that read the disk would succeed,
    // so the null below shows that the remembered failure was used.
    content.Write("Bad.json", R"({"name": "Fine"})");
    EXPECT_EQ(Resources::LoadTemplate("Bad"), nullptr);
    // One error from each request. A count of 1 would mean that the second caller got null with no
    // reason in the log.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace hf::test::data
