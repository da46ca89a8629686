// Shared by the property submodel tests: a fresh host with a chosen component list and options, and the
// declared equations and statements in a form the tables of the submodels can be compared with.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/host.h"
#include "tests/support/harness.h"

namespace zq::test {

// Components on the default list, with the two polymer segments S1 and S2 that the splits read.
void UseComponents(const std::vector<std::string>& components);

class PropertyTest : public HostTest {
 protected:
  static void Components(const std::vector<std::string>& names) {
    zq::host::Flowsheet::Current().SetComponents("Default", names);
  }
  // A user's value: it outranks every default the submodels assign.
  static void SetUser(ZQ_Containable* property, const WJValue& value) {
    auto* p = dynamic_cast<ZQ_VarParamProp*>(property);
    ASSERT_NE(p, nullptr);
    p->SetUserValue(value);
  }
  // The global exists once a submodel linking it has been registered.
  static void SetGlobal(const char* name, const WJValue& value) {
    SetUser(zq::host::Flowsheet::Current().Global(name), value);
  }
};

// Each equation JacPattern handed over, in order: "name@group", and for a procedure equation its routine,
// the mode its object was given, whether it was given the component list, and the equation's flag:
// "Loc_vapor_par@1 WJ55IF_gplvpr mode 5 list flag 1". Explicit equations add their tree in infix.
std::vector<std::string> Equations(ZQ_ModelType& model);

// The assignment statements journalled from `mark` on, as "stmt <n> <target> := <value>".
std::vector<std::string> Statements(std::size_t mark);

// The non-zeros SetUpEquations declared for explicit equations plus those procedure calls added.
int NonZeros(ZQ_ModelType& model);

}  // namespace zq::test
