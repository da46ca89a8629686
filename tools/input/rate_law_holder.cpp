/*
 * RateLawHolder registers its members with the host, sizes them over the sets of its reaction
 * configuration, and writes the values that pass indices down to its submodels. Dims and
 * Statements both read the configuration through IRXNCFG.get(); when it is null, only IRXNCFGMODEL
 * and MW get dimensions, and only the statements for ICFG and for the configuration names are
 * written. The factory at the end creates one holder with the library's allocator and takes a
 * reference on it before returning it.
 */
#include "tools/input/rate_law_holder.h"

#include "library/frame/allocation.h"
#include "library/reactions/attribute_base.h"

namespace zq::zqhost {

// Construct runs only when complete is true; otherwise the constructor does nothing more.
RateLawHolder::RateLawHolder(bool complete) {
  if (complete) Construct();
}
RateLawHolder::~RateLawHolder() = default;

void RateLawHolder::Members(zq::Registrar& r) {
  r.add(IRXNCFG, "IRXNCFG");
  r.add(CATEFF, "CATEFF");
  r.add(CLSDIST, "CLSDIST");
  r.add(DRVFORCE, "DRVFORCE");
  r.add(DRVFORCETERM, "DRVFORCETERM");
  r.add(DRVFORCETERMREV, "DRVFORCETERMREV");
  r.add(HOLDUP, "HOLDUP");
  r.add(ICFG, "ICFG");
  r.add(ICLS, "ICLS");
  r.add(IRXN, "IRXN");
  // The internal set is registered just before IRXNCFGMODEL, the array that Dims sizes over it.
  r.internalSet(ZQ_IRXNCFGMODEL_SET1, "ZQ_IRXNCFGMODEL_SET1");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(IRXNCONCTYPE, "IRXNCONCTYPE");
  r.add(ISUBCLS, "ISUBCLS");
  r.add(K, "K");
  r.add(KEQ, "KEQ");
  r.add(KREV, "KREV");
  r.add(LNKEQ, "LNKEQ");
  r.add(MW, "MW");
  r.add(P, "P");
  r.add(RATE, "RATE");
  r.add(RHO, "RHO");
  r.add(T, "T");
  r.add(Z, "Z");
}

void RateLawHolder::Dims(zq::Dimensions& d) {
  // These two dimensions do not depend on the configuration, so they come before the null check.
  d.over(IRXNCFGMODEL, ZQ_IRXNCFGMODEL_SET1);
  d.over(MW, *ComponentList());
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  if (cfg == nullptr) return;
  // The per-phase arrays follow ACTIVEPHASE, and Z runs over phase by component.
  for (auto* byPhase : {&CATEFF, &HOLDUP}) d.over(*byPhase, cfg->ACTIVEPHASE);
  d.over(RHO, cfg->ACTIVEPHASE);
  d.over(Z, cfg->ACTIVEPHASE, *ComponentList());
  d.over(CLSDIST, cfg->CLSSET);
  d.over(DRVFORCE, cfg->CONCTYPESET);
  for (auto* byReaction : {&DRVFORCETERM, &DRVFORCETERMREV, &K, &KREV}) d.over(*byReaction, cfg->RXNSET);
  for (auto* byReaction : {&KEQ, &LNKEQ}) d.over(*byReaction, cfg->RXNSET);
  d.over(RATE, cfg->RXNSET);
}

void RateLawHolder::InternalSets(zq::InternalSets& s) { s.range(1, ZQ_IRXNCFGMODEL_SET1, 1); }

// What the dispatcher and the per-point model give their submodels: the indices of the reaction, the
// configuration's name, each converter's phase and basis and each class distribution's class.
void RateLawHolder::Statements(zq::Statements& s) {
  // ICFG is given 1 by statement 2, whatever the configuration.
  s.value(2, ICFG, 1);
  // Each member that is a model with an IRXNCFG property gets this holder's configuration name;
  // dynamic_cast skips every other member.
  for (ZQ_Containable* member : Properties())
    if (auto* model = dynamic_cast<ZQ_ModelType*>(member))
      if (auto* name = dynamic_cast<ZQ_VarParamProp*>(model->FindProperty("IRXNCFG")))
        s.value(12, *name, IRXNCFG.v());
  // Only indices of ZQ_IRXNCFGMODEL_SET1 that have an element in IRXNCFGMODEL receive the name.
  for (ZQ_IntegerSetIter i(ZQ_IRXNCFGMODEL_SET1.v()); i.Next();)
    if (ZQ_KVXRXNCFGMODEL* cm = IRXNCFGMODEL.find(i.v())) s.value(3, cm->IRXNCFG, IRXNCFG.v());
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  if (cfg == nullptr) return;
  // The reaction's concentration type and its class and subclass are read from the configuration's
  // tables at row IRXN.
  s.value(4, IRXNCONCTYPE, cfg->RXNCONCTYPE.find(IRXN.v()));
  s.value(5, ICLS, cfg->RXNCLS.find(IRXN.v(), 1));
  s.value(6, ISUBCLS, cfg->RXNCLS.find(IRXN.v(), 2));
  for (ZQ_IntegerSetIter j(cfg->CONCTYPESET.v()); j.Next();) {
    ZQ_MF2CONC* converter = DRVFORCE.find(j.v());
    // A concentration type with no converter in DRVFORCE is skipped.
    if (converter == nullptr) continue;
    s.value(7, converter->PHASE, cfg->ACTIVECONCTYPE.find(j.v(), 1));
    s.value(8, converter->CBASIS, cfg->ACTIVECONCTYPE.find(j.v(), 2));
  }
  // Each class distribution present learns the configuration name and its own class index j.
  for (ZQ_IntegerSetIter j(cfg->CLSSET.v()); j.Next();)
    if (ZQ_KVXCLSDISTUNION* distribution = CLSDIST.find(j.v())) {
      s.value(9, distribution->IRXNCFG, IRXNCFG.v());
      s.value(10, distribution->ICLS, j.v());
    }
  // Every active phase's HOLDUP entry is set to 1.0.
  for (ZQ_StringSetIter phase(cfg->ACTIVEPHASE.v()); phase.Next();) s.value(11, HOLDUP.find(phase.v()), 1.0);
}

}  // namespace zq::zqhost

ZQ_ModelType* RATELAWHOLDERFactory() {
  auto* holder = zq::New<zq::zqhost::RateLawHolder>(true);
  // AddRef runs only on a created holder; a null from zq::New is returned as it is.
  if (holder != nullptr) holder->AddRef();
  return holder;
}
