// The member rows of a submodel whose variants differ in which members they hold and which they link to
// the enclosing model. A type keeps its members in one .def file, in the order its plain variant declares
// and registers them, one row each:
//
//   ZQ_MEMBER(Kind, Type, Name, Description)                    a parameter or variable
//   ZQ_MEMBER_OBJECT(Kind, Type, Name, Description)             a member built without arguments (a set
//                                                               the host fills, a structure reference)
//   ZQ_MEMBER_GLOBAL(Type, Name, Description)                   a link to a flowsheet global of Type
//   ZQ_MEMBER_ARRAY(Kind, Shape, Type, Name, Sets, Description)  an array of Type, ZQ_ARRAY_<Shape>,
//                                                               dimensioned over Sets: `comps` (the
//                                                               component list), a member set `m.NAME`,
//                                                               or what the type's DimensionOver takes;
//                                                               a Shape of the type's own is mapped by
//                                                               the including class (ZQ_MEMBER_SHAPE_
//                                                               <Shape> as S, I, IS, or ONE: one value)
//   ZQ_MEMBER_INDEX(Kind, Name)                                 an internal index set, just before the
//                                                               array it sizes
//
// and the rows' Kind says where each variant has the member:
//
//   Own       every variant's own member
//   Linked    the external variant's link to its enclosing model's property, the others' own member
//   External  the external variant's own member only
//   Entropy   the entropy variant's own member only
//   Late      every variant's own member; the plain variant registers it after the polymer members
//
// From these rows come each variant's declarations (variant_member_declarations.inc), its registration
// (the globals, the external variant's links in the order of their names, then the rows in order) and its
// dimensions (variant_member_passes.inc, which gives a type's .cpp file RegisterMembers and
// DimensionMembers over its variants' classes).
#pragma once
#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>

#include "library/frame/arrays.h"
#include "library/model/statements.h"
#include "library/properties/polymer_property_members.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

namespace zq::props {

enum class MemberKind { Own, Linked, External, Entropy, Late };
enum class MemberVariant { PLAIN, EXT, ENTR };

// Whether the variant holds a row of the kind as its own member.
constexpr bool OwnMember(MemberVariant v, MemberKind k) {
  switch (k) {
    case MemberKind::Own:
    case MemberKind::Late:
      return true;
    case MemberKind::Linked:
      return v != MemberVariant::EXT;
    case MemberKind::External:
      return v == MemberVariant::EXT;
    case MemberKind::Entropy:
      return v == MemberVariant::ENTR;
  }
  return false;
}
// Whether the variant registers a row of the kind where the row stands (the plain variant's late rows
// and the external variant's links stand elsewhere).
constexpr bool RegisteredInPlace(MemberVariant v, MemberKind k) {
  return OwnMember(v, k) && !(v == MemberVariant::PLAIN && k == MemberKind::Late);
}

// The arrays of the rows by shape.
template <class T>
using MemberArrayS = ZQ_ARRAY_S<T, T>;
template <class T>
using MemberArrayI = ZQ_ARRAY_I<T, T>;
template <class T>
using MemberArrayIS = ZQ_ARRAY_IS<T, T>;

// An array dimensioned over sets the submodel holds.
template <class Array, class... Sets>
void DimensionOver(Dimensions& d, Array& array, Sets&... sets) {
  d.over(array, sets...);
}
// A row whose shape the class maps to one value (ONE) has nothing to dimension.
template <class Value, class... Sets>
requires(!std::derived_from<Value, ZQ_Matrix>) void DimensionOver(Dimensions&, Value&, Sets&...) {}

// A link of the external variant: its name, and how to register it.
template <class M>
struct LinkRow {
  const char* name;
  void (*add)(M&, Registrar&);
};
// The external variant's links, registered in the order of their names.
template <class M, std::size_t N>
void RegisterLinksByName(M& m, Registrar& r, std::array<LinkRow<M>, N> links) {
  std::ranges::sort(links,
                    [](const LinkRow<M>& a, const LinkRow<M>& b) { return std::strcmp(a.name, b.name) < 0; });
  for (const LinkRow<M>& link : links) link.add(m, r);
}

}  // namespace zq::props

// What a row becomes in a variant's class: ZQ_MEMBER_FORM_<variant>_<kind> names the form.
#define ZQ_MEMBER_FORM_PLAIN_Own OWN
#define ZQ_MEMBER_FORM_PLAIN_Linked OWN
#define ZQ_MEMBER_FORM_PLAIN_External NONE
#define ZQ_MEMBER_FORM_PLAIN_Entropy NONE
#define ZQ_MEMBER_FORM_PLAIN_Late OWN
#define ZQ_MEMBER_FORM_EXT_Own OWN
#define ZQ_MEMBER_FORM_EXT_Linked LINK
#define ZQ_MEMBER_FORM_EXT_External OWN
#define ZQ_MEMBER_FORM_EXT_Entropy NONE
#define ZQ_MEMBER_FORM_EXT_Late OWN
#define ZQ_MEMBER_FORM_ENTR_Own OWN
#define ZQ_MEMBER_FORM_ENTR_Linked OWN
#define ZQ_MEMBER_FORM_ENTR_External NONE
#define ZQ_MEMBER_FORM_ENTR_Entropy OWN
#define ZQ_MEMBER_FORM_ENTR_Late OWN
#define ZQ_MEMBER_FORM(Variant, Kind) ZQ_MEMBER_FORM_(Variant, Kind)
#define ZQ_MEMBER_FORM_(Variant, Kind) ZQ_MEMBER_FORM_##Variant##_##Kind

#define ZQ_MEMBER_DECLARE_OWN(Type, Name) Type Name{true};
#define ZQ_MEMBER_DECLARE_LINK(Type, Name) ZQ_External<Type> Name;
#define ZQ_MEMBER_DECLARE_NONE(Type, Name)
#define ZQ_MEMBER_DECLARE_OBJECT_OWN(Type, Name) Type Name;
#define ZQ_MEMBER_DECLARE_OBJECT_NONE(Type, Name)
#define ZQ_MEMBER_DECLARE_ARRAY_OWN(Shape, Type, Name) ZQ_MEMBER_DECLARE_SHAPED_##Shape(Type, Name)
#define ZQ_MEMBER_DECLARE_SHAPED_S(Type, Name) ::zq::props::MemberArrayS<Type> Name;
#define ZQ_MEMBER_DECLARE_SHAPED_I(Type, Name) ::zq::props::MemberArrayI<Type> Name;
#define ZQ_MEMBER_DECLARE_SHAPED_IS(Type, Name) ::zq::props::MemberArrayIS<Type> Name;
#define ZQ_MEMBER_DECLARE_SHAPED_ONE(Type, Name) ZQ_MEMBER_DECLARE_OWN(Type, Name)
#define ZQ_MEMBER_DECLARE_ARRAY_LINK(Shape, Type, Name) \
  ZQ_External<::zq::props::MemberArray##Shape<Type>> Name;
#define ZQ_MEMBER_DECLARE_ARRAY_NONE(Shape, Type, Name)
#define ZQ_MEMBER_DECLARE_AS(Prefix, Form, ...) ZQ_MEMBER_DECLARE_AS_(Prefix, Form, __VA_ARGS__)
#define ZQ_MEMBER_DECLARE_AS_(Prefix, Form, ...) ZQ_MEMBER_DECLARE_##Prefix##Form(__VA_ARGS__)

// The row macros that declare the members of the variant ZQ_MEMBER_VARIANT (PLAIN, EXT or ENTR).
#define ZQ_MEMBER_DECLARE_ROW(Kind, Type, Name, Description) \
  ZQ_MEMBER_DECLARE_AS(, ZQ_MEMBER_FORM(ZQ_MEMBER_VARIANT, Kind), Type, Name)
#define ZQ_MEMBER_DECLARE_OBJECT_ROW(Kind, Type, Name, Description) \
  ZQ_MEMBER_DECLARE_AS(OBJECT_, ZQ_MEMBER_FORM(ZQ_MEMBER_VARIANT, Kind), Type, Name)
#define ZQ_MEMBER_DECLARE_GLOBAL_ROW(Type, Name, Description) ZQ_Global<Type> Name;
#define ZQ_MEMBER_DECLARE_ARRAY_ROW(Kind, Shape, Type, Name, Sets, Description) \
  ZQ_MEMBER_DECLARE_AS(ARRAY_, ZQ_MEMBER_FORM(ZQ_MEMBER_VARIANT, Kind), ZQ_MEMBER_SHAPE_##Shape, Type, Name)
#define ZQ_MEMBER_SHAPE_S S
#define ZQ_MEMBER_SHAPE_I I
#define ZQ_MEMBER_SHAPE_IS IS
#define ZQ_MEMBER_DECLARE_INDEX_ROW(Kind, Name) ZQ_STRINGSET Name{true};

// The row macros of the passes (variant_member_passes.inc), inside function templates over the submodel
// M with `m`, `r` or `d`, and the constant `V` (M::kMemberVariant) in scope.
#define ZQ_MEMBER_IN_PLACE(Kind) ::zq::props::RegisteredInPlace(V, ::zq::props::MemberKind::Kind)
#define ZQ_MEMBER_REGISTER_ROW(Kind, Type, Name, Description) \
  if constexpr (ZQ_MEMBER_IN_PLACE(Kind)) r.add(m.Name, #Name, Description);
#define ZQ_MEMBER_REGISTER_ARRAY_ROW(Kind, Shape, Type, Name, Sets, Description) \
  ZQ_MEMBER_REGISTER_ROW(Kind, Type, Name, Description)
#define ZQ_MEMBER_REGISTER_INDEX_ROW(Kind, Name) \
  if constexpr (ZQ_MEMBER_IN_PLACE(Kind)) r.internalSet(m.Name, #Name);
#define ZQ_MEMBER_REGISTER_GLOBAL_ROW(Type, Name, Description) r.add(m.Name, #Name, Description);
// The plain variant's late rows, registered after its polymer members.
#define ZQ_MEMBER_REGISTER_LATE_ROW(Kind, Type, Name, Description)              \
  if constexpr (V == ::zq::props::MemberVariant::PLAIN &&                       \
                ::zq::props::MemberKind::Kind == ::zq::props::MemberKind::Late) \
    r.add(m.Name, #Name, Description);
// The external variant's links, as LinkRow<M> initialisers.
#define ZQ_MEMBER_LINK_ROW(Kind, Type, Name, Description) ZQ_MEMBER_LINK_ROW_##Kind(Name)
#define ZQ_MEMBER_LINK_ROW_Own(Name)
#define ZQ_MEMBER_LINK_ROW_External(Name)
#define ZQ_MEMBER_LINK_ROW_Entropy(Name)
#define ZQ_MEMBER_LINK_ROW_Late(Name)
#define ZQ_MEMBER_LINK_ROW_Linked(Name) \
  ::zq::props::LinkRow<M>{#Name, [](M& m, ::zq::Registrar& r) { r.add(m.Name, #Name); }},
#define ZQ_MEMBER_LINK_ARRAY_ROW(Kind, Shape, Type, Name, Sets, Description) \
  ZQ_MEMBER_LINK_ROW(Kind, Type, Name, Description)
// The variant's own arrays, dimensioned over their sets (`comps` in scope).
#define ZQ_MEMBER_DIMENSION_ARRAY_ROW(Kind, Shape, Type, Name, Sets, Description) \
  if constexpr (::zq::props::OwnMember(V, ::zq::props::MemberKind::Kind)) DimensionOver(d, m.Name, Sets);
