// The derivatives a routine hands back on a derivative call (kind 4): one row per output element, one entry
// per input item (by-value items included) in argument order, row after row.
#pragma once
#include "routines/routine_io.h"

namespace wvq {

class DerivativeRows {
 public:
  // `rows` and `columns` are the caller's counts; the routine fills needRows x needColumns.
  DerivativeRows(const int* kind, double* store, const int* rows, const int* columns, int needRows,
                 int needColumns)
      : m_asked(*kind == routines::kDerivatives && store != nullptr),
        m_fits(!m_asked || (*rows == needRows && *columns == needColumns)),
        m_store(m_asked && m_fits ? store : nullptr),
        m_columns(needColumns) {
    for (int k = 0; m_store != nullptr && k < needRows * needColumns; ++k) m_store[k] = 0.0;
  }

  // A store of another shape cannot be filled: the routine then reports failure.
  bool Fits() const { return m_fits; }
  void Set(int row, int column, double value) {
    if (m_store != nullptr) m_store[row * m_columns + column] = value;
  }

 private:
  bool m_asked, m_fits;
  double* m_store;
  int m_columns;
};

}  // namespace wvq
