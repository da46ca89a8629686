// The polymer members of a property submodel (polymer_property_members.def): declared in the submodel's
// class by the rows, registered and dimensioned by these functions in the rows' order.
#pragma once
#include "library/frame/arrays.h"
#include "library/model/statements.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

// What a row becomes in the class of a submodel that carries the members.
#define ZQ_POLYMER_PROPERTY_DECLARE(Type, Name) Type Name{true};
#define ZQ_POLYMER_PROPERTY_DECLARE_ARRAY(Type, Name, Set) ZQ_ARRAY_S<Type, Type> Name;

namespace zq::props {

template <class Submodel>
void RegisterPolymerMembers(Submodel& m, Registrar& r) {
#define ZQ_POLYMER_PROPERTY(Type, Name) r.add(m.Name, #Name);
#define ZQ_POLYMER_PROPERTY_ARRAY(Type, Name, Set) r.add(m.Name, #Name);
#include "library/properties/polymer_property_members.def"
}

template <class Submodel>
void DimensionPolymerMembers(Submodel& m, Dimensions& d) {
#define ZQ_POLYMER_PROPERTY_ARRAY(Type, Name, Set) d.over(m.Name, m.Set);
#include "library/properties/polymer_property_members.def"
}

}  // namespace zq::props
