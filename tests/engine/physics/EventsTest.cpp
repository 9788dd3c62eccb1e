// Contact and trigger events: who hears them, in which order, and what they carry.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/platform/TempDir.h"
#include "engine/physics/PhysicsFixture.h"

namespace hf::test {
namespace {

using namespace engine;

// Writes "<object>.<event>:<other object>" to the test's log; keeps the last collision it heard.
class Recorder : public Component {
public:
    // Shared by all Recorders, so the entries of different objects keep their order relative to
    // each other. While it is null, nothing is recorded.
    inline static std::vector<std::string>* log = nullptr;
    Collision lastEnter;
    bool throwOnEnter = false;

    void FixedUpdate() override { Add("FixedUpdate", nullptr); }
    void OnCollisionEnter(const Collision& c) override {
        lastEnter = c;
        // Logged before the throw below, so a handler that fails still leaves its entry.
        Add("CollisionEnter", &c.collider());
        if (throwOnEnter) throw std::runtime_error("boom");
    }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", &c.collider()); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", &c.collider()); }
    void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", &other); }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", &other); }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", &other); }

private:
    void Add(const char* what, const Collider* other) {
        // Gives "Ball.CollisionEnter:Ground" when there is another object and plain
        // "Ball.FixedUpdate" when there is none.
        if (log) log->push_back(gameObject().name() + "." + what + (other ? ":" + other->gameObject().name() : ""));
    }
};

class EventsTest : public PhysicsTest {
protected:
    EventsTest() { Recorder::log = &entries; }
    // Runs before the entries and the base fixture are destroyed, so a Recorder called during
    // teardown can't write to a dead vector.
    ~EventsTest() override { Recorder::log = nullptr; }

    std::vector<std::string> entries;

    // Entries of one object, without its FixedUpdate lines, with runs of one entry squeezed to
    // "entry xN".
    std::vector<std::string> Of(const std::string& object) const {
        std::vector<std::string> out;
        int run = 0;
        for (const auto& e : entries) {
            // The dot is part of the prefix, so asking for "Ball" doesn't also return the entries
            // of a longer name such as "Ballast".
            if (e.rfind(object + ".", 0) != 0 || e.find("FixedUpdate") != std::string::npos) continue;
            // Compares by prefix because the last line may already carry a count. Three equal
            // entries go from "e" to "e x2" to "e x3", with run at 0, 1 and 2.
            if (!out.empty() && out.back().rfind(e, 0) == 0) {
                out.back() = e + " x" + std::to_string(++run + 1);
                continue;
            }
            run = 0;
            out.push_back(e);
        }
        return out;
    }

    // A 10 x 1 x 10 ground with its top at y = 0.
    BoxCollider& Ground() {
        BoxCollider& g = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
        g.gameObject().AddComponent<Recorder>();
        return g;
    }
    Rigidbody& Ball(const Vector3& at) {
        SphereCollider& s = Sphere("Ball", at, 0.5f);
        s.gameObject().AddComponent<Recorder>();
        Rigidbody& rb = Body(s.gameObject());
        rb.set_useGravity(true);
        return rb;
    }
};

TEST_F(EventsTest, CollisionEnterStayExitReachBothSidesAfterFixedUpdate) {
    Ground();
    // The ball's lowest point starts 0.5 above the ground, so it lands at about 3 m/s, well over
    // the 1 m/s checked below.
    Rigidbody& ball = Ball({0, 1.0f, 0});
    // Stops at the step that brings the first event, so no Stay has been logged yet and the end of
    // the log is the end of that step.
    for (int i = 0; i < 60 && Of("Ball").empty(); ++i) Steps(1);
    ASSERT_EQ(Of("Ball"), (std::vector<std::string>{"Ball.CollisionEnter:Ground"}));
    ASSERT_EQ(Of("Ground"), (std::vector<std::string>{"Ground.CollisionEnter:Ball"}));
    // In that step the events came after both objects' FixedUpdate.
    const auto enter = std::find(entries.begin(), entries.end(), "Ball.CollisionEnter:Ground");
    EXPECT_EQ(std::count(enter, entries.end(), "Ball.FixedUpdate"), 0);
    EXPECT_EQ(std::count(enter, entries.end(), "Ground.FixedUpdate"), 0);

    const Collision& hit = ball.GetComponent<Recorder>()->lastEnter;
    EXPECT_EQ(hit.gameObject().name(), "Ground");
    // The ground has a collider but no body, so there is none to report.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    ASSERT_GT(hit.contactCount(), 0);
    // The normal points toward the object that hears the event, so the ball gets +Y here and the
    // ground gets -Y in the next test.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_EQ(&hit.GetContact(0).thisCollider->gameObject(), &ball.gameObject());
    // The ground's velocity relative to the ball, which was coming down; the push is upward.
    EXPECT_GT(hit.relativeVelocity().y, 1.0f);
    EXPECT_GT(hit.impulse().y, 0.0f);

    Steps(5);
    EXPECT_EQ(Of("Ball"), (std::vector<std::string>{"Ball.CollisionEnter:Ground", "Ball.CollisionStay:Ground x5"}));
    // Moving the transform raises nothing by itself here; the Exit is looked for after the next
    // step.
    ball.transform().set_position({0, 5, 0});
    Steps(1);
    EXPECT_EQ(Of("Ball").back(), "Ball.CollisionExit:Ground");
    EXPECT_EQ(Of("Ground").back(), "Ground.CollisionExit:Ball");
}

TEST_F(EventsTest, GroundHearsTheBallWithItsBodyAndTheNormalTowardItself) {
    BoxCollider& ground = Ground();
    Rigidbody& ball = Ball({0, 0.6f, 0});
    for (int i = 0; i < 30 && Of("Ground").empty(); ++i) Steps(1);
    const Collision& c = ground.GetComponent<Recorder>()->lastEnter;
    EXPECT_EQ(c.rigidbody(), &ball);
    // When the other side has a body, the collision's transform is that body's.
    EXPECT_EQ(&c.transform(), &ball.transform());
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_LT(c.relativeVelocity().y, 0.0f);
}

TEST_F(EventsTest, TriggerEventsForABodyPassingThroughAndNoneForStaticPairs) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone.set_isTrigger(true);
    zone.gameObject().AddComponent<Recorder>();
    // A static collider inside the zone: static pairs raise nothing.
    Box("Statue", {0, 0, 0}, {0.5f, 0.5f, 0.5f}).gameObject().AddComponent<Recorder>();
    BoxCollider& mover = Box("Mover", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
    mover.gameObject().AddComponent<Recorder>();
    Rigidbody& rb = Body(mover.gameObject());
    rb.set_isKinematic(true);
    // Mover goes from x = -3 to 3 in steps of 0.5. The half widths add up to 1.25, so it overlaps
    // the zone from x = -1 to 1, the fourth to the eighth step, and is clear at 1.5.
    for (int i = 0; i < 12; ++i) {
        rb.MovePosition(mover.transform().position() + Vector3{0.5f, 0, 0});
        Steps(1);
    }
    // Mover also passes through the statue at x = 0, so this shows too that a kinematic body
    // raises no collision events with a static collider.
    EXPECT_EQ(Of("Statue"), std::vector<std::string>{});
    const auto zoneLog = Of("Zone");
    ASSERT_EQ(zoneLog.size(), 3u);
    EXPECT_EQ(zoneLog[0], "Zone.TriggerEnter:Mover");
    // The count is left open, but the "x" demands at least two Stays in a row.
    EXPECT_EQ(zoneLog[1].rfind("Zone.TriggerStay:Mover x", 0), 0u) << zoneLog[1];
    EXPECT_EQ(zoneLog[2], "Zone.TriggerExit:Mover");
    EXPECT_EQ(Of("Mover").front(), "Mover.TriggerEnter:Zone");
    EXPECT_EQ(Of("Mover").back(), "Mover.TriggerExit:Zone");
}

TEST_F(EventsTest, DisablingEndsPairsWithExitAndDestroyingEndsThemSilently) {
    BoxCollider& zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone.set_isTrigger(true);
    zone.gameObject().AddComponent<Recorder>();
    BoxCollider& a = Box("A", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    a.gameObject().AddComponent<Recorder>();
    Body(a.gameObject()).set_isKinematic(true);
    BoxCollider& b = Box("B", {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f});
    b.gameObject().AddComponent<Recorder>();
    Body(b.gameObject()).set_isKinematic(true);
    // Two steps give one Enter and one Stay, which is why the Stay expected below has no count.
    Steps(2);
    a.set_enabled(false);
    Destroy(b.gameObject());
    Steps(2);
    EXPECT_EQ(Of("A"), (std::vector<std::string>{"A.TriggerEnter:Zone", "A.TriggerStay:Zone", "A.TriggerExit:Zone"}));
    const auto zoneLog = Of("Zone");
    EXPECT_EQ(std::count(zoneLog.begin(), zoneLog.end(), "Zone.TriggerExit:A"), 1);
    EXPECT_EQ(std::count(zoneLog.begin(), zoneLog.end(), "Zone.TriggerExit:B"), 0);
    // Switching the zone to solid ends its trigger pairs too.
    a.set_enabled(true);
    // Lets the pair form again. Without this step the last check would just match the Exit from
    // the earlier disabling.
    Steps(1);
    zone.set_isTrigger(false);
    Steps(1);
    EXPECT_EQ(Of("A").back(), "A.TriggerExit:Zone");
}

TEST_F(EventsTest, CompoundChildrenReportThemselvesToTheirBodysObjectToo) {
    Ground();
    GameObject& body = Make("Body", {0, 0.3f, 0});
    body.AddComponent<Recorder>();
    Box("Left", {-2, 0.3f, 0}, {0.5f, 0.5f, 0.5f}, &body).gameObject().AddComponent<Recorder>();
    // Sits 1.7 higher than Left, so Left alone reaches the ground and the first contact can only
    // be its own.
    Box("Right", {2, 2.0f, 0}, {0.5f, 0.5f, 0.5f}, &body);
    Rigidbody& rb = Body(body);
    rb.set_useGravity(true);
    for (int i = 0; i < 30 && Of("Body").empty(); ++i) Steps(1);
    EXPECT_EQ(Of("Left"), std::vector<std::string>{"Left.CollisionEnter:Ground"});
    EXPECT_EQ(Of("Body"), std::vector<std::string>{"Body.CollisionEnter:Ground"});
    const Collision& c = body.GetComponent<Recorder>()->lastEnter;
    ASSERT_GT(c.contactCount(), 0);
    // The parent has no collider itself; thisCollider tells it which child was hit.
    EXPECT_EQ(c.GetContact(0).thisCollider->gameObject().name(), "Left");
    const auto ground = Of("Ground");
    ASSERT_FALSE(ground.empty());
    // The ground is told of the child collider it touched, not of the object that holds the body.
    EXPECT_EQ(ground.front(), "Ground.CollisionEnter:Left");
}

TEST_F(EventsTest, ProjectileSettingsAndTheLayerMatrixLetBodiesPass) {
    struct Case {
        const char* name;
        void (*setup)(Rigidbody&);
        bool events;
    };
    // Each setting lets the ball fall through, but only collisionResponse still reports the
    // contact: it drops the push and keeps the events.
    const Case cases[] = {
        {"detectCollisions", [](Rigidbody& rb) { rb.set_detectCollisions(false); }, false},
        {"collisionResponse", [](Rigidbody& rb) { rb.set_collisionResponse(false); }, true},
        {"layer matrix",
         [](Rigidbody& rb) {
             rb.gameObject().set_layer(9);
             Physics::IgnoreLayerCollision(9, 0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses the names Ball and Ground, so old entries would be counted as this
        // case's.
        entries.clear();
        BoxCollider& ground = Ground();
        Rigidbody& ball = Ball({0, 0.6f, 0});
        // Applied before the first step, so the ball never meets the ground under the default
        // settings.
        c.setup(ball);
        ball.set_velocity({0, -5, 0});
        // 30 steps of 0.02 s at 5 m/s cover 3 m even without gravity, taking the ball from 0.6 to
        // below -2 unless the ground stops it.
        Steps(30);
        EXPECT_LT(ball.transform().position().y, -2.0f);
        EXPECT_EQ(!Of("Ball").empty(), c.events);
        // Queries still see the ball.
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ball.transform().position() + Vector3{0, 0, -5}, Vector3::forward, hit, 10.0f,
                                     Physics::AllLayers));
        EXPECT_EQ(&hit.collider->gameObject(), &ball.gameObject());
        Destroy(ball.gameObject());
        Destroy(ground.gameObject());
        // Steps once after the two are destroyed, before the next case builds its own pair in the
        // same place.
        Steps(1);
    }
    // The pair was set as (9, 0) and is read as (0, 9), so order doesn't matter. Layer 8 shows
    // that its neighbour was left alone.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 8));
}

// A world's physics starts from the content's collision matrix; code can change it afterwards.
TEST_F(PhysicsTest, TheContentCollisionMatrixIsWhereAWorldStarts) {
    engine::TempDir dir("hf-physics-layers");
    std::filesystem::create_directories(std::filesystem::path(dir.path()) / "settings");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the content root points at it.
    std::ofstream(std::filesystem::path(dir.path()) / "settings" / "layers.json")
        << R"({"layers": {"27": "Projectile", "29": "Effect"},
               "collisionMatrix": {"ignore": [["Projectile", "Effect"], ["Effect", "Effect"]]}})";
    const std::string previous = engine::Content::Root();
    // Has to come before the first Physics call of this test, since the checks below expect the
    // matrix from this directory.
    engine::Content::SetRoot(dir.path());

    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(27, 29));
    // The file lists the pair once, and it must hold in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(29, 27));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(29, 29));
    // Projectile is ignored only against Effect; the file pairs Effect with itself but not
    // Projectile.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(27, 27));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 29));
    Physics::IgnoreLayerCollision(27, 29, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(27, 29));

    // The root is set through a static call and would carry over into later tests. The checks
    // above are all EXPECTs, so a failed one still reaches this line.
    engine::Content::SetRoot(previous);
}

TEST_F(EventsTest, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    // Only the ground's handler throws; the ball's must still run for the same contact.
    Ground().GetComponent<Recorder>()->throwOnEnter = true;
    Ball({0, 0.55f, 0});
    // Has to exist before the steps, because the error is logged while they run.
    log::Capture capture;
    for (int i = 0; i < 30 && Of("Ball").empty(); ++i) Steps(1);
    EXPECT_EQ(Of("Ball"), std::vector<std::string>{"Ball.CollisionEnter:Ground"});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace hf::test
