// The property tree of the shape base, the parameters applied from the
// stroke windows, the variation of an effect angle, the cells of the table
// of variables and the origin of a two-node path.
//
// The console finds an entry by its text, so the labels are exact. Groups
// are inserted as the first child of the element's node (the last added
// shows on top); plain entries are appended.

#include <cstring>  // strnlen, strcmp, memcpy

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/table_variables.h"  // couleur_texte_table_variables
#include "foundation/interpolation.h"  // IN_Between
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/unity.h"          // local_TcolorRef_to_text_html
#include "foundation/uregedit.h"       // RegGetPrivateProfileInt
#include "model/line_styles.h"     // couleurs_traits
#include "model/file_names.h"          // T_Un_nom
#include "model/font_ob2.h"            // elementlist
#include "model/index_color.h"         // T_Col_point_couleur, T_index_color
#include "model/points.h"              // TDPoint
#include "model/style_champs.h"        // the effect fields' labels
#include "model/tforme_textes.h"       // tforme_ligne
#include "model/var_nom_qualite.h"     // Tvar_nom_qualite
#include "model/wformes.h"
#include "platform/vcl/sysutils.h"     // FloatToStrF, ExtractFileName

namespace {

std::string entier(std::int64_t v) { return std::to_string(v); }
// Yes-or-no entries share this form, the label followed by 1 or 0. Changing the separator would
// change the text by which the console finds them.
std::string booleen(const std::string& label, bool v) { return label + " : " + (v ? "1" : "0"); }

std::string hexa(std::uint32_t c) {
  // The buffer starts filled with zeros, so it reads as an empty string if nothing is written into
  // it.
  char buffer[16] = {};
  local_TcolorRef_to_text_html(c, buffer, false, false);
  return buffer;
}

// The laser colour presets 1..20: (first colour, second colour).
constexpr std::uint32_t kLasers[20][2] = {
    {0xFF0000, 0xFFFFFF}, {0x0000FF, 0xFFFFFF}, {0x00FF00, 0xFFFFFF}, {0xFFFF00, 0xFFFFFF}, {0x000000, 0xFFFFFF},
    {0xFF0000, 0x00FFFF}, {0x000000, 0x00FFFF}, {0x000080, 0x00FFFF}, {0x099CFB, 0x00FFFF}, {0x6075F9, 0xFFFFFF},
    {0xFF0000, 0x000000}, {0x0000FF, 0x000000}, {0x00FF00, 0x000000}, {0xFFFF00, 0x000000}, {0xFF0000, 0x000000},
    {0x6075F9, 0xFF0000}, {0xFFFFFF, 0x000000}, {0xFF0000, 0xFFFFFF}, {0x0000FF, 0xFFFFFF}, {0x00FF00, 0xFFFFFF}};

}  // namespace

// The stroke-width preset "Choisir une épaisseur de trait" (0..5).
std::uint8_t choix_epaisseur_de_trait = 0;

void lire_choix_epaisseur_de_trait() {
  // The preset is 0 when the setting is absent. The value is narrowed to eight bits and not
  // checked here; largeurs, in Appliquer_un_parametre, ignores an index beyond its tables.
  choix_epaisseur_de_trait =
      std::uint8_t(RegGetPrivateProfileInt("Zizire N°15", "Choisir une épaisseur de trait", 0));
}

std::string mm_data(std::int32_t length) {
  // Twips to millimetres by way of inches: 1440 twips make 25.4 mm, shown with two decimals.
  return FloatToStrF(static_cast<long double>(length) / 1440.0L * 25.4L, ffFixed, 6, 2);
}

std::string cm_data(std::int32_t length) {
  // Rounded to whole centimetres: 1440 twips are 2.54 cm and give 3.
  return entier(pas_round(static_cast<long double>(length) / 1440.0L * 25.4L / 10.0L));
}

// No conversion takes place: the number stays in twips, and the caller adds the unit to the text.
std::string mm_data_integer(std::int32_t length) { return entier(length); }

// ---- tree

void TForme::Tree_enum_add_rect(node_tree_objet* tree, node_tree::entry parent, const std::string& label,
                                bool with_name) {
  if (!tree) return;
  try {
    if (with_name)
      tree->AddChildObject(parent, "Nom=\"" + std::string(name, strnlen(name, TAILLE_NOM_FORME)) + "\"", this);
    const TRect& r = rect;
    tree->AddChildObject(parent,
                         label + " (" + mm_data(r.left) + "," + mm_data(r.top) + "," + mm_data(r.right) + "," +
                             mm_data(r.bottom) + ") mm",
                         this);
    // Width and height are rounded from the exact difference, not from the rounded edges. With
    // left 300 and right 840 twips both edges show 1, yet the width of 540 twips also shows 1.
    tree->AddChildObject(parent,
                         "Position (" + cm_data(r.left) + ";" + cm_data(r.top) + ";" + cm_data(r.right) + ";" +
                             cm_data(r.bottom) + ") cm soit " + cm_data(r.right - r.left) + " x " +
                             cm_data(r.bottom - r.top) + " cm",
                         this);
    tree->AddChildObject(parent,
                         "Rectangle Entier=" + mm_data_integer(r.left) + "," + mm_data_integer(r.top) + "," +
                             mm_data_integer(r.right) + "," + mm_data_integer(r.bottom) + " twips",
                         this);
  } catch (...) {
    // The entries already added stay.
    Signaler_l_echec("Arbre de l'élément « " + std::string(name, strnlen(name, TAILLE_NOM_FORME)) + " »");
  }
}

void TForme::Tree_enum(HDC dc, node_tree* arbre, node_tree::entry parent, bool detail, std::int32_t count, bool flag,
                       std::int32_t number) {
  // The cast also covers a null pointer: without a tree that can hold objects, nothing is listed.
  auto* tree = dynamic_cast<node_tree_objet*>(arbre);
  if (!tree) return;
  Tree_enum_add_rect(tree, parent, "Rectangle=", true);
  if (detail) {
    auto plain = [&](const std::string& t) { tree->AddChildObject(parent, t, this); };
    plain(booleen("Afficher rectangle d'encadrement", show_rect_cadre));
    plain("Épaisseur : " + entier(epaisseur) + " Twips");
    plain("Épaisseur Variable : " + entier(epaisseur_went) + " Twips");
    plain(booleen("Cocarde", avec_bordure));
    plain("Epaisseur de Bordure : " + entier(bordure));
    plain("Nombre d'étape de la bordure : " + entier(etape));
    if (fond == 4) plain("Masque");
    static const char* const kStyles[] = {"Filet plein", "Filet avec des tirets", "Filet en pointillé",
                                          "Axe de symétrie", "Double point tiretet"};
    // A style outside 0 to 4 gives an entry with empty text, which avoids reading beyond the
    // table.
    plain(style_line >= 0 && style_line <= 4 ? kStyles[style_line] : "");
    plain("Couleur contour");
    plain("Hexafillcolor=$" + hexa(brush1.lbColor));
    plain("Hexapencilcolor=$" + hexa(couleur_pinceau));
    plain("Couleur remplissage");
    plain("Couleur cocarde");
    plain("Couleur du cadre");
    plain("Raster=" + entier(rop2));
    // The 0 to 255 value is shown as a truncated percentage: 128 gives 50 and 255 gives 100.
    plain("Transparence: " + entier(transparent * 100 / 255) + " %");
  }
  tree_des_effets(tree, parent);
  if (deforme->count() > 0) deforme->Tree_enum(tree, parent);
  if (cocarde_liste) {
    // Entries in this group carry the colour stop itself as their object, whereas the group node
    // carries the element.
    node_tree::entry g = tree->AddChildObjectFirst(parent, "Couleur de la cocarde", this);
    for (std::int32_t i = 0; i < cocarde_liste->Count(); ++i)
      tree->AddChildObject(g, "Couleur de la cocarde", cocarde_liste->stop(i));
  }
  if (count != 0) tree->AddChildObject(parent, "Nombre d'éléments=" + entier(count), this);
  if (!texture.empty()) tree->AddChildObject(parent, "Texture=" + ExtractFileName(texture), this);
  if (ses_variables && ses_variables->count() > 0) ses_variables->Tree_enum(dc, tree, parent, true, 1, flag, number);
}

void TForme::tree_des_effets(node_tree_objet* tree, node_tree::entry parent) {
  // g is shared by the small functions below: groupe creates a node and stores it in g, then e, b
  // and champs append to it. Each block must call groupe before the others, or its entries would
  // land under the previous group.
  node_tree::entry g = nullptr;
  auto groupe = [&](const std::string& t) { g = tree->AddChildObjectFirst(parent, t, this); };
  auto e = [&](const std::string& t) { tree->AddChildObject(g, t, this); };
  auto b = [&](const std::string& t, bool v) { e(booleen(t, v)); };
  // The entries of a block's fields, from the table of fields.
  auto champs = [&](Bloc_de_style bloc) {
    // The table of fields decides what is listed, in which order and in which form, so a field
    // gains or loses its entry there and not here. Each value is read as an integer and the form
    // chooses how it is written.
    for (const Champ_de_style* c : champs_du_bloc(Format_de_style::arbre, bloc)) {
      const std::int64_t v = c->lire(*this);
      const std::string libelle = c->arbre.libelle;
      switch (c->arbre.forme) {
        case Forme_arbre::booleen: b(libelle, v != 0); break;
        case Forme_arbre::valeur: e(libelle + entier(v) + c->arbre.suffixe); break;
        case Forme_arbre::dixiemes_de_mm:
          // Twips become tenths of a millimetre, rounded: 1440 gives 254.
          e(libelle + entier(pas_round(static_cast<long double>(v) * 254.0L / 1440.0L)) + c->arbre.suffixe);
          break;
        case Forme_arbre::libelle: e(libelle); break;
        // This form shows the bare label and only when the value is nonzero, so a missing entry
        // means the option is off. The form above it shows the label whatever the value.
        case Forme_arbre::libelle_si:
          if (v != 0) e(libelle);
          break;
        case Forme_arbre::aucune: break;
      }
    }
  };

  // Each group goes in as first child, so the display order is the reverse of the order of these
  // blocks: the outline group ends above the others and the gradient group below them.
  if (degrader.degrader != degra_nul) {
    groupe("Dégradé");
    switch (degrader.degrader) {
      case degra_parallele: e("Dégradé parallèle"); break;
      case degra_deux_point: e("Dégradé avec deux points"); break;
      case degra_circulaire: e("Dégradé circulaire"); break;
      case degra_carre: e("Dégradé carré"); break;
      default: break;
    }
    if (degrader.degrader == degra_deux_point) {
      auto cm = [](std::int32_t v) {
        return FloatToStrF(static_cast<long double>(v) * 254.0L / 1440.0L / 100.0L, ffFixed, 15, 2) + " Cm";
      };
      tree->AddChild(g, "X1=" + cm(degrader.x1));
      tree->AddChild(g, "Y1=" + cm(degrader.y1));
      tree->AddChild(g, "X2=" + cm(degrader.x2));
      tree->AddChild(g, "Y2=" + cm(degrader.y2));
    }
    // A list of more than 20 stops is left out entirely, not cut at 20. The entries that are shown
    // carry the stop as their object.
    if (col_degra && col_degra->Count() <= 20)
      for (std::int32_t i = 0; i < col_degra->Count(); ++i)
        if (T_index_color* s = col_degra->stop(i))
          tree->AddChildObject(g,
                               "Couleur dégradé Transparence=" + entier(s->transparent * 100 / 255) +
                                   "% Positions=" + entier(s->pos),
                               s);
  }
  if (rec_relief.activer) {
    const Trec_Relief& r = rec_relief;
    groupe("Relief");
    b("Relief", true);
    champs(Bloc_de_style::relief);
    if (r.col_relief)
      for (std::int32_t i = 0; i < r.col_relief->Count(); ++i)
        if (T_index_color* s = r.col_relief->stop(i))
          tree->AddChildObject(g, "Couleur de perpectives " + entier(s->pos), s);
  }
  if (rec_rayon.activer) {
    groupe("Rayon");
    b("Rayon", true);
    champs(Bloc_de_style::rayon);
  }
  if (rec_ombre.activer) {
    const Trec_Ombre& o = rec_ombre;
    groupe("Ombre");
    b("Ombre", true);
    champs(Bloc_de_style::ombre);
    if (o.col_ombre)
      for (std::int32_t i = 0; i < o.col_ombre->Count(); ++i)
        if (T_index_color* s = o.col_ombre->stop(i)) tree->AddChildObject(g, "Couleur des ombres " + entier(s->pos), s);
  }
  if (rec_lumiere.activer) {
    groupe("Lumière");
    b("Lumière", true);
    champs(Bloc_de_style::lumiere);
  }
  if (rec_gradian.activer) {
    groupe("Gradian border");
    b("Gradian border", true);
    champs(Bloc_de_style::gradian);
  }
  if (rec_outline.activer) {
    groupe("Contour");
    b("Contour", true);
    champs(Bloc_de_style::contour);
  }
}

// ---- parameters

void TForme::Appliquer_un_parametre(TChoose_param kind, std::int32_t a, std::int32_t b) {
  // The (first, second) widths of the stroke-width preset; false: unchanged.
  auto largeurs = [](bool trait, std::int32_t& w1, std::int32_t& w2) {
    static constexpr std::int32_t kTrait[5][2] = {{60, 240}, {120, 360}, {180, 480}, {30, 120}, {320, 640}};
    static constexpr std::int32_t kEpaisseur[6][2] = {{60, 240}, {180, 360}, {240, 480}, {60, 80}, {240, 640}, {80, 500}};
    // The row comes from the stored preset, not from the parameters a and b. Row 5 exists only in
    // the second table, so with preset 5 a Tchoose_trait call leaves the widths unchanged. In both
    // tables the second width is larger than the first.
    const std::int32_t n = choix_epaisseur_de_trait;
    if (trait && n < 5) {
      w1 = kTrait[n][0], w2 = kTrait[n][1];
      return true;
    }
    if (!trait && n < 6) {
      w1 = kEpaisseur[n][0], w2 = kEpaisseur[n][1];
      return true;
    }
    return false;
  };
  auto deux_arrets = [this](std::uint32_t c1, std::uint32_t c2) {
    // The list is emptied and reused when it exists. The two colours then span the whole scale,
    // from 0 to 1000.
    if (!cocarde_liste)
      cocarde_liste = std::make_unique<T_Col_point_couleur>();
    else
      cocarde_liste->Freeall();
    cocarde_liste->insert(new T_index_color(0, c1, true));
    cocarde_liste->insert(new T_index_color(1000, c2, true));
  };
  switch (kind) {
    case Tchoose_size_of_laser:
      epaisseur = 0;
      // a is in tenths of a millimetre and bordure in twips: 254 gives 1440. The calculation in
      // long double keeps a large a from overflowing in the product.
      bordure = std::int32_t(pas_round(static_cast<long double>(a) * 1440.0L / 254.0L));
      break;
    case Tchoose_step_number_of_laser: etape = a; break;
    case Tchoose_color_of_laser:
      // Two equal colours would give a flat band, so the second is replaced by its complement:
      // 0x0000FF is paired with 0xFFFF00.
      deux_arrets(std::uint32_t(a), a == b ? (std::uint32_t(a) ^ 0xFFFFFF) : std::uint32_t(b));
      // Starting sizes are set only when the laser was off, here a border of one inch in 20 steps.
      // If it was already on, its border and step count are kept and only the colours change.
      if (!avec_bordure) {
        epaisseur = epaisseur_went = 0;
        bordure = 1440;
        etape = 20;
        avec_bordure = true;
      }
      break;
    // The border size, step count and colours stay on the element, ready if the flag is set again.
    case Tchoose_without_a_laser: avec_bordure = false; break;
    case Tchoose_second_style: second_Style_line = a; break;
    case Tchoose_style_line: style_line = a; break;
    case Tchoose_lazer_neon: bordure = a; break;
    case Tchoose_laser_quoi:
      // Presets are numbered from 1 while the table starts at 0, hence a - 1. A number outside 1
      // to 20 changes nothing.
      if (a >= 1 && a <= 20) {
        avec_bordure = true;
        bordure = 1888;
        etape = 18;
        couleur_pinceau = kLasers[a - 1][0];
        border_color = kLasers[a - 1][1];
        if (cocarde_liste)
          deux_arrets(kLasers[a - 1][0], kLasers[a - 1][1]);
        else
          cocarde_liste = std::make_unique<T_Col_point_couleur>();
      }
      break;
    case Tchoose_trait: {
      // The second pass is turned on even when largeurs finds no widths; the element then draws
      // with the widths it already has.
      avec_deuxieme_passage = true;
      std::int32_t w1 = 0, w2 = 0;
      if (largeurs(true, w1, w2)) {
        set_stroke_width(w1);
        set_epaisseur_seconde(w2);
      }
      // a selects a pair of colours, the inner one for the pen and the outer one for the second
      // brush. Outside 1 to 10 the widths still apply and the colours stay.
      if (a >= 1 && a <= 10) {
        couleur_pinceau = couleurs_traits[std::size_t(a - 1)].interieur;
        brush2.lbColor = couleurs_traits[std::size_t(a - 1)].exterieur;
      }
      break;
    }
    case Tchoose_epaisseur_trait: {
      avec_deuxieme_passage = true;
      std::int32_t w1 = 0, w2 = 0;
      if (largeurs(false, w1, w2)) {
        set_stroke_width(w1);
        set_epaisseur_seconde(w2);
      }
      break;
    }
    case Tchoose_epaisseur_contour: set_stroke_width(a); break;
    case Tchoose_epaisseur_seconde: set_epaisseur_seconde(a); break;
    case Tchoose_epaisseur_style_went: set_epaisseur_went(a); break;
  }
  // The recalculation runs for each kind, even when a value out of range left the element
  // unchanged.
  calcul();
}

void TForme::fait_varier_l_effet(TypeDeTransition kind, std::int32_t start, std::int32_t end, std::int32_t step,
                                 std::int32_t steps) {
  // With no steps there is nothing to interpolate, so the start value is used and IN_Between is
  // not called with a zero count.
  const std::int32_t v = steps == 0 ? start : IN_Between(start, end, step, steps);
  // Only the angle of an active effect of the requested kind is changed. For an inactive one the
  // angle is left alone and no recalculation takes place.
  bool change = false;
  if (kind == TDT_relief && rec_relief.activer) rec_relief.angle = v, change = true;
  if (kind == TDT_lumiere && rec_lumiere.activer) rec_lumiere.angle = v, change = true;
  if (kind == TDT_ombre && rec_ombre.activer) rec_ombre.angle = v, change = true;
  if (change) calcul();
}

// ---- table of variables

void TForme::Explore_for_table(std::int32_t column, std::int32_t /*element_index*/, std::int32_t /*layer_index*/,
                               std::int32_t& item_count, metalist* names, Tvar_nom_qualite* quality,
                               const std::string& font_name, std::int32_t size, metalist* rows) {
  if (!rows || !quality) return;
  metalist* row = nullptr;
  // Column 0 creates the row and records the element's name; later columns look the row up at
  // item_count. Column 0 must therefore be handled first for each element, and the caller advances
  // item_count, which is only read here.
  if (column == 0) {
    row = new metalist;
    rows->insert(row);
    if (names) names->insert(new T_Un_nom(std::string(name, strnlen(name, TAILLE_NOM_FORME))));
  } else {
    row = dynamic_cast<metalist*>(rows->at(item_count));
    if (!row) return;
  }
  auto cellule = [&](const std::string& texte) {
    auto* c = new tforme_ligne(0, 0, 0, texte, font_name, size, false, false, false, false,
                               couleur_texte_table_variables);
    // The text is also copied into the cell's name when it fits in 32 characters with its final
    // zero. A longer text leaves the name as the constructor set it.
    if (texte.size() < 32) {
      std::memcpy(c->name, texte.data(), texte.size());
      c->name[texte.size()] = 0;
    }
    c->calcul();
    row->insert(c);
  };
  bool trouve = false;
  if (ses_variables)
    for (std::int32_t i = 0; i < ses_variables->count(); ++i) {
      auto* v = dynamic_cast<Tvar_nom_qualite*>(ses_variables->at(i));
      // The search goes on after a match, so two variables with the same name add two cells to the
      // row.
      if (!v || std::strcmp(v->nom, quality->nom) != 0) continue;
      trouve = true;
      cellule(std::string(v->qualite, strnlen(v->qualite, 100)));
    }
  // A missing variable still gets a cell, which keeps the following columns of the row aligned.
  if (!trouve) cellule("-");
}

// ---- origin of a two-node path

bool TForme::Adapter_le_point_d_origine_pour_le_remetre_en_zero(TDPoint* n) {
  if (!n) return false;
  elementlist* chemin = get_elements();
  if (!chemin) return false;
  bool fait = false;
  try {
    metalist* liste = chemin;
    auto* premier = dynamic_cast<TDPoint*>(liste->at(0));
    // The node is recognised by its coordinates and not by its address: any n at the position of
    // the first node qualifies. Paths with more or fewer than two nodes are left as they are.
    if (liste->count() == 2 && premier && premier->x == n->x && premier->y == n->y) {
      if (auto* second = dynamic_cast<TDPoint*>(liste->at(1)); second && second->ClassName() != "cercleNode") {
        // The offset moves from the nodes to the element. With the first node at x = 100, the
        // second at 300 and the element at 1000, the second becomes 200 and the element 1100, so
        // their sum stays 1300. A cercleNode keeps its coordinates.
        second->x -= premier->x;
        second->y -= premier->y;
      }
      Set_x(Get_x() + premier->x);
      Set_y(Get_y() + premier->y);
      // The first node is cleared last because its old coordinates serve in the four adjustments
      // above.
      premier->x = premier->y = 0;
      fait = true;
    }
    calcul();
  } catch (...) {
    Signaler_l_echec("Remise à zéro de l'origine de « " + std::string(name) + " »");
    return false;
  }
  return fait;
}
