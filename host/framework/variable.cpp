/*
 * Implements the host's real variable: a value whose sub-properties (specification, bounds, record
 * and connection flags, derivative) are made only when first asked for, with the bounds kept in
 * plain fields until then, plus the host defaults and one model clock. Made builds a sub-property
 * on demand with an identity number from the block reserved at construction, sets it to
 * InitialValue and names it after the variable, while Existing lets reads avoid making one.
 * Copying reserves a fresh block and carries over only the sub-properties the source made.
 * InitializeSystemAttributes reads the defaults through the virtual ZQ_Default functions, so it
 * runs from the ZQ_REALVARIABLE constructor.
 */
#include "host/framework/variable.h"

#include <iterator>

namespace {
// One clock for every variable: Time and SetTime read and write this, not anything held per
// variable.
double g_time = 0.0;
}

// The block is reserved now so a sub-property made later gets m_firstSubId plus its enum position
// (kUpper gets m_firstSubId + 2) whatever order sub-properties are asked for in.
ZQ_Variable::ZQ_Variable() : ZQ_VarParam(WJValue::kReal), m_firstSubId(ReserveIds(kSubProperties)) {}

// A copy reserves its own identity block instead of sharing the source's.
ZQ_Variable::ZQ_Variable(const ZQ_Variable& other)
    : ZQ_VarParam(other),
      m_firstSubId(ReserveIds(kSubProperties)),
      m_lower(other.m_lower),
      m_upper(other.m_upper),
      m_uomSet(other.m_uomSet) {
  // Runs after m_lower and m_upper are copied, because a bound made here starts from InitialValue,
  // which reads those fields.
  CopySubProperties(other);
}

// Keeps this variable's own identity block and sub-property storage; only values are copied over.
ZQ_Variable& ZQ_Variable::operator=(const ZQ_Variable& other) {
  ZQ_VarParam::operator=(other);
  m_lower = other.m_lower;
  m_upper = other.m_upper;
  m_uomSet = other.m_uomSet;
  CopySubProperties(other);
  return *this;
}

ZQ_Variable::~ZQ_Variable() = default;

namespace {
// Indexed by ZQ_Variable::SubProperty.
constexpr const char* kSubPropertyNames[] = {
    "SPEC", "LOWER", "UPPER", "RECORD", "ISCONNECTED", "ISMATCHED", "ISCONNECTEDASOUTPUT", "$"};
}  // namespace

// The bounds start from m_lower and m_upper, so a bound made after InitializeSystemAttributes
// starts at the default it set, for example -1e37 for LOWER.
WJValue ZQ_Variable::InitialValue(SubProperty which) const {
  switch (which) {
    case kSpec:
      return WJValue(static_cast<int>(SpecFree));
    case kLower:
      return WJValue(m_lower);
    case kUpper:
      return WJValue(m_upper);
    case kDerivative:
      return WJValue(0.0);
    default:
      return WJValue(false);
  }
}

// The type made must match what Sub<T> casts to: SPEC() expects ZQ_SpecVarParamProp, DERIVATIVE()
// ZQ_Derivative, and the flag accessors ZQ_LogicalVarParamProp.
ZQ_VarParamProp* ZQ_Variable::NewSubProperty(SubProperty which, ZQ_ReservedId id) {
  switch (which) {
    case kSpec:
      return new ZQ_SpecVarParamProp(id);
    case kLower:
    case kUpper:
      return new ZQ_VarParamProp(WJValue::kReal, id);
    case kDerivative:
      return new ZQ_Derivative(id);
    default:
      return new ZQ_LogicalVarParamProp(id);
  }
}

// The slot array itself is allocated on the first request, so a variable never asked for a
// sub-property holds only a null pointer.
ZQ_VarParamProp& ZQ_Variable::Made(SubProperty which) {
  if (m_subs == nullptr) m_subs = std::make_unique<SubProperties>();
  std::unique_ptr<ZQ_VarParamProp>& slot = (*m_subs)[which];
  if (slot == nullptr) {
    slot.reset(NewSubProperty(which, ZQ_ReservedId{m_firstSubId + which}));
    if (slot == nullptr) return Refused(which);
    slot->ResetTo(InitialValue(which));
    slot->NameNewSubProperty(this, kSubPropertyNames[which]);
  }
  return *slot;
}

// The sinks are static and shared by every variable, and each call resets and renames the one it
// returns.
ZQ_VarParamProp& ZQ_Variable::Refused(SubProperty which) {
  // The host refused the block (the run reports it): what the library writes here goes nowhere, and what
  // it reads is the sub-property's initial value.
  static ZQ_SpecVarParamProp spec{ZQ_ReservedId{0}};
  static ZQ_VarParamProp bound{WJValue::kReal, ZQ_ReservedId{0}};
  static ZQ_LogicalVarParamProp logical{ZQ_ReservedId{0}};
  static ZQ_Derivative derivative{ZQ_ReservedId{0}};
  ZQ_VarParamProp& sink = which == kSpec                       ? static_cast<ZQ_VarParamProp&>(spec)
                          : which == kLower || which == kUpper ? bound
                          : which == kDerivative               ? static_cast<ZQ_VarParamProp&>(derivative)
                                                               : logical;
  sink.ResetTo(InitialValue(which));
  sink.NameNewSubProperty(this, kSubPropertyNames[which]);
  return sink;
}

// A sub-property the source made is made here and copied; one only this side made goes back to its
// initial value, so none keeps a stale value.
void ZQ_Variable::CopySubProperties(const ZQ_Variable& other) {
  for (int i = 0; i < kSubProperties; ++i) {
    const auto which = static_cast<SubProperty>(i);
    if (const ZQ_VarParamProp* theirs = other.Existing(which))
      Made(which).ZQ_VarParamProp::operator=(*theirs);
    else if (ZQ_VarParamProp* mine = Existing(which))
      mine->ResetTo(InitialValue(which));
  }
}

// Reads as SpecFree until SPEC is made, the same as InitialValue(kSpec), without making it.
ZQ_SpecType ZQ_Variable::CurrSpec() const {
  const ZQ_VarParamProp* spec = Existing(kSpec);
  return spec != nullptr ? static_cast<ZQ_SpecType>(spec->Integer()) : SpecFree;
}

// Reading a bound never makes it: the plain field answers until LOWER or UPPER exists.
double ZQ_Variable::Bound(SubProperty which) const {
  const ZQ_VarParamProp* bound = Existing(which);
  return bound != nullptr ? bound->Real() : which == kLower ? m_lower : m_upper;
}

ZQ_VarParamProp* ZQ_Variable::NamedSubProperty(const char* name) {
  // A sub-property added to the enum without its name in the table would be read past the table's end.
  static_assert(std::size(kSubPropertyNames) == kSubProperties);
  // Stops before kDerivative, so "$" never matches a name.
  for (int i = 0; i < kDerivative; ++i)
    if (WJValue::CompareCI(kSubPropertyNames[i], name) == 0) return &Made(static_cast<SubProperty>(i));
  return nullptr;
}

void ZQ_Variable::ClearDefaultProvenance() {
  ZQ_VarParamProp::ClearDefaultProvenance();
  for (SubProperty which : {kSpec, kLower, kUpper})
    if (ZQ_VarParamProp* sub = Existing(which)) sub->ClearDefaultProvenance();
}

// Sets the fields before pushing the bounds into LOWER and UPPER where those were already made, so
// both places agree.
void ZQ_Variable::InitializeSystemAttributes() {
  m_value = WJValue(ZQ_DefaultVALUE()->Value().AsReal());
  m_lower = ZQ_DefaultLOWER()->Value().AsReal();
  m_upper = ZQ_DefaultUPPER()->Value().AsReal();
  if (ZQ_VarParamProp* lower = Existing(kLower)) lower->SetCurrentValue(m_lower);
  if (ZQ_VarParamProp* upper = Existing(kUpper)) upper->SetCurrentValue(m_upper);
  m_attributes.scale = ZQ_DefaultSCALE()->Value().AsReal();
  m_attributes.unit = ZQ_DefaultBASEUOMNAME()->Value().AsText();
  m_attributes.quantity = ZQ_DefaultPHYSICALQUANTITY()->Value().AsText();
  m_attributes.row = ZQ_PQRow();
  m_attributes.column = ZQ_PQCol();
  ++m_attributes.initializations;
}

double ZQ_Variable::Time() { return g_time; }
void ZQ_Variable::SetTime(double time) { g_time = time; }

// The host's own answers for every default a type does not declare.
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultVALUE, (1.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultLOWER, (-1e37, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultUPPER, (1e37, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultSCALE, (1.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultPHYSICALQUANTITY, ("", 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultBASEUOMNAME, ("", 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultDERIVATIVE, (0.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultSPEC, (static_cast<int>(SpecFree), 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultDIRECTION, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultISCONNECTED, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultISMATCHED, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultLLAGRANGE, (0.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultRECORD, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultTAG, ("", 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultULAGRANGE, (0.0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultUNITS, ("", 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultISCONNECTEDASOUTPUT, (0, 0))
ZQ_HOST_DEFAULT(ZQ_Variable, ZQ_DefaultINTEGERPHYSICALQUANTITY, (0, 0))

ZQ_REALVARIABLE::ZQ_REALVARIABLE(bool complete) {
  // With false the defaults are not read here and the fields keep their in-class values.
  if (complete) InitializeSystemAttributes();
}
ZQ_REALVARIABLE::~ZQ_REALVARIABLE() = default;

const char* ZQ_REALVARIABLE::ZQ_ContainerId() { return "Variable REALVARIABLE\tV8.8"; }
// Matches its own id without regard to case, then anything the base class derives from.
bool ZQ_REALVARIABLE::ContainerDerivesFrom(const char* id) {
  return WJValue::CompareCI(ZQ_ContainerId(), id) == 0 || ZQ_Variable::ContainerDerivesFrom(id);
}
