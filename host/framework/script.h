// Scripts handed to the host by name ("Reconcile", "Initialize"): tables of 8-bit lines held in a pair of
// holders, handed out as 16-bit text.
#pragma once
#include <string>

class ZQ_Script {
 public:
  // `table`: the script's name, its lines (each ending in a line feed), then null. `length` is the number of
  // characters of all lines; a holder built with (table, -1, 0) ends an array of holders.
  ZQ_Script(const char** table, int index, int length);
  ~ZQ_Script();

  // The lines of the script named `name` (without regard to case), joined; "" for an unknown name.
  static const char16_t* Script(ZQ_Script* holders, const char16_t* name, int flag);

  bool LengthMatches() const { return m_lengthMatches; }

 private:
  const char** m_table;
  int m_index;
  bool m_lengthMatches = true;
  std::u16string m_text;
};
