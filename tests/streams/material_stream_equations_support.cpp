/*
 * Sets up a material stream from one cell of options, drives it through the host and turns what it
 * handed over into golden lines. UseLists installs component lists on the current flowsheet. The
 * names Configure writes into the solid substreams' sets ("COAL") depend on those lists. Configure
 * writes each option's user value on a fresh stream before Drive runs it. Drive passes GiveInput
 * to DriveStream as the host's input step. Folded then reduces the run's (name, offset) equations
 * to strings for comparison.
 */
#include "tests/streams/material_stream_equations_support.h"

#include <algorithm>
#include <initializer_list>

#include "host/host.h"

namespace zq::test::stream {

namespace {

void SetText(ZQ_VarParamProp& p, const char* text) {
  if (text != nullptr) p.SetUserValue(WJValue(text));
}
void SetFlag(ZQ_VarParamProp& p, bool flag) { p.SetUserValue(WJValue(flag)); }

template <class Stream>
void SensorComputesPhases(Stream& s, bool active) {
  // The ternary skips the lookup entirely when the sensor is inactive. A null result from find for
  // key 1 also leaves CALCPHASEPROPS unset.
  if (auto* sensor = active ? s.SSENSOR.find(1) : nullptr) SetText(sensor->CALCPHASEPROPS, "Yes");
}

}  // namespace

// The lists go on Flowsheet::Current(), so they are shared by every stream built afterwards in the
// same flowsheet. NC1 holds COAL and CI1 holds SALT whatever `components` is.
void UseLists(const std::vector<std::string>& components) {
  zq::host::Flowsheet& f = zq::host::Flowsheet::Current();
  f.SetComponents("Default", components);
  f.SetComponents("NC1", {"COAL"});
  f.SetComponents("CI1", {"SALT"});
}

void Configure(ZQ_MATERIALSTREAM& s, const Options& o) {
  SetText(s.VALIDPHASES, o.validPhases);
  SetText(s.FLOWBASIS, o.flowBasis);
  SetText(s.COMPBASIS, o.compBasis);
  SetText(s.PASSTHROUGH, o.passThrough);
  SetText(s.TRUECOMPS, o.trueComps);
  SetText(s.EFLASH, o.eflash);
  SetText(s.MIXEDSUBSTREAM, o.mixed);
  SetFlag(s.IN_F.PortConnected, o.inConnected);
  SetFlag(s.OUT_P.PortConnected, o.outConnected);
  // The global may not resolve, so it is set only when get() returns one. PDRIVEN is set either
  // way, so `reverse` always sets the stream's own flag.
  if (ZQ_LOGICALPARAMETER* global = s.GLOBALRFLOW.get()) SetFlag(*global, o.reverse);
  SetFlag(s.PDRIVEN, o.reverse);
  SetFlag(s.TEARSTREAM, o.tear);
  // A negative value leaves the default. Any other value sets true only when it equals 1, so 0 (or
  // 2) gives false.
  if (o.totalFlowSpec >= 0) SetFlag(s.TOTFLOWSPEC, o.totalFlowSpec == 1);
  if (o.solids) {
    SetText(s.SOLIDSPRESENT, "Yes");
    SetText(s.STREAMCLASS, "MCINCPSD");
    // Each string-set value lists names, each closed by a quote. The component sets get one name
    // (COAL) and the attribute sets get two (ASH, MOISTURE), which is why the substream tests
    // expect some equations twice. A global that does not resolve is skipped.
    for (ZQ_Global<ZQ_STRINGSET>* comps :
         {&s.PROXANALCOMPS, &s.ULTANALCOMPS, &s.SULFANALCOMPS, &s.GENANALCOMPS, &s.CAUSR1COMPS,
          &s.CAUSR2COMPS, &s.CAUSR3COMPS, &s.CAUSR4COMPS, &s.CAUSR5COMPS, &s.CAUSRACOMPS, &s.CAUSRBCOMPS,
          &s.CAUSRCCOMPS, &s.CAUSRDCOMPS, &s.CAUSRECOMPS})
      if (ZQ_STRINGSET* set = comps->get()) set->SetUserValue(ZQ_StrSetValue("COAL\""));
    for (ZQ_Global<ZQ_STRINGSET>* atts :
         {&s.PROXANALATTS, &s.ULTANALATTS, &s.SULFANALATTS, &s.GENANALATTS, &s.CAUSRATTS})
      if (ZQ_STRINGSET* set = atts->get()) set->SetUserValue(ZQ_StrSetValue("ASH\"MOISTURE\""));
  }
  // The four totals get their SPEC parameter set to SpecFixed through its integer value.
  if (o.fixedTotals)
    for (ZQ_REALVARIABLE* total : std::initializer_list<ZQ_REALVARIABLE*>{&s.FR, &s.FMR, &s.FVR, &s.FVLSTDR})
      total->SPEC().SetUserValue(WJValue(static_cast<int>(SpecFixed)));
  // FEEDCOMPS names A beside the assay OIL1 and the blend MIX1, so only A has a specified value of
  // its own.
  if (o.assays) {
    SetFlag(s.ASSAYBLEND, true);
    s.FEEDCOMPS.SetUserValue(ZQ_StrSetValue("A\"OIL1\"MIX1\""));
    s.ASSAYNAMES.SetUserValue(ZQ_StrSetValue("OIL1\""));
    s.BLENDNAMES.SetUserValue(ZQ_StrSetValue("MIX1\""));
  }
  if (o.sensor) SetText(s.SENSORACTIVE, "Yes");
  if (o.slipMatched) SetFlag(s.IN_F.SLIP.ISMATCHED(), true);
}

void GiveInput(ZQ_MATERIALSTREAM& s, const Options& o) { SensorComputesPhases(s, o.sensor); }

// The lambda ignores the model type and captures `s` and `o` by reference. This is valid only
// because DriveStream calls it before returning.
Outcome Drive(ZQ_MATERIALSTREAM& s, const Options& o) {
  return DriveStream(s, [&](ZQ_ModelType&) { GiveInput(s, o); });
}

// Only adjacent equal pairs are merged, and equality compares both name and offset. For example,
// (Eqn42,42) three times then (Eqn43,43) gives "ZQ_Eqn42@42 x3" and "ZQ_Eqn43@43". The same pair
// reappearing later starts a new line.
std::vector<std::string> Folded(const Outcome& run) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < run.equations.size()) {
    std::size_t j = i;
    while (j < run.equations.size() && run.equations[j] == run.equations[i]) ++j;
    std::string line = run.equations[i].first + "@" + std::to_string(run.equations[i].second);
    // A run of one gets no " x1" suffix, so single equations read as bare "name@offset".
    if (j - i > 1) line += " x" + std::to_string(j - i);
    out.push_back(line);
    i = j;
  }
  return out;
}

}  // namespace zq::test::stream
