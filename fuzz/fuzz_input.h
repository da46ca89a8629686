// What every fuzz target shares: the entry libFuzzer calls, a reader of the input's bytes, and a check that
// stops the run where a property that must hold does not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace zq::fuzz {

// Takes the input from the front: single bytes for choices, the rest (or a line of it) as text.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  bool Empty() const { return m_at >= m_size; }
  std::uint8_t Byte() { return Empty() ? 0 : m_data[m_at++]; }
  std::string Line() {
    std::string out;
    while (!Empty()) {
      const char c = static_cast<char>(m_data[m_at++]);
      if (c == '\n') break;
      out += c;
    }
    return out;
  }
  std::string Rest() {
    std::string out(reinterpret_cast<const char*>(m_data) + m_at, m_size - m_at);
    m_at = m_size;
    return out;
  }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

inline void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace zq::fuzz
