// The set literals of the string parameter types: each member followed by one double quote, members in
// ascending order without regard to case (a prefix first), no blank at either end of a member, and the
// type's default among them letter for letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/types/type_rows.h"

namespace {

using ValidSetLiteral = zq::test::HostTest;

std::string Folded(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST_F(ValidSetLiteral, EveryLiteralIsWellFormedSortedAndHoldsItsDefault) {
  for (const auto& row : zq::test::kStringParameterRows) {
    if (row.valid == nullptr) continue;
    SCOPED_TRACE(row.type);
    std::string literal = row.valid;
    ASSERT_FALSE(literal.empty());
    EXPECT_EQ(literal.back(), '"') << "nothing after the last member's quote";
    std::vector<std::string> members;
    std::size_t start = 0;
    for (std::size_t quote = literal.find('"'); quote != std::string::npos;
         quote = literal.find('"', start)) {
      members.push_back(literal.substr(start, quote - start));
      start = quote + 1;
    }
    for (std::size_t i = 1; i < members.size(); ++i)
      EXPECT_LT(Folded(members[i - 1]), Folded(members[i])) << members[i - 1] << " before " << members[i];
    for (const std::string& m : members) {
      EXPECT_TRUE(m.empty() || (m.front() != ' ' && m.back() != ' ')) << "'" << m << "'";
    }
    EXPECT_NE(std::find(members.begin(), members.end(), std::string(row.text.text)), members.end())
        << "default " << row.text.text;
  }
}

TEST_F(ValidSetLiteral, AnEmptyFirstMemberMakesThreeMembers) {
  ZQ_POLKINETICSTYPE kinetics;
  const WJValue& valid = kinetics.ZQ_DefaultVALID()->Value();
  ASSERT_EQ(valid.SetSize(), 3);
  EXPECT_STREQ(valid.String(0), "");
  EXPECT_STREQ(valid.String(1), "Free-Radical");
  EXPECT_STREQ(valid.String(2), "Zeigler Natta");
  EXPECT_STREQ(kinetics.String(), "Free-Radical");
  EXPECT_EQ(kinetics.ZQ_VALIDValue().SetSize(), 3);
}

TEST_F(ValidSetLiteral, OwnersMayGiveAnEmptyValidSetItsMembersAtRunTime) {
  ZQ_COMPONENTS method;
  EXPECT_EQ(method.ZQ_VALIDValue().SetSize(), 0);
  ZQ_Value set(ZQ_StrSetValue(R"(Log"NoLog")"), 0u, 100u, 1);
  method.VALID().Assign(&set);
  EXPECT_EQ(method.ZQ_VALIDValue().SetSize(), 2);
  EXPECT_EQ(method.ZQ_DefaultVALID()->Value().SetSize(), 0) << "the type's own default stays empty";
}

}  // namespace
