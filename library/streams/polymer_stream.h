// The polymer stream: a process stream from its inlet IN_F to its outlet OUT_P that also carries the
// polymer, catalyst and attribute description of its contents (segments, catalyst sites, moments,
// chain-length and branching measures). It holds one property submodel for its phase arrangement and a
// stream sensor like the material stream, with the same "Reconcile" script, but is a type of its own on
// the generic stream: forward submodels only, no electrolytes, no solid substreams.
#pragma once
#include <iterator>

#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/ports/material_ports.h"
#include "library/properties/flash2.h"
#include "library/properties/flash2w.h"
#include "library/properties/flash3.h"
#include "library/properties/liquid.h"
#include "library/properties/lwe.h"
#include "library/properties/vapor.h"
#include "library/streams/assay_blend.h"
#include "library/streams/stream_members.h"
#include "library/streams/stream_sensor.h"
#include "library/streams/submodel_rows.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

namespace zq::streams {

// The rows of the polymer stream's submodel arrays, in the order their sets are initialised.
enum PolymerSubmodelSet {
#define ZQ_PROPERTY_SUBMODEL(Array, ...) kPolymer##Array,
#define ZQ_SENSOR_SUBMODEL(Array, ...) kPolymer##Array,
#include "library/streams/polymer_submodels.def"
  kPolymerSubmodelSetCount
};
inline constexpr SubmodelRow kPolymerSubmodelRows[] = {
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, Phases, ...) \
  ZQ_SUBMODEL_PROPERTY_ROW(Statement, Phases, Forward, None)
#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, ...) ZQ_SUBMODEL_SENSOR_ROW(Statement)
#include "library/streams/polymer_submodels.def"
};
static_assert(std::size(kPolymerSubmodelRows) == kPolymerSubmodelSetCount);

}  // namespace zq::streams

class ZQ_POLYMERSTREAM : public zq::Generated<ZQ_POLYMERSTREAM, ZQ_GENERICSTREAM> {
 public:
  explicit ZQ_POLYMERSTREAM(bool complete = true);
  ~ZQ_POLYMERSTREAM() override;
  ZQ_POLYMERSTREAM& operator=(const ZQ_POLYMERSTREAM& other);
  static const char* ZQ_ContainerId();
  static const char16_t* StaticScript(const char16_t* name, int flag);
  static const char** const ScriptTable;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);
  // Groups 82 and 83: the polymer and catalyst attributes, and the moments of the submodel and sensor.
  void PolymerAttributeEquations(zq::EqnWalk& w);
  void PolymerMomentEquations(zq::EqnWalk& w);

  // Statements 130 to 232: polymer component options, attribute sets and scales, initial values and the
  // distribution points; 233 to 326: the ports' polymer sets, the attribute specifications and the polymer
  // options of the submodels and the sensor.
  void AttributeSets(zq::Statements& s);
  void AttributeSpecifications(zq::Statements& s);

  // Whether a submodel set's row holds, with the options read through `read` (v() when assigning; the
  // walker's reader when declaring equations).
  template <class Read>
  bool Holds(zq::streams::PolymerSubmodelSet set, Read&& read) {
    return zq::streams::RowHolds(*this, zq::streams::kPolymerSubmodelRows[set], read);
  }
  bool Holds(zq::streams::PolymerSubmodelSet set);

  // The generated set functions, reached only through the export table, and the union of the
  // distribution points (its result is shared by every polymer stream: copy it at once).
  double Sigma122286408(ZQ_StringSetIter& x);
  double Sigma122286768();
  double Sigma122287608(ZQ_StringSetIter& x);
  double Sigma122289208(ZQ_StringSetIter& x);
  double Sigma122289808(ZQ_StringSetIter& x);
  double Sigma122290328(ZQ_StringSetIter& x);
  double Sigma122291008(ZQ_StringSetIter& x);
  double Sigma122291288(ZQ_StringSetIter& x);
  double Sigma122291528(ZQ_StringSetIter& x);
  double Sigma122292168(ZQ_StringSetIter& x);
  double Sigma122292608(ZQ_StringSetIter& x);
  double Sigma122293208(ZQ_StringSetIter& x);
  double Sigma122293928(ZQ_StringSetIter& x);
  double Sigma122295368(ZQ_StringSetIter& x);
  double Sigma122295408(ZQ_StringSetIter& x);
  double Sigma122295848(ZQ_StringSetIter& x);
  double Sigma122296568(ZQ_StringSetIter& x);
  double Sigma122296928(ZQ_StringSetIter& x);
  double Sigma122297768(ZQ_StringSetIter& x);
  double Sigma122298568(ZQ_StringSetIter& x);
  double Sigma122299128(ZQ_StringSetIter& x);
  double Sigma122299688(ZQ_StringSetIter& x);
  double Sigma122300248(ZQ_StringSetIter& x);
  double Sigma122300288(ZQ_StringSetIter& x);
  double Sigma122302608(ZQ_StringSetIter& x);
  double Sigma122302648(ZQ_StringSetIter& x);
  double Sigma122302928(ZQ_StringSetIter& x);
  double Sigma122303168(ZQ_StringSetIter& x);
  double Sigma122304128(ZQ_StringSetIter& x);
  double Sigma122304688(ZQ_StringSetIter& x);
  double Sigma122305248(ZQ_StringSetIter& x);
  double Sigma122306288();
  double Sigma122307608(ZQ_StringSetIter& x);
  double Sigma122307768();
  double Sigma122317888();
  double Sigma122560048(ZQ_StringSetIter& x);
  double Sigma122561264();
  double Sigma122564432();
  double Sigma122577808(ZQ_IntegerSetIter& j);
  double Sigma122578864(ZQ_IntegerSetIter& j);
  double Sigma122613488(ZQ_StringSetIter& x);
  double Sigma122613968(ZQ_StringSetIter& x);
  double Sigma122615024(ZQ_StringSetIter& x);
  double Sigma122616208(ZQ_StringSetIter& x);
  double Sigma122616688(ZQ_StringSetIter& x);
  double Sigma122617328(ZQ_StringSetIter& x);
  double Sigma122617808(ZQ_StringSetIter& x);
  double Sigma122619280(ZQ_StringSetIter& x);
  double Sigma122620176(ZQ_StringSetIter& x);
  double Sigma122620496(ZQ_StringSetIter& x);
  double Sigma122621488();
  double Sigma122623376(ZQ_StringSetIter& x);
  double Sigma122623664(ZQ_StringSetIter& x);
  double Sigma122624496();
  double Sigma122625264(ZQ_StringSetIter& x);
  double Sigma123064144();
  double Sigma123065168(ZQ_StringSetIter& x);
  double Sigma123066960();
  double Sigma123068368(ZQ_StringSetIter& x);
  double Sigma123069008();
  double Sigma123076464();
  double Sigma123076688(ZQ_StringSetIter& x);
  double Sigma123077584();
  double Sigma123078288();
  double Sigma123079472();
  double Sigma123079824();
  double Sigma123079920();
  double Sigma123080368(ZQ_StringSetIter& x);
  double Sigma123080912();
  double Sigma123081168(ZQ_StringSetIter& x);
  double Sigma123081552();
  double Sigma123082416();
  double Sigma123083728(ZQ_StringSetIter& x);
  double Sigma123084624(ZQ_IntegerSetIter& j);
  double Sigma123085424(ZQ_IntegerSetIter& j);
  double Sigma123085488(ZQ_IntegerSetIter& j);
  double Sigma123086128(ZQ_IntegerSetIter& j, ZQ_StringSetIter& y);
  double Sigma123086288(ZQ_IntegerSetIter& j);
  double Sigma123087408(ZQ_IntegerSetIter& j);
  double Sigma123087440(ZQ_IntegerSetIter& j);
  double Sigma123088432(ZQ_IntegerSetIter& j);
  double Sigma123088720(ZQ_IntegerSetIter& j);
  double Sigma123089136(ZQ_IntegerSetIter& j);
  double Sigma123089776(ZQ_IntegerSetIter& j, ZQ_StringSetIter& y);
  double Sigma123089872(ZQ_IntegerSetIter& j);
  double Sigma123090416(ZQ_IntegerSetIter& j, ZQ_StringSetIter& y);
  double Sigma123090544(ZQ_IntegerSetIter& j);
  double Sigma123091536(ZQ_IntegerSetIter& j);
  double Sigma123091664(ZQ_IntegerSetIter& j);
  double Sigma123091888(ZQ_IntegerSetIter& j);
  double Sigma123092304(ZQ_IntegerSetIter& j, ZQ_StringSetIter& y);
  double Sigma123092656(ZQ_IntegerSetIter& j);
  double Sigma123093136(ZQ_IntegerSetIter& j);
  double Sigma123093360(ZQ_IntegerSetIter& j, ZQ_StringSetIter& y);
  double Sigma123093456(ZQ_IntegerSetIter& j);
  double Sigma123093520(ZQ_IntegerSetIter& j, ZQ_StringSetIter& y);
  double Sigma123093968(ZQ_IntegerSetIter& j);
  double Sigma123094736(ZQ_IntegerSetIter& j, ZQ_StringSetIter& y);
  double Sigma123094960(ZQ_IntegerSetIter& j);
  double Sigma123095568(ZQ_StringSetIter& x);
  double Sigma123095664(ZQ_StringSetIter& x);
  double Sigma123095760(ZQ_StringSetIter& x);
  double Sigma123096112(ZQ_StringSetIter& x);
  double Sigma123096208(ZQ_StringSetIter& x);
  double Sigma123096560();
  double Sigma123096656();
  double Sigma123096816(ZQ_StringSetIter& x);
  double Sigma123097392();
  double Sigma123097488();
  double Sigma123097616();
  double Sigma123098288();
  double Sigma123100944();
  double Sigma123104976();
  double Sigma123105232();
  double Sigma123106416();
  double Sigma123106864(ZQ_IntegerSetIter& j);
  double Sigma123107472(ZQ_StringSetIter& x);
  double Sigma123107568();
  double Sigma123108304();
  double Sigma123108400();
  double Sigma123108944(ZQ_StringSetIter& x);
  double Sigma123109040(ZQ_StringSetIter& x);
  double Sigma123110256();
  double Sigma123110736();
  double Sigma123111472();
  double Sigma123112144();
  double Sigma123112528();
  double Sigma123113136();
  double Sigma123113936();
  double Sigma123114064();
  double Sigma123114448();
  double Sigma123115152();
  double Sigma123115664();
  double Sigma123115824();
  double Sigma123116240();
  double Sigma123116496();
  double Sigma123116528();
  double Sigma123117584();
  double Sigma123119280(ZQ_IntegerSetIter& j);
  double Sigma123119440(ZQ_IntegerSetIter& j);
  double Sigma123121360(ZQ_IntegerSetIter& j);
  double Sigma123122000(ZQ_IntegerSetIter& j);
  double Sigma123123632(ZQ_IntegerSetIter& j);
  double Sigma123123728(ZQ_IntegerSetIter& j);
  double Sigma123145592(ZQ_IntegerSetIter& j);
  double Sigma123151072();
  double Sigma123159472(ZQ_IntegerSetIter& j);
  double Sigma123164632();
  double Sigma123165792();
  double Sigma123172272(ZQ_IntegerSetIter& j);
  double Sigma123172912(ZQ_IntegerSetIter& j);
  double Sigma123174312(ZQ_IntegerSetIter& j);
  double Sigma123216280();
  double Sigma123216600(ZQ_StringSetIter& x);
  double Sigma123216952();
  ZQ_SetValue& UnionFn115551664();
  // The points of its molecular-weight distribution the stream samples: NPTSMWD when DISTRIBUTION is "On",
  // the stream carries polymer and UPPER is above 0; none otherwise.
  int DistributionPoints();

  // Flowsheet globals, by name without regard to case.
#define ZQ_POLYMER_GLOBAL ZQ_STREAM_DECLARE_GLOBAL
#define ZQ_POLYMER_FREE_GLOBAL ZQ_STREAM_DECLARE_GLOBAL
#include "library/streams/polymer_globals.def"

  // The members shared with the material stream: ports, options and composition sets, flows, compositions,
  // state and phase variables.
  // The set the concentrations C and CM lie over.
  ZQ_STRINGSET& ConcentrationIndex() { return FEEDINDEX1; }
  ZQ_STREAM_TYPES(POLYMERSTREAM, ZQ_MATERIALPORTRP, )
#define ZQ_STREAM_PORT ZQ_STREAM_DECLARE_MEMBER
#define ZQ_STREAM_MEMBER ZQ_STREAM_DECLARE_MEMBER
#define ZQ_STREAM_ARRAY ZQ_STREAM_DECLARE_ARRAY
#include "library/streams/stream_members.def"

  // Property submodels, each array followed by the internal set that sizes it; assays, blends, sensor.
#define ZQ_PROPERTY_SUBMODEL(Array, Element, ...) ZQ_SUBMODEL_MEMBERS(Array, Element)
#include "library/streams/polymer_submodels.def"
  ZQ_ARRAY_S<ZQ_ASSAY, ZQ_ASSAY> ASSAYS;
  ZQ_ARRAY_S<ZQ_BLEND, ZQ_BLEND> BLENDS;
#define ZQ_SENSOR_SUBMODEL(Array, Element, ...) ZQ_SUBMODEL_MEMBERS(Array, Element)
#include "library/streams/polymer_submodels.def"

  // The polymer options, sets, attributes and moments, and the catalyst sites.
#define ZQ_POLYMER_MEMBER(Type, Name, ...) Type Name{true};
#define ZQ_POLYMER_INDEX_SET(Name, ...) ZQ_INTEGERSET Name;
#define ZQ_POLYMER_ARRAY(Index, Type, Name, ...) ZQ_ARRAY_##Index<Type, Type> Name;
#include "library/streams/polymer_members.def"

  // Distribution points of the molecular-weight distribution.
  ZQ_INTEGERSET RSET;
  ZQ_ARRAY_I<ZQ_INTEGERPARAMETER, ZQ_INTEGERPARAMETER> RARRAY;
  ZQ_INTEGERSET ZQ_RARRAY_SET1;
  ZQ_ARRAY_I<ZQ_POS_LARGE, ZQ_POS_LARGE> N;
};

namespace zq::streams {
#define ZQ_PROPERTY_SUBMODEL(Array, ...) ZQ_SUBMODEL_ACCESSOR(ZQ_POLYMERSTREAM, kPolymer##Array, Array)
#define ZQ_SENSOR_SUBMODEL(Array, ...) ZQ_SUBMODEL_ACCESSOR(ZQ_POLYMERSTREAM, kPolymer##Array, Array)
#include "library/streams/polymer_submodels.def"
}  // namespace zq::streams
