// A default is one object per declaring type: a type that declares none answers with its base's very
// object, one that declares it (even with an equal value) has its own, and every call hands out the same
// address. Per-owner twins are classes of their own with statics of their own.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "tests/support/harness.h"
#include "tests/types/type_rows.h"

namespace {

using M = zq::test::VariableMember;
using DefaultIdentity = zq::test::HostTest;
using VariableDefault = ZQ_Value* (ZQ_Variable::*)() const;

constexpr std::pair<M, VariableDefault> kVariableDefaults[] = {
    {M::Value, &ZQ_Variable::ZQ_DefaultVALUE},
    {M::Lower, &ZQ_Variable::ZQ_DefaultLOWER},
    {M::Upper, &ZQ_Variable::ZQ_DefaultUPPER},
    {M::Unit, &ZQ_Variable::ZQ_DefaultBASEUOMNAME},
    {M::Quantity, &ZQ_Variable::ZQ_DefaultPHYSICALQUANTITY},
    {M::Scale, &ZQ_Variable::ZQ_DefaultSCALE},
};

std::unique_ptr<ZQ_Variable> BasePart(const char* base) {
  const auto* row = zq::test::FindVariableRow(base);
  if (row == nullptr) return std::make_unique<ZQ_REALVARIABLE>(false);
  return row->create(false);
}

TEST_F(DefaultIdentity, EveryVariableDefaultIsTheDeclaringTypesObject) {
  for (const auto& row : zq::test::kVariableRows) {
    SCOPED_TRACE(row.type);
    auto variable = row.create(false);
    auto base = BasePart(row.base);
    for (auto [member, get] : kVariableDefaults) {
      const auto* declarer = zq::test::Declarer(row, member);
      auto owner = declarer != nullptr ? declarer->create(false) : std::make_unique<ZQ_REALVARIABLE>(false);
      ZQ_Value* answer = ((*variable).*get)();
      EXPECT_EQ(answer, ((*owner).*get)()) << "member " << static_cast<int>(member);
      EXPECT_EQ(answer, ((*variable).*get)()) << "every call, the same object";
      if (declarer == &row) {
        EXPECT_NE(answer, ((*base).*get)()) << "member " << static_cast<int>(member);
      }
    }
  }
}

TEST_F(DefaultIdentity, ParameterDefaultsAreTheTypesOwnOrTheHostsObjects) {
  ZQ_STRINGPARAMETER text(false);
  for (const auto& row : zq::test::kStringParameterRows) {
    SCOPED_TRACE(row.type);
    auto parameter = row.create(false);
    EXPECT_EQ(parameter->ZQ_DefaultVALUE() == text.ZQ_DefaultVALUE(), !row.text.declared);
    EXPECT_NE(parameter->ZQ_DefaultVALID(), text.ZQ_DefaultVALID());
    EXPECT_EQ(parameter->ZQ_DefaultVALID(), row.create(false)->ZQ_DefaultVALID());
  }
  ZQ_REALPARAMETER real(false);
  for (const auto& row : zq::test::kRealParameterRows) {
    SCOPED_TRACE(row.type);
    auto parameter = row.create(false);
    EXPECT_EQ(parameter->ZQ_DefaultVALUE() == real.ZQ_DefaultVALUE(), !row.value.declared);
    EXPECT_EQ(parameter->ZQ_DefaultLOWER() == real.ZQ_DefaultLOWER(), !row.lower.declared);
    EXPECT_EQ(parameter->ZQ_DefaultUPPER() == real.ZQ_DefaultUPPER(), !row.upper.declared);
    EXPECT_EQ(parameter->ZQ_DefaultBASEUOMNAME() == real.ZQ_DefaultBASEUOMNAME(), !row.unit.declared);
    EXPECT_EQ(parameter->ZQ_DefaultPHYSICALQUANTITY() == real.ZQ_DefaultPHYSICALQUANTITY(),
              !row.quantity.declared);
    EXPECT_EQ(parameter->ZQ_DefaultTAG(), real.ZQ_DefaultTAG()) << "never declared by a type";
  }
  ZQ_INTEGERPARAMETER integer(false);
  for (const auto& row : zq::test::kIntegerParameterRows) {
    SCOPED_TRACE(row.type);
    auto parameter = row.create(false);
    EXPECT_EQ(parameter->ZQ_DefaultVALUE() == integer.ZQ_DefaultVALUE(), !row.value.declared);
    EXPECT_EQ(parameter->ZQ_DefaultLOWER(), integer.ZQ_DefaultLOWER());
    EXPECT_EQ(parameter->ZQ_DefaultUPPER(), integer.ZQ_DefaultUPPER());
  }
}

// Pairs of types that share a default: whether the first type answers `member` with the second's very
// object.
struct Pair {
  ZQ_Variable* first;
  ZQ_Variable* second;
  VariableDefault member;
  bool same;
};

TEST_F(DefaultIdentity, NamedVariablePairs) {
  ZQ_PRESSURE_BS pressureBs;
  ZQ_PRESSURE pressure;
  ZQ_TEMP_RISE rise;
  ZQ_TEMP_DIFF diff;
  ZQ_POWER_ELECTRIC electric;
  ZQ_POWER power;
  ZQ_FLOW_MASS_ flowMass_;
  ZQ_FLOW_MASS flowMass;
  ZQ_FLOW_MOL_LIQ flowMolLiq;
  ZQ_FLOW_MOL flowMol;
  ZQ_NOTYPE notype;
  ZQ_NOTYPE_SMALL notypeSmall;
  const Pair pairs[] = {
      {&pressureBs, &pressure, &ZQ_Variable::ZQ_DefaultVALUE, true},
      {&pressureBs, &pressure, &ZQ_Variable::ZQ_DefaultLOWER, false},
      {&rise, &diff, &ZQ_Variable::ZQ_DefaultVALUE, true},
      {&rise, &diff, &ZQ_Variable::ZQ_DefaultLOWER, false},
      {&electric, &power, &ZQ_Variable::ZQ_DefaultVALUE, false},
      {&electric, &power, &ZQ_Variable::ZQ_DefaultLOWER, false},
      {&electric, &power, &ZQ_Variable::ZQ_DefaultUPPER, false},
      {&electric, &power, &ZQ_Variable::ZQ_DefaultBASEUOMNAME, false},
      {&flowMass_, &flowMass, &ZQ_Variable::ZQ_DefaultVALUE, true},
      {&flowMolLiq, &flowMol, &ZQ_Variable::ZQ_DefaultVALUE, false},
      {&notypeSmall, &notype, &ZQ_Variable::ZQ_DefaultVALUE, true},
      {&notypeSmall, &notype, &ZQ_Variable::ZQ_DefaultLOWER, false},
  };
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    const Pair& p = pairs[i];
    SCOPED_TRACE(i);
    ZQ_Value* first = (p.first->*p.member)();
    ZQ_Value* second = (p.second->*p.member)();
    EXPECT_EQ(first == second, p.same);
  }
  EXPECT_EQ(electric.ZQ_DefaultVALUE()->Value().AsReal(), power.ZQ_DefaultVALUE()->Value().AsReal());
  EXPECT_STREQ(electric.ZQ_DefaultBASEUOMNAME()->Value().AsText(), "kW");
  EXPECT_STREQ(power.ZQ_DefaultBASEUOMNAME()->Value().AsText(), "kW");
}

TEST_F(DefaultIdentity, AValueEqualToItsUpperBoundIsStillAnObjectOfItsOwn) {
  ZQ_REFTEMP reference;
  EXPECT_NE(reference.ZQ_DefaultVALUE(), reference.ZQ_DefaultUPPER());
  EXPECT_EQ(reference.ZQ_DefaultVALUE()->Value().AsReal(), 1000000.0);
  EXPECT_EQ(reference.ZQ_DefaultUPPER()->Value().AsReal(), 1000000.0);
  EXPECT_EQ(reference.ZQ_DefaultLOWER(), ZQ_TEMPERATURE_ABS(false).ZQ_DefaultLOWER());
}

// Per-owner twins: equal texts from distinct classes and distinct objects.
template <class A, class B>
void ExpectTwins() {
  A a;
  B b;
  EXPECT_EQ(dynamic_cast<B*>(static_cast<ZQ_STRINGPARAMETER*>(&a)), nullptr);
  EXPECT_NE(a.ZQ_DefaultVALUE(), b.ZQ_DefaultVALUE());
  EXPECT_NE(a.ZQ_DefaultVALID(), b.ZQ_DefaultVALID());
  EXPECT_STREQ(a.String(), b.String());
  EXPECT_EQ(a.ZQ_VALIDValue(), b.ZQ_VALIDValue());
}

TEST_F(DefaultIdentity, PerOwnerTwinsHaveStaticsOfTheirOwn) {
  ExpectTwins<ZQ_KLLBASISTYPE_PROPS_LLE, ZQ_KLLBASISTYPE_PROPS_LLE_EXT>();
  ExpectTwins<ZQ_KLLSPECTYPE_PROPS_LLE, ZQ_KLLSPECTYPE_PROPS_LLE_EXT>();
  ExpectTwins<ZQ_STATUSTYPE, ZQ_STATUSTYPE_CHEMISTRY>();
  ExpectTwins<ZQ_COMPBASISVAL_MATERIALSTREAM, ZQ_COMPBASISVAL_POLYMERSTREAM>();
  ExpectTwins<ZQ_PASSTHROUGHVAL_MATERIALSTREAM, ZQ_PASSTHROUGHVAL_POLYMERSTREAM>();
  ExpectTwins<ZQ_KVXRXNSTATUS, ZQ_RXNSTATUSDEF>();
  ExpectTwins<ZQ_PHASETYPE_KVXRXNRATE, ZQ_RXNPHASEDEF>();
  ExpectTwins<ZQ_FLOODINGCALCMETHOD, ZQ_TRAYFLOODINGCALCMETHOD>();
  // No default value of their own, but each its own empty valid set.
  ZQ_SOLVENTTYPE_MATERIALSTREAM material;
  ZQ_SOLVENTTYPE_POLYMERSTREAM polymer;
  EXPECT_EQ(material.ZQ_DefaultVALUE(), polymer.ZQ_DefaultVALUE());
  EXPECT_NE(material.ZQ_DefaultVALID(), polymer.ZQ_DefaultVALID());
}

}  // namespace
