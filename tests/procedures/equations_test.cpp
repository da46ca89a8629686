// A procedure call in a model's equations: counted by SetUpEquations, created by JacPattern as one host
// equation per output element, and evaluated by the host through the procedure.
#include <cmath>
#include <string>

#include "tests/procedures/probe.h"
#include "tests/procedures/test_model.h"
#include "tests/procedures/test_procedures.h"
#include "tests/support/harness.h"

namespace {

using zq::host::Emitted;
using zq::host::Token;
using zq::test::Instance;
using zq::test::SetVariable;

class ProcedureEquations : public zq::test::HostTest {
 protected:
  static ZQ_PROCEDURECALLER* NewCaller() {
    auto* model = zq::New<ZQ_PROCEDURECALLER>(true);
    model->AddRef();
    return model;
  }
  static std::string Label(const Emitted& e) {
    auto* equation = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure);
    return equation != nullptr ? equation->Label() : "";
  }
  // The emitted equations of one call site, by name.
  static std::vector<const Emitted*> Equations(const ZQ_ModelType& model, const std::string& name) {
    std::vector<const Emitted*> out;
    for (const Emitted& e : model.Emissions())
      if (e.procedure != nullptr && e.name == name) out.push_back(&e);
    return out;
  }
  static std::vector<std::string> Terms(const Emitted& e) {
    std::vector<std::string> terms;
    for (const Token& t : e.tokens)
      if (t.kind == Token::Variable) terms.push_back(t.text);
    return terms;
  }
};

// The walks agree over the grid of component lists and solver status of the inputs.
TEST_F(ProcedureEquations, WalksAgree) {
  struct Case {
    std::vector<std::string> components;
    bool fixedTemperature;
  };
  for (const Case& c :
       {Case{{"A", "B", "C"}, false}, Case{{"A", "B", "C"}, true}, Case{{}, false}, Case{{"A"}, true}}) {
    zq::host::Flowsheet::Current().SetComponents("Default", c.components);
    Instance<ZQ_PROCEDURECALLER> model(NewCaller());
    if (c.fixedTemperature) model->T.SPEC().SetUserValue(WJValue(static_cast<int>(SpecFixed)));
    zq::test::ExpectWalksAgree(*model);
  }
}

// Flash of five components: thirteen equations labelled by output and element, outputIndex 1 to 13, each
// with its output first and then the solver inputs (T fixed: none of its terms).
TEST_F(ProcedureEquations, LabelsAndTerms) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C", "D", "E"});
  Instance<ZQ_PROCEDURECALLER> model(NewCaller());
  model->T.SPEC().SetUserValue(WJValue(static_cast<int>(SpecFixed)));
  zq::host::Driver().Run(*model);
  const auto flash = Equations(*model, "Proc_flash");
  ASSERT_EQ(flash.size(), 13u);
  const char* labels[] = {"[1_1]", "[1_2]", "[1_3]", "[1_4]", "[1_5]", "[2_1]", "[2_2]",
                          "[2_3]", "[2_4]", "[2_5]", "[3]",   "[4]",   "[5]"};
  const std::vector<std::string> inputs = {"P", "Z(A)", "Z(B)", "Z(C)", "Z(D)", "Z(E)"};
  for (std::size_t i = 0; i < flash.size(); ++i) {
    EXPECT_EQ(Label(*flash[i]), labels[i]);
    EXPECT_EQ(flash[i]->position, flash[0]->position + static_cast<int>(i));
    std::vector<std::string> terms = Terms(*flash[i]);
    ASSERT_FALSE(terms.empty());
    EXPECT_EQ(std::vector<std::string>(terms.begin() + 1, terms.end()), inputs) << labels[i];
  }
  EXPECT_EQ(Terms(*flash[0])[0], "Y(A)");
  EXPECT_EQ(Terms(*flash[12])[0], "HL");
  int outputIndex = 0;
  for (const auto& e : zq::host::TheJournal().Entries()) {
    if (e.call == zq::host::Call::AddProcExpression && e.name == "Proc_flash") {
      EXPECT_EQ(e.code, ++outputIndex);
    }
  }
  EXPECT_EQ(outputIndex, 13);
}

// Without components the Gibbs energies have no element: the call creates no equation and registers a null
// procedure for its group; the flash keeps its three scalar outputs.
TEST_F(ProcedureEquations, ACallWhoseOutputsAreAllEmpty) {
  zq::host::Flowsheet::Current().SetComponents("Default", {});
  Instance<ZQ_PROCEDURECALLER> model(NewCaller());
  const auto result = zq::host::Driver().Run(*model);
  EXPECT_EQ(result.jacPattern, result.setUpEquations);
  EXPECT_EQ(Equations(*model, "Proc_gibbs").size(), 0u);
  EXPECT_EQ(Equations(*model, "Proc_flash").size(), 3u);
  ASSERT_EQ(model->ProcedureCalls().size(), 3u);
  EXPECT_EQ(model->ProcedureCalls()[2].procedure, nullptr);
  EXPECT_EQ(model->ProcedureCalls()[2].span.group, model->GroupBase() + 4);
}

// An output of two dimensions numbers its elements once, whatever its dimensions; the count advances by
// the number of output elements.
TEST_F(ProcedureEquations, TwoDimensionalOutputLabels) {
  zq::test::ProbeScope probe;
  Instance<ZQ_PROCEDURECALLER> model(NewCaller());
  zq::host::Driver().Run(*model);
  model->ResetExpressions();
  ZQ_REALVARIABLE in, scalar, grid[6];
  auto* p = zq::New<ZQProc_TGRID>(false, 0, nullptr);
  zq::test::Fill(*p, [&] {
    p->Argument(in);
    p->Argument(scalar);
    p->Argument();
    p->SetDimensionSize(2);
    p->SetDimensionSize(3);
    for (auto& e : grid) p->Element(e);
  });
  zq::host::PatternBuffer pattern;
  int* rows = pattern.Rows();
  int* cols = pattern.Cols();
  int count = 40;
  p->CreateEquationsAndSetGroup(5, 9, rows, cols, count, model.object, "Grid", 0);
  p->Release();
  EXPECT_EQ(count, 47);
  std::vector<std::string> labels;
  for (const Emitted& e : model->Emissions()) labels.push_back(Label(e));
  EXPECT_EQ(labels, (std::vector<std::string>{"[1]", "[2_1]", "[2_2]", "[2_3]", "[2_4]", "[2_5]", "[2_6]"}));
  EXPECT_EQ(rows - pattern.Rows(), 14) << "each equation: its output and the one solver input";
}

// Non-zeros of a call: one per output element and per solver input of each; by-value and fixed inputs
// count as input items only.
TEST_F(ProcedureEquations, NonZerosOfACall) {
  struct Case {
    bool aFixed, bFixed;
    int nonZeros;
  };
  Instance<ZQ_PROCEDURECALLER> model(NewCaller());
  for (const Case& c : {Case{false, false, 3}, Case{true, false, 2}, Case{true, true, 1}}) {
    ZQ_REALVARIABLE a, b, out;
    SetVariable(a, 1.0, -1e37, 1e37, c.aFixed);
    SetVariable(b, 1.0, -1e37, 1e37, c.bFixed);
    ZQProc_TSUM counting(true, 0, nullptr);
    counting.Argument(a);
    counting.Argument(b);
    counting.Argument(out);
    int count = 10;
    EXPECT_EQ(counting.NZAndEqnContribution(model.object, 3, count), c.nonZeros);
    EXPECT_EQ(count, 11);
  }
}

// At a consistent state (every output at the routine's value) every residual is 0; the Jacobian rows have
// 1.0 for the output first.
TEST_F(ProcedureEquations, HostEvaluationAtAConsistentState) {
  Instance<ZQ_PROCEDURECALLER> model(NewCaller());
  model->T.SetCurrentValue(60.0);
  zq::host::Driver().Run(*model);
  std::vector<zq::host::ProcedureCallValues> calls;
  std::string error;
  // The liquid enthalpy reads the flash's liquid: two rounds bring every output to its routine's value.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(zq::host::EvaluateProcedureCalls(*model, &calls, &error)) << error;
    ASSERT_EQ(calls.size(), 3u);
    for (const Emitted& e : model->Emissions()) {
      if (e.procedure == nullptr) continue;
      auto* output = const_cast<ZQ_VarParamProp*>(e.tokens.front().variable);
      for (const auto& call : calls)
        for (const auto& eq : call.equations)
          if (eq.position == e.position) output->SetCurrentValue(output->Real() - eq.residual);
    }
  }
  ASSERT_TRUE(zq::host::EvaluateProcedureCalls(*model, &calls, &error)) << error;
  for (const auto& call : calls) {
    EXPECT_GE(call.residualsResult, 0) << call.routine;
    EXPECT_GE(call.jacobianResult, 0) << call.routine;
    for (const auto& eq : call.equations) {
      EXPECT_NEAR(eq.residual, 0.0, 1e-9) << call.routine << eq.label;
      ASSERT_FALSE(eq.row.empty());
      EXPECT_EQ(eq.row.front().second, 1.0);
      for (const auto& [term, value] : eq.row) EXPECT_TRUE(std::isfinite(value)) << term;
    }
  }
}

}  // namespace
