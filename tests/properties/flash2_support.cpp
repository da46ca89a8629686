/*
 * Helpers for the flash tests set option properties by name, run a model through the host driver,
 * and turn its journal statements, emissions and equation lines into strings the tests compare.
 * Journal readers take a mark from JournalMark before the action, so only later entries are read.
 * ExpectProcedureRowsMatchDifferences evaluates the procedure calls twice, settling identifier
 * outputs first. It then compares each row entry with a central difference, moving one input at a
 * time. The last two helpers check the names and groups a run declares, and that a failing base
 * result declares nothing.
 */
#include "tests/properties/flash2_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "host/framework/expression.h"
#include "library/procedures/frame/procedure_frame.h"
#include "tests/support/listing.h"
#include "tests/support/zqhost.h"

namespace zq::test::flash {

// Each option is looked up on the model first, then on the holder. A failed ASSERT returns from
// SetOptions only, leaving the later options unset.
void SetOptions(ZQ_ModelType& model, const Options& options, ZQ_ModelType* holder) {
  for (const auto& [name, value] : options) {
    auto* option = dynamic_cast<ZQ_VarParamProp*>(model.FindProperty(name.c_str()));
    if (option == nullptr && holder != nullptr)
      option = dynamic_cast<ZQ_VarParamProp*>(holder->FindProperty(name.c_str()));
    ASSERT_NE(option, nullptr) << name;
    option->SetUserValue(WJValue(value.c_str()));
  }
}

// "Comp_constraint*2" gives two entries; a name without a star gives itself once. A suffix atoi
// reads as 0 adds nothing.
std::vector<std::string> Expand(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const std::string& name : names) {
    const std::size_t star = name.find('*');
    const int times = star == std::string::npos ? 1 : std::atoi(name.c_str() + star + 1);
    for (int i = 0; i < times; ++i) out.push_back(name.substr(0, star));
  }
  return out;
}

std::vector<std::string> EmittedNames(ZQ_ModelType& model) {
  std::vector<std::string> names;
  // Keeps the text before '@' of each equation line; a line with no '@' is kept whole.
  for (const std::string& line : zq::test::Equations(model)) names.push_back(line.substr(0, line.find('@')));
  return names;
}

std::vector<int> Keys(const ZQ_ModelType& model, const std::string& name) {
  std::vector<int> keys;
  for (const auto& e : model.Emissions())
    if (auto* p = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure); p != nullptr && e.name == name)
      keys.push_back(p->CallSiteId());
  return keys;
}

// Consecutive emissions of one procedure give one site. A procedure that recurs after another one
// is listed again.
std::vector<std::string> Sites(const ZQ_ModelType& model) {
  std::vector<std::string> sites;
  const ZQ_ProcedureType* last = nullptr;
  for (const auto& e : model.Emissions()) {
    auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure);
    if (equation == nullptr || equation->Procedure() == last) continue;
    last = equation->Procedure();
    sites.push_back(e.name + ": " + zq::test::SiteText(*equation, false));
  }
  return sites;
}

std::vector<std::string> SitesUnder(ZQ_ModelType& holder, ZQ_ModelType& flash, const Options& options) {
  SetOptions(flash, options, &holder);
  zq::host::Driver driver;
  // Runs the holder, not the flash, so the flash is declared as part of its holder. An EXPECT
  // still returns the sites on failure.
  EXPECT_GE(driver.Run(holder).jacPattern, 0);
  return Sites(flash);
}

std::vector<int> EmittedGroups(ZQ_ModelType& model, int groupBase) {
  std::vector<int> groups;
  for (const std::string& line : zq::test::Equations(model))
    groups.push_back(std::atoi(line.c_str() + line.find('@') + 1) - groupBase);
  return groups;
}

std::vector<std::string> Trees(const ZQ_ModelType& model, const std::string& name) {
  std::vector<std::string> trees;
  for (const auto& e : model.Emissions())
    if (e.name == name) trees.push_back(zq::host::RenderInfix(e.tokens));
  return trees;
}

std::string Tree(const ZQ_ModelType& model, const std::string& name) {
  const std::vector<std::string> trees = Trees(model, name);
  // Returns "(none)" when nothing has that name, otherwise the first tree.
  return trees.empty() ? "(none)" : trees.front();
}

std::vector<std::string> Statements(std::size_t mark) {
  std::vector<std::string> out;
  for (const std::string& line : zq::test::Statements(mark)) {
    const std::size_t from = line.find(' ') + 1;  // after "stmt"
    // "stmt 14 T.LOWER := …" yields "14 T.LOWER".
    out.push_back(line.substr(from, line.find(" := ") - from));
  }
  return out;
}

namespace {

bool Evaluate(ZQ_ModelType& model, std::vector<zq::host::ProcedureCallValues>* calls) {
  std::string error;
  const bool ok = zq::host::EvaluateProcedureCalls(model, calls, &error);
  // Fails the test with the host's error text but still returns the result, so callers can stop
  // early.
  EXPECT_TRUE(ok) << error;
  return ok;
}

bool IsIdentifier(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  // Compares the first four characters of the last segment, so "FLASH.DSID" is an identifier.
  return path.compare(dot == std::string::npos ? 0 : dot + 1, 4, "DSID") == 0;
}

}  // namespace

void ExpectProcedureRowsMatchDifferences(ZQ_ModelType& model, ZQ_ModelType* root) {
  // Terms outside the model are named by their path from the top ("/T").
  auto find = [&](const std::string& path) {
    // A slash means the path is taken from root without the slash; with no root, it is taken from
    // the model.
    const bool outside = !path.empty() && path[0] == '/';
    ZQ_ModelType& from = outside && root != nullptr ? *root : model;
    return dynamic_cast<ZQ_VarParam*>(zq::host::FindPath(from, outside ? path.substr(1) : path));
  };
  std::vector<zq::host::ProcedureCallValues> calls;
  if (!Evaluate(model, &calls)) return;
  // A fit answers with the number of the coefficient set it made; the solver would take it, so the
  // identifiers are settled first (the sets live as long as the process, so a default number may name
  // another test's set).
  for (const auto& call : calls)
    for (const auto& eq : call.equations)
      if (!eq.row.empty() && IsIdentifier(eq.row[0].first))
        if (auto* id = find(eq.row[0].first)) id->SetCurrentValue(id->Real() - eq.residual);
  // The second evaluation overwrites calls, so every check below sees the settled identifiers.
  if (!Evaluate(model, &calls)) return;
  for (std::size_t c = 0; c < calls.size(); ++c) {
    EXPECT_EQ(calls[c].residualsResult, 0) << calls[c].routine;
    EXPECT_EQ(calls[c].jacobianResult, 0) << calls[c].routine;
    for (std::size_t e = 0; e < calls[c].equations.size(); ++e) {
      const auto& eq = calls[c].equations[e];
      const std::string what = eq.name + eq.label;
      EXPECT_TRUE(std::isfinite(eq.residual)) << what;
      // A fit's output names a coefficient set: it has no neighbourhood to differentiate in, and
      // neither has an identifier among the inputs.
      if (eq.row.empty() || IsIdentifier(eq.row[0].first)) continue;
      // The first entry is the output's own 1; then one entry per solver input.
      for (std::size_t k = 1; k < eq.row.size(); ++k) {
        const auto& [path, entry] = eq.row[k];
        EXPECT_TRUE(std::isfinite(entry)) << what << " " << path;
        if (IsIdentifier(path)) continue;
        auto* input = find(path);
        ASSERT_NE(input, nullptr) << path;
        // The step scales with the input: x0 of 300 gives h of 3e-4, and x0 of 0.2 gives 1e-6.
        const double x0 = input->Real(), h = 1e-6 * std::max(1.0, std::fabs(x0));
        double side[2];
        for (int s = 0; s < 2; ++s) {
          input->SetCurrentValue(s == 0 ? x0 + h : x0 - h);
          std::vector<zq::host::ProcedureCallValues> moved;
          if (!Evaluate(model, &moved)) return;
          // Reads the same call and equation index, relying on each evaluation listing them in one
          // order.
          side[s] = moved[c].equations[e].residual;
        }
        // Restored before the next input, so each difference is taken at the base point.
        input->SetCurrentValue(x0);
        const double difference = (side[0] - side[1]) / (2 * h);
        // The tolerance is 1e-5 relative, with a floor of 1e-5 absolute for small differences.
        EXPECT_NEAR(entry, difference, 1e-5 * std::max(1.0, std::fabs(difference))) << what << " in " << path;
      }
    }
  }
}

void ExpectTheBlocksDeclared(ZQ_ModelType& flash, const std::vector<std::string>& head, const BlockCase& c) {
  SetOptions(flash, c.options);
  zq::host::Driver driver;
  const zq::host::DriveResult r = driver.Run(flash);
  std::vector<std::string> expected = head;
  const std::vector<std::string> block = Expand(c.flashBlock);
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(EmittedNames(flash), expected);
  // With a three-name head, the head gets groups 1, 2 and 3, and every block equation gets 4.
  const int flashGroup = static_cast<int>(head.size()) + 1;
  std::vector<int> groups(expected.size(), flashGroup);
  for (int g = 1; g < flashGroup; ++g) groups[static_cast<std::size_t>(g - 1)] = g;
  EXPECT_EQ(EmittedGroups(flash, r.groupBase), groups);
  EXPECT_EQ(r.setUpEquations, static_cast<int>(expected.size()));
  zq::test::ExpectWalksAgree(flash);
}

void ExpectANegativeBaseResultDeclaresNothing(ZQ_ModelType& model) {
  using zq::host::Call;
  auto& faults = zq::host::Flowsheet::Current().faults;
  faults.baseSetUpEquations = true;
  // The base SetUpEquations result of -3 must pass through with no groups, non-zeros or local
  // count declared.
  faults.setUpEquationsResult = -3;
  std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(model.SetUpEquations(), -3);
  EXPECT_TRUE(
      zq::test::Trace(mark, {Call::SetGroupLimits, Call::AddNonZero, Call::SetLocalEqnCount}).empty());

  faults.setUpEquationsResult = 0;
  // Resetting the result lets the set-up succeed, so the failing base pattern of -7 is reached and
  // must add no equation, op or term.
  ASSERT_GE(model.SetUpEquations(), 0);
  faults.baseJacPattern = true;
  faults.jacPatternResult = -7;
  mark = zq::test::JournalMark();
  EXPECT_EQ(zq::test::JacPattern(model), -7);
  EXPECT_TRUE(zq::test::Trace(mark, {Call::AddEquation, Call::AddOp, Call::AddTermVariable}).empty());
}

}  // namespace zq::test::flash
