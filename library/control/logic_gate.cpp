/*
 * Defines the logic gate block. LOGICGA picks AND, OR, XOR, NOT, NAND, NOR, XNOR, OnDelay,
 * OffDelay or Latch over NINPUTS inputs in INPUT_, dimensioned by the internal set ZQ_INPUT__SET1
 * of 1 to NINPUTS. Statements copy the time scaler from its global, fix the inputs, the duration
 * and the filter, and bound NINPUTS per kind. The equations read NINPUTS and LOGICGA once per walk
 * and write OUTPUT_ in one of three ways: a min/max combination of the inputs, a runtime
 * conditional around Delay of input 1, or Latch of a lagged DEFAULT. The numbered Min and Max
 * functions work over the same inputs 1 to NINPUTS.
 */
#include "library/control/logic_gate.h"

#include "library/control/control_frame.h"
#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_LOGICGATE, Model, LOGICGATE)

void ZQ_LOGICGATE::Members(zq::Registrar& r) {
  r.add(GLOBALTIMESCALER, "GLOBALTIMESCALER", "Seconds per model time unit");
  r.add(LOGICGA, "LOGICGA", "Logic gate type");
  r.add(TIMESCALER, "TIMESCALER");
  r.add(NINPUTS, "NINPUTS");
  r.internalSet(ZQ_INPUT__SET1, "ZQ_INPUT__SET1");
  r.add(INPUT_, "INPUT_", "Binary input");
  r.add(OUTPUT_, "OUTPUT_", "Binary output");
  r.add(DURATION, "DURATION", "time interval");
  r.add(DEFAULT, "DEFAULT", "Input tracking signal");
  r.add(INPUTFILTER, "INPUTFILTER", "Input filter time constant");
}

void ZQ_LOGICGATE::Dims(zq::Dimensions& d) { d.over(INPUT_, ZQ_INPUT__SET1); }

void ZQ_LOGICGATE::GlobalDefaults(zq::Statements& s) {
  zq::control::DefaultTimeScaler(1, s, GLOBALTIMESCALER);
}

// Spans 1 to NINPUTS as it stands when the sets are built; e.g. NINPUTS 3 gives inputs 1, 2 and 3.
void ZQ_LOGICGATE::InternalSets(zq::InternalSets& s) { s.range(2, ZQ_INPUT__SET1, NINPUTS.v()); }

void ZQ_LOGICGATE::Statements(zq::Statements& s) {
  zq::control::CopyTimeScaler(3, s, TIMESCALER, GLOBALTIMESCALER);
  s.lower(4, NINPUTS, 1);
  // NINPUTS as it stands before the gate kind changes it; an input the array does not hold yet is left alone.
  for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, NINPUTS.v())); i.Next();)
    s.spec(5, INPUT_.find(i.v()), SpecFixed);
  for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, NINPUTS.v())); i.Next();)
    if (ZQ_CONTROL_SIGNAL* input = INPUT_.find(i.v())) s.record(6, *input, true);
  s.record(7, OUTPUT_, true);
  s.spec(8, DURATION, SpecFixed);
  // With TIMESCALER 3600, the default 10 gives a delay of 10 / (0.01666… × 3600) = 10 / 60 ≈ 0.167
  // model time units.
  s.value(9, DURATION, 10);
  // DEFAULT is given by its derivative in the latch equations, so it gets an initial spec rather
  // than a fixed one.
  s.spec(10, DEFAULT, SpecInitial);
  s.spec(11, INPUTFILTER, SpecFixed);
  s.value(12, INPUTFILTER, 0.03333333333333333);
  // The bound keeps 60 / INPUTFILTER in the latch equation finite.
  s.lower(13, INPUTFILTER, 0.001);
  const char* kind = LOGICGA.v();
  // AND, OR, NAND and NOR take any count from 1 up; NOT and the two delays take exactly one input,
  // because their upper bound 1 meets the lower bound above.
  if (TextIs(kind, "AND") || TextIs(kind, "OR")) {
  } else if (TextIs(kind, "XOR")) {
    // XOR, XNOR and Latch pin NINPUTS to 2 with a value and both bounds.
    s.value(14, NINPUTS, 2);
    s.lower(15, NINPUTS, 2);
    s.upper(16, NINPUTS, 2);
  } else if (TextIs(kind, "NOT")) {
    s.upper(17, NINPUTS, 1);
  } else if (TextIs(kind, "NAND") || TextIs(kind, "NOR")) {
  } else if (TextIs(kind, "XNOR")) {
    s.value(18, NINPUTS, 2);
    s.lower(19, NINPUTS, 2);
    s.upper(20, NINPUTS, 2);
  } else if (TextIs(kind, "OnDelay")) {
    s.upper(21, NINPUTS, 1);
  } else if (TextIs(kind, "OffDelay")) {
    s.upper(22, NINPUTS, 1);
  } else if (TextIs(kind, "Latch")) {
    s.value(23, NINPUTS, 2);
    s.lower(24, NINPUTS, 2);
    s.upper(25, NINPUTS, 2);
  }
}

void ZQ_LOGICGATE::Equations(zq::EqnWalk& w) {
  using namespace zq;
  const ZQ_IntSetValue inputs(1, w.read(NINPUTS));
  // Inputs are looked up as the trees are built; a missing one fails the walk at its site.
  auto input = [&](ZQ_IntegerSetIter& i) { return Node(INPUT_.find(i.v())); };
  auto first = Node(INPUT_.find(1));
  auto second = Node(INPUT_.find(2));
  // The delay of DURATION minutes in model time units.
  auto delay = DURATION / (0.016666666666666666 * TIMESCALER);
  const char* kind = w.read(LOGICGA);
  if (TextIs(kind, "AND")) {
    // With inputs of 0 or 1 the minimum is 1 only when all are 1: inputs 1, 0, 1 give 0.
    w.eq(1, "ZQ_Eqn1", OUTPUT_ - MinList(inputs, input));
  } else if (TextIs(kind, "OR")) {
    w.eq(1, "ZQ_Eqn2", OUTPUT_ - MaxList(inputs, input));
  } else if (TextIs(kind, "XOR")) {
    // The output is max minus min: inputs 1, 0 give 1, and inputs 1, 1 give 0.
    w.eq(1, "ZQ_Eqn3", OUTPUT_ + (MinList(inputs, input) - MaxList(inputs, input)));
  } else if (TextIs(kind, "NOT")) {
    // One equation per input, OUTPUT_ = 1 - input; with NINPUTS bounded to 1 there is one.
    w.forEach(inputs, [&](ZQ_IntegerSetIter& i) { w.eq(1, "ZQ_Eqn4", OUTPUT_ + (-1.0 + input(i))); });
  } else if (TextIs(kind, "NAND")) {
    w.eq(1, "ZQ_Eqn5", OUTPUT_ + (-1.0 + MinList(inputs, input)));
  } else if (TextIs(kind, "NOR")) {
    w.eq(1, "ZQ_Eqn6", OUTPUT_ + (-1.0 + MaxList(inputs, input)));
  } else if (TextIs(kind, "XNOR")) {
    // The output is 1 - max + min: inputs 1, 1 or 0, 0 give 1, and inputs 1, 0 give 0.
    w.eq(1, "ZQ_Eqn7", OUTPUT_ - ((1 - MaxList(inputs, input)) + MinList(inputs, input)));
  } else if (TextIs(kind, "OnDelay")) {
    // While input 1 is 1 the output is Delay(first, delay); otherwise it equals input 1 at once,
    // so only the value 1 passes through the delay.
    w.runtimeIf(
        "ZQ_If9", Equal(1, first), [&] { w.eq(1, "ZQ_Eqn8", OUTPUT_ - Delay(first, delay)); },
        [&] { w.eq(1, "ZQ_Eqn9", OUTPUT_ - first); });
  } else if (TextIs(kind, "OffDelay")) {
    // The mirror image: only the value 0 passes through the delay.
    w.runtimeIf(
        "ZQ_If11", Equal(0, first), [&] { w.eq(1, "ZQ_Eqn10", OUTPUT_ - Delay(first, delay)); },
        [&] { w.eq(1, "ZQ_Eqn11", OUTPUT_ - first); });
  } else if (TextIs(kind, "Latch")) {
    // DEFAULT follows input 1 while input 2 is 1, and holds otherwise; the host's latch hands it out.
    w.runtimeIf(
        "ZQ_If13", Equal(1, second),
        [&] {
          // With TIMESCALER 3600 this reads dDEFAULT/dt = (60 / INPUTFILTER)(first - DEFAULT), a
          // first-order lag towards input 1; the other branch holds DEFAULT still.
          w.eq(1, "ZQ_Eqn12",
               (3600 * DEFAULT.DERIVATIVE()) / TIMESCALER - (60 / INPUTFILTER) * (first - DEFAULT));
        },
        [&] { w.eq(1, "ZQ_Eqn13", EqualsZero(DEFAULT.DERIVATIVE())); });
    w.eq(1, "ZQ_Eqn14", OUTPUT_ - Latch(DEFAULT));
  }
}

namespace {

// The value of each input of 1 to NINPUTS; an input the array does not hold is left out.
auto Inputs(ZQ_ARRAY_I<ZQ_CONTROL_SIGNAL, ZQ_CONTROL_SIGNAL>& inputs) {
  return [&inputs](ZQ_IntegerSetIter& i, zq::Get& get) { return get(inputs.find(i.v())); };
}

}  // namespace

// These eight functions share two bodies. Each evaluates through zq::setfn over inputs 1 to
// NINPUTS as NINPUTS stands at the call, passing k and x through unchanged.
double ZQ_LOGICGATE::Min121126208(int k, double x) {
  return zq::setfn::Min(ZQ_IntSetValue(1, NINPUTS.v()), k, x, Inputs(INPUT_));
}
double ZQ_LOGICGATE::Max121126560(int k, double x) {
  return zq::setfn::Max(ZQ_IntSetValue(1, NINPUTS.v()), k, x, Inputs(INPUT_));
}
double ZQ_LOGICGATE::Min121126912(int k, double x) {
  return zq::setfn::Min(ZQ_IntSetValue(1, NINPUTS.v()), k, x, Inputs(INPUT_));
}
double ZQ_LOGICGATE::Max121127200(int k, double x) {
  return zq::setfn::Max(ZQ_IntSetValue(1, NINPUTS.v()), k, x, Inputs(INPUT_));
}
double ZQ_LOGICGATE::Min121127232(int k, double x) {
  return zq::setfn::Min(ZQ_IntSetValue(1, NINPUTS.v()), k, x, Inputs(INPUT_));
}
double ZQ_LOGICGATE::Max121127264(int k, double x) {
  return zq::setfn::Max(ZQ_IntSetValue(1, NINPUTS.v()), k, x, Inputs(INPUT_));
}
double ZQ_LOGICGATE::Max121128064(int k, double x) {
  return zq::setfn::Max(ZQ_IntSetValue(1, NINPUTS.v()), k, x, Inputs(INPUT_));
}
double ZQ_LOGICGATE::Min121128128(int k, double x) {
  return zq::setfn::Min(ZQ_IntSetValue(1, NINPUTS.v()), k, x, Inputs(INPUT_));
}

const char* ZQ_LOGICGATE::ScriptTable[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "for i = 1 to NInputs.value\n",
    "  In_ = 0 ' Default value in case not connected and next statement fails\n",
    "  In_ = Input_(i).InputVariable.Value\n",
    "  Input_(i).value = In_\n",
    "next\n",
    "If LogicGa.value=\"Latch\" Then\n",
    "Default.Value = In_\n",
    "End if\n",
    "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected\n",
    "Output_.value = Input_(1).Value\n",
    "If LogicGa.value=\"OnDelay\" Then\n",
    "Output_.Value = 0\n",
    "End if\n",
    "If LogicGa.value=\"OffDelay\" Then\n",
    "Output_.Value = 1\n",
    "End if\n",
    "End if\n",
    nullptr,
};
ZQ_STATIC_SCRIPT(ZQ_LOGICGATE, 585)

ZQ_EXPORT_TYPE(LOGICGATE)
ZQ_INSTANTIATE_ROW(ZQ_LOGICGATE)
