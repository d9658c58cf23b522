#pragma once
// The logometer `TLogoWindow` ("DIALOG_LOGO", "Logomètre"), modeless: a
// polyline drawn like a turtle. The needle and its buttons set a heading
// (degrees, counter-clockwise from +x), the edit a length; "Avancer le
// curseur" appends one segment to the selected path, or starts a new path
// at the start point (the drawing window's last double click) when nothing
// is selected. Two headings can be stored (Set, M1, M2) and repeated 2 to
// 24 times. "Cotation..." picks arrows and a measured dimension for the
// segments, "Unité..." the length unit (tenths of a millimetre,
// centimetres, or metres drawn 5 mm each).

#include <cstdint>
#include <string>

#include "framework/cadre_button.h"  // Tombre_direction_button
#include "framework/help_dialogs.h"  // Taidedlgwindow_mini

class TCalque;
class TNumEdit_plus_moins;
class tcol_plan;
class Tforme_dessin;

// The heading brought back into 0..359 (360 taken or added once).
std::int32_t Cap_ramene(std::int32_t h);
// The heading after a heading button (200..203, 300..303, 400..403, 500..502).
std::int32_t Cap_apres_le_bouton(std::int32_t h, std::int32_t bouton);
// The length after a division button (601..604), never below 1.
std::int32_t Longueur_divisee(std::int32_t v, std::int32_t bouton);
// A length in the unit (0 tenths of mm, 1 cm, 2 metres drawn 5 mm) in twips.
std::int32_t Longueur_du_logometre(std::int32_t v, std::int32_t unite);

// The unit-level state, kept for the run.
struct Trec_logometre {
  std::int32_t cap = 45;
  std::int32_t distance = 0;
  std::int32_t unite = 0;     // 0 tenths of a millimetre, 1 centimetres, 2 metres
  std::int32_t cotation = 0;  // 0 none, 1 arrows, 2..4 arrows and a dimension in mm, cm, M
};
extern Trec_logometre rec_logometre;

class TLogo_direction_button : public Tombre_direction_button {
 public:
  using Tombre_direction_button::Tombre_direction_button;
};

class TLogoWindow : public Taidedlgwindow_mini {
 public:
  TLogoWindow(TWinbase* owner, TPoint depart, tcol_plan* dessin);
  ~TLogoWindow() override;

  TLogo_direction_button* angle = nullptr;     // 101
  TNumEdit_plus_moins* edit_distance = nullptr;  // 600
  tcol_plan* ma_col_plan = nullptr;
  bool vk_set_mem = false, vk_set_mem1 = false, vk_set_mem2 = false;
  std::int32_t mem1 = 0, mem2 = 0;
  HMENU Repeat_Menu = nullptr;
  TPoint start_plot{0, 0};

  std::string GetClassName() override { return "TLogoWindow"; }
  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  bool Canclose() override { return true; }

  void Set_start_plot(std::int32_t x, std::int32_t y);
  void Actualise_string_unite();
  std::int32_t Cap() const;
  void Set_cap(std::int32_t h);
  // Command 700; false when the length is 0 (after the message).
  bool Avancer();
  void Do_repetition(std::int32_t k);

 private:
  // The last selected path, or a new one at the start point.
  Tforme_dessin* Chemin_du_trace(TCalque* c);
  void Apres_le_trace(TCalque* c);
  // A pop-up at the cursor: its left edge there, or centred on it.
  void Menu_a_la_souris(HMENU menu, UINT alignement = 0);
};

// The open logometer (nil when closed).
extern TLogoWindow* logometre_ouvert;
// Installs the drawing window's entries of the logometer.
void Installer_le_logometre();
