/*
 * Boots the game without rendering and drives it by script lines: each command queues input, runs
 * frames, changes clocks or audio, or reads the state. Input takes effect only as frames run, so
 * the pointer and key commands end with at least one. Frames is the one place where game time
 * advances, and runSeconds_ adds it up across restarts for the audio. The constructor boots the
 * game, Run carries out the lines and End shuts the game down once, whichever way the script
 * stopped.
 */
#include "app/scenario_runner.hpp"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/automation.hpp"
#include "app/headless_audio.hpp"
#include "app/options.hpp"
#include "app/quit_signals.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/host_bridge.hpp"
#include "engine/core/input.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/host/DesktopHost.hpp"

namespace petnook {
namespace {
constexpr float kFrameTime = 1.0f / 60.0f;

// Splits at any white space, so the "\r" of a Windows line end drops off and a name given as one
// word cannot hold blanks. Commands that allow blanks in their last argument use restAfter
// instead.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

// The text after the first `n` words of the line, without leading blanks.
std::string restAfter(const std::string& line, size_t n) {
  // Each round skips the blanks and then one word. "host Say hello  you" with n = 2 gives "hello
  // you", with the inner blanks kept.
  size_t pos = 0;
  for (size_t i = 0; i < n; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    // The line ends with the nth word or sooner, so there is no text after it.
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  size_t end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

// Takes the whole text or nothing, and refuses "inf" and "nan", which from_chars would read.
bool number(const std::string& s, double& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

// A script's spans of time stay within what a player could leave the game for: a month of game time
// runs in a few minutes, while a typo like 1e12 would run for ever (and overflow the frame count).
constexpr double kMaxWaitSeconds = 30.0 * 24 * 3600;
// 155,520,000 frames, which still fits the int that Frames takes.
constexpr double kMaxFrames = kMaxWaitSeconds * 60;
constexpr double kMaxSeed = 9007199254740992.0;  // 2^53: every whole number up to it is exact
constexpr double kMaxClockMinutes = 10.0 * 366 * 24 * 60;  // ten years either way

bool numberIn(const std::string& s, double lo, double hi, double& out) { return number(s, out) && out >= lo && out <= hi; }

// Screen pixels (bottom-left origin) from reference pixels (top-left origin, as a screenshot reads).
engine::Vector2 fromReference(double x, double y) {
  // The reference size turns with the screen. On a 360 x 640 portrait screen both scales are 0.5,
  // so reference (360, 320) becomes x = 180 and y = 640 - 160 = 480.
  const bool landscape = engine::Screen::orientation() == engine::ScreenOrientation::Landscape;
  const float refW = landscape ? 1280.0f : 720.0f, refH = landscape ? 720.0f : 1280.0f;
  const float sx = static_cast<float>(engine::Screen::width) / refW, sy = static_cast<float>(engine::Screen::height) / refH;
  return {static_cast<float>(x) * sx, static_cast<float>(engine::Screen::height) - static_cast<float>(y) * sy};
}

// The value under a dotted key ("store.coins"), or null.
const nlohmann::json* lookup(const nlohmann::json& j, const std::string& key) {
  // Goes down one object for each part of the key. "store.a.b" enters store and looks for "a"; if
  // that is absent, "a.b" is tried as one key. Arrays cannot be entered. The result points into j,
  // so j must outlive it.
  const nlohmann::json* cur = &j;
  size_t start = 0;
  while (start <= key.size()) {
    size_t dot = key.find('.', start);
    std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!cur->is_object() || !cur->contains(part)) {
      // Store keys may contain dots themselves: try the rest whole.
      if (cur->is_object() && cur->contains(key.substr(start))) return &(*cur)[key.substr(start)];
      return nullptr;
    }
    cur = &(*cur)[part];
    if (dot == std::string::npos) return cur;
    start = dot + 1;
  }
  return cur;
}

// The type of the actual value decides how the text is read. Numbers may differ by 1e-5, or by
// that share of the expected value when it is above 1: 0.02 for 2000. Strings are compared as
// written, without quotes, and arrays, objects and null are parsed as JSON.
bool sameValue(const nlohmann::json& actual, const std::string& expected) {
  if (actual.is_number()) {
    double e;
    if (!number(expected, e)) return false;
    const double a = actual.get<double>();
    // Meters are single-precision floats: compare to the precision a script can write.
    return std::fabs(a - e) <= 1e-5 * std::max(1.0, std::fabs(e));
  }
  if (actual.is_boolean()) return expected == (actual.get<bool>() ? "true" : "false");
  if (actual.is_string()) return actual.get<std::string>() == expected;
  // With exceptions off, text that is not JSON gives a discarded value, which counts as unequal
  // instead of throwing.
  nlohmann::json parsed = nlohmann::json::parse(expected, nullptr, false);
  return !parsed.is_discarded() && parsed == actual;
}
}  // namespace

ScenarioRunner::ScenarioRunner(BootOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
  // Without --now the game starts at the real time, fixed here before the boot.
  if (!options_.nowUtcMicros) options_.nowUtcMicros = engine::WallClock::UtcMicros();
  engine::Engine::SetRenderEnabled(false);
  // The audio is made before the boot but installed after it, since Install hands its devices to
  // the game just booted. running_ is set last, when there is a game for End to shut down.
  audio_ = std::make_unique<HeadlessAudio>(options_, err_);
  BootGame(options_);
  audio_->Install(runSeconds_);
  running_ = true;
}

// Covers a runner whose Run was never called or was left by an exception; after a normal Run, End
// finds running_ false and does nothing.
ScenarioRunner::~ScenarioRunner() { End(); }

// The one way the game ends here, whichever line stopped the script: scenes, their sounds and the
// statics must go while the engine beneath them is still whole.
void ScenarioRunner::End() {
  if (!running_) return;
  running_ = false;
  EndProcess(true);
}

// Runs up to n frames: a quit or a signal stops it after the frame in which it is noticed, and
// that frame still counts in runSeconds_.
void ScenarioRunner::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::Engine::RunFrame(kFrameTime);
    runSeconds_ += kFrameTime;
    if (engine::Engine::quitRequested() || QuitSignal()) return;
  }
}

void ScenarioRunner::Restart() {
  // The wall clock goes on across the restart; the new process starts from scene 0 on the same store.
  const int64_t now = engine::WallClock::UtcMicros();
  // The clock is read before this and handed to the next boot, so time moved by `clock` is kept.
  // The other options go to the new game unchanged, and runSeconds_ is not reset, which lets
  // Install place the microphone input correctly.
  EndProcess(true);
  options_.nowUtcMicros = now;
  BootGame(options_);
  audio_->Install(runSeconds_);
}

// The game is already shut down when the status is returned, so a runner serves one script.
int ScenarioRunner::Run(std::istream& script) {
  const int status = RunLines(script);
  End();
  return status;
}

int ScenarioRunner::RunLines(std::istream& script) {
  std::string line;
  int lineNo = 0;
  // Both helpers print the reason with the line number and give the exit status: bad is 2, for a
  // line that is wrong in itself, and failed is 1, for a sound command that the game did not
  // satisfy.
  auto bad = [&](const std::string& why) {
    err_ << "line " << lineNo << ": " << why << "\n";
    return 2;
  };
  auto failed = [&](const std::string& why) {
    err_ << "line " << lineNo << ": " << why << "\n";
    return 1;
  };
  while (std::getline(script, line)) {
    // Blank lines and comments are counted too, so the number matches the script in an editor.
    ++lineNo;
    const auto w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& cmd = w[0];
    const size_t argc = w.size() - 1;
    double a = 0, b = 0;
    if (cmd == "wait") {
      if (argc != 1 || !numberIn(w[1], 0, kMaxWaitSeconds, a))
        return bad("wait needs SECONDS from 0 to " + std::to_string(static_cast<long>(kMaxWaitSeconds)));
      // Rounded to the nearest frame: 0.5 seconds is 30 frames, 0.01 is one, and 0.005 is none.
      Frames(static_cast<int>(std::llround(a * 60.0)));
    } else if (cmd == "frames") {
      if (argc != 1 || !numberIn(w[1], 0, kMaxFrames, a) || a != std::floor(a))
        return bad("frames needs a whole N from 0 to " + std::to_string(static_cast<long>(kMaxFrames)));
      Frames(static_cast<int>(a));
    } else if (cmd == "clock") {
      if (argc != 1 || !numberIn(w[1], -kMaxClockMinutes, kMaxClockMinutes, a))
        return bad("clock needs MINUTES from -" + std::to_string(static_cast<long>(kMaxClockMinutes)) + " to " +
                   std::to_string(static_cast<long>(kMaxClockMinutes)));
      // Moves only the wall clock. No frame runs and runSeconds_ stays, so the game can react only
      // in the frames of a later command.
      engine::WallClock::MoveMinutes(a);
    } else if (cmd == "tap" || cmd == "press" || cmd == "move") {
      if (argc != 2 || !number(w[1], a) || !number(w[2], b)) return bad(cmd + " needs X Y");
      const engine::Vector2 p = fromReference(a, b);
      if (cmd == "move") {
        engine::Input::Queue(engine::InputEvent::Moved(p));
      } else {
        engine::Input::Queue(engine::InputEvent::Down(p));
        if (cmd == "tap") {
          // The press gets a frame of its own before the release is queued, so a tap takes two
          // frames. `press` leaves the pointer down until a later `release`.
          Frames(1);
          engine::Input::Queue(engine::InputEvent::Up(p));
        }
      }
      Frames(1);
    } else if (cmd == "release") {
      if (argc != 0) return bad("release takes no arguments");
      // Lets go wherever the pointer is now, so `press`, `move` and `release` together make a drag
      // by hand.
      engine::Input::Queue(engine::InputEvent::Up(engine::Input::mousePosition()));
      Frames(1);
    } else if (cmd == "tap-object" || cmd == "click") {
      if (argc != 1) return bad(cmd + " needs NAME");
      std::string why;
      if (cmd == "click") {
        if (!automation::Click(w[1], why)) return failed("click " + w[1] + ": " + why);
        Frames(2);
      } else {
        engine::Vector2 p;
        // The point is found once, before the press, and the release uses the same one even if the
        // object moves in between.
        if (!automation::ScreenPointOf(w[1], p, why)) return failed("tap-object " + w[1] + ": " + why);
        engine::Input::Queue(engine::InputEvent::Down(p));
        Frames(1);
        engine::Input::Queue(engine::InputEvent::Up(p));
        Frames(1);
      }
    } else if (cmd == "drag") {
      // Press on one object, carry the pointer over in steps (a frame each) and let go over the other,
      // wherever it has moved meanwhile.
      if (argc != 2) return bad("drag needs NAME_FROM NAME_TO");
      constexpr int kDragSteps = 12;
      std::string why;
      engine::Vector2 from, to;
      if (!automation::ScreenPointOf(w[1], from, why)) return failed("drag " + w[1] + ": " + why);
      // Both ends are looked up before the press, so a wrong name fails without a touch having
      // started.
      if (!automation::ScreenPointOf(w[2], to, why)) return failed("drag to " + w[2] + ": " + why);
      engine::Input::Queue(engine::InputEvent::Down(from));
      Frames(1);
      for (int step = 1; step <= kDragSteps; ++step) {
        if (!automation::ScreenPointOf(w[2], to, why)) return failed("drag to " + w[2] + ": " + why);
        // t goes from 1/12 to 1, so the last step lands on the target itself. With the target 120
        // pixels away, step 3 is 30 pixels along; as `to` is looked up again for each step, the
        // path bends after a moving target.
        const float t = static_cast<float>(step) / kDragSteps;
        engine::Input::Queue(engine::InputEvent::Moved(from + (to - from) * t));
        Frames(1);
      }
      engine::Input::Queue(engine::InputEvent::Up(to));
      Frames(1);
    } else if (cmd == "back") {
      if (argc != 0) return bad("back takes no arguments");
      engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Escape, true));
      Frames(1);
      engine::Input::Queue(engine::InputEvent::Key(engine::KeyCode::Escape, false));
      Frames(1);
    } else if (cmd == "host") {
      if (argc < 1) return bad("host needs METHOD [TEXT]");
      const DesktopHost* h = DesktopHost::Installed();
      // Without an installed host the default table is used. A method that has no entry is posted
      // with its own name as the receiver.
      const auto& receivers = h ? h->receivers : DesktopHost::DefaultReceivers();
      auto it = receivers.find(w[1]);
      engine::Host::Post({it != receivers.end() ? it->second : w[1], w[1], restAfter(line, 2)});
      Frames(1);
    } else if (cmd == "mic") {
      // The path is the rest of the line, so it may hold blanks. No frame runs here; the sound
      // starts at the present run time.
      if (argc < 1) return bad("mic needs FILE.wav");
      std::string why;
      // A file the microphone cannot hear leaves it silent, as on a phone; the run goes on.
      if (!audio_->Feed(restAfter(line, 1), runSeconds_, why)) err_ << "line " << lineNo << ": mic " << why << "\n";
    } else if (cmd == "seed") {
      // The limit keeps the way through double exact, so the cast gives the very number that was
      // written.
      if (argc != 1 || !numberIn(w[1], 0, kMaxSeed, a) || a != std::floor(a)) return bad("seed needs a whole N from 0 to 2^53");
      engine::Random::InitState(static_cast<uint64_t>(a));
    } else if (cmd == "restart") {
      if (argc != 0) return bad("restart takes no arguments");
      Restart();
    } else if (cmd == "state") {
      if (argc != 0) return bad("state takes no arguments");
      out_ << GameState().dump() << "\n";
      // Flushed at once, so that a program reading through a pipe gets the state before it sends
      // the next command.
      out_.flush();
    } else if (cmd == "screenshot") {
      if (argc != 1) return bad("screenshot needs FILE");
      // A path that cannot work is a mistake in the script and gives 2; a write that fails later
      // gives 1.
      if (auto why = WritableFileProblem(w[1])) return bad("screenshot " + w[1] + ": " + *why);
      std::string why;
      if (!automation::Screenshot(w[1], why)) return failed("screenshot: " + why);
    } else if (cmd == "expect") {
      if (argc < 2) return bad("expect needs KEY VALUE");
      const std::string expected = restAfter(line, 2);
      // Held in a local because lookup returns a pointer into it, which the next lines read.
      const nlohmann::json state = GameState();
      const nlohmann::json* actual = lookup(state, w[1]);
      if (!actual) return failed("expect " + w[1] + ": no such key in the state");
      if (!sameValue(*actual, expected)) return failed("expect " + w[1] + " " + expected + ": was " + actual->dump());
    } else {
      return bad("unknown command " + cmd);
    }
    // Tested after each command, as Frames only cuts its own loop short. A quit is a normal end of
    // the script, so the status is 0 and the lines left are not read.
    if (engine::Engine::quitRequested() || QuitSignal()) break;
  }
  return 0;
}

}  // namespace petnook
