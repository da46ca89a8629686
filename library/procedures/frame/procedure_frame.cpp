#include "library/procedures/frame/procedure_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "host/framework/variable.h"
#include "library/frame/allocation.h"
#include "library/frame/failure.h"

namespace zq {

namespace {

// Flags word of the value object that carries a perturbed or written-back value into Assign.
constexpr unsigned kWorkingValueFlags = 0x3E000000u;
// Step of the forward differences, and the cut-off of a quotient too large for its step.
constexpr double kStep = 1e-6;
constexpr double kQuotientLimit = 1.79769313486231e308;
constexpr int kCell = 8;

int Cells(long bytes) { return static_cast<int>((bytes + kCell - 1) / kCell); }

}  // namespace

// ---- argument description ---------------------------------------------------------------------------------

void ProcedureFrame::Argument(ZQ_VarParam& v) {
  if (OpenArgument(true)) Element(v);
}
void ProcedureFrame::Argument() { OpenArgument(true); }

// A constant keeps its value in the slot of its argument.
#define ZQ_CONSTANT_ARGUMENT(Type, Value)                             \
  void ProcedureFrame::Argument(Type x) {                             \
    if (OpenArgument(false)) Tables().constArgs[m_argCursor] = Value; \
  }
ZQ_CONSTANT_ARGUMENT(int, x)
ZQ_CONSTANT_ARGUMENT(double, x)
ZQ_CONSTANT_ARGUMENT(const char*, x)
ZQ_CONSTANT_ARGUMENT(ZQ_IntegerSetIter&, x.Integer())
ZQ_CONSTANT_ARGUMENT(ZQ_StringSetIter&, x.String())
#undef ZQ_CONSTANT_ARGUMENT

void ProcedureFrame::SetArg(bool byReference) { OpenArgument(byReference); }

// Opens the next argument. A description that breaks the call's limits is refused and spoils the object:
// the tables have fixed lengths and the element list only the room the sizing pass counted.
bool ProcedureFrame::OpenArgument(bool byReference) {
  const ProcedureShape& s = *m_shape;
  const int next = m_argCursor + 1;
  if (m_invalid) return false;
  if (!ArgumentDone() || next >= s.nIn + s.nOut ||
      (!byReference && (next >= s.nIn || s.dimensions(next) != 0))) {
    Refuse();
    return false;
  }
  m_argCursor = next;
  Tables().byReference[next] = byReference;
  // A by-value input is one input item, a slot of the derivative store, whether or not a value follows.
  if (!byReference) Host().m_inputItemCount += 1;
  m_dimsLeft = s.dimensions(next);
  m_elementProduct = 1;
  m_elementsLeft = byReference && m_dimsLeft == 0 ? 1 : 0;
  if (!m_sizingPass) return true;
  SetOffset(m_bufferCursor);
  if (m_dimsLeft == 0) m_bufferCursor += Cells(Host().TypeSize(s.type(next)));
  if (next == s.nIn) m_firstOutputDim = m_dimCursor;
  return true;
}

void ProcedureFrame::SetOffset(int cell) {
  if (m_argCursor >= 0 && m_argCursor < m_shape->nIn + m_shape->nOut)
    Tables().offsets[m_argCursor] = BaseLanguageIndex() + cell;
}

void ProcedureFrame::SetDimensionSize(int size) {
  const ProcedureShape& s = *m_shape;
  if (m_invalid || m_argCursor < 0 || m_dimsLeft <= 0 || size < 0) return Refuse();
  int* sizes = Tables().dimSizes;
  if (!m_sizingPass) {
    // The sizes are recorded once; the recording pass must give the same ones.
    if (m_recordDimCursor >= s.nDimSizes || sizes[m_recordDimCursor] != size) return Refuse();
    ++m_recordDimCursor;
  } else {
    if (m_dimCursor >= s.nDimSizes) return Refuse();
    sizes[m_dimCursor++] = size;
  }
  // The product is kept within what a 32-bit cell count can describe.
  const long product = static_cast<long>(m_elementProduct) * size;
  if (product > std::numeric_limits<int>::max() / ZQ_TextBlockBytes) return Refuse();
  m_elementProduct = static_cast<int>(product);
  if (--m_dimsLeft > 0) return;
  m_elementsLeft = m_elementProduct;
  if (!m_sizingPass) return;
  const int type = s.type(m_argCursor);
  if (!BaseIsFortran() && type == ArgString)
    m_bufferCursor += Cells(static_cast<long>(ZQ_ProcedureType_C::kTextPointerBytes) * m_elementProduct);
  m_bufferCursor += Cells(static_cast<long>(m_elementProduct) * Host().TypeSize(type));
}

void ProcedureFrame::Element(ZQ_VarParam& element) {
  ZQ_ProcedureType& h = Host();
  if (m_invalid || m_argCursor < 0 || !Tables().byReference[m_argCursor] || m_dimsLeft > 0 ||
      m_elementsLeft <= 0)
    return Refuse();
  if (m_argCursor < m_shape->nIn) {
    if (m_sizingPass) {
      if (element.IsSolverVariable()) h.m_solverInputCount += 1;
    } else {
      if (h.m_inputElementCount >= m_sizedInputElements) return Refuse();
      h.m_elements[h.m_inputElementCount] = &element;
    }
    h.m_inputElementCount += 1;
    h.m_inputItemCount += 1;
  } else {
    if (!m_sizingPass) {
      if (h.m_outputElementCount >= m_sizedOutputElements) return Refuse();
      h.m_elements[h.m_inputElementCount + h.m_outputElementCount] = &element;
    }
    h.m_outputElementCount += 1;
  }
  --m_elementsLeft;
}

void ProcedureFrame::LastArgument() {
  ZQ_ProcedureType& h = Host();
  if (!m_sizingPass) {
    Recorded();
    return;
  }
  m_sizingPass = false;
  if (m_argCursor != m_shape->nIn + m_shape->nOut - 1 || !ArgumentDone()) Refuse();
  if (!m_invalid) {
    HookCreateDerivatives();
    m_sizedInputElements = h.m_inputElementCount;
    m_sizedOutputElements = h.m_outputElementCount;
    m_sizedInputItems = h.m_inputItemCount;
    m_sizedDimensions = m_dimCursor;
    BaseFinalizeConstruction(GetOffset(m_shape->nIn), m_bufferCursor);
    // Without its buffer and element list the object can describe nothing more.
    if (h.m_argBuffer == nullptr || h.m_elements == nullptr) Refuse();
  }
  h.m_inputElementCount = 0;
  h.m_outputElementCount = 0;
  h.m_inputItemCount = 0;
  m_argCursor = -1;
  m_dimsLeft = 0;
  m_elementsLeft = 0;
}

bool ProcedureFrame::Recorded() {
  if (m_invalid) return false;
  if (m_recorded || m_sizingPass) return m_recorded;  // a sizing pass has nothing recorded yet
  const ZQ_ProcedureType& h = Host();
  m_recorded = m_argCursor == m_shape->nIn + m_shape->nOut - 1 && ArgumentDone() &&
               h.m_inputElementCount == m_sizedInputElements &&
               h.m_outputElementCount == m_sizedOutputElements && h.m_inputItemCount == m_sizedInputItems &&
               m_recordDimCursor == m_sizedDimensions;
  if (!m_recorded) Refuse();
  return m_recorded;
}

int ProcedureFrame::NZAndEqnContribution(ZQ_ModelTypeEx* model, int group, int& count) {
  model->SetGroupLimits(group);
  const ZQ_ProcedureType& h = Host();
  count += h.m_outputElementCount;
  return h.m_outputElementCount * (h.m_solverInputCount + 1);
}

int ProcedureFrame::NZAndEqnContribution(ZQ_StructureTypeEx* structure, int group, int& count) {
  structure->SetGroupLimits(group);
  const ZQ_ProcedureType& h = Host();
  count += h.m_outputElementCount;
  return h.m_outputElementCount * (h.m_solverInputCount + 1);
}

void ProcedureFrame::Bind() const {
  auto* self = const_cast<ProcedureFrame*>(this);
  m_binding.host = &self->BindHost();
  m_binding.tables = BindTables();
  m_binding.languageBase = BindLanguageIndex();
}

int* ProcedureFrame::GetOffsets(int i) const { return Tables().offsets + i; }
int ProcedureFrame::GetIntegerArg(int i) const { return Tables().constArgs[i].Integer(); }
double ProcedureFrame::GetRealArg(int i) const { return Tables().constArgs[i].Real(); }
const char* ProcedureFrame::GetStringArg(int i) const { return Tables().constArgs[i].String(); }

int ProcedureFrame::Dimensions(int i) const {
  return i >= 0 && i < m_shape->nIn + m_shape->nOut ? m_shape->dimensions(i) : 0;
}

int ProcedureFrame::InputElements(int i) const {
  if (i < 0 || i >= m_shape->nIn || !ByReference(i)) return 0;
  // The sizes of the arrays before it come first in the table.
  int first = 0;
  for (int a = 0; a < i; ++a) first += m_shape->dimensions(a);
  if (first + m_shape->dimensions(i) > m_sizedDimensions) return 0;
  return ElementCountOf(i, Tables().dimSizes + first);
}

int ProcedureFrame::ElementCountOf(int arg, const int* sizes) const {
  int n = 1;
  for (int d = 0; d < m_shape->dimensions(arg); ++d) n *= sizes[d];
  return n;
}

// ---- packing ----------------------------------------------------------------------------------------------

namespace {

// One cell from one value; a change marks the inputs changed.
void PackCell(ZQ_ProcedureType& h, char* cell, int value) {
  int held;
  std::memcpy(&held, cell, sizeof held);
  if (held != value) {
    std::memcpy(cell, &value, sizeof value);  // the other four bytes of the cell stay as they are
    h.m_inputsChanged = true;
  }
}
void PackCell(ZQ_ProcedureType& h, char* cell, double value) {
  double held;
  std::memcpy(&held, cell, sizeof held);
  if (!(held == value)) {  // a NaN always counts as a change; +0 and -0 do not
    std::memcpy(cell, &value, sizeof value);
    h.m_inputsChanged = true;
  }
}

}  // namespace

// Every input from its bindings and its row, read once for the pass rather than per cell.
void ProcedureFrame::PackInputVars() {
  const Binding& b = Bound();
  ZQ_ProcedureType& h = *b.host;
  const ProcedureTables& t = b.tables;
  const int* sizes = t.dimSizes;
  h.m_packCursor = h.m_elements;
  for (int i = 0; i < m_shape->nIn; ++i) {
    const ArgumentSpec& a = m_shape->arguments[i];
    char* cell = reinterpret_cast<char*>(h.m_argBuffer + (t.offsets[i] - b.languageBase));
    PackArgument(h, a.type, t.byReference[i] ? nullptr : &t.constArgs[i], cell, a.dimensions, sizes);
    sizes += a.dimensions;
  }
  m_argCursor = m_shape->nIn;
  m_dimCursor = static_cast<int>(sizes - t.dimSizes);
}

// One argument: a constant's value, an element, or an array of elements from the pack cursor on.
void ProcedureFrame::PackArgument(ZQ_ProcedureType& h, int type, const ConstProcValue* constant, char* cell,
                                  int nDims, const int* sizes) {
  switch (type) {
    case ArgReal:
      if (constant != nullptr)
        PackCell(h, cell, constant->Real());
      else if (nDims == 0)
        PackCell(h, cell, (*h.m_packCursor++)->Current().AsReal());
      else
        h.PackRealArray(reinterpret_cast<double*>(cell), nDims, sizes);
      break;
    case ArgString:
      if (constant != nullptr)
        BasePackStr(cell, constant->String());
      else if (nDims == 0)
        BasePackStr(cell, (*h.m_packCursor++)->String());
      else
        BasePackStringArray(cell, nDims, sizes);
      break;
    case ArgInteger:
    case 3:
      if (constant != nullptr)
        PackCell(h, cell, constant->Integer());
      else if (nDims == 0)
        PackCell(h, cell, (*h.m_packCursor++)->Integer());
      else
        h.PackIntegerArray(reinterpret_cast<int*>(cell), nDims, sizes);
      break;
    default:
      break;  // nothing to pack and no element to take
  }
}

char* ProcedureFrame::NextCell() {
  return reinterpret_cast<char*>(Host().m_argBuffer + GetOffset(m_argCursor++));
}

bool ProcedureFrame::PackVal(int value) {
  PackCell(Host(), NextCell(), value);
  return Host().m_inputsChanged;
}

bool ProcedureFrame::PackVal(double value) {
  PackCell(Host(), NextCell(), value);
  return Host().m_inputsChanged;
}

bool ProcedureFrame::PackVal(const char* text) { return BasePackStr(NextCell(), text); }

bool ProcedureFrame::PackVar(int type) {
  ZQ_ProcedureType& h = Host();
  const int n = m_shape->dimensions(m_argCursor);
  PackArgument(h, type, nullptr, NextCell(), n, Tables().dimSizes + m_dimCursor);
  m_dimCursor += n;
  return h.m_inputsChanged;
}
bool ProcedureFrame::PackVarReal() { return PackVar(ArgReal); }
bool ProcedureFrame::PackVarInteger() { return PackVar(ArgInteger); }
bool ProcedureFrame::PackVarString() { return PackVar(ArgString); }

void ProcedureFrame::PackOutputVars() {
  ZQ_ProcedureType& h = Host();
  double* cell = h.m_argBuffer + GetOffset(m_shape->nIn);
  for (int k = 0; k < h.m_outputValueCount; ++k) cell[k] = (*h.m_packCursor++)->Current().AsReal();
}

void ProcedureFrame::InitializeCStrings() {
  ZQ_ProcedureType& h = Host();
  if (h.m_argBuffer == nullptr) return;
  const int* sizes = Tables().dimSizes;
  int d = 0;
  for (int i = 0; i < m_shape->nIn; ++i) {
    const int n = m_shape->dimensions(i);
    if (n == 0) continue;
    if (m_shape->type(i) != ArgString) {
      d += n;
      continue;
    }
    const int m = ElementCountOf(i, sizes + d);
    d += n;
    char* table = reinterpret_cast<char*>(h.m_argBuffer + GetOffset(i));
    char* blocks = table + kCell * Cells(static_cast<long>(ZQ_ProcedureType_C::kTextPointerBytes) * m);
    for (int k = 0; k < m; ++k) {
      char* block = blocks + k * h.TypeSize(ArgString);
      std::memcpy(table + k * ZQ_ProcedureType_C::kTextPointerBytes, &block, sizeof block);
    }
  }
}

// ---- write-back -------------------------------------------------------------------------------------------

void ProcedureFrame::UnpackInputVars() {
  ZQ_ProcedureType& h = Host();
  const ProcedureShape& s = *m_shape;
  const int* sizes = Tables().dimSizes;
  ZQ_IncrementalUpdate* controller = h.UpdateController();
  ZQ_Value work(0.0, kWorkingValueFlags);
  char text[ZQ_TextBlockBytes + 1];
  text[ZQ_TextBlockBytes] = '\0';
  auto told = [&](ZQ_VarParam* e) {
    if (controller != nullptr) controller->PropertyUpdated(e, 0);
  };
  auto write = [&](ZQ_VarParam* e, double value) {
    if (e->IsDefaultAssignment()) {
      work.ResetValue(value);
      e->Assign(&work);
    } else {
      e->SetCurrentValue(value);
    }
    told(e);
  };
  m_dimCursor = 0;
  h.m_packCursor = h.m_elements;
  for (m_argCursor = 0; m_argCursor < s.nIn; ++m_argCursor) {
    const int i = m_argCursor;
    const int n = ElementCountOf(i, sizes + m_dimCursor);
    m_dimCursor += s.dimensions(i);
    if (!ByReference(i)) continue;  // a constant has no elements
    if (!s.isVariableInput(i)) {
      h.m_packCursor += n;
      continue;
    }
    char* at = reinterpret_cast<char*>(h.m_argBuffer + GetOffset(i));
    switch (s.type(i)) {
      case ArgInteger:
      case 3:
        for (int k = 0; k < n; ++k, at += 4) {
          ZQ_VarParam* e = *h.m_packCursor++;
          int v;
          std::memcpy(&v, at, sizeof v);
          if (e->IsSolverVariable() && e->Integer() != v) write(e, v);
        }
        break;
      case ArgReal:
        for (int k = 0; k < n; ++k, at += kCell) {
          ZQ_VarParam* e = *h.m_packCursor++;
          double v;
          std::memcpy(&v, at, sizeof v);
          if (e->IsSolverVariable() && !(e->Real() == v)) write(e, v);
        }
        break;
      case ArgString:
        for (int k = 0; k < n; ++k, at += ZQ_TextBlockBytes) {
          std::strncpy(text, at, ZQ_TextBlockBytes);
          for (int c = ZQ_TextBlockBytes; c >= 0 && (text[c] == '\0' || text[c] == ' '); --c) text[c] = '\0';
          ZQ_VarParam* e = *h.m_packCursor++;
          const char* current = e->String();
          if (text[0] == '\0' || !e->IsSolverVariable() || current == nullptr ||
              std::strcmp(current, text) == 0)
            continue;
          if (e->IsDefaultAssignment()) {
            work.ResetValue(text);
            e->Assign(&work);
          } else {
            e->SetCurrentValue(text);
          }
          told(e);
        }
        break;
      default:
        break;  // nothing written, no element taken
    }
  }
  m_dimCursor = 0;
  m_argCursor = 0;
}

// ---- the routine call -------------------------------------------------------------------------------------

int ProcedureFrame::CallFn(CallType kind, bool flag) {
  ZQ_ProcedureType& h = Host();
  const ProcedureShape& s = *m_shape;
  // Only a filled equation object has a buffer to call a routine with.
  if (!Recorded() || h.m_argBuffer == nullptr) {
    m_lastCallFailed = true;
    return kFail;
  }
  const bool due = m_lastCallFailed;
  switch (kind) {
    case CallPre:
      if (!due && h.LastCall(CallPre)) return 0;
      NegateIfDue();  // the entries keep the derivatives the store is about to lose
      for (int k = 0; h.m_derivatives != nullptr && k < h.m_derivativeCount; ++k) h.m_derivatives[k] = 0.0;
      h.m_inputsChanged = true;
      break;
    case CallPost:
      if (!due && (h.LastCall(CallPost) || h.LastCall(CallNone))) return 0;
      h.m_inputsChanged = true;
      break;
    case CallResiduals:
    case CallJacobian:
      kind = s.returnsDerivatives() ? CallDerivatives : CallResiduals;
      [[fallthrough]];
    case CallDerivatives:
      h.m_inputsChanged = due || !(h.LastCall(kind) && !s.alwaysCall() && s.nIn != 0);
      break;
    default:
      break;
  }
  PackInputVars();
  if (!h.m_inputsChanged) return 0;
  m_jacobianStale = true;
  if (HookPresetOutputs()) PackOutputVars();
  int status = 1;
  const int r = h.EnsureCompatibleDLLLoaded(s.level);
  if (r < 0) {
    m_lastCallFailed = true;
    return r;
  }
  if (!CallRoutine(kind, &status)) {
    m_lastCallFailed = true;
    return kFail;
  }
  const int judged = h.CheckIFailAndOutputs(status, kind, flag);
  if (judged < 0) {
    m_lastCallFailed = true;
    return judged;
  }
  m_lastCallFailed = false;
  if (h.LastCall(CallResiduals) || h.LastCall(CallDerivatives)) {
    if (s.postsetInputs()) UnpackInputVars();
    if (h.LastCall(CallDerivatives)) m_negationDue = true;
  }
  return judged;
}

void ProcedureFrame::NegateIfDue() {
  if (!m_negationDue) return;
  m_negationDue = false;
  HookNegateDerivatives();
}

// Calls the routine in the form of the class's level, bracketed by the component list's notifications.
// False when something it needs is missing; nothing is called then and the bracket stays closed.
bool ProcedureFrame::CallRoutine(CallType kind, int* status) {
  ZQ_ProcedureType& h = Host();
  const ProcedureShape& s = *m_shape;
  const ProcedureTables t = Tables();
  // A class that takes the routine's derivatives has its store built again if it is missing.
  if (kind == CallDerivatives && s.returnsDerivatives() && h.m_derivatives == nullptr) {
    HookCreateDerivatives();
    if (h.m_derivatives == nullptr && h.m_outputElementCount * h.m_inputItemCount > 0) return false;
  }
  ZQ_RoutineForm14 form14 = nullptr;
  ZQ_RoutineForm16 form16 = nullptr;
  if (s.level == 4) {
    form16 = h.GetProcedure13Address(h.m_dllFunction);
    if (m_derivRows == nullptr && h.m_derivativeCount != 0) {
      m_derivRows = NewArray<int>(static_cast<std::size_t>(h.m_derivativeCount));
      m_derivCols = NewArray<int>(static_cast<std::size_t>(h.m_derivativeCount));
      if (m_derivRows == nullptr || m_derivCols == nullptr) {
        m_derivRows.Free();
        m_derivCols.Free();
        return false;
      }
      for (int k = 0; k < h.m_derivativeCount; ++k) {
        m_derivRows[k] = k / h.m_inputItemCount + 1;
        m_derivCols[k] = k % h.m_inputItemCount + 1;
      }
    }
  } else {
    form14 = h.GetProcedureAddress(h.m_dllFunction);
  }
  if (form14 == nullptr && form16 == nullptr) return false;
  int kindWord = kind;
  int realCount = h.m_routineRealCount;
  int scratch = 0;
  ZQ_COMPONENTLISTNAME* list = h.ComponentListName();
  if (list != nullptr) list->BeginPropertiesCall();
  if (form16 != nullptr)
    form16(&kindWord, h.m_argBuffer, t.dimSizes, h.m_argBuffer, t.dimSizes + m_firstOutputDim, t.offsets,
           t.offsets + s.nIn, &h.m_routineInt, h.m_routineReals, &realCount, &h.m_derivativeCount,
           m_derivRows, m_derivCols, &scratch, h.m_derivatives, status);
  else
    form14(h.m_argBuffer, t.dimSizes, h.m_argBuffer, t.dimSizes + m_firstOutputDim, t.offsets,
           t.offsets + s.nIn, status, &h.m_routineInt, h.m_routineReals, &realCount, h.m_derivatives,
           &h.m_outputElementCount, &h.m_inputItemCount, &kindWord);
  if (list != nullptr) list->EndPropertiesCall();
  return true;
}

// ---- residuals and Jacobian -------------------------------------------------------------------------------

int ProcedureFrame::Residuals(double* values, int& count) {
  const int r = CallFn(CallResiduals, true);
  ZQ_ProcedureType& h = Host();
  if (r < 0) {
    count += h.m_outputValueCount;
    return r;
  }
  const double* cell = h.m_argBuffer + GetOffset(m_shape->nIn);
  ZQ_VarParam* const* output = h.m_elements + h.m_inputElementCount;
  for (int k = 0; k < h.m_outputValueCount; ++k) values[count++] = output[k]->Current().AsReal() - cell[k];
  return r;
}

void ProcedureFrame::WriteIdentityRows(double* values, int& count) const {
  const ZQ_ProcedureType& h = Host();
  for (int k = 0; k < h.m_outputValueCount; ++k) {
    values[count++] = 1.0;
    for (int c = 0; c < h.m_solverInputCount; ++c) values[count++] = 0.0;
  }
}

// Walks the input items of one row in argument order. A by-value input and an element that is not a solver
// variable take a slot and no entry; every row has exactly the solver inputs the sizing pass counted, so an
// answer that changed since then can neither overrun the row nor shift the next one. False when it changed.
template <class Fn>
static bool ForEachSolverColumn(const ProcedureShape& s, const ZQ_ProcedureType& h, const ProcedureTables& t,
                                Fn&& column) {
  int slot = 0, c = 0, d = 0;
  ZQ_VarParam* const* element = h.m_elements;
  for (int j = 0; j < s.nIn; ++j) {
    int n = 1;
    for (int k = 0; k < s.dimensions(j); ++k) n *= t.dimSizes[d++];
    if (!t.byReference[j]) {  // a constant: a slot, never an entry
      ++slot;
      continue;
    }
    for (int k = 0; k < n; ++k, ++slot, ++element) {
      if (!(*element)->IsSolverVariable()) continue;
      if (c < h.m_solverInputCount) column(c, slot, *element);
      ++c;
    }
  }
  return c == h.m_solverInputCount;
}

bool ProcedureFrame::CopyStoredEntries(double* values, int& count) const {
  const ZQ_ProcedureType& h = Host();
  const ProcedureTables t = Tables();
  const int width = h.m_solverInputCount + 1;
  bool same = true;
  for (int k = 0; k < h.m_outputValueCount; ++k) {
    double* row = values + count;
    row[0] = 1.0;
    for (int c = 1; c < width; ++c) row[c] = 0.0;
    same &= ForEachSolverColumn(*m_shape, h, t, [&](int c, int slot, ZQ_VarParam*) {
      if (h.m_jacobianValues != nullptr) row[1 + c] = h.m_jacobianValues[k * h.m_inputItemCount + slot];
    });
    count += width;
  }
  return same;
}

int ProcedureFrame::Jacobian(double* values, int& count) {
  ZQ_ProcedureType& h = Host();
  const ProcedureShape& s = *m_shape;
  const int rows = h.m_outputValueCount;
  const int width = h.m_solverInputCount + 1;
  // Without the recorded elements there are no entries to walk: the rows say so, and so does the result.
  if (!Recorded()) {
    WriteIdentityRows(values, count);
    return kFail;
  }
  if (h.m_jacobianValues == nullptr) {
    const long entries = static_cast<long>(h.m_outputElementCount) * h.m_inputItemCount;
    h.m_jacobianValues = NewArray<double>(static_cast<std::size_t>(entries));
    if (h.m_jacobianValues != nullptr) std::fill(h.m_jacobianValues, h.m_jacobianValues + entries, 0.0);
  }
  // Without a store there is nothing to hand out or to keep: the rows say so, and so does the result.
  if (h.m_jacobianValues == nullptr) {
    WriteIdentityRows(values, count);
    return kFail;
  }
  int result = CallFn(CallJacobian, true);
  NegateIfDue();
  if (result < 0 || s.returnsDerivatives() || !m_jacobianStale) {
    const bool same = CopyStoredEntries(values, count);
    return result < 0 || same ? result : kFail;
  }

  // Forward differences, one solver input at a time, within its bounds.
  if (m_savedOutputs == nullptr) m_savedOutputs = NewArray<double>(static_cast<std::size_t>(rows));
  if (m_savedOutputs == nullptr) {
    WriteIdentityRows(values, count);
    return kFail;
  }
  double* outputs = h.m_argBuffer + GetOffset(s.nIn);
  double* const saved = m_savedOutputs;
  std::copy(outputs, outputs + rows, saved);
  const int b = count;
  for (int k = 0; k < rows; ++k) std::fill(values + b + k * width, values + b + (k + 1) * width, 0.0);
  if (m_inputVariables == nullptr && h.m_inputElementCount > 0) {
    m_inputVariables = NewArray<ZQ_Variable*>(static_cast<std::size_t>(h.m_inputElementCount));
    for (int j = 0; m_inputVariables != nullptr && j < h.m_inputElementCount; ++j)
      m_inputVariables[j] = dynamic_cast<ZQ_Variable*>(h.m_elements[j]);
  }
  ZQ_Value work(0.0, kWorkingValueFlags);
  ZQ_IncrementalUpdate* controller = h.UpdateController();
  bool failed = false;
  // Each column is kept in the store as it is made, in its item's slot, every row of it.
  const int stride = h.m_inputItemCount;
  const bool same = ForEachSolverColumn(s, h, Tables(), [&](int c, int slot, ZQ_VarParam* const& e) {
    double* kept = h.m_jacobianValues + slot;
    const auto keepZeros = [&] {
      for (int k = 0; k < rows; ++k) kept[k * stride] = 0.0;
    };
    // A column the controller excludes, or one whose bounds leave no room to step, stays 0.0: the
    // variable is not touched and no routine call is made.
    if (controller != nullptr && !controller->IsPropertyActive(e)) return keepZeros();
    const double x = e->Real();
    double step = std::fabs(x) > 1.0 ? std::fabs(x) * kStep : kStep;
    double upper = std::numeric_limits<double>::quiet_NaN(), lower = upper;
    ZQ_Variable* variable =
        m_inputVariables != nullptr ? m_inputVariables[&e - h.m_elements] : dynamic_cast<ZQ_Variable*>(e);
    if (variable != nullptr) {
      upper = variable->ZQ_UPPERValue();
      lower = variable->ZQ_LOWERValue();
    }
    auto outside = [&](double v) { return lower > v || v > upper; };
    double xp = x + step;
    if (outside(xp)) {
      step = -step;
      xp = x + step;
    }
    if (outside(xp)) {
      if (upper - x >= x - lower) {
        xp = upper;
        step = upper - x;
      } else {
        xp = lower;
        step = lower - x;
      }
    }
    if (step == 0.0) return keepZeros();
    if (e->IsDefaultAssignment()) {
      work.ResetValue(xp);
      e->Assign(&work);
    } else {
      e->SetCurrentValue(xp);
    }
    const int r = CallFn(CallResiduals, true);
    e->SetCurrentValue(x);
    if (r < 0) {  // the column stays 0.0, and the whole pass will be made again
      failed = true;
      if (result >= 0) result = r;
      return keepZeros();
    }
    // A step of at most 1 can make a quotient overflow: such a difference is cut off at the limit.
    const bool small = !(std::fabs(step) > 1.0);
    const double largest = std::fabs(step) * kQuotientLimit;
    double* entry = values + b + 1 + c;
    for (int k = 0; k < rows; ++k, entry += width) {
      const double d = outputs[k] - saved[k];
      if (small && !(std::fabs(d) <= largest))
        *entry = (step < 0) == (d < 0) ? -kQuotientLimit : kQuotientLimit;
      else
        *entry = -d / step;
      kept[k * stride] = *entry;
    }
  });
  for (int k = 0; k < rows; ++k) values[b + k * width] = 1.0;
  count = b + rows * width;
  PackInputVars();
  std::copy(saved, saved + rows, outputs);
  m_jacobianStale = failed;
  return result < 0 || same ? result : kFail;
}

// ---- equation creation ------------------------------------------------------------------------------------

namespace {

// Writes `lead` and the decimal digits of a non-negative `value` at `at`; answers the end. Labels are made
// for every output element of every call site in every walk: no formatting machinery for two numbers.
char* AppendNumber(char* at, char lead, int value) {
  *at++ = lead;
  char digits[12];
  int n = 0;
  do digits[n++] = static_cast<char>('0' + value % 10);
  while ((value /= 10) > 0);
  while (n > 0) *at++ = digits[--n];
  return at;
}

}  // namespace

void ProcedureFrame::CreateEquationsAndSetGroup(int group, int callSiteId, int*& rows, int*& cols, int& count,
                                                ZQ_ModelTypeEx* model, const char* name,
                                                int procEquationFlag) {
  CreateEquations(model, group, callSiteId, rows, cols, count, name, procEquationFlag);
}

void ProcedureFrame::CreateEquationsAndSetGroup(int group, int callSiteId, int*& rows, int*& cols, int& count,
                                                ZQ_StructureTypeEx* structure, const char* name,
                                                int procEquationFlag) {
  CreateEquations(structure, group, callSiteId, rows, cols, count, name, procEquationFlag);
}

template <class Container>
void ProcedureFrame::CreateEquations(Container* container, int group, int callSiteId, int*& rows, int*& cols,
                                     int& count, const char* name, int procEquationFlag) {
  ZQ_ProcedureType& h = Host();
  const ProcedureShape& s = *m_shape;
  const int* sizes = Tables().dimSizes + m_firstOutputDim;
  ZQ_ModelExtensions& extensions = *container;
  // Only a complete recording pass pairs every equation with its own output element.
  m_missingEquations = 0;
  if (!Recorded()) {
    m_missingEquations = m_sizedOutputElements;
    return;
  }
  char label[1024];
  int outputIndex = 1;
  ZQ_VarParam* const* output = h.m_elements + h.m_inputElementCount;
  for (int i = s.nIn; i < s.nIn + s.nOut; ++i) {
    const int n = ElementCountOf(i, sizes);
    sizes += s.dimensions(i);
    char* const after = AppendNumber(label, '[', i - s.nIn + 1);
    for (int k = 1; k <= n; ++k) {
      char* end = s.dimensions(i) != 0 ? AppendNumber(after, '_', k) : after;
      *end++ = ']';
      *end = '\0';
      auto* equation = New<ZQ_ProcedureEquationType>(&h, outputIndex, callSiteId, container, name, count,
                                                     procEquationFlag, label);
      // No equation that does not exist is handed over, and an incomplete call is not registered.
      if (equation == nullptr) {
        m_missingEquations = h.m_outputElementCount - (outputIndex - 1);
        return;
      }
      ++outputIndex;
      container->AddEquation(equation, count, group);
      extensions.AddProcExpression(&h, outputIndex - 1, count - 1, name);
      extensions.AddTerm(**output++, rows, cols, count - 1);
      for (int j = 0; j < h.m_inputElementCount; ++j)
        if (h.m_elements[j]->IsSolverVariable()) extensions.AddTerm(*h.m_elements[j], rows, cols, count - 1);
    }
  }
  container->AddProcCall(h.m_outputElementCount > 0 ? &h : nullptr, group);
}

template void ProcedureFrame::CreateEquations(ZQ_ModelTypeEx*, int, int, int*&, int*&, int&, const char*,
                                              int);
template void ProcedureFrame::CreateEquations(ZQ_StructureTypeEx*, int, int, int*&, int*&, int&, const char*,
                                              int);

}  // namespace zq
