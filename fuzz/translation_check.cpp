#include "fuzz/translation_check.hpp"

#include <cstddef>

#include "game/shell/TextManager.hpp"

namespace petnook::fuzzing {
namespace {

using Table = TextManager::Table;

// The file rules read one line at a time, as plainly as they are stated: every text line rewrites its
// entry. Too slow for big inputs, which is why the parser defers those writes; on small inputs both must
// agree exactly.
TextManager::ParseResult referenceParse(std::string_view text, Table& table) {
  std::string key, waiting, current;
  size_t pos = 0;
  int lineNo = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    std::string line(text.substr(pos, end - pos));
    pos = end;
    if (pos < text.size()) pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    ++lineNo;
    if (line.rfind("msgid \"", 0) == 0) {
      if (line.size() == 7) return {false, lineNo, "msgid"};
      key = line.substr(7, line.size() - 8);
      waiting = key;
    } else if (line.rfind("msgstr \"", 0) == 0) {
      if (line.size() == 8) return {false, lineNo, "msgstr"};
      current = line.substr(8, line.size() - 9);
    } else if (!waiting.empty() && !current.empty()) {
      if (table.count(waiting)) return {false, lineNo, "duplicate"};
      table[waiting] = current;
      waiting.clear();
      current.clear();
    } else {
      current = current.empty() ? line : current + "\n" + line;
      table[key] = current;
    }
  }
  return {};
}

size_t countLines(std::string_view text) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\n' || text[i] == '\r') ++n;
  }
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++n;
  return n;
}

}  // namespace

std::string CheckTranslationInput(std::string_view input) {
  Table table;
  const TextManager::ParseResult r = TextManager::Parse(input, table);
  const size_t lines = countLines(input);

  if (!r.ok && (r.errorLine < 1 || static_cast<size_t>(r.errorLine) > lines))
    return "stop reported at line " + std::to_string(r.errorLine) + " of " + std::to_string(lines);
  if (r.ok != r.error.empty()) return "result and error text disagree";
  if (table.size() > lines) return "more entries than lines";

  // Each stored text is built from input lines, and one text is stored under two keys at most: what the
  // table holds stays proportional to the input whatever its shape.
  size_t stored = 0;
  for (const auto& [k, v] : table) stored += k.size() + v.size();
  if (stored > 3 * input.size() + 16) return "table holds " + std::to_string(stored) + " bytes for " +
                                              std::to_string(input.size()) + " bytes of input";

  if (input.size() <= 4096) {
    Table expected;
    const TextManager::ParseResult e = referenceParse(input, expected);
    if (e.ok != r.ok || e.errorLine != r.errorLine)
      return "stop differs from the plain reading: line " + std::to_string(r.errorLine) + " instead of " +
             std::to_string(e.errorLine);
    if (expected != table) return "table differs from the plain reading";
  }
  return {};
}

}  // namespace petnook::fuzzing
