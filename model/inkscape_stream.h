#pragma once
// The file stream the document's SVG writer writes into: a plain file
// created (replacing an existing one) that keeps its name.
//
// The writer gives it a few bytes at a time (an attribute, a number); they
// are gathered and written to the file in blocks, instead of a system call
// for each piece. `Vider` writes what is gathered and raises the stream's
// write error when the file takes less, so a full disk is still told; the
// writer calls it before closing the file.

#include <cstdint>
#include <string>

#include "platform/base/types.h"   // TRect
#include "platform/vcl/streams.h"  // TFileStream

// The unit the drawing's SVG is written in, tenths of a millimetre, from
// the drawing's twips: every element's coordinates and sizes go through it.
inline double en_unites_svg(double twips) { return twips * 254.0 / 1440.0; }
inline double en_twips_svg(double unites) { return unites * 1440.0 / 254.0; }

// Pictures written into SVG exports since the program started; numbers
// their ids ("image3") and the files of unnamed elements. Never reset.
extern std::int32_t compteur_d_images_svg;

class TInkscapeStream;
class Barre_Tempo;

// A new file beside the SVG for the picture of the element named
// `element`: "<SVG name>_<element><extension>" ("plan_Photo.bmp"), or
// "<SVG name>_image3<extension>" for an element without a name, so that
// the pair can move together. A file of that name already there (the
// user's own, or the picture of another element) is kept: the picture
// takes the next free name. Raises the file-creation error when none can
// be made.
std::string Fichier_d_image_du_svg(const TInkscapeStream& svg, const std::string& element,
                                   const std::string& extension);
// The <image> element showing the picture file `chemin` (beside the SVG,
// named by its file name alone) stretched over `cadre` (twips), in the
// paths' unit; counts the picture.
void Ecrire_l_image_du_svg(TInkscapeStream& svg, const std::string& chemin, const TRect& cadre);

class TInkscapeStream : public TFileStream {
 public:
  // Raises the platform's file-creation error when the file cannot be made.
  explicit TInkscapeStream(const std::string& file_name)
      : TFileStream(file_name, fmCreate), nom_du_fichier(file_name) {}
  // Writes what is left; a failure here is reported with the file (call
  // `Vider` first to let the writer handle it).
  ~TInkscapeStream() override;
  std::string nom_du_fichier;
  // The console's bar the export shows, or none (the batch conversion):
  // the layer walks move it by what each element counts.
  Barre_Tempo* ProgressBar = nullptr;

  // The text as UTF-8 bytes (SVG files are UTF-8).
  void Ecrire(const std::string& text) { WriteBuffer(text.data(), std::int64_t(text.size())); }

  void Vider();
  // The bytes written into the stream since it was made, gathered or not:
  // an element loop tells from it whether an element wrote anything.
  std::int64_t Ecrits() const { return ecrits_; }

  std::int64_t Read(void* buffer, std::int64_t count) override;
  std::int64_t Write(const void* buffer, std::int64_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  void SetSize(std::int64_t size) override;

 private:
  std::string tampon_;
  std::int64_t ecrits_ = 0;
};
