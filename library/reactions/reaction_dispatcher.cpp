/*
 * Copies the reaction's class from the configuration, found by IRXN. Sets the point's own status
 * to "On" only when all of the reaction's components lie in this point's component list. Sizes
 * each of the five rate-law index sets to one element or none through Holds, so the only law that
 * exists is the one whose class matches and whose reaction is on at all three levels. Each law
 * that exists is pointed at the same configuration through its IRXNCFG. While the reaction is off,
 * Equations writes the zero rate in place of a law.
 */
#include "library/reactions/reaction_dispatcher.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/reactions/reaction_access.h"

using zq::Node;
using zq::reactions::Find;
using zq::reactions::Reaction;

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNDISTUNION, Model, KVXRXNDISTUNION)

void ZQ_KVXRXNDISTUNION::Members(zq::Registrar& r) {
  r.add(CATEFF, "CATEFF");
  r.add(CLSDIST, "CLSDIST");
  r.add(DRVFORCE, "DRVFORCE");
  r.add(DRVFORCETERM, "DRVFORCETERM");
  r.add(DRVFORCETERMREV, "DRVFORCETERMREV");
  r.add(HOLDUP, "HOLDUP");
  r.add(ICFG, "ICFG");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(K, "K");
  r.add(KEQ, "KEQ");
  r.add(KREV, "KREV");
  r.add(LNKEQ, "LNKEQ");
  r.add(MW, "MW");
  r.add(P, "P");
  r.add(RATE, "RATE");
  r.add(RHO, "RHO");
  r.add(RXNSTATUS, "RXNSTATUS");
  r.add(T, "T");
  r.add(Z, "Z");
  r.add(IRXNCFG, "IRXNCFG");
  r.add(IRXN, "IRXN", "KVX internal parameter; do not modify.");
  r.add(RXNCLASS, "RXNCLASS");
  r.add(ICLS, "ICLS", "KVX internal parameter; do not modify.");
  r.add(ISUBCLS, "ISUBCLS", "KVX internal parameter; do not modify.");
  r.add(IRXNCONCTYPE, "IRXNCONCTYPE", "KVX internal parameter; do not modify.");
  // Each internal index set is registered just before the rate-law array it indexes, the same
  // pairing Alternatives hands to its callback.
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
}

template <class Fn>
void ZQ_KVXRXNDISTUNION::Alternatives(Fn&& fn) {
  // Set conditions use numbers 1 to 5 and element names use n + 9, which is 10 to 14. Statements 6
  // to 9 are left for the RXNCLASS copy and the status assignments.
  fn(1, "PowerLaw", ZQ_POWERLAW_SET1, POWERLAW);
  fn(2, "LHHW", ZQ_LHHW_SET1, LHHW);
  fn(3, "GLHHW", ZQ_GLHHW_SET1, GLHHW);
  fn(4, "Equil", ZQ_EQUIL_SET1, EQUIL);
  fn(5, "Custom", ZQ_CUSTOM_SET1, CUSTOM);
}

void ZQ_KVXRXNDISTUNION::Dims(zq::Dimensions& d) {
  // Each rate-law array is sized by its own index set, so an empty set leaves that law with no
  // element at all.
  Alternatives([&](int, const char*, ZQ_INTEGERSET& set, auto& array) { d.over(array, set); });
}

bool ZQ_KVXRXNDISTUNION::Holds(const char* text) {
  // Alternatives of any other class stop here, before any lookup is made.
  if (!TextIs(RXNCLASS.v(), text)) return false;
  const char* irxn = IRXN.v();
  ZQ_KVXRXNPARAMUNION* reaction = Reaction(IRXNCFG.get(), irxn);
  if (reaction == nullptr || !TextIs(reaction->STATUS.v(), "On")) return false;
  ZQ_INTEGERPARAMETER* icfg = ICFG.get();
  // Without ICFG the configuration-level model cannot be found, and the alternative does not hold.
  ZQ_KVXRXNCFGMODEL* model = icfg != nullptr ? Find(IRXNCFGMODEL.get(), icfg->v()) : nullptr;
  ZQ_KVXRXNSTATUS* overall = model != nullptr ? model->RXNSTATUS.find(irxn) : nullptr;
  if (overall == nullptr || !TextIs(overall->v(), "On")) return false;
  ZQ_KVXRXNSTATUS* here = Find(RXNSTATUS.get(), irxn);
  return here != nullptr && TextIs(here->v(), "On");
}

void ZQ_KVXRXNDISTUNION::InternalSets(zq::InternalSets& s) {
  // When Holds is false the set stays empty, and so does its rate-law array.
  Alternatives([&](int n, const char* text, ZQ_INTEGERSET& set, auto&) { s.condition(n, set, Holds(text)); });
}

void ZQ_KVXRXNDISTUNION::Statements(zq::Statements& s) {
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  const char* irxn = IRXN.v();
  ZQ_KVXRXNPARAMUNION* reaction = Reaction(cfg, irxn);
  // An empty or missing IRXN writes an empty class (statement 7), and then no alternative matches.
  // A named reaction that is absent from the configuration passes a null source instead.
  if (irxn != nullptr && *irxn != '\0')
    s.value(6, RXNCLASS, reaction != nullptr ? &reaction->RXNCLASS : nullptr);
  else
    s.value(7, RXNCLASS, "");
  // The reaction runs here when every component it names is one of this point's.
  if (reaction != nullptr) {
    // The intersection with the point's components equals RXNCOMPS only when nothing is dropped.
    // For example, a reaction on {A,B} at a point with {A,B,C} keeps {A,B} and is On, while at a
    // point with {A,C} it keeps {A} and is Off.
    WJValue present = reaction->RXNCOMPS.v();
    present *= (*ComponentList()).v();
    if (present == reaction->RXNCOMPS.v())
      s.value(8, Find(RXNSTATUS.get(), irxn), "On");
    else
      s.value(9, Find(RXNSTATUS.get(), irxn), "Off");
  }
  Alternatives([&](int n, const char* text, ZQ_INTEGERSET&, auto& array) {
    // The loop runs over {1} or over the empty set, so element 1 is visited only while Holds is
    // true.
    for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, Holds(text) ? 1 : 0)); i.Next();)
      if (auto* law = array.find(i.v())) s.structureName(n + 9, law->IRXNCFG, cfg);
  });
}

// The zero rate of a reaction that is off in the configuration, the configuration-level model or here,
// tested in that order; each status is looked up only when the ones before it did not decide.
void ZQ_KVXRXNDISTUNION::Equations(zq::EqnWalk& w) {
  const char* irxn = w.read(IRXN);
  ZQ_KVXRXNPARAMUNION* reaction = Reaction(IRXNCFG.get(), irxn);
  // A reaction missing from the configuration fails the walk rather than being treated as off.
  if (reaction == nullptr) return w.fail();
  bool off = TextIs(w.read(reaction->STATUS), "Off");
  if (!off) {
    ZQ_INTEGERPARAMETER* icfg = ICFG.get();
    ZQ_KVXRXNCFGMODEL* model = icfg != nullptr ? Find(IRXNCFGMODEL.get(), w.read(*icfg)) : nullptr;
    ZQ_KVXRXNSTATUS* overall = model != nullptr ? model->RXNSTATUS.find(irxn) : nullptr;
    // Unlike Holds, a missing configuration-level status here fails the walk instead of counting
    // as not on.
    if (overall == nullptr) return w.fail();
    off = TextIs(w.read(*overall), "Off");
  }
  if (!off) {
    ZQ_KVXRXNSTATUS* here = Find(RXNSTATUS.get(), irxn);
    if (here == nullptr) return w.fail();
    off = TextIs(w.read(*here), "Off");
  }
  // While the reaction is on, no equation is written here; the rate then comes from the one
  // rate-law element.
  if (off) w.eq(1, "ZQ_Eqn1", zq::EqualsZero(Node(Find(RATE.get(), irxn))));
}

ZQ_EXPORT_TYPE(KVXRXNDISTUNION)

ZQ_INSTANTIATE_ROW(ZQ_KVXRXNDISTUNION, ZQ_ARRAY_S)
