#pragma once
// The cupboard `twarmoire_icon` ("WinCorvaarmoireIcon"): a 110 x 80 pop-up
// of five drawers over the drawing window's lower-left corner. Drawer n is
// the native drawing "Cupboard_<n>.ato" of the data folder: the selection
// tool writes it when a selection is dropped on the drawer; pressing the
// drawer and releasing over the drawing reads it into the active layer,
// selected and centred on the release point. Command 872 "Armoire à plan"
// shows and hides it ("Armoire à plan" of "Zizire N°15").

#include <cstdint>
#include <string>

#include "framework/wbase.h"  // Twindow

// Drawer n's file, "Cupboard_<n>.ato" in the data folder, as this system's real path.
std::string trouver_le_non_du_tiroir(std::int32_t n);
// The drawer holding client point (x, y): drawer i covers (6, 16 i) to
// (110, 16 i + 14), right and bottom exclusive; -1 elsewhere, the gaps
// between drawers included.
std::int32_t Tiroir_sous_le_point(std::int32_t x, std::int32_t y);
// The label of a filled drawer from its file's counted lines ("rozo{",
// "text{", "line{" elements; "group{", "image{", "block{", "buffer{"): the
// buffers "Trames", else the blocks "Bloc", the groups "Groupe", the
// images "image", else the elements "élément(s)". An unreadable file
// counts nothing.
std::string Libelle_du_tiroir(const std::string& fichier);

// Reads drawer file `fichier` into `calque`: the elements read are
// selected and their frame centred on `centre` (twips). A file the reader
// refuses leaves the layer as it was (what was read is removed again) and
// answers false with the reader's message in `erreur`.
class TCalque;
bool Sortir_le_tiroir(const std::string& fichier, TCalque* calque, TPoint centre, std::string& erreur);

class twarmoire_icon : public Twindow {
 public:
  explicit twarmoire_icon(TWinbase* owner);
  ~twarmoire_icon() override;

  HBITMAP bm_armoire = nullptr;
  HBITMAP bm_close_the_window = nullptr;
  TRect rect_tiroir[5];
  TRect tiroir_a_vider[5];
  LongBool bool_sur_tiroir[5] = {0, 0, 0, 0, 0};
  LongBool Bool_tiroir_vide[5] = {-1, -1, -1, -1, -1};
  bool is_capture = false;
  std::int32_t index_tiroir = 0;

  std::string GetClassName() override;  // "WinCorvaarmoireIcon"
  DWORD Getstyle() override;            // WS_POPUP | WS_CLIPCHILDREN
  void Setupwindow() override;
  void wmsize(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

  void cherche_tiroir_vide();
  // The drawer under the pointer (painted at once as filled and hovered);
  // -1 outside the window or between drawers.
  std::int32_t get_index();
};

extern twarmoire_icon* warmoire_icon;

// Creates the hidden cupboard once for the frame and installs the
// selection tool's drawer look-up and the drawing window's command 872.
void Creer_l_armoire(TWinbase* cadre);
// Shows it at the drawing window's lower-left corner when the drawing
// window asks for it, hides it otherwise.
void Disposer_l_armoire();
