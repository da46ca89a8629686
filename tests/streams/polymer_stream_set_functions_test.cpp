// The polymer stream's set functions as one table: each row's set and term written out,
// evaluated here on the stream's current values through the host's paths and compared with the function of
// that name; and the union of the distribution points, whose one result every stream shares.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/streams/polymer_stream.h"
#include "tests/streams/material_stream_support.h"

// Checks each polymer stream set function against a table row that gives its set and its term. For
// every row, the test rebuilds the sum itself: it loops over the set's members, writes each term
// as paths, reads those paths through the host, and compares the total with the function called at
// every pair of text and site iterators. SetUp fixes the component options, drives the stream's
// sets and gives each real variable its own value, so reading a term from the wrong element
// changes the sum. Further tests cover empty sets, iterators a function does not read, and the
// union of distribution points, whose result object is shared by all streams.
extern "C" ZQ_POLYMERSTREAM* POLYMERSTREAMFactory();

namespace {

using zq::test::Instance;
using namespace zq::test::stream;
using Polymer = ZQ_POLYMERSTREAM;

// One table entry: call wraps the named function in one signature that takes both iterators, so
// every row can be called the same way, while set and term describe the sum that Expected
// rebuilds.
struct Row {
  // The function name as text, printed when a comparison fails.
  const char* name;
  // Gets the stream, a text iterator and a site iterator; each macro below passes on only the ones
  // its function takes.
  std::function<double(Polymer&, ZQ_StringSetIter&, ZQ_IntegerSetIter&)> call;
  // "comps", "IN_F", "A&B" (an intersection), "{x}&FEEDINDEX", "SEGMENTS,SITES" (segments outside), or a
  // set of the stream.
  const char* set;
  // A path with the loop member as $m (and $i, the site of a double loop), the enclosing members as $x
  // (a text) and $j (a site); "P*Q" or "P/Q" for a product or quotient.
  const char* term;
};

// Row for a function that takes no iterator: both are ignored, so the table requires the same
// value at every x and j.
#define NONE(n, set, term)                                                                  \
  Row {                                                                                     \
#n, [](Polymer & s, ZQ_StringSetIter&, ZQ_IntegerSetIter&) { return s.n(); }, set, term \
  }
// Row for a function that takes the text iterator, which plays the part of $x in the term.
#define X(n, set, term)                                                                         \
  Row {                                                                                         \
#n, [](Polymer & s, ZQ_StringSetIter & x, ZQ_IntegerSetIter&) { return s.n(x); }, set, term \
  }
// Row for a function that takes the site iterator, which plays the part of $j.
#define J(n, set, term)                                                                         \
  Row {                                                                                         \
#n, [](Polymer & s, ZQ_StringSetIter&, ZQ_IntegerSetIter & j) { return s.n(j); }, set, term \
  }
// Row for a function that takes the site iterator first and the text iterator second; no JY term
// uses $x, so the result must not depend on the text iterator.
#define JY(n, set, term)                                                                              \
  Row {                                                                                               \
#n, [](Polymer & s, ZQ_StringSetIter & y, ZQ_IntegerSetIter & j) { return s.n(j, y); }, set, term \
  }

// clang-format off
const std::vector<Row> kSums{
    X(Sigma122286408, "comps", "ZN($m)*VLSTDC($m)"),
    NONE(Sigma122286768, "comps", "ZN($m)*VLSTDC($m)"),
    X(Sigma122287608, "comps", "ZN($m)"),
    X(Sigma122289208, "FEEDINDEX&comps", "FMCR($m)/MWC($m)"),
    X(Sigma122289808, "{x}&FEEDINDEX", "ZR($m)"),
    X(Sigma122290328, "BLENDNAMES", "ZR($m)*BLENDS($m).ZN($x)"),
    X(Sigma122291008, "ASSAYNAMES", "ZR($m)*ASSAYS($m).ZN($x)"),
    X(Sigma122291288, "ASSAYNAMES", "ZMR($m)*ASSAYS($m).ZMN($x)"),
    X(Sigma122291528, "{x}&FEEDINDEX", "ZMR($m)"),
    X(Sigma122292168, "BLENDNAMES", "ZMR($m)*BLENDS($m).ZMN($x)"),
    X(Sigma122292608, "ASSAYNAMES", "ZVLSTDR($m)*ASSAYS($m).ZVLSTDN($x)"),
    X(Sigma122293208, "{x}&FEEDINDEX", "ZVLSTDR($m)"),
    X(Sigma122293928, "BLENDNAMES", "ZVLSTDR($m)*BLENDS($m).ZVLSTDN($x)"),
    X(Sigma122295368, "BLENDNAMES", "FCR($m)*BLENDS($m).ZN($x)"),
    X(Sigma122295408, "ASSAYNAMES", "FCR($m)*ASSAYS($m).ZN($x)"),
    X(Sigma122295848, "{x}&FEEDINDEX", "FCR($m)"),
    X(Sigma122296568, "{x}&FEEDINDEX", "FCR($m)"),
    X(Sigma122296928, "ASSAYNAMES", "FCR($m)*ASSAYS($m).ZN($x)"),
    X(Sigma122297768, "BLENDNAMES", "FCR($m)*BLENDS($m).ZN($x)"),
    X(Sigma122298568, "{x}&FEEDINDEX", "FMCR($m)"),
    X(Sigma122299128, "ASSAYNAMES", "FMCR($m)*ASSAYS($m).ZMN($x)"),
    X(Sigma122299688, "BLENDNAMES", "FMCR($m)*BLENDS($m).ZMN($x)"),
    X(Sigma122300248, "ASSAYNAMES", "FMCR($m)*ASSAYS($m).ZMN($x)"),
    X(Sigma122300288, "{x}&FEEDINDEX", "FMCR($m)"),
    X(Sigma122302608, "{x}&FEEDINDEX", "FVLSTDCR($m)"),
    X(Sigma122302648, "BLENDNAMES", "FMCR($m)*BLENDS($m).ZMN($x)"),
    X(Sigma122302928, "ASSAYNAMES", "FVLSTDCR($m)*ASSAYS($m).ZVLSTDN($x)"),
    X(Sigma122303168, "BLENDNAMES", "FVLSTDCR($m)*BLENDS($m).ZVLSTDN($x)"),
    X(Sigma122304128, "{x}&FEEDINDEX", "FVLSTDCR($m)"),
    X(Sigma122304688, "ASSAYNAMES", "FVLSTDCR($m)*ASSAYS($m).ZVLSTDN($x)"),
    X(Sigma122305248, "BLENDNAMES", "FVLSTDCR($m)*BLENDS($m).ZVLSTDN($x)"),
    NONE(Sigma122306288, "comps&IN_F", "MWC($m)*IN_F.Z($m)"),
    X(Sigma122307608, "comps", "ZN($m)*MWC($m)"),
    NONE(Sigma122307768, "IN_F", "IN_F.Z($m)"),
    NONE(Sigma122317888, "SEGMENTS", "MWSEGS($m)*SFRAC($m)"),
    X(Sigma122560048, "FEEDINDEX", "FVLSTDCR($m)"),
    NONE(Sigma122561264, "FEEDINDEX1", "FVLSTDCN($m)"),
    NONE(Sigma122564432, "comps", "FMCN($m)"),
    J(Sigma122577808, "SEGMENTS", "IN_F.POLSEG($m,SFLOW)"),
    J(Sigma122578864, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,SSFLOW)"),
    X(Sigma122613488, "FEEDINDEX", "FCR($m)"),
    X(Sigma122613968, "FEEDINDEX", "FVLSTDCR($m)"),
    X(Sigma122615024, "comps", "Z($m)"),
    X(Sigma122616208, "FEEDINDEX", "ZR($m)"),
    X(Sigma122616688, "comps", "ZM($m)"),
    X(Sigma122617328, "FEEDINDEX", "ZMR($m)"),
    X(Sigma122617808, "FEEDINDEX1", "ZVLSTD($m)"),
    X(Sigma122619280, "FEEDINDEX", "ZVLSTDR($m)"),
    X(Sigma122620176, "FEEDINDEX", "FCR($m)"),
    X(Sigma122620496, "comps", "FC($m)"),
    NONE(Sigma122621488, "comps", "FCN($m)"),
    X(Sigma122623376, "FEEDINDEX", "FMCR($m)"),
    X(Sigma122623664, "comps", "FMC($m)"),
    NONE(Sigma122624496, "comps", "FMCN($m)"),
    X(Sigma122625264, "FEEDINDEX1", "FVLSTDC($m)"),
    NONE(Sigma123064144, "SEGMENTS", "SFLOWC($m)"),
    X(Sigma123065168, "SEGMENTS", "SFLOWC($m)"),
    NONE(Sigma123066960, "SITES", "IN_F.POLSITE($m,SZMOM)"),
    X(Sigma123068368, "SITES", "IN_F.POLSITESEG($x,$m,SSFLOW)"),
    NONE(Sigma123069008, "SITES", "IN_F.POLSITE($m,SSMOM)"),
    NONE(Sigma123076464, "SEGMENTS", "IN_F.POLSEG($m,SFLOW)"),
    X(Sigma123076688, "SEGMENTS", "IN_F.POLSEG($m,SFLOW)"),
    NONE(Sigma123077584, "SEGMENTS", "IN_F.POLSEG($m,SFLOW)"),
    NONE(Sigma123078288, "SEGMENTS", "IN_F.POLSEG($m,SFLOW)"),
    NONE(Sigma123079472, "SEGMENTS", "IN_F.POLSEG($m,LSFLOW)"),
    NONE(Sigma123079824, "SEGMENTS", "IN_F.POLSEG($m,LEFLOW)"),
    NONE(Sigma123079920, "SEGMENTS", "IN_F.POLSEG($m,SFLOW)"),
    X(Sigma123080368, "SEGMENTS", "IN_F.POLSEG($m,LSFLOW)"),
    NONE(Sigma123080912, "SEGMENTS", "IN_F.POLSEG($m,LEFLOW)"),
    X(Sigma123081168, "SEGMENTS", "IN_F.POLSEG($m,LEFLOW)"),
    NONE(Sigma123081552, "SEGMENTS", "IN_F.POLSEG($m,LSFLOW)"),
    NONE(Sigma123082416, "SEGMENTS", "IN_F.POLSEG($m,SFLOW)"),
    X(Sigma123083728, "SEGMENTS", "IN_F.POLSEG($m,SFLOW)"),
    J(Sigma123084624, "SEGMENTS", "IN_F.POLSITESEG($m,$j,SSFLOW)"),
    J(Sigma123085424, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,SSFLOW)"),
    J(Sigma123085488, "SEGMENTS", "IN_F.POLSITESEG($m,$j,SSFLOW)"),
    JY(Sigma123086128, "SEGMENTS", "IN_F.POLSITESEG($m,$j,SSFLOW)"),
    J(Sigma123086288, "SEGMENTS", "IN_F.POLSITESEG($m,$j,SSFLOW)"),
    J(Sigma123087408, "SEGMENTS", "IN_F.POLSITESEG($m,$j,SSFLOW)"),
    J(Sigma123087440, "SEGMENTS", "IN_F.POLSITESEG($m,$j,SSFLOW)"),
    J(Sigma123088432, "SEGMENTS", "IN_F.POLSITESEG($m,$j,LSSFLOW)"),
    J(Sigma123088720, "SEGMENTS", "IN_F.POLSITESEG($m,$j,LSEFLOW)"),
    J(Sigma123089136, "SEGMENTS", "IN_F.POLSITESEG($m,$j,SSFLOW)"),
    JY(Sigma123089776, "SEGMENTS", "IN_F.POLSITESEG($m,$j,LSSFLOW)"),
    J(Sigma123089872, "SEGMENTS", "IN_F.POLSITESEG($m,$j,LSEFLOW)"),
    JY(Sigma123090416, "SEGMENTS", "IN_F.POLSITESEG($m,$j,LSEFLOW)"),
    J(Sigma123090544, "SEGMENTS", "IN_F.POLSITESEG($m,$j,LSSFLOW)"),
    J(Sigma123091536, "SEGMENTS", "IN_F.POLSITESEG($m,$j,ASSFLOW)"),
    J(Sigma123091664, "SEGMENTS", "IN_F.POLSITESEG($m,$j,ASEFLOW)"),
    J(Sigma123091888, "SEGMENTS", "IN_F.POLSITESEG($m,$j,ASEFLOW)"),
    JY(Sigma123092304, "SEGMENTS", "IN_F.POLSITESEG($m,$j,ASSFLOW)"),
    J(Sigma123092656, "SEGMENTS", "IN_F.POLSITESEG($m,$j,DSSFLOW)"),
    J(Sigma123093136, "SEGMENTS", "IN_F.POLSITESEG($m,$j,ASSFLOW)"),
    JY(Sigma123093360, "SEGMENTS", "IN_F.POLSITESEG($m,$j,ASEFLOW)"),
    J(Sigma123093456, "SEGMENTS", "IN_F.POLSITESEG($m,$j,DSEFLOW)"),
    JY(Sigma123093520, "SEGMENTS", "IN_F.POLSITESEG($m,$j,DSSFLOW)"),
    J(Sigma123093968, "SEGMENTS", "IN_F.POLSITESEG($m,$j,DSEFLOW)"),
    JY(Sigma123094736, "SEGMENTS", "IN_F.POLSITESEG($m,$j,DSEFLOW)"),
    J(Sigma123094960, "SEGMENTS", "IN_F.POLSITESEG($m,$j,DSSFLOW)"),
    X(Sigma123095568, "SITES", "LSEFLOW($x,$m)"),
    X(Sigma123095664, "SITES", "LSSFLOW($x,$m)"),
    X(Sigma123095760, "SITES", "IN_F.POLSITESEG($x,$m,LSSFLOW)"),
    X(Sigma123096112, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,LSSFLOW)"),
    X(Sigma123096208, "SITES", "IN_F.POLSITESEG($x,$m,LSEFLOW)"),
    NONE(Sigma123096560, "SEGMENTS", "LSFLOW($m)"),
    NONE(Sigma123096656, "SEGMENTS", "LEFLOW($m)"),
    X(Sigma123096816, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,LSEFLOW)"),
    NONE(Sigma123097392, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,LSSFLOW)"),
    NONE(Sigma123097488, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,LSEFLOW)"),
    NONE(Sigma123097616, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,LSEFLOW)"),
    NONE(Sigma123098288, "SITES", "IN_F.POLSITE($m,SZMOM)"),
    NONE(Sigma123100944, "SEGMENTS", "SFLOW($m)"),
    NONE(Sigma123104976, "SEGMENTS", "LEFLOW($m)"),
    NONE(Sigma123105232, "SEGMENTS", "LSFLOW($m)"),
    NONE(Sigma123106416, "SITES", "SZMOM($m)"),
    J(Sigma123106864, "SEGMENTS", "SSFLOW($m,$j)"),
    X(Sigma123107472, "SITES", "SSFLOW($x,$m)"),
    NONE(Sigma123107568, "SITES", "SFMOM($m)"),
    NONE(Sigma123108304, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,SSFLOW)"),
    NONE(Sigma123108400, "SITES", "IN_F.POLSITE($m,SZMOM)"),
    X(Sigma123108944, "SITES", "IN_F.POLSITESEG($x,$m,SSFLOW)"),
    X(Sigma123109040, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,SSFLOW)"),
    NONE(Sigma123110256, "SITES", "SSMOM($m)"),
    NONE(Sigma123110736, "SITES", "IN_F.POLSITE($m,SSMOM)"),
    NONE(Sigma123111472, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,SSFLOW)"),
    NONE(Sigma123112144, "SITES", "STMOM($m)"),
    NONE(Sigma123112528, "SITES", "IN_F.POLSITE($m,STMOM)"),
    NONE(Sigma123113136, "SITES", "IN_F.POLSITE($m,SSMOM)"),
    NONE(Sigma123113936, "SITES", "SLCB($m)"),
    NONE(Sigma123114064, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,SSFLOW)"),
    NONE(Sigma123114448, "SITES", "IN_F.POLSITE($m,SLCB)"),
    NONE(Sigma123115152, "SITES", "SSCB($m)"),
    NONE(Sigma123115664, "SITES", "IN_F.POLSITE($m,SSCB)"),
    NONE(Sigma123115824, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,SSFLOW)"),
    NONE(Sigma123116240, "SITES", "IN_F.POLSITE($m,SATFLOW)"),
    NONE(Sigma123116496, "SEGMENTS,SITES", "IN_F.POLSITESEG($m,$i,SSFLOW)"),
    NONE(Sigma123116528, "SITES", "SATFLOW($m)"),
    NONE(Sigma123117584, "SITES", "LSSMOM($m)"),
    J(Sigma123119280, "SEGMENTS", "LSSFLOW($m,$j)"),
    J(Sigma123119440, "SEGMENTS", "LSEFLOW($m,$j)"),
    J(Sigma123121360, "SEGMENTS", "ASSFLOW($m,$j)"),
    J(Sigma123122000, "SEGMENTS", "ASEFLOW($m,$j)"),
    J(Sigma123123632, "SEGMENTS", "DSEFLOW($m,$j)"),
    J(Sigma123123728, "SEGMENTS", "DSSFLOW($m,$j)"),
    J(Sigma123145592, "SEGMENTS", "MWSEGS($m)*SSFRAC($m,$j)"),
    NONE(Sigma123151072, "SEGMENTS", "MWSEGS($m)*SFRAC($m)"),
    J(Sigma123159472, "SEGMENTS", "MWSEGS($m)*SSFRAC($m,$j)"),
    NONE(Sigma123164632, "SEGMENTS", "LSFRAC($m)*MWSEGS($m)"),
    NONE(Sigma123165792, "SEGMENTS", "MWSEGS($m)*SFRAC($m)"),
    J(Sigma123172272, "SEGMENTS", "LSSFRAC($m,$j)*MWSEGS($m)"),
    J(Sigma123172912, "SEGMENTS", "ASSFRAC($m,$j)*MWSEGS($m)"),
    J(Sigma123174312, "SEGMENTS", "DSSFRAC($m,$j)*MWSEGS($m)"),
    NONE(Sigma123216280, "SITES", "IN_F.POLSITE($m,SZMOM)"),
    X(Sigma123216600, "SITES", "IN_F.POLSITESEG($x,$m,SSFLOW)"),
    NONE(Sigma123216952, "SITES", "IN_F.POLSITE($m,SSMOM)"),
};
// clang-format on

const char* kAllPolymerAttributes =
    R"(ZMOM"SFLOW"SMOM"TMOM"LCB"SCB"FRAGFLOW"HTHFLOW"LSFLOW"LEFLOW"CIS-FLOW"TRANSFLO"TDBFLOW"XFLOW"LSMOM")"
    R"(SZMOM"SSFLOW"SSMOM"STMOM"SLCB"SSCB"LSSFLOW"LSEFLOW"LSSMOM"SATFLOW"LSTMOM"ASSFLOW"ASEFLOW"ASSMOM")"
    R"(ASTMOM"DSSFLOW"DSEFLOW"DSSMOM"DSTMOM")";

// Replaces each occurrence of from with to, restarting the search just past each inserted text so
// inserted text is never scanned again; for example Replace("A($m,$m)", "$m", "STY") gives
// "A(STY,STY)".
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

class PolymerStreamSetFunctions : public zq::test::HostTest {
 protected:
  // The options go on the flowsheet's default list before the factory makes the stream; then the
  // stream's sets are driven, and only then is every real variable numbered.
  void SetUp() override {
    HostTest::SetUp();
    // A polymer of two segments over two sites with every attribute selected.
    ZQ_ComponentListOptionArray& options = zq::host::Flowsheet::Current().DefaultList().OptionArray();
    options("Segments").Set(ZQ_StrSetValue(R"(STY"BUT")"));
    options("SITES").SetInteger(2);
    options("POLY-ATT").Set(ZQ_StrSetValue(kAllPolymerAttributes));
    stream = POLYMERSTREAMFactory();
    Drive(*stream, [](Polymer& s) {
      Text(s, "POLYMER_IN_STREAM", "Yes");
      // FEEDINDEX holds a member the component list does not, in an order of its own; the assay and the
      // blends are named by its members, as a petroleum feed has them.
      User(s, "FEEDINDEX", ZQ_StrSetValue(R"(C"OIL"A")"));
      // FEEDINDEX1 holds B alone, so each FEEDINDEX1 row sums over a single member.
      User(s, "FEEDINDEX1", ZQ_StrSetValue(R"(B")"));
      User(s, "ASSAYNAMES", ZQ_StrSetValue(R"(OIL")"));
      User(s, "BLENDNAMES", ZQ_StrSetValue(R"(OIL"C")"));
      // The inlet knows one segment only: the attribute terms of the other have no element.
      User(s, "IN_F.SEGMENTS", ZQ_StrSetValue(R"(STY")"));
    });
    // Every real variable the stream holds, in its arrays, its ports and its assays and blends, gets a value
    // of its own.
    int k = 0;
    // k starts at zero and is raised before each use, so the first real gets 1.0625, the second
    // 1.125, and so on; no value is ever zero, so quotient terms never divide by zero, and steps
    // of 1/16 are exact in binary.
    Number(*stream, k);
  }
  void TearDown() override {
    // The stream is released before the host's own teardown runs.
    stream->Release();
    HostTest::TearDown();
  }

  // Walks a property tree depth first: a real variable takes the next value, a matrix recurses
  // into each element and a container into each property; the three casts are tried one after
  // another, so a property that is more than one of these is handled as each.
  static void Number(ZQ_Containable& property, int& k) {
    if (auto* variable = dynamic_cast<ZQ_REALVARIABLE*>(&property))
      variable->SetCurrentValue(1.0 + 0.0625 * ++k);
    if (auto* array = dynamic_cast<ZQ_Matrix*>(&property))
      for (int i = 0; i < array->ElementCount(); ++i) Number(*array->ElementAt(i), k);
    if (auto* container = dynamic_cast<ZQ_Container*>(&property))
      for (ZQ_Containable* p : container->Properties()) Number(*p, k);
  }

  // Resolves a path such as "IN_F.POLSEG(STY,SFLOW)" through the host; returns null when nothing
  // is at the path or what is there is not a variable or parameter.
  ZQ_VarParamProp* Element(const std::string& path) {
    return dynamic_cast<ZQ_VarParamProp*>(zq::host::FindPath(*stream, path));
  }
  // The members of a set as paths write them.
  std::vector<std::string> Members(const std::string& name, const std::string& x) {
    ZQ_SetValue set;
    // "comps" and "IN_F" take the component lists of the stream and of its inlet; "{x}&FEEDINDEX"
    // is matched before the general split on & and gives x alone when FEEDINDEX holds it, else the
    // empty set; any other name is looked up as a set property of the stream.
    if (name == "comps")
      set = (*stream->ComponentList()).v();
    else if (name == "IN_F")
      set = (*stream->IN_F.ComponentList()).v();
    else if (name == "{x}&FEEDINDEX")
      set = StringInSet(x.c_str(), stream->FEEDINDEX.v()) != 0 ? ZQ_StrSetValue((x + "\"").c_str())
                                                               : ZQ_SetValue();
    else if (const std::size_t amp = name.find('&'); amp != std::string::npos) {
      // An intersection keeps the left set's members in the left set's order and drops those the
      // right set lacks, so "FEEDINDEX&comps" gives the FEEDINDEX members that are components, in
      // FEEDINDEX order; each half is resolved recursively.
      std::vector<std::string> both;
      const std::vector<std::string> second = Members(name.substr(amp + 1), x);
      for (const std::string& m : Members(name.substr(0, amp), x))
        if (std::find(second.begin(), second.end(), m) != second.end()) both.push_back(m);
      return both;
    } else
      set = dynamic_cast<ZQ_Set*>(stream->FindProperty(name.c_str()))->v();
    // SITES holds integers, so its members become digits such as "1" and "2", the form that paths
    // and $i use.
    std::vector<std::string> members;
    for (int i = 0; i < set.SetSize(); ++i)
      members.push_back(name == "SITES" ? std::to_string(set.Integer(i)) : set.String(i));
    return members;
  }
  // One term at the members given; false when an element it reads is missing.
  bool Term(const std::string& term, const std::string& m, const std::string& i, const std::string& x, int j,
            double& value) {
    // Only the first * or / splits the term, so a term is one path or a product or quotient of
    // two; "ZN($m)*VLSTDC($m)" splits into ZN($m) and VLSTDC($m).
    const std::size_t op = term.find_first_of("*/");
    auto read = [&](std::string path, double& v) {
      // Placeholders are replaced in the order $m, $i, $x, $j; with m = STY, i = 2 and j = 1,
      // "IN_F.POLSITESEG($m,$i,SSFLOW)" becomes "IN_F.POLSITESEG(STY,2,SSFLOW)".
      path = Replace(Replace(Replace(Replace(path, "$m", m), "$i", i), "$x", x), "$j", std::to_string(j));
      ZQ_VarParamProp* e = Element(path);
      if (e != nullptr) v = e->Real();
      return e != nullptr;
    };
    double first = 0.0, second = 0.0;
    // A missing first element rejects the whole term before the second is read; with no operator,
    // substr up to npos is the whole term.
    if (!read(term.substr(0, op), first)) return false;
    if (op == std::string::npos) {
      value = first;
      return true;
    }
    // The second factor must exist too, or the whole term counts as missing.
    if (!read(term.substr(op + 1), second)) return false;
    value = term[op] == '*' ? first * second : first / second;
    return true;
  }
  // The row's sum, from its description: a term with a missing element is left out.
  double Expected(const Row& row, const std::string& x, int j) {
    const std::string set = row.set;
    // Only "SEGMENTS,SITES" loops twice, with segments outside and sites inside as $i; every other
    // set runs once per member with $i empty.
    const bool twoLoops = set == "SEGMENTS,SITES";
    double sum = 0.0, term = 0.0;
    // With segments STY and BUT over sites 1 and 2, the double loop tries four terms; the inlet
    // has no BUT elements, so an IN_F term adds only STY at sites 1 and 2.
    for (const std::string& m : Members(twoLoops ? "SEGMENTS" : set, x))
      for (const std::string& i : twoLoops ? Members("SITES", x) : std::vector<std::string>{""})
        if (Term(row.term, m, i, x, j, term)) sum += term;
    return sum;
  }

  // Owned by the fixture: made in SetUp and released in TearDown.
  Polymer* stream = nullptr;
};

// An iterator standing on `member`.
ZQ_StringSetIter On(const char* member) {
  // Builds a set holding only member and calls Next once, so the iterator stands on member.
  ZQ_StringSetIter it(ZQ_StrSetValue((std::string(member) + "\"").c_str()));
  it.Next();
  return it;
}
// The site version: an integer set holding only that site, advanced once onto it.
ZQ_IntegerSetIter On(int member) {
  ZQ_IntegerSetIter it{ZQ_SetValue(member)};
  it.Next();
  return it;
}

// Each row is called at four texts and two sites, eight comparisons per row; A and C are in
// FEEDINDEX while STY and BUT are not, so the {x}&FEEDINDEX rows are checked both with a member
// and with an empty set.
TEST_F(PolymerStreamSetFunctions, EverySumIsItsRowsSetAndTerm) {
  // Fixes the table's size, so adding or dropping a row fails here first.
  ASSERT_EQ(kSums.size(), 155u);
  ASSERT_EQ(stream->SITES.v().SetSize(), 2);
  // Checks the setup the expected sums rely on: two sites, and seven site-segment attributes at
  // the inlet.
  ASSERT_EQ(stream->IN_F.SITESEGATTS.v().SetSize(), 7);
  // Most terms have their elements; the inlet's terms of the second segment do not.
  ASSERT_NE(Element("IN_F.POLSITESEG(STY,2,LSEFLOW)"), nullptr);
  ASSERT_NE(Element("ASSFRAC(BUT,2)"), nullptr);
  // Because this element is absent, Expected must drop such terms rather than fail.
  ASSERT_EQ(Element("IN_F.POLSEG(BUT,SFLOW)"), nullptr);
  for (const Row& row : kSums)
    for (const char* x : {"A", "C", "STY", "BUT"})
      for (int j : {1, 2}) {
        ZQ_StringSetIter xs = On(x);
        ZQ_IntegerSetIter js = On(j);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so a sum added up in a different
        // order still passes.
        EXPECT_DOUBLE_EQ(row.call(*stream, xs, js), Expected(row, x, j))
            << row.name << " at " << x << ", " << j;
      }
}

TEST_F(PolymerStreamSetFunctions, SumsOverAnEmptySetAreZero) {
  // Empties the segments, the sites and the assay names; every row summing over one of them must
  // then return exactly 0.0.
  stream->SEGMENTS.SetUserValue(ZQ_SetValue());
  stream->SITES.SetUserValue(ZQ_SetValue());
  stream->ASSAYNAMES.SetUserValue(ZQ_SetValue());
  ZQ_StringSetIter x = On("A");
  ZQ_IntegerSetIter j = On(1);
  for (const Row& row : kSums) {
    const std::string set = row.set;
    // The find matches both "SEGMENTS" and "SEGMENTS,SITES"; rows over sets that were not emptied,
    // such as comps or BLENDNAMES, are skipped.
    if (set.find("SEGMENTS") != std::string::npos || set == "SITES" || set == "ASSAYNAMES") {
      EXPECT_EQ(row.call(*stream, x, j), 0.0) << row.name;
    }
  }
}

// A member that does not read its iterator gives the same sum wherever the iterator stands, also past its
// last member.
TEST_F(PolymerStreamSetFunctions, AnUnreadIteratorChangesNothing) {
  // Sigma122578864 uses $i but not $j; its value at site 1 is kept and compared after stepping to
  // site 2 and then past the end.
  ZQ_IntegerSetIter sites(stream->SITES.v());
  sites.Next();
  const double first = stream->Sigma122578864(sites);
  sites.Next();
  EXPECT_EQ(stream->Sigma122578864(sites), first);
  sites.Next();
  EXPECT_EQ(stream->Sigma122578864(sites), first);
  // Two rows with the same set and term must agree exactly.
  EXPECT_EQ(stream->Sigma123076464(), stream->Sigma123077584());
}

// The union of the points lives once for every stream and is emptied by each call.
TEST_F(PolymerStreamSetFunctions, UnionOfThePointsIsSharedAndRebuiltOnEachCall) {
  // A second stream with the distribution on, so the shared result can be filled by one stream and
  // emptied by the other.
  Instance other(POLYMERSTREAMFactory());
  Drive(*other, [](Polymer& s) {
    Text(s, "DISTRIBUTION", "on");
    Text(s, "POLYMER_IN_STREAM", "yes");
  });
  ZQ_SetValue& points = other->UnionFn115551664();
  EXPECT_EQ(points.SetSize(), 89);
  EXPECT_EQ(points.Integer(0), 1);
  // A stream without polymer samples nothing: its call empties the very same result.
  stream->POLYMER_IN_STREAM.SetUserValue(WJValue("No"));
  // Equal addresses show that both streams return one shared object, not equal copies.
  EXPECT_EQ(&stream->UnionFn115551664(), &points);
  EXPECT_EQ(points.SetSize(), 0);
  // Calling other again rebuilds the 89 points in the same object.
  EXPECT_EQ(other->UnionFn115551664().SetSize(), 89);
  // No points asked for, or no distribution: empty.
  User(*other, "NPTSMWD", WJValue(0));
  EXPECT_EQ(other->UnionFn115551664().SetSize(), 0);
  // Setting the count back to 100 brings back the 89 points.
  User(*other, "NPTSMWD", WJValue(100));
  EXPECT_EQ(other->UnionFn115551664().SetSize(), 89);
  Text(*other, "DISTRIBUTION", "Off");
  EXPECT_EQ(other->UnionFn115551664().SetSize(), 0);
}

}  // namespace
