// The concentration converters: each basis of the mole-fraction converter with its procedure, run-time
// condition and trees, and the copying of each concentration type's phase state into its converter.
#include "library/reactions/concentration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reactions/reaction_point.h"
#include "tests/reactions/statement_rows.h"
#include "tests/support/case_name.h"

namespace {

using zq::test::Lines;
using zq::test::ReactionPoint;

// Tests the concentration converters: ZQ_MF2CONC turns a phase composition into concentrations on
// the chosen basis, and ZQ_CALCCONC copies each concentration type's phase density, composition
// and molar weight into that type's converter. Point<Sub> owns a reference-counted ReactionPoint
// configured as KVX and exposes its SUB submodel. A test configures the reactions, sets CBASIS and
// PHASE, calls Drive, and then reads equation names, handed lines, statement rows or residuals.
// Basis and phase texts match without regard to case, and an unknown basis, or a molal basis
// without water, declares nothing.
template <class Sub>
struct Point {
  ReactionPoint<Sub>* object = new ReactionPoint<Sub>();
  Point() {
    object->AddRef();
    object->IRXNCFG.SetUserValue(WJValue("KVX"));
  }
  ~Point() { object->Release(); }
  ReactionPoint<Sub>* operator->() const { return object; }
  // The converter or feeder under test, from which the handed lines, equation names and residuals
  // are read.
  Sub& sub() const { return object->SUB; }
};

class Converter : public zq::test::ReactionTest {
 protected:
  // One reaction A -> B in the vapour, one concentration type, over `components`.
  void Over(const std::vector<std::string>& components) {
    Configure(components, {{.name = "R1", .stoich = {{"A", -1}, {"B", 1}}, .exponents = {{"A", 1}}}},
              {{"Vapor", "Mole fraction"}});
  }
  // Configures over `components`, drives one converter with the given basis and phase, and returns
  // its equation names in order. A driving error fails the calling test, but the names are still
  // returned.
  Lines Converted(const std::vector<std::string>& components, const char* basis, const char* phase) {
    Over(components);
    Point<ZQ_MF2CONC> point;
    point.sub().CBASIS.SetUserValue(WJValue(basis));
    point.sub().PHASE.SetUserValue(WJValue(phase));
    const auto result = Drive(*point.object);
    EXPECT_EQ(result.error, "");
    return zq::test::EquationNames(point.sub());
  }
};

struct BasisCase {
  const char* basis;
  const char* phase;
  bool water;
  Lines names;  // for the components A and Water (or A and B without water)
};
void PrintTo(const BasisCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "basis", c.basis, "phase", c.phase, "water", c.water, "names", c.names);
}

class ConverterBases : public Converter, public ::testing::WithParamInterface<BasisCase> {};

TEST_P(ConverterBases, DeclareTheirEquationsAfterTheirProcedure) {
  const BasisCase& c = GetParam();
  // Water sits between A and B, so with water each per-component equation appears three times.
  const std::vector<std::string> comps =
      c.water ? std::vector<std::string>{"A", "Water", "B"} : std::vector<std::string>{"A", "B"};
  EXPECT_EQ(Converted(comps, c.basis, c.phase), c.names) << c.basis << " / " << c.phase;
}

// Repeats a group of names n times in order: Times({x, y}, 3) gives x y x y x y.
Lines Times(std::initializer_list<const char*> names, int n) {
  Lines out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), names.begin(), names.end());
  return out;
}
// Appends b after a, for bases that declare one per-component block after another.
Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Where a basis has a procedure, that procedure's per-component equations come first, for example
// ZQ_Eqn8 for Mole gamma, followed by the basis's own equations. Molality and Molal gamma name two
// equations per component, one for each branch on the water fraction.
INSTANTIATE_TEST_SUITE_P(
    EachBasis, ConverterBases,
    ::testing::Values(
        BasisCase{"Mole fraction", "Vapor", true, Times({"ZQ_Eqn1"}, 3)},
        BasisCase{"mole FRACTION", "Vapor", true, Times({"ZQ_Eqn1"}, 3)},
        BasisCase{"Mass fraction", "Vapor", true, Times({"ZQ_Eqn2"}, 3)},
        BasisCase{"Molarity", "Liquid1", true, Times({"ZQ_Eqn3"}, 3)},
        BasisCase{"Molality", "Liquid1", true, Times({"ZQ_Eqn4", "ZQ_Eqn5"}, 3)},
        BasisCase{"Molality", "Liquid1", false, {}},
        BasisCase{"Partial pressure", "Vapor", true, Times({"ZQ_Eqn6"}, 3)},
        BasisCase{"Mass concentration", "Vapor", true, Times({"ZQ_Eqn7"}, 3)},
        BasisCase{"Mole gamma", "Liquid1", true, Join(Times({"ZQ_Eqn8"}, 3), Times({"ZQ_Eqn9"}, 3))},
        BasisCase{"Molal gamma", "Liquid1", true,
                  Join(Times({"ZQ_Eqn10"}, 3), Times({"ZQ_Eqn11", "ZQ_Eqn12"}, 3))},
        BasisCase{"Molal gamma", "Liquid1", false, {}},
        BasisCase{"Fugacity", "Vapor", true, Join(Times({"ZQ_Eqn13"}, 3), Times({"ZQ_Eqn14"}, 3))},
        BasisCase{"Fugacity", "vapor", true, Join(Times({"ZQ_Eqn13"}, 3), Times({"ZQ_Eqn14"}, 3))},
        BasisCase{"Fugacity", "Liquid1", true, Join(Times({"ZQ_Eqn15"}, 3), Times({"ZQ_Eqn16"}, 3))},
        BasisCase{"Activity", "Vapor", true, Join(Times({"ZQ_Eqn17"}, 3), Times({"ZQ_Eqn18"}, 3))},
        BasisCase{"Activity", "Liquid2", true, Join(Times({"ZQ_Eqn19"}, 3), Times({"ZQ_Eqn20"}, 3))},
        BasisCase{"Bogus", "Vapor", true, {}}),
    zq::test::NameBy([](const BasisCase& c) {
      return zq::test::NameOf(c.basis, c.phase, c.water ? "Water" : "NoWater");
    }));

TEST_F(Converter, WritesEachBasisAsItsTree) {
  struct Tree {
    const char* basis;
    const char* phase;
    const char* first;  // the lines handed over for component A (the procedure's equations excluded)
  };
  // The first line handed for component A on each basis, once procedure lines are removed. Partial
  // pressure and fugacity scale /P by BAR_TO_N_M2, while activity divides by P_REF instead.
  const std::vector<Tree> trees = {
      {"Mole fraction", "Vapor", "ZQ_Eqn1: CONC(A) - Z(A)"},
      {"Mass fraction", "Vapor", "ZQ_Eqn2: CONC(A) - Z(A) * /IRXNCFGMODEL(1).MWS(A) / MW"},
      {"Molarity", "Vapor", "ZQ_Eqn3: CONC(A) - Z(A) * RHO"},
      {"Partial pressure", "Vapor", "ZQ_Eqn6: CONC(A) - Z(A) * /P * BAR_TO_N_M2"},
      {"Mass concentration", "Vapor", "ZQ_Eqn7: CONC(A) - Z(A) * RHO * /IRXNCFGMODEL(1).MWS(A)"},
      {"Mole gamma", "Liquid1", "ZQ_Eqn9: CONC(A) - Z(A) * GAMMA(A)"},
      {"Fugacity", "Vapor", "ZQ_Eqn14: CONC(A) - FUGA_COEFF_VAP(A) * /P * (Z(A) * BAR_TO_N_M2)"},
      {"Fugacity", "Liquid1", "ZQ_Eqn16: CONC(A) - FUGA_COEFF_LIQ(A) * Z(A) * (/P * BAR_TO_N_M2)"},
      {"Activity", "Vapor", "ZQ_Eqn18: CONC(A) - FUGA_COEFF_VAP(A) * /P * Z(A) / P_REF"},
      {"Activity", "Liquid1", "ZQ_Eqn20: CONC(A) - FUGA_COEFF_LIQ(A) * Z(A) * /P / P_REF"},
  };
  Over({"A", "B"});
  for (const Tree& t : trees) {
    Point<ZQ_MF2CONC> point;
    point.sub().CBASIS.SetUserValue(WJValue(t.basis));
    point.sub().PHASE.SetUserValue(WJValue(t.phase));
    Drive(*point.object);
    Lines handed;
    // Lines containing ': procedure' come from the basis's procedure and are dropped, so the front
    // line is the basis's own equation.
    for (const auto& line : zq::test::Handed(point.sub()))
      if (line.find(": procedure") == std::string::npos) handed.push_back(line);
    ASSERT_FALSE(handed.empty()) << t.basis;
    EXPECT_EQ(handed.front(), t.first) << t.basis << " / " << t.phase;
  }
}

TEST_F(Converter, MolalBasesSwitchOnTheWaterFraction) {
  Over({"A", "Water"});
  Point<ZQ_MF2CONC> molality;
  molality.sub().CBASIS.SetUserValue(WJValue("Molality"));
  Drive(*molality.object);
  // The first five handed lines hold both branches around ZQ_If5's test Z(Water) > 0.
  // HoldsAtAConsistentState shows which branch is active for a positive and for a zero water
  // fraction.
  const Lines expected = {
      "ZQ_Eqn4: CONC(A) - Z(A) * KMOLE_TO_MOLE / (Z(Water) * /IRXNCFGMODEL(1).MWS(Water))", "|",
      "ZQ_If5: Z(Water) > 0", "ZQ_Eqn5: CONC(A) - Z(A) * RHO", "|"};
  const Lines handed = zq::test::Handed(molality.sub());
  ASSERT_GE(handed.size(), expected.size());
  EXPECT_EQ(Lines(handed.begin(), handed.begin() + 5), expected);

  Point<ZQ_MF2CONC> gamma;
  gamma.sub().CBASIS.SetUserValue(WJValue("Molal gamma"));
  Drive(*gamma.object);
  const Lines molal = zq::test::Handed(gamma.sub());
  // The two procedure lines, one per component, take indices 0 and 1, so the molal form sits at
  // index 2 and the condition at index 4.
  ASSERT_GE(molal.size(), 7u);
  EXPECT_EQ(molal[2],
            "ZQ_Eqn11: CONC(A) - GAMMA(A) * (Z(A) * KMOLE_TO_MOLE) / (Z(Water) * "
            "/IRXNCFGMODEL(1).MWS(Water))");
  EXPECT_EQ(molal[4], "ZQ_If10: Z(Water) > 0");
  EXPECT_EQ(molal[5], "ZQ_Eqn12: CONC(A) - Z(A) * GAMMA(A)");
}

TEST_F(Converter, GivesItsConstantsAndReferencePressure) {
  Over({"A", "B"});
  Point<ZQ_MF2CONC> point;
  std::size_t mark = 0;
  // Drive sets the mark, and StatementRows reads the rows recorded from it. Each expected row
  // gives the order, target, value text and value kind.
  Drive(*point.object, &mark);
  // Returns the first row that assigns target, or an empty row, so that a missing constant fails
  // the comparison instead of crashing.
  auto first = [&](const std::string& target) {
    for (const auto& row : zq::test::StatementRows(mark))
      if (row.target == target) return row;
    return zq::test::StatementRow{};
  };
  EXPECT_EQ(first("BAR_TO_N_M2"), (zq::test::StatementRow{1, "BAR_TO_N_M2", "100000", "int"}));
  EXPECT_EQ(first("KMOLE_TO_MOLE"), (zq::test::StatementRow{2, "KMOLE_TO_MOLE", "1000", "int"}));
  EXPECT_EQ(first("WATERID"), (zq::test::StatementRow{3, "WATERID", "\"Water\"", "text"}));
  // P_REF is the only one of the four assigned on SUB; the activity trees divide by it.
  EXPECT_EQ(first("SUB.P_REF"), (zq::test::StatementRow{4, "SUB.P_REF", "1.01325", "real"}));
}

// A one-element tuple lets Combine and GridName name each case by its basis.
class ConverterWalks : public Converter, public ::testing::WithParamInterface<std::tuple<const char*>> {};

TEST_P(ConverterWalks, Agree) {
  Over({"A", "B", "Water"});
  // Each basis is walked in a vapour phase and a liquid phase, since several bases choose their
  // trees by phase.
  for (const char* phase : {"Vapor", "Liquid1"}) {
    Point<ZQ_MF2CONC> point;
    point.sub().CBASIS.SetUserValue(WJValue(std::get<0>(GetParam())));
    point.sub().PHASE.SetUserValue(WJValue(phase));
    zq::test::ExpectWalksAgree(*point.object);
  }
}

INSTANTIATE_TEST_SUITE_P(EachBasis, ConverterWalks,
                         ::testing::Combine(::testing::Values("Mole fraction", "Mass fraction", "Molarity",
                                                              "Molality", "Partial pressure",
                                                              "Mass concentration", "Mole gamma",
                                                              "Molal gamma", "Fugacity", "Activity", "None")),
                         zq::test::GridName());

TEST_F(Converter, HoldsAtAConsistentState) {
  Over({"A", "Water"});
  Point<ZQ_MF2CONC> point;
  ZQ_MF2CONC& m = point.sub();
  m.CBASIS.SetUserValue(WJValue("Molality"));
  Drive(*point.object);
  // The values are set after Drive, on the current state, so the residuals are evaluated at
  // exactly these numbers.
  point->IRXNCFGMODEL(1).MWS("Water").SetCurrentValue(18.0);
  m.Z("A").SetCurrentValue(0.1);
  m.Z("Water").SetCurrentValue(0.9);
  m.RHO.SetCurrentValue(40.0);
  // Molal: 0.1 * 1000 / (0.9 * 18); the second branch would give 0.1 * 40.
  m.CONC("A").SetCurrentValue(0.1 * 1000 / (0.9 * 18.0));
  auto residuals = zq::test::Residuals(m);
  ASSERT_FALSE(residuals.empty());
  EXPECT_EQ(residuals[0].first, "ZQ_Eqn4");
  EXPECT_NEAR(residuals[0].second, 0.0, 1e-12);
  // With no water the molal form no longer applies, so setting CONC to 0.1 * 40 = 4 must zero the
  // residual of ZQ_Eqn5 instead.
  m.Z("Water").SetCurrentValue(0.0);
  m.CONC("A").SetCurrentValue(4.0);
  residuals = zq::test::Residuals(m);
  EXPECT_EQ(residuals[0].first, "ZQ_Eqn5");
  EXPECT_NEAR(residuals[0].second, 0.0, 1e-12);
}

// With no components there is nothing to convert, even on a basis that would otherwise add
// procedure equations.
TEST_F(Converter, AnEmptyComponentListDeclaresNothing) {
  EXPECT_TRUE(Converted({}, "Mole gamma", "Liquid1").empty());
}

// The feeder: per concentration type, the converter's density, composition and molar weight.
class Feeder : public zq::test::ReactionTest {
 protected:
  // The same single reaction as in Converter, but with a caller-given list of concentration types,
  // each of which gets its own converter.
  void Types(const std::vector<std::string>& components,
             const std::vector<std::pair<std::string, std::string>>& types) {
    Configure(components, {{.name = "R1", .stoich = {{"A", -1}, {"B", 1}}, .exponents = {{"A", 1}}}}, types);
  }
};

TEST_F(Feeder, CopiesEachTypesPhaseIntoItsConverter) {
  // Two types over two components: each DRVFORCE(i) receives RHO, Z(A), Z(B) and MW copied from
  // the vapour, in that order.
  Types({"A", "B"}, {{"Vapor", "Mole fraction"}, {"Vapor", "Partial pressure"}});
  Point<ZQ_CALCCONC> point;
  const auto result = Drive(*point.object);
  ASSERT_EQ(result.error, "");
  ZQ_CALCCONC& feeder = point.sub();
  const Lines expected = {
      "ZQ_Eqn1: /DRVFORCE(1).RHO - /RHO(Vapor)",  "ZQ_Eqn2: /DRVFORCE(1).Z(A) - /Z(Vapor,A)",
      "ZQ_Eqn2: /DRVFORCE(1).Z(B) - /Z(Vapor,B)", "ZQ_Eqn3: /DRVFORCE(1).MW - /MW(Vapor)",
      "ZQ_Eqn1: /DRVFORCE(2).RHO - /RHO(Vapor)",  "ZQ_Eqn2: /DRVFORCE(2).Z(A) - /Z(Vapor,A)",
      "ZQ_Eqn2: /DRVFORCE(2).Z(B) - /Z(Vapor,B)", "ZQ_Eqn3: /DRVFORCE(2).MW - /MW(Vapor)"};
  EXPECT_EQ(zq::test::Handed(feeder), expected);
  // n (m + 2) equations, all in the first group, with two non-zeros each.
  EXPECT_EQ(feeder.OwnEqnCount(), 2 * (2 + 2));
  EXPECT_EQ(feeder.OwnNonZeroCount(), 2 * 2 * (2 + 2));
  for (const auto& item : feeder.Emissions()) EXPECT_EQ(item.group, feeder.GroupBase() + 1);
  zq::test::ExpectWalksAgree(*point.object);
}

TEST_F(Feeder, WithoutComponentsCopiesDensityAndMolarWeightOnly) {
  // Without components only two per-type copies remain: density (ZQ_Eqn1) and molar weight
  // (ZQ_Eqn3).
  Types({}, {{"Vapor", "Molarity"}});
  Point<ZQ_CALCCONC> point;
  Drive(*point.object);
  EXPECT_EQ(zq::test::EquationNames(point.sub()), (Lines{"ZQ_Eqn1", "ZQ_Eqn3"}));
}

// With no concentration type there is no converter to feed, and driving still succeeds.
TEST_F(Feeder, WithoutConcentrationTypesDeclaresNothing) {
  Types({"A", "B"}, {});
  Point<ZQ_CALCCONC> point;
  const auto result = Drive(*point.object);
  EXPECT_EQ(result.error, "");
  EXPECT_TRUE(point.sub().Emissions().empty());
  EXPECT_EQ(point.sub().OwnEqnCount(), 0);
}

}  // namespace
