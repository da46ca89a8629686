// Over the grid of the stream's options: both walks declare the same equations (or fail at the same
// site), every equation name keeps one group, and the grid reaches every name of the stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "tests/streams/material_stream_equations_support.h"
#include "tests/support/sample.h"

namespace {

using zq::test::Instance;
using zq::test::stream::Drive;
using zq::test::stream::Options;
using zq::test::stream::Outcome;

const char* const kPhases[] = {"Vapor-Liquid",       "Vapor-Only",       "Liquid-Only",
                               "Solid-Only",         "Liquid-FreeWater", "Vapor-Liquid-FreeWater",
                               "Vapor-Liquid-Liquid"};
const char* const kFlowBases[] = {"Mole", "Mass", "Volume", "StdVol"};
const char* const kCompBases[] = {"Mole-Frac", "Mass-Frac",   "StdVol-Frac", "Mole-Flow",
                                  "Mass-Flow", "StdVol-Flow", "Mole-Conc",   "Mass-Conc"};
const char* const kPassThrough[] = {"Normal", "Cut", "Tear_ForwardP", "Tear_ReverseP"};

// The group each name was handed over in; a name seen in two groups is reported.
void Record(const Outcome& run, std::map<std::string, int>& groups, const std::string& cell) {
  for (const auto& [name, k] : run.equations) {
    auto [at, fresh] = groups.emplace(name, k);
    EXPECT_TRUE(fresh || at->second == k)
        << cell << ": " << name << " in group " << k << " and " << at->second;
  }
}

std::string CellName(const Options& o) {
  std::string name;
  for (const char* t : {o.validPhases, o.flowBasis, o.compBasis, o.passThrough, o.trueComps})
    name += std::string(t != nullptr ? t : "-") + " ";
  name += o.inConnected ? "in " : "-- ";
  name += o.reverse ? "rev " : "--- ";
  name += o.solids ? "solids" : "";
  return name;
}

using Grid = std::tuple<const char*, bool, bool>;

class MaterialStreamWalks : public zq::test::HostTest, public ::testing::WithParamInterface<Grid> {};

// Every cell of flow basis x composition basis x pass-through x solids x true components, for one
// phase option, inlet connection and reverse flow.
TEST_P(MaterialStreamWalks, AgreeInEveryCell) {
  const auto& [phases, inConnected, reverse] = GetParam();
  // Water among the components: the free-water members need the component their WATERID names.
  zq::test::stream::UseLists({"A", "B", "Water"});
  std::map<std::string, int> groups;
  for (const char* flowBasis : kFlowBases)
    for (const char* compBasis : kCompBases)
      for (const char* passThrough : kPassThrough)
        for (bool solids : {false, true})
          for (const char* trueComps : {"No", "Yes"}) {
            Options o;
            o.validPhases = phases;
            o.flowBasis = flowBasis;
            o.compBasis = compBasis;
            o.passThrough = passThrough;
            o.trueComps = trueComps;
            o.inConnected = inConnected;
            o.reverse = reverse;
            o.solids = solids;
            if (!zq::test::CellWalked(CellName(o))) continue;
            zq::test::StartCell();
            Instance stream(MATERIALSTREAMFactory());
            zq::test::stream::Configure(*stream, o);
            const Outcome run = Drive(*stream, o);
            const std::string cell = CellName(o);
            EXPECT_TRUE(run.agree) << cell << ": " << run.why;
            EXPECT_GE(run.declared, 0) << cell;
            Record(run, groups, cell);
          }
}

INSTANTIATE_TEST_SUITE_P(Options, MaterialStreamWalks,
                         ::testing::Combine(::testing::ValuesIn(kPhases), ::testing::Bool(),
                                            ::testing::Bool()),
                         zq::test::GridName());

class MaterialStreamNames : public zq::test::HostTest {};

// The cells that reach every site between them: the grid's options with the less common ones (a plain
// connection, assays and blends, tears, an open outlet, an active sensor, a matched slip, the electrolyte
// flash, a free total) switched on in turn. With one component, one assay and one blend, every equation of
// a site has the site's own terms, so the program's non-zero points can be counted too.
TEST_F(MaterialStreamNames, EveryNameIsReachedInOneGroup) {
  zq::test::stream::UseLists({"A"});
  std::map<std::string, int> groups;
  std::map<std::string, int> points;  // the terms of each site, by name
  std::set<std::string> conditions;
  std::set<std::string> procedures;
  auto run = [&](const Options& o) {
    if (!zq::test::CellWalked(CellName(o))) return;
    zq::test::StartCell();
    Instance stream(MATERIALSTREAMFactory());
    zq::test::stream::Configure(*stream, o);
    const Outcome r = Drive(*stream, o);
    EXPECT_TRUE(r.agree) << CellName(o) << ": " << r.why;
    Record(r, groups, CellName(o));
    conditions.insert(r.conditions.begin(), r.conditions.end());
    procedures.insert(r.procedures.begin(), r.procedures.end());
    EXPECT_EQ(r.branches, 2 * static_cast<int>(r.conditions.size())) << CellName(o);
    for (std::size_t i = 0; i < r.equations.size(); ++i) {
      const std::string& name = r.equations[i].first;
      if (std::find(r.procedures.begin(), r.procedures.end(), name) != r.procedures.end()) continue;
      auto [at, fresh] = points.emplace(name, r.terms[i]);
      EXPECT_TRUE(fresh || at->second == r.terms[i]) << CellName(o) << ": " << name;
    }
  };
  for (const char* phases : kPhases)
    for (bool inConnected : {false, true})
      for (bool reverse : {false, true})
        for (const char* eflash : {"No", "Yes"})
          for (const char* trueComps : {"No", "Yes"}) {
            Options o;
            o.validPhases = phases;
            o.inConnected = inConnected;
            o.reverse = reverse;
            o.eflash = eflash;
            o.trueComps = trueComps;
            run(o);
          }
  for (const char* flowBasis : kFlowBases)
    for (const char* compBasis : kCompBases)
      for (bool inConnected : {false, true})
        for (bool reverse : {false, true})
          for (const char* trueComps : {"No", "Yes"})
            for (int total : {0, 1})
              for (bool assays : {false, true}) {
                Options o;
                o.flowBasis = flowBasis;
                o.compBasis = compBasis;
                o.inConnected = inConnected;
                o.passThrough = inConnected && total == 1 ? "Cut" : nullptr;
                o.reverse = reverse;
                o.trueComps = trueComps;
                o.totalFlowSpec = total;
                o.assays = assays;
                o.slipMatched = assays;
                o.fixedTotals = total == 0 && !assays;
                run(o);
              }
  for (const char* passThrough : kPassThrough)
    for (bool tear : {false, true}) {
      Options o;
      o.passThrough = passThrough;
      o.tear = tear;
      o.inConnected = true;
      run(o);
    }
  for (bool inConnected : {false, true}) {
    Options o;
    o.mixed = "No";
    o.inConnected = inConnected;
    run(o);
    o.mixed = nullptr;
    o.solids = true;
    run(o);
    o.solids = false;
    o.sensor = true;
    run(o);
  }

  if (!zq::test::EveryCellWalked()) return;
  for (int n = 1; n <= 373; ++n)
    EXPECT_EQ(groups.count("ZQ_Eqn" + std::to_string(n)), 1u) << "ZQ_Eqn" << n << " is never handed over";
  // Groups 1 to 143 hold one name each, the name of their number; the body, the vapour fraction and the
  // substreams follow in groups 144, 145 and 146.
  for (const auto& [name, k] : groups) {
    const int n = std::stoi(name.substr(6));
    const int expected = n <= 143 ? n : n <= 340 ? 144 : n == 341 ? 145 : 146;
    EXPECT_EQ(k, expected) << name;
  }
  EXPECT_EQ(conditions, (std::set<std::string>{"ZQ_If29", "ZQ_If31", "ZQ_If49", "ZQ_If50", "ZQ_If57",
                                               "ZQ_If67", "ZQ_If68", "ZQ_If139", "ZQ_If145"}));
  // Sixteen of the names are procedure calls; the other 357 are explicit equations.
  EXPECT_EQ(procedures, (std::set<std::string>{"ZQ_Eqn160", "ZQ_Eqn161", "ZQ_Eqn162", "ZQ_Eqn163",
                                               "ZQ_Eqn164", "ZQ_Eqn165", "ZQ_Eqn166", "ZQ_Eqn167",
                                               "ZQ_Eqn200", "ZQ_Eqn201", "ZQ_Eqn205", "ZQ_Eqn310",
                                               "ZQ_Eqn342", "ZQ_Eqn343", "ZQ_Eqn355", "ZQ_Eqn356"}));
  // The program's points: 357 sites with 916 non-zeros between them; each IF has its two branches.
  EXPECT_EQ(points.size(), 357u);
  int nonZeros = 0;
  for (const auto& [name, n] : points) nonZeros += n;
  EXPECT_EQ(nonZeros, 916);
}

}  // namespace
