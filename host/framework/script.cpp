#include "host/framework/script.h"

#include <cstring>

#include "host/framework/value.h"

ZQ_Script::ZQ_Script(const char** table, int index, int length) : m_table(table), m_index(index) {
  if (index < 0 || table == nullptr) return;
  int total = 0;
  for (const char** line = table + 1; *line != nullptr; ++line) {
    total += static_cast<int>(std::strlen(*line));
    for (const char* c = *line; *c != '\0'; ++c)
      m_text += static_cast<char16_t>(static_cast<unsigned char>(*c));
  }
  m_lengthMatches = total == length;
}

ZQ_Script::~ZQ_Script() = default;

const char16_t* ZQ_Script::Script(ZQ_Script* holders, const char16_t* name, int) {
  // The names are ASCII: a name holding any other character names no script (it is not cut down to 7 bits,
  // which would make "\u00C9nitialize" name "Initialize").
  std::string narrow;
  for (const char16_t* c = name; c != nullptr && *c != u'\0'; ++c) {
    if (*c > 0x7F) return u"";
    narrow += static_cast<char>(*c);
  }
  for (ZQ_Script* h = holders; h != nullptr && h->m_index >= 0; ++h)
    if (h->m_table != nullptr && WJValue::CompareCI(h->m_table[0], narrow.c_str()) == 0)
      return h->m_text.c_str();
  return u"";
}
