// A writer process saves generation after generation and is killed with SIGKILL at random moments.
// After every kill the file must pass SQLite's own integrity check and hold one whole generation:
// the last one the writer reported as saved, or the one it was saving when it died if that commit
// had finished before the report went out. Anything older means a completed Save was lost; a mix
// of generations means a Save was not atomic.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <random>

#include "engine/core/log.hpp"
#include "engine/store/settings_store.hpp"
#include "tests/engine/store/store_test_files.hpp"

namespace {
using namespace engine;

constexpr int kKeys = 40;

// Appending keeps GCC 12 from a false -Wrestrict alarm on "literal" + std::to_string(n).
std::string key(const char* prefix, int n) {
  std::string k = prefix;
  k += std::to_string(n);
  return k;
}

std::string payload(int32_t generation, int index) {
  // Long enough that one generation spans several pages, so a kill can land between page writes.
  return "generation " + std::to_string(generation) + " key " + std::to_string(index) + " " + std::string(120, '#');
}

// One generation: every key rewritten, and the previous generation's marker key deleted.
void writeGeneration(int32_t g) {
  SettingsStore::SetInt("gen", g);
  for (int i = 0; i < kKeys; ++i) {
    SettingsStore::SetInt(key("k", i), g);
    SettingsStore::SetString(key("s", i), payload(g, i));
  }
  SettingsStore::DeleteKey(key("marker", g - 1));
  SettingsStore::SetInt(key("marker", g), g);
}

// Runs in the forked child until it is killed. Exit codes: 2 a Save failed, 3 the file held no
// generation, 4 the report could not be sent.
[[noreturn]] void runWriter(const std::string& path, int reportFd) {
  Debug::SetEchoToStderr(true);  // whatever goes wrong in here should be seen
  SettingsStore::Open(OpenSqliteBackend(path));
  int32_t g = SettingsStore::GetInt("gen", -1);
  if (g < 0) _exit(3);
  for (;;) {
    writeGeneration(++g);
    if (!SettingsStore::Save()) _exit(2);
    // Only a Save that returned is reported: the report is the promise the file must keep.
    if (write(reportFd, &g, sizeof g) != static_cast<ssize_t>(sizeof g)) _exit(4);
  }
}

// What the writer of one round said it saved: generations one after another, starting right after
// the one the file held when the writer opened it.
struct Reports {
  std::string buffer;
  int32_t last = 0;
  int count = 0;
  bool inSequence = true;
};

// Reads the writer's reports for up to `waitMs` (until EOF when waitMs < 0, or until the first
// report with `untilOne`); returns how many came.
int drainReports(int fd, int waitMs, Reports* r, bool untilOne = false) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  int count = 0;
  for (;;) {
    int timeout = -1;
    if (waitMs >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      timeout = static_cast<int>(left.count());
    }
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeout) <= 0) break;
    char chunk[4096];
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    r->buffer.append(chunk, static_cast<size_t>(n));
    while (r->buffer.size() >= sizeof(int32_t)) {
      int32_t g = 0;
      std::memcpy(&g, r->buffer.data(), sizeof g);
      r->buffer.erase(0, sizeof g);
      if (g != r->last + 1) r->inSequence = false;
      r->last = g;
      ++r->count;
      ++count;
    }
    if (untilOne && count > 0) break;
  }
  return count;
}

// Reads the file with SQLite directly, not through the store, after its own integrity check.
struct FileState {
  std::string integrity;
  std::map<std::string, std::pair<int, std::string>> rows;  // key -> (type, value as text)
};

FileState readFile(const std::string& path) {
  FileState state;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    state.integrity = "cannot open";
    sqlite3_close(db);
    return state;
  }
  // Leave the WAL as the killed writer left it: the next writer has to recover from it, not us.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
  if (sqlite3_step(stmt) == SQLITE_ROW) state.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    state.rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = {sqlite3_column_int(stmt, 1),
                                                                                value ? value : ""};
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return state;
}

// Empty when the rows are exactly generation `g`, else what is wrong.
std::string checkGeneration(const FileState& state, int32_t g) {
  constexpr int kInt = 0, kString = 2;
  std::map<std::string, std::pair<int, std::string>> expected;
  expected["gen"] = {kInt, std::to_string(g)};
  for (int i = 0; i < kKeys; ++i) {
    expected[key("k", i)] = {kInt, std::to_string(g)};
    expected[key("s", i)] = {kString, payload(g, i)};
  }
  expected[key("marker", g)] = {kInt, std::to_string(g)};
  if (state.rows == expected) return {};
  std::string problems;
  for (const auto& [key, value] : state.rows) {
    auto it = expected.find(key);
    if (it == expected.end()) problems += " unexpected " + key + ";";
    else if (it->second != value) problems += " " + key + "=" + value.second + ";";
  }
  for (const auto& [key, value] : expected)
    if (!state.rows.count(key)) problems += " missing " + key + ";";
  return problems;
}

TEST(StoreDurability, AKilledWriterLosesNoCompletedSave) {
  Debug::SetEchoToStderr(false);
  store_test::TempFolder folder;
  const std::string path = folder.File("settings.db");

  // Generation 0 exists before the first writer starts, so every state of the file is a generation.
  SettingsStore::Open(OpenSqliteBackend(path));
  writeGeneration(0);
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::Close();

  constexpr int kKills = 40;
  constexpr int kAnyMomentKills = 12;  // killed at once, maybe while still opening or recovering the file
  std::mt19937 rng(1234);
  int32_t known = 0;  // the generation the file held after the previous kill
  int reportsTotal = 0, diedBetweenCommitAndReport = 0;

  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      runWriter(path, fds[1]);
    }
    close(fds[1]);

    Reports reports;
    reports.last = known;
    if (round < kAnyMomentKills) {
      drainReports(fds[0], std::uniform_int_distribution<int>(0, 30)(rng), &reports);
    } else {
      // Wait for a first completed Save, then kill somewhere inside the loop of Saves.
      drainReports(fds[0], 10000, &reports, true);
      EXPECT_GT(reports.count, 0) << "the writer completed no Save within 10 s";
      drainReports(fds[0], std::uniform_int_distribution<int>(0, 120)(rng), &reports);
    }
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    drainReports(fds[0], -1, &reports);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    ASSERT_TRUE(reports.buffer.empty());
    // A writer that found less than the file held lost a Save at opening.
    ASSERT_TRUE(reports.inSequence) << "the writer did not continue from generation " << known;
    reportsTotal += reports.count;
    const int32_t reported = reports.last;

    const FileState state = readFile(path);
    ASSERT_EQ(state.integrity, "ok");
    const int32_t stored = state.rows.count("gen") ? std::stoi(state.rows.at("gen").second) : -1;
    ASSERT_TRUE(stored == reported || stored == reported + 1)
        << "file holds generation " << stored << ", last reported saved " << reported;
    ASSERT_EQ(checkGeneration(state, stored), "");
    ASSERT_TRUE(folder.NamesStartingWith("settings.db.broken-").empty()) << "a killed writer left a broken file";
    if (stored == reported + 1) ++diedBetweenCommitAndReport;
    known = stored;
  }
  // Proof the writers really worked between kills, so the checks above had something to lose.
  EXPECT_GE(reportsTotal, kKills - kAnyMomentKills);
  EXPECT_GE(known, kKills - kAnyMomentKills);
  std::printf("[ info ] %d kills, %d completed Saves, final generation %d, %d kills between commit and report\n", kKills,
              reportsTotal, known, diedBetweenCommitAndReport);
  Debug::SetEchoToStderr(true);
}

}  // namespace
