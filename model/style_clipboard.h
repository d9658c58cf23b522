#pragma once
// The style clipboard of the Edit commands "Copier le style" and "Coller le
// style": the look of one element (colours, pen, line end, markers, laser
// border, effects, stop lists, text attributes) kept in one process-wide
// record and applied to other elements without touching their geometry.
// Pasting also makes the pasted colours, line end and text attributes the
// current drawing attributes.

#include <cstdint>  // int32_t, uint32_t, uint8_t
#include <memory>   // unique_ptr
#include <string>

#include "model/index_color.h"           // T_Col_point_couleur
#include "model/tforme_color_records.h"  // the effect records
#include "model/tool_defaults.h"         // T_forme_cotation

class tforme_color;

// What the clipboard holds. The stop lists are the clipboard's own copies.
struct trec_style {
  // line end
  std::uint8_t pen_terminated_style = 0;
  // fill colours (the colours of brush1, brush2, brush3)
  std::uint32_t couleur_brush1 = 0;
  std::uint32_t couleur_brush2 = 0;
  std::uint32_t couleur_brush3 = 0;
  // pen
  std::uint32_t couleur_pinceau = 0;
  std::int32_t style_line = 0;
  std::int32_t second_Style_line = 0;
  std::int32_t epaisseur = 0;
  std::int32_t epaisseur_went = 0;
  std::int32_t epaisseur_seconde = 0;
  TDM_Tracer mode_tracer = TDM_Ligne;
  // marker
  std::uint32_t couleur_vecteur = 0;
  std::int32_t longeur_vecteur = 0;
  bool Case_afficher_le_vecteur = false;
  std::int32_t Case_fermer_le_triangle = 0;
  std::int32_t switch_marqueur = 0;
  // laser border
  bool avec_bordure = false;
  std::int32_t bordure = 0;
  std::int32_t etape = 0;
  // second pass and rays
  bool avec_deuxieme_passage = false;
  bool extremiter_circulaire = false;
  std::int32_t valeur_numerique_du_dessin_du_rayon = 0;
  std::uint32_t couleur_numerique_du_dessin_des_cercles = 0;
  bool check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel = false;
  bool with_regular_circle_on_the_rozo = false;
  std::int32_t with_circle_who_as_diameter_of = 0;
  bool Dans_ce_cas_afficher_une_division_concentrique = false;
  std::int32_t Number_of_division_concentrique = 0;
  bool scannage_de_la_ligne = false;
  // fill and transparency
  bool avec_remplissage = false;
  std::uint8_t transparent = 0;
  // texture file name, at most 1024 characters
  std::string texture;
  // effect records, whole; their stop-list references are always null here
  Trec_degra degrader;
  Trec_hachure rec_hachure;
  Trec_Ombre rec_ombre;
  TRec_mirroir rec_mirroir;
  Trec_Relief rec_relief;
  TRec_lumiere rec_lumiere;
  Trec_gradian rec_gradian;
  TRec_outline rec_outline;
  TRec_tansfert_Motif_plume rec_motif_plume;
  // text attributes (those of ppr.Rec_text, and the font name of a text)
  std::string nom_fonte;
  std::int32_t taille = 0;
  std::int32_t italique = 0;
  std::int32_t largeur = 0;
  std::int32_t approche = 0;
  std::int32_t filet = 0;
  bool sousligner = false;
  bool barrer = false;
  bool encadrer = false;
  bool descendant = false;
  bool fond_du_cadre = false;
  bool Check_10eme_de_millimetre = false;
  bool Check_arrondi_des_rectarond = false;
  bool Check_ellipse = false;
  bool le_bizeau_des_textes = false;
  bool Transition_vertical_aleatoire = false;
  std::int32_t Couleur_du_cadre = 0;
  std::int32_t int_value_de_debordement = 0;
  std::int32_t int_value_de_transparence = 0;
  std::int32_t selection_fonte = 0;
  // line-text attributes (tforme_ligne)
  std::string ligne_fonte;
  std::int32_t ligne_size = 0;
  bool ligne_bold = false;
  bool ligne_italic = false;
  bool ligne_souslaligne = false;
  bool ligne_stylebarrer = false;
  std::int32_t ligne_rotation = 0;
  bool ligne_une_couleur_par_lettre = false;
  // small label (tforme_little_texte)
  std::int32_t little_size = 0;
  // dimension record (Tforme_dessin)
  T_forme_cotation cotation;

  // Laser border stops: always present, possibly empty.
  std::unique_ptr<T_Col_point_couleur> cocarde_liste = std::make_unique<T_Col_point_couleur>();
  // Copies of the gradient, relief and shadow stops; null when the element
  // copied last had none.
  std::unique_ptr<T_Col_point_couleur> col_degra;
  std::unique_ptr<T_Col_point_couleur> col_relief;
  std::unique_ptr<T_Col_point_couleur> col_ombre;
  // Whether a text line, a small label has been copied since the start.
  bool attributs_ligne_presents = false;
  bool attributs_little_presents = false;
};

// The clipboard.
extern trec_style presse_papier_de_style;
// False until the first copy; the Edit menu offers "Coller le style"
// (command 235) only when it is true.
extern bool style_copier;

// Copies the element's style into the clipboard.
void copier_le_style(tforme_color* element);
// Applies the clipboard to the element and makes its colours, line end and
// text attributes current; the element then recomputes itself. Before any
// copy this applies the zero-filled record.
void coller_le_style(tforme_color* element);

// Empties the clipboard (end of the program): the record is zero again and
// nothing has been copied.
void Liberer_le_presse_papier_de_style();
