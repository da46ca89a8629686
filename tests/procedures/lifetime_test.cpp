// A procedure object's own arrays and the limits of its description: copies own what they use, failed
// allocations are failures and never crash, and a description outside the call's limits spoils the object
// instead of writing past its tables.
#include <string>

#include "tests/procedures/probe.h"
#include "tests/procedures/test_model.h"
#include "tests/procedures/test_procedures.h"
#include "tests/support/harness.h"

namespace {

using zq::test::RoutineCall;
using zq::test::SetVariable;
using zq::test::TheProbe;

// What a test may see of an object's own arrays.
template <class P>
struct Owned : P {
  using P::P;
  double* saved() const { return this->m_savedOutputs; }
  int* rows() const { return this->m_derivRows; }
  int* cols() const { return this->m_derivCols; }
};

class ProcedureLifetime : public zq::test::ProbeTest {
 protected:
  ZQ_REALVARIABLE outs[2];
  template <class P>
  void DescribeWide(P& p) {
    zq::test::Fill(p, [&] {
      p.Argument(a);
      p.Argument();
      p.SetDimensionSize(1);
      p.Element(b);
      p.Argument();
      p.SetDimensionSize(2);
      for (auto& e : outs) p.Element(e);
    });
  }
};

// After a forward-difference pass (saved outputs) and a level-4 call (index arrays), copies made either
// way start without the owned arrays, still evaluate, and every object can be destroyed.
TEST_F(ProcedureLifetime, CopiesNeverShareOwnedArrays) {
  TheProbe().behaviour = [](RoutineCall& c) {
    c.Out(0) = c.In(0);
    if (c.derivatives != nullptr)
      for (int k = 0; k < c.derivativeCount; ++k) c.derivatives[k] = 1.0;
  };
  Owned<ZQProc_TSUM> sum(false, 0, nullptr);
  DescribeSum(sum);
  Owned<ZQProc_TWIDE> wide(false, 0, nullptr);
  DescribeWide(wide);
  double values[8];
  int count = 0;
  ASSERT_GE(sum.Jacobian(values, count), 0);
  count = 0;
  ASSERT_GE(wide.Residuals(values, count), 0);
  ASSERT_NE(sum.saved(), nullptr);
  ASSERT_NE(wide.rows(), nullptr);
  ASSERT_EQ(wide.rows()[3], 2);  // entry 3 of 2 outputs x 2 items: row 2, column 2
  ASSERT_EQ(wide.cols()[3], 2);

  Owned<ZQProc_TSUM> sumCopy(sum);
  Owned<ZQProc_TWIDE> wideCopy(wide);
  Owned<ZQProc_TSUM> sumAssigned(false, 0, nullptr);
  DescribeSum(sumAssigned);
  count = 0;
  sumAssigned.Jacobian(values, count);
  sumAssigned = sum;
  EXPECT_EQ(sumCopy.saved(), nullptr);
  EXPECT_EQ(sumAssigned.saved(), nullptr);
  EXPECT_EQ(wideCopy.rows(), nullptr);
  EXPECT_EQ(wideCopy.cols(), nullptr);
  EXPECT_NE(sumCopy.m_argBuffer, sum.m_argBuffer);
  EXPECT_NE(sumCopy.m_elements, sum.m_elements);

  // Each copy packs into its own buffer: the source's cell keeps the point the source was evaluated at.
  const double sourceCell = sum.m_argBuffer[sum.GetOffset(0)];
  ASSERT_NE(sourceCell, 5.0);
  a.SetCurrentValue(5.0);
  for (ZQ_ProcedureType* copy :
       {static_cast<ZQ_ProcedureType*>(&sumCopy), static_cast<ZQ_ProcedureType*>(&sumAssigned)}) {
    count = 0;
    EXPECT_GE(copy->Residuals(values, count), 0);
    EXPECT_EQ(values[0], out.Real() - 5.0);
    EXPECT_EQ(copy->m_argBuffer[sum.GetOffset(0)], 5.0);
    count = 0;
    EXPECT_GE(copy->Jacobian(values, count), 0);
  }
  EXPECT_EQ(sum.m_argBuffer[sum.GetOffset(0)], sourceCell);
  count = 0;
  EXPECT_GE(wideCopy.Residuals(values, count), 0);
  EXPECT_NE(wideCopy.rows(), nullptr);
}

// Each allocation of the frame fails in turn: the call is a failure, its count still advances by the whole
// block, and once the allocator is healthy again the same call succeeds.
TEST_F(ProcedureLifetime, FailedAllocationsOfTheFrame) {
  TheProbe().behaviour = [](RoutineCall& c) {
    c.Out(0) = c.In(0);
    if (c.derivativeCount > 0) (&c.Out(0))[1] = c.In(1);
  };
  struct Case {
    const char* what;
    bool wide;
    long healthyBefore;  // allocations that succeed before the one that fails
  };
  for (const Case& c : {Case{"stored Jacobian entries", false, 0}, Case{"saved outputs", false, 1},
                        Case{"level-4 row indices", true, 0}, Case{"level-4 column indices", true, 1}}) {
    SCOPED_TRACE(c.what);
    Owned<ZQProc_TSUM> sum(false, 0, nullptr);
    DescribeSum(sum);
    Owned<ZQProc_TWIDE> wide(false, 0, nullptr);
    DescribeWide(wide);
    ZQ_ProcedureType& p = c.wide ? static_cast<ZQ_ProcedureType&>(wide) : sum;
    const int block = c.wide ? 2 * 3 : 3;
    const int calls = TheProbe().calls;
    std::vector<double> values(static_cast<std::size_t>(block), -9.0);
    int count = 0;
    zq::host::FailAllocationsAfter(c.healthyBefore);
    const int failed = c.wide ? p.Residuals(values.data(), count) : p.Jacobian(values.data(), count);
    zq::host::FailAllocationsAfter(-1);
    EXPECT_LT(failed, 0);
    EXPECT_EQ(count, c.wide ? 2 : block);
    if (c.wide) {
      EXPECT_EQ(TheProbe().calls, calls) << "no routine call without its index arrays";
    } else {
      EXPECT_EQ(values, (std::vector<double>{1.0, 0.0, 0.0}));
    }
    count = 0;
    EXPECT_GE(c.wide ? p.Residuals(values.data(), count) : p.Jacobian(values.data(), count), 0);
  }
}

// The allocator fails from each allocation of one JacPattern on, in turn: JacPattern fails whenever a
// procedure object, a buffer or an equation is refused, never hands the host a null, and succeeds again
// afterwards.
TEST_F(ProcedureLifetime, JacPatternUnderFailingAllocations) {
  zq::test::Instance<ZQ_PROCEDURECALLER> model(zq::New<ZQ_PROCEDURECALLER>(true));
  model->AddRef();
  zq::host::Driver driver;
  const auto healthy = driver.Run(*model);
  ASSERT_GE(healthy.jacPattern, 0);
  const long before = zq::host::Allocations().allocations;
  driver.JacPattern(*model);
  const long needed = zq::host::Allocations().allocations - before;
  ASSERT_GT(needed, 0);
  for (long n = 0; n < needed; ++n) {
    zq::host::FailAllocationsAfter(n);
    const int r = driver.JacPattern(*model);
    zq::host::FailAllocationsAfter(-1);
    EXPECT_LT(r, 0) << "allocation " << n;
    for (const auto& e : model->Emissions()) {
      if (e.kind == zq::host::Emitted::Equation && e.name.rfind("Proc_", 0) == 0) {
        EXPECT_NE(e.procedure, nullptr);
      }
    }
  }
  EXPECT_EQ(driver.JacPattern(*model), healthy.jacPattern);
  std::string why;
  EXPECT_TRUE(zq::host::WalksAgree(*model, &why)) << why;
}

// A type's life, from its factory to its last Release, ends with every procedure object it made on the
// heap freed by the Release that took the host's count to 0, once each; after an ordinary life, and after
// lives in which one allocation of a JacPattern was refused, at each point in turn.
TEST_F(ProcedureLifetime, EveryProcedureObjectOfATypesLifeIsFreedOnce) {
  struct Life {
    zq::host::ProcedureObjectCounts counts;  // of the whole life
    long rebuildAllocations = 0;             // of its second JacPattern
  };
  // A built model's life with a second JacPattern, whose allocations from `refuse` on are refused when
  // `refuse` >= 0.
  auto live = [](long refuse) {
    const zq::host::ProcedureObjectCounts before = zq::host::ProcedureObjects();
    Life life;
    {
      zq::test::Instance<ZQ_PROCEDURECALLER> model(zq::New<ZQ_PROCEDURECALLER>(true));
      model->AddRef();
      zq::host::Driver driver;
      EXPECT_GE(driver.Run(*model).jacPattern, 0);
      const long allocations = zq::host::Allocations().allocations;
      zq::host::FailAllocationsAfter(refuse);
      const int rebuilt = driver.JacPattern(*model);
      zq::host::FailAllocationsAfter(-1);
      life.rebuildAllocations = zq::host::Allocations().allocations - allocations;
      EXPECT_EQ(rebuilt < 0, refuse >= 0);
    }
    const zq::host::ProcedureObjectCounts after = zq::host::ProcedureObjects();
    life.counts = {.made = after.made - before.made,
                   .freed = after.freed - before.freed,
                   .releasedToZero = after.releasedToZero - before.releasedToZero,
                   .overReleases = after.overReleases - before.overReleases};
    return life;
  };
  auto expectEachFreedOnce = [](const Life& life) {
    EXPECT_GT(life.counts.made, 0);
    EXPECT_EQ(life.counts.freed, life.counts.made);
    EXPECT_EQ(life.counts.releasedToZero, life.counts.made);
    EXPECT_EQ(life.counts.overReleases, 0);
  };
  const Life ordinary = live(-1);
  {
    SCOPED_TRACE("ordinary life");
    expectEachFreedOnce(ordinary);
  }
  ASSERT_GT(ordinary.rebuildAllocations, 0);
  for (long n = 0; n < ordinary.rebuildAllocations; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " refused");
    expectEachFreedOnce(live(n));
  }
}

// The recording pass must arrive at what the sizing pass (a, b, out) counted: one that never comes or stops
// short spoils the object as one that goes beyond does. It answers invalid, and its requests fail, never
// calling the routine nor reading an element that was never recorded, and still advance past their rows.
TEST_F(ProcedureLifetime, ARecordingPassUnlikeTheSizingPassSpoilsTheObject) {
  struct Case {
    const char* what;
    int arguments;  // described in the recording pass
    bool closed;    // by LastArgument
    bool bByValue;  // b given as a constant in the recording pass
    bool valid;
  };
  const Case cases[] = {
      {"no recording pass", 0, false, false, false},
      {"an empty recording pass", 0, true, false, false},
      {"one argument", 1, true, false, false},
      {"two arguments", 2, true, false, false},
      {"two arguments, not closed", 2, false, false, false},
      {"a constant where the sizing pass had an element", 3, true, true, false},
      {"the same arguments", 3, true, false, true},
      {"the same arguments, not closed", 3, false, false, true},
  };
  SetVariable(a, 1.0);
  SetVariable(b, 2.0);
  SetVariable(out, 0.0);
  TheProbe().behaviour = [](RoutineCall& call) { call.Out(0) = call.In(0) + call.In(1); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TheProbe().calls = 0;
    ZQProc_TSUM p(false, 0, nullptr);
    p.Argument(a);
    p.Argument(b);
    p.Argument(out);
    p.LastArgument();
    if (c.arguments > 0) p.Argument(a);
    if (c.arguments > 1) c.bByValue ? p.Argument(2.0) : p.Argument(b);
    if (c.arguments > 2) p.Argument(out);
    if (c.closed) p.LastArgument();

    double residual = 0.0, row[3] = {7.0, 7.0, 7.0};
    int count = 0;
    EXPECT_EQ(p.Residuals(&residual, count) >= 0, c.valid);
    EXPECT_EQ(count, 1);
    count = 0;
    EXPECT_EQ(p.Jacobian(row, count) >= 0, c.valid);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(row[0], 1.0);
    EXPECT_EQ(p.IsValid(), c.valid);
    if (c.valid) {
      EXPECT_DOUBLE_EQ(residual, -3.0);
      EXPECT_GT(TheProbe().calls, 0);
    } else {
      EXPECT_EQ(row[1], 0.0);
      EXPECT_EQ(row[2], 0.0);
      EXPECT_EQ(TheProbe().calls, 0);
    }
  }
}

// A by-value input opened with SetArg(false) and given no value still takes its slot among the input items,
// so that the derivative store is sized, and its columns walked, by one count.
TEST_F(ProcedureLifetime, AnOpenedConstantWithoutAValueKeepsItsSlot) {
  SetVariable(b, 2.0);
  SetVariable(out, 0.0);
  TheProbe().behaviour = [](RoutineCall& call) {
    call.Out(0) = call.In(0) + call.In(1);
    for (int c = 0; c < call.columns; ++c) call.derivatives[c] = 1.0;
  };
  ZQProc_TSUMDERIV p(false, 0, nullptr);
  zq::test::Fill(p, [&] {
    p.SetArg(false);
    p.Argument(b);
    p.Argument(out);
  });
  ASSERT_TRUE(p.IsValid());
  EXPECT_EQ(p.m_inputItemCount, 2);
  EXPECT_EQ(p.m_derivativeCount, 2);
  double residual = 0.0, row[2] = {7.0, 7.0};
  int count = 0;
  ASSERT_GE(p.Residuals(&residual, count), 0);
  EXPECT_DOUBLE_EQ(residual, -2.0) << "the constant without a value packs as 0";
  count = 0;
  ASSERT_GE(p.Jacobian(row, count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(row[0], 1.0);
  EXPECT_EQ(row[1], -1.0) << "b's entry, from the second slot of the store";
}

// Descriptions outside the call's limits: refused, and the object creates no equation and never calls.
TEST_F(ProcedureLifetime, DescriptionsOutsideTheLimits) {
  zq::test::Instance<ZQ_PROCEDURECALLER> model(zq::New<ZQ_PROCEDURECALLER>(true));
  model->AddRef();
  zq::host::Driver().Run(*model);
  struct Case {
    const char* what;
    void (*describe)(ZQProc_TSUM&, ZQ_VarParam&, ZQ_VarParam&, ZQ_VarParam&);
  };
  const Case cases[] = {
      {"an argument too many",
       [](ZQProc_TSUM& p, ZQ_VarParam& a, ZQ_VarParam& b, ZQ_VarParam& out) {
         p.Argument(a);
         p.Argument(b);
         p.Argument(out);
         p.Argument(out);
       }},
      {"an element too many",
       [](ZQProc_TSUM& p, ZQ_VarParam& a, ZQ_VarParam& b, ZQ_VarParam& out) {
         p.Argument(a);
         p.Element(b);
         p.Argument(b);
         p.Argument(out);
       }},
      {"a dimension size for a scalar",
       [](ZQProc_TSUM& p, ZQ_VarParam& a, ZQ_VarParam& b, ZQ_VarParam& out) {
         p.Argument(a);
         p.SetDimensionSize(2);
         p.Argument(b);
         p.Argument(out);
       }},
      {"a constant as the output",
       [](ZQProc_TSUM& p, ZQ_VarParam& a, ZQ_VarParam& b, ZQ_VarParam&) {
         p.Argument(a);
         p.Argument(b);
         p.Argument(1.5);
       }},
      {"an argument too few",
       [](ZQProc_TSUM& p, ZQ_VarParam& a, ZQ_VarParam&, ZQ_VarParam& out) {
         p.Argument(a);
         p.Argument(out);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZQProc_TSUM p(false, 0, nullptr);
    zq::test::Fill(p, [&] { c.describe(p, a, b, out); });
    EXPECT_FALSE(p.IsValid());
    zq::host::PatternBuffer pattern;
    int* rows = pattern.Rows();
    int* cols = pattern.Cols();
    int count = 0;
    model->ResetExpressions();
    p.CreateEquationsAndSetGroup(1, 1, rows, cols, count, model.object, "Bad", 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(model->Emissions().empty());
    EXPECT_TRUE(model->ProcedureCalls().empty());
    double values[3];
    count = 0;
    EXPECT_LT(p.Residuals(values, count), 0);
    EXPECT_EQ(TheProbe().calls, 0);
  }

  // The recording pass must repeat the sizing pass: one element more is refused.
  ZQProc_TSUM p(false, 0, nullptr);
  p.Argument(a);
  p.Argument(b);
  p.Argument(out);
  p.LastArgument();
  p.Argument(a);
  p.Argument(b);
  p.Argument(out);
  p.Element(out);
  p.LastArgument();
  EXPECT_FALSE(p.IsValid());

  // Describing a counting object twice keeps the counts of the first description.
  SetVariable(a, 1.0);
  SetVariable(b, 1.0, -1e37, 1e37, /*fixed=*/true);
  ZQProc_TSUM counting(true, 0, nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    counting.Argument(a);
    counting.Argument(b);
    counting.Argument(out);
  }
  int count = 0;
  EXPECT_EQ(counting.NZAndEqnContribution(model.object, 1, count), 2);
  EXPECT_EQ(count, 1);
}

}  // namespace
