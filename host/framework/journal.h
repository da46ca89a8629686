// The journal: every call the library makes on the host, in order, with the property path of each term.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

class ZQ_Containable;

namespace zq::host {

enum class Call {
  AddProperty,
  HostPortType,
  ExternalsMap,
  SetDim,
  NewElement,
  Assign,
  InitialiseInternalIndexSet,
  SetGroupLimits,
  AddNonZero,
  AddConditional,
  SetLocalEqnCount,
  ResetExpressions,
  AddEquation,
  AddOp,
  AddTermVariable,
  AddTermIterator,
  AddTermNumber,
  AddTermInteger,
  AddTermText,
  AddCondExpress,
  EndCondExpress,
  AddProcExpression,
  AddProcCall,
  // Objects the host asks the library for on a link's behalf; recorded when refused, since a refused one
  // is otherwise missing without a trace.
  NewDefaultVirtual,
  NewDefaultGlobal,
  CreateDummyInstance,
};

const char* CallName(Call call);

struct Entry {
  Call call;
  std::string object;  // path of the object the call was made on
  std::string name;    // property, equation or condition name; the term's path for terms
  std::string value;   // value text (assignments, numbers, texts)
  // Assignments: the accessor of the target's own value they went through (a literal), or null.
  const char* accessor = nullptr;
  int position = 0;  // equation or condition position
  int group = 0;
  int code =
      0;  // operator code, group, count, pass or direction; for assignments the value's type code (-1 a spec)
  unsigned b = 0, a = 0;
  int statement = 0;
  bool accepted = true;  // assignments: whether the value was taken; objects: whether one was made
};

class Journal {
 public:
  // An entry the host cannot hold is dropped and noted as refused (allocator.h), which fails the run.
  void Add(Entry entry) {
    if (m_enabled && (m_kept & Bit(entry.call)) != 0 && Affords()) m_entries.push_back(std::move(entry));
  }
  const std::vector<Entry>& Entries() const { return m_entries; }
  void Clear() { m_entries.clear(); }
  // Drops the entries from `size` on.
  void Truncate(std::size_t size) {
    if (size < m_entries.size()) m_entries.resize(size);
  }
  void Enable(bool on) { m_enabled = on; }
  bool Enabled() const { return m_enabled; }
  // Records only the calls listed (a reader that needs no more keeps the journal small); none: every call.
  void Keep(std::initializer_list<Call> calls) {
    m_kept = calls.size() == 0 ? ~0ull : 0;
    for (Call call : calls) m_kept |= Bit(call);
  }

  // One readable line per entry, e.g. "AddTerm(variable) IN_WS.W @0".
  static std::string Render(const Entry& entry);

 private:
  static unsigned long long Bit(Call call) { return 1ull << static_cast<unsigned>(call); }
  bool Affords();
  std::vector<Entry> m_entries;
  bool m_enabled = true;
  unsigned long long m_kept = ~0ull;
};

Journal& TheJournal();

// The target of an assignment as the statement named it: its path, followed by the accessor it went
// through ("OUT_P.TREV.VALUE"); the path alone for an assignment to the property itself.
std::string AssignTarget(const Entry& entry);

}  // namespace zq::host
