#include "tests/support/zqhost.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace zq::test {

namespace {

std::string Program() {
  const char* dir = std::getenv("ZQ_LIBRARY_DIR");
  return std::string(dir != nullptr ? dir : ".") + "/../bin/zqhost";
}

#ifdef _WIN32
// The words of a command line as the tests write it, for a POSIX shell: quotes, single or double, hold
// text with its spaces; a backslash stands as itself, as in the Windows paths the tests put in.
std::vector<std::string> ShellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else if (c == '\'' || c == '"') {
      inWord = true;
      for (++i; i < line.size() && line[i] != c; ++i) word += line[i];
    } else {
      inWord = true;
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// One argument as the C runtime splits a command line: quoted, with the backslashes before a quote doubled.
std::string Quoted(const std::string& word) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, '\\');
  return out + "\"";
}
#endif

}  // namespace

#ifdef _WIN32
// Started directly, not through the command processor, which has quoting rules of its own; standard
// output and standard error share one pipe, read to its end.
ZqhostRun RunZqhost(const std::string& arguments) {
  ZqhostRun run;
  std::string line = Quoted(Program() + ".exe");
  for (const std::string& word : ShellWords(arguments)) line += " " + Quoted(word);
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE read = nullptr, write = nullptr;
  if (!CreatePipe(&read, &write, &inherit, 0)) return run;
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  start.hStdOutput = start.hStdError = write;
  PROCESS_INFORMATION process{};
  const bool started =
      CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process);
  CloseHandle(write);
  if (started) {
    char buffer[4096];
    for (DWORD n; ReadFile(read, buffer, sizeof buffer, &n, nullptr) && n > 0;) run.out.append(buffer, n);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) run.status = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(read);
  // The program writes text: its line ends read as the tests write them.
  std::string text;
  for (std::size_t i = 0; i < run.out.size(); ++i)
    if (!(run.out[i] == '\r' && i + 1 < run.out.size() && run.out[i + 1] == '\n')) text += run.out[i];
  run.out = std::move(text);
  return run;
}
#else
ZqhostRun RunZqhost(const std::string& arguments) {
  ZqhostRun run;
  FILE* pipe = popen((Program() + " " + arguments + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
#endif

ZqhostRun RunZqhost(const std::string& arguments, const std::string& variable, const std::string& value) {
  // The program inherits the environment of the test, which gets it back as it was.
  const char* before = std::getenv(variable.c_str());
  const std::string kept = before != nullptr ? before : "";
  auto put = [&](const char* text) {
#ifdef _WIN32
    _putenv_s(variable.c_str(), text != nullptr ? text : "");
#else
    if (text != nullptr)
      setenv(variable.c_str(), text, 1);
    else
      unsetenv(variable.c_str());
#endif
  };
  put(value.c_str());
  ZqhostRun run = RunZqhost(arguments);
  put(before != nullptr ? kept.c_str() : nullptr);
  return run;
}

std::vector<std::string> UnhealthyMarkers(const std::string& out) {
  std::vector<std::string> found;
  for (const char* marker : {"error:", "(unresolved)", "the two walks disagree", "Residuals -", "Jacobian -"})
    if (out.find(marker) != std::string::npos) found.emplace_back(marker);
  // Non-finite numbers, as the host prints them, standing as words of their own.
  auto wordCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (const char* number : {"nan", "inf"}) {
    const std::string word = number;
    for (std::size_t at = out.find(word); at != std::string::npos; at = out.find(word, at + 1)) {
      const bool starts = at == 0 || !wordCharacter(out[at - 1]);
      const bool ends = at + word.size() == out.size() || !wordCharacter(out[at + word.size()]);
      if (starts && ends) {
        found.push_back(word);
        break;
      }
    }
  }
  return found;
}

void ExpectShown(const std::string& arguments, const std::vector<std::string>& shown) {
  SCOPED_TRACE(arguments);
  const ZqhostRun run = RunZqhost(arguments);
  EXPECT_EQ(run.status, 0) << run.out;
  for (const std::string& text : shown)
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  EXPECT_EQ(UnhealthyMarkers(run.out), std::vector<std::string>{}) << run.out;
}

void ExpectShownWithFiniteResiduals(const std::string& arguments, const std::vector<std::string>& shown) {
  std::vector<std::string> evaluated = shown;
  evaluated.insert(evaluated.end(), {"Procedure equations on the current values", "Residuals 0, Jacobian 0"});
  ExpectShown(arguments, evaluated);
}

void PrintTo(const ShowCase& c, std::ostream* os) {
  PrintFields(os, "arguments", c.arguments, "shown", c.shown);
}

}  // namespace zq::test
