// Lookups that may find nothing. A statement value or a set-function term reads the elements and links it
// needs through one Get, which hands back each current value and remembers a miss, so that the statement
// is not carried out and the term is left out; a missing element is never dereferenced.
#pragma once
#include <type_traits>

namespace zq {

class Get {
 public:
  // The current value of what was found; a neutral value, remembered as a miss, for null.
  template <class P>
  decltype(auto) operator()(P* found) {
    using V = decltype(found->v());
    if (found != nullptr) return static_cast<V>(found->v());
    m_missing = true;
    if constexpr (std::is_reference_v<V>) {
      static const std::remove_cvref_t<V> nothing{};
      return static_cast<V>(nothing);
    } else {
      return V{};
    }
  }
  bool missing() const { return m_missing; }

 private:
  bool m_missing = false;
};

}  // namespace zq
