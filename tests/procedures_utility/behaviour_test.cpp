// Behaviour of the utility procedures beyond the round trip: the text layout of the C-convention controller,
// the tear copies that pair by position, the parameters read from the host, and the controller's law and the
// state it keeps.
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "host/routines/host_access.h"
#include "host/routines/routine_table.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/procedures_utility/fixture.h"

namespace {

using zq::test::Bench;

class UtilityBehaviour : public zq::test::UtilityTest {};

// The controller's buffer: offsets from 0, and before each text array a table of 8-byte addresses of its
// 40-byte blocks; an array of extent 0 takes no cells.
TEST_F(UtilityBehaviour, ControllerTextArraysAreReachedThroughAddressTables) {
  for (int e : {0, 1, 2, 3}) {
    SCOPED_TRACE(e);
    std::string names;
    for (int k = 0; k < e; ++k) names += (k ? "," : "") + std::string("N") + std::to_string(k);
    const std::string texts = e == 0 ? "S0" : "S" + std::to_string(e) + ":" + names;
    Bench<ZQProc_PQUELTAR> bench("t:TIC " + texts + " S1:P S1:M S1:Auto S1:Reverse " + texts +
                                 " R1:1 R1:2 R3:1,0,0 i:0 v:1 O1:0");
    bench.Build();
    ZQProc_PQUELTAR& p = bench.Procedure();
    const int* offsets = p.GetOffsets(0);
    EXPECT_EQ(offsets[0], 0) << "offsets count from 0";
    EXPECT_EQ(offsets[1], 5) << "the tag takes one 40-byte block";
    EXPECT_EQ(offsets[2], 5 + e + 5 * e) << "one address cell and five block cells per element";
    EXPECT_EQ(offsets[6] - offsets[5], 1 + 5) << "a one-element array: its address cell and its block";
    EXPECT_EQ(offsets[7] - offsets[6], e + 5 * e) << "an empty array takes no cells";
    ASSERT_GE(bench.Evaluate().residualsResult, 0);
    const char* table = reinterpret_cast<const char*>(p.m_argBuffer + offsets[1]);
    for (int k = 0; k < e; ++k) {
      const char* block;
      std::memcpy(&block, table + 8 * k, sizeof block);
      EXPECT_EQ(block, table + 8 * e + 40 * k);
      EXPECT_EQ(std::string(block, 2), "N" + std::to_string(k));
    }
  }
}

// The routine a test watches: the real one, and what it saw of the site's component list.
ZQ_RoutineForm14 g_watched = nullptr;
const ZQ_COMPONENTLISTNAME* g_siteList = nullptr;
std::vector<int> g_openDuringCall;
void Watched(double* a, int* b, double* c, int* d, int* e, int* f, int* status, int* g, double* h, int* i,
             double* j, int* k, int* l, int* kind) {
  g_openDuringCall.push_back(g_siteList->OpenPropertiesCalls());
  g_watched(a, b, c, d, e, f, status, g, h, i, j, k, l, kind);
}

// The controller takes no component list: built at a site that names one, it answers none and calls its
// routine with the list closed, while a property-access procedure at such a site has every call bracketed.
template <class P>
std::vector<int> ListSeenByTheRoutine(const char* library, const char* routine, const std::string& site) {
  DLLFunction real;
  EXPECT_TRUE(zq::host::routines::Resolve(library, routine, 2, &real));
  g_watched = real.form14;
  g_openDuringCall.clear();
  zq::host::routines::Register(library, routine, &Watched);
  Bench<P> bench(site);
  g_siteList = &bench.List();
  bench.Build();
  EXPECT_EQ(bench.Procedure().ComponentListName(), P::kTakesComponentList ? &bench.List() : nullptr);
  EXPECT_GE(bench.Evaluate().residualsResult, 0);
  EXPECT_EQ(bench.List().OpenPropertiesCalls(), 0);
  zq::host::routines::Unregister(library, routine);
  return g_openDuringCall;
}

TEST_F(UtilityBehaviour, OnlyAClassWithAComponentListBracketsItsCalls) {
  static_assert(!std::is_constructible_v<ZQProc_PQUELTAR, bool, int, ZQ_COMPONENTLISTNAME*>);
  static_assert(std::is_constructible_v<ZQProc_PQUELTAR, bool, int>);
  static_assert(std::is_constructible_v<ZQProc_PPROPZ, bool, int, ZQ_COMPONENTLISTNAME*>);
  const std::vector<int> controller = ListSeenByTheRoutine<ZQProc_PQUELTAR>(
      "Queltarif", "rvqtel",
      "t:TIC1 S1:L1 S1:PV1 S1:MV1 S1:Auto S1:Reverse S0 R1:40 R1:50 R3:1.5,10,50 i:0 v:1 O1:0");
  ASSERT_FALSE(controller.empty());
  for (int open : controller) EXPECT_EQ(open, 0);
  const std::vector<int> property =
      ListSeenByTheRoutine<ZQProc_PPROPZ>("wvq", "WJ55IF_gpipz", "t:SG R3:0.2,0.3,0.5 o:0");
  ASSERT_FALSE(property.empty());
  for (int open : property) EXPECT_EQ(open, 1);
}

// A torn stream's fractions are copied by position: the first min(n, m) outlet fractions take the inlet's,
// the others 0, and the routine reads no inlet cell beyond the n it has.
TEST_F(UtilityBehaviour, TearCopiesPairFractionsByPosition) {
  struct Case {
    int n, m;
    std::vector<double> residuals;  // outlet 0.1 each
  };
  for (const Case& c : std::vector<Case>{
           {3, 3, {-0.1, -0.2, -0.4}}, {2, 3, {-0.1, -0.2, 0.1}}, {3, 2, {-0.1, -0.2}}, {0, 2, {0.1, 0.1}}}) {
    SCOPED_TRACE(std::to_string(c.n) + " to " + std::to_string(c.m));
    Bench<ZQProc_PCOPYZ> bench("R" + std::to_string(c.n) + ":0.2,0.3,0.5 O" + std::to_string(c.m) + ":0.1");
    bench.Build();
    const zq::test::Evaluation e = bench.Evaluate();
    ASSERT_GE(e.residualsResult, 0);
    ASSERT_EQ(e.residuals.size(), c.residuals.size());
    for (std::size_t k = 0; k < c.residuals.size(); ++k) EXPECT_NEAR(e.residuals[k], c.residuals[k], 1e-12);
  }
}

// Parameters come from the host by name, selector and shape; anything else fails the call, which then
// writes no residual and moves the count past its equations.
TEST_F(UtilityBehaviour, ParametersAreReadFromTheHostByNameSelectorAndShape) {
  ASSERT_TRUE(zq::host::access::SetParameter("kij", 2, {2, 3}, {1, 2, 3, 4, 5, 6}));
  struct Case {
    const char* site;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{{"t:KIJ i:2 O2x3:0", true},
                                         {"t:KIJ i:1 O2x3:0", false},
                                         {"t:KIJ i:2 O3x2:0", false},
                                         {"t:TC i:2 O2x3:0", false}}) {
    SCOPED_TRACE(c.site);
    Bench<ZQProc_PPARAMBIN> bench(c.site);
    bench.Build();
    const zq::test::Evaluation e = bench.Evaluate();
    EXPECT_EQ(e.residualCount, 6);
    EXPECT_EQ(bench.List().OpenPropertiesCalls(), 0);
    if (!c.accepted) {
      EXPECT_LT(e.residualsResult, 0);
      continue;
    }
    ASSERT_GE(e.residualsResult, 0);
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(e.residuals[static_cast<std::size_t>(k)], -(k + 1.0));
  }
  // The access functions check what a routine hands them.
  double values[6];
  const int extents[] = {2, 3};
  EXPECT_EQ(ZQHostParameterValues("KIJ", 2, 2, extents, values, 5), ZQHostInvalid);
  EXPECT_EQ(ZQHostParameterValues("KIJ", 2, 4, extents, values, 6), ZQHostInvalid);
  EXPECT_EQ(ZQHostParameterValues(nullptr, 2, 2, extents, values, 6), ZQHostInvalid);
  EXPECT_EQ(ZQHostParameterValues("KIJ", 2, 2, extents, values, 6), ZQHostOk);
}

// Two loops: the first in automatic, reverse acting (gain 1.5, integral time 10, bias 50), the second in
// manual. A residual call gives bias + gain (error + integral) and keeps a manual output as it stands; a
// post-call adds error * step / integral time to the integral the host keeps; a pre-call with the reset
// flag starts the integrals again.
TEST_F(UtilityBehaviour, ControllerFollowsItsLawAndKeepsItsIntegralInTheHost) {
  struct Step {
    const char* call;  // R residuals, Q post-call, P pre-call
    double integral;   // of loop 1 in the host afterwards
    double output;     // routine's output of loop 1 (residual 0 - output)
  };
  Bench<ZQProc_PQUELTAR> bench(
      "t:TIC1 S2:L1,L2 S2:PV1,PV2 S2:MV1,MV2 S2:Auto,Manual S2:Reverse,Reverse S0 R2:40,60 R2:50,55 "
      "R6:1.5,10,50,2,0,30 i:1 v:2 O2:0,20");
  bench.Build();
  ZQProc_PQUELTAR& p = bench.Procedure();
  EXPECT_EQ(p.Postcall(true), 0) << "a post-call before any call does nothing";
  EXPECT_EQ(p.JudgedCalls(), 0);
  // error 10: 50 + 1.5 * 10 = 65; a post-call with step 2 adds 2; a pre-call with the reset flag clears it.
  for (const Step& s : {Step{"R", 0.0, 65.0}, Step{"Q", 2.0, 68.0}, Step{"R", 2.0, 68.0},
                        Step{"P", 0.0, 65.0}, Step{"R", 0.0, 65.0}}) {
    SCOPED_TRACE(s.call);
    int result = 0;
    if (s.call[0] == 'Q') result = p.Postcall(true);
    if (s.call[0] == 'P') result = p.Precall(true);
    ASSERT_GE(result, 0);
    const zq::test::Evaluation e = bench.Evaluate();
    ASSERT_GE(e.residualsResult, 0);
    EXPECT_DOUBLE_EQ(-e.residuals[0], s.output);
    EXPECT_DOUBLE_EQ(e.residuals[1], 0.0) << "the manual loop keeps its output";
    const std::vector<double> held = zq::host::access::ControllerState("tic1");
    EXPECT_DOUBLE_EQ(held.empty() ? 0.0 : held[0], s.integral);
  }
}

// What a procedure's routine gives at a site whose outputs are 0: per output element the value, the negative
// of its residual, and the value's derivative by the first solver input, the negative of its Jacobian entry.
struct RoutineValues {
  std::vector<double> values, slopes;
};
template <class P>
RoutineValues RoutineValuesAt(const std::string& site, double dsid) {
  Bench<P> bench(site, dsid);
  bench.Build();
  const zq::test::Evaluation e = bench.Evaluate();
  EXPECT_GE(e.residualsResult, 0) << site;
  EXPECT_GE(e.jacobianResult, 0) << site;
  RoutineValues r;
  const std::size_t n = e.residuals.size(), width = n == 0 ? 0 : e.jacobian.size() / n;
  for (std::size_t k = 0; k < n; ++k) {
    r.values.push_back(-e.residuals[k]);
    r.slopes.push_back(width > 1 ? -e.jacobian[k * width + 1] : 0.0);
  }
  return r;
}

// The value of a site with one output element.
template <class P>
double RoutineValue(const std::string& site, double dsid) {
  const RoutineValues r = RoutineValuesAt<P>(site, dsid);
  return r.values.empty() ? 0.0 : r.values[0];
}

// A freshly fitted coefficient set reproduces the rigorous properties at the state of its fit (55 C, 1.2 bar,
// liquid 1 0.6, 0.3, 0.1, vapour 0.3, 0.4, 0.3): the molecular weight, the liquid's mass density and the
// vapour's molar density of the ideal mixture's property routines, and the free water's mass density, its
// molar density times 18.015 kg/kmol.
TEST_F(UtilityBehaviour, AFreshLocalModelReproducesTheRigorousPropertiesAtItsFit) {
  const double dsid = FitCoefficientSet();
  ASSERT_GE(dsid, 1.0);
  EXPECT_DOUBLE_EQ(RoutineValue<ZQProc_PMOLWEIGHTL>("R3:0.6,0.3,0.1 r:$D o:0", dsid),
                   RoutineValue<ZQProc_PMOLWEIGHT>("R3:0.6,0.3,0.1 o:0", dsid));
  EXPECT_DOUBLE_EQ(RoutineValue<ZQProc_PDENS_MASS_LIQL>("r:55 r:$D i:1 o:0", dsid),
                   RoutineValue<ZQProc_PDENS_MASS_LIQ>("r:55 r:1.2 R3:0.6,0.3,0.1 o:0", dsid));
  EXPECT_DOUBLE_EQ(RoutineValue<ZQProc_PDENS_MOL_VAPL>("r:55 r:1.2 r:$D o:0", dsid),
                   RoutineValue<ZQProc_PDENS_MOL_VAP>("r:55 r:1.2 R3:0.3,0.4,0.3 o:0", dsid));
  EXPECT_DOUBLE_EQ(RoutineValue<ZQProc_PDENS_MASS_WATL>("r:55 r:$D o:0", dsid),
                   18.015 * RoutineValue<ZQProc_PDENS_MOL_WAT>("r:55 r:1.2 o:0", dsid));
}

// A fresh liquid-liquid fit (liquid 2 over liquid 1) and a fresh liquid-free-water fit give, at the
// temperature of the fit, the rigorous liquid-liquid K values of every component and the rigorous water
// distribution KLW, with their slopes in T; neither follows the fitted compositions, and KLW falls with T.
// The rigorous sites hold T as their one solver input, so that the slopes are by T on both sides.
TEST_F(UtilityBehaviour, AFreshLocalModelReproducesTheRigorousLiquidKValuesAtItsFit) {
  struct Case {
    const char* t;        // C
    const char *x1, *x2;  // the fitted liquids
  };
  for (const Case& c : std::vector<Case>{{"10", "0.6,0.3,0.1", "0.1,0.3,0.6"},
                                         {"55", "0.2,0.3,0.5", "0.5,0.3,0.2"},
                                         {"90", "0.6,0.3,0.1", "0.6,0.3,0.1"},
                                         {"140", "0.3,0.3,0.4", "0.1,0.8,0.1"}}) {
    SCOPED_TRACE(c.t);
    const std::string t = std::string("r:") + c.t, x1 = std::string("R3:") + c.x1,
                      x2 = std::string("R3:") + c.x2;
    // T, P, X1, X2, LF1, LF2, K, the phase properties; DSID, LOCK1, LOCK2 / T, P, X1, LF1, LF2, KLW, the
    // phase properties; DSID
    const double lle =
        Fit<ZQProc_PLLE_PAR>(t + " r:1.2 " + x1 + " " + x2 + " r:0.5 r:0.5 R3:1 r*8:1 o:0 o:0 o:0");
    const double lwe = Fit<ZQProc_PLWE_PAR>(t + " r:1.2 " + x1 + " r*10:1 o:0");
    ASSERT_GE(lle, 1.0);
    ASSERT_GE(lwe, 1.0);

    const RoutineValues kll = RoutineValuesAt<ZQProc_PKLLVALUESL>(t + " r:$D O3:0", lle);
    const RoutineValues rigorousKll =
        RoutineValuesAt<ZQProc_PKLLVALUES>(t + " f:1.2 F3:" + c.x1 + " F3:" + c.x2 + " O3:0", 0.0);
    ASSERT_EQ(kll.values.size(), 3u);
    ASSERT_EQ(rigorousKll.values.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_DOUBLE_EQ(kll.values[k], rigorousKll.values[k]);
      EXPECT_DOUBLE_EQ(kll.slopes[k], rigorousKll.slopes[k]);
    }

    const RoutineValues klw = RoutineValuesAt<ZQProc_PKLWVALUEL>(t + " r:$D o:0", lwe);
    const RoutineValues rigorousKlw =
        RoutineValuesAt<ZQProc_PKLWVALUES>(t + " f:1.2 F3:" + c.x1 + " o:0", 0.0);
    ASSERT_EQ(klw.values.size(), 1u);
    ASSERT_EQ(rigorousKlw.values.size(), 1u);
    EXPECT_DOUBLE_EQ(klw.values[0], rigorousKlw.values[0]);
    // The rigorous slope is a forward difference of the frame's.
    EXPECT_NEAR(klw.slopes[0], rigorousKlw.slopes[0], 1e-5 * std::fabs(rigorousKlw.slopes[0]));
    EXPECT_LT(klw.slopes[0], 0.0);
  }
}

}  // namespace
