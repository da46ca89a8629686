// A model that holds an external-state flash with two liquid phases (the three-phase and the free-water
// flash) on its own state, as an enclosing model holds it, offering every property the flash links to, or
// lacking one.
#pragma once
#include "library/model/generated.h"
#include "library/properties/flash2w.h"
#include "library/properties/flash3.h"

namespace zq::test::flash {

// What the holder offers: everything, no X2 at all, or X1 over the first two components only.
enum class TwoLiquidOffer { All, NoX2, ShortX1 };

template <class Flash>
class TwoLiquidHolder : public zq::Generated<TwoLiquidHolder<Flash>, ZQ_GENERICMODEL> {
 public:
  explicit TwoLiquidHolder(TwoLiquidOffer offer = TwoLiquidOffer::All) : m_offer(offer) { this->Construct(); }
  static const char* ZQ_ContainerId() { return "Model TWO_LIQUID_HOLDER\tV8.8"; }

  void Members(zq::Registrar& r) {
    r.add(EFFTYPE, "EFFTYPE");
    r.add(HL1, "HL1");
    r.add(HL2, "HL2");
    r.add(HV, "HV");
    r.add(LF1, "LF1");
    r.add(LF2, "LF2");
    r.add(MWV, "MWV");
    r.add(P, "P");
    r.add(RHOV, "RHOV");
    r.add(T, "T");
    r.add(VF, "VF");
    r.add(X1, "X1");
    if (m_offer != TwoLiquidOffer::NoX2) r.add(X2, "X2");
    r.add(Y, "Y");
    r.add(FIRST_TWO, "FIRST_TWO");
    r.add(FLASH, "FLASH");
  }
  void Dims(zq::Dimensions& d) {
    FIRST_TWO.SetUserValue(ZQ_StrSetValue("A\"B\""));
    if (m_offer == TwoLiquidOffer::ShortX1)
      d.over(X1, FIRST_TWO);
    else
      d.over(X1, *this->ComponentList());
    d.over(X2, *this->ComponentList());
    d.over(Y, *this->ComponentList());
  }

  ZQ_EFFICTYPE EFFTYPE{true};
  ZQ_ENTH_MOL_LIQ HL1{true};
  ZQ_ENTH_MOL_LIQ HL2{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_LIQFRACTION LF1{true};
  ZQ_LIQFRACTION LF2{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_PRESSURE P{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_TEMPERATURE T{true};
  ZQ_VAPFRACTION VF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X1;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X2;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_STRINGSET FIRST_TWO{true};
  Flash FLASH{true};

 private:
  TwoLiquidOffer m_offer;
};

using Flash3Holder = TwoLiquidHolder<ZQ_PROPS_FLASH3_EXT>;
using Flash2WHolder = TwoLiquidHolder<ZQ_PROPS_FLASH2W_EXT>;

}  // namespace zq::test::flash
