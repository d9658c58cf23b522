/*
 * Runs two floating dialogs that put text on the active layer: a small annotation, or text in a
 * chosen face. Opening fills the controls from a global record and the stored settings. A placing
 * button reads them back into that record, builds shapes in the layer and then records one
 * undoable step. The global dialog pointers decide whether a menu command opens or closes, while
 * function-local statics own the objects, so a closed dialog outlives its window until the next
 * opening replaces it. A timer meanwhile paints a trial text straight onto the drawing window,
 * outside the layer.
 */
#include "dialogs/my_little_text.h"

#include <algorithm>  // sort, max
#include <cmath>
#include <memory>
#include <vector>

#include "dialogs/dialogue_attribut.h"     // Valeur_bornee, Activer_le_controle
#include "dialogs/u_convert.h"            // convert_true_type_glyph
#include "foundation/pascal_math.h"       // pas_round
#include "foundation/progress_line.h"     // Affiche_une_ligne_de_progression
#include "foundation/relation.h"          // _10mm_to_log_pouce
#include "foundation/trace_log.h"         // Trace_log
#include "foundation/uregedit.h"
#include "framework/message_box.h"        // MessageBox_PC
#include "framework/num_edit.h"
#include "framework/status_line.h"       // Show_time_during_of_operation
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"    // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_police.h"           // font_catalogue
#include "model/tforme_textes.h"         // tforme_text, tforme_ligne
#include "model/view_mapping.h"          // map_mode
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"      // GetTickCount
#include "platform/win/controls.h"       // LBN_SELCHANGE
#include "platform/win/dialogs.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/numeros_des_commandes.h"  // kCmd...

TRec_little_texte rec_little_texte;
TRec_texte_true_type rec_texte_true_type;
COLORREF couleur_typographie = 0;
TLittleDialog* un_dialogue_little_text = nullptr;
TPlaceWindowTextDialog* my_dialogue_window_text = nullptr;

namespace {

// Part of the address of the stored settings: with a single byte changed, values saved earlier
// under this section are no longer found.
constexpr const char* kSectionZizire = "Zizire N°15";
constexpr UINT kTimerApercu = 1;

// The objects of the closed dialogs: the framework never frees a dialog
// object, the next opening does.
std::unique_ptr<TLittleDialog>& objet_little() {
  static std::unique_ptr<TLittleDialog> d;
  return d;
}
std::unique_ptr<TPlaceWindowTextDialog>& objet_true_type() {
  static std::unique_ptr<TPlaceWindowTextDialog> d;
  return d;
}

std::string lire_cle(const char* section, const char* cle, const char* defaut) {
  char b[1025] = {};
  RegGetPrivateProfileString(section, cle, defaut, b, sizeof b);
  return b;
}

// An edit without a window gives an empty string, so callers can treat it as no text. At most 1024
// bytes come back, the last place in the buffer being the terminator.
std::string texte_de(Tedit* e) {
  if (e == nullptr || e->hwindow == nullptr) return "";
  char b[1025] = {};
  GetWindowTextA(e->hwindow, b, sizeof b);
  return b;
}

// Characters, not bytes: a UTF-8 text cut after `n` characters.
std::string au_plus(const std::string& t, std::size_t n) {
  // `i` counts bytes and `k` characters. UTF-8 continuation bytes have the form 10xxxxxx, so the
  // inner loop moves past them and the cut never splits a character: "été" with `n` = 2 stops at
  // byte 3 and gives "ét".
  std::size_t i = 0, k = 0;
  while (i < t.size() && k < n) {
    ++i;
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    ++k;
  }
  return t.substr(0, i);
}

// The height of a font of `hauteur` Didot points, in twips (negative: the
// character height).
std::int32_t get_font_size(std::int32_t hauteur) {
  // The height goes from points to millimetres (0.3759 each), to inches, to twips: 12 points are
  // 4.5108 mm, about 255.7 twips, so the result is -256.
  return -std::int32_t(pas_round(hauteur * 0.3759 / 25.4 * 1440));
}

// Callback of EnumFontsA. `donnees` carries the address of the caller's vector, which stays valid
// because the enumeration ends before that call returns. A face reported more than once is kept
// once, and the non-zero result asks for the next font.
int ajouter_une_fonte(const LOGFONTA* lf, const TEXTMETRICA*, DWORD, LPARAM donnees) {
  auto* noms = reinterpret_cast<std::vector<std::string>*>(donnees);
  std::string nom = lf->lfFaceName;
  if (std::find(noms->begin(), noms->end(), nom) == noms->end()) noms->push_back(nom);
  return 1;
}

// The two guides cross at `p`. Without a drawing window nothing is added, so callers may pass the
// result of their window lookup unchecked.
void creer_des_guides(TDisque_window* w, TPoint p) {
  if (w == nullptr) return;
  w->add_a_guide(TDisque_window_base::TDGuide_horizontal, p);
  w->add_a_guide(TDisque_window_base::TDGuide_vertical, p);
}

}  // namespace

COLORREF Tcolor_typo_button::get_color() { return couleur_typographie; }

void Charger_la_couleur_typographie() {
  static bool lue = false;
  if (lue) return;
  lue = true;
  couleur_typographie = COLORREF(RegGetPrivateProfileInt(kSectionZizire, "Couleur Typographie", 0));
}

// ---- TLittleDialog -------------------------------------------------------------------------

TLittleDialog::TLittleDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIAL_PLACE_LITTLE", 0) {
  coordonnex = new TNumEdit_plus_moins(this, 100, 5, -32000, 32000, 0);
  coordonney = new TNumEdit_plus_moins(this, 101, 5, -32000, 32000, 0);
  texte = new Tedit_de_saisie(this, 102, 51, 0);
  hauteur = new TNumEdit_plus_moins(this, 103, 3, 1, 999, 0);
  positionnement = new TPositionnment(this, 150, 0);
  couleur = new Tcolor_placement(this, 228, 6036);
  // Balanced by the `false` written on SC_CLOSE in WMSYSCOMMAND.
  Ecrire_l_etat_du_placement("Placer un little texte", true);
}

// The address is compared first: destroying an older dialog object must not clear the pointer to
// another one.
TLittleDialog::~TLittleDialog() {
  if (un_dialogue_little_text == this) un_dialogue_little_text = nullptr;
}

void TLittleDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  coordonnex->Set_num_value(rec_little_texte.x, false, 0);
  coordonney->Set_num_value(rec_little_texte.y, false, 0);
  hauteur->Set_num_value(rec_little_texte.hauteur, false, 0);
  if (texte->hwindow != nullptr) SetWindowTextA(texte->hwindow, rec_little_texte.texte.c_str());
  // Command 0 matches no button in WMCOMMAND, so it serves only to run the enabling of button 200
  // at the end of that method, once the fields are filled.
  Post_Commande(0, 0);
}

void TLittleDialog::Lire_les_valeurs() {
  rec_little_texte.x = Valeur_bornee(coordonnex);
  rec_little_texte.y = Valeur_bornee(coordonney);
  rec_little_texte.hauteur = Valeur_bornee(hauteur);
  rec_little_texte.texte = au_plus(texte_de(texte), 1024);
}

// The fields are read before the layer is looked up, so the typed values reach the record even
// when placing fails. Coordinates are converted from tenths of a millimetre; the height is passed
// on in points, as typed.
bool TLittleDialog::Placer() {
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  if (c == nullptr) return false;
  c->Ds_add_little_texte(_10mm_to_log_pouce(rec_little_texte.x), _10mm_to_log_pouce(rec_little_texte.y), 0,
                         rec_little_texte.hauteur, rec_little_texte.texte, couleur_de_placement);
  Terminer_le_placement(c, "Le little texte");
  return true;
}

void TLittleDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base class has already handled the command and may have closed the window; the controls
  // are then no longer usable.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (id == 200 && HIWORD(msg.WParam) == 0) Placer();
  // Runs for any command, edit notifications included, so the button follows the text while it is
  // being typed.
  Activer_le_controle(hwindow, 200, !texte_de(texte).empty());
}

void TLittleDialog::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of this parameter internally, so they are masked off before the
  // comparison: 0xF063 also counts as SC_CLOSE (0xF060).
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    // Must come before the base class handles the close, while the edit controls still have their
    // text.
    if (hwindow != nullptr) Lire_les_valeurs();
    // Only the pointer is dropped. The object has to stay alive, since this method is still
    // running on it; `objet_little` keeps it.
    if (un_dialogue_little_text == this) un_dialogue_little_text = nullptr;
    Cocher_l_entree_du_menu(kCmdPlacementDuPetitTexte, false);
    Ecrire_l_etat_du_placement("Placer un little texte", false);
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TLittleDialog::WMSet_Painture_Control(TMessage& msg) {
  couleur_de_placement = COLORREF(msg.LParam);
  if (couleur->hwindow != nullptr) InvalidateRect(couleur->hwindow, nullptr, FALSE);
  wmain_MainWindow_invalidate();
}

// The results go out through `x` and `y`; for an id other than 150 the caller's pointers are left
// as they were.
void TLittleDialog::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 150) {
    x = coordonnex;
    y = coordonney;
  }
}

// ---- TTrueWindow --------------------------------------------------------------------------

void TTrueWindow::Sous_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  HDC m = CreateCompatibleDC(dc);
  // The bitmap is made from `dc`, not `m`: a new memory DC holds a monochrome bitmap, and one
  // compatible with it would be monochrome too. The lower bound of 1 covers an empty client area.
  HBITMAP image = CreateCompatibleBitmap(dc, std::max(1, r.right), std::max(1, r.bottom));
  HGDIOBJ ancienne = SelectObject(m, image);
  // With the memory DC's default white brush and black pen this both clears the new bitmap, whose
  // contents are undefined, and draws the border.
  Rectangle(m, 0, 0, r.right, r.bottom);
  // Under another kind of parent, or with no face selected, `face` stays empty and only the
  // bordered white area is shown.
  auto* d = dynamic_cast<TPlaceWindowTextDialog*>(parent);
  const std::string face = d != nullptr ? d->Typographie_choisie() : "";
  if (!face.empty()) {
    HFONT f = CreateFontA(24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face.c_str());
    HGDIOBJ avant = SelectObject(m, f);
    SetBkMode(m, TRANSPARENT);
    TextOutA(m, 4, 2, face.c_str(), int(face.size()));
    SelectObject(m, avant);
    DeleteObject(f);
  }
  BitBlt(dc, 0, 0, r.right, r.bottom, m, 0, 0, SRCCOPY);
  // The old bitmap goes back in first, because GDI does not delete a bitmap that is still selected
  // into a DC.
  SelectObject(m, ancienne);
  DeleteObject(image);
  DeleteDC(m);
}

// ---- TPlaceWindowTextDialog ------------------------------------------------------------------

TPlaceWindowTextDialog::TPlaceWindowTextDialog(TWinbase* owner, tcol_plan*)
    : Taidedlgwindow_mini(owner, "DIAL_PLACE_WINDOW", 0) {
  coordonnex = new TNumEdit_plus_moins(this, 100, 5, -32000, 32000, 0);
  coordonney = new TNumEdit_plus_moins(this, 101, 5, -32000, 32000, 0);
  texte = new Tedit_de_saisie(this, 102, 256, 0);
  hauteur = new TNumEdit_plus_moins(this, 103, 3, 1, 999, 0);
  guides = new Tcheckbox(this, 190, 0);
  couleur = new Tcolor_typo_button(this, 222, 6036);
  radio_windows = new Tradiobutton(this, 400, 0);
  radio_zorid = new Tradiobutton(this, 401, 0);
  liste = new TListBox(this, 500, 0, 0);
  apercu = new TTrueWindow(this, 502, 0);
  positionnement = new TPositionnment(this, 150, 0);
  Charger_la_couleur_typographie();
}

TPlaceWindowTextDialog::~TPlaceWindowTextDialog() {
  if (my_dialogue_window_text == this) my_dialogue_window_text = nullptr;
}

void TPlaceWindowTextDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  coordonnex->Set_num_value(rec_texte_true_type.x, false, 0);
  coordonney->Set_num_value(rec_texte_true_type.y, false, 0);
  guides->SetCheck(rec_texte_true_type.guides ? -1 : 0);
  radio_windows->SetCheck(rec_texte_true_type.windows ? -1 : 0);
  radio_zorid->SetCheck(rec_texte_true_type.windows ? 0 : -1);
  // The list has to be filled before an entry can be selected below.
  Remplir_la_liste(rec_texte_true_type.windows);
  if (rec_texte_true_type.windows) {
    const std::string face = lire_cle(kSectionZizire, "placement", "Arial");
    // Index 0 stands when the stored face is not in the list, so the first entry is then selected.
    std::int32_t choix = 0;
    for (std::int32_t i = 0; i < liste->GetCount(); ++i) {
      std::vector<char> b(std::size_t(liste->GetStringLen(i)) + 1, 0);
      liste->GetString(b.data(), i);
      if (face == b.data()) {
        choix = i;
        break;
      }
    }
    if (liste->GetCount() > 0) liste->SetSelIndex(choix);
  } else if (rec_texte_true_type.selection >= 0 && rec_texte_true_type.selection < liste->GetCount()) {
    // The stroke fonts have no stored face: the entry chosen at the last closing comes back.
    liste->SetSelIndex(rec_texte_true_type.selection);
  }
  Set_Timer(kTimerApercu, 333);
  if (texte->hwindow != nullptr) SetWindowTextA(texte->hwindow, lire_cle(kSectionZizire, "libellé", "?").c_str());
  // Comes after Remplir_la_liste, which for installed fonts puts a height from another key into
  // the same field; the value read here is the one that remains.
  hauteur->Set_num_value(RegGetPrivateProfileInt("Attributs", "Corp du size texte typographique éditer", 64), false,
                         0);
  Ecrire_l_etat_du_placement("Placer un texte true type", true);
  Post_Commande(0, 0);
}

// Clearing the list also loses the selection, so callers choose an entry again afterwards.
// Installed names are sorted by byte value, which puts capitals before small letters: "Zapf" comes
// before "arial".
void TPlaceWindowTextDialog::Remplir_la_liste(bool windows) {
  liste->ClearList();
  if (windows) {
    std::vector<std::string> noms;
    HDC dc = GetDC(hwindow);
    EnumFontsA(dc, nullptr, &ajouter_une_fonte, reinterpret_cast<LPARAM>(&noms));
    ReleaseDC(hwindow, dc);
    std::sort(noms.begin(), noms.end());
    for (const std::string& n : noms) liste->AddString(n.c_str());
    hauteur->Set_num_value(RegGetPrivateProfileInt(kSectionZizire, "Size texte true type", 20), false, 0);
  } else if (font_catalogue != nullptr) {
    for (std::int32_t i = 0; i < font_catalogue->count(); ++i)
      if (Tnom_dos* e = font_catalogue->entree(i)) liste->AddString(e->name.c_str());
  }
  if (apercu->hwindow != nullptr) InvalidateRect(apercu->hwindow, nullptr, FALSE);
}

// An empty result means that nothing is selected; the placing methods, the preview and the button
// enabling rely on that.
std::string TPlaceWindowTextDialog::Typographie_choisie() {
  if (liste == nullptr || liste->hwindow == nullptr) return "";
  char b[256] = {};
  return liste->GetSelString(b, sizeof b) < 0 ? "" : std::string(b);
}

// The text itself is not part of the record: it is kept in the settings under "libellé", written
// by the preview tick and on closing.
void TPlaceWindowTextDialog::Lire_les_valeurs() {
  rec_texte_true_type.selection = liste->GetSelIndex();
  rec_texte_true_type.x = Valeur_bornee(coordonnex);
  rec_texte_true_type.y = Valeur_bornee(coordonney);
  rec_texte_true_type.hauteur = Valeur_bornee(hauteur);
  rec_texte_true_type.guides = guides->GetCheck();
  rec_texte_true_type.windows = radio_windows->GetCheck();
}

// Builds a different shape for each kind of font: `tforme_text` for a stroke font, `tforme_ligne`
// for an installed one. The values are read first, so they are kept even when there is no layer or
// no chosen face.
bool TPlaceWindowTextDialog::Placer() {
  Lire_les_valeurs();
  TDisque_window* w = Fenetre_de(Fenetre_de_placement());
  TCalque* c = Calque_de_placement();
  const std::string face = Typographie_choisie();
  if (c == nullptr || face.empty()) return false;
  const TPoint p{_10mm_to_log_pouce(rec_texte_true_type.x), _10mm_to_log_pouce(rec_texte_true_type.y)};
  const std::string t = texte_de(texte);
  if (!rec_texte_true_type.windows) {
    auto* f = new tforme_text(p.x, p.y);
    f->af.raf.texte = au_plus(t, 255);
    f->af.raf.taille = rec_texte_true_type.hauteur;
    f->af.nom = face;
    // The shape is computed before its `right()` and `top()` are used for the guides below.
    f->calcul();
    // The qualified name calls the insertion of `metalist` itself, without virtual dispatch. The
    // shape is not deleted here: from now on it belongs with the layer's list.
    c->metalist::insert(f);
    c->select_dernier();
    if (rec_texte_true_type.guides) creer_des_guides(w, TPoint{f->right(), f->top()});
  } else {
    RegWritePrivateProfileInt(kSectionZizire, "Size texte true type", rec_texte_true_type.hauteur);
    auto* f = new tforme_ligne(p.x, p.y, 0, t, face, rec_texte_true_type.hauteur, false, false, false, false,
                               couleur_typographie);
    f->calcul();
    f->set_name(au_plus(face, 19));
    c->metalist::insert(f);
    c->select_dernier();
  }
  if (rec_texte_true_type.guides) creer_des_guides(w, p);
  // Comes last, when the shape, its selection and the guides are in place.
  Enregistrer_le_placement("Le texte");
  wmain_MainWindow_invalidate();
  return true;
}

bool TPlaceWindowTextDialog::Placer_le_glyphe() {
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  const std::string face = Typographie_choisie();
  if (c == nullptr || face.empty()) return false;
  const TPoint p{_10mm_to_log_pouce(rec_texte_true_type.x), _10mm_to_log_pouce(rec_texte_true_type.y)};
  // The conversion is not given the layer, so comparing the element count before and after shows
  // whether anything arrived in it.
  const std::int32_t n0 = c->count();
  const bool ok = convert_true_type_glyph(texte_de(texte), face,
                                          std::int32_t(pas_round(rec_texte_true_type.hauteur * 2.1)), p.x, p.y);
  // Nothing placed, nothing to undo: a failed conversion records no step.
  if (!ok || c->count() == n0) return false;
  if (rec_texte_true_type.guides) {
    TDisque_window* w = Fenetre_de(Fenetre_de_placement());
    creer_des_guides(w, p);
    // `rect_select` is brought up to date before its corner is read; the second pair of guides
    // then crosses at the right and bottom of the selection's frame.
    c->cherche_le_cadre();
    creer_des_guides(w, TPoint{c->rect_select->right(), c->rect_select->bottom()});
  }
  Enregistrer_le_placement("Le glyphe");
  Trace_log("Nom du glyphe ", face);
  return true;
}

// Lays out one line per listed face, written in that face, in columns. The dialog is hidden during
// the work, so any exit after the hiding has to show it again.
bool TPlaceWindowTextDialog::Inserer_les_typographies() {
  const std::uint32_t debut = GetTickCount();
  TDisque_window* w = Fenetre_de(Fenetre_de_placement());
  if (w == nullptr) return false;
  ShowWindow(hwindow, SW_HIDE);
  // Repaints the area the dialog covered at once, rather than after the long loop.
  if (w->hwindow != nullptr) UpdateWindow(w->hwindow);
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  const std::int32_t n = liste->GetCount();
  if (c == nullptr || n == 0) {
    ShowWindow(hwindow, SW_SHOW);
    return false;
  }
  std::vector<std::string> faces;
  for (std::int32_t i = 0; i < n; ++i) {
    std::vector<char> b(std::size_t(liste->GetStringLen(i)) + 1, 0);
    liste->GetString(b.data(), i);
    faces.emplace_back(b.data());
  }
  HDC dc = GetDC(hwindow);
  // This DC only measures. In MM_TWIPS the extents come out in twips and can be added directly to
  // `p`.
  SetMapMode(dc, MM_TWIPS);
  TPoint p{500, 100};
  bool avec_la_selection = false;
  TRect sel{0, 0, 0, 0};
  if (c->count_sel() > 0 &&
      MessageBox_PC(hwindow, "Voulez-vous les placer avec la sélection ?", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    c->cherche_le_cadre();
    sel = c->rect_select->rect;
    avec_la_selection = true;
    p = TPoint{c->rect_select->left(), c->rect_select->top()};
  }
  const std::int32_t taille = get_font_size(rec_texte_true_type.hauteur);
  auto mesurer = [&](const std::string& face) {
    HFONT f = CreateFontA(taille, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face.c_str());
    HGDIOBJ avant = SelectObject(dc, f);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, face.c_str(), int(face.size()), &s);
    SelectObject(dc, avant);
    DeleteObject(f);
    return s;
  };
  std::int32_t H = 0;
  // The tallest name sets the line step for the whole block, so lines of different faces stay
  // evenly spaced.
  for (const std::string& f : faces) H = std::max<std::int32_t>(H, std::abs(std::int32_t(mesurer(f).cy)));
  const std::int32_t hauteur_page = TDisque_window_base::hauteur_page();
  // `droite` is the furthest right edge reached so far, over all columns; `colonne` is the widest
  // line of the current column when a selection bounds the block.
  std::int32_t droite = p.x, colonne = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    // The test on `n` also keeps the division below from dividing by zero. With 41 faces, `i` = 20
    // reports 20 * 100 / 40 = 50.
    if (i % 20 == 0 && n > 1) {
      Affiche_une_ligne_de_progression(i * 100 / (n - 1), false, 0, 0, 0);
      wmain_MainWindow_invalidate();
    }
    const std::string& face = faces[std::size_t(i)];
    auto* l = new tforme_ligne(p.x, p.y, 0, face, face, rec_texte_true_type.hauteur, false, false, false, false,
                               couleur_typographie);
    l->calcul();
    const std::int32_t largeur = std::int32_t(mesurer(face).cx);
    droite = std::max(droite, p.x + largeur);
    colonne = std::max(colonne, largeur);
    // Advanced before the overflow tests, which therefore ask whether the next line still fits.
    // With H = 300 and a page height of 1000, lines start at 100, 400 and 700; `p.y` = 1000 then
    // gives 1300, and a new column begins.
    p.y += H;
    l->set_name(au_plus(face, 19));
    c->metalist::insert(l);
    if (avec_la_selection) {
      // Minimum and maximum are taken because the frame's top may be greater than its bottom. The
      // next column starts 1.18 times the widest line further on (1000 gives 1180), and `colonne`
      // restarts for it.
      if (std::max(sel.top, sel.bottom) < p.y + H) {
        p.x += std::int32_t(pas_round(colonne * 1.18));
        p.y = std::min(sel.top, sel.bottom);
        colonne = 0;
      }
    } else if (hauteur_page < p.y + H) {
      p.x = droite + 500;
      p.y = 100;
    }
  }
  ReleaseDC(hwindow, dc);
  Enregistrer_le_placement("Le bloc de texte");
  wmain_MainWindow_invalidate();
  if (w->hwindow != nullptr) UpdateWindow(w->hwindow);
  ShowWindow(hwindow, SW_SHOW);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
  return true;
}

// A tick that finds a changed value repaints the drawing and writes the text; a tick with the same
// values toggles a frame around it. The fields are read directly, leaving the record untouched.
void TPlaceWindowTextDialog::Apercu_sur_le_dessin() {
  if (!radio_windows->GetCheck()) return;
  TDisque_window* w = Fenetre_de(Fenetre_de_placement());
  const std::string face = Typographie_choisie();
  const std::string t = texte_de(texte);
  RegWritePrivateProfileString(kSectionZizire, "libellé", t.c_str());
  if (w == nullptr || w->hwindow == nullptr || face.empty()) return;
  const TPoint p{_10mm_to_log_pouce(Valeur_bornee(coordonnex)), _10mm_to_log_pouce(Valeur_bornee(coordonney))};
  const std::int32_t h = Valeur_bornee(hauteur);
  HDC dc = GetDC(w->hwindow);
  map_mode(dc, type_mode::client, w->wmsg.origine, w->wmsg.zoom_coef);
  HFONT f = CreateFontA(std::int32_t(pas_round(h * 0.3759 / 25.4 * 1440)), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        face.c_str());
  HGDIOBJ avant = SelectObject(dc, f);
  // `ancienne_typographie` starts empty while `face` is not empty here, so the first tick of a new
  // dialog takes the drawing branch.
  const bool pareil = t == pc_text_actuel && couleur_typographie == une_couleur_pour_le_texte &&
                      p.x == position_du_texte.x && p.y == position_du_texte.y && h == corp_du_size_texte &&
                      face == ancienne_typographie;
  if (pareil) {
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    HPEN rouge = CreatePen(PS_DASH, 1, 0x0000FF);
    HGDIOBJ ancien_stylo = SelectObject(dc, rouge);
    HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // In XOR mode a second identical frame restores the pixels of the first, so the frame appears
    // on one tick and goes on the next, about every 333 ms. The null brush keeps the interior out
    // of it.
    SetROP2(dc, R2_XORPEN);
    Rectangle(dc, p.x, p.y, p.x + s.cx, p.y + s.cy);
    SelectObject(dc, ancienne_brosse);
    SelectObject(dc, ancien_stylo);
    DeleteObject(rouge);
  } else {
    pc_text_actuel = t;
    une_couleur_pour_le_texte = couleur_typographie;
    position_du_texte = p;
    corp_du_size_texte = h;
    ancienne_typographie = face;
    w->Redraw(-1);
    // Forces the pending paint now; done later, it would cover the text written just below.
    UpdateWindow(w->hwindow);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, couleur_typographie);
    TextOutA(dc, p.x, p.y, t.c_str(), int(t.size()));
    RegWritePrivateProfileInt("Attributs", "Corp du size texte typographique éditer", h);
  }
  SelectObject(dc, avant);
  DeleteObject(f);
  ReleaseDC(w->hwindow, dc);
}

void TPlaceWindowTextDialog::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerApercu) Apercu_sur_le_dessin();
}

void TPlaceWindowTextDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == 0) {
    switch (id) {
      case 400:
      case 401: {
        // Each click fills the list anew (and, for the installed fonts,
        // takes back the stored height); the selected index carries over
        // to the new list, as the values go out and back in.
        const std::int32_t choix = liste->GetSelIndex();
        const bool windows = id == 400;
        // Clears the list, which is why the selected index was read beforehand.
        Remplir_la_liste(windows);
        rec_texte_true_type.windows = windows;
        if (choix >= 0 && choix < liste->GetCount()) liste->SetSelIndex(choix);
        break;
      }
      case 200: Placer(); break;
      case 188: Placer_le_glyphe(); break;
      case 501: Inserer_les_typographies(); break;
      // Posted rather than called, so the close is handled after this method has returned, through
      // WMSYSCOMMAND with its saving of values. The `return` skips the enabling below.
      case 77: PostMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0); return;
      default: break;
    }
  }
  // Outside the test for notification 0, since a list box reports a changed selection with a
  // non-zero code.
  if (id == 500) {
    if (apercu->hwindow != nullptr) InvalidateRect(apercu->hwindow, nullptr, FALSE);
    if (notification == LBN_SELCHANGE) {
      const std::string face = Typographie_choisie();
      if (!face.empty()) RegWritePrivateProfileString(kSectionZizire, "placement", face.c_str());
    }
  }
  // Worked out after the command has been handled, so a refilled list or a new selection already
  // counts. Conversion to glyphs (188) needs an installed font as well as a selection.
  const bool choisie = !Typographie_choisie().empty();
  Activer_le_controle(hwindow, 188, radio_windows->GetCheck() && choisie);
  Activer_le_controle(hwindow, 200, choisie);
  Activer_le_controle(hwindow, 102, true);
}

void TPlaceWindowTextDialog::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    if (hwindow != nullptr) {
      // The fields and the text are read while the controls still exist, and the timer is stopped
      // before the base class closes the window.
      Lire_les_valeurs();
      RegWritePrivateProfileString(kSectionZizire, "libellé", texte_de(texte).c_str());
      Kill_timer(kTimerApercu);
    }
    if (my_dialogue_window_text == this) my_dialogue_window_text = nullptr;
    Cocher_l_entree_du_menu(kCmdPlacementDuTexteTrueType, false);
    Ecrire_l_etat_du_placement("Placer un texte true type", false);
    // The trial text and frame were painted on the window only, so a repaint removes them.
    wmain_MainWindow_invalidate();
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TPlaceWindowTextDialog::WMSet_Painture_Control(TMessage& msg) {
  // The preview needs no call from here: its next tick sees that the colour differs and draws the
  // text again.
  couleur_typographie = COLORREF(msg.LParam);
  if (couleur->hwindow != nullptr) InvalidateRect(couleur->hwindow, nullptr, FALSE);
}

void TPlaceWindowTextDialog::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 150) {
    x = coordonnex;
    y = coordonney;
  }
}

// ---- the commands ----------------------------------------------------------------------------

void Placer_little_texte() {
  Basculer_un_placement(un_dialogue_little_text, kCmdPlacementDuPetitTexte, [](TWinbase* w) {
    auto& objet = objet_little();
    // The new dialog is built first, then the assignment destroys the previous one, whose
    // destructor may clear the global pointer. That pointer must therefore be set after this line.
    objet = std::make_unique<TLittleDialog>(w);
    un_dialogue_little_text = objet.get();
    return objet.get();
  });
  // A dialog left without a window counts as closed; otherwise the next command would try to close
  // it instead of opening one.
  if (un_dialogue_little_text != nullptr && un_dialogue_little_text->hwindow == nullptr) un_dialogue_little_text = nullptr;
}

void Placer_un_texte_window_true_type() {
  // Read before the toggle, which changes the pointer; the redraw at the end is meant for the
  // opening case only.
  const bool ouvrir = my_dialogue_window_text == nullptr;
  Basculer_un_placement(my_dialogue_window_text, kCmdPlacementDuTexteTrueType, [](TWinbase* o) {
    auto* w = dynamic_cast<TDisque_window*>(o);
    auto& objet = objet_true_type();
    // An owner that is not a `TDisque_window` gives a null drawing.
    objet = std::make_unique<TPlaceWindowTextDialog>(o, w != nullptr ? w->wmsg.col_dessin : nullptr);
    my_dialogue_window_text = objet.get();
    return objet.get();
  });
  if (my_dialogue_window_text != nullptr && my_dialogue_window_text->hwindow == nullptr) my_dialogue_window_text = nullptr;
  if (ouvrir && Disque_window != nullptr) Disque_window->Redraw(-1);
}
