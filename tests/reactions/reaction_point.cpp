/*
 * Provides shared fixtures and readers for the reaction tests. ReactionTest::SetUp creates the
 * "KVX" configuration structure in the current flowsheet. Configure then turns a component list,
 * reaction specs and concentration types into property paths and values, and assigns them over
 * repeated sizing rounds until every path exists. Drive runs a root model and reports where its
 * own journal lines begin. Handed, EquationNames and Residuals read back what a model has emitted,
 * so they are only meaningful after a drive or a SetUpEquations call.
 */
#include "tests/reactions/reaction_point.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "host/framework/journal.h"

extern "C" ZQ_KVXRXNCFG* KVXRXNCFGFactory();

namespace zq::test {

// The flowsheet creates the structure through the factory. If the result is not a ZQ_KVXRXNCFG,
// the dynamic_cast yields null and the assertion ends SetUp.
void ReactionTest::SetUp() {
  HostTest::SetUp();
  cfg = dynamic_cast<ZQ_KVXRXNCFG*>(zq::host::Flowsheet::Current().CreateStructure(
      "KVX", [] { return static_cast<ZQ_Type*>(KVXRXNCFGFactory()); }));
  ASSERT_NE(cfg, nullptr);
}

void ReactionTest::TearDown() {
  cfg = nullptr;  // the flowsheet owns it
  HostTest::TearDown();
}

void ReactionTest::Configure(const std::vector<std::string>& components,
                             const std::vector<ReactionSpec>& reactions,
                             const std::vector<std::pair<std::string, std::string>>& concentrationTypes,
                             std::vector<Setting> settings) {
  zq::host::Flowsheet::Current().SetComponents("Default", components);
  // This builds a string-set value from a list of names, for example {"A","B"} for REACTANTS.
  auto set = [](std::vector<std::string> members) {
    ZQ_StrSetValue value(nullptr);
    for (const auto& m : members) value += m.c_str();
    return WJValue(value);
  };
  // The COEF settings are collected separately and appended after the ACTIVERXN sets. Any setting
  // whose element does not exist yet is simply retried in a later round.
  std::vector<Setting> given, coefficients;
  std::map<std::string, std::vector<std::string>> takesPart;  // per stoichiometry element, its reactions
  std::vector<std::string> names, classes;
  for (const auto& r : reactions) {
    names.push_back(r.name);
    bool known = false;
    // Classes are deduplicated in order of first appearance. For reactions of class x, y, x,
    // classes becomes {x, y}, and the third reaction gets class number 1.
    for (const auto& c : classes) known = known || c == r.rxnclass;
    if (!known) classes.push_back(r.rxnclass);
  }
  given.push_back({"RXNSET", set(names)});
  given.push_back({"NCLS", WJValue(static_cast<int>(classes.size()))});
  given.push_back({"NCONCTYPE", WJValue(static_cast<int>(concentrationTypes.size()))});
  for (std::size_t j = 0; j < classes.size(); ++j)
    given.push_back({"ACTIVECLS(" + std::to_string(j + 1) + ")", WJValue(classes[j].c_str())});
  for (std::size_t i = 0; i < concentrationTypes.size(); ++i) {
    // For {"Vapor", "Partial pressure"} at i = 0, this gives ACTIVECONCTYPE(1,1) = "Vapor" and
    // ACTIVECONCTYPE(1,2) = "Partial pressure". Every index is 1-based.
    const std::string at = "ACTIVECONCTYPE(" + std::to_string(i + 1) + ",";
    given.push_back({at + "1)", WJValue(concentrationTypes[i].first.c_str())});
    given.push_back({at + "2)", WJValue(concentrationTypes[i].second.c_str())});
  }
  for (std::size_t k = 0; k < reactions.size(); ++k) {
    const ReactionSpec& r = reactions[k];
    int j = 0;
    while (classes[j] != r.rxnclass) ++j;
    given.push_back({"RXNLIST(" + std::to_string(k + 1) + ")", WJValue(r.name.c_str())});
    given.push_back({"RXNCLS(" + r.name + ",1)", WJValue(j + 1)});
    given.push_back({"RXNCLS(" + r.name + ",2)", WJValue(1)});
    const std::string p = "RXNPARAM(" + r.name + ").";
    given.push_back({p + "PHASE", WJValue(r.phase.c_str())});
    std::vector<std::string> reactants, products, active;
    // A negative coefficient makes a reactant, and zero or a positive one makes a product. For
    // example, A -1, B -1, C 1 gives reactants {A, B} and products {C}.
    for (const auto& [c, nu] : r.stoich) (nu < 0 ? reactants : products).push_back(c);
    for (const auto& [c, e] : r.exponents) active.push_back(c);
    given.push_back({p + "REACTANTS", set(reactants)});
    given.push_back({p + "PRODUCTS", set(products)});
    given.push_back({p + "ACTIVECOMPS", set(active)});
    for (const auto& [c, e] : r.exponents) given.push_back({p + "EXPONENT(" + c + ")", WJValue(e)});
    for (const auto& [c, nu] : r.stoich) {
      // The stoichiometry exists for the components of the list only.
      if (std::find(components.begin(), components.end(), c) == components.end()) continue;
      // Entries are keyed by phase and component, so reactions that share both end up in one
      // ACTIVERXN set.
      const std::string at = "CSTOICH(" + r.phase + "," + c + ").";
      takesPart[at].push_back(r.name);
      coefficients.push_back({at + "COEF(" + r.name + ")", WJValue(nu)});
    }
  }
  // takesPart is a std::map, so these sets are given in sorted path order.
  for (const auto& [at, names] : takesPart) given.push_back({at + "ACTIVERXN", set(names)});
  for (auto& c : coefficients) given.push_back(std::move(c));
  for (auto& s : settings) given.push_back(std::move(s));

  // Each value once its property exists: the host sizes the arrays over what is given and runs the
  // defaults, which create the elements the next values reach.
  zq::host::Driver driver;
  // Each round sizes the arrays and runs the defaults, then sets every value whose path now
  // resolves and defers the rest. The limit of 16 rounds stops a path that never appears from
  // looping forever.
  for (int round = 0; round < 16 && !given.empty(); ++round) {
    driver.SetDims(*cfg);
    std::string error;
    driver.Assign(*cfg, nullptr, &error);
    // Because this is an ASSERT inside a void function, a failure returns from Configure at once,
    // leaving the remaining values unassigned.
    ASSERT_EQ(error, "");
    std::vector<Setting> later;
    for (auto& s : given) {
      auto* target = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*cfg, s.path));
      if (target == nullptr)
        later.push_back(std::move(s));
      else
        target->SetUserValue(s.value);
    }
    given = std::move(later);
  }
  for (const auto& s : given) ADD_FAILURE() << "the configuration has no " << s.path;
  // One last pass sizes and defaults again over the values given in the final round, and its error
  // output is not checked.
  driver.SetDims(*cfg);
  driver.Assign(*cfg, nullptr, nullptr);
}

// If no rounds are recorded, the mark falls back to the journal position taken before the run.
zq::host::DriveResult ReactionTest::Drive(ZQ_ModelType& root, std::size_t* mark) {
  zq::host::Driver driver;
  const std::size_t before = JournalMark();
  zq::host::DriveResult result = driver.Run(root);
  // The configuration is set up first; the root's own statements start with its first round.
  if (mark != nullptr) *mark = result.roundStarts.empty() ? before : result.roundStarts.front();
  return result;
}

// This renders each emission as one line. An equation backed by a procedure reads "name:
// procedure" instead of its tokens, and each conditional becomes a bare "|".
Lines Handed(const ZQ_ModelType& model) {
  Lines lines;
  for (const auto& item : model.Emissions()) {
    switch (item.kind) {
      case zq::host::Emitted::Equation:
        lines.push_back(
            item.name + ": " +
            (item.procedure != nullptr ? std::string("procedure") : zq::host::RenderInfix(item.tokens)));
        break;
      case zq::host::Emitted::Condition:
        lines.push_back(item.name + ": " + zq::host::RenderInfix(item.tokens));
        break;
      case zq::host::Emitted::Conditional:
        lines.push_back("|");
        break;
    }
  }
  return lines;
}

// Only equations are listed here; conditions and conditionals are skipped.
Lines EquationNames(const ZQ_ModelType& model) {
  Lines names;
  for (const auto& item : model.Emissions())
    if (item.kind == zq::host::Emitted::Equation) names.push_back(item.name);
  return names;
}

// This uses EXPECT rather than ASSERT, so a failed evaluation is reported but the residuals
// gathered so far are still returned, as name and value pairs in order.
std::vector<std::pair<std::string, double>> Residuals(const ZQ_ModelType& model) {
  std::vector<zq::host::Residual> residuals;
  std::string error;
  EXPECT_TRUE(zq::host::EvaluateResiduals(model.Emissions(), &residuals, &error)) << error;
  std::vector<std::pair<std::string, double>> out;
  for (const auto& r : residuals) out.emplace_back(r.name, r.value);
  return out;
}

}  // namespace zq::test
