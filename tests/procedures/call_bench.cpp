#include "tests/procedures/call_bench.h"

#include <sstream>

namespace zq::test {

namespace {

std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

}  // namespace

std::vector<SiteArgument> ParseSite(const std::string& text, double supplied) {
  std::vector<SiteArgument> site;
  std::stringstream in(text);
  for (std::string token; in >> token;) {
    const auto colon = token.find(':');
    const std::string rest = colon == std::string::npos ? "" : token.substr(colon + 1);
    std::string head = token.substr(0, colon);
    int repeat = 1;
    if (auto star = head.find('*'); star != std::string::npos) {
      repeat = std::stoi(head.substr(star + 1));
      head = head.substr(0, star);
    }
    SiteArgument a;
    a.kind = head[0];
    if (head.size() > 1)
      for (const std::string& e : Split(head.substr(1), 'x')) a.extents.push_back(std::stoi(e));
    const std::vector<std::string> values = Split(rest.empty() ? "0" : rest, ',');
    switch (a.kind) {
      case 'i':
        a.integer = std::stoi(values.front());
        break;
      case 't':
        a.texts = {rest};
        break;
      case 's':
      case 'S':
      case 'x':
      case 'X':
        a.texts = values;
        break;
      default:
        for (const std::string& v : values) a.reals.push_back(v == "$D" ? supplied : std::stod(v));
        break;
    }
    for (int r = 0; r < repeat; ++r) site.push_back(a);
  }
  return site;
}

CallSite::CallSite(std::vector<SiteArgument> arguments, ZQ_Container* holder) : m_args(std::move(arguments)) {
  for (std::size_t i = 0; i < m_args.size(); ++i) {
    SiteArgument& a = m_args[i];
    if (a.kind == 'v' || a.kind == 'i' || a.kind == 't') continue;
    int count = 1;
    for (int e : a.extents) count *= e;
    const char kind = a.Array() ? static_cast<char>(a.kind - 'A' + 'a') : a.kind;
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
      ZQ_VarParam* element;
      if (kind == 's' || kind == 'x') {
        element =
            kind == 's' ? static_cast<ZQ_VarParam*>(&m_texts.emplace_back()) : &m_solverTexts.emplace_back();
        element->SetCurrentValue(a.texts[k % a.texts.size()].c_str());
      } else if (kind == 'n') {
        element = &m_integers.emplace_back();
        element->SetCurrentValue(a.reals[k % a.reals.size()]);
      } else {
        auto& v = m_reals.emplace_back();
        SetVariable(v, a.reals[k % a.reals.size()], -1e37, 1e37, kind == 'f');
        element = &v;
      }
      if (holder != nullptr) {
        const std::string name = "a" + std::to_string(i) + (a.Array() ? "_" + std::to_string(k + 1) : "");
        element->AddProperty(holder, name.c_str(), "", ZQ_DirectionNone, false);
      }
      a.elements.push_back(element);
    }
  }
}

std::vector<ZQ_VarParam*> CallSite::SolverInputs() const {
  std::vector<ZQ_VarParam*> inputs;
  for (const SiteArgument& a : m_args)
    if (!a.Output())
      for (ZQ_VarParam* e : a.elements)
        if (e->IsSolverVariable()) inputs.push_back(e);
  return inputs;
}

std::vector<ZQ_Variable*> CallSite::Outputs() const {
  std::vector<ZQ_Variable*> outputs;
  for (const SiteArgument& a : m_args)
    if (a.Output())
      for (ZQ_VarParam* e : a.elements) outputs.push_back(dynamic_cast<ZQ_Variable*>(e));
  return outputs;
}

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }

}  // namespace zq::test
