/*
 * Defines three liquid property submodels whose registration, statements and equations come from
 * shared templates, each type's hooks forwarding to them. What differs between the types sits in a
 * LiquidSites specialization: the site keys and the names of the polymer equations. Whether
 * entropy is modelled is decided at compile time by kEntropy. The equation walk takes one of three
 * paths: rigorous conventional procedures, rigorous polymer forms, or local models fitted to the
 * current state through DSID. T, P and X are read through Linked, so the same code serves a
 * submodel holding its own state and one acting on its enclosing model's.
 */
#include "library/properties/liquid.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"

using zq::each;
using namespace zq::props;

namespace zq::props {
// Expands the member rows into the passes the hooks below call, RegisterMembers and
// DimensionMembers.
#define ZQ_MEMBER_ROWS "library/properties/liquid_members.def"
#include "library/properties/variant_member_passes.inc"
#undef ZQ_MEMBER_ROWS
}  // namespace zq::props

namespace {

// What differs between the three liquid submodels, as data: each site's own key, and the names of the
// unnamed polymer equations, which count the entropy site before them.
#define ZQ_LIQUID_SITES(Type, PolymerH, PolymerRho)                            \
  static constexpr int Rig_enth_mol_liq = zq::site::Type##_Rig_enth_mol_liq;   \
  static constexpr int Rig_dens_mol_liq = zq::site::Type##_Rig_dens_mol_liq;   \
  static constexpr int PolymerEnthalpy = zq::site::Type##_##PolymerH;          \
  static constexpr int PolymerDensity = zq::site::Type##_##PolymerRho;         \
  static constexpr int Rig_molweight = zq::site::Type##_Rig_molweight;         \
  static constexpr int Loc_Params = zq::site::Type##_Loc_Params;               \
  static constexpr int Loc_enth_mol_liq = zq::site::Type##_Loc_enth_mol_liq;   \
  static constexpr int Loc_dens_mass_liq = zq::site::Type##_Loc_dens_mass_liq; \
  static constexpr int Loc_molweight = zq::site::Type##_Loc_molweight;         \
  static constexpr const char* kPolymerEnthalpy = #PolymerH;                   \
  static constexpr const char* kPolymerDensity = #PolymerRho;

// Declared but never defined. A type without one of the specializations below cannot instantiate
// LiquidEquations, because K would be incomplete.
template <class M>
struct LiquidSites;

template <>
struct LiquidSites<ZQ_PROPS_LIQUID> {
  ZQ_LIQUID_SITES(ZQ_PROPS_LIQUID, ZQ_Eqn3, ZQ_Eqn4)
};

template <>
struct LiquidSites<ZQ_PROPS_LIQUID_EXT> {
  ZQ_LIQUID_SITES(ZQ_PROPS_LIQUID_EXT, ZQ_Eqn3, ZQ_Eqn4)
};

template <>
struct LiquidSites<ZQ_PROPS_LIQ_ENTR> {
  ZQ_LIQUID_SITES(ZQ_PROPS_LIQ_ENTR, ZQ_Eqn4, ZQ_Eqn5)
  static constexpr int Rig_entr_mol_liq = zq::site::ZQ_PROPS_LIQ_ENTR_Rig_entr_mol_liq;
  static constexpr int PolymerEntropy = zq::site::ZQ_PROPS_LIQ_ENTR_ZQ_Eqn6;
  static constexpr int Loc_entr_par = zq::site::ZQ_PROPS_LIQ_ENTR_Loc_entr_par;
  static constexpr int Loc_entr_mol_liq = zq::site::ZQ_PROPS_LIQ_ENTR_Loc_entr_mol_liq;
  static constexpr const char* kPolymerEntropy = "ZQ_Eqn6";
};

#undef ZQ_LIQUID_SITES

// True for any type with a DSID_ENTR member. It gates every entropy call and the entropy fit, so
// such a type must also give its LiquidSites the entropy keys.
template <class M>
constexpr bool kEntropy = requires(M& m) {
  m.DSID_ENTR;
};

// Statements 6 to 14, the same in all three; in the external-state variant they act on the enclosing
// model's T, P and X.
template <class M>
void LiquidStatements(M& m, zq::Statements& s) {
  m.ModeFromGlobal(s, 6, m.PROPMODE);
  // Linked yields null while a link is missing; StateBounds receives the pointers as they are.
  m.StateBounds(s, 7, Linked(m.T), Linked(m.P));
  EvenComposition(s, 11, Linked(m.X), m);
  PolymerDefaults(s, 12, m.POLYMERPROP, m.SEGMENTS, m);
  RigorousForPolymer(s, 14, m.PROPMODE, m.POLYMERPROP);
}

// One block, the choice of the property method: every equation lies in group base + 1.
template <class M>
void LiquidEquations(M& m, zq::EqnWalk& w) {
  using K = LiquidSites<M>;
  auto* T = Linked(m.T);
  auto* P = Linked(m.P);
  auto* X = Linked(m.X);
  // Every site of every branch reads the state: without it nothing can be declared.
  if (T == nullptr || P == nullptr || X == nullptr) return w.fail();
  const ZQ_SetValue& comps = Components(w, m);
  // The segments are read once here but used only by the polymer forms.
  const ZQ_SetValue& segments = w.read(m.SEGMENTS);
  if (IsRigorous(w, m.PROPMODE)) {
    // Any POLYMERPROP text other than "No" selects the polymer forms. These take ZQMOMC-style
    // moments after the composition: ZMOMC, SFLOWC per segment of SEGMENTS, and SMOMC.
    if (TextIs(w.read(m.POLYMERPROP), "No")) {
      w.call<ZQProc_PENTH_MOL_LIQ>(1, "Rig_enth_mol_liq", Rigorous(m, K::Rig_enth_mol_liq), T, P,
                                   each(*X, comps), m.H);
      w.call<ZQProc_PDENS_MOL_LIQ>(1, "Rig_dens_mol_liq", Rigorous(m, K::Rig_dens_mol_liq), T, P,
                                   each(*X, comps), m.RHO);
      if constexpr (kEntropy<M>)
        w.call<ZQProc_PENTR_MOL_LIQ>(1, "Rig_entr_mol_liq", Rigorous(m, K::Rig_entr_mol_liq), T, P,
                                     each(*X, comps), m.S);
    } else {
      w.call<ZQProc_PENTH_MOL_LIQP>(1, K::kPolymerEnthalpy, Rigorous(m, K::PolymerEnthalpy), T, P,
                                    each(*X, comps), m.ZMOMC, each(m.SFLOWC, segments), m.SMOMC, m.H);
      w.call<ZQProc_PDENS_MOL_LIQP>(1, K::kPolymerDensity, Rigorous(m, K::PolymerDensity), T, P,
                                    each(*X, comps), m.ZMOMC, each(m.SFLOWC, segments), m.SMOMC, m.RHO);
      if constexpr (kEntropy<M>)
        w.call<ZQProc_PENTR_MOL_LIQP>(1, K::kPolymerEntropy, Rigorous(m, K::PolymerEntropy), T, P,
                                      each(*X, comps), m.ZMOMC, each(m.SFLOWC, segments), m.SMOMC, m.S);
    }
    // Both rigorous paths end with the molecular weight and the mass density, so the two lines
    // below are shared by the conventional and polymer forms.
    w.call<ZQProc_PMOLWEIGHT>(1, "Rig_molweight", Rigorous(m, K::Rig_molweight), each(*X, comps), m.MW);
    // A residual that ties RHOM to RHO and MW: RHO 10 with MW 50 forces RHOM to 500.
    w.eq(1, "Rig_dens_mass_liq", m.RHOM / m.MW - m.RHO);
  } else {
    // The fitted parameter set is written to DSID, and every local procedure below reads it. The
    // entropy fit keeps its own set, DSID_ENTR.
    w.call<ZQProc_PLIQUID_PAR>(1, "Loc_Params", Fit(m, K::Loc_Params, 5), T, P, each(*X, comps), m.DSID);
    if constexpr (kEntropy<M>)
      w.call<ZQProc_PLIQ_ENTR_PAR>(1, "Loc_entr_par", Fit(m, K::Loc_entr_par, 5), T, P, each(*X, comps),
                                   m.DSID_ENTR);
    // The submodel is always liquid 1.
    w.call<ZQProc_PENTH_MOL_LIQL>(1, "Loc_enth_mol_liq", Local(K::Loc_enth_mol_liq), T, each(*X, comps),
                                  m.DSID, 1, m.H);
    // The local model yields the mass density. The molar density then follows from RHOM / MW, the
    // reverse of the rigorous branch, where RHO comes from the procedure.
    w.call<ZQProc_PDENS_MASS_LIQL>(1, "Loc_dens_mass_liq", Local(K::Loc_dens_mass_liq), T, m.DSID, 1, m.RHOM);
    w.call<ZQProc_PMOLWEIGHTL>(1, "Loc_molweight", Local(K::Loc_molweight), each(*X, comps), m.DSID, m.MW);
    w.eq(1, "Loc_dens_mol_liq", m.RHOM / m.MW - m.RHO);
    if constexpr (kEntropy<M>)
      w.call<ZQProc_PENTR_MOL_LIQL>(1, "Loc_entr_mol_liq", Local(K::Loc_entr_mol_liq), T, each(*X, comps),
                                    m.DSID_ENTR, m.S);
  }
}

}  // namespace

// The three types differ only in their generated basics. Members registers the limits before the
// member rows, and GlobalDefaults writes the limit defaults as statement 1.
ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_LIQUID, Model, PROPS_LIQUID)

void ZQ_PROPS_LIQUID::Members(zq::Registrar& r) {
  RegisterLimits(r);
  RegisterMembers(*this, r);
}
void ZQ_PROPS_LIQUID::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_LIQUID::GlobalDefaults(zq::Statements& s) { LimitDefaults(s, 1); }
void ZQ_PROPS_LIQUID::Statements(zq::Statements& s) { LiquidStatements(*this, s); }
void ZQ_PROPS_LIQUID::Equations(zq::EqnWalk& w) { LiquidEquations(*this, w); }

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_LIQUID_EXT, Model, PROPS_LIQUID_EXT)

void ZQ_PROPS_LIQUID_EXT::Members(zq::Registrar& r) {
  RegisterLimits(r);
  RegisterMembers(*this, r);
}
void ZQ_PROPS_LIQUID_EXT::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_LIQUID_EXT::GlobalDefaults(zq::Statements& s) { LimitDefaults(s, 1); }
void ZQ_PROPS_LIQUID_EXT::Statements(zq::Statements& s) { LiquidStatements(*this, s); }
void ZQ_PROPS_LIQUID_EXT::Equations(zq::EqnWalk& w) { LiquidEquations(*this, w); }

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_LIQ_ENTR, Model, PROPS_LIQ_ENTR)

void ZQ_PROPS_LIQ_ENTR::Members(zq::Registrar& r) {
  RegisterLimits(r);
  RegisterMembers(*this, r);
}
void ZQ_PROPS_LIQ_ENTR::Dims(zq::Dimensions& d) { DimensionMembers(*this, d); }
void ZQ_PROPS_LIQ_ENTR::GlobalDefaults(zq::Statements& s) { LimitDefaults(s, 1); }
void ZQ_PROPS_LIQ_ENTR::Statements(zq::Statements& s) { LiquidStatements(*this, s); }
void ZQ_PROPS_LIQ_ENTR::Equations(zq::EqnWalk& w) { LiquidEquations(*this, w); }

// Exports all three submodel types.
ZQ_EXPORT_TYPE(PROPS_LIQUID)
ZQ_EXPORT_TYPE(PROPS_LIQUID_EXT)
ZQ_EXPORT_TYPE(PROPS_LIQ_ENTR)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_LIQUID, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_LIQUID_EXT)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_LIQ_ENTR)
