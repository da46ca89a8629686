// What the tests of the flash, bubble-point and dew-point submodels share: driving an instance with a few
// options given by the user, and reading back what it declared.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/host.h"
#include "tests/support/harness.h"

namespace zq::test::flash {

// Option values a user gives before the host drives the instance ("" leaves the default).
using Options = std::vector<std::pair<std::string, std::string>>;

// Gives each named text option of `model` its user value.
void SetOptions(ZQ_ModelType& model, const Options& options);

// "Name*3" stands for three equations of that name.
std::vector<std::string> Expand(const std::vector<std::string>& names);

// The names of the equations `model` handed over in its last JacPattern, in order.
std::vector<std::string> EmittedNames(const ZQ_ModelType& model);

// The group of each handed-over equation, relative to the group base.
std::vector<int> EmittedGroups(const ZQ_ModelType& model, int groupBase);

// The prefix tree of the first handed-over equation named `name`: operator codes and term paths.
std::string Prefix(const ZQ_ModelType& model, const std::string& name);

// The statement numbers and targets of the assignments recorded from `mark` on, one "n target" each.
std::vector<std::string> Statements(std::size_t mark);

// Every procedure equation of `model` gives a finite residual, and its Jacobian row matches central
// differences of the residual in each solver input; an input outside the model is found below `root`,
// the model that holds it.
void ExpectProcedureRowsMatchDifferences(ZQ_ModelType& model, ZQ_ModelType* root = nullptr);

}  // namespace zq::test::flash
