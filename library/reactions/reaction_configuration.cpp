/*
 * Registers the members, dimensions and internal sets of the base reaction configuration and of
 * the configuration holding class and reaction parameters, and assigns their start values. The
 * base statements derive the class, concentration-type and reaction-list index sets from the
 * counts, with NRXN taken from the size of RXNSET. The configuration's statements then copy class
 * names into the class parameters, copy each listed reaction's class and subclass into its
 * parameters, collect the components each reaction involves, gather the active phases, and derive
 * reverse exponents for reactions whose reverse parameters are automatic. Listed maps a list index
 * through RXNLIST to a reaction's parameters, and each union function builds its set into one
 * static result of its own.
 */
#include "library/reactions/reaction_configuration.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNBASECFG, Structure, KVXRXNBASECFG)

void ZQ_KVXRXNBASECFG::Members(zq::Registrar& r) {
  r.add(ACTIVEPHASE, "ACTIVEPHASE", "list of active phases");
  r.add(RXNSET, "RXNSET", "set for reaction names");
  r.add(CLSSET, "CLSSET", "set for active classes ");
  r.add(RXNLISTSET, "RXNLISTSET", "set for reaction list");
  r.add(CONCTYPESET, "CONCTYPESET", "set for conctype");
  r.add(NRXN, "NRXN", "Total number of reaction");
  r.add(NCLS, "NCLS", "Total number of active kinetic classes");
  r.add(NCONCTYPE, "NCONCTYPE", "Total number of Conc");
  r.add(KVXVERSION, "KVXVERSION");
  r.add(CSTOICH, "CSTOICH");
  r.internalSet(ZQ_RXNLIST_SET1, "ZQ_RXNLIST_SET1");
  r.add(RXNLIST, "RXNLIST");
  r.internalSet(ZQ_ACTIVECLS_SET1, "ZQ_ACTIVECLS_SET1");
  r.add(ACTIVECLS, "ACTIVECLS");
  r.internalSet(ZQ_RXNCLS_SET2, "ZQ_RXNCLS_SET2");
  r.add(RXNCLS, "RXNCLS");
  r.internalSet(ZQ_ACTIVECONCTYPE_SET1, "ZQ_ACTIVECONCTYPE_SET1");
  r.internalSet(ZQ_ACTIVECONCTYPE_SET2, "ZQ_ACTIVECONCTYPE_SET2");
  r.add(ACTIVECONCTYPE, "ACTIVECONCTYPE");
  r.add(CLSCONCTYPE, "CLSCONCTYPE");
  r.add(RXNCONCTYPE, "RXNCONCTYPE");
  r.add(RXNACTDEF, "RXNACTDEF", "Reaction activity classes");
  r.add(RXNACT, "RXNACT", "default Reaction activity value");
  r.add(ACTIVEACT, "ACTIVEACT", "Active Activity classes for each reaction");
  r.add(PROPOPTION, "PROPOPTION", "Property calculation option(Simple or Rigorous)");
  r.add(CALCHEATOFREACTION, "CALCHEATOFREACTION");
  r.add(POWMETHOD, "POWMETHOD");
  r.add(EPSPOW, "EPSPOW");
  r.add(REACTIONSVALID, "REACTIONSVALID", "Parameter used by JVQ GUI to validity");
  r.add(DUMMYCUSTOMVAR, "DUMMYCUSTOMVAR");
}

void ZQ_KVXRXNBASECFG::Dims(zq::Dimensions& d) {
  d.over(CSTOICH, ACTIVEPHASE, *ComponentList());
  d.over(RXNLIST, ZQ_RXNLIST_SET1);
  d.over(ACTIVECLS, ZQ_ACTIVECLS_SET1);
  // Statements reads RXNCLS(name, 1) as the index of the reaction's class in ACTIVECLS and
  // RXNCLS(name, 2) as its subclass.
  d.over(RXNCLS, RXNSET, ZQ_RXNCLS_SET2);
  d.over(ACTIVECONCTYPE, ZQ_ACTIVECONCTYPE_SET1, ZQ_ACTIVECONCTYPE_SET2);
  d.over(CLSCONCTYPE, CLSSET);
  d.over(RXNCONCTYPE, RXNSET);
  d.over(RXNACT, RXNACTDEF);
  d.over(ACTIVEACT, RXNSET);
}

void ZQ_KVXRXNBASECFG::InternalSets(zq::InternalSets& s) {
  // The list and class index sets take their extent from NRXN, NCLS and NCONCTYPE, so RXNLIST and
  // ACTIVECLS are sized by these counts.
  s.range(1, ZQ_RXNLIST_SET1, NRXN.v());
  s.range(2, ZQ_ACTIVECLS_SET1, NCLS.v());
  s.set(3, ZQ_RXNCLS_SET2, ZQ_IntSetValue("1\":2\""));
  s.range(4, ZQ_ACTIVECONCTYPE_SET1, NCONCTYPE.v());
  s.set(5, ZQ_ACTIVECONCTYPE_SET2, ZQ_IntSetValue("1\":2\""));
}

// NCLS and NCONCTYPE are the host's; the reaction count follows from the names.
void ZQ_KVXRXNBASECFG::Statements(zq::Statements& s) {
  s.value(6, KVXVERSION, "20.0");
  s.value(7, CLSSET, ZQ_IntSetValue(1, NCLS.v()));
  s.value(8, CONCTYPESET, ZQ_IntSetValue(1, NCONCTYPE.v()));
  // Statement 10 reads NRXN, so it must follow this one: three names in RXNSET give NRXN 3 and
  // RXNLISTSET 1 to 3.
  s.value(9, NRXN, SizeOfSet(RXNSET.v()));
  s.value(10, RXNLISTSET, ZQ_IntSetValue(1, NRXN.v()));
  // Each activity class starts at 1 and is then fixed by statement 12.
  for (ZQ_StringSetIter a(RXNACTDEF.v()); a.Next();) s.value(11, RXNACT.find(a.v()), 1);
  for (ZQ_StringSetIter a(RXNACTDEF.v()); a.Next();) s.spec(12, RXNACT.find(a.v()), SpecFixed);
  s.value(13, PROPOPTION, "Rigorous");
  s.value(14, CALCHEATOFREACTION, "Yes");
  s.value(15, EPSPOW, 1.0e-4);
  s.value(16, REACTIONSVALID, true);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNCFG, Structure, KVXRXNCFG)

void ZQ_KVXRXNCFG::Members(zq::Registrar& r) {
  r.add(ID, "ID");
  r.add(CLSPARAM, "CLSPARAM");
  r.add(RXNPARAM, "RXNPARAM");
}

void ZQ_KVXRXNCFG::Dims(zq::Dimensions& d) {
  d.over(CLSPARAM, CLSSET);
  d.over(RXNPARAM, RXNSET);
}

// Null when list position k names no reaction or the named reaction has no parameters.
ZQ_KVXRXNPARAMUNION* ZQ_KVXRXNCFG::Listed(int k) {
  ZQ_STRINGPARAMETER* name = RXNLIST.find(k);
  return name != nullptr ? RXNPARAM.find(name->v()) : nullptr;
}

namespace {

// A reaction's reactants, products and the components of both driving forces, in that order.
ZQ_StrSetValue TakingPart(ZQ_KVXRXNPARAMUNION& p) {
  ZQ_StrSetValue components(p.REACTANTS.v());
  components += p.PRODUCTS.v();
  components += p.ACTIVECOMPS.v();
  components += p.ACTIVECOMPSREV.v();
  return components;
}

// Adsorbing components of every term of an adsorption block (an LHHW reaction's, a GLHHW subclass's).
template <class Block>
ZQ_SetValue& AdsorbingComponents(ZQ_SetValue& result, Block* block) {
  // With no block the union runs over this empty set, so the lambda, which dereferences block,
  // never runs on a null block.
  static const ZQ_IntSetValue none;
  return zq::setfn::Union(result, block != nullptr ? block->ADSTERMSET.v() : none,
                          [&](ZQ_IntegerSetIter& t, zq::Get& get) {
                            ZQ_ADSPARAM* term = block->ADSPARAM.find(t.v());
                            return get(term != nullptr ? &term->ACTIVECOMPS : nullptr);
                          });
}

}  // namespace

ZQ_SetValue& ZQ_KVXRXNCFG::UnionFn103712808(ZQ_IntegerSetIter& k) {
  // The same static set is returned on every call, so a caller must copy or consume it before the
  // next call overwrites it; statement 5 adds it into a local set at once.
  static ZQ_SetValue result = EmptySet();
  ZQ_KVXRXNPARAMUNION* p = Listed(k.v());
  return AdsorbingComponents(result, p != nullptr ? p->LHHW.find(1) : nullptr);
}

ZQ_SetValue& ZQ_KVXRXNCFG::UnionFn103716488(ZQ_IntegerSetIter& k, ZQ_IntegerSetIter& j) {
  static ZQ_SetValue result = EmptySet();
  ZQ_KVXRXNPARAMUNION* p = Listed(k.v());
  ZQ_KVXCLSPARAMUNION* c = CLSPARAM.find(j.v());
  // The GLHHW block is picked by the reaction's ISUBCLS inside class j's parameters, which
  // statement 4 assigns from RXNCLS(name, 2).
  return AdsorbingComponents(result, p != nullptr && c != nullptr ? c->GLHHW.find(p->ISUBCLS.v()) : nullptr);
}

ZQ_SetValue& ZQ_KVXRXNCFG::UnionFn103718208() {
  static ZQ_SetValue result = EmptySet();
  // The union of the PHASE of every reaction in RXNSET, used as ACTIVEPHASE.
  return zq::setfn::Union(result, RXNSET.v(), [&](ZQ_StringSetIter& r, zq::Get& get) {
    ZQ_KVXRXNPARAMUNION* p = RXNPARAM.find(r.v());
    return get(p != nullptr ? &p->PHASE : nullptr);
  });
}

void ZQ_KVXRXNCFG::Statements(zq::Statements& s) {
  s.value(1, ID, "KVX");
  // Class j's parameters take the class name listed at the same position in ACTIVECLS.
  for (ZQ_IntegerSetIter j(CLSSET.v()); j.Next();) {
    ZQ_KVXCLSPARAMUNION* c = CLSPARAM.find(j.v());
    ZQ_STRINGPARAMETER* cls = ACTIVECLS.find(j.v());
    if (c != nullptr && cls != nullptr) s.value(2, c->RXNCLASS, cls->v());
  }
  for (ZQ_IntegerSetIter k(RXNLISTSET.v()); k.Next();) {
    ZQ_STRINGPARAMETER* n = RXNLIST.find(k.v());
    ZQ_KVXRXNPARAMUNION* p = Listed(k.v());
    if (p == nullptr) continue;
    // n is not null here, since Listed found parameters only through that same list entry.
    ZQ_INTEGERPARAMETER* cls = RXNCLS.find(n->v(), 1);
    ZQ_STRINGPARAMETER* name = cls != nullptr ? ACTIVECLS.find(cls->v()) : nullptr;
    if (name != nullptr) s.value(3, p->RXNCLASS, name->v());
    // A reaction without a second RXNCLS entry keeps its ISUBCLS unassigned.
    if (ZQ_INTEGERPARAMETER* sub = RXNCLS.find(n->v(), 2)) s.value(4, p->ISUBCLS, sub->v());
  }
  // Every component that takes part, with those of the adsorption terms for the two adsorption classes.
  for (ZQ_IntegerSetIter k(RXNLISTSET.v()); k.Next();) {
    ZQ_KVXRXNPARAMUNION* p = Listed(k.v());
    if (p == nullptr) continue;
    // RXNCLASS was set by statement 3 above, so this pass relies on the earlier loop running
    // first.
    const bool lhhw = TextIs(p->RXNCLASS.v(), "LHHW");
    const bool glhhw = TextIs(p->RXNCLASS.v(), "GLHHW");
    if (lhhw) {
      ZQ_StrSetValue components = TakingPart(*p);
      components += UnionFn103712808(k);
      s.value(5, p->RXNCOMPS, components);
    }
    // Once for each GLHHW class: the last one wins.
    for (ZQ_IntegerSetIter j(CLSSET.v()); j.Next();) {
      ZQ_KVXCLSPARAMUNION* c = CLSPARAM.find(j.v());
      if (!glhhw || c == nullptr || !TextIs(c->RXNCLASS.v(), "GLHHW")) continue;
      ZQ_StrSetValue components = TakingPart(*p);
      components += UnionFn103716488(k, j);
      s.value(6, p->RXNCOMPS, components);
    }
    // Reactions of any other class get just their reactants, products and driving-force
    // components.
    if (!lhhw && !glhhw) s.value(7, p->RXNCOMPS, TakingPart(*p));
  }
  s.value(8, ACTIVEPHASE, UnionFn103718208());
  // The reverse exponent of each component of the reverse driving force: its forward exponent (0 when it
  // has none) plus its stoichiometric coefficient (0 when it is neither reactant nor product).
  for (ZQ_StringSetIter r(RXNSET.v()); r.Next();) {
    ZQ_KVXRXNPARAMUNION* p = RXNPARAM.find(r.v());
    // Only reversible reactions with automatic reverse parameters get derived exponents;
    // equilibrium reactions are left out even then.
    if (p == nullptr || !TextIs(p->REVERSIBLE.v(), "Yes") || !TextIs(p->REVPARAMCALC.v(), "Automatic") ||
        TextIs(p->RXNCLASS.v(), "Equil"))
      continue;
    for (ZQ_StringSetIter c(p->ACTIVECOMPSREV.v()); c.Next();) {
      // Rebuilt for each component, though it depends only on the reaction.
      ZQ_StrSetValue reacting(p->REACTANTS.v());
      reacting += p->PRODUCTS.v();
      const bool inReaction = StringInSet(c.v(), reacting) != 0;
      const bool forward = StringInSet(c.v(), p->ACTIVECOMPS.v()) != 0;
      ZQ_REALVARIABLE* target = p->EXPONENTREV.find(c.v());
      // The coefficient is looked up in the reaction's own phase, under the reaction's name.
      ZQ_CSTOICHPARAM* stoichiometry = CSTOICH.find(p->PHASE.v(), c.v());
      ZQ_REALVARIABLE* nu = stoichiometry != nullptr ? stoichiometry->COEF.find(r.v()) : nullptr;
      ZQ_REALVARIABLE* exponent = p->EXPONENT.find(c.v());
      // For example a forward component with exponent 1 that is a reactant with ν = −1 gets
      // reverse exponent 0; a product with ν = 1 and no forward exponent gets 1.
      if (inReaction && forward) {
        // When the coefficient or forward exponent is missing, the reverse exponent is left
        // unassigned rather than set to a partial sum.
        if (nu != nullptr && exponent != nullptr) s.value(9, target, exponent->v() + nu->v());
      } else if (inReaction) {
        if (nu != nullptr) s.value(10, target, nu->v());
      } else if (forward) {
        if (exponent != nullptr) s.value(11, target, exponent->v());
      } else {
        // A component in neither the reaction nor the forward driving force contributes nothing,
        // so its reverse exponent is 0.
        s.value(12, target, 0.0);
      }
    }
  }
}

ZQ_EXPORT_TYPE(KVXRXNBASECFG)
ZQ_EXPORT_TYPE(KVXRXNCFG)

ZQ_INSTANTIATE_ROW(ZQ_KVXRXNBASECFG, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_KVXRXNCFG, ZQ_GLOBALSTRUCTUREREFNAME)
