/*
 * Builds the water and non-water component sets from the components and the WATERID text.
 */
#include "library/properties/water_sets.h"

namespace zq::props {

ZQ_StrSetValue WaterSet(const WJValue& components, const char* waterId) {
  ZQ_StrSetValue water(nullptr);
  if (waterId == nullptr) return water;
  water += waterId;
  // Intersecting keeps WATERID only when it names a component.
  water *= components;
  return water;
}

ZQ_StrSetValue NonWaterSet(const WJValue& components, const char* waterId) {
  ZQ_StrSetValue others{ZQ_SetValue(components)};
  if (waterId != nullptr) others -= waterId;
  return others;
}

}  // namespace zq::props
