// Every flash and thermal-property procedure class, described from its own row and evaluated against the
// stand-in routine it names (see ExpectRoundTrip).
#include <string>
#include <utility>

#include "library/procedures/flash/flash_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/support/harness.h"

namespace {

using zq::test::ClassCase;

// The two given state variables of each flash (T in C, P in bar, H in GJ/kmol, VF); other classes start
// from T and P.
std::pair<double, double> Given(const std::string& name) {
  auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
  if (name.rfind("PFLASH", 0) != 0) return {60.0, 1.5};
  if (has("PH")) return {1.0, 0.0};
  if (has("PV")) return {1.0, 0.5};
  if (has("TV")) return {60.0, 0.5};
  if (has("TH")) return {60.0, 0.0};
  return {60.0, 1.0};
}

template <class P>
void CheckClass(const char* name) {
  const auto given = Given(name);
  // The texts of the three-phase flashes: the method, the key-component option and a key component.
  zq::test::Bench<P> bench({.texts = {"FULL", "Key components", "A"}, .value = [given](int i, int k) {
                              return i == 0 ? given.first : (i == 1 ? given.second : 0.2 + 0.1 * k);
                            }});
  bench.Build();
  zq::test::ExpectRoundTrip(bench);
}

#define ZQ_PROCEDURE(Name, ...) ClassCase{#Name, &CheckClass<ZQProc_##Name>},
const ClassCase kRows[] = {
#include "library/procedures/flash/flash_procedures.def"
#include "library/procedures/thermal/thermal_procedures.def"
};
#undef ZQ_PROCEDURE

class ProcedureCatalogue : public zq::test::HostTest, public testing::WithParamInterface<ClassCase> {};

TEST_P(ProcedureCatalogue, DescribedAndEvaluatedAgainstItsRoutine) { GetParam().run(GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Procedures, ProcedureCatalogue, testing::ValuesIn(kRows), zq::test::CaseName());

}  // namespace
