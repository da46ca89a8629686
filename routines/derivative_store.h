// Where a routine writes the derivative of output element r by input item c (both from 0). The 14-argument
// form hands the store whole: rows x columns, output element outer. The 16-argument form hands its entries
// with their 1-based rows and columns (or, without index arrays, in the same order as the store).
#pragma once
#include "routines/routine_io.h"

namespace routines {

class Derivatives {
 public:
  Derivatives(double* store, int rows, int columns)
      : m_store(store), m_count(rows * columns), m_rows(rows), m_columns(columns) {}
  explicit Derivatives(const Call14& call) : Derivatives(call.derivatives, *call.rows, *call.columns) {}
  // `rows` and `columns` are the routine's own shape.
  Derivatives(double* store, int count, const int* rowIndex, const int* columnIndex, int rows, int columns)
      : m_store(store),
        m_count(count),
        m_rows(rows),
        m_columns(columns),
        m_rowIndex(rowIndex),
        m_columnIndex(columnIndex) {
    if (count != rows * columns) m_count = 0;  // a store of another shape is left alone
  }

  // For routines that write derivatives only when asked (kind 4), and then every entry of a store of
  // exactly rows x columns, those they do not set 0. False when asked with a store of another shape, which
  // such a routine reports as a failure; otherwise true, and the store is kept only when asked.
  bool Expect(int kind, int rows, int columns) {
    if (kind != kDerivatives || m_store == nullptr) {
      m_store = nullptr;
      return true;
    }
    if (rows != m_rows || columns != m_columns || m_count != rows * columns) {
      m_store = nullptr;
      return false;
    }
    for (int k = 0; k < m_count; ++k) m_store[k] = 0.0;
    return true;
  }

  // Writes nothing where the store has no such entry.
  void Set(int r, int c, double value) {
    if (m_store == nullptr || c >= m_columns) return;
    if (m_rowIndex == nullptr) {
      const int k = r * m_columns + c;
      if (k >= 0 && k < m_count) m_store[k] = value;
      return;
    }
    for (int k = 0; k < m_count; ++k)
      if (m_rowIndex[k] == r + 1 && m_columnIndex[k] == c + 1) m_store[k] = value;
  }

 private:
  double* m_store;
  int m_count;
  int m_rows;
  int m_columns;
  const int* m_rowIndex = nullptr;
  const int* m_columnIndex = nullptr;
};

}  // namespace routines
