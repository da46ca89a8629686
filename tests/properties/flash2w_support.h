// What the tests of the free-water flash submodels share: component lists with the water in each place, and
// a model that holds the external-state flash on its own state.
#pragma once
#include <string>
#include <vector>

#include "library/model/generated.h"
#include "library/properties/flash2w.h"
#include "tests/properties/flash2_support.h"

namespace zq::test::flash {

// Components, with two polymer segments on the list.
inline void UseComponents(const std::vector<std::string>& components) {
  auto& flowsheet = zq::host::Flowsheet::Current();
  flowsheet.SetComponents("Default", components);
  flowsheet.DefaultList().OptionArray()("SEGMENTS").Set(ZQ_StrSetValue("S1\"S2\""));
}

// What the holder offers: everything, or no X2 at all.
enum class WaterOffer { All, NoX2 };

// A model that holds the free-water flash on its own state, as an enclosing model holds it.
class Flash2WHolder : public zq::Generated<Flash2WHolder, ZQ_GENERICMODEL> {
 public:
  explicit Flash2WHolder(WaterOffer offer = WaterOffer::All) : m_offer(offer) { Construct(); }
  static const char* ZQ_ContainerId() { return "Model FLASH2W_HOLDER\tV8.8"; }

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
    if (m_offer != WaterOffer::NoX2) r.add(X2, "X2");
    r.add(Y, "Y");
    r.add(FLASH, "FLASH");
  }
  void Dims(zq::Dimensions& d) {
    d.over(X1, *ComponentList());
    d.over(X2, *ComponentList());
    d.over(Y, *ComponentList());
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
  ZQ_PROPS_FLASH2W_EXT FLASH{true};

 private:
  WaterOffer m_offer;
};

}  // namespace zq::test::flash
