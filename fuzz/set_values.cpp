// Set literals and the conversions of values: the first two lines are an integer and a text set literal,
// the third a text; the bytes after them pick operations on the sets. Whatever is built, a member added
// is a member, a member taken away is not, and a set is equal to itself.
#include "fuzz/fuzz_input.h"
#include "host/framework/allocator.h"
#include "host/framework/value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Large literals ("1:2000000000") are refused by the host's guard: they must be, quickly.
  static const bool budget = (zq::host::SetAllocationBudget(std::size_t{64} << 20), true);
  (void)budget;
  zq::fuzz::Input input(data, size);
  const std::string ints = input.Line(), texts = input.Line(), text = input.Line();
  WJValue sets[] = {ZQ_IntSetValue(ints.c_str()), ZQ_StrSetValue(texts.c_str()), WJValue(text.c_str())};
  const int number = static_cast<int>(input.Byte()) - 128;
  constexpr unsigned short kTexts = WJValue::kSet | WJValue::kText;
  while (!input.Empty()) {
    const std::uint8_t op = input.Byte();
    WJValue& a = sets[op % 3];
    const WJValue& b = sets[(op / 3) % 3];
    const WJValue before = a;
    switch ((op / 9) % 9) {
      case 0:
        a += text.c_str();
        if (a.ValueType() == kTexts && !text.empty())
          zq::fuzz::Check(a >= text.c_str(), "an added text is a member");
        break;
      case 1:
        a -= text.c_str();
        if (a.ValueType() == kTexts || a.ValueType() == WJValue::kSet)
          zq::fuzz::Check(!(a >= text.c_str()), "a removed text is no member");
        break;
      case 2:
        a += number;
        break;
      case 3:
        a -= number;
        break;
      case 4:
        a += WJValue(b);
        break;
      case 5:
        a -= WJValue(b);
        break;
      case 6:
        a *= WJValue(b);
        break;
      case 7:
        a.Clear(0);
        break;
      default:
        (void)a.AsReal();
        (void)a.AsInteger();
        (void)a.AsText();
        (void)a.AsLogical();
        break;
    }
    zq::fuzz::Check(a == a, "a value equals itself");
    zq::fuzz::Check(before == before, "a copy equals itself");
    (void)a.ToText();
    for (int i = 0; i < a.SetSize() && i < 4; ++i) {
      (void)a.String(i);
      (void)a.Integer(i);
    }
  }
  return 0;
}
