#include "library/reactions/kinetic_parameters.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/reactions/unit_tables.h"

namespace {

// The coefficients of the second index of KADSCOEF: the four terms of ln K.
const char* const kFourCoefficients = "1\":4\"";

template <class T>
void RegisterDrivingForce(zq::Registrar& r, T& t) {
  r.add(t.AF, "AF", "First coef for calculation of forward driving force constant");
  r.add(t.BF, "BF", "Second coef for calculation of forward driving force constant");
  r.add(t.CF, "CF", "Third coef for calculation of forward driving force constant");
  r.add(t.DF, "DF", "Fourth coef for calculation of forward driving force constant");
  r.add(t.AR, "AR", "First coef for calculation of reverse driving force constant");
  r.add(t.BR, "BR", "Second coef for calculation of reverse driving force constant");
  r.add(t.CR, "CR", "Third coef for calculation of reverse driving force constant");
  r.add(t.DR, "DR", "Fourth coef for calculation of reverse driving force constant");
}

// Four statements per coefficient from `first` on, in declaration order: the value, the specification and
// the two bounds. Every coefficient starts at 0.0 but AR, whose reverse constant starts at exp(-10).
template <class T>
void DrivingForceDefaults(zq::Statements& s, T& t, int first) {
  struct Row {
    ZQ_REALVARIABLE T::*coefficient;
    double value;
  };
  const Row rows[] = {{&T::AF, 0.0},   {&T::BF, 0.0}, {&T::CF, 0.0}, {&T::DF, 0.0},
                      {&T::AR, -10.0}, {&T::BR, 0.0}, {&T::CR, 0.0}, {&T::DR, 0.0}};
  int n = first;
  for (const Row& row : rows) {
    ZQ_REALVARIABLE& c = t.*row.coefficient;
    s.value(n, c, row.value);
    s.spec(n + 1, c, SpecFixed);
    s.lower(n + 2, c, -1e15);
    s.upper(n + 3, c, 1e15);
    n += 4;
  }
}

// The adsorption-term block of the LHHW reaction and the GLHHW class: the internal set of the four
// coefficients (statement 1, both passes), the term count and set, each coefficient's value and
// specification (and its bounds where `coefficientBounds`), then the power of the adsorption expression.
template <class T>
void AdsorptionTermSets(zq::InternalSets& s, T& t) {
  s.set(1, t.ZQ_KADSCOEF_SET2, ZQ_IntSetValue(kFourCoefficients));
}

template <class T>
void AdsorptionTermDefaults(zq::Statements& s, T& t, bool coefficientBounds) {
  s.value(2, t.NADSTERM, 1);
  s.value(3, t.ADSTERMSET, ZQ_IntSetValue(1, t.NADSTERM.v()));
  // Each statement walks the terms the set holds when it starts, and a fresh set of the four coefficients.
  auto each = [&t](auto&& statement) {
    for (ZQ_IntegerSetIter i(t.ADSTERMSET.v()); i.Next();)
      for (ZQ_IntegerSetIter j{ZQ_IntSetValue(kFourCoefficients)}; j.Next();)
        statement(t.KADSCOEF.find(i.v(), j.v()));
  };
  each([&](ZQ_REALVARIABLE* k) { s.value(4, k, 0); });
  each([&](ZQ_REALVARIABLE* k) { s.spec(5, k, SpecFixed); });
  int n = 6;
  if (coefficientBounds) {
    each([&](ZQ_REALVARIABLE* k) { s.lower(6, k, -1e15); });
    each([&](ZQ_REALVARIABLE* k) { s.upper(7, k, 1e15); });
    n = 8;
  }
  s.value(n, t.ADS_POWER, 0);
  s.spec(n + 1, t.ADS_POWER, SpecFixed);
  s.lower(n + 2, t.ADS_POWER, 0);
  s.upper(n + 3, t.ADS_POWER, 5);
}

}  // namespace

ZQ_GENERATED_TYPE_BASICS(ZQ_POWERLAWRXNPARAM, Structure, POWERLAWRXNPARAM)

void ZQ_POWERLAWRXNPARAM::Members(zq::Registrar& r) { RegisterDrivingForce(r, *this); }
void ZQ_POWERLAWRXNPARAM::Statements(zq::Statements& s) { DrivingForceDefaults(s, *this, 1); }

ZQ_GENERATED_TYPE_BASICS(ZQ_LHHWRXNPARAM, Structure, LHHWRXNPARAM)

void ZQ_LHHWRXNPARAM::Members(zq::Registrar& r) {
  r.add(NADSTERM, "NADSTERM", "Number of term in the Adsoprtion expression");
  r.add(ADSTERMSET, "ADSTERMSET", "Set of adsorption terms");
  r.internalSet(ZQ_KADSCOEF_SET2, "ZQ_KADSCOEF_SET2");
  r.add(KADSCOEF, "KADSCOEF", "Coef for calculating adsorption constants for each adsorption term");
  r.add(ADS_POWER, "ADS_POWER", "Adsorption power");
  r.add(ADSPARAM, "ADSPARAM", "Active adsorption component in each adsorption term");
  RegisterDrivingForce(r, *this);
}

void ZQ_LHHWRXNPARAM::Dims(zq::Dimensions& d) {
  d.over(KADSCOEF, ADSTERMSET, ZQ_KADSCOEF_SET2);
  d.over(ADSPARAM, ADSTERMSET);
}

void ZQ_LHHWRXNPARAM::InternalSets(zq::InternalSets& s) { AdsorptionTermSets(s, *this); }

void ZQ_LHHWRXNPARAM::Statements(zq::Statements& s) {
  AdsorptionTermDefaults(s, *this, true);
  DrivingForceDefaults(s, *this, 12);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_GLHHWRXNPARAM, Structure, GLHHWRXNPARAM)

void ZQ_GLHHWRXNPARAM::Members(zq::Registrar& r) { RegisterDrivingForce(r, *this); }
void ZQ_GLHHWRXNPARAM::Statements(zq::Statements& s) { DrivingForceDefaults(s, *this, 1); }

ZQ_GENERATED_TYPE_BASICS(ZQ_GLHHWCLSPARAM, Structure, GLHHWCLSPARAM)

void ZQ_GLHHWCLSPARAM::Members(zq::Registrar& r) {
  r.add(PHASE, "PHASE");
  r.add(CBASIS, "CBASIS");
  r.add(NADSTERM, "NADSTERM", "Number of terms in the Adsorption expression");
  r.add(ADSTERMSET, "ADSTERMSET", "Set for adsorption terms");
  r.internalSet(ZQ_KADSCOEF_SET2, "ZQ_KADSCOEF_SET2");
  r.add(KADSCOEF, "KADSCOEF", "Coef for calculating adsorption constants for each adsorption term");
  r.add(ADS_POWER, "ADS_POWER", "Adsorption power");
  r.add(ADSPARAM, "ADSPARAM", "Active adsorption component in each adsorption term");
  r.add(PRESUNIT, "PRESUNIT");
  r.add(CONCUNITCONV1, "CONCUNITCONV1");
  r.add(CONCUNITCONV2, "CONCUNITCONV2");
}

void ZQ_GLHHWCLSPARAM::Dims(zq::Dimensions& d) {
  d.over(KADSCOEF, ADSTERMSET, ZQ_KADSCOEF_SET2);
  d.over(ADSPARAM, ADSTERMSET);
}

void ZQ_GLHHWCLSPARAM::InternalSets(zq::InternalSets& s) { AdsorptionTermSets(s, *this); }

// The coefficients get a value and a specification only, and keep the host's default bounds.
void ZQ_GLHHWCLSPARAM::Statements(zq::Statements& s) {
  AdsorptionTermDefaults(s, *this, false);
  zq::reactions::PressureUnitConversion(s, 10, CBASIS.v(), PRESUNIT.v(), CONCUNITCONV1, CONCUNITCONV2);
}

ZQ_EXPORT_TYPE(POWERLAWRXNPARAM)
ZQ_EXPORT_TYPE(LHHWRXNPARAM)
ZQ_EXPORT_TYPE(GLHHWRXNPARAM)
ZQ_EXPORT_TYPE(GLHHWCLSPARAM)

ZQ_INSTANTIATE_ROW(ZQ_POWERLAWRXNPARAM, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_LHHWRXNPARAM, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_GLHHWRXNPARAM, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_GLHHWCLSPARAM, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
