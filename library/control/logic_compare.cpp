/*
 * Defines the logic comparison block: it registers the comparison kind, two input signals and the
 * output, fixes both inputs, and records inputs and output. Its equations read LOGICCOMP once per
 * walk. For the matching kind they declare one runtime conditional whose two branches hold the
 * output at 1 or at 0. An Initialize script is kept as a table of lines.
 */
#include "library/control/logic_compare.h"

#include "library/control/control_frame.h"
#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_LOGICCOMPARE, Model, LOGICCOMPARE)

void ZQ_LOGICCOMPARE::Members(zq::Registrar& r) {
  r.add(LOGICCOMP, "LOGICCOMP", "Logic comparison type");
  r.add(INPUT1, "INPUT1", "Input signal 1");
  r.add(INPUT2, "INPUT2", "Input signal 2");
  r.add(OUTPUT_, "OUTPUT_", "Logic output");
}

void ZQ_LOGICCOMPARE::Statements(zq::Statements& s) {
  s.spec(1, INPUT1, SpecFixed);
  s.record(2, INPUT1, true);
  s.spec(3, INPUT2, SpecFixed);
  s.record(4, INPUT2, true);
  s.record(5, OUTPUT_, true);
}

void ZQ_LOGICCOMPARE::Equations(zq::EqnWalk& w) {
  using namespace zq;
  // The output is 1 while the chosen comparison holds, else 0; a kind outside the six declares nothing.
  auto compare = [&](const char* name, auto condition, const char* holds, const char* fails) {
    // Residual -1 + OUTPUT_ holds OUTPUT_ at 1. E.g. kind GT with INPUT1 5 and INPUT2 3 takes this
    // branch, while INPUT1 2 takes the other branch and holds OUTPUT_ at 0.
    w.runtimeIf(
        name, condition, [&] { w.eq(1, holds, -1.0 + OUTPUT_); },
        [&] { w.eq(1, fails, EqualsZero(OUTPUT_)); });
  };
  const char* kind = w.read(LOGICCOMP);
  // Each kind has its own fixed conditional name and pair of equation names, so the names do not
  // depend on which kinds are skipped.
  if (TextIs(kind, "GT"))
    compare("ZQ_If2", Greater(INPUT1, INPUT2), "ZQ_Eqn1", "ZQ_Eqn2");
  else if (TextIs(kind, "LT"))
    compare("ZQ_If4", Less(INPUT1, INPUT2), "ZQ_Eqn3", "ZQ_Eqn4");
  else if (TextIs(kind, "GE"))
    compare("ZQ_If6", GreaterEqual(INPUT1, INPUT2), "ZQ_Eqn5", "ZQ_Eqn6");
  else if (TextIs(kind, "LE"))
    compare("ZQ_If8", LessEqual(INPUT1, INPUT2), "ZQ_Eqn7", "ZQ_Eqn8");
  else if (TextIs(kind, "EQ"))
    compare("ZQ_If10", Equal(INPUT1, INPUT2), "ZQ_Eqn9", "ZQ_Eqn10");
  else if (TextIs(kind, "NEQ"))
    compare("ZQ_If12", NotEqual(INPUT1, INPUT2), "ZQ_Eqn11", "ZQ_Eqn12");
}

// The script's name comes first, then its lines in order, ending at nullptr.
const char* ZQ_LOGICCOMPARE::ScriptTable[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "In1 = 50  ' Default value in case not connected and next statement fails\n",
    "In1 = Input1.InputVariable.Value\n",
    "In2 = 50  ' Default value in case not connected and next statement fails\n",
    "In2 = Input2.InputVariable.Value\n",
    "Input1.Value = In1\n",
    "Input2.Value = In2\n",
    "\n",
    "If Output_.OutputVariables.Count > 0 Then  ' Only initialize if output is connected\n",
    "  Output_.value = 0\n",
    "End If\n",
    nullptr,
};
ZQ_STATIC_SCRIPT(ZQ_LOGICCOMPARE, 485)

ZQ_EXPORT_TYPE(LOGICCOMPARE)
ZQ_INSTANTIATE_ROW(ZQ_LOGICCOMPARE)
