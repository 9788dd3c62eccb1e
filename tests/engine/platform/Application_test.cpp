/*
 * Checks the process-wide application state: version and platform, the persistent data folder,
 * opened URLs and the status flags, and also the temporary folder helper these tests lean on. The
 * state is static, so the fixture resets it before and after each test to keep one test's settings
 * out of the next. The folder tests point environment variables into a temporary directory, ask
 * for the path and then look on disk for the result. Scoped guards put the environment back
 * afterwards.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempDir.h"

namespace engine {
namespace {

// Sets an environment variable for the scope, restoring the old value (or absence) after.
class EnvVar {
public:
    // A null value removes the variable, while an empty string sets it to empty. The old value is
    // copied first because setenv may invalidate the pointer getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // Guards on the same variable must end in reverse order of creation, or an outer value is
    // restored too early.
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, VersionAndPlatform) {
    // regex_match has to cover the whole string, so "1.2" or "1.2.3-beta" would fail.
    EXPECT_TRUE(std::regex_match(Application::version(), std::regex(R"(\d+\.\d+\.\d+)")))
        << Application::version();
    EXPECT_EQ(Application::platformName(), "Linux");
}

TEST_F(ApplicationTest, DefaultDataFolderFollowsTheEnvironmentAndIsCreated) {
    TempDir dir;
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::string expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, and the path then falls back to
    // .local/share under HOME.
    const Case cases[] = {
        {"XDG_DATA_HOME set", dir.Sub("xdg"), dir.Sub("xdg/hoverfire")},
        {"XDG_DATA_HOME unset", std::nullopt, dir.Sub("home/.local/share/hoverfire")},
        {"XDG_DATA_HOME empty", std::string(""), dir.Sub("home/.local/share/hoverfire")},
        {"XDG_DATA_HOME relative", std::string("rel/data"), dir.Sub("home/.local/share/hoverfire")},
    };
    EnvVar home("HOME", dir.Sub("home").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's state before the path is asked for again.
        Application::Reset();
        EnvVar xdg("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        EXPECT_TRUE(files::Exists(c.expected));
    }
}

TEST_F(ApplicationTest, ChosenDataFolderWinsUntilReset) {
    TempDir dir;
    EnvVar xdg("XDG_DATA_HOME", dir.Sub("xdg").c_str());
    // The trailing slash is dropped when the path is read back, and the choice wins although
    // XDG_DATA_HOME is set.
    Application::SetPersistentDataPath(dir.Sub("chosen/data/"));
    EXPECT_EQ(Application::persistentDataPath(), dir.Sub("chosen/data"));
    EXPECT_TRUE(files::Exists(dir.Sub("chosen/data")));

    Application::Reset();
    EXPECT_EQ(Application::persistentDataPath(), dir.Sub("xdg/hoverfire"));
}

TEST_F(ApplicationTest, UncreatableDataFolderIsLoggedNotFatal) {
    TempDir dir;
    // A regular file stands where a parent folder is needed, so creating the data folder must
    // fail.
    ASSERT_TRUE(files::WriteAllTextAtomic(dir.Sub("file"), "x"));
    Application::SetPersistentDataPath(dir.Sub("file/data"));
    // Capturing starts after the path is set, so the error has to come from reading it.
    log::Capture capture;
    EXPECT_EQ(Application::persistentDataPath(), dir.Sub("file/data"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, dir.Sub("file/data")));
}

TEST_F(ApplicationTest, OpenURLIsLoggedAndRecorded) {
    log::Capture capture;
    Application::OpenURL("https://example.com/privacy");
    Application::OpenURL("market://details?id=game");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "https://example.com/privacy"));
    EXPECT_EQ(Application::LastOpenedURLs(),
              (std::vector<std::string>{"https://example.com/privacy", "market://details?id=game"}));
}

TEST_F(ApplicationTest, StateHoldersAndResetRestoresEveryDefault) {
    using R = Application::NetworkReachability;
    EXPECT_EQ(Application::internetReachability(), R::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(R::NotReachable);
    Application::SetFocused(false);
    Application::SetPaused(true);
    Application::SetQuitting(true);
    Application::OpenURL("https://example.com");
    // Without these checks before the reset, setters that did nothing would still pass the second
    // half.
    EXPECT_EQ(Application::internetReachability(), R::NotReachable);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Application::isPaused());
    EXPECT_TRUE(Application::isQuitting());

    Application::Reset();
    EXPECT_EQ(Application::internetReachability(), R::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_TRUE(Application::LastOpenedURLs().empty());
}

TEST(TempDirTest, RemovesEverythingInsideAndMovesOwnership) {
    std::string kept;
    {
        TempDir a;
        TempDir b;
        EXPECT_NE(a.path(), b.path());
        ASSERT_TRUE(files::CreateDirectories(a.Sub("x/y")));
        ASSERT_TRUE(files::WriteAllTextAtomic(a.Sub("x/y/z.txt"), "data"));
        TempDir moved(std::move(a));
        // Reading the moved-from object is deliberate: an empty path marks that it no longer owns
        // a folder.
        EXPECT_EQ(a.path(), "");
        kept = moved.path();
        // Copied before the assignment, which deletes the folder b owned until then and takes over
        // the other.
        std::string replaced = b.path();
        b = std::move(moved);
        EXPECT_FALSE(files::Exists(replaced));
        EXPECT_TRUE(files::Exists(kept + "/x/y/z.txt"));
    }
    // Only b still owned this folder at the end of the scope, and its nested file shows that
    // removal is recursive.
    EXPECT_FALSE(files::Exists(kept));
}

}  // namespace
}  // namespace engine
