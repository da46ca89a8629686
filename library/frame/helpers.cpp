#include "library/frame/helpers.h"

#include <climits>

bool TextIs(const char* text, const char* literal) {
  // Walks test options against literals all the time: the common prefix is taken as it is, and only what
  // differs there on is compared without regard to case.
  if (text != nullptr && literal != nullptr)
    for (; *text == *literal; ++text, ++literal)
      if (*text == '\0') return true;
  return WJValue::CompareCI(literal, text) == 0;
}

int LogicalNot(bool value) { return value ? 0 : 1; }

ZQ_SetValue EmptySet() { return ZQ_SetValue(ZQ_SetValue::kEmptyCode); }

int StringInSet(const char* text, const ZQ_SetValue& set) { return set >= text; }

int SizeOfSet(const ZQ_SetValue& set) { return set.SetSize(); }

int SizeOfSet(WJValue& set) { return set.SetSize(); }

int TruncateToInt(double value) {
  // The range test keeps the conversion defined.
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT_MIN;
  return static_cast<int>(value);
}

double MaxOfTwo(double a, double b) { return a >= b ? a : b; }

double MinOfTwo(double a, double b) { return a <= b ? a : b; }
