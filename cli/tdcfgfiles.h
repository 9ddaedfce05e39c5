#pragma once

#include <istream>
#include <ostream>
#include <string>

// Files and standard streams as tdcfg names them: "-" is standard input
// where a file is read and standard output where one is written.

// True for "-".
bool IsStandardStream(const std::string& strPath);
// The name for messages: "(standard input)" for "-", the path otherwise.
std::string InputName(const std::string& strPath);

// Reads the whole file, or standard input from in. False, with *pstrError
// as "tdcfg: FILE: reason", when it cannot be opened or read, or holds more
// than kMaxInputBytes (refused once that many have been read).
bool ReadInputFile(const std::string& strPath, std::istream& in, std::string* pText,
                   std::string* pstrError);

// Writes strText to out for "-", otherwise replaces the file in one step
// (the old file stays whole until the new one is complete). False, with
// the reason on err, when the file cannot be written.
bool WriteOutputFile(const std::string& strPath, const std::string& strText, std::ostream& out,
                     std::ostream& err);

// True when writing strOutput would replace the file that strInput reads:
// both name the same existing file, or strInput is "-" and standard input
// reads the regular file strOutput. An strOutput of "-" is never the input.
bool IsSameFile(const std::string& strInput, const std::string& strOutput);

// Flushes out at the end of a run, as the GNU tools check their output: a
// full disk or a closed pipe turns a done run into a failed one (1), with
// the reason on err. Returns the status to exit with.
int FinishOutput(int nStatus, std::ostream& out, std::ostream& err);
