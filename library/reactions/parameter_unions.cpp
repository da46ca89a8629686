/*
 * Registers the members of the two reaction-family unions, ties their arrays to index sets, fills
 * those sets and gives the members their defaults. In a reaction's union, the class text in
 * RXNCLASS gives one class-specific parameter array its element, and the other four get none. The
 * equilibrium conditions decide in the same way whether the equilibrium-coefficient and
 * temperature-approach arrays have elements. Statements then reads the sets and options to give
 * values, specs and bounds. These include the per-component exponents and the rate and
 * concentration unit factors derived from the rate basis and concentration basis. The class union
 * sizes its GLHHW array by the subclass count.
 */
#include "library/reactions/parameter_unions.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/reactions/unit_tables.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNPARAMUNION, Structure, KVXRXNPARAMUNION)

void ZQ_KVXRXNPARAMUNION::Members(zq::Registrar& r) {
  r.add(ACTIVEPHASE, "ACTIVEPHASE");
  r.add(PROPOPTION, "PROPOPTION");
  r.add(STATUS, "STATUS");
  r.add(PHASE, "PHASE");
  r.add(CBASIS, "CBASIS");
  r.add(RBASIS, "RBASIS");
  r.add(KMETHOD, "KMETHOD");
  r.add(REVERSIBLE, "REVERSIBLE");
  r.add(ISUBCLS, "ISUBCLS");
  r.add(PRE_EXP, "PRE_EXP", "Pre-exponential constant or rate constant at reference temperature");
  r.add(ACT_ENERGY, "ACT_ENERGY", "Activation energy");
  r.add(TEMP_EXP, "TEMP_EXP", "Temperature exponent for rate constant");
  r.add(TREF, "TREF", "Reference temperature for kinetic factor");
  r.add(ACTIVECOMPS, "ACTIVECOMPS", "Components that contribute to the driving force");
  r.add(EXPONENT, "EXPONENT", "component exponents");
  r.add(RATEUNITVOL, "RATEUNITVOL");
  r.add(RATEUNITCATWT, "RATEUNITCATWT");
  r.add(PRESUNIT, "PRESUNIT");
  r.add(REACTANTS, "REACTANTS", "component id of reactants");
  r.add(PRODUCTS, "PRODUCTS", "component id of products");
  r.add(RXNCOMPS, "RXNCOMPS", "component id of all species relevant to the reaction");
  r.add(REVPARAMCALC, "REVPARAMCALC");
  r.add(ACTIVECOMPSREV, "ACTIVECOMPSREV", "Components that contribute to the reverse driving force");
  r.add(EXPONENTREV, "EXPONENTREV", "component exponents for reverse reaction");
  r.add(KEQMETHOD, "KEQMETHOD");
  // Each internal set is registered just before the array it dimensions, and Dims later pairs each
  // array with its set.
  r.internalSet(ZQ_KEQCOEF_SET1, "ZQ_KEQCOEF_SET1");
  r.internalSet(ZQ_KEQCOEF_SET2, "ZQ_KEQCOEF_SET2");
  r.add(KEQCOEF, "KEQCOEF", "Coef for calculating equilibrium constant");
  r.internalSet(ZQ_DTEQ_SET1, "ZQ_DTEQ_SET1");
  r.add(DTEQ, "DTEQ", "Temperature approach to equilibrium");
  r.add(TREF_DH, "TREF_DH", "Reference temperature for heat of reaction");
  r.add(PREF_DH, "PREF_DH", "Reference pressure for heat of reaction");
  r.add(PHASE_DH, "PHASE_DH", "Reference phase for heat of reaction");
  r.add(DHOPT, "DHOPT", "Option for calculation of heat of reaction");
  r.add(DHRXNREF, "DHRXNREF", "Specified heat of reaction at reference conditions");
  r.add(HASIONS, "HASIONS");
  r.internalSet(ZQ_POWERLAW_SET1, "ZQ_POWERLAW_SET1");
  r.add(POWERLAW, "POWERLAW");
  r.internalSet(ZQ_LHHW_SET1, "ZQ_LHHW_SET1");
  r.add(LHHW, "LHHW");
  r.internalSet(ZQ_GLHHW_SET1, "ZQ_GLHHW_SET1");
  r.add(GLHHW, "GLHHW");
  r.internalSet(ZQ_EQUIL_SET1, "ZQ_EQUIL_SET1");
  r.add(EQUIL, "EQUIL");
  r.internalSet(ZQ_CUSTOM_SET1, "ZQ_CUSTOM_SET1");
  r.add(CUSTOM, "CUSTOM");
  r.add(RATEUNITCONV, "RATEUNITCONV");
  r.add(CONCUNITCONV1, "CONCUNITCONV1");
  r.add(CONCUNITCONV2, "CONCUNITCONV2");
}

void ZQ_KVXRXNPARAMUNION::Dims(zq::Dimensions& d) {
  // The exponent arrays have one entry per component of ACTIVECOMPS and ACTIVECOMPSREV, so
  // changing either set changes which exponents exist.
  d.over(EXPONENT, ACTIVECOMPS);
  d.over(EXPONENTREV, ACTIVECOMPSREV);
  // KEQCOEF is two-dimensional: its first index comes from ZQ_KEQCOEF_SET1, which only gets an
  // element when correlation applies, and its second from ZQ_KEQCOEF_SET2.
  d.over(KEQCOEF, ZQ_KEQCOEF_SET1, ZQ_KEQCOEF_SET2);
  d.over(DTEQ, ZQ_DTEQ_SET1);
  d.over(POWERLAW, ZQ_POWERLAW_SET1);
  d.over(LHHW, ZQ_LHHW_SET1);
  d.over(GLHHW, ZQ_GLHHW_SET1);
  d.over(EQUIL, ZQ_EQUIL_SET1);
  d.over(CUSTOM, ZQ_CUSTOM_SET1);
}

// True only when the reaction is reversible and its reverse parameters are marked Automatic.
bool ZQ_KVXRXNPARAMUNION::ReverseFromEquilibrium() {
  return TextIs(REVERSIBLE.v(), "Yes") && TextIs(REVPARAMCALC.v(), "Automatic");
}

// An equilibrium class always meets this, and so does any reaction whose reverse parameters come
// from equilibrium.
bool ZQ_KVXRXNPARAMUNION::EquilibriumCondition() {
  return ReverseFromEquilibrium() || TextIs(RXNCLASS.v(), "Equil");
}

// Gives false when no equilibrium is involved and true when KEQMETHOD is Correlation. Otherwise
// the answer depends on PROPOPTION being Simple, and it is nullopt only when PROPOPTION cannot be
// reached.
std::optional<bool> ZQ_KVXRXNPARAMUNION::CorrelationCondition() {
  if (!EquilibriumCondition()) return false;
  if (TextIs(KEQMETHOD.v(), "Correlation")) return true;
  ZQ_STRINGPARAMETER* option = PROPOPTION.get();
  if (option == nullptr) return std::nullopt;
  return TextIs(option->v(), "Simple");
}

// Exactly one alternative has its element when the class is one of the five, none otherwise.
void ZQ_KVXRXNPARAMUNION::InternalSets(zq::InternalSets& s) {
  // When the condition is unknown, ZQ_KEQCOEF_SET1 gets no condition statement at all, rather than
  // being made empty.
  if (std::optional<bool> correlation = CorrelationCondition()) s.condition(1, ZQ_KEQCOEF_SET1, *correlation);
  // The second KEQCOEF index set is the same fixed literal in every case, and Statements iterates
  // that literal again for the coefficients.
  s.set(2, ZQ_KEQCOEF_SET2, ZQ_IntSetValue("1\":4\""));
  // DTEQ has its element exactly when EquilibriumCondition holds, matching the approach range that
  // Statements builds.
  s.condition(3, ZQ_DTEQ_SET1, EquilibriumCondition());
  s.condition(4, ZQ_POWERLAW_SET1, TextIs(RXNCLASS.v(), "PowerLaw"));
  s.condition(5, ZQ_LHHW_SET1, TextIs(RXNCLASS.v(), "LHHW"));
  s.condition(6, ZQ_GLHHW_SET1, TextIs(RXNCLASS.v(), "GLHHW"));
  s.condition(7, ZQ_EQUIL_SET1, TextIs(RXNCLASS.v(), "Equil"));
  s.condition(8, ZQ_CUSTOM_SET1, TextIs(RXNCLASS.v(), "Custom"));
}

void ZQ_KVXRXNPARAMUNION::Statements(zq::Statements& s) {
  // REVERSIBLE defaults to No, and ACTIVECOMPSREV is only assigned further down when it is Yes.
  s.value(9, REVERSIBLE, "No");
  s.value(10, ISUBCLS, 1);
  s.spec(11, PRE_EXP, SpecFixed);
  s.value(12, PRE_EXP, 0);
  s.lower(13, PRE_EXP, 0);
  s.spec(14, ACT_ENERGY, SpecFixed);
  s.value(15, ACT_ENERGY, 0);
  s.spec(16, TEMP_EXP, SpecFixed);
  s.value(17, TEMP_EXP, 0);
  s.lower(18, TEMP_EXP, -10);
  s.upper(19, TEMP_EXP, 10);
  s.spec(20, TREF, SpecFixed);
  s.value(21, TREF, 25);
  // Each statement is its own loop over the components it finds when it starts.
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.spec(22, EXPONENT.find(c.v()), SpecFixed);
  // Forward exponents default to 1, fixed, with bounds of -5 and 5.
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.value(23, EXPONENT.find(c.v()), 1);
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(24, EXPONENT.find(c.v()), -5);
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.upper(25, EXPONENT.find(c.v()), 5);
  // For a reversible reaction that is not of the equilibrium class, the reverse components default
  // to a copy of REACTANTS that then gains PRODUCTS and ACTIVECOMPS.
  if (TextIs(REVERSIBLE.v(), "Yes") && !TextIs(RXNCLASS.v(), "Equil")) {
    ZQ_StrSetValue everyone(REACTANTS.v());
    everyone += PRODUCTS.v();
    everyone += ACTIVECOMPS.v();
    s.value(26, ACTIVECOMPSREV, everyone);
  }
  for (ZQ_StringSetIter c(ACTIVECOMPSREV.v()); c.Next();) s.spec(27, EXPONENTREV.find(c.v()), SpecFixed);
  // Reverse exponents default to 0, unlike the forward exponents, which default to 1.
  for (ZQ_StringSetIter c(ACTIVECOMPSREV.v()); c.Next();) s.value(28, EXPONENTREV.find(c.v()), 0);
  for (ZQ_StringSetIter c(ACTIVECOMPSREV.v()); c.Next();) s.lower(29, EXPONENTREV.find(c.v()), -5);
  for (ZQ_StringSetIter c(ACTIVECOMPSREV.v()); c.Next();) s.upper(30, EXPONENTREV.find(c.v()), 5);
  // The equilibrium ranges are evaluated afresh from the options as they stand now.
  if (std::optional<bool> correlation = CorrelationCondition()) {
    // This gives a range from 1 to 1 when correlation applies and from 1 to 0 otherwise. The loops
    // then reach either KEQCOEF(1, j) for each j of the literal set or nothing.
    const ZQ_IntSetValue range(1, *correlation ? 1 : 0);
    // Each call runs one kind of statement over every coefficient before the next kind starts, so
    // the value comes first, then the spec, then the bounds.
    auto each = [&](auto&& statement) {
      for (ZQ_IntegerSetIter i(range); i.Next();)
        for (ZQ_IntegerSetIter j{ZQ_IntSetValue("1\":4\"")}; j.Next();) statement(KEQCOEF.find(i.v(), j.v()));
    };
    each([&](ZQ_REALVARIABLE* k) { s.value(31, k, 0); });
    each([&](ZQ_REALVARIABLE* k) { s.spec(32, k, SpecFixed); });
    each([&](ZQ_REALVARIABLE* k) { s.lower(33, k, -1.0e15); });
    each([&](ZQ_REALVARIABLE* k) { s.upper(34, k, 1.0e15); });
  }
  // The same sizing for DTEQ, but with no unknown case, because EquilibriumCondition needs no
  // linked option.
  const ZQ_IntSetValue approach(1, EquilibriumCondition() ? 1 : 0);
  for (ZQ_IntegerSetIter i(approach); i.Next();) s.value(35, DTEQ.find(i.v()), 0.0);
  for (ZQ_IntegerSetIter i(approach); i.Next();) s.spec(36, DTEQ.find(i.v()), SpecFixed);
  s.spec(37, TREF_DH, SpecFixed);
  s.value(38, TREF_DH, 25.0);
  s.spec(39, PREF_DH, SpecFixed);
  s.value(40, PREF_DH, 1.01325);
  s.value(41, PHASE_DH, "Vapor");
  // PHASE_DH has already been given Vapor above; it is then given Liquid when PHASE is one of the
  // three liquid names, and Vapor otherwise.
  if (StringInSet(PHASE.v(), ZQ_StrSetValue("Liquid\"Liquid1\"Liquid2\"")))
    s.value(42, PHASE_DH, "Liquid");
  else
    s.value(43, PHASE_DH, "Vapor");
  s.value(44, DHOPT, "Calculated");
  s.spec(45, DHRXNREF, SpecFixed);
  s.value(46, HASIONS, "No");
  s.spec(47, RATEUNITCONV, SpecFixed);
  s.value(48, RATEUNITCONV, 1.0);
  // RATEUNITCONV starts fixed at 1 and is then handed to the rate helper: the Reac-Vol basis uses
  // RATEUNITVOL, and every other basis uses RATEUNITCATWT.
  if (TextIs(RBASIS.v(), "Reac-Vol"))
    zq::reactions::RateUnitConversion(s, 49, zq::reactions::RateBasis::Volume, RATEUNITVOL.v(), RATEUNITCONV);
  else
    zq::reactions::RateUnitConversion(s, 49, zq::reactions::RateBasis::CatalystWeight, RATEUNITCATWT.v(),
                                      RATEUNITCONV);
  // Sets the two concentration factors from CBASIS and PRESUNIT, with statement numbers starting
  // after those of the rate helper.
  zq::reactions::PressureUnitConversion(s, 57, CBASIS.v(), PRESUNIT.v(), CONCUNITCONV1, CONCUNITCONV2);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXCLSPARAMUNION, Structure, KVXCLSPARAMUNION)

void ZQ_KVXCLSPARAMUNION::Members(zq::Registrar& r) {
  r.add(NSUBCLS, "NSUBCLS", "Number of subclasses");
  r.internalSet(ZQ_GLHHW_SET1, "ZQ_GLHHW_SET1");
  r.add(GLHHW, "GLHHW");
  r.internalSet(ZQ_EQUIL_SET1, "ZQ_EQUIL_SET1");
  r.add(EQUIL, "EQUIL");
}

void ZQ_KVXCLSPARAMUNION::Dims(zq::Dimensions& d) {
  d.over(GLHHW, ZQ_GLHHW_SET1);
  d.over(EQUIL, ZQ_EQUIL_SET1);
}

// A GLHHW class has one element per subclass, an equilibrium class one; the other classes have none.
void ZQ_KVXCLSPARAMUNION::InternalSets(zq::InternalSets& s) {
  // With NSUBCLS at 3, a GLHHW class gets elements 1 to 3. The defaults below bound NSUBCLS to 1
  // at both ends.
  s.range(1, ZQ_GLHHW_SET1, TextIs(RXNCLASS.v(), "GLHHW") ? NSUBCLS.v() : 0);
  s.condition(2, ZQ_EQUIL_SET1, TextIs(RXNCLASS.v(), "Equil"));
}

void ZQ_KVXCLSPARAMUNION::Statements(zq::Statements& s) {
  s.value(3, NSUBCLS, 1);
  s.lower(4, NSUBCLS, 1);
  s.upper(5, NSUBCLS, 1);
}

ZQ_EXPORT_TYPE(KVXRXNPARAMUNION)
ZQ_EXPORT_TYPE(KVXCLSPARAMUNION)

ZQ_INSTANTIATE_ROW(ZQ_KVXRXNPARAMUNION, ZQ_ARRAY_S, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_KVXCLSPARAMUNION, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
