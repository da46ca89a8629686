// The material stream's equation system, one program that SetUpEquations and JacPattern both walk:
// groups 1 to 101 tie the forward property submodel (the one element of the array that the phase option
// selects while the inlet is open) to the stream, groups 102 to 143 the reverse submodel (while the
// outlet is open and the flowsheet simulates reverse flow), group 144 holds the stream's own balance,
// group 145 its sensor's vapour fraction and group 146 its solid substreams.
#include <type_traits>

#include "library/frame/helpers.h"
#include "library/model/call_sites.h"
#include "library/model/procedure_call.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "library/properties/property_frame.h"
#include "library/streams/material_stream.h"
#include "library/streams/stream_equations.h"

namespace {

using zq::Abs;
using zq::EqnWalk;
using zq::GreaterEqual;
using zq::Max;
using zq::MaxListText;
using zq::ProcedureSite;
using zq::Shared;
using zq::SigmaText;
namespace site = zq::site;

using zq::streams::Connection;
using zq::streams::EquilibriumLinks;
using zq::streams::Feed;
using zq::streams::IntegerIntersection;
using zq::streams::Intersection;
using zq::streams::SubmodelLinks;
using zq::streams::TermAt;
using zq::streams::TermOf;
using zq::streams::Weights;

// What the stream's tests read, through the walker (v() declaring, fv() building).
class Reads : public zq::streams::StreamReads<ZQ_MATERIALSTREAM> {
 public:
  using StreamReads::StreamReads;

  // Reverse flow: the flowsheet supports it (its global, read first) and the stream is pressure driven.
  // A missing global fails the walk where it is read.
  bool Reverse() const {
    // The global is tested before ReverseFlow reads anything, so a flowsheet without it marks the
    // walk failed and Reverse answers false, sending every caller into its branches for
    // forward-only flow.
    if (s.GLOBALRFLOW.get() == nullptr) {
      w.fail();
      return false;
    }
    // The walker's Reader is passed, not the v() that Holds uses in the assignments, so this test
    // reads the options the same way as the rest of the current walk.
    return zq::streams::ReverseFlow(s, Reader());
  }
  // Statements sets TRUECOMPS to "Yes" or "No"; this switch chooses between the true-component
  // variables (F_T, ZR_N, MW_A) and the apparent ones (F, ZN, MW) throughout the body.
  bool True() const { return TextIs(Text(s.TRUECOMPS), "Yes"); }
};

// The element types of the link families.
using SOL = ZQ_PROPS_SOLID;
using VAP = ZQ_PROPS_VAPOR;
using EFL = ZQ_PROPS_EFLASH;
using LIQ = ZQ_PROPS_LIQUID;
using LWE = ZQ_PROPS_LWE;
using FL2 = ZQ_PROPS_FLASH2;
using F2W = ZQ_PROPS_FLASH2W;
using FL3 = ZQ_PROPS_FLASH3;

// Groups 1 to 101: while the inlet is open, the selected submodel computes the stream's phase state from
// the inlet's composition and enthalpy at the stream's T and P.
void ForwardLinks(ZQ_MATERIALSTREAM& s, EqnWalk& w, const Reads& r) {
  // The forward submodels are tied to the inlet port; ReverseLinks uses the outlet port instead.
  auto& IN = s.IN_F;
  // Every forward family gets the stream's T and P but the inlet's component list, composition and
  // enthalpy, so the submodel evaluates what enters at the stream's conditions.
  const Feed in{s.T, s.P, r.Comps(IN), IN.Z, IN.H};
  // The stream's own component list, kept apart from in.comps: the generation arrays GEN are laid
  // over this set, while compositions follow the inlet's list.
  const ZQ_SetValue& comps = r.Comps(s);
  using namespace zq::streams;

  // Each family's group number is the number of its first equation name: 1, 6, 11 and 16 take five
  // names each, so the electrolyte liquid begins at 21. Adding a name to a family shifts every
  // later group.
  SubmodelLinks<kPSOL>(s, w, r).onePhase(1, {"ZQ_Eqn1", "ZQ_Eqn2", "ZQ_Eqn3", "ZQ_Eqn4", "ZQ_Eqn5"}, &SOL::X,
                                         &SOL::H, &SOL::RHO, in, s.RHO);

  // The vapour family links its composition Y and, like the solid and liquid families, its density
  // to the stream's RHO.
  SubmodelLinks<kPVAP>(s, w, r).onePhase(6, {"ZQ_Eqn6", "ZQ_Eqn7", "ZQ_Eqn8", "ZQ_Eqn9", "ZQ_Eqn10"}, &VAP::Y,
                                         &VAP::H, &VAP::RHO, in, s.RHO);

  // The electrolyte vapour uses the EFL members for the vapour side (HV, RHOV), not the H and RHO
  // of the plain families.
  SubmodelLinks<kPEVAP>(s, w, r).onePhase(11, {"ZQ_Eqn11", "ZQ_Eqn12", "ZQ_Eqn13", "ZQ_Eqn14", "ZQ_Eqn15"},
                                          &EFL::Y, &EFL::HV, &EFL::RHOV, in, s.RHO);

  // The plain liquid family, the last of the four one-phase links; the next group starts at 16 + 5
  // = 21.
  SubmodelLinks<kPLIQ>(s, w, r).onePhase(16, {"ZQ_Eqn16", "ZQ_Eqn17", "ZQ_Eqn18", "ZQ_Eqn19", "ZQ_Eqn20"},
                                         &LIQ::X, &LIQ::H, &LIQ::RHO, in, s.RHO);

  // The electrolyte liquid takes the enthalpy after its densities and gives the generation of each
  // component.
  auto peliq = SubmodelLinks<kPELIQ>(s, w, r);
  // The electrolyte liquid is linked member by member instead of through onePhase, because it
  // fills seven equations, two of them densities and one a component array.
  peliq.scalar(21, "ZQ_Eqn21", &EFL::T, s.T);
  peliq.scalar(22, "ZQ_Eqn22", &EFL::P, s.P);
  // The true-composition array XS is laid over the inlet's component list and equated to the
  // inlet's Z.
  peliq.components(23, "ZQ_Eqn23", &EFL::XS, in.comps, IN.Z);
  // RHOLS feeds the stream's RHO and RHOL feeds RHO_A, so the electrolyte liquid's two densities
  // fill two different stream variables.
  peliq.scalar(24, "ZQ_Eqn24", &EFL::RHOLS, s.RHO);
  peliq.scalar(25, "ZQ_Eqn25", &EFL::RHOL, s.RHO_A);
  // The enthalpy equation is written after both densities, as the function comment notes; its
  // group is 26, one past RHOL.
  peliq.scalar(26, "ZQ_Eqn26", &EFL::HLS, IN.H);
  // GEN is indexed by the stream's own components (comps), not by the inlet's list that XS uses.
  peliq.components(27, "ZQ_Eqn27", &EFL::GEN, comps, s.GEN);

  // The free-water liquid family takes twelve names from 28, so the two-phase flash begins at 28 +
  // 12 = 40.
  EquilibriumLinks(s, r, SubmodelLinks<kPLIQW>(s, w, r), 28,
                   {"ZQ_Eqn28", "ZQ_Eqn29", "ZQ_Eqn30", "ZQ_Eqn31", "ZQ_Eqn32", "ZQ_Eqn33", "ZQ_Eqn34",
                    "ZQ_Eqn35", "ZQ_Eqn36", "ZQ_Eqn37", "ZQ_Eqn38", "ZQ_Eqn39"},
                   in);
  // The two-phase flash takes thirteen names, one more than the free-water liquid, and ends at 52.
  EquilibriumLinks(s, r, SubmodelLinks<kPFLASH2>(s, w, r), 40,
                   {"ZQ_Eqn40", "ZQ_Eqn41", "ZQ_Eqn42", "ZQ_Eqn43", "ZQ_Eqn44", "ZQ_Eqn45", "ZQ_Eqn46",
                    "ZQ_Eqn47", "ZQ_Eqn48", "ZQ_Eqn49", "ZQ_Eqn50", "ZQ_Eqn51", "ZQ_Eqn52"},
                   in);

  // The electrolyte flash names its liquid by the solvent and keeps the apparent liquid density beside it.
  auto peflash2 = SubmodelLinks<kPEFLASH2>(s, w, r);
  peflash2.scalar(53, "ZQ_Eqn53", &EFL::T, s.T);
  peflash2.scalar(54, "ZQ_Eqn54", &EFL::P, s.P);
  peflash2.components(55, "ZQ_Eqn55", &EFL::ZT, in.comps, IN.Z);
  // The liquid composition covers only the components in LCOMPS and the vapour's only those in
  // VCOMPS; Statements empties both by default, and PhaseCompositionSets fills them for an
  // unconnected inlet.
  peflash2.components(56, "ZQ_Eqn56", &EFL::XS, r.Set(s.LCOMPS), s.X);
  peflash2.components(57, "ZQ_Eqn57", &EFL::Y, r.Set(s.VCOMPS), s.Y);
  // VF and VFR go to two separate stream variables; the liquid fraction LSF is linked to LF.
  peflash2.scalar(58, "ZQ_Eqn58", &EFL::VF, s.VF);
  peflash2.scalar(59, "ZQ_Eqn59", &EFL::VFR, s.VFR);
  peflash2.scalar(60, "ZQ_Eqn60", &EFL::LSF, s.LF);
  // The flash is given the inlet's enthalpy as its total enthalpy HT, so the flash solves for the
  // state at that enthalpy.
  peflash2.scalar(61, "ZQ_Eqn61", &EFL::HT, IN.H);
  peflash2.scalar(62, "ZQ_Eqn62", &EFL::RHOV, s.RHOV);
  // As with the electrolyte liquid, RHOLS goes to the stream's liquid density RHOL and RHOL to
  // RHO_A.
  peflash2.scalar(63, "ZQ_Eqn63", &EFL::RHOLS, s.RHOL);
  peflash2.scalar(64, "ZQ_Eqn64", &EFL::RHOL, s.RHO_A);
  peflash2.scalar(65, "ZQ_Eqn65", &EFL::MWV, s.MWV);
  peflash2.scalar(66, "ZQ_Eqn66", &EFL::MWLS, s.MWL);
  // Fifteen equations from 53 end at 67, so the free-water flash begins at 68.
  peflash2.components(67, "ZQ_Eqn67", &EFL::GEN, comps, s.GEN);

  // Seventeen names from 68 end at 84.
  EquilibriumLinks(s, r, SubmodelLinks<kPFLASH2W>(s, w, r), 68,
                   {"ZQ_Eqn68", "ZQ_Eqn69", "ZQ_Eqn70", "ZQ_Eqn71", "ZQ_Eqn72", "ZQ_Eqn73", "ZQ_Eqn74",
                    "ZQ_Eqn75", "ZQ_Eqn76", "ZQ_Eqn77", "ZQ_Eqn78", "ZQ_Eqn79", "ZQ_Eqn80", "ZQ_Eqn81",
                    "ZQ_Eqn82", "ZQ_Eqn83", "ZQ_Eqn84"},
                   in);
  // The three-phase flash also takes seventeen names, from 85 to 101; ReverseLinks starts at 102.
  EquilibriumLinks(s, r, SubmodelLinks<kPFLASH3>(s, w, r), 85,
                   {"ZQ_Eqn85", "ZQ_Eqn86", "ZQ_Eqn87", "ZQ_Eqn88", "ZQ_Eqn89", "ZQ_Eqn90", "ZQ_Eqn91",
                    "ZQ_Eqn92", "ZQ_Eqn93", "ZQ_Eqn94", "ZQ_Eqn95", "ZQ_Eqn96", "ZQ_Eqn97", "ZQ_Eqn98",
                    "ZQ_Eqn99", "ZQ_Eqn100", "ZQ_Eqn101"},
                   in);
}

// Groups 102 to 143: while the outlet is open under reverse flow, the reverse submodel evaluates what
// would enter through the outlet: its feed is the outlet's reverse-flow state at the stream's P. The
// electrolyte submodels give the generation of each component as well.
void ReverseLinks(ZQ_MATERIALSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& OUT = s.OUT_P;
  // The reverse feed takes the outlet's reverse temperature TREV but the stream's own pressure P,
  // together with the outlet's component list, ZREV and HREV.
  const Feed rev{OUT.TREV, s.P, r.Comps(OUT), OUT.ZREV, OUT.HREV};
  // As in ForwardLinks, the generation arrays are laid over the stream's own component list.
  const ZQ_SetValue& comps = r.Comps(s);
  using namespace zq::streams;

  // Each reverse family links only its feed, with four names: groups step by four from 102 through
  // 106, 110, 114 and 118.
  SubmodelLinks<kPSOL_REV>(s, w, r).feed(102, {"ZQ_Eqn102", "ZQ_Eqn103", "ZQ_Eqn104", "ZQ_Eqn105"}, &SOL::X,
                                         &SOL::H, rev);
  SubmodelLinks<kPVAP_REV>(s, w, r).feed(106, {"ZQ_Eqn106", "ZQ_Eqn107", "ZQ_Eqn108", "ZQ_Eqn109"}, &VAP::Y,
                                         &VAP::H, rev);
  SubmodelLinks<kPEVAP_REV>(s, w, r).feed(110, {"ZQ_Eqn110", "ZQ_Eqn111", "ZQ_Eqn112", "ZQ_Eqn113"}, &EFL::Y,
                                          &EFL::HV, rev);
  SubmodelLinks<kPLIQ_REV>(s, w, r).feed(114, {"ZQ_Eqn114", "ZQ_Eqn115", "ZQ_Eqn116", "ZQ_Eqn117"}, &LIQ::X,
                                         &LIQ::H, rev);
  auto peliq = SubmodelLinks<kPELIQ_REV>(s, w, r);
  // The electrolyte liquid's feed takes four groups from 118, and its generation takes 122, so the
  // free-water liquid begins at 123.
  peliq.feed(118, {"ZQ_Eqn118", "ZQ_Eqn119", "ZQ_Eqn120", "ZQ_Eqn121"}, &EFL::XS, &EFL::HLS, rev);
  peliq.components(122, "ZQ_Eqn122", &EFL::GEN, comps, s.GEN);
  // The free-water liquid, the two-phase flash and the free-water flash read their feed through a
  // Z member, where the one-phase families use X or Y.
  SubmodelLinks<kPLIQW_REV>(s, w, r).feed(123, {"ZQ_Eqn123", "ZQ_Eqn124", "ZQ_Eqn125", "ZQ_Eqn126"}, &LWE::Z,
                                          &LWE::H, rev);
  SubmodelLinks<kPFLASH2_REV>(s, w, r).feed(127, {"ZQ_Eqn127", "ZQ_Eqn128", "ZQ_Eqn129", "ZQ_Eqn130"},
                                            &FL2::Z, &FL2::H, rev);
  auto peflash2 = SubmodelLinks<kPEFLASH2_REV>(s, w, r);
  // The electrolyte flash's feed is its true composition ZT and total enthalpy HT, as in the
  // forward link; GEN follows at 135.
  peflash2.feed(131, {"ZQ_Eqn131", "ZQ_Eqn132", "ZQ_Eqn133", "ZQ_Eqn134"}, &EFL::ZT, &EFL::HT, rev);
  peflash2.components(135, "ZQ_Eqn135", &EFL::GEN, comps, s.GEN);
  SubmodelLinks<kPFLASH2W_REV>(s, w, r).feed(136, {"ZQ_Eqn136", "ZQ_Eqn137", "ZQ_Eqn138", "ZQ_Eqn139"},
                                             &F2W::Z, &F2W::H, rev);
  // The last reverse family, from 140 to 143, just below the body's group 144.
  SubmodelLinks<kPFLASH3_REV>(s, w, r).feed(140, {"ZQ_Eqn140", "ZQ_Eqn141", "ZQ_Eqn142", "ZQ_Eqn143"},
                                            &FL3::Z, &FL3::H, rev);
}

// Statements 10 to 19 of the body: the true-component feed, the total flow of the flow basis, the mixture
// density, the volume and mass flows, the standard-volume flow, the mass fractions and the component flows
// of the basis.
void FeedTotals(ZQ_MATERIALSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  auto& OUT = s.OUT_P;
  const ZQ_SetValue& CS = r.Comps(s);
  const ZQ_SetValue& CIN = r.Comps(IN);
  const ZQ_SetValue& FEED = r.Set(s.FEEDINDEX);
  const ZQ_SetValue& FEED1 = r.Set(s.FEEDINDEX1);
  // Each use of over() walks a component set and emits one equation per member through the given
  // callback.
  auto over = [&](const ZQ_SetValue& set, auto&& site) { w.forEachText(set, site); };

  // With true components, FR is F_T times one minus the summed generation. For example, F_T = 10
  // with GEN summing to 0.1 gives FR = 9.
  if (TextIs(r.Text(s.TRUECOMPS), "YES")) {
    w.eq(144, "ZQ_Eqn203",
         s.FR - s.F_T * (1.0 - SigmaText(CS, [&](ZQ_StringSetIter& k) { return TermAt(s.GEN, k); })));
    // The triple intersection leaves the components that both the stream and the inlet have; ZR_N
    // then follows the inlet's Z less generation, scaled by F_T over FR.
    over(Intersection(CS, CIN, CS), [&](ZQ_StringSetIter& c) {
      w.eq(144, "ZQ_Eqn204", s.FR * TermAt(s.ZR_N, c) - s.F_T * (TermAt(IN.Z, c) - TermAt(s.GEN, c)));
    });
    // MW_A is computed by the molecular-weight procedure from ZR_N over the stream's components,
    // so the true-component mass flows below can use it.
    w.call<ZQProc_PMOLWEIGHT>(144, "ZQ_Eqn205", Weights(s, site::ZQ_MATERIALSTREAM_ZQ_Eqn205, 0),
                              zq::each(s.ZR_N, CS), s.MW_A);
  }

  if (TextIs(r.Text(s.FLOWBASIS), "Mole")) {
    // A specified FR is scaled by the inlet's AV to give F; an unspecified FR is simply equated to
    // F (or to F_T with true components).
    if (r.Specified(s.FR)) {
      // Under reverse flow the sign of FR decides at solve time which port's factor applies. For
      // example, FR = -5 takes OUT.AVREV, so F = -5 * OUT.AVREV.
      if (r.Reverse()) {
        if (r.True())
          w.runtimeIf(
              "ZQ_If49", GreaterEqual(s.FR, 0), [&] { w.eq(144, "ZQ_Eqn206", s.F_T * IN.AV - s.F); },
              [&] { w.eq(144, "ZQ_Eqn207", s.F_T * OUT.AVREV - s.F); });
        else
          w.runtimeIf(
              "ZQ_If50", GreaterEqual(s.FR, 0), [&] { w.eq(144, "ZQ_Eqn208", s.FR * IN.AV - s.F); },
              [&] { w.eq(144, "ZQ_Eqn209", s.FR * OUT.AVREV - s.F); });
      } else if (r.True()) {
        w.eq(144, "ZQ_Eqn210", s.F_T * IN.AV - s.F);
      } else {
        w.eq(144, "ZQ_Eqn211", s.FR * IN.AV - s.F);
      }
    } else if (r.True()) {
      // With true components the unspecified total ties F_T, not FR, to F, since FR is already set
      // by the generation equation above.
      w.eq(144, "ZQ_Eqn212", s.F_T - s.F);
    } else {
      w.eq(144, "ZQ_Eqn213", s.FR - s.F);
    }
    // MW_A replaces MW in the mass total only for true components on a Mass-Flow basis without a
    // total-flow specification; every other Mole-basis case uses MW.
    if (r.True() && TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && !r.On(s.TOTFLOWSPEC))
      w.eq(144, "ZQ_Eqn214", s.FMR - s.FR * s.MW_A);
    else
      w.eq(144, "ZQ_Eqn215", s.FMR - s.FR * s.MW);
    // FR and FVR are linked through the molar density RHO for every Mole-basis case.
    w.eq(144, "ZQ_Eqn216", s.FR - s.FVR * s.RHO);
  } else if (TextIs(r.Text(s.FLOWBASIS), "Mass")) {
    // The Mass basis mirrors the Mole basis with FMR and FM, except that there are no
    // true-component variants of the scaled equations.
    if (r.Specified(s.FMR)) {
      if (r.Reverse())
        w.runtimeIf(
            "ZQ_If57", GreaterEqual(s.FMR, 0), [&] { w.eq(144, "ZQ_Eqn217", s.FMR * IN.AV - s.FM); },
            [&] { w.eq(144, "ZQ_Eqn218", s.FMR * OUT.AVREV - s.FM); });
      else
        w.eq(144, "ZQ_Eqn219", s.FMR * IN.AV - s.FM);
    } else if (r.True()) {
      w.eq(144, "ZQ_Eqn220", s.F_T - s.F);
    } else {
      w.eq(144, "ZQ_Eqn221", s.FMR - s.FM);
    }
    // Unlike the Mole basis, every true-component case uses MW_A here, whatever the composition
    // basis.
    if (r.True())
      w.eq(144, "ZQ_Eqn222", s.FMR - s.FR * s.MW_A);
    else
      w.eq(144, "ZQ_Eqn223", s.FMR - s.FR * s.MW);
    w.eq(144, "ZQ_Eqn224", s.FR - s.FVR * s.RHO);
  } else if (TextIs(r.Text(s.FLOWBASIS), "Volume")) {
    // A specified volume flow under reverse flow gets no equation tying it to FV, unlike the other bases;
    // this is kept on purpose, and the host's degree-of-freedom count shows the gap.
    if (r.Specified(s.FVR) && !r.Reverse()) w.eq(144, "ZQ_Eqn225", s.FVR * IN.AV - s.FV);
    // An unspecified FVR equals FV directly; the next two lines give FMR and FR from FVR.
    if (!r.Specified(s.FVR)) w.eq(144, "ZQ_Eqn226", s.FVR - s.FV);
    w.eq(144, "ZQ_Eqn227", s.FMR - s.FR * s.MW);
    w.eq(144, "ZQ_Eqn228", s.FR - s.FVR * s.RHO);
  } else if (TextIs(r.Text(s.FLOWBASIS), "StdVol")) {
    // On the StdVol basis, true components scale F_T into F and otherwise FVLSTDR is scaled into
    // FVLSTD, with the same sign test under reverse flow.
    if (r.Specified(s.FVLSTDR)) {
      if (r.Reverse()) {
        if (r.True())
          w.runtimeIf(
              "ZQ_If67", GreaterEqual(s.FVLSTDR, 0), [&] { w.eq(144, "ZQ_Eqn229", s.F_T * IN.AV - s.F); },
              [&] { w.eq(144, "ZQ_Eqn230", s.F_T * OUT.AVREV - s.F); });
        else
          w.runtimeIf(
              "ZQ_If68", GreaterEqual(s.FVLSTDR, 0),
              [&] { w.eq(144, "ZQ_Eqn231", s.FVLSTDR * IN.AV - s.FVLSTD); },
              [&] { w.eq(144, "ZQ_Eqn232", s.FVLSTDR * OUT.AVREV - s.FVLSTD); });
      } else if (r.True()) {
        w.eq(144, "ZQ_Eqn233", s.F_T * IN.AV - s.F);
      } else {
        w.eq(144, "ZQ_Eqn234", s.FVLSTDR * IN.AV - s.FVLSTD);
      }
    } else if (r.True()) {
      w.eq(144, "ZQ_Eqn235", s.F_T - s.F);
    } else {
      w.eq(144, "ZQ_Eqn236", s.FVLSTDR - s.FVLSTD);
    }
  }

  // MixtureDensity contributes three equations under the names passed.
  zq::streams::MixtureDensity(s, w, r, 144, {"ZQ_Eqn237", "ZQ_Eqn238", "ZQ_Eqn239"});
  // V is tied to RHO as its reciprocal: RHO = 20 gives IN.V = 0.05.
  w.eq(144, "ZQ_Eqn240", 1.0 - IN.V * s.RHO);
  // The stream's volume flow and mass flow follow from F through RHO and MW for every basis.
  w.eq(144, "ZQ_Eqn241", s.F - s.FV * s.RHO);
  w.eq(144, "ZQ_Eqn242", s.FM - s.F * s.MW);

  // For a standard-volume basis the standard-volume flow is the molar flow times the
  // fraction-weighted VLSTDC; true components use FR and ZR_N, the others F and ZN.
  if (r.StdVolBasis()) {
    if (r.True()) {
      w.eq(144, "ZQ_Eqn243", s.FVLSTDR - s.FR * SigmaText(CS, [&](ZQ_StringSetIter& k) {
                                           return TermAt(s.ZR_N, k) * TermAt(s.VLSTDC, k);
                                         }));
      // F is pinned to F_T only for a StdVol-Flow composition basis with neither TOTFLOWSPEC nor
      // PDRIVEN on.
      if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && !r.On(s.TOTFLOWSPEC) && !r.On(s.PDRIVEN))
        w.eq(144, "ZQ_Eqn244", s.F - s.F_T);
    } else {
      w.eq(144, "ZQ_Eqn245", s.FVLSTD - s.F * SigmaText(CS, [&](ZQ_StringSetIter& k) {
                                          return TermAt(s.ZN, k) * TermAt(s.VLSTDC, k);
                                        }));
    }
  }
  if (r.True()) {
    // Both sums are built once outside the loop and reused in each component's equation. With ZN
    // 0.5 and 0.5 and MWC 18 and 44, weight = 31 and fractions = 1, so the first ZMN = 0.5 * 18 /
    // 31, about 0.29.
    const auto weight =
        Shared(SigmaText(CS, [&](ZQ_StringSetIter& k) { return TermAt(s.MWC, k) * TermAt(s.ZN, k); }));
    // With true components the fraction sum enters the equation, so ZMN stays a fraction of the
    // weighted total even when the ZN do not sum to one.
    const auto fractions = Shared(SigmaText(CS, [&](ZQ_StringSetIter& k) { return TermAt(s.ZN, k); }));
    over(CS, [&](ZQ_StringSetIter& c) {
      w.eq(144, "ZQ_Eqn246", TermAt(s.ZMN, c) * weight - fractions * TermAt(s.ZN, c) * TermAt(s.MWC, c));
    });
  } else {
    over(CS, [&](ZQ_StringSetIter& c) {
      w.eq(144, "ZQ_Eqn247", TermAt(s.ZMN, c) * s.MW - TermAt(s.ZN, c) * TermAt(s.MWC, c));
    });
  }
  if (TextIs(r.Text(s.TRUECOMPS), "No") && r.StdVolBasis()) {
    // The sum runs over the components in both FEEDINDEX1 and the stream; each ZN is then set
    // proportional to ZVLSTDN over VLSTDC, with Abs taken on the right-hand side.
    const auto molesPerVolume = Shared(SigmaText(Intersection(FEED1, CS), [&](ZQ_StringSetIter& k) {
      return TermAt(s.ZVLSTDN, k) / TermAt(s.VLSTDC, k);
    }));
    over(Intersection(CS, FEED1), [&](ZQ_StringSetIter& c) {
      w.eq(144, "ZQ_Eqn248",
           TermAt(s.ZN, c) * molesPerVolume * TermAt(s.VLSTDC, c) - Abs(TermAt(s.ZVLSTDN, c)));
    });
  }
  // Without assays, a Mole-Flow basis splits the summed FCR by ZR_N (true) or by the inlet's Z.
  // For example, FCR of 3 and 1 give flow = 4 and fractions 0.75 and 0.25.
  if (TextIs(r.Text(s.COMPBASIS), "Mole-Flow") && !r.On(s.ASSAYBLEND)) {
    const auto flow = Shared(SigmaText(FEED, [&](ZQ_StringSetIter& k) { return TermAt(s.FCR, k); }));
    if (r.True())
      over(Intersection(FEED, CS),
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn249", TermAt(s.FCR, c) - flow * TermAt(s.ZR_N, c)); });
    else
      over(Intersection(FEED, CIN),
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn250", TermAt(s.FCR, c) - flow * TermAt(IN.Z, c)); });
  } else {
    // Every other basis derives the component flows FCN from the total F.
    over(CS, [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn251", TermAt(s.FCN, c) - s.F * TermAt(s.ZN, c)); });
  }
  // The feed components the stream also has; the mass and standard-volume sums below run over this
  // set.
  const ZQ_StrSetValue feedOwn = Intersection(FEED, CS);
  if (TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && !r.On(s.ASSAYBLEND)) {
    // The mole flow is the sum of FMCR over MWC across the shared feed components.
    const auto moleFlow =
        Shared(SigmaText(feedOwn, [&](ZQ_StringSetIter& k) { return TermAt(s.FMCR, k) / TermAt(s.MWC, k); }));
    if (r.True())
      over(Intersection(CS, FEED), [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn252", TermAt(s.ZR_N, c) * moleFlow * TermAt(s.MWC, c) - TermAt(s.FMCR, c));
      });
    else
      over(Intersection(CIN, FEED, CS), [&](ZQ_StringSetIter& c) {
        // The denominator is shifted by 1e-05 so a zero mole flow does not divide by zero. FMCR =
        // 18 with MWC = 18 gives moleFlow = 1 and Z = 18 / (18 * 1.00001).
        w.eq(144, "ZQ_Eqn253", TermAt(IN.Z, c) - TermAt(s.FMCR, c) / (TermAt(s.MWC, c) * (1e-05 + moleFlow)));
      });
  } else {
    // Without a Mass-Flow basis, or with assays, FMCN is FM split by ZMN.
    over(CS,
         [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn254", TermAt(s.FMCN, c) - s.FM * TermAt(s.ZMN, c)); });
  }
  if (r.StdVolBasis()) {
    if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && !r.On(s.ASSAYBLEND)) {
      // This mirrors the Mass-Flow case with VLSTDC in place of MWC, and without the 1e-05 shift.
      const auto moleFlow = Shared(SigmaText(
          feedOwn, [&](ZQ_StringSetIter& k) { return TermAt(s.FVLSTDCR, k) / TermAt(s.VLSTDC, k); }));
      if (r.True())
        over(Intersection(CS, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn255", TermAt(s.ZR_N, c) * moleFlow * TermAt(s.VLSTDC, c) - TermAt(s.FVLSTDCR, c));
        });
      else
        over(Intersection(CIN, CS, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn256", TermAt(IN.Z, c) * moleFlow * TermAt(s.VLSTDC, c) - TermAt(s.FVLSTDCR, c));
        });
    } else if (TextIs(r.Text(s.TRUECOMPS), "No")) {
      // With neither a StdVol-Flow basis nor true components, the standard-volume component flows
      // split FVLSTD over FEEDINDEX1.
      over(FEED1, [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn257", TermAt(s.FVLSTDCN, c) - s.FVLSTD * TermAt(s.ZVLSTDN, c));
      });
    }
  }
}

// Statements 20 to 26 of the body: the composition or component flows by composition basis (from the
// feed's own components, or mixed from assays and blends), concentrations, the specified fractions, the
// specified mass vapour fraction and the outlet's slip.
void FeedCompositions(ZQ_MATERIALSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  const ZQ_SetValue& CS = r.Comps(s);
  const ZQ_SetValue& CIN = r.Comps(IN);
  const ZQ_SetValue& FEED = r.Set(s.FEEDINDEX);
  const ZQ_SetValue& FEED1 = r.Set(s.FEEDINDEX1);
  auto over = [&](const ZQ_SetValue& set, auto&& site) { w.forEachText(set, site); };
  // Every assay and blend mix lands in group 144; the caller names the target array, the specified
  // array and which part of each assay or blend holder to take.
  auto mix = [&](const char* name, auto& target, auto& spec, auto part) {
    zq::streams::AssayBlendMix(s, w, r, 144, name, target, spec, part);
  };
  // These selectors choose the normalised array (ZN, ZMN or ZVLSTDN) that AssayBlendMix reads from
  // each assay or blend.
  auto zn = [](auto& holder) -> auto& { return holder.ZN; };
  auto zmn = [](auto& holder) -> auto& { return holder.ZMN; };
  auto zvlstdn = [](auto& holder) -> auto& { return holder.ZVLSTDN; };
  const bool assays = r.On(s.ASSAYBLEND);
  // Turns an array into the per-component term that SigmaText and MaxListText expect.
  auto sumOf = [&](auto& array) { return [&](ZQ_StringSetIter& k) { return TermAt(array, k); }; };
  const ZQ_StrSetValue feedOwn = Intersection(FEED, CS);
  const ZQ_StrSetValue feed1Own = Intersection(FEED1, CS);

  if (TextIs(r.Text(s.COMPBASIS), "Mole-Frac")) {
    if (assays) {
      // With assays, Z is mixed from the assays and blends and the inlet's Z is Z over its total,
      // floored at 0.01. For example, a total of 2 halves each Z, and a total of 0.001 divides by
      // 0.01 instead.
      mix("ZQ_Eqn258", s.Z, s.ZR, zn);
      const auto total = Shared(SigmaText(CS, sumOf(s.Z)));
      over(Intersection(CIN, CS), [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn259", TermAt(IN.Z, c) * Max(total, 0.01) - TermAt(s.Z, c));
      });
    } else {
      // Without assays the inlet or ZR_N is ZR normalised by the sum of ZR over the feed
      // components.
      const auto total = Shared(SigmaText(FEED, sumOf(s.ZR)));
      if (r.True())
        over(Intersection(CS, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn260", TermAt(s.ZR_N, c) * Max(total, 0.01) - TermAt(s.ZR, c));
        });
      else
        over(Intersection(CIN, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn261", TermAt(IN.Z, c) * Max(total, 0.01) - TermAt(s.ZR, c));
        });
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Frac")) {
    // Mass fractions become moles per unit mass by dividing by each component's MWC.
    auto massFractions = [&](auto& zm) {
      return [&](ZQ_StringSetIter& k) { return TermAt(zm, k) / TermAt(s.MWC, k); };
    };
    // The floor scales with the heaviest component: a largest MWC of 200 floors the mole sum at
    // 0.01 / 200 = 5e-05.
    const auto largestWeight = Shared(MaxListText(CS, sumOf(s.MWC)));
    if (assays) {
      mix("ZQ_Eqn262", s.ZM, s.ZMR, zmn);
      const auto moles = Shared(SigmaText(CS, massFractions(s.ZM)));
      // The doubled CS leaves the set unchanged; this is the intersection of the inlet's and the
      // stream's components.
      over(Intersection(CIN, CS, CS), [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn263",
             TermAt(IN.Z, c) * Max(moles, 0.01 / largestWeight) * TermAt(s.MWC, c) - TermAt(s.ZM, c));
      });
    } else {
      const auto moles = Shared(SigmaText(feedOwn, massFractions(s.ZMR)));
      if (r.True())
        over(Intersection(CS, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn264",
               TermAt(s.ZR_N, c) * Max(moles, 0.01 / largestWeight) * TermAt(s.MWC, c) - TermAt(s.ZMR, c));
        });
      else
        over(Intersection(CIN, CS, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn265",
               TermAt(IN.Z, c) * Max(moles, 0.01 / largestWeight) * TermAt(s.MWC, c) - TermAt(s.ZMR, c));
        });
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Frac")) {
    auto volumeFractions = [&](auto& zv) {
      return [&](ZQ_StringSetIter& k) { return TermAt(zv, k) / TermAt(s.VLSTDC, k); };
    };
    if (assays) {
      // The mixed fractions are looked up at every component of the stream: a component outside
      // FEEDINDEX1 has no element, and the walk fails at this site instead of reading past the array.
      mix("ZQ_Eqn266", s.ZVLSTD, s.ZVLSTDR, zvlstdn);
      // The volume sum runs only over feed1Own, the FEEDINDEX1 members the stream has;
      // standard-volume arrays are laid over FEEDINDEX1, not FEEDINDEX.
      const auto moles = Shared(SigmaText(feed1Own, volumeFractions(s.ZVLSTD)));
      over(Intersection(CIN, CS, FEED1), [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn267", TermAt(IN.Z, c) * moles * TermAt(s.VLSTDC, c) - TermAt(s.ZVLSTD, c));
      });
    } else {
      const auto moles = Shared(SigmaText(feedOwn, volumeFractions(s.ZVLSTDR)));
      if (r.True())
        over(Intersection(CS, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn268", TermAt(s.ZR_N, c) * moles * TermAt(s.VLSTDC, c) - TermAt(s.ZVLSTDR, c));
        });
      else
        over(Intersection(CIN, CS, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn269", TermAt(IN.Z, c) * moles * TermAt(s.VLSTDC, c) - TermAt(s.ZVLSTDR, c));
        });
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "Mole-Flow") && r.On(s.TOTFLOWSPEC)) {
    if (assays) {
      mix("ZQ_Eqn270", s.FC, s.FCR, zn);
      // With assays, the total is the sum of the mixed FC, and FC is split again by ZN.
      const auto flow = Shared(SigmaText(CS, sumOf(s.FC)));
      over(CS,
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn271", TermAt(s.FC, c) - TermAt(s.ZN, c) * flow); });
    } else {
      over(CS,
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn272", TermAt(s.FCN, c) - TermAt(s.ZN, c) * s.F); });
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "Mole-Flow") && LogicalNot(r.On(s.TOTFLOWSPEC))) {
    if (assays) {
      mix("ZQ_Eqn273", s.FC, s.FCR, zn);
      over(CS, [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn274", TermAt(s.FCN, c) - TermAt(s.FC, c)); });
    } else if (r.True()) {
      // With true components only the total FR is tied to the specified flows; FCN then comes from
      // ZN and F.
      w.eq(144, "ZQ_Eqn275", s.FR - SigmaText(FEED, sumOf(s.FCR)));
      over(CS,
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn276", TermAt(s.FCN, c) - TermAt(s.ZN, c) * s.F); });
    } else {
      over(Intersection(CS, FEED),
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn277", TermAt(s.FCN, c) - TermAt(s.FCR, c)); });
    }
    // Without true components F is closed as the sum of FCN; with true components FR was tied to
    // the specified flows above instead.
    if (TextIs(r.Text(s.TRUECOMPS), "No")) w.eq(144, "ZQ_Eqn278", s.F - SigmaText(CS, sumOf(s.FCN)));
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && r.On(s.TOTFLOWSPEC)) {
    if (assays) {
      mix("ZQ_Eqn279", s.FMC, s.FMCR, zmn);
      const auto flow = Shared(SigmaText(CS, sumOf(s.FMC)));
      over(CS,
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn280", TermAt(s.FMC, c) - TermAt(s.ZMN, c) * flow); });
    } else {
      over(CS,
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn281", TermAt(s.FMCN, c) - TermAt(s.ZMN, c) * s.FM); });
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "Mass-Flow") && LogicalNot(r.On(s.TOTFLOWSPEC))) {
    if (assays) {
      mix("ZQ_Eqn282", s.FMC, s.FMCR, zmn);
      over(CS, [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn283", TermAt(s.FMCN, c) - TermAt(s.FMC, c)); });
    } else if (r.True()) {
      // The Mass-Flow branch mirrors Mole-Flow, with FMR, FMCR, FMCN and ZMN.
      w.eq(144, "ZQ_Eqn284", s.FMR - SigmaText(FEED, sumOf(s.FMCR)));
      over(CS,
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn285", TermAt(s.FMCN, c) - TermAt(s.ZMN, c) * s.FM); });
    } else {
      over(Intersection(CS, FEED),
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn286", TermAt(s.FMCN, c) - TermAt(s.FMCR, c)); });
    }
    if (TextIs(r.Text(s.TRUECOMPS), "No")) w.eq(144, "ZQ_Eqn287", s.FM - SigmaText(CS, sumOf(s.FMCN)));
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && r.On(s.TOTFLOWSPEC)) {
    if (assays) {
      mix("ZQ_Eqn288", s.FVLSTDC, s.FVLSTDCR, zvlstdn);
      // The standard-volume flows sum over FEEDINDEX1 alone, not over its intersection with the
      // stream's components.
      const auto flow = Shared(SigmaText(FEED1, sumOf(s.FVLSTDC)));
      over(FEED1, [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn289", TermAt(s.FVLSTDC, c) - flow * TermAt(s.ZVLSTDN, c));
      });
    } else if (TextIs(r.Text(s.TRUECOMPS), "No")) {
      over(FEED1, [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn290", TermAt(s.FVLSTDCN, c) - s.FVLSTD * TermAt(s.ZVLSTDN, c));
      });
    }
  } else if (TextIs(r.Text(s.COMPBASIS), "StdVol-Flow") && LogicalNot(r.On(s.TOTFLOWSPEC))) {
    if (assays) {
      mix("ZQ_Eqn291", s.FVLSTDC, s.FVLSTDCR, zvlstdn);
      over(FEED1, [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn292", TermAt(s.FVLSTDCN, c) - TermAt(s.FVLSTDC, c));
      });
    } else if (r.True()) {
      // With true components only the total FVLSTDR is tied; no component equations follow in this
      // branch.
      w.eq(144, "ZQ_Eqn293", s.FVLSTDR - SigmaText(FEED, sumOf(s.FVLSTDCR)));
    } else {
      // Without true components, the specified standard-volume flows are copied over the
      // components in both FEEDINDEX1 and FEEDINDEX.
      over(Intersection(FEED1, FEED), [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn294", TermAt(s.FVLSTDCN, c) - TermAt(s.FVLSTDCR, c));
      });
    }
    if (TextIs(r.Text(s.TRUECOMPS), "No"))
      w.eq(144, "ZQ_Eqn295", s.FVLSTD - SigmaText(FEED1, sumOf(s.FVLSTDCN)));
  }

  // The molar concentrations use ZR_N and RHO_A only for true components on a Mole-Conc basis;
  // every other case uses ZN and RHO.
  if (r.True() && TextIs(r.Text(s.COMPBASIS), "Mole-Conc"))
    over(feedOwn,
         [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn296", TermAt(s.C, c) - TermAt(s.ZR_N, c) * s.RHO_A); });
  else
    over(feedOwn,
         [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn297", TermAt(s.C, c) - TermAt(s.ZN, c) * s.RHO); });
  // The mass concentrations use ZR_N, MWC and RHO_A only for true components on a Mass-Conc basis;
  // otherwise they use ZMN and RHOM.
  if (r.True() && TextIs(r.Text(s.COMPBASIS), "Mass-Conc"))
    over(Intersection(FEED, CS, CS), [&](ZQ_StringSetIter& c) {
      w.eq(144, "ZQ_Eqn298", TermAt(s.CM, c) - TermAt(s.ZR_N, c) * TermAt(s.MWC, c) * s.RHO_A);
    });
  else
    over(feedOwn,
         [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn299", TermAt(s.CM, c) - TermAt(s.ZMN, c) * s.RHOM); });
  // On a Mass-Frac basis ZMR is the input and already has its equation above; every other basis
  // derives ZMR here.
  if (!TextIs(r.Text(s.COMPBASIS), "Mass-Frac")) {
    if (r.True()) {
      const auto weight =
          Shared(SigmaText(CS, [&](ZQ_StringSetIter& k) { return TermAt(s.MWC, k) * TermAt(s.ZR_N, k); }));
      const auto fractions = Shared(SigmaText(CS, sumOf(s.ZR_N)));
      over(Intersection(FEED, CS, CS), [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn300", TermAt(s.ZMR, c) * weight - fractions * TermAt(s.ZR_N, c) * TermAt(s.MWC, c));
      });
    } else {
      over(feedOwn,
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn301", TermAt(s.ZMR, c) - TermAt(s.ZMN, c)); });
    }
  }
  // Likewise ZR is derived unless the basis is Mole-Frac, where it is the specified input.
  if (!TextIs(r.Text(s.COMPBASIS), "Mole-Frac")) {
    if (r.True())
      over(feedOwn,
           [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn302", TermAt(s.ZR, c) - TermAt(s.ZR_N, c)); });
    else
      over(feedOwn, [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn303", TermAt(s.ZR, c) - TermAt(s.ZN, c)); });
  }
  // VapourFractionAndSlip contributes four equations under the names passed.
  zq::streams::VapourFractionAndSlip(s, w, r, 144, {"ZQ_Eqn304", "ZQ_Eqn305", "ZQ_Eqn306", "ZQ_Eqn307"});
}

// Statements 27 to 32 of the body: with the inlet connected, the true-component feed under reverse flow
// and, unless the stream is cut, the flows and fractions that follow from the inlet, the specified totals
// by the sign of the flow, the outlet's reverse-flow composition and the outlet's slip.
void ConnectedInlet(ZQ_MATERIALSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  auto& OUT = s.OUT_P;
  // Body calls this for every stream, so an unconnected inlet must return here with nothing
  // emitted.
  if (!r.Connected(IN)) return;
  const ZQ_SetValue& CS = r.Comps(s);
  const ZQ_SetValue& COUT = r.Comps(OUT);
  const ZQ_SetValue& FEED = r.Set(s.FEEDINDEX);
  auto over = [&](const ZQ_SetValue& set, auto&& site) { w.forEachText(set, site); };
  auto sumOf = [&](auto& array) { return [&](ZQ_StringSetIter& k) { return TermAt(array, k); }; };
  auto mix = [&](const char* name, auto& target, auto& spec, auto part) {
    zq::streams::AssayBlendMix(s, w, r, 144, name, target, spec, part);
  };

  // The true-component feed under reverse flow repeats equations 203 to 205 of FeedTotals, with
  // the outlet's ZREV in place of the inlet's Z.
  if (r.True() && r.Reverse()) {
    w.eq(144, "ZQ_Eqn308", s.FR - s.F_T * (1.0 - SigmaText(CS, sumOf(s.GEN))));
    over(Intersection(CS, COUT, CS), [&](ZQ_StringSetIter& c) {
      w.eq(144, "ZQ_Eqn309", s.FR * TermAt(s.ZR_N, c) - s.F_T * (TermAt(OUT.ZREV, c) - TermAt(s.GEN, c)));
    });
    w.call<ZQProc_PMOLWEIGHT>(144, "ZQ_Eqn310", Weights(s, site::ZQ_MATERIALSTREAM_ZQ_Eqn310, 0),
                              zq::each(s.ZR_N, CS), s.MW_A);
  }
  // A cut stream keeps only the true-component equations above; its flows come from FeedTotals and
  // FeedCompositions, which Body runs for a cut stream.
  if (TextIs(r.Text(s.PASSTHROUGH), "Cut")) return;

  // InletFlows contributes six equations under the names passed.
  zq::streams::InletFlows(s, w, r, 144,
                          {"ZQ_Eqn311", "ZQ_Eqn312", "ZQ_Eqn313", "ZQ_Eqn314", "ZQ_Eqn315", "ZQ_Eqn316"});

  // A specified FR is scaled into F by the port factor, chosen by the sign of FR under reverse
  // flow; an unspecified FR equals F, or F_T with true components under reverse flow.
  if (r.Specified(s.FR)) {
    if (r.Reverse()) {
      w.runtimeIf(
          "ZQ_If139", GreaterEqual(s.FR, 0),
          [&] {
            if (r.True())
              w.eq(144, "ZQ_Eqn317", s.F - s.F_T * IN.AV);
            else
              w.eq(144, "ZQ_Eqn318", s.F - s.FR * IN.AV);
          },
          [&] {
            if (r.True())
              w.eq(144, "ZQ_Eqn319", s.F - s.F_T * OUT.AVREV);
            else
              w.eq(144, "ZQ_Eqn320", s.F - s.FR * OUT.AVREV);
          });
    } else {
      w.eq(144, "ZQ_Eqn321", s.F - s.FR * IN.AV);
    }
  } else if (r.True() && r.Reverse()) {
    w.eq(144, "ZQ_Eqn322", s.F_T - s.FR);
  } else {
    w.eq(144, "ZQ_Eqn323", s.F - s.FR);
  }
  if (r.Specified(s.FMR)) {
    if (r.Reverse()) {
      w.runtimeIf(
          "ZQ_If145", GreaterEqual(s.FMR, 0), [&] { w.eq(144, "ZQ_Eqn324", s.FM - s.FMR * IN.AV); },
          [&] { w.eq(144, "ZQ_Eqn325", s.FM - s.FMR * OUT.AVREV); });
      // This MW_A equation is written only for a specified FMR with reverse flow and true
      // components; the unspecified true case ties F_T times MW to FMR instead.
      if (r.True()) w.eq(144, "ZQ_Eqn326", s.FMR - s.FR * s.MW_A);
    } else {
      w.eq(144, "ZQ_Eqn327", s.FM - s.FMR * IN.AV);
    }
  } else if (r.True() && r.Reverse()) {
    w.eq(144, "ZQ_Eqn328", s.F_T * s.MW - s.FMR);
  } else {
    w.eq(144, "ZQ_Eqn329", s.FM - s.FMR);
  }

  // An open outlet under reverse flow fixes the specified composition from the outlet's reverse
  // composition, and its factor AVREV at 1.
  if (r.Open(OUT) && r.Reverse()) {
    const bool assays = r.On(s.ASSAYBLEND);
    // The same mass-basis list that Statements tests when it fixes ZMR instead of ZR.
    static const ZQ_StrSetValue massBases("Mass-Conc\"Mass-Flow\"Mass-Frac\"");
    if (StringInSet(r.Text(s.COMPBASIS), massBases) != 0) {
      // outFractions sums ZREV over the outlet's components; outWeight weights ZREV by MWC over
      // the components both share, so each mass fraction is ZREV times MWC over that weight,
      // rescaled by the fraction sums.
      const auto outFractions = Shared(SigmaText(COUT, sumOf(OUT.ZREV)));
      const auto outWeight = Shared(SigmaText(Intersection(CS, COUT), [&](ZQ_StringSetIter& k) {
        return TermAt(s.MWC, k) * TermAt(OUT.ZREV, k);
      }));
      if (assays) {
        mix(
            "ZQ_Eqn330", s.ZM, s.ZMR, [](auto& holder) -> auto& { return holder.ZMN; });
        const auto fractions = Shared(SigmaText(CS, sumOf(s.ZM)));
        over(Intersection(COUT, CS, CS), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn331",
               (outFractions * TermAt(OUT.ZREV, c)) * (TermAt(s.MWC, c) * fractions) -
                   TermAt(s.ZM, c) * outWeight);
        });
      } else {
        const auto fractions = Shared(SigmaText(FEED, sumOf(s.ZMR)));
        if (r.True())
          over(Intersection(CS, FEED), [&](ZQ_StringSetIter& c) {
            w.eq(144, "ZQ_Eqn332",
                 (outFractions * TermAt(s.ZR_N, c)) * (TermAt(s.MWC, c) * fractions) -
                     TermAt(s.ZMR, c) * outWeight);
          });
        else
          over(Intersection(COUT, CS, FEED), [&](ZQ_StringSetIter& c) {
            w.eq(144, "ZQ_Eqn333",
                 (outFractions * TermAt(OUT.ZREV, c)) * (TermAt(s.MWC, c) * fractions) -
                     TermAt(s.ZMR, c) * outWeight);
          });
      }
    } else if (assays) {
      // The mole-basis case needs no weights: each mixed Z is the outlet's ZREV times the sum of
      // Z.
      mix(
          "ZQ_Eqn334", s.Z, s.ZR, [](auto& holder) -> auto& { return holder.ZN; });
      const auto fractions = Shared(SigmaText(CS, sumOf(s.Z)));
      over(Intersection(COUT, CS), [&](ZQ_StringSetIter& c) {
        w.eq(144, "ZQ_Eqn335", TermAt(OUT.ZREV, c) * fractions - TermAt(s.Z, c));
      });
    } else {
      const auto fractions = Shared(SigmaText(FEED, sumOf(s.ZR)));
      if (r.True())
        over(Intersection(CS, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn336", TermAt(s.ZR_N, c) * fractions - TermAt(s.ZR, c));
        });
      else
        over(Intersection(COUT, FEED), [&](ZQ_StringSetIter& c) {
          w.eq(144, "ZQ_Eqn337", TermAt(OUT.ZREV, c) * fractions - TermAt(s.ZR, c));
        });
    }
    w.eq(144, "ZQ_Eqn338", -1.0 + OUT.AVREV);
  }
  // A matched inlet slip is copied to the outlet; otherwise the outlet's slip is 1.
  if (r.Matched(IN.SLIP))
    w.eq(144, "ZQ_Eqn339", OUT.SLIP - IN.SLIP);
  else
    w.eq(144, "ZQ_Eqn340", -1.0 + OUT.SLIP);
}

// Group 144: the stream's own balance.
void Body(ZQ_MATERIALSTREAM& s, EqnWalk& w, const Reads& r) {
  auto& IN = s.IN_F;
  auto& OUT = s.OUT_P;
  const ZQ_SetValue& CS = r.Comps(s);
  const ZQ_SetValue& CIN = r.Comps(IN);
  const ZQ_SetValue& COUT = r.Comps(OUT);
  auto over = [&](const ZQ_SetValue& set, auto&& site) { w.forEachText(set, site); };

  // A plain connection: the outlet is the inlet, and nothing else of the body applies.
  if (TextIs(r.Text(s.MIXEDSUBSTREAM), "No")) {
    w.eq(144, "ZQ_Eqn144", OUT.AV - IN.AV);
    w.eq(144, "ZQ_Eqn145", OUT.F - IN.F);
    w.eq(144, "ZQ_Eqn146", OUT.T - IN.T);
    w.eq(144, "ZQ_Eqn147", OUT.P - IN.P);
    // Together with the line above, the outlet's pressure equals both the inlet's and the stream's
    // P.
    w.eq(144, "ZQ_Eqn148", OUT.P - s.P);
    over(Intersection(COUT, CIN),
         [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn149", TermAt(OUT.Z, c) - TermAt(IN.Z, c)); });
    w.eq(144, "ZQ_Eqn150", OUT.H - IN.H);
    w.eq(144, "ZQ_Eqn151", OUT.V - IN.V);
    w.eq(144, "ZQ_Eqn152", -1.0 + OUT.SLIP);
    return;
  }

  // Pass-through, tear copies or an explicit cut, without reverse flow.
  if (!r.Reverse()) {
    // The names and procedure sites Connect uses, all in group 144: seven names, then eight names
    // paired with eight sites, then nine names.
    static constexpr zq::streams::ConnectionSites kSites{
        144,
        {"ZQ_Eqn153", "ZQ_Eqn154", "ZQ_Eqn155", "ZQ_Eqn156", "ZQ_Eqn157", "ZQ_Eqn158", "ZQ_Eqn159"},
        {"ZQ_Eqn160", "ZQ_Eqn161", "ZQ_Eqn162", "ZQ_Eqn163", "ZQ_Eqn164", "ZQ_Eqn165", "ZQ_Eqn166",
         "ZQ_Eqn167"},
        {site::ZQ_MATERIALSTREAM_ZQ_Eqn160, site::ZQ_MATERIALSTREAM_ZQ_Eqn161,
         site::ZQ_MATERIALSTREAM_ZQ_Eqn162, site::ZQ_MATERIALSTREAM_ZQ_Eqn163,
         site::ZQ_MATERIALSTREAM_ZQ_Eqn164, site::ZQ_MATERIALSTREAM_ZQ_Eqn165,
         site::ZQ_MATERIALSTREAM_ZQ_Eqn166, site::ZQ_MATERIALSTREAM_ZQ_Eqn167},
        {"ZQ_Eqn168", "ZQ_Eqn169", "ZQ_Eqn170", "ZQ_Eqn171", "ZQ_Eqn172", "ZQ_Eqn173", "ZQ_Eqn174",
         "ZQ_Eqn175", "ZQ_Eqn176"}};
    // A tear stream is torn with the pressure copied forward.
    Connection how = Connection::Cut;
    // The choice runs in order. "Normal" with the tear switch off is Normal; "Normal" with the
    // switch on is TearForward; "Tear_ReverseP" with the switch off is TearReverse; any other text
    // stays Cut.
    if (TextIs(r.Text(s.PASSTHROUGH), "Normal") && !r.On(s.TEARSTREAM))
      how = Connection::Normal;
    else if (TextIs(r.Text(s.PASSTHROUGH), "Tear_ForwardP") ||
             TextIs(r.Text(s.PASSTHROUGH), "Tear_ReverseP") || r.On(s.TEARSTREAM))
      how = TextIs(r.Text(s.PASSTHROUGH), "Tear_ForwardP") || r.On(s.TEARSTREAM) ? Connection::TearForward
                                                                                 : Connection::TearReverse;
    zq::streams::Connect(s, w, r, how, kSites);
  }
  // Under reverse flow the outlet is the inlet, reverse-flow variables included.
  if (r.Reverse()) {
    // Under reverse flow Connect is skipped and the outlet is tied to the inlet directly, forward
    // and reverse variables alike.
    w.eq(144, "ZQ_Eqn177", OUT.F - IN.F);
    w.eq(144, "ZQ_Eqn178", OUT.P - IN.P);
    w.eq(144, "ZQ_Eqn179", OUT.T - IN.T);
    over(Intersection(COUT, CIN),
         [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn180", TermAt(OUT.Z, c) - TermAt(IN.Z, c)); });
    w.eq(144, "ZQ_Eqn181", OUT.H - IN.H);
    w.eq(144, "ZQ_Eqn182", OUT.V - IN.V);
    w.eq(144, "ZQ_Eqn183", OUT.AV - IN.AV);
    w.eq(144, "ZQ_Eqn184", OUT.TREV - IN.TREV);
    w.eq(144, "ZQ_Eqn185", OUT.HREV - IN.HREV);
    over(Intersection(COUT, CIN),
         [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn186", TermAt(OUT.ZREV, c) - TermAt(IN.ZREV, c)); });
    w.eq(144, "ZQ_Eqn187", OUT.AVREV - IN.AVREV);
  }

  // The stream's state: from the inlet, or by the sign of the flow from the outlet's reverse inflow.
  w.eq(144, "ZQ_Eqn188", s.F - IN.F);
  // Flow and pressure always come from the inlet; temperature, enthalpy and composition depend on
  // the port state and the flow's sign.
  w.eq(144, "ZQ_Eqn189", s.P - IN.P);
  // An open inlet takes T from IN.T even under reverse flow; only an inlet that is not open, under
  // reverse flow, switches to OUT.TREV when F is negative.
  if (r.Open(IN)) {
    w.eq(144, "ZQ_Eqn190", s.T - IN.T);
  } else if (r.Reverse()) {
    w.runtimeIf(
        "ZQ_If29", GreaterEqual(s.F, 0), [&] { w.eq(144, "ZQ_Eqn191", s.T - IN.T); },
        [&] { w.eq(144, "ZQ_Eqn192", s.T - OUT.TREV); });
  } else {
    w.eq(144, "ZQ_Eqn193", s.T - IN.T);
  }
  {
    // fromIn is built before the branch because both the forward-only equations and the
    // nonnegative-flow branch use it; fromOut is needed only under reverse flow.
    const ZQ_StrSetValue fromIn = Intersection(CS, CIN);
    if (r.Reverse()) {
      const ZQ_StrSetValue fromOut = Intersection(CS, COUT);
      // The sign of F picks at solve time whether H and ZN come from the inlet or from the
      // outlet's reverse inflow. F = -2, for example, takes HREV and ZREV.
      w.runtimeIf(
          "ZQ_If31", GreaterEqual(s.F, 0),
          [&] {
            w.eq(144, "ZQ_Eqn194", s.H - IN.H);
            over(fromIn,
                 [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn195", TermAt(s.ZN, c) - TermAt(IN.Z, c)); });
          },
          [&] {
            w.eq(144, "ZQ_Eqn196", s.H - OUT.HREV);
            over(fromOut,
                 [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn197", TermAt(s.ZN, c) - TermAt(OUT.ZREV, c)); });
          });
    } else {
      w.eq(144, "ZQ_Eqn198", s.H - IN.H);
      over(fromIn, [&](ZQ_StringSetIter& c) { w.eq(144, "ZQ_Eqn199", TermAt(s.ZN, c) - TermAt(IN.Z, c)); });
    }
  }
  // MWC is computed over the stream's components and then MW from ZN; the last argument of Weights
  // is 1 here and 0 for the PMOLWEIGHT calls.
  w.call<ZQProc_PMOLWEIGHTS>(144, "ZQ_Eqn200", Weights(s, site::ZQ_MATERIALSTREAM_ZQ_Eqn200, 1),
                             zq::each(s.MWC, CS));
  w.call<ZQProc_PMOLWEIGHT>(144, "ZQ_Eqn201", Weights(s, site::ZQ_MATERIALSTREAM_ZQ_Eqn201, 0),
                            zq::each(s.ZN, CS), s.MW);
  // RHOM follows from RHO and MW for every mixed-substream stream.
  w.eq(144, "ZQ_Eqn202", zq::props::MassDensityOfMolar(s.RHOM, s.RHO, s.MW));

  // A feed (inlet open) or a cut stream: the specified totals and compositions decide the flows.
  if (r.Open(IN) || TextIs(r.Text(s.PASSTHROUGH), "Cut")) {
    // These two run only for an open inlet or a cut stream.
    FeedTotals(s, w, r);
    FeedCompositions(s, w, r);
  }
  // Called in every case: ConnectedInlet returns at once for an unconnected inlet, and stops after
  // its true-component equations for a cut one.
  ConnectedInlet(s, w, r);
}

// Group 145: the stream's vapour fraction is its active sensor's when the sensor computes the phase
// properties of a vapour-liquid system of a connected stream.
template <class Stream>
void Sensor(Stream& s, EqnWalk& w, const Reads& r) {
  // Nothing is written unless the sensor is active and the inlet is connected.
  if (!(TextIs(r.Text(s.SENSORACTIVE), "Yes") && r.Connected(s.IN_F))) return;
  // The sensor's options are read at element 1, which the assignments create while the sensor is
  // active; without it the walk fails here in both modes instead of reading a missing element.
  auto* sensor = s.SSENSOR.find(1);
  if (sensor == nullptr) return w.fail();
  // The phase arrangements that include vapour and liquid; the sensor's VALIDPHASES must be one of
  // them and its CALCPHASEPROPS must be "Yes" for the link to be written.
  static const ZQ_StrSetValue vapourLiquid("Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
  const int flag = StringInSet(r.Text(sensor->VALIDPHASES), vapourLiquid) != 0 &&
                           TextIs(r.Text(sensor->CALCPHASEPROPS), "Yes")
                       ? 1
                       : 0;
  // Only when both hold is the stream's VF equated to the sensor's VF; otherwise group 145 stays
  // empty.
  if (flag == 1) w.eq(145, "ZQ_Eqn341", s.VF - sensor->VF);
}

// The substream sites at element 1 of the property procedures: the substream's component list, mode 0.
ProcedureSite Substream(ZQ_COMPONENTLISTNAME& list, int key) { return {key, 0, &list, 0}; }

// Group 146: the solid substreams. The outlet's substreams follow the inlet's; without an inlet their
// enthalpy and density come from the property procedures of substream 1.
void Solids(ZQ_MATERIALSTREAM& s, EqnWalk& w, const Reads& r) {
  // Group 146 is empty unless Statements marked solids present.
  if (!TextIs(r.Text(s.SOLIDSPRESENT), "Yes")) return;
  auto& IN = s.IN_F;
  auto& OUT = s.OUT_P;
  // A missing global fails the walk and returns null, so the callers below skip their equations
  // instead of reading through it.
  auto global = [&](ZQ_Global<ZQ_STRINGSET>& g) -> const ZQ_SetValue* {
    ZQ_STRINGSET* set = g.get();
    if (set == nullptr) w.fail();
    return set != nullptr ? &r.Set(*set) : nullptr;
  };
  // The number of size points is the per-port count times the global interval count. For example,
  // PSDNC = 1 with NINTERVALSNC = 10 gives 10; a missing global fails the walk and gives 0.
  auto intervals = [&](ZQ_INTEGERPARAMETER& perPort, ZQ_Global<ZQ_INTEGERPARAMETER>& count) {
    ZQ_INTEGERPARAMETER* n = count.get();
    if (n == nullptr) w.fail();
    return n != nullptr ? w.read(perPort) * w.read(*n) : 0;
  };
  // out(i) = in(i) over a substream set, and over the further sets of the array's other indices.
  auto same1 = [&](const char* name, const ZQ_SetValue& subs, auto& outArray, auto& inArray) {
    // One equation per substream number in subs, each tying the outlet's element to the inlet's
    // element of the same number.
    w.forEach(subs, [&](ZQ_IntegerSetIter& i) {
      w.eq(146, name, TermOf(outArray.find(i.v())) - TermOf(inArray.find(i.v())));
    });
  };
  auto sameText = [&](const char* name, const ZQ_SetValue& subs, const ZQ_SetValue& comps, auto& outArray,
                      auto& inArray) {
    // Substreams in the outer loop and components in the inner one, so each substream's components
    // are written together.
    w.forEach(subs, [&](ZQ_IntegerSetIter& i) {
      w.forEachText(comps, [&](ZQ_StringSetIter& c) {
        w.eq(146, name, TermOf(outArray.find(i.v(), c.v())) - TermOf(inArray.find(i.v(), c.v())));
      });
    });
  };
  auto sameInt = [&](const char* name, const ZQ_SetValue& subs, const ZQ_SetValue& points, auto& outArray,
                     auto& inArray) {
    w.forEach(subs, [&](ZQ_IntegerSetIter& i) {
      w.forEach(points, [&](ZQ_IntegerSetIter& k) {
        w.eq(146, name, TermOf(outArray.find(i.v(), k.v())) - TermOf(inArray.find(i.v(), k.v())));
      });
    });
  };
  auto sameAttribute = [&](const char* name, const ZQ_SetValue& subs, ZQ_Global<ZQ_STRINGSET>& comps,
                           ZQ_Global<ZQ_STRINGSET>& atts, auto& outArray, auto& inArray) {
    const ZQ_SetValue* c = global(comps);
    const ZQ_SetValue* a = global(atts);
    // When either global is missing the walk has already failed in global(), so no equations are
    // written here.
    if (c == nullptr || a == nullptr) return;
    w.forEach(subs, [&](ZQ_IntegerSetIter& i) {
      w.forEachText(*c, [&](ZQ_StringSetIter& cc) {
        w.forEachText(*a, [&](ZQ_StringSetIter& aa) {
          w.eq(146, name,
               TermOf(outArray.find(i.v(), cc.v(), aa.v())) - TermOf(inArray.find(i.v(), cc.v(), aa.v())));
        });
      });
    });
  };
  // An attribute array of the outlet's substream 1, components fastest.
  auto attributes = [&](auto& array, ZQ_Global<ZQ_STRINGSET>& comps, ZQ_Global<ZQ_STRINGSET>& atts) {
    const ZQ_SetValue* c = global(comps);
    const ZQ_SetValue* a = global(atts);
    // A missing global is replaced by this set after global() has failed the walk, so the row can
    // still be built for the procedure call.
    static const ZQ_StrSetValue none(static_cast<const char*>(nullptr));
    return zq::row(array, 1, c != nullptr ? *c : none, a != nullptr ? *a : none);
  };

  if (r.Set(s.NCSOLID) != EmptySet()) {
    const ZQ_SetValue& ncOut = r.Set(OUT.NCSOLID);
    // Only substream numbers that both ports have are copied across.
    const ZQ_IntSetValue nc = IntegerIntersection(ncOut, r.Set(IN.NCSOLID));
    // Without an inlet, substream 1's enthalpy and density come from the procedures at the inlet's
    // temperature of substream 1, the stream's P and the outlet's mass fractions.
    if (r.Open(IN)) {
      const ZQ_SetValue& comps = r.List(OUT.NCSOLIDS);
      w.call<ZQProc_PENTH_MASS_NCSOLID>(
          146, "ZQ_Eqn342", Substream(s.NCSOLIDS, site::ZQ_MATERIALSTREAM_ZQ_Eqn342), IN.T_NC.find(1), s.P,
          zq::row(OUT.ZM_NC, 1, comps), attributes(OUT.PROXANAL, s.PROXANALCOMPS, s.PROXANALATTS),
          attributes(OUT.ULTANAL, s.ULTANALCOMPS, s.ULTANALATTS),
          attributes(OUT.SULFANAL, s.SULFANALCOMPS, s.SULFANALATTS),
          attributes(OUT.GENANAL, s.GENANALCOMPS, s.GENANALATTS), OUT.HM_NC.find(1));
      w.call<ZQProc_PDENS_MASS_NCSOLID>(
          146, "ZQ_Eqn343", Substream(s.NCSOLIDS, site::ZQ_MATERIALSTREAM_ZQ_Eqn343), IN.T_NC.find(1), s.P,
          zq::row(OUT.ZM_NC, 1, comps), attributes(OUT.PROXANAL, s.PROXANALCOMPS, s.PROXANALATTS),
          attributes(OUT.ULTANAL, s.ULTANALCOMPS, s.ULTANALATTS),
          attributes(OUT.SULFANAL, s.SULFANALCOMPS, s.SULFANALATTS),
          attributes(OUT.GENANAL, s.GENANALCOMPS, s.GENANALATTS), &s.RHOM_NC);
      w.forEach(ncOut, [&](ZQ_IntegerSetIter& i) {
        // Every outlet substream's VM_NC is 0.001 over the one density RHOM_NC; RHOM_NC = 1000
        // gives 1e-06.
        w.eq(146, "ZQ_Eqn344", TermOf(OUT.VM_NC.find(i.v())) - 0.001 / s.RHOM_NC);
      });
    } else {
      // With an inlet, enthalpy and volume are copied from it instead of computed.
      same1("ZQ_Eqn345", nc, OUT.HM_NC, IN.HM_NC);
      same1("ZQ_Eqn346", nc, OUT.VM_NC, IN.VM_NC);
    }
    same1("ZQ_Eqn347", nc, OUT.FM_NC, IN.FM_NC);
    same1("ZQ_Eqn348", nc, OUT.T_NC, IN.T_NC);
    sameText("ZQ_Eqn349", nc, Intersection(r.List(OUT.NCSOLIDS), r.List(IN.NCSOLIDS)), OUT.ZM_NC, IN.ZM_NC);
    // The points are the overlap of 1..outlet count and 1..inlet count: outlet 10 and inlet 8 give
    // 1..8.
    ZQ_IntSetValue points(1, intervals(OUT.PSDNC, s.NINTERVALSNC));
    points *= ZQ_IntSetValue(1, intervals(IN.PSDNC, s.NINTERVALSNC));
    sameInt("ZQ_Eqn350", nc, points, OUT.PSD_NC, IN.PSD_NC);
    sameAttribute("ZQ_Eqn351", nc, s.PROXANALCOMPS, s.PROXANALATTS, OUT.PROXANAL, IN.PROXANAL);
    sameAttribute("ZQ_Eqn352", nc, s.ULTANALCOMPS, s.ULTANALATTS, OUT.ULTANAL, IN.ULTANAL);
    sameAttribute("ZQ_Eqn353", nc, s.GENANALCOMPS, s.GENANALATTS, OUT.GENANAL, IN.GENANAL);
    sameAttribute("ZQ_Eqn354", nc, s.SULFANALCOMPS, s.SULFANALATTS, OUT.SULFANAL, IN.SULFANAL);
  }

  if (r.Set(s.CISOLID) != EmptySet()) {
    const ZQ_SetValue& ciOut = r.Set(OUT.CISOLID);
    const ZQ_IntSetValue ci = IntegerIntersection(ciOut, r.Set(IN.CISOLID));
    // The CI substreams follow the NC pattern, with molar procedures and no analysis arrays.
    if (r.Open(IN)) {
      const ZQ_SetValue& comps = r.List(OUT.CISOLIDS);
      w.call<ZQProc_PENTH_MOL_CISOL>(146, "ZQ_Eqn355",
                                     Substream(s.CISOLIDS, site::ZQ_MATERIALSTREAM_ZQ_Eqn355),
                                     IN.T_CI.find(1), s.P, zq::row(OUT.Z_CI, 1, comps), OUT.H_CI.find(1));
      w.call<ZQProc_PDENS_MOL_CISOL>(146, "ZQ_Eqn356",
                                     Substream(s.CISOLIDS, site::ZQ_MATERIALSTREAM_ZQ_Eqn356),
                                     IN.T_CI.find(1), s.P, zq::row(OUT.Z_CI, 1, comps), &s.RHO_CI);
      w.forEach(ciOut, [&](ZQ_IntegerSetIter& i) {
        // Unlike the NC volume, no 0.001 factor: V_CI is the reciprocal of RHO_CI, so RHO_CI = 50
        // gives 0.02.
        w.eq(146, "ZQ_Eqn357", TermOf(OUT.V_CI.find(i.v())) - 1 / s.RHO_CI);
      });
    } else {
      same1("ZQ_Eqn358", ci, OUT.H_CI, IN.H_CI);
      same1("ZQ_Eqn359", ci, OUT.V_CI, IN.V_CI);
    }
    same1("ZQ_Eqn360", ci, OUT.F_CI, IN.F_CI);
    same1("ZQ_Eqn361", ci, OUT.T_CI, IN.T_CI);
    sameText("ZQ_Eqn362", ci, Intersection(r.List(OUT.CISOLIDS), r.List(IN.CISOLIDS)), OUT.Z_CI, IN.Z_CI);
    ZQ_IntSetValue points(1, intervals(OUT.PSDCI, s.NINTERVALSCI));
    points *= ZQ_IntSetValue(1, intervals(IN.PSDCI, s.NINTERVALSCI));
    sameInt("ZQ_Eqn363", ci, points, OUT.PSD_CI, IN.PSD_CI);
    // All ten attribute arrays share CAUSRATTS as their attribute set; only the component set
    // differs.
    sameAttribute("ZQ_Eqn364", ci, s.CAUSR1COMPS, s.CAUSRATTS, OUT.CAUSR1, IN.CAUSR1);
    sameAttribute("ZQ_Eqn365", ci, s.CAUSR2COMPS, s.CAUSRATTS, OUT.CAUSR2, IN.CAUSR2);
    sameAttribute("ZQ_Eqn366", ci, s.CAUSR3COMPS, s.CAUSRATTS, OUT.CAUSR3, IN.CAUSR3);
    sameAttribute("ZQ_Eqn367", ci, s.CAUSR4COMPS, s.CAUSRATTS, OUT.CAUSR4, IN.CAUSR4);
    sameAttribute("ZQ_Eqn368", ci, s.CAUSR5COMPS, s.CAUSRATTS, OUT.CAUSR5, IN.CAUSR5);
    sameAttribute("ZQ_Eqn369", ci, s.CAUSRACOMPS, s.CAUSRATTS, OUT.CAUSRA, IN.CAUSRA);
    sameAttribute("ZQ_Eqn370", ci, s.CAUSRBCOMPS, s.CAUSRATTS, OUT.CAUSRB, IN.CAUSRB);
    sameAttribute("ZQ_Eqn371", ci, s.CAUSRCCOMPS, s.CAUSRATTS, OUT.CAUSRC, IN.CAUSRC);
    sameAttribute("ZQ_Eqn372", ci, s.CAUSRDCOMPS, s.CAUSRATTS, OUT.CAUSRD, IN.CAUSRD);
    sameAttribute("ZQ_Eqn373", ci, s.CAUSRECOMPS, s.CAUSRATTS, OUT.CAUSRE, IN.CAUSRE);
  }
}
}  // namespace

void ZQ_MATERIALSTREAM::Equations(zq::EqnWalk& w) {
  // One Reads serves the whole walk, so every part reads the options the same way.
  const Reads r(*this, w);
  // Groups are written in ascending order: forward links 1 to 101, reverse 102 to 143, body 144,
  // sensor 145, solids 146.
  ForwardLinks(*this, w, r);
  ReverseLinks(*this, w, r);
  Body(*this, w, r);
  Sensor(*this, w, r);
  Solids(*this, w, r);
}
