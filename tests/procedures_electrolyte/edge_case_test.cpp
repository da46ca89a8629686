// Where the electrolyte, true-component and polymer reaction-rate procedures have edges: component lists of
// different lengths, inputs that are parameters or fixed, empty arrays, arrays of two and three dimensions
// with their sizes and element counts, the hand-back of the initialising constant and the pre-call.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "library/procedures/electrolyte/electrolyte_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/procedures/probe.h"
#include "tests/support/harness.h"

namespace {

using zq::test::Bench;
using zq::test::ProbeScope;
using zq::test::RoutineCall;
using zq::test::TheProbe;
using Labels = std::vector<std::string>;

class ElectrolyteEdges : public zq::test::HostTest {};

// The labels [n_1] .. [n_count].
Labels Labelled(int n, int count) {
  Labels labels;
  for (int k = 1; k <= count; ++k) labels.push_back("[" + std::to_string(n) + "_" + std::to_string(k) + "]");
  return labels;
}
Labels operator+(Labels a, const Labels& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The component types run over the chemistry's list (four here), the fractions and the coefficients over
// the caller's (three): the routine is handed the three sizes in argument order, and pairs the types with
// the fractions by position. A salt takes part with activity 1, so its fraction has no derivative; the
// others have nu / x, with the residual's sign.
TEST_F(ElectrolyteEdges, ComponentTypesOverTheChemistrysOwnList) {
  {
    ProbeScope scope({zq::test::Route{"wvq", "WJ55IF_wvqEqResid"}});
    std::vector<int> sizes;
    std::vector<int> offsets;
    TheProbe().behaviour = [&](RoutineCall& c) {
      sizes.assign(c.inputSizes, c.inputSizes + 3);
      offsets.assign(c.inputOffsets, c.inputOffsets + 6);
    };
    Bench<ZQProc_PEQRESID> bench("r:25 r:1 R3:0.2 S4:Solvent R3:1 o:0");
    bench.Build();
    std::vector<double> residuals;
    ASSERT_GE(bench.Residuals(&residuals), 0);
    EXPECT_EQ(sizes, (std::vector<int>{3, 4, 3}));
    // T, P, three fractions, four text blocks of five cells, three coefficients, the residual.
    EXPECT_EQ(offsets, (std::vector<int>{1, 2, 3, 6, 26, 29}));
  }
  Bench<ZQProc_PEQRESID> bench("r:25 r:1 R3:0.2,0.4,0.5 S4:Cation,SALT,Anion,Salt F3:1,-1,2 o:0");
  bench.Build();
  const zq::test::Evaluation e = bench.Evaluate();
  ASSERT_GE(e.residualsResult, 0);
  ASSERT_GE(e.jacobianResult, 0);
  // Columns: the output, then T, P and the three fractions; the types and coefficients are parameters.
  ASSERT_EQ(e.jacobian.size(), 6U);
  EXPECT_NEAR(e.jacobian[3], -1.0 / 0.2, 1e-3);  // forward differences
  EXPECT_NEAR(e.jacobian[4], 0.0, 1e-9) << "the salt's fraction";
  EXPECT_NEAR(e.jacobian[5], -2.0 / 0.5, 1e-3);
  EXPECT_NEAR(e.jacobian[2], 0.0, 1e-9) << "ln Q - ln K of a liquid reaction does not depend on P";
}

// A change of a component type or of a coefficient, every variable unchanged, calls the routine again;
// so does a change of a fixed temperature, which has no column.
TEST_F(ElectrolyteEdges, ParametersAndFixedInputsStillReachTheRoutine) {
  Bench<ZQProc_PEQRESID> bench("f:25 f:1 R2:0.3,0.6 S2:Solvent,Solvent F2:1 o:0");
  bench.Build();
  EXPECT_EQ(bench.CountedNonZeros(), 3) << "the output and the two fractions";
  std::vector<double> residuals;
  ASSERT_GE(bench.Residuals(&residuals), 0);
  const double before = residuals[0];
  const long calls = bench.Calls();
  ASSERT_GE(bench.Residuals(&residuals), 0);
  EXPECT_EQ(bench.Calls(), calls) << "nothing changed";

  bench.Element(3, 1).SetCurrentValue("Salt");
  ASSERT_GE(bench.Residuals(&residuals), 0);
  EXPECT_EQ(bench.Calls(), calls + 1);
  EXPECT_NEAR(residuals[0] - before, std::log(0.6), 1e-12) << "the salt's ln x left the quotient";

  bench.Element(4, 0).SetCurrentValue(2.0);
  ASSERT_GE(bench.Residuals(&residuals), 0);
  EXPECT_EQ(bench.Calls(), calls + 2);

  bench.Real(0).SetCurrentValue(40.0);
  ASSERT_GE(bench.Residuals(&residuals), 0);
  EXPECT_EQ(bench.Calls(), calls + 3);
}

// With every input fixed the row holds only the output's 1.0; the slack of the salt's phase, a solver
// variable, comes after the fractions and enters with -1.
TEST_F(ElectrolyteEdges, RowsOfTheResiduals) {
  Bench<ZQProc_PEQRESID> fixed("f:25 f:1 F3:0.3 S3:Solvent F3:1 o:0");
  fixed.Build();
  EXPECT_EQ(fixed.CountedNonZeros(), 1);
  std::vector<double> row;
  ASSERT_GE(fixed.Residuals(&row), 0);
  ASSERT_GE(fixed.Jacobian(&row), 0);
  EXPECT_EQ(row, (std::vector<double>{1.0}));

  Bench<ZQProc_PSALTRESID> salt("r:25 f:1 R2:0.3,0.4 S2:Solvent F2:1,1 r:0.5 o:0");
  salt.Build();
  EXPECT_EQ(salt.Terms(0), (std::vector<std::string>{"a6", "a0", "a2_1", "a2_2", "a5"}));
  std::vector<double> values;
  ASSERT_GE(salt.Residuals(&values), 0);
  ASSERT_GE(salt.Jacobian(&values), 0);
  ASSERT_EQ(values.size(), 5U);
  EXPECT_NEAR(values[4], -1.0, 1e-6);
}

// An empty component set still gives the constant its one equation [1], whose terms are the output and
// the temperature; the output then follows the temperature's cell. A fixed temperature adds no term.
TEST_F(ElectrolyteEdges, ConstantsOverAnEmptyComponentSet) {
  {
    ProbeScope scope({zq::test::Route{"wvq", "WJ55IF_gpikeq_elec"}});
    std::vector<int> offsets;
    TheProbe().behaviour = [&](RoutineCall& c) { offsets.assign(c.inputOffsets, c.inputOffsets + 3); };
    Bench<ZQProc_PKEQ_ELEC> bench("r:25 R0 o:0");
    bench.Build();
    EXPECT_EQ(bench.Labels(), Labels{"[1]"});
    EXPECT_EQ(bench.Terms(0), (std::vector<std::string>{"a2", "a0"}));
    std::vector<double> residuals;
    ASSERT_GE(bench.Residuals(&residuals), 0);
    EXPECT_EQ(offsets, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(bench.Procedure().BufferCells(), 2);
  }
  Bench<ZQProc_PKEQ_ELEC> three("r:25 R3:1,-1,1 o:0");
  three.Build();
  EXPECT_EQ(three.CountedNonZeros(), 5);
  EXPECT_EQ(three.CountedEquations(), 1);
  std::vector<double> residuals;
  ASSERT_GE(three.Residuals(&residuals), 0);
  // ln K is linear in the coefficients: the reverse reaction has the reciprocal constant.
  Bench<ZQProc_PKEQ_ELEC> reverse("r:25 R3:-1,1,-1 o:0");
  reverse.Build();
  std::vector<double> back;
  ASSERT_GE(reverse.Residuals(&back), 0);
  EXPECT_NEAR(residuals[0] * back[0], 1.0, 1e-12);
  Bench<ZQProc_PKEQ_ELEC> fixed("f:25 R2:1,-1 o:0");
  fixed.Build();
  EXPECT_EQ(fixed.Terms(0), (std::vector<std::string>{"a2", "a1_1", "a1_2"}));
}

// The initialising constant hands ln K back into its start value where that is a solver variable, and
// leaves a fixed one alone; a second request at the hand-back makes no call.
TEST_F(ElectrolyteEdges, InitialisingConstantHandsItsLogarithmBack) {
  Bench<ZQProc_PKRXN_ELEC_INIT> bench("r:25 r:2 r:0 R2:1,1 o:0");
  bench.Build();
  std::vector<double> residuals;
  ASSERT_GE(bench.Residuals(&residuals), 0);
  const double k = bench.Real(4).Real() - residuals[0];
  EXPECT_NEAR(bench.Real(2).Real(), std::log(k), 1e-12);
  const long calls = bench.Calls();
  ASSERT_GE(bench.Residuals(&residuals), 0);
  EXPECT_EQ(bench.Calls(), calls);

  Bench<ZQProc_PKRXN_ELEC_INIT> fixed("r:25 r:2 f:0.5 R2:1,1 o:0");
  fixed.Build();
  ASSERT_GE(fixed.Residuals(&residuals), 0);
  EXPECT_EQ(fixed.Real(2).Real(), 0.5);

  // The same constant as the form that hands nothing back; (P / P0)^-2 apart from the constant at T.
  Bench<ZQProc_PKRXN_ELEC> plain("r:25 r:2 R2:1,1 o:0");
  plain.Build();
  ASSERT_GE(plain.Residuals(&residuals), 0);
  EXPECT_NEAR(-residuals[0], k, 1e-12 * k);
  Bench<ZQProc_PKEQ_ELEC> atT("r:25 R2:1,1 o:0");
  atT.Build();
  ASSERT_GE(atT.Residuals(&residuals), 0);
  EXPECT_NEAR(-residuals[0] * std::pow(2.0 / 1.01325, -2.0), k, 1e-12 * k);
}

// The pH of the first component's hydrogen ions in the others as the solvent; without components, neutral
// water. The empty set still gives the equation [1], with PH in cell 2.
TEST_F(ElectrolyteEdges, PhFromTheHydrogenIonFraction) {
  struct Case {
    const char* site;
    double ph;
  };
  // One mole of hydrogen ions per 1000 / 18.015 moles of solvent is one molal.
  const double molal = 1.0 / (1000.0 / 18.015);
  const Case cases[] = {
      {"r:25 r:1 R0 o:0", 7.0},
      {"r:25 r:1 R2:0,1 o:0", 7.0},
      {"r:25 r:1 R3:$D,0.5,0.5 o:0", -std::log10(1.0 + 1e-7)},
  };
  for (const Case& c : cases) {
    Bench<ZQProc_PPH> bench(c.site, molal);
    bench.Build();
    EXPECT_EQ(bench.Labels(), Labels{"[1]"});
    std::vector<double> residuals;
    ASSERT_GE(bench.Residuals(&residuals), 0) << c.site;
    EXPECT_NEAR(-residuals[0], c.ph, 1e-12) << c.site;
  }
  Bench<ZQProc_PPH> empty("r:25 r:1 R0 o:0");
  empty.Build();
  std::vector<double> residuals;
  ASSERT_GE(empty.Residuals(&residuals), 0);
  EXPECT_EQ(empty.Procedure().FirstOutputCell(), 2);
  EXPECT_EQ(empty.Terms(0), (std::vector<std::string>{"a3", "a0", "a1"}));
  Bench<ZQProc_PPH> three("r:25 r:1 R3:0.1,0.4,0.5 o:0");
  three.Build();
  EXPECT_EQ(three.CountedNonZeros(), 6);
  EXPECT_EQ(three.CountedEquations(), 1);
}

// Labels follow each output's position, not the running count: without components only the scalars [4],
// [5] and [6] remain; with one, six equations. The outputs begin after the composition.
TEST_F(ElectrolyteEdges, TrueSpeciesEquations) {
  struct Case {
    const char* site;
    Labels labels;
  };
  const Case cases[] = {
      {"r:60 r:1 R0 O0 O0 O0 o:0 o:0 o:0", {"[4]", "[5]", "[6]"}},
      {"r:60 r:1 R1:1 O1:0 O1:0 O1:0 o:0 o:0 o:0", {"[1_1]", "[2_1]", "[3_1]", "[4]", "[5]", "[6]"}},
      {"r:60 r:1 R2:0.5 O2:0 O2:0 O2:0 o:0 o:0 o:0",
       Labelled(1, 2) + Labelled(2, 2) + Labelled(3, 2) + Labels{"[4]", "[5]", "[6]"}},
  };
  for (const Case& c : cases) {
    Bench<ZQProc_PTRUECMPVLS> bench(c.site);
    bench.Build();
    EXPECT_EQ(bench.Labels(), c.labels) << c.site;
    std::vector<double> residuals;
    ASSERT_GE(bench.Residuals(&residuals), 0) << c.site;
    const int n = static_cast<int>(c.labels.size() - 3) / 3;
    EXPECT_EQ(bench.Procedure().FirstOutputCell(), n + 2);
    EXPECT_EQ(bench.Procedure().BufferCells(), 4 * n + 5);
  }
  Bench<ZQProc_PTRUECOMP> overall("r:60 r:1 R2:1,3 O2:0 o:0 o:0");
  overall.Build();
  EXPECT_EQ(overall.Labels(), (Labels{"[1_1]", "[1_2]", "[2]", "[3]"}));
  std::vector<double> residuals;
  ASSERT_GE(overall.Residuals(&residuals), 0);
  EXPECT_NEAR(-residuals[0], 0.25, 1e-15) << "the true species of the ideal mixture are the apparent ones";
  EXPECT_EQ(-residuals[3], 1.0);
}

// Arrays of two and three dimensions: their sizes stand in the size list in argument order, each takes the
// product of its sizes in cells and in elements, and the k-th element of an output is its k-th equation,
// labelled by its output's number whatever its dimensions. An output of no element yields no equation and
// leaves the numbers of the later ones alone; the text vector takes five cells per element.
TEST_F(ElectrolyteEdges, ArraysOfUpToThreeDimensions) {
  {
    ProbeScope scope({zq::test::Route{"wvq", "WJ55IF_gpiprio"}});
    std::vector<int> sizes, offsets;
    TheProbe().behaviour = [&](RoutineCall& c) {
      sizes.assign(c.inputSizes, c.inputSizes + 17);
      offsets.assign(c.inputOffsets, c.inputOffsets + 11);
    };
    Bench<ZQProc_PREACTIONPIO_MOL> bench(
        "r:60 r:1 R1:1 R1x2:1 R2x1x3:1 R2x2:1 S2:A O1:0 O1x1:0 O2x3x4:0 O1x1:0");
    bench.Build();
    EXPECT_EQ(bench.Labels(), Labelled(1, 1) + Labelled(2, 1) + Labelled(3, 24) + Labelled(4, 1));
    // The k-th equation of the three-dimensional output takes the k-th element given.
    EXPECT_EQ(bench.Terms(2 + 4)[0], "a9_5");
    EXPECT_EQ(bench.Terms(2 + 23)[0], "a9_24");
    std::vector<double> residuals;
    ASSERT_GE(bench.Residuals(&residuals), 0);
    EXPECT_EQ(sizes, (std::vector<int>{1, 1, 2, 2, 1, 3, 2, 2, 2, 1, 1, 1, 2, 3, 4, 1, 1}));
    //  T  P  X  A  B(6 cells) C(4 cells) NAMES(2 x 5) R1 R2 R3(24) R4
    EXPECT_EQ(offsets, (std::vector<int>{1, 2, 3, 4, 6, 12, 16, 26, 27, 28, 52}));
    EXPECT_EQ(bench.Procedure().BufferCells(), 52);
  }
  Bench<ZQProc_PREACTIONP_MOL> gap("r:60 r:1 R2:0.5 R1:0.5 R2x2:0.5 S3:A O2:0 O0 O1x2:0");
  gap.Build();
  EXPECT_EQ(gap.Labels(), Labelled(1, 2) + Labelled(3, 2));
  EXPECT_EQ(gap.CountedEquations(), 4);
  EXPECT_EQ(gap.CountedNonZeros(), 4 * (2 + 2 + 1 + 4 + 1));
  // T, P, X (2), Y (1), C (4), NAMES (15): the outputs begin at cell 24.
  EXPECT_EQ(gap.Procedure().FirstOutputCell(), 24);
  const zq::test::Evaluation e = gap.Evaluate();
  EXPECT_GE(e.residualsResult, 0);
  EXPECT_GE(e.jacobianResult, 0);
}

// An array given one element fewer or more than the product of its sizes spoils the description by the
// time LastArgument closes it: the object creates no equation and its requests fail without a call.
TEST_F(ElectrolyteEdges, AWrongElementCountFailsAtLastArgument) {
  ProbeScope scope({zq::test::Route{"wvq", "WJ55IF_gpiprzn"}});
  const int cases[] = {-1, 1};
  for (int extra : cases) {
    SCOPED_TRACE(extra);
    ZQ_REALVARIABLE t, p, real[8], out[8];
    ZQ_STRINGPARAMETER name[1];
    ZQProc_PREACTIONPZN_MOL procedure(false, 0, nullptr);
    auto array = [&](std::vector<int> sizes, auto& elements, int count) {
      procedure.Argument();
      for (int s : sizes) procedure.SetDimensionSize(s);
      for (int k = 0; k < count; ++k) procedure.Element(elements[k]);
    };
    procedure.Argument(t);
    procedure.Argument(p);
    array({2}, real, 2);
    array({2, 2}, real, 4);
    array({2, 1, 3}, real, 6);
    array({1}, real, 1);
    array({1, 2}, real, 2);
    array({1}, name, 1);
    array({1}, out, 1);
    array({1, 2}, out, 2);
    array({2, 2, 2}, out, 8);
    array({1}, out, 1);
    array({2, 3}, out, 6 + extra);
    EXPECT_TRUE(procedure.IsValid() || extra > 0) << "an element short is found only at the close";
    procedure.LastArgument();
    EXPECT_FALSE(procedure.IsValid());

    ZQ_ModelTypeEx model;
    zq::host::PatternBuffer pattern;
    int* rows = pattern.Rows();
    int* cols = pattern.Cols();
    int count = 0;
    model.ResetExpressions();
    procedure.CreateEquationsAndSetGroup(1, 8, rows, cols, count, &model, "Rates", 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(model.Emissions().empty());
    double values[30];
    count = 0;
    EXPECT_LT(procedure.Residuals(values, count), 0);
    EXPECT_EQ(TheProbe().calls, 0);
  }
}

// The pre-call of the first rate procedure reaches its routine once; a second in a row does not.
TEST_F(ElectrolyteEdges, PrecallOnceInARow) {
  Bench<ZQProc_PREACTIONP_MOL> bench("r:60 r:1 R1:0.5 R1:0.5 R1x1:0.5 S1:A O1:0 O1:0 O1x1:0");
  bench.Build();
  const long calls = bench.Calls();
  EXPECT_GE(bench.Procedure().Precall(true), 0);
  EXPECT_EQ(bench.Calls(), calls + 1);
  EXPECT_EQ(bench.Procedure().Precall(true), 0);
  EXPECT_EQ(bench.Calls(), calls + 1);
}

}  // namespace

// Copies of an object that has differenced its Jacobian (and so owns its saved outputs) evaluate alike on
// their own; every object is destroyed without freeing another's arrays.
TEST_F(ElectrolyteEdges, CopiesEvaluateOnTheirOwn) {
  Bench<ZQProc_PREACTIONPIO_MOL> bench(
      "r:60 r:1 R2:0.5 R1x2:0.4 R1x1x2:0.3 R2x1:0.6 S1:A O2:0 O1x2:0 O1x1x2:0 O2x1:0");
  bench.Build();
  const zq::test::Evaluation original = bench.Evaluate();
  ASSERT_GE(original.jacobianResult, 0);
  ZQProc_PREACTIONPIO_MOL copy(bench.Procedure());
  ZQProc_PREACTIONPIO_MOL assigned(false, 0, nullptr);
  assigned = bench.Procedure();
  for (ZQProc_PREACTIONPIO_MOL* p : {&copy, &assigned}) {
    std::vector<double> residuals(original.residuals.size()), jacobian(original.jacobian.size());
    int count = 0;
    ASSERT_GE(p->Residuals(residuals.data(), count), 0);
    EXPECT_EQ(residuals, original.residuals);
    count = 0;
    ASSERT_GE(p->Jacobian(jacobian.data(), count), 0);
    EXPECT_EQ(jacobian, original.jacobian);
  }
}
