#pragma once
// The multi-shape tool: places ready-made things chosen in its chooser
// window "Multi" (view/choix_multi.h). In pictogram mode a drag draws, from
// the press to the release, a dimension line or an elbow connector with the
// end marks the pictogram shows, or a closed arrow head; in stored-shape
// mode the chosen stored shape follows the mouse as an exclusive-or ghost
// and a click inserts a copy of it centred on the click.
//
// Source: outil_multi.cpp.

#include "view/outil_rectangle.h"

class TW_multi;
class Tforme_dessin;

class Toutil_Multi : public Toutil_rectangle {
 public:
  using Toutil_rectangle::Toutil_rectangle;

  TW_multi* w_multi = nullptr;  // the chooser (the framework owns it with its window)
  TPoint start_point{0, 0};     // press point of a pictogram drag, snapped
  TPoint end_point{0, 0};       // current point of the drag, snapped
  TPoint old_multi_point{0, 0};  // where the ghost was drawn last
  // The view the ghost was drawn in: a repaint after a scroll or a zoom
  // still erases it where it is on the screen.
  TPoint origine_du_fantome{0, 0};
  double zoom_du_fantome = 1.0;

  void down(twmsg& ev) override;
  void up(twmsg& ev) override;
  void move(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  enum_outils Enum() override { return outil_multiple; }
  void right_clic(twmsg&) override {}
  void outil_activer(twmsg& ev) override;
  void outil_desactiver() override;
  void Show(std::int32_t commande) override;
  void Effacer_clip_art(twmsg& ev) override;
  // Multi-shapes count in no tool counter.
  std::int32_t indice_du_compteur() const override { return -1; }
  std::int32_t nom_action() override { return 1343; }  // "Insérer un dessin"

  // A copy of the chosen stored shape, its rectangle centred on ev.point;
  // nil without one. The caller owns it.
  TForme* Get_forme_clone(twmsg& ev);
  // The chosen stored shape as a ghost centred on p, in dc (exclusive-or).
  void dessin_dune_forme(HDC dc, TPoint p);
  // The path a pictogram drag from start_point to end_point makes; nil for
  // no pictogram (index -1 or above 24). Exposed for the tests.
  Tforme_dessin* Forme_du_pictogramme(std::int32_t k);

 private:
  void rozo_line(HDC dc);
  void ajoute_cette_element(twmsg& ev, Tforme_dessin* forme);
  void inserer_la_copie(twmsg& ev);
};
