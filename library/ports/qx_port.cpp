/*
 * Extends the reverse-capable polymer port with NC and CI solid substreams. Members registers the
 * shared globals from two definition lists, then the substream arrays. Dims sizes those arrays
 * over the substream sets, the component lists and the global sets, and InternalSets sizes the
 * size-distribution sets. GlobalDefaults fills the globals that the same lists declare, and
 * Statements bounds temperatures and starts compositions and distributions.
 */
#include "library/ports/qx_port.h"

#include <cstdint>

#include "library/frame/wrapper_instances.h"
#include "library/ports/psd_intervals.h"
#include "library/ports/solid_attributes.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_QXPORT, Port, QXPORT)

void ZQ_QXPORT::Members(zq::Registrar& r) {
// The same definition list, included with other meanings of this macro, also declares the members
// in the header and gives their defaults in GlobalDefaults.
#define ZQ_SOLID_GLOBAL ZQ_SOLID_GLOBAL_REGISTRATION
#include "library/ports/solid_globals.def"
// Only the name and description are used here; the trailing fields feed GlobalDefaults.
#define ZQ_SUBSTREAM_GLOBAL(Type, Name, Description, ...) r.add(Name, #Name, Description);
#include "library/ports/material_globals.def"

  r.add(NCSOLIDS, "NCSOLIDS");
  r.add(CISOLIDS, "CISOLIDS");
  r.add(NCSOLID, "NCSOLID");
  r.add(CISOLID, "CISOLID");
  r.add(PSDCI, "PSDCI");
  r.add(PSDNC, "PSDNC");
  r.add(T_NC, "T_NC", "Temperature");
  r.add(FM_NC, "FM_NC", "Mass flow rate");
  r.add(ZM_NC, "ZM_NC", "Mass fractions");
  r.add(VM_NC, "VM_NC", "Mass specific volume");
  r.add(HM_NC, "HM_NC", "Mass specific enthalpy");
  // The internal set is registered just ahead of PSD_NC, whose second dimension it is.
  r.internalSet(ZQ_PSD_NC_SET2, "ZQ_PSD_NC_SET2");
  r.add(PSD_NC, "PSD_NC", "PSD weight fractions");
  r.add(PROXANAL, "PROXANAL", "PROXANAL");
  r.add(ULTANAL, "ULTANAL", "ULTANAL");
  r.add(SULFANAL, "SULFANAL", "SULFANAL");
  r.add(GENANAL, "GENANAL", "GENANAL");
  r.add(T_CI, "T_CI", "Temperature");
  r.add(F_CI, "F_CI", "Molar flow rate");
  r.add(Z_CI, "Z_CI", "Mole fractions");
  r.add(V_CI, "V_CI", "Molar volume");
  r.add(H_CI, "H_CI", "Molar enthalpy");
  r.internalSet(ZQ_PSD_CI_SET2, "ZQ_PSD_CI_SET2");
  r.add(PSD_CI, "PSD_CI", "PSD weight fractions");
  r.add(CAUSR1, "CAUSR1", "CAUSR1 attributes");
  r.add(CAUSR2, "CAUSR2", "CAUSR2 attributes");
  r.add(CAUSR3, "CAUSR3", "CAUSR3 attributes");
  r.add(CAUSR4, "CAUSR4", "CAUSR4 attributes");
  r.add(CAUSR5, "CAUSR5", "CAUSR5 attributes");
  r.add(CAUSRA, "CAUSRA", "CAUSRA attributes");
  r.add(CAUSRB, "CAUSRB", "CAUSRB attributes");
  r.add(CAUSRC, "CAUSRC", "CAUSRC attributes");
  r.add(CAUSRD, "CAUSRD", "CAUSRD attributes");
  r.add(CAUSRE, "CAUSRE", "CAUSRE attributes");
}

void ZQ_QXPORT::Dims(zq::Dimensions& d) {
  // An array over two global sets stays undimensioned while either global cannot be reached.
  auto overGlobals = [&d](ZQ_ARRAY_ISS<ZQ_COMPONENTATTRIBUTE, ZQ_COMPONENTATTRIBUTE>& array,
                          ZQ_INTEGERSET& substreams, ZQ_Global<ZQ_STRINGSET>& components,
                          ZQ_Global<ZQ_STRINGSET>& attributes) {
    ZQ_STRINGSET* c = components.get();
    ZQ_STRINGSET* a = attributes.get();
    // The array is indexed by substream, then component, then attribute.
    if (c != nullptr && a != nullptr) d.over(array, substreams, *c, *a);
  };
  d.over(T_NC, NCSOLID);
  d.over(FM_NC, NCSOLID);
  // The fractions run over the components of the list that NCSOLIDS names, one row per NC
  // substream.
  d.over(ZM_NC, NCSOLID, *NCSOLIDS);
  d.over(VM_NC, NCSOLID);
  d.over(HM_NC, NCSOLID);
  d.over(PSD_NC, NCSOLID, ZQ_PSD_NC_SET2);
  overGlobals(PROXANAL, NCSOLID, PROXANALCOMPS, PROXANALATTS);
  overGlobals(ULTANAL, NCSOLID, ULTANALCOMPS, ULTANALATTS);
  overGlobals(SULFANAL, NCSOLID, SULFANALCOMPS, SULFANALATTS);
  overGlobals(GENANAL, NCSOLID, GENANALCOMPS, GENANALATTS);
  d.over(T_CI, CISOLID);
  d.over(F_CI, CISOLID);
  d.over(Z_CI, CISOLID, *CISOLIDS);
  d.over(V_CI, CISOLID);
  d.over(H_CI, CISOLID);
  d.over(PSD_CI, CISOLID, ZQ_PSD_CI_SET2);
  // The ten CI attribute arrays share one attribute set, CAUSRATTS, and differ only in their
  // component global.
  overGlobals(CAUSR1, CISOLID, CAUSR1COMPS, CAUSRATTS);
  overGlobals(CAUSR2, CISOLID, CAUSR2COMPS, CAUSRATTS);
  overGlobals(CAUSR3, CISOLID, CAUSR3COMPS, CAUSRATTS);
  overGlobals(CAUSR4, CISOLID, CAUSR4COMPS, CAUSRATTS);
  overGlobals(CAUSR5, CISOLID, CAUSR5COMPS, CAUSRATTS);
  overGlobals(CAUSRA, CISOLID, CAUSRACOMPS, CAUSRATTS);
  overGlobals(CAUSRB, CISOLID, CAUSRBCOMPS, CAUSRATTS);
  overGlobals(CAUSRC, CISOLID, CAUSRCCOMPS, CAUSRATTS);
  overGlobals(CAUSRD, CISOLID, CAUSRDCOMPS, CAUSRATTS);
  overGlobals(CAUSRE, CISOLID, CAUSRECOMPS, CAUSRATTS);
}

// No component carries an analysis or attribute until the flowsheet says so.
void ZQ_QXPORT::GlobalDefaults(zq::Statements& s) {
#define ZQ_SOLID_GLOBAL ZQ_SOLID_GLOBAL_DEFAULT
#include "library/ports/solid_globals.def"
// Each global is given its Default under its PortStatement; the Statement field is not used here.
#define ZQ_SUBSTREAM_GLOBAL(Type, Name, Description, Statement, PortStatement, Default) \
  s.value(PortStatement, Name.get(), Default);
#include "library/ports/material_globals.def"
}

namespace {

// The size-distribution entries of every substream: so many distributions of so many intervals each.
int EntryCount(ZQ_INTEGERPARAMETER& distributions, ZQ_INTEGERPARAMETER& intervals) {
  // Widening to 64 bits before multiplying keeps large options exact: 3 distributions of 10
  // intervals give 30, while 100000 times 100000 clamps to 2147483647.
  return zq::ClampedCount(std::int64_t{distributions.v()} * intervals.v());
}

}  // namespace

void ZQ_QXPORT::InternalSets(zq::InternalSets& s) {
  // A set is sized only when its interval-count global can be reached; otherwise this call leaves
  // it alone.
  if (ZQ_INTEGERPARAMETER* intervals = NINTERVALSNC.get())
    s.range(22, ZQ_PSD_NC_SET2, EntryCount(PSDNC, *intervals));
  if (ZQ_INTEGERPARAMETER* intervals = NINTERVALSCI.get())
    s.range(23, ZQ_PSD_CI_SET2, EntryCount(PSDCI, *intervals));
}

void ZQ_QXPORT::Statements(zq::Statements& s) {
  ZQ_REALPARAMETER* tMax = T_MAX.get();
  ZQ_REALPARAMETER* tMin = T_MIN.get();

  // Both bounds take the parameter pointers fetched once above, from the same flowsheet-wide
  // globals the material port uses for T.
  for (ZQ_TEMPERATURE& t : zq::Elements(T_NC, NCSOLID)) s.upper(24, t, tMax);
  for (ZQ_TEMPERATURE& t : zq::Elements(T_NC, NCSOLID)) s.lower(25, t, tMin);
  const ZQ_SetValue& ncNames = (*NCSOLIDS).v();
  // Mass fractions start equal, 0.25 each over four NC components; an empty list makes no
  // statement.
  for (auto& z : zq::Elements(ZM_NC, NCSOLID, ncNames)) s.value(26, z, 1.0 / SizeOfSet(ncNames));
  // The entries are counted afresh here, not read from the internal set.
  if (ZQ_INTEGERPARAMETER* intervals = NINTERVALSNC.get()) {
    ZQ_IntSetValue entries(1, EntryCount(PSDNC, *intervals));
    // Each entry starts at one over the interval count: with 10 intervals every entry is 0.1, so
    // ten entries make 1.
    for (auto& p : zq::Elements(PSD_NC, NCSOLID, entries)) s.value(27, p, 1.0 / intervals->v());
  }

  // The CI side repeats the NC pattern with mole fractions and the CI interval count.
  for (ZQ_TEMPERATURE& t : zq::Elements(T_CI, CISOLID)) s.upper(28, t, tMax);
  for (ZQ_TEMPERATURE& t : zq::Elements(T_CI, CISOLID)) s.lower(29, t, tMin);
  const ZQ_SetValue& ciNames = (*CISOLIDS).v();
  for (auto& z : zq::Elements(Z_CI, CISOLID, ciNames)) s.value(30, z, 1.0 / SizeOfSet(ciNames));
  if (ZQ_INTEGERPARAMETER* intervals = NINTERVALSCI.get()) {
    ZQ_IntSetValue entries(1, EntryCount(PSDCI, *intervals));
    for (auto& p : zq::Elements(PSD_CI, CISOLID, entries)) s.value(31, p, 1.0 / intervals->v());
  }
}

ZQ_INSTANTIATE_ROW(ZQ_QXPORT, ZQ_ARRAY_S)
