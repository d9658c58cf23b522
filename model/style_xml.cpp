// The style record in the XML listing of a drawing: the bounding rectangle
// and one group per effect, written with node's three XML operations.
// Colours go through the real overload as their 0x00BBGGRR value, so they
// appear as plain decimal integers (RGB(192, 192, 192) is 12632256).

#include "model/index_color.h"  // T_Col_point_couleur
#include "model/tforme_color.h"

namespace {

void donnee(TStream* s, const char* tag, std::int32_t v) { node::Out_Xml_data(s, tag, v); }
void booleen(TStream* s, const char* tag, std::int64_t v) { node::Out_Xml_data(s, tag, v != 0); }
void couleur(TStream* s, const char* tag, std::uint32_t c) { node::Out_Xml_data(s, tag, static_cast<long double>(c)); }

// "index" and "color" of every non-nil stop, inside the group tag; no tag
// at all for a missing or empty list.
void liste_de_stops(TStream* s, const char* group, const T_Col_point_couleur* list) {
  if (list == nullptr || list->Count() == 0) return;
  node::Out_Xml_open_balise(s, group);
  for (std::int32_t i = 0; i < list->Count(); ++i)
    if (const T_index_color* st = list->stop(i)) {
      donnee(s, "index", st->pos);
      couleur(s, "color", st->color);
    }
  node::Out_Xml_close_balise(s, group);
}

}  // namespace

void tforme_color::Out_Xml_Rectangle(TStream* s) {
  Out_Xml_open_balise(s, "Rectangle");
  donnee(s, "left", rect.left);
  donnee(s, "top", rect.top);
  donnee(s, "right", rect.right);
  donnee(s, "bottom", rect.bottom);
  Out_Xml_close_balise(s, "Rectangle");
}

void tforme_color::Out_xml(TStream* s) {
  Out_Xml_Rectangle(s);

  Out_Xml_open_balise(s, "Parameter");
  couleur(s, "Brush_color", brush1.lbColor);
  couleur(s, "Pencil_color", couleur_pinceau);
  donnee(s, "Line_style", style_line);
  donnee(s, "Stroke_width", epaisseur);
  donnee(s, "Mode_rop", rop2);
  donnee(s, "PolyFillMode", remplissage);
  donnee(s, "Transparent", transparent);
  donnee(s, "Masque", fond);
  booleen(s, "With_border", avec_bordure);
  donnee(s, "Width_border", bordure);
  donnee(s, "Step_border", etape);
  couleur(s, "Border_color", border_color);
  donnee(s, "Effet_line", mode_tracer);
  Out_Xml_close_balise(s, "Parameter");

  const Trec_hachure& h = rec_hachure;
  Out_Xml_open_balise(s, "Hatch");
  booleen(s, "active", h.activer_uno);
  if (h.activer_uno != 0) {
    booleen(s, "second", h.activer_dos);
    donnee(s, "interspace", h.espacement);
    booleen(s, "dash", h.bool_tiretet);
    couleur(s, "first_color", h.color_hach_uno);
    couleur(s, "second_color", h.color_hach_dos);
    donnee(s, "first_angle", h.angle_uno);
    donnee(s, "second_angle", h.angle_dos);
  }
  Out_Xml_close_balise(s, "Hatch");

  const Trec_degra& d = degrader;
  Out_Xml_open_balise(s, "Gradian");
  donnee(s, "type", d.degrader);
  if (d.degrader != degra_nul) {
    donnee(s, "step", d.pas);
    donnee(s, "varying", d.pas_variable);
    donnee(s, "angle", d.angle);
    donnee(s, "xcenter", d.centrex);
    donnee(s, "ycenter", d.centrey);
    booleen(s, "HLS", d.check_hls);
  }
  Out_Xml_close_balise(s, "Gradian");

  const Trec_Ombre& o = rec_ombre;
  Out_Xml_open_balise(s, "Ombre");
  booleen(s, "active", o.activer);
  if (o.activer != 0) {
    booleen(s, "sinus", o.sinus);
    donnee(s, "longeur", o.longeur);
    donnee(s, "epaisseur", o.epaisseur_ombre);
    donnee(s, "decalage", o.decalage);
    couleur(s, "color_devant", o.color_devant);
    couleur(s, "color_fond", o.color_fond);
    donnee(s, "angle", o.angle);
  }
  Out_Xml_close_balise(s, "Ombre");

  const Trec_Relief& r = rec_relief;
  Out_Xml_open_balise(s, "Relief");
  booleen(s, "active", r.activer);
  if (r.activer != 0) {
    donnee(s, "longeur", r.longeur);
    donnee(s, "lumiere", r.lumiere);
    donnee(s, "minimum", r.minimum);
    couleur(s, "color", r.color);
    donnee(s, "angle", r.angle);
    booleen(s, "check_ligne_de_fuite", r.check_ligne_de_fuite);
    booleen(s, "check_transparence_du_chemin", r.check_transparence_du_chemin);
    donnee(s, "width_ligne_de_fuite", r.width_ligne_de_fuite);
    booleen(s, "multiple_color_relief", r.check_multiple_color_relief);
    booleen(s, "check_relief_HLS", r.Check_relief_HLS);
    booleen(s, "check_qui_sestompe", r.check_qui_sestompe);
    booleen(s, "transition_du_chemin", r.Check_transition_du_chemin);
    booleen(s, "ondulatoire", r.relief_ondulatoire);
    booleen(s, "symetrique", r.relief_symetrique);
    booleen(s, "simple_profondeur", r.relief_simple_profondeur);
    booleen(s, "roue_de_paon", r.relief_Roue_de_paon);
    booleen(s, "roue_de_paon_bordure", r.relief_Roue_de_paon_bordure);
    booleen(s, "roue_de_paon_relier", r.relief_Roue_de_paon_relier);
    booleen(s, "ray_sinusoidal", r.relief_Ray_sinusoidal);
    donnee(s, "periodic_number", r.edit_nombre_boucle);
  }
  Out_Xml_close_balise(s, "Relief");

  const TRec_lumiere& l = rec_lumiere;
  Out_Xml_open_balise(s, "Lumiere");
  booleen(s, "active", l.activer);
  if (l.activer != 0) {
    booleen(s, "binaire", l.binaire);
    booleen(s, "paralelle", l.paralelle);
    booleen(s, "oblique", l.oblique);
    donnee(s, "longeur", l.longeur);
    booleen(s, "rectangulaire", l.rectangulaire);
    booleen(s, "circulaire", l.circulaire);
    couleur(s, "color", l.Color);
    donnee(s, "angle", l.angle);
  }
  Out_Xml_close_balise(s, "Lumiere");

  liste_de_stops(s, "Gradian_list", col_degra.get());
  liste_de_stops(s, "Cocarde_list", cocarde_liste.get());
}
