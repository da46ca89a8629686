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

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

zq::host::ValueObserver g_observer = nullptr;

// Sets up to this size are searched member by member; larger ones keep a lookup.
constexpr std::size_t kIndexFrom = 16;
// What one member costs the host, with its share of the lookup.
constexpr std::size_t kIntegerMemberBytes = sizeof(int) + 32;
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
  bool plain = v == 0.0 || (magnitude >= 1e-4 && magnitude < 1e7);
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v,
                                 plain ? std::chars_format::fixed : std::chars_format::scientific);
  if (ec != std::errc()) return "?";
  std::string text(buf, end);
  auto e = text.find('e');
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
  if (end == text || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  *member = static_cast<int>(v);
  return true;
}

}  // namespace

struct WJValue::MemberIndex {
  std::unordered_set<std::string> texts;  // folded
  std::unordered_set<int> ints;
};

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
  // A copy of a large set weighs as much as the set: one the host cannot hold a second time is refused.
  const std::size_t members = other.m_texts.size() + other.m_ints.size();
  if (members >= kIndexFrom &&
      !zq::host::Affordable(members * (other.m_texts.empty() ? kIntegerMemberBytes : kTextMemberBytes))) {
    Refuse(members);
    return;
  }
  m_texts = other.m_texts;
  m_ints = other.m_ints;
  m_index = other.m_index;  // shared until one of them changes its members
}

WJValue& WJValue::operator=(const WJValue& other) {
  if (this != &other) *this = WJValue(other);
  return *this;
}

WJValue::MemberIndex& WJValue::OwnIndex() {
  if (m_index.use_count() > 1) m_index = std::make_shared<MemberIndex>(*m_index);
  return *m_index;
}

void WJValue::MakeEmptySet() {
  m_code = kSet;
  m_texts.clear();
  m_ints.clear();
  m_index.reset();
  m_refused = false;
}

WJValue::WJValue(double value) : m_code(kReal), m_real(value) {}
WJValue::WJValue(int value) : m_code(kInteger), m_int(value) {}
WJValue::WJValue(bool value) : m_code(kLogical), m_int(value ? 1 : 0) {}
WJValue::WJValue(const char* text) : m_code(kText), m_text(text != nullptr ? text : "") {}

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
    return !m_texts.empty() ? std::strtod(m_texts[0].c_str(), nullptr) : m_ints[0];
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
    return !m_texts.empty() ? zq::host::TextToInteger(m_texts[0].c_str()) : m_ints[0];
  return 0;
}

const char* WJValue::AsText() const {
  if (m_code == kText) return m_text.c_str();
  if (IsSet() && !m_texts.empty()) return m_texts[0].c_str();
  return "";
}

int WJValue::SetSize() const {
  if (!IsSet()) return 0;
  return static_cast<int>(m_texts.size() + m_ints.size());
}

const char* WJValue::String(int i) const {
  if (i < 0) return "";
  if (i < static_cast<int>(m_texts.size())) return m_texts[static_cast<std::size_t>(i)].c_str();
  return "";
}

int WJValue::Integer(int i) const {
  if (i < 0) return 0;
  if (i < static_cast<int>(m_ints.size())) return m_ints[static_cast<std::size_t>(i)];
  if (i < static_cast<int>(m_texts.size()))
    return zq::host::TextToInteger(m_texts[static_cast<std::size_t>(i)].c_str());
  return 0;
}

bool WJValue::HasText(const char* text) const {
  if (m_index) return m_index->texts.count(Folded(text)) != 0;
  for (const auto& m : m_texts)
    if (CompareCI(m.c_str(), text) == 0) return true;
  return false;
}

bool WJValue::HasInteger(int value) const {
  if (m_index) return m_index->ints.count(value) != 0;
  return std::find(m_ints.begin(), m_ints.end(), value) != m_ints.end();
}

void WJValue::AppendText(std::string text) {
  if (m_index) OwnIndex().texts.insert(Folded(text.c_str()));
  m_texts.push_back(std::move(text));
  if (!m_index && m_texts.size() >= kIndexFrom) Reindex();
}

void WJValue::AppendInteger(int value) {
  if (m_index) OwnIndex().ints.insert(value);
  m_ints.push_back(value);
  if (!m_index && m_ints.size() >= kIndexFrom) Reindex();
}

void WJValue::Reindex() {
  m_index.reset();
  if (m_texts.size() + m_ints.size() >= kIndexFrom) IndexMembers();
}

void WJValue::IndexMembers() {
  m_index = std::make_shared<MemberIndex>();
  m_index->texts.reserve(m_texts.size());
  for (const auto& m : m_texts) m_index->texts.insert(Folded(m.c_str()));
  m_index->ints.reserve(m_ints.size());
  m_index->ints.insert(m_ints.begin(), m_ints.end());
}

bool WJValue::Reserve(std::size_t count, std::size_t memberBytes) {
  const std::size_t members = m_texts.size() + m_ints.size();
  const std::size_t priced = kHeldCopies * memberBytes;
  if (count > (SIZE_MAX / priced) - members || !zq::host::Affordable((members + count) * priced)) {
    Refuse(members + count);
    return false;
  }
  if (memberBytes == kTextMemberBytes)
    m_texts.reserve(m_texts.size() + count);
  else
    m_ints.reserve(m_ints.size() + count);
  if (members + count >= kIndexFrom) {
    if (!m_index) IndexMembers();
    if (memberBytes == kTextMemberBytes)
      OwnIndex().texts.reserve(m_texts.size() + count);
    else
      OwnIndex().ints.reserve(m_ints.size() + count);
  }
  return true;
}

void WJValue::Refuse(std::size_t asked) {
  MakeEmptySet();
  m_refused = true;
  zq::host::NoteRefusedStore(asked);
}

template <class Change>
void WJValue::Guarded(Change&& change) {
  const std::size_t members = m_texts.size() + m_ints.size();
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
  return SpelledInteger(text, &member) && HasInteger(member) ? 1 : 0;
}

WJValue WJValue::AsSet() const {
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
    if (m_code != kText && m_code != kInteger) return *this;
    *this = AsSet();
  }
  if (other.m_refused) {
    Refuse(0);
    return *this;
  }
  const WJValue right = other.AsSet();
  m_texts.erase(std::remove_if(m_texts.begin(), m_texts.end(),
                               [&](const std::string& m) { return !right.HasText(m.c_str()); }),
                m_texts.end());
  m_ints.erase(std::remove_if(m_ints.begin(), m_ints.end(), [&](int m) { return !right.HasInteger(m); }),
               m_ints.end());
  Reindex();
  return *this;
}

WJValue& WJValue::operator+=(const char* text) {
  if (!IsSet()) MakeEmptySet();
  if (m_refused || text == nullptr || HasText(text)) return *this;
  Guarded([&] { AppendText(text); });
  if (!m_refused) m_code = kSet | kText;
  return *this;
}

WJValue& WJValue::operator+=(int value) {
  if (!IsSet()) MakeEmptySet();
  if (!m_texts.empty()) return *this += std::to_string(value).c_str();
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
  const bool texts = !m_texts.empty() || !other.m_texts.empty();
  if (!Reserve(other.m_texts.size() + other.m_ints.size(), texts ? kTextMemberBytes : kIntegerMemberBytes))
    return *this;
  for (const auto& m : other.m_texts) *this += m.c_str();
  for (int m : other.m_ints) *this += m;
  return *this;
}

WJValue& WJValue::operator-=(const char* text) {
  if (text == nullptr) return *this;
  // What the text spells goes too, so that it is no member afterwards.
  if (int member = 0; SpelledInteger(text, &member) && HasInteger(member)) *this -= member;
  if (!HasText(text)) return *this;
  m_texts.erase(std::remove_if(m_texts.begin(), m_texts.end(),
                               [&](const std::string& m) { return CompareCI(m.c_str(), text) == 0; }),
                m_texts.end());
  if (m_index) OwnIndex().texts.erase(Folded(text));
  return *this;
}

WJValue& WJValue::operator-=(int value) {
  if (!HasInteger(value)) return *this;
  m_ints.erase(std::remove(m_ints.begin(), m_ints.end(), value), m_ints.end());
  if (m_index) OwnIndex().ints.erase(value);
  return *this;
}

WJValue& WJValue::operator-=(const WJValue& other) {
  if (!other.IsSet()) {
    if (other.m_code == kText) return *this -= other.m_text.c_str();
    if (other.m_code == kInteger) return *this -= other.m_int;
    return *this;
  }
  // One pass over the members, whatever the size of either side.
  m_texts.erase(std::remove_if(m_texts.begin(), m_texts.end(),
                               [&](const std::string& m) { return other.HasText(m.c_str()); }),
                m_texts.end());
  m_ints.erase(std::remove_if(m_ints.begin(), m_ints.end(), [&](int m) { return other.HasInteger(m); }),
               m_ints.end());
  Reindex();
  return *this;
}

bool WJValue::operator==(const WJValue& other) const {
  if (IsSet() != other.IsSet()) return false;
  if (!IsSet()) {
    if (m_code == kText || other.m_code == kText) return CompareCI(AsText(), other.AsText()) == 0;
    return AsReal() == other.AsReal();
  }
  if (SetSize() != other.SetSize()) return false;
  for (const auto& m : m_texts)
    if (!other.HasText(m.c_str())) return false;
  for (int m : m_ints)
    if (!other.HasInteger(m)) return false;
  return true;
}

void WJValue::Clear(int) {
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
      return "\"" + m_text + "\"";
    default:
      break;
  }
  // A set whose text the host cannot hold is named by its size (each integer takes up to 13 characters).
  std::size_t length = 13 * m_ints.size();
  for (const auto& m : m_texts) length += m.size() + 4;
  if (length > 4096 && !zq::host::Affordable(length)) return "{" + std::to_string(SetSize()) + " members}";
  std::string out = "{";
  bool first = true;
  for (const auto& m : m_texts) {
    out += (first ? "\"" : ", \"") + m + "\"";
    first = false;
  }
  for (int m : m_ints) {
    out += (first ? "" : ", ") + std::to_string(m);
    first = false;
  }
  return out + "}";
}

ZQ_SetValue::ZQ_SetValue(unsigned short code) {
  MakeEmptySet();
  m_code = static_cast<unsigned short>(code | kSet);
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
  if (literal == nullptr) return;  // the empty-set idiom
  m_code = kSet | kText;
  Guarded([&] {
    std::string member;
    for (const char* p = literal; *p != '\0'; ++p) {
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
  if (last < first) return;
  if (!Reserve(static_cast<std::size_t>(std::int64_t{last} - first + 1), kIntegerMemberBytes)) return;
  Guarded([&] {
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
      if (!token.empty() && token[0] == ':' && havePrevious) {
        const int last = zq::host::TextToInteger(token.c_str() + 1);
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

void ZQ_Value::ResetValue(double value) { m_value = WJValue(value); }
void ZQ_Value::ResetValue(const char* text) { m_value = WJValue(text); }

ZQ_Concat::ZQ_Concat(const char* first, const char* second)
    : m_text(std::string(first != nullptr ? first : "") + (second != nullptr ? second : "")) {}

namespace zq::host {

int TextToInteger(const char* text) {
  if (text == nullptr) return 0;
  const long v = std::strtol(text, nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

void ObserveDefaultValues(ValueObserver observer) { g_observer = observer; }
}  // namespace zq::host
