#pragma once
// The bar between the perimeter panel and the layer panel (`twdepla_layer`,
// "deplalayer"): dragged with the left button it moves the boundary
// ("Position séparateur" of "Zizire N°15"), idle it shows the last timed
// action with its duration, or the layer count, the last duration and the
// active layer's name; hovered, the status line describes the active
// layer and the last action.

#include <cstdint>
#include <string>

#include "panels/wpanel.h"

class twdepla_layer : public twpanel {
 public:
  explicit twdepla_layer(TWinbase* owner);  // title "deplalayer"
  ~twdepla_layer() override;

  bool bool_down = false;             // a drag is under way
  std::int32_t old_position_y = -1;   // the feedback's y in the frame's client area; -1: none
  COLORREF couleur = 0;               // the feedback's colour

  DWORD Getstyle() override;  // child, visible, clipping children: no scroll bar
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

 private:
  bool survole_ = false;  // the pointer was over the bar at the last move
  void Dessiner_sa_position(HDC dc, std::int32_t moitie);
};

// The idle line (at most 100 characters, a long end cut with "…" on a
// character boundary): the action and its duration when there is a label,
// else the layer count, the duration and the active layer's name (none:
// nullptr). `droite` is the bar's right edge.
std::string Ligne_du_separateur(const std::string& action, std::int64_t duree, std::int32_t calques,
                                std::int32_t droite, const std::string* nom_actif);
// The status text of the hover over the idle bar.
std::string Etat_du_separateur(std::int32_t selection, std::int32_t elements, std::int32_t actif,
                               std::int32_t calques, std::int64_t duree, const std::string& action);
// The stored position of a drop at frame y (client), with the frame's and
// the drawing window's top non-client bands: never below 48.
std::int32_t Position_du_separateur(std::int32_t y, std::int32_t bord_du_cadre, std::int32_t bord_du_dessin);
