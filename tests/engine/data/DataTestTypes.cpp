/*
 * Describes the test enum, records and components to the engine's registry and gives tests a
 * temporary content root to write files into. While a ContentFolder lives, the engine's loaders
 * read from its directory; its destructor puts the previous root back. Type names in the written
 * JSON resolve only after RegisterTestTypes has run. UnitAt then fetches components from the trees
 * that tests load or clone.
 */
#include "DataTestTypes.h"

namespace hf::test::data {

using engine::Registry;

void RegisterTestTypes() {
    Registry& r = Registry::Instance();
    // Test.Unit stands for the whole set: if it is present, an earlier call has registered
    // everything below.
    if (r.Find("Test.Unit")) return;
    r.Enum<Mode>("Test.Mode", {{"Idle", Mode::Idle}, {"Run", Mode::Run}, {"Hide", Mode::Hide}});
    r.Record<Stats>("Test.Stats").Field("hp", &Stats::hp).Field("armor", &Stats::armor).Field("tags", &Stats::tags);
    r.Record<ItemRec>("Test.ItemRec").Field("id", &ItemRec::id).Field("price", &ItemRec::price);
    r.Record<WeaponRec>("Test.WeaponRec")
        .Base<ItemRec>()
        .Field("zoom", &WeaponRec::zoom)
        .Field("damage", &WeaponRec::damage);
    r.Record<ArmorRec>("Test.ArmorRec").Base<ItemRec>().Field("health", &ArmorRec::health);
    r.Component<Unit>("Test.Unit")
        .Field("label", &Unit::label)
        .Field("count", &Unit::count)
        .Field("speed", &Unit::speed)
        .Field("mode", &Unit::mode)
        .Field("offset", &Unit::offset)
        .Field("tint", &Unit::tint)
        .Field("stats", &Unit::stats)
        .Field("target", &Unit::target)
        .Field("buddy", &Unit::buddy)
        .Field("group", &Unit::group)
        .Field("onFire", &Unit::onFire)
        .Field("effect", &Unit::effect)
        .Field("item", &Unit::item)
        .Field("table", &Unit::table)
        .Method("Ping", &Unit::Ping)
        .Method("Hit", &Unit::Hit)
        .Method("Say", &Unit::Say)
        .Method("Aim", &Unit::Aim)
        .Method("Fail", &Unit::Fail)
        .Method("Blink", &Unit::Blink);
    r.Component<Fragile>("Test.Fragile").Property("value", &Fragile::value, &Fragile::set_value);
    r.Component<Mover>("Test.Mover").Field("speed", &Mover::speed).Field("anchor", &Mover::anchor).Method("Hit", &Mover::Hit);
}

ContentFolder::ContentFolder() : dir_("hf-data-test"), previous_(engine::Content::Root()) {
    engine::Content::SetRoot(dir_.path());
}

ContentFolder::~ContentFolder() { engine::Content::SetRoot(previous_); }

void ContentFolder::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path p = std::filesystem::path(dir_.path()) / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

Unit* UnitAt(engine::GameObject& root, const std::string& path) {
    engine::Transform* t = path.empty() ? &root.transform() : root.transform().Find(path);
    return t ? t->gameObject().GetComponent<Unit>() : nullptr;
}

}  // namespace hf::test::data
