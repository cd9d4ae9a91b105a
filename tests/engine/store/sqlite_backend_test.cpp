/*
 * Runs the SQLite backend against real files in a temporary folder: broken files, a missing or
 * unusable folder, and a file locked by another connection. A broken file has to be moved aside
 * unchanged and replaced by an empty, working store, with the log saying where it went. These
 * tests drive OpenSqliteBackend, LoadAll and Commit directly, except for the locked file, which
 * goes through SettingsStore to show that a failed Save keeps its changes. The last fixture
 * changes environment variables to check DefaultStorePath.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "tests/engine/store/store_test_files.hpp"

namespace {
using namespace engine;
using store_test::ReadFile;
using store_test::WriteFile;

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearLines();
  }
  void TearDown() override { Debug::SetEchoToStderr(true); }

  std::string path() const { return folder_.File("settings.db"); }

  store_test::TempFolder folder_;
};

// A healthy file of several pages, closed cleanly so everything is in the main file.
void writeHealthyStore(const std::string& path, int keys) {
  auto backend = OpenSqliteBackend(path);
  std::vector<std::pair<std::string, StoreValue>> changed;
  for (int i = 0; i < keys; ++i) changed.emplace_back("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  ASSERT_TRUE(backend->Commit(false, changed, {}));
  backend.reset();
  // Closing the last connection folds the WAL into the main file and removes it. Were it still
  // there, damage done to the main file could be repaired from it, and the broken-file cases would
  // test nothing.
  ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
}

struct BrokenFile {
  const char* name;
  std::function<void(const std::string& path)> damage;
};

void PrintTo(const BrokenFile& file, std::ostream* out) { *out << file.name; }

// SqliteStoreTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFileTest, IsKeptAsideAndTheStoreStartsEmpty) {
  GetParam().damage(path());
  const std::string original = ReadFile(path());
  // SQLite takes an empty file for a new database, so a damage function that left nothing behind
  // would not produce a broken file.
  ASSERT_FALSE(original.empty());

  auto backend = OpenSqliteBackend(path());
  EXPECT_TRUE(backend->LoadAll().empty());

  const auto kept = folder_.NamesStartingWith("settings.db.broken-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(folder_.File(kept[0])), original);
  ASSERT_EQ(Debug::Count("Settings store:"), 1);
  EXPECT_TRUE(Debug::Contains(path() + " could not be used"));
  EXPECT_TRUE(Debug::Contains("moved it to " + folder_.File(kept[0]) + " and started with an empty store"));

  // The new file is a working store.
  ASSERT_TRUE(backend->Commit(false, {{"after", int32_t{1}}}, {}));
  backend.reset();
  auto reopened = OpenSqliteBackend(path());
  EXPECT_EQ(reopened->LoadAll().size(), 1u);
  EXPECT_EQ(folder_.NamesStartingWith("settings.db.broken-").size(), 1u);
}

std::string randomBytes(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (auto& b : bytes) b = static_cast<char>(rng());
  return bytes;
}

void truncateTo(const std::string& path, double fraction) {
  const auto size = std::filesystem::file_size(path);
  std::filesystem::resize_file(path, static_cast<uintmax_t>(static_cast<double>(size) * fraction));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenFileTest,
    ::testing::Values(
        BrokenFile{"RandomBytes", [](const std::string& p) { WriteFile(p, randomBytes(8192, 7)); }},
        BrokenFile{"TextFile", [](const std::string& p) { WriteFile(p, "coins=10\ngems=2\n"); }},
        BrokenFile{"TruncatedToHalf",
                   [](const std::string& p) {
                     writeHealthyStore(p, 300);
                     // The start of the file survives, so it still looks like a SQLite database
                     // and the loss has to be found behind the header.
                     truncateTo(p, 0.5);
                   }},
        BrokenFile{"TruncatedInsideTheHeader",
                   [](const std::string& p) {
                     writeHealthyStore(p, 300);
                     // The SQLite header is 100 bytes long, so a cut at 60 falls inside it.
                     std::filesystem::resize_file(p, 60);
                   }},
        BrokenFile{"DamagedPage",
                   [](const std::string& p) {
                     writeHealthyStore(p, 300);
                     std::string bytes = ReadFile(p);
                     // Page 3 onwards holds table rows; scribble over one page past the header.
                     const std::string junk = randomBytes(4096, 11);
                     // The junk replaces 4096 bytes at offset 12288 with as many, so the file
                     // keeps its size and only the content is wrong. The file must reach past that
                     // offset or replace throws; 300 values of 200 bytes are 60000 bytes, which is
                     // enough.
                     bytes.replace(3 * 4096, junk.size(), junk);
                     WriteFile(p, bytes);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Has to produce the same local-time stamp that the backend puts into the names of broken copies,
// or the names prepared below would not collide with its own.
std::string stampAt(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

TEST_F(SqliteStoreTest, NeverOverwritesAnEarlierBrokenCopy) {
  // Copies already taken in this second and the next (the open may cross a second boundary).
  const std::time_t now = std::time(nullptr);
  std::vector<std::string> earlier;
  for (std::time_t t = now; t <= now + 1; ++t) {
    earlier.push_back(path() + ".broken-" + stampAt(t));
    WriteFile(earlier.back(), "earlier copy " + std::to_string(t));
  }
  WriteFile(path(), "first garbage");
  OpenSqliteBackend(path()).reset();
  // Overwrites the new store that the first open left at this path, so the second open finds a
  // broken file again.
  WriteFile(path(), "second garbage");
  OpenSqliteBackend(path()).reset();

  for (std::time_t t = now; t <= now + 1; ++t) {
    EXPECT_EQ(ReadFile(earlier[static_cast<size_t>(t - now)]), "earlier copy " + std::to_string(t));
  }
  std::vector<std::string> contents;
  for (const auto& name : folder_.NamesStartingWith("settings.db.broken-")) contents.push_back(ReadFile(folder_.File(name)));
  // Sorted by content, because the names chosen for the new copies are not known here: the two
  // earlier copies come first, then first garbage at index 2 and second garbage at index 3.
  std::sort(contents.begin(), contents.end());
  ASSERT_EQ(contents.size(), 4u);
  EXPECT_EQ(contents[2], "first garbage");
  EXPECT_EQ(contents[3], "second garbage");
}

TEST_F(SqliteStoreTest, TheWalOfABrokenFileGoesWithIt) {
  WriteFile(path(), randomBytes(4096, 3));
  WriteFile(path() + "-wal", "stale wal");
  auto backend = OpenSqliteBackend(path());
  ASSERT_TRUE(backend->Commit(false, {{"k", int32_t{1}}}, {}));
  const auto kept = folder_.NamesStartingWith("settings.db.broken-");
  ASSERT_EQ(kept.size(), 2u);  // the file and its -wal
  // The WAL must follow its file under the matching new name. Left behind, it would sit next to
  // the new database under the very name SQLite looks for.
  EXPECT_EQ(ReadFile(folder_.File(kept[0]) + "-wal"), "stale wal");
  EXPECT_EQ(backend->LoadAll().size(), 1u);
}

TEST_F(SqliteStoreTest, CreatesMissingFolders) {
  const std::string nested = folder_.File("a/b/c/settings.db");
  auto backend = OpenSqliteBackend(nested);
  ASSERT_TRUE(backend->Commit(false, {{"k", int32_t{1}}}, {}));
  backend.reset();
  EXPECT_EQ(OpenSqliteBackend(nested)->LoadAll().size(), 1u);
  EXPECT_FALSE(Debug::Contains("Settings store:"));
}

TEST_F(SqliteStoreTest, AnUnusableLocationSavesNothingAndSaysSo) {
  WriteFile(folder_.File("plain-file"), "not a folder");
  auto backend = OpenSqliteBackend(folder_.File("plain-file/settings.db"));
  EXPECT_TRUE(backend->LoadAll().empty());
  EXPECT_FALSE(backend->Commit(false, {{"k", int32_t{1}}}, {}));
  // The backend is still returned and can be called, but it reports the failure once, not again
  // for LoadAll or Commit.
  EXPECT_EQ(Debug::Count("Settings store: could not open " + folder_.File("plain-file/settings.db")), 1);
  EXPECT_EQ(ReadFile(folder_.File("plain-file")), "not a folder");
}

// Another writer holding the file is no reason to call it broken: the Save fails, keeps its
// changes, and goes through once the file is free.
TEST_F(SqliteStoreTest, ABusyFileFailsTheSaveUntilItIsFree) {
  writeHealthyStore(path(), 3);
  SettingsStore::Open(OpenSqliteBackend(path()));
  SettingsStore::SetInt("coins", 5);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
  // The store was opened before the lock is taken, so only its Save runs into it. The transaction
  // writes nothing; its COMMIT just releases the file.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(SettingsStore::Save());  // after the busy timeout
  EXPECT_EQ(Debug::Count("Settings store: saving to " + path() + " failed"), 1);
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  EXPECT_TRUE(SettingsStore::Save());
  SettingsStore::Close();
  SettingsStore::Open(OpenSqliteBackend(path()));
  EXPECT_EQ(SettingsStore::GetInt("coins"), 5);
  // Three keys from writeHealthyStore plus coins, which the failed Save had kept pending.
  EXPECT_EQ(SettingsStore::Entries().size(), 4u);
  SettingsStore::Close();
  EXPECT_TRUE(folder_.NamesStartingWith("settings.db.broken-").empty());
}

class DefaultPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied into a string because a later setenv may invalidate the pointer from
      // getenv. nullopt records that the variable was unset, which TearDown restores differently
      // from an empty value.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DefaultPathTest, FollowsTheDataHomeOrFallsBackToTheHomeFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/u", "/data/xdg/petnook/settings.db"},
      {nullptr, "/home/u", "/home/u/.local/share/petnook/settings.db"},
      {"", "/home/u", "/home/u/.local/share/petnook/settings.db"},
      {"relative/xdg", "/home/u", "/home/u/.local/share/petnook/settings.db"},
  };
  for (const auto& c : cases) {
    // Both variables are set or unset for each case, so nothing carries over from the one before.
    // An empty or relative data home counts as unset: relative/xdg with /home/u gives the path
    // under /home/u/.local/share.
    Set("XDG_DATA_HOME", c.xdg);
    Set("HOME", c.home);
    EXPECT_EQ(DefaultStorePath(), c.expected) << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
