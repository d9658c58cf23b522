#pragma once
// Exceptions of the class library. Every one derives from `Exception`, which
// is a std::exception whose what() is the message, so plain C++ handlers
// catch them too. Messages are plain English texts the program may show.

#include <exception>  // std::exception
#include <string>     // message text

class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  void SetMessage(std::string m) { message_ = std::move(m); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Declares `class Name : public Base` with the inherited constructor.
#define ZZ_VCL_EXCEPTION(Name, Base) \
  class Name : public Base {         \
   public:                           \
    using Base::Base;                \
  }

ZZ_VCL_EXCEPTION(EAbort, Exception);                  // silent abort of an operation
ZZ_VCL_EXCEPTION(EConvertError, Exception);           // text that is not a number, bad format
ZZ_VCL_EXCEPTION(EOutOfMemory, Exception);
ZZ_VCL_EXCEPTION(EOutOfResources, EOutOfMemory);      // a bitmap or handle too large to create
ZZ_VCL_EXCEPTION(EInvalidOperation, Exception);
ZZ_VCL_EXCEPTION(EListError, Exception);              // index out of bounds of a TList
ZZ_VCL_EXCEPTION(EStringListError, Exception);        // index, sorted-list and duplicate errors
ZZ_VCL_EXCEPTION(EStreamError, Exception);
ZZ_VCL_EXCEPTION(EFileStreamError, EStreamError);
ZZ_VCL_EXCEPTION(EFOpenError, EFileStreamError);      // a file that cannot be opened
ZZ_VCL_EXCEPTION(EFCreateError, EFileStreamError);    // a file that cannot be created
ZZ_VCL_EXCEPTION(EFilerError, EStreamError);
ZZ_VCL_EXCEPTION(EReadError, EFilerError);            // ReadBuffer got fewer bytes than asked
ZZ_VCL_EXCEPTION(EWriteError, EFilerError);           // WriteBuffer wrote fewer bytes than asked
ZZ_VCL_EXCEPTION(EInvalidGraphic, Exception);         // an image file that cannot be read
ZZ_VCL_EXCEPTION(EInvalidGraphicOperation, Exception);
ZZ_VCL_EXCEPTION(EThread, Exception);                 // misuse of a thread object

#undef ZZ_VCL_EXCEPTION

// An operating-system call that failed; ErrorCode is the system's error
// number (errno on this platform, or the program's own code).
class EOSError : public Exception {
 public:
  explicit EOSError(std::string message = {}, unsigned error_code = 0)
      : Exception(std::move(message)), error_code_(error_code) {}
  unsigned ErrorCode() const { return error_code_; }
  void SetErrorCode(unsigned c) { error_code_ = c; }

 private:
  unsigned error_code_;
};

// Raises EOSError for the last system error (errno), as the program's
// RaiseLastOSError does.
[[noreturn]] void RaiseLastOSError();
[[noreturn]] void RaiseLastOSError(int error_code);
