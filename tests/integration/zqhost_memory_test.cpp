// zqhost under its memory guard: what the guard refuses is the error the user reads, never a crash or an
// empty result; the files it reads are bounded by the same limit; and the process holds no more than the
// limit and a fixed margin. Small limits keep the runs short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "host/framework/allocator.h"
#include "tests/support/zqhost.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using zq::test::RunZqhost;
using zq::test::ZqhostRun;

[[maybe_unused]] std::string Names(const char* prefix, int count) {  // unused where long lines are not run
  std::string names;
  for (int i = 0; i < count; ++i) names += (i == 0 ? "" : ",") + (prefix + std::to_string(i));
  return names;
}

struct Folder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zqhost_guard_" + std::to_string(std::random_device{}()));
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary) << text;
    return (path / name).string();
  }
};

// A refusal ends the run with an error that names what was refused and the file it came from.
TEST(ZqhostMemoryGuard, ARefusedComponentListIsTheErrorTheUserReads) {
  const Folder folder;
  std::string reactions = "components";
  for (int i = 0; i < 80000; ++i) reactions += " C" + std::to_string(i);
  reactions += "\nreaction R1 PowerLaw\n  stoich C0 -1 C1 1\n";
  const std::string rxn = folder.Write("wide.rxn", reactions);
  struct Case {
    std::string arguments, limit, said;
  };
  std::vector<Case> cases = {
      {"show HEATSTREAM", "1",
       "zqhost: the host could not hold the component list 'Default' of 3 components"},
      // What is refused first (the list, or the set it is made of) is the allocator's to decide.
      {"show KVXRXNCFG --reactions " + rxn, "16M", "zqhost: " + rxn + ": the host could not hold "},
  };
#ifndef _WIN32
  // Ten thousand names are longer than a Windows command line may be.
  cases.push_back({"show HEATSTREAM --components " + Names("C", 10000), "1M",
                   "zqhost: the host could not hold the component list 'Default' of 10000 components"});
#endif
  for (const auto& c : cases) {
    const ZqhostRun run = RunZqhost(c.arguments, "ZQ_MEMORY_LIMIT", c.limit);
    EXPECT_EQ(run.status, 2) << c.arguments.substr(0, 60) << "\n" << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find(c.said), std::string::npos) << c.arguments.substr(0, 60) << "\n"
                                                       << run.out.substr(0, 2000);
  }
}

// The readers hold no more than the limit: a line or a file too large is refused as soon as it is, naming
// the file and the line.
TEST(ZqhostMemoryGuard, FilesLargerThanTheHostCanHoldAreRefusedWhereTheyAre) {
  const Folder folder;
  const std::string line =
      folder.Write("line.rxn", "components A B\n" + std::string(std::size_t{8} << 20, 'a'));
  const std::string chem =
      folder.Write("line.chem", "components A B\n" + std::string(std::size_t{8} << 20, 'a'));
  const struct {
    std::string arguments, said;
  } cases[] = {
      {"show KVXRXNCFG --reactions /dev/zero", "zqhost: /dev/zero:1: not a text line"},
      {"show KVXRXNCFG --reactions " + line,
       "zqhost: " + line + ":2: the host could not hold a line this long ("},
      {"show HEATSTREAM --in-reaction " + line + ":R1",
       "zqhost: " + line + ":2: the host could not hold a line this long ("},
      {"show CHEMISTRY --chemistry " + chem,
       "zqhost: " + chem + ":2: the host could not hold a line this long ("},
  };
  for (const auto& c : cases) {
    const ZqhostRun run = RunZqhost(c.arguments, "ZQ_MEMORY_LIMIT", "4M");
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.out.substr(0, 2000);
    EXPECT_NE(run.out.find(c.said), std::string::npos) << c.arguments << "\n" << run.out.substr(0, 2000);
  }
}

#if defined(__linux__)
// The run of zqhost and the most it held resident, in KiB: the run is made in a child of the test, whose
// children's peak is then that of zqhost alone.
std::pair<ZqhostRun, long> PeakOf(const std::string& arguments, const std::string& limit) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const ZqhostRun run = RunZqhost(arguments, "ZQ_MEMORY_LIMIT", limit);
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // The head of what it printed and the end, where a run cut short says why.
    const std::string said =
        run.out.size() <= 6000 ? run.out
                               : run.out.substr(0, 2000) + "\n...\n" + run.out.substr(run.out.size() - 4000);
    const std::string report =
        std::to_string(run.status) + " " + std::to_string(usage.ru_maxrss) + "\n" + said;
    for (std::size_t at = 0; at < report.size();) {
      const ssize_t n = write(channel[1], report.data() + at, report.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(channel[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  std::pair<ZqhostRun, long> out{};
  const std::size_t eol = report.find('\n');
  if (eol == std::string::npos) return out;
  std::sscanf(report.c_str(), "%d %ld", &out.first.status, &out.second);
  out.first.out = report.substr(eol + 1);
  return out;
}

// Inputs that grow the flowsheet past the limit in the drive, and one whose listing is larger than the
// limit: resident memory stays within the limit and a margin, which is what the program and libraries hold
// resident on a small type (measured, as it depends on how they were built) and a fixed slack (the guard's
// own margin and the allocator's). Where what the host keeps without asking the guard (its record of the
// equations handed over) would pass that, the run ends with what was refused.
TEST(ZqhostMemoryGuard, ResidentMemoryStaysWithinTheLimitAndAMargin) {
  if (zq::host::SanitizerHeap()) GTEST_SKIP() << "a sanitizer's shadow memory is resident beside the host's";
  constexpr long kLimitKiB = 32 << 10, kSlackKiB = 7 << 10;
  const auto [small, programKiB] = PeakOf("show WORKSTREAM", std::to_string(kLimitKiB) + "K");
  ASSERT_EQ(small.status, 0) << small.out;
  ASSERT_GT(programKiB, 0);
  const long marginKiB = programKiB + kSlackKiB;
  const struct {
    std::string arguments;
    int status;  // -1: any the run ends in
    std::string said;
  } cases[] = {
      {"show MATERIALSTREAM --components " + Names("C", 1000), -1, ""},
      {"show SIGNALSELECTOR --set NSIGNAL=20000", -1, ""},
      {"show QXPORT --set NCSOLID=" + Names("", 2000).substr(2), -1, ""},
      // The signals fit within the limit; the equations over them do not.
      {"show SIGNALSELECTOR --set NSIGNAL=12000", 2,
       "bytes: it would hold more than its limit of 32768 KiB (ZQ_MEMORY_LIMIT) and a margin of "},
  };
  for (const auto& c : cases) {
    const auto [run, peak] = PeakOf(c.arguments, std::to_string(kLimitKiB) + "K");
    const std::string shown = c.arguments.substr(0, 60) + "\n" + run.out;
    EXPECT_GT(peak, 0) << shown;
    EXPECT_LE(peak, kLimitKiB + marginKiB) << shown;
    EXPECT_NE(run.status, -1) << shown;
    if (c.status != -1) {
      EXPECT_EQ(run.status, c.status) << shown;
    }
    EXPECT_NE(run.out.find(c.said), std::string::npos) << shown;
  }
}
#endif

}  // namespace
