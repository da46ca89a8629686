// The material stream: a process stream carried from its inlet port IN_F to its outlet port OUT_P. By its
// options it holds one property submodel for its phase arrangement in forward flow and one for reverse
// flow, a stream sensor, and the assays and blends of a petroleum stream; it decides which flows and
// compositions are specified from its bases and its port connections, and hands its phase, flash and
// chemistry options down to the submodels it holds.
#pragma once
#include <iterator>

#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/ports/qx_port.h"
#include "library/ports/solid_attributes.h"
#include "library/properties/chemistry.h"
#include "library/properties/eflash.h"
#include "library/properties/flash2.h"
#include "library/properties/flash2w.h"
#include "library/properties/flash3.h"
#include "library/properties/liquid.h"
#include "library/properties/lwe.h"
#include "library/properties/solid.h"
#include "library/properties/vapor.h"
#include "library/streams/assay_blend.h"
#include "library/streams/stream_members.h"
#include "library/streams/stream_sensor.h"
#include "library/streams/submodel_rows.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

namespace zq::streams {

// The rows of the material stream's submodel arrays, in the order their sets are initialised.
enum SubmodelSet {
#define ZQ_PROPERTY_SUBMODEL(Array, ...) k##Array,
#define ZQ_SENSOR_SUBMODEL(Array, ...) k##Array,
#include "library/streams/material_submodels.def"
  kSubmodelSetCount
};
inline constexpr SubmodelRow kSubmodelRows[] = {
#define ZQ_PROPERTY_SUBMODEL(Array, Element, Statement, Phases, Side, Switch, ...) \
  ZQ_SUBMODEL_PROPERTY_ROW(Statement, Phases, Side, Switch)
#define ZQ_SENSOR_SUBMODEL(Array, Element, Statement, ...) ZQ_SUBMODEL_SENSOR_ROW(Statement)
#include "library/streams/material_submodels.def"
};
static_assert(std::size(kSubmodelRows) == kSubmodelSetCount);

}  // namespace zq::streams

class ZQ_MATERIALSTREAM : public zq::Generated<ZQ_MATERIALSTREAM, ZQ_GENERICSTREAM> {
 public:
  explicit ZQ_MATERIALSTREAM(bool complete = true);
  ~ZQ_MATERIALSTREAM() override;
  ZQ_MATERIALSTREAM& operator=(const ZQ_MATERIALSTREAM& other);
  static const char* ZQ_ContainerId();
  static const char16_t* StaticScript(const char16_t* name, int flag);
  static const char** const ScriptTable;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // Whether a submodel set's row holds, with the options read through `read` (v() when assigning; the
  // walker's reader when declaring equations). A global that cannot be reached holds for no row.
  template <class Read>
  bool Holds(zq::streams::SubmodelSet set, Read&& read) {
    return zq::streams::RowHolds(*this, zq::streams::kSubmodelRows[set], read);
  }
  bool Holds(zq::streams::SubmodelSet set);

  // The specifications and bounds with a mixed substream, and the solid substreams.
  void MixedSubstream(zq::Statements& s, bool inletConnected, bool outletConnected);
  void SolidSubstreams(zq::Statements& s, bool inletConnected);

  // The generated set functions, reached only through the export table.
  double Max121775536(ZQ_StringSetIter& outer, int k, double x);
  double Max121776496(ZQ_StringSetIter& outer, int k, double x);
  double Max121778016(ZQ_StringSetIter& outer, int k, double x);
  double Sigma121762296();
  double Sigma121763456();
  double Sigma121763736(ZQ_StringSetIter& outer);
  double Sigma121765056(ZQ_StringSetIter& outer);
  double Sigma121765696(ZQ_StringSetIter& outer);
  double Sigma121766856(ZQ_StringSetIter& outer);
  double Sigma121767656(ZQ_StringSetIter& outer);
  double Sigma121769536(ZQ_StringSetIter& outer);
  double Sigma121769816(ZQ_StringSetIter& outer);
  double Sigma121770336(ZQ_StringSetIter& outer);
  double Sigma121771176(ZQ_StringSetIter& outer);
  double Sigma121771776(ZQ_StringSetIter& outer);
  double Sigma121772976(ZQ_StringSetIter& outer);
  double Sigma121773256(ZQ_StringSetIter& outer);
  double Sigma121773776(ZQ_StringSetIter& outer);
  double Sigma121774736(ZQ_StringSetIter& outer);
  double Sigma121775576(ZQ_StringSetIter& outer);
  double Sigma121777176(ZQ_StringSetIter& outer);
  double Sigma121778136(ZQ_StringSetIter& outer);
  double Sigma121778776(ZQ_StringSetIter& outer);
  double Sigma121779816(ZQ_StringSetIter& outer);
  double Sigma121780416(ZQ_StringSetIter& outer);
  double Sigma121781016(ZQ_StringSetIter& outer);
  double Sigma121781696(ZQ_StringSetIter& outer);
  double Sigma121782976(ZQ_StringSetIter& outer);
  double Sigma121783256(ZQ_StringSetIter& outer);
  double Sigma121783376(ZQ_StringSetIter& outer);
  double Sigma121784816(ZQ_StringSetIter& outer);
  double Sigma121785056(ZQ_StringSetIter& outer);
  double Sigma121934112();
  double Sigma121944448(ZQ_StringSetIter& outer);
  double Sigma121946144(ZQ_StringSetIter& outer);
  double Sigma121948288(ZQ_StringSetIter& outer);
  double Sigma121949280(ZQ_StringSetIter& outer);
  double Sigma121949920(ZQ_StringSetIter& outer);
  double Sigma122120888(ZQ_StringSetIter& outer);
  double Sigma122122072();
  double Sigma122122904();
  double Sigma122123736(ZQ_StringSetIter& outer);
  double Sigma122124824();
  double Sigma122126104();
  double Sigma122127288(ZQ_StringSetIter& outer);
  double Sigma122127992();
  double Sigma122128280();
  double Sigma122130776();
  double Sigma122133240();
  double Sigma122140056(ZQ_StringSetIter& outer);
  double Sigma122140280(ZQ_StringSetIter& outer);
  double Sigma122141112(ZQ_StringSetIter& outer);
  double Sigma122321888(ZQ_StringSetIter& outer);
  double Sigma122322168(ZQ_StringSetIter& outer);
  double Sigma122322968(ZQ_StringSetIter& outer);
  double Sigma122323008(ZQ_StringSetIter& outer);
  double Sigma122323208(ZQ_StringSetIter& outer);
  double Sigma122324208(ZQ_StringSetIter& outer);
  double Sigma122324728(ZQ_StringSetIter& outer);
  double Sigma122325928(ZQ_StringSetIter& outer);
  double Sigma122326048(ZQ_StringSetIter& outer);
  double Sigma122326168(ZQ_StringSetIter& outer);
  double Sigma122328048(ZQ_StringSetIter& outer);
  double Sigma122328088(ZQ_StringSetIter& outer);
  double Sigma122328488(ZQ_StringSetIter& outer);
  double Sigma122329728(ZQ_StringSetIter& outer);
  double Sigma122330288();
  double Sigma122330608(ZQ_StringSetIter& outer);
  double Sigma122330928();
  double Sigma122332648(ZQ_StringSetIter& outer);
  double Sigma122334968(ZQ_StringSetIter& outer);
  double Sigma122335048(ZQ_StringSetIter& outer);
  double Sigma122335768(ZQ_StringSetIter& outer);
  double Sigma122336648(ZQ_StringSetIter& outer);
  double Sigma122337248(ZQ_StringSetIter& outer);
  double Sigma122337888(ZQ_StringSetIter& outer);
  double Sigma122338048(ZQ_StringSetIter& outer);
  double Sigma122338848(ZQ_StringSetIter& outer);
  double Sigma122339648(ZQ_StringSetIter& outer);
  double Sigma122339888(ZQ_StringSetIter& outer);
  double Sigma122340088(ZQ_StringSetIter& outer);
  double Sigma122340648(ZQ_StringSetIter& outer);
  double Sigma122341168(ZQ_StringSetIter& outer);
  double Sigma122341608(ZQ_StringSetIter& outer);
  double Sigma122342448(ZQ_StringSetIter& outer);

  // Flowsheet globals.
#define ZQ_SOLID_GLOBAL ZQ_SOLID_GLOBAL_MEMBER
#include "library/ports/solid_globals.def"
#define ZQ_MATERIAL_GLOBAL ZQ_STREAM_DECLARE_GLOBAL
#include "library/ports/material_globals.def"

  // The members shared with the polymer stream: ports, options and composition sets, flows, compositions,
  // state and phase variables, with the solid components and the tear switch among them.
  // The set the concentrations C and CM lie over.
  ZQ_STRINGSET& ConcentrationIndex() { return FEEDINDEX; }
  ZQ_STREAM_TYPES(MATERIALSTREAM, ZQ_QXPORT, _REV)
#define ZQ_STREAM_PORT ZQ_STREAM_DECLARE_MEMBER
#define ZQ_STREAM_MEMBER ZQ_STREAM_DECLARE_MEMBER
#define ZQ_STREAM_ARRAY ZQ_STREAM_DECLARE_ARRAY
#define ZQ_MATERIAL_STREAM_MEMBER ZQ_STREAM_DECLARE_MEMBER
#include "library/streams/stream_members.def"

  // Electrolyte, feed and substream options.
#define ZQ_MATERIAL_OPTION ZQ_STREAM_DECLARE_VALUE
#define ZQ_MATERIAL_OPTION_ARRAY ZQ_STREAM_DECLARE_ARRAY
#include "library/streams/material_members.def"

  // Property submodels, forward and reverse, each array followed by the internal set that sizes it.
#define ZQ_PROPERTY_SUBMODEL(Array, Element, ...) ZQ_SUBMODEL_MEMBERS(Array, Element)
#include "library/streams/material_submodels.def"
  ZQ_ARRAY_S<ZQ_ASSAY, ZQ_ASSAY> ASSAYS;
  ZQ_ARRAY_S<ZQ_BLEND, ZQ_BLEND> BLENDS;
#define ZQ_SENSOR_SUBMODEL(Array, Element, ...) ZQ_SUBMODEL_MEMBERS(Array, Element)
#include "library/streams/material_submodels.def"

  // Assays, blends, the stream sensor and the solid substreams.
#define ZQ_MATERIAL_SUBSTREAM ZQ_STREAM_DECLARE_VALUE
#include "library/streams/material_members.def"
};

namespace zq::streams {
#define ZQ_PROPERTY_SUBMODEL(Array, ...) ZQ_SUBMODEL_ACCESSOR(ZQ_MATERIALSTREAM, k##Array, Array)
#define ZQ_SENSOR_SUBMODEL(Array, ...) ZQ_SUBMODEL_ACCESSOR(ZQ_MATERIALSTREAM, k##Array, Array)
#include "library/streams/material_submodels.def"
}  // namespace zq::streams
