// The set literals of the string parameter types: each member followed by one double quote, members in
// ascending order without regard to case (a prefix first), no blank at either end of a member, and the
// type's default among them letter for letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/types/type_catalogue.h"

namespace {

using ValidSetLiteral = zq::test::HostTest;

std::string Folded(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The literals as the library writes them: the host parses them, and a literal's raw form (the quote
// after the last member) is what no parsed set shows.
struct Literal {
  const char* type;
  const char* valid;
};
#define ZQ_STRING_PARAMETER(Type, Default, Valid, ...) {#Type, Valid},
#define ZQ_REAL_PARAMETER(...)
#define ZQ_INTEGER_PARAMETER(...)
const Literal kLiterals[] = {
#include "library/types/parameters/parameter_types.def"
};
#undef ZQ_STRING_PARAMETER
#undef ZQ_REAL_PARAMETER
#undef ZQ_INTEGER_PARAMETER

TEST_F(ValidSetLiteral, EveryLiteralIsWellFormedAndSorted) {
  for (const Literal& l : kLiterals) {
    if (l.valid == nullptr) continue;
    SCOPED_TRACE(l.type);
    std::string literal = l.valid;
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
  }
}

TEST_F(ValidSetLiteral, EveryTypeWithMembersStartsAtOneOfThem) {
  for (const auto& type : zq::test::kStringParameterTypes) {
    SCOPED_TRACE(type.name);
    const zq::test::Owned made = type.create();
    auto& parameter = static_cast<ZQ_STRINGPARAMETER&>(*made);
    const WJValue& valid = parameter.ZQ_DefaultVALID()->Value();
    if (valid.SetSize() == 0) continue;
    bool found = false;
    for (int i = 0; i < valid.SetSize(); ++i)
      found = found || std::string(valid.String(i)) == parameter.String();
    EXPECT_TRUE(found) << "default " << parameter.String();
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
