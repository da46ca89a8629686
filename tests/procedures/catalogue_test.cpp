// Every flash and thermal-property procedure class: its row against the catalogue of the procedures (routine,
// library, level, counts, hooks), and its routine in the stand-in library, evaluated for real (see
// ExpectRoundTrip).
#include <map>
#include <string>
#include <utility>

#include "library/procedures/flash/flash_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/support/harness.h"

namespace {

using zq::test::ClassCase;
using zq::test::ClassRow;

const std::map<std::string, ClassRow>& Catalogue() {
  static const std::map<std::string, ClassRow> catalogue = {
      {"PFLASH", {"WJ55IF_gpi2fe", "wvq", 2, 3, 5, 3, "O"}},
      {"PFLASHPH", {"WJ55IF_gpi2ph", "wvq", 2, 3, 6, 3, "O"}},
      {"PFLASHPV", {"WJ55IF_gpi2pv", "wvq", 2, 3, 5, 3, "O"}},
      {"PFLASHTV", {"WJ55IF_gpi2tv", "wvq", 2, 3, 5, 3, "O"}},
      {"PFLASHTH", {"WJ55IF_gpi2th", "wvq", 2, 3, 6, 3, "O"}},
      {"PFLASHP_MOL", {"WJ55IF_gpipfl2", "wvq", 2, 6, 5, 4, "O"}},
      {"PFLASHPHP", {"WJ55IF_gpip2ph", "wvq", 2, 6, 6, 4, "O"}},
      {"PFLASHPVP", {"WJ55IF_gpip2pv", "wvq", 2, 6, 5, 4, "O"}},
      {"PFLASHTVP", {"WJ55IF_gpip2tv", "wvq", 2, 6, 5, 4, "O"}},
      {"PFLASH3", {"WJ55IF_gpi3fh", "wvq", 2, 4, 8, 4, "O"}},
      {"PFLASH3PH", {"WJ55IF_gpi3ph", "wvq", 2, 4, 9, 4, "O"}},
      {"PFLASH3PV", {"WJ55IF_gpi3pv", "wvq", 2, 4, 8, 4, "O"}},
      {"PFLASH3TV", {"WJ55IF_gpi3tv", "wvq", 2, 4, 8, 4, "O"}},
      {"PFLASH3TH", {"WJ55IF_gpi3th", "wvq", 2, 4, 9, 4, "O"}},
      {"PFLASH3KC", {"WJ55IF_gpi3fhkc", "wvq", 2, 6, 8, 5, "O"}},
      {"PFLASH3PHKC", {"WJ55IF_gpi3phkc", "wvq", 2, 6, 9, 5, "O"}},
      {"PFLASH3PVKC", {"WJ55IF_gpi3pvkc", "wvq", 2, 6, 8, 5, "O"}},
      {"PFLASH3TVKC", {"WJ55IF_gpi3tvkc", "wvq", 2, 6, 8, 5, "O"}},
      {"PFLASH3THKC", {"WJ55IF_gpi3thkc", "wvq", 2, 6, 9, 5, "O"}},
      {"PFLASH3P_MOL", {"WJ55IF_gpipfl3", "wvq", 2, 6, 8, 5, ""}},
      {"PFLASH3PHP", {"WJ55IF_gpip3ph", "wvq", 2, 6, 9, 5, ""}},
      {"PFLASH3PVP", {"WJ55IF_gpip3pv", "wvq", 2, 6, 8, 5, ""}},
      {"PFLASH3TVP", {"WJ55IF_gpip3tv", "wvq", 2, 6, 8, 5, ""}},
      {"PBUBT", {"WJ55IF_gpibtx", "wvq", 2, 2, 1, 1, ""}},
      {"PDEWT", {"WJ55IF_gpidtx", "wvq", 2, 2, 1, 1, ""}},
      {"PENTH_MOL_LIQ", {"WJ55IF_gpidlhx", "wvq", 2, 3, 1, 1, "D"}},
      {"PENTH_MOL_VAP", {"WJ55IF_gpidvhx", "wvq", 2, 3, 1, 1, "D"}},
      {"PENTH_MOL_WAT", {"WJ55IF_gpidlhw", "wvq", 2, 2, 1, 0, "D"}},
      {"PENTH_MOL_LIQP", {"WJ55IF_gpipenth", "wvq", 2, 6, 1, 2, ""}},
      {"PENTH_MOL_VAPP", {"WJ55IF_gpipenthv", "wvq", 2, 6, 1, 2, ""}},
      {"PENTH_MOL_SOL_PK", {"WJ55IF_gpisex", "wvq", 2, 3, 1, 1, ""}},
      {"PENTH_MOL_CISOL", {"WJ55IF_gpisexci", "wvq", 2, 3, 1, 1, ""}},
      {"PENTH_MOL_SOL", {"WJ55IF_gpisexci", "wvq", 2, 3, 1, 1, ""}},
      {"PENTH_MOL", {"WJ55IF_gpi2ex", "wvq", 2, 3, 1, 1, ""}},
      {"PENTH_MASS_NCSOLID", {"XJV13_gpenth_mass_ncsolid", "wvq", 4, 7, 1, 9, ""}},
      {"PENTR_MOL_LIQ", {"WJ55IF_gpidlsx", "wvq", 2, 3, 1, 1, "D"}},
      {"PENTR_MOL_VAP", {"WJ55IF_gpidvsx", "wvq", 2, 3, 1, 1, "D"}},
      {"PENTR_MOL_WAT", {"WJ55IF_gpidlsw", "wvq", 2, 2, 1, 0, "D"}},
      {"PENTR_MOL_LIQP", {"WJ55IF_gpipent", "wvq", 2, 6, 1, 2, ""}},
      {"PENTR_MOL_SOL", {"WJ55IF_gpissx", "wvq", 2, 3, 1, 1, ""}},
      {"PENTR_MOL", {"WJ55IF_gpi2sx", "wvq", 2, 3, 1, 1, ""}},
      {"PGIBBS_MOL_IDLGAS", {"WJ55IF_gpizgx_idlgas", "wvq", 2, 2, 1, 2, ""}},
      {"PGIBBS_MOL_LIQ", {"WJ55IF_gpidlgx", "wvq", 2, 3, 1, 1, "D"}},
      {"PGIBBS_MOL_VAP", {"WJ55IF_gpidvgx", "wvq", 2, 3, 1, 1, "D"}},
      {"PGIBBS_MOL_SOL", {"WJ55IF_gpisgx", "wvq", 2, 3, 1, 1, ""}},
      {"PGIBB_MOL_SOL", {"WJ55IF_gpisgx", "wvq", 2, 3, 1, 1, ""}},
      {"PCP_MOL_LIQ", {"WJ55IF_gpidlcp", "wvq", 2, 3, 1, 1, "D"}},
      {"PCP_MOL_VAP", {"WJ55IF_gpidvcp", "wvq", 2, 3, 1, 1, "D"}},
      {"PCP_MOL_LIQP", {"WJ55IF_gpipcp", "wvq", 2, 6, 1, 2, ""}},
      {"PCV_MOL_LIQ", {"WJ55IF_gpidlcv", "wvq", 2, 3, 1, 1, "D"}},
      {"PCV_MOL_VAP", {"WJ55IF_gpidvcv", "wvq", 2, 3, 1, 1, "D"}},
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

template <class P>
void CheckClass(const char* name) {
  auto it = Catalogue().find(name);
  ASSERT_NE(it, Catalogue().end()) << name << " is not in the catalogue";
  const auto given = Given(name);
  // The texts of the three-phase flashes: the method, the key-component option and a key component.
  zq::test::Bench<P> bench({.texts = {"FULL", "Key components", "A"}, .value = [given](int i, int k) {
                              return i == 0 ? given.first : (i == 1 ? given.second : 0.2 + 0.1 * k);
                            }});
  bench.Build();
  zq::test::ExpectRoundTrip(bench);
  EXPECT_EQ(zq::test::RowOf(bench.Procedure()), it->second);
}

#define ZQ_PROCEDURE(Name, ...) ClassCase{#Name, &CheckClass<ZQProc_##Name>},
const ClassCase kRows[] = {
#include "library/procedures/flash/flash_procedures.def"
#include "library/procedures/thermal/thermal_procedures.def"
};
#undef ZQ_PROCEDURE

class ProcedureCatalogue : public zq::test::HostTest, public testing::WithParamInterface<ClassCase> {};

TEST_P(ProcedureCatalogue, RowAndRoutine) { GetParam().run(GetParam().name); }

TEST(ProcedureCatalogueSize, EveryClassOnce) { EXPECT_EQ(std::size(kRows), Catalogue().size()); }

INSTANTIATE_TEST_SUITE_P(Procedures, ProcedureCatalogue, testing::ValuesIn(kRows), zq::test::CaseName());

}  // namespace
