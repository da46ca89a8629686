/*
 * Turns a pressure or rate unit name into numbered statements driven by two constant tables. Each
 * walk numbers its statements by row position, so a given row always gets the same statement
 * number whichever unit matches. The tables are also exposed as spans.
 */
#include "library/reactions/unit_tables.h"

#include "library/reactions/attribute_base.h"

namespace zq::reactions {

namespace {

// Int marks a factor that is handed to the statement as an integer. AssignFactor casts it back, so
// 1 and 100 go over as int.
constexpr Factor Int(int v) { return {true, static_cast<double>(v)}; }
constexpr Factor Real(double v) { return {false, v}; }

// In the order the chain compares them, which is not that of the valid set. "torr" and "mmHg" carry
// different factors.
constexpr PressureUnit kPressureUnits[] = {
    {"N/sqm", Int(1), false},
    {"psi", Real(6894.7573), false},
    {"atm", Real(101325.0), false},
    {"lbf/sqft", Real(47.880259), false},
    {"bar", Real(100000.0), false},
    {"torr", Real(133.32237), false},
    {"in-water", Real(249.0889), false},
    {"kg/sqcm", Real(98066.5), false},
    {"mmHg", Real(133.3223684), false},
    {"kPa", Real(1000.0), false},
    {"mm-water", Real(9.80665), false},
    {"mbar", Int(100), false},
    {"psig", Real(6894.7573), true},
    {"atmg", Real(101325.0), true},
    {"barg", Real(100000.0), true},
    {"kg/sqcmg", Real(98066.5), true},
};

// "lbmol/lb-hr" and "kmol/kg-hr" carry the same factor.
constexpr RateUnit kRateUnits[] = {
    {RateBasis::Volume, "kmol/cum-s", Int(1)},
    {RateBasis::Volume, "lbmol/cuft-hr", Real(0.004449573)},
    {RateBasis::Volume, "kmol/cum-hr", Real(0.00027777778)},
    {RateBasis::Volume, "mol/cc-s", Real(1000.0)},
    {RateBasis::CatalystWeight, "kmol/kg-s", Int(1)},
    {RateBasis::CatalystWeight, "lbmol/lb-hr", Real(0.00027777778)},
    {RateBasis::CatalystWeight, "kmol/kg-hr", Real(0.00027777778)},
    {RateBasis::CatalystWeight, "mol/gm-s", Real(1.0)},
};

// This keeps each factor's integer or real form at the statement; the numeric value is the same
// either way.
void AssignFactor(zq::Statements& s, int n, ZQ_VarParamProp& target, Factor f) {
  if (f.integer)
    s.value(n, target, static_cast<int>(f.value));
  else
    s.value(n, target, f.value);
}

}  // namespace

std::span<const PressureUnit> PressureUnits() { return kPressureUnits; }
std::span<const RateUnit> RateUnits() { return kRateUnits; }

void PressureUnitConversion(zq::Statements& s, int first, const char* basis, const char* unit,
                            ZQ_REALVARIABLE& conv1, ZQ_REALVARIABLE& conv2) {
  s.spec(first, conv1, SpecFixed);
  s.value(first + 1, conv1, 1.0);
  s.spec(first + 2, conv2, SpecFixed);
  s.value(first + 3, conv2, 0.0);
  // On any other basis, CONV1 stays 1.0 and CONV2 stays 0.0.
  if (!TextIs(basis, "Partial pressure")) return;
  int n = first + 4;
  for (const PressureUnit& row : kPressureUnits) {
    if (TextIs(unit, row.unit)) {
      AssignFactor(s, n, conv1, row.perUnit);
      if (row.gauge) s.value(n + 1, conv2, kGaugeOffset);
      return;
    }
    // Gauge rows use two numbers. With first = 10, N/sqm is 14, mbar is 25, psig takes 26 and 27,
    // atmg 28 and 29, and kg/sqcmg 32 and 33.
    n += row.gauge ? 2 : 1;
  }
}

void RateUnitConversion(zq::Statements& s, int first, RateBasis basis, const char* unit,
                        ZQ_VarParamProp& factor) {
  int n = first;
  for (const RateUnit& row : kRateUnits) {
    if (row.basis == basis && TextIs(unit, row.unit)) {
      AssignFactor(s, n, factor, row.factor);
      return;
    }
    // n advances on every row of either basis. A catalyst-weight row such as kmol/kg-s therefore
    // takes first + 4, even though the volume rows before it are never compared.
    ++n;
  }
}

}  // namespace zq::reactions
