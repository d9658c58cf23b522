/*
 * Edits a pen pattern of four coloured segments in a modeless dialogue, applies it to the selected
 * shapes and keeps a list of patterns in the settings. The live pattern is ppr.Rec_Motif_plume:
 * the controls are filled from it and read back into it, and list entries are copied to and from
 * it. A changed value or colour posts command 1000, which WMCOMMAND turns into appliquer. The flag
 * chargement_ must be up while code fills the controls, or the filling would count as a user's
 * edit.
 */
#include "dialogs/motifs_des_plumes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "dialogs/dialogue_attribut.h"
#include "foundation/uregedit.h"
#include "framework/messages_prives.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"  // TListBox, Tstatic
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/de_doted.h"      // rozo_ligne_with_dash_style
#include "model/wformes.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"  // LBN_SELCHANGE, DRAWITEMSTRUCT
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

TDdialplume* dialogue_motifs_des_plumes = nullptr;

namespace {

constexpr std::int32_t kAide = 1147;
constexpr const char* kCle = "Afficher les plumes";
constexpr const char* kSection = "Style";
constexpr const char* kMotif = "Motif des plumes";
constexpr std::int32_t kListe = 600;
constexpr std::int32_t kMotifsAuPlus = 1000;

// Owns the dialogue object, while the global pointer above says whether it is open. A closed
// dialogue stays allocated here until the next opening replaces it.
std::unique_ptr<TDdialplume>& objet_du_dialogue() {
  static std::unique_ptr<TDdialplume> d;
  return d;
}

// Gives the length of segment k as a reference into m, so the same call reads or writes the field.
// k must be 0 to 3.
std::int32_t& taille(TRec_tansfert_Motif_plume& m, int k) {
  std::int32_t* t[4] = {&m.Size_1, &m.Size_2, &m.Size_3, &m.Size_4};
  return *t[k];
}
std::int32_t& opacite(TRec_tansfert_Motif_plume& m, int k) {
  std::int32_t* t[4] = {&m.Transparent_1, &m.Transparent_2, &m.Transparent_3, &m.Transparent_4};
  return *t[k];
}

std::string cle(const char* nom, std::int32_t n) { return nom + std::to_string(n); }

}  // namespace

// The starting pattern is a red segment of length 10 at opacity 125, then a blue one of 20 at 255;
// colours hold red in the low byte. Segments 3 and 4 have length 0.
void init_rec_motif_plume() {
  TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  m.selection_plume = -1;
  m.Size_Ligne = 0;
  m.Size_1 = 10;
  m.Transparent_1 = 125;
  m.Size_2 = 20;
  m.Transparent_2 = 255;
  m.Size_3 = m.Size_4 = 0;
  m.Transparent_3 = m.Transparent_4 = 255;
  m.activer = false;
  m.Color_Motifs_des_plumes[0] = 0x0000FF;
  m.Color_Motifs_des_plumes[1] = 0xFF0000;
  m.Color_Motifs_des_plumes[2] = m.Color_Motifs_des_plumes[3] = 0xFFFFFF;
}

// Keys are numbered by tens. The pattern at index 1 has b = 20 and writes epaisseur20, size21 to
// size24 and transpacency21 to transpacency24, but color11 to color14: the colours run ten lower.
// Lire_les_motifs_de_plume builds the same names, so both must change together.
void Ecrire_les_motifs_de_plume(const std::vector<TRec_tansfert_Motif_plume>& motifs) {
  // Keys left over from a longer list are not erased; this count keeps them from being read.
  RegWritePrivateProfileInt(kSection, "number", std::int32_t(motifs.size()));
  for (std::int32_t a = 0; a < std::int32_t(motifs.size()); ++a) {
    TRec_tansfert_Motif_plume m = motifs[std::size_t(a)];
    const std::int32_t b = a * 10 + 10;
    RegWritePrivateProfileInt(kSection, cle("epaisseur", b).c_str(), m.Size_Ligne);
    for (int k = 0; k < 4; ++k) {
      RegWritePrivateProfileInt(kSection, cle("size", b + k + 1).c_str(), taille(m, k));
      RegWritePrivateProfileInt(kSection, cle("transpacency", b + k + 1).c_str(), opacite(m, k));
      RegWritePrivateProfileInt(kSection, cle("color", a * 10 + k + 1).c_str(),
                                std::int32_t(m.Color_Motifs_des_plumes[k]));
    }
  }
}

std::vector<TRec_tansfert_Motif_plume> Lire_les_motifs_de_plume(const TRec_tansfert_Motif_plume& defaut) {
  std::vector<TRec_tansfert_Motif_plume> motifs;
  const std::int32_t n = std::clamp(RegGetPrivateProfileInt(kSection, "number", 0), 0, kMotifsAuPlus);
  for (std::int32_t a = 0; a < n; ++a) {
    const std::int32_t b = a * 10 + 10;
    // A count beyond the stored patterns: only those that exist are read.
    char present[8] = {};
    // An integer read gives the default for a missing key, so presence is tested on the text. Only
    // the first character matters, hence the short buffer.
    RegGetPrivateProfileString(kSection, cle("epaisseur", b).c_str(), "", present, sizeof present);
    if (present[0] == 0) break;
    TRec_tansfert_Motif_plume m = defaut;
    m.list_plume = nullptr;
    m.Size_Ligne = RegGetPrivateProfileInt(kSection, cle("epaisseur", b).c_str(), defaut.Size_Ligne);
    for (int k = 0; k < 4; ++k) {
      taille(m, k) = RegGetPrivateProfileInt(kSection, cle("size", b + k + 1).c_str(), taille(m, k));
      opacite(m, k) = RegGetPrivateProfileInt(kSection, cle("transpacency", b + k + 1).c_str(), opacite(m, k));
      m.Color_Motifs_des_plumes[k] = std::uint32_t(RegGetPrivateProfileInt(
          kSection, cle("color", a * 10 + k + 1).c_str(), std::int32_t(m.Color_Motifs_des_plumes[k])));
    }
    motifs.push_back(m);
  }
  return motifs;
}

// Ties the colour buttons' identifiers to the live record's colours; another identifier gets
// valeur back.
COLORREF Couleur_du_motif(std::int32_t id, COLORREF valeur) {
  switch (id) {
    case 102: return ppr.Rec_Motif_plume.Color_Motifs_des_plumes[0];
    case 202: return ppr.Rec_Motif_plume.Color_Motifs_des_plumes[1];
    case 302: return ppr.Rec_Motif_plume.Color_Motifs_des_plumes[2];
    case 402: return ppr.Rec_Motif_plume.Color_Motifs_des_plumes[3];
    default: return valeur;
  }
}

// The colour comes from the live record at each call, so updating the record and repainting the
// button is enough.
COLORREF Tcolor_Motif_plume_button::get_color() { return Couleur_du_motif(identifiant, Tcolor_degra_button::get_color()); }

// Identifiers follow the segment: for k = 2 the base is 300, giving length 300, opacity 301 and
// colour button 302. WMCOMMAND and Couleur_du_motif rely on this numbering.
TDdialplume::TDdialplume(TWinbase* owner) : Tancestor_of_owner_liste_dialog(owner, "D_MOTIF_DES_PLUMES", kAide) {
  // Filled and read by hand: the list box keeps the patterns themselves.
  TransferBuffer = nullptr;
  ma_listbox_style = new TListBox(this, kListe, 0, 6433);
  stroke_width_de_ligne = new TNumEdit_plus_moins(this, 1001, 3, 0, 999, 6138);
  for (int k = 0; k < 4; ++k) {
    const std::int32_t base = (k + 1) * 100;
    longueur[k] = new TNumEdit_plus_moins(this, base, 4, 0, 1000, 6432);
    transparence[k] = new TNumEdit_plus_moins(this, base + 1, 3, 0, 255, 6431);
    Tcolor_one[k] = new Tcolor_Motif_plume_button(this, base + 2, 6036);
  }
  stroke_width_de_ligne->Enable_Previent_ton_Parent(true);
  for (int k = 0; k < 4; ++k) {
    longueur[k]->Enable_Previent_ton_Parent(true);
    transparence[k]->Enable_Previent_ton_Parent(true);
  }
  for (std::int32_t id = 50; id <= 61; ++id) Tstatic::create_identifiant(this, id);
  // Must agree with the section, key and open value registered in
  // Inscrire_le_dialogue_motifs_des_plumes.
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
}

TDdialplume::~TDdialplume() {
  // Destroying an earlier object must not clear a pointer that already names another dialogue.
  if (dialogue_motifs_des_plumes == this) dialogue_motifs_des_plumes = nullptr;
}

void TDdialplume::Montrer_le_record() {
  if (hwindow == nullptr) return;
  TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  // Keeps change notices sent by the edits during the filling from posting an apply.
  chargement_ = true;
  stroke_width_de_ligne->Set_num_value(m.Size_Ligne, false, false);
  for (int k = 0; k < 4; ++k) {
    longueur[k]->Set_num_value(taille(m, k), false, false);
    transparence[k]->Set_num_value(opacite(m, k), false, false);
    Repeindre_le_controle(Tcolor_one[k]);
  }
  chargement_ = false;
}

// Reverses Montrer_le_record except for the colours, which WMSet_Painture_Control puts in the
// record as soon as they are chosen.
void TDdialplume::Lire_les_controles() {
  if (hwindow == nullptr) return;
  TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  m.Size_Ligne = Valeur_bornee(stroke_width_de_ligne);
  for (int k = 0; k < 4; ++k) {
    taille(m, k) = Valeur_bornee(longueur[k]);
    opacite(m, k) = Valeur_bornee(transparence[k]);
  }
}

// The result is either a valid index into ma_collection_de_plume or -1, so callers may use it
// without a further upper check.
std::int32_t TDdialplume::selection() const {
  if (ma_listbox_style == nullptr || ma_listbox_style->hwindow == nullptr) return -1;
  const std::int32_t i = ma_listbox_style->GetSelIndex();
  return i >= 0 && i < std::int32_t(ma_collection_de_plume.size()) ? i : -1;
}

void TDdialplume::selectionner(std::int32_t i) {
  if (ma_listbox_style != nullptr && ma_listbox_style->hwindow != nullptr) ma_listbox_style->SetSelIndex(i);
  ppr.Rec_Motif_plume.selection_plume = i;
}

void TDdialplume::Setupwindow() {
  TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  if (TCalque* c = Calque_des_attributs())
    for (std::int32_t i = 0; i < c->count_sel(); ++i)
      if (TForme* f = c->formindex(i)) {
        f->set_style_lignes();
        // Overwritten for each selected shape, so the last one's pattern remains.
        Record_antecedant = f->rec_motif_plume;
      }
  if (m.list_plume == nullptr) m.selection_plume = -1;
  chargement_ = true;
  Tancestor_of_owner_liste_dialog::Setupwindow();
  chargement_ = false;
  // Must precede Fill_list_Box, which makes one row per loaded pattern. The live record supplies
  // any value missing from the settings.
  Read_in_regedit();
  Fill_list_Box();
  Montrer_le_record();
  // Control 1111 stays hidden until a row is chosen in the list.
  Montrer_le_controle(hwindow, 1111, false);
  // Command 0 has no case in WMCOMMAND, so it just runs to the end, where 501 and 502 are enabled
  // or disabled to match the selection.
  Post_Commande(0, 0);
}

void TDdialplume::Actualisation() {
  if (hwindow == nullptr) return;
  // Taken before the refill, which empties the list box and loses its selection.
  const std::int32_t garde = selection();
  if (TForme* f = Derniere_selection_des_attributs()) {
    f->set_style_lignes();
    Montrer_le_record();
  }
  Fill_list_Box();
  Montrer_le_controle(hwindow, 1111, false);
  selectionner(garde);
  Post_Commande(0, 0);
}

// Passes through the live record, so the entry receives what the controls show. The entry's
// activer and selection_plume are left alone, and a bad index returns false before anything is
// read.
bool TDdialplume::Appliquer_ces_donner_a_ce_style(std::int32_t i) {
  if (i < 0 || i >= std::int32_t(ma_collection_de_plume.size())) return false;
  Lire_les_controles();
  TRec_tansfert_Motif_plume& s = ma_collection_de_plume[std::size_t(i)];
  TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  s.Size_Ligne = m.Size_Ligne;
  for (int k = 0; k < 4; ++k) {
    taille(s, k) = taille(m, k);
    opacite(s, k) = opacite(m, k);
    s.Color_Motifs_des_plumes[k] = m.Color_Motifs_des_plumes[k];
  }
  return true;
}

// Loads the selected entry into the live record and the controls without touching the shapes; they
// change when command 1000 runs, for instance after a double click or control 1111.
void TDdialplume::Modifier_selon_la_liste_box() {
  const std::int32_t i = selection();
  if (i < 0) return;
  TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  const TRec_tansfert_Motif_plume& s = ma_collection_de_plume[std::size_t(i)];
  m.Size_Ligne = s.Size_Ligne;
  for (int k = 0; k < 4; ++k) {
    taille(m, k) = taille(const_cast<TRec_tansfert_Motif_plume&>(s), k);
    opacite(m, k) = opacite(const_cast<TRec_tansfert_Motif_plume&>(s), k);
    m.Color_Motifs_des_plumes[k] = s.Color_Motifs_des_plumes[k];
  }
  Montrer_le_record();
  Fill_list_Box();
  selectionner(i);
}

// Rows have no text: their item data holds the pattern's index, from which Drawitem finds what to
// paint. Call it after entries are added or removed, and select again afterwards if a selection is
// wanted.
void TDdialplume::Fill_list_Box() {
  if (ma_listbox_style == nullptr || ma_listbox_style->hwindow == nullptr) return;
  HWND l = ma_listbox_style->hwindow;
  SendMessageA(l, LB_RESETCONTENT, 0, 0);
  for (std::size_t i = 0; i < ma_collection_de_plume.size(); ++i) {
    const LRESULT k = SendMessageA(l, LB_ADDSTRING, 0, LPARAM(""));
    if (k >= 0) SendMessageA(l, LB_SETITEMDATA, WPARAM(k), LPARAM(i));
  }
}

void TDdialplume::Save_in_regedit() { Ecrire_les_motifs_de_plume(ma_collection_de_plume); }

void TDdialplume::Read_in_regedit() { ma_collection_de_plume = Lire_les_motifs_de_plume(ppr.Rec_Motif_plume); }

void TDdialplume::WMSYSCOMMAND(TMessage& msg) {
  Tancestor_of_owner_liste_dialog::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of a system command itself, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  if (dialogue_motifs_des_plumes == this) dialogue_motifs_des_plumes = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
}

// The stored list is written even when there is no layer to change. The controls must be read
// before the shapes are updated, so that a value just typed is in the live record.
void TDdialplume::appliquer() {
  Save_in_regedit();
  Lire_les_controles();
  if (Calque_des_attributs() == nullptr) return;
  // The pattern as it was is repainted too (a pattern paints along the
  // stroke, beyond the shape's frame).
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  const std::int32_t n = Appliquer_aux_elements_selectionnes([](TForme& f) { f.get_style_lignes(); }, kMotif);
  if (n == 0) return;
  if (w != nullptr) {
    w->Invalide_une_fenetre_supplementaire(false);
    if (w->Poignee() != nullptr) PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  }
  Apres_une_modification_des_attributs();
}

// Clears activer on the selected shapes and recalculates them. The live record, the controls and
// the list keep their values, so the pattern can be applied again.
void TDdialplume::annuler_le_motif() {
  if (Calque_des_attributs() == nullptr) return;
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs())
    w->Invalide_seulement_le_rectangle_de_la_selection(false, false);  // the pattern as it was
  const std::int32_t n = Appliquer_aux_elements_selectionnes(
      [](TForme& f) {
        f.rec_motif_plume.activer = false;
        f.calcul();
      },
      kMotif);
  if (n == 0) return;
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs(); w != nullptr && w->Poignee() != nullptr) {
    w->Invalide_seulement_le_rectangle_de_la_selection(true, false);
    PostMessageA(w->Poignee(), WMP_UPDATE_PANNEAU_ATTRIBUTS, 0, 0);
    PostMessageA(w->Poignee(), WMP_SELECTION_CHANGER, 0, 0);
  }
}

void TDdialplume::WMCOMMAND(TMessage& msg) {
  Tancestor_of_owner_liste_dialog::WMCOMMAND(msg);
  // Tested after the base handler, in case the window is gone by then.
  if (hwindow == nullptr || chargement_) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (id == kListe) {
    if (notification == LBN_SELCHANGE) {
      Modifier_selon_la_liste_box();
      Montrer_le_controle(hwindow, 1111, true);
    } else if (notification == LBN_DBLCLK) {
      Post_Commande(1000, 0);
    }
  } else if (notification == EN_CHANGE) {
    // A value typed acts as one moved by the spin button.
    if (id == 1001 || (id % 100 <= 1 && id >= 100 && id <= 401)) Post_Commande(1000, 0);
    // Identifiers ending in 00 or 01 from 100 to 401 post the apply: 301 passes, colour button 302
    // does not. Typing leaves the selection alone, so the enabling below is skipped.
    return;
  } else if (notification == 0) {
    switch (id) {
      case 500: {
        Lire_les_controles();
        ma_collection_de_plume.push_back(ppr.Rec_Motif_plume);
        // Stored entries carry a null list_plume, as those read from the settings do.
        ma_collection_de_plume.back().list_plume = nullptr;
        Save_in_regedit();
        Fill_list_Box();
        selectionner(std::int32_t(ma_collection_de_plume.size()) - 1);
        break;
      }
      case 501:
        if (const std::int32_t i = selection(); i >= 0) {
          ma_collection_de_plume.erase(ma_collection_de_plume.begin() + i);
          Save_in_regedit();
          // No row is selected after this refill, so 501 and 502 end up disabled below.
          Fill_list_Box();
        }
        break;
      case 502:
        if (const std::int32_t i = selection(); i >= 0 && Appliquer_ces_donner_a_ce_style(i)) {
          Save_in_regedit();
          Fill_list_Box();
          selectionner(i);
        }
        break;
      case 1111: Post_Commande(1000, 0); break;
      case 1000: appliquer(); break;
      case 1010: annuler_le_motif(); break;
      default: break;
    }
  }
  const bool choisi = selection() >= 0;
  Activer_le_controle(hwindow, 501, choisi);
  Activer_le_controle(hwindow, 502, choisi);
}

void TDdialplume::WMnum_edit_change(TMessage&) {
  if (!chargement_) Post_Commande(1000, 0);
}

// WParam is the colour button's window and LParam its new colour. The record is updated before the
// repaint because the button takes its colour from there.
void TDdialplume::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  for (int k = 0; k < 4; ++k)
    if (Tcolor_one[k] != nullptr && bouton == Tcolor_one[k]->hwindow) {
      ppr.Rec_Motif_plume.Color_Motifs_des_plumes[k] = std::uint32_t(msg.LParam);
      Repeindre_le_controle(Tcolor_one[k]);
    }
  Post_Commande(1000, 0);
}

void TDdialplume::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (m == nullptr || m->CtlID != UINT(kListe)) return;
  m->itemHeight = 18;
  msg.Result = 1;
}

void TDdialplume::WMDRAWITEM(TMessage& msg) {
  auto* it = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  // An empty list box sends item -1 to have its focus drawn; there is no pattern behind it.
  if (it == nullptr || it->CtlID != UINT(kListe) || it->itemID == UINT(-1)) return;
  Tancestor_of_owner_liste_dialog::WMDRAWITEM(msg);
  msg.Result = 1;
}

void TDdialplume::Drawitem(DRAWITEMSTRUCT& item) {
  const std::size_t i = std::size_t(item.itemData);
  // The index can outlive its pattern for a moment: command 501 erases the entry before it refills
  // the list.
  if (i >= ma_collection_de_plume.size()) return;
  const RECT r = item.rcItem;
  const bool choisi = (item.itemState & ODS_SELECTED) != 0;
  HBRUSH fond = CreateSolidBrush(GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  FillRect(item.hDC, &r, fond);
  DeleteObject(fond);
  // A sample of the pattern across the entry, smoothed and with each
  // segment's opacity, its lengths in twips as a shape holds them (twips
  // to the screen's pixels).
  TRec_tansfert_Motif_plume m = ma_collection_de_plume[i];
  // 254 units make 1440 twips: 10 becomes 56, while 177 would give 1003 and is held to 999. Only
  // the local copy is converted.
  for (int k = 0; k < 4; ++k) taille(m, k) = std::clamp(taille(m, k) * 1440 / 254, 0, 999);
  const double twips_par_pixel = 1440.0 / std::max(1, GetDeviceCaps(item.hDC, LOGPIXELSX));
  double report = 0;
  std::int32_t element = 0;
  const double milieu = (r.top + r.bottom) / 2.0;
  // Half the line's thickness in pixels. At 96 dpi a pixel is 15 twips, so 20 gives 113 twips and
  // about 3.8 pixels. The limits keep a zero thickness visible and the sample within the 18-pixel
  // row.
  const double demi = std::clamp(m.Size_Ligne * 1440 / 254 / twips_par_pixel / 2.0, 1.0, 7.0);
  Gdiplus::Graphics g(item.hDC);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  rozo_ligne_with_dash_style(&g, r.left + 5, milieu, r.right - 6, milieu, demi, twips_par_pixel, m, report, element);
}

// The pen-motif window (883): opened modeless for the drawing window, or
// closed when it is open.
void Definir_des_styles_lignes_supplementaires(TDisque_window&) {
  if (dialogue_motifs_des_plumes != nullptr) {
    TDdialplume* ouvert = dialogue_motifs_des_plumes;
    Basculer_un_dialogue_d_attribut(ouvert, false, nullptr);
    dialogue_motifs_des_plumes = nullptr;
    return;
  }
  Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
    auto& objet = objet_du_dialogue();
    // The new object is built first, then the earlier closed one is destroyed, and only then is
    // the global pointer set.
    objet = std::make_unique<TDdialplume>(owner);
    dialogue_motifs_des_plumes = objet.get();
    return objet.get();
  });
  // Without a window the pointer must return to null, or the next call would try to close a
  // dialogue that never opened.
  if (dialogue_motifs_des_plumes != nullptr && dialogue_motifs_des_plumes->hwindow == nullptr)
    dialogue_motifs_des_plumes = nullptr;
}

void Inscrire_le_dialogue_motifs_des_plumes() {
  const TRec_tansfert_Motif_plume& m = ppr.Rec_Motif_plume;
  // Four zero lengths would leave nothing to draw, so the starting pattern is used; one non-zero
  // length is enough to keep the record.
  if (m.Size_1 == 0 && m.Size_2 == 0 && m.Size_3 == 0 && m.Size_4 == 0) init_rec_motif_plume();
  TDialogue_d_attribut d;
  d.commande = 883;
  d.id_aide = kAide;
  d.rang = 75;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = &Definir_des_styles_lignes_supplementaires;
  // The pointer is tested when the call comes, since the dialogue may open and close many times
  // after this registration.
  d.recharger = [] {
    if (dialogue_motifs_des_plumes != nullptr) dialogue_motifs_des_plumes->Actualisation();
  };
  d.ouvert = [] { return dialogue_motifs_des_plumes != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
