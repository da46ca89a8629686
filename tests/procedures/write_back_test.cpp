// Write-back by the variable-input marks, on the library's own classes. The routine changes every input cell
// it is given; afterwards an input the routine may hand back takes the routine's value in every element,
// and any other input keeps its own, although every input is a solver variable passed by reference. A class
// that asks for write-back gets it from each accepted call; for a class that leaves it to the host, a call
// writes nothing back, and the host's own request after the call writes back what the marks allow.
#include <cstring>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/framework/registration.h"
#include "library/procedures/electrolyte/electrolyte_procedures.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/flash/flash_procedures.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/procedures/class_row.h"
#include "tests/procedures/probe.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using zq::test::ClassRow;

constexpr int kExtent = 3;  // every dimension of every array argument, as the bench makes them
constexpr const char* kReturnedText = "Handed back";

struct WriteBack {
  const char* name;
  // One mark per input, in argument order: 'w' the routine's value is written back, '-' never.
  std::string written;
  bool asksForIt;  // the class asks for write-back after its calls; else only the host does
  void (*run)(const WriteBack&);
};
void PrintTo(const WriteBack& c, std::ostream* os) { *os << c.name << " " << c.written; }

int Elements(int dimensions) {
  int n = 1;
  for (int d = 0; d < dimensions; ++d) n *= kExtent;
  return n;
}

// What the routine leaves in a cell, given what it found there.
double Changed(double value) { return value + 0.5; }
int Changed(int value) { return value + 1; }

// The routine: every element of every input cell changed; the outputs left as they are.
void ChangeEveryInput(const ClassRow& row, zq::test::RoutineCall& c) {
  for (int i = 0; i < row.inputs; ++i) {
    const auto at = static_cast<std::size_t>(i);
    char* cell = reinterpret_cast<char*>(&c.In(i));
    for (int k = 0; k < Elements(row.dimensions[at]); ++k) {
      if (row.types[at] == ArgReal) {
        double* value = reinterpret_cast<double*>(cell) + k;
        *value = Changed(*value);
      } else if (row.types[at] == ArgInteger) {
        int value;
        std::memcpy(&value, cell + 4 * k, sizeof value);
        value = Changed(value);
        std::memcpy(cell + 4 * k, &value, sizeof value);
      } else {
        std::memset(cell + 40 * k, ' ', 40);
        std::memcpy(cell + 40 * k, kReturnedText, std::strlen(kReturnedText));
      }
    }
  }
}

// Every element's value as text, input by input.
std::vector<std::vector<std::string>> Values(zq::test::BenchBase& bench, const ClassRow& row) {
  std::vector<std::vector<std::string>> values;
  for (int i = 0; i < row.inputs; ++i) {
    auto& input = values.emplace_back();
    for (int k = 0; k < Elements(row.dimensions[static_cast<std::size_t>(i)]); ++k) {
      const ZQ_VarParam& e = bench.Element(i, k);
      input.push_back(row.types[static_cast<std::size_t>(i)] == ArgString ? e.String()
                                                                          : std::to_string(e.Real()));
    }
  }
  return values;
}

// What input i holds once its elements took the routine's values.
std::vector<std::string> HandedBack(const ClassRow& row, int i, const std::vector<std::string>& before) {
  std::vector<std::string> after;
  for (const std::string& value : before) {
    const int type = row.types[static_cast<std::size_t>(i)];
    after.push_back(type == ArgString ? std::string(kReturnedText)
                    : type == ArgInteger
                        ? std::to_string(static_cast<double>(Changed(static_cast<int>(std::stod(value)))))
                        : std::to_string(Changed(std::stod(value))));
  }
  return after;
}

template <class P>
void Run(const WriteBack& c) {
  const ClassRow* row = zq::test::KeptRow(zq::host::ClassName(typeid(P)));
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(c.written.size(), static_cast<std::size_t>(row->inputs)) << "one mark per input";
  zq::test::ProbeScope probe({{row->library.c_str(), row->routine.c_str(), row->level}});
  zq::test::TheProbe().behaviour = [row](zq::test::RoutineCall& call) { ChangeEveryInput(*row, call); };
  // Every input a solver variable, texts included; integers hold whole numbers.
  zq::test::Bench<P> bench(zq::test::Shape{.solverTexts = true, .value = [row](int i, int k) {
                                             return row->types[static_cast<std::size_t>(i)] == ArgInteger
                                                        ? 2.0 + k
                                                        : 0.25 + 0.125 * (i + k);
                                           }});
  bench.Build();
  const auto before = Values(bench, *row);

  std::vector<double> residuals;
  ASSERT_GE(bench.Residuals(&residuals), 0);
  if (!c.asksForIt) {
    EXPECT_EQ(Values(bench, *row), before) << "the class leaves write-back to the host";
    bench.Procedure().UnpackInputVars();
  }
  const auto after = Values(bench, *row);
  for (int i = 0; i < row->inputs; ++i) {
    const auto at = static_cast<std::size_t>(i);
    EXPECT_EQ(after[at], c.written[at] == 'w' ? HandedBack(*row, i, before[at]) : before[at])
        << "input " << i << (c.written[at] == 'w' ? " is written back" : " is never written back");
  }
}

#define ZQ_WRITE_BACK(Name, written, asks) \
  WriteBack { #Name, written, asks, &Run < ZQProc_##Name> }
const WriteBack kClasses[] = {
    // The coefficient fits: every input but the damping, the liquid-identification method and the texts
    // the routine hands back.
    ZQ_WRITE_BACK(PFLASH2_PAR, "wwwwwwwwwwww-", true),
    ZQ_WRITE_BACK(PFLASH3_PAR, "wwwwwwwwwwwwwwwwwwww-", true),
    ZQ_WRITE_BACK(PFLASH3KC_PAR, "wwwwwwwwwwwwwwwwwwww--w", true),
    ZQ_WRITE_BACK(PFLASH2W_PAR, "wwwwwwwwwwwwwwwwww", true),
    ZQ_WRITE_BACK(PLWE_PAR, "wwwwwwwwwwwww", true),
    ZQ_WRITE_BACK(PLLE_PAR, "wwwwwwwwwwwwwww", true),
    ZQ_WRITE_BACK(PLLEKC_PAR, "wwwwwwwwwwwwwww-w", true),
    ZQ_WRITE_BACK(PACT_COEFF_LIQ_INIT, "wwwww", true),
    ZQ_WRITE_BACK(PKRXN_ELEC_INIT, "wwww", true),
    // Classes that leave write-back to the host.
    ZQ_WRITE_BACK(PDENS_MOL_SOL_PK, "--w", false),
    ZQ_WRITE_BACK(PDENS_MOL_SOL, "www", false),
    ZQ_WRITE_BACK(PCOPY1, "-", false),
    ZQ_WRITE_BACK(PCOPYZ, "w", false),
    ZQ_WRITE_BACK(PFLASH3, "www-", false),
    ZQ_WRITE_BACK(PFLASH3KC, "www--w", false),
    ZQ_WRITE_BACK(PYKX, "www-ww-", false),
    ZQ_WRITE_BACK(PYKXL, "www-ww---", false),
    ZQ_WRITE_BACK(PGAUSS, "-", false),
    ZQ_WRITE_BACK(PINT, "w", false),
    ZQ_WRITE_BACK(PPOW, "---", false),
    ZQ_WRITE_BACK(PLIMIT, "w--", false),
    ZQ_WRITE_BACK(PMANW, "wwwwwwwwwww-", false),
    ZQ_WRITE_BACK(PPRBS, "wwwww-", false),
    ZQ_WRITE_BACK(PAWCONESIMPSON, "wwwwww", false),
    ZQ_WRITE_BACK(PPROPZ, "-w", false),
    ZQ_WRITE_BACK(PPARAM, "--", false),
};
#undef ZQ_WRITE_BACK

class WriteBackByMarks : public zq::test::HostTest, public testing::WithParamInterface<WriteBack> {};

TEST_P(WriteBackByMarks, MarkedInputsTakeTheRoutinesValuesAndNoOthers) { GetParam().run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Procedures, WriteBackByMarks, testing::ValuesIn(kClasses),
                         zq::test::NameBy(&WriteBack::name));

}  // namespace
