#pragma once
// `TChampsDialog`, "Appliquer un champ de bits" (template "_CHAMPS", command
// 9643): every pixel of the selected picture combined, per channel, with a
// colour whose 24 bits the user sets one by one (OR, AND, XOR, saturated
// addition and multiplication, division), from the copy taken at the
// opening, live on all processors. The colour can also be chosen, inverted
// per channel, copied in four notations and animated by a timer that
// shifts or rotates its channel bytes. Annuler gives the picture back as it
// was at the opening.

#include <cstdint>  // int32_t, uint8_t
#include <memory>
#include <string>

#include "bitmap/forme_bitmap_effets.h"  // tcondition
#include "framework/color_button.h"      // Tcolor_degra_button
#include "framework/help_dialogs.h"      // ThelpDialog

class TBitmap;
class Tcheckbox;
class Tedit;
class Tradiobutton;
class Tstatic;
class Tforme_TBitMap;

// The 24 bits, red first, most significant bit first in each channel.
extern bool bits_du_champ[3][8];
// The channel and position (1..8) of a bit button; false for another id.
bool Get_obtenir_les_indices(std::int32_t id, std::int32_t& canal, std::int32_t& position);
std::uint8_t Octet_du_canal(std::int32_t canal);  // canal 0..2
// One animation step on the three bytes; q: the state of Qr, Qv, Qb
// (0 unchecked, 1 checked, 2 grey).
void Pas_d_animation(std::uint8_t octets[3], const std::int32_t q[3]);
// The text copied for the colour: `touches` 0 none held, 1 right Ctrl,
// 2 left Ctrl, 3 Shift (the colour's name).
std::string Texte_du_champ(std::uint8_t r, std::uint8_t v, std::uint8_t b, std::int32_t touches,
                           const std::string& nom);

class Tbutton_deux_etat : public Tbutton {
 public:
  using Tbutton::Tbutton;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;  // its bit, "1" or "0"; a click toggles it (the dialog's command)
};

class Tcolor_champs_binaire_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TChampsDialog : public ThelpDialog {
 public:
  TChampsDialog(TWinbase* owner, Tforme_TBitMap* image);
  ~TChampsDialog() override;

  Tforme_TBitMap* une_image = nullptr;
  Tbutton_deux_etat* button_deux_etat[24] = {};  // 1000..1023
  Tedit* trois_hexas[3] = {};                    // 1024..1026
  Tedit* trois_decimaux[3] = {};                 // 1030..1032
  std::unique_ptr<TBitmap> my_bitmap;            // the picture at the opening
  Tradiobutton *radio_or = nullptr, *radio_and = nullptr, *radio_xor = nullptr;   // 1028, 1027, 1029
  Tradiobutton *radio_plus = nullptr, *radio_multi = nullptr, *radio_divide = nullptr;  // 1035, 1039, 1040
  Tcolor_champs_binaire_button* color_champs_binaire_button = nullptr;  // 1033
  Tstatic* static_color_name = nullptr;                                 // 100
  bool self_timer_lancer = false;
  Tcheckbox* Qbits[3] = {};  // 1042..1044
  std::uint8_t octets[3] = {};
  TRect arectangle_help{};  // the help glyph, kept by the painting

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void _Paint(HDC dc) override;
  void WMDRAWITEM(TMessage& msg) override;  // the 24 bit buttons
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;  // the help cursor over the glyph
  void Cancel() override;

  void Appliquer_cette_couleur_a_ces_champs(COLORREF c);
  void Pour_cette_index(std::int32_t canal);
  void Appliquer_une_couleur(COLORREF c);
  void computarer_le_champ_de_bit();
  tcondition Condition() const;
};

// Command 9643 on the selected picture (message 8373 without one): the
// dialog, then the change recorded whatever its answer.
void Appliquer_un_champ_de_bits();
