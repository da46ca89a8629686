// The argument buffer as a routine receives it: where every kind of argument lies, the offsets and the
// dimension sizes it is handed, and how values are packed into the cells.
#include <cstring>
#include <string>
#include <type_traits>

#include "library/procedures/flash/flash_procedures.h"
#include "tests/procedures/probe.h"
#include "tests/procedures/test_procedures.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using zq::test::ProbeScope;
using zq::test::RoutineCall;
using zq::test::TheProbe;

// What the routine saw.
struct Seen {
  std::vector<int> offsets;              // as handed over, inputs then outputs
  std::vector<int> sizes;                // the dimension-size table from its start
  long outputSizesAt = -1;               // where the outputs' sizes begin in that table
  std::vector<double> cells;             // the buffer
  std::vector<std::ptrdiff_t> pointers;  // text-pointer table of the text array: byte offsets into the buffer
  int bufferCells = 0, firstOutputCell = 0;
};

// Integer, real and text scalars and arrays of n elements in, a real and a real array of n out.
template <class P>
Seen DescribeEveryKind(int n) {
  constexpr bool fortran = !std::is_base_of_v<ZQ_ProcedureType_C, P>;
  ProbeScope scope;
  TheProbe().base = fortran ? 1 : 0;
  ZQ_INTEGERPARAMETER integer, integers[5];
  ZQ_REALVARIABLE real, reals[5], output, outputs[5];
  ZQ_STRINGPARAMETER text, texts[5];
  integer.SetCurrentValue(7);
  real.SetCurrentValue(2.5);
  text.SetCurrentValue("abc");
  for (int i = 0; i < 5; ++i) {
    integers[i].SetCurrentValue(10 + i);
    reals[i].SetCurrentValue(0.5 * i);
    texts[i].SetCurrentValue(("t" + std::to_string(i)).c_str());
  }
  P procedure(false, 0, nullptr);
  Seen seen;
  TheProbe().behaviour = [&](RoutineCall& c) {
    seen.offsets.assign(c.inputOffsets, c.inputOffsets + 8);
    seen.sizes.assign(c.inputSizes, c.inputSizes + 4);
    seen.outputSizesAt = c.outputSizes - c.inputSizes;
    seen.cells.assign(c.cells, c.cells + procedure.BufferCells());
    if (!fortran)
      for (int k = 0; k < n; ++k) {
        char* pointer;
        std::memcpy(&pointer, reinterpret_cast<char*>(&c.In(5)) + k * ZQ_ProcedureType_C::kTextPointerBytes,
                    sizeof pointer);
        seen.pointers.push_back(pointer - reinterpret_cast<char*>(c.cells));
      }
  };
  zq::test::Fill(procedure, [&] {
    procedure.Argument(integer);
    procedure.Argument(real);
    procedure.Argument(text);
    procedure.Argument();
    procedure.SetDimensionSize(n);
    for (int i = 0; i < n; ++i) procedure.Element(integers[i]);
    procedure.Argument();
    procedure.SetDimensionSize(n);
    for (int i = 0; i < n; ++i) procedure.Element(reals[i]);
    procedure.Argument();
    procedure.SetDimensionSize(n);
    for (int i = 0; i < n; ++i) procedure.Element(texts[i]);
    procedure.Argument(output);
    procedure.Argument();
    procedure.SetDimensionSize(n);
    for (int i = 0; i < n; ++i) procedure.Element(outputs[i]);
  });
  double residuals[6];
  int count = 0;
  EXPECT_GE(procedure.Residuals(residuals, count), 0);
  seen.bufferCells = procedure.BufferCells();
  seen.firstOutputCell = procedure.FirstOutputCell();
  return seen;
}

std::string Block(const void* at) { return std::string(static_cast<const char*>(at), 40); }
std::string Padded(const std::string& text) { return text + std::string(40 - text.size(), ' '); }
int IntegerAt(const void* at) {
  int v;
  std::memcpy(&v, at, sizeof v);
  return v;
}

struct LayoutCase {
  const char* base;
  int n;
  std::vector<int> cells;  // first cell of each argument, 0-based
  int bufferCells;
};
void PrintTo(const LayoutCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "base", c.base, "n", c.n, "cells", c.cells, "bufferCells", c.bufferCells);
}

class ArgumentLayout : public zq::test::HostTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ArgumentLayout, EveryKindOfArgumentLiesWhereTheRoutineLooks) {
  const LayoutCase& c = GetParam();
  const bool fortran = std::string(c.base) == "F";
  Seen seen = fortran ? DescribeEveryKind<ZQProc_TLAYOUTF>(c.n) : DescribeEveryKind<ZQProc_TLAYOUTC>(c.n);
  std::vector<int> stored;
  for (int cell : c.cells) stored.push_back(cell + (fortran ? 1 : 0));
  EXPECT_EQ(seen.offsets, stored);
  EXPECT_EQ(seen.bufferCells, c.bufferCells);
  EXPECT_EQ(seen.firstOutputCell, c.cells[6]);
  EXPECT_EQ(seen.sizes, (std::vector<int>{c.n, c.n, c.n, c.n}));
  EXPECT_EQ(seen.outputSizesAt, 3);
  ASSERT_EQ(static_cast<int>(seen.cells.size()), c.bufferCells);

  const double* cell = seen.cells.data();
  EXPECT_EQ(IntegerAt(cell + c.cells[0]), 7);
  EXPECT_EQ(cell[c.cells[1]], 2.5);
  EXPECT_EQ(Block(cell + c.cells[2]), Padded("abc"));
  for (int i = 0; i < c.n; ++i) {
    EXPECT_EQ(IntegerAt(reinterpret_cast<const char*>(cell + c.cells[3]) + 4 * i), 10 + i);  // two to a cell
    EXPECT_EQ(cell[c.cells[4] + i], 0.5 * i);
  }
  // Under the C convention the text blocks follow a table of one pointer per block.
  const int tableCells = fortran ? 0 : (ZQ_ProcedureType_C::kTextPointerBytes * c.n + 7) / 8;
  const std::ptrdiff_t blocks = (c.cells[5] + tableCells) * 8;
  for (int i = 0; i < c.n; ++i) {
    EXPECT_EQ(Block(reinterpret_cast<const char*>(cell) + blocks + 40 * i), Padded("t" + std::to_string(i)));
    if (!fortran) {
      EXPECT_EQ(seen.pointers[static_cast<std::size_t>(i)], blocks + 40 * i);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Procedures, ArgumentLayout,
                         testing::Values(LayoutCase{"F", 0, {0, 1, 2, 7, 7, 7, 7, 8}, 8},
                                         LayoutCase{"F", 3, {0, 1, 2, 7, 9, 12, 27, 28}, 31},
                                         LayoutCase{"F", 5, {0, 1, 2, 7, 10, 15, 40, 41}, 46},
                                         LayoutCase{"C", 0, {0, 1, 2, 7, 7, 7, 7, 8}, 8},
                                         LayoutCase{"C", 3, {0, 1, 2, 7, 9, 12, 30, 31}, 34},
                                         LayoutCase{"C", 5, {0, 1, 2, 7, 10, 15, 45, 46}, 51}),
                         zq::test::NameBy([](const LayoutCase& c) {
                           return std::string(c.base) + "_" + std::to_string(c.n);
                         }));

class FlashLayout : public zq::test::HostTest {};

// The flash of T, P and five mole fractions: cells T 0, P 1, Z 2-6, Y 7-11, X 12-16, VF 17, HV 18, HL 19.
TEST_F(FlashLayout, FiveComponents) {
  ProbeScope scope({zq::test::Route{"wvq", "WJ55IF_gpi2fe"}});
  ZQ_REALVARIABLE t, p, z[5], y[5], x[5], vf, hv, hl;
  ZQProc_PFLASH flash(false, 100, nullptr);
  std::vector<int> offsets, sizes;
  long outputSizesAt = -1;
  TheProbe().behaviour = [&](RoutineCall& c) {
    offsets.assign(c.inputOffsets, c.inputOffsets + 8);
    sizes.assign(c.inputSizes, c.inputSizes + 3);
    outputSizesAt = c.outputSizes - c.inputSizes;
  };
  zq::test::Fill(flash, [&] {
    flash.Argument(t);
    flash.Argument(p);
    for (ZQ_REALVARIABLE* array : {z, y, x}) {
      flash.Argument();
      flash.SetDimensionSize(5);
      for (int i = 0; i < 5; ++i) flash.Element(array[i]);
    }
    flash.Argument(vf);
    flash.Argument(hv);
    flash.Argument(hl);
  });
  double residuals[13];
  int count = 0;
  ASSERT_GE(flash.Residuals(residuals, count), 0);
  EXPECT_EQ(offsets, (std::vector<int>{1, 2, 3, 8, 13, 18, 19, 20}));
  EXPECT_EQ(flash.BufferCells(), 20);
  EXPECT_EQ(sizes, (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(outputSizesAt, 1);
  EXPECT_EQ(count, 13);
}

// Where the outputs' dimension sizes begin: after the inputs' sizes, at the spare entry when no output is
// an array.
TEST_F(FlashLayout, OutputSizesBeginAfterTheInputs) {
  ProbeScope scope({zq::test::Route{"wvq", "WJ55IF_gpibtx"}});
  long at = -1;
  TheProbe().behaviour = [&](RoutineCall& c) { at = c.outputSizes - c.inputSizes; };
  ZQ_REALVARIABLE a, b, out, z[3];
  double residuals[1];
  int count = 0;

  ZQProc_TSUM sum(false, 0, nullptr);  // no array at all
  zq::test::Fill(sum, [&] {
    sum.Argument(a);
    sum.Argument(b);
    sum.Argument(out);
  });
  sum.Residuals(residuals, count);
  EXPECT_EQ(at, 0);

  ZQProc_PBUBT bubble(false, 0, nullptr);  // an input array, a scalar output
  zq::test::Fill(bubble, [&] {
    bubble.Argument(a);
    bubble.Argument();
    bubble.SetDimensionSize(3);
    for (auto& e : z) bubble.Element(e);
    bubble.Argument(out);
  });
  count = 0;
  bubble.Residuals(residuals, count);
  EXPECT_EQ(at, 1);
}

}  // namespace
