/*
 * Checks an address and hands it to xdg-open in a child process, without holding up the game.
 * OpenWithSystem repeats the address check itself, starts the child and notes its process id in a
 * list private to this file; ReapOpeners polls that list and takes out the children that have
 * ended. The list has no lock, so both belong on one thread.
 */
#include "game/host/SystemOpener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

extern char** environ;

namespace petnook::desktop {
namespace {
std::vector<pid_t>& running() {
  static std::vector<pid_t> pids;
  return pids;
}

bool startsWithScheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > 4096) return false;
  // Tested byte by byte, so a letter outside ASCII fails on its UTF-8 bytes of 0x80 and above.
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7F) return false;
  for (std::string_view scheme : {"https://", "http://", "mailto:", "file:///"})
    if (startsWithScheme(url, scheme)) return true;
  return false;
}

bool OpenWithSystem(const std::string& url, std::string* error) {
  if (!IsOpenableUrl(url)) {
    if (error) *error = "not an address that can be opened";
    return false;
  }
  std::string program = "xdg-open";
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  // No terminal of the game's: without a desktop xdg-open falls back to text browsers, which must not take
  // over the terminal the game was started from.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // Searches PATH and returns the error number itself instead of setting errno. Zero means only
  // that the child was started; how it ended is learned in ReapOpeners.
  const int rc = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (rc != 0) {
    if (error) *error = rc == ENOENT ? "xdg-open is not installed (Debian package xdg-utils)" : std::strerror(rc);
    return false;
  }
  running().push_back(pid);
  return true;
}

std::vector<std::string> ReapOpeners() {
  std::vector<std::string> failures;
  auto& pids = running();
  pids.erase(std::remove_if(pids.begin(), pids.end(),
                            [&](pid_t pid) {
                              int status = 0;
                              const pid_t done = waitpid(pid, &status, WNOHANG);
                              // Still running, so it stays listed for the next call; any other
                              // result, a waitpid error included, drops it.
                              if (done == 0) return false;
                              // xdg-open's own statuses: 3 no program for it, 4 the program failed.
                              if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
                                failures.push_back(WEXITSTATUS(status) == 3 ? "no browser was found"
                                                                            : "the browser did not start");
                              return true;
                            }),
             pids.end());
  return failures;
}

}  // namespace petnook::desktop
