/*
 * Resets the host state every test relies on, at both ends of a test, and gives tests helpers to
 * read the journal, count a model's Jacobian pattern and check that the host's two equation walks
 * agree.
 */
#include "tests/support/harness.h"

#include <algorithm>

#include "tests/support/case_name.h"

namespace zq::test {

void HostTest::SetUp() {
  zq::host::Flowsheet::Current().Reset();
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C"});
  zq::host::TheJournal().Clear();
  zq::host::TheJournal().Enable(true);
  // The fixture's contract is a healthy allocator; TearDown repeats this so that a test which
  // armed failures cannot affect the next.
  zq::host::FailAllocationsAfter(-1);
  // The group counter is static on the model type, so it would carry across tests without this
  // reset.
  ZQ_ModelType::m_stLastGroup = 0;
}

void HostTest::TearDown() {
  zq::host::FailAllocationsAfter(-1);
  zq::host::Flowsheet::Current().Reset();
}

void StartCell() { zq::host::TheJournal().Clear(); }

// A mark passed as Trace's `from` renders only later calls; StartCell clearing the journal leaves
// earlier marks past the end, and Trace then returns nothing.
std::size_t JournalMark() { return zq::host::TheJournal().Entries().size(); }

std::vector<std::string> Trace(std::size_t from, std::vector<zq::host::Call> only) {
  std::vector<std::string> lines;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = from; i < entries.size(); ++i) {
    // An empty `only` keeps every call.
    if (!only.empty() && std::find(only.begin(), only.end(), entries[i].call) == only.end()) continue;
    lines.push_back(zq::host::Journal::Render(entries[i]));
  }
  return lines;
}

int JacPattern(ZQ_ModelType& model) {
  zq::host::PatternBuffer buffer;
  int* rows = buffer.Rows();
  int* cols = buffer.Cols();
  // Only the returned count is kept; the arrays are written into a buffer that goes out of scope
  // on return.
  return model.JacPattern(rows, cols, nullptr);
}

void ExpectWalksAgree(ZQ_ModelType& model) {
  zq::host::Driver driver;
  zq::host::DriveResult result = driver.Run(model);
  EXPECT_EQ(result.error, "");
  EXPECT_EQ(result.failedWalks, "");
  EXPECT_GE(result.setUpEquations, 0);
  EXPECT_EQ(result.setUpEquations, result.jacPattern) << "SetUpEquations and JacPattern count differently";
  zq::host::Driver::Walk(model, [](ZQ_ModelType& m, int) {
    std::string why;
    EXPECT_TRUE(zq::host::WalksAgree(m, &why)) << m.Path() << ": " << why;
    std::vector<zq::host::EquationNode> tree;
    EXPECT_TRUE(zq::host::BuildEquationTree(m.Emissions(), &tree, &why)) << m.Path() << ": " << why;
    for (const auto& e : m.Emissions()) {
      // Conditionals and procedure calls are skipped; the rest have their tokens rendered to check
      // that they form valid infix.
      if (e.kind == zq::host::Emitted::Conditional || e.procedure != nullptr) continue;
      std::string error;
      zq::host::RenderInfix(e.tokens, &error);
      EXPECT_EQ(error, "") << m.Path() << ": " << e.name;
    }
  });
}

std::string GridName::Cell(const char* text) { return TestName(text); }

std::vector<std::string> PropertyNames(const ZQ_Container& owner) {
  std::vector<std::string> names;
  for (const ZQ_Containable* p : owner.Properties()) names.push_back(p->Name());
  return names;
}

}  // namespace zq::test
