// A routine the tests control: "probe14" (14 arguments) and "probe16" (16 arguments) of the routine
// library "probe", registered in-process. Every call is counted with its kind and handed to a behaviour
// the test sets; what the behaviour does not touch keeps status 0.
#pragma once
#include <functional>
#include <vector>

#include "host/framework/procedure.h"
#include "host/framework/variable.h"
#include "tests/support/harness.h"

namespace zq::test {

struct RoutineCall {
  int kind = 0;
  double* cells = nullptr;  // the argument buffer
  int* inputSizes = nullptr;
  int* outputSizes = nullptr;
  int* inputOffsets = nullptr;
  int* outputOffsets = nullptr;
  int* status = nullptr;
  double* derivatives = nullptr;
  int rows = 0, columns = 0;  // 14-argument form: the shape of the derivative store
  int derivativeCount = 0;    // 16-argument form: the entries and their 1-based rows and columns
  int* derivativeRows = nullptr;
  int* derivativeColumns = nullptr;
  int base = 1;  // what the offsets count from

  double& In(int i) const { return cells[inputOffsets[i] - base]; }
  double& Out(int k) const { return cells[outputOffsets[k] - base]; }
};

struct Probe {
  int calls = 0;
  std::vector<int> kinds;
  int base = 1;
  std::function<void(RoutineCall&)> behaviour;
};
Probe& TheProbe();

// A routine the probe stands in for, in the form of its level (1 and 2: 14 arguments, 4: 16).
struct Route {
  const char* library;
  const char* routine;
  int level = 2;
};

// Registers the probe routines for its lifetime, with a fresh probe; the probe also stands in for the
// routines named in `routes`.
class ProbeScope {
 public:
  explicit ProbeScope(std::vector<Route> routes = {});
  ~ProbeScope();
  ProbeScope(const ProbeScope&) = delete;
  ProbeScope& operator=(const ProbeScope&) = delete;

 private:
  std::vector<Route> m_routes;
};

// Elements the host does not have: solver variables that hold an integer or a text.
class SolverInteger : public ZQ_VarParam {
 public:
  SolverInteger() : ZQ_VarParam(WJValue::kInteger) {}
  bool IsSolverVariable() const override { return true; }
};
class SolverText : public ZQ_VarParam {
 public:
  SolverText() : ZQ_VarParam(WJValue::kText) {}
  bool IsSolverVariable() const override { return true; }
};

// A real variable with a value and bounds; fixed variables are no solver variables.
void SetVariable(ZQ_Variable& v, double value, double lower = -1e37, double upper = 1e37, bool fixed = false);

// Describes a call twice (sizing and recording pass), each pass closed by LastArgument.
template <class P, class Describe>
void Fill(P& procedure, Describe&& describe) {
  for (int pass = 0; pass < 2; ++pass) {
    describe();
    procedure.LastArgument();
  }
}

// The update controller the procedures see, for the life of the object.
struct ControllerScope {
  ZQ_IncrementalUpdate controller;
  ControllerScope() { zq::host::SetUpdateController(&controller); }
  ~ControllerScope() { zq::host::SetUpdateController(nullptr); }
  ControllerScope(const ControllerScope&) = delete;
  ControllerScope& operator=(const ControllerScope&) = delete;
};

// A fresh host with the probe routines, and the elements of a call of two real inputs and one real output.
class ProbeTest : public HostTest {
 protected:
  template <class P>
  void DescribeSum(P& p) {
    Fill(p, [&] {
      p.Argument(a);
      p.Argument(b);
      p.Argument(out);
    });
  }
  ProbeScope scope;
  ZQ_REALVARIABLE a, b, out;
};

}  // namespace zq::test
