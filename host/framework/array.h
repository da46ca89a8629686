// Arrays over one to three index sets. The host creates elements through the library's NewElement as soon
// as a bound set changes, keeps the elements of unchanged indices, and deletes those of removed ones.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/framework/property.h"

class ZQ_Set;

class ZQ_Matrix : public ZQ_Type {
 public:
  ZQ_Matrix();
  ZQ_Matrix(const ZQ_Matrix& other);  // a new, empty and unbound array
  ZQ_Matrix& operator=(const ZQ_Matrix& other);
  ~ZQ_Matrix() override;

  // The library creates its element type here; the host's own arrays have none.
  virtual ZQ_Type* NewElement() { return nullptr; }

  static const char* ZQ_ContainerId();
  bool ContainerDerivesFrom(const char* id) override;

  // An array of ports is a port collection: it carries the direction, the export mark and the host port
  // type its holder gives it, counts one port per element and walks them in set order.
  void SetDirection(int direction) { m_direction = direction; }
  int Direction() const { return m_direction; }
  void UnsetIsToBeExported() { m_toBeExported = false; }
  bool IsToBeExported() const { return m_toBeExported; }
  void HostPortType(ZQ_HostPortType type) override;
  ZQ_HostPortType HostPortType() const { return m_hostPortType; }
  int PortCount(bool flag) const override;
  ZQ_Type* GetPort(int& position, bool flag) override;

  // Host bookkeeping.
  int Dimensions() const { return static_cast<int>(m_sets.size()); }
  // The set dimension `d` (from 0) is bound to; null past the last one.
  ZQ_Set* IndexSet(int d) const {
    return d >= 0 && d < Dimensions() ? m_sets[static_cast<std::size_t>(d)].first : nullptr;
  }
  int ElementCount() const { return static_cast<int>(m_elements.size()); }
  ZQ_Type* ElementAt(int i) const;  // in set order
  // The element a path names by its label ("A", "Vapor,A": the indices separated by commas, in any case);
  // null when there is none. Found through the index, as paths name elements one by one.
  ZQ_Type* ElementLabelled(const std::string& label) const;
  void Reconcile();             // follow the bound sets
  void ForgetSet(ZQ_Set* set);  // a bound set goes away

 protected:
  enum class Letter { I, S };
  void Bind(std::vector<std::pair<ZQ_Set*, Letter>> sets);
  static std::string KeyPart(int index);
  static std::string KeyPart(const char* index);
  static constexpr char kSeparator = '\x1f';
  ZQ_Type* MakeElement(const std::string& label);  // through NewElement, named and dimensioned
  // One index of a lookup: a text (null reads as "") or an integer.
  struct Index {
    Index(int value) : integer(value) {}
    Index(const char* value) : text(value != nullptr ? value : "") {}
    const char* text = nullptr;  // null for an integer
    int integer = 0;
  };
  // The element at one index per dimension, in the order of the form's letters; null when there is none.
  ZQ_Type* Lookup(const Index* index, std::size_t count) const;
  template <class... I>
  ZQ_Type* FindIndices(I... index) const {
    const Index indices[] = {Index(index)...};
    return Lookup(indices, sizeof...(I));
  }

 private:
  struct Element {
    std::string key;    // case-folded indices joined by a separator
    std::string label;  // indices as shown in paths
    ZQ_Type* object;
    std::uint64_t hash;  // of the key
  };
  static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
  std::size_t Locate(std::string_view key, std::uint64_t hash) const;  // place in m_elements, or kNowhere
  bool Matches(std::size_t position, const Index* index, std::size_t count) const;
  ZQ_Type* Search(const Index* index, std::size_t count) const;  // through the keys' hashes
  void IndexElements();
  std::vector<std::pair<ZQ_Set*, Letter>> m_sets;
  std::vector<Element> m_elements;
  // Open addressing over the keys' hashes: a place in m_elements plus one, 0 where empty; a power of two
  // in size, at most half full.
  std::vector<std::uint32_t> m_slots;
  // Where the last lookup found its element. Loops over an array's own set ask for the element after it
  // next, which is then compared in place, without folding or hashing; relaxed, as it is only a guess.
  mutable std::atomic<std::size_t> m_hint{0};
  std::size_t m_elementBytes = 0;  // what one element holds, once measured
  bool m_following = false;        // an element for every index of the bound sets, as they stand
  int m_direction = 0;
  bool m_toBeExported = true;
  ZQ_HostPortType m_hostPortType = ZQ_HostPortExport;
};

class ZQ_BASE_I : public ZQ_Matrix {
 public:
  void SetDim(ZQ_Set& set) { Bind({{&set, Letter::I}}); }
  ZQ_Type* Find(int i) const { return FindIndices(i); }
};

class ZQ_BASE_S : public ZQ_Matrix {
 public:
  void SetDim(ZQ_Set& set) { Bind({{&set, Letter::S}}); }
  ZQ_Type* Find(const char* s) const { return FindIndices(s); }
};
