#pragma once
// The read-outs that follow the cursor over the drawing window:
// `TWin_show_coordonner` (the cursor's document coordinates in the display
// unit, the offsets and angle from the last press, the screen colour under
// the cursor) and `TWinShowCMJN` (one colour's components, or the lengths
// and angles of the correspondence lines). The drawing window owns both;
// their texts are free functions.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <string>
#include <vector>

#include "foundation/k_derodez.h"  // t_coordonne
#include "framework/wbase.h"       // Twindow
#include "model/points.h"         // Tdeux_point
#include "view/aides_survol.h"      // Trouver_une_couleur_selon_la_correspondance, Sorted_by_length


// The value of one coordinate in the unit: "1440 Twips", "2,54 Cm"...
// `taille_page` is the page's width or height (twips, for Pourcent),
// `pixels` the device distance (for Pixel); an empty text for a unit
// without a form or a page size of 0 in Pourcent.
std::string Texte_de_la_coordonnee(std::int32_t twips, t_coordonne unite, double taille_page, std::int32_t pixels,
                                   bool en_centimetres);
// The multiple of Pi of an angle in tenths of a degree ("Pi/4" for 450),
// empty for the others.
const char* Expression_en_Pi(std::int32_t dixiemes);

class TDisque_window;
// The pixel unit's reading of a point of the drawing window's client area:
// its device distance from the drawing's shifted origin (`dec_origine`),
// which the view's scroll and zoom place anywhere in the window.
TPoint Pixels_depuis_l_origine(TDisque_window& fenetre, TPoint client);

class TWin_show_coordonner : public Twindow {
 public:
  explicit TWin_show_coordonner(TWinbase* fenetre_de_dessin);
  ~TWin_show_coordonner() override;  // un_popup_show_Coordonner := nil

  // The press the offsets are measured from (client pixels); none when unset.
  bool point_de_reference_existe = false;
  TPoint point_de_reference{0, 0};

  std::string GetClassName() override;  // "win_corva_un_popup_show_Coordoninated"
  DWORD Getstyle() override;            // WS_POPUP | WS_VISIBLE
  void Deplace();
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMCHAR(TMessage& msg) override;
  void WMSYSCHAR(TMessage& msg) override;
  void WMKeyUP(TMessage& msg) override;
};

class TWinShowCMJN : public Twindow {
 public:
  explicit TWinShowCMJN(TWinbase* owner);
  ~TWinShowCMJN() override;  // un_popup_show_CMJN := nil

  std::int32_t un_show = 1;  // 1 lengths and angles, 0 colour components
  // The drawing window's switch of item 10213 as last applied here: each
  // change of it turns `un_show` over once.
  std::int32_t bascule_appliquee = 0;
  COLORREF couleur = 0;
  LongBool etat_noir = 0;
  // Copies of the correspondence lines shown: the hover frees its own list
  // at the next move, also while this window stays up.
  std::vector<std::unique_ptr<Tdeux_point>> liste;

  std::string GetClassName() override;  // "win_corva_un_popup_show_CMJN"
  DWORD Getstyle() override;
  void Deplace(const std::vector<const Tdeux_point*>* lignes);
  void Set_couleur_CMJN(COLORREF une_couleur);
  void Set_Angle_distance();
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

 private:
  void Paint_angle_distance(HDC dc);
  void Paint_les_composants_video(HDC dc);
};

// The drawing window's CMYK read-out, made at its first use with the
// drawing window as owner; nil before.
extern TWinShowCMJN* un_popup_show_CMJN;
// The drawing window's coordinate read-out, made at the first move that
// asks for it; nil before.
extern TWin_show_coordonner* un_popup_show_Coordonner;

class TDisque_window_base;
// What the drawing window does after each move of its tool path: with the
// large tool palette's recognition box checked and no button or colour
// capture, the CMYK read-out takes the colour under the pointer and
// follows it; with the preference "Afficher les coordonnées", the
// coordinate read-out follows the pointer; an open magnifier is redrawn.
void Lectures_suivre_la_souris(TDisque_window_base& fenetre);
