// The ideal mixture behind the stand-in routines: component data by position, ideal-gas heat capacity,
// enthalpy and entropy, Antoine vapour pressure, Raoult K values and the flashes built on them. Internal
// units: K, bar, kJ/kmol, kJ/kmol/K.
#pragma once
#include <vector>

namespace wvq {

inline constexpr double kR = 8.314462618;   // kJ/kmol/K
inline constexpr double kT0 = 298.15;       // K, reference of enthalpy and entropy
inline constexpr double kP0 = 1.01325;      // bar, reference of entropy
inline constexpr double kCelsius = 273.15;  // K at 0 C
inline constexpr double kGiga = 1e-6;       // kJ/kmol to GJ/kmol

struct Component {
  double tb;        // normal boiling point, K
  double dHvap;     // heat of vaporisation, kJ/kmol
  double a, b, c;   // Antoine: ln(Psat / bar) = a - b / (T + c)
  double cpA, cpB;  // ideal-gas heat capacity cpA + cpB T, kJ/kmol/K

  double LnPsat(double tK) const { return a - b / (tK + c); }
  double Cp(double tK) const { return cpA + cpB * tK; }
  double Hig(double tK) const;               // ideal gas, 0 at kT0
  double Sig(double tK, double pBar) const;  // ideal gas, 0 at kT0 and kP0
  double HL(double tK) const { return Hig(tK) - dHvap; }
  double SL(double tK) const { return Sig(tK, kP0) - dHvap / tb; }
  double HS(double tK) const { return HL(tK) - 0.3 * dHvap; }
  double SS(double tK) const { return SL(tK) - 0.5 * dHvap / tb; }
};

// Component k (1-based position in its array).
Component ComponentAt(int k);
// The free-water phase.
Component Water();

// The lowest temperature at which every one of n components has a vapour pressure.
double LowestTemperature(int n);
inline constexpr double kHighestTemperature = 3000.0;

struct Phases {
  double beta = 0.0;          // vapour fraction
  std::vector<double> y, x;   // vapour and liquid mole fractions
  double hv = 0.0, hl = 0.0;  // phase enthalpies, kJ/kmol
  double sv = 0.0, sl = 0.0;  // phase entropies, kJ/kmol/K
};

// Normalised feed: negative fractions count as 0; false when nothing is left.
bool Normalise(const double* z, int n, std::vector<double>* out);

// Flashes of the normalised feed z; false when there is no solution in range.
bool FlashTP(double tK, double pBar, const std::vector<double>& z, Phases* out);
bool FlashPH(double pBar, double h, const std::vector<double>& z, double* tK, Phases* out);
bool FlashPV(double pBar, double beta, const std::vector<double>& z, double* tK, Phases* out);
bool FlashTV(double tK, double beta, const std::vector<double>& z, double* pBar, Phases* out);
bool FlashTH(double tK, double h, const std::vector<double>& z, double* pBar, Phases* out);

// Property of one phase of a mixture at (T, P, x) with its derivatives by T, P and each fraction.
enum class Phase { Liquid, Vapour, Solid, Water };
enum class Property { Enthalpy, Entropy, Gibbs, Cp, Cv };
struct Gradient {
  double dT = 0.0, dP = 0.0;
  std::vector<double> dx;
};
double PhaseProperty(Property property, Phase phase, double tK, double pBar, const double* x, int n,
                     Gradient* gradient);

}  // namespace wvq
