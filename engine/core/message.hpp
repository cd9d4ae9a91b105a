#pragma once
// The one argument a method called by name can take: nothing, an int, a float or a text.
#include <string>
#include <variant>

namespace engine {

struct MessageArg {
  std::variant<std::monostate, int, float, std::string> value;
  MessageArg() = default;
  MessageArg(int v) : value(v) {}                  // NOLINT
  MessageArg(float v) : value(v) {}                // NOLINT
  MessageArg(std::string v) : value(std::move(v)) {}  // NOLINT
  MessageArg(const char* v) : value(std::string(v)) {}  // NOLINT

  int asInt() const;
  float asFloat() const;
  std::string asString() const;
};

}  // namespace engine
