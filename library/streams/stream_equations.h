// What the equation programs of the material and the polymer stream share: the reads that steer both
// walks, set intersections, the submodel link families, the assay and blend mix, and the blocks both
// streams state alike (the inlet-to-outlet connection, the mixture density, the connected inlet's flows,
// the vapour fraction and the outlet's slip). Each stream names its own sites: names, groups and keys are
// handed in as literals.
#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

#include "library/frame/helpers.h"
#include "library/model/procedure_call.h"
#include "library/procedures/utility/utility_procedures.h"
#include "library/properties/property_frame.h"
#include "library/streams/submodel_rows.h"

namespace zq::streams {

// A term for an element that may be missing (null fails the walk at its site).
template <class T>
auto TermOf(T* element) {
  return zq::Node(element);
}

// A term for the element of an array at the member a loop stands on.
template <class Array>
auto TermAt(Array& array, ZQ_StringSetIter& c) {
  return TermOf(array.find(c.v()));
}

// The text set a ∩ b (∩ c): a copy of the first set intersected in place with the others, left to right.
inline ZQ_StrSetValue Intersection(const ZQ_SetValue& a, const ZQ_SetValue& b) {
  ZQ_StrSetValue set(a);
  set *= b;
  return set;
}
inline ZQ_StrSetValue Intersection(const ZQ_SetValue& a, const ZQ_SetValue& b, const ZQ_SetValue& c) {
  ZQ_StrSetValue set = Intersection(a, b);
  set *= c;
  return set;
}
// The integer set a ∩ b.
inline ZQ_IntSetValue IntegerIntersection(const ZQ_SetValue& a, const ZQ_SetValue& b) {
  ZQ_IntSetValue set(a);
  set *= b;
  return set;
}

// What a stream's tests read, through the walker (v() declaring, fv() building).
template <class Stream>
class StreamReads {
 public:
  StreamReads(Stream& s, EqnWalk& w) : s(s), w(w) {}

  auto Reader() const {
    return [this](auto& p) -> decltype(auto) { return w.read(p); };
  }
  bool On(ZQ_LOGICALPARAMETER& flag) const { return w.read(flag); }
  bool Connected(ZQ_PortType& port) const { return w.read(port.PortConnected); }
  bool Open(ZQ_PortType& port) const { return LogicalNot(Connected(port)) != 0; }
  // Fixed by the user, or else connected.
  bool Specified(ZQ_REALVARIABLE& v) const {
    return w.read(v.SPEC()) == SpecFixed || w.read(v.ISCONNECTED());
  }
  bool Matched(ZQ_REALVARIABLE& v) const { return w.read(v.ISMATCHED()); }
  // The sets of texts these tests ask about are the same for every walk: each is made once.
  bool StdVolBasis() const {
    static const ZQ_StrSetValue bases("StdVol-Flow\"StdVol-Frac\"");
    return TextIs(Text(s.FLOWBASIS), "StdVol") || StringInSet(w.read(s.COMPBASIS), bases) != 0;
  }
  bool VolumeBasis() const {
    static const ZQ_StrSetValue bases("Mass-Conc\"Mole-Conc\"");
    return TextIs(Text(s.FLOWBASIS), "Volume") || StringInSet(w.read(s.COMPBASIS), bases) != 0;
  }
  bool VapourLiquid() const {
    static const ZQ_StrSetValue phases("Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
    return StringInSet(Text(s.VALIDPHASES), phases) != 0;
  }

  const char* Text(ZQ_STRINGPARAMETER& option) const { return w.read(option); }
  const ZQ_SetValue& Comps(ZQ_ModelType& model) const { return zq::props::Components(w, model); }
  const ZQ_SetValue& List(ZQ_COMPONENTLISTNAME& list) const { return w.read(*list); }
  const ZQ_SetValue& Set(ZQ_Set& set) const { return w.read(set); }

 protected:
  Stream& s;
  EqnWalk& w;
};

// One array of property submodels tied to the stream while its condition holds. Every statement runs
// over the range 1 to the flag (the element at 1), as the internal index set of the array is sized; a
// statement of a component variable runs over the element's components that are also in a second set.
// Nothing a walk reads changes while it runs, so the condition is read once, at the first statement.
template <class Array, class Condition>
class Links {
 public:
  using Element = std::remove_pointer_t<decltype(std::declval<Array&>().find(1))>;

  Links(EqnWalk& w, Array& array, Condition condition) : w(w), m_array(array), m_condition(condition) {}

  // element.var = linked
  template <class Var, class Linked>
  void scalar(int k, const char* name, Var Element::*var, Linked& linked) {
    Gate([&](Element* e) { w.eq(k, name, TermOf(e != nullptr ? &(e->*var) : nullptr) - linked); });
  }
  // element.var(c) = linked(c) for c in the element's components ∩ `second`
  template <class Var, class Linked>
  void components(int k, const char* name, Var Element::*var, const ZQ_SetValue& second, Linked& linked) {
    Gate([&](Element* e) {
      if (e == nullptr) return w.fail();
      const ZQ_StrSetValue set = Intersection(zq::props::Components(w, *e), second);
      w.forEachText(set, [&](ZQ_StringSetIter& c) {
        w.eq(k, name, TermOf((e->*var).find(c.v())) - TermOf(linked.find(c.v())));
      });
    });
  }
  // What the element works from, statements k to k + 3:
  //   element.T = feed.T, element.P = feed.P, element.z(c) = feed.Z(c) over the feed's set,
  //   element.h = feed.H
  template <class ZVar, class HVar, class Feed>
  void feed(int k, const char* const (&names)[4], ZVar Element::*z, HVar Element::*h, const Feed& in) {
    scalar(k, names[0], &Element::T, in.T);
    scalar(k + 1, names[1], &Element::P, in.P);
    components(k + 2, names[2], z, in.comps, in.Z);
    scalar(k + 3, names[3], h, in.H);
  }
  // A one-phase submodel, statements k to k + 4: its feed, then element.rho = density
  template <class ZVar, class HVar, class RhoVar, class Feed, class Density>
  void onePhase(int k, const char* const (&names)[5], ZVar Element::*z, HVar Element::*h,
                RhoVar Element::*rho, const Feed& in, Density& density) {
    feed(k, {names[0], names[1], names[2], names[3]}, z, h, in);
    scalar(k + 4, names[4], rho, density);
  }

 private:
  template <class Fn>
  void Gate(Fn&& fn) {
    if (m_holds < 0) m_holds = m_condition() ? 1 : 0;
    if (m_holds == 1) fn(m_array.find(1));
  }

  EqnWalk& w;
  Array& m_array;
  Condition m_condition;
  int m_holds = -1;  // not read yet
};

template <class Array, class Condition>
Links<Array, Condition> LinksOf(EqnWalk& w, Array& array, Condition condition) {
  return {w, array, condition};
}

// The links of the array of row `Set`, gated by the row as the stream's assignments size its internal set.
template <auto Set, class Stream>
auto SubmodelLinks(Stream& s, EqnWalk& w, const StreamReads<Stream>& r) {
  return LinksOf(w, SubmodelOf<Set>::In(s), [&s, &r] { return s.Holds(Set, r.Reader()); });
}

// What a submodel is fed: a temperature and a pressure, a composition over a set of components, an enthalpy.
template <class Temperature, class Pressure, class Composition, class Enthalpy>
struct Feed {
  Temperature& T;
  Pressure& P;
  const ZQ_SetValue& comps;
  Composition& Z;
  Enthalpy& H;
};
template <class Temperature, class Pressure, class Composition, class Enthalpy>
Feed(Temperature&, Pressure&, const ZQ_SetValue&, Composition&, Enthalpy&)
    -> Feed<Temperature, Pressure, Composition, Enthalpy>;

// The phase-equilibrium submodels: one liquid or two (X1, X2), with a vapour (Y) or without. Each is tied
// to its feed, and its phases' compositions, fractions, densities and molar weights to the stream's.
template <class E>
inline constexpr bool kTwoLiquids = requires {
  &E::X1;
};
template <class E>
inline constexpr bool kVapour = requires {
  &E::Y;
};
template <class E>
inline constexpr std::size_t kEquilibriumLinkCount = 4 + 4 * (kTwoLiquids<E> ? 2 : 1) + (kVapour<E> ? 5 : 0);

// The links of a phase-equilibrium submodel, statements first, first + 1, ... in this order, one name each:
//   T, P, Z(c) from the feed; X(c) or X1(c), X2(c); Y(c), VF, VFR; LF or LF1, LF2; H from the feed;
//   RHOV; RHOL or RHOL1, RHOL2; MWV; MWL or MWL1, MWL2
template <class Stream, class L, class In, std::size_t N>
void EquilibriumLinks(Stream& s, const StreamReads<Stream>& r, L&& links, int first,
                      const char* const (&names)[N], const In& in) {
  using E = typename std::remove_reference_t<L>::Element;
  static_assert(N == kEquilibriumLinkCount<E>, "one name for each statement");
  std::size_t i = 0;
  auto scalar = [&](auto var, auto& linked) {
    links.scalar(first + static_cast<int>(i), names[i], var, linked);
    ++i;
  };
  auto components = [&](auto var, const ZQ_SetValue& set, auto& linked) {
    links.components(first + static_cast<int>(i), names[i], var, set, linked);
    ++i;
  };
  scalar(&E::T, in.T);
  scalar(&E::P, in.P);
  components(&E::Z, in.comps, in.Z);
  if constexpr (kTwoLiquids<E>) {
    components(&E::X1, r.Set(s.L1COMPS), s.X1);
    components(&E::X2, r.Set(s.L2COMPS), s.X2);
  } else {
    components(&E::X, r.Set(s.LCOMPS), s.X);
  }
  if constexpr (kVapour<E>) {
    components(&E::Y, r.Set(s.VCOMPS), s.Y);
    scalar(&E::VF, s.VF);
    scalar(&E::VFR, s.VFR);
  }
  if constexpr (kTwoLiquids<E>) {
    scalar(&E::LF1, s.LF1);
    scalar(&E::LF2, s.LF2);
  } else {
    scalar(&E::LF, s.LF);
  }
  scalar(&E::H, in.H);
  if constexpr (kVapour<E>) scalar(&E::RHOV, s.RHOV);
  if constexpr (kTwoLiquids<E>) {
    scalar(&E::RHOL1, s.RHOL1);
    scalar(&E::RHOL2, s.RHOL2);
  } else {
    scalar(&E::RHOL, s.RHOL);
  }
  if constexpr (kVapour<E>) scalar(&E::MWV, s.MWV);
  if constexpr (kTwoLiquids<E>) {
    scalar(&E::MWL1, s.MWL1);
    scalar(&E::MWL2, s.MWL2);
  } else {
    scalar(&E::MWL, s.MWL);
  }
}

// The procedure sites of a stream: copies flag their equations 1; the molar weights of the component list
// flag the component weights 1 and the mixture weight 0.
inline ProcedureSite Copy(int key) { return {key, 0, nullptr, 1}; }
inline ProcedureSite Weights(ZQ_ModelType& s, int key, int flag) {
  return {key, 0, &s.ComponentList(), flag};
}

// The mix of a specified quantity from the feed's own components, the assays and the blends:
//   target(c) = SIGMA(f in {c} ∩ FEEDINDEX: spec(f)) + SIGMA(a in ASSAYNAMES: spec(a) * ASSAYS(a).part(c))
//             + SIGMA(b in BLENDNAMES: spec(b) * BLENDS(b).part(c))     for each c of the stream's components
// The fractions of an assay or a blend at a component; null (failing the site that needs it) where the
// stream holds no such assay or blend.
template <class Stream, class Part>
ZQ_VarParam* Fraction(Stream& s, bool blend, const char* name, Part part, const char* c) {
  if (blend) {
    auto* holder = s.BLENDS.find(name);
    return holder != nullptr ? part(*holder).find(c) : nullptr;
  }
  auto* holder = s.ASSAYS.find(name);
  return holder != nullptr ? part(*holder).find(c) : nullptr;
}

template <class Stream, class Target, class Spec, class Part>
void AssayBlendMix(Stream& s, EqnWalk& w, const StreamReads<Stream>& r, int k, const char* name,
                   Target& target, Spec& spec, Part part) {
  const ZQ_SetValue& feed = r.Set(s.FEEDINDEX);
  const ZQ_SetValue& assays = r.Set(s.ASSAYNAMES);
  const ZQ_SetValue& blends = r.Set(s.BLENDNAMES);
  w.forEachText(r.Comps(s), [&](ZQ_StringSetIter& c) {
    ZQ_StrSetValue own(static_cast<const char*>(nullptr));
    own += c.v();
    own *= feed;
    w.eq(k, name,
         TermAt(target, c) - ((SigmaText(own, [&](ZQ_StringSetIter& f) { return TermAt(spec, f); }) +
                               SigmaText(assays,
                                         [&](ZQ_StringSetIter& a) {
                                           return TermAt(spec, a) *
                                                  TermOf(Fraction(s, false, a.v(), part, c.v()));
                                         })) +
                              SigmaText(blends, [&](ZQ_StringSetIter& b) {
                                return TermAt(spec, b) * TermOf(Fraction(s, true, b.v(), part, c.v()));
                              })));
  });
}

// How the outlet follows the inlet: the same values, torn copies (pressure copied forward or backward),
// or cut, with the differences kept.
enum class Connection { Normal, TearForward, TearReverse, Cut };

// The sites of the connection, in walk order: the seven ties of a normal connection (AV, F, T, P, Z, H,
// V), the eight copies of a torn one with their keys (AV, F, T, Z, H, V, then P forward or P backward),
// and the nine differences of a cut one (AV_DIFF, the outlet's AV, F, T, P, Z, H, V, SLIP).
struct ConnectionSites {
  int group;
  const char* normal[7];
  const char* tear[8];
  int keys[8];
  const char* cut[9];
};

template <class Stream>
void Connect(Stream& s, EqnWalk& w, const StreamReads<Stream>& r, Connection how, const ConnectionSites& n) {
  auto& IN = s.IN_F;
  auto& OUT = s.OUT_P;
  const int k = n.group;
  const ZQ_SetValue& CIN = r.Comps(IN);
  const ZQ_SetValue& COUT = r.Comps(OUT);
  auto over = [&](const ZQ_SetValue& set, auto&& site) { w.forEachText(set, site); };
  if (how == Connection::Normal) {
    w.eq(k, n.normal[0], OUT.AV - IN.AV);
    w.eq(k, n.normal[1], OUT.F - IN.F);
    w.eq(k, n.normal[2], OUT.T - IN.T);
    w.eq(k, n.normal[3], OUT.P - IN.P);
    over(Intersection(COUT, CIN),
         [&](ZQ_StringSetIter& c) { w.eq(k, n.normal[4], TermAt(OUT.Z, c) - TermAt(IN.Z, c)); });
    w.eq(k, n.normal[5], OUT.H - IN.H);
    w.eq(k, n.normal[6], OUT.V - IN.V);
  } else if (how == Connection::TearForward || how == Connection::TearReverse) {
    w.call<ZQProc_PCOPY1>(k, n.tear[0], Copy(n.keys[0]), IN.AV, OUT.AV);
    w.call<ZQProc_PCOPY1>(k, n.tear[1], Copy(n.keys[1]), IN.F, OUT.F);
    w.call<ZQProc_PCOPY1>(k, n.tear[2], Copy(n.keys[2]), IN.T, OUT.T);
    w.call<ZQProc_PCOPYZ>(k, n.tear[3], Copy(n.keys[3]), zq::each(IN.Z, CIN), zq::each(OUT.Z, COUT));
    w.call<ZQProc_PCOPY1>(k, n.tear[4], Copy(n.keys[4]), IN.H, OUT.H);
    w.call<ZQProc_PCOPY1>(k, n.tear[5], Copy(n.keys[5]), IN.V, OUT.V);
    if (how == Connection::TearForward)
      w.call<ZQProc_PCOPY1>(k, n.tear[6], Copy(n.keys[6]), IN.P, OUT.P);
    else
      w.call<ZQProc_PCOPY1>(k, n.tear[7], Copy(n.keys[7]), OUT.P, IN.P);
  } else {
    w.eq(k, n.cut[0], s.AV_DIFF + (OUT.AV - IN.AV));
    w.eq(k, n.cut[1], -1.0 + OUT.AV);
    w.eq(k, n.cut[2], s.F_DIFF + (OUT.F - IN.F));
    w.eq(k, n.cut[3], s.T_DIFF + (OUT.T - IN.T));
    w.eq(k, n.cut[4], s.P_DIFF + (OUT.P - IN.P));
    over(Intersection(r.Comps(s), COUT, CIN), [&](ZQ_StringSetIter& c) {
      w.eq(k, n.cut[5], TermAt(s.Z_DIFF, c) + (TermAt(OUT.Z, c) - TermAt(IN.Z, c)));
    });
    w.eq(k, n.cut[6], s.H_DIFF + (OUT.H - IN.H));
    w.eq(k, n.cut[7], s.V_DIFF + (OUT.V - IN.V));
    w.eq(k, n.cut[8], s.SLIP_DIFF + (OUT.SLIP - IN.SLIP));
  }
}

// The mixture's molar volume as the phase volumes weighted by the phase fractions, by the phases the
// stream admits: liquid with free water, vapour-liquid, vapour with two liquids (free water or not).
template <class Stream>
void MixtureDensity(Stream& s, EqnWalk& w, const StreamReads<Stream>& r, int k,
                    const char* const (&names)[3]) {
  if (TextIs(r.Text(s.VALIDPHASES), "Liquid-FreeWater")) {
    w.eq(k, names[0], 1 - s.RHO * (s.LF1 / s.RHOL1 + (1 - s.LF1) / s.RHOL2));
  } else if (TextIs(r.Text(s.VALIDPHASES), "Vapor-Liquid")) {
    w.eq(k, names[1], 1 - s.RHO * (s.VF / s.RHOV + (1 - s.VF) / s.RHOL));
  } else if (TextIs(r.Text(s.VALIDPHASES), "Vapor-Liquid-FreeWater") ||
             TextIs(r.Text(s.VALIDPHASES), "Vapor-Liquid-Liquid")) {
    w.eq(k, names[2], 1 - s.RHO * (s.VF / s.RHOV + s.LF1 / s.RHOL1 + (1 - s.VF - s.LF1) / s.RHOL2));
  }
}

// The flows and fractions that follow from a connected inlet's total flow, composition and density:
// component flows, mass fractions, component mass flows, the mass flow, the volume flow, the molar volume.
template <class Stream>
void InletFlows(Stream& s, EqnWalk& w, const StreamReads<Stream>& r, int k, const char* const (&names)[6]) {
  auto& IN = s.IN_F;
  const ZQ_SetValue& CS = r.Comps(s);
  auto over = [&](const ZQ_SetValue& set, auto&& site) { w.forEachText(set, site); };
  over(CS, [&](ZQ_StringSetIter& c) { w.eq(k, names[0], TermAt(s.FCN, c) - s.F * TermAt(s.ZN, c)); });
  // The mixture's weight is the same in every component's statement: its elements are looked up once.
  const auto weight =
      Shared(SigmaText(CS, [&](ZQ_StringSetIter& x) { return TermAt(s.ZN, x) * TermAt(s.MWC, x); }));
  over(CS, [&](ZQ_StringSetIter& c) {
    w.eq(k, names[1], TermAt(s.ZMN, c) * weight - TermAt(s.ZN, c) * TermAt(s.MWC, c));
  });
  over(CS, [&](ZQ_StringSetIter& c) {
    w.eq(k, names[2], TermAt(s.FMCN, c) - TermAt(s.FCN, c) * TermAt(s.MWC, c));
  });
  w.eq(k, names[3], s.FM - SigmaText(CS, [&](ZQ_StringSetIter& c) { return TermAt(s.FMCN, c); }));
  w.eq(k, names[4], s.F - s.FV * s.RHO);
  w.eq(k, names[5], 1.0 - IN.V * s.RHO);
}

// A feed's specified mass vapour fraction against its molar one, for the phases with a vapour and a
// liquid; then the outlet's slip: the inlet's where a connected inlet's slip is matched, else 1.
template <class Stream>
void VapourFractionAndSlip(Stream& s, EqnWalk& w, const StreamReads<Stream>& r, int k,
                           const char* const (&names)[4]) {
  auto& IN = s.IN_F;
  auto& OUT = s.OUT_P;
  const ZQ_SetValue& CIN = r.Comps(IN);
  if (r.VapourLiquid()) {
    const ZQ_StrSetValue inOwn = Intersection(r.Comps(s), CIN);
    w.eq(k, names[0],
         s.VFMR * SigmaText(inOwn, [&](ZQ_StringSetIter& x) { return TermAt(s.MWC, x) * TermAt(IN.Z, x); }) -
             s.VFR * s.MWV * SigmaText(CIN, [&](ZQ_StringSetIter& y) { return TermAt(IN.Z, y); }));
  }
  if (r.Connected(IN)) {
    if (r.Matched(IN.SLIP))
      w.eq(k, names[1], OUT.SLIP - IN.SLIP);
    else
      w.eq(k, names[2], -1.0 + OUT.SLIP);
  } else {
    w.eq(k, names[3], -1.0 + OUT.SLIP);
  }
}

}  // namespace zq::streams
