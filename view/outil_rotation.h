#pragma once
// The deformation tools (sources outil_rotation.cpp and
// outil_projection.cpp): their base and the rotation tool, dragging turns the
// selected element about its centre (or the centre of a rotation it
// carries), in the plane or in perspective about the X or Y axis; Shift
// turns by steps, Ctrl makes a turned copy; Delete over a deformation's
// centre removes the deformation.

#include <memory>
#include <vector>

#include "view/outils.h"

class Tdeform;
class TForme;

class toutil_deform : public TOutils {
 public:
  using TOutils::TOutils;
  Tdeform* adeform = nullptr;
  bool bool_dial_open = false;

  void move(twmsg& ev) override;
  bool tape_syschar(twmsg& ev) override;
  // The hint over a deformation's centre; each deformation tool has its
  // own. A tool that forgot it says so instead of showing nothing.
  virtual void movestatus(twmsg& ev);
  virtual bool deformation_ok(twmsg&) { return true; }
  void oublier_les_elements() override;

 private:
  // The cursor, the handle under the pointer and the hint it asks for.
  void survoler(twmsg& ev);
  // The tool owner shows no hint a hover leaves in the event: the hover's
  // own is sent, and the tool's text again once it is no longer asked for.
  bool indication_montree_ = false;
};

class Toutil_rotation : public toutil_deform {
 public:
  using toutil_deform::toutil_deform;
  ~Toutil_rotation() override;

  bool ok = false;
  std::int32_t rx = 0, ry = 0;
  double angle = 0;
  double angle_depart = 0;
  TPoint tabpt1[5]{};
  TPoint tabpt2[5]{};
  TForme* aforme = nullptr;
  TForme* aformeclone = nullptr;  // owned
  bool bouger = false;
  std::int32_t count_nb_selected = 0;

  void down(twmsg& ev) override;
  void up(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  enum_outils Enum() override { return outil_rotation; }
  void dessin(HDC dc) override;
  void right_clic(twmsg& ev) override;
  bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) override;
  void movestatus(twmsg& ev) override { ev.status = 519; }
  bool deformation_ok(twmsg& ev) override;
  void oublier_les_elements() override;

  void set_rect_rotation(const TRect& r);
  // Shift: the angle in steps of the rotation dialog's choice.
  void rotation_par_pas(twmsg& ev);
  // The deformation of the chosen axis about (rx, ry) by angle.
  std::unique_ptr<Tdeform> deformation_choisie(TForme* parent, const TRect& r) const;

 private:
  void liberer_le_clone();
  // The release without Ctrl: the element itself turns, by its kind;
  // false when it could not (nothing to record).
  bool tourner(twmsg& ev, const TRect& cadre);
  // The release with Ctrl: a turned copy is added and selected alone;
  // false when no copy was made.
  bool copie_tournee(twmsg& ev, const TRect& cadre);
  // Turns f by `angle` about (rx, ry) as its kind turns; false when it
  // could not (a picture that failed).
  bool tourner_l_element(twmsg& ev, TForme* f, const TRect& cadre);

  // The rotations taken out at the press, to be replaced by the new one:
  // dropped when the element turns, put back (at their place in the list)
  // when the gesture makes a copy, turns nothing or is a click.
  struct Retiree {
    TForme* forme;
    Tdeform* d;  // owned while here
    std::int32_t index;
  };
  std::vector<Retiree> retirees_;
  void retirer(TForme* f, Tdeform* d);
  void remettre();
  void oublier();
};

// The projection tool: a dragged circle attaches a sphere (a black hole
// with a negative radius) or a cylinder to the selection; dragging an
// existing projection's centre or rim moves or resizes it.
class Toutil_sphere : public toutil_deform {
 public:
  using toutil_deform::toutil_deform;
  bool ok = false;
  double distance = 0;

  void movedown(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  enum_outils Enum() override { return outil_sphere; }
  void dessin(HDC dc) override;
  void right_clic(twmsg& ev) override;
  void movestatus(twmsg& ev) override { ev.status = 520; }
  bool deformation_ok(twmsg& ev) override;
};

// The slant tool: a drag shears the selection horizontally or vertically.
class Toutil_italique : public toutil_deform {
 public:
  using toutil_deform::toutil_deform;
  bool ok = false;
  TPoint pt_fin{0, 0};
  TRect rect_italique{0, 0, 0, 0};
  TPoint dist{0, 0};

  void movedown(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  enum_outils Enum() override { return outil_italique; }
  void dessin(HDC dc) override;
  void movestatus(twmsg& ev) override { ev.status = 493; }
  bool deformation_ok(twmsg& ev) override;
  // True for a horizontal slant (the drag is wider than tall).
  bool calculer_distance();
};

// The text of the rotation's undo step: "La rotation" and the angle in degrees.
std::string Libelle_de_la_rotation(double angle);
