// zqhost builds an electrolyte chemistry from a file of its own format, shows it, and hands it by name to
// an electrolyte flash; a file it cannot take is a clear error and a non-zero exit, never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/zqhost.h"

namespace {

using zq::test::RunZqhost;
using zq::test::ZqhostRun;

// Runs the zqhost command-line host as a subprocess on chemistry files and checks its exit status
// and printed text. The example brine file must show its derived sets and feed an electrolyte
// flash that names it, printing no nan or inf residual. Each bad file is written to a temporary
// directory for this process and must give exit status 2 with a message naming the reason, often
// prefixed with the file name and line. kBrine is the example chemistry under the source tree.
const std::string kBrine = std::string(ZQ_SOURCE_DIR) + "/examples/brine.chem";

// Requires a zero exit, then finds each expected fragment anywhere in the output, in any order; a
// miss prints the fragment sought along with the whole output.
void ExpectLines(const ZqhostRun& run, std::initializer_list<const char*> lines) {
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* line : lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST(ChemistryFiles, AChemistryShowsItsDerivedSets) {
  ExpectLines(RunZqhost("show CHEMISTRY --chemistry " + kBrine),
              {"19  R1(2) := {\"H2O\"}", "25  P1(1) := {\"Na+\", \"Cl-\"}", "25  P1(3) := {\"Ca++\"}",
               "26  P2(3) := {\"Cl-\"}", "29  RXNSET(Cl-) := {1, 3}", "29  RXNSET(H2O) := {2}",
               "13  ALOG := -69.07755278982137"});
}

TEST(ChemistryFiles, AnElectrolyteFlashShowsOverTheNamedChemistryWithFiniteResiduals) {
  const ZqhostRun run =
      RunZqhost("show PROPS_EFLASH --components H2O,NaCl,Na+,Cl- --chemistry " + kBrine + " --eval");
  ExpectLines(run,
              {"CHEMISTRYNAME   \"brine\"", "71  NRXN := {1}", "73  NSRXN := {1}",
               "SaltEquilibrium[1]  g+5  EQRESID(1) = WJ55IF_wvqSaltResid@wvq(T, P, X(H2O), X(NaCl), X(Na+), "
               "X(Cl-), SFACTOR(1))"});
  // Residuals are checked by their text: any printed residual of nan or inf fails the test.
  EXPECT_EQ(run.out.find("residual nan"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("residual inf"), std::string::npos) << run.out;
}

// One refused input: the file content, a fragment the error output must contain, and the file
// name, left as bad.chem in most rows so that messages start with 'bad.chem:' and the line.
struct BadFile {
  const char* name;
  std::string content;
  const char* message;
  const char* file = "bad.chem";
};
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class BadChemistryFiles : public ::testing::TestWithParam<BadFile> {
 protected:
  void SetUp() override {
    // The process id in the directory name keeps concurrent test processes out of each other's
    // files; TearDown removes the directory with everything in it.
    m_dir = std::filesystem::temp_directory_path() / ("zq-chemistry-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::string Write(const std::string& content, const char* name) {
    const std::filesystem::path file = m_dir / name;
    // Binary mode writes the content byte for byte, with no newline translation, including the NUL
    // and control byte of the BinaryContent row.
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
  }
  std::filesystem::path m_dir;
};

TEST_P(BadChemistryFiles, AreRefusedWithTheirReason) {
  const BadFile& c = GetParam();
  ZqhostRun run = RunZqhost("show CHEMISTRY --chemistry " + Write(c.content, c.file));
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
}

// BinaryContent is built with an explicit length of 29 so that the NUL after the first line
// survives. In CoefficientLostToUnderflow, -1e-400 rounds to zero in a double and must still be
// refused as a coefficient. The last row writes default.chem, and its expected message names a
// component list 'default' that clashes with the flowsheet's default list.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadChemistryFiles,
    ::testing::Values(
        BadFile{"Empty", "# nothing\n", "no reaction"},
        BadFile{"UnknownType", "type A Gas\n", "bad.chem:1: 'Gas' is not a component type"},
        BadFile{"UnknownReactionType", "reaction 1 Fast A -1 B 1\n", "'Fast' is not a reaction type"},
        BadFile{"ReactionNumberNotAnInteger", "reaction x Equil A -1 B 1\n",
                "the reaction number is an integer"},
        BadFile{"ReactionTwice", "reaction 1 Equil A -1 B 1\nreaction 1 Dis A -1 B 1\n",
                "bad.chem:2: reaction 1 is given twice"},
        BadFile{"NotACoefficient", "reaction 1 Equil A -1 B x\n", "'x' is not a coefficient"},
        BadFile{"AnOddTerm", "reaction 1 Equil A -1 B\n", "needs a number, a type and pairs"},
        BadFile{"NoSuchProperty", "reaction 1 Equil A -1 B 1\nset NOSUCH 1\n",
                "bad.chem:2: the chemistry has no NOSUCH"},
        BadFile{"BinaryContent", std::string("reaction 1 Equil A -1 B 1\n\0\x01\n", 29),
                "bad.chem:2: not a text line"},
        BadFile{"TypeTwiceOnALine", "type NaCl Salt NaCl Ion\nreaction 1 Equil A -1 B 1\n",
                "bad.chem:1: the type of 'NaCl' is given twice"},
        BadFile{"TypeTwiceOnTwoLines", "type A Ion\ntype a Dis\nreaction 1 Equil A -1 B 1\n",
                "bad.chem:2: the type of 'a' is given twice"},
        BadFile{"CoefficientLostToUnderflow", "reaction 1 Equil A -1e-400 B 1\n",
                "'-1e-400' is not a coefficient"},
        BadFile{"NamedLikeTheDefaultList", "components A B\nreaction 1 Equil A -1 B 1\n",
                "its component list 'default', which is the flowsheet's default list", "default.chem"}),
    zq::test::CaseName());

// Two more refusals with status 2: the chemistry option given to a model that takes no chemistry,
// and a chemistry path that cannot be read.
TEST(ChemistryFiles, OnlyAChemistryOrAModelThatNamesOneCanBeGivenOne) {
  ZqhostRun run = RunZqhost("show WORKSTREAM --chemistry " + kBrine);
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("--chemistry fills an electrolyte chemistry"), std::string::npos) << run.out;
  run = RunZqhost("show CHEMISTRY --chemistry /nonexistent/file.chem");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("cannot read the chemistry file"), std::string::npos) << run.out;
}

}  // namespace
