// PNG bytes <-> rasters over libpng. libpng reports errors through our
// error function, which jumps back (png_longjmp) to the setjmp of the
// function that started the work; everything that must survive the jump
// lives in the job structure, and no C++ object is built between the
// setjmp and the end of the libpng calls.

#include <png.h>

#include <algorithm>  // all_of
#include <cstring>    // memcpy, strncpy
#include <new>        // bad_alloc

#include "platform/codecs/png_codec_p.h"

namespace platform::codecs {
namespace {

void copy_message(char (&dst)[256], const char* msg) {
  std::strncpy(dst, msg ? msg : "unknown error", sizeof dst - 1);
  dst[sizeof dst - 1] = 0;
}

struct ReadJob {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  char message[256] = {0};
  png_uint_32 width = 0, height = 0;
  int color_type = 0;
  int channels = 0;
  png_color palette[256];
  int num_palette = 0;
  png_byte trans[256];
  int num_trans = 0;
  std::vector<std::uint8_t> buffer;
  std::vector<png_bytep> rows;
};

void on_error(png_structp png, png_const_charp msg) {
  if (auto* m = static_cast<char(*)[256]>(png_get_error_ptr(png))) copy_message(*m, msg);
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void read_bytes(png_structp png, png_bytep out, png_size_t n) {
  auto* job = static_cast<ReadJob*>(png_get_io_ptr(png));
  if (n > job->size - job->pos) png_error(png, "unexpected end of file");
  std::memcpy(out, job->data + job->pos, n);
  job->pos += n;
}

// Deflate gives at most 1,032 bytes for one: a header claiming more rows
// than the whole file could inflate to is refused before the rows are
// allocated. The reason goes to the job's message; no C++ object outlives
// this call (the caller jumps away on true).
// The largest chunk read into memory, an ICC profile or a text: far above
// any real one.
constexpr png_alloc_size_t kMaxChunkBytes = 16u << 20;

bool size_refused(ReadJob& job, int bit_depth, int channels) {
  const std::int64_t bits = std::int64_t(bit_depth) * channels;
  const std::int64_t room = std::int64_t(job.size) * 1032 * 8 / (bits > 0 ? bits : 1);
  // The rows read (a byte a channel) and the picture made of them (a byte
  // for a palette picture, three and an opacity otherwise) are held at once.
  const int par_pixel = channels + (job.color_type == PNG_COLOR_TYPE_PALETTE ? 1 : 4);
  const std::string refus = claimed_size_refusal(job.width, job.height, room, std::int64_t(job.size), par_pixel);
  if (refus.empty() && acceptable_size(job.width, job.height)) return false;
  copy_message(job.message, refus.empty() ? "the picture is too large" : refus.c_str());
  return true;
}

bool run_read(ReadJob& job) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job.message, on_error, on_warning);
  if (!png) {
    copy_message(job.message, "not enough memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    copy_message(job.message, "not enough memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &job, read_bytes);
  // Ancillary chunks (texts, profiles) are bounded: a chunk declaring
  // gigabytes, or inflating to them, is dropped with a warning before its
  // memory is taken, and a file of endless chunks stops being read.
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_set_chunk_cache_max(png, 1000);
  png_read_info(png, info);
  int bit_depth = 0, interlace = 0;
  png_get_IHDR(png, info, &job.width, &job.height, &bit_depth, &job.color_type, &interlace, nullptr, nullptr);
  if (size_refused(job, bit_depth, png_get_channels(png, info))) png_longjmp(png, 1);
  if (bit_depth == 16) png_set_strip_16(png);
  const bool has_trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (job.color_type == PNG_COLOR_TYPE_PALETTE) {
    if (bit_depth < 8) png_set_packing(png);
    png_colorp plte = nullptr;
    int n = 0;
    if (png_get_PLTE(png, info, &plte, &n) && plte) {
      job.num_palette = std::min(n, 256);
      std::memcpy(job.palette, plte, sizeof(png_color) * std::size_t(job.num_palette));
    }
    png_bytep trans = nullptr;
    int nt = 0;
    if (has_trns && png_get_tRNS(png, info, &trans, &nt, nullptr) && trans) {
      job.num_trans = std::min(nt, 256);
      std::memcpy(job.trans, trans, std::size_t(job.num_trans));
    }
  } else {
    if ((job.color_type == PNG_COLOR_TYPE_GRAY) && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (has_trns) png_set_tRNS_to_alpha(png);
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  job.channels = png_get_channels(png, info);
  const std::size_t row_bytes = png_get_rowbytes(png, info);
  if (job.channels < 1 || job.channels > 4 || row_bytes != std::size_t(job.width) * std::size_t(job.channels))
    png_error(png, "unsupported pixel layout");
  bool no_memory = false;
  try {
    job.buffer.assign(row_bytes * job.height, 0);
    job.rows.resize(job.height);
  } catch (const std::bad_alloc&) {
    no_memory = true;
  }
  if (no_memory) png_error(png, "not enough memory");
  for (png_uint_32 y = 0; y < job.height; ++y) job.rows[y] = job.buffer.data() + std::size_t(y) * row_bytes;
  png_read_image(png, job.rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

struct WriteJob {
  const Raster* raster = nullptr;
  std::vector<std::uint8_t>* out = nullptr;
  char message[256] = {0};
  int color_type = PNG_COLOR_TYPE_RGB;
  png_color palette[256];
  int num_palette = 0;
  png_byte trans[256];
  int num_trans = 0;
  std::vector<std::uint8_t> rgba;  // one RGBA row
  Raster expanded;                 // indexed pixels written as RGBA
};

void write_bytes(png_structp png, png_bytep data, png_size_t n) {
  auto* job = static_cast<WriteJob*>(png_get_io_ptr(png));
  bool no_memory = false;
  try {
    job->out->insert(job->out->end(), data, data + n);
  } catch (const std::bad_alloc&) {
    no_memory = true;
  }
  if (no_memory) png_error(png, "not enough memory");
}

void flush_bytes(png_structp) {}

bool run_write(WriteJob& job) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job.message, on_error, on_warning);
  if (!png) {
    copy_message(job.message, "not enough memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    copy_message(job.message, "not enough memory");
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  const Raster& r = job.color_type == PNG_COLOR_TYPE_RGBA && job.raster->indexed ? job.expanded : *job.raster;
  png_set_write_fn(png, &job, write_bytes, flush_bytes);
  png_set_IHDR(png, info, png_uint_32(r.width), png_uint_32(r.height), 8, job.color_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (job.color_type == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, job.palette, job.num_palette);
    if (job.num_trans > 0) png_set_tRNS(png, info, job.trans, job.num_trans, nullptr);
  }
  png_write_info(png, info);
  const std::size_t row_bytes = r.row_bytes();
  for (int y = 0; y < r.height; ++y) {
    const std::uint8_t* src = r.pixels.data() + std::size_t(y) * row_bytes;
    if (job.color_type != PNG_COLOR_TYPE_RGBA) {
      png_write_row(png, src);
      continue;
    }
    const std::uint8_t* a = r.alpha.data() + std::size_t(y) * std::size_t(r.width);
    for (int x = 0; x < r.width; ++x) {
      job.rgba[std::size_t(x) * 4] = src[x * 3];
      job.rgba[std::size_t(x) * 4 + 1] = src[x * 3 + 1];
      job.rgba[std::size_t(x) * 4 + 2] = src[x * 3 + 2];
      job.rgba[std::size_t(x) * 4 + 3] = a[x];
    }
    png_write_row(png, job.rgba.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool decode_png(const std::uint8_t* data, std::size_t size, Raster& out, std::string& error) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
    error = "not a PNG file";
    return false;
  }
  // The chunks are walked before libpng reads them: libpng allocates (and
  // clears) the length an ancillary chunk declares before reading it, so a
  // 300-byte file declaring a text of 1.93 GB took 2 GB. A chunk running
  // past the end of the file means a cut file; an ancillary chunk past the
  // bound is left out of the bytes libpng reads.
  std::vector<std::uint8_t> sans_les_grands;
  for (std::size_t at = 8; at + 8 <= size;) {
    const std::uint64_t longueur = std::uint64_t(data[at]) << 24 | std::uint64_t(data[at + 1]) << 16 |
                                   std::uint64_t(data[at + 2]) << 8 | data[at + 3];
    const bool auxiliaire = (data[at + 4] & 0x20) != 0;
    const bool fin = std::memcmp(data + at + 4, "IEND", 4) == 0;
    if (longueur + 12 > size - at) {
      if (fin) break;  // an end chunk without its checksum: the picture is whole
      error = "the file is cut: a chunk of " + std::to_string(longueur) + " bytes runs past its end";
      return false;
    }
    const std::size_t suivant = at + std::size_t(longueur) + 12;
    if (auxiliaire && longueur > kMaxChunkBytes) {
      if (sans_les_grands.empty()) sans_les_grands.assign(data, data + at);
    } else if (!sans_les_grands.empty()) {
      sans_les_grands.insert(sans_les_grands.end(), data + at, data + suivant);
    }
    if (fin) break;
    at = suivant;
  }
  ReadJob job;
  job.data = sans_les_grands.empty() ? data : sans_les_grands.data();
  job.size = sans_les_grands.empty() ? size : sans_les_grands.size();
  if (!run_read(job)) {
    error = job.message;
    return false;
  }
  Raster r;
  const std::size_t n = std::size_t(job.width) * std::size_t(job.height);
  const int ch = job.channels;
  const bool palette = job.color_type == PNG_COLOR_TYPE_PALETTE;
  const bool grey = ch <= 2 && !palette;
  r.allocate(int(job.width), int(job.height), palette || grey);
  if (palette) {
    for (int i = 0; i < job.num_palette; ++i)
      r.palette.push_back(RGB(job.palette[i].red, job.palette[i].green, job.palette[i].blue));
    std::memcpy(r.pixels.data(), job.buffer.data(), n);
    if (job.num_trans > 0) {
      r.alpha.resize(n);
      for (std::size_t i = 0; i < n; ++i) {
        const int k = r.pixels[i];
        r.alpha[i] = k < job.num_trans ? job.trans[k] : 255;
      }
    }
  } else if (grey) {
    for (int i = 0; i < 256; ++i) r.palette.push_back(RGB(i, i, i));
    for (std::size_t i = 0; i < n; ++i) r.pixels[i] = job.buffer[i * std::size_t(ch)];
    if (ch == 2) {
      r.alpha.resize(n);
      for (std::size_t i = 0; i < n; ++i) r.alpha[i] = job.buffer[i * 2 + 1];
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) std::memcpy(&r.pixels[i * 3], &job.buffer[i * std::size_t(ch)], 3);
    if (ch == 4) {
      r.alpha.resize(n);
      for (std::size_t i = 0; i < n; ++i) r.alpha[i] = job.buffer[i * 4 + 3];
    }
  }
  if (!r.alpha.empty() && std::all_of(r.alpha.begin(), r.alpha.end(), [](std::uint8_t a) { return a == 255; }))
    r.alpha.clear();
  out = std::move(r);
  return true;
}

bool encode_png(const Raster& raster, std::vector<std::uint8_t>& out, std::string& error) {
  if (raster.width <= 0 || raster.height <= 0 || raster.pixels.size() != raster.row_bytes() * std::size_t(raster.height)) {
    error = "empty picture";
    return false;
  }
  const bool with_alpha = raster.alpha.size() == raster.pixel_count();
  WriteJob job;
  job.raster = &raster;
  job.out = &out;
  out.clear();
  if (raster.indexed) {
    job.color_type = PNG_COLOR_TYPE_PALETTE;
    job.num_palette = int(std::min<std::size_t>(raster.palette.size(), 256));
    for (int i = 0; i < job.num_palette; ++i)
      job.palette[i] = png_color{GetRValue(raster.palette[std::size_t(i)]), GetGValue(raster.palette[std::size_t(i)]),
                                 GetBValue(raster.palette[std::size_t(i)])};
    // Every index must name an entry.
    int top = 0;
    for (std::uint8_t k : raster.pixels) top = std::max(top, int(k));
    for (; job.num_palette <= top; ++job.num_palette) job.palette[job.num_palette] = png_color{0, 0, 0};
    if (with_alpha) {
      // One opacity per entry gives a tRNS chunk; otherwise RGBA.
      int seen[256];
      std::fill(std::begin(seen), std::end(seen), -1);
      bool consistent = true;
      for (std::size_t i = 0; i < raster.pixel_count() && consistent; ++i) {
        int& s = seen[raster.pixels[i]];
        if (s < 0) s = raster.alpha[i];
        consistent = s == raster.alpha[i];
      }
      if (consistent) {
        for (int i = 0; i < 256; ++i) {
          job.trans[i] = png_byte(seen[i] < 0 ? 255 : seen[i]);
          if (job.trans[i] != 255) job.num_trans = i + 1;
        }
      } else {
        job.color_type = PNG_COLOR_TYPE_RGBA;
        job.expanded = expand_to_rgb(raster);
      }
    }
  } else {
    job.color_type = with_alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
  }
  if (job.color_type == PNG_COLOR_TYPE_RGBA) job.rgba.assign(std::size_t(raster.width) * 4, 0);
  if (!run_write(job)) {
    error = job.message;
    out.clear();
    return false;
  }
  return true;
}

}  // namespace platform::codecs
