// Every local-model, utility, access and controller procedure class, described at a call site and evaluated
// against the stand-in routine it names (see ExpectRoundTrip).
#include <map>
#include <string>

#include "host/routines/host_access.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/procedures_utility/fixture.h"

namespace {

using zq::test::ClassCase;

// A call site of each class ($D the coefficient set the test fitted).
const std::map<std::string, std::string>& Sites() {
  // The state of a flash in argument order, as the parameter updates take it.
  static const std::string x = "R3:0.2,0.3,0.5", y = "R3:0.5,0.3,0.2";
  // The two-phase flash state: temperature, pressure, the liquid and vapour compositions, a
  // scalar, three K values, six unit properties, an integer and the output, in the order the
  // argument table expects.
  static const std::string flash2 = "r:55 r:1.2 " + x + " " + y + " r:0.5 R3:2,1,0.5 r*6:1 i:0 o:1";
  // The three-phase flash adds a second liquid, a second scalar, a second K set and more unit
  // properties; its outputs are appended per class below.
  static const std::string flash3 =
      "r:55 r:1.2 " + x + " " + y + " " + x + " r:0.3 r:0.2 R3:2,1,0.5 R3:1,2,1 r*11:1 i:1";
  // Like flash3, it carries no outputs, so PLLE_PAR and PLLEKC_PAR each append their own three.
  static const std::string lle = "r:55 r:1.2 " + x + " " + y + " r:0.4 r:0.6 R3:2,1,0.5 r*8:1";
  // Keyed by the class name that ZQ_PROCEDURE stringises from the .def files, so each key must
  // match a .def entry exactly.
  static const std::map<std::string, std::string> sites = {
      {"PFLASH2_PAR", flash2},
      {"PFLASH3_PAR", flash3 + " o:1 o:0 o:0"},
      {"PFLASH3KC_PAR", flash3 + " s:Density S2:0,A o:1 o:0 o:0"},
      {"PFLASH2W_PAR", "r:55 r:1.2 " + x + " " + y + " r:0.4 r:0.1 R3:2,1,0.5 r*11:1 o:0"},
      {"PLWE_PAR", "r:55 r:1.2 " + x + " r*10:1 o:0"},
      {"PLLE_PAR", lle + " o:1 o:0 o:0"},
      {"PLLEKC_PAR", lle + " s:Density S1:0 o:1 o:0 o:0"},
      {"PVAPOR_PAR", "r:55 r:1.2 " + y + " o:1"},
      {"PLIQUID_PAR", "r:55 r:1.2 " + x + " o:1"},
      {"PWAT_PAR", "r:55 r:1.2 o:1"},
      {"PVAP_ENTR_PAR", "r:55 r:1.2 " + y + " o:1"},
      {"PLIQ_ENTR_PAR", "r:55 r:1.2 " + x + " o:1"},
      {"PWAT_ENTR_PAR", "r:55 r:1.2 o:1"},
      {"PENTH_MOL_LIQL", "r:60 R3:0.2,0.3,0.5 r:$D i:2 o:0"},
      {"PENTH_MOL_VAPL", "r:60 r:1.5 R3:0.5,0.3,0.2 r:$D o:0"},
      {"PENTH_MOL_WATL", "r:60 r:$D o:0"},
      {"PMOLWEIGHTL", "R3:0.2,0.3,0.5 r:$D o:0"},
      {"PENTR_MOL_LIQL", "r:60 R3:0.2,0.3,0.5 r:$D o:0"},
      {"PENTR_MOL_VAPL", "r:60 r:1.5 R3:0.5,0.3,0.2 r:$D o:0"},
      {"PENTR_MOL_WATL", "r:60 r:$D o:0"},
      {"PDENS_MASS_LIQL", "r:60 r:$D i:2 o:0"},
      {"PDENS_MASS_WATL", "r:60 r:$D o:0"},
      {"PDENS_MOL_VAPL", "r:60 r:1.5 r:$D o:0"},
      {"PYKXL", "r:0.4 r:0.2 r:0.9 r:0.1 r:60 r:1.5 t:B r:$D i:1 o:0"},
      {"PYKX_MURPHREEL", "r:0.4 r:0.2 r:0.9 r:0.1 r:0.3 r:60 r:1.5 t:C r:$D i:2 o:0"},
      {"PKVALUESL", "r:60 r:1.5 r:$D i:1 O3:0"},
      {"PKVALUES_WATL", "r:60 r:1.5 r:$D o:0"},
      {"PKLLVALUESL", "r:60 r:$D O3:0"},
      {"PKLWVALUEL", "r:60 r:$D o:0"},

      {"PPHASEFAC", "r:0.3 r:0.2 o:0"},
      {"PPOW", "r:0.5 r:1.5 r:1e-4 o:0"},
      {"PCOPY1", "r:42 o:0"},
      {"PCOPYZ", "R3:0.2,0.3,0.5 O3:0"},
      {"PGAUSS", "v:0 o:0"},
      {"PINT", "r:2.7 o:0"},
      {"PSOLMODE", "o:4"},
      {"PSPRMOD", "o:4"},
      {"PLMTD", "r:150 r:90 r:30 r:80 t:Countercurrent o:0"},
      {"PDBAND", "r:5 r:1 r:1 r:2 r:0.5 o:0"},
      {"PLIMIT", "r:0.5 r:0 r:1 o:0"},
      {"PMANW", "t:Auto t:Reverse r:40 r:50 r:1.5 r:50 r:0 r:100 r:30 r:0 r:100 t:TC1 o:0 o:0 o:0"},
      {"PPRBS", "t:TX1 r:12.3 r:1 r:0 r:5 f:7 o:0"},
      {"PAWCONESIMPSON", "r:1 r:2 r:1.5 r:1 r:0 i:10 o:0"},
      {"PAWTORUSSIMPSON", "r:1 r:1.8 r:0.2 r:1 r:2 r:1 r:0 r:0.1 i:20 o:0"},
      {"PVHORIZCONE", "r:1 r:3 r:0.5 r:0.7 r:2 o:0"},
      {"PVOLHORIZTORVL", "r:1 r:3 r:1.8 r:0.2 r:0.7 r:2 i:20 o:0"},
      {"PPROPZ", "t:SG R3:0.2,0.3,0.5 o:0"},
      {"PPROPZPCT", "t:D86T R3:0.2,0.3,0.5 r:50 o:0"},
      {"PPROPZPPCT", "t:D1160T R3:0.2,0.3,0.5 r:2 r:50 o:0"},
      {"PPROPZTP", "t:REIDVP R3:0.2,0.3,0.5 r:1 r:0.5 O4:0"},
      {"PPARAM", "t:TC i:1 O2:0"},
      {"PPARAMBIN", "t:KIJ i:2 O2x3:0"},
      {"PPARAMBINT", "t:KIJT i:3 O2x2x3:0"},
      {"PPARAMT", "t:CPIG i:4 O3x2:0"},
      {"PQUELTAR",
       "t:TIC1 S2:L1,L2 S2:PV1,PV2 S2:MV1,MV2 S2:Auto,Manual S2:Reverse,Direct S0 R2:40,60 R2:50,55 "
       "R6:1.5,10,50,2,20,30 i:0 r:1 O2:20"},
  };
  // Function-local static: built on the first call and shared by every row, so the returned
  // reference stays valid.
  return sites;
}

template <class P>
void CheckClass(const char* name) {
  // A class listed in a .def file without an entry here stops at the ASSERT below instead of
  // dereferencing end().
  auto it = Sites().find(name);
  ASSERT_NE(it, Sites().end()) << name << " has no call site";
  // The parameters the parameter-access rows read.
  ASSERT_TRUE(zq::host::access::SetParameter("TC", 1, {2}, {500.0, 600.0}));
  // Selector 2 and shape 2x3 match the PPARAMBIN site; the host rejects a read whose name,
  // selector or shape differs.
  ASSERT_TRUE(zq::host::access::SetParameter("KIJ", 2, {2, 3}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
  // 12 values fill the 2x2x3 shape.
  ASSERT_TRUE(zq::host::access::SetParameter("KIJT", 3, {2, 2, 3}, std::vector<double>(12, 0.25)));
  ASSERT_TRUE(zq::host::access::SetParameter("CPIG", 4, {3, 2}, {30, 0.1, 31, 0.2, 32, 0.3}));
  // Every row fits a fresh set, including classes whose site has no $D.
  const double dsid = zq::test::UtilityTest::FitCoefficientSet();
  ASSERT_GE(dsid, 1.0);

  // The site text is parsed with $D standing for dsid.
  zq::test::Bench<P> bench(it->second, dsid);
  bench.Build();
  // ExpectRoundTrip carries every check; CheckClass only prepares the host and the site.
  zq::test::ExpectRoundTrip(bench);
}

// Each .def entry becomes a row with the class name and its CheckClass instantiation; any extra
// macro arguments are dropped.
#define ZQ_PROCEDURE(Name, ...) ClassCase{#Name, &CheckClass<ZQProc_##Name>},
// The rows follow the .def files in order, local models first, so adding a class there adds a
// test.
const ClassCase kRows[] = {
#include "library/procedures/local_models/local_model_procedures.def"
#include "library/procedures/utility/utility_procedures.def"
};
#undef ZQ_PROCEDURE

// Each parameterised run gets the UtilityTest set-up that FitCoefficientSet and the host
// parameters rely on.
class UtilityCatalogue : public zq::test::UtilityTest, public testing::WithParamInterface<ClassCase> {};

// run points at CheckClass for the row's class and is handed that class's own name to find its
// site.
TEST_P(UtilityCatalogue, DescribedAndEvaluatedAgainstItsRoutine) { GetParam().run(GetParam().name); }

// CaseName names each instance after its class.
INSTANTIATE_TEST_SUITE_P(Procedures, UtilityCatalogue, testing::ValuesIn(kRows), zq::test::CaseName());

}  // namespace
