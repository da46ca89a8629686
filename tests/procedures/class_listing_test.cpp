// Every procedure class of the library as the host reads it, kept as a listing: a change to any column of
// any class (its routine or library, base, level, component list, an argument's type, dimensions or
// variable-input mark, where its Jacobian comes from, a hook) changes its row.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "library/procedures/electrolyte/electrolyte_procedures.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/flash/flash_procedures.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/procedures/utility/utility_procedures.h"
#include "tests/procedures/class_row.h"
#include "tests/support/harness.h"
#include "tests/support/listing.h"

namespace {

using zq::test::ClassRow;
using RowOfClass = ClassRow (*)();

struct Family {
  const char* title;
  std::vector<RowOfClass> classes;
};

#define ZQ_PROCEDURE(Name, ...) &zq::test::RowOf<ZQProc_##Name>,
const Family kFamilies[] = {
    {"Flash",
     {
#include "library/procedures/flash/flash_procedures.def"
     }},
    {"Thermal properties",
     {
#include "library/procedures/thermal/thermal_procedures.def"
     }},
    {"Densities, molar weights and transport properties",
     {
#include "library/procedures/physical/physical_procedures.def"
     }},
    {"Phase equilibrium",
     {
#include "library/procedures/equilibrium/equilibrium_procedures.def"
     }},
    {"Local models and parameter updates",
     {
#include "library/procedures/local_models/local_model_procedures.def"
     }},
    {"Utility, access and controller",
     {
#include "library/procedures/utility/utility_procedures.def"
     }},
    {"Electrolyte, true components and polymer reaction rates",
     {
#include "library/procedures/electrolyte/electrolyte_procedures.def"
     }},
};
#undef ZQ_PROCEDURE

class ProcedureClasses : public zq::test::HostTest {};

TEST_F(ProcedureClasses, EveryClassAsKept) {
  std::ostringstream out;
  out << "Procedure classes: CLASS  \"routine\" in \"library\"  base  level  list  counts  iTypes  nDims  "
         "bIsVar  Jacobian  hooks\n";
  for (const Family& family : kFamilies) {
    out << "\n" << family.title << "\n";
    for (RowOfClass row : family.classes) out << zq::test::RowText(row()) << "\n";
  }
  zq::test::ExpectListing(out.str(), "procedures/procedure_classes");
}

// The tests that drive a class read its kept row back: the reading gives every column of the row written.
TEST_F(ProcedureClasses, EveryRowReadsBackAsWritten) {
  for (const Family& family : kFamilies)
    for (RowOfClass of : family.classes) {
      const ClassRow row = of();
      ClassRow read;
      ASSERT_TRUE(zq::test::ParseRow(zq::test::RowText(row), &read)) << zq::test::RowText(row);
      EXPECT_TRUE(read == row) << zq::test::RowText(row) << "\nread back as\n" << zq::test::RowText(read);
    }
}

}  // namespace
