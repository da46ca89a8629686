/*
 * Builds a chemistry for a test inside the current flowsheet. It first sets the flowsheet's
 * component list to the spec's component names and creates the structure through the C-linkage
 * factory. A Driver then sizes it. User values are then written in this order: the reaction sets,
 * then the component types, then, for each reaction, its coefficients, salt links, reactant and
 * product sets, type and status. The Driver's Assign call comes last, so the chemistry's
 * assignments see every value written before it.
 */
#include "tests/properties/chemistry_support.h"

#include "host/framework/flowsheet.h"

extern "C" ZQ_CHEMISTRY* CHEMISTRYFactory();

namespace zq::test {

ZQ_CHEMISTRY* MakeChemistry(const std::string& name, const ChemistrySpec& spec) {
  auto& flowsheet = zq::host::Flowsheet::Current();
  std::vector<std::string> names;
  for (const auto& [component, type] : spec.components) names.push_back(component);
  // The list is named "Default" when the spec names none. It is set before the structure is
  // created, so the chemistry is sized over these names.
  flowsheet.SetComponents(spec.list.empty() ? "Default" : spec.list, names);
  // If the factory's object is not a ZQ_CHEMISTRY, the dynamic_cast yields null and the function
  // returns nullptr.
  auto* chem = dynamic_cast<ZQ_CHEMISTRY*>(
      flowsheet.CreateStructure(name, [] { return static_cast<ZQ_Type*>(CHEMISTRYFactory()); }));
  if (chem == nullptr) return nullptr;
  if (!spec.list.empty()) chem->ComponentList().SetUserValue(WJValue(spec.list.c_str()));
  zq::host::Driver driver;
  driver.SetDims(*chem);

  ZQ_IntSetValue all, salts;
  for (const auto& r : spec.reactions) {
    all += r.number;
    // The comparison is exact here, so a type such as "sALT" does not put its number into NSRXN.
    // For example, reaction 1 "Salt" and reaction 2 "Equil" give NRXN {1, 2} and NSRXN {1}.
    if (std::string(r.type) == "Salt") salts += r.number;
  }
  chem->NRXN.SetUserValue(all);
  chem->NSRXN.SetUserValue(salts);
  // Returns the empty string for a component the spec does not list, such as "Z".
  auto typeOf = [&](const std::string& component) -> std::string {
    for (const auto& [c, type] : spec.components)
      if (c == component) return type;
    return "";
  };
  for (const auto& [component, type] : spec.components)
    if (auto* e = chem->CTYPE.find(component.c_str())) e->SetUserValue(WJValue(type.c_str()));
  for (const auto& r : spec.reactions) {
    // A zero coefficient puts its component in neither set, though it still reaches STOIC.
    ZQ_StrSetValue reactants(nullptr), products(nullptr);
    for (const auto& [component, nu] : r.stoich) {
      if (nu < 0) reactants += component.c_str();
      if (nu > 0) products += component.c_str();
      if (auto* e = chem->STOIC.find(r.number, component.c_str())) e->SetUserValue(WJValue(nu));
      // For example, NaCl at -1 in salt reaction 1 gives CSALT(NaCl) = 1.
      if (std::string(r.type) == "Salt" && nu < 0 && typeOf(component) == "Salt")
        if (auto* e = chem->CSALT.find(component.c_str())) e->SetUserValue(WJValue(r.number));
    }
    if (auto* e = chem->REAC.find(r.number)) e->SetUserValue(reactants);
    if (auto* e = chem->PROD.find(r.number)) e->SetUserValue(products);
    if (auto* e = chem->RXN_TYPE.find(r.number)) e->SetUserValue(WJValue(r.type));
    if (auto* e = chem->RXN_STATUS.find(r.number)) e->SetUserValue(WJValue(r.status));
  }
  driver.Assign(*chem, nullptr, nullptr);
  return chem;
}

}  // namespace zq::test
