// What the tests of the two-liquid splits share: their fixture, the names they use of the flash tests'
// support, and a model that holds an external-state split (liquid-liquid or liquid-free-water) on its own
// liquid state, as an enclosing model holds it.
#pragma once
#include "library/model/generated.h"
#include "library/properties/lle.h"
#include "library/properties/lwe.h"
#include "tests/properties/flash2_support.h"
#include "tests/support/zqhost.h"

namespace zq::test::lle {

// What the holder offers: everything, or no liquid-2 composition.
enum class Offer { All, NoX2 };

template <class Split>
class LiquidsHolder : public zq::Generated<LiquidsHolder<Split>, ZQ_GENERICMODEL> {
 public:
  explicit LiquidsHolder(Offer offer = Offer::All) : m_offer(offer) { this->Construct(); }
  static const char* ZQ_ContainerId() { return "Model LIQUIDS_HOLDER\tV8.8"; }

  void Members(zq::Registrar& r) {
    r.add(HL1, "HL1");
    r.add(HL2, "HL2");
    r.add(LF1, "LF1");
    r.add(LF2, "LF2");
    r.add(P, "P");
    r.add(T, "T");
    r.add(X1, "X1");
    if (m_offer != Offer::NoX2) r.add(X2, "X2");
    r.add(SPLIT, "SPLIT");
  }
  void Dims(zq::Dimensions& d) {
    d.over(X1, *this->ComponentList());
    d.over(X2, *this->ComponentList());
  }

  ZQ_ENTH_MOL_LIQ HL1{true};
  ZQ_ENTH_MOL_LIQ HL2{true};
  ZQ_FRACTION LF1{true};
  ZQ_FRACTION LF2{true};
  ZQ_PRESSURE P{true};
  ZQ_TEMPERATURE T{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X1;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X2;
  Split SPLIT{true};

 private:
  Offer m_offer;
};

// The names of the properties `model` registered, in order.
inline std::vector<std::string> Registered(const ZQ_ModelType& model) {
  std::vector<std::string> names = zq::test::PropertyNames(model);
  return names;
}

// Each procedure call once, as its first equation was handed over: "label@group routine mode M list flag F
// key" (the group relative to `groupBase`, "nolist" for an object without a component list).
inline std::vector<std::string> Sites(ZQ_ModelType& model, int groupBase) {
  std::vector<std::string> out;
  std::string last;
  for (const zq::host::Emitted& e : model.Emissions()) {
    auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure);
    if (equation == nullptr || equation->Procedure() == nullptr) continue;
    ZQ_ProcedureType* p = equation->Procedure();
    const std::string line =
        e.name + "@" + std::to_string(e.group - groupBase) + " " + p->ProcedureName() + " mode " +
        std::to_string(p->Mode()) + (p->ComponentListName() != nullptr ? " list" : " nolist") + " flag " +
        std::to_string(equation->ProcEquationFlag()) + " " + std::to_string(equation->CallSiteId());
    if (line != last) out.push_back(line);
    last = line;
  }
  return out;
}

using LleHolder = LiquidsHolder<ZQ_PROPS_LLE_EXT>;
using LweHolder = LiquidsHolder<ZQ_PROPS_LWE_EXT>;

using flash::EmittedGroups;
using flash::EmittedNames;
using flash::Expand;
using flash::Options;
using flash::SetOptions;
using flash::Tree;
using zq::host::Call;
using zq::test::Instance;

// A fresh host whose default list carries the polymer segments the splits read. A split with a free-water
// phase has the water the user's WATERID names: `water` unless a test names another (null for none).
class SplitTest : public PropertyTest {
 protected:
  explicit SplitTest(const char* water = nullptr) : m_defaultWater(water), m_water(water) {}

  void UseComponents(const std::vector<std::string>& components) {
    UseComponents(components, m_defaultWater);
  }
  void UseComponents(const std::vector<std::string>& components, const char* water) {
    zq::test::UseComponents(components);
    m_water = water;
  }
  // Drives `model` (held by `root`, when given) with the user's options; the water's global exists once
  // the split is sized, and is named then.
  zq::host::DriveResult Drive(ZQ_ModelType& model, const Options& options, ZQ_ModelType* root = nullptr) {
    SetOptions(model, options);
    zq::host::Driver driver;
    ZQ_ModelType& top = root != nullptr ? *root : model;
    if (m_water != nullptr) {
      driver.SetDims(top);
      SetGlobal("WATERID", WJValue(m_water));
    }
    return driver.Run(top);
  }

  // The procedure sites of `split` driven with `options`, and of the external-state split in `holder`
  // driven with them: each of `sites` is a site's line, the key the plain split gives it and the key the
  // external one gives it.
  template <class Holder>
  void ExpectSitesAndKeys(ZQ_ModelType& split, Holder& holder, const Options& options,
                          const std::vector<std::string>& sites) {
    std::vector<std::string> plain, external;
    for (const std::string& s : sites) {
      const std::size_t second = s.rfind(' ');
      plain.push_back(s.substr(0, second));
      external.push_back(s.substr(0, s.rfind(' ', second - 1)) + s.substr(second));
    }
    const zq::host::DriveResult result = Drive(split, options);
    EXPECT_EQ(Sites(split, result.groupBase), plain);
    Drive(holder.SPLIT, options, &holder);
    EXPECT_EQ(Sites(holder.SPLIT, holder.SPLIT.GroupBase()), external);
  }

 private:
  const char* m_defaultWater;
  const char* m_water;
};

}  // namespace zq::test::lle
