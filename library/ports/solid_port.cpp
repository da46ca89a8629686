/*
 * Describes the solid port to the framework in four passes: Members registers each variable and
 * set, Dims lays every array over its sets, InternalSets fills the sets that follow the component
 * list, and Statements gives values and bounds. The fifteen attribute and analysis arrays are not
 * written out one by one. The two tables below give each array's member pointer, name,
 * internal-set names and statement numbers, and each pass walks both tables in the same order.
 * Statements reads the distribution from component-list options whose names are built from the
 * substream and distribution names.
 */
#include "library/ports/solid_port.h"

#include <cstdint>
#include <iterator>

#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/value_conversion.h"
#include "library/ports/psd_intervals.h"
#include "library/ports/solid_attributes.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_SOLIDPORT, Port, SOLIDPORT)

namespace {

// The user-attribute arrays: each array's name is also its description and the component-list option
// naming its components; the number is its set's statement.
struct AttributeRow {
  // Pointer to the member, applied to the port with ->* so that one row serves every port object.
  ZQ_SOLIDPORT::AttributeArray ZQ_SOLIDPORT::*member;
  // Used three ways: as the array's registered name, as its description, and as the component-list
  // option whose components form SET1.
  const char* name;
  // Registered name of the array's first internal set, spelled by the macro below.
  const char* set1;
  // Statement number under which InternalSets assigns SET1.
  int set1Statement;
};
// For example ZQ_ATTRIBUTE(CAUSR1, 1) gives {&ZQ_SOLIDPORT::CAUSR1, "CAUSR1", "ZQ_CAUSR1_SET1",
// 1}.
#define ZQ_ATTRIBUTE(Name, Statement) \
  { &ZQ_SOLIDPORT::Name, #Name, "ZQ_" #Name "_SET1", Statement }
// Statement numbers run 1 to 11 here and 12 to 19 in the analyses, apart from the 20 to 30 that
// Statements uses.
constexpr AttributeRow kAttributes[] = {
    ZQ_ATTRIBUTE(CAUSR1, 1), ZQ_ATTRIBUTE(CAUSR2, 2),  ZQ_ATTRIBUTE(CAUSR3, 3),    ZQ_ATTRIBUTE(CAUSR4, 4),
    ZQ_ATTRIBUTE(CAUSR5, 5), ZQ_ATTRIBUTE(CAUSRA, 6),  ZQ_ATTRIBUTE(CAUSRB, 7),    ZQ_ATTRIBUTE(CAUSRC, 8),
    ZQ_ATTRIBUTE(CAUSRD, 9), ZQ_ATTRIBUTE(CAUSRE, 10), ZQ_ATTRIBUTE(CACLASS0, 11),
};
#undef ZQ_ATTRIBUTE

// The analysis arrays, likewise, with the elements of each analysis.
struct AnalysisRow {
  ZQ_SOLIDPORT::AnalysisArray ZQ_SOLIDPORT::*member;
  const char* name;
  const char* set1;
  const char* set2;
  // Statement for SET1, the component subset; the next one is for SET2, the fixed element list.
  int set1Statement;
  int set2Statement;
  // Set literal that becomes SET2, one of the constants of solid_attributes.h.
  const char* elements;
};
// ZQ_ANALYSIS(PROXANAL, 12, 13, ...) names its sets ZQ_PROXANAL_SET1 and ZQ_PROXANAL_SET2.
#define ZQ_ANALYSIS(Name, Statement1, Statement2, Elements) \
  { &ZQ_SOLIDPORT::Name, #Name, "ZQ_" #Name "_SET1", "ZQ_" #Name "_SET2", Statement1, Statement2, Elements }
constexpr AnalysisRow kAnalyses[] = {
    ZQ_ANALYSIS(PROXANAL, 12, 13, zq::solids::kProximateAnalysis),
    ZQ_ANALYSIS(ULTANAL, 14, 15, zq::solids::kUltimateAnalysis),
    ZQ_ANALYSIS(SULFANAL, 16, 17, zq::solids::kSulfurAnalysis),
    ZQ_ANALYSIS(GENANAL, 18, 19, zq::solids::kGeneralAnalysis),
};
#undef ZQ_ANALYSIS

// Eleven attribute arrays with one set each and four analyses with two sets each give fifteen
// arrays and 11 + 8 = 19 sets. Adding or removing a row means changing these counts.
static_assert(std::size(kAttributes) == 11 && std::size(kAnalyses) == 4, "fifteen arrays, nineteen sets");

// The components of the list that the option `name` names.
ZQ_StrSetValue AttributeSubset(ZQ_ComponentList& list, const char* name) {
  // The option's value is copied into a string set and then combined with the list's own
  // components by *=, so SET1 holds only names the component list has.
  ZQ_StrSetValue subset(list.OptionArray()(name).v());
  subset *= list.v();
  return subset;
}

// An option's value, copied so that the conversions may read it.
ZQ_SetValue OptionValue(ZQ_ComponentList& list, const char* name) { return list.OptionArray()(name).v(); }

}  // namespace

// INTERVALS and INTERVALS1 are registered without a description. Each table row registers its
// internal sets before its values array, in the row order that Dims and InternalSets also follow.
void ZQ_SOLIDPORT::Members(zq::Registrar& r) {
  r.add(SUBSTREAMTYPE, "SUBSTREAMTYPE", "Substream type");
  r.add(SUBSTREAMNAME, "SUBSTREAMNAME", "Substream Name");
  r.add(FM, "FM", "Mass flow rate for SubstreamType=NC");
  r.add(ZM, "ZM", "Mass fractions for SubstreamType=NC");
  r.add(VM, "VM", "Mass specific volume for SubstreamType=NC");
  r.add(HM, "HM", "Mass specific enthalpy for SubstreamType=NC");
  r.add(PSDNAME, "PSDNAME", "Name of the PSD");
  r.add(NINTERVALS, "NINTERVALS", "Number of PSD intervals");
  r.add(INTERVALS, "INTERVALS");
  r.add(INTERVALS1, "INTERVALS1");
  r.add(SIZES, "SIZES", "PSD size range");
  r.add(PSDZW, "PSDZW", "PSD weight fractions");
  r.add(CAUSRELEMENTS, "CAUSRELEMENTS", "Names of Comp. Attr. Elements");
  for (const AttributeRow& row : kAttributes) {
    AttributeArray& a = this->*row.member;
    r.internalSet(a.SET1, row.set1);
    r.add(a.values, row.name, row.name);
  }
  for (const AnalysisRow& row : kAnalyses) {
    AnalysisArray& a = this->*row.member;
    r.internalSet(a.SET1, row.set1);
    r.internalSet(a.SET2, row.set2);
    r.add(a.values, row.name, row.name);
  }
}

// SIZES lies over INTERVALS1 and PSDZW over INTERVALS, so there is one more size than there are
// weight fractions. Attribute arrays take CAUSRELEMENTS as their second set; analyses take their
// own SET2.
void ZQ_SOLIDPORT::Dims(zq::Dimensions& d) {
  d.over(ZM, *ComponentList());
  d.over(SIZES, INTERVALS1);
  d.over(PSDZW, INTERVALS);
  for (const AttributeRow& row : kAttributes) {
    AttributeArray& a = this->*row.member;
    d.over(a.values, a.SET1, CAUSRELEMENTS);
  }
  for (const AnalysisRow& row : kAnalyses) {
    AnalysisArray& a = this->*row.member;
    d.over(a.values, a.SET1, a.SET2);
  }
}

// Every SET1 follows the component-list option named after its array, and every SET2 is fixed by
// its literal. CAUSRELEMENTS is not set here but in Statements.
void ZQ_SOLIDPORT::InternalSets(zq::InternalSets& s) {
  ZQ_ComponentList& list = *ComponentList();
  for (const AttributeRow& row : kAttributes)
    s.set(row.set1Statement, (this->*row.member).SET1, AttributeSubset(list, row.name));
  for (const AnalysisRow& row : kAnalyses) {
    AnalysisArray& a = this->*row.member;
    s.set(row.set1Statement, a.SET1, AttributeSubset(list, row.name));
    s.set(row.set2Statement, a.SET2, ZQ_StrSetValue(row.elements));
  }
}

void ZQ_SOLIDPORT::Statements(zq::Statements& s) {
  ZQ_ComponentList& list = *ComponentList();
  // The substream name may take only the values listed by the list's SUBSTREAM-NAMES option.
  s.valid(20, SUBSTREAMNAME, OptionValue(list, "SUBSTREAM-NAMES"));
  // Every component starts with an equal mass fraction: with four components each gets 1.0 / 4 =
  // 0.25.
  for (ZQ_StringSetIter c(list.v()); c.Next();) s.value(21, ZM.find(c.v()), 1.0 / SizeOfSet(list.v()));

  // The distribution is named after the substream, and its intervals and sizes after the distribution.
  ZQ_SetValue psdName = OptionValue(list, ZQ_Concat(SUBSTREAMNAME.v(), "_PSDNAME"));
  // For a substream named S, the distribution name comes from the option S_PSDNAME.
  s.value(22, PSDNAME, ValueToText(&psdName));
  // Zero intervals stand unless a distribution is named. In that case statement 24 reads the count
  // from the option <PSDNAME>_INTERVALS.
  s.value(23, NINTERVALS, 0);
  if (!TextIs(PSDNAME.v(), "")) {
    ZQ_SetValue intervals = OptionValue(list, ZQ_Concat(PSDNAME.v(), "_INTERVALS"));
    s.value(24, NINTERVALS, ValueToInteger(&intervals));
  }
  s.value(25, INTERVALS, ZQ_IntSetValue(1, NINTERVALS.v()));
  // One size per interval boundary: one more than there are intervals.
  s.value(26, INTERVALS1, ZQ_IntSetValue(1, zq::ClampedCount(std::int64_t{NINTERVALS.v()} + 1)));
  // Every size is bounded below by 0 and, on the next line, above by 10, whether or not a value is
  // read for it.
  for (ZQ_LENGTHPARAMETER& size : zq::Elements(SIZES, INTERVALS1)) s.lower(27, size, 0);
  for (ZQ_LENGTHPARAMETER& size : zq::Elements(SIZES, INTERVALS1)) s.upper(28, size, 10);
  // Sizes are read only when a distribution is named. For a distribution P with 3 intervals,
  // INTERVALS1 is 1 to 4, and the options P_SIZEOFINTERVAL_1 to P_SIZEOFINTERVAL_4 are read.
  if (!TextIs(PSDNAME.v(), "")) {
    for (ZQ_IntegerSetIter i(INTERVALS1.v()); i.Next();) {
      WJValue number(IntegerToText(i.v()));
      ZQ_Concat prefix(PSDNAME.v(), "_SIZEOFINTERVAL_");
      ZQ_SetValue size = OptionValue(list, ZQ_Concat(prefix, number.AsText()));
      // The option's value is converted to a real and assigned to the size at index i.
      s.value(29, SIZES.find(i.v()), ValueToReal(&size));
    }
  }
  // The ten element names ELEM1 to ELEM10 form the second set of every attribute array.
  s.value(30, CAUSRELEMENTS, ZQ_StrSetValue(zq::solids::kUserAttributeElements));
}

ZQ_INSTANTIATE_ROW(ZQ_SOLIDPORT, ZQ_ARRAY_S)
