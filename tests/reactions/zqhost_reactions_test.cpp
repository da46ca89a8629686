// zqhost builds a reaction configuration from a file of its own format and shows every structure's
// assignments; a file it cannot take is a clear error and a non-zero exit, never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/zqhost.h"

namespace {

using zq::test::ExpectShown;
using zq::test::RunZqhost;
using zq::test::ZqhostRun;

// The trailing slash lets each example's file name be appended directly, as in kExamples +
// "powerlaw_pair.rxn"; ZQ_SOURCE_DIR has to be defined when this file is compiled.
const std::string kExamples = std::string(ZQ_SOURCE_DIR) + "/examples/";

// Each expected string is a line zqhost must show, leading number included. One line per kind of
// assignment stands for the rest, so adding assignments to the example keeps this test passing.
TEST(ReactionFiles, APowerLawPairShowsItsClassesComponentsReverseExponentsAndUnits) {
  ExpectShown("show KVXRXNCFG --reactions " + kExamples + "powerlaw_pair.rxn",
              {"9  NRXN := 2", "3  RXNPARAM(R2).RXNCLASS := \"PowerLaw\"",
               "7  RXNPARAM(R1).RXNCOMPS := {\"A\", \"B\", \"C\"}", "9  RXNPARAM(R1).EXPONENTREV(A) := 0",
               "10  RXNPARAM(R1).EXPONENTREV(C) := 1", "51  RXNPARAM(R1).RATEUNITCONV := 0.00027777778",
               "54  RXNPARAM(R2).RATEUNITCONV := 0.00027777778", "1  CSTOICH(Vapor,D).COEF(R2).SPEC := fixed",
               "17  RXNPARAM(R2).POWERLAW(1).AR := -10", "8  ACTIVEPHASE := {\"Vapor\"}"});
}

TEST(ReactionFiles, AnLhhwReactionShowsItsAdsorptionTermsAndPressureUnit) {
  // The same check for the LHHW example. The two "outranked" lines show that assignments carrying
  // that marker are still expected in the listing.
  ExpectShown("show KVXRXNCFG --reactions " + kExamples + "lhhw_adsorption.rxn",
              {"5  RXNPARAM(R1).RXNCOMPS := {\"A\", \"B\", \"C\", \"D\"}",
               "3  RXNPARAM(R1).LHHW(1).ADSTERMSET := {1, 2}", "65  RXNPARAM(R1).CONCUNITCONV1 := 100000",
               "1  RXNPARAM(R1).LHHW(1).ADSPARAM(2).EXPONENT(D) := 0  (b 3, a 100)  outranked",
               "4  RXNPARAM(R1).LHHW(1).KADSCOEF(2,1) := 0  (b 2, a 100)  outranked"});
}

// One refused input. name labels the case, content is written byte for byte as bad.rxn, and
// message is a fragment that zqhost's output must contain.
struct BadFile {
  const char* name;
  std::string content;
  const char* message;
};
// Printing only the name keeps gtest from dumping the content. The BinaryContent case would
// otherwise put a NUL and control bytes into the test log.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

// Gives each case a fresh scratch directory that is removed after the case.
class BadReactionFiles : public ::testing::TestWithParam<BadFile> {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart. Cases in one process reuse the same
    // path, which is safe only because TearDown removes it after each case.
    m_dir = std::filesystem::temp_directory_path() / ("zq-reactions-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
  }
  // remove_all deletes bad.rxn along with the directory, so no case sees another case's file.
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::string Write(const std::string& content) {
    const std::filesystem::path file = m_dir / "bad.rxn";
    // Binary mode writes the content unchanged, embedded NUL included. The temporary stream is
    // closed at the end of this statement, so the file is complete before zqhost reads it.
    std::ofstream(file, std::ios::binary) << content;
    // The file is always named bad.rxn, which is why the expected messages begin with "bad.rxn:"
    // and a line number.
    return file.string();
  }
  std::filesystem::path m_dir;
};

TEST_P(BadReactionFiles, AreRefusedWithTheirReason) {
  const BadFile& c = GetParam();
  ZqhostRun run = RunZqhost("show KVXRXNCFG --reactions " + Write(c.content));
  // Status 2 is the refusal code. Printing the output on failure shows what zqhost said instead.
  EXPECT_EQ(run.status, 2) << run.out;
  // A substring match lets the real message carry more context than the fragment checked here.
  EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
}

// R1/r1 and A/a must be reported as given twice, so names are compared without regard to case.
// BinaryContent passes an explicit length of 25, which is the 21 characters of "reaction R1
// PowerLaw\n" plus \0, \x01, \x02 and \n; without it the literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadReactionFiles,
    ::testing::Values(
        BadFile{"Empty", "# nothing\n", "no reaction"},
        BadFile{"UnknownClass", "reaction R1 Elementary\n",
                "bad.rxn:1: 'Elementary' is not a reaction class"},
        BadFile{"DataBeforeAReaction", "stoich A -1\n", "bad.rxn:1: 'stoich' belongs to a reaction"},
        BadFile{"NotANumber", "reaction R1 PowerLaw\n  stoich A x\n", "bad.rxn:2: 'x' is not a coefficient"},
        BadFile{"AnOddTerm", "reaction R1 PowerLaw\n  exponent A\n",
                "needs pairs of a component and a exponent"},
        BadFile{"InfiniteExponent", "reaction R1 PowerLaw\n  exponent A 1e999\n",
                "'1e999' is not a exponent"},
        BadFile{"TwiceTheSameReaction", "reaction R1 PowerLaw\nreaction r1 LHHW\n",
                "reaction 'r1' is given twice"},
        BadFile{"TwiceTheSameComponent", "components A B a\n", "component 'a' is given twice"},
        BadFile{"AComponentNotListed", "components A B\nreaction R1 PowerLaw\n  stoich A -1 Q 1\n",
                "bad.rxn:2: reaction R1 names 'Q', which is not a component"},
        BadFile{"ANameThatBreaksPaths", "reaction R(1) PowerLaw\n", "'R(1)' is not a reaction name"},
        BadFile{"AQuoteInAName", "components A\"B\n", "is not a component name"},
        BadFile{"UnknownDirective", "reaction R1 PowerLaw\n  rate 5\n", "unknown directive 'rate'"},
        BadFile{"NoSuchProperty", "reaction R1 PowerLaw\n  set NOSUCH 1\n",
                "bad.rxn:2: the configuration has no RXNPARAM(R1).NOSUCH"},
        BadFile{"AnInvalidUnit", "reaction R1 PowerLaw\n  set RATEUNITVOL furlongs\n", "takes one of"},
        BadFile{"TextForANumber", "reaction R1 PowerLaw\n  set PRE_EXP fast\n",
                "bad.rxn:2: 'RXNPARAM(R1).PRE_EXP' takes a finite number, got 'fast'"},
        BadFile{"AHexadecimalNumber", "reaction R1 PowerLaw\n  set PRE_EXP 0x10\n",
                "bad.rxn:2: 'RXNPARAM(R1).PRE_EXP' takes a finite number, got '0x10'"},
        BadFile{"ASubclassTheClassDoesNotHold", "reaction R0 PowerLaw\nreaction R1 GLHHW 2\n",
                "bad.rxn:2: reaction R1 names subclass 2 of class 2 (GLHHW), which holds 1"},
        BadFile{"SubclassesOfDifferentBases",
                "set CLSPARAM(1).NSUBCLS 2\nset CLSPARAM(1).GLHHW(2).CBASIS Partial pressure\n"
                "reaction R1 GLHHW\n",
                "bad.rxn:3: class 1 (GLHHW) has subclasses of different phases or bases (Vapor, Molarity and "
                "Vapor, Partial pressure)"},
        BadFile{"ATermNumberOfZero", "reaction R1 LHHW\n  adsorption 0 A 1\n", "needs a term number from 1"},
        BadFile{"AHugeSubclass", "reaction R1 GLHHW 99999999999\n", "the subclass is a positive integer"},
        BadFile{"BinaryContent", std::string("reaction R1 PowerLaw\n\0\x01\x02\n", 25),
                "bad.rxn:2: not a text line"}),
    zq::test::CaseName());

// A GLHHW class's concentration type is that of its own phase and basis, which its class-distribution model
// looks up among the configuration's types: the class's type and the model's agree, and the type exists
// even when no reaction has it.
TEST(ReactionFiles, AGlhhwClassHasTheTypeOfItsOwnPhaseAndBasis) {
  // One scratch path per process serves both cases. Each case rewrites it in turn.
  const auto file =
      std::filesystem::temp_directory_path() / ("zq-classes-" + std::to_string(::getpid()) + ".rxn");
  // The GLHHW reaction that both cases end with, with its basis set to partial pressure.
  const std::string glhhw =
      "reaction R1 GLHHW\n  stoich A -1 B 1\n  exponent A 1\n  set CBASIS Partial pressure\n";
  // In the first case a PowerLaw reaction comes before the GLHHW one, so the GLHHW class is
  // CLSDIST(2). In the second case it is alone, so it is CLSDIST(1). Both cases expect CONCTYPESET
  // to hold two types.
  const struct {
    std::string content;
    std::vector<std::string> shown;
  } cases[] = {
      {"components A B\nreaction R0 PowerLaw\n  stoich A -1 B 1\n  exponent A 1\n" + glhhw,
       {"IRXNMODEL.CLSDIST(2).ICLSCONCTYPE := 1", "IRXNMODEL.CLSDIST(2).GLHHW(1).ICLSCONCTYPE := 1",
        "CONCTYPESET := {1, 2}"}},
      {"components A B\n" + glhhw,
       {"IRXNMODEL.CLSDIST(1).ICLSCONCTYPE := 2", "IRXNMODEL.CLSDIST(1).GLHHW(1).ICLSCONCTYPE := 2",
        "CONCTYPESET := {1, 2}"}},
  };
  for (const auto& c : cases) {
    // Opening without a mode truncates the file, so the second case does not inherit text from the
    // first.
    std::ofstream(file) << c.content;
    // KVXRXNRATE is shown here rather than KVXRXNCFG, because the class-distribution entries are
    // checked in this listing.
    ZqhostRun run = RunZqhost("show KVXRXNRATE --reactions " + file.string());
    EXPECT_EQ(run.status, 0) << c.content << run.out;
    for (const std::string& line : c.shown)
      EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << c.content;
  }
  // Only EXPECT checks run before this line, so the scratch file is removed even when a case
  // fails.
  std::filesystem::remove(file);
}

TEST(ReactionFiles, AFileThatCannotBeReadIsAClearError) {
  ZqhostRun run = RunZqhost("show KVXRXNCFG --reactions /nonexistent/file.rxn");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("cannot read the reaction file"), std::string::npos) << run.out;
  // A directory exists but cannot be read as a reaction file. It must be refused with the same
  // status, although its message is not checked.
  run = RunZqhost("show KVXRXNCFG --reactions " + std::filesystem::temp_directory_path().string());
  EXPECT_EQ(run.status, 2) << run.out;
}

TEST(ReactionFiles, OnlyAConfigurationCanBeFilled) {
  // WORKSTREAM is not a reaction configuration, so --reactions must be refused for it even with a
  // valid file.
  ZqhostRun run = RunZqhost("show WORKSTREAM --reactions " + kExamples + "powerlaw_pair.rxn");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("--reactions fills a reaction configuration"), std::string::npos) << run.out;
}

}  // namespace
