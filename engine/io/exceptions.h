#pragma once

#include <stdexcept>
#include <string>

// The error kinds of the base library that game code throws and callers catch by kind.

// A bad argument; `paramName()` names it when known.
class ArgumentException : public std::invalid_argument {
 public:
  explicit ArgumentException(const std::string& message, std::string paramName = {})
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

// A required argument that was not given.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName)
      : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
};

// An argument outside the values the operation accepts.
class ArgumentOutOfRangeException : public ArgumentException {
 public:
  ArgumentOutOfRangeException(std::string paramName, const std::string& message)
      : ArgumentException(message, std::move(paramName)) {}
};

// An operation on an object that was closed or disposed.
class ObjectDisposedException : public std::logic_error {
 public:
  ObjectDisposedException(std::string objectName, const std::string& message)
      : std::logic_error(message), objectName_(std::move(objectName)) {}
  const std::string& objectName() const { return objectName_; }

 private:
  std::string objectName_;
};

// Text that does not have the shape a parse expects.
class FormatException : public std::runtime_error {
 public:
  explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};
