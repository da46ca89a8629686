/*
 * Lists the top-level types, each with its name and kind as text, from one shared list, and
 * exports the table with its entry count.
 */
#include "library/frame/exports.h"

extern "C" const ZQ_TopLevelType zq_TopLevelTypes[] = {
#define ZQ_TOP_LEVEL_TYPE(Name, Kind) {#Name, #Kind},
#include "library/frame/top_level_types.def"
#undef ZQ_TOP_LEVEL_TYPE
};

extern "C" const int zq_TopLevelTypeCount = sizeof zq_TopLevelTypes / sizeof zq_TopLevelTypes[0];
static_assert(sizeof zq_TopLevelTypes / sizeof zq_TopLevelTypes[0] == 78,
              "57 models, 17 structures, 4 streams");
