// Where a routine writes the derivative of output element r by input item c (both from 0). The 14-argument
// form hands the store whole: rows x columns, output element outer. The 16-argument form hands its entries
// with their 1-based rows and columns (or, without index arrays, in the same order as the store).
#pragma once

namespace routines {

class Derivatives {
 public:
  Derivatives(double* store, int rows, int columns)
      : m_store(store), m_count(rows * columns), m_columns(columns) {}
  Derivatives(double* store, int count, const int* rowIndex, const int* columnIndex, int rows, int columns)
      : m_store(store), m_count(count), m_columns(columns), m_rowIndex(rowIndex), m_columnIndex(columnIndex) {
    if (count != rows * columns) m_count = 0;  // a store of another shape is left alone
  }

  // Writes nothing where the store has no such entry.
  void Set(int r, int c, double value) {
    if (m_store == nullptr || c >= m_columns) return;
    for (int k = 0; k < m_count; ++k) {
      const bool here = m_rowIndex != nullptr ? m_rowIndex[k] == r + 1 && m_columnIndex[k] == c + 1
                                              : k == r * m_columns + c;
      if (here) m_store[k] = value;
    }
  }

 private:
  double* m_store;
  int m_count;
  int m_columns;
  const int* m_rowIndex = nullptr;
  const int* m_columnIndex = nullptr;
};

}  // namespace routines
