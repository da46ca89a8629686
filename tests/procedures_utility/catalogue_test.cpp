// Every local-model, utility, access and controller procedure class: its row against the catalogue
// (routine, library, level, counts, hooks), and a round trip through its stand-in routine at a call site (see
// ExpectRoundTrip).
#include <map>
#include <string>

#include "host/routines/host_access.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/procedures_utility/fixture.h"

namespace {

using zq::test::ClassCase;

// From the class tables, and a call site ($D the coefficient set the test fitted).
struct Entry {
  zq::test::ClassRow row;
  std::string site;
};

const std::map<std::string, Entry>& Catalogue() {
  // The state of a flash in argument order, as the parameter updates take it.
  static const std::string x = "R3:0.2,0.3,0.5", y = "R3:0.5,0.3,0.2";
  static const std::string flash2 = "r:55 r:1.2 " + x + " " + y + " r:0.5 R3:2,1,0.5 r*6:1 i:0 o:1";
  static const std::string flash3 =
      "r:55 r:1.2 " + x + " " + y + " " + x + " r:0.3 r:0.2 R3:2,1,0.5 R3:1,2,1 r*11:1 i:1";
  static const std::string lle = "r:55 r:1.2 " + x + " " + y + " r:0.4 r:0.6 R3:2,1,0.5 r*8:1";
  static const std::map<std::string, Entry> catalogue = {
      {"PFLASH2_PAR", {{"WJ55IF_gpl2pf", "ZQPropMod", 1, 13, 1, 3, "APQOI"}, flash2}},
      {"PFLASH3_PAR", {{"WJ55IF_gpl3pf", "ZQPropMod", 1, 21, 3, 5, "APQOI"}, flash3 + " o:1 o:0 o:0"}},
      {"PFLASH3KC_PAR",
       {{"WJ55IF_gpl3pfkc", "ZQPropMod", 1, 23, 3, 6, "APQOI"}, flash3 + " s:Density S2:0,A o:1 o:0 o:0"}},
      {"PFLASH2W_PAR",
       {{"WJ55IF_gpl2pw", "ZQPropMod", 1, 18, 1, 3, "PQI"},
        "r:55 r:1.2 " + x + " " + y + " r:0.4 r:0.1 R3:2,1,0.5 r*11:1 o:0"}},
      {"PLWE_PAR", {{"WJ55IF_gpllwe", "ZQPropMod", 1, 13, 1, 1, "PQI"}, "r:55 r:1.2 " + x + " r*10:1 o:0"}},
      {"PLLE_PAR", {{"WJ55IF_gpllle", "ZQPropMod", 1, 15, 3, 3, "APQOI"}, lle + " o:1 o:0 o:0"}},
      {"PLLEKC_PAR",
       {{"WJ55IF_gplllekc", "ZQPropMod", 1, 17, 3, 4, "APQOI"}, lle + " s:Density S1:0 o:1 o:0 o:0"}},
      {"PVAPOR_PAR", {{"WJ55IF_gplvpr", "ZQPropMod", 1, 3, 1, 1, "APQO"}, "r:55 r:1.2 " + y + " o:1"}},
      {"PLIQUID_PAR", {{"WJ55IF_gpllpr", "ZQPropMod", 1, 3, 1, 1, "APQO"}, "r:55 r:1.2 " + x + " o:1"}},
      {"PWAT_PAR", {{"WJ55IF_gplwpr", "ZQPropMod", 1, 2, 1, 0, "APQO"}, "r:55 r:1.2 o:1"}},
      {"PVAP_ENTR_PAR", {{"WJ55IF_gplvsp", "ZQPropMod", 1, 3, 1, 1, "APQO"}, "r:55 r:1.2 " + y + " o:1"}},
      {"PLIQ_ENTR_PAR", {{"WJ55IF_gpllsp", "ZQPropMod", 1, 3, 1, 1, "APQO"}, "r:55 r:1.2 " + x + " o:1"}},
      {"PWAT_ENTR_PAR", {{"WJ55IF_gplwsp", "ZQPropMod", 1, 2, 1, 0, "APQO"}, "r:55 r:1.2 o:1"}},
      {"PENTH_MOL_LIQL",
       {{"WJ55IF_wvqlex", "ZQPropMod", 1, 4, 1, 1, "AD"}, "r:60 R3:0.2,0.3,0.5 r:$D i:2 o:0"}},
      {"PENTH_MOL_VAPL",
       {{"WJ55IF_wvqvex", "ZQPropMod", 1, 4, 1, 1, "AD"}, "r:60 r:1.5 R3:0.5,0.3,0.2 r:$D o:0"}},
      {"PENTH_MOL_WATL", {{"WJ55IF_wvqwex", "ZQPropMod", 1, 2, 1, 0, "AD"}, "r:60 r:$D o:0"}},
      {"PMOLWEIGHTL", {{"WJ55IF_wvq0wx", "ZQPropMod", 1, 2, 1, 1, "AD"}, "R3:0.2,0.3,0.5 r:$D o:0"}},
      {"PENTR_MOL_LIQL", {{"WJ55IF_wvqlsx", "ZQPropMod", 1, 3, 1, 1, "AD"}, "r:60 R3:0.2,0.3,0.5 r:$D o:0"}},
      {"PENTR_MOL_VAPL",
       {{"WJ55IF_wvqvsx", "ZQPropMod", 1, 4, 1, 1, "AD"}, "r:60 r:1.5 R3:0.5,0.3,0.2 r:$D o:0"}},
      {"PENTR_MOL_WATL", {{"WJ55IF_wvqwsx", "ZQPropMod", 1, 2, 1, 0, "AD"}, "r:60 r:$D o:0"}},
      {"PDENS_MASS_LIQL", {{"WJ55IF_wvqldx", "ZQPropMod", 1, 3, 1, 0, "AD"}, "r:60 r:$D i:2 o:0"}},
      {"PDENS_MASS_WATL", {{"WJ55IF_wvqwdx", "ZQPropMod", 1, 2, 1, 0, "AD"}, "r:60 r:$D o:0"}},
      {"PDENS_MOL_VAPL", {{"WJ55IF_wvqvmx", "ZQPropMod", 1, 3, 1, 0, "AD"}, "r:60 r:1.5 r:$D o:0"}},
      {"PYKXL",
       {{"WJ55IF_spykxl", "ZQPropMod", 1, 9, 1, 0, "AD"},
        "r:0.4 r:0.2 r:0.9 r:0.1 r:60 r:1.5 t:B r:$D i:1 o:0"}},
      {"PYKX_MURPHREEL",
       {{"WJ55IF_spykx_murphreel", "ZQPropMod", 1, 10, 1, 0, "AD"},
        "r:0.4 r:0.2 r:0.9 r:0.1 r:0.3 r:60 r:1.5 t:C r:$D i:2 o:0"}},
      {"PKVALUESL", {{"WJ55IF_wvq0kx", "ZQPropMod", 1, 4, 1, 1, "AD"}, "r:60 r:1.5 r:$D i:1 O3:0"}},
      {"PKVALUES_WATL", {{"WJ55IF_wvq0kw", "ZQPropMod", 1, 3, 1, 0, "AD"}, "r:60 r:1.5 r:$D o:0"}},
      {"PKLLVALUESL", {{"WJ55IF_wvqkll", "ZQPropMod", 1, 2, 1, 1, "AD"}, "r:60 r:$D O3:0"}},
      {"PKLWVALUEL", {{"WJ55IF_wvqklw", "ZQPropMod", 1, 2, 1, 0, "AD"}, "r:60 r:$D o:0"}},

      {"PPHASEFAC", {{"WJ55IF_spphasef", "Tarvelo", 1, 2, 1, 0, "D"}, "r:0.3 r:0.2 o:0"}},
      {"PPOW", {{"XJV13_spPow", "Tarvelo", 4, 3, 1, 0, "D"}, "r:0.5 r:1.5 r:1e-4 o:0"}},
      {"PCOPY1", {{"WJ55IF_spcopy1", "tarvelo", 1, 1, 1, 0, ""}, "r:42 o:0"}},
      {"PCOPYZ", {{"WJ55IF_spcopyz", "tarvelo", 1, 1, 1, 2, ""}, "R3:0.2,0.3,0.5 O3:0"}},
      {"PGAUSS", {{"WJ55IF_spgauss", "tarvelo", 2, 1, 1, 0, ""}, "v:0 o:0"}},
      {"PINT", {{"WJ55IF_spint", "tarvelo", 2, 1, 1, 0, ""}, "r:2.7 o:0"}},
      {"PSOLMODE", {{"WJ55IF_spsolmod", "tarvelo", 2, 0, 1, 0, ""}, "o:4"}},
      {"PSPRMOD", {{"WJ55IF_sprmod", "tarvelo", 2, 0, 1, 0, ""}, "o:4"}},
      {"PLMTD", {{"WJ55IF_splmtd", "tarvelo", 1, 5, 1, 0, "D"}, "r:150 r:90 r:30 r:80 t:Countercurrent o:0"}},
      {"PDBAND", {{"WJ55IF_spdband", "tarvelo", 2, 5, 1, 0, "P"}, "r:5 r:1 r:1 r:2 r:0.5 o:0"}},
      {"PLIMIT", {{"WJ55IF_splim", "tarvelo", 1, 3, 1, 0, "DO"}, "r:0.5 r:0 r:1 o:0"}},
      {"PMANW",
       {{"WJ55IF_spmanw", "tarvelo", 2, 12, 3, 0, "P"},
        "t:Auto t:Reverse r:40 r:50 r:1.5 r:50 r:0 r:100 r:30 r:0 r:100 t:TC1 o:0 o:0 o:0"}},
      {"PPRBS", {{"WJ55IF_spprbs", "tarvelo", 2, 6, 1, 0, "PO"}, "t:TX1 r:12.3 r:1 r:0 r:5 f:7 o:0"}},
      {"PAWCONESIMPSON",
       {{"XJV13_spAWCSimpson", "tarvelo", 4, 6, 1, 0, "A"}, "r:1 r:2 r:1.5 r:1 r:0 i:10 o:0"}},
      {"PAWTORUSSIMPSON",
       {{"XJV13_spAWTSimpson", "tarvelo", 4, 9, 1, 0, "A"},
        "r:1 r:1.8 r:0.2 r:1 r:2 r:1 r:0 r:0.1 i:20 o:0"}},
      {"PVHORIZCONE", {{"XJV13_SPVHORIZCONE", "tarvelo", 4, 5, 1, 0, ""}, "r:1 r:3 r:0.5 r:0.7 r:2 o:0"}},
      {"PVOLHORIZTORVL",
       {{"XJV13_SPVVHORIZTOR", "tarvelo", 4, 7, 1, 0, ""}, "r:1 r:3 r:1.8 r:0.2 r:0.7 r:2 i:20 o:0"}},
      {"PPROPZ", {{"WJ55IF_gpipz", "wvq", 2, 2, 1, 1, ""}, "t:SG R3:0.2,0.3,0.5 o:0"}},
      {"PPROPZPCT", {{"WJ55IF_gpipzu", "wvq", 2, 3, 1, 1, ""}, "t:D86T R3:0.2,0.3,0.5 r:50 o:0"}},
      {"PPROPZPPCT", {{"WJ55IF_gpipzpu", "wvq", 2, 4, 1, 1, ""}, "t:D1160T R3:0.2,0.3,0.5 r:2 r:50 o:0"}},
      {"PPROPZTP", {{"WJ55IF_gpipztp", "wvq", 2, 4, 1, 2, ""}, "t:REIDVP R3:0.2,0.3,0.5 r:1 r:0.5 O4:0"}},
      {"PPARAM", {{"WJ55IF_gpipp", "wvq", 2, 2, 1, 1, ""}, "t:TC i:1 O2:0"}},
      {"PPARAMBIN", {{"WJ55IF_gpipb", "wvq", 2, 2, 1, 2, ""}, "t:KIJ i:2 O2x3:0"}},
      {"PPARAMBINT", {{"WJ55IF_gpipbt", "wvq", 2, 2, 1, 3, ""}, "t:KIJT i:3 O2x2x3:0"}},
      {"PPARAMT", {{"WJ55IF_gpippt", "wvq", 2, 2, 1, 2, ""}, "t:CPIG i:4 O3x2:0"}},
      {"PQUELTAR",
       {{"rvqtel", "Queltarif", 2, 12, 1, 10, "PQO"},
        "t:TIC1 S2:L1,L2 S2:PV1,PV2 S2:MV1,MV2 S2:Auto,Manual S2:Reverse,Direct S0 R2:40,60 R2:50,55 "
        "R6:1.5,10,50,2,20,30 i:0 r:1 O2:20"}},
  };
  return catalogue;
}

template <class P>
void CheckClass(const char* name) {
  auto it = Catalogue().find(name);
  ASSERT_NE(it, Catalogue().end()) << name << " is not in the catalogue";
  // The parameters the parameter-access rows read.
  ASSERT_TRUE(zq::host::access::SetParameter("TC", 1, {2}, {500.0, 600.0}));
  ASSERT_TRUE(zq::host::access::SetParameter("KIJ", 2, {2, 3}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
  ASSERT_TRUE(zq::host::access::SetParameter("KIJT", 3, {2, 2, 3}, std::vector<double>(12, 0.25)));
  ASSERT_TRUE(zq::host::access::SetParameter("CPIG", 4, {3, 2}, {30, 0.1, 31, 0.2, 32, 0.3}));
  const double dsid = zq::test::UtilityTest::FitCoefficientSet();
  ASSERT_GE(dsid, 1.0);

  zq::test::Bench<P> bench(it->second.site, dsid);
  bench.Build();
  zq::test::ExpectRoundTrip(bench);
  EXPECT_EQ(zq::test::RowOf(bench.Procedure()), it->second.row);
}

#define ZQ_PROCEDURE(Name, ...) ClassCase{#Name, &CheckClass<ZQProc_##Name>},
const ClassCase kRows[] = {
#include "library/procedures/local_models/local_model_procedures.def"
#include "library/procedures/utility/utility_procedures.def"
};
#undef ZQ_PROCEDURE

class UtilityCatalogue : public zq::test::UtilityTest, public testing::WithParamInterface<ClassCase> {};

TEST_P(UtilityCatalogue, RowAndRoundTrip) { GetParam().run(GetParam().name); }

TEST(UtilityCatalogueSize, EveryClassOnce) { EXPECT_EQ(std::size(kRows), Catalogue().size()); }

INSTANTIATE_TEST_SUITE_P(Procedures, UtilityCatalogue, testing::ValuesIn(kRows), zq::test::CaseName());

}  // namespace
