#pragma once
// JSON reading for data files whose mistakes must be reported by file and line: every object of the parsed
// document carries the line of its opening brace under the key "@line". Comments (// and /* */) are allowed,
// so designers can annotate their graphs.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::anim {

inline constexpr const char* kLineKey = "@line";

struct JsonDocument {
  nlohmann::json root;
  std::string error;  // "file:line: message" when the text is not valid JSON
  bool ok() const { return error.empty(); }
};

JsonDocument ParseJsonWithLines(std::string_view text, const std::string& sourceName);

// The line recorded on an object, or 0 for anything else.
int LineOf(const nlohmann::json& value);

// 1-based line of a byte offset.
int LineAtByte(std::string_view text, size_t byte);

}  // namespace engine::anim
