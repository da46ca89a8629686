// Statements over targets and operands that may be missing: through a pointer or a lookup, a statement
// whose target or operand is missing is not carried out, and the others are, with their numbers.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"
#include "tests/support/harness.h"

namespace {

using zq::host::Call;

// Target is a generic model that registers three members. Its default constructor calls Construct;
// passing false leaves the object unconstructed.
struct Target : zq::Generated<Target, ZQ_GENERICMODEL> {
  explicit Target(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, TARGET); }
  // The registered names are the names that appear in the expected journal lines, such as
  // "X.UPPER" and "MODE.VALID".
  void Members(zq::Registrar& r) {
    r.add(X, "X");
    r.add(MODE, "MODE");
    r.add(SCALE, "SCALE");
  }
  ZQ_NOTYPE X{true};
  ZQ_STRINGPARAMETER MODE{true};
  ZQ_REALPARAMETER SCALE{true};
};

// Each case has a label for failure messages, a callback that issues statements against a fresh
// Target, and the Assign lines the journal must then hold, in order.
struct Case {
  const char* what;
  std::function<void(zq::Statements&, Target&)> run;
  std::vector<std::string> assigned;
};

using StatementsOverMissing = zq::test::HostTest;

TEST_F(StatementsOverMissing, AreCarriedOutOnlyWhenEverythingIsThere) {
  // These are typed null pointers, so each statement overload is reached with a missing target or
  // operand. The lambdas capture them by reference.
  ZQ_NOTYPE* none = nullptr;
  ZQ_STRINGPARAMETER* noText = nullptr;
  ZQ_REALPARAMETER* noScale = nullptr;
  const Case cases[] = {
      {"each kind through a present pointer",
       [](zq::Statements& s, Target& t) {
         s.value(1, &t.X, 2.0);
         s.spec(2, &t.X, SpecFixed);
         s.lower(3, &t.X, -1);
         s.upper(4, &t.X, 10.0);
         s.record(5, &t.X, true);
         // The expected trace shows this quoted text read as the two-member set {"A", "B"}.
         s.valid(6, &t.MODE, ZQ_StrSetValue("A\"B\""));
       },
       {"Assign X := 2 (b 0, a 3, stmt 1)", "Assign X.SPEC := 4 (b 0, a 3, stmt 2)",
        "Assign X.LOWER := -1 (b 0, a 3, stmt 3)", "Assign X.UPPER := 10 (b 0, a 3, stmt 4)",
        "Assign X.RECORD := true (b 0, a 3, stmt 5)",
        "Assign MODE.VALID := {\"A\", \"B\"} (b 0, a 3, stmt 6)"}},
      {"each kind through a null pointer",
       [&](zq::Statements& s, Target&) {
         // The cast selects the ZQ_VarParamProp* overload. With every target null, none of the six
         // statements may leave an Assign in the journal.
         s.value(1, static_cast<ZQ_VarParamProp*>(none), 2.0);
         s.spec(2, none, SpecFixed);
         s.lower(3, none, -1);
         s.upper(4, none, 10.0);
         s.record(5, none, true);
         s.valid(6, noText, ZQ_StrSetValue("A\"B\""));
       },
       {}},
      {"an operand found, or missing",
       [&](zq::Statements& s, Target& t) {
         t.SCALE.SetCurrentValue(7.5);
         // The target is taken by reference and the operand by pointer. Because SCALE is present,
         // X.UPPER receives its current value, 7.5.
         s.upper(1, t.X, &t.SCALE);
         // The operand is null, so statement 2 is skipped and only statement 1 appears in the
         // trace.
         s.lower(2, t.X, noScale);
       },
       {"Assign X.UPPER := 7.5 (b 0, a 3, stmt 1)"}},
      {"a value computed from lookups, one of them missing",
       [&](zq::Statements& s, Target& t) {
         t.SCALE.SetCurrentValue(4.0);
         // With SCALE at 4.0, the lookup gives 1.0 / 4.0 = 0.25, which is the value expected in
         // the trace.
         s.value(1, t.X, [&](zq::Get& get) { return 1.0 / get(&t.SCALE); });
         // One missing lookup drops the whole statement, even though SCALE is present.
         s.value(2, t.X, [&](zq::Get& get) { return get(&t.SCALE) * get(noScale); });
         s.valid(3, t.MODE, [&](zq::Get& get) { return ZQ_StrSetValue(get(noText)); });
       },
       {"Assign X := 0.25 (b 0, a 3, stmt 1)"}},
  };
  for (const Case& c : cases) {
    // A fresh Target and a journal mark per case keep earlier cases out of the trace. Trace keeps
    // only the Assign calls made after the mark.
    Target target;
    const std::size_t mark = zq::test::JournalMark();
    // The expected lines read "b 0, a 3", so the first argument is logged as a and the second as
    // b.
    zq::Statements s(3, 0);
    c.run(s, target);
    EXPECT_EQ(zq::test::Trace(mark, {Call::Assign}), c.assigned) << c.what;
  }
}

// Each level of a hierarchy assigns one rank below the level above it; the lowest rank does not wrap round
// to the highest.
struct Lower : zq::Generated<Lower, ZQ_GENERICMODEL> {
  explicit Lower(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, LOWER); }
  void Members(zq::Registrar& r) { r.add(SCALE, "SCALE"); }
  void Statements(zq::Statements& s) { s.value(1, SCALE, 2.0); }
  ZQ_REALPARAMETER SCALE{true};
};
// Upper builds on Lower through its second template argument. Each level contributes one member
// and one statement.
struct Upper : zq::Generated<Upper, Lower> {
  explicit Upper(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, UPPER); }
  void Members(zq::Registrar& r) { r.add(MODE, "MODE"); }
  void Statements(zq::Statements& s) { s.value(1, MODE, "On"); }
  ZQ_STRINGPARAMETER MODE{true};
};

TEST_F(StatementsOverMissing, ABaseLevelRanksOneBelowDownToTheLowestRank) {
  struct Case {
    int a;
    std::vector<std::string> assigned;
  };
  const Case cases[] = {
      {100, {"Assign SCALE := 2 (b 0, a 99, stmt 1)", "Assign MODE := \"On\" (b 0, a 100, stmt 1)"}},
      {INT_MIN + 1,
       {"Assign SCALE := 2 (b 0, a 2147483648, stmt 1)",
        "Assign MODE := \"On\" (b 0, a 2147483649, stmt 1)"}},
      {INT_MIN,
       {"Assign SCALE := 2 (b 0, a 2147483648, stmt 1)",
        "Assign MODE := \"On\" (b 0, a 2147483648, stmt 1)"}},
  };
  for (const Case& c : cases) {
    Upper upper;
    const std::size_t mark = zq::test::JournalMark();
    // Upper's statement runs at rank a and Lower's at a - 1, so a = 100 gives 99 and 100. At
    // INT_MIN both stay at INT_MIN instead of wrapping round. The trace prints ranks as unsigned
    // 32-bit values: INT_MIN appears as 2147483648 and INT_MIN + 1 as 2147483649.
    upper.ExecuteAssignments(c.a, 0);
    EXPECT_EQ(zq::test::Trace(mark, {Call::Assign}), c.assigned) << c.a;
  }
}

}  // namespace
