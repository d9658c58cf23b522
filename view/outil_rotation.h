#pragma once
// The deformation tools' base and the rotation tool: dragging turns the
// selected element about its centre (or the centre of a rotation it
// carries), in the plane or in perspective about the X or Y axis; Shift
// turns by steps, Ctrl makes a turned copy; Delete over a deformation's
// centre removes the deformation.

#include <memory>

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
  virtual void movestatus(twmsg&) {}
  virtual bool deformation_ok(twmsg&) { return true; }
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

  void set_rect_rotation(const TRect& r);
  // Shift: the angle in steps of the rotation dialog's choice.
  void rotation_par_pas(twmsg& ev);
  // The deformation of the chosen axis about (rx, ry) by angle.
  std::unique_ptr<Tdeform> deformation_choisie(TForme* parent, const TRect& r) const;

 private:
  void liberer_le_clone();
};

// The text of the rotation's undo step: "La rotation" and the angle in degrees.
std::string Libelle_de_la_rotation(double angle);
