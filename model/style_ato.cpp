// The style block of the native text format (".ato"): the lines that
// describe an element's style record, in the order the native reader
// expects them. The file is Windows-1252 with CR LF line ends; texts are
// UTF-8 in memory and converted line by line here.
//
// Sections: line helpers; the block; the effect sub-blocks; colour lines.

#include <cstring>  // strnlen
#include <string>

#include "model/index_color.h"        // T_Col_point_couleur
#include "model/style_marqueur.h"     // TStyle_marqueur
#include "model/tforme_color.h"
#include "model/var_nom_qualite.h"    // Tvar_nom_qualite and its kinds
#include "platform/vcl/encoding.h"    // utf8_to_cp1252
#include "shell/table_des_chaines.h"  // Texte_de_la_chaine

namespace {

// ---- line helpers -------------------------------------------------------------------

void ligne(TStream* s, const std::string& text) { write_crlf_line(s, platform::vcl::utf8_to_cp1252(text)); }

std::string num(std::int64_t v) { return std::to_string(v); }
std::string drapeau(std::int64_t v) { return v != 0 ? "1" : "0"; }

// A key of the string table. The reader matches the same table texts; the
// text after the number is what the table holds in every shipped
// language, used when an installation's table lacks the entry.
std::string cle(std::int32_t id, const char* texte) {
  std::string t = Texte_de_la_chaine(id);
  return t.empty() ? std::string(texte) : t;
}

// The key with "=" added unless the text already ends with one.
std::string cle_egal(std::int32_t id, const char* texte) {
  std::string t = cle(id, texte);
  if (t.empty() || t.back() != '=') t += '=';
  return t;
}

std::string canaux(std::uint32_t c) {
  return num(GetRValue(c)) + "," + num(GetGValue(c)) + "," + num(GetBValue(c));
}

// A variable's text, never read past its buffer.
std::string texte_court(const char (&buffer)[TAILLE_TEXTE_VARIABLE]) {
  return std::string(buffer, strnlen(buffer, sizeof buffer));
}

std::string ligne_rgb(std::uint32_t c) { return "RGB=" + canaux(c); }

// "pos=" and the colour line of every non-nil stop.
void stops_pos_couleur(TStream* s, const T_Col_point_couleur* list) {
  if (list == nullptr) return;
  for (std::int32_t i = 0; i < list->Count(); ++i)
    if (const T_index_color* st = list->stop(i)) {
      ligne(s, cle(693, "pos=") + num(st->pos));
      ligne(s, ligne_rgb(st->color));
    }
}

}  // namespace

// ---- the block ----------------------------------------------------------------------------

void tforme_color::Export_ato(TStream* stream, bool& flag, HWND window) { Export_ato_Color(stream); }

void tforme_color::Export_ato_rect(TStream* stream) {
  ligne(stream, cle(662, "rect=") + num(rect.left) + "," + num(rect.top) + "," + num(rect.right) + "," +
                    num(rect.bottom));
}

void tforme_color::Export_ato_Color(TStream* s) {
  bool unused_flag = false;
  Trectangle::Export_ato(s, unused_flag, nullptr);
  ligne(s, "name=\"" + nom_de_la_forme() + "\"");
  ligne(s, "visible=" + drapeau(visible));
  ligne(s, "show rect cadre=" + drapeau(show_rect_cadre));
  ligne(s, "cadre color rect " + ligne_rgb(show_rect_cadre_avec_cette_couleur));
  ligne(s, "line width=" + num(epaisseur));
  if (epaisseur_went != epaisseur) ligne(s, "line went=" + num(epaisseur_went));
  ligne(s, "line second=" + num(epaisseur_seconde));
  ligne(s, "extremite circulum=" + drapeau(extremiter_circulaire));
  ligne(s, "extremite color=" + num(couleur_numerique_du_dessin_des_cercles));
  ligne(s, "extremite ray value=" + num(valeur_numerique_du_dessin_du_rayon));
  ligne(s, "extremite rainbow=" + drapeau(check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel));
  ligne(s, "line over circulum=" + drapeau(with_regular_circle_on_the_rozo));
  ligne(s, "ray circulum=" + num(with_circle_who_as_diameter_of));
  ligne(s, "line concentric circulum=" + drapeau(Dans_ce_cas_afficher_une_division_concentrique));
  ligne(s, "Number_of_division_concentrique=" + num(Number_of_division_concentrique));
  ligne(s, "scannage_de_la_ligne=" + drapeau(scannage_de_la_ligne));
  ligne(s, "second passage=" + drapeau(avec_deuxieme_passage));
  ligne(s, "style line=" + num(style_line));
  ligne(s, "afficher_le_vecteur=" + drapeau(Case_afficher_le_vecteur));
  ligne(s, "longeur_vecteur=" + num(longeur_vecteur));
  ligne(s, "couleur_vecteur=" + num(couleur_vecteur));
  ligne(s, "fermer_le_triangle=" + num(Case_fermer_le_triangle));
  ligne(s, "switch_marqueur=" + num(switch_marqueur));
  if (liste_marqueur) {
    for (std::int32_t i = 0; i < liste_marqueur->count(); ++i) {
      auto* m = dynamic_cast<TStyle_marqueur*>(liste_marqueur->at(i));
      if (m == nullptr) continue;
      ligne(s, "#longeur_vecteur=" + num(m->longeur_vecteur));
      ligne(s, "#couleur_vecteur=" + num(m->couleur_vecteur));
      ligne(s, "#fermer_le_triangle=" + num(m->Case_fermer_le_triangle));
      ligne(s, "#switch_marqueur=" + num(m->switch_marqueur));
    }
  }
  ligne(s, "second style line=" + num(second_Style_line));
  ligne(s, "transparence des corps=" + drapeau(transparence_des_corps));
  ligne(s, "line cap=" + num(pen_terminated_style));
  ligne(s, "line color " + ligne_rgb(couleur_pinceau));
  ligne(s, "fill color " + ligne_rgb(brush1.lbColor));
  ligne(s, "mirror color " + ligne_rgb(brush2.lbColor));
  ligne(s, "passage color " + ligne_rgb(brush3.lbColor));
  ligne(s, "transparency=" + num(transparent));
  ligne(s, "line transparency=" + num(transparence_ligne));

  const Trec_hachure& h = rec_hachure;
  if (h.activer_uno != 0) {
    ligne(s, "Hatching on {");
    ligne(s, "espacement=" + num(h.espacement));
    ligne(s, "width one=" + num(h.num_width_une));
    ligne(s, "width dos=" + num(h.num_width_dos));
    if (h.activer_dos != 0) ligne(s, "double");
    if (h.bool_tiretet != 0) ligne(s, "dashed");
    ligne(s, ligne_rgb(h.color_hach_uno));
    ligne(s, ligne_rgb(h.color_hach_dos));
    ligne(s, "first angle=" + num(h.angle_uno));
    ligne(s, "second angle=" + num(h.angle_dos));
    ligne(s, "}");
  } else {
    ligne(s, "Hatching off");
  }

  Export_ato_degrader(s);
  Export_ato_relief(s);
  Export_ato_rayon(s);
  Export_ato_projection(s);
  Export_ato_ombre(s);
  Export_ato_mirroir(s);
  Export_ato_lumiere(s);
  Export_ato_border(s);
  Export_ato_cocarde(s);
  Export_ato_texture(s);
  Export_ato_variable(s);
  Export_ato_line_gradiant(s);
  Export_ato_Style_ligne(s);
}

// ---- the effect sub-blocks ---------------------------------------------------------------

void tforme_color::Export_ato_degrader(TStream* s) {
  static const char* const kinds[] = {"none", "parallele", "two_plot", "circle", "square", "circle_strobo",
                                      "square_strobo"};
  const Trec_degra& d = degrader;
  if (d.degrader == degra_nul) {
    ligne(s, "gradiant type=none");
    return;
  }
  // A kind outside the enumeration (a damaged file read back) is written
  // as its number so that nothing past the table is read.
  const unsigned k = d.degrader;
  ligne(s, "gradiant type=" + (k < 7 ? std::string(kinds[k]) : num(k)));
  // Long stop lists are not written into the gradient block (the design's
  // limit); the ray block below writes them all.
  if (col_degra && col_degra->Count() < 100) {
    for (std::int32_t i = 0; i < col_degra->Count(); ++i)
      if (const T_index_color* st = col_degra->stop(i)) {
        ligne(s, cle(693, "pos=") + num(st->pos));
        ligne(s, "trans=" + num(st->transparent));
        ligne(s, ligne_rgb(st->color));
      }
  }
  ligne(s, "gradiant step=" + num(d.pas));
  ligne(s, "gradiant angle=" + num(d.angle));
  ligne(s, "gradiant xcenter=" + num(d.centrex));
  ligne(s, "gradiant ycenter=" + num(d.centrey));
  ligne(s, "x1=" + num(d.x1));
  ligne(s, "y1=" + num(d.y1));
  ligne(s, "x2=" + num(d.x2));
  ligne(s, "y2=" + num(d.y2));
  ligne(s, d.check_hls ? "gradiant hls" : "gradiant rgb");
  ligne(s, "gradiant exp=" + drapeau(d.check_exp));
  ligne(s, "path gradual=" + drapeau(d.bool_sur_les_chemins));
  ligne(s, "twice frame=" + drapeau(d.bool_doubler_la_trame));
  ligne(s, "}");
}

void tforme_color::Export_ato_relief(TStream* s) {
  const Trec_Relief& r = rec_relief;
  if (r.activer == 0) {
    ligne(s, "Relief off");
    return;
  }
  ligne(s, "Relief on {");
  ligne(s, cle_egal(700, "Length=") + num(r.longeur));
  ligne(s, cle_egal(705, "Light=") + num(r.lumiere));
  ligne(s, cle_egal(706, "Minimum=") + num(r.minimum));
  ligne(s, cle(707, "Relief color") + " " + ligne_rgb(r.color));
  ligne(s, cle_egal(663, "angle=") + num(r.angle));
  ligne(s, cle_egal(1473, "Relief multiple=") + drapeau(r.check_multiple_color_relief));
  if (r.check_multiple_color_relief != 0) stops_pos_couleur(s, r.col_relief);
  ligne(s, cle_egal(1089, "Line de fuite=") + drapeau(r.check_ligne_de_fuite));
  ligne(s, cle_egal(1093, "Fuite transparence=") + drapeau(r.check_transparence_du_chemin));
  ligne(s, cle_egal(1090, "Width line=") + num(r.width_ligne_de_fuite));
  ligne(s, cle_egal(1091, "Check hls=") + drapeau(r.Check_relief_HLS));
  ligne(s, cle_egal(1092, "Check Exp=") + drapeau(r.Check_relief_Exp));
  ligne(s, "Relief Smooth=" + drapeau(r.check_Smoothing));
  ligne(s, cle_egal(2427, "Relief_qui_sestompe") + drapeau(r.check_qui_sestompe));
  ligne(s, cle_egal(2428, "relief_decalage_lumiere") + num(r.decalage_lumiere));
  ligne(s, cle_egal(1083, "Transition=") + drapeau(r.Check_transition_du_chemin));
  ligne(s, cle_egal(1084, "Ondulate=") + drapeau(r.relief_ondulatoire));
  ligne(s, cle_egal(1085, "Symetric=") + drapeau(r.relief_symetrique));
  ligne(s, cle_egal(1086, "Simple deep=") + drapeau(r.relief_simple_profondeur));
  ligne(s, cle_egal(1006, "Roue de paon") + drapeau(r.relief_Roue_de_paon));
  ligne(s, cle_egal(1007, "Roue de paon bordure") + drapeau(r.relief_Roue_de_paon_bordure));
  ligne(s, cle_egal(1008, "Roue de paon reliée") + drapeau(r.relief_Roue_de_paon_relier));
  ligne(s, cle_egal(1087, "Ray sinusoidal=") + drapeau(r.relief_Ray_sinusoidal));
  ligne(s, cle_egal(1088, "Number spire=") + num(r.edit_nombre_boucle));
  ligne(s, "}");
}

void tforme_color::Export_ato_rayon(TStream* s) {
  const TRec_Rayon& r = rec_rayon;
  if (r.activer == 0) {
    ligne(s, "Ray off");
    return;
  }
  ligne(s, "Ray on {");
  ligne(s, "Angle=" + num(r.rayon_direction));
  ligne(s, "Length=" + num(r.rayon_longeur));
  ligne(s, "Number of element=" + num(r.rayon_nombre_d_element));
  ligne(s, "Ray transitions=" + drapeau(r.rayon_check_couleurs_transitions));
  ligne(s, "Ray by segment=" + drapeau(r.rayon_check_par_segment));
  ligne(s, "Ray hls=" + drapeau(r.rayon_check_hls));
  ligne(s, "Ray exp=" + drapeau(r.rayon_check_exp));
  stops_pos_couleur(s, col_degra.get());
  ligne(s, "}");
}

void tforme_color::Export_ato_projection(TStream* s) {
  const Trec_point_de_fuite& p = rec_point_de_fuite;
  if (p.activer == 0) {
    ligne(s, "Projection off");
    return;
  }
  ligne(s, "Projection on {");
  ligne(s, "Angle=" + num(p.vers_point_de_fuite));
  ligne(s, "Length=" + num(p.distance_du_centre_au_point_de_fuite));
  ligne(s, "Enable_conic=" + drapeau(p.enable_tronc_de_cone));
  ligne(s, "Enable_conic_connect=" + drapeau(p.enable_tronc_de_cone_relier));
  ligne(s, "Effet_teepee=" + drapeau(p.enable_effet_teepee));
  ligne(s, "Strong_conic=" + num(p.distance_de_projection_de_l_arrondit));
  ligne(s, "Arc_en_ciel=" + drapeau(p.methode_arc_en_ciel));
  ligne(s, "Gradians_gray=" + drapeau(p.methode_gradians_gris));
  ligne(s, "Middle intensity=" + drapeau(p.methode_faire_varier_l_intensite_au_millieu));
  ligne(s, "More clear=" + drapeau(p.methode_faire_varier_l_intensite_au_millieu_plus_clair));
  ligne(s, "Border inverted=" + drapeau(p.methode_inverse_le_border));
  ligne(s, "Polygon closed=" + drapeau(p.bool_close_fermeture_polygone));
  ligne(s, "}");
}

void tforme_color::Export_ato_ombre(TStream* s) {
  const Trec_Ombre& o = rec_ombre;
  if (o.activer == 0) {
    ligne(s, "Shadow off");
    return;
  }
  ligne(s, "Shadow on {");
  if (o.sinus != 0) ligne(s, "Sinusoide on");
  ligne(s, "Length=" + num(o.longeur));
  ligne(s, "Strong=" + num(o.epaisseur_ombre));
  ligne(s, "Offset=" + num(o.decalage));
  ligne(s, "Number Step=" + num(o.nbetape));
  ligne(s, "Front color " + ligne_rgb(o.color_devant));
  ligne(s, "End color " + ligne_rgb(o.color_fond));
  ligne(s, cle_egal(1741, "Ombre multiple") + drapeau(o.Check_color_multiple));
  if (o.Check_color_multiple != 0) stops_pos_couleur(s, o.col_ombre);
  ligne(s, o.Check_HLS != 0 ? "shadow hls" : "shadow rgb");
  ligne(s, "shadow exp=" + drapeau(o.Check_Exp));
  ligne(s, "shadow transparency=" + drapeau(o.Check_transparence));
  ligne(s, "shadow percent=" + num(o.Valeur_Transparence));
  ligne(s, "shadow variable=" + drapeau(o.Check_Variable));
  ligne(s, "Angle=" + num(o.angle));
  ligne(s, "}");
}

void tforme_color::Export_ato_mirroir(TStream* s) {
  const TRec_mirroir& m = rec_mirroir;
  if (m.activer == 0) {
    ligne(s, "Mirror off");
    return;
  }
  ligne(s, "Mirror on {");
  ligne(s, "Offset=" + num(m.mirroir_decalage));
  ligne(s, "Trans=" + num(m.mirroir_transparence));
  ligne(s, "United=" + drapeau(m.bool_couleur_unis));
  ligne(s, "Graduate=" + drapeau(m.bool_couleur_graduelle));
  ligne(s, "}");
}

void tforme_color::Export_ato_lumiere(TStream* s) {
  const TRec_lumiere& l = rec_lumiere;
  if (l.activer == 0) {
    ligne(s, "Light off");
    return;
  }
  ligne(s, "Light on {");
  if (l.binaire != 0)
    ligne(s, "Binary");
  else if (l.paralelle != 0)
    ligne(s, "Paralelle");
  else if (l.oblique != 0)
    ligne(s, "Oblique");
  else
    ligne(s, "other");
  ligne(s, "Lenght=" + num(l.longeur));
  ligne(s, l.rectangulaire != 0 ? "With Rectangle" : "With circle");
  ligne(s, "Light color " + ligne_rgb(l.Color));
  ligne(s, "Angle=" + num(l.angle));
  ligne(s, "}");
}

void tforme_color::Export_ato_border(TStream* s) {
  const TRec_outline& o = rec_outline;
  if (o.activer == 0) {
    ligne(s, "Border off");
    return;
  }
  ligne(s, "Border on {");
  ligne(s, "border_outline=" + num(o.border_outline_size));
  ligne(s, "border_outline_with_hls_color=" + drapeau(o.border_outline_with_hls_color));
  ligne(s, "border_outline_lighty=" + drapeau(o.border_outline_lighty));
  ligne(s, "outline_border_relier=" + drapeau(o.outline_border_relier));
  ligne(s, "border_outline_show_the_way_as_a_light=" + drapeau(o.border_outline_show_the_way_as_a_light));
  ligne(s, "border_outline_progress_outside=" + drapeau(o.border_outline_progress_outside));
  ligne(s, "border_outline_repartition_hls=" + drapeau(o.border_outline_repartition_hls));
  ligne(s, "border_outline_sinusoidale=" + num(o.border_outline_sinusoidale));
  ligne(s, "}");
}

void tforme_color::Export_ato_cocarde(TStream* s) {
  ligne(s, cle_egal(668, "laser=") + drapeau(avec_bordure));
  ligne(s, cle_egal(670, "size laser=") + num(bordure));
  ligne(s, cle_egal(671, "step laser=") + num(etape));
  ligne(s, cle(672, "color laser ") + ligne_rgb(border_color));
  if (!cocarde_liste) return;
  for (std::int32_t i = 0; i < cocarde_liste->Count(); ++i)
    if (const T_index_color* st = cocarde_liste->stop(i)) {
      ligne(s, cle_egal(603, "Laser step=") + num(st->pos));
      ligne(s, "Laser transparency=" + num(st->transparent));
      ligne(s, cle_egal(604, "Laser color=") + canaux(st->color));
    }
}

void tforme_color::Export_ato_texture(TStream* s) {
  const std::string t = cle(470, "texture");
  ligne(s, t + "=" + texture);
  ligne(s, "xoffset_" + t + "=" + num(texture_offset.x));
  ligne(s, "yoffset_" + t + "=" + num(texture_offset.y));
  ligne(s, "xscale_" + t + "=" + num(texture_scale.x));
  ligne(s, "yscale_" + t + "=" + num(texture_scale.y));
}

void tforme_color::Export_ato_variable(TStream* s) {
  if (!ses_variables || ses_variables->count() < 1) return;
  ligne(s, "Variables {");
  for (std::int32_t i = 0; i < ses_variables->count(); ++i) {
    // Only variables have the four fields; any other node in the list
    // (never put there by the program) has nothing to write.
    auto* v = dynamic_cast<Tvar_nom_qualite*>(ses_variables->at(i));
    if (v == nullptr) continue;
    if (dynamic_cast<Tvar_nom_qualite_numeric*>(v) != nullptr)
      ligne(s, "Type=numeric");
    else if (dynamic_cast<Tvar_nom_qualite_unedate*>(v) != nullptr)
      ligne(s, "Type=date");
    else
      ligne(s, "Type=libeler");
    ligne(s, "Name=" + texte_court(v->nom));
    ligne(s, "Data=" + texte_court(v->qualite));
    ligne(s, "Color=" + num(v->couleur));
    ligne(s, "Texture=" + texte_court(v->nom_de_la_texture));
  }
  ligne(s, "}");
}

void tforme_color::Export_ato_line_gradiant(TStream* s) {
  const Trec_gradian& g = rec_gradian;
  if (g.activer == 0) return;
  ligne(s, "Line Gradian on {");
  ligne(s, "Stroke weight=" + num(epaisseur));
  ligne(s, "Stroke fine=" + drapeau(g.gradian_avec_finesse));
  ligne(s, "Stroke hls=" + drapeau(g.gradian_tls));
  ligne(s, "Stroke exp=" + drapeau(g.gradian_exp));
  if (col_degra && col_degra->Count() < 100) stops_pos_couleur(s, col_degra.get());
  ligne(s, "}");
}

void tforme_color::Export_ato_Style_ligne(TStream* s) {
  const TRec_tansfert_Motif_plume& m = rec_motif_plume;
  if (!m.activer) return;
  ligne(s, "Style ligne on {");
  ligne(s, "Size_1=" + num(m.Size_1));
  ligne(s, "Size_2=" + num(m.Size_2));
  ligne(s, "Size_3=" + num(m.Size_3));
  ligne(s, "Size_4=" + num(m.Size_4));
  ligne(s, "Trans_1=" + num(m.Transparent_1));
  ligne(s, "Trans_2=" + num(m.Transparent_2));
  ligne(s, "Trans_3=" + num(m.Transparent_3));
  ligne(s, "Trans_4=" + num(m.Transparent_4));
  for (int i = 0; i < 4; ++i) ligne(s, "Color_" + num(i + 1) + "=" + num(m.Color_Motifs_des_plumes[i]));
  ligne(s, "}");
}

// ---- colour lines -------------------------------------------------------------------------

void tforme_color::Export_rgb_ato(TStream* stream, std::uint32_t colour) { ligne(stream, ligne_rgb(colour)); }

void tforme_color::Export_Ato_rgb(TStream* stream, std::uint32_t colour, const std::string& key) {
  ligne(stream, (key.empty() ? std::string("RGB=") : key) + canaux(colour));
}

void tforme_color::Export_Ato_rgb_named(TStream* stream, std::uint32_t colour, const std::string& key) {
  Export_Ato_rgb(stream, colour, key);
}

void tforme_color::Export_rgb_ato_pencil(TStream* stream, std::uint32_t colour) {
  ligne(stream, "pencil=" + canaux(colour));
}
