// A default is one object per declaring type: a type that declares none answers with its base's very
// object, one that declares it (even with an equal value) has its own, and every call hands out the same
// address. Per-owner twins are classes of their own with statics of their own.
#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/types/type_catalogue.h"

namespace {

using DefaultIdentity = zq::test::HostTest;
using VariableDefault = ZQ_Value* (ZQ_Variable::*)() const;

constexpr VariableDefault kVariableDefaults[] = {
    &ZQ_Variable::ZQ_DefaultVALUE,
    &ZQ_Variable::ZQ_DefaultLOWER,
    &ZQ_Variable::ZQ_DefaultUPPER,
    &ZQ_Variable::ZQ_DefaultBASEUOMNAME,
    &ZQ_Variable::ZQ_DefaultPHYSICALQUANTITY,
    &ZQ_Variable::ZQ_DefaultSCALE,
};

// Which type owns each default, its own or an inherited one, the listing shows; here every object of a
// type, complete or a base part, and every call hand out that one object.
TEST_F(DefaultIdentity, EveryVariableDefaultIsOneObjectPerType) {
  for (const auto& type : zq::test::kVariableTypes) {
    SCOPED_TRACE(type.name);
    const zq::test::Owned first = type.create(), second = type.create(), part = type.part();
    auto& a = static_cast<ZQ_Variable&>(*first);
    auto& b = static_cast<ZQ_Variable&>(*second);
    auto& p = static_cast<ZQ_Variable&>(*part);
    for (VariableDefault get : kVariableDefaults) {
      ZQ_Value* answer = (a.*get)();
      EXPECT_EQ(answer, (a.*get)()) << "every call, the same object";
      EXPECT_EQ(answer, (b.*get)());
      EXPECT_EQ(answer, (p.*get)());
    }
  }
}

TEST_F(DefaultIdentity, ParameterDefaultsAreOneObjectPerTypeAndTheTagIsTheHosts) {
  ZQ_STRINGPARAMETER text(false);
  for (const auto& type : zq::test::kStringParameterTypes) {
    SCOPED_TRACE(type.name);
    const zq::test::Owned first = type.create(), second = type.create();
    auto& a = static_cast<ZQ_STRINGPARAMETER&>(*first);
    auto& b = static_cast<ZQ_STRINGPARAMETER&>(*second);
    EXPECT_EQ(a.ZQ_DefaultVALUE(), b.ZQ_DefaultVALUE());
    EXPECT_NE(a.ZQ_DefaultVALID(), text.ZQ_DefaultVALID()) << "every type has a valid set of its own";
    EXPECT_EQ(a.ZQ_DefaultVALID(), b.ZQ_DefaultVALID());
    EXPECT_EQ(a.ZQ_DefaultTAG(), text.ZQ_DefaultTAG()) << "never declared by a type";
  }
  ZQ_REALPARAMETER real(false);
  for (const auto& type : zq::test::kRealParameterTypes) {
    SCOPED_TRACE(type.name);
    const zq::test::Owned first = type.create(), second = type.create();
    auto& a = static_cast<ZQ_REALPARAMETER&>(*first);
    auto& b = static_cast<ZQ_REALPARAMETER&>(*second);
    EXPECT_EQ(a.ZQ_DefaultVALUE(), b.ZQ_DefaultVALUE());
    EXPECT_EQ(a.ZQ_DefaultLOWER(), b.ZQ_DefaultLOWER());
    EXPECT_EQ(a.ZQ_DefaultUPPER(), b.ZQ_DefaultUPPER());
    EXPECT_EQ(a.ZQ_DefaultBASEUOMNAME(), b.ZQ_DefaultBASEUOMNAME());
    EXPECT_EQ(a.ZQ_DefaultTAG(), real.ZQ_DefaultTAG()) << "never declared by a type";
    EXPECT_EQ(a.ZQ_DefaultUNITS(), real.ZQ_DefaultUNITS());
  }
  ZQ_INTEGERPARAMETER integer(false);
  for (const auto& type : zq::test::kIntegerParameterTypes) {
    SCOPED_TRACE(type.name);
    const zq::test::Owned first = type.create(), second = type.create();
    auto& a = static_cast<ZQ_INTEGERPARAMETER&>(*first);
    EXPECT_EQ(a.ZQ_DefaultVALUE(), static_cast<ZQ_INTEGERPARAMETER&>(*second).ZQ_DefaultVALUE());
    EXPECT_EQ(a.ZQ_DefaultTAG(), integer.ZQ_DefaultTAG());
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
