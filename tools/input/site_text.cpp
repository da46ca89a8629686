/*
 * Builds the one-line description of a procedure object's call site from its first equation: the
 * procedure's class, key, mode, component-list flag, equation flag and each input argument.
 * By-reference inputs are written by the paths of the procedure's elements, taken in order through
 * a cursor shared by all inputs, so inputs must be visited in argument order. ZQSiteText is the C
 * entry zqhost calls.
 */
#include "tools/input/site_text.h"

#include <typeinfo>

#include "host/framework/expression.h"
#include "host/framework/listing.h"
#include "host/framework/registration.h"
#include "library/procedures/frame/procedure_frame.h"

namespace zq::sites {

namespace {

// Input `i` passed by reference: its elements from `next` on in the element list, which moves past them.
std::string ReferenceText(const zq::ProcedureFrame& frame, const ZQ_ProcedureType& host, int i, int& next,
                          const ZQ_Containable* model) {
  const int count = frame.InputElements(i);
  const bool array = frame.Dimensions(i) > 0;
  std::string text = array ? "[" : "";
  for (int k = 0; k < count; ++k, ++next) {
    text += k == 0 ? "" : ", ";
    // A list shorter than the frame claims prints "?" but still moves the cursor; e.g. a
    // two-element array starting at 3 prints elements 3 and 4 and leaves next at 5.
    const ZQ_VarParam* element = next < host.m_inputElementCount ? host.m_elements[next] : nullptr;
    text += element != nullptr ? zq::host::TermPath(*element, model) : "?";
  }
  return array ? text + "]" : text;
}

}  // namespace

std::string SiteText(const ZQ_ProcedureEquationType& first, bool shape) {
  const ZQ_ProcedureType* procedure = first.Procedure();
  if (procedure == nullptr) return "(no procedure)";
  // typeid of the dereferenced object gives the procedure's dynamic class.
  std::string text = zq::host::ClassName(typeid(*procedure));
  if (!shape) text += " key " + std::to_string(first.CallSiteId());
  text += " mode " + std::to_string(procedure->Mode()) +
          (procedure->ComponentListName() != nullptr ? " list" : " nolist") + " flag " +
          std::to_string(first.ProcEquationFlag()) + " (";
  // A procedure that is not a ProcedureFrame writes no inputs, giving "()".
  auto* frame = dynamic_cast<const zq::ProcedureFrame*>(procedure);
  int next = 0;  // the first element of the input being written
  for (int i = 0; frame != nullptr && i < frame->InputArguments(); ++i) {
    text += i == 0 ? "" : " ";
    // In shape mode the cursor does not move, and nothing else reads it, since every by-reference
    // input writes "&".
    if (frame->ByReference(i))
      text += shape ? "&" : ReferenceText(*frame, *procedure, i, next, first.Model());
    else if (const char* value = frame->GetStringArg(i))
      text += std::string("'") + value + "'";
    else if (frame->IsIntegerArg(i))
      text += std::to_string(frame->GetIntegerArg(i));
    else
      text += zq::host::NumberText(frame->GetRealArg(i));
  }
  return text + ")";
}

}  // namespace zq::sites

void ZQSiteText(const ZQ_ProcedureEquationType& first, std::string& text) {
  text = zq::sites::SiteText(first);
}
