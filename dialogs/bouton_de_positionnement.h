#pragma once
// The placement anchor button `TPositionnment` of the placement and aid
// dialogs: pressed, then dragged out of the dialog over the drawing window,
// it writes the document point under the pointer (attracted by the guides,
// rounded to the grid when grid snapping is on) into two edits of its
// dialog in tenths of a millimetre, shows it in the status line and marks
// it on the drawing with a cross-hair (grid on) or a plus sign at the
// release (grid off). Its table variant `TDistributeur`, dragged over the
// cells of a table drawn in the active layer, switches those cells.
//
// A button asks its owner dialog, through the interfaces below, which
// edits receive its point and what follows; the owner is the button's
// parent in the framework. Threads: the user-interface thread only.

#include <cstdint>  // int32_t

#include "framework/cadre_button.h"  // TCadre_button
#include "platform/base/types.h"     // TPoint, HDC

class TNumEdit;
class Tcollec_guide;
struct Tgrille_du_document;

// What a dialog that carries anchor buttons gives them.
class TProprietaire_du_positionnement {
 public:
  virtual ~TProprietaire_du_positionnement() = default;
  // The X and Y edits of the button `id`; both nil: the button writes none.
  virtual void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) = 0;
  // After both edits of button `id` were set during a drag (`relache`
  // false), and once at the release (`relache` true).
  virtual void Apres_le_positionnement(std::int32_t /*id*/, bool /*relache*/) {}
};

// What the table dialog gives its `TDistributeur`.
class TProprietaire_du_distributeur {
 public:
  virtual ~TProprietaire_du_distributeur() = default;
  // The flag of cell (ligne, colonne); nil outside the table, so that a
  // name from the drawing never reaches past it.
  virtual bool* Cellule(std::int32_t ligne, std::int32_t colonne) = 0;
  // The table rebuilt from its flags.
  virtual void Appliquer_le_tableau() = 0;
};

// Rounds (x, y) (twips) to the grid at this zoom; false, point unchanged,
// when snapping is off (or the unit index is none of 0..5).
bool Correction_pour_grille_step(const Tgrille_du_document& grille, double zoom, std::int32_t& x, std::int32_t& y);
// The first guide of the list whose position lies less than 124 twips
// from `position`; nil when none.
const class T_Guide_couleur* Guide_qui_attire(const Tcollec_guide* guides, std::int32_t position);
// The numbers a and b of a cell name "a:b" (decimal integers around the
// first ':'); false for any other name.
bool Numeros_de_la_cellule(const std::string& nom, std::int32_t& a, std::int32_t& b);

// The document point (twips) under the pointer in the drawing window's view;
// false, `p` unchanged, without a drawing window.
bool Point_du_document_sous_le_pointeur(TPoint& p);

class TPositionnment : public TCadre_button {
 public:
  // The template's button `identifiant` of `owner`; every dialog passes
  // help id 0.
  TPositionnment(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help);

  bool capture = false;          // from the press on the button to the release
  bool deja = false;             // a grid cross-hair is drawn and not yet erased
  TPoint old_cursor_pos{0, 0};   // its centre, twips

  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  bool Allow_paint() override;       // true
  void Sous_Paint(HDC dc) override;  // the framed face, two blue circles and a cross

  // The drawing window's grid at its zoom (see the free function).
  bool Correction_pour_grille_step(std::int32_t& x, std::int32_t& y);

 protected:
  // The dialog's children, the dialog and the two rulers brought up to date.
  void Rafraichir_le_proprietaire();
};

class TDistributeur : public TPositionnment {
 public:
  using TPositionnment::TPositionnment;

  void Paint(HDC dc, PAINTSTRUCT& ps) override;  // a rectangle and a dotted blue cross
  void Sous_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;

  // The cells of the active layer's table under the document point `p`:
  // each element containing it whose name is "a:b" sets flag [b][a]
  // (clears it with Shift, toggles it with Ctrl), then the table is
  // rebuilt and the drawing refreshed.
  void Distribuer_au_point(TPoint p, bool shift, bool ctrl);
};
