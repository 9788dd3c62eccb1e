// Vehicles and the enemy rocket: the fixed damage per hit and its colour bands, the part rows and
// the smoke, the explosion that kills nearby enemies and stops the vehicle exactly once, and the
// rocket that counts its explosion for the weapon in use.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/data/PlayerData.h"
#include "core/startup/GameTypes.h"
#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Registry.h"
#include "engine/kits/CarAIDriver.h"
#include "engine/kits/CarController.h"
#include "engine/kits/TrafficAIDriver.h"
#include "engine/kits/TrafficWheel.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/hits/Hit_Car.h"
#include "gameplay/hits/Hit_DifferentCar.h"
#include "gameplay/hits/Hit_Rocket.h"
#include "gameplay/killcam/AsActionCamera.h"

using Behaviours::WeaponType;
using Datas::PlayerData;

namespace {

class VehicleHitsTest : public hf::test::BattleTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(UseGameContent());
        // The sniper rifle is the weapon in use unless a test changes it, which is why the rocket
        // tests below read the sniper's explosion count.
        mode = WeaponType::SniperRifle;
    }
    void TearDown() override { RestoreContent(); }

    // A marker whose material colour the vehicle sets.
    engine::GameObject& Marker(engine::GameObject& parent) {
        engine::GameObject& marker = tw.Make("Arrow", &parent);
        marker.transform().set_localPosition({0.0f, 3.0f, 0.0f});
        auto& renderer = marker.AddComponent<engine::MeshRenderer>();
        // The renderer is given a plain pointer, so the fixture holds the owning one in materials_
        // for as long as the test runs.
        materials_.push_back(engine::Material::Create());
        renderer.set_sharedMaterial(materials_.back().get());
        return marker;
    }
    static engine::Color MarkerColour(const engine::GameObject& marker) {
        return marker.GetComponent<engine::MeshRenderer>()->material()->color();
    }
    // A loose part of VEHICLE: a kinematic body with a trigger collider.
    engine::Rigidbody& Part(engine::GameObject& vehicle, const std::string& name) {
        engine::GameObject& go = tw.Make(name, &vehicle);
        go.transform().set_localPosition({0.0f, 1.0f, 0.0f});
        auto& body = go.AddComponent<engine::Rigidbody>();
        // Kinematic stands for "still attached" in these tests: a part that the vehicle sheds is
        // switched to non-kinematic.
        body.set_isKinematic(true);
        go.AddComponent<engine::BoxCollider>().set_isTrigger(true);
        return body;
    }
    // A car of the car kit at POSITION with an outline; a marker and one part per row when DRESSED.
    Hit_Car& Car(const engine::Vector3& position, bool dressed = true) {
        engine::GameObject& go = tw.Make("Car");
        go.transform().set_position(position);
        go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
        go.AddComponent<engine::BoxCollider>().set_size({2.0f, 1.5f, 4.0f});
        go.AddComponent<engine::Outline>();
        go.AddComponent<engine::CarController>();
        go.AddComponent<engine::CarAIDriver>();
        auto& car = go.AddComponent<Hit_Car>();
        car.explosionFX = engine::TemplateRef("Prefabs/Effects/Explosion");
        car.smokeFX = engine::TemplateRef("Prefabs/Effects/Dust");
        if (dressed) {
            car.arrow = &Marker(go);
            const char* names[] = {"Mirror", "Door", "Hood"};
            for (int row = 0; row < 3; ++row) {
                // Each row gets a single part, so the number of shed parts equals the number of
                // rows that have come off.
                car.bodyPart.carParts[static_cast<std::size_t>(row)].rigidbody = {&Part(go, names[row])};
                car.bodyPart.carParts[static_cast<std::size_t>(row)].force = {4.0f, 6.0f};
            }
        }
        return car;
    }
    template <class Z>
    void Shoot(Z& zone) {
        // The bullet carries a damage of 1, yet the vehicles below lose ten for it, which shows
        // that their loss per hit is fixed and not taken from the bullet.
        zone.OnHit(HitOn(zone, zone.transform().position()), StillBullet(1));
    }

    std::vector<std::shared_ptr<engine::Material>> materials_;
};

TEST_F(VehicleHitsTest, CarLosesTenPerHitThroughItsColourBandsAndExplodesOnTheEleventh) {
    auto& car = Car({0.0f, 0.0f, 30.0f});
    tw.Frames(1);
    auto* outline = car.GetComponent<engine::Outline>();
    EXPECT_EQ(outline->color(), Hit_Car::kOrange);
    engine::GameObject& marker = *car.arrow;
    engine::Rigidbody* parts[3];
    // The parts are remembered here because the test follows them after they have left the car.
    for (int row = 0; row < 3; ++row) {
        parts[row] = car.bodyPart.carParts[static_cast<std::size_t>(row)].rigidbody[0].get();
    }
    // The marker's own colour is kept for the first row of the table: the hit that leaves 90 does
    // not recolour it yet.
    const engine::Color untouched = MarkerColour(marker);

    // Health after the hit, then the outline and marker colours and how many rows have come off.
    const struct {
        int health;
        engine::Color outline, marker;
        int rowsOff;
    } hits[] = {
        {90, Hit_Car::kOrange, untouched, 0},        {80, Hit_Car::kOrange, Hit_Car::kGreen, 1},
        {70, Hit_Car::kOrange, Hit_Car::kGreen, 1},  {60, Hit_Car::kOrange, Hit_Car::kGreen, 1},
        {50, Hit_Car::kOrange, Hit_Car::kGreen, 1},  {40, Hit_Car::kOrange, Hit_Car::kGreen, 1},
        {30, Hit_Car::kYellow, Hit_Car::kYellow, 2}, {20, Hit_Car::kYellow, Hit_Car::kYellow, 2},
        {10, Hit_Car::kRed, Hit_Car::kRed, 3},       {0, Hit_Car::kRed, Hit_Car::kRed, 3},
    };
    engine::GameObject* smoke = nullptr;
    for (const auto& h : hits) {
        Shoot(car);
        ASSERT_EQ(car.health, h.health);
        EXPECT_EQ(outline->color(), h.outline) << "at " << h.health;
        EXPECT_EQ(MarkerColour(marker), h.marker) << "at " << h.health;
        for (int row = 0; row < 3; ++row) {
            // With rowsOff at 1, row 0 must be loose while rows 1 and 2 are still kinematic, so
            // rows come off in order from the first.
            EXPECT_EQ(parts[row]->isKinematic(), row >= h.rowsOff) << "row " << row << " at " << h.health;
        }
        // The smoke object is noted at the hit that starts it and compared after the tenth hit, so
        // a second smoke started in a later band would show.
        if (h.health == 80) smoke = car.smokeInstance();
        EXPECT_FALSE(car.exploded());
    }
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(car.smokeInstance(), smoke) << "the smoke starts once";
    // Five hits land between 80 and 40, all in the band of the first row; a row shed again on each
    // of them would make this list longer than three.
    EXPECT_EQ(car.bodyPartDestroyList.size(), 3u) << "each row comes off once";
    EXPECT_TRUE(marker.activeSelf());

    // The tenth hit left the health at exactly 0 without an explosion, so it takes a value below
    // zero to set it off.
    Shoot(car);  // -10
    EXPECT_TRUE(car.exploded());
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(car.carController->enabled());
    EXPECT_FALSE(car.carAI->enabled());
    EXPECT_FALSE(outline->enabled());
    ASSERT_NE(car.explosionInstance(), nullptr);
    // There is one hit marker for each of the eleven hits, the last one included.
    EXPECT_EQ(markers.size(), 11u);
    EXPECT_FLOAT_EQ(markers.back(), Hit_Car::kHitMarkerSeconds);

    // The parts it shed go with the vehicle.
    engine::Ref<engine::GameObject> shed(&parts[0]->gameObject());
    car.gameObject().SetActive(false);
    // Destroyed objects go at the end of a frame, so one has to pass before the Ref is read.
    tw.Frames(1);
    EXPECT_FALSE(shed);
}

// The marker decides whether the bands have any effect: without one, ten hits down to 0 change no
// outline colour, shed no part and start no smoke. The health still falls, so the eleventh hit
// explodes the car as usual.
TEST_F(VehicleHitsTest, CarWithoutMarkerShowsNothingButStillExplodesAfterElevenHits) {
    auto& car = Car({0.0f, 0.0f, 30.0f}, false);
    engine::Rigidbody& part = Part(car.gameObject(), "Door");
    car.bodyPart.carParts[0].rigidbody = {&part};
    car.bodyPart.carParts.resize(1);  // fewer rows than bands: nothing is read past them
    tw.Frames(1);
    for (int i = 0; i < 10; ++i) Shoot(car);
    EXPECT_EQ(car.GetComponent<engine::Outline>()->color(), Hit_Car::kOrange);
    EXPECT_TRUE(part.isKinematic());
    EXPECT_EQ(car.smokeInstance(), nullptr);
    // With one row left, 2 is past the end and -1 is before the start. Both calls must return
    // without touching the remaining part.
    car.CarParts(2);
    car.CarParts(-1);
    EXPECT_TRUE(part.isKinematic());
    EXPECT_FALSE(car.exploded());
    Shoot(car);
    EXPECT_TRUE(car.exploded());
}

TEST_F(VehicleHitsTest, CarExplosionKillsEnemiesWithinFiveMetresOnceAndHoldsTheVictory) {
    auto& cam = tw.Make("KillCam").AddComponent<AsActionCamera>();
    auto& car = Car({0.0f, 0.0f, 30.0f});
    // The lower health is set before the first frame, when the car copies it to saveHealth. Two
    // hits are then enough: 10 to 0, then to -10.
    car.health = 10;
    // The car is at x = 0, so this soldier is 3 m away, inside the blast, and the next one is 9 m
    // away, outside it.
    hf::test::Soldier near = MakeSoldier({3.0f, 0.0f, 30.0f});
    hf::test::Soldier far = MakeSoldier({9.0f, 0.0f, 30.0f});
    engine::GameObject& crate = tw.Make("Crate");
    crate.transform().set_position({-2.0f, 0.0f, 30.0f});
    // The crate is kinematic at 2 m and belongs to nobody, so its release shows that the blast
    // also throws loose bodies that are not enemies.
    crate.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    crate.AddComponent<engine::BoxCollider>();
    tw.Frames(1);
    EXPECT_EQ(car.saveHealth, 10);

    Shoot(car);  // 0: not yet
    EXPECT_FALSE(car.exploded());
    Shoot(car);  // -10
    ASSERT_TRUE(car.exploded());
    EXPECT_TRUE(cam.showVictory);
    EXPECT_FALSE(crate.GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(crate.transform().parent(), nullptr);
    EXPECT_TRUE(car.GetComponent<engine::Rigidbody>()->isKinematic()) << "the wreck stays put";
    EXPECT_FALSE(car.GetComponent<engine::BoxCollider>()->enabled());
    // The bound is one-sided: the soldier has lost at least the blast's damage, and losing more is
    // accepted too.
    EXPECT_LE(near.damage->hp, 100 - Hit_Car::kEnemyDamage);
    EXPECT_EQ(far.damage->hp, 100);
    tw.Frames(2);

    // A soldier who walks in afterwards is not killed by later hits on the wreck.
    cam.showVictory = false;
    // He stands 2 m from the wreck, well inside the range that hurt the near soldier. His full
    // health therefore shows that neither another hit nor a direct ExplodeCar call sets off a
    // second explosion.
    hf::test::Soldier late = MakeSoldier({2.0f, 0.0f, 30.0f});
    tw.Frames(1);
    Shoot(car);
    car.ExplodeCar();
    EXPECT_FALSE(cam.showVictory);
    EXPECT_EQ(late.damage->hp, 100);

    // Thrown debris and the wreck are cleaned away after 10 s.
    engine::Ref<engine::GameObject> crateRef(&crate);
    engine::Ref<engine::GameObject> wreck(&car.gameObject());
    // At 60 frames a second, 601 frames is just over ten seconds.
    tw.Frames(601);
    EXPECT_FALSE(crateRef);
    EXPECT_FALSE(wreck);
}

TEST_F(VehicleHitsTest, TrafficVehicleTurnsRedBelowAQuarterAndDelaysTheNextCover) {
    engine::GameObject& go = tw.Make("Truck");
    go.transform().set_position({0.0f, 0.0f, 30.0f});
    go.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    go.AddComponent<engine::BoxCollider>().set_size({2.5f, 2.5f, 6.0f});
    auto* outline = &go.AddComponent<engine::Outline>();
    go.AddComponent<engine::TrafficAIDriver>();
    go.AddComponent<engine::TrafficWheel>();
    auto& truck = go.AddComponent<Hit_DifferentCar>();
    truck.explosionFX = engine::TemplateRef("Prefabs/Effects/Explosion");
    engine::GameObject& marker = Marker(go);
    truck.arrow = &marker;
    // Four metres from the truck, near enough to be caught when it explodes.
    hf::test::Soldier near = MakeSoldier({0.0f, 0.0f, 34.0f});
    tw.Frames(1);
    // The test never sets these two; the truck has found the driver and the wheel component on its
    // own object by the end of the first frame.
    ASSERT_TRUE(truck.carAI);
    ASSERT_TRUE(truck.carController);
    const engine::Color start = outline->color();

    // Where the car turns yellow at 30, the traffic vehicle stays orange and green there and goes
    // straight to red at 20, the first step of ten below a quarter of its 100.
    const struct {
        int health;
        engine::Color outline, marker;
    } hits[] = {{90, Hit_DifferentCar::kOrange, Hit_DifferentCar::kGreen},
                {50, Hit_DifferentCar::kOrange, Hit_DifferentCar::kGreen},
                {40, Hit_DifferentCar::kOrange, Hit_DifferentCar::kGreen},  // between the bands: unchanged
                {30, Hit_DifferentCar::kOrange, Hit_DifferentCar::kGreen},
                {20, Hit_DifferentCar::kRed, Hit_DifferentCar::kRed}};
    (void)start;
    // Each row shoots until the health has come down to its value, so the steps need not be one
    // hit apart: 90 to 50 takes four hits, 50 to 40 takes one.
    for (const auto& h : hits) {
        while (truck.health > h.health) Shoot(truck);
        EXPECT_EQ(outline->color(), h.outline) << "at " << h.health;
        EXPECT_EQ(MarkerColour(marker), h.marker) << "at " << h.health;
    }
    while (truck.health >= 0) Shoot(truck);
    // The loop above goes on through 0, since the truck, like the car, explodes when its health is
    // below zero: 20, 10, 0, -10.
    EXPECT_TRUE(truck.exploded());
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(truck.carAI->enabled());
    EXPECT_FALSE(truck.carController->enabled());
    // The explosion also reaches the battle's manager, which is told to wait before the next cover
    // and how long to count.
    EXPECT_TRUE(Manager().delayShow);
    EXPECT_FLOAT_EQ(Manager().delayCounter, Hit_DifferentCar::kDelayedReturnCounter);
    ASSERT_NE(truck.explosionInstance(), nullptr);
    // The truck stands at y = 0, so the effect is placed one metre above its origin.
    EXPECT_NEAR(truck.explosionInstance()->transform().position().y, 1.0f, 1e-4f);
    EXPECT_LE(near.damage->hp, 100 - Hit_DifferentCar::kEnemyDamage);
}

// The hand-built vehicles above are replaced by the game's own templates here, so a template that
// lost its arrow, a part reference or a row is caught.
TEST_F(VehicleHitsTest, VehicleTemplatesShedTheirPartsAndExplode) {
    engine::GameObject* carGo = engine::Instantiate(engine::TemplateRef("Prefabs/Vehicles/EnemyCar"),
                                                    {0.0f, 0.0f, 30.0f}, engine::Quaternion::identity);
    // At 20 m from the car the truck is out of reach of the car's blast, so its own eleven hits
    // are what brings it down.
    engine::GameObject* truckGo = engine::Instantiate(engine::TemplateRef("Prefabs/Vehicles/TrafficTruck"),
                                                      {20.0f, 0.0f, 30.0f}, engine::Quaternion::identity);
    ASSERT_NE(carGo, nullptr);
    ASSERT_NE(truckGo, nullptr);
    auto* car = carGo->GetComponent<Hit_Car>();
    auto* truck = truckGo->GetComponent<Hit_DifferentCar>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(truck, nullptr);
    tw.Frames(1);
    ASSERT_TRUE(car->arrow);
    ASSERT_TRUE(truck->arrow);
    ASSERT_EQ(car->bodyPart.carParts.size(), 3u);
    for (const auto& row : car->bodyPart.carParts) {
        // An empty row or a dead reference would not fail by itself; the vehicle would simply shed
        // less.
        ASSERT_FALSE(row.rigidbody.empty());
        for (const auto& part : row.rigidbody) ASSERT_TRUE(part);
    }
    for (int i = 0; i < 10; ++i) Shoot(*car);
    // The three rows of the template hold five parts between them, and all have come off by the
    // tenth hit, before the explosion.
    EXPECT_EQ(car->bodyPartDestroyList.size(), 5u);
    EXPECT_NE(car->smokeInstance(), nullptr);
    EXPECT_FALSE(car->exploded());
    Shoot(*car);
    EXPECT_TRUE(car->exploded());
    for (int i = 0; i < 11; ++i) Shoot(*truck);
    EXPECT_TRUE(truck->exploded());
}

class RocketTest : public VehicleHitsTest {
protected:
    // The health is set before the first frame, so it is also the value the rocket returns to when
    // it is used again. Gravity is off, so the rocket holds its place and the blast position can
    // be compared exactly.
    Hit_Rocket& Rocket(float health) {
        engine::GameObject& go = tw.Make("EnemyRocket");
        go.transform().set_position({0.0f, 2.0f, 15.0f});
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.set_useGravity(false);
        go.AddComponent<engine::SphereCollider>();
        auto& rocket = go.AddComponent<Hit_Rocket>();
        rocket.health = health;
        rocket.radius = 3.0f;
        rocket.radiusexp = 6.0f;
        rocket.explosionPower = 50.0f;
        rocket.explosionEffects = {engine::TemplateRef("Prefabs/Effects/Explosion")};
        return rocket;
    }
    // Unlike the vehicles, the rocket loses the damage the bullet carries, so it is a parameter
    // here.
    void ShootWith(Hit_Rocket& rocket, int damage) {
        rocket.OnHit(HitOn(rocket, rocket.transform().position()), StillBullet(damage));
    }
};

TEST_F(RocketTest, ShotDownRocketThrowsWhatIsNearOnceAndItsPiecesReturnWithThePool) {
    auto& rocket = Rocket(30.0f);
    engine::GameObject& shelf = tw.Make("Shelf");
    engine::GameObject& piece = tw.Make("Piece", &shelf);
    // The piece is 1 m from the rocket, inside its radius of 3, while its shelf stays at the
    // origin.
    piece.transform().set_position({1.0f, 2.0f, 15.0f});
    piece.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    auto& pieceCollider = piece.AddComponent<engine::BoxCollider>();
    rocket.pieceParent = &shelf;
    tw.Frames(1);
    EXPECT_TRUE(rocket.rb->freezeRotation());

    ShootWith(rocket, 20);
    EXPECT_FALSE(rocket.exploded());
    // Health goes from 30 to 10 with the first shot and to -10 with this one.
    ShootWith(rocket, 20);
    ASSERT_TRUE(rocket.exploded());
    EXPECT_EQ(rocket.explosionPos, engine::Vector3(0.0f, 2.0f, 15.0f));
    EXPECT_FALSE(piece.GetComponent<engine::Rigidbody>()->isKinematic());
    // The blast turns the piece's collider into a trigger, the opposite of what the barrier does
    // with its planks.
    EXPECT_TRUE(pieceCollider.isTrigger());
    ASSERT_TRUE(rocket.explosionFX);
    EXPECT_EQ(rocket.explosionFX->transform().parent(), nullptr);
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 1);
    // The list is measured before the next shot, so that a second blast adding to it would show.
    const std::size_t thrown = rocket.explodedObj.size();

    ShootWith(rocket, 20);  // already down: no second blast or count
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 1);
    EXPECT_EQ(rocket.explodedObj.size(), thrown);

    // Half a second of flight moves the piece away, so that its return below is a real change.
    tw.Frames(30);
    // Switching the rocket off is how it goes back to its pool, and this is the moment it hands
    // things back: the piece is put under pieceParent at local zero, not at the place it was
    // thrown from, and made kinematic again.
    rocket.gameObject().SetActive(false);
    EXPECT_EQ(piece.transform().parent(), &shelf.transform());
    EXPECT_EQ(piece.transform().localPosition(), engine::Vector3::zero);
    EXPECT_TRUE(piece.GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_NE(rocket.transform().parent(), &shelf.transform()) << "the rocket stays with its pool";
    EXPECT_FALSE(rocket.explosionFX);

    // Back from the pool: whole again, nothing remembered from the last flight.
    rocket.gameObject().SetActive(true);
    EXPECT_TRUE(rocket.explodedObj.empty());
    EXPECT_FLOAT_EQ(rocket.health, 30.0f);
    // The health is back at 30, so 40 is enough in one shot. The count going up to 2 shows that
    // the exploded state was cleared along with the health.
    ShootWith(rocket, 40);
    EXPECT_TRUE(rocket.exploded());
    EXPECT_EQ(PlayerData::SniperExplosionShotCount(), 2);
}

TEST_F(RocketTest, ExplosionCountsForTheWeaponInUseAndNoneInTheCockpit) {
    const struct {
        WeaponType weapon;
        // The four counts are running totals, because nothing resets them between rows. Each of
        // the first four weapons adds one to its own count and leaves the others; the two cockpit
        // rows repeat the row before them, so those explosions are not counted.
        int assault, sniper, grenade, machine;
    } cases[] = {{WeaponType::AssaultRifle, 1, 0, 0, 0},
                 {WeaponType::SniperRifle, 1, 1, 0, 0},
                 {WeaponType::GrenadeLauncher, 1, 1, 1, 0},
                 {WeaponType::MachineGun, 1, 1, 1, 1},
                 {WeaponType::CockpitRocket, 1, 1, 1, 1},
                 {WeaponType::CockpitMachine, 1, 1, 1, 1}};
    for (const auto& c : cases) {
        mode = c.weapon;
        auto& rocket = Rocket(10.0f);
        tw.Frames(1);
        // Ten damage against ten health leaves exactly 0, and the rocket explodes, where a vehicle
        // would still be standing.
        ShootWith(rocket, 10);
        EXPECT_TRUE(rocket.exploded());
        EXPECT_EQ(PlayerData::AssaultExplosionShotCount(), c.assault);
        EXPECT_EQ(PlayerData::SniperExplosionShotCount(), c.sniper);
        EXPECT_EQ(PlayerData::GrenadeExplosionShotCount(), c.grenade);
        EXPECT_EQ(PlayerData::MachineExplosionShotCount(), c.machine);
        // Each rocket is removed, with a frame for it to go, before the next one is made at the
        // same place.
        engine::Destroy(rocket.gameObject());
        tw.Frames(1);
    }
}

}  // namespace
