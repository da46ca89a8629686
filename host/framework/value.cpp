/*
 * Holds host values. A WJValue is a real, integer, logical, text or set, and a set keeps its text
 * and integer members in a block that copies share and that is duplicated only when one of them
 * changes. Sets of kIndexFrom members or more also keep a hash index of folded texts and integers,
 * so membership tests stay case-insensitive without a scan. Growth is priced against the host's
 * allocator first; a set that cannot be held, or whose change runs out of memory, is refused:
 * emptied, flagged and reported. The set value classes build sets from literals and ranges, and
 * ZQ_Value wraps a value with flags or provenance.
 */
#include "host/framework/value.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <unordered_set>

#include "host/framework/allocator.h"

namespace {

// Folds ASCII A–Z only; every other byte is left unchanged, so all case-insensitive matching here
// ignores case for ASCII letters alone.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Set through ObserveDefaultValues; told when a flag-built ZQ_Value is created and when one
// without provenance is destroyed.
zq::host::ValueObserver g_observer = nullptr;

// Sets up to this size are searched member by member; larger ones keep a lookup.
constexpr std::size_t kIndexFrom = 16;
// What one member costs the host, with its share of the lookup.
constexpr std::size_t kIntegerMemberBytes = sizeof(int) + 32;
// A text member is held twice: as written in the members and folded in the index.
constexpr std::size_t kTextMemberBytes = 2 * sizeof(std::string) + 32;
// A set given to a property is held four times over while it is stored (the value built, the assignment
// that carries it, the property's members and its value): a set is priced at that when it grows.
constexpr std::size_t kHeldCopies = 4;

std::string Folded(const char* text) {
  std::string out = text != nullptr ? text : "";
  for (char& c : out) c = Lower(c);
  return out;
}

std::string FormatReal(double v) {
  // Plain decimals from 0.0001 up to below 10000000, exponent form outside (1e-30, 2e35), each the
  // shortest text that reads back to the same double.
  char buf[64];
  double magnitude = std::fabs(v);
  // NaN fails every comparison and takes the scientific branch; to_chars spells it (and
  // infinities) without an 'e', so the rewrite below leaves it alone.
  bool plain = v == 0.0 || (magnitude >= 1e-4 && magnitude < 1e7);
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v,
                                 plain ? std::chars_format::fixed : std::chars_format::scientific);
  // On a conversion error the text is "?".
  if (ec != std::errc()) return "?";
  std::string text(buf, end);
  auto e = text.find('e');
  // Trims to_chars's exponent: the sign '+' and leading zeros go, so "1.5e-05" becomes "1.5e-5",
  // "2e+07" becomes "2e7" and "e+00" becomes "e0".
  if (e != std::string::npos) {
    std::string mantissa = text.substr(0, e), exponent = text.substr(e + 1);
    bool negative = !exponent.empty() && exponent[0] == '-';
    std::size_t digits = exponent.find_first_not_of("+-0");
    text = mantissa + "e" + (negative ? "-" : "") +
           (digits == std::string::npos ? "0" : exponent.substr(digits));
  }
  return text;
}

// An integer set holds a text that spells one of its members: the member a text spells, if any.
bool SpelledInteger(const char* text, int* member) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  // strtol may skip leading blanks and read a sign, but the whole rest must be digits: "12" spells
  // 12, while "12a", "" and values beyond int are rejected.
  if (end == text || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  *member = static_cast<int>(v);
  return true;
}

}  // namespace

struct WJValue::MemberIndex {
  // Folded with Lower, so a lookup finds the same members as CompareCI would.
  std::unordered_set<std::string> texts;  // folded
  std::unordered_set<int> ints;
};

WJValue::Members::Members() = default;
// The index is held by unique_ptr, so a copied block gets its own copy of the index.
WJValue::Members::Members(const Members& other)
    : texts(other.texts),
      ints(other.ints),
      index(other.index ? std::make_unique<MemberIndex>(*other.index) : nullptr) {}
WJValue::Members::~Members() = default;

const WJValue::Members& WJValue::Read() const {
  // Readers get a shared empty block when there is none and never test for null; writers go
  // through Own instead.
  static const Members none;
  return m_members ? *m_members : none;
}

WJValue::WJValue() = default;
WJValue::WJValue(WJValue&& other) noexcept = default;
WJValue& WJValue::operator=(WJValue&& other) noexcept = default;
WJValue::~WJValue() = default;

WJValue::WJValue(const WJValue& other)
    : m_code(other.m_code),
      m_real(other.m_real),
      m_int(other.m_int),
      m_text(other.m_text),
      m_refused(other.m_refused) {
  // A copy of a large set may come to weigh as much as the set: one the host could not hold a second time
  // is refused.
  const Members& from = other.Read();
  // The copy itself only shares the block, but a later change through Own would duplicate it. Sets
  // from kIndexFrom up are priced at that full size, at the text rate if there are any text
  // members: 1000 integers ask for 1000 × kIntegerMemberBytes.
  const std::size_t members = from.texts.size() + from.ints.size();
  if (members >= kIndexFrom &&
      !zq::host::Affordable(members * (from.texts.empty() ? kIntegerMemberBytes : kTextMemberBytes))) {
    Refuse(members);
    return;
  }
  m_members = other.m_members;
}

WJValue& WJValue::operator=(const WJValue& other) {
  // Goes through the copy constructor so its pricing and refusal apply here too, then moves the
  // result in.
  if (this != &other) *this = WJValue(other);
  return *this;
}

WJValue::Members& WJValue::Own() {
  // Copy-on-write: every change to members passes here, which creates the block when there is none
  // and detaches it when another value shares it, so copies never see the change.
  if (!m_members)
    m_members = std::make_shared<Members>();
  else if (m_members.use_count() > 1)
    m_members = std::make_shared<Members>(*m_members);
  return *m_members;
}

void WJValue::MakeEmptySet() {
  m_code = kSet;
  // Only this value lets go of the block; copies that share it keep their members.
  m_members.reset();
  m_refused = false;
}

WJValue::WJValue(double value) : m_code(kReal), m_real(value) {}
WJValue::WJValue(int value) : m_code(kInteger), m_int(value) {}
WJValue::WJValue(bool value) : m_code(kLogical), m_int(value ? 1 : 0) {}
WJValue::WJValue(const char* text) : m_code(kText), m_text(text != nullptr ? text : "") {}

// A set answers with its first member, texts before integers; a text that is no number reads as 0.
double WJValue::OtherAsReal() const {
  switch (m_code) {
    case kInteger:
    case kLogical:
      return m_int;
    case kText:
      return std::strtod(m_text.c_str(), nullptr);
    default:
      break;
  }
  if (IsSet() && SetSize() > 0)
    return !Read().texts.empty() ? std::strtod(Read().texts[0].c_str(), nullptr) : Read().ints[0];
  return 0.0;
}

int WJValue::AsInteger() const {
  switch (m_code) {
    case kReal: {
      // Truncation toward zero, kept defined for values outside the int range.
      if (!(m_real > -2147483649.0 && m_real < 2147483648.0)) return 0;
      return static_cast<int>(m_real);
    }
    case kInteger:
    case kLogical:
      return m_int;
    case kText:
      return zq::host::TextToInteger(m_text.c_str());
    default:
      break;
  }
  if (IsSet() && SetSize() > 0)
    return !Read().texts.empty() ? zq::host::TextToInteger(Read().texts[0].c_str()) : Read().ints[0];
  return 0;
}

const char* WJValue::AsText() const {
  // Integers, reals and logicals are not turned into text: they give "".
  if (m_code == kText) return m_text.c_str();
  if (IsSet() && !Read().texts.empty()) return Read().texts[0].c_str();
  return "";
}

int WJValue::Integer(int i) const {
  const Members& members = Read();
  // A negative position, or one past the members, gives 0.
  if (i < 0) return 0;
  if (i < static_cast<int>(members.ints.size())) return members.ints[static_cast<std::size_t>(i)];
  if (i < static_cast<int>(members.texts.size()))
    return zq::host::TextToInteger(members.texts[static_cast<std::size_t>(i)].c_str());
  return 0;
}

bool WJValue::HasText(const char* text) const {
  const Members& members = Read();
  // With an index the lookup is a hash probe on the folded text; a small set is scanned with
  // CompareCI. Both ignore ASCII case.
  if (members.index) return members.index->texts.count(Folded(text)) != 0;
  for (const auto& m : members.texts)
    if (CompareCI(m.c_str(), text) == 0) return true;
  return false;
}

bool WJValue::HasInteger(int value) const {
  const Members& members = Read();
  if (members.index) return members.index->ints.count(value) != 0;
  return std::find(members.ints.begin(), members.ints.end(), value) != members.ints.end();
}

// Does not check for duplicates; the callers test HasText first.
void WJValue::AppendText(std::string text) {
  Members& members = Own();
  if (members.index) members.index->texts.insert(Folded(text.c_str()));
  members.texts.push_back(std::move(text));
  // Adding the kIndexFrom-th member builds the index from all members at once; after that each
  // append updates it.
  if (!members.index && members.texts.size() >= kIndexFrom) IndexMembers();
}

void WJValue::AppendInteger(int value) {
  Members& members = Own();
  if (members.index) members.index->ints.insert(value);
  members.ints.push_back(value);
  if (!members.index && members.ints.size() >= kIndexFrom) IndexMembers();
}

void WJValue::Reindex() {
  if (!m_members) return;
  Own().index.reset();
  // Run after members were removed in place; a set that has shrunk below kIndexFrom goes back to
  // scanning.
  if (m_members->texts.size() + m_members->ints.size() >= kIndexFrom) IndexMembers();
}

void WJValue::IndexMembers() {
  Members& members = Own();
  auto index = std::make_unique<MemberIndex>();
  index->texts.reserve(members.texts.size());
  for (const auto& m : members.texts) index->texts.insert(Folded(m.c_str()));
  index->ints.reserve(members.ints.size());
  index->ints.insert(members.ints.begin(), members.ints.end());
  members.index = std::move(index);
}

bool WJValue::Reserve(std::size_t count, std::size_t memberBytes) {
  const std::size_t members = Read().texts.size() + Read().ints.size();
  const std::size_t priced = kHeldCopies * memberBytes;
  // The first test keeps (members + count) × priced from overflowing size_t. Each member is priced
  // at kHeldCopies copies: 10 integer members plus 100 new ones ask for 110 × 4 ×
  // kIntegerMemberBytes.
  if (count > (SIZE_MAX / priced) - members || !zq::host::Affordable((members + count) * priced)) {
    Refuse(members + count);
    return false;
  }
  Members& own = Own();
  if (memberBytes == kTextMemberBytes)
    own.texts.reserve(own.texts.size() + count);
  else
    own.ints.reserve(own.ints.size() + count);
  // A set that will reach kIndexFrom gets its index now, so the appends that follow keep it up to
  // date instead of rebuilding it.
  if (members + count >= kIndexFrom) {
    if (!own.index) IndexMembers();
    if (memberBytes == kTextMemberBytes)
      own.index->texts.reserve(own.texts.size() + count);
    else
      own.index->ints.reserve(own.ints.size() + count);
  }
  return true;
}

void WJValue::Refuse(std::size_t asked) {
  // The set is emptied and flagged; operators that add members leave a refused set as it is, and
  // the allocator is told how many members were asked for.
  MakeEmptySet();
  m_refused = true;
  zq::host::NoteRefusedStore(asked);
}

template <class Change>
void WJValue::Guarded(Change&& change) {
  // Counted before the change, so the reported size is what the set had plus the one member that
  // failed.
  const std::size_t members = Read().texts.size() + Read().ints.size();
  try {
    change();
  } catch (const std::bad_alloc&) {
    Refuse(members + 1);
  } catch (const std::length_error&) {
    Refuse(members + 1);
  }
}

int WJValue::operator>=(const char* text) const {
  if (!IsSet() || text == nullptr) return 0;
  if (HasText(text)) return 1;
  int member = 0;
  // A text that spells an integer member also counts: "7" is a member of {7}. A value that is not
  // a set has no members and gives 0.
  return SpelledInteger(text, &member) && HasInteger(member) ? 1 : 0;
}

WJValue WJValue::AsSet() const {
  // A set is returned as a copy that shares its block; a text or integer becomes its one-member
  // set; any other value becomes an empty set.
  if (IsSet()) return *this;
  WJValue set;
  set.MakeEmptySet();
  if (m_code == kText)
    set += m_text.c_str();
  else if (m_code == kInteger)
    set += m_int;
  return set;
}

WJValue& WJValue::operator*=(const WJValue& other) {
  // A single text or integer takes part as the one-member set it stands for.
  if (!IsSet()) {
    // A real, logical or empty value is left as it is.
    if (m_code != kText && m_code != kInteger) return *this;
    *this = AsSet();
  }
  if (other.m_refused) {
    // A refused right side makes this set refused too, reported with no size.
    Refuse(0);
    return *this;
  }
  // A set that shares its members with this one (a copy of it) keeps them all.
  if (other.IsSet() && other.m_members == m_members) return *this;
  // A real or logical right side becomes an empty set, so the intersection empties this one.
  const WJValue single = other.IsSet() ? WJValue() : other.AsSet();
  const WJValue& right = other.IsSet() ? other : single;
  Retain([&](const auto& m) { return right.Has(m); });
  return *this;
}

template <class Keep>
void WJValue::Retain(Keep keep) {
  if (!m_members) return;
  // Most intersections keep every member: such a set stays as it is, shared with its copies.
  const Members& now = *m_members;
  const std::size_t texts = now.texts.size(), all = texts + now.ints.size();
  auto kept = [&](std::size_t i) { return i < texts ? keep(now.texts[i]) : keep(now.ints[i - texts]); };
  std::size_t first = 0;
  while (first < all && kept(first)) ++first;
  if (first == all) return;
  // Decided before anything moves, as `keep` may read this very set.
  std::vector<bool> keeps(all, true);
  // Decisions are indexed with texts first and integers after them, offset by the number of texts.
  for (std::size_t i = first; i < all; ++i) keeps[i] = kept(i);
  Members& own = Own();
  // Removes the dropped members in place and keeps the order of the rest, because order matters to
  // loops and elements.
  auto compact = [&](auto& members, std::size_t offset) {
    std::size_t to = 0;
    for (std::size_t i = 0; i < members.size(); ++i)
      if (keeps[offset + i]) {
        if (to != i) members[to] = std::move(members[i]);
        ++to;
      }
    members.resize(to);
  };
  compact(own.texts, 0);
  compact(own.ints, texts);
  // The index is rebuilt from what is left, or dropped when fewer than kIndexFrom members remain.
  Reindex();
}

WJValue& WJValue::operator+=(const char* text) {
  // A scalar is replaced by an empty set first: its old value is not carried into the set.
  if (!IsSet()) MakeEmptySet();
  if (m_refused || text == nullptr || HasText(text)) return *this;
  Guarded([&] { AppendText(text); });
  // A successful append marks the set as one of texts, whatever it held before.
  if (!m_refused) m_code = kSet | kText;
  return *this;
}

WJValue& WJValue::operator+=(int value) {
  if (!IsSet()) MakeEmptySet();
  // A set that already holds texts takes the integer as its decimal text: {"A"} += 5 gives {"A",
  // "5"}.
  if (!Read().texts.empty()) return *this += std::to_string(value).c_str();
  if (m_refused || HasInteger(value)) return *this;
  Guarded([&] { AppendInteger(value); });
  if (!m_refused) m_code = kSet | kInteger;
  return *this;
}

WJValue& WJValue::operator+=(const WJValue& other) {
  if (!other.IsSet()) {
    if (other.m_code == kText) return *this += other.m_text.c_str();
    if (other.m_code == kInteger) return *this += other.m_int;
    return *this;
  }
  if (!IsSet()) MakeEmptySet();
  if (other.m_refused) Refuse(SetSize() + other.SetSize());
  if (m_refused) return *this;
  const bool texts = !Read().texts.empty() || !other.Read().texts.empty();
  // All of the other set's members are priced up front, at the text rate if either side holds
  // texts; the appends below still skip duplicates one by one.
  if (!Reserve(other.Read().texts.size() + other.Read().ints.size(),
               texts ? kTextMemberBytes : kIntegerMemberBytes))
    return *this;
  for (const auto& m : other.Read().texts) *this += m.c_str();
  for (int m : other.Read().ints) *this += m;
  return *this;
}

WJValue& WJValue::operator-=(const char* text) {
  if (text == nullptr) return *this;
  // What the text spells goes too, so that it is no member afterwards.
  if (int member = 0; SpelledInteger(text, &member) && HasInteger(member)) *this -= member;
  if (!HasText(text)) return *this;
  Members& own = Own();
  // Every case-insensitive match goes, and the index loses the folded text.
  own.texts.erase(std::remove_if(own.texts.begin(), own.texts.end(),
                                 [&](const std::string& m) { return CompareCI(m.c_str(), text) == 0; }),
                  own.texts.end());
  if (own.index) own.index->texts.erase(Folded(text));
  return *this;
}

WJValue& WJValue::operator-=(int value) {
  if (!HasInteger(value)) return *this;
  Members& own = Own();
  own.ints.erase(std::remove(own.ints.begin(), own.ints.end(), value), own.ints.end());
  if (own.index) own.index->ints.erase(value);
  return *this;
}

WJValue& WJValue::operator-=(const WJValue& other) {
  if (!other.IsSet()) {
    if (other.m_code == kText) return *this -= other.m_text.c_str();
    if (other.m_code == kInteger) return *this -= other.m_int;
    return *this;
  }
  // One pass over the members, whatever the size of either side.
  Retain([&](const auto& m) { return !other.Has(m); });
  return *this;
}

bool WJValue::operator==(const WJValue& other) const {
  if (IsSet() != other.IsSet()) return false;
  if (!IsSet()) {
    // Text on either side compares as text, ignoring case; otherwise as numbers, so integer 1,
    // real 1.0 and logical true are equal.
    if (m_code == kText || other.m_code == kText) return CompareCI(AsText(), other.AsText()) == 0;
    return AsReal() == other.AsReal();
  }
  // Sets are equal when they have the same size and every member of this one is in the other;
  // order does not count, so {1, 2} equals {2, 1}.
  if (SetSize() != other.SetSize()) return false;
  for (const auto& m : Read().texts)
    if (!other.HasText(m.c_str())) return false;
  for (int m : Read().ints)
    if (!other.HasInteger(m)) return false;
  return true;
}

void WJValue::Clear(int) {
  // A set stays a set, emptied and with its element kind dropped; any other value goes back to a
  // default WJValue.
  if (IsSet())
    MakeEmptySet();
  else
    *this = WJValue();
}

int WJValue::CompareCI(const char* literal, const char* text) {
  if (literal == nullptr) literal = "";
  if (text == nullptr) text = "";
  for (;; ++literal, ++text) {
    char a = Lower(*literal), b = Lower(*text);
    // The lowered characters decide the order, giving -1, 0 or 1; a shorter text sorts first,
    // since its terminator is compared against a character.
    if (a != b) return a < b ? -1 : 1;
    if (a == '\0') return 0;
  }
}

std::string WJValue::ToText() const {
  switch (m_code) {
    case kNone:
      return "<none>";
    case kInteger:
      return std::to_string(m_int);
    case kLogical:
      return m_int != 0 ? "true" : "false";
    case kReal:
      return FormatReal(m_real);
    case kText:
      // Texts are quoted without escaping.
      return "\"" + m_text + "\"";
    default:
      break;
  }
  // A set whose text the host cannot hold is named by its size (each integer takes up to 13 characters).
  const Members& members = Read();
  // A rough estimate of the printed length; only above 4096 characters is the allocator asked.
  std::size_t length = 13 * members.ints.size();
  for (const auto& m : members.texts) length += m.size() + 4;
  if (length > 4096 && !zq::host::Affordable(length)) return "{" + std::to_string(SetSize()) + " members}";
  std::string out = "{";
  bool first = true;
  for (const auto& m : members.texts) {
    out += (first ? "\"" : ", \"") + m + "\"";
    first = false;
  }
  for (int m : members.ints) {
    out += (first ? "" : ", ") + std::to_string(m);
    first = false;
  }
  return out + "}";
}

ZQ_SetValue::ZQ_SetValue(unsigned short code) {
  MakeEmptySet();
  m_code = static_cast<unsigned short>(code | kSet);
  // Only text and integer element kinds are kept; any other code gives a plain set.
  if (m_code != (kSet | kText) && m_code != (kSet | kInteger)) m_code = kSet;
}

ZQ_SetValue::ZQ_SetValue(int member) {
  MakeEmptySet();
  *this += member;
}

ZQ_SetValue::ZQ_SetValue(const char* member) {
  MakeEmptySet();
  *this += member;
}

ZQ_SetValue::ZQ_SetValue(const WJValue& value) {
  // A value that is not a set gives an empty set here, not a set of one member.
  if (value.IsSet())
    static_cast<WJValue&>(*this) = value;
  else
    MakeEmptySet();
}

ZQ_SetValue& ZQ_SetValue::operator=(const WJValue& value) {
  if (value.IsSet())
    static_cast<WJValue&>(*this) = value;
  else
    MakeEmptySet();
  return *this;
}

ZQ_StrSetValue::ZQ_StrSetValue(const char* literal) {
  // Without a literal, nothing is set up.
  if (literal == nullptr) return;  // the empty-set idiom
  m_code = kSet | kText;
  Guarded([&] {
    std::string member;
    for (const char* p = literal; *p != '\0'; ++p) {
      // Each '"' closes a member: A"b" gives {"A", "b"}. Characters after the last quote are not
      // added.
      if (*p == '"') {
        // Members are kept as written, an empty one included; duplicates are not added twice.
        if (!HasText(member.c_str())) AppendText(member);
        member.clear();
      } else {
        member += *p;
      }
    }
  });
}

ZQ_IntSetValue::ZQ_IntSetValue(int first, int last) {
  m_code = kSet | kInteger;
  // Inclusive: (1, 5) gives {1, 2, 3, 4, 5}, priced for five members; last below first gives an
  // empty set.
  if (last < first) return;
  if (!Reserve(static_cast<std::size_t>(std::int64_t{last} - first + 1), kIntegerMemberBytes)) return;
  Guarded([&] {
    // The 64-bit counter stops cleanly when last is INT_MAX.
    for (std::int64_t v = first; v <= last; ++v) AppendInteger(static_cast<int>(v));
  });
}

ZQ_IntSetValue::ZQ_IntSetValue(const char* literal) {
  m_code = kSet | kInteger;
  if (literal == nullptr) return;
  Guarded([&] {
    std::string token;
    int previous = 0;
    bool havePrevious = false;
    // Members and range ends read as every integer text does (clamped); a range adds what it lacks.
    for (const char* p = literal; *p != '\0' && !m_refused; ++p) {
      if (*p != '"') {
        token += *p;
        continue;
      }
      // A token starting with ':' ends a range from the member before it: 2":5" gives {2, 3, 4,
      // 5}. previous is not moved to the end of the range, so 2":5":7" adds 3 to 7, skipping
      // members already there.
      if (!token.empty() && token[0] == ':' && havePrevious) {
        const int last = zq::host::TextToInteger(token.c_str() + 1);
        // A range that does not rise, or that cannot be priced, adds nothing; a failed Reserve
        // also refuses the set, which stops the loop.
        if (last > previous &&
            Reserve(static_cast<std::size_t>(std::int64_t{last} - previous), kIntegerMemberBytes))
          for (std::int64_t v = std::int64_t{previous} + 1; v <= last; ++v)
            if (!HasInteger(static_cast<int>(v))) AppendInteger(static_cast<int>(v));
      } else if (!token.empty()) {
        previous = zq::host::TextToInteger(token.c_str());
        havePrevious = true;
        if (!HasInteger(previous)) AppendInteger(previous);
      }
      token.clear();
    }
  });
}

ZQ_Value::ZQ_Value(WJValue value, unsigned flags) : m_value(std::move(value)), m_flags(flags) {
  // Values built with provenance are not reported; the destructor reports only those without, so
  // each report of creation is paired with one of destruction.
  if (g_observer != nullptr) g_observer(this, true);
}

ZQ_Value::ZQ_Value(WJValue value, unsigned b, unsigned a, int statement, bool isSpec)
    : m_value(std::move(value)),
      m_isSpec(isSpec),
      m_hasProvenance(true),
      m_b(b),
      m_a(a),
      m_statement(statement) {}

ZQ_Value::ZQ_Value(double value, unsigned flags) : ZQ_Value(WJValue(value), flags) {}
ZQ_Value::ZQ_Value(int value, unsigned flags) : ZQ_Value(WJValue(value), flags) {}
ZQ_Value::ZQ_Value(const char* text, unsigned flags) : ZQ_Value(WJValue(text), flags) {}
ZQ_Value::ZQ_Value(const ZQ_SetValue& set, unsigned flags)
    : ZQ_Value(static_cast<const WJValue&>(set), flags) {}

ZQ_Value::ZQ_Value(double value, unsigned b, unsigned a, int s) : ZQ_Value(WJValue(value), b, a, s, false) {}
ZQ_Value::ZQ_Value(int value, unsigned b, unsigned a, int s) : ZQ_Value(WJValue(value), b, a, s, false) {}
ZQ_Value::ZQ_Value(bool value, unsigned b, unsigned a, int s) : ZQ_Value(WJValue(value), b, a, s, false) {}
ZQ_Value::ZQ_Value(const char* text, unsigned b, unsigned a, int s)
    : ZQ_Value(WJValue(text), b, a, s, false) {}
ZQ_Value::ZQ_Value(ZQ_SpecType spec, unsigned b, unsigned a, int s)
    : ZQ_Value(WJValue(static_cast<int>(spec)), b, a, s, true) {}
ZQ_Value::ZQ_Value(const ZQ_SetValue& set, unsigned b, unsigned a, int s)
    : ZQ_Value(static_cast<const WJValue&>(set), b, a, s, false) {}
ZQ_Value::ZQ_Value(const WJValue& value, unsigned b, unsigned a, int s)
    : ZQ_Value(WJValue(value), b, a, s, false) {}

ZQ_Value::~ZQ_Value() {
  if (!m_hasProvenance && g_observer != nullptr) g_observer(this, false);
}

// Only the value changes; flags and provenance stay.
void ZQ_Value::ResetValue(double value) { m_value = WJValue(value); }
void ZQ_Value::ResetValue(const char* text) { m_value = WJValue(text); }

ZQ_Concat::ZQ_Concat(const char* first, const char* second)
    : m_text(std::string(first != nullptr ? first : "") + (second != nullptr ? second : "")) {}

namespace zq::host {

int TextToInteger(const char* text) {
  if (text == nullptr) return 0;
  // Reads leading digits and clamps to the int range: "12x" gives 12, "abc" gives 0, and a text
  // beyond the int range gives INT_MAX or INT_MIN.
  const long v = std::strtol(text, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// A null observer stops the reports.
void ObserveDefaultValues(ValueObserver observer) { g_observer = observer; }
}  // namespace zq::host
