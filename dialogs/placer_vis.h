#pragma once
// The screw placement dialog `TScrewDialog` ("DIAL_PLACE_ECROUX"), a
// floating singleton of the drawing window (command 498, "Attributs" key
// "Placer une vis"): a side view of a nail, a wood screw, one or two bolts
// or a hexagon socket screw between two typed or picked points (tenths of
// a millimetre), drawn by the layer's fastener routines and grouped into
// one element named by its kind. The preview `TPreview_Screw` shows the
// chosen kind.

#include <cstdint>  // int32_t
#include <string>

#include "dialogs/bouton_de_positionnement.h"  // TProprietaire_du_positionnement
#include "dialogs/placement_commun.h"          // Tcolor_placement
#include "dialogs/my_little_text.h"            // Tcolor_typo_button
#include "framework/help_dialogs.h"            // Taidedlgwindow_mini

class TNumEdit_plus_moins;
class Tcheckbox;
class Tradiobutton;
class TCalque;

enum TGenre_de_vis : std::int32_t { gv_clou = 0, gv_vis_a_bois = 1, gv_boulon = 2, gv_deux_boulons = 3, gv_six_pans = 4 };

struct TRec_vis {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // tenths of a millimetre
  std::int32_t distance = 0, longueur = 0, diametre = 80;
  bool axe = true, remplir = false, filet = false;
  TGenre_de_vis genre = gv_clou;
  std::int32_t position_du_filet = 0;
};
extern TRec_vis rec_vis;

// Colours ("Zizire N°15": "Couleur Filetage", "Couleur Axe", "Couleur clé
// six pan creux").
extern COLORREF couleur_filetage, couleur_axe_vis, couleur_cle;
class Tcolor_viserie : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;  // the colour of its id: 501, 430 or 405
};

// The group's name of a kind: "Pointe", "Vis à bois", "Un boulon", "Deux
// boulons" or "Vis à six pans creux ".
const char* Nom_du_genre_de_vis(TGenre_de_vis genre);
// The fastener of `r` (twips from its tenths) drawn into `calque` with the
// given fill and contour colours; nothing selected or grouped.
void Dessiner_une_vis(TCalque* calque, const TRec_vis& r, COLORREF remplissage, COLORREF contour);

class TPreview_Screw : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override;
  void WMLBUTTONUP(TMessage&) override {}
};

class TScrewDialog : public Taidedlgwindow_mini, public TProprietaire_du_positionnement {
 public:
  TScrewDialog(TWinbase* owner, tcol_plan* dessin = nullptr);
  ~TScrewDialog() override;

  TNumEdit_plus_moins *coordonnex = nullptr, *coordonney = nullptr;    // 100, 101
  TNumEdit_plus_moins *coordonnexx = nullptr, *coordonneyy = nullptr;  // 102, 103
  TNumEdit_plus_moins *distance = nullptr, *longueur = nullptr;        // 200, 201
  TNumEdit_plus_moins *diametre = nullptr, *position = nullptr;        // 203, 406
  Tradiobutton* genres[5] = {};                                        // 399, 401..404
  Tcheckbox *axe = nullptr, *remplir = nullptr, *filet = nullptr;      // 400, 421, 500
  TPositionnment *un = nullptr, *deux = nullptr;                       // 155, 156
  Tcolor_placement* couleur_remplissage = nullptr;                     // 422
  Tcolor_typo_button* couleur_contour = nullptr;                       // 424
  Tcolor_viserie *couleur_filet = nullptr, *couleur_axe = nullptr, *couleur_cle_ = nullptr;  // 501, 430, 405
  TPreview_Screw* apercu = nullptr;                                    // 600

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) override;
  void Apres_le_positionnement(std::int32_t id, bool relache) override;

  void Lire_les_valeurs();
  // The distance and the effective length become the points' distance.
  void actualise_longeur_segment();
  bool Placer_une_vis();
};

extern TScrewDialog* my_dialogue_placer_une_vis_ou_un_boulon;

// Command 498: opened, or closed when open.
void Placer_une_vis_ou_un_boulon();
