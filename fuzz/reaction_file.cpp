// zqhost's reaction files: what the reader accepts becomes settings of a configuration without a fault;
// what it refuses names its source and line.
#include "tools/input/reaction_file.h"

#include <sstream>

#include "fuzz/fuzz_input.h"
#include "host/framework/allocator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool budget = (zq::host::SetAllocationBudget(std::size_t{64} << 20), true);
  (void)budget;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  zq::zqhost::ReactionFile file;
  std::string error;
  if (zq::zqhost::ParseReactionFile(in, "fuzz.rxn", &file, &error))
    (void)zq::zqhost::ConfigurationSettings(file);
  else
    zq::fuzz::Check(error.rfind("fuzz.rxn:", 0) == 0, "a refusal names the file");
  return 0;
}
