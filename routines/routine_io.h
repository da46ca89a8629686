// What the stand-in routines share: the two calling forms, and reading and writing the argument buffer.
// Argument i begins at cell offsets[i] - base of the buffer (base 1 for routines of the Fortran convention,
// 0 for the C convention); an integer is the first four bytes of its cell, a real one cell, a text a
// 40-byte block, and under the C convention a text array is reached through its table of block addresses.
// The sizes of the array arguments follow each other, in argument order, in the size list.
#pragma once
#include <cstring>
#include <string>

#include "host/platform/dynamic_library.h"
#include "host/routines/routine_table.h"

#define ROUTINE_FORM14                                                                               \
  double *inputCells, int *inputSizes, double *outputCells, int *outputSizes, int *inputOffsets,     \
      int *outputOffsets, int *status, int *routineInt, double *routineReals, int *routineRealCount, \
      double *derivatives, int *rows, int *columns, int *kind
#define ROUTINE_FORM16                                                                                      \
  int *kind, double *inputCells, int *inputSizes, double *outputCells, int *outputSizes, int *inputOffsets, \
      int *outputOffsets, int *routineInt, double *routineReals, int *routineRealCount,                     \
      int *derivativeCount, int *derivativeRows, int *derivativeColumns, int *scratch, double *derivatives, \
      int *status
#define ROUTINE_EXPORT extern "C" ZQ_DLL_EXPORT

// Exports Routine in the 14-argument form as a call of Helper(call, extra arguments...), the call being the
// routine's arguments as one routines::Call14.
#define ROUTINE_DEFINE14(Routine, Helper, ...)                                                              \
  ROUTINE_EXPORT void Routine(ROUTINE_FORM14) {                                                             \
    Helper(routines::Call14{inputCells, inputSizes, outputCells, outputSizes, inputOffsets, outputOffsets,  \
                            status, routineInt, routineReals, routineRealCount, derivatives, rows, columns, \
                            kind} __VA_OPT__(, ) __VA_ARGS__);                                              \
  }

namespace routines {

// Call kinds as the routines receive them.
enum Kind { kResiduals = 0, kPre = 1, kPost = 2, kDerivatives = 4 };

// Where offsets count from.
enum Convention { kCConvention = 0, kFortranConvention = 1 };

// A 40-byte block as text, trailing blanks and NULs removed.
inline std::string BlockText(const char* block) {
  int n = ZQ_TextBlockBytes;
  while (n > 0 && (block[n - 1] == ' ' || block[n - 1] == '\0')) --n;
  const void* end = std::memchr(block, '\0', static_cast<std::size_t>(n));
  if (end != nullptr) n = static_cast<int>(static_cast<const char*>(end) - block);
  return std::string(block, static_cast<std::size_t>(n));
}

class Arguments {
 public:
  Arguments(double* cells, const int* sizes, const int* offsets, Convention convention = kFortranConvention)
      : m_cells(cells), m_sizes(sizes), m_offsets(offsets), m_convention(convention) {}

  double* At(int i) const { return m_cells + (m_offsets[i] - m_convention); }
  double Real(int i) const { return *At(i); }
  int Integer(int i) const {
    int v;
    std::memcpy(&v, At(i), sizeof v);
    return v;
  }
  std::string Text(int i) const { return BlockText(reinterpret_cast<const char*>(At(i))); }
  // Element k of a text array: the k-th block from the argument's first cell (Fortran convention), or the
  // block the k-th entry of its address table names (C convention).
  std::string TextElement(int i, int k) const {
    const char* first = reinterpret_cast<const char*>(At(i));
    if (m_convention == kFortranConvention) return BlockText(first + k * ZQ_TextBlockBytes);
    const char* block;
    std::memcpy(&block, first + k * sizeof(char*), sizeof block);
    return BlockText(block);
  }
  // Size of the next array argument, in argument order (one size per dimension).
  int NextSize() { return m_sizes[m_nextSize++]; }

 private:
  double* m_cells;
  const int* m_sizes;
  const int* m_offsets;
  Convention m_convention;
  int m_nextSize = 0;
};

// The arguments of one call of the 14-argument form, for the helpers behind the exported names.
struct Call14 {
  double* inputCells;
  int* inputSizes;
  double* outputCells;
  int* outputSizes;
  int* inputOffsets;
  int* outputOffsets;
  int* status;
  int* routineInt;
  double* routineReals;
  int* routineRealCount;
  double* derivatives;
  int* rows;
  int* columns;
  int* kind;

  // The inputs and the outputs under the Fortran convention, each reading its sizes from the first.
  Arguments In() const { return {inputCells, inputSizes, inputOffsets}; }
  Arguments Out() const { return {outputCells, outputSizes, outputOffsets}; }
};

// Case-insensitive comparisons of ASCII texts: whether a begins with b, and whether a is b.
inline bool BeginsWith(const std::string& a, const char* b) {
  const std::size_t n = std::strlen(b);
  if (a.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
inline bool Same(const std::string& a, const char* b) {
  return a.size() == std::strlen(b) && BeginsWith(a, b);
}

}  // namespace routines
