#pragma once
// Shared set-up of the render tests: a current test world with the render types registered, a
// fresh content folder to write material and template files into, and small object builders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/data/Registry.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Render.h"

namespace hf::test::render {

// A fresh content folder for one test; Content points at it while it lives.
class ContentFolder {
public:
    ContentFolder() : dir_("hf-render-test"), previous_(engine::Content::Root()) {
        engine::Content::SetRoot(dir_.path());
    }
    ~ContentFolder() { engine::Content::SetRoot(previous_); }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes TEXT to <root>/RELATIVE (folders made as needed).
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path p = std::filesystem::path(dir_.path()) / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    const std::string& root() const { return dir_.path(); }

private:
    engine::TempDir dir_;
    std::string previous_;
};

class RenderTest : public WorldTest {
protected:
    RenderTest() { engine::RegisterRenderTypes(engine::Registry::Instance()); }

    // An object at POSITION with a primitive mesh drawn by a mesh renderer.
    engine::MeshRenderer& MakeMesh(const char* name, engine::PrimitiveType type = engine::PrimitiveType::Cube,
                                   engine::GameObject* parent = nullptr,
                                   const engine::Vector3& position = engine::Vector3::zero) {
        engine::GameObject& go = tw.Make(name, parent);
        go.transform().set_localPosition(position);
        go.AddComponent<engine::MeshFilter>().SetPrimitive(type);
        return go.AddComponent<engine::MeshRenderer>();
    }

    ContentFolder content;
};

inline void ExpectNear(const engine::Vector3& got, const engine::Vector3& want, float eps, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

}  // namespace hf::test::render
