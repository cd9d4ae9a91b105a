#include "engine/anim/json_lines.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace engine::anim {
namespace {

// Reports how far the parser has read, so the callback knows where each object starts.
struct CountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* p = nullptr;
  const char* base = nullptr;
  size_t* consumed = nullptr;

  reference operator*() const { return *p; }
  CountingIterator& operator++() {
    ++p;
    *consumed = static_cast<size_t>(p - base);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator old = *this;
    ++*this;
    return old;
  }
  bool operator==(const CountingIterator& o) const { return p == o.p; }
  bool operator!=(const CountingIterator& o) const { return p != o.p; }
};

// Counts lines forward only, so a whole document costs one pass.
struct LineCounter {
  std::string_view text;
  size_t pos = 0;
  int line = 1;
  int At(size_t byte) {
    byte = std::min(byte, text.size());
    for (; pos < byte; ++pos)
      if (text[pos] == '\n') ++line;
    return line;
  }
};

}  // namespace

int LineAtByte(std::string_view text, size_t byte) {
  byte = std::min(byte, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
}

int LineOf(const nlohmann::json& value) {
  if (!value.is_object()) return 0;
  auto it = value.find(kLineKey);
  return it != value.end() && it->is_number_integer() ? it->get<int>() : 0;
}

JsonDocument ParseJsonWithLines(std::string_view text, const std::string& sourceName) {
  JsonDocument doc;
  size_t consumed = 0;
  LineCounter lines{text};
  std::vector<int> openLines;
  CountingIterator first{text.data(), text.data(), &consumed};
  CountingIterator last{text.data() + text.size(), text.data(), &consumed};

  using json = nlohmann::json;
  json::parser_callback_t onEvent = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) {
      // The opening brace is the last character read.
      openLines.push_back(lines.At(consumed > 0 ? consumed - 1 : 0));
    } else if (event == json::parse_event_t::object_end && !openLines.empty()) {
      parsed[kLineKey] = openLines.back();
      openLines.pop_back();
    }
    return true;
  };
  try {
    doc.root = json::parse(first, last, onEvent, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const json::parse_error& e) {
    // nlohmann's message starts with "[json.exception.parse_error.101] parse error at line L, column C: ...";
    // keep only the part after the position, our prefix names the file and line.
    std::string what = e.what();
    auto colon = what.find(": ");
    std::string detail = colon != std::string::npos ? what.substr(colon + 2) : what;
    size_t at = e.byte > 0 ? e.byte - 1 : 0;
    doc.error = sourceName + ":" + std::to_string(LineAtByte(text, at)) + ": invalid JSON: " + detail;
    doc.root = json();
  }
  return doc;
}

}  // namespace engine::anim
