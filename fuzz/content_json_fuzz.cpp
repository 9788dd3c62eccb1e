// Fuzz target for the JSON content loader: each input is written as a template file, a scene file
// and a record file of a content folder that holds the game's real content beside it (so an input
// may name real templates, records and every registered game type), and each goes through the
// loader a designer's file goes through. A load either succeeds or fails with a message that
// names the file; nothing may throw, crash or leak. The input is also read as a string table
// (its set file and its one language file).
//
// Every input gets a fresh template loader and a fresh record cache, so what one input loaded or
// failed to load is not remembered for the next, and memory stays flat over a long run. The
// loader's own classes are used for that, as the engine's data tests do.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "core/media/StringTable.h"
#include "core/startup/GameTypes.h"
#include "data/Store.h"
#include "data/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "FuzzInput";

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

std::string g_root;

// A folder for the fuzzed files: the real content's folders linked in, except the three the
// input is written into, which hold links to the real entries beside the input.
void MakeContentRoot(const fs::path& real) {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path root = base / ("hoverfire-fuzz-content-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(real)) {
        const std::string name = entry.path().filename().string();
        if (name == "scenes" || name == "records") {
            fs::create_directories(root / name);
            for (const auto& inner : fs::directory_iterator(entry.path()))
                fs::create_symlink(inner.path(), root / name / inner.path().filename());
        } else {
            fs::create_symlink(entry.path(), root / name);
        }
    }
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "records");
    g_root = root.string();
}

void Write(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(g_root + "/" + relative, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A failed load names the file it read.
void CheckFailure(const std::string& error, const std::string& file) {
    Check(!error.empty());
    Check(error.find(file) != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetConsoleEnabled(false);
    const char* source = std::getenv("HF_SOURCE_DIR");
    const fs::path real = source ? fs::path(source) / "content" : fs::current_path() / "content";
    if (!fs::is_directory(real)) {
        std::fprintf(stderr, "content_json_fuzz: no content folder at %s (set HF_SOURCE_DIR)\n", real.c_str());
        std::exit(2);
    }
    MakeContentRoot(real);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(g_root, ec);
    });
    engine::Content::SetRoot(g_root);
    Managers::RegisterGameTypes(engine::Registry::Instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Write(std::string(kName) + ".json", data, size);
    Write(std::string("scenes/") + kName + ".json", data, size);
    Write(std::string("records/") + kName + ".json", data, size);

    {
        engine::TemplateLoader loader(engine::TemplateLoader::Global().options());
        std::string error;
        if (!loader.Load(kName, error)) CheckFailure(error, std::string(kName) + ".json");
        error.clear();
        if (!loader.LoadScene(kName, error)) CheckFailure(error, std::string("scenes/") + kName + ".json");
    }
    {
        std::string error;
        if (!engine::LoadRecord(kName, error)) CheckFailure(error, std::string("records/") + kName + ".json");
        engine::DataStore& store = engine::DataStore::Get();
        store.assets = std::make_unique<engine::AssetCache>();
        store.graveyard.clear();
    }
    {
        const std::string text(reinterpret_cast<const char*>(data), size);
        (void)Localization::StringTableSet::FromJson(kName, text, {{"en", text}});
    }
    return 0;
}
