// The ribbon's action catalogue, its picture strips and the arrangement
// dialog that moves catalogue actions onto a tab.
//
// Index
//   1. the catalogue
//   2. the picture strips
//   3. the available actions
//   4. the dialog

#include "panels/winruban_disposition.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/hls_rvb.h"     // Get_HLS_RGB
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultFont
#include "framework/wcontrol.h"     // TListBox
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"  // DRAWITEMSTRUCT, LB_*
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"

// ---- 1. the catalogue ----------------------------------------------------------------------

namespace {
// Keeps the fixed table of ribbon actions, paints their picture strips from it, and runs the
// dialog that moves actions between that table and one tab. On opening, the dialog offers each
// entry to T_Col_Action::Add, copies the tab's own actions, then fills two list boxes. A move
// changes the two collections first and refills both list boxes afterwards, because the list items
// carry raw pointers to actions the collections own. The tab keeps its old actions until Ok
// replaces them with copies. The strip painter and the row painter share one layout: 15-pixel
// cells on a key colour that must occupy pixel (0, 0).
constexpr T_Entree_du_catalogue kCatalogue[] = {
    {"TOOLBANDEAU14", 0, 102, "Nouvelle Instance"},
    {"TOOLBANDEAU14", 1, 100, "Nouvelle page"},
    {"TOOLBANDEAU14", 2, 101, "Ouvrir une Page"},
    {"TOOLBANDEAU14", 3, 121, "Enregistrer"},
    {"TOOLBANDEAU14", 4, 122, "Enregistrer sous"},
    {"TOOLBANDEAU14", 42, 118, "Ouvrir une image"},
    {"TOOLBANDEAU14", 5, 119, "Dictionnaire"},
    {"TOOLBANDEAU14", 6, 132, "Publier sur le web"},
    {"TOOLBANDEAU14", 7, 120, "Imprimer"},
    {"TOOLBANDEAU14", 8, 130, "Trace logique"},
    {"RUBAN_PANEL", 19, 280, "Préference"},
    {"RUBAN_PANEL", 20, 131, "Quitter"},
    {"RUBAN_PANEL", 21, 9538, "Interface"},
    {"TOOLBANDEAU14", 9, 133, "Annuler"},
    {"TOOLBANDEAU14", 10, 134, "Refaire"},
    {"TOOLBANDEAU14", 11, 229, "Supprimer"},
    {"TOOLBANDEAU14", 12, 135, "Guides"},
    {"TOOLBANDEAU14", 13, 236, "Couper"},
    {"TOOLBANDEAU14", 14, 230, "Copier"},
    {"TOOLBANDEAU14", 15, 232, "Coller"},
    {"TOOLBANDEAU14", 16, 233, "Dupliquer"},
    {"TOOLBANDEAU14", 17, 234, "copier le style"},
    {"TOOLBANDEAU14", 18, 235, "coller le style"},
    {"TOOLBANDEAU14", 19, 220, "Tout sélectionner"},
    {"TOOLBANDEAU14", 20, 225, "Sélectionner l'élément suivant"},
    {"TOOLBANDEAU14", 21, 221, "Inverser la sélection"},
    {"TOOLBANDEAU14", 52, 224, "Aucune sélection"},
    {"TOOLBANDEAU14", 74, 208, "Grille et magnètisme"},
    {"TOOLBANDEAU14", 75, 207, "Dimension du document"},
    {"TOOLBANDEAU14", 22, 501, "Attributs du texte"},
    {"TOOLBANDEAU14", 23, 502, "Attributs du dessin"},
    {"TOOLBANDEAU14", 24, 505, "Attributs du cotation"},
    {"TOOLBANDEAU14", 25, 503, "Palette des couleurs"},
    {"TOOLBANDEAU14", 26, 504, "Attributs des dégradés"},
    {"TOOLBANDEAU14", 27, 513, "Positionnement des calques"},
    {"TOOLBANDEAU14", 28, 508, "Attributs des ombres"},
    {"TOOLBANDEAU14", 29, 507, "Attributs du relief"},
    {"TOOLBANDEAU14", 30, 509, "Attributs de la lumière"},
    {"TOOLBANDEAU14", 31, 510, "Attributs des gradians"},
    {"TOOLBANDEAU14", 32, 511, "Attributs du contour"},
    {"TOOLBANDEAU14", 33, 621, "Jeux de caractère"},
    {"TOOLBANDEAU14", 34, 620, "Elements affiché"},
    {"TOOLBANDEAU14", 35, 622, "Liste des couleurs"},
    {"TOOLBANDEAU14", 36, 623, "Les couleurs des éléments"},
    {"RUBANGAUCHE", 0, 1205, "Arrière plan"},
    {"RUBANGAUCHE", 1, 1206, "Passer dessus"},
    {"RUBANGAUCHE", 2, 1207, "Passer dessous"},
    {"RUBANGAUCHE", 3, 1208, "Premier plan"},
    {"RUBANGAUCHE", 4, 1209, "Aligner sur le sommet"},
    {"RUBANGAUCHE", 5, 1210, "Aligner sur la base"},
    {"RUBANGAUCHE", 6, 1212, "Aligner sur la droite"},
    {"RUBANGAUCHE", 7, 1211, "Aligner sur la gauche"},
    {"RUBANGAUCHE", 8, 1214, "Aligner sur le centre vertical"},
    {"RUBANGAUCHE", 9, 1213, "Aligner sur le centre horizontal"},
    {"RUBANGAUCHE", 10, 1217, "Symétrie horizontal"},
    {"RUBANGAUCHE", 11, 1218, "Symétrie Vertical"},
    {"RUBANGAUCHE", 20, 111, "Convertir pour processing"},
    {"RUBANGAUCHE", 21, 106, "Afficher le code source"},
    {"RUBANGAUCHE", 23, 115, "Convertir en DXF"},
    {"RUBANGAUCHE", 24, 108, "Convertir en VML"},
    {"RUBANGAUCHE", 25, 105, "Exporter en JPEG"},
    {"RUBANGAUCHE", 26, 107, "Convertir en SVG"},
    {"RUBANGAUCHE", 27, 116, "Exporter en BMP"},
    {"RUBANGAUCHE", 28, 112, "Convertir en PostScript"},
    {"RUBANGAUCHE", 29, 117, "Exporter en PNG"},
    {"RUBANGAUCHE", 32, 136, "Importer un fichier EPS"},
    {"RUBANGAUCHE", 33, 137, "Importer un fichier Inkscape"},
    {"RUBAN_PROJECTION", 0, 600, "Liste des déformations"},
    {"RUBAN_PROJECTION", 1, 601, "Circulaire Demi-Supérieur"},
    {"RUBAN_PROJECTION", 2, 602, "Circulaire Demi-Inférieur"},
    {"RUBAN_PROJECTION", 3, 9016, "Sinusoïde haute"},
    {"RUBAN_PROJECTION", 4, 9017, "Sinusoïde double"},
    {"RUBAN_PROJECTION", 5, 9015, "Sinusoïde basse"},
    {"RUBAN_PROJECTION", 6, 603, "Disque Demi-Supérieur"},
    {"RUBAN_PROJECTION", 7, 604, "Disque Demi-Inférieur"},
    {"RUBAN_PROJECTION", 8, 605, "Disque &Entier : 2PI"},
    {"RUBAN_PROJECTION", 9, 606, "Disque Réglable"},
    {"RUBAN_PROJECTION", 10, 607, "Cadran Supérieur"},
    {"RUBAN_PROJECTION", 11, 608, "Cadran Entier"},
    {"RUBAN_PROJECTION", 12, 609, "Cadran Inférieur"},
    {"RUBAN_PROJECTION", 13, 610, "Cylindrique &Horizontale"},
    {"RUBAN_PROJECTION", 14, 611, "Cylindrique Vertical"},
    {"RUBAN_PROJECTION", 15, 612, "Sphèrique"},
    {"RUBAN_PROJECTION", 16, 613, "Trou noir"},
    {"RUBAN_PROJECTION", 17, 614, "Sinusoïde"},
    {"RUBAN_PROJECTION", 18, 9018, "Arrondis sur les cotés"},
    {"RUBAN_PROJECTION", 19, 616, "Escalier"},
    {"RUBAN_PROJECTION", 20, 617, "Spirale"},
    {"RUBAN_PROJECTION", 21, 618, "Interpolation"},
    {"RUBAN_PLACEMENT", 0, 438, "Un texte d'annotation"},
    {"RUBAN_PLACEMENT", 1, 484, "Un segment de droite"},
    {"RUBAN_PLACEMENT", 2, 496, "Un cercle"},
    {"RUBAN_PLACEMENT", 3, 896, "Un cercle définit par 3 points"},
    {"RUBAN_PLACEMENT", 4, 879, "Un arc de cercle"},
    {"RUBAN_PLACEMENT", 5, 498, "Une vis ou un boulon"},
    {"RUBAN_PLACEMENT", 6, 486, "Un texte true type"},
    {"RUBAN_PLACEMENT", 7, 516, "Des carreaux"},
    {"RUBAN_PLACEMENT", 8, 895, "Une couleur"},
    {"RUBAN_PLACEMENT", 9, 861, "Un-Arc-en-ciel"},
    {"RUBAN_PLACEMENT", 10, 869, "Les désignations"},
    {"RUBAN_PLACEMENT", 11, 897, "La palette Circulaire"},
    {"RUBAN_PLACEMENT", 12, 898, "La palette Quadratique"},
    {"RUBAN_PLACEMENT", 13, 899, "La palette Divadudidiv"},
    {"RUBAN_GUIDE", 0, 281, "Liste des guides..."},
    {"RUBAN_GUIDE", 1, 240, "Visible"},
    {"RUBAN_GUIDE", 2, 241, "Actif"},
    {"RUBAN_GUIDE", 3, 242, "Sous le document"},
    {"RUBAN_GUIDE", 4, 243, "Sur le document"},
    {"RUBAN_GUIDE", 5, 244, "Créer sur le rectangle de sélection"},
    {"RUBAN_GUIDE", 6, 245, "Créer des guides sur les points de contrôles"},
    {"RUBAN_GUIDE", 7, 249, "Créer des mini-guides sur les points de contrôle"},
    {"RUBAN_GUIDE", 8, 250, "Créer des nids d'hirondelle sur le chemin"},
    {"RUBAN_GUIDE", 9, 246, "Sur le centre de la sélection"},
    {"RUBAN_GUIDE", 10, 254, "Effacer les guides"},
    {"RUBAN_GUIDE", 11, 9112, "Fonctions supplémentaires"},
    {"RUBAN_GUIDE", 12, 9328, "Taille de cartes prédéfinies"},
    {"RUBAN_PANEL", 0, 620, "Des Éléments"},
    {"RUBAN_PANEL", 1, 782, "Des Calques"},
    {"RUBAN_PANEL", 2, 621, "Typographie"},
    {"RUBAN_PANEL", 3, 622, "Couleurs"},
    {"RUBAN_PANEL", 4, 623, "Palette"},
    {"RUBAN_PANEL", 5, 634, "Gradiant"},
    {"RUBAN_PANEL", 6, 888, "True-Type"},
    {"RUBAN_PANEL", 7, 62, "Liste des Actions"},
    {"RUBAN_PANEL", 8, 637, "Atttributs"},
    {"RUBAN_PANEL", 9, 31, "Textures"},
    {"RUBAN_PANEL", 10, 25, "Pictogrammes"},
    {"RUBAN_PANEL", 11, 624, "&Annuler"},
    {"RUBAN_PANEL", 12, 815, "Afficher tous les panneaux"},
    {"RUBAN_PANEL", 13, 816, "Cacher tous les panneaux"},
    {"RUBAN_PANEL", 14, 817, "Seulement les calques et les éléments"},
    {"RUBAN_PANEL", 15, 818, "Seulement les Attributs et les annulés"},
    {"RUBAN_PANEL", 16, 886, "Fenêtre satellite"},
    {"RUBAN_PANEL", 17, 999, "A propos de ce logiciel"},
    {"RUBAN_PANEL", 18, 996, "Afficher une aide Contextuelle"},
    {"RUBAN_EFFET", 0, 9147, "Effectuer une rotation"},
    {"RUBAN_EFFET", 1, 9156, "Ajuster avec un seuil"},
    {"RUBAN_EFFET", 2, 900, "Adoucir les bords"},
    {"RUBAN_EFFET", 3, 46, "Obtenir un reflet"},
    {"RUBAN_EFFET", 4, 732, "Ajouter une bordure"},
    {"RUBAN_EFFET", 5, 41, "Appliquer un choix d'effet"},
    {"RUBAN_EFFET", 6, 40, "Appliquer flou Gaussien"},
    {"RUBAN_EFFET", 7, 43, "Compter les couleurs"},
    {"RUBAN_EFFET", 8, 29, "Réduire à 8, le nombre de couleurs"},
    {"RUBAN_EFFET", 9, 27, "Réduire à 64, le nombre de couleurs"},
    {"RUBAN_EFFET", 10, 28, "Réduire à 256, le nombre de couleurs"},
    {"RUBAN_EFFET", 11, 9027, "Découper en plusieurs tranches"},
    {"RUBAN_EFFET", 12, 42, "Histogramme des couleurs..."},
    {"RUBAN_EFFET", 13, 9013, "Dectecter les bords de l'image"},
    {"RUBAN_EFFET", 14, 636, "Symétrie selon un axe Vertical"},
    {"RUBAN_EFFET", 15, 635, "Symétrie selon un axe Horizontal"},
    {"RUBAN_EFFET", 16, 795, "Transformer en image par point"},
    {"RUBAN_EFFET", 17, 866, "Résolution proportionelle"},
    {"RUBAN_ZOOM", 0, 301, "Plus"},
    {"RUBAN_ZOOM", 1, 302, "Moins"},
    {"RUBAN_ZOOM", 2, 303, "Tous"},
    {"RUBAN_ZOOM", 3, 304, "Selection"},
    {"RUBAN_ZOOM", 4, 305, "Suivant"},
};
}  // namespace

// The span views static constant storage, so it stays valid for the whole run and callers free
// nothing.
std::span<const T_Entree_du_catalogue> Catalogue_du_ruban() { return kCatalogue; }

// ---- 2. the picture strips -----------------------------------------------------------------
// Each picture is a small tile of a hue taken from its catalogue position,
// with the first two letters of its label, on the strip's key colour.

namespace {
// The value reads the same in red-green-blue and in COLORREF's blue-green-red order. WMDRAWITEM
// does not use this constant: it takes the key from pixel (0, 0) of the strip, so that pixel has
// to keep this colour.
constexpr COLORREF kCle = 0xFF00FF;
// kPas must agree with the 15 written out in WMDRAWITEM, which finds a picture at column 15 x
// index.
constexpr std::int32_t kPas = 15, kHauteur = 17;

// Keeps the first two ASCII letters or digits and skips every other byte, so accents, spaces and
// "&" leave no trace: "&Annuler" gives "An", "A propos de ce logiciel" gives "Ap" and
// "Sélectionner l'élément suivant" gives "Sl". The result may be shorter than two characters, or
// empty, when the label has too few of them.
std::string code_du_libelle(const char* libelle) {
  std::string code;
  for (const char* p = libelle; *p != 0 && code.size() < 2; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) code += char(c);
  }
  return code;
}
}  // namespace

// Works in two passes over the catalogue: the first finds the highest picture index to size the
// bitmap, the second draws the tiles. The caller owns the returned bitmap and must delete it; it
// is no longer selected in any device context.
HBITMAP Peindre_la_bande_du_ruban(const char* nom) {
  std::int32_t cellules = 0;
  // The width follows the highest index, not the number of entries. "TOOLBANDEAU14" goes up to 75,
  // hence 76 cells and 1140 pixels; "RUBANGAUCHE" has no index 12 to 19, and those cells stay
  // plain key colour.
  for (const T_Entree_du_catalogue& e : kCatalogue)
    if (std::strcmp(e.bitmap, nom) == 0) cellules = std::max(cellules, e.identic + 1);
  if (cellules == 0) return nullptr;
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  // The bitmap is made from the screen's context, not from `dc`: a new memory context holds a
  // monochrome bitmap, and a bitmap compatible with it would have no colours.
  HBITMAP b = CreateCompatibleBitmap(ecran, cellules * kPas, kHauteur);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(dc, b);
  HBRUSH cle = CreateSolidBrush(kCle);
  RECT tout{0, 0, cellules * kPas, kHauteur};
  // The whole strip is filled first, so unused cells and the margins round the tiles hold the key
  // colour.
  FillRect(dc, &tout, cle);
  DeleteObject(cle);
  HFONT police = CreateFontA(-9, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Liberation Sans");
  HGDIOBJ ancienne = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  std::int32_t position = 0;
  for (const T_Entree_du_catalogue& e : kCatalogue) {
    // Counted before the name test, so the hue depends on the place in the whole catalogue and not
    // in this strip. Inserting an entry therefore recolours the tiles of all later ones, in every
    // strip.
    ++position;
    if (std::strcmp(e.bitmap, nom) != 0) continue;
    // Position 1 gives hue 47 and position 8 gives 376 % 360 = 16. As 47 and 360 share no factor,
    // no hue comes back within 360 positions.
    HBRUSH tuile = CreateSolidBrush(Get_HLS_RGB(double((position * 47) % 360), 0.38, 0.75));
    HGDIOBJ ab = SelectObject(dc, tuile);
    HGDIOBJ ap = SelectObject(dc, GetStockObject(NULL_PEN));
    // The one-pixel offset, with the top at 2, leaves column 0 and the first rows in the key
    // colour. Picture 0 starts at x = 1, so pixel (0, 0) remains usable as the key; picture 3
    // starts at 46.
    const std::int32_t x0 = e.identic * kPas + 1;
    RoundRect(dc, x0, 2, x0 + kPas - 1, kHauteur - 1, 4, 4);
    // The old pen and brush go back before the tile's brush is deleted, since a brush still
    // selected in a context must not be deleted.
    SelectObject(dc, ap);
    SelectObject(dc, ab);
    DeleteObject(tuile);
    const std::string code = code_du_libelle(e.libeler);
    SIZE t{0, 0};
    GetTextExtentPoint32A(dc, code.c_str(), int(code.size()), &t);
    // Centres the code in a box of 14 by 14 pixels: a text 10 wide starts 2 pixels inside the
    // tile. A text wider than 14 would start left of it.
    TextOutA(dc, x0 + (kPas - 1 - t.cx) / 2, 2 + (kHauteur - 3 - t.cy) / 2, code.c_str(), int(code.size()));
  }
  SelectObject(dc, ancienne);
  DeleteObject(police);
  // The bitmap has to leave the context before it is handed over, because a bitmap can be selected
  // in one context at a time.
  SelectObject(dc, ancien);
  DeleteDC(dc);
  return b;
}

// ---- 3. the available actions --------------------------------------------------------------

bool T_Col_Action::Add(std::unique_ptr<T_Une_action> a) {
  // With a null tab list nothing is filtered. The test looks at the tabs' command ids and not at
  // `actions`, so two catalogue entries sharing an id, such as 620 ("Elements affiché" and "Des
  // Éléments"), are both offered while no tab has it, and both refused once one does.
  if (a == nullptr) return false;
  if (liste_des_onglets != nullptr)
    for (const auto& t : *liste_des_onglets)
      for (const auto& b : t->liste_boutons)
        if (b->un_icone == a->un_icone) return false;  // `a` is freed here
  actions.push_back(std::move(a));
  return true;
}

// ---- 4. the dialog -------------------------------------------------------------------------

namespace {
constexpr std::int32_t kNomDuDialogue = 1782;  // "D_DISPOSITION"
constexpr std::int32_t kAide = 409;

// Stability matters: copies of the tab's actions all have key 0, and only a stable sort keeps them
// in the tab's order. With copies A and B on the tab, inserting key 12 and then key 5 gives A, B,
// 5, 12. Null pointers must not be in the vector, as the comparison reads through both sides.
void trier(std::vector<std::unique_ptr<T_Une_action>>& v) {
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a->ordered < b->ordered; });
}

// Expects `v` already sorted, so that row i of the list is element i of the vector; Inserer and
// Supprimer use the selected row directly as an index.
void remplir(TListBox* l, const std::vector<std::unique_ptr<T_Une_action>>& v) {
  if (l == nullptr || l->hwindow == nullptr) return;
  l->ClearList();
  for (const auto& a : v) {
    const std::int32_t i = l->AddString(a->un_libeler.c_str());
    // The item borrows the action. Sorting or moving the owning pointers leaves the address valid,
    // but freeing the action leaves it dangling until the next refill.
    SendMessageA(l->hwindow, LB_SETITEMDATA, WPARAM(i), reinterpret_cast<LPARAM>(a.get()));
  }
}

void selectionner(TListBox* l, std::int32_t i) {
  if (l == nullptr || l->hwindow == nullptr) return;
  const std::int32_t n = l->GetCount();
  if (n == 0) return;
  // Keeps the selection at the same row after a removal, so that repeated clicks walk down the
  // list. Removing row 4 of five leaves n = 4 and selects row 3.
  l->SetSelIndex(std::min(i, n - 1));
}
}  // namespace

// The tab and the tab list are borrowed and must outlive the dialog. `onglets` feeds the filter of
// the available actions, while `onglet` supplies the right-hand list and receives the result.
T_Dialog_disposition_pictogramme::T_Dialog_disposition_pictogramme(TWinbase* owner, T_Thumb* onglet,
                                                                   const TListe_des_onglets* onglets)
    : ThelpDialog(owner, kNomDuDialogue, kAide),
      col_disponible(onglets),
      un_onglet_actif(onglet),
      liste_des_onglets(onglets) {
  une_listbox = new TListBox(this, kDisponibles, 0, 0);
  deux_listbox = new TListBox(this, kAttribuees, 0, 0);
}

T_Dialog_disposition_pictogramme::~T_Dialog_disposition_pictogramme() = default;

// The collections must be complete before the lists are filled. The first two filling steps do not
// depend on each other, since the filter reads the tabs themselves and not the copies.
void T_Dialog_disposition_pictogramme::Setupwindow() {
  ThelpDialog::Setupwindow();
  Ajouter_ces_pictogramme_a_la_collection();
  Affecter_l_onglet_actif();
  Remplir_les_listes();
  // Command 0 matches neither button nor list, so in WMCOMMAND it falls through to
  // Activer_les_boutons and gives both buttons their first state.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

// The key is the number of actions accepted so far, not the catalogue index. If the first entry
// (102) is on a tab it is refused, and the second (100) gets key 0. Keys stay distinct and follow
// the catalogue order.
void T_Dialog_disposition_pictogramme::Ajouter_ces_pictogramme_a_la_collection() {
  for (const T_Entree_du_catalogue& e : kCatalogue)
    col_disponible.Add(std::make_unique<T_Une_action>(std::int32_t(col_disponible.actions.size()), e.identic,
                                                      e.icone, e.bitmap, e.libeler));
}

void T_Dialog_disposition_pictogramme::Affecter_l_onglet_actif() {
  if (un_onglet_actif == nullptr || !un_onglet_actif->is_active) return;
  // Copies let the user rearrange and cancel without touching the tab.
  for (const auto& a : un_onglet_actif->liste_boutons) col_attribuer.push_back(a->clone());
}

void T_Dialog_disposition_pictogramme::Remplir_les_listes() {
  trier(col_disponible.actions);
  trier(col_attribuer);
  remplir(une_listbox, col_disponible.actions);
  remplir(deux_listbox, col_attribuer);
}

// A negative index, as when nothing is selected, or one past the end does nothing. The action
// keeps its key, so it lands after the tab's copies and among the other inserted ones in catalogue
// order.
void T_Dialog_disposition_pictogramme::Inserer(std::int32_t i) {
  if (i < 0 || std::size_t(i) >= col_disponible.actions.size()) return;
  // The move leaves a null pointer at `i`, which the next line must erase before
  // Remplir_les_listes sorts the vector and reads each element.
  col_attribuer.push_back(std::move(col_disponible.actions[std::size_t(i)]));
  col_disponible.actions.erase(col_disponible.actions.begin() + i);
  Remplir_les_listes();
  selectionner(une_listbox, i);
}

// An action inserted since the dialog opened is not yet on the tab, so Add takes it back and its
// kept key returns it to its former place.
void T_Dialog_disposition_pictogramme::Supprimer(std::int32_t i) {
  if (i < 0 || std::size_t(i) >= col_attribuer.size()) return;
  std::unique_ptr<T_Une_action> a = std::move(col_attribuer[std::size_t(i)]);
  col_attribuer.erase(col_attribuer.begin() + i);
  // An action still on a tab (the tab changes only on OK) is dropped.
  col_disponible.Add(std::move(a));
  // Add may have freed the action while the list box still holds its address, so the refill has to
  // follow at once, before a row can be painted.
  Remplir_les_listes();
  selectionner(deux_listbox, i);
}

void T_Dialog_disposition_pictogramme::Activer_les_boutons() {
  // A list without a window counts as having no selection, which leaves its button disabled.
  auto selection = [](TListBox* l) { return l != nullptr && l->hwindow != nullptr && l->GetSelIndex() >= 0; };
  if (HWND b = GetDlgItem(hwindow, kInserer)) EnableWindow(b, selection(une_listbox));
  if (HWND b = GetDlgItem(hwindow, kSupprimer)) EnableWindow(b, selection(deux_listbox));
}

// Runs for list notifications as well as buttons, so the enabled state of the two buttons is
// refreshed after every command that leaves the window open.
void T_Dialog_disposition_pictogramme::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // The inherited handling may have closed the dialog; its controls can then no longer be used.
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  const int id = LOWORD(msg.WParam), notification = HIWORD(msg.WParam);
  if (notification == LBN_DBLCLK) {
    // Posted and not called directly: the move refills the list box, which is still handling the
    // double click that sent this notification. The posted value has a zero high word, so it is
    // received as a plain button click.
    if (id == kDisponibles && une_listbox->GetSelIndex() >= 0) PostMessageA(hwindow, WM_COMMAND, kInserer, 0);
    if (id == kAttribuees && deux_listbox->GetSelIndex() >= 0) PostMessageA(hwindow, WM_COMMAND, kSupprimer, 0);
  } else if (id == kInserer && notification == 0) {
    Inserer(une_listbox->GetSelIndex());
  } else if (id == kSupprimer && notification == 0) {
    Supprimer(deux_listbox->GetSelIndex());
  }
  Activer_les_boutons();
}

void T_Dialog_disposition_pictogramme::Ok() {
  ThelpDialog::Ok();
  if (un_onglet_actif == nullptr) return;
  // Frees the tab's previous actions, so any pointer to them kept elsewhere becomes invalid here.
  // `col_attribuer` holds separate objects and is unaffected.
  un_onglet_actif->liste_boutons.clear();
  // The copies are stored in displayed order and lose their keys. At the next opening they all
  // have key 0, and the stable sort preserves this order.
  for (const auto& a : col_attribuer) un_onglet_actif->liste_boutons.push_back(a->clone());
  // The new copies have no cell rectangle yet; the repaint asked of the owner is what can give
  // them one.
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
}

void T_Dialog_disposition_pictogramme::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  const std::int32_t hauteur = Hauteur_de_la_police(hwindow, Get_MakeDefaultFont(14));
  // The 8 extra pixels are 4 above and 4 below the text, matching the label drawn at top + 4 in
  // WMDRAWITEM with the same font size: a 16-pixel font gives rows of 24.
  if (m != nullptr) m->itemHeight = UINT(hauteur + 8);
  msg.Result = 1;
}

void T_Dialog_disposition_pictogramme::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  msg.Result = 1;
  // An item id of -1 denotes an empty list box that has the focus, with no action to draw.
  if (item == nullptr || item->itemID == UINT(-1)) return;
  const auto* action = reinterpret_cast<const T_Une_action*>(item->itemData);
  if (action == nullptr) return;
  HDC dc = item->hDC;
  const RECT r = item->rcItem;
  if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0) {
    // ODA_FOCUS alone: the inverted focus rectangle goes on or off.
    if (item->itemAction & ODA_FOCUS) {
      RECT f2{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
      // DrawFocusRect inverts pixels, so drawing the same rectangle a second time removes it. The
      // rectangle must therefore equal the one drawn at the end of a full paint.
      DrawFocusRect(dc, &f2);
    }
    return;
  }
  const bool choisi = (item->itemState & ODS_SELECTED) != 0;
  SetTextColor(dc, GetSysColor(choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  HFONT f = Get_MakeDefaultFont(14);
  HGDIOBJ a = SelectObject(dc, f);
  // ETO_OPAQUE fills the whole row with the background colour as well as writing the label, so the
  // picture and the focus rectangle have to come after it. The label starts at 22, clear of the
  // picture in columns 2 to 16.
  ExtTextOutA(dc, 22, r.top + 4, ETO_OPAQUE, &r, action->un_libeler.c_str(), UINT(action->un_libeler.size()),
              nullptr);
  SelectObject(dc, a);
  DeleteObject(f);
  // The picture's pixels that differ from the strip's key pixel (0, 0).
  if (HBITMAP strip = LoadBitmapA(nullptr, action->un_bitmap.c_str())) {
    BITMAP info{};
    GetObjectA(strip, sizeof info, &info);
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ ancien = SelectObject(m, strip);
    const COLORREF cle = GetPixel(m, 0, 0);
    for (std::int32_t y = 0; y < info.bmHeight; ++y)
      for (std::int32_t x = 0; x < 15; ++x) {
        const COLORREF c = GetPixel(m, action->un_identic * 15 + x, y);
        // GetPixel answers CLR_INVALID outside the bitmap, so a picture index beyond the strip
        // draws nothing. Skipping key pixels lets the row's background, highlighted or not, show
        // round the tile.
        if (c != cle && c != CLR_INVALID) SetPixelV(dc, 2 + x, r.top + 2 + y, c);
      }
    SelectObject(m, ancien);
    DeleteDC(m);
    DeleteObject(strip);
  }
  // The opaque fill has erased any earlier focus rectangle, so one inversion here makes it
  // visible.
  if ((item->itemState & ODS_FOCUS) != 0) {
    RECT f2{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    DrawFocusRect(dc, &f2);
  }
}
