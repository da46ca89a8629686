// How a routine of the Fortran convention finds its arguments: argument i begins at cell offset[i] - 1 of
// the buffer, the sizes of the array arguments follow each other in argument order.
#pragma once
#include <vector>

namespace wvq {

class Arguments {
 public:
  Arguments(double* cells, const int* sizes, const int* offsets)
      : m_cells(cells), m_sizes(sizes), m_offsets(offsets) {}

  double* At(int i) const { return m_cells + (m_offsets[i] - 1); }
  double Real(int i) const { return *At(i); }
  // Size of the next array argument, in argument order.
  int NextSize() { return m_sizes[m_nextSize++]; }

 private:
  double* m_cells;
  const int* m_sizes;
  const int* m_offsets;
  int m_nextSize = 0;
};

}  // namespace wvq

// The two calling forms, as the routines declare them.
#define WVQ_FORM14                                                                                   \
  double *inputCells, int *inputSizes, double *outputCells, int *outputSizes, int *inputOffsets,     \
      int *outputOffsets, int *status, int *routineInt, double *routineReals, int *routineRealCount, \
      double *derivatives, int *rows, int *columns, int *kind
#define WVQ_FORM16                                                                                          \
  int *kind, double *inputCells, int *inputSizes, double *outputCells, int *outputSizes, int *inputOffsets, \
      int *outputOffsets, int *routineInt, double *routineReals, int *routineRealCount,                     \
      int *derivativeCount, int *derivativeRows, int *derivativeColumns, int *scratch, double *derivatives, \
      int *status
#define WVQ_EXPORT extern "C" __attribute__((visibility("default")))
