// What the desktop host opens in the browser and the pictures it saves.
#include <filesystem>
#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "game/host/DesktopHost.hpp"
#include "game/host/SystemOpener.hpp"

namespace petnook {
using engine::Debug;
namespace fs = std::filesystem;

namespace {
// A picture's name from the game becomes a file name: plain letters, digits, "-", "_" and ".", not hidden,
// so no name can reach outside the pictures folder.
bool isPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name.front() == '.') return false;
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c) && c != '-' && c != '_' && c != '.') return false;
  }
  return true;
}

bool isPng(const std::vector<uint8_t>& bytes) {
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return bytes.size() > 8 && std::equal(kSig, kSig + 8, bytes.begin());
}

// "~/Pictures/Petnook" rather than the whole path, as a player knows the folder.
std::string shortFolder(const std::string& folder) {
  const char* home = std::getenv("HOME");
  const std::string h = home ? home : "";
  if (!h.empty() && folder.rfind(h + "/", 0) == 0) return "~" + folder.substr(h.size());
  return folder;
}
}  // namespace

std::string DesktopHost::PicturesFolder() const {
  if (!settings_.picturesFolder.empty()) return settings_.picturesFolder;
  return engine::Application::persistentDataPath() + "/Pictures";
}

bool DesktopHost::Open(const std::string& what, const std::string& url) {
  if (url.empty()) {
    Debug::Log("Host: no address is configured for " + what);
    ShowToast("Nothing to open for " + what + " on this computer");
    return false;
  }
  if (!desktop::IsOpenableUrl(url)) {
    Debug::Log("Host: refused to open \"" + url + "\" for " + what + ": not a web, mail or file address");
    return false;
  }
  opened_.push_back(url);
  if (!settings_.open) {
    Debug::Log("Host: opens " + url);
    return true;
  }
  std::string error;
  if (!settings_.open(url, &error)) {
    Debug::Log("Host: could not open " + url + ": " + error);
    ShowToast("Could not open " + what + ": " + error);
    return false;
  }
  Debug::Log("Host: opened " + url);
  ShowToast("Opening " + what + "...");
  return true;
}

bool DesktopHost::SavePicture(const std::vector<uint8_t>& png, std::string_view name) {
  auto fail = [&](const std::string& why) {
    Debug::Log("Host: the picture " + std::string(name) + " was not saved: " + why);
    ShowToast("Could not save the picture: " + why);
    return false;
  };
  if (!isPlainFileName(name)) return fail("its name is not a plain file name");
  if (!isPng(png)) return fail("it is not a PNG picture");
  const fs::path folder = PicturesFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail("cannot create " + folder.string() + " (" + ec.message() + ")");
  // A picture already there under the same name is kept: the new one gets a number.
  fs::path target = folder / (std::string(name) + ".png");
  for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) target = folder / (std::string(name) + "-" + std::to_string(n) + ".png");
  const fs::path partial = target.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) {
      fs::remove(partial, ec);
      return fail("cannot write in " + folder.string());
    }
  }
  fs::rename(partial, target, ec);
  if (ec) {
    fs::remove(partial, ec);
    return fail("cannot write in " + folder.string());
  }
  Debug::Log("Host: picture saved to " + target.string());
  ShowToast("Picture saved to " + shortFolder(folder.string()));
  return true;
}

}  // namespace petnook
