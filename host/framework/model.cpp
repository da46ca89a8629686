/*
 * Implements the host side of the model protocol. A model's SetUpEquations resets the declaration
 * record, and SetGroupLimits, AddNonZero and AddConditional then fill it. During JacPattern,
 * ResetExpressions releases what the previous hand-over held and points AddConditional at the
 * emission list instead. Each AddEquation or AddCondExpress opens an entry, AddOp and AddTerm
 * append tokens to the latest non-marker entry, and Pattern writes Jacobian row and column pairs.
 * Every call is journalled while the journal is enabled. Procedure equations and calls keep a
 * reference while held; structures get their names and assignments through the current flowsheet.
 */
#include "host/framework/model.h"

#include <cassert>
#include <cstdio>

#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "host/framework/link.h"
#include "host/framework/listing.h"
#include "host/framework/procedure.h"
#include "host/framework/set.h"

using zq::host::Call;
using zq::host::Declared;
using zq::host::Emitted;
using zq::host::TermPath;
using zq::host::TheJournal;
using zq::host::Token;

ZQ_EquationType::~ZQ_EquationType() = default;

void ZQ_Container::InitialiseInternalIndexSet(ZQ_Set& set, ZQ_Value* value, int pass) {
  // A null value does nothing, not even a journal entry; otherwise the set is marked internal
  // before it is initialised.
  if (value == nullptr) return;
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::InitialiseInternalIndexSet,
                      .object = Path(),
                      .name = set.PathFrom(this),
                      .value = value->Value().ToText(),
                      .code = pass,
                      .b = value->B(),
                      .a = value->A(),
                      .statement = value->Statement()});
  set.MarkInternalIndexSet();
  set.Initialise(value->Value());
}

void ZQ_Container::Adopt(ZQ_Containable* property) { m_properties.push_back(property); }

// The search is linear and case-insensitive; with duplicate names the first one adopted wins, and
// a null name finds nothing.
ZQ_Containable* ZQ_Container::FindProperty(const char* name) const {
  if (name == nullptr) return nullptr;
  for (ZQ_Containable* p : m_properties)
    if (WJValue::CompareCI(p->Name(), name) == 0) return p;
  return nullptr;
}

// Shared by all models: the highest group any of them passed to SetGroupLimits.
int ZQ_ModelType::m_stLastGroup = 0;

ZQ_ModelType::ZQ_ModelType(bool) {
  m_componentList.SetIdentity(this, "ComponentList", nullptr, ZQ_DirectionNone);
}

ZQ_ModelType& ZQ_ModelType::operator=(const ZQ_ModelType& other) {
  ZQ_Container::operator=(other);
  m_procNonZeros = other.m_procNonZeros;
  return *this;
}

ZQ_ModelType::~ZQ_ModelType() {
  // Equations are released before the current flowsheet forgets the model.
  ReleaseEquations();
  zq::host::Flowsheet::Current().Forget(this);
}

// Each held procedure reference is released once and both lists are cleared, so a second call does
// nothing.
void ZQ_ModelType::ReleaseEquations() {
  for (Emitted& e : m_emitted)
    if (e.procedure != nullptr) e.procedure->Release();
  m_emitted.clear();
  for (auto& call : m_procedureCalls)
    if (call.procedure != nullptr) call.procedure->Release();
  m_procedureCalls.clear();
}

void ZQ_ModelType::RegisterProcedureCall(ZQ_ProcedureType* procedure, int group) {
  zq::host::ProcedureCallRecord call{.procedure = procedure, .span = {.group = group}};
  // The span ends at the current emission count and its start walks back over the trailing
  // equations of this procedure. With emissions [A, P-equation, P-equation] and a call to P, end
  // is 3 and first is 1. A null procedure gets an empty span and takes no reference.
  call.span.end = m_emitted.size();
  call.span.first = call.span.end;
  // The call's equations are the procedure equations of this procedure just before its registration.
  while (procedure != nullptr && call.span.first > 0) {
    auto* equation = dynamic_cast<ZQ_ProcedureEquationType*>(m_emitted[call.span.first - 1].procedure);
    if (equation == nullptr || equation->Procedure() != procedure) break;
    --call.span.first;
  }
  if (procedure != nullptr) procedure->AddRef();
  m_procedureCalls.push_back(call);
}

long ZQ_ModelType::ExecuteAssignments(int, int) {
  const auto& faults = zq::host::Flowsheet::Current().faults;
  // The base returns 0 unless the flowsheet's fault settings ask it to return a chosen result.
  return faults.baseExecuteAssignments ? faults.executeAssignmentsResult : 0;
}

int ZQ_ModelType::SetUpEquations() {
  // The deepest level runs first: what the type's levels declare starts here.
  m_declared.clear();
  // Clearing the flag sends AddConditional calls during this walk to the declaration list.
  m_inJacPattern = false;
  m_procNonZeros = 0;
  m_localEqnCount = 0;
  const auto& faults = zq::host::Flowsheet::Current().faults;
  return faults.baseSetUpEquations ? faults.setUpEquationsResult : 0;
}

int ZQ_ModelType::JacPattern(int*&, int*&, ZQ_EquationType**) {
  const auto& faults = zq::host::Flowsheet::Current().faults;
  return faults.baseJacPattern ? faults.jacPatternResult : 0;
}

const char16_t* ZQ_ModelType::Script(const char16_t*, int) { return u""; }

void ZQ_ModelType::SetGroupLimits(int group) {
  // Each call opens a new Declared instance, and the AddNonZero calls that follow attach to it.
  if (group > m_stLastGroup) m_stLastGroup = group;
  m_declared.push_back({.kind = Declared::Instance, .group = group});
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::SetGroupLimits, .object = Path(), .code = group});
}

void ZQ_ModelType::AddNonZero(ZQ_VarParam& term) {
  // A nonzero declared before any SetGroupLimits is only journalled, not recorded.
  if (!m_declared.empty()) m_declared.back().nonZeros.push_back(&term);
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddNonZero, .object = Path(), .name = TermPath(term, this)});
}

void ZQ_ModelType::AddNonZero(ZQ_SetIter& term) {
  // An iterator nonzero is recorded as a null entry, so it counts without naming a variable.
  if (!m_declared.empty()) m_declared.back().nonZeros.push_back(nullptr);
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddNonZero,
                      .object = Path(),
                      .name = "<iterator " + std::to_string(term.Integer()) + ">"});
}

void ZQ_ModelType::AddConditional() {
  if (TheJournal().Enabled()) TheJournal().Add({.call = Call::AddConditional, .object = Path()});
  // The same call ends a branch in both walks; record it in the walk that is running.
  if (m_inJacPattern)
    m_emitted.push_back({.kind = Emitted::Conditional});
  else
    m_declared.push_back({.kind = Declared::Conditional});
}

int ZQ_ModelType::SetLocalEqnCount(int count) {
  m_localEqnCount = count;
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::SetLocalEqnCount, .object = Path(), .code = count});
  return count;
}

void ZQ_ModelType::AddEquation(const char* name, int& count, int group) {
  // The entry takes the caller's running count as its position; a null name is stored as "".
  m_emitted.push_back(
      {.kind = Emitted::Equation, .name = name != nullptr ? name : "", .position = count, .group = group});
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddEquation,
                      .object = Path(),
                      .name = m_emitted.back().name,
                      .position = count,
                      .group = group});
  m_inCondition = false;
  // The count is advanced through the reference: count 4 places the equation at 4 and leaves 5.
  ++count;
}

void ZQ_ModelType::AddEquation(ZQ_EquationType* equation, int& count, int group) {
  if (equation != nullptr) equation->AddRef();  // the host's from here on
  m_emitted.push_back({.kind = Emitted::Equation, .position = count, .group = group, .procedure = equation});
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddEquation,
                      .object = Path(),
                      .name = "<procedure>",
                      .position = count,
                      .group = group});
  m_inCondition = false;
  ++count;
}

// Conditional markers are skipped, so terms attach to the latest equation or condition; with none,
// null is returned and the term is dropped.
Emitted* ZQ_ModelType::Current() {
  for (auto it = m_emitted.rbegin(); it != m_emitted.rend(); ++it)
    if (it->kind != Emitted::Conditional) return &*it;
  return nullptr;
}

void ZQ_ModelExtensions::ResetExpressions() {
  m_owner->ReleaseEquations();
  m_owner->m_inCondition = false;
  // This must precede the hand-over: it frees the previous emissions and their procedure
  // references, and routes AddConditional to the emission list.
  m_owner->m_inJacPattern = true;
  if (TheJournal().Enabled()) TheJournal().Add({.call = Call::ResetExpressions, .object = m_owner->Path()});
}

void ZQ_ModelExtensions::Term(Token token, int position, const ZQ_Containable*) {
  // The position is not used; the token is appended in call order.
  if (Emitted* current = m_owner->Current()) current->tokens.push_back(std::move(token));
  (void)position;
}

void ZQ_ModelExtensions::AddOp(EOp code, int position) {
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddOp, .object = m_owner->Path(), .position = position, .code = code});
  Term({.kind = Token::Op, .code = code}, position, nullptr);
}

// Set and specification terms are part of the interface but carry nothing a residual could use.
void ZQ_ModelExtensions::AddTerm(ZQ_StrSetValue&, int) {}
void ZQ_ModelExtensions::AddTerm(ZQ_IntSetValue&, int) {}
void ZQ_ModelExtensions::AddTerm(ZQ_SetValue&, int) {}
void ZQ_ModelExtensions::AddTerm(ZQ_SpecType, int) {}

void ZQ_ModelExtensions::AddTerm(const char* text, int position) {
  std::string t = text != nullptr ? text : "";
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddTermText,
                      .object = m_owner->Path(),
                      .value = "\"" + t + "\"",
                      .position = position});
  Term({.kind = Token::Text, .text = t}, position, nullptr);
}

void ZQ_ModelExtensions::AddTerm(double number, int position) {
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddTermNumber,
                      .object = m_owner->Path(),
                      .value = WJValue(number).ToText(),
                      .position = position});
  Term({.kind = Token::Number, .number = number}, position, nullptr);
}

void ZQ_ModelExtensions::AddTerm(int integer, int position) {
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddTermInteger,
                      .object = m_owner->Path(),
                      .value = std::to_string(integer),
                      .position = position});
  Term({.kind = Token::Integer, .integer = integer}, position, nullptr);
}

void ZQ_ModelExtensions::Pattern(int*& rows, int*& cols, int position, int column) {
  // When the buffer cannot take another pair, the overflow is noted and the pair is skipped, so
  // rows and cols always advance together.
  if (!zq::host::PatternBuffer::MayWrite(rows)) {
    zq::host::PatternBuffer::NoteOverflow();
    return;
  }
  *rows++ = position;
  *cols++ = column;
}

void ZQ_ModelExtensions::AddTerm(ZQ_VarParam& term, int*& rows, int*& cols, int position) {
  std::string path = TermPath(term, m_owner);
  if (TheJournal().Enabled())
    TheJournal().Add(
        {.call = Call::AddTermVariable, .object = m_owner->Path(), .name = path, .position = position});
  // The pattern column is the variable's Id; iterators use -1.
  Pattern(rows, cols, position, term.Id());
  Term({.kind = Token::Variable, .text = path, .variable = &term}, position, &term);
}

void ZQ_ModelExtensions::AddTerm(ZQ_IntegerSetIter& term, int*& rows, int*& cols, int position) {
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddTermIterator,
                      .object = m_owner->Path(),
                      .value = std::to_string(term.Integer()),
                      .position = position});
  Pattern(rows, cols, position, -1);
  Term({.kind = Token::Iterator, .integer = term.Integer()}, position, nullptr);
}

void ZQ_ModelExtensions::AddTerm(ZQ_StringSetIter& term, int*& rows, int*& cols, int position) {
  // A string iterator adds a text token with pattern column -1 and writes no journal entry.
  Pattern(rows, cols, position, -1);
  Term({.kind = Token::Text, .text = term.String()}, position, nullptr);
}

void ZQ_ModelExtensions::AddCondExpress(int position, const char* name, int depth) {
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddCondExpress,
                      .object = m_owner->Path(),
                      .name = name != nullptr ? name : "",
                      .position = position,
                      .code = depth});
  // Until the next AddEquation, Current returns this condition, so the terms that follow form its
  // tokens.
  m_owner->m_emitted.push_back({.kind = Emitted::Condition,
                                .name = name != nullptr ? name : "",
                                .position = position,
                                .depth = depth});
}

void ZQ_ModelExtensions::EndCondExpress(int position) {
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::EndCondExpress, .object = m_owner->Path(), .position = position});
  // The end is stored only if the latest non-marker entry is still a condition; otherwise it is
  // dropped.
  if (Emitted* current = m_owner->Current(); current != nullptr && current->kind == Emitted::Condition)
    current->conditionEnd = position;
}

bool ZQ_ModelExtensions::Linearity(int*, int, int*, int) { return false; }
bool ZQ_ModelExtensions::Evaluate(double*, double*, int, int) { return false; }
void ZQ_ModelExtensions::ConcatLists(void*, void*) {}
void ZQ_ModelExtensions::AddProcExpression(ZQ_ProcedureType*, int outputIndex, int position,
                                           const char* name) {
  // The second argument is the equation's number within the call.
  if (Emitted* current = m_owner->Current()) {
    auto* equation = dynamic_cast<ZQ_ProcedureEquationType*>(current->procedure);
    // Checked only when assertions are enabled: the current procedure equation must carry the same
    // output index.
    assert(equation == nullptr || equation->OutputIndex() == outputIndex);
    (void)equation;
  }
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddProcExpression,
                      .object = m_owner->Path(),
                      .name = name != nullptr ? name : "",
                      .position = position,
                      .code = outputIndex});
  // The given name replaces the name of the latest non-marker entry.
  if (Emitted* current = m_owner->Current()) current->name = name != nullptr ? name : "";
}
std::vector<ZQ_Containable*>* ZQ_ModelExtensions::GroupVars(int) { return nullptr; }
bool ZQ_ModelExtensions::ActivityPattern(int, bool, bool, int, ZQ_Containable**, unsigned char*) {
  return false;
}
int ZQ_ModelExtensions::JacEx(double*, int, int, int) { return 0; }

void ZQ_ModelTypeEx::AddProcCall(ZQ_ProcedureType* procedure, int group) {
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddProcCall,
                      .object = Path(),
                      .name = procedure != nullptr ? procedure->ProcedureName() : "",
                      .code = group});
  // Journalled first, then registered over the procedure equations emitted just before.
  RegisterProcedureCall(procedure, group);
}

const char* ZQ_StructureType::v() const {
  // The flowsheet supplies the name; a structure it does not name, such as a dummy, gives "".
  const char* name = zq::host::Flowsheet::Current().StructureName(this);
  return name != nullptr ? name : "";
}

ZQ_AssignStatus ZQ_StructureType::Assign(ZQ_Value* value) {
  // Assignment is forwarded to the reference that last dereferenced this structure; with none, it
  // is refused.
  ZQ_GlobalStructureRefBase* reference = zq::host::Flowsheet::Current().LastReference(this);
  if (reference == nullptr) return ZQ_AssignRefused;
  return reference->Assign(value);
}

void ZQ_StructureTypeEx::AddProcCall(ZQ_ProcedureType* procedure, int group) {
  if (TheJournal().Enabled())
    TheJournal().Add({.call = Call::AddProcCall,
                      .object = Path(),
                      .name = procedure != nullptr ? procedure->ProcedureName() : "",
                      .code = group});
  // Same as the model version: journal, then register the call.
  RegisterProcedureCall(procedure, group);
}

ZQ_PortType::ZQ_PortType(bool complete) : ZQ_ModelType(complete) {
  PortConnected.SetIdentity(this, "PortConnected", nullptr, ZQ_DirectionNone);
}

ZQ_PortType& ZQ_PortType::operator=(const ZQ_PortType& other) {
  ZQ_ModelType::operator=(other);
  m_direction = other.m_direction;
  m_toBeExported = other.m_toBeExported;
  m_hostPortType = other.m_hostPortType;
  return *this;
}

void ZQ_PortType::HostPortType(ZQ_HostPortType type) {
  m_hostPortType = type;
  // The setter also journals the new port type.
  if (TheJournal().Enabled()) TheJournal().Add({.call = Call::HostPortType, .object = Path(), .code = type});
}

void ZQ_PortType::DumpStructure() {
  // The dump goes to standard output.
  std::printf("port %s: direction %d, host port type %d, %s\n", Path().c_str(), m_direction, m_hostPortType,
              PortConnected.v() ? "connected" : "not connected");
}

namespace zq::host {

bool WalksAgree(const ZQ_ModelType& model, std::string* why) {
  std::vector<ProcedureCallSpan> spans;
  // Only the spans of the registered calls are passed on, together with the model's declarations,
  // emissions and procedure nonzero count.
  for (const auto& call : model.ProcedureCalls()) spans.push_back(call.span);
  return WalksAgree(model.Declarations(), model.Emissions(), spans, model.m_procNonZeros, why);
}

}  // namespace zq::host
