/*
 * Sets up the custom rate law, which holds only concentrations. Statements give the rate-law
 * constants and links, collect the active components, bound their user-unit concentrations and fix
 * the driving-force scale, then ConcentrationStatements continues from statement 11. Equations
 * emit only the shared concentration equations.
 */
#include "library/reactions/custom_rate.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/equilibrium_constant.h"
#include "library/reactions/rate_law_program.h"

using namespace zq;
using namespace zq::reactions;

ZQ_GENERATED_TYPE_BASICS(ZQ_CUSTOMRXNRATE, Model, CUSTOMRXNRATE)

void ZQ_CUSTOMRXNRATE::Members(zq::Registrar& r) {
  RegisterRateLawLinks(r, *this);
  r.add(ACTIVECOMPS, "ACTIVECOMPS");
  r.add(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r.add(DRVSCALE, "DRVSCALE", "Scaling factor for driving force");
}

void ZQ_CUSTOMRXNRATE::Dims(zq::Dimensions& d) { d.over(CONCUSER, ACTIVECOMPS); }

void ZQ_CUSTOMRXNRATE::GlobalDefaults(zq::Statements& s) { RateLawConstants<double>(s, *this); }

void ZQ_CUSTOMRXNRATE::Statements(zq::Statements& s) {
  Reach<ZQ_CUSTOMRXNRATE> r(*this, Assigning());
  s.value(5, DFC, 1.0);
  s.value(6, DFCREV, 0.0);
  // ACTIVECOMPS is given a value only when r.rp exists, as the union of its ACTIVECOMPS and
  // ACTIVECOMPSREV.
  if (r.rp != nullptr) {
    ZQ_StrSetValue active(r.rp->ACTIVECOMPS.v());
    active += r.rp->ACTIVECOMPSREV.v();
    s.value(7, ACTIVECOMPS, active);
  }
  // CONCUSER is dimensioned over ACTIVECOMPS, so each active component's user-unit concentration
  // gets a lower bound of 0.
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(8, CONCUSER.find(c.v()), 0);
  s.spec(9, DRVSCALE, SpecFixed);
  s.value(10, DRVSCALE, 1.0);
  ConcentrationStatements(s, 11, *this, r.rp);
}

// Only the concentrations: the rate of a custom reaction is the user's own equation.
void ZQ_CUSTOMRXNRATE::Equations(zq::EqnWalk& w) {
  Reach<ZQ_CUSTOMRXNRATE> r(*this, Walking(w));
  ConcentrationEquations(w, 1, "ZQ_Eqn1", *this, r.rp);
}

ZQ_EXPORT_TYPE(CUSTOMRXNRATE)

ZQ_INSTANTIATE_ROW(ZQ_CUSTOMRXNRATE, ZQ_ARRAY_I)
