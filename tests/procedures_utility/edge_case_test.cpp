// Where the laws of the utility routines have edges: the phase factor at complementary pairs, the noise
// sample and the whole part, the log-mean temperature difference near equal end differences, and the vessel
// areas and volumes against their closed forms; with the calls, non-zeros and Jacobian rows that the way
// each input is passed gives.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "host/routines/routine_table.h"
#include "library/procedures/utility/utility_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/procedures_utility/fixture.h"

namespace {

using zq::test::Bench;
using zq::test::Evaluation;
using Row = std::vector<double>;

constexpr double kPi = std::numbers::pi;

class UtilityEdges : public zq::test::UtilityTest {};

// One token per value, of the given kind, with every digit.
std::string Tokens(char kind, const std::vector<double>& values) {
  std::ostringstream out;
  out.precision(17);
  for (double v : values) out << kind << ':' << v << ' ';
  return out.str();
}

// The routine's value at a site whose output holds 0.
template <class P>
double Value(const std::string& site) {
  Bench<P> bench(site);
  bench.Build();
  std::vector<double> residuals;
  EXPECT_GE(bench.Residuals(&residuals), 0) << site;
  return residuals.empty() ? std::nan("") : -residuals.front();
}

void ExpectRow(const Row& row, const Row& expected, double tolerance) {
  ASSERT_EQ(row.size(), expected.size());
  for (std::size_t k = 0; k < row.size(); ++k) EXPECT_NEAR(row[k], expected[k], tolerance) << "entry " << k;
}

// ---- phase factor ---------------------------------------------------------------------------------------

// 1 + f + s - sqrt(f^2 + s^2); the row is 1.0, then the negated derivatives 1 - f/r and 1 - s/r of the
// inputs that are solver variables. One derivative call serves a residual and a Jacobian, and a second
// residual at the same inputs makes none.
TEST_F(UtilityEdges, PhaseFactorRowsComeFromTheRoutinesDerivatives) {
  const double corner = 1.0 - 1.0 / std::numbers::sqrt2;
  struct Case {
    const char* site;  // fraction, factor, ZFACTOR
    double value;
    Row row;
  };
  for (const Case& c : std::vector<Case>{
           {"r:0.3 r:0.4 o:0", 1.2, {1.0, -0.4, -0.2}},
           {"r:0 r:0.4 o:0", 1.0, {1.0, -1.0, 0.0}},
           {"r:0.3 r:0 o:0", 1.0, {1.0, 0.0, -1.0}},
           {"r:0 r:0 o:0", 1.0, {1.0, -corner, -corner}},
           {"r:-0.3 r:0 o:0", 0.4, {1.0, -2.0, -1.0}},  // a negative fraction is not complementary
           {"f:0.3 r:0.4 o:0", 1.2, {1.0, -0.2}},       // the fraction's entry is not copied
           {"r:0.3 f:0.4 o:0", 1.2, {1.0, -0.4}},
       }) {
    SCOPED_TRACE(c.site);
    Bench<ZQProc_PPHASEFAC> bench(c.site);
    bench.Build();
    EXPECT_EQ(bench.CountedNonZeros(), static_cast<int>(c.row.size()));
    const Evaluation e = bench.Evaluate();
    ASSERT_GE(e.residualsResult, 0);
    ASSERT_GE(e.jacobianResult, 0);
    EXPECT_NEAR(-e.residuals[0], c.value, 1e-15);
    ExpectRow(e.jacobian, c.row, 1e-12);
    EXPECT_EQ(bench.Calls(), 1);
    std::vector<double> again;
    ASSERT_GE(bench.Residuals(&again), 0);
    EXPECT_EQ(bench.Calls(), 1) << "unchanged inputs, the same kind: no call";
    EXPECT_EQ(again, e.residuals);
  }
}

// The flashes equate the factor with 1, so where the pair is complementary (the fraction 0 and the factor
// not negative, or the factor 0 and the fraction positive) the routine must give 1 exactly; the stand-in
// routine misses it by one unit in the last place for factors such as 0.4 and 0.001.
TEST_F(UtilityEdges, PhaseFactorIsExactlyOneWhereThePairIsComplementary) {
  for (const char* site :
       {"r:0 r:0 o:0", "r:0 r:0.4 o:0", "r:0 r:0.001 o:0", "r:0 r:0.1 o:0", "r:0 r:7.5 o:0", "r:0.4 r:0 o:0",
        "r:0.001 r:0 o:0", "r:0.9 r:0 o:0", "r:1e-300 r:0 o:0"})
    EXPECT_EQ(Value<ZQProc_PPHASEFAC>(site) - 1.0, 0.0) << site;
}

// ---- noise and whole part -------------------------------------------------------------------------------

// The time goes by value: the recording pass's reading stays in its cell for the object's life, the routine
// runs at the first request only, the output alone is a term and its row is the single 1.0.
TEST_F(UtilityEdges, NoiseIsDrawnOnceAtTheTimeOfTheDescription) {
  ZQ_REALVARIABLE noise;
  zq::test::SetVariable(noise, 0.0);
  ZQProc_PGAUSS p(false, 0);
  const double readings[] = {1.5, 2.5};  // the host's time in the sizing and in the recording pass
  int pass = 0;
  zq::test::Fill(p, [&] {
    p.Argument(readings[pass++]);
    p.Argument(noise);
  });
  const double* time = p.m_argBuffer + p.GetOffset(0);
  // Each request writes from the count it is handed on.
  auto request = [&](int (ZQProc_PGAUSS::*call)(double*, int&)) {
    std::vector<double> values(1);
    int count = 0;
    EXPECT_GE((p.*call)(values.data(), count), 0);
    return values;
  };
  const Row first = request(&ZQProc_PGAUSS::Residuals);
  EXPECT_EQ(*time, 2.5);
  EXPECT_TRUE(std::isfinite(first[0]));
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(request(&ZQProc_PGAUSS::Residuals), first) << "the output keeps its sample";
  EXPECT_EQ(request(&ZQProc_PGAUSS::Jacobian), Row{1.0});
  EXPECT_EQ(p.JudgedCalls(), 1);
  EXPECT_EQ(*time, 2.5);

  Bench<ZQProc_PGAUSS> bench("v:2.5 o:0");
  bench.Build();
  EXPECT_EQ(bench.CountedNonZeros(), 1);
  EXPECT_EQ(bench.Terms(0), std::vector<std::string>{"a1"});
}

// Samples of the noise routine, one time apart each, are standard normal.
TEST_F(UtilityEdges, NoiseSamplesAreStandardNormal) {
  DLLFunction routine;
  ASSERT_TRUE(zq::host::routines::Resolve("tarvelo", "WJ55IF_spgauss", 2, &routine));
  constexpr int kDraws = 4000;
  double sum = 0.0, squares = 0.0;
  int within = 0;  // of one standard deviation
  for (int k = 0; k < kDraws; ++k) {
    double cells[2] = {0.01 * k, 0.0};
    int sizes[1] = {0}, input = 1, output = 2, status = 1, scratch = 0, realCount = 0, rows = 1, columns = 1,
        kind = 0;
    double reals[1] = {0.0}, derivatives[1] = {0.0};
    routine.form14(cells, sizes, cells, sizes, &input, &output, &status, &scratch, reals, &realCount,
                   derivatives, &rows, &columns, &kind);
    ASSERT_EQ(status, 0);
    sum += cells[1];
    squares += cells[1] * cells[1];
    within += std::fabs(cells[1]) < 1.0 ? 1 : 0;
  }
  const double mean = sum / kDraws, deviation = std::sqrt(squares / kDraws - mean * mean);
  EXPECT_NEAR(mean, 0.0, 0.1);
  EXPECT_NEAR(deviation, 1.0, 0.1);
  EXPECT_NEAR(within / static_cast<double>(kDraws), 0.6827, 0.05);
}

// The whole part by forward differences: 0 within a whole, -1/h where the step crosses one (h = 1e-6, times
// |x| beyond 1).
TEST_F(UtilityEdges, WholePartAndItsDifferenceEntry) {
  struct Case {
    double x, whole, entry;
  };
  for (const Case& c : std::vector<Case>{{2.7, 2.0, 0.0},
                                         {0.0, 0.0, 0.0},
                                         {5.0, 5.0, 0.0},
                                         {3.0 - 1e-7, 2.0, -1.0 / ((3.0 - 1e-7) * 1e-6)},
                                         {1.0 - 1e-7, 0.0, -1.0 / 1e-6}}) {
    SCOPED_TRACE(c.x);
    Bench<ZQProc_PINT> bench(Tokens('r', {c.x}) + "o:0");
    bench.Build();
    EXPECT_EQ(bench.CountedNonZeros(), 2);
    const Evaluation e = bench.Evaluate();
    ASSERT_GE(e.residualsResult, 0);
    ASSERT_GE(e.jacobianResult, 0);
    EXPECT_EQ(-e.residuals[0], c.whole);
    ASSERT_EQ(e.jacobian.size(), 2u);
    EXPECT_EQ(e.jacobian[0], 1.0);
    EXPECT_DOUBLE_EQ(e.jacobian[1], c.entry);
  }
}

// ---- log-mean temperature difference --------------------------------------------------------------------

// (a - b) / ln(a / b) of the end differences a and b, exactly a where they are equal; in long double, with
// the logarithm of a ratio near 1 taken without loss.
long double LogMean(long double a, long double b) { return a == b ? a : (a - b) / std::log1p((a - b) / b); }

struct Exchanger {
  double hotIn, hotOut, coldIn, coldOut;
  bool cocurrent;
  long double Lmtd(int perturbed = -1, long double by = 0) const {
    long double t[] = {hotIn, hotOut, coldIn, coldOut};
    if (perturbed >= 0) t[perturbed] += by;
    return cocurrent ? LogMean(t[0] - t[2], t[1] - t[3]) : LogMean(t[0] - t[3], t[1] - t[2]);
  }
  // 1.0, then minus the derivative by each temperature, by central differences.
  Row Entries() const {
    Row row{1.0};
    for (int i = 0; i < 4; ++i) {
      const long double h = 1e-4L;
      row.push_back(static_cast<double>(-(Lmtd(i, h) - Lmtd(i, -h)) / (2 * h)));
    }
    return row;
  }
};

// The value against the closed form on both sides of the branch for near-equal differences (|a - b| / (a + b)
// below 1e-4), the row against its derivatives, and the temperatures or directions the routine refuses.
TEST_F(UtilityEdges, LogMeanFollowsItsClosedFormAcrossTheNearEqualBranch) {
  struct Case {
    const char* title;
    Exchanger exchanger;
    const char* direction;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{
           {"countercurrent", {150, 90, 30, 80, false}, "Countercurrent", true},
           {"cocurrent", {150, 90, 30, 80, true}, "cocurrent", true},
           {"a blank direction is countercurrent", {150, 90, 30, 80, false}, "", true},
           {"equal differences", {150, 90, 30, 90, false}, "Countercurrent", true},
           {"near-equal, within the branch", {150, 90.006, 30, 90, false}, "Countercurrent", true},
           {"near-equal, just outside it", {150, 90.0121, 30, 90, false}, "Countercurrent", true},
           {"almost equal", {150, 90 + 1e-9, 30, 90, false}, "Countercurrent", true},
           {"cocurrent near-equal", {100, 60.004, 40, 0, true}, "Cocurrent", true},
           {"temperatures that cross", {150, 90, 100, 160, false}, "Countercurrent", false},
           {"a difference of zero at one end", {150, 90, 90, 80, false}, "Countercurrent", false},
           {"an unknown direction", {150, 90, 30, 80, false}, "Sideways", false},
       }) {
    SCOPED_TRACE(c.title);
    const Exchanger& x = c.exchanger;
    Bench<ZQProc_PLMTD> bench(Tokens('r', {x.hotIn, x.hotOut, x.coldIn, x.coldOut}) + "t:" + c.direction +
                              " o:0");
    bench.Build();
    const Evaluation e = bench.Evaluate();
    if (!c.accepted) {
      EXPECT_LT(e.residualsResult, 0);
      EXPECT_EQ(e.residualCount, 1) << "a failed request still passes its equation";
      continue;
    }
    ASSERT_GE(e.residualsResult, 0);
    ASSERT_GE(e.jacobianResult, 0);
    const double expected = static_cast<double>(x.Lmtd());
    EXPECT_NEAR(-e.residuals[0], expected, 1e-11 * expected);
    ExpectRow(e.jacobian, x.Entries(), 1e-7);
    EXPECT_EQ(bench.Calls(), 1) << "one derivative call serves both requests";
    EXPECT_TRUE(bench.Procedure().LastCall(CallDerivatives));
  }
}

// Every temperature holds its place among the routine's derivative entries, whether it is passed as a
// solver variable or by value: the row of a site is the row of all four as solver variables without the
// columns of those passed by value.
TEST_F(UtilityEdges, LogMeanEntriesKeepTheirPlacesWhateverIsPassedByValue) {
  const std::vector<double> temperatures{150, 90, 30, 80};
  Bench<ZQProc_PLMTD> all(Tokens('r', temperatures) + "t:Countercurrent o:0");
  all.Build();
  const Row full = all.Evaluate().jacobian;
  ASSERT_EQ(full.size(), 5u);
  for (const char* passing : {"rvrr", "vrvr", "rrrv", "vvvv"}) {
    SCOPED_TRACE(passing);
    std::string site;
    Row expected{1.0};
    for (std::size_t i = 0; i < 4; ++i) {
      site += Tokens(passing[i], {temperatures[i]});
      if (passing[i] == 'r') expected.push_back(full[1 + i]);
    }
    Bench<ZQProc_PLMTD> bench(site + "t:Countercurrent o:0");
    bench.Build();
    EXPECT_EQ(bench.CountedNonZeros(), static_cast<int>(expected.size()));
    const Evaluation e = bench.Evaluate();
    ASSERT_GE(e.jacobianResult, 0);
    EXPECT_EQ(e.jacobian, expected);
  }
}

// A changed direction alone calls the routine again; the text is never a term.
TEST_F(UtilityEdges, LogMeanDirectionTextCallsAgainWhenItChanges) {
  Bench<ZQProc_PLMTD> bench("r:150 r:90 r:30 r:80 s:Countercurrent o:0");
  bench.Build();
  EXPECT_EQ(bench.CountedNonZeros(), 5);
  EXPECT_EQ(bench.Terms(0), (std::vector<std::string>{"a5", "a0", "a1", "a2", "a3"}));
  std::vector<double> r;
  ASSERT_GE(bench.Residuals(&r), 0);
  EXPECT_NEAR(-r[0], static_cast<double>(Exchanger{150, 90, 30, 80, false}.Lmtd()), 1e-11);
  bench.Element(4).SetCurrentValue("Cocurrent");
  ASSERT_GE(bench.Residuals(&r), 0);
  EXPECT_EQ(bench.Calls(), 2);
  EXPECT_NEAR(-r[0], static_cast<double>(Exchanger{150, 90, 30, 80, true}.Lmtd()), 1e-11);
  ASSERT_GE(bench.Residuals(&r), 0);
  EXPECT_EQ(bench.Calls(), 2);
}

// ---- vessel geometry ------------------------------------------------------------------------------------

// A torispherical head of radius r, crown radius rc and knuckle radius rk, by the angle a at which crown and
// knuckle meet (sin a = (r - rk) / (rc - rk)): crown height, depth, wetted area and volume up to a height z
// above its lowest point.
struct Head {
  double r, rc, rk;
  double Alpha() const { return std::asin((r - rk) / (rc - rk)); }
  double Crown() const { return rc * (1 - std::cos(Alpha())); }
  double Depth() const { return rc - (rc - rk) * std::cos(Alpha()); }
  double Area(double z) const {
    if (z <= Crown()) return 2 * kPi * rc * z;
    // The knuckle's zone from the crown to the angle t at which it reaches z.
    const double a = Alpha(), t = std::acos((Depth() - std::min(z, Depth())) / rk);
    return 2 * kPi * rc * Crown() + 2 * kPi * rk * ((r - rk) * (t - a) + rk * (std::cos(a) - std::cos(t)));
  }
  double Volume() const {
    const double a = Alpha(), c = r - rk, h = Crown();
    const double cap = kPi * h * h * (3 * rc - h) / 3;
    const double knuckle = kPi * rk *
                           (c * c * std::cos(a) + 2 * c * rk * ((kPi / 2 - a) / 2 + std::sin(2 * a) / 4) +
                            rk * rk * (std::cos(a) - std::pow(std::cos(a), 3) / 3));
    return cap + knuckle;
  }
};

// The share of a circle's area below a level, at the levels 0, r/2, r, 3r/2, 2r (and above), in closed form.
double Share(double level) {
  const double quarter = (kPi / 3 - std::sqrt(3.0) / 4) / kPi;
  if (level <= 0) return 0.0;
  if (level == 0.5) return quarter;
  if (level == 1.0) return 0.5;
  if (level == 1.5) return 1 - quarter;
  return 1.0;
}

struct GeometryCase {
  std::string site;
  double expected;
};

template <class P>
void ExpectGeometry(const std::vector<GeometryCase>& cases, double tolerance) {
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.site);
    EXPECT_NEAR(Value<P>(c.site), c.expected, tolerance * std::max(1.0, std::fabs(c.expected)));
  }
}

// The wetted surface of a cone on its apex, pi (R/H) sqrt(1 + (R/H)^2) y^2 for a depth y within its height,
// times a factor, plus an added area; Simpson's rule is exact for it at any number of intervals.
TEST_F(UtilityEdges, ConeAreaAgainstItsClosedForm) {
  auto cone = [](double r, double h, double y, double a, double b) {
    y = std::clamp(y, 0.0, h);
    return a * kPi * (r / h) * std::sqrt(1 + (r / h) * (r / h)) * y * y + b;
  };
  std::vector<GeometryCase> cases;
  struct Cone {
    double r, h, y, a, b;
    int intervals;
  };
  for (const Cone& w : std::vector<Cone>{{1, 2, 1.5, 1, 0, 10},
                                         {1, 2, 2, 1, 0, 10},  // the whole side, pi R sqrt(R^2 + H^2)
                                         {1, 2, 3, 1, 0, 10},  // deeper than the cone
                                         {1, 2, -1, 1, 0.5, 10},
                                         {2, 1, 0.5, 2, 0.5, 1},
                                         {0.5, 3, 2, 1, 0, 0}})
    cases.push_back({Tokens('r', {w.r, w.h, w.y, w.a, w.b}) + "i:" + std::to_string(w.intervals) + " o:0",
                     cone(w.r, w.h, w.y, w.a, w.b)});
  EXPECT_NEAR(cone(1, 2, 2, 1, 0), kPi * std::sqrt(5.0), 1e-14);
  ExpectGeometry<ZQProc_PAWCONESIMPSON>(cases, 1e-13);
}

// The wetted surface of a torispherical bottom head (crown and knuckle) and of the wall above it up to the
// flange and shell height, times a factor, plus an added area.
TEST_F(UtilityEdges, TorisphericalAreaAgainstItsClosedForm) {
  const Head head{1.0, 1.8, 0.2};
  const double wall = 2.0, flange = 0.1;
  auto area = [&](double y, double a, double b) {
    const double inHead = head.Area(std::clamp(y, 0.0, head.Depth()));
    return a * (inHead + 2 * kPi * head.r * std::clamp(y - head.Depth(), 0.0, wall + flange)) + b;
  };
  std::vector<GeometryCase> cases;
  for (const auto& [y, a, b] : std::vector<std::tuple<double, double, double>>{{0.0, 1, 0},
                                                                               {0.1, 1, 0},
                                                                               {0.35, 1, 0},
                                                                               {head.Depth(), 1, 0},
                                                                               {1.0, 1, 0},
                                                                               {5.0, 1, 0},
                                                                               {0.3, 2, 0.5}})
    cases.push_back(
        {Tokens('r', {head.r, head.rc, head.rk, y, wall, a, b, flange}) + "i:200 o:0", area(y, a, b)});
  ExpectGeometry<ZQProc_PAWTORUSSIMPSON>(cases, 1e-9);
}

// A horizontal cylinder with two conical heads holds its filled share of pi R^2 (L + 2 Hc / 3).
TEST_F(UtilityEdges, HorizontalConeVolumeAgainstItsClosedForm) {
  const double r = 1.2, length = 3.0, cone = 0.5;
  std::vector<GeometryCase> cases;
  for (double level : {0.0, 0.5, 1.0, 1.5, 2.0, 3.0})
    for (double heads : {0.0, 2.0})
      cases.push_back({Tokens('r', {r, length, cone, level * r, heads}) + "o:0",
                       Share(level) * kPi * r * r * (length + heads * cone / 3)});
  ExpectGeometry<ZQProc_PVHORIZCONE>(cases, 1e-13);
}

// A horizontal cylinder with two torispherical heads holds its filled share of pi R^2 L plus the heads'
// volume.
TEST_F(UtilityEdges, HorizontalTorisphericalVolumeAgainstItsClosedForm) {
  const Head head{1.0, 1.8, 0.2};
  const double length = 3.0;
  std::vector<GeometryCase> cases;
  for (double level : {0.0, 0.5, 1.0, 1.5, 2.0})
    for (double heads : {0.0, 2.0})
      cases.push_back({Tokens('r', {head.r, length, head.rc, head.rk, level * head.r, heads}) + "i:200 o:0",
                       Share(level) * (kPi * head.r * head.r * length + heads * head.Volume())});
  ExpectGeometry<ZQProc_PVOLHORIZTORVL>(cases, 1e-9);
}

// The Simpson classes call their routine on every request; the volume classes only when something changed,
// and a second Jacobian at the same inputs copies the stored entries. Inputs passed by value take no column.
struct RequestCase {
  const char* name;
  std::string site;
  int nonZeros;
  long residuals, jacobians;  // routine calls for two residual requests, then for two Jacobian requests
};

template <class P>
void ExpectRequests(const RequestCase& c) {
  SCOPED_TRACE(c.name);
  Bench<P> bench(c.site);
  bench.Build();
  EXPECT_EQ(bench.CountedNonZeros(), c.nonZeros);
  std::vector<double> r, j;
  ASSERT_GE(bench.Residuals(&r), 0);
  ASSERT_GE(bench.Residuals(&r), 0);
  EXPECT_EQ(bench.Calls(), c.residuals);
  ASSERT_GE(bench.Jacobian(&j), 0);
  ASSERT_GE(bench.Jacobian(&j), 0);
  EXPECT_EQ(bench.Calls() - c.residuals, c.jacobians);
  EXPECT_EQ(static_cast<int>(j.size()), c.nonZeros);
  EXPECT_EQ(j.front(), 1.0);
}

TEST_F(UtilityEdges, VesselClassesCallAsTheirHooksSay) {
  const std::string cone = "r:1 r:2 r:1.5 r:1 r:0 i:10 o:0",
                    torus = "r:1 r:1.8 r:0.2 r:1 r:2 r:1 r:0 r:0.1 i:20 o:0";
  // Two Jacobians, each a call at the point and one per solver input (every request of a Simpson class).
  ExpectRequests<ZQProc_PAWCONESIMPSON>({"cone area", cone, 6, 2, 2 * (1 + 5)});
  ExpectRequests<ZQProc_PAWCONESIMPSON>({"cone area by value", "v:1 v:2 v:1.5 v:1 v:0 i:10 o:0", 1, 2, 2});
  ExpectRequests<ZQProc_PAWTORUSSIMPSON>({"torispherical area", torus, 9, 2, 2 * (1 + 8)});
  // The first Jacobian differences each solver input once, the second copies.
  ExpectRequests<ZQProc_PVHORIZCONE>({"cone volume", "r:1 r:3 r:0.5 r:0.7 r:2 o:0", 6, 1, 5});
  ExpectRequests<ZQProc_PVOLHORIZTORVL>(
      {"torispherical volume", "r:1 r:3 r:1.8 r:0.2 r:0.7 r:2 i:20 o:0", 7, 1, 6});
  ExpectRequests<ZQProc_PVHORIZCONE>({"cone volume by value", "v:1 v:3 v:0.5 v:0.7 v:2 o:0", 1, 1, 0});
}

// The intervals as a constant or as an integer parameter: the same 32 bits in the first four bytes of the
// cell, the same volume; a changed parameter calls the routine again.
TEST_F(UtilityEdges, TheIntegerInputIsPackedAlikeByValueAndByReference) {
  double volumes[2];
  const char* passing[] = {"i", "n"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(passing[k]);
    Bench<ZQProc_PVOLHORIZTORVL> bench("r:1 r:3 r:1.8 r:0.2 r:0.7 r:2 " + std::string(passing[k]) + ":7 o:0");
    bench.Build();
    std::vector<double> r;
    ASSERT_GE(bench.Residuals(&r), 0);
    volumes[k] = -r[0];
    ZQProc_PVOLHORIZTORVL& p = bench.Procedure();
    int packed = 0;
    std::memcpy(&packed, p.m_argBuffer + p.GetOffset(6), sizeof packed);
    EXPECT_EQ(packed, 7);
    EXPECT_EQ(bench.CountedNonZeros(), 7) << "an integer never has a column";
    if (passing[k][0] != 'n') continue;
    bench.Element(6).SetCurrentValue(30.0);
    ASSERT_GE(bench.Residuals(&r), 0);
    EXPECT_EQ(bench.Calls(), 2);
    std::memcpy(&packed, p.m_argBuffer + p.GetOffset(6), sizeof packed);
    EXPECT_EQ(packed, 30);
    EXPECT_NE(-r[0], volumes[k]) << "more intervals, another sum";
  }
  EXPECT_EQ(volumes[0], volumes[1]);
}

// ---- argument tables ------------------------------------------------------------------------------------

struct TableCase {
  const char* name;
  std::string types;     // per argument: the type code
  std::string variable;  // per input: whether the routine may change it
  void (*check)(const TableCase&);
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

template <class P>
void CheckTable(const TableCase& c) {
  std::string types, variable;
  for (int i = 0; i < P::TotalArgs(); ++i) {
    types += static_cast<char>('0' + P::Type(i));
    EXPECT_EQ(P::Dimensions(i), 0) << "argument " << i;
  }
  for (int i = 0; i < P::InputArgs(); ++i) variable += P::IsVariableInput(i) ? '1' : '0';
  EXPECT_EQ(types, c.types);
  EXPECT_EQ(variable, c.variable);
}

const TableCase kTables[] = {
    {"PLMTD", "444454", "00000", &CheckTable<ZQProc_PLMTD>},
    {"PAWCONESIMPSON", "4444424", "111111", &CheckTable<ZQProc_PAWCONESIMPSON>},
    {"PAWTORUSSIMPSON", "4444444424", "111111111", &CheckTable<ZQProc_PAWTORUSSIMPSON>},
    {"PVHORIZCONE", "444444", "11111", &CheckTable<ZQProc_PVHORIZCONE>},
    {"PVOLHORIZTORVL", "44444424", "1111111", &CheckTable<ZQProc_PVOLHORIZTORVL>},
};

class ArgumentTables : public testing::TestWithParam<TableCase> {};
TEST_P(ArgumentTables, TypesScalarsAndVariableInputs) { GetParam().check(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Procedures, ArgumentTables, testing::ValuesIn(kTables), zq::test::CaseName());

}  // namespace
