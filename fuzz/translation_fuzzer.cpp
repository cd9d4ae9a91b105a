// libFuzzer entry point for the translation file parser.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/translation_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string failure =
      petnook::fuzzing::CheckTranslationInput({reinterpret_cast<const char*>(data), size});
  // libFuzzer takes an abort as a finding, so the reason is printed first; an input that passes
  // every check returns 0.
  if (!failure.empty()) {
    std::fprintf(stderr, "translation parser: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
