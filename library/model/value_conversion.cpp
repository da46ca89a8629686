/*
 * Classifies a host value once and switches on its form to yield an int, a double or a C string;
 * numeric text is parsed, integers are printed into one shared static buffer, and any other form
 * gives zero or an empty string.
 */
#include "library/model/value_conversion.h"

#include <cstdio>
#include <cstdlib>

namespace {

// strtod reads the leading number, so "2.5 bar" gives 2.5, while text with no number, or null,
// gives 0.0.
double TextToReal(const char* text) { return text != nullptr ? std::strtod(text, nullptr) : 0.0; }

enum class Form { TextMember, IntegerMember, Text, Integer, Nothing };

Form Classify(const WJValue* value) {
  if (value == nullptr) return Form::Nothing;
  unsigned short code = value->ValueType();
  // The set test masks one bit, so a set of texts still counts as a set; an empty set goes on to
  // the exact comparisons below.
  if ((code & WJValue::kSet) != 0 && value->SetSize() > 0)
    return (code & WJValue::kText) != 0 ? Form::TextMember : Form::IntegerMember;
  if (code == WJValue::kText) return Form::Text;
  if (code == WJValue::kInteger) return Form::Integer;
  return Form::Nothing;
}

}  // namespace

int ValueToInteger(WJValue* value) {
  switch (Classify(value)) {
    case Form::TextMember:
      return zq::host::TextToInteger(value->String(0));
    case Form::IntegerMember:
      return value->Integer(0);
    case Form::Text:
      return zq::host::TextToInteger(value->AsText());
    case Form::Integer:
      return value->AsInteger();
    case Form::Nothing:
      break;
  }
  return 0;
}

double ValueToReal(WJValue* value) {
  switch (Classify(value)) {
    case Form::TextMember:
      return TextToReal(value->String(0));
    case Form::IntegerMember:
      return value->Integer(0);
    case Form::Text:
      return TextToReal(value->AsText());
    case Form::Integer:
      return value->AsInteger();
    case Form::Nothing:
      break;
  }
  return 0.0;
}

const char* ValueToText(WJValue* value) {
  switch (Classify(value)) {
    case Form::TextMember:
      return value->String(0);
    case Form::IntegerMember:
      // The text returned here lives in IntegerToText's buffer, so a later integer conversion
      // overwrites it.
      return IntegerToText(value->Integer(0));
    case Form::Text:
      return value->AsText();
    case Form::Integer:
      return IntegerToText(value->AsInteger());
    case Form::Nothing:
      break;
  }
  return "";
}

const char* IntegerToText(int value) {
  // Forty bytes exceed the twelve that the longest 32-bit int, -2147483648, needs with its
  // terminator.
  static char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  return buffer;
}
