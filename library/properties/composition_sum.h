// The sum of a composition's current values over the component set, in set order from 0.0: the value of
// a SIGMA term of a submodel's equations. An element (or a linked array) that is missing is left out.
#pragma once
#include "library/properties/property_frame.h"

namespace zq::props {

template <class Array>
double CompositionSum(ZQ_ModelType& model, Array* array) {
  double sum = 0.0;
  if (array == nullptr) return sum;
  for (ZQ_StringSetIter c(Components(model)); c.Next();)
    if (auto* element = array->find(c.v())) sum = element->v() + sum;
  return sum;
}

}  // namespace zq::props
