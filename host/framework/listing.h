// What a driven model handed the host, as text: its assignments and its equations, one a line. zqhost
// prints it, and the tests' golden listings are made of it.
#pragma once
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/framework/model.h"

class ZQ_ProcedureEquationType;

namespace zq::host {

// "free", "initial", "fixed" or "rate-initial".
const char* SpecName(int code);

// The assignments and index-set initialisations in the journal, in its order, under a heading per
// assignment round (`roundStarts`: where each begins in the journal). A real value is written with its
// kind, as in an equation ("3600.0"), so that it reads apart from the integer 3600.
void PrintAssignments(const std::vector<std::size_t>& roundStarts, std::ostream& out);

// How an equation and the journal name a term: by its path from `from`, the model that hands the equation
// over ("IN_WS.W"); a flowsheet global, which has no holder and hence no path, by its name.
std::string TermPath(const ZQ_Containable& term, const ZQ_Containable* from);

// Describes a procedure site: what the first equation of each procedure object is preceded by.
using SiteText = std::function<std::string(const ZQ_ProcedureEquationType& first)>;

// Every equation and run-time condition of `root` and its submodels, groups relative to `groupBase`;
// with `site`, each procedure object's description on a line of its own before its first equation.
void PrintEquations(ZQ_ModelType& root, int groupBase, std::ostream& out, const SiteText& site = {});

}  // namespace zq::host
