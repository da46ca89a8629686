// zqhost's chemistry files: what the reader accepts becomes settings of a chemistry without a fault; what
// it refuses names its source and line.
#include "tools/input/chemistry_file.h"

#include <sstream>

#include "fuzz/fuzz_input.h"
#include "host/framework/allocator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool budget = (zq::host::SetAllocationBudget(std::size_t{64} << 20), true);
  (void)budget;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  zq::zqhost::ChemistryFile file;
  std::string error;
  if (zq::zqhost::ParseChemistryFile(in, "fuzz.chem", &file, &error)) {
    (void)zq::zqhost::ChemistrySettings(file, file.components);
    (void)zq::zqhost::ChemistrySettings(file, {"H2O", "Na+", "Cl-"});
  } else {
    zq::fuzz::Check(error.rfind("fuzz.chem:", 0) == 0, "a refusal names the file");
  }
  return 0;
}
