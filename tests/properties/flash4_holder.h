// A model that holds the four-phase split on its own state, as an enclosing model holds it: one property
// for each of the split's links, of the linked type, then the split itself.
#pragma once
#include "library/model/generated.h"
#include "library/properties/flash4.h"

namespace zq::test::flash {

// Gives the four-phase split an enclosing model to link to: the holder's members are the
// properties the split's links resolve to, and FLASH is the split itself.
class Flash4Holder : public zq::Generated<Flash4Holder, ZQ_GENERICMODEL> {
 public:
  Flash4Holder() { Construct(); }
  static const char* ZQ_ContainerId() { return "Model FLASH4_HOLDER\tV8.8"; }

  // Registers the linked properties in alphabetical order, then SEGMENTS, then the split last. The
  // split's own registration list names its links in this same order.
  void Members(zq::Registrar& r) {
    r.add(CHI, "CHI");
    r.add(HL1, "HL1");
    r.add(HL2, "HL2");
    r.add(HLP, "HLP");
    r.add(HV, "HV");
    r.add(KP2, "KP2");
    r.add(LF1, "LF1");
    r.add(LF2, "LF2");
    r.add(LFP, "LFP");
    r.add(MWC, "MWC");
    r.add(MWL1, "MWL1");
    r.add(MWL2, "MWL2");
    r.add(MWP, "MWP");
    r.add(P, "P");
    r.add(PARTITION, "PARTITION");
    r.add(PHIP, "PHIP");
    r.add(PSAT, "PSAT");
    r.add(RHOL1, "RHOL1");
    r.add(RHOL2, "RHOL2");
    r.add(RHOLP, "RHOLP");
    r.add(RHOML1, "RHOML1");
    r.add(RHOV, "RHOV");
    r.add(SFLOWC, "SFLOWC");
    r.add(SMOMC, "SMOMC");
    r.add(T, "T");
    r.add(TAU_KPY, "TAU_KPY");
    r.add(VF, "VF");
    r.add(X1, "X1");
    r.add(X2, "X2");
    r.add(XMA, "XMA");
    r.add(XMM, "XMM");
    r.add(XMP, "XMP");
    r.add(XP, "XP");
    r.add(Y, "Y");
    r.add(ZMOMC, "ZMOMC");
    r.add(SEGMENTS, "SEGMENTS");
    r.add(FLASH, "FLASH");
  }
  // Sizes each per-component array over the current component list. SFLOWC is sized over SEGMENTS
  // instead, so it gets one element per segment.
  void Dims(zq::Dimensions& d) {
    auto& comps = *ComponentList();
    // SEGMENTS must take its value from the component list's SEGMENTS option before the last line
    // sizes SFLOWC over it. If it were set later, SFLOWC would be sized from a stale or empty set.
    SEGMENTS.SetUserValue((*ComponentList()).OptionArray()("SEGMENTS").v());
    // X1, X2, XP and Y are mole-fraction arrays. XMA, XMM and XMP on the next line are
    // mass-fraction arrays. All seven get one element per component.
    for (auto* array : {&X1, &X2, &XP, &Y}) d.over(*array, comps);
    for (auto* array : {&XMA, &XMM, &XMP}) d.over(*array, comps);
    d.over(CHI, comps);
    d.over(KP2, comps);
    d.over(MWC, comps);
    d.over(PSAT, comps);
    d.over(SFLOWC, SEGMENTS);
  }

  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> CHI;
  ZQ_ENTH_MOL_LIQ HL1{true};
  ZQ_ENTH_MOL_LIQ HL2{true};
  ZQ_ENTH_MOL_LIQ HLP{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> KP2;
  ZQ_LIQFRACTION LF1{true};
  ZQ_LIQFRACTION LF2{true};
  ZQ_LIQFRACTION LFP{true};
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWC;
  ZQ_MOLWEIGHT MWL1{true};
  ZQ_MOLWEIGHT MWL2{true};
  ZQ_MOLWEIGHT MWP{true};
  ZQ_PRESSURE P{true};
  ZQ_YESNO PARTITION{true};
  ZQ_FRACTION PHIP{true};
  ZQ_ARRAY_S<ZQ_PRESSURE, ZQ_PRESSURE> PSAT;
  ZQ_DENS_MOL_LIQ RHOL1{true};
  ZQ_DENS_MOL_LIQ RHOL2{true};
  ZQ_DENS_MOL_LIQ RHOLP{true};
  ZQ_DENS_MASS_LIQ RHOML1{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_ARRAY_S<ZQ_SEG_MASS, ZQ_SEG_MASS> SFLOWC;
  ZQ_SMOM_MASS SMOMC{true};
  ZQ_TEMPERATURE T{true};
  ZQ_REALPARAMETER TAU_KPY{true};
  ZQ_VAPFRACTION VF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X1;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X2;
  ZQ_ARRAY_S<ZQ_MASSFRACTION, ZQ_MASSFRACTION> XMA;
  ZQ_ARRAY_S<ZQ_MASSFRACTION, ZQ_MASSFRACTION> XMM;
  ZQ_ARRAY_S<ZQ_MASSFRACTION, ZQ_MASSFRACTION> XMP;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> XP;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_ZMOM_MASS ZMOMC{true};
  // Holds the segment names copied from the component list in Dims, so that SFLOWC can be sized
  // over them.
  ZQ_STRINGSET SEGMENTS{true};
  // The split under test. Its links resolve to the members declared above.
  ZQ_PROPS_FLASH4 FLASH{true};
};

}  // namespace zq::test::flash
