// Every electrolyte, true-component and polymer reaction-rate procedure class, described from its own
// tables and evaluated against the stand-in routine it names (see ExpectRoundTrip); and its tables against
// the argument kinds each class publishes.
#include <string>
#include <vector>

#include "library/procedures/electrolyte/electrolyte_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using zq::test::ClassCase;

// T 60 C and P 1 bar, where the ideal mixture of the true-species routines has vapour and liquid; then
// positive fractions, coefficients and concentrations.
template <class P>
void CheckClass(const char*) {
  zq::test::Bench<P> bench(
      {.value = [](int i, int k) { return i == 0 ? 60.0 : (i == 1 ? 1.0 : 0.2 + 0.1 * (k % 7)); }});
  bench.Build();
  zq::test::ExpectRoundTrip(bench);
}

#define ZQ_PROCEDURE(Name, ...) ClassCase{#Name, &CheckClass<ZQProc_##Name>},
const ClassCase kRows[] = {
#include "library/procedures/electrolyte/electrolyte_procedures.def"
};
#undef ZQ_PROCEDURE

class ElectrolyteCatalogue : public zq::test::HostTest, public testing::WithParamInterface<ClassCase> {};

TEST_P(ElectrolyteCatalogue, DescribedAndEvaluatedAgainstItsRoutine) { GetParam().run(GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Procedures, ElectrolyteCatalogue, testing::ValuesIn(kRows), zq::test::CaseName());

// The three tables of each class, one digit per argument (inputs, then outputs), as the routines expect
// them; and the counts of the template.
struct Tables {
  const char* name;
  std::string types, dimensions, variable;
  int inputs, outputs, sizes;
  std::string (*read)(char table);
  int (*count)(char which);
};
void PrintTo(const Tables& t, std::ostream* os) {
  zq::test::PrintFields(os, "name", t.name, "types", t.types, "dimensions", t.dimensions, "variable",
                        t.variable, "inputs", t.inputs, "outputs", t.outputs, "sizes", t.sizes);
}

template <class P>
std::string Read(char table) {
  std::string digits;
  const int n = table == 'v' ? P::InputArgs() : P::TotalArgs();
  for (int i = 0; i < n; ++i)
    digits += static_cast<char>('0' + (table == 't'   ? P::Type(i)
                                       : table == 'd' ? P::Dimensions(i)
                                                      : static_cast<int>(P::IsVariableInput(i))));
  return digits;
}
template <class P>
int Count(char which) {
  return which == 'i' ? P::InputArgs() : which == 'o' ? P::OutputArgs() : P::Shape().nDimSizes;
}

#define ZQ_TABLES(Name, types, dims, variable, in, out, sizes) \
  Tables { #Name, types, dims, variable, in, out, sizes, &Read < ZQProc_##Name>, &Count < ZQProc_##Name> }
const Tables kTables[] = {
    ZQ_TABLES(PEQRESID, "444544", "001110", "11111", 5, 1, 3),
    ZQ_TABLES(PSALTRESID, "4445444", "0011100", "111111", 6, 1, 3),
    ZQ_TABLES(PKEQ_ELEC, "444", "010", "11", 2, 1, 1),
    ZQ_TABLES(PKRXN_ELEC, "4444", "0010", "111", 3, 1, 1),
    ZQ_TABLES(PKRXN_ELEC_INIT, "44444", "00010", "1111", 4, 1, 1),
    ZQ_TABLES(PPH, "4444", "0010", "111", 3, 1, 1),
    ZQ_TABLES(PTRUECMPVLS, "444444444", "001111000", "111", 3, 6, 4),
    ZQ_TABLES(PTRUECMP2, "44444444", "00111100", "111", 3, 5, 4),
    ZQ_TABLES(PTRUECOMP, "444444", "001100", "111", 3, 3, 2),
    ZQ_TABLES(PREACTIONP_MOL, "444445444", "001121112", "111111", 6, 3, 9),
    ZQ_TABLES(PREACTIONPIO_MOL, "44444454444", "00123211232", "1111111", 7, 4, 17),
    ZQ_TABLES(PREACTIONPZN_MOL, "4444444544444", "0012312112312", "11111111", 8, 5, 19),
};
#undef ZQ_TABLES

class ElectrolyteTables : public testing::TestWithParam<Tables> {};

TEST_P(ElectrolyteTables, AsTheRoutinesReadThem) {
  const Tables& t = GetParam();
  EXPECT_EQ(t.read('t'), t.types);
  EXPECT_EQ(t.read('d'), t.dimensions);
  EXPECT_EQ(t.read('v'), t.variable);
  EXPECT_EQ(t.count('i'), t.inputs);
  EXPECT_EQ(t.count('o'), t.outputs);
  EXPECT_EQ(t.count('s'), t.sizes);
}

INSTANTIATE_TEST_SUITE_P(Procedures, ElectrolyteTables, testing::ValuesIn(kTables), zq::test::CaseName());

}  // namespace
