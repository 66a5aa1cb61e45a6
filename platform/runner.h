#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Runs a program with an argument vector, never through a shell, and waits
// for it. An absolute program path is resolved under the instrument root; a
// bare name is looked up in the root's bin, sbin, usr/bin and usr/sbin when
// MERIDO_ROOT is set, else in PATH. Standard input is /dev/null; standard
// output goes to *output when given (else to ours).
// Returns the exit status, 128 + signal for a killed program, or -1 when the
// program cannot be found or started.
int runProgram(const std::string& program, const std::vector<std::string>& args = {},
               std::string* output = nullptr);

// The last line of a program's output as a reader of lines of at most
// piece bytes sees it (as fgets does): a longer line comes in pieces, and the
// last piece, newline included, is the last line; empty for no output.
std::string lastOutputLine(const std::string& output, std::size_t piece);

// The path runProgram would execute, or empty when there is none.
std::string findProgram(const std::string& program);

}  // namespace platform
