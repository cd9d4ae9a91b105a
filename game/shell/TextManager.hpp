#pragma once
// The localisation table: one language file at a time, mapping each English text (the key) to its
// translation. The component sits in the main scene; the table and the "language in use" flag are
// static so that any screen can ask for a text.
//
// Language files live under the resource folder "Languages/" as "local_" + language id. Their format is
// deliberately simple and unforgiving (see Parse): entries are a `msgid "key"` line, a `msgstr "text"`
// line and one separating line; nothing is unescaped and there are no comments.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.hpp"

namespace petnook {

class TextManager : public engine::Component {
 public:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Case-sensitive exact keys; looked up by string_view without building a string.
  using Table = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

  // Absent until a language file has been loaded; emptied and refilled by each load that finds its file;
  // absent again after a load with no file name.
  static inline std::optional<Table> textTable;
  // A language table is in use. Code that sets a text itself shows GetText(key) only while this is true.
  static inline bool setLng = false;

  // Start-up: no language in use; then the stored choice ("UsedLanguage") is loaded unless it is empty
  // or English ("local_en"), so English never reads a file at start-up.
  void Awake() override;

  // setLng = whether the file loaded. A file that breaks the format leaves setLng as it was.
  static void SetLanguage(std::string_view lang);
  // Loads "Languages/" + filename into the table. False when there is no file name, no such file, or
  // the file breaks the format (then the entries read before the faulty line stay in the table).
  static bool LoadLanguage(std::string_view filename);
  // The translation of `key`; the key itself when no table is loaded, the key is missing or its
  // translation is empty.
  static std::string GetText(std::string_view key);
  // What a label that code fills shows for `key`: its translation while a language is in use, else the key.
  static std::string Shown(std::string_view key);

  // ---- the file format ----

  struct ParseResult {
    bool ok = true;
    int errorLine = 0;    // 1-based line that stopped the parse; 0 when ok
    std::string error;    // what was wrong with that line
  };
  // Reads `text` into `table` (which the caller has emptied). Lines end at "\n", "\r\n" or "\r"; a line
  // break at the very end does not start another line. For each line, with a current key, a waiting key
  // and a current text (all empty at first):
  //  - `msgid "...`: current key and waiting key = the line without its first 7 and its last character;
  //  - `msgstr "...`: current text = the line without its first 8 and its last character;
  //  - any other line, when both a waiting key and a current text are non-empty: the waiting key is added
  //    with the current text (a key already in the table stops the parse), and both are emptied;
  //  - any other line otherwise: the line is appended to the current text after a "\n" (or becomes it when
  //    the text is empty) and the current key's entry is replaced by the current text.
  // So an entry is stored only when a line follows it, extra lines after the separating line replace and
  // extend the previous entry's translation, and a second empty line empties it. A msgid or msgstr line
  // that ends at its opening quote stops the parse. Entries read before a stop stay in the table.
  static ParseResult Parse(std::string_view text, Table& table);

  // A language the settings menu offers: its id (file "local_" + id) and its name in that language.
  struct LanguageChoice {
    const char* id;
    const char* name;
  };
  static const std::vector<LanguageChoice>& OfferedLanguages();

  // The end of the process: no table, no language in use.
  static void Reset();
};

}  // namespace petnook
