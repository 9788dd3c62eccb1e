// Materials: shared content materials against per-renderer instances, property slots and their
// aliases, texture offsets, material files and named textures.

#include <vector>

#include "RenderTest.h"
#include "engine/data/Instantiate.h"

namespace hf::test::render {
namespace {

using engine::Color;
using engine::Material;
using engine::Materials;
using engine::Vector2;

class MaterialTest : public RenderTest {
protected:
    // A material's name is its path below materials/ without the extension, so these become
    // "Enemy" and "Sky/Day". They are written before each test body, ahead of the first lookup by
    // name.
    void SetUp() override {
        content.Write("materials/Enemy.json", R"({"shader": "Lit", "color": [0.2, 0.4, 0.6]})");
        content.Write("materials/Sky/Day.json",
                      R"({"shader": "Sky", "mainTexture": "Sky/Day", "mainTextureOffset": [0.1, 1]})");
    }
};

TEST_F(MaterialTest, InstancesStayOnTheirRendererWhileSharedChangesReachEveryone) {
    Material* enemy = Materials::Get("Enemy");
    ASSERT_NE(enemy, nullptr);
    engine::MeshRenderer& a = MakeMesh("A");
    engine::MeshRenderer& b = MakeMesh("B");
    a.set_sharedMaterial(enemy);
    b.set_sharedMaterial(enemy);

    // The first call to material() copies the shared material and puts the copy in the renderer's
    // slot, which is why sharedMaterial() answers the copy from then on.
    Material* own = a.material();
    ASSERT_NE(own, enemy);
    EXPECT_EQ(own->name(), "Enemy (Instance)");
    EXPECT_EQ(own->color(), enemy->color()) << "an instance starts as a copy";
    EXPECT_EQ(a.material(), own) << "one instance per renderer, made on first access";
    EXPECT_EQ(a.sharedMaterial(), own);
    own->set_color(Color::red);
    EXPECT_EQ(enemy->color(), Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(b.sharedMaterial(), enemy);

    // The shared material changes after the copy was taken, so b, which still points at it, turns
    // green while a stays red.
    enemy->set_color(Color::green);
    EXPECT_EQ(b.sharedMaterial()->color(), Color::green);
    EXPECT_EQ(a.material()->color(), Color::red);

    // A clone shares the original's instance until it asks for its own.
    engine::MeshRenderer* clone = engine::Instantiate(a);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->sharedMaterial(), own);
    // The clone holds the same pointer as the original but does not count it as its own instance,
    // so asking for one copies again. The copy is taken from a's red instance, not from the green
    // shared material.
    Material* cloneOwn = clone->material();
    EXPECT_NE(cloneOwn, own);
    EXPECT_EQ(cloneOwn->color(), Color::red);

    // Assigning a shared material ends the instance; the next access copies afresh. (The old
    // instance is held here so that its address cannot be reused.)
    const auto oldInstance = own->shared_from_this();
    a.set_sharedMaterial(enemy);
    Material* second = a.material();
    EXPECT_NE(second, own);
    // Green rather than the colour in the file: the new copy is taken from the shared material's
    // current state.
    EXPECT_EQ(second->color(), Color::green);
}

TEST_F(MaterialTest, EmptySlotsAndSeveralSlots) {
    engine::MeshRenderer& r = MakeMesh("Bare");
    EXPECT_EQ(r.sharedMaterial(), nullptr);
    // Asking an empty slot for its material creates a white "Lit" one instead of answering null,
    // so callers of material() can set properties at once; sharedMaterial() does report the empty
    // slot as null.
    Material* made = r.material();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->shader(), "Lit");
    EXPECT_EQ(made->color(), Color::white);

    auto glass = Material::Create("Transparent", "Glass");
    r.set_sharedMaterials({Materials::Get("Enemy"), glass.get(), nullptr});
    // The null entry counts as a slot.
    EXPECT_EQ(r.materialCount(), 3);
    // Makes an instance for every slot in one go and keeps them in the slots. The second call and
    // the shared list therefore return the same pointers, with no further copies.
    const std::vector<Material*> own = r.materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[1]->name(), "Glass (Instance)");
    EXPECT_EQ(own[2]->name(), "");  // a new default material for the empty slot
    EXPECT_EQ(r.materials(), own);
    EXPECT_EQ(r.sharedMaterials(), own);
}

TEST_F(MaterialTest, RendererSharesOwnershipOfWhatItHolds) {
    engine::MeshRenderer& r = MakeMesh("R");
    auto temp = Material::Create();
    Material* raw = temp.get();
    // The setter takes a raw pointer but joins the ownership of the shared handle behind it. After
    // the handle is dropped, the slot is what keeps the material alive.
    r.set_sharedMaterial(raw);
    temp.reset();
    EXPECT_EQ(r.sharedMaterial(), raw) << "the renderer shares ownership, so the material lives on";
    EXPECT_EQ(r.sharedMaterial()->shader(), "Lit");
}

TEST_F(MaterialTest, PropertiesByNameWithMainSlotAliases) {
    auto m = Material::Create("Lit");
    // A "Lit" material reports its main colour and texture slots before anything is assigned;
    // other names count as properties only once something has set them.
    EXPECT_TRUE(m->HasProperty("_Color"));
    EXPECT_TRUE(m->HasProperty("_BaseMap"));
    EXPECT_FALSE(m->HasProperty("_Distortion"));
    // Unset properties answer neutral values.
    EXPECT_EQ(m->GetFloat("_Distortion"), 0.0f);
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color::clear);
    // The neutral scale is one, not zero, since a zero scale would squeeze the whole texture to a
    // single point.
    EXPECT_EQ(m->GetTextureScale("_BumpMap"), Vector2::one);
    EXPECT_EQ(m->GetTexture("_BumpMap"), nullptr);

    m->SetFloat("_Distortion", 1.25f);
    m->SetInt("_Mode", 3);
    m->SetColor("_BaseColor", Color::yellow);
    m->SetVector("_Wind", {1, 2, 3, 4});
    EXPECT_FLOAT_EQ(m->GetFloat("_Distortion"), 1.25f);
    EXPECT_EQ(m->GetInt("_Mode"), 3);
    EXPECT_EQ(m->color(), Color::yellow) << "_BaseColor and _Color are one slot";
    EXPECT_EQ(m->GetVector("_Wind"), engine::Vector4(1, 2, 3, 4));

    engine::Texture* skin = engine::Textures::Get("Weapons/Sniper_100");
    ASSERT_NE(skin, nullptr);
    // The version is read just before the texture is assigned, so the later comparison shows that
    // this one assignment raised it. Only growth is checked, not the size of the step.
    const auto before = m->version();
    m->SetTexture("_BaseMap", skin);
    EXPECT_EQ(m->mainTexture(), skin) << "_BaseMap and _MainTex are one slot";
    EXPECT_EQ(m->GetTexture("_MainTex"), skin);
    EXPECT_GT(m->version(), before);
    m->SetTexture("_MainTex", "");
    EXPECT_EQ(m->mainTexture(), nullptr);

    auto copy = Material::Instantiate(*m);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Distortion"), 1.25f);
    EXPECT_EQ(copy->shader(), m->shader());
    // Writing to the copy must leave the source at 1.25, which shows that the two do not share
    // their property values.
    copy->SetFloat("_Distortion", 0);
    EXPECT_FLOAT_EQ(m->GetFloat("_Distortion"), 1.25f);
}

// The level sets the sky dome's offset by vision mode; a scroller moves a track's texture each
// frame. Offsets live with the slot, texture or not, and never touch the scale.
TEST_F(MaterialTest, TextureOffsetsPerSlot) {
    Material* sky = Materials::Get("Sky/Day");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->mainTextureOffset(), Vector2(0.1f, 1.0f));
    // Written under one alias and read under the other, so the offset must be stored with the slot
    // and not with the name used.
    sky->SetTextureOffset("_MainTex", {0.42f, 1.0f});
    EXPECT_EQ(sky->GetTextureOffset("_BaseMap"), Vector2(0.42f, 1.0f));
    EXPECT_EQ(sky->mainTextureScale(), Vector2::one);
    EXPECT_EQ(Materials::Get("Sky/Day")->mainTextureOffset(), Vector2(0.42f, 1.0f)) << "one shared material";

    auto track = Material::Create();
    // Setting an offset is enough to create the property, even though the slot has no texture yet.
    track->SetTextureOffset("_Tracks", {0, 2.5f});
    EXPECT_TRUE(track->HasProperty("_Tracks"));
    EXPECT_EQ(track->GetTexture("_Tracks"), nullptr);
    track->SetTexture("_Tracks", "Vehicles/Track");
    EXPECT_EQ(track->GetTextureOffset("_Tracks"), Vector2(0, 2.5f)) << "assigning a texture keeps the offset";
    EXPECT_EQ(sky->mainTexture(), engine::Textures::Get("Sky/Day"));
}

TEST_F(MaterialTest, MaterialFilesLoadEveryMemberOnceAndRefuseBadOnes) {
    // One file uses each kind of member, so a loader that skips one of them fails on a value
    // below.
    content.Write("materials/Props/Barrel.json", R"({
        "shader": "Lit", "color": "#FF660080", "mainTexture": "Props/Barrel",
        "mainTextureScale": [2, 3], "renderQueue": 2450,
        "floats": {"_Smoothness": 0.2}, "colors": {"_EmissionColor": [1, 0.5, 0]},
        "vectors": {"_Wind": [0, 1, 0, 2]}, "textures": {"_BumpMap": "Props/Barrel_N"}})");
    Material* barrel = Materials::Get("Props/Barrel");
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->name(), "Props/Barrel");
    // The hex pairs are red, green, blue and alpha: FF is 255 / 255 = 1, 66 is 102 / 255 = 0.4, 00
    // is 0 and 80 is 128 / 255.
    EXPECT_EQ(barrel->color(), Color(1.0f, 0.4f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(barrel->mainTexture()->name(), "Props/Barrel");
    EXPECT_EQ(barrel->mainTextureScale(), Vector2(2, 3));
    EXPECT_EQ(barrel->renderQueue(), 2450);
    EXPECT_FLOAT_EQ(barrel->GetFloat("_Smoothness"), 0.2f);
    // The file gives three numbers, and a missing alpha becomes 1.
    EXPECT_EQ(barrel->GetColor("_EmissionColor"), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(barrel->GetVector("_Wind"), engine::Vector4(0, 1, 0, 2));
    EXPECT_EQ(barrel->GetTexture("_BumpMap")->name(), "Props/Barrel_N");
    // A second lookup returns the same object, so edits made through one pointer are seen by
    // everyone who asks by name.
    EXPECT_EQ(Materials::Get("Props/Barrel"), barrel);
    // The list comes back sorted and holds paths with their folders, including the file written in
    // this test.
    EXPECT_EQ(Materials::List(), (std::vector<std::string>{"Enemy", "Props/Barrel", "Sky/Day"}));

    struct Case {
        const char* text;
        const char* message;
    };
    // Each message begins with the path of the offending member inside the JSON, down to entries
    // such as /floats/_Smoothness. A misspelt member is refused rather than ignored, so a typing
    // slip cannot quietly leave a default in place.
    const std::vector<Case> cases = {
        {R"({"colour": [1, 0, 0]})", "/colour: unknown member 'colour'"},
        {R"({"color": [1, 0]})", "/color: expected a colour"},
        {R"({"color": "#GG0000"})", "/color: colour '#GG0000' has a non-hex digit"},
        {R"({"renderQueue": 2000.5})", "/renderQueue: expected an integer"},
        {R"({"floats": {"_Smoothness": "high"}})", "/floats/_Smoothness: expected a number"},
        {R"({"vectors": {"_Wind": [0, 1, 0]}})", "/vectors/_Wind: expected an array of 4 numbers"},
        {R"({"textures": []})", "/textures: expected an object"},
        {R"(["Lit"])", "/: a material file is an object"},
        {R"({"shader": "Lit",})", "malformed JSON"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A failed parse returns null and explains itself through the error argument, which must
        // name the file as well as the member.
        EXPECT_EQ(Materials::FromJson(c.text, "Bad", "Bad.json", &error), nullptr) << c.text;
        EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }

    content.Write("materials/Broken.json", R"({"color": "red"})");
    engine::log::Capture capture;
    EXPECT_EQ(Materials::Get("Broken"), nullptr);
    EXPECT_EQ(Materials::Get("Missing"), nullptr);
    // One error for the file that does not parse and one for the file that does not exist. Find on
    // a missing name then answers null and leaves the count at 2.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains("materials/Broken.json: /color"));
    EXPECT_EQ(Materials::Find("Missing"), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u) << "Find is quiet";
}

TEST_F(MaterialTest, NamedTexturesAreOneObjectPerNameWhicheverKindAsksForThem) {
    engine::Texture* picture = engine::Textures::Get("Weapons/Sniper_100");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(engine::Textures::Get("Weapons/Sniper_100"), picture);
    EXPECT_NE(dynamic_cast<engine::Texture2D*>(picture), nullptr);
    // Getting a picture by name does not load its pixels, so layout code cannot rely on this
    // width.
    EXPECT_EQ(picture->width(), 0) << "the window knows a named picture's size";

    engine::RenderTexture* preview = engine::Textures::GetRenderTexture("RenderTextures/Store");
    ASSERT_NE(preview, nullptr);
    // Asking through the general lookup must find the render texture made just before, not create
    // a plain picture under the same name.
    EXPECT_EQ(engine::Textures::Get("RenderTextures/Store"), preview);
    EXPECT_EQ(preview->width(), engine::RenderTexture::kDefaultRenderTextureSize);

    engine::log::Capture capture;
    // The name lacks the required prefix, so the request is refused with an error and null.
    EXPECT_EQ(engine::Textures::GetRenderTexture("Store"), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "render texture names start with"));
    EXPECT_EQ(engine::Textures::Get(""), nullptr);

    auto made = engine::Texture2D::Create(2, 2, "Swatch");
    made->SetPixel(1, 0, Color::red);
    EXPECT_EQ(made->GetPixel(1, 0), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(made->GetPixel(0, 0), engine::Color32(255, 255, 255, 255)) << "first set fills with white";
    // Coordinates outside the 2 x 2 picture are clamped: 9 becomes 1 and -3 becomes 0, which is
    // the red pixel.
    EXPECT_EQ(made->GetPixel(9, -3), made->GetPixel(1, 0)) << "clamped to the edges";
    // A 2 x 2 texture needs four pixels, so an array of three is reported as an error.
    made->SetPixels(std::vector<engine::Color32>(3));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "width x height"));
}

// The game's own material files (the content folder of the source tree).
TEST(AuthoredMaterialsTest, EveryMaterialFileLoads) {
    // Capturing starts before the files are listed and loaded, so errors from either step are
    // counted at the end.
    engine::log::Capture capture;
    const std::vector<std::string> names = Materials::List();
    // With no names the loop below would check nothing and the test would pass, so an empty list
    // stops it here and shows the folder searched.
    ASSERT_FALSE(names.empty()) << "no materials below " << engine::Content::Root();
    for (const std::string& name : names) {
        const Material* m = Materials::Get(name);
        ASSERT_NE(m, nullptr) << name;
        EXPECT_EQ(m->name(), name);
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace hf::test::render
