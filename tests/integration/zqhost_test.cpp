// The command-line host, run as a user runs it.
#include "tests/support/zqhost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "host/framework/allocator.h"
#include "host/platform/dynamic_library.h"

namespace {

using zq::test::RunZqhost;
using zq::test::ZqhostRun;

TEST(Zqhost, ShowsTheFourEquationsOfTheWorkStream) {
  ZqhostRun run = RunZqhost("show WORKSTREAM");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* line : {"ZQ_Eqn1  g+1  W - IN_WS.W", "ZQ_Eqn2  g+2  OUT_WS.W - W",
                           "ZQ_Eqn3  g+3  SPEED - IN_WS.SPEED", "ZQ_Eqn4  g+4  OUT_WS.SPEED - SPEED"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  EXPECT_NE(run.out.find("SPEED := 3600"), std::string::npos);
}

// Every member with the description it was registered with, ports and arrays included; one registered
// without any shows its type's own, marked as such.
TEST(Zqhost, ShowsEveryMembersRegisteredDescription) {
  for (const auto& [arguments, line] : std::vector<std::pair<const char*, const char*>>{
           {"show WORKSTREAM",
            "  IN_WS           Port WORKPORT V8.8, input, host port type 2, not connected  -- "
            "Input, (Optional)\n"},
           {"show TIMEDATA", "  X               array of 1  -- Data point\n"},
           {"show TIMEDATA",
            "  TIMESCALER      3600  [1e-9, 1e9]  -- Seconds per model time unit (of type "
            "ZQ_TIMESCALERPARAMETER)\n"},
           {"show TIMEDATA", "  GLOBALTIMESCALER global 3600  [1e-9, 1e9]  -- Seconds per model time unit\n"},
       }) {
    ZqhostRun run = RunZqhost(arguments);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  }
}

// Before each procedure object's first equation, its site as the golden listings show it: class, key,
// mode, list, flag, and each input by the property it passes or by its value.
TEST(Zqhost, ShowsEachProcedureSiteWithItsArguments) {
  ZqhostRun run = RunZqhost("show SENSOR");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* lines : {"  site ZQProc_PGAUSS key 121043672 mode 0 nolist flag 0 (0.0)\n"
                            "  ZQ_Eqn1[1]  g+1  NOISE = WJ55IF_spgauss@tarvelo()\n",
                            "  site ZQProc_PINT key 121044568 mode 0 nolist flag 0 (INTERVALS)\n"
                            "  ZQ_Eqn9[1]  g+6  INTERVALSINT = WJ55IF_spint@tarvelo(INTERVALS)\n"})
    EXPECT_NE(run.out.find(lines), std::string::npos) << lines << "\n" << run.out;
}

// The one check of healthy output every zqhost test makes: each marker of an unhealthy run is found, a
// non-finite number only as a word of its own.
TEST(Zqhost, UnhealthyOutputIsFoundByItsMarkers) {
  const struct {
    const char* out;
    std::vector<std::string> found;
  } cases[] = {
      {"  K := 0.5\n  INFLOW  infinite info\n  Residuals 0, Jacobian 0\n", {}},
      {"  K := nan\n", {"nan"}},
      {"  ZQ_Eqn1  @0  residual -inf\n", {"inf"}},
      {"error: no property 'X' to set\n", {"error:"}},
      {"  P -> (unresolved)\n", {"(unresolved)"}},
      {"the two walks disagree: 3 and 4\n", {"the two walks disagree"}},
      {"  Residuals -2, Jacobian -1\n", {"Residuals -", "Jacobian -"}},
  };
  for (const auto& c : cases) EXPECT_EQ(zq::test::UnhealthyMarkers(c.out), c.found) << c.out;
}

TEST(Zqhost, OptionsChangeTheContext) {
  ZqhostRun run = RunZqhost("show WORKSTREAM --connect IN_WS --set SPEED=1500 --trace");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("W.SPEC := free"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("SPEED := 3600  (b 0, a 100)  outranked"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("AddOp(20 EOpSubtract) @0"), std::string::npos);
}

TEST(Zqhost, UnknownTypesAndOptionsAreClearErrors) {
  for (const char* arguments : {"show NOSUCHTYPE", "show WORKSTREAM --connect NOPORT",
                                "show WORKSTREAM --set W", "show WORKSTREAM --bogus", "frobnicate"}) {
    ZqhostRun run = RunZqhost(arguments);
    EXPECT_NE(run.status, 0) << arguments;
    EXPECT_FALSE(run.out.empty()) << arguments;
  }
}

// Input the host cannot take is refused with a message that names what is wrong, before anything runs or,
// for what only the run can tell, by the run's failure.
TEST(Zqhost, BadInputIsAClearError) {
  struct Case {
    std::string arguments;
    const char* says;
  };
  for (const Case& c : std::vector<Case>{
           {"show WORKSTREAM --set =5", "--set needs a name before '='"},
           {"show WORKSTREAM --set IN_WS.=5", "no property 'IN_WS.' to set"},
           {"show WORKSTREAM --connect ''", "--connect needs a port name"},
           {"--library '' list", "could not be loaded"},
           {"--library '' show WORKSTREAM", "could not be loaded"},
           {"show WORKSTREAM --components A,,B", "--components has an empty entry"},
           {"show WORKSTREAM --components A,B,", "--components has an empty entry"},
           {"show WORKSTREAM --components A,a", "--components names 'a' twice"},
           {"show WORKSTREAM --components 'A\"B'", "holds a double quote"},
           {"show QXPORT --set PSDNC=3000000000", "'PSDNC' takes an integer from -2147483648 to 2147483647"},
           {"show QXPORT --set PSDNC=2.5", "'PSDNC' takes an integer"},
           {"show QXPORT --set T=nan", "'T' takes a finite number"},
           {"show QXPORT --set NCSOLID=1,x", "'NCSOLID' is a set of integers; 'x' is none"},
           {"show QXPORT --set T.SPEC=loose", "'T.SPEC' takes free, initial, fixed or rate-initial"},
           {"show QXPORT --set 'Z(Q)=0.5'", "no property 'Z(Q)' to set, not even after the run"},
           {"show QXPORT --option =x", "--option needs a name before '='"},
           {"show QXPORT --option Solids:=x", "--option needs LIST:NAME=VALUE"},
           {"show QXPORT --set PSDNC=2147483647",
            "the host could not hold a set or array of 2147483647 members"},
           {"show SOLIDPORT --set NINTERVALS=2147483647", "the host could not hold a set or array"},
           // No water among the components: the free-water flash cannot set up its equations.
           {"show PROPS_FLASH2W --components A,B", "the equations could not be set up"},
           // Nor can a stream's free-water member: the run fails and names it.
           {"show MATERIALSTREAM --set VALIDPHASES=Liquid-FreeWater",
            "SetUpEquations failed in PLIQW(1) (-1, after the equation of group "},
           {"show MATERIALSTREAM --set VALIDPHASES=Vapor-Liquid-FreeWater",
            "SetUpEquations failed in PFLASH2W(1) (-1, at its first equation)"},
           {"show HEATSTREAM --set Q=1e-400", "'1e-400' is too small and would become 0"},
           {"show HEATSTREAM --set Q=-2e-320", "'-2e-320' is too small and would become 0"},
           {"show SOLIDPORT --option PSD1_INTERVALS=lots", "PSD1_INTERVALS is a number of intervals"},
           {"show SOLIDPORT --option psd1_sizeofinterval_2=big", "is an interval size, a finite number"},
           {"show MATERIALSTREAM --set IN_F=1", "'IN_F' is a port, model or array"},
           {"show MATERIALSTREAM --set PLIQ=1", "'PLIQ' is a port, model or array"},
           // A number is decimal and the whole value: no hexadecimal, no blank on either side.
           {"show HEATSTREAM --set Q=0x10", "'Q' takes a finite number, got '0x10'"},
           {"show HEATSTREAM --set 'Q= 1'", "'Q' takes a finite number, got ' 1'"},
           {"show HEATSTREAM --set 'Q=1 '", "'Q' takes a finite number, got '1 '"},
           {"show QXPORT --set 'PSDNC= 3'", "'PSDNC' takes an integer"},
           {"show SOLIDPORT --option PSD1_INTERVALS=-3",
            "PSD1_INTERVALS is a number of intervals, an integer from 0"},
           {"show SOLIDPORT --option Nowhere:SITES=S1", "no component list 'Nowhere'"},
           // Component names as the file readers take them.
           {"show WORKSTREAM --components 'A B'", "'A B' is not a component name"},
           {"show WORKSTREAM --components A.B", "'A.B' is not a component name"},
           {"show WORKSTREAM --components 'A(1)'", "'A(1)' is not a component name"},
           {"show QXPORT --list NC1=COAL,A.B", "--list NC1: 'A.B' is not a component name"},
#ifndef _WIN32
           {"show WORKSTREAM --components \"$(printf 'A\\001B')\"", "is not a component name"},
#endif
       }) {
    ZqhostRun run = RunZqhost(c.arguments);
    EXPECT_NE(run.status, 0) << c.arguments << "\n" << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.arguments << "\n" << run.out;
  }
}

// Inputs too large for the host end in its clear error, never in an exhausted machine or an abort: the
// memory guard weighs what the host really holds. Under a small limit here, so that the refusal comes at
// once; the default limit refuses the same inputs.
TEST(Zqhost, InputsTooLargeForTheHostAreRefused) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("zqhost_large_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  std::string components, chemistry = "components";
  for (int i = 0; i < 2000; ++i) components += (i == 0 ? "C" : ",C") + std::to_string(i);
  for (int i = 0; i <= 400; ++i) chemistry += " C" + std::to_string(i);
  chemistry += "\n";
  for (int i = 1; i <= 400; ++i)
    chemistry += "reaction " + std::to_string(i) + " Equil C" + std::to_string(i - 1) + " -1 C" +
                 std::to_string(i) + " 1\n";
  std::ofstream(folder / "large.chem") << chemistry;
  std::ofstream(folder / "large.rxn") << "components A B\nset NCONCTYPE 100000000\nreaction R1 PowerLaw\n"
                                         "  stoich A -1 B 1\n";
  // A run that failed ends in 1 with the driver's error; a file the host could not take in ends in 2 with
  // the reader's, naming the file; a run whose equations' record and stores pass the limit and its margin
  // ends in 2 at once, where zqhost counts its heap (glibc without a sanitizer; elsewhere the driver fails).
#if defined(__GLIBC__)
  const bool counted = !zq::host::SanitizerHeap();
#else
  const bool counted = false;
#endif
  const std::string driver = "error: the host ", held = counted ? "zqhost: the host " : driver,
                    rxn = (folder / "large.rxn").string(), chem = (folder / "large.chem").string();
  const int pastMargin = counted ? 2 : 1;
  struct Large {
    std::string arguments;
    int status;
    std::string said;
  };
  for (const Large& large : std::vector<Large>{
           {"show LOGICGATE --set NINPUTS=10000000", 1, driver},
           {"show SIGNALSELECTOR --set NSIGNAL=1000000", 1, driver},
           {"show KVXRXNCONTAINER --set IMAXCFGS=1000000", 1, driver},
           {"show QXPORT --set NCSOLID=1,2 --set NINTERVALSNC=1000000", 1, driver},
           {"show MATERIALSTREAM --components " + components, 1, driver},
           {"show POLYMERSTREAM --components " + components, pastMargin, held},
           {"show PROPS_FLASH2 --components " + components, pastMargin, held},
           {"show KVXRXNCFG --reactions " + rxn, 2, rxn + ": the host "},
           {"show CHEMISTRY --chemistry " + chem, 2, chem + ": the host "},
       }) {
    const ZqhostRun run = RunZqhost(large.arguments, "ZQ_MEMORY_LIMIT", "64M");
    const std::string shown = large.arguments.substr(0, 80) + "\n" +
                              run.out.substr(run.out.size() - std::min<std::size_t>(run.out.size(), 2000));
    EXPECT_EQ(run.status, large.status) << shown;
    EXPECT_TRUE(run.out.find(large.said + "could not hold a set or array of ") != std::string::npos ||
                run.out.find(large.said + "refused ") != std::string::npos ||
                run.out.find(large.said + "could not hold a further block of ") != std::string::npos)
        << shown;
  }
  std::filesystem::remove_all(folder);
}

// Each kind of user value reaches its property: sets, globals, specifications, array elements that exist
// only once the run has dimensioned them, and component-list options; type names in any case.
TEST(Zqhost, UserValuesOfEveryKindReachTheirProperties) {
  struct Case {
    const char* arguments;
    std::vector<const char*> shows;
  };
  for (const Case& c : std::vector<Case>{
           {"show workstream", {"ZQ_Eqn1  g+1  W - IN_WS.W"}},
           {"show QXPORT --set NCSOLID=1,3 --set NINTERVALSNC=3",
            {"NCSOLID         {1, 3}", "NINTERVALSNC    global 3", "ZQ_PSD_NC_SET2  {1, 2, 3}",
             "PSD_NC          array of 6"}},
           {"show QXPORT --set NCSOLID=", {"NCSOLID         {}"}},
           {"show QXPORT --set 'Z(b)=0.5' --set T.SPEC=fixed",
            {"    B               0.5 kmol/kmol", "T               25 C  [-253.15, 9726.85]  fixed"}},
           {"show QXPORT --set NCSOLID=1 --set 'PSD_NC(1,2)=0.25'", {"    1,2             0.25"}},
           {"show SOLIDPORT --set SUBSTREAMNAME=NC1 --option NC1_PSDNAME=PSD1 --option PSD1_INTERVALS=2",
            {"INTERVALS1      {1, 2, 3}"}},
       }) {
    ZqhostRun run = RunZqhost(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments << "\n" << run.out;
    for (const char* text : c.shows)
      EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

// The output separates the assignment rounds and warns of a user value outside what its property admits.
TEST(Zqhost, ShowsRoundsAndWarnsOfValuesOutsideTheirBounds) {
  ZqhostRun run = RunZqhost("show QXPORT --set T=-300 --set NCSOLID=1");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* text : {"\n  round 1\n", "\n  round 2\n",
                           "warning: the user value T = -300 lies outside its bounds [-253.15, 9726.85]"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
}

// A library file cut short is refused before the loader maps it, which would otherwise end the process
// when it touches the pages past the file's end; so is a file that is no library at all.
TEST(Zqhost, ALibraryFileCutShortIsRefusedBeforeItIsLoaded) {
  const char* dir = std::getenv("ZQ_LIBRARY_DIR");
  const std::string library = zq::platform::LibraryFile(dir != nullptr ? dir : ".", "Tarvelo340_1");
  std::ifstream in(library, std::ios::binary);
  ASSERT_TRUE(in) << library;
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  const auto folder =
      std::filesystem::temp_directory_path() / ("zqhost_cut_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const std::string cut = (folder / "cut.lib").string(), text = (folder / "text.lib").string();
  std::ofstream(cut, std::ios::binary) << head;
  std::ofstream(text, std::ios::binary) << "not a library\n";
  for (const auto& [file, says] : {std::pair{cut, "the file is cut short"}, std::pair{text, "it is no "}}) {
    ZqhostRun run = RunZqhost("--library " + file + " list");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("could not be loaded: " + file + ": "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(says), std::string::npos) << run.out;
  }
  std::filesystem::remove_all(folder);
}

// A word that names no command or type is answered with the nearest one; a script a type does not hand out
// with those it does.
TEST(Zqhost, AMistypedNameIsAnsweredWithTheNearestOne) {
  struct Case {
    const char* arguments;
    const char* says;
  };
  for (const Case& c : std::vector<Case>{
           {"shwo WORKSTREAM", "'shwo' is not a command; did you mean 'show'? (the commands: "},
           {"--library x lsit", "'lsit' is not a command; did you mean 'list'?"},
           {"show WORKSTRAEM", "the library exports no type 'WORKSTRAEM'; did you mean 'WORKSTREAM'?"},
           {"script onofcontrol", "did you mean 'ONOFFCONTROL'?"},
           {"show XYZZYPLUGH", "the library exports no type 'XYZZYPLUGH' (see zqhost list)"},
           {"script WORKSTREAM", "WORKSTREAM hands out no script named 'Initialize'; it hands out none"},
           {"script MATERIALSTREAM", "hands out no script named 'Initialize'; its scripts: Reconcile"},
           {"script ONOFFCONTROL --name Reconcile", "its scripts: Initialize"},
       }) {
    ZqhostRun run = RunZqhost(c.arguments);
    EXPECT_NE(run.status, 0) << c.arguments;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.arguments << "\n" << run.out;
  }
}

// A value outside its property's valid set is warned about on standard error, which comes before the
// listing, with the valid values named.
TEST(Zqhost, AValueOutsideItsValidSetIsWarnedAboutBeforeTheListing) {
  ZqhostRun run = RunZqhost("show PROPS_FLASH2 --components A,B --set FLASHBASIS=Equaton");
  EXPECT_EQ(run.status, 0) << run.out;
  const auto warning = run.out.find(
      "warning: the user value FLASHBASIS = \"Equaton\" is not one of its valid values {\"Equation\", ");
  EXPECT_NE(warning, std::string::npos) << run.out;
  EXPECT_LT(warning, run.out.find("\nProperties\n")) << run.out;
}

// A walk that fails names the instance, where it stopped and what it missed there.
TEST(Zqhost, AFailedWalkSaysWhereItStopped) {
  struct Case {
    const char* arguments;
    std::vector<const char*> says;
  };
  // Where an equation misses two elements, which it reaches first is the compiler's order of evaluation:
  // the inlet's and the stream's own ZMOM scale, the two liquids' Water.
  for (const Case& c : std::vector<Case>{
           {"show POLYMERSTREAM --set POLYMER_IN_STREAM=Yes",
            {"SetUpEquations failed in the root instance (-1, after the equation of group ",
             "(ZMOM) was missing), JacPattern in the root instance (-1, after equation ZQ_Eqn"}},
           {"show MATERIALSTREAM --set VALIDPHASES=Liquid-FreeWater",
            {"where the element PLIQW(1).X",
             "(Water) was missing), JacPattern in PLIQW(1) (-1, after equation Phase_fractions (group "}},
       }) {
    ZqhostRun run = RunZqhost(c.arguments);
    EXPECT_EQ(run.status, 1) << run.out;
    for (const char* text : c.says)
      EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

TEST(Zqhost, ListsTheExportedTypes) {
  ZqhostRun run = RunZqhost("list");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("WORKSTREAM"), std::string::npos);
  EXPECT_NE(run.out.find("HEATSTREAM"), std::string::npos);
}

}  // namespace
