/*
 * Checks what the settings store promises its callers: typed values, reads that see pending
 * writes, and changes that become durable only through Save. StoreOnBackend runs the same tests
 * over the memory and the SQLite backend, with Reopen standing in for a restart of the process.
 * SettingsStoreTest looks at the facade itself, once with a backend that fails on purpose so that
 * the change sets handed to Commit can be inspected. The store and the debug log are static and
 * shared by all tests, so each fixture sets them up and closes the store again.
 */
#include "engine/store/settings_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "tests/engine/store/store_test_files.hpp"

namespace {
using namespace engine;
using namespace std::string_literals;

// The same behaviour is asked of both backends: the facade's promises only hold if the file keeps
// exactly what the memory store keeps.
class StoreOnBackend : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearLines();
    ClearMemoryBackends();
    Reopen();
  }
  // The store is closed before the log is checked, so a complaint made while closing counts too.
  // Lines().back() is evaluated only when the expectation fails, which means a matching line
  // exists; on an empty log it is not reached.
  void TearDown() override {
    SettingsStore::Close();
    ClearMemoryBackends();
    // A healthy store opens, saves and reopens without a word.
    EXPECT_FALSE(Debug::Contains("Settings store:")) << Debug::Lines().back();
    Debug::SetEchoToStderr(true);
  }
  // As after a restart of the process: only what was saved is there.
  void Reopen() {
    // Close does not save: pending changes are dropped here, and OnlySavedChangesSurviveAReopen
    // depends on that. Both branches then open the same name or path as before, which is how saved
    // values are found again.
    SettingsStore::Close();
    if (GetParam() == "memory") {
      SettingsStore::Open(OpenMemoryBackend("reopened"));
    } else {
      SettingsStore::Open(OpenSqliteBackend(folder_.File("settings.db")));
    }
  }

  store_test::TempFolder folder_;
};

TEST_P(StoreOnBackend, TypedValuesSurviveSaveAndReopen) {
  const std::string longText(100'000, 'x');
  // The s suffix keeps all 12 characters; built from a plain char pointer, the string would end at
  // the NUL after 6.
  const std::string withNul = "before\0after"s;
  SettingsStore::SetInt("min", std::numeric_limits<int32_t>::min());
  SettingsStore::SetInt("max", std::numeric_limits<int32_t>::max());
  SettingsStore::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  SettingsStore::SetFloat("third", 1.0f / 3.0f);
  // Negative zero compares equal to zero and NaN is unequal even to itself, so the reads below use
  // signbit and isnan. The default of 1.0f has a clear sign bit, so a lost negative zero cannot
  // pass.
  SettingsStore::SetFloat("negative zero", -0.0f);
  SettingsStore::SetFloat("infinity", -std::numeric_limits<float>::infinity());
  SettingsStore::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  SettingsStore::SetString("empty", "");
  SettingsStore::SetString("long", longText);
  SettingsStore::SetString("nul", withNul);
  SettingsStore::SetString("unicode", "Minou \xF0\x9F\x90\xB1 \xC3\xA9t\xC3\xA9");
  SettingsStore::SetInt("retyped", 5);
  SettingsStore::SetString("retyped", "now text");
  ASSERT_TRUE(SettingsStore::Save());
  const auto before = SettingsStore::Entries();

  Reopen();
  EXPECT_EQ(SettingsStore::GetInt("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(SettingsStore::GetInt("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(SettingsStore::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(SettingsStore::GetFloat("third"), 1.0f / 3.0f);
  EXPECT_TRUE(std::signbit(SettingsStore::GetFloat("negative zero", 1.0f)));
  EXPECT_EQ(SettingsStore::GetFloat("infinity"), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(SettingsStore::GetFloat("nan")));
  EXPECT_TRUE(SettingsStore::HasKey("empty"));
  // The non-empty default tells a stored empty string from a missing key.
  EXPECT_EQ(SettingsStore::GetString("empty", "default"), "");
  EXPECT_EQ(SettingsStore::GetString("long"), longText);
  EXPECT_EQ(SettingsStore::GetString("nul"), withNul);
  EXPECT_EQ(SettingsStore::GetString("unicode"), "Minou \xF0\x9F\x90\xB1 \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(SettingsStore::GetString("retyped"), "now text");
  EXPECT_EQ(SettingsStore::GetInt("retyped", -1), -1);

  const auto after = SettingsStore::Entries();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].first, before[i].first);
    // Only the variant alternative is compared, not the value: the NaN entry would differ from
    // itself even when it was kept correctly.
    EXPECT_EQ(after[i].second.index(), before[i].second.index()) << after[i].first;
  }
}

TEST_P(StoreOnBackend, OnlySavedChangesSurviveAReopen) {
  SettingsStore::SetInt("coins", 10);
  SettingsStore::SetString("PetName", "Tom");
  ASSERT_TRUE(SettingsStore::Save());

  SettingsStore::SetInt("coins", 99);
  SettingsStore::SetInt("gems", 3);
  SettingsStore::DeleteKey("PetName");
  EXPECT_EQ(SettingsStore::GetInt("coins"), 99);  // reads see writes before any Save
  EXPECT_FALSE(SettingsStore::HasKey("PetName"));

  Reopen();
  EXPECT_EQ(SettingsStore::GetInt("coins"), 10);
  EXPECT_EQ(SettingsStore::GetString("PetName"), "Tom");
  EXPECT_FALSE(SettingsStore::HasKey("gems"));
}

TEST_P(StoreOnBackend, DeletesReachTheDurableCopy) {
  SettingsStore::SetInt("a", 1);
  SettingsStore::SetInt("b", 2);
  SettingsStore::SetInt("c", 3);
  ASSERT_TRUE(SettingsStore::Save());
  SettingsStore::DeleteKey("b");
  SettingsStore::DeleteKey("never there");
  // Set and deleted between two Saves, this key must leave no trace; with b deleted as well, a and
  // c are the 2 entries left.
  SettingsStore::SetInt("short-lived", 4);
  SettingsStore::DeleteKey("short-lived");
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();
  ASSERT_EQ(SettingsStore::Entries().size(), 2u);
  EXPECT_EQ(SettingsStore::GetInt("a"), 1);
  EXPECT_EQ(SettingsStore::GetInt("c"), 3);

  // DeleteAll without a Save is an unflushed change like any other.
  SettingsStore::DeleteAll();
  EXPECT_TRUE(SettingsStore::Entries().empty());
  Reopen();
  EXPECT_EQ(SettingsStore::Entries().size(), 2u);

  // Keys written after DeleteAll are kept, written before are gone, even ones written again.
  SettingsStore::SetInt("a", 10);
  SettingsStore::DeleteAll();
  SettingsStore::SetInt("c", 30);
  SettingsStore::SetInt("d", 40);
  // One Save has to clear the file and write c and d after it. The reverse order would lose both,
  // and without the clearing the saved a = 1 would come back.
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();
  const auto entries = SettingsStore::Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].first, "c");
  EXPECT_EQ(SettingsStore::GetInt("c"), 30);
  EXPECT_EQ(SettingsStore::GetInt("d"), 40);
}

TEST_P(StoreOnBackend, KeysAndValuesAreStoredVerbatim) {
  // Several keys differ only in ways a careless store would merge: letter case, the bytes after a
  // NUL, or two Unicode spellings of the same accented letter. The size check after the reopen
  // catches any such merge.
  const std::vector<std::string> keys = {
      "'", "\"", "''", "'; DROP TABLE settings; --", "\" OR 1=1 --", "%", "_", "a%", "a_", "?", "?1", ":key", "@key",
      "$key", "\\", "\\'", ";", "--", "/*", "*/", "", " ", " padded ", "Key", "key", "\t\n", "multi\nline",
      "nul\0inside"s, "nul\0other"s, "\xC3\xA9", "e\xCC\x81",
  };
  for (const auto& key : keys) SettingsStore::SetString(key, "value of " + key);
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();
  ASSERT_EQ(SettingsStore::Entries().size(), keys.size());
  for (const auto& key : keys) EXPECT_EQ(SettingsStore::GetString(key, "missing"), "value of " + key) << key;

  // Deleting by a key that looks like a pattern removes only that key.
  SettingsStore::DeleteKey("%");
  // Matched as an SQL LIKE pattern, a_ would also remove a%, and % would remove every key; exactly
  // two keys may go.
  SettingsStore::DeleteKey("a_");
  ASSERT_TRUE(SettingsStore::Save());
  Reopen();
  EXPECT_EQ(SettingsStore::Entries().size(), keys.size() - 2);
  EXPECT_FALSE(SettingsStore::HasKey("%"));
  EXPECT_TRUE(SettingsStore::HasKey("a%"));
  EXPECT_TRUE(SettingsStore::HasKey("_"));
}

// The parameter both selects the backend in Reopen and names the test, so it must be made of
// characters that gtest allows in test names.
INSTANTIATE_TEST_SUITE_P(Backends, StoreOnBackend, ::testing::Values("memory", "sqlite"),
                         [](const auto& info) { return info.param; });

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEchoToStderr(false);
    Debug::ClearLines();
    ClearMemoryBackends();
    SettingsStore::Open(OpenMemoryBackend("facade"));
  }
  void TearDown() override {
    SettingsStore::Close();
    ClearMemoryBackends();
    Debug::SetEchoToStderr(true);
  }
};

TEST_F(SettingsStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
  SettingsStore::SetInt("int", 5);
  SettingsStore::SetFloat("float", 2.5f);
  SettingsStore::SetString("string", "7");

  EXPECT_EQ(SettingsStore::GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(SettingsStore::GetString("int", "def"), "def");
  EXPECT_EQ(SettingsStore::GetInt("float", -1), -1);
  EXPECT_EQ(SettingsStore::GetString("float", "def"), "def");
  // Nothing is converted between types: the text 7 read as an int gives -1, not 7.
  EXPECT_EQ(SettingsStore::GetInt("string", -1), -1);
  EXPECT_EQ(SettingsStore::GetFloat("string", -1.0f), -1.0f);
  EXPECT_EQ(SettingsStore::GetInt("missing", 42), 42);

  // The right type reads the value, and the key exists whatever its type.
  EXPECT_EQ(SettingsStore::GetInt("int", -1), 5);
  EXPECT_EQ(SettingsStore::GetFloat("float", -1.0f), 2.5f);
  EXPECT_EQ(SettingsStore::GetString("string", "def"), "7");
  for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(SettingsStore::HasKey(key)) << key;
  EXPECT_EQ(SettingsStore::Get("float"), std::optional<StoreValue>(2.5f));
  EXPECT_EQ(SettingsStore::Get("missing"), std::nullopt);
}

// Fails its first `failures` commits and records the change sets it was given.
class FlakyBackend : public StoreBackend {
 public:
  struct Recorded {
    bool clearFirst;
    std::vector<std::pair<std::string, StoreValue>> changed;
    std::vector<std::string> deleted;
  };
  // The log is borrowed, not owned, so the vector must outlive every Commit made through this
  // backend.
  FlakyBackend(int failures, std::vector<Recorded>* log) : failures_(failures), log_(log) {}
  std::vector<std::pair<std::string, StoreValue>> LoadAll() override { return {{"old", int32_t{1}}, {"older", 2.0f}}; }
  bool Commit(bool clearFirst, const std::vector<std::pair<std::string, StoreValue>>& changed,
              const std::vector<std::string>& deleted) override {
    log_->push_back({clearFirst, changed, deleted});
    // The count is compared first and then lowered. With 2 failures the calls see 2, 1 and 0 and
    // return false, false, true; after that it goes negative and each commit succeeds.
    return failures_-- <= 0;
  }
  std::string Describe() const override { return "flaky"; }

 private:
  int failures_;
  std::vector<Recorded>* log_;
};

TEST_F(SettingsStoreTest, AFailedSaveKeepsEveryChangeForTheNextOne) {
  std::vector<FlakyBackend::Recorded> commits;
  SettingsStore::Open(std::make_unique<FlakyBackend>(2, &commits));
  EXPECT_EQ(SettingsStore::GetInt("old"), 1);

  SettingsStore::DeleteAll();
  SettingsStore::SetInt("a", 1);
  EXPECT_FALSE(SettingsStore::Save());
  SettingsStore::SetString("b", "x");
  EXPECT_FALSE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::GetInt("a"), 1);  // a failed Save leaves the current values alone
  EXPECT_TRUE(SettingsStore::Save());
  EXPECT_TRUE(SettingsStore::Save());  // nothing left to write: no commit

  // Three commits for four Saves: the first carried the clearing and a, the second and third the
  // clearing with a and b, and the fourth Save had nothing pending. The loaded keys old and older
  // are not listed as deleted because clearFirst already covers them.
  ASSERT_EQ(commits.size(), 3u);
  const auto& last = commits.back();
  EXPECT_TRUE(last.clearFirst);
  const std::vector<std::pair<std::string, StoreValue>> expected = {{"a", int32_t{1}}, {"b", "x"s}};
  EXPECT_EQ(last.changed, expected);
  EXPECT_TRUE(last.deleted.empty());

  SettingsStore::DeleteKey("a");
  SettingsStore::SetFloat("c", 0.5f);
  EXPECT_TRUE(SettingsStore::Save());
  ASSERT_EQ(commits.size(), 4u);
  // A successful commit resets the pending state, so the earlier DeleteAll must not be sent again;
  // it would wipe b, which is already saved.
  EXPECT_FALSE(commits.back().clearFirst);
  EXPECT_EQ(commits.back().deleted, std::vector<std::string>{"a"});
  EXPECT_EQ(commits.back().changed.size(), 1u);
}

TEST_F(SettingsStoreTest, UsedBeforeOpenItKeepsValuesInMemory) {
  SettingsStore::Close();
  EXPECT_FALSE(SettingsStore::IsOpen());
  SettingsStore::SetInt("early", 3);
  EXPECT_EQ(SettingsStore::GetInt("early"), 3);
  EXPECT_TRUE(SettingsStore::Save());
  SettingsStore::DeleteAll();
  EXPECT_FALSE(SettingsStore::IsOpen());  // whoever opens the real store later still does so
  // SetUp cleared the log, so this counts the whole test: several calls on the unopened store, one
  // warning.
  EXPECT_EQ(Debug::Count("used before it was opened"), 1);

  SettingsStore::Open(OpenMemoryBackend("facade"));
  EXPECT_TRUE(SettingsStore::IsOpen());
  EXPECT_FALSE(SettingsStore::HasKey("early"));
}

}  // namespace
