/*
 * Registers the signal selector's members and index sets, sizes its arrays and builds the
 * equations that pick one input. InternalSets makes both index sets run from 1 to NSIGNAL, and
 * Dims lays INPUT_ and SIG over them, so both arrays follow NSIGNAL. The equations zero every
 * SIG(i) except the selected one and sum them into OUTPUT_.
 */
#include "library/control/signal_selector.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_SIGNALSELECTOR, Model, SIGNALSELECTOR)

void ZQ_SIGNALSELECTOR::Members(zq::Registrar& r) {
  r.add(NSIGNAL, "NSIGNAL", "Number of input signals");
  r.add(SELSIG, "SELSIG", "Signal selected");
  // Each index set is registered before the array laid over it.
  r.internalSet(ZQ_INPUT__SET1, "ZQ_INPUT__SET1");
  r.add(INPUT_, "INPUT_", "Input signals");
  r.add(OUTPUT_, "OUTPUT_", "Output signal");
  r.internalSet(ZQ_SIG_SET1, "ZQ_SIG_SET1");
  r.add(SIG, "SIG");
}

void ZQ_SIGNALSELECTOR::Dims(zq::Dimensions& d) {
  d.over(INPUT_, ZQ_INPUT__SET1);
  d.over(SIG, ZQ_SIG_SET1);
}

void ZQ_SIGNALSELECTOR::InternalSets(zq::InternalSets& s) {
  s.range(1, ZQ_INPUT__SET1, NSIGNAL.v());
  s.range(2, ZQ_SIG_SET1, NSIGNAL.v());
}

void ZQ_SIGNALSELECTOR::Statements(zq::Statements& s) {
  s.value(3, NSIGNAL, 2);
  s.spec(4, SELSIG, SpecFixed);
  s.value(5, SELSIG, 1.0);
  s.lower(6, SELSIG, 1);
  // The upper bound is NSIGNAL as read when this statement runs.
  s.upper(7, SELSIG, NSIGNAL.v());
  // The loops run to NSIGNAL as it stands now; an input the array does not hold yet is left alone.
  for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, NSIGNAL.v())); i.Next();)
    s.spec(8, INPUT_.find(i.v()), SpecFixed);
  for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, NSIGNAL.v())); i.Next();) s.value(9, INPUT_.find(i.v()), 0);
}

void ZQ_SIGNALSELECTOR::Equations(zq::EqnWalk& w) {
  using namespace zq;
  // Elements are looked up as the trees are built; a missing one fails the walk at its site.
  auto sig = [&](ZQ_IntegerSetIter& i) { return Node(SIG.find(i.v())); };
  auto input = [&](ZQ_IntegerSetIter& i) { return Node(INPUT_.find(i.v())); };
  // n is read once, so the per-index equations and the sum cover the same indices.
  const int n = w.read(NSIGNAL);
  w.forEach(ZQ_IntSetValue(1, n), [&](ZQ_IntegerSetIter& i) {
    // Indices are 1 apart and 0.4 + 0.4 < 1, so at most one i passes. SELSIG 2.3 picks input 2,
    // while SELSIG 2.5 picks none and OUTPUT_ becomes 0.
    w.runtimeIf(
        "ZQ_If1", Less(Abs(i - SELSIG), 0.4), [&] { w.eq(1, "ZQ_Eqn1", sig(i) - input(i)); },
        [&] { w.eq(1, "ZQ_Eqn2", EqualsZero(sig(i))); });
  });
  w.eq(2, "ZQ_Eqn3", OUTPUT_ - Sigma(ZQ_IntSetValue(1, n), sig));
}

// Computes the same sum as the OUTPUT_ equation, over the current NSIGNAL, reading each SIG(i)
// through get.
double ZQ_SIGNALSELECTOR::Sigma121601616() {
  return zq::setfn::Sigma(ZQ_IntSetValue(1, NSIGNAL.v()),
                          [&](ZQ_IntegerSetIter& i, zq::Get& get) { return get(SIG.find(i.v())); });
}

const char* ZQ_SIGNALSELECTOR::ScriptTable[] = {
    "Initialize",
    "' Initialize controller parameters using steady state values\n",
    "' of measured and manipulated variables\n",
    "\n",
    "On Error Resume Next\n",
    "for i = 1 to NSignal.value\n",
    "  In_ = 50\n",
    "  In_ = Input_(i).InputVariable.Value\n",
    "  Input_(i).value = In_\n",
    "  If i = 1 Then Out = 0  ' Nothing selected yet\n",
    "  If Abs(i - Selsig.value) < 0.4 Then\n",
    "    Out = In_\n",
    "  End If\n",
    "next\n",
    "Output_.value = Out\n",
    nullptr,
};
ZQ_STATIC_SCRIPT(ZQ_SIGNALSELECTOR, 357)

ZQ_EXPORT_TYPE(SIGNALSELECTOR)
ZQ_INSTANTIATE_ROW(ZQ_SIGNALSELECTOR)
