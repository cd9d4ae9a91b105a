// The player's folders and the app's own: where pictures go, and the file:// addresses of paths.
#include "engine/core/user_folders.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.hpp"

namespace fs = std::filesystem;

namespace {
// Sets the variables for one test and puts the old values back after it.
class Env {
 public:
  // Records the old value before overwriting it; the other way round, the destructor would restore
  // the test's own value.
  void Set(const char* name, const std::string& value) {
    remember(name);
    setenv(name, value.c_str(), 1);
  }
  void Unset(const char* name) {
    remember(name);
    unsetenv(name);
  }
  ~Env() {
    for (auto& [name, value] : old_)
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
  }

 private:
  // Keeps the value from the first call for a name and ignores later calls. XDG_PICTURES_DIR is
  // unset once and set twice in one test, yet goes back to what it was before the test. An empty
  // optional means the variable did not exist, which differs from being set to an empty string.
  // The text is copied because a later setenv may invalidate the pointer from getenv.
  void remember(const char* name) {
    if (old_.count(name)) return;
    const char* v = std::getenv(name);
    old_[name] = v ? std::optional<std::string>(v) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> old_;
};

TEST(UserFolders, ThePicturesFolderFollowsTheXdgRules) {
  // The process id keeps parallel runs in separate folders, and HOME is pointed here so that the
  // user's real settings are not read.
  const fs::path home = fs::path(::testing::TempDir()) / ("petnook-home-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  Env env;
  env.Set("HOME", home.string());
  env.Unset("XDG_CONFIG_HOME");
  env.Unset("XDG_PICTURES_DIR");

  EXPECT_EQ(engine::UserDirectory("PICTURES", "Pictures"), (home / "Pictures").string()) << "no user-dirs.dirs";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // UserDirectory reads the file. Opening it again below truncates it, so each case sees just its
  // own entries.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                    << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                                    << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(engine::UserDirectory("PICTURES", "Pictures"), (home / "Bilder").string());
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/shared pictures\"\n";
  EXPECT_EQ(engine::UserDirectory("PICTURES", "Pictures"), "/srv/shared pictures");
  // A relative entry is refused, and the result drops back to the default name under HOME.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"relative/ignored\"\n";
  EXPECT_EQ(engine::UserDirectory("PICTURES", "Pictures"), (home / "Pictures").string());
  env.Set("XDG_PICTURES_DIR", "/from/the/environment");
  EXPECT_EQ(engine::UserDirectory("PICTURES", "Pictures"), "/from/the/environment");
  // The file still holds its relative entry here, so neither source gives a usable path and the
  // default remains.
  env.Set("XDG_PICTURES_DIR", "not/absolute");
  EXPECT_EQ(engine::UserDirectory("PICTURES", "Pictures"), (home / "Pictures").string());
  fs::remove_all(home);
}

TEST(Application, FileAddressesEncodeEverythingButPlainPathCharacters) {
  EXPECT_EQ(engine::Application::FileURL("/home/cat/Pictures/Petnook"), "file:///home/cat/Pictures/Petnook");
  // The percent sign becomes %25 so that it is not read back as an escape, and ? and # are encoded
  // because they would start a query or fragment. The accented letter is two bytes in UTF-8, hence
  // two escapes.
  EXPECT_EQ(engine::Application::FileURL("/a b/c%d/é?#"), "file:///a%20b/c%25d/%C3%A9%3F%23");
}

TEST(Application, TheFallbackDataFolderIsThisProcesss) {
  // The path is process-wide state, so the test sets it at both ends: an earlier choice must not
  // leak in, nor "/chosen" leak out.
  engine::Application::SetPersistentDataPath("");
  const std::string folder = engine::Application::persistentDataPath();
  EXPECT_NE(folder.find(std::to_string(::getpid())), std::string::npos);
  EXPECT_EQ(fs::path(folder).parent_path(), fs::temp_directory_path());
  engine::Application::SetPersistentDataPath("/chosen");
  EXPECT_EQ(engine::Application::persistentDataPath(), "/chosen");
  engine::Application::SetPersistentDataPath("");
}

}  // namespace
