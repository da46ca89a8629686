// What the stand-in routines share: the two calling forms, and reading and writing the argument buffer.
// Argument i begins at cell offsets[i] - base of the buffer (base 1 for routines of the Fortran convention,
// 0 for the C convention); an integer is the first four bytes of its cell, a real one cell, a text a
// 40-byte block, and under the C convention a text array is reached through its table of block addresses.
#pragma once
#include <cstring>
#include <string>

#define ROUTINE_FORM14                                                                               \
  double *inputCells, int *inputSizes, double *outputCells, int *outputSizes, int *inputOffsets,     \
      int *outputOffsets, int *status, int *routineInt, double *routineReals, int *routineRealCount, \
      double *derivatives, int *rows, int *columns, int *kind
#define ROUTINE_FORM16                                                                                      \
  int *kind, double *inputCells, int *inputSizes, double *outputCells, int *outputSizes, int *inputOffsets, \
      int *outputOffsets, int *routineInt, double *routineReals, int *routineRealCount,                     \
      int *derivativeCount, int *derivativeRows, int *derivativeColumns, int *scratch, double *derivatives, \
      int *status
#define ROUTINE_EXPORT extern "C" __attribute__((visibility("default")))

namespace routines {

// Call kinds as the routines receive them.
enum Kind { kResiduals = 0, kPre = 1, kPost = 2, kDerivatives = 4 };

inline constexpr int kTextBlock = 40;

// A 40-byte block as text, trailing blanks and NULs removed.
inline std::string BlockText(const char* block) {
  int n = kTextBlock;
  while (n > 0 && (block[n - 1] == ' ' || block[n - 1] == '\0')) --n;
  const void* end = std::memchr(block, '\0', static_cast<std::size_t>(n));
  if (end != nullptr) n = static_cast<int>(static_cast<const char*>(end) - block);
  return std::string(block, static_cast<std::size_t>(n));
}

class Arguments {
 public:
  Arguments(double* cells, const int* offsets, int base) : m_cells(cells), m_offsets(offsets), m_base(base) {}

  double* At(int i) const { return m_cells + (m_offsets[i] - m_base); }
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
    if (m_base == 1) return BlockText(first + k * kTextBlock);
    const char* block;
    std::memcpy(&block, first + k * sizeof(char*), sizeof block);
    return BlockText(block);
  }

 private:
  double* m_cells;
  const int* m_offsets;
  int m_base;
};

// Case-insensitive comparison of ASCII texts.
inline bool Same(const std::string& a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace routines
