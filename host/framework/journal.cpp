/*
 * Names and renders the journal's entries, grows the journal's store only as far as the memory
 * guard allows, and holds the one journal every caller shares. CallName labels each call. Render
 * builds one readable line from an entry, using only the fields that call fills. Affords decides
 * whether Add may keep the next entry.
 */
#include "host/framework/journal.h"

#include <algorithm>

#include "host/framework/allocator.h"
#include "host/framework/eop.h"

namespace zq::host {

// Every enumerator has its own case, so "?" is reached only for a value outside the enumeration.
const char* CallName(Call call) {
  switch (call) {
    case Call::AddProperty:
      return "AddProperty";
    case Call::HostPortType:
      return "HostPortType";
    case Call::ExternalsMap:
      return "ExternalsMap";
    case Call::SetDim:
      return "SetDim";
    case Call::NewElement:
      return "NewElement";
    case Call::Assign:
      return "Assign";
    case Call::InitialiseInternalIndexSet:
      return "InitialiseInternalIndexSet";
    case Call::SetGroupLimits:
      return "SetGroupLimits";
    case Call::AddNonZero:
      return "AddNonZero";
    case Call::AddConditional:
      return "AddConditional";
    case Call::SetLocalEqnCount:
      return "SetLocalEqnCount";
    case Call::ResetExpressions:
      return "ResetExpressions";
    case Call::AddEquation:
      return "AddEquation";
    case Call::AddOp:
      return "AddOp";
    case Call::AddTermVariable:
      return "AddTerm(variable)";
    case Call::AddTermIterator:
      return "AddTerm(iterator)";
    case Call::AddTermNumber:
      return "AddTerm(number)";
    case Call::AddTermInteger:
      return "AddTerm(integer)";
    case Call::AddTermText:
      return "AddTerm(text)";
    case Call::AddCondExpress:
      return "AddCondExpress";
    case Call::EndCondExpress:
      return "EndCondExpress";
    case Call::AddProcExpression:
      return "AddProcExpression";
    case Call::AddProcCall:
      return "AddProcCall";
    case Call::NewDefaultVirtual:
      return "NewDefaultVirtual";
    case Call::NewDefaultGlobal:
      return "NewDefaultGlobal";
    case Call::CreateDummyInstance:
      return "CreateDummyInstance";
  }
  return "?";
}

// Affordable(0) first asks whether the guard refuses anything at all. Capacity is checked only
// when the store is full, so most entries ask nothing more. A refusal is noted with the entry
// count at which it happened, and Add then drops the entry.
bool Journal::Affords() {
  // The journal of a large flowsheet is the largest thing the host keeps: it grows only as far as the
  // memory guard allows, each doubling asked for before it is made.
  bool affords = Affordable(0);
  if (affords && m_entries.size() == m_entries.capacity()) {
    // The first block holds 64 entries, and each later block doubles: 0 becomes 64, then 128, then
    // 256.
    const std::size_t grown = std::max<std::size_t>(64, 2 * m_entries.capacity());
    // The guard is asked for the whole new block's size in bytes, not just the increase.
    affords = Affordable(grown * sizeof(Entry));
    if (affords) m_entries.reserve(grown);
  }
  if (!affords) NoteRefusedRecord(m_entries.size());
  return affords;
}

// Calls without a case of their own (ExternalsMap, SetDim, AddConditional, ResetExpressions,
// AddProcExpression, AddProcCall) fall to the default, which shows the name and object when set.
std::string Journal::Render(const Entry& e) {
  std::string out = CallName(e.call);
  // Appends " on <path>" only when the call named an object.
  auto on = [&] { return e.object.empty() ? std::string() : " on " + e.object; };
  switch (e.call) {
    case Call::AddProperty:
      return out + " " + e.name + " dir " + std::to_string(e.code) + on();
    case Call::HostPortType:
    case Call::SetLocalEqnCount:
    case Call::SetGroupLimits:
      return out + "(" + std::to_string(e.code) + ")" + on();
    case Call::Assign:
      // For example, "Assign OUT_P.TREV.VALUE := 3 (b 0, a 100, stmt 2)", with " outranked" added
      // when the value was not taken.
      return out + " " + AssignTarget(e) + " := " + e.value + " (b " + std::to_string(e.b) + ", a " +
             std::to_string(e.a) + ", stmt " + std::to_string(e.statement) + ")" +
             (e.accepted ? "" : " outranked");
    case Call::InitialiseInternalIndexSet:
      return out + " " + e.name + " := " + e.value + " (stmt " + std::to_string(e.statement) + ", pass " +
             std::to_string(e.code) + ")";
    case Call::AddEquation:
      return out + " \"" + e.name + "\" @" + std::to_string(e.position) + " group " + std::to_string(e.group);
    case Call::AddOp: {
      // The operator's name follows its code only when FindOp knows the code; otherwise the code
      // stands alone.
      const OpInfo* op = FindOp(e.code);
      return out + "(" + std::to_string(e.code) + (op != nullptr ? " " + std::string(op->name) : "") + ") @" +
             std::to_string(e.position);
    }
    case Call::AddTermVariable:
    case Call::AddTermIterator:
    case Call::AddTermNumber:
    case Call::AddTermInteger:
    case Call::AddTermText:
      // Numbers and texts show their value text; variables and iterators, which carry no value,
      // show the term's path.
      return out + " " + (e.value.empty() ? e.name : e.value) + " @" + std::to_string(e.position);
    case Call::AddCondExpress:
      return out + "(" + std::to_string(e.position) + ", \"" + e.name + "\", " + std::to_string(e.code) + ")";
    case Call::EndCondExpress:
      return out + "(" + std::to_string(e.position) + ")";
    case Call::AddNonZero:
      return out + " " + e.name;
    case Call::NewElement:
      return out + " " + e.object + "(" + e.name + ")" + (e.accepted ? "" : " refused");
    case Call::NewDefaultVirtual:
    case Call::NewDefaultGlobal:
    case Call::CreateDummyInstance:
      return out + " " + e.object + (e.accepted ? "" : " refused");
    default:
      return out + (e.name.empty() ? "" : " " + e.name) + on();
  }
}

// A null accessor means the assignment went to the property itself, so the path alone names the
// target.
std::string AssignTarget(const Entry& e) {
  return e.accessor == nullptr ? e.name : e.name + "." + e.accessor;
}

Journal& TheJournal() {
  // A function-local static, made on the first call; every caller records into this same journal.
  static Journal journal;
  return journal;
}

}  // namespace zq::host
