// What a model registered with the host, member by member, as the host holds it: the kind of each member,
// its class and the description it was registered with. zqhost shows the descriptions, and the tests keep
// the registration of every type as a listing.
#pragma once
#include <ostream>
#include <string>
#include <typeinfo>

#include "host/framework/model.h"

namespace zq::host {

// A class by its name in the source ("ZQ_TEMPERATURE", "ZQ_Global<ZQ_ONOFF>").
std::string ClassName(const std::type_info& type);

// ", input" or ", output" for a member registered with a direction, else empty.
std::string DirectionText(const ZQ_Containable& member);

// How the host holds `member`: "member", "global", "external", "replaceable", "structure reference",
// "internal set", "submodel", "port", "multiport", or "array over" its index sets ("array over component
// list Default, PHASES", "RXNSET of structure ZQ_KVXRXNCFG" for a set of a structure reached through a
// reference; "array, not dimensioned" before its model bound it to any); then ", input" or ", output" where
// it was registered with a direction, and the host port type of a port or an array of ports.
std::string RegisteredKind(ZQ_Containable& member);

// The description a member was registered with; failing that its type's own, marked as such ("Seconds
// per model time unit (of type ZQ_TIMESCALERPARAMETER)"); empty when neither has one.
std::string ShownDescription(ZQ_Containable& member);

// A text in double quotes, quotes, backslashes and control characters escaped, so that a blank at either
// end shows; null as "".
std::string Quoted(const char* text);

// The members `holder` registered, one line each in the order of registration:
// "  NAME  kind  class  \"description as registered\"".
void PrintRegistrations(ZQ_Container& holder, std::ostream& out);

}  // namespace zq::host
