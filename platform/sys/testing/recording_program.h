// A stand-in for an outside program (the order import, a submit program):
// a shell script that records how it was started and, when told, answers
// the ";;" line it got with a file that the line names. Tests of the
// programs that start it read what it got.
#pragma once

#include <string>

namespace sys::testing {

class RecordingProgram {
  public:
    explicit RecordingProgram(std::string path) : path_(std::move(path)) {}
    const std::string& Path() const { return path_; }

    // Writes the program. With an answer it also writes answer + CR LF to
    // answerFolder + (field `field` of its first argument) + ".txt".
    void Write(const std::string& answer = {}, const std::string& answerFolder = {},
               int field = 10) const;
    // "count:first argument" of its last run, once it has run (waiting up
    // to five seconds); empty when it never ran. The record is taken away.
    std::string Sent() const;
    // The first argument of its last run.
    std::string Line() const;
    // It has run and its record is not yet taken.
    bool Ran() const;

  private:
    std::string path_;
};

}  // namespace sys::testing
