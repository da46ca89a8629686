// A variable's sub-properties (SPEC, LOWER, UPPER, RECORD, the connection flags and the derivative): their
// names, paths, values and statements as the library and the host see them, through copies and
// assignments of the variable.
#include "host/framework/variable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/framework/flowsheet.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

struct SubCase {
  const char* name;
  std::function<ZQ_VarParamProp&(ZQ_Variable&)> of;
  double initial;   // what it reads before anything is assigned
  double assigned;  // what the statement below gives it
  bool byPath;      // a path reaches it after the variable's name
};

void PrintTo(const SubCase& c, std::ostream* out) { *out << c.name; }

class SubProperties : public zq::test::HostTest, public ::testing::WithParamInterface<SubCase> {
 protected:
  // A statement of a holder's level, so that it leaves a record.
  static ZQ_AssignStatus State(ZQ_VarParamProp& target, double value) {
    ZQ_Value statement(value, 0u, 100u, 7);
    return target.Assign(&statement);
  }
  ZQ_REALVARIABLE m_holder;
};

TEST_P(SubProperties, KeepTheirIdentityAndTakeTheValuesOfCopiesAndAssignments) {
  const SubCase& c = GetParam();
  ZQ_REALVARIABLE t, u, fresh;
  t.SetIdentity(&m_holder, "T", nullptr, ZQ_DirectionNone);
  u.SetIdentity(&m_holder, "U", nullptr, ZQ_DirectionNone);
  EXPECT_EQ(c.of(t).Real(), c.initial);

  const std::size_t mark = zq::test::JournalMark();
  EXPECT_EQ(State(c.of(t), c.assigned), ZQ_AssignDone);
  const std::vector<std::string> trace = zq::test::Trace(mark);
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_NE(trace[0].find(std::string("T.") + c.name), std::string::npos) << trace[0];

  ZQ_REALVARIABLE copy(t);
  copy.SetIdentity(&m_holder, "C", nullptr, ZQ_DirectionNone);
  u = t;
  for (ZQ_Variable* v :
       {static_cast<ZQ_Variable*>(&t), static_cast<ZQ_Variable*>(&copy), static_cast<ZQ_Variable*>(&u)}) {
    SCOPED_TRACE(v->Name());
    ZQ_VarParamProp& sub = c.of(*v);
    EXPECT_STREQ(sub.Name(), c.name);
    EXPECT_EQ(sub.Holder(), v);
    EXPECT_EQ(sub.Path(), std::string(v->Name()) + "." + c.name);
    EXPECT_EQ(sub.Real(), c.assigned);
    EXPECT_TRUE(sub.IsDefaultAssignment()) << "the statement's record goes with the value";
    // The record outranks a statement of the element's own level.
    ZQ_Value own(c.initial, 1u, 100u, 8);
    EXPECT_EQ(sub.Assign(&own), ZQ_AssignOutranked);
    std::string lower = c.name;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(zq::host::FindPath(*v, lower), c.byPath ? &sub : nullptr);
  }

  // Assigning a variable whose sub-property was never used gives back the initial value and no record.
  u = fresh;
  EXPECT_EQ(c.of(u).Real(), c.initial);
  EXPECT_FALSE(c.of(u).IsDefaultAssignment());
  EXPECT_EQ(c.of(u).Path(), std::string("U.") + c.name);
}

TEST_P(SubProperties, AreNumberedAsIfMadeWithTheVariable) {
  ZQ_REALVARIABLE first;
  ZQ_REALVARIABLE second;
  const int made = GetParam().of(first).Id();
  ZQ_REALVARIABLE third;
  EXPECT_GT(made, first.Id());
  EXPECT_LT(made, second.Id());
  EXPECT_EQ(third.Id() - second.Id(), second.Id() - first.Id()) << "making it took no later number";
}

INSTANTIATE_TEST_SUITE_P(
    Variable, SubProperties,
    ::testing::Values(
        SubCase{"SPEC", [](ZQ_Variable& v) -> ZQ_VarParamProp& { return v.SPEC(); },
                static_cast<double>(SpecFree), static_cast<double>(SpecFixed), true},
        SubCase{"LOWER", [](ZQ_Variable& v) -> ZQ_VarParamProp& { return v.LOWER(); }, -1e37, -5.0, true},
        SubCase{"UPPER", [](ZQ_Variable& v) -> ZQ_VarParamProp& { return v.UPPER(); }, 1e37, 5.0, true},
        SubCase{"RECORD", [](ZQ_Variable& v) -> ZQ_VarParamProp& { return v.RECORD(); }, 0.0, 1.0, true},
        SubCase{"ISCONNECTED", [](ZQ_Variable& v) -> ZQ_VarParamProp& { return v.ISCONNECTED(); }, 0.0, 1.0,
                true},
        SubCase{"ISMATCHED", [](ZQ_Variable& v) -> ZQ_VarParamProp& { return v.ISMATCHED(); }, 0.0, 1.0,
                true},
        SubCase{"ISCONNECTEDASOUTPUT",
                [](ZQ_Variable& v) -> ZQ_VarParamProp& { return v.ISCONNECTEDASOUTPUT(); }, 0.0, 1.0, true},
        SubCase{"$", [](ZQ_Variable& v) -> ZQ_VarParamProp& { return v.DERIVATIVE(); }, 0.0, 2.5, false}),
    zq::test::NameBy([](const SubCase& c) {
      return std::string(c.name) == "$" ? std::string("DERIVATIVE") : std::string(c.name);
    }));

}  // namespace
