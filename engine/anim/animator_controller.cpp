/*
 * Turns the JSON text of an animator controller into one AnimatorController that shares its parts,
 * bindings, clips and states by index, and answers the name lookups made on it afterwards. Load
 * and FromText create the controller and hand it to a loader, which reads imports, parameters,
 * clips and layers in that order and finally links events to states, each step using the indexes
 * built before it. Problems are logged and collected in the controller's error list while loading
 * goes on with what is left, so callers get an object, never null. Load keeps its results in a
 * cache by resource name; FromText doesn't.
 */
#include "engine/anim/animator_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>

#include "engine/anim/json_lines.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/resources.hpp"

namespace engine {

using nlohmann::json;
using anim::JsonDocument;
using anim::kLineKey;
using anim::LineOf;
using anim::ParseJsonWithLines;

// Walks the channels as consecutive enumerators, both ends included, so `from` must not come after
// `to`. A slot of -1 means that no clip animates that channel of the part; bindingFor fills the
// slots.
bool AnimPart::HasAny(AnimChannel from, AnimChannel to) const {
  for (int c = static_cast<int>(from); c <= static_cast<int>(to); ++c)
    if (bindings[c] >= 0) return true;
  return false;
}

// ---- lookups ----

int AnimatorController::FindParameter(std::string_view name) const {
  auto it = parameterIndex_.find(std::string(name));
  return it == parameterIndex_.end() ? -1 : it->second;
}

// A linear search that returns the first match. Loading reports a repeated layer name but keeps
// both layers, so the later one can be reached by index and not by this lookup.
int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Accepts any layer number, also negative or too large, and gives -1 for it, so callers can pass
// an unchecked hint. The bound is stateIndex_ rather than layers_; the loader grows both in step,
// one entry per accepted layer.
int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(stateIndex_.size())) return -1;
  const auto& index = stateIndex_[static_cast<size_t>(layer)];
  auto it = index.find(std::string(name));
  return it == index.end() ? -1 : it->second;
}

// Tries the whole text as a state name first, then as "Layer.state". A hint of 0 or more limits
// both tries to that layer, a negative one searches the layers in order. The two outputs are
// written on success and left alone on failure.
bool AnimatorController::ResolveState(std::string_view name, int layerHint, int& layerOut, int& stateOut) const {
  const int layerCount = static_cast<int>(layers_.size());
  auto tryLayer = [&](int l, std::string_view shortName) {
    int s = FindState(l, shortName);
    if (s < 0) return false;
    layerOut = l;
    stateOut = s;
    return true;
  };
  // A state's own name wins, so state names may contain dots.
  if (layerHint >= 0) {
    if (tryLayer(layerHint, name)) return true;
  } else {
    for (int l = 0; l < layerCount; ++l)
      if (tryLayer(l, name)) return true;
  }
  // Each dot is tried as the border, since layer names may contain dots too. "A.B.idle" is read as
  // layer "A" with state "B.idle", then as layer "A.B" with state "idle". With a hint, the named
  // layer must be the hinted one.
  for (size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.', dot + 1)) {
    int l = FindLayer(name.substr(0, dot));
    if (l >= 0 && (layerHint < 0 || layerHint == l) && tryLayer(l, name.substr(dot + 1))) return true;
  }
  return false;
}

// Builds the prefix of a message, such as "walk.json:12: ". A file index outside files_ falls back
// to the controller's name, and a line of 0 or less leaves the number out.
std::string AnimatorController::Where(const SourceLocation& at) const {
  std::string file = at.file >= 0 && at.file < static_cast<int>(files_.size()) ? files_[static_cast<size_t>(at.file)]
                                                                                : name_;
  return at.line > 0 ? file + ":" + std::to_string(at.line) + ": " : file + ": ";
}

// The key decides what counts as the same problem, not the message text. The set of keys belongs
// to the controller, so animators sharing one controller through the cache also share its "already
// reported" state.
void AnimatorController::ReportOnce(const std::string& key, const std::string& message) const {
  if (!reported_.insert(key).second) return;
  errors_.push_back(message);
  Debug::Log(message);
}

// ---- loading ----

namespace {

// The position in this list is the numeric value of the Ease, because parseEase casts the index.
// The order must match the enum; a name inserted in the middle of only one of them shifts the
// meaning of those after it.
constexpr std::string_view kEaseNames[] = {"Linear",    "InQuad",   "OutQuad",   "InOutQuad",  "InCubic",
                                           "OutCubic",  "InOutCubic", "OutBack", "InBack",     "OutBounce",
                                           "OutElastic", "InOutSine", "Step"};

// The match is case-sensitive. `out` is left untouched for an unknown name.
bool parseEase(std::string_view name, Ease& out) {
  for (size_t i = 0; i < std::size(kEaseNames); ++i)
    if (kEaseNames[i] == name) {
      out = static_cast<Ease>(i);
      return true;
    }
  return false;
}

std::string inQuotes(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '\'';
  out += s;
  out += '\'';
  return out;
}

std::string trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t");
  return std::string(s.substr(a, b - a + 1));
}

// What a property name animates: for each accepted count of numbers per key, the channels they fill.
// One number for a property of several channels (a uniform scale) fills them all.
struct PropertySpec {
  std::vector<std::pair<int, std::vector<AnimChannel>>> shapes;
  // The returned pointer points into this object's shapes and is valid as long as the spec lives.
  // loadTrack therefore keeps its own spec for as long as it uses the channels. Null means that
  // this count of numbers doesn't fit the property.
  const std::vector<AnimChannel>* ChannelsFor(int width) const {
    for (const auto& [w, channels] : shapes)
      if (w == width) return &channels;
    return nullptr;
  }
};

bool propertySpec(std::string_view property, PropertySpec& spec) {
  using C = AnimChannel;
  // Built once, at the first call. The transparent comparison lets a string_view be looked up
  // without making a string. Several names can lead to the same channel: "alpha" and "color.a"
  // both fill ColorA, and "rotation" with one number equals "rotation.z".
  static const std::map<std::string, PropertySpec, std::less<>> specs = {
      {"position", {{{2, {C::PositionX, C::PositionY}}, {3, {C::PositionX, C::PositionY, C::PositionZ}}}}},
      {"position.x", {{{1, {C::PositionX}}}}},
      {"position.y", {{{1, {C::PositionY}}}}},
      {"position.z", {{{1, {C::PositionZ}}}}},
      // A 2D puppet turns about z; three numbers are Euler x, y, z.
      {"rotation", {{{1, {C::RotationZ}}, {3, {C::RotationX, C::RotationY, C::RotationZ}}}}},
      {"rotation.x", {{{1, {C::RotationX}}}}},
      {"rotation.y", {{{1, {C::RotationY}}}}},
      {"rotation.z", {{{1, {C::RotationZ}}}}},
      {"scale", {{{1, {C::ScaleX, C::ScaleY, C::ScaleZ}}, {2, {C::ScaleX, C::ScaleY}},
                  {3, {C::ScaleX, C::ScaleY, C::ScaleZ}}}}},
      {"scale.x", {{{1, {C::ScaleX}}}}},
      {"scale.y", {{{1, {C::ScaleY}}}}},
      {"scale.z", {{{1, {C::ScaleZ}}}}},
      {"color", {{{3, {C::ColorR, C::ColorG, C::ColorB}}, {4, {C::ColorR, C::ColorG, C::ColorB, C::ColorA}}}}},
      {"color.r", {{{1, {C::ColorR}}}}},
      {"color.g", {{{1, {C::ColorG}}}}},
      {"color.b", {{{1, {C::ColorB}}}}},
      {"color.a", {{{1, {C::ColorA}}}}},
      {"alpha", {{{1, {C::ColorA}}}}},
      {"active", {{{1, {C::Active}}}}},
  };
  auto it = specs.find(property);
  if (it == specs.end()) return false;
  spec = it->second;
  return true;
}

// `v` is written only for a valid digit, so a caller must test the result before reading it.
bool hexDigit(char c, int& v) {
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  else return false;
  return true;
}

// "#rrggbb" or "#rrggbbaa" into 3 or 4 numbers of 0..1.
bool parseHexColor(std::string_view s, std::vector<float>& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  out.clear();
  // Takes two digits per number after the '#'. "#ff8000" gives 255/255 = 1, 128/255 = about 0.502
  // and 0. A bad digit returns with the numbers read so far still in `out`, so the result must be
  // checked before using them.
  for (size_t i = 1; i < s.size(); i += 2) {
    int hi, lo;
    if (!hexDigit(s[i], hi) || !hexDigit(s[i + 1], lo)) return false;
    out.push_back(static_cast<float>(hi * 16 + lo) / 255.0f);
  }
  return true;
}

}  // namespace

// Fills one controller, held by reference, which must outlive the loader. The lookup maps below
// serve loading alone and go away with the loader; the finished controller refers to clips, parts
// and bindings by index.
class AnimatorControllerLoader {
 public:
  explicit AnimatorControllerLoader(AnimatorController& c) : c_(c) {}

  void Load(std::string_view text, const std::string& sourceName) {
    // The file is registered before anything is parsed, because the locations in later messages
    // refer to it by index.
    int file = addFile(sourceName);
    JsonDocument doc = ParseJsonWithLines(text, sourceName);
    // Text that can't be parsed, or whose root isn't an object, ends the load here. The controller
    // then has no layers, and its error list tells why.
    if (!doc.ok()) {
      error(doc.error);
      return;
    }
    const json& root = doc.root;
    if (!root.is_object()) {
      error(sourceName + ":1: an animator controller is a JSON object");
      return;
    }
    SourceLocation top{file, LineOf(root)};
    checkKeys(root, top, "controller", {"import", "parameters", "clips", "layers"});

    // The order matters. Imports come before the controller's own clips, so on a name clash the
    // imported clip wins. Parameters and clips must be known before the layers, because conditions
    // and states look them up by name while they are read.
    if (auto it = root.find("import"); it != root.end()) loadImports(*it, top);
    if (auto it = root.find("parameters"); it != root.end()) loadParameters(*it, top);
    if (auto it = root.find("clips"); it != root.end()) loadClips(*it, file, top);
    if (auto it = root.find("layers"); it != root.end()) loadLayers(*it, top);
    else error(at(top) + "the controller has no \"layers\"");
    // Must stay last: it stores pointers to events inside the clips and states, so those lists
    // must not grow or move afterwards.
    linkStateEvents();
  }

  // Lets AnimatorController::Load report a resource it couldn't find through the same list and log
  // as parse errors.
  void Fail(const std::string& message) { error(message); }

 private:
  AnimatorController& c_;
  // Clip name to index in the controller's clips. Clips written inline in a state are not entered
  // here, so no other state can refer to them by name.
  std::map<std::string, int, std::less<>> clipIndex_;
  // Part path to index in the controller's parts, shared by the clips of all files, so clips that
  // animate the same path use the same part.
  std::map<std::string, int, std::less<>> partIndex_;
  // (part, channel) to binding index. It keeps a channel of a part from getting two bindings.
  std::map<std::pair<int, int>, int> bindingIndex_;
  // Points into the JSON tree that Load holds, so it is valid only while that call runs. Entry s
  // of a layer belongs to state s of that layer; rejected states must be left out of both.
  std::vector<std::vector<const json*>> stateObjects_;  // per layer, per accepted state

  // Returns the index that SourceLocation::file holds. Entries are only appended, so indexes given
  // out earlier stay valid.
  int addFile(const std::string& name) {
    c_.files_.push_back(name);
    return static_cast<int>(c_.files_.size()) - 1;
  }
  std::string at(const SourceLocation& where) const { return c_.Where(where); }
  // Records and logs, and doesn't stop anything: the caller decides whether to skip the item or go
  // on with a default. Unlike ReportOnce, repeated messages are kept.
  void error(const std::string& message) {
    c_.errors_.push_back(message);
    Debug::Log(message);
  }
  // A value without a line of its own takes its parent's line, so a message still points near the
  // right place. The file always comes from the parent.
  SourceLocation locate(const json& obj, const SourceLocation& parent) const {
    int line = LineOf(obj);
    return {parent.file, line > 0 ? line : parent.line};
  }

  // An unknown key is reported and otherwise ignored, which brings misspelt optional keys to
  // light. A new key must be added to the caller's list as well as read. `obj` must be an object,
  // since key() fails on other JSON values.
  void checkKeys(const json& obj, const SourceLocation& where, std::string_view what,
                 std::initializer_list<std::string_view> known) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      // The line marker sits among the ordinary keys of the object. Each loop over user-chosen
      // names has to skip it, else it would be taken for a parameter or a clip.
      if (it.key() == kLineKey) continue;
      if (std::find(known.begin(), known.end(), it.key()) == known.end())
        error(at(where) + "unknown key " + inQuotes(it.key()) + " in " + std::string(what));
    }
  }

  // False means missing or of the wrong type, and only the second is reported here. `out` keeps
  // its value in both cases, so callers set the default first. boolean() and text() follow the
  // same rule.
  bool number(const json& obj, const char* key, float& out, const SourceLocation& where, std::string_view what) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_number()) {
      error(at(where) + std::string(what) + ": " + inQuotes(key) + " must be a number");
      return false;
    }
    out = it->get<float>();
    return true;
  }
  bool boolean(const json& obj, const char* key, bool& out, const SourceLocation& where, std::string_view what) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_boolean()) {
      error(at(where) + std::string(what) + ": " + inQuotes(key) + " must be true or false");
      return false;
    }
    out = it->get<bool>();
    return true;
  }
  bool text(const json& obj, const char* key, std::string& out, const SourceLocation& where, std::string_view what) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (!it->is_string()) {
      error(at(where) + std::string(what) + ": " + inQuotes(key) + " must be a text");
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  // ---- imports: files holding {"clips": {...}} shared by several controllers ----
  void loadImports(const json& list, const SourceLocation& where) {
    if (!list.is_array()) {
      error(at(where) + "\"import\" must be a list of resource names");
      return;
    }
    for (const auto& entry : list) {
      if (!entry.is_string()) {
        error(at(where) + "\"import\" must be a list of resource names");
        continue;
      }
      std::string name = entry.get<std::string>();
      std::string path = Resources::FindFile(name);
      auto textOpt = path.empty() ? std::nullopt : Resources::LoadText(name);
      if (!textOpt) {
        error(at(where) + "imported clip file " + inQuotes(name) + " not found");
        continue;
      }
      // The found path, not the resource name, is registered, so messages about a shared clip name
      // the real file.
      int file = addFile(path);
      JsonDocument doc = ParseJsonWithLines(*textOpt, path);
      if (!doc.ok()) {
        error(doc.error);
        continue;
      }
      SourceLocation top{file, LineOf(doc.root)};
      if (!doc.root.is_object() || !doc.root.contains("clips")) {
        error(path + ":1: a clip file is an object with \"clips\"");
        continue;
      }
      // An imported file can't import others in turn: an "import" key in it is reported as
      // unknown.
      checkKeys(doc.root, top, "clip file", {"clips"});
      // The parsed document lives for this round of the loop only. That is enough because
      // loadClips copies what it needs and keeps no pointers into the JSON.
      loadClips(doc.root["clips"], file, top);
    }
  }

  // ---- parameters: {"name": false | 0 | 0.0 | "trigger"} ----
  void loadParameters(const json& params, const SourceLocation& parent) {
    SourceLocation where = locate(params, parent);
    if (!params.is_object()) {
      error(at(where) + "\"parameters\" must be an object of name: default value");
      return;
    }
    for (auto it = params.begin(); it != params.end(); ++it) {
      if (it.key() == kLineKey) continue;
      AnimatorParameter p;
      p.name = it.key();
      p.where = where;
      const json& v = it.value();
      if (v.is_boolean()) {
        p.type = AnimatorParameterType::Bool;
        p.defaultValue = v.get<bool>() ? 1.0f : 0.0f;
      } else if (v.is_number_integer()) {
        p.type = AnimatorParameterType::Int;
        p.defaultValue = static_cast<float>(v.get<int>());
      } else if (v.is_number()) {
        p.type = AnimatorParameterType::Float;
        p.defaultValue = v.get<float>();
      } else if (v.is_string() && v.get<std::string>() == "trigger") {
        p.type = AnimatorParameterType::Trigger;
      } else {
        error(at(where) + "parameter " + inQuotes(p.name) +
              ": the default must be true/false (bool), a whole number (int), a number with a point (float) "
              "or \"trigger\"");
        continue;
      }
      // The index is taken before the push, so it equals the position the parameter gets.
      // Conditions store this index instead of the name.
      c_.parameterIndex_[p.name] = static_cast<int>(c_.parameters_.size());
      c_.parameters_.push_back(std::move(p));
    }
  }

  // ---- clips ----
  void loadClips(const json& clips, int file, const SourceLocation& parent) {
    SourceLocation where = locate(clips, {file, parent.line});
    if (!clips.is_object()) {
      error(at(where) + "\"clips\" must be an object of name: clip");
      return;
    }
    for (auto it = clips.begin(); it != clips.end(); ++it) {
      if (it.key() == kLineKey) continue;
      // The first definition keeps the name. A clip that failed to load was never entered, so a
      // later one of the same name can still take its place.
      if (clipIndex_.count(it.key())) {
        error(at(locate(it.value(), where)) + "clip " + inQuotes(it.key()) + " is defined twice; the first one is used");
        continue;
      }
      int index = loadClip(it.key(), it.value(), where);
      if (index >= 0) clipIndex_[it.key()] = index;
    }
  }

  // Returns the index of the new clip, or -1 when the value isn't an object. Other mistakes drop
  // the faulty track, event or setting and keep the clip, so states that name it still find it.
  // For an inline clip `name` is the full path of its state.
  int loadClip(const std::string& name, const json& obj, const SourceLocation& parent) {
    SourceLocation where = locate(obj, parent);
    std::string what = "clip " + inQuotes(name);
    if (!obj.is_object()) {
      error(at(where) + what + " must be an object");
      return -1;
    }
    checkKeys(obj, where, what, {"length", "loop", "tracks", "events"});
    AnimationClip clip;
    clip.name = name;
    clip.where = where;
    boolean(obj, "loop", clip.loop, where, what);
    // The latest key or event time seen, in seconds. Tracks and events both raise it, so both must
    // be read before the length is worked out.
    float latest = 0;
    if (auto it = obj.find("tracks"); it != obj.end()) {
      if (!it->is_array()) error(at(where) + what + ": \"tracks\" must be a list");
      else
        for (const auto& t : *it) loadTrack(t, clip, where, latest);
    }
    if (auto it = obj.find("events"); it != obj.end()) loadEvents(*it, clip.events, where, what, latest);
    float length = 0;
    if (number(obj, "length", length, where, what)) {
      if (length <= 0) {
        error(at(where) + what + ": \"length\" must be above 0");
        length = 0;
      }
    }
    // A given length wins, then the latest time, then 1 second. With keys up to 0.5 and an event
    // at 0.8 the clip lasts 0.8; with everything at time 0 it lasts 1. The result is above 0,
    // which linkStateEvents needs to divide by it.
    clip.length = length > 0 ? length : (latest > 0 ? latest : 1.0f);
    // Can only happen with an explicit length, since otherwise the length covers the events. The
    // small margin lets a time equal to the end pass despite rounding.
    for (auto& e : clip.events)
      if (e.time > clip.length + 1e-6f) {
        error(at(e.where) + what + ": event " + inQuotes(e.function) + " at " + std::to_string(e.time) +
              " s lies after the clip's end; it fires at the end");
        e.time = clip.length;
      }
    c_.clips_.push_back(std::move(clip));
    return static_cast<int>(c_.clips_.size()) - 1;
  }

  // Finds or creates the one binding for a channel of a part. Clips that animate the same channel
  // get the same index: "rotation" with one number in one clip and "rotation.z" in another, on one
  // path, share a slot. This lets the animator keep one rest and one pose value per binding.
  int bindingFor(const std::string& path, AnimChannel channel, const SourceLocation& where) {
    auto pit = partIndex_.find(path);
    int part;
    if (pit == partIndex_.end()) {
      AnimPart p;
      p.path = path;
      // -1 marks a channel without a binding, which is what HasAny tests. Zero would be a valid
      // binding index.
      std::fill(std::begin(p.bindings), std::end(p.bindings), -1);
      p.where = where;
      part = static_cast<int>(c_.parts_.size());
      c_.parts_.push_back(std::move(p));
      partIndex_[path] = part;
    } else {
      part = pit->second;
    }
    auto key = std::make_pair(part, static_cast<int>(channel));
    auto bit = bindingIndex_.find(key);
    if (bit != bindingIndex_.end()) return bit->second;
    int b = static_cast<int>(c_.bindings_.size());
    c_.bindings_.push_back({part, channel});
    // The part's table and the binding list refer to each other, so both must be written together.
    c_.parts_[static_cast<size_t>(part)].bindings[static_cast<int>(channel)] = b;
    bindingIndex_[key] = b;
    return b;
  }

  // A key's value as numbers: a number, a list of numbers, true/false, or "#rrggbb[aa]".
  bool keyValue(const json& v, std::vector<float>& out) {
    out.clear();
    if (v.is_number()) out.push_back(v.get<float>());
    else if (v.is_boolean()) out.push_back(v.get<bool>() ? 1.0f : 0.0f);
    else if (v.is_string()) return parseHexColor(v.get<std::string>(), out);
    else if (v.is_array()) {
      for (const auto& n : v) {
        if (!n.is_number()) return false;
        out.push_back(n.get<float>());
      }
    } else {
      return false;
    }
    return !out.empty();
  }

  // Splits one written track into one curve per channel. A mistake in any key returns before a
  // curve or binding is made, so a rejected track leaves no part or channel claimed by the
  // animator.
  void loadTrack(const json& obj, AnimationClip& clip, const SourceLocation& parent, float& latest) {
    SourceLocation where = locate(obj, parent);
    std::string what = "track of clip " + inQuotes(clip.name);
    if (!obj.is_object()) {
      error(at(where) + what + " must be an object");
      return;
    }
    checkKeys(obj, where, what, {"path", "property", "keys"});
    std::string path, property;
    text(obj, "path", path, where, what);
    if (!text(obj, "property", property, where, what)) {
      error(at(where) + what + " needs a \"property\"");
      return;
    }
    PropertySpec spec;
    if (!propertySpec(property, spec)) {
      error(at(where) + what + ": unknown property " + inQuotes(property) +
            " (position, position.x/y/z, rotation, rotation.x/y/z, scale, scale.x/y/z, color, "
            "color.r/g/b/a, alpha, active)");
      return;
    }
    what = "track " + inQuotes(path + ":" + property) + " of clip " + inQuotes(clip.name);
    auto kit = obj.find("keys");
    if (kit == obj.end() || !kit->is_array() || kit->empty()) {
      error(at(where) + what + " needs a list of \"keys\"");
      return;
    }
    int width = 0;
    const std::vector<AnimChannel>* channels = nullptr;
    std::vector<std::vector<Keyframe>> channelKeys;
    std::vector<float> values;
    for (const auto& k : *kit) {
      // The list form and the object form of a key are both brought down to these three pointers,
      // so the checks below are written once. A key of neither form leaves them null and is
      // refused.
      const json* t = nullptr;
      const json* v = nullptr;
      const json* e = nullptr;
      SourceLocation kwhere = locate(k, where);
      if (k.is_array() && (k.size() == 2 || k.size() == 3)) {
        t = &k[0];
        v = &k[1];
        if (k.size() == 3) e = &k[2];
      } else if (k.is_object()) {
        checkKeys(k, kwhere, "key of " + what, {"time", "value", "ease"});
        if (k.contains("time")) t = &k["time"];
        if (k.contains("value")) v = &k["value"];
        if (k.contains("ease")) e = &k["ease"];
      }
      if (!t || !v || !t->is_number()) {
        error(at(kwhere) + what + ": a key is [time, value] or [time, value, \"Ease\"]");
        return;
      }
      Keyframe key;
      key.time = t->get<float>();
      if (key.time < 0) {
        error(at(kwhere) + what + ": key times start at 0");
        return;
      }
      // Without an ease the key keeps the default of Keyframe. An unknown name rejects the whole
      // track rather than falling back to it.
      if (e) {
        if (!e->is_string() || !parseEase(e->get<std::string>(), key.ease)) {
          error(at(kwhere) + what + ": unknown ease " + (e->is_string() ? inQuotes(e->get<std::string>()) : e->dump()) +
                " (Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack, InBack, OutBounce, "
                "OutElastic, InOutSine, Step)");
          return;
        }
      }
      if (!keyValue(*v, values)) {
        error(at(kwhere) + what + ": the value " + v->dump() + " is not a number, a list of numbers or a colour");
        return;
      }
      int n = static_cast<int>(values.size());
      // The first key decides how many numbers each key has, and by that which channels the track
      // fills. A "scale" track that starts with one number must go on with one number, although
      // three would be valid for the property.
      if (!channels) {
        channels = spec.ChannelsFor(n);
        if (!channels) {
          error(at(kwhere) + what + ": " + std::to_string(n) + " numbers per key do not fit " + inQuotes(property));
          return;
        }
        width = n;
        channelKeys.resize(channels->size());
      } else if (n != width) {
        error(at(kwhere) + what + ": every key needs " + std::to_string(width) + " numbers");
        return;
      }
      for (size_t c = 0; c < channelKeys.size(); ++c) {
        Keyframe ck = key;
        // A single number goes to each channel: "scale" with the key [0.5, 2] gives X, Y and Z the
        // value 2 at 0.5 s. Otherwise number c goes to channel c, so "position" with [1, 3] gives
        // X = 1 and Y = 3.
        ck.value = values[width == 1 ? 0 : c];
        channelKeys[c].push_back(ck);
      }
      latest = std::max(latest, key.time);
    }
    for (size_t c = 0; c < channelKeys.size(); ++c) {
      AnimationCurveTrack track;
      track.binding = bindingFor(path, (*channels)[c], where);
      track.keys = std::move(channelKeys[c]);
      // Keys may be written in any order. The sort is stable, so two keys at the same time keep
      // the order of the file.
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
      track.where = where;
      clip.tracks.push_back(std::move(track));
    }
  }

  // Used for a clip's events and for a state's own. Times stay in seconds and in file order;
  // linkStateEvents normalises and sorts them. `out` may already hold events, as new ones are
  // appended.
  void loadEvents(const json& list, std::vector<AnimationEvent>& out, const SourceLocation& parent,
                  const std::string& what, float& latest) {
    if (!list.is_array()) {
      error(at(parent) + what + ": \"events\" must be a list");
      return;
    }
    for (const auto& obj : list) {
      SourceLocation where = locate(obj, parent);
      if (!obj.is_object()) {
        error(at(where) + what + ": an event is {\"time\": seconds, \"function\": \"Name\"}");
        continue;
      }
      checkKeys(obj, where, "event of " + what, {"time", "function", "int", "float", "string"});
      AnimationEvent e;
      e.where = where;
      if (!text(obj, "function", e.function, where, what) || e.function.empty()) {
        error(at(where) + what + ": an event needs a \"function\"");
        continue;
      }
      if (!number(obj, "time", e.time, where, what) || e.time < 0) {
        error(at(where) + what + ": event " + inQuotes(e.function) + " needs a \"time\" of 0 or more seconds");
        continue;
      }
      // Counts the argument keys present, valid or not. An event with several is reported but
      // kept, and the last valid one in the order int, float, string stands: with "int": 3 and
      // "string": "a" it carries "a".
      int args = 0;
      if (auto it = obj.find("int"); it != obj.end()) {
        ++args;
        if (it->is_number_integer()) e.argument = it->get<int>();
        else error(at(where) + what + ": event " + inQuotes(e.function) + ": \"int\" must be a whole number");
      }
      if (auto it = obj.find("float"); it != obj.end()) {
        ++args;
        if (it->is_number()) e.argument = it->get<float>();
        else error(at(where) + what + ": event " + inQuotes(e.function) + ": \"float\" must be a number");
      }
      if (auto it = obj.find("string"); it != obj.end()) {
        ++args;
        if (it->is_string()) e.argument = it->get<std::string>();
        else error(at(where) + what + ": event " + inQuotes(e.function) + ": \"string\" must be a text");
      }
      if (args > 1) error(at(where) + what + ": event " + inQuotes(e.function) + " takes one argument at most");
      latest = std::max(latest, e.time);
      out.push_back(std::move(e));
    }
  }

  // ---- layers and states ----
  void loadLayers(const json& list, const SourceLocation& parent) {
    if (!list.is_array()) {
      error(at(parent) + "\"layers\" must be a list");
      return;
    }
    // States first, so that transitions may name states written further down.
    std::vector<const json*> layerObjects;
    for (const auto& obj : list) {
      SourceLocation where = locate(obj, parent);
      if (!obj.is_object()) {
        error(at(where) + "a layer must be an object");
        continue;
      }
      AnimatorLayer layer;
      layer.where = where;
      std::string what = "layer " + std::to_string(c_.layers_.size());
      checkKeys(obj, where, what, {"name", "weight", "defaultState", "states", "anyState"});
      if (!text(obj, "name", layer.name, where, what) || layer.name.empty()) {
        // The name is made from the layer's index, so an unnamed second layer becomes "Layer1". It
        // is set before the states are read because their full paths start with it.
        layer.name = c_.layers_.empty() ? "BaseLayer" : "Layer" + std::to_string(c_.layers_.size());
        error(at(where) + what + " needs a \"name\"; it is called " + inQuotes(layer.name));
      } else if (c_.FindLayer(layer.name) >= 0) {
        error(at(where) + "layer name " + inQuotes(layer.name) + " is used twice");
      }
      what = "layer " + inQuotes(layer.name);
      if (number(obj, "weight", layer.defaultWeight, where, what)) layer.defaultWeight = std::clamp(layer.defaultWeight, 0.0f, 1.0f);
      // This, stateObjects_ and layers_ must each gain exactly one entry per accepted layer, since
      // they are read with the same index. The reference taken next holds until the following
      // layer is added.
      c_.stateIndex_.emplace_back();
      auto& index = c_.stateIndex_.back();
      stateObjects_.emplace_back();
      if (auto it = obj.find("states"); it != obj.end() && it->is_array()) {
        for (const auto& s : *it) {
          SourceLocation swhere = locate(s, where);
          std::string name;
          if (!s.is_object() || !text(s, "name", name, swhere, what) || name.empty()) {
            error(at(swhere) + what + ": a state needs a \"name\"");
            continue;
          }
          if (index.count(name)) {
            error(at(swhere) + what + ": state " + inQuotes(name) + " is defined twice; the first one is used");
            continue;
          }
          AnimatorState st;
          st.name = name;
          st.fullPath = layer.name + "." + name;
          st.where = swhere;
          // The size before the push is the index the state is about to get.
          index[name] = static_cast<int>(layer.states.size());
          layer.states.push_back(std::move(st));
          // Pushed together with the state, so fillLayer can pair them by index.
          stateObjects_.back().push_back(&s);
        }
      } else {
        error(at(where) + what + " needs a list of \"states\"");
      }
      // A layer without a list of states is still added, which keeps the layer numbers as written.
      // It has nothing to start in, so its default state stays negative.
      c_.layers_.push_back(std::move(layer));
      layerObjects.push_back(&obj);
    }
    for (size_t l = 0; l < c_.layers_.size(); ++l) fillLayer(static_cast<int>(l), *layerObjects[l]);
  }

  // Second pass for one layer. The reference to the layer stays valid throughout, because filling
  // states may add clips but no longer adds layers or states.
  void fillLayer(int l, const json& obj) {
    AnimatorLayer& layer = c_.layers_[static_cast<size_t>(l)];
    std::string what = "layer " + inQuotes(layer.name);
    const auto& objects = stateObjects_[static_cast<size_t>(l)];
    for (size_t s = 0; s < objects.size(); ++s) fillState(l, static_cast<int>(s), *objects[s]);
    std::string defaultState;
    if (text(obj, "defaultState", defaultState, layer.where, what)) {
      layer.defaultState = c_.FindState(l, defaultState);
      if (layer.defaultState < 0)
        error(at(layer.where) + what + ": unknown default state " + inQuotes(defaultState) +
              (layer.states.empty() ? "" : "; it starts in " + inQuotes(layer.states.front().name)));
    }
    // Covers both a missing and an unknown default state: the layer starts in its first state.
    // Only a layer without states keeps a negative value.
    if (layer.defaultState < 0 && !layer.states.empty()) layer.defaultState = 0;
    if (auto it = obj.find("anyState"); it != obj.end()) {
      if (!it->is_array()) error(at(layer.where) + what + ": \"anyState\" must be a list of transitions");
      else
        for (const auto& t : *it) {
          AnimatorTransition tr;
          if (loadTransition(t, l, "any state", layer.where, true, tr)) layer.anyState.push_back(std::move(tr));
        }
    }
  }

  // Reads the clip first and the state's own settings after it, so the state overrides the clip. A
  // clip of 2 s that doesn't loop, in a state with "length": 4 and "loop": true, gives a looping
  // state of 4 s.
  void fillState(int l, int s, const json& obj) {
    AnimatorLayer& layer = c_.layers_[static_cast<size_t>(l)];
    SourceLocation where = layer.states[static_cast<size_t>(s)].where;
    std::string what = "state " + inQuotes(layer.states[static_cast<size_t>(s)].fullPath);
    checkKeys(obj, where, what, {"name", "clip", "length", "speed", "loop", "transitions", "behaviours", "events"});
    // -1 stands for a state without a clip. An unknown clip name ends here too: the state stays,
    // so transitions to it still resolve.
    int clip = -1;
    if (auto it = obj.find("clip"); it != obj.end()) {
      if (it->is_string()) {
        auto cit = clipIndex_.find(it->get<std::string>());
        if (cit == clipIndex_.end()) error(at(where) + what + " names unknown clip " + inQuotes(it->get<std::string>()));
        else clip = cit->second;
      } else if (it->is_object()) {
        // The inline clip is named after the state, for messages. It isn't entered in clipIndex_,
        // so it can't clash with a named clip.
        clip = loadClip(layer.states[static_cast<size_t>(s)].fullPath, *it, where);
      } else {
        error(at(where) + what + ": \"clip\" is a clip name or a clip object");
      }
    }
    // Re-fetch: loading an inline clip does not touch states, but keep the reference honest.
    AnimatorState& st = c_.layers_[static_cast<size_t>(l)].states[static_cast<size_t>(s)];
    st.clip = clip;
    if (clip >= 0) {
      st.length = c_.clips_[static_cast<size_t>(clip)].length;
      st.loop = c_.clips_[static_cast<size_t>(clip)].loop;
    }
    float length = 0;
    if (number(obj, "length", length, where, what)) {
      if (length > 0) st.length = length;
      else error(at(where) + what + ": \"length\" must be above 0");
    }
    number(obj, "speed", st.speed, where, what);
    boolean(obj, "loop", st.loop, where, what);
    if (auto it = obj.find("behaviours"); it != obj.end()) {
      if (!it->is_array()) error(at(where) + what + ": \"behaviours\" must be a list of names");
      else
        for (const auto& b : *it) {
          if (b.is_string()) st.behaviours.push_back(b.get<std::string>());
          else error(at(where) + what + ": \"behaviours\" must be a list of names");
        }
    }
    if (auto it = obj.find("events"); it != obj.end()) {
      // Needed by loadEvents but not used afterwards: unlike in a clip, a late event doesn't
      // lengthen the state. The length must be settled before this point, because events beyond it
      // are moved to the end.
      float latest = 0;
      loadEvents(*it, st.ownEvents, where, what, latest);
      for (auto& e : st.ownEvents)
        if (e.time > st.length + 1e-6f) {
          error(at(e.where) + what + ": event " + inQuotes(e.function) + " lies after the state's end; it fires at the end");
          e.time = st.length;
        }
    }
    if (auto it = obj.find("transitions"); it != obj.end()) {
      if (!it->is_array()) error(at(where) + what + ": \"transitions\" must be a list");
      else
        for (const auto& t : *it) {
          AnimatorTransition tr;
          if (loadTransition(t, l, st.name, where, false, tr))
            c_.layers_[static_cast<size_t>(l)].states[static_cast<size_t>(s)].transitions.push_back(std::move(tr));
        }
    }
  }

  // Fills `tr` and returns true if the transition can be used; on false the caller must drop it,
  // as it may be half filled. Problems with times are corrected and kept, problems with the target
  // or the conditions reject it.
  bool loadTransition(const json& obj, int l, const std::string& from, const SourceLocation& parent, bool anyState,
                      AnimatorTransition& tr) {
    SourceLocation where = locate(obj, parent);
    const AnimatorLayer& layer = c_.layers_[static_cast<size_t>(l)];
    std::string what = "transition from " + inQuotes(from) + " in layer " + inQuotes(layer.name);
    if (!obj.is_object()) {
      error(at(where) + what + " must be an object");
      return false;
    }
    tr.where = where;
    if (anyState) checkKeys(obj, where, what, {"to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"});
    else checkKeys(obj, where, what, {"to", "conditions", "exitTime", "duration", "offset"});
    std::string to;
    if (!text(obj, "to", to, where, what)) {
      error(at(where) + what + " needs \"to\"");
      return false;
    }
    // The target is searched by its short name in the same layer, so a transition can't lead into
    // another layer. Just the index is stored, which is why the states of the layer had to be
    // registered first.
    tr.to = c_.FindState(l, to);
    if (tr.to < 0) {
      error(at(where) + what + " names unknown state " + inQuotes(to));
      return false;
    }
    what = "transition " + inQuotes(from) + " -> " + inQuotes(to);
    // Whether an exit time is given is kept apart from its value, as "exitTime": 0 is something
    // else than none.
    tr.hasExitTime = number(obj, "exitTime", tr.exitTime, where, what);
    if (tr.hasExitTime && tr.exitTime < 0) {
      error(at(where) + what + ": \"exitTime\" must be 0 or more");
      tr.exitTime = 0;
    }
    if (number(obj, "duration", tr.duration, where, what) && tr.duration < 0) {
      error(at(where) + what + ": \"duration\" must be 0 or more seconds");
      tr.duration = 0;
    }
    if (number(obj, "offset", tr.offset, where, what) && (tr.offset < 0 || tr.offset > 1)) {
      error(at(where) + what + ": \"offset\" is a normalised time from 0 to 1");
      tr.offset = std::clamp(tr.offset, 0.0f, 1.0f);
    }
    if (anyState) boolean(obj, "canTransitionToSelf", tr.canTransitionToSelf, where, what);
    // Reading goes on after a bad condition, so the author of the file sees the mistakes in all of
    // them at once.
    bool ok = true;
    if (auto it = obj.find("conditions"); it != obj.end()) {
      if (!it->is_array()) {
        error(at(where) + what + ": \"conditions\" must be a list");
        return false;
      }
      for (const auto& c : *it) {
        AnimatorCondition cond;
        if (!c.is_string()) {
          error(at(where) + what + ": a condition is a text such as \"isSleeping\", \"!isSleeping\" or \"hits > 2\"");
          ok = false;
        } else if (parseCondition(c.get<std::string>(), where, what, cond)) {
          tr.conditions.push_back(cond);
        } else {
          ok = false;
        }
      }
    }
    // A transition with a broken condition could fire when it should not; it is left out.
    if (!ok) return false;
    if (anyState && tr.conditions.empty() && !tr.hasExitTime) {
      error(at(where) + what + ": an any-state transition needs conditions or an exit time, else it fires every frame");
      return false;
    }
    return true;
  }

  // Splits a text such as "hits > 2" into parameter "hits", mode Greater and threshold 2. A text
  // without an operator tests a flag, with '!' in front for the opposite. On false the condition
  // may be partly filled and must not be used.
  bool parseCondition(const std::string& raw, const SourceLocation& where, const std::string& what,
                      AnimatorCondition& cond) {
    std::string s = trim(raw);
    static const std::pair<std::string_view, ConditionMode> ops[] = {{"==", ConditionMode::Equals},
                                                                     {"!=", ConditionMode::NotEqual},
                                                                     {">", ConditionMode::Greater},
                                                                     {"<", ConditionMode::Less}};
    std::string name = s;
    std::string valueText;
    bool hasOp = false;
    // Takes the first operator of the list that occurs in the text, wherever it stands. There is
    // no ">=": "hits >= 2" splits at ">" and leaves "= 2", which is then refused as not a number.
    for (auto [op, mode] : ops) {
      size_t p = s.find(op);
      if (p == std::string::npos) continue;
      name = trim(s.substr(0, p));
      valueText = trim(s.substr(p + op.size()));
      cond.mode = mode;
      hasOp = true;
      break;
    }
    bool negate = false;
    // Looked at only without an operator, so the '!' of "hits != 2" isn't taken for a negation.
    // Blanks after the '!' are allowed.
    if (!hasOp && !name.empty() && name[0] == '!') {
      negate = true;
      name = trim(name.substr(1));
    }
    int p = c_.FindParameter(name);
    if (p < 0) {
      error(at(where) + what + ": condition " + inQuotes(raw) + " names unknown parameter " + inQuotes(name));
      return false;
    }
    cond.parameter = p;
    auto type = c_.parameters_[static_cast<size_t>(p)].type;
    bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    if (!hasOp) {
      if (!flag) {
        error(at(where) + what + ": condition " + inQuotes(raw) + " needs a comparison, " + inQuotes(name) +
              " is a number");
        return false;
      }
      if (negate && type == AnimatorParameterType::Trigger) {
        error(at(where) + what + ": condition " + inQuotes(raw) + ": a trigger cannot be negated");
        return false;
      }
      cond.mode = negate ? ConditionMode::IfNot : ConditionMode::If;
      return true;
    }
    // Brings a comparison with true or false down to the two flag modes. "x == false" gives false
    // == true, so IfNot; "x != false" gives false == false, so If.
    if (type == AnimatorParameterType::Bool && (valueText == "true" || valueText == "false") &&
        (cond.mode == ConditionMode::Equals || cond.mode == ConditionMode::NotEqual)) {
      bool want = (valueText == "true") == (cond.mode == ConditionMode::Equals);
      cond.mode = want ? ConditionMode::If : ConditionMode::IfNot;
      return true;
    }
    // What remains for a flag is refused: a bool compared with a number or by size, and a trigger
    // with any operator.
    if (flag) {
      error(at(where) + what + ": condition " + inQuotes(raw) + ": " + inQuotes(name) +
            " is a flag; write " + inQuotes(name) + " or " + inQuotes("!" + name));
      return false;
    }
    char* end = nullptr;
    // The number must use up the whole text: for "2x" the parse stops at the 'x' and the condition
    // is refused. Int and float parameters both get a float threshold.
    cond.threshold = std::strtof(valueText.c_str(), &end);
    if (valueText.empty() || !end || *end != '\0') {
      error(at(where) + what + ": condition " + inQuotes(raw) + " compares with " + inQuotes(valueText) +
            ", which is not a number");
      return false;
    }
    return true;
  }

  // Each state's timeline: its clip's events then its own, in normalised time.
  void linkStateEvents() {
    // The stored pointers lead to the events inside the clips and the states' own lists, not to
    // copies. Nothing may add to, sort or replace those lists afterwards.
    for (auto& layer : c_.layers_)
      for (auto& st : layer.states) {
        st.events.clear();
        if (st.clip >= 0) {
          const AnimationClip& clip = c_.clips_[static_cast<size_t>(st.clip)];
          // Divided by the clip's length, not the state's, so an event keeps its relative place
          // when the state overrides the length: 0.5 s in a clip of 2 s is 0.25, whether the state
          // lasts 2 s or 4 s.
          for (const auto& e : clip.events) st.events.push_back({e.time / clip.length, &e});
        }
        // A state's own events are measured against the state's length: 3 s in a state of 4 s is
        // 0.75.
        for (const auto& e : st.ownEvents) st.events.push_back({e.time / st.length, &e});
        // At equal times the clip's events stay before the state's own, each group in file order.
        std::stable_sort(st.events.begin(), st.events.end(),
                         [](const StateEvent& a, const StateEvent& b) { return a.normalizedTime < b.normalizedTime; });
      }
  }
};

namespace {
// The map sits inside the function so that it is created at first use. Code that runs during
// static initialisation can then reach it without depending on the order in which files are
// initialised.
std::map<std::string, AnimatorControllerPtr, std::less<>>& cache() {
  static std::map<std::string, AnimatorControllerPtr, std::less<>> c;
  return c;
}
// Registers the clearing of the cache under the name "anim". Clearing drops only the cache's
// share; animators holding a controller keep it alive.
ResetOnRestart resetCache("anim", [] { cache().clear(); });
}  // namespace

// Makes a new controller at each call. `sourceName` serves both as the controller's name and as
// the file name in messages. The result is never null; broken text shows in its error list.
AnimatorControllerPtr AnimatorController::FromText(std::string_view text, std::string sourceName) {
  auto c = std::make_shared<AnimatorController>();
  c->name_ = sourceName;
  AnimatorControllerLoader(*c).Load(text, sourceName);
  return c;
}

// Callers asking for the same name share one controller. The key is the name exactly as given, so
// a different spelling for the same file is read and stored separately.
AnimatorControllerPtr AnimatorController::Load(std::string_view resourceName) {
  if (auto it = cache().find(resourceName); it != cache().end()) return it->second;
  std::string path = Resources::FindFile(resourceName);
  auto text = path.empty() ? std::nullopt : Resources::LoadText(resourceName);
  AnimatorControllerPtr result;
  if (!text) {
    // A missing file still gives a controller, empty and with one error, so callers need no null
    // check.
    auto c = std::make_shared<AnimatorController>();
    c->name_ = std::string(resourceName);
    AnimatorControllerLoader(*c).Fail("animator controller " + inQuotes(resourceName) +
                                      " not found in the asset folders");
    result = c;
  } else {
    auto c = std::make_shared<AnimatorController>();
    c->name_ = std::string(resourceName);
    // Messages name the found path, while the controller keeps the resource name.
    AnimatorControllerLoader(*c).Load(*text, path);
    result = c;
  }
  // Failures are stored too: a missing file is looked for and logged once, and a file added later
  // isn't noticed until the cache is cleared.
  cache().emplace(std::string(resourceName), result);
  return result;
}

// The next Load of a name reads its file again. Controllers already handed out stay as they are,
// so an animator must be given the newly loaded one to see changes.
void AnimatorController::ClearCache() { cache().clear(); }

}  // namespace engine
