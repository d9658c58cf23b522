#pragma once
// TPicture: a picture of any registered file format, chosen by the file's
// extension; and the progress event shared by the picture classes.
//
// Errors of every picture class of this folder (TPicture, TJPEGImage,
// TNGBitmap, TGIFImage, TIcon) are exceptions of the class library:
//  - EFOpenError / EFCreateError: the file cannot be opened or created;
//  - EInvalidGraphic: the content is not a picture of that format, with the
//    codec's reason in the message ("JPEG error #53: ...", "PNG image is not
//    valid: ...", "GIF image is not valid: ...");
//  - EOutOfResources: a picture too large to hold.
// The one exception to the rule is TNGBitmap::LoadFromFile, which reports
// through its flag `une_erreur_est_soulever` as the program expects.
// Codecs never end the process and never print.

#include <functional>  // events
#include <memory>      // the owned graphic
#include <string>

#include "platform/base/types.h"       // TRect, BYTE
#include "platform/vcl/graphics.h"     // TGraphic, TBitmap, TGraphicFactory

// ---- progress ------------------------------------------------------------------
enum TProgressStage { psStarting, psRunning, psEnding };
// (sender, stage, percent done 0..100, redraw now, rectangle already done
// (empty: unknown), message). Raised while a picture is decoded or encoded;
// an exception thrown by the handler (EAbort) cancels the operation and
// passes to the caller.
using TProgressEvent = std::function<void(TObject* sender, TProgressStage stage, BYTE percent_done, bool redraw_now,
                                          const TRect& r, const std::string& msg)>;

// ---- the registry -----------------------------------------------------------------
// Registers the formats of this folder with the picture registry of the
// class library: "jpg", "jpeg" (TJPEGImage), "png" (TNGBitmap), "gif"
// (TGIFImage), "ico" (TIcon); "bmp" is TBitmap's own. Runs once, whatever
// the number of calls; TPicture calls it before any registration or load,
// so a format the program registers afterwards replaces these.
void RegisterCodecFormats();

// ---- TPicture ----------------------------------------------------------------------
class TPicture : public TPersistent {
 public:
  TPicture();
  ~TPicture() override;

  // The picture, owned by the TPicture (nullptr while empty).
  TGraphic* Graphic() const { return graphic_.get(); }
  // Takes a copy of g (of g's own class when that class is registered,
  // else a bitmap drawn from it); the caller keeps g. nullptr empties.
  void SetGraphic(TGraphic* g);
  // The picture as a bitmap. A picture of another class is replaced by a new
  // empty bitmap, as the class library always did: draw Graphic() instead
  // to get the pixels of a JPEG or GIF picture.
  TBitmap* Bitmap();
  void SetBitmap(TBitmap* b) { SetGraphic(b); }

  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  // Loads through the class registered for the file's extension (any case).
  // EInvalidGraphic "Unknown picture file extension (.xyz)" when none is;
  // EFOpenError for a path that is no regular file (a pipe, a device); on
  // any failure the former picture stays.
  void LoadFromFile(const std::string& file_name);
  // The picture in its own format; an empty picture writes nothing.
  void SaveToFile(const std::string& file_name);
  // From another TPicture or any TGraphic (copied); nullptr empties.
  void Assign(TPersistent* source) override;

  void SetOnChange(std::function<void(TObject* sender)> fn) { on_change_ = std::move(fn); }

  // Registers a picture class for an extension ("gif" or ".gif", any case);
  // the latest registration of an extension wins.
  static void RegisterFileFormat(const std::string& extension, const std::string& description, TGraphicFactory factory);

 protected:
  void AssignTo(TPersistent* dest) override;

 private:
  void changed();
  std::unique_ptr<TGraphic> graphic_;
  std::function<void(TObject*)> on_change_;
};
