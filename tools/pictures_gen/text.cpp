/*
 * Renders text with cairo onto an 8-bit alpha surface and returns its coverage as W * H values
 * from 0 to 1, row by row. glyph_cover() stretches the ink to fill a given box, while text_cover()
 * keeps the font's own proportions unless xscale changes them, and places the baseline and the
 * left ink edge.
 */
#include "core.h"
#include "text.h"
#include <cairo.h>

std::vector<double> glyph_cover(const char* utf8, const char* family, bool bold, double x0, double y0, double x1, double y1,
                                int W, int H, double extra, bool keep_aspect_y_only) {
  // This surface only lends a context for building and measuring the path; its 10 by 10 size does
  // not clip the extents.
  auto* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10);
  auto* c0 = cairo_create(scratch);
  cairo_select_font_face(c0, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(c0, 100);
  cairo_move_to(c0, 0, 0);
  cairo_text_path(c0, utf8);
  double ex0, ey0, ex1, ey1;
  cairo_fill_extents(c0, &ex0, &ey0, &ex1, &ey1);
  cairo_path_t* path = cairo_copy_path(c0);
  auto* s = cairo_image_surface_create(CAIRO_FORMAT_A8, W, H);
  auto* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  // The text must have ink, since its width and height are divisors. Ink 50 wide fitted into a box
  // 10 wide gives sx = 0.2, so the font size of 100 cancels out.
  double sx = (x1 - x0) / (ex1 - ex0), sy = (y1 - y0) / (ey1 - ey0);
  if (keep_aspect_y_only) sx = sy;
  cairo_translate(cr, x0, y0);
  cairo_scale(cr, sx, sy);
  cairo_translate(cr, -ex0, -ey0);
  cairo_append_path(cr, path);
  // The path was transformed when it was appended, so resetting the matrix leaves it in place and
  // makes extra a width in pixels.
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  if (extra > 0) { cairo_set_line_width(cr, extra); cairo_fill_preserve(cr); cairo_stroke(cr); }
  else cairo_fill(cr);
  cairo_surface_flush(s);
  std::vector<double> out(size_t(W * H));
  unsigned char* d = cairo_image_surface_get_data(s); int st = cairo_image_surface_get_stride(s);
  for (int y = 0; y < H; ++y) for (int x = 0; x < W; ++x) out[size_t(y * W + x)] = d[y * st + x] / 255.0;
  cairo_path_destroy(path); cairo_destroy(cr); cairo_surface_destroy(s); cairo_destroy(c0); cairo_surface_destroy(scratch);
  return out;
}

// Text laid out naturally at a font size, its baseline and left ink edge placed.
std::vector<double> text_cover(const char* utf8, const char* family, bool bold, double size, double left, double baseline,
                               int W, int H, double xscale, double extra) {
  auto* s = cairo_image_surface_create(CAIRO_FORMAT_A8, W, H);
  auto* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t te; cairo_text_extents(cr, utf8, &te);
  cairo_translate(cr, left, baseline);
  cairo_scale(cr, xscale, 1);
  // The bearing is scaled too: with a bearing of 2 and xscale 1.5 the text starts 3 pixels before
  // left, and its ink begins at left.
  cairo_move_to(cr, -te.x_bearing, 0);
  cairo_text_path(cr, utf8);
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  if (extra > 0) { cairo_set_line_width(cr, extra); cairo_fill_preserve(cr); cairo_stroke(cr); }
  else cairo_fill(cr);
  cairo_surface_flush(s);
  std::vector<double> out(size_t(W * H));
  unsigned char* d = cairo_image_surface_get_data(s); int st = cairo_image_surface_get_stride(s);
  for (int y = 0; y < H; ++y) for (int x = 0; x < W; ++x) out[size_t(y * W + x)] = d[y * st + x] / 255.0;
  cairo_destroy(cr); cairo_surface_destroy(s);
  return out;
}
