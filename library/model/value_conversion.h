// Conversions of option values (component-list options) into integers, reals and texts. A non-empty set
// converts through its first member; a text or an integer converts as it stands; anything else (an empty
// set, a real) gives 0, 0.0 or "".
#pragma once
#include "host/framework/value.h"

int ValueToInteger(WJValue* value);
double ValueToReal(WJValue* value);
const char* ValueToText(WJValue* value);
// The decimal text of `value` in one static buffer that every call overwrites: copy it before the next.
const char* IntegerToText(int value);
