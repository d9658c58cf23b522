#pragma once
// The texture panel `twtexture` ("PanelTexture") with the closing and
// pen-width strip `twfermeture` ("PanelFermeture") under it, and the
// pictogram panel `twpictogramme` ("Pictogrammes") that drops clip-art
// from "dico\pavo\divclip.ato". Commands 31 (textures) and 25
// (pictograms) of the drawing window show and hide them ("Panneau
// Textures" and "Panneau Pictogrammes" of "Console").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panels/wpanel.h"  // twpanel

class TBitmap;
class tcol_plan;

// ---- the texture panel ----------------------------------------------------------------

// The pictures listed in `dossier`'s "texture.txt": for each line with "="
// (lines "*EOF" skipped, reading goes on), the ".jpg" picture when it
// exists, else the ".bmp"; names without picture dropped; sorted without
// regard to case, each path once.
std::vector<std::string> Lecture_du_fichier_des_textures(const std::string& dossier);

class twtexture : public twpanel {
 public:
  twtexture(TWinbase* owner, const char* title);
  ~twtexture() override;
  std::vector<std::string> List_texture;
  std::vector<std::unique_ptr<TBitmap>> Col_texture_deja_afficher;  // row i's picture once painted

  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  std::int32_t Get_nombre_delement() override;
  // The row of client ordinate y (scroll included); -1 outside the rows.
  std::int32_t Ligne_sous(std::int32_t y);
  // Gives row `b`'s texture to every selected element of the active layer
  // (one undo step "La texture"); answers how many received it.
  std::int32_t Appliquer_la_ligne(std::int32_t b);
};

// ---- the closing and pen-width strip ----------------------------------------------------

// Tenths of a millimetre as the strip writes them: one decimal, at least
// two characters, a blank added when three characters or fewer, then "mm".
std::string Texte_d_epaisseur(std::int32_t dixiemes);

class twfermeture : public Twindow {
 public:
  explicit twfermeture(TWinbase* owner);
  ~twfermeture() override;
  TRect rect_bascule_fermer_ouvrir{-1, -1, -1, -1};
  TRect rect_show_pencil_size_here{-1, -1, -1, -1};
  TRect rect_drag_distance{-1, -1, -1, -1};
  bool capturer = false;
  TPoint apoint{0, 0};

  std::string GetClassName() override;  // "fermeture"
  DWORD Getstyle() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

// ---- the pictogram panel ----------------------------------------------------------------

class twpictogramme : public twpanel {
 public:
  twpictogramme(TWinbase* owner, const char* title);
  ~twpictogramme() override;
  std::unique_ptr<tcol_plan> acol_desplan;
  bool bool_lecture_ok = false;
  bool bool_lecture_fichier = false;
  bool survolle_d_un_pictograme = false;
  TRect rectangle_du_survolle{0, 0, 0, 0};
  COLORREF une_couleur_de_selection = RGB(192, 192, 192);
  std::int32_t count_number_of_element_detected = 0;
  std::int32_t count_maximum_of_element = 0;

  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  bool Cache_Paint(HDC dc) override;
  void Regler_lascensseur() override;
  // Reads the pictogram drawing once (`fichier`: default the program's).
  void Lecture_du_fichier(const std::string& fichier = std::string());
  // Drops a copy of every pictogram whose box holds logical point p into
  // the active layer at (320, 320); answers how many.
  std::int32_t Deposer_sous(TPoint p);
};

extern twtexture* wpanel_texture;
extern twfermeture* wpanel_fermeture;
extern twpictogramme* wpanel_pictogramme;

// Creates the three windows (hidden until their switch is on) and installs
// commands 31 and 25.
void Creer_les_panneaux_de_textures(TWinbase* cadre);
// Places the shown columns from x = `droite` leftwards; answers the x of
// the leftmost one.
std::int32_t Disposer_les_panneaux_de_textures(std::int32_t droite, std::int32_t haut, std::int32_t bas,
                                               std::int32_t largeur_client, std::int32_t gauche_minimale = 0);
