// What the store does with a save it cannot use as it is, and what it tells the game: a damaged file is
// the only thing ever moved; a folder, a device, a read-only or locked file stay as they are.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "tests/engine/store/store_test_files.hpp"

namespace {
using namespace engine;
using Kind = StoreProblem::Kind;
using store_test::ReadFile;
using store_test::WriteFile;

// Debug and SettingsStore are static, so whatever a test leaves in them would reach the next one.
// Each test gets a new folder_, a clean log at the start and a closed store at the end.
class StoreProblemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearLines();
  }
  void TearDown() override {
    // TearDown runs before folder_ is destroyed, so the store has let go of its file by the time
    // the folder is deleted.
    SettingsStore::Close();
    Debug::SetEchoToStderr(true);
  }
  std::string path() const { return folder_.File("settings.db"); }
  store_test::TempFolder folder_;
};

// The backend lives only inside this function, so its connection is gone before the test opens the
// same file.
void writeStore(const std::string& path, int32_t coins) {
  auto backend = OpenSqliteBackend(path);
  ASSERT_TRUE(backend->Commit(false, {{"coins", coins}, {"lastStart", std::string("-8584")}}, {}));
}

// Taking the problems also empties the list, so a later HasProblems or TakeProblems sees only what
// came after the opening.
std::vector<StoreProblem> openAndTakeProblems(const std::string& path) {
  SettingsStore::Open(OpenSqliteBackend(path));
  return SettingsStore::TakeProblems();
}

TEST_F(StoreProblemsTest, WhatIsNotARegularFileIsLeftAloneAndNothingIsSaved) {
  struct Case {
    const char* name;
    std::function<std::string(const store_test::TempFolder&)> make;  // returns the store's path
    bool isFolder;
  };
  const Case cases[] = {
      {"a folder", [](const auto& f) { std::filesystem::create_directory(f.File("db")); return f.File("db"); }, true},
      {"a pipe", [](const auto& f) { mkfifo(f.File("fifo").c_str(), 0600); return f.File("fifo"); }, false},
      // What a link points at counts: a link to a device must not make the device look like a file.
      {"a link to /dev/null",
       [](const auto& f) { std::filesystem::create_symlink("/dev/null", f.File("null")); return f.File("null"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string store = c.make(folder_);
    // symlink_status looks at the link itself; status would follow it to the device and miss a
    // link that had been replaced by something else.
    const auto before = std::filesystem::symlink_status(store).type();
    const auto problems = openAndTakeProblems(store);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, Kind::NotAFile);
    EXPECT_EQ(problems[0].path, store);
    EXPECT_EQ(problems[0].detail, c.isFolder ? "it is a folder" : "it is not a regular file");
    // The game plays on in memory.
    SettingsStore::SetInt("coins", 7);
    EXPECT_EQ(SettingsStore::GetInt("coins"), 7);
    EXPECT_FALSE(SettingsStore::Save());
    EXPECT_TRUE(SettingsStore::TakeProblems().empty()) << "a failing save was already announced";
    SettingsStore::Close();
    EXPECT_EQ(std::filesystem::symlink_status(store).type(), before);
    EXPECT_TRUE(folder_.NamesStartingWith(std::filesystem::path(store).filename().string() + ".broken").empty());
  }
  // The link was compared as a link above, so the device behind it needs its own check.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(StoreProblemsTest, ADamagedFileKeptAsideIsReportedWithWhereItWent) {
  WriteFile(path(), "not a database at all, just some words");
  const auto problems = openAndTakeProblems(path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, Kind::KeptAside);
  // The rest of the name is chosen by the store, so the file is found by its prefix and then
  // matched with the reported path.
  const auto kept = folder_.NamesStartingWith("settings.db.broken-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(problems[0].keptAt, folder_.File(kept[0]));
  // The fresh store saves as usual, and says nothing more.
  SettingsStore::SetInt("coins", 3);
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_FALSE(SettingsStore::HasProblems());
}

TEST_F(StoreProblemsTest, AFileLockedByAnotherProgramIsNeitherReadNorMoved) {
  writeStore(path(), 900);
  const std::string original = ReadFile(path());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
  // In a WAL database BEGIN EXCLUSIVE alone still lets others read. Exclusive locking mode, set
  // before this connection first touches the file, keeps readers out as well.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  const auto problems = openAndTakeProblems(path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, Kind::InUse);
  SettingsStore::SetInt("coins", 1);
  EXPECT_FALSE(SettingsStore::Save());
  // Closed while the lock still holds, so the unsaved 1 gets no later chance to replace the 900.
  SettingsStore::Close();

  // COMMIT ends the transaction, but a connection in exclusive locking mode keeps its file lock
  // until it is closed, so both steps must come before the store opens again.
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(folder_.NamesStartingWith("settings.db.broken-").empty());
  SettingsStore::Open(OpenSqliteBackend(path()));
  EXPECT_EQ(SettingsStore::GetInt("coins"), 900) << "the save the other program held is intact";
}

// Runs `body` in a child process without root's right to write anything (as nobody when the tests run
// as root); returns what the child found wrong, or nothing.
std::string asUnprivileged(const store_test::TempFolder& folder, const std::function<std::string()>& body) {
  // mkdtemp gives the folder to its owner alone; the child, running as another user, must be able
  // to enter it and create its own subfolder.
  chmod(folder.path().c_str(), 0777);
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  // The child works on a copy of the static store, so nothing it does there reaches the parent. A
  // gtest failure in the child would not reach the parent's results either, so findings travel
  // back as text through the pipe. _exit skips destructors, which leaves the temporary folder for
  // the parent to remove.
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // The group has to go first: once the user is no longer root, the process may not change its
    // group. Exit code 3 keeps this setup failure apart from a finding of the body.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const std::string problem = body();
    if (!problem.empty() && write(fds[1], problem.data(), problem.size()) < 0) _exit(4);
    _exit(problem.empty() ? 0 : 1);
  }
  // While the parent holds a write end of its own, read never reports the end of the pipe and the
  // loop below would hang.
  close(fds[1]);
  std::string said;
  char chunk[512];
  // The pipe is drained before waitpid; a child with more to say than the pipe holds would
  // otherwise block in write while the parent waits for it.
  for (ssize_t n; (n = read(fds[0], chunk, sizeof chunk)) > 0;) said.append(chunk, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  // WIFEXITED is false when a signal ended the child, and then there is no exit code to read.
  if (!WIFEXITED(status)) return "the child died";
  if (WEXITSTATUS(status) == 3) return "could not drop root";
  return said;
}

// In the child: a store saved by the player, then made read-only in the way `lock` says.
std::string readOnlyCase(const std::string& folder, const std::function<void(const std::string&)>& lock,
                         const std::function<void(const std::string&)>& unlock) {
  // Made by the child, so the unprivileged user owns the folder and the file and may change their
  // modes.
  std::filesystem::create_directory(folder);
  const std::string file = folder + "/settings.db";
  {
    // The block ends this connection before the file is locked and its bytes are recorded.
    auto backend = OpenSqliteBackend(file);
    if (!backend->Commit(false, {{"coins", int32_t{900}}, {"level", int32_t{4}}}, {})) return "setup save failed";
  }
  lock(file);
  const std::string before = ReadFile(file);
  SettingsStore::Open(OpenSqliteBackend(file));
  // Findings are added up instead of stopping at the first, so one run shows everything that went
  // wrong.
  std::string wrong;
  const auto problems = SettingsStore::TakeProblems();
  if (problems.size() != 1 || problems[0].kind != Kind::ReadOnly) wrong += "not reported as read-only; ";
  if (SettingsStore::GetInt("coins") != 900 || SettingsStore::GetInt("level") != 4) wrong += "the save was not read; ";
  SettingsStore::SetInt("coins", 5);
  if (SettingsStore::Save()) wrong += "a save claimed success; ";
  if (SettingsStore::HasProblems()) wrong += "the failed save was announced twice; ";
  SettingsStore::Close();
  // Compared after Close, so that a write made while closing would be caught too.
  if (ReadFile(file) != before) wrong += "the file changed; ";
  // The permissions must come back before cleanup: entries of a folder without write permission
  // cannot be deleted by an ordinary user.
  unlock(file);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(".broken") != std::string::npos) wrong += "something was moved aside; ";
  return wrong;
}

TEST_F(StoreProblemsTest, AReadOnlyFileIsReadAndNothingIsWritten) {
  const std::string folder = folder_.File("player");
  // Root may write whatever the mode bits say, so the body runs as an unprivileged user. An empty
  // string means no complaint; otherwise the failed comparison prints the child's words.
  EXPECT_EQ(asUnprivileged(folder_, [&] {
              return readOnlyCase(
                  folder, [](const std::string& f) { chmod(f.c_str(), 0444); },
                  [](const std::string& f) { chmod(f.c_str(), 0644); });
            }),
            "");
}

// SQLite needs to make files beside a WAL database; a folder that refuses must not make an intact save
// look wiped.
TEST_F(StoreProblemsTest, AnIntactSaveInAReadOnlyFolderIsReadAndNothingIsWritten) {
  const std::string folder = folder_.File("player");
  // Here the file keeps its own write permission and only the folder refuses new entries, yet the
  // store must still report ReadOnly.
  EXPECT_EQ(asUnprivileged(folder_, [&] {
              return readOnlyCase(
                  folder, [&](const std::string&) { chmod(folder.c_str(), 0555); },
                  [&](const std::string&) { chmod(folder.c_str(), 0755); });
            }),
            "");
}

TEST_F(StoreProblemsTest, NumbersWrittenByAnotherProgramReadAsTheNearestValueOfTheirType) {
  writeStore(path(), 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
  // 4294967796 is 2^32 + 500, so cutting it to 32 bits would give a believable 500; the test wants
  // the largest int32_t instead. The rows marked 0 are read back with GetInt, those marked 1 with
  // GetFloat.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO settings VALUES ('wide', 0, 4294967796), ('wide negative', 0, -99999999999),"
                         " ('null meter', 1, NULL), ('text meter', 1, 'full'), ('int meter', 1, 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  SettingsStore::Open(OpenSqliteBackend(path()));
  EXPECT_EQ(SettingsStore::GetInt("wide"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SettingsStore::GetInt("wide negative"), std::numeric_limits<int32_t>::min());
  // The fallback 0.5 would show if the row were treated as absent; NaN shows that it was found but
  // holds no number.
  EXPECT_TRUE(std::isnan(SettingsStore::GetFloat("null meter", 0.5f)));
  EXPECT_TRUE(std::isnan(SettingsStore::GetFloat("text meter", 0.5f)));
  EXPECT_EQ(SettingsStore::GetFloat("int meter"), 1.0f);
}

// Fails every commit after the first `successes`.
class FailingBackend : public StoreBackend {
 public:
  explicit FailingBackend(int successes) : successes_(successes) {}
  std::vector<std::pair<std::string, StoreValue>> LoadAll() override { return {}; }
  bool Commit(bool, const std::vector<std::pair<std::string, StoreValue>>&, const std::vector<std::string>&) override {
    // The count is compared before it drops: with 1, the first commit sees 1 > 0 and succeeds, the
    // second sees 0 > 0 and fails, and so do those after it.
    return successes_-- > 0;
  }
  // This text and the one from LastFailure are what the test expects back as the problem's path
  // and detail.
  std::string Describe() const override { return "/saves/settings.db"; }
  std::string LastFailure() const override { return "database or disk is full"; }

 private:
  int successes_;
};

TEST_F(StoreProblemsTest, ASaveFailingDuringPlayIsReportedOnce) {
  SettingsStore::Open(std::make_unique<FailingBackend>(1));
  SettingsStore::SetInt("coins", 1);
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_FALSE(SettingsStore::HasProblems());
  // The value changes each round, so each Save has something to write. The list is not taken in
  // between, so a single entry at the end means the repeats were dropped.
  for (int i = 0; i < 3; ++i) {
    SettingsStore::SetInt("coins", 2 + i);
    EXPECT_FALSE(SettingsStore::Save());
  }
  const auto problems = SettingsStore::TakeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, Kind::SaveFailed);
  EXPECT_EQ(problems[0].path, "/saves/settings.db");
  EXPECT_EQ(problems[0].detail, "database or disk is full");
  EXPECT_FALSE(SettingsStore::HasProblems());
}

// A frame of play: the engine's late hooks run the periodic save.
void playSeconds(float seconds) {
  // Rounding keeps a product just under a whole number from losing a frame: 1.5 s gives 90 frames
  // and 0.6 s gives 36.
  for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) Engine::RunFrame(1.0f / 60.0f);
}

TEST_F(StoreProblemsTest, ChangesDuringPlayReachTheFileWithinTheInterval) {
  writeStore(path(), 10);
  SettingsStore::Open(OpenSqliteBackend(path()));
  SettingsStore::SaveAtMostEvery(2.0f);
  // Reads through a second backend, so the answer comes from the file and not from the store's
  // memory. -1 stands for a missing key and matches no value used here.
  auto durableCoins = [&] {
    auto reader = OpenSqliteBackend(path());
    for (const auto& [k, v] : reader->LoadAll())
      if (k == "coins") return std::get<int32_t>(v);
    return -1;
  };
  // After 90 frames 1.5 s have passed, short of the 2 s interval; 36 more make 2.1 s and the save
  // is due.
  SettingsStore::SetInt("coins", 11);
  playSeconds(1.5f);
  EXPECT_EQ(durableCoins(), 10) << "saved sooner than asked: every frame would pay for it";
  playSeconds(0.6f);
  EXPECT_EQ(durableCoins(), 11);
  // Nothing changed, nothing written; Close stops the periodic save.
  playSeconds(3.0f);
  // Neither 12 nor 13 may reach the file: Close does not write pending changes, and the interval
  // set before it does not carry over to the store opened next.
  SettingsStore::SetInt("coins", 12);
  SettingsStore::Close();
  SettingsStore::Open(OpenSqliteBackend(path()));
  SettingsStore::SetInt("coins", 13);
  playSeconds(3.0f);
  EXPECT_EQ(durableCoins(), 11);
  // The engine is static as well, and TearDown does not cover it.
  Engine::Reset();
}

}  // namespace
