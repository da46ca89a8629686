// One-step helpers that generated code calls on host values.
#pragma once
#include "host/framework/value.h"

int LogicalNot(bool value);
// Whether an option's (or a name's) text is `literal`, without regard to case; a null text reads as "".
bool TextIs(const char* text, const char* literal);
// The empty set, as statements assign it and tests compare with it.
ZQ_SetValue EmptySet();
int StringInSet(const char* text, const ZQ_SetValue& set);
int SizeOfSet(const ZQ_SetValue& set);
int SizeOfSet(WJValue& set);
// Truncates toward zero; NaN and values whose integer part lies outside the int range give INT_MIN.
int TruncateToInt(double value);
// a when a >= b, else b (so a NaN on either side gives b).
double MaxOfTwo(double a, double b);
// a when a <= b, else b (so a NaN on either side gives b).
double MinOfTwo(double a, double b);
