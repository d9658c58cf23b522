#pragma once
// The tools that change the view or the selection rather than the drawing:
// the zoom tool (click, band, keys, palette menu), the hand tool (panning)
// and the broom (sweeping elements into or out of the selection).
//
// Sources: outil_zoom.cpp, outil_hand.cpp, outil_balai.cpp.

#include "view/outils.h"

// The pictures of the zoom tool's menu, loaded once and kept: the numbered
// ones ("#9513", "#10060", "#129", "#9326", "#150") and the zoom buttons'
// ("ZOOM_TAILLE_REELLE", "ZOOM_SELECTION", "ZOOM_PLUS", "ZOOM_MOINS").
HBITMAP Image_du_menu_du_zoom(const char* nom);

class Toutil_zoom : public TOutils {
 public:
  using TOutils::TOutils;
  double propo_facteur = 0;
  TRect clientrect{0, 0, 0, 0};

  void down(twmsg& ev) override;
  void up(twmsg& ev) override;
  void move(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  void tape_char(twmsg& ev) override;
  enum_outils Enum() override { return outil_lasso; }
  void right_clic(twmsg& ev) override;
  bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) override;

  void Preparer_zoom_coef(twmsg& ev);
  double calcul_zoom_coef(twmsg& ev, bool fixer_l_origine);
  bool distance_ok(HDC dc, TPoint a, TPoint b);
  void Zoom_sur_2_point(twmsg& ev, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void Zoom_sur_object(twmsg& ev);
  void Zoom_sur_tous_les_objets(twmsg& ev);

 private:
  // The client rectangle grown by `marge` pixels on each side, in twips.
  TRect client_en_twips(twmsg& ev, std::int32_t marge);
};

class Toutil_hand : public TOutils {
 public:
  using TOutils::TOutils;
  bool hand_down = false;
  TPoint pan_point{0, 0};
  TPoint premier_point{0, 0};
  TPoint origine_pan_deplacement{0, 0};

  void down(twmsg& ev) override;
  void up(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  enum_outils Enum() override { return outil_hand; }
  // The status-line text of a pan of d twips in the display unit.
  static std::string Texte_de_la_distance(double d, double pixels);
};

class Toutil_balais : public TOutils {
 public:
  using TOutils::TOutils;
  bool balais_down = false;

  void down(twmsg& ev) override;
  void up(twmsg& ev) override;
  void move(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  void right_clic(twmsg& ev) override;
  // One sweep step at ev.point: add (true) or take out (false).
  void chercher_les_element_sous_jacent(twmsg& ev, bool ajouter);
};

// True while the broom is the current tool of the drawing window's tool
// owner: the panels that list the selection then only repaint during a
// refresh, their scroll and rows staying where the sweep found them.
bool Le_balai_est_l_outil_courant();
