// Default statements the material and polymer streams share: the feed's index sets, its even
// compositions, the specification of its total flow and of its state and composition by the bases. Each
// block takes the number of its first statement; the numbers of the block follow in the order written.
#pragma once
#include "host/framework/model.h"
#include "host/framework/parameter.h"
#include "library/frame/helpers.h"
#include "library/model/elements.h"
#include "library/model/statements.h"

namespace zq::streams {

inline bool Connected(ZQ_PortType& port) { return (*port.PortConnected).v(); }

// Bases under which the stream states standard liquid volumes or concentrations of the feed.
inline bool FeedIndex1Basis(ZQ_STRINGPARAMETER& flowBasis, ZQ_STRINGPARAMETER& compBasis) {
  return TextIs(flowBasis.v(), "StdVol") ||
         StringInSet(compBasis.v(), ZQ_StrSetValue(R"(Mass-Conc"Mole-Conc"StdVol-Flow"StdVol-Frac")"));
}

// An unconnected inlet is fed over FEEDCOMPS (ASSAYBLEND, statement first) or the components (first + 1);
// the bases that need them index FEEDINDEX1 by the components too (first + 2).
template <class Stream>
void FeedIndexes(Statements& s, int first, Stream& st, const ZQ_SetValue& comps) {
  if (st.ASSAYBLEND.v())
    s.value(first, st.FEEDINDEX, &st.FEEDCOMPS);
  else
    s.value(first + 1, st.FEEDINDEX, comps);
  if (FeedIndex1Basis(st.FLOWBASIS, st.COMPBASIS)) s.value(first + 2, st.FEEDINDEX1, comps);
}

// ZR, ZMR, ZVLSTDR over FEEDINDEX, ZN, ZMN over the components and ZVLSTDN over FEEDINDEX1 start even,
// numbered first to first + 5. An even split over no components is no value at all: nothing is assigned.
template <class Stream>
void EvenFeedCompositions(Statements& s, int first, Stream& st, const ZQ_SetValue& comps) {
  const int n = SizeOfSet(comps);
  if (n == 0) return;
  for (auto& z : Elements(st.ZR, st.FEEDINDEX)) s.value(first, z, 1.0 / n);
  for (auto& z : Elements(st.ZMR, st.FEEDINDEX)) s.value(first + 1, z, 1.0 / n);
  for (auto& z : Elements(st.ZVLSTDR, st.FEEDINDEX)) s.value(first + 2, z, 1.0 / n);
  for (auto& z : Elements(st.ZN, comps)) s.value(first + 3, z, 1.0 / n);
  for (auto& z : Elements(st.ZMN, comps)) s.value(first + 4, z, 1.0 / n);
  for (auto& z : Elements(st.ZVLSTDN, st.FEEDINDEX1)) s.value(first + 5, z, 1.0 / n);
}

// The specified total flow of FLOWBASIS is free (first to first + 3, by basis) when the inlet is
// connected, the stream is pressure driven, unnormalised component flows give it, or the stream is cut;
// otherwise it is fixed (first + 4 to first + 7).
template <class Stream>
void TotalFlowSpecification(Statements& s, int first, Stream& st, bool inletConnected) {
  const bool free = inletConnected || st.PDRIVEN.v() ||
                    (!st.TOTFLOWSPEC.v() &&
                     StringInSet(st.COMPBASIS.v(), ZQ_StrSetValue(R"(Mass-Flow"Mole-Flow"StdVol-Flow")"))) ||
                    TextIs(st.PASSTHROUGH.v(), "Cut");
  const ZQ_SpecType spec = free ? SpecFree : SpecFixed;
  const int n = free ? first : first + 4;
  if (TextIs(st.FLOWBASIS.v(), "Mole"))
    s.spec(n, st.FR, spec);
  else if (TextIs(st.FLOWBASIS.v(), "Mass"))
    s.spec(n + 1, st.FMR, spec);
  else if (TextIs(st.FLOWBASIS.v(), "Volume"))
    s.spec(n + 2, st.FVR, spec);
  else if (TextIs(st.FLOWBASIS.v(), "StdVol"))
    s.spec(n + 3, st.FVLSTDR, spec);
}

// The stream's own state and composition specify its feed: T and P unless a vapour fraction is fixed
// (first, first + 1), the composition of COMPBASIS over FEEDINDEX (first + 2 to first + 9), and the
// components' standard liquid volumes where a standard-volume basis needs them (first + 10).
template <class Stream>
void FeedSpecifications(Statements& s, int first, Stream& st, const ZQ_SetValue& comps) {
  if (st.VFR.SPEC().v() != SpecFixed && st.VFMR.SPEC().v() != SpecFixed) {
    s.spec(first, st.T, SpecFixed);
    s.spec(first + 1, st.P, SpecFixed);
  }
  auto fix = [&](int n, auto& array) {
    for (auto& e : Elements(array, st.FEEDINDEX)) s.spec(n, e, SpecFixed);
  };
  if (TextIs(st.COMPBASIS.v(), "Mole-Frac"))
    fix(first + 2, st.ZR);
  else if (TextIs(st.COMPBASIS.v(), "Mass-Frac"))
    fix(first + 3, st.ZMR);
  else if (TextIs(st.COMPBASIS.v(), "StdVol-Frac"))
    fix(first + 4, st.ZVLSTDR);
  else if (TextIs(st.COMPBASIS.v(), "Mole-Flow"))
    fix(first + 5, st.FCR);
  else if (TextIs(st.COMPBASIS.v(), "Mass-Flow"))
    fix(first + 6, st.FMCR);
  else if (TextIs(st.COMPBASIS.v(), "StdVol-Flow"))
    fix(first + 7, st.FVLSTDCR);
  else if (TextIs(st.COMPBASIS.v(), "Mole-Conc"))
    fix(first + 8, st.C);
  else if (TextIs(st.COMPBASIS.v(), "Mass-Conc"))
    fix(first + 9, st.CM);
  if (TextIs(st.FLOWBASIS.v(), "StdVol") ||
      StringInSet(st.COMPBASIS.v(), ZQ_StrSetValue(R"(StdVol-Flow"StdVol-Frac")")))
    for (auto& v : Elements(st.VLSTDC, comps)) s.spec(first + 10, v, SpecFixed);
}

// Every component in each phase VALIDPHASES lets the stream hold: the composition sets of the first row
// whose phases it names, one statement per set, numbered from first in the rows' order. A stream without
// solid components has no Solid-Only row and no number for it.
enum class PhaseSet { Vapor, Liquid, Solid, Liquid1, Liquid2 };
struct PhaseSetsRow {
  const char* phases;
  int count;
  PhaseSet sets[3];
};
inline constexpr PhaseSetsRow kPhaseSetsRows[] = {
    {"Vapor-Only", 1, {PhaseSet::Vapor}},
    {"Liquid-Only", 1, {PhaseSet::Liquid}},
    {"Solid-Only", 1, {PhaseSet::Solid}},
    {"Liquid-FreeWater", 2, {PhaseSet::Liquid1, PhaseSet::Liquid2}},
    {"Vapor-Liquid", 2, {PhaseSet::Vapor, PhaseSet::Liquid}},
    {"Vapor-Liquid-FreeWater", 3, {PhaseSet::Vapor, PhaseSet::Liquid1, PhaseSet::Liquid2}},
    {"Vapor-Liquid-Liquid", 3, {PhaseSet::Vapor, PhaseSet::Liquid1, PhaseSet::Liquid2}},
};

template <class Stream>
void PhaseCompositionSets(Statements& s, int first, Stream& st, const ZQ_SetValue& comps) {
  constexpr bool solids = requires { st.SCOMPS; };
  auto set = [&st](PhaseSet which) -> ZQ_STRINGSET& {
    if constexpr (solids) {
      if (which == PhaseSet::Solid) return st.SCOMPS;
    }
    ZQ_STRINGSET* const sets[] = {&st.VCOMPS, &st.LCOMPS, nullptr, &st.L1COMPS, &st.L2COMPS};
    return *sets[static_cast<int>(which)];
  };
  int n = first;
  for (const PhaseSetsRow& row : kPhaseSetsRows) {
    if (row.sets[0] == PhaseSet::Solid && !solids) continue;
    if (TextIs(st.VALIDPHASES.v(), row.phases)) {
      for (int k = 0; k < row.count; ++k) s.value(n + k, set(row.sets[k]), comps);
      return;
    }
    n += row.count;
  }
}

}  // namespace zq::streams
