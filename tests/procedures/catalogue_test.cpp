// Every flash and thermal-property procedure class: its row against the catalogue of the procedures (routine,
// library, level, counts, hooks), and its routine in the stand-in library, evaluated for real.
#include <cmath>
#include <deque>
#include <map>
#include <string>

#include "library/procedures/flash/flash_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "tests/procedures/probe.h"
#include "tests/support/harness.h"

namespace {

// The catalogue: routine, level, NIn, NOut, NDimSizes, own PresetOutputs, own derivative hooks.
struct Entry {
  const char* routine;
  int level, nIn, nOut, nDimSizes;
  bool preset, derivatives;
};
const std::map<std::string, Entry>& Catalogue() {
  static const std::map<std::string, Entry> catalogue = {
      {"PFLASH", {"WJ55IF_gpi2fe", 2, 3, 5, 3, true, false}},
      {"PFLASHPH", {"WJ55IF_gpi2ph", 2, 3, 6, 3, true, false}},
      {"PFLASHPV", {"WJ55IF_gpi2pv", 2, 3, 5, 3, true, false}},
      {"PFLASHTV", {"WJ55IF_gpi2tv", 2, 3, 5, 3, true, false}},
      {"PFLASHTH", {"WJ55IF_gpi2th", 2, 3, 6, 3, true, false}},
      {"PFLASHP_MOL", {"WJ55IF_gpipfl2", 2, 6, 5, 4, true, false}},
      {"PFLASHPHP", {"WJ55IF_gpip2ph", 2, 6, 6, 4, true, false}},
      {"PFLASHPVP", {"WJ55IF_gpip2pv", 2, 6, 5, 4, true, false}},
      {"PFLASHTVP", {"WJ55IF_gpip2tv", 2, 6, 5, 4, true, false}},
      {"PFLASH3", {"WJ55IF_gpi3fh", 2, 4, 8, 4, true, false}},
      {"PFLASH3PH", {"WJ55IF_gpi3ph", 2, 4, 9, 4, true, false}},
      {"PFLASH3PV", {"WJ55IF_gpi3pv", 2, 4, 8, 4, true, false}},
      {"PFLASH3TV", {"WJ55IF_gpi3tv", 2, 4, 8, 4, true, false}},
      {"PFLASH3TH", {"WJ55IF_gpi3th", 2, 4, 9, 4, true, false}},
      {"PFLASH3KC", {"WJ55IF_gpi3fhkc", 2, 6, 8, 5, true, false}},
      {"PFLASH3PHKC", {"WJ55IF_gpi3phkc", 2, 6, 9, 5, true, false}},
      {"PFLASH3PVKC", {"WJ55IF_gpi3pvkc", 2, 6, 8, 5, true, false}},
      {"PFLASH3TVKC", {"WJ55IF_gpi3tvkc", 2, 6, 8, 5, true, false}},
      {"PFLASH3THKC", {"WJ55IF_gpi3thkc", 2, 6, 9, 5, true, false}},
      {"PFLASH3P_MOL", {"WJ55IF_gpipfl3", 2, 6, 8, 5, false, false}},
      {"PFLASH3PHP", {"WJ55IF_gpip3ph", 2, 6, 9, 5, false, false}},
      {"PFLASH3PVP", {"WJ55IF_gpip3pv", 2, 6, 8, 5, false, false}},
      {"PFLASH3TVP", {"WJ55IF_gpip3tv", 2, 6, 8, 5, false, false}},
      {"PBUBT", {"WJ55IF_gpibtx", 2, 2, 1, 1, false, false}},
      {"PDEWT", {"WJ55IF_gpidtx", 2, 2, 1, 1, false, false}},
      {"PENTH_MOL_LIQ", {"WJ55IF_gpidlhx", 2, 3, 1, 1, false, true}},
      {"PENTH_MOL_VAP", {"WJ55IF_gpidvhx", 2, 3, 1, 1, false, true}},
      {"PENTH_MOL_WAT", {"WJ55IF_gpidlhw", 2, 2, 1, 0, false, true}},
      {"PENTH_MOL_LIQP", {"WJ55IF_gpipenth", 2, 6, 1, 2, false, false}},
      {"PENTH_MOL_VAPP", {"WJ55IF_gpipenthv", 2, 6, 1, 2, false, false}},
      {"PENTH_MOL_SOL_PK", {"WJ55IF_gpisex", 2, 3, 1, 1, false, false}},
      {"PENTH_MOL_CISOL", {"WJ55IF_gpisexci", 2, 3, 1, 1, false, false}},
      {"PENTH_MOL_SOL", {"WJ55IF_gpisexci", 2, 3, 1, 1, false, false}},
      {"PENTH_MOL", {"WJ55IF_gpi2ex", 2, 3, 1, 1, false, false}},
      {"PENTH_MASS_NCSOLID", {"XJV13_gpenth_mass_ncsolid", 4, 7, 1, 9, false, false}},
      {"PENTR_MOL_LIQ", {"WJ55IF_gpidlsx", 2, 3, 1, 1, false, true}},
      {"PENTR_MOL_VAP", {"WJ55IF_gpidvsx", 2, 3, 1, 1, false, true}},
      {"PENTR_MOL_WAT", {"WJ55IF_gpidlsw", 2, 2, 1, 0, false, true}},
      {"PENTR_MOL_LIQP", {"WJ55IF_gpipent", 2, 6, 1, 2, false, false}},
      {"PENTR_MOL_SOL", {"WJ55IF_gpissx", 2, 3, 1, 1, false, false}},
      {"PENTR_MOL", {"WJ55IF_gpi2sx", 2, 3, 1, 1, false, false}},
      {"PGIBBS_MOL_IDLGAS", {"WJ55IF_gpizgx_idlgas", 2, 2, 1, 2, false, false}},
      {"PGIBBS_MOL_LIQ", {"WJ55IF_gpidlgx", 2, 3, 1, 1, false, true}},
      {"PGIBBS_MOL_VAP", {"WJ55IF_gpidvgx", 2, 3, 1, 1, false, true}},
      {"PGIBBS_MOL_SOL", {"WJ55IF_gpisgx", 2, 3, 1, 1, false, false}},
      {"PGIBB_MOL_SOL", {"WJ55IF_gpisgx", 2, 3, 1, 1, false, false}},
      {"PCP_MOL_LIQ", {"WJ55IF_gpidlcp", 2, 3, 1, 1, false, true}},
      {"PCP_MOL_VAP", {"WJ55IF_gpidvcp", 2, 3, 1, 1, false, true}},
      {"PCP_MOL_LIQP", {"WJ55IF_gpipcp", 2, 6, 1, 2, false, false}},
      {"PCV_MOL_LIQ", {"WJ55IF_gpidlcv", 2, 3, 1, 1, false, true}},
      {"PCV_MOL_VAP", {"WJ55IF_gpidvcv", 2, 3, 1, 1, false, true}},
  };
  return catalogue;
}

// The two given state variables of each flash (T in C, P in bar, H in GJ/kmol, VF); other classes start
// from T and P.
std::pair<double, double> Given(const std::string& name) {
  auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
  if (name.rfind("PFLASH", 0) != 0) return {60.0, 1.5};
  if (has("PH")) return {1.0, 0.0};
  if (has("PV")) return {1.0, 0.5};
  if (has("TV")) return {60.0, 0.5};
  if (has("TH")) return {60.0, 0.0};
  return {60.0, 1.0};
}

template <class T, int NIn, int NOut, int NDimSizes, class Base, int Level>
constexpr int LevelOf(const ZQ_ProcedureTemplate<T, NIn, NOut, NDimSizes, Base, Level>*) {
  return Level;
}
template <class T, int NIn, int NOut, int NDimSizes, class Base, int Level>
constexpr int DimSizesOf(const ZQ_ProcedureTemplate<T, NIn, NOut, NDimSizes, Base, Level>*) {
  return NDimSizes;
}

struct Observed {
  std::string routine, library;
  int level, nIn, nOut, nDimSizes;
  bool preset, derivatives;
  int residuals, jacobian;  // results of an evaluation
  int residualCount;        // residuals written
  double worstDerivative;   // routine derivatives against forward differences, relative
  bool finite;
};

// Describes a call over elements built from the class's tables (arrays of three, or two by three) and
// evaluates it with the stand-in routine library.
template <class P>
Observed Evaluate(const std::string& name) {
  const P* none = nullptr;
  ZQ_COMPONENTLISTNAME list;
  P p(false, 0, &list);
  Observed o{p.ProcedureName(),
             p.DLLName(),
             LevelOf(none),
             P::InputArgs(),
             P::OutputArgs(),
             DimSizesOf(none),
             p.PresetOutputs(),
             P::ReturnsDerivatives(),
             0,
             0,
             0,
             0.0,
             true};
  std::deque<ZQ_REALVARIABLE> reals;
  std::deque<ZQ_STRINGPARAMETER> texts;
  std::vector<ZQ_REALVARIABLE*> solverInputs;
  const auto given = Given(name);
  const char* words[] = {"FULL", "Key components", "A"};
  std::vector<std::vector<ZQ_VarParam*>> elements(P::TotalArgs());
  for (int i = 0; i < P::TotalArgs(); ++i) {
    const int count = P::Dimensions(i) == 0 ? 1 : (P::Dimensions(i) == 1 ? 3 : 6);
    for (int k = 0; k < count; ++k) {
      if (P::Type(i) == ArgString) {
        texts.emplace_back();
        texts.back().SetCurrentValue(words[std::min(i, 5) % 3]);
        elements[static_cast<std::size_t>(i)].push_back(&texts.back());
        continue;
      }
      reals.emplace_back();
      const double value = i == 0 ? given.first : (i == 1 ? given.second : 0.2 + 0.1 * k);
      reals.back().SetCurrentValue(value);
      elements[static_cast<std::size_t>(i)].push_back(&reals.back());
      if (i < P::InputArgs()) solverInputs.push_back(&reals.back());
    }
  }
  zq::test::Fill(p, [&] {
    for (int i = 0; i < P::TotalArgs(); ++i) {
      auto& e = elements[static_cast<std::size_t>(i)];
      if (P::Dimensions(i) == 0) {
        p.Argument(*e.front());
        continue;
      }
      p.Argument();
      if (P::Dimensions(i) == 1) {
        p.SetDimensionSize(3);
      } else {
        p.SetDimensionSize(2);
        p.SetDimensionSize(3);
      }
      for (ZQ_VarParam* v : e) p.Element(*v);
    }
  });
  const int rows = p.m_outputValueCount, width = static_cast<int>(solverInputs.size()) + 1;
  std::vector<double> residuals(static_cast<std::size_t>(rows)),
      jacobian(static_cast<std::size_t>(rows * width));
  o.residuals = p.Residuals(residuals.data(), o.residualCount);
  int count = 0;
  o.jacobian = p.Jacobian(jacobian.data(), count);
  for (double v : residuals) o.finite = o.finite && std::isfinite(v);
  for (double v : jacobian) o.finite = o.finite && std::isfinite(v);
  if (o.derivatives && o.residuals >= 0) {
    for (std::size_t c = 0; c < solverInputs.size(); ++c) {
      ZQ_REALVARIABLE& x = *solverInputs[c];
      const double v = x.Real(), step = 1e-6 * std::max(1.0, std::fabs(v));
      x.SetCurrentValue(v + step);
      std::vector<double> moved(static_cast<std::size_t>(rows));
      int n = 0;
      p.Residuals(moved.data(), n);
      x.SetCurrentValue(v);
      for (int k = 0; k < rows; ++k) {
        const double fd =
            (moved[static_cast<std::size_t>(k)] - residuals[static_cast<std::size_t>(k)]) / step;
        const double analytic = jacobian[static_cast<std::size_t>(k * width) + 1 + c];
        o.worstDerivative =
            std::max(o.worstDerivative, std::fabs(fd - analytic) / std::max(1e-3, std::fabs(analytic)));
      }
    }
  }
  EXPECT_EQ(list.OpenPropertiesCalls(), 0) << name;
  return o;
}

struct Row {
  const char* name;
  Observed (*evaluate)(const std::string&);
};

#define ZQ_PROCEDURE(Name, ...) Row{#Name, &Evaluate<ZQProc_##Name>},
const Row kRows[] = {
#include "library/procedures/flash/flash_procedures.def"
#include "library/procedures/thermal/thermal_procedures.def"
};
#undef ZQ_PROCEDURE

class ProcedureCatalogue : public zq::test::HostTest, public testing::WithParamInterface<Row> {};

TEST_P(ProcedureCatalogue, RowAndRoutine) {
  const Row& row = GetParam();
  auto it = Catalogue().find(row.name);
  ASSERT_NE(it, Catalogue().end()) << row.name << " is not in the catalogue";
  const Entry& e = it->second;
  const Observed o = row.evaluate(row.name);
  EXPECT_EQ(o.routine, e.routine);
  EXPECT_EQ(o.library, "wvq");
  EXPECT_EQ(o.level, e.level);
  EXPECT_EQ(o.nIn, e.nIn);
  EXPECT_EQ(o.nOut, e.nOut);
  EXPECT_EQ(o.nDimSizes, e.nDimSizes);
  EXPECT_EQ(o.preset, e.preset);
  EXPECT_EQ(o.derivatives, e.derivatives);
  EXPECT_GE(o.residuals, 0) << "the routine resolves at its level and accepts the call";
  EXPECT_GE(o.jacobian, 0);
  EXPECT_GT(o.residualCount, 0);
  EXPECT_TRUE(o.finite);
  EXPECT_LT(o.worstDerivative, 1e-4) << "the routine's derivatives against forward differences";
}

TEST(ProcedureCatalogueSize, EveryClassOnce) { EXPECT_EQ(std::size(kRows), Catalogue().size()); }

INSTANTIATE_TEST_SUITE_P(Procedures, ProcedureCatalogue, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
