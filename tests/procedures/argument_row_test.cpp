// A row's argument list gives the class its counts and its tables: one token per argument, the words int,
// text and const before the name, brackets once per dimension.
#include "library/procedures/frame/argument_row.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* row;
  int nIn, nOut, nDimSizes;
  const char* types;      // per argument
  const char* dims;       // per argument
  const char* variables;  // per input
};

void Check(const Case& c) {
  std::string types, dims, variables;
  zq::argument_row::ForEachToken(c.row, [&](const zq::ArgumentSpec& a) {
    types += static_cast<char>('0' + a.type);
    dims += static_cast<char>('0' + a.dimensions);
    if (!a.output) variables += a.variable ? '1' : '0';
  });
  EXPECT_EQ(types, c.types);
  EXPECT_EQ(dims, c.dims);
  EXPECT_EQ(variables, c.variables);
}

TEST(ArgumentRow, CountsAndTablesComeFromTheTokens) {
  const Case cases[] = {
      {"T, P, [Z] -> [Y], [X], VF, HV, HL", 3, 5, 3, "44444444", "00111000", "111"},
      {"-> MODE", 0, 1, 0, "4", "0", ""},
      {"const int DAMPING, const text LIQIDMETHOD, text [KEYCOMPSA] -> DSID", 3, 1, 1, "2554", "0010", "001"},
      {"NAME, const int SELECTOR -> [[[VALUE]]]", 2, 1, 3, "424", "003", "10"},
      {"  T ,[X]->  H  ", 2, 1, 1, "444", "010", "11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(zq::InputCount(c.row), c.nIn);
    EXPECT_EQ(zq::OutputCount(c.row), c.nOut);
    EXPECT_EQ(zq::DimensionSizeCount(c.row), c.nDimSizes);
    Check(c);
  }
}

// The tables are drawn at compile time: a class's counts are constants of its template.
static_assert(zq::InputCount("T, P, [Z] -> [Y], [X], VF, HV, HL") == 3);
static_assert(zq::ReadArguments<2>("const text [CLASS] -> [[D]]")[0].type == ArgString);
static_assert(!zq::ReadArguments<2>("const text [CLASS] -> [[D]]")[0].variable);
static_assert(zq::ReadArguments<2>("const text [CLASS] -> [[D]]")[1].dimensions == 2);

}  // namespace
