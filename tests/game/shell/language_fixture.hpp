#pragma once
// Language files written to a scratch resource folder, and a clean localisation state per test; on their
// own (LanguageFiles) or over a loaded scene (LanguageScene).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "game/core/SceneId.hpp"
#include "game/shell/TextManager.hpp"
#include "tests/support/scene_test.hpp"

template <typename Base>
class WithLanguageFiles : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : test)
      if (c == '/') c = '_';
    root_ = std::filesystem::temp_directory_path() / ("petnook_lang_" + std::to_string(::getpid()) + "_" + test);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Languages");
    engine::Resources::SetRoots({root_.string()});
    engine::Debug::SetEchoToStderr(false);
    engine::Debug::ClearLines();
    petnook::TextManager::Reset();
  }
  void TearDown() override {
    petnook::TextManager::Reset();
    engine::Resources::Reset();
    engine::Debug::SetEchoToStderr(true);
    std::filesystem::remove_all(root_);
    Base::TearDown();
  }
  void Write(const std::string& name, std::string_view text) {
    std::ofstream(root_ / "Languages" / (name + ".txt"), std::ios::binary) << text;
  }

 private:
  std::filesystem::path root_;
};

using LanguageFiles = WithLanguageFiles<::testing::Test>;

// The main scene's place in the build, empty: the labels and the table are the tests' own.
class LanguageScene : public WithLanguageFiles<testing_support::SceneTest> {
 protected:
  void SetUp() override {
    scene = {petnook::Index(petnook::SceneId::Main), std::string(petnook::kMainSceneName), {}};
    WithLanguageFiles::SetUp();
  }
};
