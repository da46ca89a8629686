/*
 * Parses a whitespace-separated call-site spec into argument descriptions and creates the
 * by-reference real variables and text parameters they point to. Each token adds one or more
 * SiteArgument entries to m_args, in order. Elements live in deques, so the pointers held in
 * elements stay valid as more are appended. SolverInputs and Outputs then collect the elements of
 * chosen kinds, in argument and element order.
 */
#include "tests/procedures_utility/site.h"

#include <sstream>

#include "tests/procedures/probe.h"

namespace zq::test {

namespace {

// Splits at every `by`; an empty string yields no parts.
std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, by);) parts.push_back(part);
  return parts;
}

}  // namespace

Site::Site(const std::string& spec, double dsid) {
  std::stringstream in(spec);
  for (std::string token; in >> token;) {
    const auto colon = token.find(':');
    std::string head = token.substr(0, colon);
    // A token without a colon takes the single value "0".
    const std::vector<std::string> values =
        Split(colon == std::string::npos ? "0" : token.substr(colon + 1), ',');
    int repeat = 1;
    // "r*11:1" becomes head "r" repeated eleven times.
    if (auto star = head.find('*'); star != std::string::npos) {
      repeat = std::stoi(head.substr(star + 1));
      head = head.substr(0, star);
    }
    // Values cycle: with "1,2", element k takes values[k % 2]. "$D" becomes dsid.
    auto real = [&](std::size_t k) {
      const std::string& v = values[k % values.size()];
      return v == "$D" ? dsid : std::stod(v);
    };
    for (int r = 0; r < repeat; ++r) {
      SiteArgument a;
      a.kind = head[0];
      int count = 1;
      // Extents after the kind letter multiply, so "R2x3" gives count 6.
      if (head.size() > 1) {
        for (const std::string& e : Split(head.substr(1), 'x')) a.extents.push_back(std::stoi(e));
        for (int e : a.extents) count *= e;
      }
      switch (a.kind) {
        case 'v':
          a.real = real(0);
          break;
        case 'i':
          a.integer = std::stoi(values[0]);
          break;
        case 't':
          a.text = colon == std::string::npos ? "" : token.substr(colon + 1);
          break;
        case 's':
        case 'S':
          for (int k = 0; k < count; ++k) {
            // A deque's emplace_back keeps earlier element addresses valid, which the pointers in
            // elements rely on.
            m_texts.emplace_back();
            m_texts.back().SetCurrentValue(values[static_cast<std::size_t>(k) % values.size()].c_str());
            a.elements.push_back(&m_texts.back());
          }
          break;
        default:
          for (int k = 0; k < count; ++k) {
            m_reals.emplace_back();
            // The last flag is true only for kind 'f'.
            SetVariable(m_reals.back(), real(static_cast<std::size_t>(k)), -1e37, 1e37, a.kind == 'f');
            a.elements.push_back(&m_reals.back());
          }
          break;
      }
      m_args.push_back(std::move(a));
    }
  }
}

std::vector<ZQ_REALVARIABLE*> Site::SolverInputs() const {
  std::vector<ZQ_REALVARIABLE*> inputs;
  // Only kinds 'r' and 'R' are included, so fixed 'f' reals and outputs are left out.
  for (const SiteArgument& a : m_args)
    if (a.kind == 'r' || a.kind == 'R')
      for (ZQ_VarParam* v : a.elements) inputs.push_back(static_cast<ZQ_REALVARIABLE*>(v));
  return inputs;
}

std::vector<ZQ_REALVARIABLE*> Site::Outputs() const {
  std::vector<ZQ_REALVARIABLE*> outputs;
  for (const SiteArgument& a : m_args)
    if (a.Output())
      for (ZQ_VarParam* v : a.elements) outputs.push_back(static_cast<ZQ_REALVARIABLE*>(v));
  return outputs;
}

}  // namespace zq::test
