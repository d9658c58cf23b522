#pragma once
// Streams: the abstract TStream, files (TFileStream) and memory
// (TMemoryStream). Positions and sizes are 64-bit byte counts.

#include <cstdint>  // int64_t
#include <memory>   // allocator
#include <new>      // placement new
#include <string>   // file names
#include <utility>  // forward
#include <vector>   // memory stream storage

#include "platform/base/types.h"
#include "platform/vcl/classes.h"

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };
constexpr TSeekOrigin soFromBeginning = soBeginning;
constexpr TSeekOrigin soFromCurrent = soCurrent;
constexpr TSeekOrigin soFromEnd = soEnd;

// TFileStream modes: one access mode or'ed with one sharing mode.
constexpr WORD fmCreate = 0xFF00;         // create or truncate, read and write
constexpr WORD fmOpenRead = 0x0000;
constexpr WORD fmOpenWrite = 0x0001;
constexpr WORD fmOpenReadWrite = 0x0002;
// Sharing is advisory between streams and processes of this platform
// (file locks): fmShareExclusive takes an exclusive lock; fmShareDenyWrite
// and fmShareDenyRead a shared lock for a reader and an exclusive one for a
// writer; fmShareCompat and fmShareDenyNone take none. A conflicting lock
// makes the open fail with EFOpenError.
constexpr WORD fmShareCompat = 0x0000;
constexpr WORD fmShareExclusive = 0x0010;
constexpr WORD fmShareDenyWrite = 0x0020;
constexpr WORD fmShareDenyRead = 0x0030;
constexpr WORD fmShareDenyNone = 0x0040;

class TStream : public TObject {
 public:
  // Bytes actually transferred (0 at the end of the stream).
  virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
  virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
  // The new position from the start.
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

  // All `count` bytes or EReadError "Stream read error".
  void ReadBuffer(void* buffer, std::int64_t count);
  // All `count` bytes or EWriteError "Stream write error".
  void WriteBuffer(const void* buffer, std::int64_t count);
  // Copies `count` bytes from the source's position (count 0: the whole
  // source from its start); returns the bytes copied.
  std::int64_t CopyFrom(TStream* source, std::int64_t count);

  std::int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(std::int64_t pos) { Seek(pos, soBeginning); }
  virtual std::int64_t Size();
  virtual void SetSize(std::int64_t size) {}
};

// A file opened by name. Names may be Windows-style (see sysutils.h).
// A file that cannot be opened raises EFOpenError, one that cannot be
// created EFCreateError, with the name and the system's reason.
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& file_name, WORD mode);
  ~TFileStream() override;

  std::int64_t Read(void* buffer, std::int64_t count) override;
  std::int64_t Write(const void* buffer, std::int64_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  void SetSize(std::int64_t size) override;  // truncates or extends; the position moves to `size`

  const std::string& FileName() const { return file_name_; }
  int Handle() const { return fd_; }  // the system file descriptor

  // Closes the file now. A file written to is first made to reach the disk,
  // so that a full disk or an input/output error the system only tells at
  // that point is not lost: EWriteError with the file's name and the
  // system's reason. The destructor closes a file not closed before, and
  // can say nothing: a writer calls Close() before calling its file done.
  void Close();

 private:
  std::string file_name_;
  int fd_ = -1;
  bool writing_ = false;
};

// An allocator whose elements added without a value are left as they are
// (a resize with a value still writes it): a memory stream loaded from a
// file is read straight into bytes it did not first fill with zeros.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// A growable block of memory. Writing past the end extends it; seeking past
// the end is allowed and a later write fills the gap with zeros.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;

  std::int64_t Read(void* buffer, std::int64_t count) override;
  std::int64_t Write(const void* buffer, std::int64_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override { return std::int64_t(data_.size()); }
  void SetSize(std::int64_t size) override;  // the position stays unless past the new end

  void* Memory() { return data_.data(); }  // nullptr while empty
  void Clear();
  // The whole stream from / to a file or stream; the position becomes 0
  // after loading. Saving writes everything whatever the position.
  void LoadFromFile(const std::string& file_name);
  void SaveToFile(const std::string& file_name);
  void LoadFromStream(TStream* stream);
  void SaveToStream(TStream* stream);

 private:
  std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>> data_;
  std::int64_t position_ = 0;
};
