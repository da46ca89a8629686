// The behaviours the density, transport and phase-equilibrium procedures single out: where each argument
// lies and what a call declares for given sizes, the text arguments, the class that takes inputs back from
// its routine, the classes of the 16-argument form, the classes without inputs and the classes that name one
// routine twice.
#include <string>
#include <vector>

#include "host/routines/routine_table.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/support/harness.h"

namespace {

using zq::test::Bench;
using zq::test::ClassCase;
using zq::test::Shape;
using Labels = std::vector<std::string>;

// ---- layout and declaration ---------------------------------------------------------------------------

struct Layout {
  std::vector<int> offsets;  // of every argument, as the routine receives them (counted from 1)
  int cells = 0, equations = 0, nonZeros = 0;
  Labels labels;
  bool registered = true;  // the host holds the call with its object
};

template <class P>
Layout Lay(const Shape& shape) {
  Bench<P> bench(shape);
  bench.Build();
  P& p = bench.Procedure();
  Layout l;
  l.offsets.assign(p.GetOffsets(0), p.GetOffsets(0) + P::TotalArgs());
  l.cells = p.BufferCells();
  l.equations = bench.CountedEquations();
  l.nonZeros = bench.CountedNonZeros();
  l.labels = bench.Labels();
  l.registered = bench.Registered();
  EXPECT_EQ(static_cast<int>(l.labels.size()), l.equations) << "SetUpEquations and JacPattern agree";
  return l;
}

struct LayoutCase {
  const char* name;
  Layout (*lay)(const Shape&);
  Shape shape;
  Layout expected;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

const Labels kOne{"[1]"}, kTwo{"[1_1]", "[1_2]"}, kThree{"[1_1]", "[1_2]", "[1_3]"}, kPair{"[1]", "[2]"};

// Every input a solver variable but the constants and the texts.
const LayoutCase kLayouts[] = {
    // nc = 2, the lock as the constant 0.0: [Y] 1, [X] 3, [EFF] 5, 0.0 at 7, ([YIN] 8,) T, P, the text's
    // five cells, [RESID].
    {"PYKX",
     &Lay<ZQProc_PYKX>,
     {.sizes = {2, 2, 2, 2}, .constants = {3}},
     {{1, 3, 5, 7, 8, 9, 10, 15}, 16, 2, 18, kTwo}},
    {"PYKX_MURPHREE",
     &Lay<ZQProc_PYKX_MURPHREE>,
     {.sizes = {2, 2, 2, 2, 2}, .constants = {3}},
     {{1, 3, 5, 7, 8, 10, 11, 12, 17}, 18, 2, 22, kTwo}},
    {"PYKX_MURPHREE_WAT",
     &Lay<ZQProc_PYKX_MURPHREE_WAT>,
     {.sizes = {2, 2, 2, 2, 2}},
     {{1, 3, 5, 7, 9, 10, 11}, 12, 2, 22, kTwo}},
    // No segments: SMOMC follows ZMOMC directly.
    {"PYKXP",
     &Lay<ZQProc_PYKXP>,
     {.sizes = {2, 2, 2, 0, 2}, .constants = {3}},
     {{1, 3, 5, 7, 8, 9, 10, 11, 11, 12, 17}, 18, 2, 22, kTwo}},
    {"PKVALUESP_MOL",
     &Lay<ZQProc_PKVALUESP_MOL>,
     {.sizes = {2, 0, 2, 2}},
     {{1, 2, 3, 5, 6, 6, 7, 9}, 10, 2, 18, kTwo}},
    {"PKVALUESP_WAT",
     &Lay<ZQProc_PKVALUESP_WAT>,
     {.sizes = {2, 0, 2}},
     {{1, 2, 3, 5, 6, 6, 7, 9, 10}, 10, 2, 18, kPair}},
    {"PKLWVALUESP", &Lay<ZQProc_PKLWVALUESP>, {.sizes = {2, 1}}, {{1, 2, 3, 5, 6, 7, 8}, 8, 1, 8, kOne}},
    {"PKLLVALUES", &Lay<ZQProc_PKLLVALUES>, {.sizes = {2, 2, 2}}, {{1, 2, 3, 5, 7}, 8, 2, 14, kTwo}},
    // An empty component set: no equation at all where every output runs over it.
    {"PKVALUES empty", &Lay<ZQProc_PKVALUES>, {.sizes = {0, 0, 0}}, {{1, 2, 3, 3, 3}, 2, 0, 0, {}, false}},
    {"PKVALUES_WAT empty",
     &Lay<ZQProc_PKVALUES_WAT>,
     {.sizes = {0, 0}},
     {{1, 2, 3, 3, 3, 4}, 4, 2, 6, kPair}},
    {"PDENS_MOL_LIQ", &Lay<ZQProc_PDENS_MOL_LIQ>, {.sizes = {3}}, {{1, 2, 3, 6}, 6, 1, 6, kOne}},
    {"PDENS_MOL_LIQ empty", &Lay<ZQProc_PDENS_MOL_LIQ>, {.sizes = {0}}, {{1, 2, 3, 3}, 3, 1, 3, kOne}},
    {"PDENS_MOL_WAT", &Lay<ZQProc_PDENS_MOL_WAT>, {}, {{1, 2, 3}, 3, 1, 3, kOne}},
    {"PDENS_MOL_LIQP no segments",
     &Lay<ZQProc_PDENS_MOL_LIQP>,
     {.sizes = {2, 0}},
     {{1, 2, 3, 5, 6, 6, 7}, 7, 1, 7, kOne}},
    // nC = 2 and attribute arrays of 2 x 3, 1 x 1, 0 x 2 and 2 x 2.
    {"PDENS_MASS_NCSOLID",
     &Lay<ZQProc_PDENS_MASS_NCSOLID>,
     {.sizes = {2, 2, 3, 1, 1, 0, 2, 2, 2}},
     {{1, 2, 3, 5, 11, 12, 12, 16}, 16, 1, 16, kOne}},
    {"PDIFFUS_LIQ", &Lay<ZQProc_PDIFFUS_LIQ>, {.sizes = {3, 3}}, {{1, 2, 3, 6}, 8, 3, 18, kThree}},
    // A two-dimensional output is numbered straight through.
    {"PDIFFUS_BIN_VAP",
     &Lay<ZQProc_PDIFFUS_BIN_VAP>,
     {.sizes = {2, 2, 2}},
     {{1, 2, 3, 5}, 8, 4, 20, {"[1_1]", "[1_2]", "[1_3]", "[1_4]"}}},
    {"PDIFFUS_LIQ no output",
     &Lay<ZQProc_PDIFFUS_LIQ>,
     {.sizes = {3, 0}},
     {{1, 2, 3, 6}, 5, 0, 0, {}, false}},
    {"PSURF_TENSY", &Lay<ZQProc_PSURF_TENSY>, {.sizes = {4, 4}}, {{1, 2, 3, 7, 11}, 11, 1, 11, kOne}},
    {"PCOND_LIQP", &Lay<ZQProc_PCOND_LIQP>, {.sizes = {3, 2}}, {{1, 2, 3, 6, 7, 9, 10}, 10, 1, 10, kOne}},
    {"PFUGA_MOL_LIQP",
     &Lay<ZQProc_PFUGA_MOL_LIQP>,
     {.sizes = {3, 2, 3}},
     {{1, 2, 3, 6, 7, 9, 10}, 12, 3, 30, kThree}},
    // Texts take five cells each: [CLASS] of two at 5, or of one at 7.
    {"PACT_COEFF_LIQ_UNSYMMETRIC",
     &Lay<ZQProc_PACT_COEFF_LIQ_UNSYMMETRIC>,
     {.sizes = {2, 2, 2}},
     {{1, 2, 3, 5, 15}, 16, 2, 10, kTwo}},
    {"PACT_COEFF_LIQ one component",
     &Lay<ZQProc_PACT_COEFF_LIQ>,
     {.sizes = {1, 1}},
     {{1, 2, 3, 4}, 4, 1, 4, {"[1_1]"}}},
    {"PACT_COEFF_LIQ_INIT",
     &Lay<ZQProc_PACT_COEFF_LIQ_INIT>,
     {.sizes = {2, 2, 1}},
     {{1, 3, 4, 5, 7, 12}, 12, 1, 7, kOne}},
    {"PLOG_RATIO_LIQ",
     &Lay<ZQProc_PLOG_RATIO_LIQ>,
     {.sizes = {2, 3}},
     {{1, 2, 3, 5, 6, 9, 10, 11}, 11, 2, 20, kPair}},
    {"PVAP_PRESSURE empty", &Lay<ZQProc_PVAP_PRESSURE>, {.sizes = {0}}, {{1, 2, 2}, 2, 1, 2, kOne}},
    {"PVAP_PRESSURES", &Lay<ZQProc_PVAP_PRESSURES>, {.sizes = {3}}, {{1, 2}, 4, 3, 6, kThree}},
    {"PVAP_PRESSURES constant",
     &Lay<ZQProc_PVAP_PRESSURES>,
     {.sizes = {3}, .constants = {0}},
     {{1, 2}, 4, 3, 3, kThree}},
    {"PMOLWEIGHT", &Lay<ZQProc_PMOLWEIGHT>, {.sizes = {3}}, {{1, 4}, 4, 1, 4, kOne}},
    {"PMOLWEIGHT empty", &Lay<ZQProc_PMOLWEIGHT>, {.sizes = {0}}, {{1, 1}, 1, 1, 1, kOne}},
    {"PMOLWEIGHTS empty", &Lay<ZQProc_PMOLWEIGHTS>, {.sizes = {0}}, {{1}, 0, 0, 0, {}, false}},
};

class ProcedureLayout : public zq::test::HostTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ProcedureLayout, OffsetsCellsEquationsAndNonZeros) {
  const LayoutCase& c = GetParam();
  const Layout l = c.lay(c.shape);
  EXPECT_EQ(l.offsets, c.expected.offsets);
  EXPECT_EQ(l.cells, c.expected.cells);
  EXPECT_EQ(l.equations, c.expected.equations);
  EXPECT_EQ(l.nonZeros, c.expected.nonZeros);
  EXPECT_EQ(l.labels, c.expected.labels);
  EXPECT_EQ(l.registered, c.expected.registered);
}

INSTANTIATE_TEST_SUITE_P(Procedures, ProcedureLayout, testing::ValuesIn(kLayouts), zq::test::CaseName());

// ---- VALIDPHASES, the constant lock and the lock variable ---------------------------------------------

struct PhasesCase {
  const char* name;
  void (*run)(const PhasesCase&);
  std::vector<int> sizes;  // two components (and one segment)
  int text;                // position of VALIDPHASES
  bool lockByValue;        // the lock is the constant 0.0, else a solver variable
  Labels terms;            // of the first equation: RESID(1), then the solver inputs
};
void PrintTo(const PhasesCase& c, std::ostream* os) { *os << c.name; }

template <class P>
void CheckValidPhases(const PhasesCase& c) {
  Shape shape{.sizes = c.sizes};
  if (c.lockByValue) shape.constants = {3};
  Bench<P> bench(shape);
  bench.Build();
  EXPECT_EQ(bench.Terms(0), c.terms) << "neither the constant nor the text is a term";

  std::vector<double> r;
  int advanced = 0;
  ASSERT_GE(bench.Residuals(&r), 0);
  const char* block =
      reinterpret_cast<const char*>(bench.Procedure().m_argBuffer + bench.Procedure().GetOffset(c.text));
  EXPECT_EQ(std::string(block, 40), std::string("Vapor-Liquid") + std::string(28, ' '))
      << "the text in its 40-character block";
  const long calls = bench.Calls();
  ASSERT_GE(bench.Residuals(&r), 0);
  EXPECT_EQ(bench.Calls(), calls) << "a constant and an unchanged text call nothing";

  // A changed text alone makes the next request call the routine; a routine that knows no such
  // equilibrium fails, and the next request at the text it knows succeeds again.
  ZQ_VarParam& phases = bench.Element(c.text);
  phases.SetCurrentValue("Liquid-Only");
  EXPECT_LT(bench.Residuals(&r, &advanced), 0);
  EXPECT_EQ(bench.Calls(), calls + 1);
  EXPECT_EQ(advanced, 2) << "a failed request still passes its equations";
  phases.SetCurrentValue("vapor-liquid-liquid");
  EXPECT_GE(bench.Residuals(&r), 0);
  EXPECT_EQ(bench.Calls(), calls + 2);
}

const Labels kY{"a0_1", "a0_2"}, kX{"a1_1", "a1_2"}, kEff{"a2_1", "a2_2"};
using zq::test::Join;

const PhasesCase kPhases[] = {
    {"PYKX",
     &CheckValidPhases<ZQProc_PYKX>,
     {2, 2, 2, 2},
     6,
     true,
     Join({{"a7_1"}, kY, kX, kEff, {"a4", "a5"}})},
    {"PYKX_lock",
     &CheckValidPhases<ZQProc_PYKX>,
     {2, 2, 2, 2},
     6,
     false,
     Join({{"a7_1"}, kY, kX, kEff, {"a3", "a4", "a5"}})},
    {"PYKX_MURPHREE",
     &CheckValidPhases<ZQProc_PYKX_MURPHREE>,
     {2, 2, 2, 2, 2},
     7,
     true,
     Join({{"a8_1"}, kY, kX, kEff, {"a4_1", "a4_2", "a5", "a6"}})},
    {"PYKX_MURPHREE_lock",
     &CheckValidPhases<ZQProc_PYKX_MURPHREE>,
     {2, 2, 2, 2, 2},
     7,
     false,
     Join({{"a8_1"}, kY, kX, kEff, {"a3", "a4_1", "a4_2", "a5", "a6"}})},
    {"PYKXP",
     &CheckValidPhases<ZQProc_PYKXP>,
     {2, 2, 2, 1, 2},
     9,
     true,
     Join({{"a10_1"}, kY, kX, kEff, {"a4", "a5", "a6", "a7_1", "a8"}})},
};

class ValidPhases : public zq::test::HostTest, public testing::WithParamInterface<PhasesCase> {};
TEST_P(ValidPhases, TheTextReachesTheRoutineAndTheConstantIsNoTerm) { GetParam().run(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Procedures, ValidPhases, testing::ValuesIn(kPhases), zq::test::CaseName());

// ---- text arrays --------------------------------------------------------------------------------------

struct TextArrayCase {
  const char* name;
  void (*run)(int);
  int text;  // position of the text array
};
void PrintTo(const TextArrayCase& c, std::ostream* os) { *os << c.name; }

template <class P>
void CheckTextArray(int text) {
  Bench<P> bench({.sizes = {2, 2, 2}, .texts = {"SOLVENT", "SOLUTE"}});
  bench.Build();
  std::vector<double> r;
  ASSERT_GE(bench.Residuals(&r), 0);
  const char* first =
      reinterpret_cast<const char*>(bench.Procedure().m_argBuffer + bench.Procedure().GetOffset(text));
  EXPECT_EQ(std::string(first, 7), "SOLVENT");
  EXPECT_EQ(std::string(first + 40, 6), "SOLUTE") << "the second text 40 characters on";
  const long calls = bench.Calls();
  bench.Element(text, 1).SetCurrentValue("SOLVENT");
  ASSERT_GE(bench.Residuals(&r), 0);
  EXPECT_EQ(bench.Calls(), calls + 1) << "one changed text calls the routine";
  EXPECT_EQ(std::string(first + 40, 8), "SOLVENT ");
}

const TextArrayCase kTextArrays[] = {
    {"PACT_COEFF_LIQ_UNSYMMETRIC", &CheckTextArray<ZQProc_PACT_COEFF_LIQ_UNSYMMETRIC>, 3},
    {"PACT_COEFF_LIQ_INIT", &CheckTextArray<ZQProc_PACT_COEFF_LIQ_INIT>, 4},
};

class TextArrays : public zq::test::HostTest, public testing::WithParamInterface<TextArrayCase> {};
TEST_P(TextArrays, EveryTextInItsOwnBlock) { GetParam().run(GetParam().text); }
INSTANTIATE_TEST_SUITE_P(Procedures, TextArrays, testing::ValuesIn(kTextArrays), zq::test::CaseName());

// ---- the class that takes inputs back from its routine ------------------------------------------------

class InitialActivity : public zq::test::HostTest {
 protected:
  zq::test::ControllerScope m_scope;
};

// Inputs [X] of 2, T, P, [GAMMA0] of 3 (the second fixed), [CLASS] of 3 solver texts. The routine hands
// back GAMMA0 = 1 and each class in its canonical spelling, or blanks for one it does not know.
TEST_F(InitialActivity, SolverInputsTakeTheRoutinesValuesAndBlankTextsAreLeftAlone) {
  Bench<ZQProc_PACT_COEFF_LIQ_INIT> bench(
      {.sizes = {2, 3, 3}, .texts = {"solvent", "bogus", "Solute"}, .solverTexts = true});
  zq::test::SetVariable(bench.Real(3, 0), 0.5);
  zq::test::SetVariable(bench.Real(3, 1), 2.0, -1e37, 1e37, true);
  zq::test::SetVariable(bench.Real(3, 2), 1.0);
  bench.Build();
  std::vector<double> r;
  ASSERT_GE(bench.Residuals(&r), 0);

  EXPECT_EQ(bench.Real(3, 0).Real(), 1.0);
  EXPECT_EQ(bench.Real(3, 1).Real(), 2.0) << "a fixed input is never written";
  EXPECT_EQ(bench.Real(3, 2).Real(), 1.0);
  EXPECT_STREQ(bench.Element(4, 0).String(), "SOLVENT");
  EXPECT_STREQ(bench.Element(4, 1).String(), "bogus") << "a blank text leaves its element as it was";
  EXPECT_STREQ(bench.Element(4, 2).String(), "SOLUTE") << "and the next pairs with its own element";
  using Told = std::pair<const ZQ_VarParamProp*, int>;
  EXPECT_EQ(m_scope.controller.updated,
            (std::vector<Told>{{&bench.Real(3, 0), 0}, {&bench.Element(4, 0), 0}, {&bench.Element(4, 2), 0}}))
      << "the controller hears of every element written, and only of those";

  // A call whose routine hands the inputs back as they are writes nothing.
  m_scope.controller.updated.clear();
  const long calls = bench.Calls();
  bench.Real(0, 0).SetCurrentValue(0.25);
  ASSERT_GE(bench.Residuals(&r), 0);
  EXPECT_EQ(bench.Calls(), calls + 1);
  EXPECT_TRUE(m_scope.controller.updated.empty());
}

// ---- the 16-argument form -----------------------------------------------------------------------------

// What the routine of a level-4 class is handed.
struct Handed {
  int calls = 0;
  std::vector<int> kinds;
  int derivativeCount = -1;
  bool indexArrays = false;
  std::vector<int> sizes;
  long outputSizesAt = -1;
  std::vector<double> attributes;  // the cells of the first attribute array
};
Handed g_handed;

void Level4Routine(int* kind, double* cells, int* inputSizes, double*, int* outputSizes, int* inputOffsets,
                   int* outputOffsets, int*, double*, int*, int* derivativeCount, int* rows, int* columns,
                   int*, double*, int* status) {
  ++g_handed.calls;
  g_handed.kinds.push_back(*kind);
  g_handed.derivativeCount = *derivativeCount;
  g_handed.indexArrays = g_handed.indexArrays || rows != nullptr || columns != nullptr;
  g_handed.sizes.assign(inputSizes, inputSizes + 9);
  g_handed.outputSizesAt = outputSizes - inputSizes;
  const double* first = cells + (inputOffsets[3] - 1);
  g_handed.attributes.assign(first, first + inputSizes[1] * inputSizes[2]);
  cells[outputOffsets[0] - 1] = 1.0;
  *status = 0;
}

// nC = 2 and attribute arrays of 2 x 3, 1 x 1, 0 x 2 and 2 x 2; the first array's element of component i
// and attribute j (from 0) holds 10 + i + 2 j.
template <class P>
void CheckLevel4(const char*) {
  P probe(true, 0, nullptr);
  g_handed = Handed{};
  zq::host::routines::Register("wvq", probe.ProcedureName(), &Level4Routine);
  {
    Bench<P> bench({.sizes = {2, 2, 3, 1, 1, 0, 2, 2, 2}});
    for (int k = 0; k < 6; ++k) bench.Real(3, k).SetCurrentValue(10.0 + k);
    bench.Build();
    std::vector<double> r, j;
    ASSERT_GE(bench.Residuals(&r), 0);
    EXPECT_EQ(g_handed.sizes, (std::vector<int>{2, 2, 3, 1, 1, 0, 2, 2, 2}));
    EXPECT_EQ(g_handed.outputSizesAt, 9) << "the scalar output's sizes begin at the spare entry";
    EXPECT_EQ(g_handed.attributes, (std::vector<double>{10, 11, 12, 13, 14, 15}))
        << "element i + nPC j in cell i + nPC j";
    ASSERT_GE(bench.Jacobian(&j), 0);
    EXPECT_EQ(g_handed.calls, 1 + static_cast<int>(bench.SolverInputs().size()))
        << "one call per solver input";
    EXPECT_EQ(g_handed.kinds, std::vector<int>(static_cast<std::size_t>(g_handed.calls), 0)) << "values only";
    EXPECT_EQ(g_handed.derivativeCount, 0);
    EXPECT_FALSE(g_handed.indexArrays) << "without derivatives no index arrays are built";
  }
  zq::host::routines::Unregister("wvq", probe.ProcedureName());
}

const ClassCase kLevel4[] = {
    {"PDENS_MASS_NCSOLID", &CheckLevel4<ZQProc_PDENS_MASS_NCSOLID>},
    {"PENTH_MASS_NCSOLID", &CheckLevel4<ZQProc_PENTH_MASS_NCSOLID>},
};

class SixteenArguments : public zq::test::HostTest, public testing::WithParamInterface<ClassCase> {};
TEST_P(SixteenArguments, TheRoutineSeesTheAttributeArraysInOrderAndNoIndexArrays) {
  GetParam().run(GetParam().name);
}
INSTANTIATE_TEST_SUITE_P(Procedures, SixteenArguments, testing::ValuesIn(kLevel4), zq::test::CaseName());

// ---- classes without inputs ---------------------------------------------------------------------------

struct RequestCase {
  const char* name;
  long (*run)();
  long calls;  // routine calls for two residual requests at unchanged inputs
};
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

template <class P>
long TwoRequests() {
  Bench<P> bench;
  bench.Build();
  std::vector<double> r;
  EXPECT_GE(bench.Residuals(&r), 0);
  EXPECT_GE(bench.Residuals(&r), 0);
  return bench.Calls();
}

// A class without inputs has nothing that could stay unchanged: every request calls its routine.
const RequestCase kRequests[] = {
    {"PMOLWEIGHT", &TwoRequests<ZQProc_PMOLWEIGHT>, 1},
    {"PMOLWEIGHTS", &TwoRequests<ZQProc_PMOLWEIGHTS>, 2},
    {"PMOLWEIGHTS_SEG", &TwoRequests<ZQProc_PMOLWEIGHTS_SEG>, 2},
};

class RequestsAtUnchangedInputs : public zq::test::HostTest,
                                  public testing::WithParamInterface<RequestCase> {};
TEST_P(RequestsAtUnchangedInputs, CallTheRoutineOnlyWhenSomethingCouldHaveChanged) {
  EXPECT_EQ(GetParam().run(), GetParam().calls);
}
INSTANTIATE_TEST_SUITE_P(Procedures, RequestsAtUnchangedInputs, testing::ValuesIn(kRequests),
                         zq::test::CaseName());

// ---- one routine under two names ----------------------------------------------------------------------

// Described with the same arguments, the two classes pack the same buffer and give the same residuals and
// Jacobian rows.
template <class A, class B>
void CheckTwins(const char*) {
  Bench<A> a;
  Bench<B> b;
  a.Build();
  b.Build();
  EXPECT_STREQ(a.Procedure().ProcedureName(), b.Procedure().ProcedureName());
  std::vector<double> ra, rb, ja, jb;
  ASSERT_GE(a.Residuals(&ra), 0);
  ASSERT_GE(b.Residuals(&rb), 0);
  ASSERT_GE(a.Jacobian(&ja), 0);
  ASSERT_GE(b.Jacobian(&jb), 0);
  EXPECT_EQ(ra, rb);
  EXPECT_EQ(ja, jb);
  ASSERT_EQ(a.Procedure().BufferCells(), b.Procedure().BufferCells());
  const double* ca = a.Procedure().m_argBuffer;
  EXPECT_EQ(std::vector<double>(ca, ca + a.Procedure().BufferCells()),
            std::vector<double>(b.Procedure().m_argBuffer,
                                b.Procedure().m_argBuffer + b.Procedure().BufferCells()));
}

const ClassCase kTwins[] = {
    {"PGIBBS_MOL_SOL_PGIBB_MOL_SOL", &CheckTwins<ZQProc_PGIBBS_MOL_SOL, ZQProc_PGIBB_MOL_SOL>},
    {"PENTH_MOL_SOL_PENTH_MOL_CISOL", &CheckTwins<ZQProc_PENTH_MOL_SOL, ZQProc_PENTH_MOL_CISOL>},
    {"PDENS_MOL_SOL_PDENS_MOL_CISOL", &CheckTwins<ZQProc_PDENS_MOL_SOL, ZQProc_PDENS_MOL_CISOL>},
};

class OneRoutineTwoNames : public zq::test::HostTest, public testing::WithParamInterface<ClassCase> {};
TEST_P(OneRoutineTwoNames, TheSameCallGivesTheSameResults) { GetParam().run(GetParam().name); }
INSTANTIATE_TEST_SUITE_P(Procedures, OneRoutineTwoNames, testing::ValuesIn(kTwins), zq::test::CaseName());

}  // namespace

// ---- variable inputs ------------------------------------------------------------------------------------

// Only inputs can be variable inputs: an output position, or a class without inputs, answers false.
TEST(VariableInputs, AnOutputPositionIsNeverAVariableInput) {
  EXPECT_FALSE(ZQProc_PMOLWEIGHTS::IsVariableInput(0));
  EXPECT_TRUE(ZQProc_PMOLWEIGHT::IsVariableInput(0));
  EXPECT_FALSE(ZQProc_PMOLWEIGHT::IsVariableInput(ZQProc_PMOLWEIGHT::InputArgs()));
  EXPECT_FALSE(ZQProc_PMOLWEIGHT::IsVariableInput(-1));
}
