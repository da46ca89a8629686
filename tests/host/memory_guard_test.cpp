// What the memory guard refuses is reported where it is refused and never ends in a crash: a component
// list the host cannot make or fill, journal entries past the limit, and the lines of a file the host
// cannot hold.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/framework/allocator.h"
#include "host/host.h"
#include "tests/support/harness.h"
#include "tools/input/structure_input.h"

using namespace std::string_literals;

namespace {

using Guard = zq::test::HostTest;
using zq::host::Flowsheet;

// The budget of a test, restored whatever way it ends.
struct Budget {
  explicit Budget(std::size_t bytes) { zq::host::SetAllocationBudget(bytes); }
  ~Budget() { zq::host::SetAllocationBudget(0); }
};

TEST_F(Guard, AComponentListTheHostCannotMakeIsARefusalNotACrash) {
  auto& flowsheet = Flowsheet::Current();
  const zq::host::RefusalMark mark;
  zq::host::FailAllocationsAfter(0);
  // Read as an empty list that keeps nothing written to it.
  ZQ_ComponentList& missing = flowsheet.List("Other");
  missing.OptionArray()("SITES").SetText("S1");
  EXPECT_EQ(missing.v().SetSize(), 0);
  std::string error;
  EXPECT_FALSE(flowsheet.SetComponents("Other", {"X", "Y"}, &error));
  EXPECT_EQ(flowsheet.List("Other").OptionArray()("SITES").v().SetSize(), 0);
  zq::host::FailAllocationsAfter(-1);
  EXPECT_EQ(error, "the host could not hold the component list 'Other' of 2 components");
  EXPECT_NE(zq::host::RefusedSince(mark), "");
  // Asked for again once the host can make it.
  EXPECT_TRUE(flowsheet.SetComponents("Other", {"X", "Y"}, &error));
  EXPECT_EQ(flowsheet.List("Other").v().SetSize(), 2);
}

TEST_F(Guard, AComponentListTooLargeIsRefusedAndLeftAsItWas) {
  auto& flowsheet = Flowsheet::Current();
  std::vector<std::string> many;
  for (int i = 0; i < 20000; ++i) many.push_back("C" + std::to_string(i));
  std::string error;
  {
    const Budget budget(std::size_t{256} << 10);
    EXPECT_FALSE(flowsheet.SetComponents("Default", many, &error));
  }
  EXPECT_EQ(error, "the host could not hold the component list 'Default' of 20000 components");
  EXPECT_EQ(flowsheet.DefaultList().v().SetSize(), 3);
  EXPECT_TRUE(flowsheet.SetComponents("Default", {"A"}, &error));
}

TEST_F(Guard, TheJournalKeepsWhatTheHostCanHoldAndSaysItRefusedTheRest) {
  auto& journal = zq::host::TheJournal();
  const zq::host::RefusalMark mark;
  const std::size_t room =
      journal.Entries().capacity() + (std::size_t{1} << 20) / sizeof(zq::host::Entry) + 1;
  std::size_t added = 0;
  {
    const Budget budget(std::size_t{1} << 20);
    for (; added <= room && zq::host::RefusedRecords().count == mark.records; ++added)
      journal.Add({.call = zq::host::Call::AddOp, .object = "X"});
  }
  EXPECT_LE(added, room) << "the journal grew past the budget";
  EXPECT_EQ(journal.Entries().size() + 1, added);
  EXPECT_NE(zq::host::RefusedSince(mark).find("could not hold its record of the library's calls past " +
                                              std::to_string(journal.Entries().size()) + " entries"),
            std::string::npos)
      << zq::host::RefusedSince(mark);
  journal.Clear();
}

// Reads `text` as a word-line file; the lines it gives as "LINE: words", or the error.
std::vector<std::string> Lines(const std::string& text, std::string* error,
                               const std::function<void()>& eachLine = {}) {
  std::istringstream in(text);
  std::vector<std::string> out;
  if (!zq::zqhost::ReadWordLines(
          in, "f.txt",
          [&](const std::vector<std::string>& words, int line) {
            std::string shown = std::to_string(line) + ":";
            for (const auto& w : words) shown += " " + (w.size() > 8 ? w.substr(0, 3) + "…" : w);
            out.push_back(shown);
            if (eachLine) eachLine();
            return true;
          },
          error))
    out.push_back("error");
  return out;
}

TEST(WordLines, LinesAreReadInBlocksAsWholeLines) {
  const std::string longWord(70000, 'x'), longComment(70000, 'z');
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a b\n# c\n  d # e\n\nf", {"1: a b", "3: d", "5: f"}},
      {"a\r\n\tb  c \n", {"1: a", "2: b c"}},
      // Lines and comments that cross the reader's blocks.
      {"a " + longWord + " b\nc", {"1: a xxx… b", "2: c"}},
      {"a #" + longComment + "\nb", {"1: a", "2: b"}},
      {std::string(65535, ' ') + "a\nb", {"1: a", "2: b"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Lines(c.text, &error), c.lines) << c.text.substr(0, 40);
    EXPECT_EQ(error, "");
  }
}

TEST(WordLines, WhatTheHostCannotHoldEndsTheReadingNamingTheLine) {
  if (zq::host::SanitizerHeap()) GTEST_SKIP() << "the budget would count this test's own text";
  const Budget budget(std::size_t{1} << 20);
  std::string error;
  // A line longer than the budget, one that is no text, and words that take more than their line.
  EXPECT_EQ(Lines("a\n" + std::string(std::size_t{4} << 20, 'a'), &error),
            (std::vector<std::string>{"1: a", "error"}));
  EXPECT_EQ(error.rfind("f.txt:2: the host could not hold a line this long (", 0), 0u) << error;
  EXPECT_EQ(Lines("a\n\nb\0c\nd"s, &error), (std::vector<std::string>{"1: a", "error"}));
  EXPECT_EQ(error, "f.txt:3: not a text line");
  std::string words;
  for (int i = 0; i < 200000; ++i) words += "a ";
  EXPECT_EQ(Lines(words, &error), std::vector<std::string>{"error"});
  EXPECT_EQ(error, "f.txt:1: the host could not hold the words of this line");
}

// What the parser keeps of the lines counts: the host's heap measure stands for it here.
std::size_t g_parserHolds = 0;
std::size_t ParserHolds() { return g_parserHolds; }

TEST(WordLines, WhatTheParserKeepsEndsTheReadingAtTheLimit) {
  zq::host::MeasureHeapWith(&ParserHolds);
  g_parserHolds = 0;
  std::string text, error;
  for (int i = 0; i < 100; ++i) text += "w\n";
  std::vector<std::string> lines;
  {
    const Budget budget(std::size_t{1} << 20);
    lines = Lines(text, &error, [] { g_parserHolds += 100 << 10; });
  }
  zq::host::MeasureHeapWith(nullptr);
  EXPECT_EQ(lines.size(), 12u);
  EXPECT_EQ(error, "f.txt:11: the host could not hold what the file gives up to this line");
}

}  // namespace
