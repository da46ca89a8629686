// Support for the control-block tests: blocks created through their exported factories, driven as the host
// drives them, and what they handed over, as text.
#pragma once
#include <string>
#include <vector>

#include "host/framework/expression.h"
#include "host/framework/flowsheet.h"
#include "library/control/logic_compare.h"
#include "library/control/logic_gate.h"
#include "library/control/onoff_control.h"
#include "library/control/sensor.h"
#include "library/control/signal_selector.h"
#include "library/control/time_data.h"
#include "tests/support/harness.h"

extern "C" {
ZQ_SENSOR* SENSORFactory();
ZQ_SIGNALSELECTOR* SIGNALSELECTORFactory();
ZQ_TIMEDATA* TIMEDATAFactory();
ZQ_LOGICCOMPARE* LOGICCOMPAREFactory();
ZQ_ONOFFCONTROL* ONOFFCONTROLFactory();
ZQ_LOGICGATE* LOGICGATEFactory();
}

namespace zq::test {

using Lines = std::vector<std::string>;

// A block by its exported name, holding one reference.
inline ZQ_ModelType* CreateBlock(const std::string& name) {
  if (name == "SENSOR") return SENSORFactory();
  if (name == "SIGNALSELECTOR") return SIGNALSELECTORFactory();
  if (name == "TIMEDATA") return TIMEDATAFactory();
  if (name == "LOGICCOMPARE") return LOGICCOMPAREFactory();
  if (name == "ONOFFCONTROL") return ONOFFCONTROLFactory();
  if (name == "LOGICGATE") return LOGICGATEFactory();
  ADD_FAILURE() << "no control block " << name;
  return nullptr;
}

// The property at `path`, the connection flags of a variable ("OP.ISCONNECTEDASOUTPUT") included.
inline ZQ_VarParamProp* PropertyAt(ZQ_ModelType& block, const std::string& path) {
  for (const char* flag : {".ISCONNECTEDASOUTPUT", ".ISCONNECTED"}) {
    const std::string suffix = flag;
    if (path.size() > suffix.size() &&
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
      auto* variable =
          dynamic_cast<ZQ_Variable*>(zq::host::FindPath(block, path.substr(0, path.size() - suffix.size())));
      if (variable == nullptr) return nullptr;
      return suffix == ".ISCONNECTED" ? &variable->ISCONNECTED() : &variable->ISCONNECTEDASOUTPUT();
    }
  }
  return dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(block, path));
}

// Gives the property at `path` a user's value (a number, or a text for a text property).
inline void SetUser(ZQ_ModelType& block, const std::string& path, const WJValue& value) {
  auto* property = PropertyAt(block, path);
  ASSERT_NE(property, nullptr) << path;
  property->SetUserValue(value);
}

// Sets the current value of a variable or real parameter, as the solver would.
inline void SetCurrent(ZQ_ModelType& block, const std::string& path, double value) {
  auto* property = dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(block, path));
  ASSERT_NE(property, nullptr) << path;
  property->SetCurrentValue(value);
}

// The statements journaled since `from`, one line each: "<stmt> <target> := <value> <kind>", the kind
// being number, integer, text, logical, set or spec; an outranked one ends in " outranked".
inline Lines Statements(std::size_t from) {
  Lines lines;
  const auto& entries = zq::host::TheJournal().Entries();
  for (std::size_t i = from; i < entries.size(); ++i) {
    const auto& e = entries[i];
    if (e.call != zq::host::Call::Assign) continue;
    const char* kind = e.code == -1                    ? "spec"
                       : e.code == WJValue::kReal      ? "number"
                       : e.code == WJValue::kInteger   ? "integer"
                       : e.code == WJValue::kText      ? "text"
                       : e.code == WJValue::kLogical   ? "logical"
                       : (e.code & WJValue::kSet) != 0 ? "set"
                                                       : "?";
    lines.push_back(std::to_string(e.statement) + " " + e.name + " := " + e.value + " " + kind +
                    (e.accepted ? "" : " outranked"));
  }
  return lines;
}

// One round of the host's build: SetDims, then ExecuteAssignments(100, 0); its result.
inline long AssignOnce(ZQ_ModelType& block) {
  block.SetDims();
  return block.ExecuteAssignments(100, 0);
}

// What JacPattern handed over, one line per item: "ZQ_Eqn2 g+1 @5: <infix>", "ZQ_If1 depth 1 @5: <cond>",
// and "else" for each branch marker.
inline Lines Handed(const ZQ_ModelType& block, int groupBase) {
  Lines lines;
  for (const auto& item : block.Emissions()) {
    switch (item.kind) {
      case zq::host::Emitted::Equation:
        lines.push_back(item.name + " g+" + std::to_string(item.group - groupBase) + " @" +
                        std::to_string(item.position) + ": " +
                        (item.procedure != nullptr ? "procedure" : zq::host::RenderInfix(item.tokens)));
        break;
      case zq::host::Emitted::Condition:
        lines.push_back(item.name + " depth " + std::to_string(item.depth) + " @" +
                        std::to_string(item.position) + ": " + zq::host::RenderInfix(item.tokens));
        break;
      case zq::host::Emitted::Conditional:
        lines.push_back("end of branch");
        break;
    }
  }
  return lines;
}

// The block structure of what JacPattern handed over: equations by name, an IF as
// "<name>{<first branch>}{<second branch>}", items separated by blanks.
inline std::string Structure(const std::vector<zq::host::EquationNode>& block) {
  std::string out;
  for (const auto& node : block) {
    if (!out.empty()) out += " ";
    out += node.isIf
               ? node.condition->name + "{" + Structure(node.first) + "}{" + Structure(node.second) + "}"
               : node.equation->name;
  }
  return out;
}
inline std::string Structure(const ZQ_ModelType& block) {
  std::vector<zq::host::EquationNode> roots;
  std::string error;
  if (!zq::host::BuildEquationTree(block.Emissions(), &roots, &error)) return "malformed: " + error;
  return Structure(roots);
}

// The names of the equations handed over, in order.
inline Lines EquationNames(const ZQ_ModelType& block) {
  Lines names;
  for (const auto& item : block.Emissions())
    if (item.kind == zq::host::Emitted::Equation) names.push_back(item.name);
  return names;
}

// The residuals of the active branches on the current values, "name=value".
inline Lines ActiveResiduals(const ZQ_ModelType& block) {
  std::vector<zq::host::Residual> residuals;
  std::string error;
  EXPECT_TRUE(zq::host::EvaluateResiduals(block.Emissions(), &residuals, &error)) << error;
  Lines lines;
  for (const auto& r : residuals) lines.push_back(r.name + "=" + WJValue(r.value).ToText());
  return lines;
}

}  // namespace zq::test
