// Every JSON text loader of the engine meets the same broken inputs: a number beyond double's
// range, a number too large for the field it lands in, truncated text and a value of the wrong
// kind. Each must answer with its documented failure (null, false, built-in fallback) and name
// the file and, where there is one, the JSON path; none may throw.

#include <cctype>
#include <string>
#include <vector>

#include "DataTestTypes.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/JsonUtility.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"

namespace hf::test::data {
namespace {

using engine::log::Capture;
using engine::LogLevel;

// Selects the call in BadJsonTest::Run and the expected file name in FileOf. A new value needs a
// case in both, and an entry in Logs if it returns its error instead of logging it.
enum class Loader { Template, Scene, Record, CheckAll, FromJson, Overwrite, Layers, Material, Animator, Clips, Settings };

// One loader fed TEXT; '@' marks where the number under test goes and '$' is replaced by a name
// unique to the run (some loaders remember results by name for the whole process).
struct LoaderSpec {
    // Becomes part of the test name through CaseName, so it must stay unique even after every
    // character other than a letter or digit has turned into '_'.
    const char* what;
    Loader loader;
    const char* text;
    // Run checks two of these by value: 7 for the FromJson record's hp and 2 for the Overwrite
    // component's offset.y. Change them together.
    const char* good;       // a value the loader accepts at '@'
    // Valid JSON that a double can hold but the field cannot: 3000000000 exceeds a 32-bit int's
    // 2147483647, and 1e39 exceeds a float's maximum of about 3.4e38. AllCases leaves out the
    // TooLarge case when this is nullptr.
    const char* tooLarge;   // a number the field's type cannot hold (nullptr: the file has no numbers)
    const char* wrongType;  // a value of another kind
    // May contain '$' as well; the test fills in the run's name before searching for it.
    const char* path;       // the JSON path of '@' in messages
};

// The cases keep pointers into this table, so it has static lifetime. The second template entry
// uses 18446744073709551615, which is 2^64 - 1: cut down to 32 bits it becomes -1, a value that
// looks valid, so the range check must come before any narrowing.
const LoaderSpec kLoaders[] = {
    {"template int", Loader::Template, R"({"name": "A", "components": [{"type": "Test.Unit", "count": @}]})", "3",
     "3000000000", R"("three")", "/components/0/count"},
    {"template int that wraps", Loader::Template, R"({"components": [{"type": "Test.Unit", "count": @}]})", "3",
     "18446744073709551615", "[3]", "/components/0/count"},
    {"scene scale", Loader::Scene, R"({"objects": [{"name": "A", "scale": @}]})", "2", "1e39", R"("big")",
     "/objects/0/scale"},
    {"record file", Loader::Record, R"({"type": "Test.WeaponRec", "fields": {"damage": @}})", "4",
     "18446744073709551615", "true", "/fields/damage"},
    {"content check of a template", Loader::CheckAll, R"({"components": [{"type": "Test.Unit", "speed": @}]})",
     "1.5", "1e39", "null", "/components/0/speed"},
    {"JsonUtility record", Loader::FromJson, R"({"hp": @, "armor": 1})", "7", "1e12", R"("seven")", "/hp"},
    {"JsonUtility component", Loader::Overwrite, R"({"offset": [0, @, 0]})", "2", "-1e39", "{}", "/offset/1"},
    {"layers settings", Loader::Layers, R"({"layers": {"9": "Enemy"}, "tags": ["Ally", @]})", R"("Foe")", nullptr,
     "7", "/tags/1"},
    {"material int", Loader::Material, R"({"shader": "Lit", "renderQueue": @})", "2000", "3000000000", R"("high")",
     "/renderQueue"},
    {"material colour", Loader::Material, R"({"color": [1, @, 0]})", "0.5", "1e39", R"("red")", "/color/1"},
    {"animator int", Loader::Animator,
     R"({"parameters": [{"name": "n", "type": "Int", "default": @}], "layers": [{"states": [{"name": "A"}]}]})",
     "3", "3000000000", "2.5", "/parameters/0/default"},
    {"animator float", Loader::Animator, R"({"layers": [{"states": [{"name": "A", "length": 1, "speed": @}]}]})",
     "2", "1e39", "[]", "/layers/0/states/0/speed"},
    {"clip definitions", Loader::Clips, R"({"clips": {"$": {"synth": "beep", "length": 0.5, "tone": @}}})", "440",
     "1e39", R"("high")", "/clips/$/tone"},
    {"clip seed", Loader::Clips, R"({"clips": {"$": {"synth": "shot", "length": 0.2, "seed": @}}})", "7",
     "5000000000", "-1", "/clips/$/seed"},
    {"settings strings", Loader::Settings, R"({"key": "v", "other": @})", R"("w")", nullptr, "7", "'other'"},
};

// CaseName uses these values as indexes into its kInputs array, so both lists must keep the same
// order.
enum class Input { Good, BeyondDouble, TooLarge, Truncated, WrongType };

struct BadJsonCase {
    const LoaderSpec* spec;
    Input input;
};

std::string Replace(std::string s, char mark, const std::string& with) {
    // The search continues behind the inserted text, so a replacement that itself contains the
    // mark is not expanded again and the loop ends.
    for (std::size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + with.size()))
        s.replace(at, 1, with);
    return s;
}

// What a loader answered: whether it loaded, and the error it reported (logged or returned).
struct Answer {
    bool loaded = false;
    std::string error;
    // Errors handed back to the caller are not counted here, only those in the log. That separates
    // the two ways a loader may answer.
    std::size_t errorLines = 0;  // error lines logged
};

class BadJsonTest : public DataTest, public ::testing::WithParamInterface<BadJsonCase> {
protected:
    // Puts the text where the chosen loader looks for it, calls the loader and reduces its result
    // to an Answer. Loaders differ in what success means: a non-null pointer, true, an empty
    // problem list or a looked-up name.
    Answer Run(const LoaderSpec& spec, const std::string& name, const std::string& text) {
        // Must exist before the loader runs, or its error lines would be missed.
        Capture capture;
        Answer a;
        switch (spec.loader) {
            case Loader::Template:
                content.Write(name + ".json", text);
                a.loaded = engine::Resources::LoadTemplate(name) != nullptr;
                break;
            case Loader::Scene:
                content.Write("scenes/" + name + ".json", text);
                a.loaded = engine::LoadSceneInto(world, name);
                break;
            case Loader::Record:
                content.Write("records/" + name + ".json", text);
                a.loaded = engine::Assets::Load<WeaponRec>(name) != nullptr;
                break;
            case Loader::CheckAll: {
                content.Write(name + ".json", text);
                const std::vector<std::string> problems = engine::CheckAllContent();
                a.loaded = problems.empty();
                for (const std::string& p : problems) a.error += p + "\n";
                // A single mistake in the text must not be reported twice.
                EXPECT_LE(problems.size(), 1u);
                break;
            }
            case Loader::FromJson: {
                Stats stats;
                // Differs from the good value 7, so the check below can tell an applied text (7)
                // from an untouched record (5).
                stats.hp = 5;
                a.loaded = engine::JsonUtility::FromJson(text, stats, &a.error);
                EXPECT_EQ(stats.hp, a.loaded ? 7 : 5) << "a refused text leaves the record as it was";
                break;
            }
            case Loader::Overwrite: {
                Unit& unit = world.CreateGameObject("U").AddComponent<Unit>();
                // The text sets y to 2 and the other components to 0, so a y of 1 afterwards means
                // nothing was written.
                unit.offset = engine::Vector3(1, 1, 1);
                a.loaded = engine::JsonUtility::FromJsonOverwrite(text, unit, &a.error);
                EXPECT_FLOAT_EQ(unit.offset.y, a.loaded ? 2.0f : 1.0f) << "a refused text leaves the component as it was";
                break;
            }
            case Loader::Layers:
                content.Write("settings/layers.json", text);
                // There is no load result to test, so a name lookup stands in for it. In this spec
                // the bad value sits in "tags" while the layer entry is correct; a refused file
                // must still not supply Enemy, so the file counts as a whole.
                a.loaded = engine::Layers::NameToLayer("Enemy") == 9;
                EXPECT_EQ(engine::Layers::NameToLayer("Water"), 4) << "the built-in names stay";
                break;
            case Loader::Material:
                content.Write("materials/" + name + ".json", text);
                a.loaded = engine::Materials::Get(name) != nullptr;
                break;
            case Loader::Animator:
                content.Write("animators/" + name + ".animator", text);
                a.loaded = engine::AnimatorController::Load(name) != nullptr;
                break;
            case Loader::Clips:
                // All clips share one file, so the run's name goes inside the text as the clip's
                // key, through '$'.
                content.Write("audio/clips.synth", text);
                a.loaded = engine::AudioClips::Find(name) != nullptr;
                break;
            case Loader::Settings:
                content.Write("settings/" + name + ".json", text);
                // Takes a full file path, unlike the loaders above that get a name, hence the
                // content root in front.
                a.loaded = engine::settings::ReadStrings(content.root() + "/settings/" + name + ".json", &a.error)
                               .has_value();
                break;
        }
        // Log text is appended to whatever the loader returned in a.error, so the test can search
        // one string whichever way the error came.
        a.errorLines = capture.Count(LogLevel::Error);
        for (const auto& line : capture.Lines())
            if (line.level == LogLevel::Error) a.error += line.text + "\n";
        return a;
    }

    // The file name that messages of SPEC's loader start with ("JSON" for texts without a file).
    static std::string FileOf(const LoaderSpec& spec, const std::string& name) {
        // The result is looked for anywhere in the error text, so a path relative to the content
        // root also matches a message that holds the full path.
        switch (spec.loader) {
            case Loader::Template:
            case Loader::CheckAll: return name + ".json";
            case Loader::Scene: return "scenes/" + name + ".json";
            case Loader::Record: return "records/" + name + ".json";
            case Loader::FromJson:
            case Loader::Overwrite: return "JSON";
            case Loader::Layers: return "settings/layers.json";
            case Loader::Material: return "materials/" + name + ".json";
            case Loader::Animator: return "animators/" + name + ".animator";
            case Loader::Clips: return "audio/clips.synth";
            case Loader::Settings: return "settings/" + name + ".json";
        }
        // Reached by no listed enumerator; it gives the function a result on every path.
        return {};
    }

    // Loaders that answer by logging; the others hand their error to the caller.
    static bool Logs(Loader l) { return l != Loader::CheckAll && l != Loader::FromJson && l != Loader::Overwrite && l != Loader::Settings; }
};

// Builds the text for one loader and one kind of input, runs it, and checks the answer. Good input
// must load without an error line. Any other input must fail, name its file, and give either the
// JSON path or the words "malformed JSON".
TEST_P(BadJsonTest, RefusedWithoutThrowingAndNamedByFileAndPath) {
    const LoaderSpec& spec = *GetParam().spec;
    const Input input = GetParam().input;
    // Shared by all cases in the process, giving Bad1, Bad2 and so on. Without fresh names a
    // loader that remembers results could answer from an earlier case.
    static int runs = 0;
    const std::string name = "Bad" + std::to_string(++runs);
    const std::string good = Replace(Replace(spec.text, '@', spec.good), '$', name);
    std::string text;
    switch (input) {
        case Input::Good: text = good; break;
        case Input::BeyondDouble: text = Replace(Replace(spec.text, '@', "1e400"), '$', name); break;
        case Input::TooLarge: text = Replace(Replace(spec.text, '@', spec.tooLarge), '$', name); break;
        // Each spec text is one object whose closing brace is its last character, so the first
        // half can never be complete JSON.
        case Input::Truncated: text = good.substr(0, good.size() / 2); break;
        case Input::WrongType: text = Replace(Replace(spec.text, '@', spec.wrongType), '$', name); break;
    }

    // Declared outside because the assertion macro wraps its statement in a block of its own, and
    // the answer is needed after it.
    Answer a;
    ASSERT_NO_THROW(a = Run(spec, name, text)) << text;
    if (input == Input::Good) {
        EXPECT_TRUE(a.loaded) << text << "\n" << a.error;
        EXPECT_EQ(a.errorLines, 0u) << a.error;
        return;
    }
    EXPECT_FALSE(a.loaded) << text;
    // Exactly one line for a logging loader: silence would hide the failure, and several lines
    // would repeat it.
    EXPECT_EQ(a.errorLines, Logs(spec.loader) ? 1u : 0u) << a.error;
    EXPECT_NE(a.error.find(FileOf(spec, name)), std::string::npos) << a.error;
    // 1e400 is beyond double's range of about 1.8e308 and fails while parsing, as truncated text
    // does. No JSON path can be named then; the other two inputs parse and fail at a known value.
    const bool parsed = input == Input::TooLarge || input == Input::WrongType;
    const std::string where = parsed ? Replace(spec.path, '$', name) : std::string("malformed JSON");
    // For text that does not parse, the settings reader is held only to naming the file, not to
    // the "malformed JSON" wording.
    if (spec.loader != Loader::Settings || parsed) {
        EXPECT_NE(a.error.find(where), std::string::npos) << "expected " << where << " in:\n" << a.error;
    }
}

// Pairs each spec with each input. The 15 specs give 75 pairs, and the two without a tooLarge
// value drop one each, leaving 73.
std::vector<BadJsonCase> AllCases() {
    std::vector<BadJsonCase> out;
    for (const LoaderSpec& spec : kLoaders) {
        for (Input in : {Input::Good, Input::BeyondDouble, Input::TooLarge, Input::Truncated, Input::WrongType}) {
            if (in == Input::TooLarge && !spec.tooLarge) continue;
            out.push_back({&spec, in});
        }
    }
    return out;
}

// GoogleTest accepts only letters, digits and underscores here, so "template int" with
// BeyondDouble becomes "template_int_beyond_double".
std::string CaseName(const ::testing::TestParamInfo<BadJsonCase>& info) {
    static const char* const kInputs[] = {"good", "beyond_double", "too_large", "truncated", "wrong_type"};
    std::string n = std::string(info.param.spec->what) + "_" + kInputs[static_cast<int>(info.param.input)];
    // The cast to unsigned char is required: isalnum is undefined for negative values other than
    // EOF.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(EveryLoader, BadJsonTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace hf::test::data
