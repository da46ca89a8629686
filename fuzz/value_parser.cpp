// zqhost's reading of a user's value: the first byte picks the kind of property, the rest is the text.
// A value it accepts must be one the property takes.
#include <memory>

#include "fuzz/fuzz_input.h"
#include "host/framework/allocator.h"
#include "host/framework/parameter.h"
#include "host/framework/set.h"
#include "host/framework/variable.h"
#include "tools/input/user_value.h"

namespace {

// Picks the property kind from the byte's remainder modulo 7: byte 7 gives a real variable, and
// byte 13 (remainder 6) an integer set.
std::unique_ptr<ZQ_VarParamProp> Property(std::uint8_t kind) {
  switch (kind % 7) {
    case 0:
      return std::make_unique<ZQ_REALVARIABLE>();
    case 1:
      return std::make_unique<ZQ_REALPARAMETER>();
    case 2:
      return std::make_unique<ZQ_INTEGERPARAMETER>();
    case 3:
      return std::make_unique<ZQ_LOGICALPARAMETER>();
    case 4:
      return std::make_unique<ZQ_STRINGPARAMETER>();
    case 5:
      return std::make_unique<ZQ_STRINGSET>();
    default:
      return std::make_unique<ZQ_INTEGERSET>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Set once, on the first input, so that a text asking for a huge set or array is refused within
  // 64 MiB.
  static const bool budget = (zq::host::SetAllocationBudget(std::size_t{64} << 20), true);
  (void)budget;
  zq::fuzz::Input input(data, size);
  // On an empty input, Byte returns 0, so the kind is a real variable and the text is empty.
  const std::uint8_t kind = input.Byte();
  const std::string text = input.Rest();

  int integer = 0;
  double number = 0.0;
  bool underflow = false;
  if (zq::zqhost::ParseInteger(text, &integer)) {
    zq::fuzz::Check(zq::zqhost::ParseNumber(text, &number), "an integer is a number");
    zq::fuzz::Check(number == integer, "an integer reads as the same number");
  }
  // number - number is 0 only for a finite value, because infinity and NaN give NaN, so an
  // overflowed read breaks the check.
  if (zq::zqhost::ParseNumber(text, &number, &underflow))
    zq::fuzz::Check(!underflow && number - number == 0.0, "a number read is finite and not lost");
  std::string error;
  const std::vector<std::string> entries = zq::zqhost::Entries(text);
  // Whatever this complains of is dropped: error is cleared before the property is read.
  zq::zqhost::CheckNames(entries, "the fuzzed list", &error);

  std::unique_ptr<ZQ_VarParamProp> property = Property(kind);
  WJValue value;
  error.clear();
  if (zq::zqhost::ParseUserValue(*property, "P", text, &value, &error)) {
    zq::fuzz::Check(error.empty(), "an accepted value has no error");
    // An accepted value is set on the property it was read for.
    property->SetUserValue(value);
    (void)value.ToText();
  } else {
    zq::fuzz::Check(!error.empty(), "a refused value says why");
  }
  return 0;
}
