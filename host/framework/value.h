// Values of the host: the general value, set values and their literals, the assignment value object,
// joined texts and set iterators.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// General value. Sets keep a defined order: literals their written order, `+=` appends, `*=` and `-=` keep
// the left operand's order. Text members compare without regard to case (ASCII) and keep their first
// spelling. A set the host cannot hold (more members than its memory allows) is refused: it reads as empty,
// says so through Refused(), and an assignment of it changes nothing.
class WJValue {
 public:
  // Type codes: bit 8 marks a set; a set of texts is 13, of integers 10, an empty set 8.
  static constexpr unsigned short kNone = 0;
  static constexpr unsigned short kInteger = 2;
  static constexpr unsigned short kText = 5;
  static constexpr unsigned short kSet = 8;
  static constexpr unsigned short kReal = 16;
  static constexpr unsigned short kLogical = 32;

  WJValue();
  WJValue(const WJValue& other);
  WJValue(WJValue&& other) noexcept;
  WJValue& operator=(const WJValue& other);
  WJValue& operator=(WJValue&& other) noexcept;
  ~WJValue();
  explicit WJValue(double value);
  explicit WJValue(int value);
  explicit WJValue(bool value);
  explicit WJValue(const char* text);  // a text value (code 5); null reads as ""

  unsigned short ValueType() const { return m_code; }
  bool IsSet() const { return (m_code & kSet) != 0; }
  bool Refused() const { return m_refused; }

  // Scalar reads; a set reads through its first member, anything else as 0 / "". A real reads in place:
  // procedure calls read thousands of them per pass.
  double AsReal() const { return m_code == kReal ? m_real : OtherAsReal(); }
  int AsInteger() const;
  const char* AsText() const;
  bool AsLogical() const { return AsReal() != 0.0; }

  // Set operations.
  int SetSize() const {
    return IsSet() && m_members ? static_cast<int>(m_members->texts.size() + m_members->ints.size()) : 0;
  }
  const char* String(int i) const {
    if (!m_members || i < 0 || static_cast<std::size_t>(i) >= m_members->texts.size()) return "";
    return m_members->texts[static_cast<std::size_t>(i)].c_str();
  }
  int Integer(int i) const;
  int operator>=(const char* text) const;  // membership
  WJValue& operator*=(const WJValue& other);
  WJValue& operator+=(const char* text);
  WJValue& operator+=(int value);
  WJValue& operator+=(const WJValue& other);
  WJValue& operator-=(const char* text);
  WJValue& operator-=(int value);
  WJValue& operator-=(const WJValue& other);
  bool operator==(const WJValue& other) const;
  bool operator!=(const WJValue& other) const { return !(*this == other); }
  void Clear(int);

  // 0 when the texts are equal without regard to case (ASCII, locale-free).
  static int CompareCI(const char* literal, const char* text);

  std::string ToText() const;  // readable form for the journal and the command-line host

 protected:
  double OtherAsReal() const;
  void MakeEmptySet();
  WJValue AsSet() const;  // a set as it is; a single text or integer as a one-member set; else empty
  bool HasText(const char* text) const;
  bool HasInteger(int value) const;
  bool Has(const std::string& text) const { return HasText(text.c_str()); }
  bool Has(int value) const { return HasInteger(value); }
  // Keeps the members `keep` answers true for, in their order.
  template <class Keep>
  void Retain(Keep keep);
  // Appends members known to be absent.
  void AppendText(std::string text);
  void AppendInteger(int value);
  // Makes room for `count` more members, or refuses the set when the host cannot hold them.
  bool Reserve(std::size_t count, std::size_t memberBytes);
  // Rebuilds the member lookup after members were removed; builds it whatever the size.
  void Reindex();
  void IndexMembers();
  // Empties the set and marks it refused (a member could not be stored).
  void Refuse(std::size_t asked);
  // Runs a change of the members; a refused allocation refuses the set instead of throwing.
  template <class Change>
  void Guarded(Change&& change);

  unsigned short m_code = kNone;
  double m_real = 0.0;
  int m_int = 0;
  std::string m_text;
  // The members of a set, with a lookup of them once a set is past a few, so that building and combining
  // sets stays near linear. Copies share them until one of them changes its members (Own): a set is copied
  // far more often than it is changed, by every loop over it above all. Null for scalars and for sets that
  // never had a member.
  struct MemberIndex;
  struct Members {
    Members();
    Members(const Members& other);
    Members& operator=(const Members&) = delete;
    ~Members();
    std::vector<std::string> texts;  // members of a text set
    std::vector<int> ints;           // members of an integer set
    std::unique_ptr<MemberIndex> index;
  };
  std::shared_ptr<Members> m_members;
  const Members& Read() const;  // of a value without members too
  Members& Own();
  bool m_refused = false;
};

class ZQ_SetValue : public WJValue {
 public:
  static constexpr unsigned short kEmptyCode = kSet;
  ZQ_SetValue() { MakeEmptySet(); }
  explicit ZQ_SetValue(unsigned short code);  // an empty set of the kind
  explicit ZQ_SetValue(int member);           // one-member sets
  explicit ZQ_SetValue(const char* member);
  explicit ZQ_SetValue(const WJValue& value);  // a set value as it stands, any other value as empty
  ZQ_SetValue& operator=(const WJValue& value);
};

// A set of texts from a set literal: each member followed by one double quote (`No"Yes"`); null is empty.
class ZQ_StrSetValue : public ZQ_SetValue {
 public:
  explicit ZQ_StrSetValue(const char* literal);
  explicit ZQ_StrSetValue(const ZQ_SetValue& value) : ZQ_SetValue(value) {}
};

// A set of integers: a range first..last (empty when last < first) or a literal such as `1":4"` (1..4).
class ZQ_IntSetValue : public ZQ_SetValue {
 public:
  ZQ_IntSetValue() { m_code = kSet | kInteger; }
  ZQ_IntSetValue(int first, int last);
  explicit ZQ_IntSetValue(const char* literal);
  explicit ZQ_IntSetValue(const ZQ_SetValue& value) : ZQ_SetValue(value) {}
};

enum ZQ_SpecType { SpecFree = 1, SpecInitial = 2, SpecFixed = 4, SpecRateInitial = 8 };
enum ZQ_AssignStatus { ZQ_AssignDone = 0, ZQ_AssignOutranked = 1, ZQ_AssignRefused = -1 };

// The value handed to Assign. The two-argument forms build defaults (flags word); the statement forms carry
// their provenance: the second int of ExecuteAssignments (b), the first (a) and the statement number.
class ZQ_Value {
 public:
  ZQ_Value(double value, unsigned flags);
  ZQ_Value(int value, unsigned flags);
  ZQ_Value(const char* text, unsigned flags);
  ZQ_Value(const ZQ_SetValue& set, unsigned flags);

  ZQ_Value(double value, unsigned b, unsigned a, int statement);
  ZQ_Value(int value, unsigned b, unsigned a, int statement);
  ZQ_Value(bool value, unsigned b, unsigned a, int statement);
  ZQ_Value(const char* text, unsigned b, unsigned a, int statement);
  ZQ_Value(ZQ_SpecType spec, unsigned b, unsigned a, int statement);
  ZQ_Value(const ZQ_SetValue& set, unsigned b, unsigned a, int statement);
  ZQ_Value(const WJValue& value, unsigned b, unsigned a, int statement);

  ZQ_Value(const ZQ_Value&) = delete;
  ZQ_Value& operator=(const ZQ_Value&) = delete;
  ~ZQ_Value();

  void ResetValue(double value);
  void ResetValue(const char* text);

  const WJValue& Value() const { return m_value; }
  bool IsSpec() const { return m_isSpec; }
  bool HasProvenance() const { return m_hasProvenance; }
  unsigned B() const { return m_b; }
  unsigned A() const { return m_a; }
  int Statement() const { return m_statement; }
  unsigned Flags() const { return m_flags; }

 private:
  ZQ_Value(WJValue value, unsigned flags);
  ZQ_Value(WJValue value, unsigned b, unsigned a, int statement, bool isSpec);

  WJValue m_value;
  bool m_isSpec = false;
  bool m_hasProvenance = false;
  unsigned m_b = 0, m_a = 0;
  int m_statement = 0;
  unsigned m_flags = 0;
};

// A joined text that stays valid while the object lives.
class ZQ_Concat {
 public:
  ZQ_Concat(const char* first, const char* second);
  operator const char*() const { return m_text.c_str(); }

 private:
  std::string m_text;
};

// Iterators visit a set in its own order; each keeps its own copy of the set.
class ZQ_SetIter {
 public:
  explicit ZQ_SetIter(const WJValue& set) : m_set(set) {}
  virtual ~ZQ_SetIter() = default;
  bool Next() { return ++m_pos < m_set.SetSize(); }
  void Reset() { m_pos = -1; }
  int Elements() const { return m_set.SetSize(); }
  int Integer() const { return m_set.Integer(m_pos); }
  const char* String() const { return m_set.String(m_pos); }

 private:
  WJValue m_set;
  int m_pos = -1;
};

class ZQ_StringSetIter : public ZQ_SetIter {
 public:
  explicit ZQ_StringSetIter(const ZQ_SetValue& set) : ZQ_SetIter(set) {}
  explicit ZQ_StringSetIter(const WJValue& set) : ZQ_SetIter(set) {}
  const char* v() const { return String(); }
  const char* fv() const { return String(); }
};

class ZQ_IntegerSetIter : public ZQ_SetIter {
 public:
  explicit ZQ_IntegerSetIter(const ZQ_SetValue& set) : ZQ_SetIter(set) {}
  explicit ZQ_IntegerSetIter(const ZQ_IntSetValue& set) : ZQ_SetIter(set) {}
  explicit ZQ_IntegerSetIter(const WJValue& set) : ZQ_SetIter(set) {}
  int v() const { return Integer(); }
  int fv() const { return Integer(); }
};

namespace zq::host {
// The integer a text spells, as strtol reads it, clamped to the int range (0 when it spells none). The one
// rule for every text read as an integer, the host's values and the library's conversions alike.
int TextToInteger(const char* text);

// Observes the values built by the two-argument (default) forms: called when one is built and destroyed.
using ValueObserver = void (*)(const ZQ_Value* value, bool built);
void ObserveDefaultValues(ValueObserver observer);
}  // namespace zq::host
