// The one reading of a user's text as the value of a property, shared by --set and the reaction files:
// a text as given, a set as members separated by commas (integers for an integer set), a specification
// by its name, an integer, a logical, or a finite number; names in lists and sets neither empty nor
// repeated.
#pragma once
#include <string>
#include <vector>

#include "host/framework/property.h"
#include "host/framework/value.h"

namespace zq::zqhost {

// Every entry between the commas, empty ones included.
std::vector<std::string> Entries(const std::string& text);

// Names of a list or a set: none empty, none twice (without regard to case), none holding the quote that
// separates the members of a set literal.
bool CheckNames(const std::vector<std::string>& names, const std::string& what, std::string* error);

// The integer `text` spells whole, within the int range; false when it spells none.
bool ParseInteger(const std::string& text, int* value);

// The number `text` spells whole, finite and not lost to underflow (a non-zero number too small for a
// double, which would become 0 or lose its digits); false when it spells none, `underflow` set when it
// spells one too small.
bool ParseNumber(const std::string& text, double* value, bool* underflow = nullptr);

// The value `text` gives `property`, in the property's own kind; false with `error` when it does not fit.
bool ParseUserValue(ZQ_VarParamProp& property, const std::string& name, const std::string& text,
                    WJValue* value, std::string* error);

}  // namespace zq::zqhost
