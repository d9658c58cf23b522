// The style record in the XML listing of a drawing: the bounding rectangle,
// the parameters and one group per effect, written with node's three XML
// operations; the fields and their tags come from the table of fields.
// Colours go through the real overload as their 0x00BBGGRR value, so they
// appear as plain decimal integers (RGB(192, 192, 192) is 12632256).

#include "model/index_color.h"   // T_Col_point_couleur
#include "model/style_champs.h"  // the effect fields' tags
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

// The tags of a block's fields, from the table of fields.
void balises_des_champs(TStream* s, const tforme_color& f, Bloc_de_style bloc) {
  for (const Champ_de_style* c : champs_du_bloc(Format_de_style::xml, bloc)) {
    const std::int64_t v = c->lire(f);
    switch (c->sorte) {
      case Sorte_de_champ::entier: donnee(s, c->xml.balise, std::int32_t(v)); break;
      case Sorte_de_champ::drapeau: booleen(s, c->xml.balise, v); break;
      case Sorte_de_champ::couleur: couleur(s, c->xml.balise, std::uint32_t(v)); break;
      case Sorte_de_champ::texte: break;  // no text field is listed
    }
  }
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
  balises_des_champs(s, *this, Bloc_de_style::tete);
  Out_Xml_close_balise(s, "Parameter");

  const Trec_hachure& h = rec_hachure;
  Out_Xml_open_balise(s, "Hatch");
  booleen(s, "active", h.activer_uno);
  if (h.activer_uno != 0) balises_des_champs(s, *this, Bloc_de_style::hachure);
  Out_Xml_close_balise(s, "Hatch");

  const Trec_degra& d = degrader;
  Out_Xml_open_balise(s, "Gradian");
  donnee(s, "type", d.degrader);
  if (d.degrader != degra_nul) balises_des_champs(s, *this, Bloc_de_style::degrade);
  Out_Xml_close_balise(s, "Gradian");

  const Trec_Ombre& o = rec_ombre;
  Out_Xml_open_balise(s, "Ombre");
  booleen(s, "active", o.activer);
  if (o.activer != 0) balises_des_champs(s, *this, Bloc_de_style::ombre);
  Out_Xml_close_balise(s, "Ombre");

  const Trec_Relief& r = rec_relief;
  Out_Xml_open_balise(s, "Relief");
  booleen(s, "active", r.activer);
  if (r.activer != 0) balises_des_champs(s, *this, Bloc_de_style::relief);
  Out_Xml_close_balise(s, "Relief");

  const TRec_lumiere& l = rec_lumiere;
  Out_Xml_open_balise(s, "Lumiere");
  booleen(s, "active", l.activer);
  if (l.activer != 0) balises_des_champs(s, *this, Bloc_de_style::lumiere);
  Out_Xml_close_balise(s, "Lumiere");

  liste_de_stops(s, "Gradian_list", col_degra.get());
  liste_de_stops(s, "Cocarde_list", cocarde_liste.get());
}
