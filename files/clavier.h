#pragma once
// The keyboard table "Clavier": a floating window with one key per
// character of the current typeface, so that characters hard to type can
// be entered with the mouse. A click on a key types its character into the
// drawing window as a key would. The table follows the text attributes:
// one of the program's stroke fonts (keys only for the characters the font
// draws) or a TrueType face (keys for codes 32 to 512, the low byte shown:
// 481 keys).
//
// The drawing window's command 9162 creates it once, then hides and shows
// it (Basculer_le_clavier). Settings, section "Attributs": "Afficher les
// touches du clavier" (1 while shown) and the position under the class name.

#include <cstdint>  // int32_t, uint16_t
#include <string>

#include "framework/cached_window.h"  // TMoving_Paint_Capture
#include "platform/base/types.h"      // HWND

class TDisque_window;
class tclavierwindow;

// One key.
class ttouchewindow : public TMoving_Paint_Capture {
 public:
  // A key for the first character of `texte`, child of the table.
  ttouchewindow(tclavierwindow* table, const char* texte);

  char quel_carac = 0;
  bool bool_enfoncer = false;  // the left button is held on the key

  std::string GetClassName() override;  // "Clavier"
  DWORD Getstyle() override;            // child, visible
  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
};

class tclavierwindow : public TMoving_Paint_Capture {
 public:
  static constexpr std::int32_t kDernierCode = 512;
  static constexpr std::int32_t kPositionMaximale = 5;  // of the scroll bar
  static constexpr UINT kItemCaractereParTypographie = 100;

  // The object alone, no window (the repaint hook is installed).
  tclavierwindow();
  // The table's window over the owner.
  explicit tclavierwindow(TWinbase* owner);
  ~tclavierwindow() override;

  // The character codes of the current key set and each code's key window
  // (null where the code has no key).
  std::int32_t premier_caractere = 0;
  std::int32_t dernier_caractere = -1;
  HWND touches[kDernierCode + 1] = {};
  ttouchewindow* tab_Button[kDernierCode + 1] = {};
  bool tab_car_valid[kDernierCode + 1] = {};
  std::int32_t nbcarligne = 20;
  std::int32_t carx = 32, cary = 32;
  std::int32_t position = 0;  // of the vertical scroll bar, 0..5

  std::string GetClassName() override;  // "Table du Clavier"
  DWORD Getstyle() override;            // pop-up, caption, system menu, vertical scroll bar, visible
  void Setupwindow() override;

  // Key sets: for the current stroke font, for a TrueType face.
  void Creer_des_touches_pour_chaque_caractere_vivant();
  void Creer_des_touches_pour_chaque_caractere_true_type();
  void France_fermeture_des_fenetres_touches();
  void Changement_de_fonte(const std::string& nom);
  void Changement_de_true_type(const std::string& face);
  // Repaints every existing key window from the first code to the last
  // (after the dark interface is switched, or the layer settings change).
  void Dessiner_les_fenetres_enfants();
  void Regler_ascensseur();
  // The keys placed, 20 a row, scrolled by `position` rows.
  void Placer_les_touches();
  std::int32_t Nombre_de_touches() const;

  void wmsize(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void wmmove(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;

 private:
  void Creer_une_touche(std::int32_t code);
  void Afficher_le_jeu();
};

// The table while it exists, else null.
extern tclavierwindow* clavierwindow;
extern std::string Fonte_du_clavier;
extern std::string True_type_du_clavier;
extern bool Caractere_par_typographie;

// Command 9162: creates the table the first time, then hides or shows it;
// the menu item 9162 follows.
void Basculer_le_clavier(TDisque_window& w);
