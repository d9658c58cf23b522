// TJPEGImage over libjpeg. libjpeg reports fatal errors by calling
// error_exit, which must not return: ours jumps back (longjmp) to the
// function that started the work, which destroys the codec object and turns
// the message into EInvalidGraphic. Everything that must survive the jump
// lives in a job structure owned by the caller, never in locals of the
// function that calls setjmp.
//
// Sections: 1. error and progress managers  2. decoding  3. encoding
// 4. TJPEGImage.

#include <algorithm>  // clamp
#include <csetjmp>    // setjmp, longjmp
#include <cstdio>     // jpeglib.h needs FILE
#include <cstdlib>    // free
#include <cstring>    // strcpy
#include <exception>  // exception_ptr
#include <new>        // bad_alloc

#include <jpeglib.h>
#include <jerror.h>  // JWRN_JPEG_EOF, JWRN_HIT_MARKER

#include "platform/codecs/jpeg.h"
#include "platform/codecs/quantize_p.h"
#include "platform/codecs/raster_p.h"
#include "platform/vcl/streams.h"

using platform::codecs::Raster;
using platform::codecs::RgbRows;

namespace {

// ---- 1. error and progress managers ------------------------------------------------
struct ErrorMgr {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  int code;
  bool fin_des_donnees;  // libjpeg ran out of data and made up an end
};

void on_error_exit(j_common_ptr c) {
  auto* e = reinterpret_cast<ErrorMgr*>(c->err);
  (*c->err->format_message)(c, e->message);
  e->code = c->err->msg_code;
  std::longjmp(e->jump, 1);
}

// Warnings (corrupt data) are not shown: libjpeg goes on.
void on_output_message(j_common_ptr) {}

// Data that ends before the picture does (a file cut short) ends the
// decoding: libjpeg would fill the missing blocks with grey and say nothing.
// The data's end is told by libjpeg's warning of a premature end; the
// picture is cut when the decoder then needs bits it has not got, or when
// the data ends before the scan's last row of blocks. A file that lacks
// only its end marker has every bit of its blocks: it is read.
void on_emit_message(j_common_ptr c, int level) {
  auto* e = reinterpret_cast<ErrorMgr*>(c->err);
  const auto* d = c->is_decompressor ? reinterpret_cast<j_decompress_ptr>(c) : nullptr;
  if (level < 0 && c->err->msg_code == JWRN_JPEG_EOF) e->fin_des_donnees = true;
  // The bits missed, or rows of blocks before the last one never came
  // (runs of empty blocks may stand for them without a bit).
  const bool avant_la_derniere_rangee = d && d->input_iMCU_row + 1 < d->total_iMCU_rows;
  if (level < 0 && d && e->fin_des_donnees &&
      ((c->err->msg_code == JWRN_HIT_MARKER) || (c->err->msg_code == JWRN_JPEG_EOF && avant_la_derniere_rangee))) {
    std::snprintf(e->message, sizeof e->message, "%s", "the file is cut: its data ends before the picture");
    e->code = 0;
    std::longjmp(e->jump, 1);
  }
  if (level < 0) ++c->err->num_warnings;
}

// Every coefficient of every component read down to its last bit (a
// progressive file's scans all there).
bool every_coefficient_complete(j_decompress_ptr d) {
  if (!d->coef_bits) return true;
  for (int c = 0; c < d->num_components; ++c)
    for (int k = 0; k < DCTSIZE2; ++k)
      if (d->coef_bits[c][k] != 0) return false;
  return true;
}

void install_errors(ErrorMgr& e, jpeg_error_mgr** slot) {
  *slot = jpeg_std_error(&e.pub);
  e.pub.error_exit = on_error_exit;
  e.pub.output_message = on_output_message;
  e.pub.emit_message = on_emit_message;
  e.message[0] = 0;
  e.code = 0;
  e.fin_des_donnees = false;
}

struct ProgressMgr {
  jpeg_progress_mgr pub{};
  std::function<void(int)> report;  // percent 0..100
  int last = -1;
  std::exception_ptr failure;       // thrown by the handler: cancels the work
  ErrorMgr* err = nullptr;
};

void on_progress(j_common_ptr c) {
  auto* p = reinterpret_cast<ProgressMgr*>(c->progress);
  const double passes = p->pub.total_passes > 0 ? p->pub.total_passes : 1;
  const double done =
      p->pub.completed_passes + (p->pub.pass_limit > 0 ? double(p->pub.pass_counter) / double(p->pub.pass_limit) : 0.0);
  const int percent = std::clamp(int(done * 100.0 / passes), 0, 100);
  if (percent == p->last) return;
  p->last = percent;
  bool cancelled = false;
  try {
    p->report(percent);
  } catch (...) {
    p->failure = std::current_exception();
    cancelled = true;
  }
  if (cancelled) {
    std::strcpy(p->err->message, "cancelled");
    std::longjmp(p->err->jump, 1);
  }
}

[[noreturn]] void raise_jpeg(const ErrorMgr& e, const std::exception_ptr& failure) {
  if (failure) std::rethrow_exception(failure);
  if (e.code == 0 && e.message[0]) throw EInvalidGraphic(std::string("JPEG error: ") + e.message);
  throw EInvalidGraphic("JPEG error #" + std::to_string(e.code) + ": " + e.message);
}

// ---- 2. decoding ----------------------------------------------------------------------
struct DecodeJob {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  bool header_only = false;
  bool grey = false;     // decode in grey
  int scale_denom = 1;   // 1, 2, 4, 8
  bool fast = false;
  ProgressMgr* progress = nullptr;

  jpeg_decompress_struct cinfo;
  ErrorMgr err;
  Raster raster;
  std::vector<JSAMPLE> row;
  int image_width = 0, image_height = 0, components = 0;
  bool arithmetic = false;  // arithmetic coding (else Huffman)
};

// The bytes a decoding holds for one pixel at once: the decoded rows (RGB)
// and the bitmap made of them.
constexpr int kOctetsParPixel = 6;

// The pixels `size` bytes of JPEG data can describe. Every block of 8 x 8
// pixels of the first component costs Huffman data at least a bit (its DC
// code; sequential files spend another on the end of block), so at most 512
// pixels a byte; arithmetic coding can code a block in a small part of a
// bit, hence a wider room.
std::int64_t room_of(std::size_t size, bool arithmetic) { return std::int64_t(size) * (arithmetic ? 4096 : 512); }

void store_row(DecodeJob& job, int y) {
  const jpeg_decompress_struct& ci = job.cinfo;
  const int w = int(ci.output_width);
  std::uint8_t* dst = job.raster.pixels.data() + std::size_t(y) * job.raster.row_bytes();
  const JSAMPLE* src = job.row.data();
  if (ci.out_color_space == JCS_GRAYSCALE || ci.out_color_space == JCS_RGB) {
    std::memcpy(dst, src, job.raster.row_bytes());
    return;
  }
  // CMYK: Adobe writes the values inverted (255 = no ink).
  const bool inverted = ci.saw_Adobe_marker;
  for (int x = 0; x < w; ++x, src += 4, dst += 3) {
    int c = src[0], m = src[1], yy = src[2], k = src[3];
    if (!inverted) {
      c = 255 - c;
      m = 255 - m;
      yy = 255 - yy;
      k = 255 - k;
    }
    dst[0] = JSAMPLE((c * k + 127) / 255);
    dst[1] = JSAMPLE((m * k + 127) / 255);
    dst[2] = JSAMPLE((yy * k + 127) / 255);
  }
}

// False with job.err filled on failure.
bool run_decode(DecodeJob& job) {
  jpeg_decompress_struct* ci = &job.cinfo;
  install_errors(job.err, &ci->err);
  if (setjmp(job.err.jump)) {
    jpeg_destroy_decompress(ci);
    return false;
  }
  jpeg_create_decompress(ci);
  jpeg_mem_src(ci, job.data, static_cast<unsigned long>(job.size));
  jpeg_read_header(ci, TRUE);
  job.image_width = int(ci->image_width);
  job.image_height = int(ci->image_height);
  job.components = ci->num_components;
  job.arithmetic = ci->arith_code != 0;
  if (job.header_only) {
    jpeg_destroy_decompress(ci);
    return true;
  }
  if (ci->jpeg_color_space == JCS_CMYK || ci->jpeg_color_space == JCS_YCCK)
    ci->out_color_space = JCS_CMYK;
  else if (ci->num_components == 1)
    ci->out_color_space = JCS_GRAYSCALE;
  else
    ci->out_color_space = job.grey ? JCS_GRAYSCALE : JCS_RGB;
  ci->scale_num = 1;
  ci->scale_denom = unsigned(job.scale_denom);
  ci->dct_method = job.fast ? JDCT_IFAST : JDCT_ISLOW;
  ci->do_fancy_upsampling = job.fast ? FALSE : TRUE;
  if (job.progress) {
    job.progress->pub.progress_monitor = on_progress;
    job.progress->err = &job.err;
    ci->progress = &job.progress->pub;
  }
  jpeg_calc_output_dimensions(ci);
  // Checked again at the size decoded: the scale may have been changed
  // since the file was loaded.
  const std::string refus =
      platform::codecs::claimed_size_refusal(ci->output_width, ci->output_height, room_of(job.size, job.arithmetic),
                                             std::int64_t(job.size), kOctetsParPixel);
  if (!refus.empty() || !platform::codecs::acceptable_size(ci->output_width, ci->output_height)) {
    std::snprintf(job.err.message, sizeof job.err.message, "%s",
                  refus.empty() ? "the picture is too large" : refus.c_str());
    jpeg_destroy_decompress(ci);
    return false;
  }
  const bool grey_out = ci->out_color_space == JCS_GRAYSCALE;
  try {
    job.raster.allocate(int(ci->output_width), int(ci->output_height), grey_out);
    if (grey_out)
      for (int i = 0; i < 256; ++i) job.raster.palette.push_back(RGB(i, i, i));
    job.row.assign(std::size_t(ci->output_width) * std::size_t(ci->out_color_components), 0);
  } catch (const std::bad_alloc&) {
    std::strcpy(job.err.message, "not enough memory");
    jpeg_destroy_decompress(ci);
    return false;
  }
  jpeg_start_decompress(ci);
  while (ci->output_scanline < ci->output_height) {
    JSAMPROW rows[1] = {job.row.data()};
    const int y = int(ci->output_scanline);
    if (jpeg_read_scanlines(ci, rows, 1) != 1) break;
    store_row(job, y);
  }
  // A progressive file whose data ran out may have lost whole scans (the
  // picture then coarse or without its colours): it is whole only when
  // every coefficient came to its last bit.
  if (job.err.fin_des_donnees && ci->progressive_mode && !every_coefficient_complete(ci)) {
    std::snprintf(job.err.message, sizeof job.err.message, "%s", "the file is cut: its data ends before the picture");
    job.err.code = 0;
    jpeg_destroy_decompress(ci);
    return false;
  }
  jpeg_finish_decompress(ci);
  jpeg_destroy_decompress(ci);
  return true;
}

// ---- 3. encoding ------------------------------------------------------------------------
struct EncodeJob {
  RgbRows* rows = nullptr;  // the picture, read row by row
  int quality = 90;
  bool grey = false;
  bool progressive = false;
  ProgressMgr* progress = nullptr;

  jpeg_compress_struct cinfo;
  ErrorMgr err;
  unsigned char* buffer = nullptr;  // malloc'ed by libjpeg's memory destination
  unsigned long buffer_size = 0;
  std::vector<std::uint8_t> out;
};

bool run_encode(EncodeJob& job) {
  jpeg_compress_struct* ci = &job.cinfo;
  install_errors(job.err, &ci->err);
  if (setjmp(job.err.jump)) {
    jpeg_destroy_compress(ci);
    return false;
  }
  jpeg_create_compress(ci);
  jpeg_mem_dest(ci, &job.buffer, &job.buffer_size);
  ci->image_width = JDIMENSION(job.rows->width());
  ci->image_height = JDIMENSION(job.rows->height());
  // The canvas's rows go to the encoder as they are where it reads their
  // order (the colour conversion is the same, and so are the bytes).
  const int own_step = job.rows->own_step();
  ci->input_components = own_step != 0 ? own_step : 3;
  ci->in_color_space = own_step == 3 ? JCS_EXT_BGR : own_step == 4 ? JCS_EXT_BGRX : JCS_RGB;
  jpeg_set_defaults(ci);
  jpeg_set_quality(ci, job.quality, TRUE);
  if (job.grey) jpeg_set_colorspace(ci, JCS_GRAYSCALE);
  if (job.progressive) jpeg_simple_progression(ci);
  ci->dct_method = JDCT_ISLOW;
  if (job.progress) {
    job.progress->pub.progress_monitor = on_progress;
    job.progress->err = &job.err;
    ci->progress = &job.progress->pub;
  }
  jpeg_start_compress(ci, TRUE);
  while (ci->next_scanline < ci->image_height) {
    const int y = int(ci->next_scanline);
    JSAMPROW rows[1] = {const_cast<JSAMPLE*>(own_step != 0 ? job.rows->own_row(y) : job.rows->row(y))};
    jpeg_write_scanlines(ci, rows, 1);
  }
  jpeg_finish_compress(ci);
  jpeg_destroy_compress(ci);
  return true;
}

}  // namespace

// ---- 4. TJPEGImage ------------------------------------------------------------------------
TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

namespace {
int denominator(TJPEGScale s) {
  switch (s) {
    case jsHalf: return 2;
    case jsQuarter: return 4;
    case jsEighth: return 8;
    default: return 1;
  }
}
}  // namespace

int TJPEGImage::Width() const {
  if (bitmap_) return bitmap_->Width();
  const int d = denominator(scale_);
  return (image_width_ + d - 1) / d;
}

int TJPEGImage::Height() const {
  if (bitmap_) return bitmap_->Height();
  const int d = denominator(scale_);
  return (image_height_ + d - 1) / d;
}

void TJPEGImage::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of a JPEG image"); }
void TJPEGImage::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of a JPEG image"); }

void TJPEGImage::SetCompressionQuality(int q) { quality_ = std::clamp(q, 1, 100); }

// A decoding setting changed: the bitmap is decoded again when next needed,
// as long as the compressed bytes are there to decode.
void TJPEGImage::drop_bitmap() {
  if (!data_.empty()) bitmap_.reset();
}

void TJPEGImage::SetGrayscale(bool on) {
  if (on == grayscale_) return;
  grayscale_ = on;
  drop_bitmap();
  Changed();
}

void TJPEGImage::SetPerformance(TJPEGPerformance p) {
  if (p == performance_) return;
  performance_ = p;
  drop_bitmap();
}

void TJPEGImage::SetScale(TJPEGScale s) {
  if (s == scale_) return;
  scale_ = s;
  drop_bitmap();
  Changed();
}

void TJPEGImage::SetPixelFormat(TJPEGPixelFormat f) {
  if (f == pixel_format_) return;
  pixel_format_ = f;
  drop_bitmap();
  Changed();
}

void TJPEGImage::progress(TProgressStage stage, int percent) {
  if (on_progress_) on_progress_(this, stage, BYTE(percent), false, TRect{0, 0, 0, 0}, "");
}

void TJPEGImage::DIBNeeded() {
  if (bitmap_ || data_.empty()) return;
  DecodeJob job;
  ProgressMgr pm;
  job.data = data_.data();
  job.size = data_.size();
  job.grey = grayscale_;
  job.scale_denom = denominator(scale_);
  job.fast = performance_ == jpBestSpeed;
  if (on_progress_) {
    pm.report = [this](int p) { progress(psRunning, p); };
    job.progress = &pm;
    progress(psStarting, 0);
  }
  if (!run_decode(job)) raise_jpeg(job.err, pm.failure);
  Raster pixels = std::move(job.raster);
  if (grayscale_ && !pixels.indexed)
    pixels = platform::codecs::reduce_colors(pixels, platform::codecs::Reduction::grey, false);
  else if (pixel_format_ == jf8Bit && !pixels.indexed)
    pixels = platform::codecs::reduce_colors(pixels, platform::codecs::Reduction::median_cut, false);
  auto b = std::make_unique<TBitmap>();
  platform::codecs::raster_to_bitmap(pixels, b.get());
  bitmap_ = std::move(b);
  if (on_progress_) progress(psEnding, 100);
}

void TJPEGImage::Compress() {
  if (!bitmap_ || bitmap_->Empty()) return;
  RgbRows rgb(bitmap_.get());
  EncodeJob job;
  ProgressMgr pm;
  job.rows = &rgb;
  job.quality = quality_;
  job.grey = grayscale_;
  job.progressive = progressive_;
  if (on_progress_) {
    pm.report = [this](int p) { progress(psRunning, p); };
    job.progress = &pm;
    progress(psStarting, 0);
  }
  const bool ok = run_encode(job);
  if (ok) {
    try {
      job.out.assign(job.buffer, job.buffer + job.buffer_size);
    } catch (...) {
      std::free(job.buffer);
      throw;
    }
  }
  std::free(job.buffer);
  if (!ok) raise_jpeg(job.err, pm.failure);
  data_ = std::move(job.out);
  image_width_ = rgb.width();
  image_height_ = rgb.height();
  components_ = grayscale_ ? 1 : 3;
  if (on_progress_) progress(psEnding, 100);
}

void TJPEGImage::JPEGNeeded() {
  if (data_.empty()) Compress();
}

TBitmap* TJPEGImage::Bitmap() {
  DIBNeeded();
  if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
  return bitmap_.get();
}

const std::vector<std::uint8_t>& TJPEGImage::Data() {
  JPEGNeeded();
  return data_;
}

void TJPEGImage::Assign(TPersistent* source) {
  if (source == this) return;
  if (!source) {
    data_.clear();
    bitmap_.reset();
    image_width_ = image_height_ = components_ = 0;
    Changed();
    return;
  }
  if (auto* j = dynamic_cast<TJPEGImage*>(source)) {
    data_ = j->data_;
    image_width_ = j->image_width_;
    image_height_ = j->image_height_;
    components_ = j->components_;
    quality_ = j->quality_;
    grayscale_ = j->grayscale_;
    progressive_ = j->progressive_;
    progressive_display_ = j->progressive_display_;
    performance_ = j->performance_;
    scale_ = j->scale_;
    pixel_format_ = j->pixel_format_;
    bitmap_.reset();
    if (j->bitmap_) {
      bitmap_ = std::make_unique<TBitmap>();
      bitmap_->Assign(j->bitmap_.get());
    }
    Changed();
    return;
  }
  if (dynamic_cast<TGraphic*>(source)) {
    auto b = std::make_unique<TBitmap>();
    b->Assign(source);
    bitmap_ = std::move(b);
    data_.clear();
    image_width_ = bitmap_->Width();
    image_height_ = bitmap_->Height();
    components_ = 0;
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

void TJPEGImage::AssignTo(TPersistent* dest) {
  if (auto* b = dynamic_cast<TBitmap*>(dest)) {
    DIBNeeded();
    b->Assign(bitmap_.get());
    return;
  }
  TGraphic::AssignTo(dest);
}

void TJPEGImage::LoadFromStream(TStream* stream) {
  const std::int64_t size = stream->Size() - stream->Position();
  if (size <= 0) throw EInvalidGraphic("JPEG error: the file is empty");
  if (size > (std::int64_t(1) << 30)) throw EInvalidGraphic("JPEG error: the file is too large");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  stream->ReadBuffer(bytes.data(), size);
  DecodeJob job;
  job.data = bytes.data();
  job.size = bytes.size();
  job.header_only = true;
  if (!run_decode(job)) raise_jpeg(job.err, nullptr);
  const std::int64_t room = room_of(bytes.size(), job.arithmetic);
  {
    // What the data cannot describe is refused; what it can, but past the
    // memory budget of a picture, is decoded at the first reduction that
    // fits (a photograph of 100 million pixels opens at half its sides),
    // and the note says so.
    const std::string refus =
        platform::codecs::data_room_refusal(job.image_width, job.image_height, room, std::int64_t(bytes.size()));
    if (!refus.empty()) throw EInvalidGraphic("JPEG error: " + refus);
  }
  TJPEGScale echelle = scale_;
  auto cote = [](int n, TJPEGScale e) { return (std::int64_t(n) + denominator(e) - 1) / denominator(e); };
  while (echelle != jsEighth && !platform::codecs::within_picture_budget(cote(job.image_width, echelle),
                                                                         cote(job.image_height, echelle), kOctetsParPixel))
    echelle = TJPEGScale(int(echelle) + 1);
  {
    const std::string refus = platform::codecs::claimed_size_refusal(
        cote(job.image_width, echelle), cote(job.image_height, echelle), room, std::int64_t(bytes.size()), kOctetsParPixel);
    if (!refus.empty()) throw EInvalidGraphic("JPEG error: " + refus);
  }
  note_.clear();
  if (echelle != scale_)
    note_ = std::to_string(job.image_width) + " x " + std::to_string(job.image_height) +
            " pixels read at 1/" + std::to_string(denominator(echelle)) + " of their size, within the memory of a picture";
  scale_ = echelle;
  data_ = std::move(bytes);
  bitmap_.reset();
  image_width_ = job.image_width;
  image_height_ = job.image_height;
  components_ = job.components;
  grayscale_ = components_ == 1;
  Changed();
}

void TJPEGImage::SaveToStream(TStream* stream) {
  JPEGNeeded();
  if (!data_.empty()) stream->WriteBuffer(data_.data(), std::int64_t(data_.size()));
}

void TJPEGImage::SaveToFile(const std::string& file_name) {
  JPEGNeeded();
  TFileStream f(file_name, fmCreate);
  SaveToStream(&f);
}

void TJPEGImage::Draw(TCanvas* canvas, const TRect& r) {
  DIBNeeded();
  if (bitmap_) bitmap_->Draw(canvas, r);
}
