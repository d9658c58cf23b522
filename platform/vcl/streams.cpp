// TStream, TFileStream, TMemoryStream.

#include "platform/vcl/streams.h"

#include <fcntl.h>     // open
#include <sys/file.h>  // flock
#include <unistd.h>    // read, write, lseek, ftruncate, close

#include <algorithm>  // min
#include <cerrno>
#include <cstring>  // memcpy, strerror_r

#include "platform/system/paths.h"

namespace {

// The GNU strerror_r may return a pointer to a static text and leave buf untouched, so the return
// value is used, not buf.
std::string reason(int err) {
  char buf[256] = {};
  return strerror_r(err, buf, sizeof buf);
}

}  // namespace

// ---- TStream ----------------------------------------------------------------------------
void TStream::ReadBuffer(void* buffer, std::int64_t count) {
  // Read reports an error or the end of the data only as a short count; this is where that becomes
  // an exception. A count of zero or less reads nothing.
  if (count > 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

// A file that takes fewer bytes than asked says why in the system's words
// (a full disk, a file-size limit), which the caller shows with the file.
void TStream::WriteBuffer(const void* buffer, std::int64_t count) {
  if (count <= 0) return;
  // Cleared so that a short write that sets no errno, as in a memory stream, is not explained by
  // an older, unrelated error.
  errno = 0;
  if (Write(buffer, count) == count) return;
  // Saved at once, since building the message may change errno.
  const int err = errno;
  throw EWriteError(err != 0 ? reason(err) : "Stream write error");
}

// Measures by seeking to the end and back, so it needs a seekable stream and moves the position
// for a moment. TMemoryStream overrides it with its vector's size.
std::int64_t TStream::Size() {
  const std::int64_t pos = Seek(0, soCurrent);
  const std::int64_t size = Seek(0, soEnd);
  Seek(pos, soBeginning);
  return size;
}

std::int64_t TStream::CopyFrom(TStream* source, std::int64_t count) {
  if (!source) return 0;
  if (count == 0) {
    source->SetPosition(0);
    count = source->Size();
  }
  // The buffer holds 1 to 65536 bytes. A count of 100000 goes in two rounds, 65536 and then 34464
  // bytes; an empty source gets a one-byte buffer and no round. If a later round throws, the
  // earlier ones are already written.
  std::vector<std::uint8_t> buf(std::size_t(std::min<std::int64_t>(std::max<std::int64_t>(count, 1), 1 << 16)));
  std::int64_t done = 0;
  while (done < count) {
    const std::int64_t n = std::min<std::int64_t>(count - done, std::int64_t(buf.size()));
    source->ReadBuffer(buf.data(), n);
    WriteBuffer(buf.data(), n);
    done += n;
  }
  return done;
}

// ---- TFileStream -------------------------------------------------------------------------
TFileStream::TFileStream(const std::string& file_name, WORD mode) : file_name_(file_name) {
  const std::string path = platform::to_linux_path(file_name);
  const bool create = (mode & 0xFF00) == fmCreate;
  int flags = O_CLOEXEC;
  if (create) {
    flags |= O_RDWR | O_CREAT;  // truncated once the lock is held
  } else {
    switch (mode & 3) {
      case fmOpenWrite: flags |= O_WRONLY; break;
      case fmOpenReadWrite: flags |= O_RDWR; break;
      default: flags |= O_RDONLY; break;
    }
  }
  fd_ = file_name.empty() ? -1 : ::open(path.c_str(), flags, 0666);
  if (fd_ < 0) {
    // errno is taken before the message is put together. An empty name never reaches open and is
    // reported as a missing file.
    const int err = file_name.empty() ? ENOENT : errno;
    if (create) throw EFCreateError("Cannot create file \"" + file_name + "\". " + reason(err));
    throw EFOpenError("Cannot open file \"" + file_name + "\". " + reason(err));
  }
  const WORD share = mode & 0x00F0;
  const bool writing = create || (mode & 3) != fmOpenRead;
  writing_ = writing;
  // Without sharing bits no lock is taken, which is also the case for plain fmCreate. LOCK_NB
  // makes a conflicting open fail at once instead of waiting for the other holder.
  int lock = 0;
  if (share == fmShareExclusive)
    lock = LOCK_EX;
  else if (share == fmShareDenyWrite || share == fmShareDenyRead)
    lock = writing ? LOCK_EX : LOCK_SH;
  // The destructor does not run when a constructor throws, so each failure from here on closes the
  // descriptor itself.
  if (lock && ::flock(fd_, lock | LOCK_NB) != 0) {
    ::close(fd_);
    fd_ = -1;
    throw EFOpenError("Cannot open file \"" + file_name +
                      "\". The file is being used by another process.");
  }
  // Opening with O_TRUNC would empty the file before the lock is known to be free; done here, a
  // refused open leaves the other user's contents alone.
  if (create && ::ftruncate(fd_, 0) != 0) {
    const int err = errno;
    ::close(fd_);
    fd_ = -1;
    throw EFCreateError("Cannot create file \"" + file_name + "\". " + reason(err));
  }
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

void TFileStream::Close() {
  // A second call does nothing.
  if (fd_ < 0) return;
  int err = 0;
  // writing_ comes from the open mode, so a file opened for writing is synced even if nothing was
  // written.
  if (writing_ && ::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) err = errno;  // EINVAL: a pipe or device
  // The first error is the one kept. After EINTR Linux has already released the descriptor, so
  // close is not tried again.
  if (::close(fd_) != 0 && err == 0 && errno != EINTR) err = errno;
  // Reset before the throw, so that the destructor does not close the same number again, which may
  // by then belong to another file.
  fd_ = -1;
  if (err != 0) throw EWriteError("Cannot write file \"" + file_name_ + "\". " + reason(err));
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
  std::int64_t done = 0;
  auto* p = static_cast<std::uint8_t*>(buffer);
  while (done < count) {
    // The system may transfer less than asked, so the loop goes on until the count is met, the
    // file ends or an error comes. Each call asks for at most 1 GiB: 3 GiB take at least three
    // calls.
    const ssize_t n = ::read(fd_, p + done, std::size_t(std::min<std::int64_t>(count - done, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
  std::int64_t done = 0;
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  while (done < count) {
    const ssize_t n = ::write(fd_, p + done, std::size_t(std::min<std::int64_t>(count - done, 1 << 30)));
    if (n < 0 && errno == EINTR) continue;
    // Leaves errno as the failed call set it, for WriteBuffer to report.
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  const int whence = origin == soCurrent ? SEEK_CUR : (origin == soEnd ? SEEK_END : SEEK_SET);
  const off_t r = ::lseek(fd_, off_t(offset), whence);
  // A pipe cannot seek, for one, and gives -1.
  return r < 0 ? -1 : std::int64_t(r);
}

void TFileStream::SetSize(std::int64_t size) {
  if (size < 0 || ::ftruncate(fd_, off_t(size)) != 0) throw EWriteError("Stream write error");
  Seek(size, soBeginning);
}

// ---- TMemoryStream -------------------------------------------------------------------------
std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count) {
  if (count <= 0 || position_ >= Size()) return 0;
  const std::int64_t n = std::min(count, Size() - position_);
  std::memcpy(buffer, data_.data() + position_, std::size_t(n));
  position_ += n;
  return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0 || position_ < 0) return 0;
  const std::int64_t end = position_ + count;
  const auto* octets = static_cast<const std::uint8_t*>(buffer);
  try {
    if (position_ == Size()) {
      // Writing at the end, as the writers do line after line: appended,
      // without filling the new room with zeros first.
      data_.insert(data_.end(), octets, octets + count);
      position_ = end;
      return count;
    }
    // Reached when overwriting or after a seek past the end. With size 4, position 10 and count 2,
    // the data grows to 12: bytes 4 to 9 become zero and 10 and 11 are copied below. The explicit
    // 0 is needed because this vector's allocator leaves elements added without a value unset.
    if (end > Size()) data_.resize(std::size_t(end), 0);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory("Out of memory while expanding memory stream");
  }
  std::memcpy(data_.data() + position_, buffer, std::size_t(count));
  position_ = end;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == soCurrent) base = position_;
  if (origin == soEnd) base = Size();
  // Not limited to the current size; the data grows only when something is written there.
  position_ = base + offset;
  return position_;
}

void TMemoryStream::SetSize(std::int64_t size) {
  if (size < 0) size = 0;
  try {
    data_.resize(std::size_t(size), 0);
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory("Out of memory while expanding memory stream");
  }
  if (position_ > size) position_ = size;
}

void TMemoryStream::Clear() {
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  decltype(data_)().swap(data_);
  position_ = 0;
}

void TMemoryStream::LoadFromFile(const std::string& file_name) {
  // Opened before anything is changed, so a file that cannot be opened leaves the old contents in
  // place.
  TFileStream f(file_name, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&f);
}

void TMemoryStream::SaveToFile(const std::string& file_name) {
  TFileStream f(file_name, fmCreate);
  SaveToStream(&f);
}

void TMemoryStream::LoadFromStream(TStream* stream) {
  if (!stream) return;
  stream->SetPosition(0);
  // Size() can be -1 when the source cannot seek; as an unsigned size that would be enormous.
  const std::int64_t n = std::max<std::int64_t>(stream->Size(), 0);
  // The bytes are read over at once: not filled with zeros first (a large
  // drawing's were as many pages written twice). A read that fails leaves
  // the stream empty, never holding bytes nothing wrote.
  try {
    data_.resize(std::size_t(n));
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory("Out of memory while expanding memory stream");
  }
  position_ = 0;
  try {
    if (n > 0) stream->ReadBuffer(data_.data(), n);
  } catch (...) {
    Clear();
    throw;
  }
}

void TMemoryStream::SaveToStream(TStream* stream) {
  // Written at the target's current position, which is not rewound first.
  if (stream && !data_.empty()) stream->WriteBuffer(data_.data(), Size());
}
