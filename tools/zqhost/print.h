// How zqhost prints what a type declared and what the host did with it.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "host/framework/listing.h"
#include "host/host.h"
#include "tools/input/library.h"

namespace zq::zqhost {

// Container ids end in a tab and the version; shown with a blank instead.
std::string Shown(const char* id);

// The properties of a container, one a line, nested ones indented.
void PrintContainer(ZQ_Container& c, int indent, std::ostream& out);

// The site line of each procedure object, written by the module beside the model library that the tests'
// listings are written by (tools/input/site_text.h); empty, with `error` set, when it cannot be loaded.
zq::host::SiteText SiteLines(const Library& library, std::string* error);

// Residuals and Jacobian rows of every procedure equation, evaluated on the current values.
bool PrintProcedureValues(ZQ_ModelType& root, int groupBase, std::ostream& out);

// Every call the library made on the host, in order.
void PrintTrace(std::ostream& out);

}  // namespace zq::zqhost
