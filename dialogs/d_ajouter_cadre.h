#pragma once
// The textured frame dialog `TAjouter_une_texture` ("Ajouter un cadre",
// template D_AJOUTER_CADRE): a path behind one selected text or group,
// with margins in percent of the element's size, plain or rounded, filled
// or textured from the library, rebuilt at every change. Command 9184.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/cadre_button.h"  // TCadre_button
#include "framework/color_button.h"  // Tcolor_degra_button
#include "framework/help_dialogs.h"  // ThelpDialog

class TCalque;
class TForme;
class Tforme_dessin;
class Tcheckbox;
class TListBox;
class TNumEdit_plus_moins;
class TDisque_window;

// What the frame looks like.
struct TOptions_du_cadre {
  std::int32_t marge_x = 10, marge_y = 10;  // percent of the element's width, height
  bool arrondi = false, remplissage = false, texturer = false;
  std::uint32_t pinceau = 0x000000, fond = 0xFFFFFF;
};
// Rebuilds `cadre` round `element` (origin and nodes).
void Recalculer_la_position_du_cadre(Tforme_dessin& cadre, const TForme& element, const TOptions_du_cadre& o);

class T_deux_couleur_control_texture_bordure : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override;
};

class TAjouter_une_texture;

// The preview strip of the selected texture (control 1011).
class TBtn_Affichage_texture : public TCadre_button {
 public:
  TBtn_Affichage_texture(TAjouter_une_texture* dialogue, std::int32_t identifiant, std::int32_t son_help);
  // A rectangle over the control less one pixel, and the selected texture's
  // picture 2 pixels inside, unscaled (its bitmap, made from the JPEG the
  // first time, the JPEG kept).
  void Paint(HDC dc);
  bool Allow_paint() override { return true; }
  void Sous_Paint(HDC dc) override { Paint(dc); }

 private:
  TAjouter_une_texture* dialogue_;
};

class TAjouter_une_texture : public ThelpDialog {
 public:
  TAjouter_une_texture(TWinbase* owner, TCalque* calque, TForme* element, Tforme_dessin* cadre);

  TCalque* calque_actif;
  TForme* forme_text;
  TListBox* list_texture;
  Tcheckbox *Check_texture, *Check_remplissage, *Check_Cadre_arrondis, *Check_Cadre_texturer,
      *Check_grouper_les_elements_ensemble;
  TBtn_Affichage_texture* bouton_affichage_texture;
  Tforme_dessin* rectangle_cadre;
  TNumEdit_plus_moins *une_epaisseur, *num_pourcent_decalage_horizontal, *num_pourcent_decalage_vertical;
  T_deux_couleur_control_texture_bordure *color_une, *color_remplir;  // fill (1006), pen (1007)
  std::vector<std::string> noms;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMnum_edit_change(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMDRAWITEM(TMessage& msg) override;

  void Recalculer();
  void positionner_la_fenetre();

 private:
  void texture_choisie();
  void repeindre();
};

// The frame command: one selected text or group; OK keeps the frame (grouped
// when asked) as one undo step "Insérer un cadre", Cancel removes it.
void Ajouter_un_cadre(TDisque_window& w);
