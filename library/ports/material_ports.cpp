/*
 * Gives each material-port level its members, dimensions and statements. The base level links the
 * two temperature limits as globals, defaults them and bounds T by their current values; R starts
 * SLIP; RP dimensions the polymer arrays over its sets and bounds W. The reverse and EXT levels
 * take those methods from their header templates.
 */
#include "library/ports/material_ports.h"

#include "library/frame/wrapper_instances.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALPORT, Port, MATERIALPORT)

void ZQ_MATERIALPORT::Members(zq::Registrar& r) {
  // T_MAX and T_MIN are links to flowsheet-wide parameters, so a value set here or by the user
  // reaches every port that shares them.
  r.add(T_MAX, "T_MAX", "Temperature upper limit (C)");
  r.add(T_MIN, "T_MIN", "Temperature lower limit (C)");
  r.add(AV, "AV");
}

// 10000 K and 20 K, in degrees Celsius.
void ZQ_MATERIALPORT::GlobalDefaults(zq::Statements& s) {
  s.value(1, T_MAX.get(), 9726.85);
  s.value(2, T_MIN.get(), -253.15);
}

void ZQ_MATERIALPORT::Statements(zq::Statements& s) {
  s.value(3, AV, 1.0);
  // The limits are read as they stand now, after the defaults above (or a user's values).
  if (ZQ_REALPARAMETER* tMax = T_MAX.get()) s.upper(4, T, tMax->v());
  // A limit whose global cannot be reached leaves that side of T unbounded; each side is checked
  // on its own.
  if (ZQ_REALPARAMETER* tMin = T_MIN.get()) s.lower(5, T, tMin->v());
}

ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALPORTR, Port, MATERIALPORTR)

void ZQ_MATERIALPORTR::Members(zq::Registrar& r) { r.add(SLIP, "SLIP"); }

void ZQ_MATERIALPORTR::Statements(zq::Statements& s) { s.value(1, SLIP, 1.0); }

ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALPORTRP, Port, MATERIALPORTRP)

void ZQ_MATERIALPORTRP::Members(zq::Registrar& r) {
  r.add(SEGMENTS, "SEGMENTS");
  r.add(SITES, "SITES");
  r.add(ATTS, "ATTS");
  r.add(SEGATTS, "SEGATTS");
  r.add(SITEATTS, "SITEATTS");
  r.add(SITESEGATTS, "SITESEGATTS");
  r.add(CATATTS, "CATATTS");
  r.add(CATSITEATTS, "CATSITEATTS");
  r.add(POLSCALAR, "POLSCALAR");
  r.add(POLSEG, "POLSEG");
  r.add(POLSITE, "POLSITE");
  r.add(POLSITESEG, "POLSITESEG");
  r.add(CATSCALAR, "CATSCALAR");
  r.add(CATSITE, "CATSITE");
  r.add(RSET, "RSET");
  r.add(W, "W");
}

void ZQ_MATERIALPORTRP::Dims(zq::Dimensions& d) {
  d.over(POLSCALAR, ATTS);
  // Each polymer array is dimensioned over its sets in order, so POLSITESEG is indexed by segment,
  // then site, then attribute.
  d.over(POLSEG, SEGMENTS, SEGATTS);
  d.over(POLSITE, SITES, SITEATTS);
  d.over(POLSITESEG, SEGMENTS, SITES, SITESEGATTS);
  d.over(CATSCALAR, CATATTS);
  d.over(CATSITE, SITES, CATSITEATTS);
  d.over(W, RSET);
}

void ZQ_MATERIALPORTRP::Statements(zq::Statements& s) {
  // Every element of W over RSET gets a lower bound of -1; an empty RSET sets none.
  for (ZQ_POS_LARGE& w : zq::Elements(W, RSET)) s.lower(1, w, -1);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALPORTRPREV, Port, MATERIALPORTRPREV)
ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALPORTRREV, Port, MATERIALPORTRREV)
ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALPORTREV, Port, MATERIALPORTREV)
ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALPORT_EXT, Port, MATERIALPORT_EXT)
ZQ_GENERATED_TYPE_BASICS(ZQ_MATERIALPORTREV_EXT, Port, MATERIALPORTREV_EXT)

ZQ_INSTANTIATE_ROW(ZQ_MATERIALPORT, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_MATERIALPORTR, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_MATERIALPORTRP, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_MATERIALPORTRPREV, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_MATERIALPORTRREV, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_MATERIALPORTREV, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_MATERIALPORT_EXT, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_MATERIALPORTREV_EXT, ZQ_ARRAY_S)
