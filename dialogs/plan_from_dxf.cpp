/*
 * Lets the user choose which layers of an already parsed DXF file will be imported, and hands back
 * the names of those left out. The layer list is built from the entities, and each layer's
 * `visible` flag drives the extent shown, the preview and the OK button. Commands change the flags
 * first, then recompute the extent, then `apres_commande` updates an open preview and the buttons.
 * The preview and the dialog point to each other, so whichever closes first clears the dialog's
 * pointer. Two small dialogs count the entities by type and list their texts.
 */
#include "dialogs/plan_from_dxf.h"

#include <algorithm>  // max, min
#include <cctype>     // toupper
#include <cmath>
#include <cstdio>     // snprintf
#include <typeinfo>

#include "dialogs/plan_from_dxf_fwd.h"
#include "foundation/wutil_fonts.h"  // Hauteur_de_la_police
#include "foundation/u_two_trans.h"      // Affiche_une_ligne_de_progression
#include "foundation/uregedit.h"         // the settings
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "framework/wcontrol.h"          // TListBox, Tcheckbox
#include "panels/panneaux_images.h"       // the "bmp_visible" picture
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"       // GetTickCount
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"

namespace {

constexpr const char* kSection = "Zizire N°15";
constexpr int kLargeurEchantillon = 48;  // the layer's colour sample, in pixels
// Ids 1007 to 1010 have no name here: they are the four extent fields that `Recherche_des_limites`
// fills as 1007 + i.
constexpr int kListe = 1000, kActiver = 1001, kBornesDuCalque = 1002, kQuiComporte = 1003, kProportions = 1004,
              kNomDuFichier = 1005, kNomDuCalque = 1006, kTous = 1011, kAucun = 1012, kInverser = 1013,
              kArborescente = 1014, kPrevisualisation = 1015, kStatistiques = 1016, kSansTextes = 1017,
              kVocabulaire = 1018, kLimitesAcceptees = 1200;

// Checked or enabled is -1, as in a Pascal LongBool.
LongBool booleen(bool b) { return b ? -1 : 0; }

// The buffer holds the very large values that an untouched box can contain: 1e39 takes 43
// characters. Anything longer is cut by snprintf rather than written past the end.
std::string deux_decimales(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// Widens the box by one entity and counts it. The callers rely on `nombre` to tell an empty box
// from a real one and to show the number of entities. Note the argument order: both maxima, then
// min_y before min_x.
void etendre(const TLayer_dxf& e, Tbornes_dxf& b) {
  double max_x = b.max_x, max_y = b.max_y, min_y = b.min_y, min_x = b.min_x;
  const_cast<TLayer_dxf&>(e).Found_rectangle_encadrement(max_x, max_y, min_y, min_x);
  b.max_x = max_x, b.max_y = max_y, b.min_y = min_y, b.min_x = min_x;
  ++b.nombre;
}

void texte(HWND dlg, int id, const std::string& t) { SetDlgItemTextA(dlg, id, t.c_str()); }

}  // namespace

// ---- the preview -------------------------------------------------------------------------

TVisualisation_des_layer_dxf::TVisualisation_des_layer_dxf(TPlan_From_DXF* dialogue)
    : Twindow(nullptr), dialogue_(dialogue) {
  // Must be true before the window is created: `Setupwindow` looks at it to run the first search,
  // and `Paint` draws nothing until it is cleared.
  passage_determination = true;
  RECT r{0, 0, 400, 300};
  if (dialogue_ != nullptr && dialogue_->hwindow != nullptr) GetWindowRect(dialogue_->hwindow, &r);
  const int ecran_l = GetSystemMetrics(SM_CXSCREEN), ecran_h = GetSystemMetrics(SM_CYSCREEN);
  // The window takes the room to the right of the dialog, with a minimum of 120 pixels. On a 1920
  // by 1080 screen, with the dialog's right edge at 900 and its top at 200, it is 970 by 820,
  // placed at x = 920, y = 140.
  const int l = std::max(120, ecran_l - r.right - 50), h = std::max(120, ecran_h - r.top - 60);
  create("Prévisualisation", r.right + 20, std::max(0, int(r.top) - 60), l, h, false, true, nullptr, -1);
}

DWORD TVisualisation_des_layer_dxf::Getstyle() {
  return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
}

void TVisualisation_des_layer_dxf::Setupwindow() {
  Twindow::Setupwindow();
  // The search runs here once; later ones are requested by `apres_commande` when the choice of
  // layers changes.
  if (passage_determination) Recherche_des_extremiter();
  passage_determination = false;
  InvalidateRect(hwindow, nullptr, FALSE);
}

// Recomputes `cadre_de_tout` from the entities of the chosen layers, and must be called again
// after each change of choice, since `Paint` uses the stored frame without checking it.
void TVisualisation_des_layer_dxf::Recherche_des_extremiter() {
  Tbornes_dxf b;
  // The maxima start far below zero so that a drawing lying entirely in negative coordinates still
  // raises them.
  b.max_x = b.max_y = -1e39;
  if (dialogue_ != nullptr) {
    // A red bar grows along the bottom of the preview every tenth of the
    // entities.
    const std::int64_t n = std::int64_t(dialogue_->lecture.entites.size());
    // With 101 entities the step is 10, so the bar is redrawn at entities 0, 10, 20 and so on. Ten
    // entities or fewer give 0, which the loop tests before taking the remainder.
    const std::int64_t pas = (n - 1) / 10;
    RECT client{};
    if (hwindow != nullptr) GetClientRect(hwindow, &client);
    // No DC is taken for a single entity, because the bar's length divides by n - 1.
    HDC dc = hwindow != nullptr && n > 1 ? GetDC(hwindow) : nullptr;
    HPEN rouge = dc != nullptr ? CreatePen(PS_SOLID, 1, RGB(255, 0, 0)) : nullptr;
    HGDIOBJ avant = rouge != nullptr ? SelectObject(dc, rouge) : nullptr;
    std::int64_t i = 0;
    for (const auto& e : dialogue_->lecture.entites) {
      if (dialogue_->Est_choisi(e->son_layer)) etendre(*e, b);
      if (dc != nullptr && pas > 0 && i % pas == 0) {
        // The bar's length is proportional to the index: entity 50 of 101 in a client area 400
        // wide reaches x = 200.
        const std::int32_t x = std::int32_t(i * client.right / (n - 1));
        // Three adjacent lines form a bar three pixels thick.
        for (std::int32_t k : {3, 4, 5}) {
          MoveToEx(dc, 0, client.bottom - k, nullptr);
          LineTo(dc, x, client.bottom - k);
        }
      }
      ++i;
    }
    if (dc != nullptr) {
      // The old pen goes back before the red one is deleted, and a DC obtained by GetDC has to be
      // released.
      SelectObject(dc, avant);
      DeleteObject(rouge);
      ReleaseDC(hwindow, dc);
    }
  }
  // Here `top` holds the smallest y and `bottom` the largest, so bottom - top is the positive
  // height that `Paint` expects.
  cadre_de_tout = RectReal{b.min_x, b.min_y, b.max_x, b.max_y};
}

void TVisualisation_des_layer_dxf::Paint(HDC dc, PAINTSTRUCT&) {
  if (passage_determination) return;
  RECT client{};
  GetClientRect(hwindow, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(inversion_noir ? BLACK_BRUSH : WHITE_BRUSH)));
  if (dialogue_ == nullptr) return;
  const double lb = cadre_de_tout.right - cadre_de_tout.left, hb = cadre_de_tout.bottom - cadre_de_tout.top;
  // When no entity was added the maxima remain below the minima and the sizes are negative. The
  // negated form also rejects NaN, which a plain `< 0` would let through.
  if (!(lb >= 0) || !(hb >= 0)) return;  // nothing chosen
  const double grand = std::max(lb, hb);
  // A drawing reduced to one point has no size; the scale is then 1 instead of a division by zero.
  const double echelle = grand > 0 ? double(std::max(client.right, client.bottom)) / grand : 1;
  for (const auto& e : dialogue_->lecture.entites)
    if (dialogue_->Est_choisi(e->son_layer))
      e->Graphout(dc, cadre_de_tout.left, cadre_de_tout.top, echelle, client.bottom, inversion_noir);
}

void TVisualisation_des_layer_dxf::WMRButtonDown(TMessage&) {
  // A right click swaps the black and white backgrounds; the flag also goes to `Graphout` so that
  // entities can adapt to it.
  inversion_noir = !inversion_noir;
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TVisualisation_des_layer_dxf::WMMousemove(TMessage&) {
  // Gives the focus back to the dialog when the mouse passes over the preview, so the keyboard
  // keeps working on the layer list.
  if (dialogue_ != nullptr && dialogue_->hwindow != nullptr) SetFocus(dialogue_->hwindow);
}

void TVisualisation_des_layer_dxf::wmdestroy(TMessage& msg) {
  // The pointer is cleared only if it still designates this window. When the dialog closes the
  // preview itself, it has already set the pointer to null.
  if (dialogue_ != nullptr && dialogue_->Visualisation_des_layer_dxf == this)
    dialogue_->Visualisation_des_layer_dxf = nullptr;
  Twindow::wmdestroy(msg);
}

// ---- the chooser -------------------------------------------------------------------------

TPlan_From_DXF::TPlan_From_DXF(TWinbase* owner, const std::string& fichier, const TLecture_dxf& une_lecture)
    : Tdialog_with_owner_liste_dialog(owner, "D_INSERT_CALQUE", 134), lecture(une_lecture), un_filename(fichier) {
  // Puts a drive letter in upper case, "c:" becoming "C:". The cast matters because toupper is
  // undefined for negative char values, which accented letters may have.
  if (!un_filename.empty()) un_filename[0] = char(std::toupper(static_cast<unsigned char>(un_filename[0])));
  ma_list_dxf = new TListBox(this, kListe, 0, 0);
  check_enable_disabled = new Tcheckbox(this, kActiver, 0);
  check_Toujours_afficher_la_liste_arborescente = new Tcheckbox(this, kArborescente, 0);
  Check_ne_pas_inserer_les_strings = new Tcheckbox(this, kSansTextes, 0);
  Check_Conserver_les_proportions_de_ce_fichier = new Tcheckbox(this, kProportions, 0);
  // The panel pictures are registered before the load, which finds "bmp_visible" by name.
  Enregistrer_les_images_des_panneaux();
  hbmp_visible = LoadBitmapA(nullptr, "bmp_visible");
}

TPlan_From_DXF::~TPlan_From_DXF() {
  // The preview reads this dialog's layers and entities through a raw pointer, so it must not
  // outlive the dialog.
  if (Visualisation_des_layer_dxf != nullptr && Visualisation_des_layer_dxf->hwindow != nullptr)
    DestroyWindow(Visualisation_des_layer_dxf->hwindow);
  if (hbmp_visible != nullptr) DeleteObject(hbmp_visible);
}

// A linear search by name, run for each entity when bounds are computed or the preview is painted.
// A name missing from the list counts as chosen, so its entities are not dropped.
bool TPlan_From_DXF::Est_choisi(const std::string& nom) const {
  for (const auto& g : mes_groupes)
    if (g->nom == nom) return g->visible;
  return true;
}

// Collects the distinct layer names in the order the entities first use them, all visible at
// first. Names already known are not added again, so their flags would survive a second call.
void TPlan_From_DXF::Remplir_list_plan() {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  for (const auto& e : lecture.entites) {
    bool connu = false;
    for (const auto& g : mes_groupes) connu = connu || g->nom == e->son_layer;
    if (!connu) mes_groupes.push_back(std::make_unique<Tlayer_dxf>(e->son_layer, true));
  }
  ma_list_dxf->ClearList();
  // Row i of the list must remain `mes_groupes[i]`: `selection` and `Drawitem` index the vector
  // with the row number, so sorting the list box would break both.
  for (const auto& g : mes_groupes) ma_list_dxf->AddString(g->nom.c_str());
  SetCursor(avant);
}

// Recomputes the extent of the chosen layers and shows it. Call it after any change to a `visible`
// flag.
void TPlan_From_DXF::Recherche_des_limites() {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  Tbornes_dxf b;
  const std::int64_t n = std::int64_t(lecture.entites.size());
  const std::int64_t debut = std::int64_t(GetTickCount());
  std::int64_t i = 0;
  for (const auto& e : lecture.entites) {
    // Being above 100 entities also keeps n - 1 from being zero. Entity 100 of 201 reports 100 *
    // 100 / 200 = 50 percent.
    if (Est_choisi(e->son_layer)) etendre(*e, b);
    // Long files show their progress every hundred entities.
    if (n > 100 && i % 100 == 0) Affiche_une_ligne_de_progression(std::int32_t(i * 100 / (n - 1)), false, debut, i, n);
    ++i;
  }
  // Width and height must both stay below the largest signed 32-bit integer. The result ticks the
  // box for accepted limits and selects the number format below: three decimals, or scientific
  // notation for larger drawings.
  bool_accepter = b.max_x - b.min_x < 2147483647.0 && b.max_y - b.min_y < 2147483647.0;
  Check_Conserver_les_proportions_de_ce_fichier->SetCheck(-1);
  CheckDlgButton(hwindow, kLimitesAcceptees, bool_accepter ? BST_CHECKED : BST_UNCHECKED);
  // This order fixes the fields: 1007 is min_x, 1008 min_y, 1009 max_x and 1010 max_y.
  const double v[4] = {b.min_x, b.min_y, b.max_x, b.max_y};
  for (int i = 0; i < 4; ++i) {
    char t[64];
    // No entity chosen: no extent to show (not the empty box's start).
    if (b.nombre == 0) t[0] = '\0';
    else if (bool_accepter) std::snprintf(t, sizeof t, "%.3f", v[i]);
    else std::snprintf(t, sizeof t, "%.2E", v[i]);
    texte(hwindow, 1007 + i, t);
  }
  SetCursor(avant);
}

// Measures one layer whether it is chosen or not, and shows its extent and entity count.
// `Setupwindow` must have stored the sentence template beforehand.
Tbornes_dxf TPlan_From_DXF::Chercher_les_bornes_de_ce_calques(const std::string& nom) {
  Tbornes_dxf b;
  for (const auto& e : lecture.entites)
    if (e->son_layer == nom) etendre(*e, b);
  texte(hwindow, kBornesDuCalque, "(" + deux_decimales(b.min_x) + ":" + deux_decimales(b.min_y) + ") - (" +
                                      deux_decimales(b.max_x) + ":" + deux_decimales(b.max_y) + ")");
  std::string t = pc_chaine_a_formater;
  // The count replaces "%s" by plain text substitution, so other percent signs in the template
  // have no effect. The final "s" makes the plural: none for 1 entity, one for 3.
  const std::size_t p = t.find("%s");
  if (p != std::string::npos) t.replace(p, 2, std::to_string(b.nombre));
  if (b.nombre > 1) t += "s";
  texte(hwindow, kQuiComporte, t);
  return b;
}

void TPlan_From_DXF::Setupwindow() {
  Tdialog_with_owner_liste_dialog::Setupwindow();
  Remplir_list_plan();
  Recherche_des_limites();
  char modele[256] = {};
  // The sentence template is the control's initial text. It has to be read before
  // `Chercher_les_bornes_de_ce_calques` writes a finished sentence over it. The control then stays
  // hidden until a layer is selected.
  GetDlgItemTextA(hwindow, kQuiComporte, modele, sizeof modele);
  pc_chaine_a_formater = modele;
  ShowWindow(GetDlgItem(hwindow, kQuiComporte), SW_HIDE);
  texte(hwindow, kNomDuFichier, un_filename);
  texte(hwindow, kNomDuCalque, "");
  check_Toujours_afficher_la_liste_arborescente->SetCheck(
      booleen(RegGetPrivateProfileInt(kSection, "Afficher la liste arborescente", 0) == 1));
  // Comes after `Recherche_des_limites`, which ticks this box; the dialog therefore opens with it
  // unticked.
  Check_Conserver_les_proportions_de_ce_fichier->SetCheck(0);
  Check_ne_pas_inserer_les_strings->SetCheck(booleen(ne_pas_inserer_les_chaines_dxf));
  // Id 0 is no change of choice, so this call just sets the state of the preview and OK buttons.
  apres_commande(0, 0);
}

// Returns null when no row is selected or the index lies outside the vector, so callers must test
// the result. The pointer belongs to `mes_groupes`.
Tlayer_dxf* TPlan_From_DXF::selection() {
  const std::int32_t i = ma_list_dxf->GetSelIndex();
  return i >= 0 && i < std::int32_t(mes_groupes.size()) ? mes_groupes[std::size_t(i)].get() : nullptr;
}

void TPlan_From_DXF::WMCOMMAND(TMessage& msg) {
  Tdialog_with_owner_liste_dialog::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam), notification = HIWORD(msg.WParam);
  // The base class has already handled these two, which end the dialog, so the controls are left
  // alone afterwards.
  if (id == IDOK || id == IDCANCEL) return;
  Tlayer_dxf* choisi = selection();
  switch (id) {
    case kListe:
      // Selecting a row shows the layer's name, extent, count and state. The count line, hidden at
      // the start, is revealed here.
      if (notification == LBN_SELCHANGE) {
        if (choisi != nullptr) {
          texte(hwindow, kNomDuCalque, choisi->nom);
          Chercher_les_bornes_de_ce_calques(choisi->nom);
          ShowWindow(GetDlgItem(hwindow, kQuiComporte), SW_SHOW);
          check_enable_disabled->SetCheck(booleen(choisi->visible));
        }
        // The box acts on the selected layer, so it is enabled only while there is one.
        Enable_win_item(kActiver, booleen(choisi != nullptr));
      } else if (notification == LBN_DBLCLK && choisi != nullptr) {
        // A double-click flips the flag directly, and the box is then brought into line.
        // Invalidating the list redraws the rows' marks.
        choisi->visible = !choisi->visible;
        check_enable_disabled->SetCheck(booleen(choisi->visible));
        Recherche_des_limites();
        InvalidateRect(ma_list_dxf->hwindow, nullptr, FALSE);
      }
      break;
    case kActiver:
      if (choisi != nullptr) {
        // The opposite direction to the double-click: here the box has changed and the flag
        // follows it.
        choisi->visible = check_enable_disabled->GetCheck();
        Recherche_des_limites();
        InvalidateRect(ma_list_dxf->hwindow, nullptr, FALSE);
      }
      break;
    case kTous:
    case kAucun:
    case kInverser:
      // One loop serves three buttons: all sets true, none sets false, and the third flips each
      // flag separately.
      for (auto& g : mes_groupes) g->visible = id == kTous ? true : id == kAucun ? false : !g->visible;
      InvalidateRect(ma_list_dxf->hwindow, nullptr, FALSE);
      Recherche_des_limites();
      // The selected layer's flag may just have changed, so its box is set again.
      if (choisi != nullptr) check_enable_disabled->SetCheck(booleen(choisi->visible));
      break;
    case kProportions:
      // A click leaves the box off and remembers that.
      Check_Conserver_les_proportions_de_ce_fichier->SetCheck(0);
      RegWritePrivateProfileInt("&", "Conserver les proportions de ce fichier dxf", 0);
      break;
    case kPrevisualisation:
      if (Visualisation_des_layer_dxf != nullptr) {
        TVisualisation_des_layer_dxf* v = Visualisation_des_layer_dxf;
        // The pointer is cleared before the window is destroyed, so the preview's `wmdestroy` no
        // longer finds itself registered and `apres_commande` sees no preview.
        Visualisation_des_layer_dxf = nullptr;
        if (v->hwindow != nullptr) DestroyWindow(v->hwindow);
      } else {
        Visualisation_des_layer_dxf = new TVisualisation_des_layer_dxf(this);
      }
      break;
    case kStatistiques: {
      // The dialog object is local: it lives until `Execdialog` returns and reads the entities of
      // this dialog's `lecture`.
      TStatistique_From_DXF d(this, lecture);
      d.Execdialog(hwindow);
      break;
    }
    case kSansTextes:
      // The choice goes into a variable outside the dialog, from which `Setupwindow` restores the
      // box next time.
      ne_pas_inserer_les_chaines_dxf = Check_ne_pas_inserer_les_strings->GetCheck();
      break;
    case kVocabulaire: {
      TVocabulaire_From_DXF d(this, lecture);
      d.Execdialog(hwindow);
      break;
    }
    default:
      break;
  }
  apres_commande(id, notification);
}

// Common end of the commands. It runs after the flags have been changed, since the preview and the
// buttons are derived from them.
void TPlan_From_DXF::apres_commande(int id, int notification) {
  const bool choix_change = (id == kListe && notification == LBN_DBLCLK) || id == kActiver || id == kTous ||
                            id == kAucun || id == kInverser;
  if (choix_change && Visualisation_des_layer_dxf != nullptr && Visualisation_des_layer_dxf->hwindow != nullptr) {
    // The frame must be recomputed before the repaint, or the preview would fit the new choice
    // into the old frame. UpdateWindow paints at once instead of waiting for the message queue.
    Visualisation_des_layer_dxf->Recherche_des_extremiter();
    InvalidateRect(Visualisation_des_layer_dxf->hwindow, nullptr, FALSE);
    UpdateWindow(Visualisation_des_layer_dxf->hwindow);
  }
  Enable_win_item(kPrevisualisation, booleen(!mes_groupes.empty()));
  // OK requires at least one visible layer, so an import with every layer excluded cannot be
  // confirmed.
  bool un = false;
  for (const auto& g : mes_groupes) un = un || g->visible;
  Enable_win_item(IDOK, booleen(un));
}

void TPlan_From_DXF::WMMEASUREITEM(TMessage& msg) {
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam)) {
    // The text height of the default font of height 14, plus 22.
    const std::int32_t hauteur = Hauteur_de_la_police(nullptr, CreateFontA(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif"));
    m->itemHeight = UINT(hauteur + 22);
  }
}

void TPlan_From_DXF::Drawitem(DRAWITEMSTRUCT& item) {
  // For an empty list Windows sends item -1, which is a huge unsigned number here and so fails the
  // size test.
  if (item.CtlID != UINT(kListe) || item.itemID >= mes_groupes.size()) return;
  const Tlayer_dxf& g = *mes_groupes[item.itemID];
  const HDC dc = item.hDC;
  RECT r = item.rcItem;
  // Unselected rows are written in blue; a selected row keeps the text colour the DC came with.
  if (!(item.itemState & ODS_SELECTED)) SetTextColor(dc, 0xFF0000);
  // 1. the name in double quotes.
  HFONT calibri = CreateFontA(24, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Calibri");
  HGDIOBJ avant = SelectObject(dc, calibri);
  const std::string nom = "\"" + g.nom + "\"";
  // ETO_OPAQUE fills the whole row with the background colour, so this must be the first drawing
  // step: it would cover anything drawn earlier.
  ExtTextOutA(dc, r.left + 32, r.top, ETO_OPAQUE | ETO_CLIPPED, &r, nom.c_str(), UINT(nom.size()), nullptr);
  SIZE taille_du_nom{};
  // Measured while Calibri is still selected, since the width depends on the font and positions
  // the colour sample.
  GetTextExtentPoint32A(dc, nom.c_str(), int(nom.size()), &taille_du_nom);
  SelectObject(dc, avant);
  // The layer's colour sample sits past the name and the extent past the
  // sample: the sample drawn across the row hid the name.
  const int debut_echantillon = r.left + 32 + int(taille_du_nom.cx) + 8;
  const int fin_echantillon = debut_echantillon + kLargeurEchantillon;
  // The extent starts at 220 or after the sample, whichever is further right. From a left edge of
  // 0, a name 100 wide puts the sample at 140 to 188 and the extent at 220; a name 200 wide gives
  // 240 to 288, then 296.
  const int x_des_bornes = std::max<int>(r.left + 220, fin_echantillon + 8);
  DeleteObject(calibri);
  // 2. the chosen mark.
  if (g.visible && hbmp_visible != nullptr) {
    BITMAP bm{};
    GetObjectA(hbmp_visible, sizeof bm, &bm);
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(m, hbmp_visible);
    BitBlt(dc, r.left + 6, r.top, bm.bmWidth, bm.bmHeight, m, 0, 0, SRCCOPY);
    // A bitmap can be selected in only one DC at a time, so it is released here for the next row
    // to use.
    SelectObject(m, a);
    DeleteDC(m);
  }
  // 3. the layer's extent.
  Tbornes_dxf b;
  b.max_x = b.max_y = -1e38;
  // The extent is recomputed from all the entities each time a row is drawn, so scrolling costs
  // more on large files.
  for (const auto& e : lecture.entites)
    if (e->son_layer == g.nom) etendre(*e, b);
  const std::string bornes = "(x=" + deux_decimales(b.min_x) + " ; y=" + deux_decimales(b.min_y) + ") (xx=" +
                             deux_decimales(b.max_x) + " ; yy=" + deux_decimales(b.max_y) + ")";
  // The row's background is already painted; transparent mode keeps later texts from covering it
  // with their own boxes. The previous mode is restored at the end.
  const int fond = SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, x_des_bornes, r.top + 4, bornes.c_str(), int(bornes.size()));
  // 4. the table entry's colour, line type and its description.
  for (const auto& l : lecture.layers) {
    // The first table entry with this name is used, then the loop stops. A layer that entities use
    // but the table lacks shows no sample or line type.
    if (l->son_layer != g.nom) continue;
    HPEN p = CreatePen(PS_SOLID, 2, l->couleur);
    HGDIOBJ a = SelectObject(dc, p);
    const int milieu = (r.top + r.bottom) / 2;
    // Eight lines, from 4 above the middle to 3 below, form a solid bar. Its right end is limited
    // to 2 pixels inside the row.
    for (int i = -4; i < 4; ++i) {
      MoveToEx(dc, debut_echantillon, milieu + i, nullptr);
      LineTo(dc, std::min<int>(fin_echantillon, r.right - 2), milieu + i);
    }
    SelectObject(dc, a);
    DeleteObject(p);
    HFONT times = CreateFontA(15, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ t = SelectObject(dc, times);
    TextOutA(dc, r.left + 20, r.bottom - 14, l->continuous.c_str(), int(l->continuous.size()));
    // `continuous` holds the name of the layer's line type, which is looked up among the line
    // types by their `son_layer` field to get the description. Without a match, the name stands
    // alone.
    for (const auto& lt : lecture.ltypes)
      if (lt->son_layer == l->continuous) {
        const COLORREF c = SetTextColor(dc, l->couleur);
        TextOutA(dc, r.left + 190, r.bottom - 14, lt->tiretet_style.c_str(), int(lt->tiretet_style.size()));
        SetTextColor(dc, c);
        break;
      }
    SelectObject(dc, t);
    DeleteObject(times);
    break;
  }
  SetBkMode(dc, fond);
}

void TPlan_From_DXF::Ok() {
  // The base class confirms first; the settings are written after it.
  Tdialog_with_owner_liste_dialog::Ok();
  RegWritePrivateProfileInt(kSection, "Afficher la liste arborescente",
                            check_Toujours_afficher_la_liste_arborescente->GetCheck() ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "Le Dxf a été importer une fois", 1);
}

void TPlan_From_DXF::wmdestroy(TMessage& msg) {
  // Closes the preview along with the dialog, clearing the pointer first as the preview button
  // does. The destructor then finds nothing left to close.
  if (Visualisation_des_layer_dxf != nullptr) {
    TVisualisation_des_layer_dxf* v = Visualisation_des_layer_dxf;
    Visualisation_des_layer_dxf = nullptr;
    if (v->hwindow != nullptr) DestroyWindow(v->hwindow);
  }
  Tdialog_with_owner_liste_dialog::wmdestroy(msg);
}

// ---- statistics and vocabulary -----------------------------------------------------------

TStatistique_From_DXF::TStatistique_From_DXF(TWinbase* owner, const TLecture_dxf& lecture)
    : TDialog(owner, "D_STATISTIQUE_DXF", 1827) {
  for (const auto& e : lecture.entites) {
    // Compares exact types, so an object of a derived class is not counted under its parent, and a
    // type outside these six is not counted at all.
    const auto& t = typeid(*e);
    if (t == typeid(TQuatre_coordonner)) ++comptes[0];
    else if (t == typeid(TSuite_de_vecteur)) ++comptes[1];
    else if (t == typeid(TCircle)) ++comptes[2];
    else if (t == typeid(TArc)) ++comptes[3];
    else if (t == typeid(TEllipse)) ++comptes[4];
    else if (t == typeid(TString_coordonner)) ++comptes[5];
  }
}

void TStatistique_From_DXF::Setupwindow() {
  TDialog::Setupwindow();
  // The last two ids are crossed: ellipses, `comptes[4]`, go to control 1005 and texts,
  // `comptes[5]`, to 1004.
  const int ids[6] = {1000, 1001, 1002, 1003, 1005, 1004};
  for (int i = 0; i < 6; ++i) texte(hwindow, ids[i], std::to_string(comptes[i]));
}

TVocabulaire_From_DXF::TVocabulaire_From_DXF(TWinbase* owner, const TLecture_dxf& lecture)
    : TDialog(owner, "D_VOCABULAIRE_DXF", 1828), lecture_(lecture) {}

void TVocabulaire_From_DXF::Setupwindow() {
  TDialog::Setupwindow();
  // The typeid test restricts the list to plain text entities, excluding derived classes that the
  // cast alone would accept. Empty texts are not listed.
  for (const auto& e : lecture_.entites)
    if (const auto* s = dynamic_cast<const TString_coordonner*>(e.get()); s && typeid(*e) == typeid(TString_coordonner))
      if (!s->mon_texte.empty())
        SendDlgItemMessageA(hwindow, 1000, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s->mon_texte.c_str()));
}

// Joins the texts in file order, one per line with Windows line ends. Unlike the list, it keeps
// empty texts, which become blank lines. The typeid test is what makes the static_cast valid.
std::string TVocabulaire_From_DXF::Texte_a_copier() const {
  std::string t;
  for (const auto& e : lecture_.entites)
    if (typeid(*e) == typeid(TString_coordonner)) t += static_cast<const TString_coordonner&>(*e).mon_texte + "\r\n";
  return t;
}

void TVocabulaire_From_DXF::WMCOMMAND(TMessage& msg) {
  TDialog::WMCOMMAND(msg);
  // Control 1002 copies the whole vocabulary, whatever is selected in the list.
  if (LOWORD(msg.WParam) == 1002) Copier_dans_le_presse_papier(hwindow, Texte_a_copier().c_str());
}

// ---- what the DXF opener calls -------------------------------------------------------------

TChoix_des_calques_dxf Choisir_les_calques_dxf(TWinbase* owner, const std::string& fichier,
                                               const TLecture_dxf& lecture) {
  TChoix_des_calques_dxf choix;
  TPlan_From_DXF d(owner, fichier, lecture);
  // The result 1 is IDOK. Any other result returns early with `ok` false and no excluded layer
  // filled in.
  choix.ok = d.Execdialog(owner != nullptr ? owner->hwindow : nullptr) == 1;
  if (!choix.ok) return choix;
  choix.conserver_les_proportions = d.Check_Conserver_les_proportions_de_ce_fichier->GetCheck();
  std::vector<std::unique_ptr<Tlayer_dxf>> copie;
  for (const auto& g : d.mes_groupes) g->dupliquer(copie);
  // Only the excluded names are returned, so the caller must treat a layer absent from this list
  // as kept.
  for (const auto& g : copie)
    if (!g->visible) choix.calques_exclus.push_back(g->nom);
  return choix;
}
