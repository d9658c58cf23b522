#pragma once
// `TDial_Decalage`, the modeless window "Décalage des Teintes" (template
// D_DECALAGE_DES_TEINTES): shifts the hues of the selected picture by a
// number of degrees from -360 to 360 each time "Appliquer" is pressed.
// Which picture, and what follows a shift (the undo step, the repaint),
// are the opening command's: it hands them over as two functions.

#include <cstdint>     // int32_t
#include <functional>

#include "framework/help_dialogs.h"  // Taidedlgwindow

class TBitmap;
class TNumEdit_plus_moins;
class Tforme_TBitMap;

// Every pixel's hue turned by `degres` (wrapped into 0 .. 360); lightness
// and saturation kept. Serial, in place.
void Decaler_les_teintes(TBitmap* image, std::int32_t degres);

class TDial_Decalage : public Taidedlgwindow {
 public:
  static constexpr std::int32_t kIdDegres = 100, kIdAppliquer = 1000;
  // image(): the picture to shift now (nil: none, nothing happens);
  // apres(picture, degrees): what follows a shift.
  TDial_Decalage(TWinbase* owner, std::function<Tforme_TBitMap*()> image,
                 std::function<void(Tforme_TBitMap&, std::int32_t)> apres);

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;

  TNumEdit_plus_moins* degres = nullptr;

 private:
  std::function<Tforme_TBitMap*()> image_;
  std::function<void(Tforme_TBitMap&, std::int32_t)> apres_;
};

// The degrees the window shows when it opens (kept for the program's run).
extern std::int32_t decalage_des_teintes;
