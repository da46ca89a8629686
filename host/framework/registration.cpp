/*
 * Builds the text the host shows for a model's registered members: a demangled class name, the
 * kind under which the host holds each member, its direction and host port type, and its
 * description, quoted with escapes. RegisteredKind looks the member's kinds up once through
 * KindsOf and tests them in a fixed order, falling back to dynamic_cast for classes outside the
 * kind table. Arrays describe each of their index sets through SetText. PrintRegistrations joins
 * these pieces for every property of a holder, one line each.
 */
#include "host/framework/registration.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/framework/array.h"
#include "host/framework/component_list.h"
#include "host/framework/link.h"
#include "host/framework/listing.h"
#include "host/framework/property_kind.h"
#include "host/framework/set.h"

namespace zq::host {

std::string ClassName(const std::type_info& type) {
  int status = 0;
  // The demangled buffer is allocated by the runtime and released with std::free; on failure it is
  // null and status is non-zero, so the mangled name is returned instead and the null is never
  // read.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 ? demangled.get() : type.name();
}

std::string DirectionText(const ZQ_Containable& member) {
  // A direction with no case of its own falls out of the switch like ZQ_DirectionNone and gives
  // empty text.
  switch (member.RegisteredDirection()) {
    case ZQ_DirectionInput:
      return ", input";
    case ZQ_DirectionOutput:
      return ", output";
    case ZQ_DirectionNone:
      break;
  }
  return "";
}

namespace {

// An index set as the array's holder reaches it. A set of a flowsheet structure, which the holder reaches
// through a reference, goes by the structure's class: the host names a structure after the reference that
// reached it last, which says nothing of this array.
std::string SetText(const ZQ_Set& set, const ZQ_Containable* from) {
  if (dynamic_cast<const ZQ_ComponentList*>(&set) != nullptr)
    return "component list " + std::string(set.Name());
  // Walks from the set's holder up to, but not including, the array's holder; the first
  // unregistered, non-element structure on the way names the set, so a set reached through a
  // reference is labelled by the structure's class.
  for (const ZQ_Containable* up = set.Holder(); up != nullptr && up != from; up = up->Holder())
    if (!up->IsRegistered() && !up->IsArrayElement() && dynamic_cast<const ZQ_StructureType*>(up) != nullptr)
      return std::string(set.Name()) + " of structure " + ClassName(typeid(*up));
  // No structure lies between: the set is named by its path as seen from the array's holder.
  return TermPath(set, from);
}

std::string ArrayKind(const ZQ_Matrix& array) {
  if (array.Dimensions() == 0) return "array, not dimensioned";
  std::string kind = "array over ";
  // One entry per dimension, comma-separated, e.g. "array over component list Default, PHASES" for
  // two dimensions.
  for (int d = 0; d < array.Dimensions(); ++d)
    kind += (d == 0 ? "" : ", ") + SetText(*array.IndexSet(d), array.Holder());
  return kind;
}

}  // namespace

std::string RegisteredKind(ZQ_Containable& member) {
  // Kinds are looked up once and passed to each As test, so the chain below costs a single table
  // lookup.
  const unsigned kinds = KindsOf(&member);
  std::string kind = "member";
  std::string portType;
  // The order of the tests decides the label when a member is of several kinds: the first match
  // wins. Globals and ports are not in the kind table, so dynamic_cast is used for them.
  if (dynamic_cast<ZQ_GlobalBase*>(&member) != nullptr) {
    kind = "global";
  } else if (As<ZQ_ExternalBase>(&member, kinds) != nullptr) {
    kind = "external";
  } else if (As<ZQ_VirtualBase>(&member, kinds) != nullptr) {
    kind = "replaceable";
  } else if (As<ZQ_GlobalStructureRefBase>(&member, kinds) != nullptr) {
    kind = "structure reference";
  } else if (auto* array = As<ZQ_Matrix>(&member, kinds)) {
    kind = ArrayKind(*array);
    // An array of plain exports carries no port type; the type is shown when it differs from
    // ZQ_HostPortExport, or when the first element is itself a port.
    if (array->HostPortType() != ZQ_HostPortExport ||
        dynamic_cast<ZQ_PortType*>(array->ElementAt(0)) != nullptr)
      portType = ", host port type " + std::to_string(array->HostPortType());
  } else if (auto* set = As<ZQ_Set>(&member, kinds)) {
    // A declared set keeps the label "member"; only an internal index set is named as a set.
    if (set->IsInternalIndexSet()) kind = "internal set";
  } else if (auto* port = dynamic_cast<ZQ_PortType*>(&member)) {
    kind = port->IsAMultiport() ? "multiport" : "port";
    portType = ", host port type " + std::to_string(port->HostPortType());
  } else if (As<ZQ_ModelType>(&member, kinds) != nullptr) {
    kind = "submodel";
  }
  return kind + DirectionText(member) + portType;
}

std::string ShownDescription(ZQ_Containable& member) {
  if (*member.Description() != '\0') return member.Description();
  auto* type = As<ZQ_Type>(&member);
  const char* own = type != nullptr ? type->ZQ_DefaultDESCRIPTION() : "";
  // A type with no default description, or a member that is not a ZQ_Type at all, gives empty
  // text.
  if (own == nullptr || *own == '\0') return "";
  return std::string(own) + " (of type " + ClassName(typeid(member)) + ")";
}

std::string Quoted(const char* text) {
  std::string quoted = "\"";
  for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
    const char c = *p;
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      char escaped[8];
      // "\xNN" plus its terminator needs five bytes, so eight is enough.
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      quoted += escaped;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

void PrintRegistrations(ZQ_Container& holder, std::ostream& out) {
  for (ZQ_Containable* member : holder.Properties())
    out << "  " << member->Name() << "  " << RegisteredKind(*member) << "  " << ClassName(typeid(*member))
        << "  " << Quoted(member->Description()) << "\n";
}

}  // namespace zq::host
