// Each top-level type's factory called through the function type the library defines it with: the classes
// are complete here, so that the instance a factory returns is handed on as the host's model type.
#include "library/control/logic_compare.h"
#include "library/control/logic_gate.h"
#include "library/control/onoff_control.h"
#include "library/control/sensor.h"
#include "library/control/signal_selector.h"
#include "library/control/time_data.h"
#include "library/ports/work_heat_streams.h"
#include "library/properties/bubble_dew.h"
#include "library/properties/chemistry.h"
#include "library/properties/eflash.h"
#include "library/properties/flash2.h"
#include "library/properties/flash2w.h"
#include "library/properties/flash3.h"
#include "library/properties/flash4.h"
#include "library/properties/liquid.h"
#include "library/properties/lle.h"
#include "library/properties/lwe.h"
#include "library/properties/mixture_entropy.h"
#include "library/properties/solid.h"
#include "library/properties/vapor.h"
#include "library/reactions/attribute_base.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/custom_rate.h"
#include "library/reactions/equilibrium_constant.h"
#include "library/reactions/equilibrium_custom.h"
#include "library/reactions/equilibrium_rate.h"
#include "library/reactions/glhhw_rate.h"
#include "library/reactions/heat_of_reaction.h"
#include "library/reactions/kinetic_parameters.h"
#include "library/reactions/lhhw_rate.h"
#include "library/reactions/parameter_unions.h"
#include "library/reactions/point_model.h"
#include "library/reactions/power_law_rate.h"
#include "library/reactions/rate_fronts.h"
#include "library/reactions/reaction_configuration.h"
#include "library/reactions/reaction_dispatcher.h"
#include "library/reactions/stoichiometry_adsorption.h"
#include "library/streams/assay_blend.h"
#include "library/streams/feed_product.h"
#include "library/streams/material_stream.h"
#include "library/streams/polymer_stream.h"
#include "library/streams/stream_sensor.h"
#include "tools/input/library.h"

namespace zq::zqhost {

// The X-macro turns each entry of top_level_types.def into a row pairing the type's name with
// CallAs for ZQ_<Name>, which casts the symbol back to that type's own factory signature before
// calling it. The type is compared exactly, so the caller must already give the table's spelling.
// The loop never breaks, so the last matching row wins. With a null symbol or no match, call_
// stays null and the result compares equal to nullptr.
Creator Creator::Factory(const std::string& type, void* symbol) {
  struct Row {
    const char* type;
    ZQ_ModelType* (*call)(Function);
  };
  // The table is built at compile time; the Kind argument of the macro is not used here.
  static constexpr Row kRows[] = {
#define ZQ_TOP_LEVEL_TYPE(Name, Kind) {#Name, &CallAs<ZQ_##Name>},
#include "library/frame/top_level_types.def"
#undef ZQ_TOP_LEVEL_TYPE
  };
  Creator creator;
  for (const Row& row : kRows)
    if (symbol != nullptr && type == row.type) {
      // The symbol is stored only as the generic Function and is called solely through call_,
      // which restores the real type first.
      creator.function_ = reinterpret_cast<Function>(symbol);
      creator.call_ = row.call;
    }
  return creator;
}

}  // namespace zq::zqhost
