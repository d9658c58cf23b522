#include "model/inkscape_stream.h"

#include <cerrno>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "platform/system/error_text.h"  // error_text
#include "platform/vcl/exceptions.h"  // EWriteError

namespace {
constexpr std::size_t kBloc = 64 * 1024;
}

TInkscapeStream::~TInkscapeStream() {
  try {
    Vider();
  } catch (...) {
    Signaler_l_echec("Écriture de la fin du fichier SVG");
  }
}

void TInkscapeStream::Vider() {
  if (tampon_.empty()) return;
  const std::int64_t n = std::int64_t(tampon_.size());
  errno = 0;
  const std::int64_t ecrit = TFileStream::Write(tampon_.data(), n);
  const int err = errno;
  tampon_.clear();
  // The system's words for why the file took less (a full disk, a size limit).
  if (ecrit != n) throw EWriteError(err != 0 ? platform::error_text(err) : "Stream write error");
}

std::int64_t TInkscapeStream::Write(const void* buffer, std::int64_t count) {
  if (count <= 0) return 0;
  if (std::size_t(count) >= kBloc) {
    Vider();
    return TFileStream::Write(buffer, count);
  }
  tampon_.append(static_cast<const char*>(buffer), std::size_t(count));
  if (tampon_.size() >= kBloc) Vider();
  return count;
}

std::int64_t TInkscapeStream::Read(void* buffer, std::int64_t count) {
  Vider();
  return TFileStream::Read(buffer, count);
}

std::int64_t TInkscapeStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  Vider();
  return TFileStream::Seek(offset, origin);
}

void TInkscapeStream::SetSize(std::int64_t size) {
  Vider();
  TFileStream::SetSize(size);
}
