/*
 * Five reaction-rate model types are built here from shared template helpers. Members registers
 * each member by name. Dims sizes arrays over the component list, the configuration's reaction set
 * or the per-point integer sets that InternalSets fills. Statements sets defaults and names the
 * global configuration in every inner model. Equations ties the front's state to the inner models,
 * computes molar weights and density by procedure, and reads rates and heat terms back. The custom
 * types reach their inner models through replaceable members, which ChosenElement downcasts, and
 * the two shapes differ only through the form constants.
 */
#include "library/reactions/rate_fronts.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/model/procedure_call.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/reactions/reaction_access.h"

using zq::column;
using zq::each;
using zq::Node;

namespace {

namespace site = zq::site;

// The element at index i of the array a replaceable member designates, whatever its element type, as
// the base type the fronts use.
template <class Element>
Element* ChosenElement(ZQ_VirtualBase& member, int i) {
  // VirtualLink gives whatever object the host put in the member. The first cast is null unless
  // that object is an integer-indexed array, and the second is null when index i is absent or
  // holds another type, so callers see null for every kind of mismatch.
  auto* array = dynamic_cast<ZQ_BASE_I*>(member.VirtualLink());
  return array != nullptr ? dynamic_cast<Element*>(array->Find(i)) : nullptr;
}

// When the chosen object is not an integer-indexed array, nothing is sized and nothing is
// reported.
void DimensionChosen(ZQ_VirtualBase& member, ZQ_INTEGERSET& set) {
  if (auto* array = dynamic_cast<ZQ_BASE_I*>(member.VirtualLink())) array->SetDim(set);
}

// The one configuration-level model every front holds.
const ZQ_IntSetValue& OnlyOne() {
  // Points(n) uses the same constructor for the range 1..n, so this is the set holding only 1. As
  // a function-local static it is built once, on first use.
  static const ZQ_IntSetValue one(1, 1);
  return one;
}

bool IsLiquid(const char* phase) {
  // A phase counts as liquid only when StringInSet finds its name in this set; "Vapor" and any
  // other name do not.
  static const ZQ_StrSetValue liquids("Liquid\"Liquid1\"Liquid2\"");
  return StringInSet(phase, liquids) != 0;
}

// The reactions both configurations know: the front's, intersected with the configuration-level model's.
WJValue CommonReactions(const zq::EqnWalk& w, ZQ_KVXRXNBASECFG& mine, ZQ_KVXRXNBASECFG& model) {
  // For example, a front set {R1, R2, R3} and a model set {R2, R3, R4} give {R2, R3}.
  // Heat-of-reaction equations are then written only for reactions both sides can index.
  WJValue common = w.read(mine.RXNSET);
  common *= w.read(model.RXNSET);
  return common;
}

// What tells the one-point fronts apart: their call sites, the numbers of their naming statements, and
// where the heat-of-reaction loop and the heat correction stand.
struct OnePointForm {
  // Call-site keys for the molar-weight procedure and the liquid and vapor density procedures.
  int molweights, liquid, vapor;
  int firstNaming;      // the statement naming the configuration in the configuration-level model
  bool zeroCorrection;  // QRXNCORR starts at 0.0, by the statement before
  // Decides which content goes into group 11 (ZQ_Eqn13) and which into group 12 (ZQ_Eqn14). The
  // group numbers and names themselves stay in place.
  bool heatOfReactionFirst;
};
// The plain front sets no QRXNCORR, so its naming starts at statement 3. The custom front spends
// statement 3 on QRXNCORR, so its naming starts at 4 and its heat correction comes before the heat
// of reaction.
constexpr OnePointForm kOnePoint{
    site::ZQ_KVXRXNRATE_ZQ_Eqn1, site::ZQ_KVXRXNRATE_ZQ_Eqn8, site::ZQ_KVXRXNRATE_ZQ_Eqn9, 3, false, true};
constexpr OnePointForm kOnePointCustom{site::ZQ_KVXRXNRATECUSTOM_ZQ_Eqn1,
                                       site::ZQ_KVXRXNRATECUSTOM_ZQ_Eqn8,
                                       site::ZQ_KVXRXNRATECUSTOM_ZQ_Eqn9,
                                       4,
                                       true,
                                       false};

template <class Front>
void OnePointStatements(Front& m, zq::Statements& s, const OnePointForm& form) {
  // The default is "No", so the catalyst equations in OnePointEquations stay out until the host
  // sets "Yes".
  s.value(2, m.SOLIDCATALYSTPRESENT, "No");
  if (form.zeroCorrection) s.value(3, m.QRXNCORR, 0.0);
  // Names the configuration in configuration-level model 1 with firstNaming, and in the point
  // model with the next number. A null model is skipped here without failing.
  for (ZQ_IntegerSetIter i(OnlyOne()); i.Next();)
    if (ZQ_KVXRXNBASECFGMODEL* model = m.ConfigurationModel(i.v()))
      s.structureName(form.firstNaming, model->IRXNCFG, m.IRXNCFG.get());
  if (ZQ_KVXRXNBASEMODEL* point = m.PointModel())
    s.structureName(form.firstNaming + 1, point->IRXNCFG, m.IRXNCFG.get());
}

template <class Front>
void OnePointEquations(Front& m, zq::EqnWalk& w, const OnePointForm& form) {
  ZQ_KVXRXNBASECFG* cfg = m.IRXNCFG.get();
  ZQ_KVXRXNBASECFGMODEL* model = m.ConfigurationModel(1);
  ZQ_KVXRXNBASEMODEL* point = m.PointModel();
  ZQ_KVXRXNBASECFG* modelCfg = model != nullptr ? model->IRXNCFG.get() : nullptr;
  ZQ_KVXRXNBASECFG* pointCfg = point != nullptr ? point->IRXNCFG.get() : nullptr;
  // All three configurations must resolve. If any is null, the walk fails before any equation or
  // procedure call is written.
  if (cfg == nullptr || modelCfg == nullptr || pointCfg == nullptr) return w.fail();
  const WJValue comps = w.read(*m.ComponentList());
  const char* phase = w.read(m.PHASE);
  // Each procedure call carries its form-specific key and a pointer to the front's component list.
  auto site = [&](int key) { return zq::ProcedureSite{key, 0, &m.ComponentList()}; };

  // MWS is computed by procedure for every component in the front's list.
  w.call<ZQProc_PMOLWEIGHTS>(1, "ZQ_Eqn1", site(form.molweights), each(m.MWS, comps));
  // Molar weights are equated only on components both lists share. A front list {A, B} and a model
  // list {B, C} tie MWS only for B.
  WJValue common = w.read(*model->ComponentList());
  common *= comps;
  w.forEachText(common, [&](ZQ_StringSetIter& c) {
    w.eq(2, "ZQ_Eqn2", Node(model->MWS.find(c.v())) - Node(m.MWS.find(c.v())));
  });
  // Both catalyst equations share group 3, and they exist only while SOLIDCATALYSTPRESENT reads
  // "Yes".
  if (TextIs(w.read(m.SOLIDCATALYSTPRESENT), "Yes")) {
    w.eq(3, "ZQ_Eqn3", model->CATDENSITY - m.CATDENSITY);
    w.eq(3, "ZQ_Eqn4", model->BEDVOIDAGE - m.BEDVOIDAGE);
  }
  w.eq(4, "ZQ_Eqn5", point->T - m.T);
  w.eq(5, "ZQ_Eqn6", point->P - m.P);
  // Each equation reads -1 + HOLDUP = 0, which pins the holdup of every active phase of the point
  // configuration to 1.
  w.forEachText(w.read(pointCfg->ACTIVEPHASE),
                [&](ZQ_StringSetIter& ph) { w.eq(6, "ZQ_Eqn7", -1.0 + Node(point->HOLDUP.find(ph.v()))); });
  // The phase picks the density procedure. Liquid names use the liquid procedure and only the
  // exact text "Vapor" uses the vapor one.
  if (IsLiquid(phase))
    w.call<ZQProc_PDENS_MOL_LIQ>(7, "ZQ_Eqn8", site(form.liquid), m.T, m.P, each(m.Z, comps), m.RHO);
  else if (TextIs(phase, "Vapor"))
    w.call<ZQProc_PDENS_MOL_VAP>(7, "ZQ_Eqn9", site(form.vapor), m.T, m.P, each(m.Z, comps), m.RHO);
  w.forEachText(comps, [&](ZQ_StringSetIter& c) {
    // The point model's mole fraction in this front's phase must equal the front's Z, component by
    // component.
    w.eq(8, "ZQ_Eqn10", Node(point->Z.find(phase, c.v())) - Node(m.Z.find(c.v())));
  });
  w.eq(9, "ZQ_Eqn11", Node(point->RHO.find(phase)) - m.RHO);
  w.forEachText(comps, [&](ZQ_StringSetIter& c) {
    // The front's component rates are read back from the point model's COMPRATE in the chosen
    // phase.
    w.eq(10, "ZQ_Eqn12", Node(m.RATE.find(c.v())) - Node(point->COMPRATE.find(phase, c.v())));
  });
  auto heatOfReaction = [&](int k, const char* name) {
    // Nothing is written unless the configuration asks for the heat of reaction. Only reactions
    // common to both configurations are equated.
    if (!TextIs(w.read(cfg->CALCHEATOFREACTION), "Yes")) return;
    const WJValue reactions = CommonReactions(w, *cfg, *modelCfg);
    w.forEachText(reactions, [&](ZQ_StringSetIter& r) {
      w.eq(k, name, Node(m.DHRXNREF.find(r.v())) - Node(model->DHRXNREF.find(r.v())));
    });
  };
  auto correction = [&](int k, const char* name) {
    // QRXNCORR takes the point model's phase correction for the chosen phase.
    w.eq(k, name, m.QRXNCORR - Node(point->QRXNCORRPHASE.find(phase)));
  };
  // Example: kOnePoint puts the heat of reaction in group 11 as ZQ_Eqn13. kOnePointCustom puts the
  // correction there, with the heat of reaction in group 12 as ZQ_Eqn14.
  if (form.heatOfReactionFirst) {
    heatOfReaction(11, "ZQ_Eqn13");
    correction(12, "ZQ_Eqn14");
  } else {
    correction(11, "ZQ_Eqn13");
    heatOfReaction(12, "ZQ_Eqn14");
  }
}

// What tells the point-array fronts apart: their call sites, whether the catalyst data reach the
// configuration-level model, whether each point's QRXNCORR starts at 0.0, and the names and groups that
// follow from it.
struct PointArrayForm {
  int molweights, liquid, vapor;
  // When false, the catalyst equations are never written, whatever SOLIDCATALYSTPRESENT says.
  bool catalyst;
  bool zeroCorrections;
  // A single group number covers all per-point equations: density call, T, P, Z, RHO and holdup.
  int pointGroup;
  const char *liquidName, *vaporName, *tName, *pName, *zName, *rhoName, *holdupName;
  int rateGroup;
  const char* rateName;
  int heatGroup;
  const char* heatName;
  int correctionGroup;
  const char* correctionName;
};
// The plain array front uses group 4 per point, 5 for rates, 6 for heat and 7 for corrections. Its
// names start at ZQ_Eqn5 because ZQ_Eqn3 and ZQ_Eqn4 belong to the catalyst.
constexpr PointArrayForm kPointArray{site::ZQ_KVXPLUGRXNRATE_ZQ_Eqn1,
                                     site::ZQ_KVXPLUGRXNRATE_ZQ_Eqn5,
                                     site::ZQ_KVXPLUGRXNRATE_ZQ_Eqn6,
                                     true,
                                     false,
                                     4,
                                     "ZQ_Eqn5",
                                     "ZQ_Eqn6",
                                     "ZQ_Eqn7",
                                     "ZQ_Eqn8",
                                     "ZQ_Eqn9",
                                     "ZQ_Eqn10",
                                     "ZQ_Eqn11",
                                     5,
                                     "ZQ_Eqn12",
                                     6,
                                     "ZQ_Eqn13",
                                     7,
                                     "ZQ_Eqn14"};
// The custom array front has no catalyst equations, so every group moves down by one (3 to 6) and
// every name down by two.
constexpr PointArrayForm kPointArrayCustom{site::ZQ_KVXPLUGRXNRATECUSTOM_ZQ_Eqn1,
                                           site::ZQ_KVXPLUGRXNRATECUSTOM_ZQ_Eqn3,
                                           site::ZQ_KVXPLUGRXNRATECUSTOM_ZQ_Eqn4,
                                           false,
                                           true,
                                           3,
                                           "ZQ_Eqn3",
                                           "ZQ_Eqn4",
                                           "ZQ_Eqn5",
                                           "ZQ_Eqn6",
                                           "ZQ_Eqn7",
                                           "ZQ_Eqn8",
                                           "ZQ_Eqn9",
                                           4,
                                           "ZQ_Eqn10",
                                           5,
                                           "ZQ_Eqn11",
                                           6,
                                           "ZQ_Eqn12"};

ZQ_IntSetValue Points(int n) { return ZQ_IntSetValue(1, n); }

// Statement 9 gives NPOINTS its default between the passes; the rest names the configuration in every
// inner model.
template <class Front>
void PointArrayStatements(Front& m, zq::Statements& s, const PointArrayForm& form) {
  // Statement numbers here start at 9, and the default NPOINTS is 1.
  s.value(9, m.NPOINTS, 1);
  s.value(10, m.SOLIDCATALYSTPRESENT, "No");
  // n is the next free statement number. Example: the custom form uses 11 for every point's
  // QRXNCORR, 12 for the configuration-level naming and 13 for the point naming, while the plain
  // form uses 11 and 12.
  int n = 11;
  if (form.zeroCorrections) {
    // Uses NPOINTS as it stands when the statements run, so every point from 1 to NPOINTS gets 0.0
    // under the same statement number.
    for (ZQ_IntegerSetIter i(Points(m.NPOINTS.v())); i.Next();) s.value(n, m.QRXNCORR.find(i.v()), 0.0);
    ++n;
  }
  for (ZQ_IntegerSetIter k(OnlyOne()); k.Next();)
    if (ZQ_KVXRXNBASECFGMODEL* model = m.ConfigurationModel(k.v()))
      s.structureName(n, model->IRXNCFG, m.IRXNCFG.get());
  // Every point model gets the same statement number, n + 1.
  for (ZQ_IntegerSetIter i(Points(m.NPOINTS.v())); i.Next();)
    if (ZQ_KVXRXNBASEMODEL* point = m.PointModel(i.v()))
      s.structureName(n + 1, point->IRXNCFG, m.IRXNCFG.get());
}

template <class Front>
void PointArrayEquations(Front& m, zq::EqnWalk& w, const PointArrayForm& form) {
  ZQ_KVXRXNBASECFG* cfg = m.IRXNCFG.get();
  ZQ_KVXRXNBASECFGMODEL* model = m.ConfigurationModel(1);
  ZQ_KVXRXNBASECFG* modelCfg = model != nullptr ? model->IRXNCFG.get() : nullptr;
  // Only the configuration-level model is needed up front. Point models are looked up, and can
  // fail the walk, inside each per-point loop.
  if (cfg == nullptr || modelCfg == nullptr) return w.fail();
  const WJValue comps = w.read(*m.ComponentList());
  const char* phase = w.read(m.PHASE);
  // The point range comes from the walk's reading of NPOINTS, not from the member's stored value.
  const ZQ_IntSetValue points = Points(w.read(m.NPOINTS));
  auto site = [&](int key) { return zq::ProcedureSite{key, 0, &m.ComponentList()}; };

  w.call<ZQProc_PMOLWEIGHTS>(1, "ZQ_Eqn1", site(form.molweights), each(m.MWS, comps));
  WJValue common = w.read(*model->ComponentList());
  common *= comps;
  w.forEachText(common, [&](ZQ_StringSetIter& c) {
    w.eq(2, "ZQ_Eqn2", Node(model->MWS.find(c.v())) - Node(m.MWS.find(c.v())));
  });
  // Unlike the one-point fronts, the form can rule the catalyst equations out even when
  // SOLIDCATALYSTPRESENT is "Yes".
  if (form.catalyst && TextIs(w.read(m.SOLIDCATALYSTPRESENT), "Yes")) {
    w.eq(3, "ZQ_Eqn3", model->CATDENSITY - m.CATDENSITY);
    w.eq(3, "ZQ_Eqn4", model->BEDVOIDAGE - m.BEDVOIDAGE);
  }
  const int k = form.pointGroup;
  // For point i, this loop computes RHO[i] from column i of Z. It then ties point model i's T, P,
  // Z, RHO and holdups to the front's entries for point i.
  w.forEach(points, [&](ZQ_IntegerSetIter& i) {
    ZQ_KVXRXNBASEMODEL* point = m.PointModel(i.v());
    ZQ_KVXRXNBASECFG* pointCfg = point != nullptr ? point->IRXNCFG.get() : nullptr;
    // A missing point model, or one without a configuration, fails the walk for that point.
    if (pointCfg == nullptr) return w.fail();
    ZQ_TEMPERATURE* t = m.T.find(i.v());
    ZQ_PRESSURE* p = m.P.find(i.v());
    ZQ_DENS_MOL* rho = m.RHO.find(i.v());
    if (IsLiquid(phase))
      w.call<ZQProc_PDENS_MOL_LIQ>(k, form.liquidName, site(form.liquid), t, p, column(m.Z, comps, i.v()),
                                   rho);
    else if (TextIs(phase, "Vapor"))
      w.call<ZQProc_PDENS_MOL_VAP>(k, form.vaporName, site(form.vapor), t, p, column(m.Z, comps, i.v()), rho);
    w.eq(k, form.tName, point->T - Node(t));
    w.eq(k, form.pName, point->P - Node(p));
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      w.eq(k, form.zName, Node(point->Z.find(phase, c.v())) - Node(m.Z.find(c.v(), i.v())));
    });
    w.eq(k, form.rhoName, Node(point->RHO.find(phase)) - Node(rho));
    w.forEachText(w.read(pointCfg->ACTIVEPHASE), [&](ZQ_StringSetIter& ph) {
      w.eq(k, form.holdupName, -1.0 + Node(point->HOLDUP.find(ph.v())));
    });
  });
  // Rates for all points are written in their own pass, after every point's state, so they form a
  // separate group indexed (component, point).
  w.forEach(points, [&](ZQ_IntegerSetIter& i) {
    ZQ_KVXRXNBASEMODEL* point = m.PointModel(i.v());
    if (point == nullptr) return w.fail();
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      w.eq(form.rateGroup, form.rateName,
           Node(m.RATE.find(c.v(), i.v())) - Node(point->COMPRATE.find(phase, c.v())));
    });
  });
  // The heat of reaction is not tied to any point, so it is written once for the whole front.
  if (TextIs(w.read(cfg->CALCHEATOFREACTION), "Yes")) {
    const WJValue reactions = CommonReactions(w, *cfg, *modelCfg);
    w.forEachText(reactions, [&](ZQ_StringSetIter& r) {
      w.eq(form.heatGroup, form.heatName, Node(m.DHRXNREF.find(r.v())) - Node(model->DHRXNREF.find(r.v())));
    });
  }
  // Each point's QRXNCORR comes from its own point model's phase correction.
  w.forEach(points, [&](ZQ_IntegerSetIter& i) {
    ZQ_KVXRXNBASEMODEL* point = m.PointModel(i.v());
    if (point == nullptr) return w.fail();
    w.eq(form.correctionGroup, form.correctionName,
         Node(m.QRXNCORR.find(i.v())) - Node(point->QRXNCORRPHASE.find(phase)));
  });
}

// The arrays of the one-point fronts, over the component list and the configuration's reactions.
template <class Front>
void OnePointArrays(Front& m, zq::Dimensions& d) {
  auto& comps = *m.ComponentList();
  d.over(m.Z, comps);
  d.over(m.MWS, comps);
  d.over(m.RATE, comps);
  // When the configuration reference is unresolved, DHRXNREF is left unsized.
  if (auto* cfg = m.IRXNCFG.get()) d.over(m.DHRXNREF, cfg->RXNSET);
}

// The per-point arrays of the point-array fronts, in their order.
template <class Front>
void PointArrays(Front& m, zq::Dimensions& d) {
  auto& comps = *m.ComponentList();
  d.over(m.T, m.ZQ_T_SET1);
  d.over(m.P, m.ZQ_P_SET1);
  // Z and RATE are sized component by point. MWS stays per component only, since one molar weight
  // serves every point.
  d.over(m.Z, comps, m.ZQ_Z_SET2);
  d.over(m.MWS, comps);
  d.over(m.RHO, m.ZQ_RHO_SET1);
  d.over(m.RATE, comps, m.ZQ_RATE_SET2);
  if (auto* cfg = m.IRXNCFG.get()) d.over(m.DHRXNREF, cfg->RXNSET);
  d.over(m.QRXNCORR, m.ZQ_QRXNCORR_SET1);
}

}  // namespace

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNRATE, Model, KVXRXNRATE)

void ZQ_KVXRXNRATE::Members(zq::Registrar& r) {
  r.add(IRXNCFG, "IRXNCFG");
  r.add(PHASE, "PHASE", "Phase in which reaction occurs");
  r.add(T, "T", "Temperature");
  r.add(P, "P", "Pressure");
  r.add(Z, "Z", "Mole fractions in specified phase");
  r.add(MWS, "MWS");
  r.add(RHO, "RHO", "Molar density in specified phase");
  r.add(SOLIDCATALYSTPRESENT, "SOLIDCATALYSTPRESENT", "Are solid-catalyzed reactions taking place?");
  r.add(BEDVOIDAGE, "BEDVOIDAGE", "Bed voidage");
  r.add(CATDENSITY, "CATDENSITY", "Catalyst mass density");
  r.add(RATE, "RATE", "Component generation rates per unit phase volume");
  r.add(DHRXNREF, "DHRXNREF", "Heat of reaction at reference conditions");
  r.add(QRXNCORR, "QRXNCORR");
  // In every Members body, an internal set is registered just before the array it sizes.
  r.internalSet(ZQ_IRXNCFGMODEL_SET1, "ZQ_IRXNCFGMODEL_SET1");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(IRXNMODEL, "IRXNMODEL");
}

void ZQ_KVXRXNRATE::Dims(zq::Dimensions& d) {
  OnePointArrays(*this, d);
  // The configuration-level array has a fixed type here, so it is sized directly rather than
  // through DimensionChosen.
  d.over(IRXNCFGMODEL, ZQ_IRXNCFGMODEL_SET1);
}

// Statement 1 makes the configuration-level set {1}, the single model the equations look up.
void ZQ_KVXRXNRATE::InternalSets(zq::InternalSets& s) { s.set(1, ZQ_IRXNCFGMODEL_SET1, OnlyOne()); }
void ZQ_KVXRXNRATE::Statements(zq::Statements& s) { OnePointStatements(*this, s, kOnePoint); }
void ZQ_KVXRXNRATE::Equations(zq::EqnWalk& w) { OnePointEquations(*this, w, kOnePoint); }

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNRATECUSTOM, Model, KVXRXNRATECUSTOM)

void ZQ_KVXRXNRATECUSTOM::Members(zq::Registrar& r) {
  r.internalSet(ZQ_IRXNCFGMODEL_SET1, "ZQ_IRXNCFGMODEL_SET1");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(IRXNMODEL, "IRXNMODEL");
  r.add(IRXNCFG, "IRXNCFG");
  r.add(PHASE, "PHASE");
  r.add(T, "T", "Temperature");
  r.add(P, "P", "Pressure");
  r.add(Z, "Z", "Mole fractions in specified phase");
  r.add(MWS, "MWS");
  r.add(RHO, "RHO", "Molar density");
  r.add(SOLIDCATALYSTPRESENT, "SOLIDCATALYSTPRESENT", "Are solid-catalyzed reactions taking place?");
  r.add(BEDVOIDAGE, "BEDVOIDAGE", "Reactor bed voidage");
  r.add(CATDENSITY, "CATDENSITY", "Catalyst mass density");
  r.add(RATE, "RATE", "Component generation rates per unit phase volume");
  r.add(DHRXNREF, "DHRXNREF", "Heat of reaction at reference conditions");
  r.add(QRXNCORR, "QRXNCORR", "Heat of reaction correction to duty");
}

// Returns null when the host chose no integer-indexed array, when index i is missing or when the
// element is not a configuration-level model. Equations then fails.
ZQ_KVXRXNBASECFGMODEL* ZQ_KVXRXNRATECUSTOM::ConfigurationModel(int i) {
  return ChosenElement<ZQ_KVXRXNBASECFGMODEL>(IRXNCFGMODEL, i);
}

void ZQ_KVXRXNRATECUSTOM::Dims(zq::Dimensions& d) {
  // Only the chosen configuration array needs sizing. The single point model is left unsized.
  DimensionChosen(IRXNCFGMODEL, ZQ_IRXNCFGMODEL_SET1);
  OnePointArrays(*this, d);
}

void ZQ_KVXRXNRATECUSTOM::InternalSets(zq::InternalSets& s) { s.set(1, ZQ_IRXNCFGMODEL_SET1, OnlyOne()); }
void ZQ_KVXRXNRATECUSTOM::Statements(zq::Statements& s) { OnePointStatements(*this, s, kOnePointCustom); }
void ZQ_KVXRXNRATECUSTOM::Equations(zq::EqnWalk& w) { OnePointEquations(*this, w, kOnePointCustom); }

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXPLUGRXNRATE, Model, KVXPLUGRXNRATE)

void ZQ_KVXPLUGRXNRATE::Members(zq::Registrar& r) {
  r.add(IRXNCFG, "IRXNCFG");
  r.add(NPOINTS, "NPOINTS", "Number of points at which rates are calculated");
  r.add(PHASE, "PHASE", "Phase in which reaction occurs");
  r.internalSet(ZQ_T_SET1, "ZQ_T_SET1");
  r.add(T, "T", "Temperature at each point");
  r.internalSet(ZQ_P_SET1, "ZQ_P_SET1");
  r.add(P, "P", "Pressure at each point");
  r.internalSet(ZQ_Z_SET2, "ZQ_Z_SET2");
  r.add(Z, "Z", "Mole fractions in specified phase");
  r.add(MWS, "MWS");
  r.internalSet(ZQ_RHO_SET1, "ZQ_RHO_SET1");
  r.add(RHO, "RHO", "Molar density of specified phase at each point");
  r.add(SOLIDCATALYSTPRESENT, "SOLIDCATALYSTPRESENT", "Are solid-catalyzed reactions taking place?");
  r.add(BEDVOIDAGE, "BEDVOIDAGE", "Reactor bed voidage");
  r.add(CATDENSITY, "CATDENSITY", "Catalyst mass density");
  r.internalSet(ZQ_RATE_SET2, "ZQ_RATE_SET2");
  r.add(RATE, "RATE", "Component generation rates per unit phase volume at each point");
  r.add(DHRXNREF, "DHRXNREF");
  r.internalSet(ZQ_QRXNCORR_SET1, "ZQ_QRXNCORR_SET1");
  r.add(QRXNCORR, "QRXNCORR");
  r.internalSet(ZQ_IRXNCFGMODEL_SET1, "ZQ_IRXNCFGMODEL_SET1");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.internalSet(ZQ_IRXNMODEL_SET1, "ZQ_IRXNMODEL_SET1");
  r.add(IRXNMODEL, "IRXNMODEL");
}

void ZQ_KVXPLUGRXNRATE::Dims(zq::Dimensions& d) {
  PointArrays(*this, d);
  d.over(IRXNCFGMODEL, ZQ_IRXNCFGMODEL_SET1);
  d.over(IRXNMODEL, ZQ_IRXNMODEL_SET1);
}

void ZQ_KVXPLUGRXNRATE::InternalSets(zq::InternalSets& s) {
  // Every per-point set becomes the range 1..NPOINTS, using the value held when the sets are
  // built. Only the configuration-level set stays {1}.
  const int n = NPOINTS.v();
  s.range(1, ZQ_T_SET1, n);
  s.range(2, ZQ_P_SET1, n);
  s.range(3, ZQ_Z_SET2, n);
  s.range(4, ZQ_RHO_SET1, n);
  s.range(5, ZQ_RATE_SET2, n);
  s.range(6, ZQ_QRXNCORR_SET1, n);
  s.set(7, ZQ_IRXNCFGMODEL_SET1, OnlyOne());
  s.range(8, ZQ_IRXNMODEL_SET1, n);
}

void ZQ_KVXPLUGRXNRATE::Statements(zq::Statements& s) { PointArrayStatements(*this, s, kPointArray); }
void ZQ_KVXPLUGRXNRATE::Equations(zq::EqnWalk& w) { PointArrayEquations(*this, w, kPointArray); }

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXPLUGRXNRATECUSTOM, Model, KVXPLUGRXNRATECUSTOM)

void ZQ_KVXPLUGRXNRATECUSTOM::Members(zq::Registrar& r) {
  r.internalSet(ZQ_IRXNCFGMODEL_SET1, "ZQ_IRXNCFGMODEL_SET1");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.internalSet(ZQ_IRXNMODEL_SET1, "ZQ_IRXNMODEL_SET1");
  r.add(IRXNMODEL, "IRXNMODEL");
  r.add(IRXNCFG, "IRXNCFG");
  r.add(NPOINTS, "NPOINTS");
  r.add(PHASE, "PHASE");
  r.internalSet(ZQ_T_SET1, "ZQ_T_SET1");
  r.add(T, "T", "Temperature");
  r.internalSet(ZQ_P_SET1, "ZQ_P_SET1");
  r.add(P, "P", "Pressure");
  r.internalSet(ZQ_Z_SET2, "ZQ_Z_SET2");
  r.add(Z, "Z", "Mole fractions");
  r.add(MWS, "MWS");
  r.internalSet(ZQ_RHO_SET1, "ZQ_RHO_SET1");
  r.add(RHO, "RHO", "Molar density in specified phase");
  r.add(SOLIDCATALYSTPRESENT, "SOLIDCATALYSTPRESENT");
  r.add(BEDVOIDAGE, "BEDVOIDAGE", "Reactor bed voidage");
  r.add(CATDENSITY, "CATDENSITY", "Catalyst mass density");
  r.internalSet(ZQ_RATE_SET2, "ZQ_RATE_SET2");
  r.add(RATE, "RATE", "Component generation rates per unit phase volume at each point");
  r.add(DHRXNREF, "DHRXNREF", "Heat of reaction at reference conditions");
  r.internalSet(ZQ_QRXNCORR_SET1, "ZQ_QRXNCORR_SET1");
  r.add(QRXNCORR, "QRXNCORR", "Heat of reaction correction to duty");
}

ZQ_KVXRXNBASECFGMODEL* ZQ_KVXPLUGRXNRATECUSTOM::ConfigurationModel(int i) {
  return ChosenElement<ZQ_KVXRXNBASECFGMODEL>(IRXNCFGMODEL, i);
}
ZQ_KVXRXNBASEMODEL* ZQ_KVXPLUGRXNRATECUSTOM::PointModel(int i) {
  return ChosenElement<ZQ_KVXRXNBASEMODEL>(IRXNMODEL, i);
}

// Both chosen arrays are sized before the per-point arrays, each only when the host chose an
// integer-indexed array.
void ZQ_KVXPLUGRXNRATECUSTOM::Dims(zq::Dimensions& d) {
  DimensionChosen(IRXNCFGMODEL, ZQ_IRXNCFGMODEL_SET1);
  DimensionChosen(IRXNMODEL, ZQ_IRXNMODEL_SET1);
  PointArrays(*this, d);
}

// These hold the same sets as the plain array front, numbered in this type's registration order.
void ZQ_KVXPLUGRXNRATECUSTOM::InternalSets(zq::InternalSets& s) {
  const int n = NPOINTS.v();
  s.set(1, ZQ_IRXNCFGMODEL_SET1, OnlyOne());
  s.range(2, ZQ_IRXNMODEL_SET1, n);
  s.range(3, ZQ_T_SET1, n);
  s.range(4, ZQ_P_SET1, n);
  s.range(5, ZQ_Z_SET2, n);
  s.range(6, ZQ_RHO_SET1, n);
  s.range(7, ZQ_RATE_SET2, n);
  s.range(8, ZQ_QRXNCORR_SET1, n);
}

void ZQ_KVXPLUGRXNRATECUSTOM::Statements(zq::Statements& s) {
  PointArrayStatements(*this, s, kPointArrayCustom);
}
void ZQ_KVXPLUGRXNRATECUSTOM::Equations(zq::EqnWalk& w) { PointArrayEquations(*this, w, kPointArrayCustom); }

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNCONTAINER, Model, KVXRXNCONTAINER)

void ZQ_KVXRXNCONTAINER::Members(zq::Registrar& r) {
  r.internalSet(ZQ_IRXNCFGMODEL_SET1, "ZQ_IRXNCFGMODEL_SET1");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(IRXNMODEL, "IRXNMODEL");
  r.add(IMAXCFGS, "IMAXCFGS");
}

// Only the chosen configuration array is sized. The single point model needs no dimension.
void ZQ_KVXRXNCONTAINER::Dims(zq::Dimensions&) { DimensionChosen(IRXNCFGMODEL, ZQ_IRXNCFGMODEL_SET1); }

// Holds IMAXCFGS configuration-level models, indexed 1..IMAXCFGS.
void ZQ_KVXRXNCONTAINER::InternalSets(zq::InternalSets& s) { s.range(1, ZQ_IRXNCFGMODEL_SET1, IMAXCFGS.v()); }

ZQ_EXPORT_TYPE(KVXRXNRATE)
ZQ_EXPORT_TYPE(KVXRXNRATECUSTOM)
ZQ_EXPORT_TYPE(KVXPLUGRXNRATE)
ZQ_EXPORT_TYPE(KVXPLUGRXNRATECUSTOM)
ZQ_EXPORT_TYPE(KVXRXNCONTAINER)

ZQ_INSTANTIATE_ROW(ZQ_KVXRXNRATE)
ZQ_INSTANTIATE_ROW(ZQ_KVXRXNRATECUSTOM)
ZQ_INSTANTIATE_ROW(ZQ_KVXPLUGRXNRATE)
ZQ_INSTANTIATE_ROW(ZQ_KVXPLUGRXNRATECUSTOM)
ZQ_INSTANTIATE_ROW(ZQ_KVXRXNCONTAINER)
