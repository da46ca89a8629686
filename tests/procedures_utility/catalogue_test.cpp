// Every local-model, utility, access and controller procedure class: its row against the catalogue
// (routine, library, level, counts, hooks), and a round trip through its stand-in routine at a call site:
// the residuals vanish once the outputs take the routine's values, and every Jacobian entry matches a
// central difference of the residuals.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "host/routines/host_access.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "tests/procedures_utility/fixture.h"

namespace {

using zq::test::Site;

// From the class tables: routine, library, level, NIn, NOut, NDimSizes, hooks (A AlwaysCall, D routine
// derivatives, P Precall, Q Postcall, O PresetOutputs, I PostsetInputs), whether it takes a component
// list, and a call site.
struct Entry {
  const char* routine;
  const char* library;
  int level, nIn, nOut, nDimSizes;
  const char* hooks;
  bool list;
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
      {"PFLASH2_PAR", {"WJ55IF_gpl2pf", "ZQPropMod", 1, 13, 1, 3, "APQOI", true, flash2}},
      {"PFLASH3_PAR", {"WJ55IF_gpl3pf", "ZQPropMod", 1, 21, 3, 5, "APQOI", true, flash3 + " o:1 o:0 o:0"}},
      {"PFLASH3KC_PAR",
       {"WJ55IF_gpl3pfkc", "ZQPropMod", 1, 23, 3, 6, "APQOI", true,
        flash3 + " s:Density S2:0,A o:1 o:0 o:0"}},
      {"PFLASH2W_PAR",
       {"WJ55IF_gpl2pw", "ZQPropMod", 1, 18, 1, 3, "PQI", true,
        "r:55 r:1.2 " + x + " " + y + " r:0.4 r:0.1 R3:2,1,0.5 r*11:1 o:0"}},
      {"PLWE_PAR",
       {"WJ55IF_gpllwe", "ZQPropMod", 1, 13, 1, 1, "PQI", true, "r:55 r:1.2 " + x + " r*10:1 o:0"}},
      {"PLLE_PAR", {"WJ55IF_gpllle", "ZQPropMod", 1, 15, 3, 3, "APQOI", true, lle + " o:1 o:0 o:0"}},
      {"PLLEKC_PAR",
       {"WJ55IF_gplllekc", "ZQPropMod", 1, 17, 3, 4, "APQOI", true, lle + " s:Density S1:0 o:1 o:0 o:0"}},
      {"PVAPOR_PAR", {"WJ55IF_gplvpr", "ZQPropMod", 1, 3, 1, 1, "APQO", true, "r:55 r:1.2 " + y + " o:1"}},
      {"PLIQUID_PAR", {"WJ55IF_gpllpr", "ZQPropMod", 1, 3, 1, 1, "APQO", true, "r:55 r:1.2 " + x + " o:1"}},
      {"PWAT_PAR", {"WJ55IF_gplwpr", "ZQPropMod", 1, 2, 1, 0, "APQO", true, "r:55 r:1.2 o:1"}},
      {"PVAP_ENTR_PAR", {"WJ55IF_gplvsp", "ZQPropMod", 1, 3, 1, 1, "APQO", true, "r:55 r:1.2 " + y + " o:1"}},
      {"PLIQ_ENTR_PAR", {"WJ55IF_gpllsp", "ZQPropMod", 1, 3, 1, 1, "APQO", true, "r:55 r:1.2 " + x + " o:1"}},
      {"PWAT_ENTR_PAR", {"WJ55IF_gplwsp", "ZQPropMod", 1, 2, 1, 0, "APQO", true, "r:55 r:1.2 o:1"}},
      {"PENTH_MOL_LIQL",
       {"WJ55IF_wvqlex", "ZQPropMod", 1, 4, 1, 1, "AD", false, "r:60 R3:0.2,0.3,0.5 r:$D i:2 o:0"}},
      {"PENTH_MOL_VAPL",
       {"WJ55IF_wvqvex", "ZQPropMod", 1, 4, 1, 1, "AD", false, "r:60 r:1.5 R3:0.5,0.3,0.2 r:$D o:0"}},
      {"PENTH_MOL_WATL", {"WJ55IF_wvqwex", "ZQPropMod", 1, 2, 1, 0, "AD", false, "r:60 r:$D o:0"}},
      {"PMOLWEIGHTL", {"WJ55IF_wvq0wx", "ZQPropMod", 1, 2, 1, 1, "AD", false, "R3:0.2,0.3,0.5 r:$D o:0"}},
      {"PENTR_MOL_LIQL",
       {"WJ55IF_wvqlsx", "ZQPropMod", 1, 3, 1, 1, "AD", false, "r:60 R3:0.2,0.3,0.5 r:$D o:0"}},
      {"PENTR_MOL_VAPL",
       {"WJ55IF_wvqvsx", "ZQPropMod", 1, 4, 1, 1, "AD", false, "r:60 r:1.5 R3:0.5,0.3,0.2 r:$D o:0"}},
      {"PENTR_MOL_WATL", {"WJ55IF_wvqwsx", "ZQPropMod", 1, 2, 1, 0, "AD", false, "r:60 r:$D o:0"}},
      {"PDENS_MASS_LIQL", {"WJ55IF_wvqldx", "ZQPropMod", 1, 3, 1, 0, "AD", false, "r:60 r:$D i:2 o:0"}},
      {"PDENS_MASS_WATL", {"WJ55IF_wvqwdx", "ZQPropMod", 1, 2, 1, 0, "AD", false, "r:60 r:$D o:0"}},
      {"PDENS_MOL_VAPL", {"WJ55IF_wvqvmx", "ZQPropMod", 1, 3, 1, 0, "AD", false, "r:60 r:1.5 r:$D o:0"}},
      {"PYKXL",
       {"WJ55IF_spykxl", "ZQPropMod", 1, 9, 1, 0, "AD", true,
        "r:0.4 r:0.2 r:0.9 r:0.1 r:60 r:1.5 t:B r:$D i:1 o:0"}},
      {"PYKX_MURPHREEL",
       {"WJ55IF_spykx_murphreel", "ZQPropMod", 1, 10, 1, 0, "AD", true,
        "r:0.4 r:0.2 r:0.9 r:0.1 r:0.3 r:60 r:1.5 t:C r:$D i:2 o:0"}},
      {"PKVALUESL", {"WJ55IF_wvq0kx", "ZQPropMod", 1, 4, 1, 1, "AD", false, "r:60 r:1.5 r:$D i:1 O3:0"}},
      {"PKVALUES_WATL", {"WJ55IF_wvq0kw", "ZQPropMod", 1, 3, 1, 0, "AD", false, "r:60 r:1.5 r:$D o:0"}},
      {"PKLLVALUESL", {"WJ55IF_wvqkll", "ZQPropMod", 1, 2, 1, 1, "AD", false, "r:60 r:$D O3:0"}},
      {"PKLWVALUEL", {"WJ55IF_wvqklw", "ZQPropMod", 1, 2, 1, 0, "AD", false, "r:60 r:$D o:0"}},

      {"PPHASEFAC", {"WJ55IF_spphasef", "Tarvelo", 1, 2, 1, 0, "D", false, "r:0.3 r:0.2 o:0"}},
      {"PPOW", {"XJV13_spPow", "Tarvelo", 4, 3, 1, 0, "D", false, "r:0.5 r:1.5 r:1e-4 o:0"}},
      {"PCOPY1", {"WJ55IF_spcopy1", "tarvelo", 1, 1, 1, 0, "", false, "r:42 o:0"}},
      {"PCOPYZ", {"WJ55IF_spcopyz", "tarvelo", 1, 1, 1, 2, "", false, "R3:0.2,0.3,0.5 O3:0"}},
      {"PGAUSS", {"WJ55IF_spgauss", "tarvelo", 2, 1, 1, 0, "", false, "v:0 o:0"}},
      {"PINT", {"WJ55IF_spint", "tarvelo", 2, 1, 1, 0, "", false, "r:2.7 o:0"}},
      {"PSOLMODE", {"WJ55IF_spsolmod", "tarvelo", 2, 0, 1, 0, "", false, "o:4"}},
      {"PSPRMOD", {"WJ55IF_sprmod", "tarvelo", 2, 0, 1, 0, "", false, "o:4"}},
      {"PLMTD",
       {"WJ55IF_splmtd", "tarvelo", 1, 5, 1, 0, "D", false, "r:150 r:90 r:30 r:80 t:Countercurrent o:0"}},
      {"PDBAND", {"WJ55IF_spdband", "tarvelo", 2, 5, 1, 0, "P", false, "r:5 r:1 r:1 r:2 r:0.5 o:0"}},
      {"PLIMIT", {"WJ55IF_splim", "tarvelo", 1, 3, 1, 0, "DO", false, "r:0.5 r:0 r:1 o:0"}},
      {"PMANW",
       {"WJ55IF_spmanw", "tarvelo", 2, 12, 3, 0, "P", false,
        "t:Auto t:Reverse r:40 r:50 r:1.5 r:50 r:0 r:100 r:30 r:0 r:100 t:TC1 o:0 o:0 o:0"}},
      {"PPRBS", {"WJ55IF_spprbs", "tarvelo", 2, 6, 1, 0, "PO", false, "t:TX1 r:12.3 r:1 r:0 r:5 f:7 o:0"}},
      {"PAWCONESIMPSON",
       {"XJV13_spAWCSimpson", "tarvelo", 4, 6, 1, 0, "A", false, "r:1 r:2 r:1.5 r:1 r:0 i:10 o:0"}},
      {"PAWTORUSSIMPSON",
       {"XJV13_spAWTSimpson", "tarvelo", 4, 9, 1, 0, "A", false,
        "r:1 r:1.8 r:0.2 r:1 r:2 r:1 r:0 r:0.1 i:20 o:0"}},
      {"PVHORIZCONE",
       {"XJV13_SPVHORIZCONE", "tarvelo", 4, 5, 1, 0, "", false, "r:1 r:3 r:0.5 r:0.7 r:2 o:0"}},
      {"PVOLHORIZTORVL",
       {"XJV13_SPVVHORIZTOR", "tarvelo", 4, 7, 1, 0, "", false, "r:1 r:3 r:1.8 r:0.2 r:0.7 r:2 i:20 o:0"}},
      {"PPROPZ", {"WJ55IF_gpipz", "wvq", 2, 2, 1, 1, "", true, "t:SG R3:0.2,0.3,0.5 o:0"}},
      {"PPROPZPCT", {"WJ55IF_gpipzu", "wvq", 2, 3, 1, 1, "", true, "t:D86T R3:0.2,0.3,0.5 r:50 o:0"}},
      {"PPROPZPPCT", {"WJ55IF_gpipzpu", "wvq", 2, 4, 1, 1, "", true, "t:D1160T R3:0.2,0.3,0.5 r:2 r:50 o:0"}},
      {"PPROPZTP", {"WJ55IF_gpipztp", "wvq", 2, 4, 1, 2, "", true, "t:REIDVP R3:0.2,0.3,0.5 r:1 r:0.5 O4:0"}},
      {"PPARAM", {"WJ55IF_gpipp", "wvq", 2, 2, 1, 1, "", true, "t:TC i:1 O2:0"}},
      {"PPARAMBIN", {"WJ55IF_gpipb", "wvq", 2, 2, 1, 2, "", true, "t:KIJ i:2 O2x3:0"}},
      {"PPARAMBINT", {"WJ55IF_gpipbt", "wvq", 2, 2, 1, 3, "", true, "t:KIJT i:3 O2x2x3:0"}},
      {"PPARAMT", {"WJ55IF_gpippt", "wvq", 2, 2, 1, 2, "", true, "t:CPIG i:4 O3x2:0"}},
      {"PQUELTAR",
       {"rvqtel", "Queltarif", 2, 12, 1, 10, "PQO", false,
        "t:TIC1 S2:L1,L2 S2:PV1,PV2 S2:MV1,MV2 S2:Auto,Manual S2:Reverse,Direct S0 R2:40,60 R2:50,55 "
        "R6:1.5,10,50,2,0,30 i:0 r:1 O2:20"}},
  };
  return catalogue;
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
  std::string routine, library, hooks;
  int level = 0, nIn = 0, nOut = 0, nDimSizes = 0;
  zq::test::Evaluation first;
  double worstFixpoint = 0.0;    // residuals once the outputs hold the routine's values
  double worstDerivative = 0.0;  // Jacobian entries against central differences, relative
  int openPropertyCalls = 0;
};

template <class P>
Observed RoundTrip(const std::string& name, const Entry& entry, double dsid) {
  const P* none = nullptr;
  ZQ_COMPONENTLISTNAME list;
  P p(false, 0, entry.list ? &list : nullptr);
  Observed o{p.ProcedureName(), p.DLLName(),     "", LevelOf(none), P::InputArgs(),
             P::OutputArgs(),   DimSizesOf(none)};
  Site site(entry.site, dsid);
  zq::test::Fill(p, [&] { site.Describe(p); });
  const std::vector<ZQ_REALVARIABLE*> inputs = site.SolverInputs(), outputs = site.Outputs();
  const int width = static_cast<int>(inputs.size()) + 1;

  o.first = zq::test::Evaluate(p);
  if (o.first.residualsResult >= 0) {
    for (std::size_t k = 0; k < outputs.size(); ++k)
      outputs[k]->SetCurrentValue(outputs[k]->Real() - o.first.residuals[k]);
    const zq::test::Evaluation settled = zq::test::Evaluate(p);
    for (double r : settled.residuals) o.worstFixpoint = std::max(o.worstFixpoint, std::fabs(r));
    for (std::size_t c = 0; c < inputs.size(); ++c) {
      ZQ_REALVARIABLE& x = *inputs[c];
      const double v = x.Real(), h = 1e-5 * std::max(1.0, std::fabs(v));
      std::vector<double> up(outputs.size()), down(outputs.size());
      int n = 0;
      x.SetCurrentValue(v + h);
      p.Residuals(up.data(), n);
      n = 0;
      x.SetCurrentValue(v - h);
      p.Residuals(down.data(), n);
      x.SetCurrentValue(v);
      for (std::size_t k = 0; k < outputs.size(); ++k) {
        const double central = (up[k] - down[k]) / (2.0 * h);
        const double entry = settled.jacobian[k * static_cast<std::size_t>(width) + 1 + c];
        o.worstDerivative =
            std::max(o.worstDerivative, std::fabs(central - entry) / std::max(1.0, std::fabs(entry)));
      }
    }
  }
  // The hooks, as the frame sees them; a pre-call or post-call of its own calls the routine.
  if (P::AlwaysCall()) o.hooks += 'A';
  if (P::ReturnsDerivatives()) o.hooks += 'D';
  const long judged = p.JudgedCalls();
  p.Precall(true);
  if (p.JudgedCalls() != judged) o.hooks += 'P';
  const long judgedPre = p.JudgedCalls();
  p.Postcall(true);
  if (p.JudgedCalls() != judgedPre) o.hooks += 'Q';
  if (p.PresetOutputs()) o.hooks += 'O';
  if (P::PostsetInputs()) o.hooks += 'I';
  o.openPropertyCalls = list.OpenPropertiesCalls();
  return o;
}

struct Row {
  const char* name;
  Observed (*roundTrip)(const std::string&, const Entry&, double);
};

#define ZQ_PROCEDURE(Name, ...) Row{#Name, &RoundTrip<ZQProc_##Name>},
const Row kRows[] = {
#include "library/procedures/local_models/local_model_procedures.def"
#include "library/procedures/utility/utility_procedures.def"
};
#undef ZQ_PROCEDURE

class UtilityCatalogue : public zq::test::UtilityTest, public testing::WithParamInterface<Row> {};

TEST_P(UtilityCatalogue, RowAndRoundTrip) {
  const Row& row = GetParam();
  auto it = Catalogue().find(row.name);
  ASSERT_NE(it, Catalogue().end()) << row.name << " is not in the catalogue";
  const Entry& e = it->second;
  // The parameters the parameter-access rows read.
  ASSERT_TRUE(zq::host::access::SetParameter("TC", 1, {2}, {500.0, 600.0}));
  ASSERT_TRUE(zq::host::access::SetParameter("KIJ", 2, {2, 3}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}));
  ASSERT_TRUE(zq::host::access::SetParameter("KIJT", 3, {2, 2, 3}, std::vector<double>(12, 0.25)));
  ASSERT_TRUE(zq::host::access::SetParameter("CPIG", 4, {3, 2}, {30, 0.1, 31, 0.2, 32, 0.3}));
  const double dsid = FitCoefficientSet();
  ASSERT_GE(dsid, 1.0);

  const Observed o = row.roundTrip(row.name, e, dsid);
  EXPECT_EQ(o.routine, e.routine);
  EXPECT_EQ(o.library, e.library);
  EXPECT_EQ(o.level, e.level);
  EXPECT_EQ(o.nIn, e.nIn);
  EXPECT_EQ(o.nOut, e.nOut);
  EXPECT_EQ(o.nDimSizes, e.nDimSizes);
  EXPECT_EQ(o.hooks, e.hooks);
  EXPECT_GE(o.first.residualsResult, 0) << "the routine resolves at its level and accepts the call";
  EXPECT_GE(o.first.jacobianResult, 0);
  EXPECT_GT(o.first.residualCount, 0);
  EXPECT_LT(o.worstFixpoint, 1e-9) << "the outputs at the routine's values leave no residual";
  EXPECT_LT(o.worstDerivative, 1e-4) << "Jacobian entries against central differences";
  EXPECT_EQ(o.openPropertyCalls, 0);
}

TEST(UtilityCatalogueSize, EveryClassOnce) { EXPECT_EQ(std::size(kRows), Catalogue().size()); }

INSTANTIATE_TEST_SUITE_P(Procedures, UtilityCatalogue, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
