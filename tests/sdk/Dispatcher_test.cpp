/*
 * Pins down when posted callbacks run: at a later frame, in order of due time, and regardless of a
 * neighbour that throws. Each test makes its own world, posts lambdas that leave a trace in local
 * variables, then steps frames and looks at the trace.
 */
#include "sdk/Dispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace sdk {
namespace {

using hf::test::SdkWorld;

TEST(DispatcherTest, NeverRunsInsideTheCallOrTheSameFrame) {
    SdkWorld sw;
    Dispatcher& d = sw.services().dispatcher();
    std::vector<std::string> log;
    d.Post([&] { log.push_back("a"); });
    EXPECT_TRUE(log.empty());
    sw.Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    // Posted from inside a callback: waits for the frame after.
    d.Post([&] { d.Post([&] { log.push_back("inner"); }); });
    // Runs only the outer callback. The log keeps its single entry, because the inner one has just
    // been queued.
    sw.Frames(1);
    EXPECT_EQ(log.size(), 1u);
    sw.Frames(1);
    EXPECT_EQ(log.back(), "inner");
}

TEST(DispatcherTest, DelaysRunOnRealTimeInDueThenPostingOrder) {
    SdkWorld sw;
    Dispatcher& d = sw.services().dispatcher();
    std::vector<std::string> log;
    // A full-screen ad stops the game; its callbacks must still come.
    engine::Time::set_timeScale(0.0f);
    d.Post([&] { log.push_back("late"); }, 1.0);
    d.Post([&] { log.push_back("early-1"); }, 0.5);
    d.Post([&] { log.push_back("early-2"); }, 0.5);
    // A negative delay counts as none: posted last, it still runs first, at the next frame.
    d.Post([&] { log.push_back("bad-delay"); }, -3.0);
    sw.Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"bad-delay"});
    sw.RunFor(1.1f);
    // Due time decides first, so "late" comes last although it was posted first. The two callbacks
    // due at 0.5 keep their posting order.
    EXPECT_EQ(log, (std::vector<std::string>{"bad-delay", "early-1", "early-2", "late"}));
    EXPECT_EQ(d.pending(), 0u);
}

TEST(DispatcherTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    SdkWorld sw;
    Dispatcher& d = sw.services().dispatcher();
    engine::log::Capture capture;
    bool ran = false;
    d.Post([] { throw std::runtime_error("boom"); });
    // Posted after the throwing callback, so it runs only if the queue goes on past the exception.
    d.Post([&] { ran = true; });
    sw.Frames(1);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace sdk
