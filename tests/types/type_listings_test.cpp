// The variable and parameter types as listings: a line per type with every default it hands the host
// (value, bounds, unit, physical quantity, row and column, scale, description, valid set), read from an
// object made the way the host makes one and from the type's default operations. A default the type does
// not declare itself is the very object of the type it inherits it from, named after the value: "(of
// ZQ_TEMP_DIFF)", or "(the host's)" for the host's own class.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/framework/expression.h"
#include "tests/support/harness.h"
#include "tests/support/listing.h"
#include "tests/types/type_catalogue.h"

namespace {

using zq::test::Owned;
using zq::test::TypeEntry;
using TypeListings = zq::test::HostTest;

// A value as the host reads it, its kind shown: a real as "25.0" or "1e-30", an integer as "0", a text
// in quotes, a set as its members in stored order.
std::string Text(const WJValue& value) {
  if (value.IsSet()) {
    std::string members = "{";
    for (int i = 0; i < value.SetSize(); ++i)
      members += std::string(i == 0 ? "\"" : " | \"") + value.String(i) + "\"";
    return members + "}";
  }
  switch (value.ValueType()) {
    case WJValue::kReal:
      return zq::host::NumberText(value.AsReal());
    case WJValue::kInteger:
      return std::to_string(value.AsInteger());
    case WJValue::kText:
      return std::string("\"") + value.AsText() + "\"";
    default:
      return "<kind " + std::to_string(value.ValueType()) + ">";
  }
}

using Default = ZQ_Value* (ZQ_Variable::*)() const;

// The line of a variable type: the defaults of an object made for the host, each followed by the type it
// inherits it from where it is not the type's own object.
std::string VariableLine(const TypeEntry& type) {
  const Owned made = type.create();
  auto& variable = dynamic_cast<ZQ_Variable&>(*made);
  const TypeEntry* base = zq::test::VariableBase(type);
  ZQ_REALVARIABLE host(false);

  // The owner of each default: walk up the chain while the base answers with the same object.
  auto owner = [&](Default member) -> std::string {
    ZQ_Value* answer = (variable.*member)();
    std::string from;
    for (const TypeEntry* at = base; at != nullptr; at = zq::test::VariableBase(*at)) {
      const Owned part = at->part();
      if ((static_cast<ZQ_Variable&>(*part).*member)() != answer) return from;
      from = std::string(" (of ") + at->name + ")";
    }
    return (host.*member)() == answer ? " (the host's)" : from;
  };
  auto field = [&](const char* name, Default member) {
    return std::string("  ") + name + " " + Text((variable.*member)()->Value()) + owner(member);
  };
  std::ostringstream line;
  line << type.name << " : " << (base != nullptr ? base->name : "ZQ_REALVARIABLE")
       << field("value", &ZQ_Variable::ZQ_DefaultVALUE) << field("lower", &ZQ_Variable::ZQ_DefaultLOWER)
       << field("upper", &ZQ_Variable::ZQ_DefaultUPPER) << field("unit", &ZQ_Variable::ZQ_DefaultBASEUOMNAME)
       << field("quantity", &ZQ_Variable::ZQ_DefaultPHYSICALQUANTITY) << "  row " << variable.ZQ_PQRow()
       << "  column " << variable.ZQ_PQCol() << field("scale", &ZQ_Variable::ZQ_DefaultSCALE);
  return line.str();
}

// A parameter default: its value, and "(the host's)" when it is the host base's very object.
template <class Host>
std::string ParameterField(const char* name, const Host& object, const Host& host,
                           ZQ_Value* (Host::*member)() const) {
  ZQ_Value* answer = (object.*member)();
  return std::string("  ") + name + " " + Text(answer->Value()) +
         (answer == (host.*member)() ? " (the host's)" : "");
}

std::string StringParameterLine(const TypeEntry& type) {
  const Owned made = type.create();
  auto& parameter = dynamic_cast<ZQ_STRINGPARAMETER&>(*made);
  const ZQ_STRINGPARAMETER host(false);
  return std::string(type.name) +
         ParameterField("value", parameter, host, &ZQ_STRINGPARAMETER::ZQ_DefaultVALUE) +
         ParameterField("valid", parameter, host, &ZQ_STRINGPARAMETER::ZQ_DefaultVALID);
}

std::string RealParameterLine(const TypeEntry& type) {
  const Owned made = type.create();
  auto& parameter = dynamic_cast<ZQ_REALPARAMETER&>(*made);
  const ZQ_REALPARAMETER host(false);
  using P = ZQ_REALPARAMETER;
  std::ostringstream line;
  line << type.name << ParameterField("value", parameter, host, &P::ZQ_DefaultVALUE)
       << ParameterField("lower", parameter, host, &P::ZQ_DefaultLOWER)
       << ParameterField("upper", parameter, host, &P::ZQ_DefaultUPPER)
       << ParameterField("unit", parameter, host, &P::ZQ_DefaultBASEUOMNAME)
       << ParameterField("quantity", parameter, host, &P::ZQ_DefaultPHYSICALQUANTITY) << "  row "
       << parameter.ZQ_PQRow() << "  column " << parameter.ZQ_PQCol() << "  description \""
       << parameter.ZQ_DefaultDESCRIPTION() << "\"";
  return line.str();
}

std::string IntegerParameterLine(const TypeEntry& type) {
  const Owned made = type.create();
  auto& parameter = dynamic_cast<ZQ_INTEGERPARAMETER&>(*made);
  const ZQ_INTEGERPARAMETER host(false);
  using P = ZQ_INTEGERPARAMETER;
  return std::string(type.name) + ParameterField("value", parameter, host, &P::ZQ_DefaultVALUE) +
         ParameterField("lower", parameter, host, &P::ZQ_DefaultLOWER) +
         ParameterField("upper", parameter, host, &P::ZQ_DefaultUPPER);
}

template <std::size_t N>
std::string Listing(const char* title, const TypeEntry (&types)[N], std::string (*line)(const TypeEntry&)) {
  std::string text = std::string(title) + "\n\n";
  for (const TypeEntry& type : types) text += line(type) + "\n";
  return text;
}

TEST_F(TypeListings, VariableTypes) {
  zq::test::ExpectListing(Listing("Variable types", zq::test::kVariableTypes, &VariableLine),
                          "types/variable_types");
}

TEST_F(TypeListings, StringParameterTypes) {
  zq::test::ExpectListing(
      Listing("String parameter types", zq::test::kStringParameterTypes, &StringParameterLine),
      "types/string_parameter_types");
}

TEST_F(TypeListings, RealParameterTypes) {
  zq::test::ExpectListing(Listing("Real parameter types", zq::test::kRealParameterTypes, &RealParameterLine),
                          "types/real_parameter_types");
}

TEST_F(TypeListings, IntegerParameterTypes) {
  zq::test::ExpectListing(
      Listing("Integer parameter types", zq::test::kIntegerParameterTypes, &IntegerParameterLine),
      "types/integer_parameter_types");
}

// What the host holds once it made an object agrees with what the type's defaults say, so that the
// listing's defaults are what an object starts with; the object is initialised once, a base part never.
TEST_F(TypeListings, AnObjectStartsFromItsTypesDefaults) {
  for (const TypeEntry& type : zq::test::kVariableTypes) {
    SCOPED_TRACE(type.name);
    const Owned made = type.create();
    ASSERT_NE(made, nullptr);
    auto& v = dynamic_cast<ZQ_Variable&>(*made);
    EXPECT_EQ(v.Real(), v.ZQ_DefaultVALUE()->Value().AsReal());
    EXPECT_EQ(v.LOWER().Real(), v.ZQ_DefaultLOWER()->Value().AsReal());
    EXPECT_EQ(v.UPPER().Real(), v.ZQ_DefaultUPPER()->Value().AsReal());
    EXPECT_EQ(v.Attributes().unit, v.ZQ_DefaultBASEUOMNAME()->Value().AsText());
    EXPECT_EQ(v.Attributes().quantity, v.ZQ_DefaultPHYSICALQUANTITY()->Value().AsText());
    EXPECT_EQ(v.Attributes().scale, v.ZQ_DefaultSCALE()->Value().AsReal());
    EXPECT_EQ(v.Attributes().row, v.ZQ_PQRow());
    EXPECT_EQ(v.Attributes().column, v.ZQ_PQCol());
    EXPECT_EQ(v.Attributes().initializations, 1) << "initialised once, by the most-derived constructor";
    EXPECT_EQ(static_cast<ZQ_VarParam&>(*type.part()).Attributes().initializations, 0);
  }
  for (const TypeEntry& type : zq::test::kStringParameterTypes) {
    SCOPED_TRACE(type.name);
    const Owned made = type.create();
    ASSERT_NE(made, nullptr);
    auto& p = dynamic_cast<ZQ_STRINGPARAMETER&>(*made);
    EXPECT_STREQ(p.String(), p.ZQ_DefaultVALUE()->Value().AsText());
    EXPECT_EQ(Text(p.ZQ_VALIDValue()), Text(p.ZQ_DefaultVALID()->Value()));
    EXPECT_EQ(p.Attributes().initializations, 1);
  }
  for (const TypeEntry& type : zq::test::kRealParameterTypes) {
    SCOPED_TRACE(type.name);
    const Owned made = type.create();
    ASSERT_NE(made, nullptr);
    auto& p = dynamic_cast<ZQ_REALPARAMETER&>(*made);
    EXPECT_EQ(p.Real(), p.ZQ_DefaultVALUE()->Value().AsReal());
    EXPECT_EQ(p.LOWER().Real(), p.ZQ_DefaultLOWER()->Value().AsReal());
    EXPECT_EQ(p.UPPER().Real(), p.ZQ_DefaultUPPER()->Value().AsReal());
    EXPECT_EQ(p.Attributes().unit, p.ZQ_DefaultBASEUOMNAME()->Value().AsText());
    EXPECT_EQ(p.Attributes().description, p.ZQ_DefaultDESCRIPTION());
    EXPECT_EQ(p.Attributes().row, p.ZQ_PQRow());
    EXPECT_EQ(p.Attributes().initializations, 1);
  }
  for (const TypeEntry& type : zq::test::kIntegerParameterTypes) {
    SCOPED_TRACE(type.name);
    const Owned made = type.create();
    ASSERT_NE(made, nullptr);
    auto& p = dynamic_cast<ZQ_INTEGERPARAMETER&>(*made);
    EXPECT_EQ(p.Integer(), p.ZQ_DefaultVALUE()->Value().AsInteger());
    EXPECT_EQ(p.Attributes().initializations, 1);
  }
}

}  // namespace
