#pragma once
// The failure hierarchy shared by every layer. Messages are UTF-8 and meant for
// a person: they name the file, table, column or member that failed.

#include <stdexcept>
#include <string>

class ExamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that does not convert: malformed cipher text, a number that is not one.
class ConversionError : public ExamError {
public:
    using ExamError::ExamError;
};

// Anything the database engine refuses: missing file, wrong key, missing column.
class DatabaseError : public ExamError {
public:
    using ExamError::ExamError;
};

// Office automation: no such member, the office process does not answer.
class AutomationError : public ExamError {
public:
    using ExamError::ExamError;
};

// The office process ended (crashed, was killed, or was ended after it did not
// answer) while its objects were in use: nothing more can be read from them.
class OfficeEndedError : public AutomationError {
public:
    using AutomationError::AutomationError;
};

// Files and folders: cannot create, read, write; a path that is refused.
class FileError : public ExamError {
public:
    using ExamError::ExamError;
};
