// What the flashes of a vapour and two liquids (the three-phase and the free-water flash) share: the
// members both register, the state their equation programs read, the balances both write alike, and the
// statements of the rigorous branch and of the procedure bases' tail. A variant keeps the order of those
// statements as data; one walk runs an order and one dispatcher writes each statement, a liquid's written
// once for either liquid. What a flash writes its own way (the free water's statements, the equilibria)
// its program supplies.
#pragma once
#include <array>
#include <span>
#include <type_traits>

#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "library/properties/flash_state_members.h"
#include "library/properties/polymer_property_members.h"
#include "library/properties/property_frame.h"
#include "library/properties/variant_member_rows.h"

namespace zq::props {

// The statements of the rigorous branch and of the common tail of the procedure bases, each named for
// what it determines. `Split` is the test on POLYMERPROP: the variant's `split` list follows it, with the
// ordinary procedures or, when POLYMERPROP is not "No", their polymer forms.
enum class FlashStep {
  EnthVap,       // HV
  EntrVap,       // SV
  DensVap,       // RHOV
  EnthLiq1,      // HL1
  EntrLiq1,      // SL1
  DensLiq1,      // RHOL1
  EnthLiq2,      // HL2
  EntrLiq2,      // SL2
  DensLiq2,      // RHOL2
  MoleDensLiq1,  // RHOML1 to RHOL1 through MWL1
  MoleDensLiq2,  // RHOML2 to RHOL2 through liquid 2's molar weight
  MwLiq1,        // MWL1
  MwLiq2,        // MWL2
  MwVap,         // MWV
  Kvalues1,      // liquid 1's K values
  Kvalues2,      // liquid 2's K values
  Equilibrium,   // the liquids' equilibria with the vapour, by EFFTYPE
  Split,
};

// An order of statements: those before the POLYMERPROP test, and those after it.
struct FlashOrder {
  std::span<const FlashStep> steps;
  std::span<const FlashStep> split;
};

// The variant that yields the phase entropies, and the variants with polymer options.
template <class M>
constexpr bool kFlashEntropy = requires(M& m) {
  m.SV;
};
template <class M>
constexpr bool kFlashPolymer = requires(M& m) {
  m.POLYMERPROP;
};

// The variant that works on its enclosing model's state and results and has no polymer options.
template <class M>
constexpr bool kFlashExternal = std::is_base_of_v<ZQ_ExternalBase, decltype(M::T)>;

// The members both flashes register alike, each group where the flash's member list has it, from the rows
// of flash_state_members.def (variant_member_rows.h): the external variant's links in the order of their
// names, then each group's rows the variant holds as its own.
template <class M>
void RegisterFlashLinks(M& m, Registrar& r) {
  if constexpr (M::kMemberVariant == MemberVariant::EXT) {
    RegisterLinksByName(m, r,
                        std::array{
#define ZQ_MEMBER ZQ_MEMBER_LINK_ROW
#define ZQ_MEMBER_ARRAY ZQ_MEMBER_LINK_ARRAY_ROW
#define ZQ_FLASH_ROWS ZQ_FLASH_ALL
#include "library/properties/flash_state_members.def"
#include "library/properties/variant_member_rows_end.inc"
                        });
  }
}
// The property method and the flash options.
template <class M>
void RegisterFlashModes(M& m, Registrar& r) {
  constexpr MemberVariant V = M::kMemberVariant;
#define ZQ_MEMBER ZQ_MEMBER_REGISTER_ROW
#define ZQ_FLASH_ROWS ZQ_FLASH_OPTIONS
#include "library/properties/flash_state_members.def"
#include "library/properties/variant_member_rows_end.inc"
}
// The state and the phase properties from T to liquid 1's K values.
template <class M>
void RegisterFlashState(M& m, Registrar& r) {
  constexpr MemberVariant V = M::kMemberVariant;
#define ZQ_MEMBER ZQ_MEMBER_REGISTER_ROW
#define ZQ_MEMBER_ARRAY ZQ_MEMBER_REGISTER_ARRAY_ROW
#define ZQ_FLASH_ROWS ZQ_FLASH_STATE
#include "library/properties/flash_state_members.def"
#include "library/properties/variant_member_rows_end.inc"
}
// The phase factors and the local coefficient set.
template <class M>
void RegisterFlashFactors(M& m, Registrar& r) {
  constexpr MemberVariant V = M::kMemberVariant;
#define ZQ_MEMBER ZQ_MEMBER_REGISTER_ROW
#define ZQ_FLASH_ROWS ZQ_FLASH_FACTORS
#include "library/properties/flash_state_members.def"
#include "library/properties/variant_member_rows_end.inc"
}
// The arrays of the state block the variant holds as its own over the components; the enclosing model
// sizes the linked ones.
template <class M, class Components>
void DimensionFlashState(M& m, Components& comps, Dimensions& d) {
  constexpr MemberVariant V = M::kMemberVariant;
#define ZQ_MEMBER(Kind, Type, Name, Description)
#define ZQ_MEMBER_ARRAY ZQ_MEMBER_DIMENSION_ARRAY_ROW
#define ZQ_FLASH_ROWS ZQ_FLASH_STATE
#include "library/properties/flash_state_members.def"
#include "library/properties/variant_member_rows_end.inc"
}
// The polymer options, last.
template <class M>
void RegisterFlashPolymer(M& m, Registrar& r) {
  if constexpr (kFlashPolymer<M>) {
    RegisterPolymerMembers(m, r);
  }
}

// The options' statements: the property method from its global, the efficiency type "Vaporization" where
// the variant holds its own, the flash basis, the damping and the smoothing tolerance from their globals,
// and RIGOR := rigor.
template <class M, class Numbers>
void FlashOptionStatements(M& m, Statements& s, const Numbers& n, const char* rigor) {
  m.ModeFromGlobal(s, n.propmode, m.PROPMODE);
  if constexpr (!kFlashExternal<M>) s.value(n.efftype, m.EFFTYPE, "Vaporization");
  if (auto* g = m.GLOBALFLASHBASIS.get()) s.value(n.flashbasis, m.FLASHBASIS, g->v());
  s.value(n.rigor, m.RIGOR, rigor);
  if (auto* g = m.GLOBALPROPDAMPING.get()) s.value(n.propdamping, m.PROPDAMPING, g->v());
  if (auto* g = m.GLOBALFLASHSMOOTHTOL.get()) s.value(n.smoothtol, m.FLASHSMOOTHTOL, g->v());
}

// A statement's name and call-site key.
struct StepSite {
  const char* name;
  int key;
};

// The program of a flash of type M: Program derives from FlashSteps<Program, M> and supplies
//   bool Liquid2(FlashStep step, bool rigorous, bool polymer)  liquid 2's statements where they are not
//                                                              liquid 1's with the other phase (false for
//                                                              one the variant does not have);
//   void Equilibria(bool polymer)                              the rigorous branch's equilibria.
template <class Program, class M>
class FlashSteps {
 public:
  FlashSteps(M& m, EqnWalk& w)
      : m(m),
        w(w),
        v(M::kVariant),
        site(M::kSites),
        b(v.flashBlock),
        comps(Components(w, m)),
        T(Linked(m.T)),
        P(Linked(m.P)),
        X1(Linked(m.X1)),
        X2(Linked(m.X2)),
        Y(Linked(m.Y)),
        LF1(Linked(m.LF1)),
        LF2(Linked(m.LF2)),
        VF(Linked(m.VF)),
        HL1(Linked(m.HL1)),
        HL2(Linked(m.HL2)),
        HV(Linked(m.HV)),
        RHOV(Linked(m.RHOV)),
        MWV(Linked(m.MWV)) {}

 protected:
  enum class Branch { Rigorous, Procedure };
  using Variant = std::remove_cvref_t<decltype(M::kVariant)>;
  using Sites = std::remove_cvref_t<decltype(M::kSites)>;

  // One liquid on one branch: its members, and the name and key of each statement in its conventional
  // and its polymer form.
  struct Liquid {
    decltype(Linked(std::declval<M&>().X1)) x;
    decltype(Linked(std::declval<M&>().HL1)) h;
    ZQ_DENS_MOL_LIQ* rho;
    ZQ_DENS_MASS_LIQ* rhoMass;
    ZQ_MOLWEIGHT* mw;
    ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE>* k;
    ZQ_ENTR_MOL_LIQ* s;  // null without the phase entropies
    StepSite enth, enthPol, entr, entrPol, dens, densPol, moleDens, mwSite, kvalues, kvaluesPol;
  };

  auto x1(ZQ_StringSetIter& i) { return Node(At(X1, i.v())); }
  auto x2(ZQ_StringSetIter& i) { return Node(At(X2, i.v())); }
  auto y(ZQ_StringSetIter& i) { return Node(At(Y, i.v())); }
  auto comp(auto* array) { return each(array, comps); }
  auto comp(auto& array) { return each(array, comps); }
  auto seg() {
    if constexpr (kFlashPolymer<M>)
      return each(m.SFLOWC, w.read(m.SEGMENTS));
    else
      return 0;
  }
  ProcedureSite rig(int key) { return Rigorous(m, key); }

  // Blocks 1 and 2: the phase fractions and the extended vapour fraction; with the entropies block 3.
  void FractionBlocks() {
    const auto vf = Node(VF), lf1 = Node(LF1), lf2 = Node(LF2);
    w.eq(1, "Phase_fractions", 1.0 - ((vf + lf1) + lf2));
    w.eq(2, "Required_VF", m.VFR - ((vf - m.VFACTOR) + 1000 * (m.L1FACTOR * m.L2FACTOR)));
    if constexpr (kFlashEntropy<M>)
      w.eq(3, "Entr_constraint", m.S - (((vf * m.SV) + (lf1 * m.SL1)) + (lf2 * m.SL2)));
  }

  void EnthalpyBalance() {
    w.eq(b, "Enth_constraint",
         m.H - (((Node(VF) * Node(HV)) + (Node(LF1) * Node(HL1))) + (Node(LF2) * Node(HL2))));
  }

  // The component balance named `name`, and the summations against the vapour's.
  void Summations(const char* name) {
    const auto vf = Node(VF), lf1 = Node(LF1), lf2 = Node(LF2);
    w.forEachText(comps, [&](ZQ_StringSetIter& i) {
      w.eq(b, name, Node(m.Z.find(i.v())) - (((vf * y(i)) + (lf1 * x1(i))) + (lf2 * x2(i))));
    });
    auto sumY = [&](ZQ_StringSetIter& i) { return y(i); };
    auto sumX1 = [&](ZQ_StringSetIter& i) { return x1(i); };
    auto sumX2 = [&](ZQ_StringSetIter& i) { return x2(i); };
    w.eq(b, "Equilibrium3", (m.VFACTOR + SigmaText(comps, sumY)) - (m.L1FACTOR + SigmaText(comps, sumX1)));
    w.eq(b, "Equilibrium4", (m.VFACTOR + SigmaText(comps, sumY)) - (m.L2FACTOR + SigmaText(comps, sumX2)));
  }

  void PhaseFactors(int key5, int key6, int key7) {
    w.call<ZQProc_PPHASEFAC>(b, "Equilibrium5", PhaseFactor(key5), LF1, m.L1FACTOR, m.ZFACTOR);
    w.call<ZQProc_PPHASEFAC>(b, "Equilibrium6", PhaseFactor(key6), LF2, m.L2FACTOR, m.ZFACTOR);
    w.call<ZQProc_PPHASEFAC>(b, "Equilibrium7", PhaseFactor(key7), VF, m.VFACTOR, m.ZFACTOR);
    w.eq(b, "Equilibrium8", -1.0 + m.ZFACTOR);
  }

  void SmoothPhaseFactors() {
    w.eq(b, "Equilibrium5", SmoothMin(m.L1FACTOR, Node(LF1), m.FLASHSMOOTHTOL));
    w.eq(b, "Equilibrium6", SmoothMin(m.L2FACTOR, Node(LF2), m.FLASHSMOOTHTOL));
    w.eq(b, "Equilibrium7", SmoothMin(m.VFACTOR, Node(VF), m.FLASHSMOOTHTOL));
  }

  // The statements of an order; `polymer()` answers the POLYMERPROP test where the order makes it.
  template <class Polymer>
  void Steps(Branch branch, const FlashOrder& order, Polymer polymer) {
    for (FlashStep step : order.steps) {
      if (step != FlashStep::Split) {
        Run(branch, step, false);
        continue;
      }
      const bool forms = polymer();
      for (FlashStep inner : order.split) Run(branch, inner, forms);
    }
  }

// Liquid N (1 or 2) on the branch `r` names: the statement names and keys differ only by the phase.
#define ZQ_FLASH_LIQUID(N)                                                                                   \
  Liquid {                                                                                                   \
    X##N, HL##N, &m.RHOL##N, &m.RHOML##N, &m.MWL##N, &m.K##N, Entropy<N>(),                                  \
        {"Rig_enth_mol_liq" #N, site.Rig_enth_mol_liq##N},                                                   \
        {n.enthLiq##N##Pol, site.Rig_enth_mol_liq##N##_pol},                                                 \
        r ? StepSite{"Rig_entr_mol_liq" #N, site.Rig_entr_mol_liq##N}                                        \
          : StepSite{"Proc_entr_mol_liq" #N, site.Proc_entr_mol_liq##N},                                     \
        r ? StepSite{n.entrLiq##N##Pol, site.Rig_entr_mol_liq##N##_pol}                                      \
          : StepSite{n.procEntrLiq##N##Pol, site.Proc_entr_mol_liq##N##_pol},                                \
        r ? StepSite{"Rig_dens_mol_liq" #N, site.Rig_dens_mol_liq##N}                                        \
          : StepSite{"Proc_dens_mol_liq" #N, site.Proc_dens_mol_liq##N},                                     \
        r ? StepSite{n.densLiq##N##Pol, site.Rig_dens_mol_liq##N##_pol}                                      \
          : StepSite{n.procDensLiq##N##Pol, site.Proc_dens_mol_liq##N##_pol},                                \
        StepSite{r ? "Rig_mole_dens_liq" #N : "Proc_mole_dens_liq" #N, 0},                                   \
        r ? StepSite{"Rig_MW_liq" #N, site.Rig_MW_liq##N} : StepSite{"Proc_MW_liq" #N, site.Proc_MW_liq##N}, \
        r ? StepSite{"Rig_kvalues" #N, site.Rig_kvalues##N}                                                  \
          : StepSite{"Proc_kvalues" #N, site.Proc_kvalues##N},                                               \
        r ? StepSite{n.kvalues##N##Pol, site.Rig_kvalues##N##_pol}                                           \
          : StepSite{n.procKvalues##N##Pol, site.Proc_kvalues##N##_pol},                                     \
  }

  // Liquid 1 or 2 on a branch.
  template <int N>
  Liquid LiquidOn(bool r) {
    const auto& n = v.names;
    if constexpr (N == 1)
      return ZQ_FLASH_LIQUID(1);
    else
      return ZQ_FLASH_LIQUID(2);
  }
#undef ZQ_FLASH_LIQUID

  // A property of a liquid's mixture: its conventional procedure or, under polymer properties, the
  // polymer form, which takes the polymer's attributes after the composition.
  template <class Plain, class Polymer, class... Out>
  void MixtureProperty(bool polymer, StepSite plain, StepSite forPolymer, const Liquid& l, Out&&... out) {
    if (!polymer)
      w.call<Plain>(b, plain.name, rig(plain.key), T, P, comp(l.x), out...);
    else if constexpr (kFlashPolymer<M>)
      w.call<Polymer>(b, forPolymer.name, rig(forPolymer.key), T, P, comp(l.x), m.ZMOMC, seg(), m.SMOMC,
                      out...);
  }

  // A liquid's statement, the same for either liquid; false for a statement it does not have there.
  bool LiquidStep(const Liquid& l, FlashStep step, bool r, bool polymer) {
    switch (step) {
      case FlashStep::EnthLiq1:
      case FlashStep::EnthLiq2:
        if (!r) return false;
        MixtureProperty<ZQProc_PENTH_MOL_LIQ, ZQProc_PENTH_MOL_LIQP>(polymer, l.enth, l.enthPol, l, l.h);
        return true;
      case FlashStep::EntrLiq1:
      case FlashStep::EntrLiq2:
        if (!kFlashEntropy<M>) return false;
        MixtureProperty<ZQProc_PENTR_MOL_LIQ, ZQProc_PENTR_MOL_LIQP>(polymer, l.entr, l.entrPol, l, l.s);
        return true;
      case FlashStep::DensLiq1:
      case FlashStep::DensLiq2:
        MixtureProperty<ZQProc_PDENS_MOL_LIQ, ZQProc_PDENS_MOL_LIQP>(polymer, l.dens, l.densPol, l, l.rho);
        return true;
      case FlashStep::MoleDensLiq1:
      case FlashStep::MoleDensLiq2:
        w.eq(b, l.moleDens.name, MolarDensityOfMass(*l.rhoMass, *l.mw, *l.rho));
        return true;
      case FlashStep::MwLiq1:
      case FlashStep::MwLiq2:
        w.call<ZQProc_PMOLWEIGHT>(b, l.mwSite.name, rig(l.mwSite.key), comp(l.x), l.mw);
        return true;
      case FlashStep::Kvalues1:
      case FlashStep::Kvalues2:
        MixtureProperty<ZQProc_PKVALUES, ZQProc_PKVALUESP_MOL>(polymer, l.kvalues, l.kvaluesPol, l, comp(Y),
                                                               comp(l.k));
        return true;
      default:
        return false;
    }
  }

  M& m;
  EqnWalk& w;
  const Variant& v;
  const Sites& site;
  const int b;
  const ZQ_SetValue& comps;
  // The properties that may be the enclosing model's: null while a link is missing.
  decltype(Linked(m.T)) T;
  decltype(Linked(m.P)) P;
  decltype(Linked(m.X1)) X1;
  decltype(Linked(m.X2)) X2;
  decltype(Linked(m.Y)) Y;
  decltype(Linked(m.LF1)) LF1;
  decltype(Linked(m.LF2)) LF2;
  decltype(Linked(m.VF)) VF;
  decltype(Linked(m.HL1)) HL1;
  decltype(Linked(m.HL2)) HL2;
  decltype(Linked(m.HV)) HV;
  decltype(Linked(m.RHOV)) RHOV;
  decltype(Linked(m.MWV)) MWV;

 private:
  Program& self() { return static_cast<Program&>(*this); }

  template <int N>
  ZQ_ENTR_MOL_LIQ* Entropy() {
    if constexpr (!kFlashEntropy<M>)
      return nullptr;
    else if constexpr (N == 1)
      return &m.SL1;
    else
      return &m.SL2;
  }

  // One statement of the rigorous branch or of the procedure bases' tail; a statement an order names
  // where the variant has none fails the walk.
  void Run(Branch branch, FlashStep step, bool polymer) {
    const bool r = branch == Branch::Rigorous;
    switch (step) {
      case FlashStep::EnthVap:
        if (!r) break;
        w.call<ZQProc_PENTH_MOL_VAP>(b, "Rig_enth_mol_vap", rig(site.Rig_enth_mol_vap), T, P, comp(Y), HV);
        return;
      case FlashStep::EntrVap:
        if constexpr (kFlashEntropy<M>) {
          w.call<ZQProc_PENTR_MOL_VAP>(b, r ? "Rig_entr_mol_vap" : "Proc_entr_mol_vap",
                                       rig(r ? site.Rig_entr_mol_vap : site.Proc_entr_mol_vap), T, P, comp(Y),
                                       m.SV);
          return;
        }
        break;
      case FlashStep::DensVap:
        w.call<ZQProc_PDENS_MOL_VAP>(b, r ? "Rig_dens_mol_vap" : "Proc_dens_mol_vap",
                                     rig(r ? site.Rig_dens_mol_vap : site.Proc_dens_mol_vap), T, P, comp(Y),
                                     RHOV);
        return;
      case FlashStep::MwVap:
        w.call<ZQProc_PMOLWEIGHT>(b, r ? "Rig_MW_vap" : "Proc_MW_vap",
                                  rig(r ? site.Rig_MW_vap : site.Proc_MW_vap), comp(Y), MWV);
        return;
      case FlashStep::Equilibrium:
        if (!r) break;
        self().Equilibria(polymer);
        return;
      case FlashStep::EnthLiq1:
      case FlashStep::EntrLiq1:
      case FlashStep::DensLiq1:
      case FlashStep::MoleDensLiq1:
      case FlashStep::MwLiq1:
      case FlashStep::Kvalues1:
        if (LiquidStep(LiquidOn<1>(r), step, r, polymer)) return;
        break;
      case FlashStep::EnthLiq2:
      case FlashStep::EntrLiq2:
      case FlashStep::DensLiq2:
      case FlashStep::MoleDensLiq2:
      case FlashStep::MwLiq2:
      case FlashStep::Kvalues2:
        if (self().Liquid2(step, r, polymer)) return;
        break;
      case FlashStep::Split:
        break;
    }
    w.fail();
  }
};

}  // namespace zq::props

// The names a program derived from FlashSteps takes from it.
#define ZQ_FLASH_STEPS_MEMBERS(Base)                                                                       \
  using typename Base::Branch;                                                                             \
  using Base::m, Base::v, Base::site, Base::b, Base::comps, Base::T, Base::P, Base::X1, Base::X2, Base::Y, \
      Base::LF1, Base::LF2, Base::VF, Base::HL1, Base::HL2, Base::HV, Base::RHOV, Base::MWV;               \
  using Base::x1, Base::x2, Base::y, Base::comp, Base::seg, Base::rig, Base::FractionBlocks,               \
      Base::EnthalpyBalance, Base::Summations, Base::PhaseFactors, Base::SmoothPhaseFactors, Base::Steps,  \
      Base::LiquidStep;                                                                                    \
  /* The walk as a member of this class, so that its member templates need no `template` keyword. */       \
  EqnWalk& w = Base::w

// What a variant class of a flash family declares of its own: its making, its identity, the variant's
// data and the hooks, defined by ZQ_FLASH_VARIANT_HOOKS.
#define ZQ_FLASH_VARIANT_DECLARATIONS(Type, Family) \
  explicit Type(bool complete = true);              \
  ~Type() override;                                 \
  Type& operator=(const Type& other);               \
  static const char* ZQ_ContainerId();              \
  static const zq::props::Family##Variant kVariant; \
  static const zq::props::Family##Sites kSites;     \
                                                    \
  void Members(zq::Registrar& r);                   \
  void Dims(zq::Dimensions& d);                     \
  void GlobalDefaults(zq::Statements& s);           \
  void Statements(zq::Statements& s);               \
  void Equations(zq::EqnWalk& w);

// The hooks of a variant class of a flash family, each the family's template for that variant.
#define ZQ_FLASH_VARIANT_HOOKS(Type, Family)                                                    \
  void Type::Members(zq::Registrar& r) { zq::props::Family##Members(*this, r); }                \
  void Type::Dims(zq::Dimensions& d) { zq::props::Family##Dims(*this, d); }                     \
  void Type::GlobalDefaults(zq::Statements& s) { zq::props::Family##GlobalDefaults(*this, s); } \
  void Type::Statements(zq::Statements& s) { zq::props::Family##Statements(*this, s); }         \
  void Type::Equations(zq::EqnWalk& w) { zq::props::Family##Equations(*this, w); }
