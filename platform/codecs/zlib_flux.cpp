/*
 * Inflates gzip or zlib data held in memory through one 64 KiB buffer. The callback overload runs
 * the zlib loop and the string overload only collects its pieces, so both share the same limit and
 * failure rules.
 */
#include "platform/codecs/zlib_flux.h"

#include <zlib.h>

bool Est_un_flux_gzip(std::string_view d) {
  return d.size() >= 2 && static_cast<unsigned char>(d[0]) == 0x1F && static_cast<unsigned char>(d[1]) == 0x8B;
}

bool Decompresser_un_flux(std::string_view donnees, const std::function<bool(std::string_view)>& recevoir,
                          std::size_t limite) {
  z_stream z{};
  // 15 + 32: a window of 32 KB, the gzip or zlib header recognised.
  if (inflateInit2(&z, 15 + 32) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  std::size_t reste = donnees.size(), total = 0;
  char tampon[65536];
  int r = Z_OK;
  while (r != Z_STREAM_END) {
    if (z.avail_in == 0) {
      if (reste == 0) break;
      // avail_in is a 32-bit count, so input goes in slices of at most 1 GiB: 2.5 GiB as 1, 1 and
      // 0.5. inflate advances next_in itself, so it is set only once.
      const uInt n = reste > 0x40000000u ? 0x40000000u : uInt(reste);
      z.avail_in = n;
      reste -= n;
    }
    z.next_out = reinterpret_cast<Bytef*>(tampon);
    z.avail_out = sizeof tampon;
    r = inflate(&z, Z_NO_FLUSH);
    if (r != Z_OK && r != Z_STREAM_END) break;
    const std::size_t n = sizeof tampon - z.avail_out;
    total += n;
    // Tested before the piece is handed out, so recevoir gets at most limite bytes; exactly limite
    // still passes.
    if (total > limite) {
      r = Z_MEM_ERROR;
      break;
    }
    if (n > 0 && !recevoir(std::string_view(tampon, n))) {
      // Any value but Z_STREAM_END ends in false, after inflateEnd has run.
      r = Z_BUF_ERROR;
      break;
    }
  }
  inflateEnd(&z);
  return r == Z_STREAM_END;
}

bool Decompresser_un_flux(std::string_view donnees, std::string& sortie, std::size_t limite) {
  sortie.clear();
  const bool ok = Decompresser_un_flux(
      donnees,
      [&sortie](std::string_view morceau) {
        sortie.append(morceau);
        return true;
      },
      limite);
  if (!ok) sortie.clear();
  return ok;
}
