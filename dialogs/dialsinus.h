#pragma once
// The sinusoid deformation dialog (`TsinusDialog`, unit dialsinus;
// "Sinusoïde", DIALOG_SINUS, help 310): bends the selected element along a
// sine wave. A vector element gets one `Sinusoide` deformation in place of
// its own; a bitmap element gets the bitmap's sine effect applied to the
// image it had when the dialog opened. The preview button draws a band
// bent by the same wave; the animation swings the second parameter
// between 40 and 60. Values: `ppr.Rec_sinus`, kept for the run.

#include <cstdint>
#include <memory>

#include "framework/help_dialogs.h"  // TaideDialog
#include "foundation/geometry_types.h"  // T2DPOINT
#include "framework/wcontrol.h"      // Tbutton

#include <string>

class TBitmap;
class TForme;
class Tforme_TBitMap;
struct trec_sinus;

// The preview button: a red band bent by the wave over a chequerboard.
class TVisus_sinus : public Tbutton {
 public:
  TVisus_sinus(TWinbase* owner, std::int32_t identifiant, const TRect& rectangle);
  TRect rectangle;  // the element's frame
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMHELP(TMessage& msg) override;
};

// The closed band of 100 points the preview paints, in preview units:
// the straight line of 50 points bent by the wave, then back along its
// other edge.
void Bande_de_la_sinusoide(const trec_sinus& r, const TRect& rectangle, T2DPOINT bande[100]);

class TsinusDialog : public TaideDialog {
 public:
  static constexpr UINT_PTR kTimer = 1;
  // Bitmaps at least this wide are recomputed only when the thumb is released.
  static constexpr std::int32_t kLargeurEnDirect = 4200;

  TsinusDialog(TWinbase* owner, TForme* element, const TRect& rectangle);
  ~TsinusDialog() override;

  TForme* element = nullptr;
  std::unique_ptr<TBitmap> copie;  // a bitmap element's image at opening
  bool en_direct = true;           // rebuild at every thumb move
  bool anime = false;
  bool descendre = true;           // the animation's direction
  bool place_gardee = false;       // set-up is over: moves are saved

  std::string GetClassName() override { return "Zorid-sinusoïde"; }
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  void Cancel() override;

  // Reads the controls and bends the element; a bitmap only when
  // `appliquer`.
  void Mettre_a_jour(bool appliquer, bool final);

 private:
  TVisus_sinus* visus_ = nullptr;
};

// The modal dialog; 1 after OK.
std::int32_t Executer_TsinusDialog(TWinbase* owner, const TRect& rectangle, TForme* element);
