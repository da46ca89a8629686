// Every density, molar-mass, transport-property and phase-equilibrium procedure class, described from its own
// tables and evaluated against the stand-in routine it names (see ExpectRoundTrip).
#include <string>

#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "tests/procedures/call_bench.h"
#include "tests/support/harness.h"

namespace {

using zq::test::ClassCase;

template <class P>
void CheckClass(const char*) {
  zq::test::Bench<P> bench;
  bench.Build();
  zq::test::ExpectRoundTrip(bench);
}

#define ZQ_PROCEDURE(Name, ...) ClassCase{#Name, &CheckClass<ZQProc_##Name>},
const ClassCase kRows[] = {
#include "library/procedures/equilibrium/equilibrium_procedures.def"
#include "library/procedures/physical/physical_procedures.def"
};
#undef ZQ_PROCEDURE

class PropertyCatalogue : public zq::test::HostTest, public testing::WithParamInterface<ClassCase> {};

TEST_P(PropertyCatalogue, DescribedAndEvaluatedAgainstItsRoutine) { GetParam().run(GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Procedures, PropertyCatalogue, testing::ValuesIn(kRows), zq::test::CaseName());

}  // namespace
