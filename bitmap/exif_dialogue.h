#pragma once
// `TbitmapExifDialog`, the modeless window "Information Exif" (template
// D_EXIF): the Exif and treatment lines of a picture element, one per
// line of its list. The drawing window keeps one and points it at the
// picture selected when the command runs again.

#include "framework/help_dialogs.h"  // Taidedlgwindow

class TListBox;
class Tforme_TBitMap;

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
