#pragma once
// The tool base `TOutils` and its owner `Ttool_drawing`. A tool is its own
// cell in a tool palette (a `Trectangle` in palette pixels) and an editing
// mode of the drawing window: the owner keeps the tools and the current one,
// converts the mouse point of the drawing window's event record into twips
// and calls the current tool's operation of the same name. The concrete
// tools override the twenty-one virtual operations below.

#include <cstdint>  // int32_t, uint16_t
#include <memory>   // unique_ptr
#include <vector>

#include "model/trectangle.h"     // Trectangle, tsur, enum_outils
#include "platform/base/types.h"  // HWND, HDC, HMENU, TPoint
#include "view/twmsg.h"           // twmsg

class TWinbase;
class Tforme_dessin;

// Posted to the drawing window when a tool becomes current: wParam its kind & 0x7F.
inline constexpr unsigned WM_OUTIL_CHANGE = 0x0400 + 190;

class TOutils : public Trectangle {
 public:
  // Cell (x, y, w, h) in the owner palette, status text id and help id.
  TOutils(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t message,
          std::uint16_t help);

  bool actif = false;
  bool deja = false;
  bool souris_appuyer = false;
  TPoint point_depart{0, 0};
  TPoint point_actuel{0, 0};
  TPoint vrai_point_depart{0, 0};
  tsur depla = TSur_rien;
  std::int32_t imessage = 0;
  std::uint16_t helpid = 0;
  TRect rect_regle{0, 0, 0, 0};
  TWinbase* Parent = nullptr;
  bool cot_show = false;
  bool depla_show = false;

  // ---- the twenty-one operations, in slot order
  // Palette click at ev.point (palette pixels): the cell's tool becomes
  // current, a current tool outside the click stops being current.
  virtual void clic(HWND palette, twmsg& ev);
  virtual void down(twmsg& ev);        // souris_appuyer; point_depart := point
  virtual void up(twmsg& ev);          // souris_appuyer := false
  virtual void move(twmsg& ev);        // hover: nothing in the base
  virtual void moveup(twmsg& ev);      // souris_appuyer := false
  virtual void movedown(twmsg& ev);    // calls move
  virtual void dblclic(twmsg& ev);
  virtual void middle(twmsg& ev);
  virtual void tape_char(twmsg& ev);
  virtual bool tape_syschar(twmsg& ev);  // false: the key is not the tool's
  virtual enum_outils Enum();            // `enum`: outil_rien
  virtual void dessin(HDC dc);
  virtual void dessin_croix_central(HDC dc);
  virtual void right_clic(twmsg& ev);
  virtual void set_caret(twmsg& ev);
  virtual void outil_activer(twmsg& ev);
  virtual void outil_desactiver();
  virtual void Show(std::int32_t commande);
  virtual bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme);
  virtual void Effacer_clip_art(twmsg& ev);
  virtual bool Is_the_arrow();
};

// The tool owner: the palettes derive from it. Owns its tools (`col`).
class Ttool_drawing {
 public:
  virtual ~Ttool_drawing();

  std::vector<std::unique_ptr<TOutils>> col;  // the tools, in palette order
  TOutils* actif = nullptr;                   // the current tool, one of col or nil
  bool etat_noir_blanc = false;

  // Adds a tool (owned); the first one added becomes current.
  TOutils* Ajouter(std::unique_ptr<TOutils> outil);
  // Makes the tool current and keeps outil_actif_du_dessin in step.
  void Set_actif(TOutils* outil);

  // point := the signed words of msg.LParam, converted from the receiver's
  // device pixels into twips (its origin and zoom), snapped to the guides
  // when Guide_actif.
  void mydptolp(twmsg& ev);
  // Convert, then call the current tool; movedown and dblclic first copy
  // the tool's status id into ev.status.
  void down(twmsg& ev);
  void move(twmsg& ev, bool aides);
  void movedown(twmsg& ev);
  void moveup(twmsg& ev);
  void up(twmsg& ev);
  void dblclic(twmsg& ev);
  // A palette click at ev.point: every tool tests it, the hit one becomes current.
  void Outil_Down(twmsg& ev);
  void Effacer_clip_art(twmsg& ev);
  void Set_etat_noir_blanc() { etat_noir_blanc = true; }

 private:
  void suivre_l_etat_du_courant();
};
