#pragma once
// What must hold for any text the translation parser is given, checked on one input. Shared by the
// libFuzzer target and the deterministic driver in the test suite, so both judge inputs alike.
#include <string>
#include <string_view>

namespace petnook::fuzzing {

// Empty when every check held; else what went wrong.
std::string CheckTranslationInput(std::string_view input);

}  // namespace petnook::fuzzing
