/*
 * Implements the host side of external procedure calls. A procedure object owns an argument buffer
 * of double-sized cells and an array of element pointers, and FinalizeConstruction sizes both. The
 * Pack functions then take elements in order from the pack cursor and write each value into its
 * cell only when it differs, raising the inputs-changed flag. CheckIFailAndOutputs judges a
 * routine's status and whether its output cells are finite. Procedure objects are reference
 * counted and tallied in global counters, and EvaluateProcedureCalls runs Residuals and Jacobian
 * for each recorded call into guarded blocks, checking the counts and the cells written.
 */
#include "host/framework/procedure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/framework/allocator.h"
#include "host/framework/variable.h"

namespace {

// The shared controller set by SetUpdateController and returned by UpdateController; it stays null
// until something sets it.
ZQ_IncrementalUpdate* g_controller = nullptr;

// Zeroed blocks from the host allocator; null when it has none.
template <class T>
T* NewZeroed(long count) {
  // A negative count yields null; a zero count still asks the allocator for a zero-byte block and
  // returns whatever it gives.
  if (count < 0) return nullptr;
  std::size_t bytes = static_cast<std::size_t>(count) * sizeof(T);
  void* block = MyAllocate(bytes);
  // Only a block that was obtained and has bytes is cleared.
  if (block != nullptr && bytes != 0) std::memset(block, 0, bytes);
  return static_cast<T*>(block);
}

template <class T>
T* Duplicate(const T* source, long count) {
  // A null source copies to null whatever the count, so an absent buffer stays absent in the copy.
  if (source == nullptr) return nullptr;
  T* copy = NewZeroed<T>(count);
  if (copy != nullptr && count > 0) std::memcpy(copy, source, static_cast<std::size_t>(count) * sizeof(T));
  return copy;
}

// Writes `value` into `cell` when they differ (a NaN always differs; +0 and -0 do not); true when written.
bool PackReal(double& cell, double value) {
  if (cell == value) return false;
  cell = value;
  return true;
}

long ElementCount(int nDims, const int* sizes) {
  // The product of the dimension sizes: no dimensions give 1, a negative product is clamped to 0,
  // and sizes {3, 4} give 12.
  long n = 1;
  for (int d = 0; d < nDims; ++d) n *= sizes[d];
  return n < 0 ? 0 : n;
}

}  // namespace

// ---- update controller ----------------------------------------------------------------------------------

bool ZQ_IncrementalUpdate::IsPropertyActive(ZQ_VarParamProp* property) {
  // A property is active unless it appears in the inactive list; the search is linear in that
  // list.
  return std::find(inactive.begin(), inactive.end(), property) == inactive.end();
}
void ZQ_IncrementalUpdate::Reset() {
  inactive.clear();
  updated.clear();
}
int ZQ_IncrementalUpdate::PropertyUpdated(ZQ_VarParamProp* property, int flags) {
  // Every notification is recorded, duplicates included, and the result is always 0.
  updated.emplace_back(property, flags);
  return 0;
}
ZQ_IncrementalUpdate::~ZQ_IncrementalUpdate() = default;

// ---- by-value arguments ---------------------------------------------------------------------------------

ConstProcValue& ConstProcValue::operator=(int value) {
  m_kind = Kind::Integer;
  m_integer = value;
  return *this;
}
ConstProcValue& ConstProcValue::operator=(double value) {
  m_kind = Kind::Real;
  m_real = value;
  return *this;
}
ConstProcValue& ConstProcValue::operator=(const char* text) {
  m_kind = Kind::Text;
  m_text = text != nullptr ? text : "";
  return *this;
}
int ConstProcValue::Integer() const {
  // A real converts by truncation toward zero only when it is finite and under 2147483647 in
  // magnitude: -3.7 gives -3, while 1e10, NaN or a text value give 0.
  if (m_kind == Kind::Integer) return m_integer;
  if (m_kind == Kind::Real && std::isfinite(m_real) && std::fabs(m_real) < 2147483647.0)
    return static_cast<int>(m_real);
  return 0;
}
double ConstProcValue::Real() const {
  if (m_kind == Kind::Real) return m_real;
  // An integer widens exactly; a text value reads as 0.0.
  if (m_kind == Kind::Integer) return m_integer;
  return 0.0;
}
// Kinds other than text give null, not a string.
const char* ConstProcValue::String() const { return m_kind == Kind::Text ? m_text.c_str() : nullptr; }

// ---- procedure base -------------------------------------------------------------------------------------

namespace {
zq::host::ProcedureObjectCounts g_procedureObjects;
}  // namespace

// A copy starts with one counted reference, held by its creator, instead of taking the source's
// count.
ZQ_ProcedureType::ZQ_ProcedureType(const ZQ_ProcedureType& other) : ZQ_PtrVectorObject(1) {
  // m_dllFunction must point at this object's own routine record, so it is set here and never
  // taken from the source.
  m_dllFunction = &m_routine;
  CopyFrom(other);
}

ZQ_ProcedureType& ZQ_ProcedureType::operator=(const ZQ_ProcedureType& other) {
  // Self-assignment returns early, because Free would release the very buffers CopyFrom is about
  // to read.
  if (this == &other) return *this;
  ZQ_PtrVectorObject::operator=(other);
  Free();
  CopyFrom(other);
  return *this;
}

void ZQ_ProcedureType::CopyFrom(const ZQ_ProcedureType& other) {
  // Both blocks are duplicated at their recorded sizes, and the cursor restarts at the copy's
  // first element, not where the source's cursor stood.
  m_argBuffer = Duplicate(other.m_argBuffer, other.m_bufferCells);
  m_elements = Duplicate(other.m_elements, other.m_elementCapacity);
  m_packCursor = m_elements;
  m_inputElementCount = other.m_inputElementCount;
  m_outputElementCount = other.m_outputElementCount;
  m_inputItemCount = other.m_inputItemCount;
  m_solverInputCount = other.m_solverInputCount;
  m_outputValueCount = other.m_outputValueCount;
  m_inputsChanged = other.m_inputsChanged;
  m_initFlag = other.m_initFlag;
  m_derivatives = nullptr;  // built again on use
  m_derivativeCount = other.m_derivativeCount;
  // The Jacobian store is dropped as well; HandleDerivativeStore creates it again when a residual
  // call needs it.
  m_jacobianValues = nullptr;
  m_routine = DLLFunction{};  // resolved again on the first call
  m_routineInt = other.m_routineInt;
  m_routineReals = other.m_routineReals;
  m_routineRealCount = other.m_routineRealCount;
  m_lastCall = other.m_lastCall;
  m_counting = other.m_counting;
  m_mode = other.m_mode;
  // A size is set to 0 when the source had no block, so each size agrees with a null pointer.
  m_bufferCells = other.m_argBuffer != nullptr ? other.m_bufferCells : 0;
  m_firstOutputCell = other.m_firstOutputCell;
  m_elementCapacity = other.m_elements != nullptr ? other.m_elementCapacity : 0;
  // The copy starts its count of judged calls from zero.
  m_judgedCalls = 0;
  m_lastFlag = other.m_lastFlag;
}

// Returns all four blocks to the host allocator and nulls each pointer, the pack cursor included,
// so no freed block stays reachable.
void ZQ_ProcedureType::Free() {
  MyFree(m_argBuffer);
  MyFree(m_elements);
  MyFree(m_derivatives);
  MyFree(m_jacobianValues);
  m_argBuffer = nullptr;
  m_elements = nullptr;
  m_packCursor = nullptr;
  m_derivatives = nullptr;
  m_jacobianValues = nullptr;
}

ZQ_ProcedureType::~ZQ_ProcedureType() { Free(); }

unsigned long ZQ_ProcedureType::Release() {
  // Releasing an object with no counted references deletes nothing; the base would return 0 here
  // too, so this path only tallies the over-release.
  if (RefCount() == 0) {
    ++g_procedureObjects.overReleases;
    return 0;
  }
  const unsigned long left = ZQ_PtrVectorObject::Release();  // deletes this at 0
  // The object may be gone at this point, so only the global counter is touched.
  if (left == 0) ++g_procedureObjects.releasedToZero;
  return left;
}

// Only blocks actually obtained are counted as made.
void* ZQ_ProcedureType::operator new(std::size_t size) noexcept {
  void* block = ZQ_PtrVectorObject::operator new(size);
  if (block != nullptr) ++g_procedureObjects.made;
  return block;
}

void ZQ_ProcedureType::operator delete(void* block) noexcept {
  if (block != nullptr) ++g_procedureObjects.freed;
  ZQ_PtrVectorObject::operator delete(block);
}

// Destroy gives up one reference; the object is deleted only when that was the last counted one.
void ZQ_ProcedureType::Destroy() { Release(); }
const char* ZQ_ProcedureType::Name() const { return ProcedureName(); }
// These base forms compute nothing, report 0 and leave the buffer and the count untouched.
int ZQ_ProcedureType::Jacobian(double*, int&) { return 0; }
int ZQ_ProcedureType::Residuals(double*, int&) { return 0; }
int ZQ_ProcedureType::Precall(bool) { return 0; }
int ZQ_ProcedureType::Postcall(bool) { return 0; }

ZQ_VarParam* ZQ_ProcedureType::OutputVar(int i) {
  // Outputs follow the inputs in the element array, so output i sits at index input count + i; an
  // index out of range, or no array, gives null.
  if (m_elements == nullptr || i < 0 || i >= m_outputElementCount) return nullptr;
  return m_elements[m_inputElementCount + i];
}

void ZQ_ProcedureType::SetMode(bool counting, int mode) {
  m_counting = counting;
  m_mode = mode;
}

int ZQ_ProcedureType::TypeSize(int type) const {
  // The byte size of one argument of the given kind in the buffer; kinds not listed give 0.
  switch (type) {
    case ArgInteger:
    case 3:
      return 4;
    case ArgReal:
      return 8;
    case ArgString:
      return ZQ_TextBlockBytes;
  }
  return 0;
}

void ZQ_ProcedureType::FinalizeConstruction(int firstOutputCell, int bufferCells) {
  // Earlier blocks are freed first, and fresh zeroed ones are sized from the element counts, so
  // those counts must be set before this call.
  MyFree(m_argBuffer);
  MyFree(m_elements);
  m_bufferCells = bufferCells < 0 ? 0 : bufferCells;
  m_elementCapacity = m_inputElementCount + m_outputElementCount;
  m_argBuffer = NewZeroed<double>(m_bufferCells);
  m_elements = NewZeroed<ZQ_VarParam*>(m_elementCapacity);
  // A failed allocation leaves its size at 0, keeping each size in step with its pointer.
  if (m_argBuffer == nullptr) m_bufferCells = 0;
  if (m_elements == nullptr) m_elementCapacity = 0;
  m_packCursor = m_elements;
  m_firstOutputCell = firstOutputCell;
  // Every output element counts as one output value in the finiteness check.
  m_outputValueCount = m_outputElementCount;
  m_routineInt = 0;
  m_routineReals = nullptr;
  m_routineRealCount = 0;
}

int ZQ_ProcedureType::EnsureCompatibleDLLLoaded(int level) {
  const unsigned long generation = zq::host::routines::Generation();
  // The resolved routine is reused only while the routine generation and the requested level are
  // unchanged and at least one entry form was found.
  if (m_routine.generation == generation && m_routine.level == level &&
      (m_routine.form14 != nullptr || m_routine.form16 != nullptr))
    return 0;
  DLLFunction resolved;
  if (!zq::host::routines::Resolve(DLLName(), ProcedureName(), level, &resolved)) {
    // On failure the cached record is cleared, so the next call tries to resolve again.
    m_routine = DLLFunction{};
    return -1;
  }
  m_routine = resolved;
  return 0;
}

ZQ_RoutineForm14 ZQ_ProcedureType::GetProcedureAddress(DLLFunction* function) const {
  return function != nullptr ? function->form14 : nullptr;
}
ZQ_RoutineForm16 ZQ_ProcedureType::GetProcedure13Address(DLLFunction* function) const {
  return function != nullptr ? function->form16 : nullptr;
}

int ZQ_ProcedureType::CheckIFailAndOutputs(int status, CallType kind, bool flag) {
  m_lastCall = kind;
  m_lastFlag = flag;
  ++m_judgedCalls;
  // Any nonzero status fails with -1 before the outputs are looked at; outputs that are not finite
  // give -2.
  if (status != 0) return -1;
  // Only residual and derivative calls have their outputs checked.
  if ((kind == CallResiduals || kind == CallDerivatives) && m_argBuffer != nullptr) {
    // The scan stops at the end of the buffer; with the first output at cell 10, three outputs and
    // 12 cells, only cells 10 and 11 are tested.
    const int last = std::min(m_firstOutputCell + m_outputValueCount, m_bufferCells);
    // Not finite: every exponent bit set. Tested on the bits, all outputs at once, for every routine call.
    constexpr std::uint64_t kExponent = 0x7ff0000000000000ULL;
    bool finite = true;
    for (int k = m_firstOutputCell; k < last; ++k) {
      std::uint64_t bits;
      std::memcpy(&bits, m_argBuffer + k, sizeof bits);
      finite &= (bits & kExponent) != kExponent;
    }
    if (!finite) return -2;
  }
  return 0;
}

ZQ_IncrementalUpdate* ZQ_ProcedureType::UpdateController() { return g_controller; }

bool ZQ_ProcedureType::PackRealArray(double* cell, int nDims, const int* sizes) {
  const long n = ElementCount(nDims, sizes);
  ZQ_VarParam* const* element = m_packCursor;
  // The cursor moves past all n elements before any is read, so the next Pack call starts at the
  // following argument's elements.
  m_packCursor += n;
  // The host reads its own values in place; an array of compositions is most of a pass, and most of its
  // values are what the cells hold. Four are compared at once (unequal or unordered, as !(x == y)); a block
  // where one differs is written value by value.
  bool changed = false;
  long i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) {
    const double v0 = element[i]->Current().AsReal();
    const double v1 = element[i + 1]->Current().AsReal();
    const double v2 = element[i + 2]->Current().AsReal();
    const double v3 = element[i + 3]->Current().AsReal();
    // _mm_set_pd takes the high lane first, so (v1, v0) lines v0 up with cell[i].
    const __m128d low = _mm_cmpneq_pd(_mm_loadu_pd(cell + i), _mm_set_pd(v1, v0));
    const __m128d high = _mm_cmpneq_pd(_mm_loadu_pd(cell + i + 2), _mm_set_pd(v3, v2));
    // When no lane is unequal, the four cells already hold their values and the block is skipped.
    if (_mm_movemask_pd(_mm_or_pd(low, high)) == 0) continue;
    // Every cell of the block is written, so none of these may short-circuit.
    changed |= PackReal(cell[i], v0);
    changed |= PackReal(cell[i + 1], v1);
    changed |= PackReal(cell[i + 2], v2);
    changed |= PackReal(cell[i + 3], v3);
  }
#endif
  // The remaining 0 to 3 elements, or all of them without SSE2, are compared one by one.
  for (; i < n; ++i) changed |= PackReal(cell[i], element[i]->Current().AsReal());
  // The flag is only raised here, not cleared.
  if (changed) m_inputsChanged = true;
  return changed;
}

bool ZQ_ProcedureType::PackIntegerArray(int* cell, int nDims, const int* sizes) {
  const long n = ElementCount(nDims, sizes);
  bool changed = false;
  for (long i = 0; i < n; ++i) {
    const int value = (*m_packCursor++)->Integer();
    int held;
    // The buffer is allocated as doubles, so the int is read and written through memcpy instead of
    // a direct access.
    std::memcpy(&held, cell + i, sizeof held);
    if (held != value) {
      std::memcpy(cell + i, &value, sizeof value);
      changed = true;
    }
  }
  if (changed) m_inputsChanged = true;
  return changed;
}

bool ZQ_ProcedureType::PackStr(char* cell, const char* text) {
  char block[ZQ_TextBlockBytes];
  // The block is padded with spaces to its full width, and longer text is cut: "ab" becomes 'a',
  // 'b' and then spaces, with no terminating zero; null text gives all spaces.
  std::memset(block, ' ', sizeof block);
  if (text != nullptr) std::memcpy(block, text, std::min<std::size_t>(std::strlen(text), sizeof block));
  // A block is written, and the inputs flagged as changed, only when some byte differs.
  if (std::memcmp(cell, block, sizeof block) == 0) return false;
  std::memcpy(cell, block, sizeof block);
  m_inputsChanged = true;
  return true;
}

bool ZQ_ProcedureType::PackTextBlocks(char* firstBlock, int count) {
  bool changed = false;
  for (int i = 0; i < count; ++i)
    changed |= PackStr(firstBlock + i * ZQ_TextBlockBytes, (*m_packCursor++)->String());
  return changed;
}

void ZQ_ProcedureType::HandleDerivativeStore(bool negate) {
  // One derivative per output element per input item: 3 outputs and 4 input items give 12.
  const long count = static_cast<long>(m_outputElementCount) * m_inputItemCount;
  if (!negate) {
    // Without negate, the derivative store is replaced by a fresh zeroed one, and its count is
    // recorded as 0 if allocation fails.
    MyFree(m_derivatives);
    m_derivatives = NewZeroed<double>(count);
    m_derivativeCount = m_derivatives != nullptr ? static_cast<int>(count) : 0;
    return;
  }
  // A residual call may come before the first Jacobian: the store of entries is created here then.
  if (m_jacobianValues == nullptr) m_jacobianValues = NewZeroed<double>(count);
  if (m_jacobianValues == nullptr || m_derivatives == nullptr) return;
  // With negate, each stored derivative is copied negated into the Jacobian store, bounded by both
  // the recorded count and the current size.
  for (int k = 0; k < m_derivativeCount && k < count; ++k) m_jacobianValues[k] = -m_derivatives[k];
}

bool ZQ_ProcedureType_F::PackStringArray(char* cell, int nDims, const int* sizes) {
  // The strings sit as consecutive text blocks that start at the cell itself.
  return PackTextBlocks(cell, static_cast<int>(ElementCount(nDims, sizes)));
}

void ZQ_ProcedureType_C::FinalizeConstruction(int firstOutputCell, int bufferCells) {
  ZQ_ProcedureType::FinalizeConstruction(firstOutputCell, bufferCells);
  // The C strings are set up only when a buffer was allocated.
  if (m_argBuffer != nullptr) InitializeCStrings();
}

bool ZQ_ProcedureType_C::PackStringArray(char* cell, int nDims, const int* sizes) {
  const int n = static_cast<int>(ElementCount(nDims, sizes));
  // A table of text pointers comes first, rounded up to whole 8-byte cells, and the blocks follow
  // it; were kTextPointerBytes 4, three strings would take 12 bytes, rounded to 2 cells, so the
  // blocks would start 16 bytes in.
  const int tableCells = (kTextPointerBytes * n + 7) / 8;
  return PackTextBlocks(cell + tableCells * 8, n);
}

// ---- procedure equations --------------------------------------------------------------------------------

ZQ_ProcedureEquationType::ZQ_ProcedureEquationType(ZQ_ProcedureType* procedure, int outputIndex,
                                                   int callSiteId, ZQ_Containable* model, const char* name,
                                                   int equationIndex, int procEquationFlag,
                                                   const char* elementLabel)
    : m_procedure(procedure),
      m_outputIndex(outputIndex),
      m_callSiteId(callSiteId),
      m_model(model),
      m_name(name != nullptr ? name : ""),
      m_equationIndex(equationIndex),
      m_procEquationFlag(procEquationFlag),
      m_label(elementLabel != nullptr ? elementLabel : "") {
  // Each equation holds one reference to its procedure and releases it in the destructor, so the
  // procedure stays alive while the equation does.
  if (m_procedure != nullptr) m_procedure->AddRef();
}

ZQ_ProcedureEquationType::~ZQ_ProcedureEquationType() {
  if (m_procedure != nullptr) m_procedure->Release();
}

// ---- host services --------------------------------------------------------------------------------------

namespace zq::host {

void SetUpdateController(ZQ_IncrementalUpdate* controller) { g_controller = controller; }

ProcedureObjectCounts ProcedureObjects() { return g_procedureObjects; }

namespace {

constexpr int kGuard = 4;
constexpr double kSentinel = -7.0e300;

// Everything outside [from, from + inside) still holds the sentinel.
bool OnlyInside(const std::vector<double>& block, int from, int inside) {
  for (int i = 0; i < static_cast<int>(block.size()); ++i)
    if ((i < from || i >= from + inside) && block[static_cast<std::size_t>(i)] != kSentinel) return false;
  return true;
}

}  // namespace

bool EvaluateProcedureCalls(ZQ_ModelType& model, std::vector<ProcedureCallValues>* out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  // out must not be null. It is cleared first, so after a failure it holds the calls evaluated
  // before the failing one.
  out->clear();
  const auto& emitted = model.Emissions();
  for (const ProcedureCallRecord& call : model.ProcedureCalls()) {
    if (call.procedure == nullptr) continue;  // a call without output elements has nothing to evaluate
    ProcedureCallValues values;
    values.routine = call.procedure->ProcedureName();
    values.library = call.procedure->DLLName();
    values.group = call.span.group;
    const int equations = static_cast<int>(call.span.end - call.span.first);
    // A call that spans no equations is skipped.
    if (equations == 0) continue;
    // Emitted positions index the residual block; first is the position of the call's first
    // equation.
    const int first = emitted[call.span.first].position;
    int entries = 0;
    // One Jacobian entry is expected for each variable token across the call's equations.
    for (std::size_t i = call.span.first; i < call.span.end; ++i)
      for (const Token& t : emitted[i].tokens) entries += t.kind == Token::Variable ? 1 : 0;

    // Residuals: indexed by equation position, the call's block framed by guards.
    std::vector<double> residuals(static_cast<std::size_t>(kGuard + first + equations + kGuard), kSentinel);
    // Residuals starts the count at the first position and must advance it by exactly the number
    // of equations: with first 5 and 3 equations, it must leave 8.
    int count = first;
    values.residualsResult = call.procedure->Residuals(residuals.data() + kGuard, count);
    if (count != first + equations)
      return fail(values.routine + ": Residuals advanced the count by " + std::to_string(count - first) +
                  ", not " + std::to_string(equations));
    // A negative Residuals result must leave the whole block untouched; otherwise only the call's
    // own cells may change.
    if (!OnlyInside(residuals, kGuard + first, values.residualsResult < 0 ? 0 : equations))
      return fail(values.routine + ": Residuals wrote outside its block");

    // Jacobian: the rows laid out as the terms recorded for the equations.
    std::vector<double> rows(static_cast<std::size_t>(kGuard + entries + kGuard), kSentinel);
    count = 0;
    // The Jacobian count starts at 0 and must end at the number of entries, filling exactly that
    // many cells past the guard.
    values.jacobianResult = call.procedure->Jacobian(rows.data() + kGuard, count);
    if (count != entries)
      return fail(values.routine + ": Jacobian advanced the count by " + std::to_string(count) + ", not " +
                  std::to_string(entries));
    if (!OnlyInside(rows, kGuard, entries))
      return fail(values.routine + ": Jacobian wrote outside its block");

    // at walks the Jacobian cells in the order the tokens were counted, so each variable
    // occurrence gets its own entry.
    int at = kGuard;
    for (std::size_t i = call.span.first; i < call.span.end; ++i) {
      const Emitted& e = emitted[i];
      ProcedureEquationValues eq;
      eq.name = e.name;
      // Only equations built as procedure equations carry a label.
      if (auto* pe = dynamic_cast<const ZQ_ProcedureEquationType*>(e.procedure)) eq.label = pe->Label();
      eq.position = e.position;
      // A failed Residuals call gives each equation a NaN residual; otherwise the value is read at
      // the equation's own position.
      eq.residual = values.residualsResult < 0 ? std::nan("")
                                               : residuals[static_cast<std::size_t>(kGuard + e.position)];
      for (const Token& t : e.tokens)
        if (t.kind == Token::Variable) eq.row.emplace_back(t.text, rows[static_cast<std::size_t>(at++)]);
      values.equations.push_back(std::move(eq));
    }
    out->push_back(std::move(values));
  }
  return true;
}

}  // namespace zq::host
