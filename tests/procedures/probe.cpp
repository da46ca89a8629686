/*
 * Implements the probe routines that the tests register in place of real routines. Each entry
 * point matches one argument form, 14 or 16 pointers, and copies what it needs into a RoutineCall.
 * The shared Run then counts the call, records its kind, takes the offset base from the probe,
 * clears the status and passes the call to the test's behaviour. TheProbe holds one static Probe
 * that every call shares. ProbeScope resets that probe, then registers the probe routines and any
 * routed names, and undoes both when it is destroyed.
 */
#include "tests/procedures/probe.h"

#include <utility>

#include "host/framework/variable.h"
#include "host/routines/routine_table.h"

namespace zq::test {

namespace {

// The buffer, tables and status as both forms hand them over; each form adds how it hands its derivatives.
void Run(int kind, double* cells, int* inSizes, int* outSizes, int* inOffsets, int* outOffsets, int* status,
         double* derivatives, const std::function<void(RoutineCall&)>& form) {
  RoutineCall call{.kind = kind,
                   .cells = cells,
                   .inputSizes = inSizes,
                   .outputSizes = outSizes,
                   .inputOffsets = inOffsets,
                   .outputOffsets = outOffsets,
                   .status = status,
                   .derivatives = derivatives};
  // The form runs first and fills only its own derivative fields; base and status are set after
  // it.
  form(call);
  Probe& probe = TheProbe();
  ++probe.calls;
  probe.kinds.push_back(call.kind);
  // With base 1, an offset of 1 addresses cells[0] in In and Out.
  call.base = probe.base;
  *call.status = 0;
  if (probe.behaviour) probe.behaviour(call);
}

void Probe14(double* in, int* inSizes, double*, int* outSizes, int* inOffsets, int* outOffsets, int* status,
             int*, double*, int*, double* derivatives, int* rows, int* columns, int* kind) {
  Run(*kind, in, inSizes, outSizes, inOffsets, outOffsets, status, derivatives, [&](RoutineCall& call) {
    call.rows = *rows;
    call.columns = *columns;
  });
}

// In this form kind comes first and status last. The count is copied, while the row and column
// tables stay pointers into the caller's arrays.
void Probe16(int* kind, double* in, int* inSizes, double*, int* outSizes, int* inOffsets, int* outOffsets,
             int*, double*, int*, int* count, int* derivativeRows, int* derivativeColumns, int*,
             double* derivatives, int* status) {
  Run(*kind, in, inSizes, outSizes, inOffsets, outOffsets, status, derivatives, [&](RoutineCall& call) {
    call.derivativeCount = *count;
    call.derivativeRows = derivativeRows;
    call.derivativeColumns = derivativeColumns;
  });
}

}  // namespace

Probe& TheProbe() {
  static Probe probe;
  return probe;
}

ProbeScope::ProbeScope(std::vector<Route> routes) : m_routes(std::move(routes)) {
  // The reset drops calls, kinds, base and behaviour left over from any earlier scope.
  TheProbe() = Probe{};
  zq::host::routines::Register("probe", "probe14", &Probe14);
  zq::host::routines::Register("probe", "probe16", &Probe16);
  for (const Route& r : m_routes) {
    // Level 4 routes take the 16-argument entry; any other level, including the default 2, takes
    // the 14-argument one.
    if (r.level == 4)
      zq::host::routines::Register(r.library, r.routine, &Probe16);
    else
      zq::host::routines::Register(r.library, r.routine, &Probe14);
  }
}

ProbeScope::~ProbeScope() {
  zq::host::routines::Unregister("probe", "probe14");
  zq::host::routines::Unregister("probe", "probe16");
  for (const Route& r : m_routes) zq::host::routines::Unregister(r.library, r.routine);
  // Resetting after unregistering drops the behaviour, together with whatever it captured.
  TheProbe() = Probe{};
}

void SetVariable(ZQ_Variable& v, double value, double lower, double upper, bool fixed) {
  v.SetCurrentValue(value);
  v.LOWER().SetCurrentValue(lower);
  v.UPPER().SetCurrentValue(upper);
  v.SPEC().SetCurrentValue(fixed ? SpecFixed : SpecFree);
}

}  // namespace zq::test
