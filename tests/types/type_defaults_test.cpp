// What the variable and parameter types hand the host beyond their listings: telling rows stated apart from
// any table, which types alone declare a scale or a description, and which keep the host's defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/types/type_catalogue.h"

namespace {

using TypeDefaults = zq::test::HostTest;

// Facts known of the types apart from their rows, checked against what the types report; they guard the
// rows themselves.
struct Stated {
  // Looked up by FindType, so it must match the name the type tables give the type.
  const char* type;
  // Compared with exact equality against the object's reals, so each number must be written as the
  // type's row gives it, not rounded.
  double value, lower, upper;
  const char* unit;
  // An empty unit and quantity with row and column 0 stand for a type that has no place in the
  // unit tables.
  const char* quantity;
  int row, column;
};

TEST_F(TypeDefaults, VariableTypesReportWhatTheirTellingRowsState) {
  const Stated stated[] = {
      {"ZQ_TEMP_DROP", 10, 0, 1000, "C", "TemperatureDifference", 31, 4},
      {"ZQ_TEMP_RISE", 10, 0, 1000, "C", "TemperatureDifference", 31, 4},
      {"ZQ_REFTEMP", 1000000, 27, 1000000, "K", "AbsoluteTemperature", 22, 1},
      {"ZQ_TEMPERATURE", 25, -246, 5000, "C", "Temperature", 22, 4},
      {"ZQ_PRESSURE_BS", 1, 1e-10, 5000000, "bar", "Pressure", 20, 5},
      {"ZQ_PRESS_DROP", 0.01, 0, 5000000, "bar", "PressureDifference", 75, 5},
      {"ZQ_PRESS_RISE", 0.01, 0, 500, "bar", "PressureDifference", 75, 5},
      {"ZQ_DELTA_P", 100, 1, 100000, "N/m2", "PressureDiffSmall", 75, 1},
      {"ZQ_TIME_", 0.0001, 0, 10000, "hr", "Time", 24, 2},
      {"ZQ_POWER", 10, -1e8, 1e8, "kW", "Power", 19, 3},
      {"ZQ_POWER_ELECTRIC", 10, -1e8, 1e8, "kW", "ElectricPower", 47, 2},
      {"ZQ_VEL_ANGULAR", 5000, 0, 100000, "rpm", "AngularVelocityRPM", 28, 2},
      {"ZQ_CAPACITYFACTORTPSR", 1e35, 0, 2e35, "m/s", "Velocity", 25, 1},
      {"ZQ_FRICFACTOR", 0.05, 1e-5, 2000, "", "", 0, 0},
      {"ZQ_COMPONENTATTRIBUTE", 1e35, -1e37, 1e37, "", "", 0, 0},
      {"ZQ_MOLEFRACTION", 0.5, 0, 1, "kmol/kmol", "MoleFraction", 85, 1},
      {"ZQ_FLOW_MOL_VAP_REV", 10, -1e10, 1e10, "kmol/hr", "MoleFlow", 11, 3},
      {"ZQ_HOLDUP_HEAT_LIQ", -1, -1e10, 1e10, "GJ", "Energy", 5, 7},
      {"ZQ_NOTYPE_SMALL", 1, -500, 500, "", "", 0, 0},
  };
  for (const Stated& s : stated) {
    SCOPED_TRACE(s.type);
    // FindType searches the variable table first, then the string, real and integer parameter
    // tables. A name found in none fails the ASSERT, which ends the whole test rather than this
    // one row.
    const auto* type = zq::test::FindType(s.type);
    ASSERT_NE(type, nullptr);
    // Made through the type's ZQ_Virtual wrapper, the same path the host takes for a replaceable
    // member's default.
    const zq::test::Owned made = type->create();
    // A parameter type's name would give null here, because only variables carry these bounds and
    // attributes.
    auto* v = dynamic_cast<ZQ_Variable*>(made.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Real(), s.value);
    EXPECT_EQ(v->LOWER().Real(), s.lower);
    EXPECT_EQ(v->UPPER().Real(), s.upper);
    EXPECT_EQ(v->Attributes().unit, s.unit);
    EXPECT_EQ(v->Attributes().quantity, s.quantity);
    EXPECT_EQ(v->Attributes().row, s.row);
    EXPECT_EQ(v->Attributes().column, s.column);
  }
}

TEST_F(TypeDefaults, OnlyThePolymerAttributeRateTypeDeclaresAScale) {
  // Built with `false`, as a derived type builds its base part, so its default operations return
  // the host's own objects.
  ZQ_REALVARIABLE host(false);
  std::vector<std::string> scaled;
  for (const auto& type : zq::test::kVariableTypes)
    if (static_cast<ZQ_Variable&>(*type.create()).ZQ_DefaultSCALE() != host.ZQ_DefaultSCALE())
      scaled.emplace_back(type.name);
  // The list follows the order of kVariableTypes, which is the order of the variable types'
  // definition file.
  EXPECT_EQ(scaled, std::vector<std::string>{"ZQ_POLATTRATES"});
  ZQ_POLATTRATES rates;
  EXPECT_EQ(rates.ZQ_DefaultSCALE()->Value().AsReal(), 1000.0);
  EXPECT_EQ(rates.Attributes().scale, 1000.0);
  // A complete object built directly, without the wrapper, must still hand back the host's scale
  // object.
  EXPECT_EQ(ZQ_POWER(true).ZQ_DefaultSCALE(), host.ZQ_DefaultSCALE())
      << "every other type keeps the host's scale";
}

TEST_F(TypeDefaults, TheTimeScalerAloneDescribesItselfWithAConstantText) {
  ZQ_TIMESCALERPARAMETER scaler;
  EXPECT_STREQ(scaler.ZQ_DefaultDESCRIPTION(), "Seconds per model time unit");
  // The complete object and a `false` part return the same pointer, so the text is one constant
  // rather than a copy made per object.
  EXPECT_EQ(scaler.ZQ_DefaultDESCRIPTION(), ZQ_TIMESCALERPARAMETER(false).ZQ_DefaultDESCRIPTION());
  EXPECT_EQ(scaler.Attributes().description, "Seconds per model time unit");
  EXPECT_EQ(scaler.Real(), 3600.0);
  EXPECT_EQ(scaler.LOWER().Real(), 1e-9);
  EXPECT_EQ(scaler.UPPER().Real(), 1e9);
  // For each real parameter, the description is non-empty exactly when the type is the time
  // scaler.
  for (const auto& type : zq::test::kRealParameterTypes)
    EXPECT_EQ(*static_cast<ZQ_REALPARAMETER&>(*type.create()).ZQ_DefaultDESCRIPTION() != '\0',
              std::string_view(type.name) == "ZQ_TIMESCALERPARAMETER")
        << type.name;
  EXPECT_STREQ(ZQ_FLASHSMOOTHTOL().ZQ_DefaultDESCRIPTION(), "");
}

TEST_F(TypeDefaults, TheComponentMassHeatCapacityHasItsUnitAndPlaceInTheUnitTables) {
  ZQ_CPMASSPARAM cp;
  EXPECT_EQ(cp.Real(), 1.0);
  EXPECT_EQ(cp.LOWER().Real(), 1e-30) << "a tiny positive bound, not 0";
  EXPECT_EQ(cp.UPPER().Real(), 1e10);
  // The unit and quantity texts come from the type's default objects. Attributes() below must hold
  // the same values, copied once the object is initialised.
  EXPECT_STREQ(cp.ZQ_DefaultBASEUOMNAME()->Value().AsText(), "kJ/kg/K");
  EXPECT_STREQ(cp.ZQ_DefaultPHYSICALQUANTITY()->Value().AsText(), "MassHeatCapacity");
  EXPECT_EQ(cp.ZQ_PQRow(), 49);
  EXPECT_EQ(cp.ZQ_PQCol(), 6);
  EXPECT_EQ(cp.Attributes().unit, "kJ/kg/K");
  EXPECT_EQ(cp.Attributes().row, 49);
  EXPECT_EQ(cp.Attributes().column, 6);

  // Serves as the contrast case: a real parameter with neither a unit nor a row.
  ZQ_FLASHSMOOTHTOL tolerance;
  EXPECT_EQ(tolerance.Real(), 1e-6);
  EXPECT_EQ(tolerance.LOWER().Real(), 0.0);
  EXPECT_EQ(tolerance.UPPER().Real(), 0.1);
  EXPECT_EQ(tolerance.Attributes().unit, "");
  EXPECT_EQ(tolerance.Attributes().row, 0);
}

TEST_F(TypeDefaults, StringTypesWithoutValidValuesKeepTheHostsDefaultValue) {
  ZQ_STRINGPARAMETER host(false);
  std::vector<std::string> withoutValues;
  for (const auto& type : zq::test::kStringParameterTypes) {
    const zq::test::Owned made = type.create();
    auto& parameter = static_cast<ZQ_STRINGPARAMETER&>(*made);
    // An empty valid set means the type declares no members.
    const bool empty = parameter.ZQ_DefaultVALID()->Value().SetSize() == 0;
    // A type has an empty valid set exactly when its default value is the host's own object,
    // shared by address.
    EXPECT_EQ(empty, parameter.ZQ_DefaultVALUE() == host.ZQ_DefaultVALUE())
        << type.name << ": a default exactly where members are";
    if (empty) withoutValues.emplace_back(type.name);
  }
  // The names appear in the order of the parameter definition file.
  EXPECT_EQ(withoutValues, (std::vector<std::string>{"ZQ_COMPONENTS", "ZQ_SOLVENTTYPE_MATERIALSTREAM",
                                                     "ZQ_SOLVENTTYPE_POLYMERSTREAM", "ZQ_SUBSTREAMNAMESTYPE",
                                                     "ZQ_CUSTOMVARCOMPPARAM_CUSTOMVARSTRUCT"}));
  ZQ_CUSTOMVARCOMPPARAM_CUSTOMVARSTRUCT component;
  EXPECT_EQ(component.ZQ_DefaultVALUE(), host.ZQ_DefaultVALUE());
  EXPECT_STREQ(component.String(), "");
  EXPECT_EQ(component.ZQ_DefaultVALID()->Value().SetSize(), 0);
  // Both sets are empty, but the type owns its set, so the addresses differ.
  EXPECT_NE(component.ZQ_DefaultVALID(), host.ZQ_DefaultVALID()) << "an empty set of its own";
}

TEST_F(TypeDefaults, TheIntegerTypeStartsAtZeroWhereTheHostWouldStartAtOne) {
  ZQ_INTEGERPARAMETER0_KVXRXNBASECFG count;
  EXPECT_EQ(count.Integer(), 0);
  // The default is built from the integer 0, not the real 0.0, so the host reads it as an integer.
  EXPECT_EQ(count.ZQ_DefaultVALUE()->Value().ValueType(), WJValue::kInteger) << "built from the integer 0";
  // A complete host integer parameter starts at 1, which is the contrast this test names.
  EXPECT_EQ(ZQ_INTEGERPARAMETER(true).Integer(), 1);
}

}  // namespace
