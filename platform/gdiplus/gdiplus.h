#pragma once
// GDI+ of the platform layer: everything the program draws antialiased
// (namespace Gdiplus), plus the wrapper names the program uses for them.
//
//   gdiplus_types.h     statuses, enumerations, points, rectangles, colours
//   gdiplus_matrix.h    Matrix
//   gdiplus_path.h      GraphicsPath, Region
//   gdiplus_brush.h     brushes, Pen (cap and join geometry)
//   gdiplus_image.h     Image, Bitmap, ImageAttributes, file readers
//   gdiplus_text.h      FontFamily, Font, StringFormat, the text layout rule
//   gdiplus_graphics.h  Graphics

#include "platform/gdiplus/gdiplus_brush.h"
#include "platform/gdiplus/gdiplus_graphics.h"
#include "platform/gdiplus/gdiplus_image.h"
#include "platform/gdiplus/gdiplus_matrix.h"
#include "platform/gdiplus/gdiplus_path.h"
#include "platform/gdiplus/gdiplus_text.h"
#include "platform/gdiplus/gdiplus_types.h"

// The wrapper class names of the program.
using TGPGraphics = Gdiplus::Graphics;
using TGPPen = Gdiplus::Pen;
using TGPBrush = Gdiplus::Brush;
using TGPSolidBrush = Gdiplus::SolidBrush;
using TGPHatchBrush = Gdiplus::HatchBrush;
using TGPTextureBrush = Gdiplus::TextureBrush;
using TGPLinearGradientBrush = Gdiplus::LinearGradientBrush;
using TGPPathGradientBrush = Gdiplus::PathGradientBrush;
using TGPGraphicsPath = Gdiplus::GraphicsPath;
using TGPRegion = Gdiplus::Region;
using TGPMatrix = Gdiplus::Matrix;
using TGPImage = Gdiplus::Image;
using TGPBitmap = Gdiplus::Bitmap;
using TGPImageAttributes = Gdiplus::ImageAttributes;
using TGPFontFamily = Gdiplus::FontFamily;
using TGPFont = Gdiplus::Font;
using TGPStringFormat = Gdiplus::StringFormat;
using TGPColor = Gdiplus::Color;
using TGPPoint = Gdiplus::Point;
using TGPPointF = Gdiplus::PointF;
using TGPRect = Gdiplus::Rect;
using TGPRectF = Gdiplus::RectF;
using TGPSize = Gdiplus::Size;
using TGPSizeF = Gdiplus::SizeF;
using ARGB = Gdiplus::ARGB;
