#pragma once
// `TbitmapExifDialog`, the modeless window "Information Exif" (template
// D_EXIF): the Exif and treatment lines of a picture element, one per
// line of its list. The drawing window keeps one and points it at the
// picture selected when the command runs again.

#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // Taidedlgwindow

class TListBox;
class Tforme_TBitMap;

// The lines the window lists for `image`: "Aucune information de type
// exif!" without Exif lines, else the file name and every line; the caption
// and its font when there is one; the file name and the previous one, each
// with its first letter upper-cased.
std::vector<std::string> Lignes_exif_de_l_image(const Tforme_TBitMap& image);

class TbitmapExifDialog : public Taidedlgwindow {
 public:
  static constexpr std::int32_t kIdListe = 100;
  // Shows `image`'s lines once the window exists (Execdialog, modeless).
  TbitmapExifDialog(TWinbase* owner, Tforme_TBitMap* image);

  void Setupwindow() override;
  // The list refilled with the lines of `image` (nil: emptied).
  void Actualiser(Tforme_TBitMap* image);

  TListBox* liste = nullptr;

 private:
  Tforme_TBitMap* image_ = nullptr;
};
