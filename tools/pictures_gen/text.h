/*
 * Declares two text renderers that return coverage for a grid W wide and H high, indexed as y * W
 * + x.
 */
#pragma once
#include <vector>
std::vector<double> glyph_cover(const char* utf8, const char* family, bool bold, double x0, double y0, double x1, double y1,
                                int W, int H, double extra = 0, bool keep_aspect_y_only = false);
std::vector<double> text_cover(const char* utf8, const char* family, bool bold, double size, double left, double baseline,
                               int W, int H, double xscale = 1, double extra = 0);
