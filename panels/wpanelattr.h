#pragma once
// The attribute panel: the style attributes of the element selected last in
// the active layer (stroke widths, transparency, relief, light, shadow,
// gradian, outline, rotation, dimension) shown on sliders and switches of
// panels/wpanelattr_controles.h; a change goes to every selected element of
// the active layer through the drawing window. The sections whose switch is
// off fold away.

#include <cstdint>
#include <string>
#include <vector>

#include "panels/wpanel.h"
#include "panels/wpanelattr_controles.h"

class tforme_color;

class twpanelattr : public twpanel {
 public:
  // The panel (title "Panelattribute" from the main frame), its controls in
  // the order below, the colour keys hidden, laid out.
  twpanelattr(TWinbase* owner, const char* title);
  ~twpanelattr() override;

  // ---- controls, in the design's order (owned by their windows) ----
  twslide* un_slide_epaisseur = nullptr;
  aslide_value* un_slide_value_epaisseur = nullptr;
  aslide_name* un_slide_name_epaisseur = nullptr;
  twslide* un_slide_variable = nullptr;
  aslide_value* un_slide_value_variable = nullptr;
  aslide_name* un_slide_name_variable = nullptr;
  twslide* un_slide_seconde = nullptr;
  aslide_value* un_slide_value_seconde = nullptr;
  aslide_name* un_slide_name_seconde = nullptr;
  twslide* un_slide_transparence = nullptr;
  aslide_value_integer* un_slide_value_transparence = nullptr;
  aslide_name* un_slide_name_transparence = nullptr;
  twtouche_color* une_couleur_de_l_ombre = nullptr;
  twtouche_color* une_couleur_de_l_ombre_depart = nullptr;
  twtouche_color* une_couleur_du_Relief = nullptr;
  twtouche_color* une_couleur_de_la_lumiere = nullptr;
  aslide_delimiteur* un_slide_delimiteur = nullptr;
  twslide_on_off* un_slide_on_ou_off_relief = nullptr;
  aslide_dialogue* un_slide_dialogue_relief = nullptr;
  twslide* un_slide_relief = nullptr;
  aslide_value* un_slide_value_relief = nullptr;
  aslide_name* un_slide_name_relief = nullptr;
  twslide* un_slide_relief_angle = nullptr;
  aslide_value_angle_degre* un_slide_value_relief_angle = nullptr;
  aslide_name* un_slide_name_relief_angle = nullptr;
  twslide* un_slide_relief_light = nullptr;
  aslide_value_pourcent* un_slide_value_relief_light = nullptr;
  aslide_name* un_slide_name_relief_light = nullptr;
  twslide* un_slide_relief_mini = nullptr;
  aslide_value_pourcent* un_slide_value_relief_mini = nullptr;
  aslide_name* un_slide_name_relief_mini = nullptr;
  aslide_delimiteur* un_slide_delimiteur_lumineux = nullptr;
  twslide_on_off* un_slide_on_ou_off_lumineux = nullptr;
  aslide_dialogue* un_slide_dialogue_light = nullptr;
  twslide* un_slide_light = nullptr;
  aslide_value_angle_degre* un_slide_light_value = nullptr;
  aslide_name* un_slide_light_name = nullptr;
  twslide* un_slide_light_border = nullptr;
  aslide_value* un_slide_light_value_border = nullptr;
  aslide_name* un_slide_light_name_border = nullptr;
  twslide_on_off* un_slide_on_ou_off_ombre = nullptr;
  aslide_delimiteur* un_slide_delimiteur_de_l_ombre = nullptr;
  aslide_dialogue* un_slide_dialogue_de_l_ombre = nullptr;
  twslide* un_slide_shadow_length = nullptr;
  aslide_value* un_slide_shadow_length_value = nullptr;
  aslide_name* un_slide_shadow_length_name = nullptr;
  twslide* un_slide_shadow_direction = nullptr;
  aslide_value_angle_degre* un_slide_shadow_direction_value = nullptr;
  aslide_name* un_slide_shadow_direction_name = nullptr;
  twslide* un_slide_shadow_nb_etape = nullptr;
  aslide_value* un_slide_shadow_nb_etape_value = nullptr;
  aslide_name* un_slide_shadow_nb_etape_name = nullptr;
  twslide* un_slide_shadow_offset = nullptr;
  aslide_value* un_slide_shadow_offset_value = nullptr;
  aslide_name* un_slide_shadow_offset_name = nullptr;
  twslide_on_off* un_slide_on_ou_off_gradian = nullptr;
  aslide_delimiteur* un_slide_delimiteur_des_gradians = nullptr;
  aslide_dialogue* un_slide_dialogue_des_gradians = nullptr;
  twslide* un_slide_gradians = nullptr;
  aslide_value* un_slide_gradians_value = nullptr;
  aslide_name* un_slide_gradians_name = nullptr;
  twslide_on_off* un_slide_on_ou_off_outline = nullptr;
  aslide_delimiteur* un_slide_delimiteur_del_outline = nullptr;
  aslide_dialogue* un_slide_dialogue_del_outline = nullptr;
  twslide* un_slide_outline = nullptr;
  aslide_value* un_slide_outline_value = nullptr;
  aslide_name* un_slide_outline_name = nullptr;
  aslide_delimiteur* un_slide_delimiteur_de_la_rotation = nullptr;
  twslide* un_slide_rotation = nullptr;
  aslide_value_angle_degre* un_slide_rotation_value = nullptr;
  aslide_name* un_slide_rotation_name = nullptr;
  twslide_on_off* un_slide_on_ou_off_cotation_bool = nullptr;
  aslide_delimiteur* un_slide_delimiteur_de_cotation = nullptr;
  aslide_dialogue* un_slide_dialogue_de_cotation = nullptr;
  twslide* un_slide_cotation_angle = nullptr;
  aslide_value_angle_degre* un_slide_cotation_value = nullptr;
  aslide_name* un_slide_cotation_name = nullptr;
  twslide* un_slide_cotation_dimension = nullptr;
  aslide_value* un_slide_cotation_dimension_value = nullptr;
  aslide_name* un_slide_cotation_dimension_name = nullptr;
  twslide_on_off* un_slide_on_ou_off_cotation_fermeture = nullptr;
  twslide_on_off* un_slide_on_ou_off_cotation_colorer = nullptr;
  twslide_on_off* un_slide_on_ou_off_cotation_sur_tous_les_segments = nullptr;
  twslide_on_off* un_slide_on_ou_off_cotation_afficher_la_cote = nullptr;
  twslide_on_off* un_slide_on_ou_off_cotation_avec_des_taquets = nullptr;
  aslide_name* un_slide_on_ou_off_cotation_colorer_name = nullptr;
  aslide_name* un_slide_on_ou_off_cotation_fermeture_name = nullptr;
  aslide_name* un_slide_on_ou_off_cotation_sur_tous_les_segments_name = nullptr;
  aslide_name* un_slide_on_ou_off_cotation_afficher_la_cote_name = nullptr;
  aslide_name* un_slide_on_ou_off_cotation_avec_des_taquets_name = nullptr;
  twslide* un_slide_taquet_superieur = nullptr;
  twslide* un_slide_taquet_inferieur = nullptr;
  aslide_value* un_slide_taquet_superieur_afficher_la_valeur_numerique = nullptr;
  aslide_value* un_slide_taquet_inferieur_afficher_la_valeur_numerique = nullptr;
  aslide_name* un_slide_taquet_denomer_sup = nullptr;
  aslide_name* un_slide_taquet_denomer_inf = nullptr;
  twslide_on_off_angulaire* la_pastille_des_cotations_angulaire = nullptr;
  aslide_name* lintituler_de_sa_pastille_des_cotations_angulaire = nullptr;
  aslide_delimiteur* layer_delimiter_option = nullptr;
  twslide_on_off_color* une_pastille_on_ou_off_calque_couleur = nullptr;
  aslide_name* une_pastille_on_ou_off_calque_couleur_intituler = nullptr;
  aslide_dialogue_layer* un_slide_dialogue_des_calque = nullptr;
  twslide_on_off_filiaire* une_pastille_on_ou_off_affichage_filiaire = nullptr;
  aslide_name* une_pastille_on_ou_off_affichage_filiaire_denominated = nullptr;

  std::string GetClassName() override;  // "corvapanelattributs"
  DWORD Getstyle() override;            // child, visible, clipping children, border

  // Sliders and displays, then colour keys, from `f`; then the layout.
  void Update_ses_controles_avec_la_selection(tforme_color* f);
  // The switches from `f`, then WM_SIZE posted to the panel.
  void Positionnement_des_indicateurs(tforme_color* f);
  // The colour keys from `f`; nothing for nil.
  void Affecter_les_couleurs_des_attributs(tforme_color* f);
  // The dimension angle or length slider and display, not applied.
  void set_value_angle_de_cotation(std::int32_t v);
  void set_value_longeur_de_cotation(std::int32_t v);
  // The relief, light or shadow angle slider and its display, not applied
  // (a dialog's dial or animation turned the angle itself).
  void set_value_angle_du_relief(std::int32_t v);
  void set_value_angle_de_la_lumiere(std::int32_t v);
  void set_value_angle_de_l_ombre(std::int32_t v);
  void invalide_tes_controles();

  bool Cache_Paint(HDC dc) override;
  void wmsize(TMessage& msg) override;
  void wmtell_parent_slider_move(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;

  // The context menu's commands 500 to 504 and 506 on the selection of the
  // active layer; true when something changed.
  bool Commande_des_effets(std::int32_t id);
  // Lays the controls out for a client `largeur` pixels wide.
  void Disposer(std::int32_t largeur);

 private:
  void creer_les_controles();
  // One undo step for a change the controls made to the selection; a
  // slider's drag records it once, when the button is released.
  void Enregistrer_le_changement();
  void Appliquer_le_rapport(TMessage& msg);
  bool Glissement_en_cours(std::int32_t id) const;
  std::vector<twslide*> glisseurs_;
  std::int32_t rapports_en_cours_ = 0;  // reports being handled (one may send another)
  bool changement_en_attente_ = false;  // a drag changed the selection
};

// The attribute panel, nil while it does not exist.
twpanelattr* Panneau_des_attributs();

// Twips to tenths of a millimetre, and to millimetres, rounded halves to even.
std::int32_t Dixiemes_de_mm(std::int32_t twips);
std::int32_t Millimetres(std::int32_t twips);
// The transparency display for a slider value in percent: round(v * 255 / 100).
std::int32_t Transparence_affichee(std::int32_t pourcent);
// WM_USER+1015 of the drawing window: while the panel shows and something
// is selected, its switches and controls from the element selected last in
// the active layer.
void Recharger_le_panneau_des_attributs();
// The panel's "one colour per layer" and wireframe switches shown again
// from the drawing's own switches, after another window (the layer
// window) changed them; nothing while the panel does not exist.
void Accorder_les_pastilles_des_calques();
