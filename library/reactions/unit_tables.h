// The unit tables of the reaction family: the factor that turns a rate in the user's rate unit into kmol
// per second (per cubic metre or per kg of catalyst), and the number of N/sqm in one pressure unit with the
// offset of a gauge unit. Each table is kept once, here; the structures that convert run their statements
// from it.
#pragma once
#include <span>

#include "library/model/statements.h"

namespace zq::reactions {

// A factor as the statement hands it over: some are written as integers, the others as reals.
struct Factor {
  bool integer;
  double value;
};

struct PressureUnit {
  const char* unit;
  Factor perUnit;  // N/sqm in one unit
  bool gauge;      // the unit reads from the gauge offset
};

enum class RateBasis { Volume, CatalystWeight };

struct RateUnit {
  RateBasis basis;
  const char* unit;
  Factor factor;
};

// The offset in N/sqm of every gauge unit, atmg included.
inline constexpr double kGaugeOffset = 100000.0;

std::span<const PressureUnit> PressureUnits();
std::span<const RateUnit> RateUnits();

// The pressure-unit conversion as one block of statements from `first` on: the specification and value of
// CONV1 (1.0) and CONV2 (0.0), then, on a partial-pressure basis only, the chain over the units in table
// order (one statement for a unit's factor, a second for a gauge unit's offset); the first unit that
// matches ends the chain, and an unknown unit assigns nothing.
void PressureUnitConversion(zq::Statements& s, int first, const char* basis, const char* unit,
                            ZQ_REALVARIABLE& conv1, ZQ_REALVARIABLE& conv2);

// The rate-unit chain from `first` on, one statement per row in table order: only the rows of `basis` are
// compared, the first that matches assigns its factor and ends the chain.
void RateUnitConversion(zq::Statements& s, int first, RateBasis basis, const char* unit,
                        ZQ_VarParamProp& factor);

}  // namespace zq::reactions
