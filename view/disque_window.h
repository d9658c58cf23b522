#pragma once
// The drawing window object as the lower layers reach it: its handle and its
// visibility (the framework's handle search reads `hwindow`, the status
// line tests whether the cursor is over it, the file-size notice runs its
// timer 7), and the fields the panels, the readers and the menu handler
// read before its commands exist. Its base, the drawing window of the view,
// and its commands take their place here when they are built; what the
// shell's services ask of it beyond that goes through the services the
// drawing window installs (shell/wmain.h, `wmain_services`).

#include "platform/base/types.h"  // LongBool, TMessage
#include "view/disque_window_base.h"  // TDisque_window_base
#include "view/disque_window_document.h"  // Tdocument_de_la_fenetre
#include "view/disque_window_fwd.h"
#include "view/disque_window_ouvrir.h"  // Tvue_du_dessin

class TBitmap;        // platform/vcl/graphics.h
class TObjectWindow;  // the element list window (command 514)

// Timer 7 of the drawing window: clears the file-size notice, ends the
// arrow tool's pause and the control centre's show-controls delay.
inline constexpr unsigned kTimerDisque7 = 7;

// WM_MENUSELECT flags (HIWORD of wParam) that end the picture kept before
// an image operation: a pop-up opens (MF_POPUP), or the menu closes (0xFFFF).
inline constexpr unsigned kMenuSelectPopup = 0x0010;
inline constexpr unsigned kMenuSelectFermeture = 0xFFFF;

class TDisque_window : public TDisque_window_base {
 public:
  TDisque_window() = default;
  ~TDisque_window() override;
  TDisque_window(const TDisque_window&) = delete;
  TDisque_window& operator=(const TDisque_window&) = delete;

  // The element list window while it is open (command 514); not owned: the
  // window frees itself and clears this reference when it closes.
  TObjectWindow* ObjectWindow = nullptr;
  // Mouse events go to the bitmap painting tool window; a cleared layer
  // then posts command 797.
  bool Button_bitmap_function = false;
  // The picture kept before an image operation, owned here; freed when a
  // menu pop-up opens or the menu closes.
  TBitmap* Memorisation_d_une_image_avant_traitement = nullptr;
  // The cupboard is to be shown (command 872, "Armoire à plan").
  LongBool bascule_visibility_armoire = 0;
  // Grid, page, page frames, guide modes, smoothing and stored views.
  Tdocument_de_la_fenetre document;
  // The rules of points and colours (`ma_collection_regle`), owned; nil
  // until the rules dialog or a reader creates them.
  Tcol_rules* ma_collection_regle = nullptr;
  // The clipboard format "Zorid-Rozo" (Register_clipbord_format).
  UINT ato_clipbord_format = 0;

  // The second command stage: the base stage first, then the window's own ids.
  void WMCOMMAND(TMessage& msg) override;
  // Scroll bars (disque_window_ascenseurs.cpp).
  void WMHSCROLL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;

  // Frees the kept picture and forgets it.
  void Liberer_la_memorisation_d_une_image();
  // The part of WM_MENUSELECT that ends the kept picture: `drapeaux` is
  // HIWORD of wParam. True when the picture was freed.
  bool Menu_select_libere_la_memorisation(unsigned drapeaux);

  // Construction commands (disque_window_constructions.cpp)
  // Coordinate axes with their origin at the clicked point p (twips),
  // added to the active layer; the drawing is marked modified and shown.
  void Placer_un_repere(const TPoint& p);

  // WM_USER+30: wParam, the zoom to show, goes to the status line's zoom display.
  void wmStatus_zoom(TMessage& msg);
  // WM_USER+32: the drawing window accepts the status line's rotation
  // message too and passes it on unchanged.
  void wmStatus_rotation(TMessage& msg);

 private:
  void Defiler(int barre, TMessage& msg);
};
