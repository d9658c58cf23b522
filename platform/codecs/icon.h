#pragma once
// Icon files (.ico) for TPicture: the largest image of the file (then the
// deepest), stored as a DIB with its AND mask or as PNG. Drawing leaves the
// transparent pixels as they were; a pixel of a 32-bit or PNG image counts
// as transparent when its alpha is below 128.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codecs/picture.h"

class TIcon : public TGraphic {
 public:
  TIcon();
  ~TIcon() override;

  int Width() const override;
  int Height() const override;
  // An icon keeps its size: EInvalidGraphicOperation.
  void SetWidth(int w) override;
  void SetHeight(int h) override;
  bool Empty() const override { return !bitmap_ || bitmap_->Empty(); }
  bool Transparent() const override { return true; }

  // The chosen image's colours (pf24bit) and opacity (Width x Height bytes,
  // top-down, 0 transparent, 255 opaque).
  TBitmap* Bitmap() const { return bitmap_.get(); }
  const std::vector<std::uint8_t>& Opacity() const { return alpha_; }

  void Assign(TPersistent* source) override;
  // EInvalidGraphic "Icon image is not valid: reason" for a bad file.
  void LoadFromStream(TStream* stream) override;
  // The file as it was read; an empty icon writes nothing.
  void SaveToStream(TStream* stream) override;
  void Draw(TCanvas* canvas, const TRect& r) override;

 private:
  std::vector<std::uint8_t> data_;
  std::unique_ptr<TBitmap> bitmap_;
  std::vector<std::uint8_t> alpha_;
};
