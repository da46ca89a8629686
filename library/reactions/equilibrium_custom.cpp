/*
 * Registers the members and default statements of the equilibrium and custom reaction parameter
 * structures, then exports each type and instantiates its array row. The equilibrium class
 * parameters default the concentration-product switch to true and fix K, then choose K's default
 * from that switch. A custom variable takes its component from the component list and its units
 * from its type. The custom reaction parameters are indexed so that there is one variable
 * structure for each name in the name list.
 */
#include "library/reactions/equilibrium_custom.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/reactions/attribute_base.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_EQUILRXNPARAM, Structure, EQUILRXNPARAM)

ZQ_GENERATED_TYPE_BASICS(ZQ_EQUILCLSPARAM, Structure, EQUILCLSPARAM)

void ZQ_EQUILCLSPARAM::Members(zq::Registrar& r) {
  r.add(USEDISTINCTSSRATEEQN, "USEDISTINCTSSRATEEQN");
  r.add(USECONCPRODUCT, "USECONCPRODUCT");
  r.add(K, "K");
}

// K depends on whether the concentration product is used, as the host holds it after statement 2.
void ZQ_EQUILCLSPARAM::Statements(zq::Statements& s) {
  s.value(1, USEDISTINCTSSRATEEQN, "No");
  s.value(2, USECONCPRODUCT, true);
  s.spec(3, K, SpecFixed);
  // Statement 4 and then one of statements 5 or 6 both assign K. With USECONCPRODUCT true, both
  // give 1000. With it false, statement 6 gives 100000.
  s.value(4, K, 1000);
  if (USECONCPRODUCT.v())
    s.value(5, K, 1000);
  else
    s.value(6, K, 100000);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_CUSTOMVARSTRUCT, Structure, CUSTOMVARSTRUCT)

void ZQ_CUSTOMVARSTRUCT::Members(zq::Registrar& r) {
  r.add(VARTYPE, "VARTYPE");
  r.add(VARCOMP, "VARCOMP");
  r.add(VARPHASE, "VARPHASE");
  r.add(VARVALUE, "VARVALUE");
  r.add(VARUNITS, "VARUNITS");
  r.add(VAREQN, "VAREQN");
}

void ZQ_CUSTOMVARSTRUCT::Statements(zq::Statements& s) {
  // VARCOMP may only take names that are in the component list.
  s.valid(1, VARCOMP, (*ComponentList()).v());
  s.spec(2, VARVALUE, SpecFixed);
  // The unit follows the type's text: "Temperature" goes to statement 3 ("C"), "Pressure" to
  // statement 4 ("bar"), and every other type to statement 5.
  if (TextIs(VARTYPE.v(), "Temperature"))
    s.value(3, VARUNITS, "C");
  else if (TextIs(VARTYPE.v(), "Pressure"))
    s.value(4, VARUNITS, "bar");
  else
    s.value(5, VARUNITS, "");
}

ZQ_GENERATED_TYPE_BASICS(ZQ_CUSTOMRXNPARAM, Structure, CUSTOMRXNPARAM)

void ZQ_CUSTOMRXNPARAM::Members(zq::Registrar& r) {
  r.add(VARNAMELIST, "VARNAMELIST");
  r.add(CUSTOMVARS, "CUSTOMVARS");
  r.add(RATEEXPRESSION, "RATEEXPRESSION");
  r.add(RATEEXPRESSIONSTATUS, "RATEEXPRESSIONSTATUS");
}

// CUSTOMVARS is indexed by the names in VARNAMELIST, giving one CUSTOMVARSTRUCT per name.
void ZQ_CUSTOMRXNPARAM::Dims(zq::Dimensions& d) { d.over(CUSTOMVARS, VARNAMELIST); }

// Each exported type also gets a row instantiation below: CUSTOMVARSTRUCT with ZQ_ARRAY_S, and the
// other three with ZQ_ARRAY_I.
ZQ_EXPORT_TYPE(EQUILRXNPARAM)
ZQ_EXPORT_TYPE(EQUILCLSPARAM)
ZQ_EXPORT_TYPE(CUSTOMVARSTRUCT)
ZQ_EXPORT_TYPE(CUSTOMRXNPARAM)

ZQ_INSTANTIATE_ROW(ZQ_EQUILRXNPARAM, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_EQUILCLSPARAM, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_CUSTOMVARSTRUCT, ZQ_ARRAY_S, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_CUSTOMRXNPARAM, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
