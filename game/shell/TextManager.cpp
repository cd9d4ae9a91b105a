#include "game/shell/TextManager.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/core/resources.hpp"
#include "engine/store/settings_store.hpp"

namespace petnook {
namespace {

engine::ResetOnRestart resetOnRestart("TextManager", [] { TextManager::Reset(); });

constexpr std::string_view kMsgid = "msgid \"";
constexpr std::string_view kMsgstr = "msgstr \"";
constexpr std::string_view kFolder = "Languages/";

enum class LoadOutcome { Loaded, NotLoaded, Broken };

// Keys in log lines are cut short: a broken file can hold a line of any length.
std::string quoteForLog(std::string_view s) {
  constexpr size_t kMax = 60;
  if (s.size() <= kMax) return "\"" + std::string(s) + "\"";
  return "\"" + std::string(s.substr(0, kMax)) + "...\"";
}

// Splits like a text reader: "\n", "\r\n" and "\r" end a line; a break at the very end adds no line.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) {
      line = text_.substr(pos_);
      pos_ = text_.size();
      return true;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end + ((text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n') ? 2 : 1);
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

LoadOutcome load(std::string_view filename) {
  if (filename.empty()) {
    TextManager::textTable.reset();
    return LoadOutcome::NotLoaded;
  }
  const std::string resource = std::string(kFolder) + std::string(filename);
  std::optional<std::string> text = engine::Resources::LoadText(resource);
  if (!text) return LoadOutcome::NotLoaded;

  std::string_view body = *text;
  // Editors on some systems save a byte-order mark; it is not part of the first line.
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);

  if (!TextManager::textTable) TextManager::textTable.emplace();
  TextManager::textTable->clear();
  TextManager::ParseResult r = TextManager::Parse(body, *TextManager::textTable);
  if (!r.ok) {
    engine::Debug::Log("TextManager: " + resource + " line " + std::to_string(r.errorLine) + ": " + r.error +
                       "; load stopped");
    return LoadOutcome::Broken;
  }
  return LoadOutcome::Loaded;
}

}  // namespace

void TextManager::Awake() {
  setLng = false;
  const std::string lang = engine::SettingsStore::GetString("UsedLanguage", "");
  if (!lang.empty() && lang != "local_en") SetLanguage(lang);
}

void TextManager::SetLanguage(std::string_view lang) {
  // A broken file interrupts the assignment: the flag keeps its previous value.
  switch (load(lang)) {
    case LoadOutcome::Loaded: setLng = true; break;
    case LoadOutcome::NotLoaded: setLng = false; break;
    case LoadOutcome::Broken: break;
  }
}

bool TextManager::LoadLanguage(std::string_view filename) { return load(filename) == LoadOutcome::Loaded; }

std::string TextManager::Shown(std::string_view key) { return setLng ? GetText(key) : std::string(key); }

std::string TextManager::GetText(std::string_view key) {
  if (textTable) {
    auto it = textTable->find(key);
    if (it != textTable->end() && !it->second.empty()) return it->second;
  }
  return std::string(key);
}

TextManager::ParseResult TextManager::Parse(std::string_view text, Table& table) {
  std::string currentKey;
  std::string waitingKey;
  std::string currentText;
  // Runs of text lines replace the current key's entry once per line. Only the last of those writes can
  // be seen, so it is made once, before anything else reads or writes the table: rewriting a long text
  // on every line would make a file of many short lines take quadratic time.
  bool entryPending = false;
  auto writePending = [&] {
    if (entryPending) table.insert_or_assign(currentKey, currentText);
    entryPending = false;
  };
  auto stop = [&](int line, std::string why) {
    writePending();
    return ParseResult{false, line, std::move(why)};
  };

  LineReader reader(text);
  std::string_view line;
  int lineNo = 0;
  while (reader.Next(line)) {
    ++lineNo;
    if (line.starts_with(kMsgid)) {
      if (line.size() == kMsgid.size()) return stop(lineNo, "msgid line ends at its opening quote");
      writePending();
      currentKey.assign(line.substr(kMsgid.size(), line.size() - kMsgid.size() - 1));
      waitingKey = currentKey;
    } else if (line.starts_with(kMsgstr)) {
      if (line.size() == kMsgstr.size()) return stop(lineNo, "msgstr line ends at its opening quote");
      writePending();
      currentText.assign(line.substr(kMsgstr.size(), line.size() - kMsgstr.size() - 1));
    } else if (!waitingKey.empty() && !currentText.empty()) {
      writePending();
      if (table.contains(waitingKey)) return stop(lineNo, "the key " + quoteForLog(waitingKey) + " is stored twice");
      table.emplace(std::move(waitingKey), std::move(currentText));
      waitingKey.clear();
      currentText.clear();
    } else {
      if (!currentText.empty()) currentText += '\n';
      currentText += line;
      entryPending = true;
    }
  }
  writePending();
  return {};
}

const std::vector<TextManager::LanguageChoice>& TextManager::OfferedLanguages() {
  static const std::vector<LanguageChoice> kLanguages = {
      {"en", "English"}, {"de", "Deutsch"},  {"fr", "Français"},
      {"es", "Español"}, {"it", "Italiano"}, {"pt", "Português"},
  };
  return kLanguages;
}

void TextManager::Reset() {
  textTable.reset();
  setLng = false;
}

}  // namespace petnook
