// Shared by the tests of the polymer stream's equations: one configuration of the stream's options, sets
// and attribute selection, given as a user would give them once the host has sized the stream.
#pragma once
#include <string>
#include <vector>

#include "library/streams/polymer_stream.h"

namespace zq::test::polymer {

using Names = std::vector<std::string>;

// One configuration. The ports carry the stream's attribute sets (as the stream's statements give them)
// unless told otherwise, and the stream scales every name it selects. A null text leaves the stream's own
// value.
struct Config {
  const char* polymer = "Yes";  // POLYMER_IN_STREAM
  const char* catalyst = "No";  // CATALYST_IN_STREAM
  const char* derived = "No";   // DERIVEDATTRIBUTES
  const char* sensor = "No";    // SENSORACTIVE
  const char* phases = nullptr;
  const char* flowBasis = nullptr;
  const char* compBasis = nullptr;
  const char* passThrough = nullptr;
  bool connected = false;
  int totalFlowSpec = -1;    // -1 the stream's own, else false or true
  bool assays = false;       // one assay and one blend beside the feed's first component
  bool slipMatched = false;  // the inlet's slip is matched by its connection
  int totalsSpec = 0;        // the specification the user gives FR, FMR, FVR and FVLSTDR; 0 none
  const char* distType = nullptr;
  const char* points = nullptr;  // the stream's distribution points, an integer-set literal
  bool distribution = false;     // the distribution on, sampled at two points
  bool selection = true;  // the sets and the attribute selection below are given; else the stream's own
  Names segments = {"S1", "S2", "S3"};
  int sites = 0;
  Names atts = {"ZMOM"};
  Names segatts = {"SFLOW"};
  Names siteatts, sitesegatts, catatts, catsiteatts;
  Names polymers = {"A"};
  Names catalysts = {};
  const Names* inletCatatts = nullptr;  // the inlet's CATATTS, where it differs from the stream's
  const Names* scales = nullptr;        // the names the stream scales (all the others' by default)
  bool zmomMatched = false;             // the inlet's zeroth moment is matched by its connection
};

// Every attribute name the configuration selects.
Names AllNames(const Config& c);

// Gives the stream the configuration; run where the host takes the user's input (after each SetDims).
void Apply(ZQ_POLYMERSTREAM& s, const Config& c);

}  // namespace zq::test::polymer
