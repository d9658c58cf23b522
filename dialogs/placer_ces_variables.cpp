/*
 * Collects the variables carried by the elements of a drawing, lets the user choose some of them
 * and lays out a table with one row per element and one column per chosen variable. Setupwindow
 * fills the list of available variables, WMCOMMAND moves names between the two lists, and Ok
 * passes the selection with Options to Placer_la_table_des_variables. The colours are globals
 * shared by the colour buttons, the registry and the table builder. Dialogs are modeless and owned
 * by a static list, which frees closed ones when the next is created.
 */
#include "dialogs/placer_ces_variables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "dialogs/placement_commun.h"  // Fenetre_de_placement, Calque_de_placement, Objet_du_placement
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/uregedit.h"
#include "framework/message_box.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/file_names.h"  // T_Un_nom
#include "model/table_variables.h"  // couleur_texte_table_variables
#include "model/tforme_textes.h"    // tforme_ligne
#include "model/var_nom_qualite.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/contnrs.h"  // TObjectList::Extract
#include "platform/win/controls.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

// These six values double as the fallbacks Relecture gives to the registry, so a colour that was
// never saved keeps its current value.
COLORREF couleur_des_cases = 16776960;
COLORREF couleur_des_traits = 6321657;
COLORREF couleur_des_textes = 0;
COLORREF couleur_des_indices = 0;
COLORREF couleur_des_noms_d_elements = 0;
COLORREF couleur_des_entetes = 0;

namespace {

constexpr const char* kSection = "Zizire N°15";
constexpr std::int32_t kNom = 1705;      // "DICO_DESIGNATION"
constexpr std::int32_t kAide = 535;
constexpr std::int32_t kEtape = 1592;
constexpr std::int32_t kAucuneVariable = 8360;

// The dialogs the user opened and has not closed yet; a closed one is freed
// at the next opening.
std::vector<std::unique_ptr<TDial_placer_ces_variables>>& dialogues_ouverts() {
  static std::vector<std::unique_ptr<TDial_placer_ces_variables>> v;
  return v;
}

std::string texte_de(const tforme_ligne* c) { return c != nullptr ? c->ligne : std::string(); }

// The caller owns the returned cell. calcul runs here because the table asks for the width and
// height of the cell afterwards.
tforme_ligne* cellule(const std::string& texte, const Toptions_de_la_table& o, COLORREF couleur) {
  auto* c = new tforme_ligne(0, 0, 0, texte, o.fonte, o.taille, false, false, false, false, couleur);
  c->calcul();
  return c;
}

// (dx, dy) is an offset from (x, y), not an end point: dy = 0 gives a horizontal rule, dx = 0 a
// vertical one. Colour and name have to be set before the path is added.
void ligne_de_regle(TCalque& calque, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                    const char* nom) {
  calque.Ds_Start_path(x, y);
  calque.Ds_Add_ligne(dx, dy);
  calque.Ds_Set_stroke_color(couleur_des_traits);
  calque.Ds_Add_name_l_element(nom);
  calque.Ds_Add_ce_chemin();
}

}  // namespace

// ---- the table ------------------------------------------------------------------------------

std::vector<std::string> Variables_du_dessin(tcol_plan& dessin) {
  // The names come out in the order in which the walk over layers and elements fills this list.
  metalist trouvees;
  const std::int32_t n = dessin.list_calque ? dessin.list_calque->Count() : 0;
  for (std::int32_t k = 0; k < n; ++k)
    if (TCalque* c = dessin.calque(k))
      for (std::int32_t i = 0; i < c->count(); ++i)
        if (TForme* f = c->forme(i)) f->Ajouter_variable_dans(&trouvees);
  std::vector<std::string> noms;
  for (std::int32_t i = 0; i < trouvees.count(); ++i)
    if (auto* v = dynamic_cast<Tvar_nom_qualite*>(trouvees.at(i)))
      noms.emplace_back(v->nom, strnlen(v->nom, sizeof v->nom));
  return noms;
}

// Returns the number of objects added to the layer, or 0 with the layer untouched when no variable
// is given or no row remains. The order is: collect the cells from the model, filter the rows, add
// the leading columns and header, measure, place, then hand everything to the layer.
std::int32_t Placer_la_table_des_variables(tcol_plan& dessin, TCalque& calque,
                                           const std::vector<std::string>& variables,
                                           const Toptions_de_la_table& o) {
  if (variables.empty()) return 0;
  // The cells of every element, one row each; the model's walk adds a cell
  // per variable to the row of the element at `item_count`.
  metalist lignes, noms;
  // Explore_for_table has no colour parameter; the text colour goes to the model through this
  // global, so it must be set before the walk.
  couleur_texte_table_variables = couleur_des_textes;
  const std::int32_t n_calques = dessin.list_calque ? dessin.list_calque->Count() : 0;
  for (std::size_t v = 0; v < variables.size(); ++v) {
    Tvar_nom_qualite qualite(variables[v], "", 0, "");
    // Restarts for each variable and runs on across the layers, so an element keeps the same row
    // in every pass. If the first layer has 3 elements, the first element of the second layer is
    // row 3 each time. Null entries are skipped without using up a number.
    std::int32_t item_count = 0;
    for (std::int32_t k = 0; k < n_calques; ++k) {
      TCalque* c = dessin.calque(k);
      if (c == nullptr) continue;
      for (std::int32_t i = 0; i < c->count(); ++i) {
        TForme* f = c->forme(i);
        if (f == nullptr) continue;
        // The names are collected in the first pass only; otherwise the list would grow again with
        // each variable and no longer match the rows.
        f->Explore_for_table(std::int32_t(v), i, k, item_count, v == 0 ? &noms : nullptr, &qualite, o.fonte,
                             o.taille, &lignes);
        ++item_count;
      }
    }
  }

  // Take the cells out of the model's lists; rows of "-" only go.
  std::vector<std::vector<std::unique_ptr<tforme_ligne>>> tableau;
  std::vector<std::string> noms_des_lignes;
  for (std::int32_t r = 0; r < lignes.count(); ++r) {
    auto* ligne = dynamic_cast<metalist*>(lignes.at(r));
    if (ligne == nullptr) continue;
    std::vector<std::unique_ptr<tforme_ligne>> cellules;
    bool vide = true;
    while (ligne->count() > 0) {
      node* x = ligne->at(0);
      // Extract removes the cell from the list without freeing it, which lets the unique_ptr
      // become its only owner. Taking index 0 until the list is empty works because each removal
      // moves the rest up.
      ligne->list->Extract(x);
      std::unique_ptr<tforme_ligne> c(dynamic_cast<tforme_ligne*>(x));
      if (!c) {
        // A node of another type is no table cell, but it has left its list and must be freed
        // here.
        delete x;
        continue;
      }
      if (texte_de(c.get()) != "-") vide = false;
      cellules.push_back(std::move(c));
    }
    // Every kept row must have exactly one cell per variable, since the code below indexes all
    // rows by the same column number. With 3 variables, a row of 2 cells is dropped like a row of
    // "-" only.
    if (vide || cellules.size() != variables.size()) continue;
    tableau.push_back(std::move(cellules));
    std::string nom;
    // noms is indexed by the row number of the model, not by the position in tableau, which falls
    // behind as soon as a row is dropped.
    if (auto* un_nom = dynamic_cast<T_Un_nom*>(noms.at(r))) nom = un_nom->un_nom;
    noms_des_lignes.push_back(nom);
  }
  if (tableau.empty()) return 0;

  // The leading columns: index first, then the element's name.
  for (std::size_t r = 0; r < tableau.size(); ++r) {
    auto& l = tableau[r];
    // Both insertions go to the front, so the name must come first for the index to end up
    // leftmost. Indices count the kept rows: if the first element is dropped, the second one gets
    // number 1.
    if (o.noms) l.insert(l.begin(), std::unique_ptr<tforme_ligne>(cellule(noms_des_lignes[r], o, couleur_des_noms_d_elements)));
    if (o.indices)
      l.insert(l.begin(), std::unique_ptr<tforme_ligne>(cellule(std::to_string(r + 1), o, couleur_des_indices)));
  }
  if (o.entete) {
    std::vector<std::unique_ptr<tforme_ligne>> t;
    // The header needs a cell for each leading column, in the same order as the rows, to have the
    // same length as they do. The single space is also the mark by which this cell is found and
    // removed at the end.
    if (o.indices) t.emplace_back(cellule(" ", o, couleur_des_entetes));
    if (o.noms) t.emplace_back(cellule("Dénomination", o, couleur_des_entetes));
    for (const auto& v : variables) t.emplace_back(cellule(v, o, couleur_des_entetes));
    // Inserted after the numbering, so the header does not take index 1.
    tableau.insert(tableau.begin(), std::move(t));
  }

  const std::size_t colonnes = tableau.front().size();
  std::vector<std::int32_t> largeurs(colonnes, 0), bas(tableau.size(), 0);
  for (std::size_t col = 0; col < colonnes; ++col) {
    std::int32_t w = 0;
    for (const auto& l : tableau) w = std::max(w, l[col]->la_largeur());
    // The widest cell plus 20 percent, which leaves a gap before the next column: 50 becomes 60.
    largeurs[col] = std::int32_t(pas_round(1.2 * w));
  }
  std::int32_t cumul = 0;
  for (std::size_t r = 0; r < tableau.size(); ++r) {
    std::int32_t h = 0;
    for (const auto& c : tableau[r]) h = std::max(h, c->la_hauteur());
    cumul += h;
    // bas holds running bottoms, not heights. Rows 10, 12 and 12 high give 10, 22 and 34, so
    // haut(2) is 22 and the height of row 2 is 34 - 22.
    bas[r] = cumul;
  }
  std::int32_t largeur_totale = 0;
  for (std::int32_t w : largeurs) largeur_totale += w;
  auto gauche = [&](std::size_t col) {
    std::int32_t x = 0;
    for (std::size_t k = 0; k < col; ++k) x += largeurs[k];
    return x;
  };
  auto haut = [&](std::size_t r) { return r == 0 ? 0 : bas[r - 1]; };

  for (std::size_t r = 0; r < tableau.size(); ++r)
    for (std::size_t col = 0; col < colonnes; ++col) {
      tforme_ligne* c = tableau[r][col].get();
      // deplace takes a distance, hence the subtraction: a cell whose left is 3 and whose column
      // starts at 60 moves by 57.
      c->deplace(gauche(col) - c->left(), haut(r) - c->top());
    }

  // Everything from this index on belongs to the new table; the selection, the clean-up and the
  // result all rely on it.
  const std::int32_t n0 = calque.count();
  // The filled rectangles enter the layer's list ahead of the texts and rules that lie over them.
  if (o.cases)
    for (std::size_t r = 0; r < tableau.size(); ++r)
      for (std::size_t col = 0; col < colonnes; ++col) {
        calque.Ds_add_rectangle(gauche(col), haut(r), largeurs[col], bas[r] - haut(r), true);
        calque.Ds_de_cette_couleur(couleur_des_cases);
        calque.Ds_Add_name_l_element("Case du tableau");
        calque.Ds_Add_ce_chemin();
      }
  for (std::size_t col = 0; col < colonnes; ++col)
    for (auto& l : tableau) calque.metalist::insert(l[col].release());
  for (std::size_t r = 0; r < tableau.size(); ++r)
    ligne_de_regle(calque, 0, haut(r), largeur_totale, 0, "Ligne_horizontale");
  // The loop draws the top of each row, so the bottom of the last one is still to do. Two rows of
  // three columns give 3 horizontal rules and, row by row, 8 vertical ones.
  ligne_de_regle(calque, 0, bas.back(), largeur_totale, 0, "Ligne_horizontale");
  for (std::size_t r = 0; r < tableau.size(); ++r)
    for (std::size_t col = 0; col <= colonnes; ++col)
      ligne_de_regle(calque, gauche(col), haut(r), 0, bas[r] - haut(r), "Ligne verticale");

  calque.vide_selection();
  // The new objects are selected so that the move below applies to the table and not to what the
  // layer already held.
  for (std::int32_t i = n0; i < calque.count(); ++i) calque.Ajoute_un_index(i);
  calque.deplace(500, 500);
  // The blank header cell above the index column only held its place.
  calque.vide_selection();
  // Going backwards keeps the indices still to be visited valid after a removal.
  for (std::int32_t i = calque.count() - 1; i >= n0; --i)
    if (auto* t = dynamic_cast<tforme_ligne*>(calque.forme(i)); t != nullptr && t->ligne == " ") calque.atfree(i);
  for (std::int32_t i = n0; i < calque.count(); ++i) calque.Ajoute_un_index(i);
  calque.cherche_le_cadre();
  return calque.count() - n0;
}

// Drops characters from the end until the text is narrower than largeur in the font currently
// selected in dc, so the caller must select the font first. The result is empty when not even one
// character fits.
std::string Nom_de_fonte_raccourci(HDC dc, const std::string& nom, std::int32_t largeur) {
  std::string t = nom;
  while (!t.empty()) {
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    if (s.cx < largeur) return t;
    // One character (not one byte) less.
    std::size_t k = t.size() - 1;
    while (k > 0 && (static_cast<unsigned char>(t[k]) & 0xC0) == 0x80) --k;
    t.erase(k);
  }
  return t;
}

// ---- the font sample ---------------------------------------------------------------------------

void T_previsualisation_font::WMPaint(TMessage&) {
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(hwindow, &ps);
  RECT r{};
  GetClientRect(hwindow, &r);
  FillRect(dc, &r, HBRUSH(GetStockObject(WHITE_BRUSH)));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(192, 192, 192));
  HGDIOBJ ancien_pen = SelectObject(dc, pen);
  // With the null brush, Rectangle draws only the grey border and leaves the white background
  // alone.
  HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_pen);
  DeleteObject(pen);
  auto* d = dynamic_cast<TDial_placer_ces_variables*>(parent);
  const std::string face = d != nullptr ? d->Fonte_choisie() : std::string();
  // Without a chosen font only the empty frame is shown.
  if (!face.empty()) {
    HFONT f = CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, face.c_str());
    HGDIOBJ ancienne = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    // The text starts at 5, so this limit keeps it inside the border: in a control 100 wide it is
    // at most 93 wide and ends at 98, before the border at 99.
    const std::string t = Nom_de_fonte_raccourci(dc, face, r.right - 6);
    TextOutA(dc, 5, 5, t.c_str(), int(t.size()));
    SelectObject(dc, ancienne);
    DeleteObject(f);
  }
  EndPaint(hwindow, &ps);
}

// ---- the dialog ----------------------------------------------------------------------------------

namespace {

std::string nom_du_dialogue() {
  // The zeroed buffer gives an empty name if the string resource cannot be loaded.
  char t[101] = {0};
  LoadStringA(nullptr, kNom, t, 100);
  return t;
}

// Called by EnumFontsA once per font; data is the address of the vector to fill. Fonts that are
// not TrueType are skipped, and the result is 1 in both cases because 0 would stop the
// enumeration.
int fonte_true_type(const LOGFONTA* lf, const TEXTMETRICA*, DWORD genre, LPARAM data) {
  if (lf != nullptr && (genre & TRUETYPE_FONTTYPE) != 0)
    reinterpret_cast<std::vector<std::string>*>(data)->push_back(lf->lfFaceName);
  return 1;
}

}  // namespace

// The drawing is only pointed to, not owned, and is read in Setupwindow. The temporary name lasts
// until the base constructor returns, no longer.
TDial_placer_ces_variables::TDial_placer_ces_variables(TWinbase* owner, tcol_plan* d)
    : Taidedlgwindow_mini(owner, nom_du_dialogue().c_str(), kAide), dessin(d) {
  list_disponible = new TListBox(this, 100, 100, 0);
  list_selectionner = new TListBox(this, 101, 100, 0);
  check_avec_des_indice = new Tcheckbox(this, 400, 0);
  check_avec_le_nom_des_elements = new Tcheckbox(this, 410, 0);
  check_en_tete_de_colonne = new Tcheckbox(this, 401, 0);
  check_avec_des_cases = new Tcheckbox(this, 500, 0);
  color_des_cases = new Tcolor_case_button(this, 502, 0);
  color_des_traits = new Tcolor_trait_button(this, 600, 0);
  color_des_textes = new Tcolor_texte_button(this, 601, 0);
  color_des_indices = new Tcolor_indice_button(this, 504, 0);
  color_element_name_button = new Tcolor_element_name_button(this, 505, 0);
  color_des_entetes = new Tcolor_entete_name_button(this, 507, 0);
  combobox_jeux_de_caractere = new Tcombobox(this, 800, 100, 0);
  corp_fonte = new TNumEdit_plus_moins(this, 801, 3, 4, 999, 0);
  previsualisation_font = new T_previsualisation_font(this, 802, 0);
}

TDial_placer_ces_variables::~TDial_placer_ces_variables() = default;

// The list is rebuilt from the vector in the same order. WMCOMMAND uses the selected line as an
// index into the vector, so the list box must not sort its lines; the same goes for the list of
// selected variables.
void TDial_placer_ces_variables::Fill_liste_disponible() {
  list_disponible->ClearList();
  for (const auto& v : collection_variable_disponible) list_disponible->AddString(v.c_str());
}

void TDial_placer_ces_variables::Fill_liste_Selectionner() {
  list_selectionner->ClearList();
  for (const auto& v : collection_variable_Selectionner) list_selectionner->AddString(v.c_str());
}

// Empty as long as the combo box has no window or no selection; callers must be ready for that.
std::string TDial_placer_ces_variables::Fonte_choisie() {
  char t[256] = {0};
  if (combobox_jeux_de_caractere == nullptr || combobox_jeux_de_caractere->hwindow == nullptr ||
      combobox_jeux_de_caractere->GetSelString(t, 255) < 0)
    return "";
  return t;
}

void TDial_placer_ces_variables::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  Enable_win_item(200, false);
  Enable_win_item(201, false);
  collection_variable_disponible = dessin != nullptr ? Variables_du_dessin(*dessin) : std::vector<std::string>{};
  Fill_liste_disponible();
  if (!collection_variable_disponible.empty()) {
    // The empty command makes WMCOMMAND set the state of the buttons once the setup is done.
    Post_Commande(0, 0);
    std::vector<std::string> faces;
    HDC dc = GetDC(hwindow);
    EnumFontsA(dc, nullptr, &fonte_true_type, LPARAM(&faces));
    ReleaseDC(hwindow, dc);
    for (const auto& f : faces) combobox_jeux_de_caractere->AddString(f.c_str());
    combobox_jeux_de_caractere->SetSelString("arial");
    corp_fonte->Set_num_value(14, false, 0);
  } else {
    MessageBox(hwindow, kAucuneVariable, MB_OK | MB_ICONERROR);
    // Posted, not carried out at once, so that the dialog closes through the normal cancel path
    // after its setup has finished.
    Post_Commande(2, 0);
  }
  // Must follow the filling of the combo box, since the saved font can only be selected among
  // lines that exist. It also replaces the size and font set above.
  Relecture();
}

// Number of leading columns asked for, from 0 to 2: index and element name count one each.
std::int32_t TDial_placer_ces_variables::is_indice() {
  return (check_avec_des_indice->GetCheck() != 0 ? 1 : 0) + (check_avec_le_nom_des_elements->GetCheck() != 0 ? 1 : 0);
}

// Saves the settings that Relecture reads back, under the same key names; a key changed in one has
// to be changed in the other. The chosen variables are not saved.
void TDial_placer_ces_variables::Enregistrer() {
  RegWritePrivateProfileInt(kSection, "cell_color", std::int32_t(couleur_des_cases));
  RegWritePrivateProfileInt(kSection, "line_color", std::int32_t(couleur_des_traits));
  RegWritePrivateProfileInt(kSection, "text_color", std::int32_t(couleur_des_textes));
  RegWritePrivateProfileInt(kSection, "index_color", std::int32_t(couleur_des_indices));
  RegWritePrivateProfileInt(kSection, "element_color", std::int32_t(couleur_des_noms_d_elements));
  RegWritePrivateProfileInt(kSection, "header_color", std::int32_t(couleur_des_entetes));
  RegWritePrivateProfileInt(kSection, "index_visible", check_avec_des_indice->GetCheck() != 0 ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "name_element", check_avec_le_nom_des_elements->GetCheck() != 0 ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "header_cell", check_en_tete_de_colonne->GetCheck() != 0 ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "cell_filled", check_avec_des_cases->GetCheck() != 0 ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "size_array_text", corp_fonte->Get_num_value());
  RegWritePrivateProfileString(kSection, "typo_array_text", Fonte_choisie().c_str());
}

void TDial_placer_ces_variables::Relecture() {
  couleur_des_cases = COLORREF(RegGetPrivateProfileInt(kSection, "cell_color", std::int32_t(couleur_des_cases)));
  couleur_des_traits = COLORREF(RegGetPrivateProfileInt(kSection, "line_color", std::int32_t(couleur_des_traits)));
  couleur_des_textes = COLORREF(RegGetPrivateProfileInt(kSection, "text_color", std::int32_t(couleur_des_textes)));
  couleur_des_indices = COLORREF(RegGetPrivateProfileInt(kSection, "index_color", std::int32_t(couleur_des_indices)));
  couleur_des_noms_d_elements =
      COLORREF(RegGetPrivateProfileInt(kSection, "element_color", std::int32_t(couleur_des_noms_d_elements)));
  couleur_des_entetes = COLORREF(RegGetPrivateProfileInt(kSection, "header_color", std::int32_t(couleur_des_entetes)));
  // The registry holds 1 for a ticked box while SetCheck is given -1, hence the conversion; a
  // missing key leaves the box unticked.
  check_avec_des_indice->SetCheck(RegGetPrivateProfileInt(kSection, "index_visible", 0) == 1 ? -1 : 0);
  check_avec_le_nom_des_elements->SetCheck(RegGetPrivateProfileInt(kSection, "name_element", 0) == 1 ? -1 : 0);
  check_en_tete_de_colonne->SetCheck(RegGetPrivateProfileInt(kSection, "header_cell", 0) == 1 ? -1 : 0);
  check_avec_des_cases->SetCheck(RegGetPrivateProfileInt(kSection, "cell_filled", 0) == 1 ? -1 : 0);
  corp_fonte->Set_num_value(RegGetPrivateProfileInt(kSection, "size_array_text", 14), false, 0);
  char face[256] = {0};
  RegGetPrivateProfileString(kSection, "typo_array_text", "arial", face, 255);
  // With no variables in the drawing the combo box was never filled, so there is nothing to
  // select.
  if (combobox_jeux_de_caractere->GetCount() > 0) combobox_jeux_de_caractere->SetSelString(face);
}

Toptions_de_la_table TDial_placer_ces_variables::Options() {
  Toptions_de_la_table o;
  o.indices = check_avec_des_indice->GetCheck() != 0;
  o.noms = check_avec_le_nom_des_elements->GetCheck() != 0;
  o.entete = check_en_tete_de_colonne->GetCheck() != 0;
  o.cases = check_avec_des_cases->GetCheck() != 0;
  const std::string f = Fonte_choisie();
  // Without a selected font the default of Toptions_de_la_table stays in place.
  if (!f.empty()) o.fonte = f;
  // The edit may hold a number outside its limits while it is being typed; a size of 2 becomes 4
  // here.
  o.taille = std::clamp(corp_fonte->Get_num_value(), 4, 999);
  return o;
}

// The settings are saved first, so they are kept even if no table can be placed. The table is
// built from the drawing of the current window, and the window is redrawn only if something was
// added.
void TDial_placer_ces_variables::Ok() {
  Enregistrer();
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  TCalque* c = Calque_de_placement();
  if (w == nullptr || c == nullptr || w->wmsg.col_dessin == nullptr) return;
  if (Placer_la_table_des_variables(*w->wmsg.col_dessin, *c, collection_variable_Selectionner, Options()) == 0)
    return;
  w->Redraw(kEtape);
}

void TDial_placer_ces_variables::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  // A double click posts the command of the matching move button, so both ways go through the same
  // code below.
  if (code == LBN_DBLCLK && id == 100) Post_Commande(200, 0);
  if (code == LBN_DBLCLK && id == 101) Post_Commande(201, 0);
  // Moves the selected name to the end of the other list. The order in which variables are picked
  // therefore becomes the order of the table's columns, and a name put back lands last among the
  // available ones. With no selection the index is negative and nothing happens.
  auto deplacer = [&](TListBox* liste, std::vector<std::string>& de, std::vector<std::string>& vers) {
    const std::int32_t i = liste->GetSelIndex();
    if (i < 0 || i >= std::int32_t(de.size())) return;
    vers.push_back(de[std::size_t(i)]);
    de.erase(de.begin() + i);
    Fill_liste_disponible();
    Fill_liste_Selectionner();
  };
  if (code == 0 && id == 200) deplacer(list_disponible, collection_variable_disponible, collection_variable_Selectionner);
  if (code == 0 && id == 201) deplacer(list_selectionner, collection_variable_Selectionner, collection_variable_disponible);
  // The sample control reads the font from the combo box while painting, so it only needs to be
  // invalidated.
  if (id == 800 && previsualisation_font->hwindow != nullptr) InvalidateRect(previsualisation_font->hwindow, nullptr, TRUE);
  if (code == 0 && (id == 1 || id == 2)) {
    // A modeless dialog is not ended by the dialog manager: it closes.
    if (id == 1) Ok();
    PostMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  Enable_win_item(200, list_disponible->GetSelIndex() >= 0);
  Enable_win_item(201, list_selectionner->GetSelIndex() >= 0);
  // OK needs at least one chosen variable, as an empty selection produces no table.
  Enable_win_item(1, !collection_variable_Selectionner.empty());
  // Ties a check box to its label and colour button: the label is enabled and the button shown
  // only while the box is ticked.
  auto suivre = [&](Tcheckbox* case_a_cocher, std::int32_t libelle, TWinbase* bouton) {
    const bool coche = case_a_cocher->GetCheck() != 0;
    Enable_win_item(libelle, coche);
    if (bouton->hwindow != nullptr) ShowWindow(bouton->hwindow, coche ? SW_SHOW : SW_HIDE);
  };
  suivre(check_avec_des_cases, 501, color_des_cases);
  suivre(check_avec_des_indice, 503, color_des_indices);
  suivre(check_avec_le_nom_des_elements, 506, color_element_name_button);
  suivre(check_en_tete_de_colonne, 508, color_des_entetes);
}

void TDial_placer_ces_variables::WMSet_Painture_Control(TMessage& msg) {
  const HWND b = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF c = COLORREF(msg.LParam);
  // The two arrays go in parallel: a button and its colour must have the same position, and the
  // loop bound must follow their length.
  TWinbase* boutons[] = {color_des_cases, color_des_traits, color_des_textes, color_des_indices,
                         color_element_name_button, color_des_entetes};
  COLORREF* couleurs[] = {&couleur_des_cases, &couleur_des_traits, &couleur_des_textes, &couleur_des_indices,
                          &couleur_des_noms_d_elements, &couleur_des_entetes};
  for (int k = 0; k < 6; ++k)
    if (boutons[k]->hwindow == b && b != nullptr) {
      *couleurs[k] = c;
      InvalidateRect(b, nullptr, FALSE);
    }
}

TWinbase* Creer_le_dialogue_des_designations(TWinbase* owner, tcol_plan* dessin) {
  auto& ouverts = dialogues_ouverts();
  // Closed dialogs are recognised by their null window and freed here, not while they are still
  // handling their own closing message.
  ouverts.erase(std::remove_if(ouverts.begin(), ouverts.end(), [](const auto& d) { return d->hwindow == nullptr; }),
                ouverts.end());
  ouverts.push_back(std::make_unique<TDial_placer_ces_variables>(owner, dessin));
  TDial_placer_ces_variables* d = ouverts.back().get();
  // If the window cannot be created the object stays in the list; with its null handle it is freed
  // at the next call.
  if (d->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) return nullptr;
  return d;
}

// Looks only at the dialog created last: once that one is closed the result is null, even if an
// older one is still open.
TDial_placer_ces_variables* Dernier_dialogue_des_designations() {
  auto& ouverts = dialogues_ouverts();
  return !ouverts.empty() && ouverts.back()->hwindow != nullptr ? ouverts.back().get() : nullptr;
}
