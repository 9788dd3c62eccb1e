/*
 * Checks whole-file reads, atomic writes, deletion, folder creation and path joining against a
 * real temporary folder. Each test that touches the disk makes its own TempDir, so none depends on
 * what another left behind. Failure tests first write known content, attempt the bad write, then
 * read the content back and list the folder, since a write that reports failure could still have
 * damaged the old file or left a stray one. FileSizeLimit provides a write that starts and then
 * fails part of the way through.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/platform/TempDir.h"
#include "FileSizeLimit.h"

namespace engine {
namespace {

// Sorted because directory iteration has no defined order, while callers compare the whole vector.
// Hidden names are included, so a left-over temporary file of any name breaks the comparison.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

unsigned ModeOf(const std::string& path) {
    // Zeroed first, so if stat fails the mode reads as 0 and matches neither 0644 nor 0600.
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Keeps the nine permission bits and drops the file type, which st_mode also carries.
    return st.st_mode & 0777;
}

TEST(FilesTest, ReadsTellMissingFromEmpty) {
    TempDir dir;
    EXPECT_EQ(files::ReadAllBytes(dir.Sub("missing")), std::nullopt);
    EXPECT_EQ(files::ReadAllText(dir.Sub("missing")), std::nullopt);
    EXPECT_EQ(files::ReadAllBytes(dir.path()), std::nullopt) << "a folder is not a file";
    EXPECT_FALSE(files::Exists(dir.Sub("missing")));
    EXPECT_FALSE(files::Exists(""));

    ASSERT_TRUE(files::WriteAllTextAtomic(dir.Sub("empty"), ""));
    auto empty = files::ReadAllBytes(dir.Sub("empty"));
    // An empty file gives a present but empty vector, while a missing one gives nullopt; callers
    // rely on that difference.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_TRUE(files::Exists(dir.Sub("empty")));
}

TEST(FilesTest, WriteThenReadKeepsEveryByte) {
    TempDir dir;
    std::vector<std::uint8_t> bytes;
    // 600 rounds of 256 give 153600 bytes, with every byte value in each round, so a lost chunk or
    // a text-mode change would show.
    for (int round = 0; round < 600; ++round)  // larger than one read chunk
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<std::uint8_t>(b));
    std::string path = dir.Sub("blob.bin");
    std::string error;
    ASSERT_TRUE(files::WriteAllBytesAtomic(path, bytes, &error)) << error;
    EXPECT_EQ(files::ReadAllBytes(path), bytes);

    // The explicit length 8 counts three letters, the NUL and four letters. Without it the string
    // would end at "new" and the test would not cover embedded NULs.
    ASSERT_TRUE(files::WriteAllTextAtomic(path, std::string("new\0text", 8)));
    EXPECT_EQ(files::ReadAllText(path), std::string("new\0text", 8));
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"blob.bin"});
}

TEST(FilesTest, ReplaceKeepsTheModeOfTheReplacedFile) {
    TempDir dir;
    std::string fresh = dir.Sub("fresh");
    ASSERT_TRUE(files::WriteAllTextAtomic(fresh, "a"));
    EXPECT_EQ(ModeOf(fresh), 0644u);

    std::string secret = dir.Sub("secret");
    ASSERT_TRUE(files::WriteAllTextAtomic(secret, "a"));
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    // A newly created file gets 0644, as shown above, so finding 0600 after this write proves that
    // the mode was taken over from the file being replaced.
    ASSERT_TRUE(files::WriteAllTextAtomic(secret, "b"));
    EXPECT_EQ(ModeOf(secret), 0600u);
    EXPECT_EQ(files::ReadAllText(secret), "b");
}

TEST(FilesTest, FailedReplaceLeavesTheOldStateAndNoTemporary) {
    struct Case {
        const char* name;
        std::string target;  // relative to the test folder
    };
    // Each target is impossible for a different reason, and old.txt and folder must come through
    // all of them unchanged.
    const Case cases[] = {
        {"parent is a file", "old.txt/child"},
        {"parent is missing", "nowhere/file"},
        {"target is a folder", "folder"},
        {"path ends in a separator", "old.txt/"},
        {"empty path", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop, so damage done by one case cannot hide or cause a failure in the
        // next.
        TempDir dir;
        ASSERT_TRUE(files::WriteAllTextAtomic(dir.Sub("old.txt"), "old content"));
        ASSERT_TRUE(files::CreateDirectories(dir.Sub("folder/inner")));
        auto before = Listing(dir.path());

        std::string error;
        // The empty target is passed on as it is; joining it to the test folder would test some
        // other path.
        std::string target = c.target.empty() ? "" : dir.Sub(c.target);
        EXPECT_FALSE(files::WriteAllTextAtomic(target, "new content", &error));
        EXPECT_NE(error, "");
        EXPECT_EQ(files::ReadAllText(dir.Sub("old.txt")), "old content");
        EXPECT_EQ(Listing(dir.path()), before);
        EXPECT_EQ(Listing(dir.Sub("folder")), std::vector<std::string>{"inner"});
    }
}

TEST(FilesTest, WriteFailingHalfWayKeepsTheOldContent) {
    TempDir dir;
    std::string path = dir.Sub("settings.hordex");
    ASSERT_TRUE(files::WriteAllTextAtomic(path, "old content"));

    std::string error;
    bool ok = true;
    {
        // The write needs 65536 bytes but is stopped at 4096. The inner block lifts the limit
        // before the checks below run.
        testing::FileSizeLimit limit(4096);
        ok = files::WriteAllTextAtomic(path, std::string(64 * 1024, 'n'), &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(files::ReadAllText(path), "old content");
    EXPECT_EQ(Listing(dir.path()), std::vector<std::string>{"settings.hordex"});
}

TEST(FilesTest, DeleteAndCreateDirectories) {
    TempDir dir;
    ASSERT_TRUE(files::WriteAllTextAtomic(dir.Sub("file"), "x"));
    EXPECT_TRUE(files::Delete(dir.Sub("file")));
    EXPECT_FALSE(files::Exists(dir.Sub("file")));
    EXPECT_FALSE(files::Delete(dir.Sub("file")));

    EXPECT_TRUE(files::CreateDirectories(dir.Sub("a/b/c")));
    // Repeating the call succeeds: an existing folder is the wanted result, not an error.
    EXPECT_TRUE(files::CreateDirectories(dir.Sub("a/b/c")));
    ASSERT_TRUE(files::WriteAllTextAtomic(dir.Sub("a/b/c/f"), "x"));
    // A file in the way is refused both as the last part of the path and, in the next line, as a
    // parent.
    EXPECT_FALSE(files::CreateDirectories(dir.Sub("a/b/c/f")));
    EXPECT_FALSE(files::CreateDirectories(dir.Sub("a/b/c/f/g")));
    EXPECT_FALSE(files::Delete(dir.Sub("a/b/c"))) << "a folder with content stays";
    EXPECT_EQ(files::ReadAllText(dir.Sub("a/b/c/f")), "x");
}

TEST(FilesTest, Combine) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // An empty side adds no separator, a separator already there is not doubled, and an absolute
    // second path replaces the first: "data" with "/abs/x" gives "/abs/x".
    const Case cases[] = {
        {"data", "AppSettings.hordex", "data/AppSettings.hordex"},
        {"data/", "x", "data/x"},
        {"/", "x", "/x"},
        {"", "x", "x"},
        {"data", "", "data"},
        {"data", "/abs/x", "/abs/x"},
        {"a/b", "c/d", "a/b/c/d"},
    };
    for (const Case& c : cases) EXPECT_EQ(files::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
    EXPECT_EQ(files::DirectorySeparator(), '/');
}

}  // namespace
}  // namespace engine
