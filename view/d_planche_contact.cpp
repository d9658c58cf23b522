/*
 * Runs the contact-sheet dialog, then builds the sheet on the active layer. The dialog fills its
 * controls from the record rec_planche_contact and writes them back in Ok, so the builder takes
 * its layout from that record once Execdialog has returned IDOK. The caller's paths and the
 * dialog's elements are two parallel lists: a move in the list box swaps both, and the final order
 * of the paths is the one handed to the placing step. The caption colour does not wait for Ok: it
 * is stored as soon as it is picked.
 */
#include "view/d_planche_contact.h"

#include <algorithm>  // swap, max
#include <cctype>     // tolower
#include <cerrno>
#include <ctime>      // the page's date
#include <fstream>
#include <stdexcept>  // runtime_error
#include <utility>

#include "bitmap/planche_contact.h"
#include "foundation/echec_signale.h"   // Signaler_l_echec
#include "foundation/progress_line.h"   // Affiche_une_ligne_de_progression
#include "foundation/trec_pref.h"       // bool_check_afficher_le_curseur_d_attente
#include "foundation/unity.h"           // avec_des_points
#include "foundation/wutil_fonts.h"     // Get_MakeDefaultFont
#include "framework/associations.h"     // Ouvrir_avec_de_multiple_programme
#include "framework/color_button.h"     // Tcolor_degra_button
#include "framework/owner_list_dialogs.h"  // Couleurs_d_une_ligne_de_liste, Focus_d_une_ligne_de_liste
#include "framework/status_line.h"      // Unit_status
#include "framework/wmain_services.h"   // Invalidate_les_panneaux
#include "platform/gdi/gdi.h"
#include "foundation/trace_log.h"       // Trace_log
#include "foundation/u_file_select.h"   // Affiche_le_dialogue_d_enregistrement
#include "foundation/wutil_files.h"     // file_existe
#include "framework/help_pages.h"       // Show_horloge_curseur
#include "framework/message_box.h"      // MessageBox_printf
#include "framework/num_edit.h"         // TNumEdit_plus_moins
#include "framework/typographies_true_type.h"
#include "framework/wcontrol.h"         // Tcheckbox, Tradiobutton, Tedit, Tcombobox
#include "foundation/u_two_trans.h"    // Get_Cpu_Count
#include "model/calque.h"
#include "model/col_dessin.h"           // monocoeur
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"  // Rec_Taille_doc_partage
#include "platform/system/clock.h"         // GetTickCount
#include "platform/system/error_text.h"    // error_text
#include "platform/system/paths.h"         // to_linux_path, to_windows_path
#include "platform/win/controls.h"         // LB_
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/ecriture_d_un_export.h"  // Ecrire_l_export
#include "platform/vcl/sysutils.h"  // ExtractFileName

namespace {

constexpr std::int32_t kNomDuDialogue = 1749;  // "D_PLANCHE_CONTACT"
constexpr std::int32_t kCreerUnePlanche = 1750;  // "Créer une planche contact"
constexpr std::int32_t kRemplacer = 8199;
constexpr int kListe = 500;

// Turns true into -1, all bits set, the form handed here to SetCheck and Enable_win_item.
LongBool b(bool v) { return v ? -1 : 0; }

// The four-iterator std::equal also compares the lengths, so "Arial" matches "arial" but not
// "Arial Black". The casts are needed because tolower is undefined for the negative values that
// accented letters give when char is signed.
bool meme_face(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Reads through a zeroed buffer of 1024 bytes: at most 1023 characters come back, and a failed
// read yields an empty string.
std::string texte_de(Tedit* e) {
  char t[1024] = {};
  GetWindowTextA(e->hwindow, t, sizeof t);
  return t;
}

// The captions' colour button: it shows the colour the captions are set in.
class Tcolor_planche_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  // The global is read at each call and not copied, so WMSet_Painture_Control only has to store
  // the colour and invalidate the button.
  COLORREF get_color() override { return couleur_du_libelle_planche; }
};

}  // namespace

// Keeps the caller's vector by pointer, so that vector must outlive the dialog. The elements are
// built at the end of the constructor, before Execdialog runs, because Setupwindow needs the Exif
// flag found while building them.
TD_planche_contact::TD_planche_contact(TWinbase* owner, std::vector<std::string>* fichiers, std::int32_t largeur_de_page)
    : ThelpDialog(owner, kNomDuDialogue, 1151), intervertir_aussi_ces_fichiers(fichiers), largeur_de_page_(largeur_de_page) {
  Nombre_de_vignette_dans_la_largeur = new TNumEdit_plus_moins(this, 100, 2, 1, 99, 0);
  largeur_goulotte_hori = new TNumEdit_plus_moins(this, 101, 4, 0, 1000, 0);
  largeur_goulotte_verti = new TNumEdit_plus_moins(this, 102, 4, 0, 1000, 0);
  bool_160_x_100 = new Tradiobutton(this, 200, 0);
  bool_320_x_200 = new Tradiobutton(this, 201, 0);
  bool_640_x_400 = new Tradiobutton(this, 202, 0);
  bool_Conserver_la_resolution_d_origine = new Tradiobutton(this, 1001, 0);
  check_ajuster_les_proportions = new Tcheckbox(this, 1002, 0);
  check_afficher_les_informations_de_type_exif = new Tcheckbox(this, 1000, 0);
  check_ajouter_le_nom_du_fichier = new Tcheckbox(this, 300, 0);
  check_afficher_le_chemin_complet = new Tcheckbox(this, 310, 0);
  check_inserer_les_fichiers_html = new Tcheckbox(this, 1003, 0);
  check_dans_ce_cas_ne_pas_inserer_les_fichiers = new Tcheckbox(this, 1004, 0);
  check_utilisation_monocoeur = new Tcheckbox(this, 1008, 0);
  edit_nom_du_fichier_html = new Tedit_de_saisie(this, 1005, 256, 0);
  combolist_font = new Tcombobox(this, 301, 64, 0);
  edit_taille_de_la_fonte = new TNumEdit_plus_moins(this, 304, 2, 1, 99, 0);
  color_planche_button = new Tcolor_planche_button(this, 302, 0);
  Creation_de_la_liste(*fichiers);
}

void TD_planche_contact::Creation_de_la_liste(const std::vector<std::string>& fichiers) {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::int64_t debut = std::int64_t(GetTickCount());
  const bool attente = trec_pref.bool_check_afficher_le_curseur_d_attente != 0;
  std::int32_t bandes = 1;
  // The :: picks the free function; without it the name would resolve to this method. bandes
  // starts at 1 and is read again after the call, for the status line.
  liste_des_fichiers = ::Creation_de_la_liste(
      fichiers, Get_Cpu_Count(), monocoeur(), parent != nullptr ? parent->hwindow : nullptr, bandes,
      [&](std::int32_t k, std::int32_t n) {
        // With a single file n - 1 would be a zero divisor. With n = 5, k = 2 gives 2 * 100 / 4 =
        // 50 and k = 4 gives 100.
        if (n <= 1) return;
        const std::int32_t p = k * 100 / (n - 1);
        if (attente) Show_horloge_curseur(p);
        Affiche_une_ligne_de_progression(p, false, 0, p, 100);
        Unit_status::Show_temps_d_evolution("Planche contact ", debut, n, k);
      });
  // Reset first, then gathered over all the elements: one file with Exif data is enough for
  // Setupwindow to enable the Exif box.
  bool_comporte_des_infos_exifs = false;
  for (const TU_element_extra_miniature& e : liste_des_fichiers) bool_comporte_des_infos_exifs |= e.exif;
  Unit_status::Show_a_message(
      Unit_status::textes::message_et_temps_coeurs("Planche contact", std::int32_t(std::int64_t(GetTickCount()) - debut),
                                                  bandes)
          .c_str(),
      3200, 0, 0);
  // Restores the cursor that SetCursor returned on entry.
  SetCursor(avant);
}

void TD_planche_contact::WMMEASUREITEM(TMessage& msg) {
  auto* mesure = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (mesure == nullptr) return;
  // Leaves room for the two lines of text that Drawitem places 1 and 21 pixels below the top of
  // the row; the three offsets and heights change together.
  mesure->itemHeight = 44;
  msg.Result = 1;
}

// Draws the row from the element at the same index, not from the list box's own string, so
// liste_des_fichiers must stay in the list box's order.
void TD_planche_contact::Drawitem(DRAWITEMSTRUCT& item) {
  // An empty list box asks for item -1, which is the largest value once unsigned, so this one test
  // rejects it along with an index past the end.
  if (item.itemID >= liste_des_fichiers.size()) return;
  const TU_element_extra_miniature& e = liste_des_fichiers[item.itemID];
  RECT r = item.rcItem;
  // ETO_OPAQUE fills the whole row with the background colour, so this text comes first. The later
  // ones leave the flag out, or they would erase the name.
  ExtTextOutA(item.hDC, r.left + 4, r.top + 1, ETO_CLIPPED | ETO_OPAQUE, &r, e.filename.c_str(),
              UINT(e.filename.size()), nullptr);
  // The disk is asked at each paint: a file that has disappeared since the list was built keeps
  // its name and preview but shows neither size.
  if (file_existe(e.filename)) {
    const std::string taille = avec_des_points(file_size(e.filename)) + " Octets";
    ExtTextOutA(item.hDC, r.left + 4, r.top + 21, ETO_CLIPPED, &r, taille.c_str(), UINT(taille.size()), nullptr);
    const std::string pixels = std::to_string(e.largeur) + " x " + std::to_string(e.hauteur) + " Pixels";
    const COLORREF couleur = SetTextColor(item.hDC, RGB(0, 0, 255));
    ExtTextOutA(item.hDC, r.left + 120, r.top + 21, ETO_CLIPPED, &r, pixels.c_str(), UINT(pixels.size()), nullptr);
    SetTextColor(item.hDC, couleur);
  }
  if (e.bitmap != nullptr) {
    // The preview is copied through a temporary memory DC. The DC's former object is selected back
    // before DeleteDC, which frees the bitmap to be selected again at the next paint.
    HDC s = CreateCompatibleDC(item.hDC);
    HGDIOBJ a = SelectObject(s, e.bitmap->Handle());
    BitBlt(item.hDC, r.right - 70, r.top + 2, e.bitmap->Width(), e.bitmap->Height(), s, 0, 0, SRCCOPY);
    SelectObject(s, a);
    DeleteDC(s);
  }
}

// Handles the rows of list 500 and leaves every other control to the base. SaveDC and RestoreDC
// enclose the drawing, so the colours set for a selected row do not carry over to the next one.
void TD_planche_contact::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr || item->hDC == nullptr || item->CtlID != kListe) {
    ThelpDialog::WMDRAWITEM(msg);
    return;
  }
  const int niveau = SaveDC(item->hDC);
  HFONT police = Get_MakeDefaultFont(14);
  HGDIOBJ ancienne = SelectObject(item->hDC, police);
  if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
    Couleurs_d_une_ligne_de_liste(*item);
    Drawitem(*item);
  }
  // Called for each action, outside the test above: when only the focus moves (ODA_FOCUS), the row
  // is not drawn again.
  Focus_d_une_ligne_de_liste(*item);
  // The font must leave the DC before it is deleted. One is created for each row drawn, so
  // omitting DeleteObject would leak one each time.
  SelectObject(item->hDC, ancienne);
  DeleteObject(police);
  RestoreDC(item->hDC, niveau);
  msg.Result = 1;
}

// Reloads the list box from the caller's vector. LB_RESETCONTENT drops the selection, so the
// caller gives the row to select afterwards; -1 selects none.
void TD_planche_contact::Remplir_la_liste(std::int32_t selection) {
  SendDlgItemMessageA(hwindow, kListe, LB_RESETCONTENT, 0, 0);
  for (const std::string& f : *intervertir_aussi_ces_fichiers)
    SendDlgItemMessageA(hwindow, kListe, LB_ADDSTRING, 0, LPARAM(f.c_str()));
  SendDlgItemMessageA(hwindow, kListe, LB_SETCURSEL, WPARAM(selection), 0);
}

// Copies the record into the controls, the reverse of Ok. The record is only read here, so after
// Cancel these settings are still the earlier ones.
void TD_planche_contact::Setupwindow() {
  ThelpDialog::Setupwindow();
  const Trec_planche_contact& r = rec_planche_contact;
  Nombre_de_vignette_dans_la_largeur->Set_num_value(r.colonnes, false, 0);
  largeur_goulotte_hori->Set_num_value(r.goulotte_horizontale, false, 0);
  largeur_goulotte_verti->Set_num_value(r.goulotte_verticale, false, 0);
  // The four buttons stand for resolutions 0 to 3. Any other stored value leaves them all
  // unchecked, and Ok reads that state as 1.
  bool_160_x_100->SetCheck(b(r.resolution == 0));
  bool_320_x_200->SetCheck(b(r.resolution == 1));
  bool_640_x_400->SetCheck(b(r.resolution == 2));
  bool_Conserver_la_resolution_d_origine->SetCheck(b(r.resolution == 3));
  check_ajuster_les_proportions->SetCheck(b(r.ajuster_les_proportions));
  check_afficher_les_informations_de_type_exif->SetCheck(b(r.exif));
  check_ajouter_le_nom_du_fichier->SetCheck(b(r.ajouter_le_nom));
  check_afficher_le_chemin_complet->SetCheck(b(r.chemin_complet));
  check_inserer_les_fichiers_html->SetCheck(b(r.html));
  check_dans_ce_cas_ne_pas_inserer_les_fichiers->SetCheck(b(r.html_sans_vignettes));
  check_utilisation_monocoeur->SetCheck(b(r.monocoeur));
  SetWindowTextA(edit_nom_du_fichier_html->hwindow, r.fichier_html.c_str());
  // The stored face when it is still installed, else Arial, else the first.
  const std::vector<std::string> faces = Typographies_true_type();
  // -1 means not found. The position in faces also serves as the combo's index, so the combo must
  // keep the order in which the names are added.
  std::int32_t choisie = -1, arial = -1;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    combolist_font->AddString(faces[i].c_str());
    if (choisie < 0 && meme_face(faces[i], r.fonte)) choisie = std::int32_t(i);
    if (arial < 0 && meme_face(faces[i], "arial")) arial = std::int32_t(i);
  }
  if (!faces.empty()) combolist_font->SetSelIndex(choisie >= 0 ? choisie : arial >= 0 ? arial : 0);
  edit_taille_de_la_fonte->Set_num_value(r.taille, false, 0);
  SetDlgItemTextA(hwindow, 650, std::to_string(intervertir_aussi_ces_fichiers->size()).c_str());
  Remplir_la_liste(-1);
  Enable_win_item(1000, b(bool_comporte_des_infos_exifs));
  // Posted, not sent, so it is handled after the setup has returned. Its id 0 matches no branch of
  // WMCOMMAND and goes straight to Mettre_a_jour, which sets the first visible and enabled states.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

// Derives everything from the controls as they stand and remembers nothing between calls, so it
// may run after any command, in any state of the dialog.
void TD_planche_contact::Mettre_a_jour() {
  const bool nom = check_ajouter_le_nom_du_fichier->GetCheck();
  for (int id : {301, 304, 302, 303, 305, 310, 660}) ShowWindow(GetDlgItem(hwindow, id), nom ? SW_SHOW : SW_HIDE);
  const bool html = check_inserer_les_fichiers_html->GetCheck();
  for (int id : {1004, 1005, 1006, 1007}) Enable_win_item(id, b(html));
  // OK is blocked only when the page is wanted and its name is empty; with the HTML box unchecked
  // the name does not matter.
  Enable_win_item(IDOK, b(!(html && texte_de(edit_nom_du_fichier_html).empty())));
  // Without a selection LB_GETCURSEL gives -1 and both move buttons are disabled. With three
  // files, row 0 can only go down, row 1 both ways and row 2 only up.
  const std::int32_t i = std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETCURSEL, 0, 0));
  const std::int32_t n = std::int32_t(intervertir_aussi_ces_fichiers->size());
  Enable_win_item(501, b(i > 0 && i < n));
  Enable_win_item(502, b(i >= 0 && i < n - 1));
}

std::string TD_planche_contact::Fonte_choisie() {
  char t[256] = {};
  return combolist_font->GetSelString(t, sizeof t) > 0 ? std::string(t) : std::string("arial");
}

// Works on a copy of the record in which only the column count and the horizontal gutter come from
// the dialog. The record itself stays untouched until Ok, yet the cell width cw follows what the
// user has just typed.
void TD_planche_contact::Determiner_la_taille_du_libeller() {
  // The cell of the sheet itself, from the values in the dialog.
  Trec_planche_contact r = rec_planche_contact;
  r.colonnes = Nombre_de_vignette_dans_la_largeur->Get_num_value();
  r.goulotte_horizontale = largeur_goulotte_hori->Get_num_value();
  const std::int32_t cw = Mise_en_page_planche(r, largeur_de_page_).cw;
  // The captions are built as the full-path box asks, since a whole path needs far more width than
  // a bare file name.
  std::vector<std::string> libelles;
  for (const std::string& f : *intervertir_aussi_ces_fichiers)
    libelles.push_back(check_afficher_le_chemin_complet->GetCheck() ? f : ExtractFileName(f));
  // The :: again avoids this method's own name. The result only goes into the edit, where the user
  // can still change it before Ok stores it.
  edit_taille_de_la_fonte->Set_num_value(::Determiner_la_taille_du_libeller(libelles, Fonte_choisie(), cw),
                                         false, 0);
}

void TD_planche_contact::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  ThelpDialog::WMCOMMAND(msg);
  // The base has already treated OK and Cancel and may have closed the window, so no control may
  // be touched from here on in those cases.
  if (id == IDOK || id == IDCANCEL || hwindow == nullptr) return;
  if (id == 200 || id == 201 || id == 202 || id == 1001) {
    // Sets all four from the id, so exactly one ends up checked, whatever the buttons did on their
    // own.
    bool_160_x_100->SetCheck(b(id == 200));
    bool_320_x_200->SetCheck(b(id == 201));
    bool_640_x_400->SetCheck(b(id == 202));
    bool_Conserver_la_resolution_d_origine->SetCheck(b(id == 1001));
  } else if (id == 501 || id == 502) {
    auto& l = *intervertir_aussi_ces_fichiers;
    const std::int32_t i = std::int32_t(SendDlgItemMessageA(hwindow, kListe, LB_GETCURSEL, 0, 0));
    // 501 moves the selected file up and 502 down: with row 2 selected, j is 1 or 3.
    const std::int32_t j = id == 501 ? i - 1 : i + 1;
    // Both indices are tested. Without a selection i is -1, and 502 would give j = 0: testing j
    // alone would let l[-1] through.
    if (i >= 0 && j >= 0 && i < std::int32_t(l.size()) && j < std::int32_t(l.size())) {
      std::swap(l[std::size_t(i)], l[std::size_t(j)]);
      // The elements hold the sizes and the preview that Drawitem shows by row, so they have to
      // move with the paths.
      if (i < std::int32_t(liste_des_fichiers.size()) && j < std::int32_t(liste_des_fichiers.size()))
        std::swap(liste_des_fichiers[std::size_t(i)], liste_des_fichiers[std::size_t(j)]);
      // Selects the moved file at its new row, so the same button can be pressed again to carry it
      // further.
      Remplir_la_liste(j);
    }
  } else if (id == 660) {
    Determiner_la_taille_du_libeller();
  } else if (id == 1006) {
    char tampon[kTailleNomEnregistrement] = {};
    // std::string::copy writes no terminator; the zeroed buffer and the byte held back supply it,
    // even for a name that is too long.
    texte_de(edit_nom_du_fichier_html).copy(tampon, sizeof tampon - 1);
    // The filter is a run of label and pattern strings, each ended by a zero, with one more zero
    // to close the run. The zeros are added as single characters because a literal appended as a C
    // string stops at its first zero.
    const std::string filtre = std::string("Fichiers Redoror Edi Ri *.htm)") + '\0' + "*.htm" + '\0' +
                               "Fichiers HTML *.html" + '\0' + "*.htm" + '\0' + "Tous les fichiers *.*" + '\0' + "*.*" +
                               '\0' + '\0';
    const std::string dossier = TDisque_window_base::Lecture_du_chemin("htm");
    if (Affiche_le_dialogue_d_enregistrement(hwindow, tampon, dossier.c_str(), filtre.c_str(), "*.htm",
                                              "Enregistrer un fichier Pixélisée en Hypertext")) {
      const std::string nom = tampon;
      // The question is asked only when the file exists. Any answer but Yes leaves the edit and
      // the remembered path as they were.
      if (!file_existe(nom) || MessageBox_printf(hwindow, kRemplacer, MB_YESNO | MB_ICONQUESTION, nom.c_str()) == IDYES) {
        SetWindowTextA(edit_nom_du_fichier_html->hwindow, nom.c_str());
        Trace_log("Miniature", nom);
        TDisque_window_base::Enregistrer_ce_chemin("htm", nom);
      }
    }
  }
  // Reached after every command that gets past the return above, notifications from the edits
  // included, so OK follows the page name while it is being typed.
  Mettre_a_jour();
}

void TD_planche_contact::WMSet_Painture_Control(TMessage& msg) {
  // Keeps the 24 bits of red, green and blue and drops the high byte. The colour is stored even
  // when the button has no window to repaint.
  couleur_du_libelle_planche = COLORREF(msg.LParam) & 0xFFFFFF;
  if (color_planche_button != nullptr && color_planche_button->hwindow != nullptr)
    InvalidateRect(color_planche_button->hwindow, nullptr, FALSE);
}

// Writes the controls into the global record, which outlives the dialog:
// Creer_une_planche_contact_du_dessin reads it after the dialog object is gone.
void TD_planche_contact::Ok() {
  Trec_planche_contact& r = rec_planche_contact;
  r.colonnes = Nombre_de_vignette_dans_la_largeur->Get_num_value();
  r.goulotte_horizontale = largeur_goulotte_hori->Get_num_value();
  r.goulotte_verticale = largeur_goulotte_verti->Get_num_value();
  // 320 x 200 is not tested by name: it is the value left over, which also covers the case where
  // no button is checked.
  r.resolution = bool_160_x_100->GetCheck()    ? 0
                 : bool_640_x_400->GetCheck() ? 2
                 : bool_Conserver_la_resolution_d_origine->GetCheck() ? 3
                                                                      : 1;
  r.ajuster_les_proportions = check_ajuster_les_proportions->GetCheck();
  r.exif = check_afficher_les_informations_de_type_exif->GetCheck();
  r.ajouter_le_nom = check_ajouter_le_nom_du_fichier->GetCheck();
  r.chemin_complet = check_afficher_le_chemin_complet->GetCheck();
  r.html = check_inserer_les_fichiers_html->GetCheck();
  r.html_sans_vignettes = check_dans_ce_cas_ne_pas_inserer_les_fichiers->GetCheck();
  r.monocoeur = check_utilisation_monocoeur->GetCheck();
  r.fichier_html = texte_de(edit_nom_du_fichier_html);
  r.fonte = Fonte_choisie();
  r.taille = edit_taille_de_la_fonte->Get_num_value();
}

// Takes the vector by value, so neither the respelling of the paths nor the reordering in the
// dialog reaches the caller's own list.
void Creer_une_planche_contact_du_dessin(TDisque_window& fenetre, std::vector<std::string> fichiers) {
  tcol_plan* plan = fenetre.wmsg.col_dessin;
  TCalque* calque = plan != nullptr ? plan->Get_calque_actif() : nullptr;
  if (calque == nullptr) {
    MessageBeep(0);
    return;
  }
  // One spelling for every listed path, whichever way it came (the open
  // dialog's folder joined to its names, a drop): the program's own.
  for (std::string& f : fichiers) f = platform::to_windows_path(f);
  // Set before the dialog opens, so this zoom holds whichever way the dialog is closed.
  fenetre.wmsg.zoom_coef = 0.4;
  // The same width goes to the dialog and to the final layout, so the caption size worked out in
  // the dialog rests on the same page as the sheet.
  const std::int32_t page = Rec_Taille_doc_partage.taille_ecran.x;
  {
    // The inner block destroys the dialog and its elements before the sheet is built. What goes on
    // from here is the reordered fichiers and the record filled by Ok.
    TD_planche_contact d(&fenetre, &fichiers, page);
    if (d.Execdialog(fenetre.hwindow) != IDOK) return;
  }
  // Taken after the dialog has closed, so the time reported covers the work and not the user's
  // choices.
  const std::int64_t debut = std::int64_t(GetTickCount());
  const TMise_en_page_planche m = Mise_en_page_planche(rec_planche_contact, page);
  // The count before placing is the index of the first new element; the selection loop at the end
  // relies on new elements being appended.
  const std::int32_t avant = calque->count();
  std::string html;
  if (m.html) {
    char date[64] = {};
    const std::time_t t = std::time(nullptr);
    std::strftime(date, sizeof date, "%d/%m/%Y %H:%M:%S", std::localtime(&t));
    html = Entete_html_planche(date);
  }
  // The pictures are read and sampled on every processor; the page, the
  // "Utilisation en moco-coeur" box and the preference keep to one.
  const std::int32_t coeurs = m.html || rec_planche_contact.monocoeur || monocoeur() ? 1 : Get_Cpu_Count();
  const std::int32_t bandes = Poser_ces_minitures(
      calque, fichiers, m.html ? &html : nullptr, m, coeurs, false, fenetre.hwindow,
      [&](std::int32_t k, std::int32_t n) {
        if (n <= 1) return;
        const std::int32_t p = k * 100 / (n - 1);
        Show_horloge_curseur(p);
        Affiche_une_ligne_de_progression(p, false, 0, p, 100);
        Unit_status::Show_temps_d_evolution("Planche contact ", debut, n, k + 1);
        // Each thumbnail is seen as it is placed.
        Invalidate_les_panneaux();
        if (fenetre.hwindow != nullptr) {
          InvalidateRect(fenetre.hwindow, nullptr, FALSE);
          // Paints at once; InvalidateRect alone would wait until messages are processed again.
          UpdateWindow(fenetre.hwindow);
        }
      });
  if (m.html) {
    // The closing text is told whether a table row was ever opened in the page.
    html += Fin_html_planche(html.find("<TR>") != std::string::npos);
    const std::string& page_html = rec_planche_contact.fichier_html;
    // The page is written whole or not at all; a failure is said in a box
    // with the page and its cause, and the thumbnails stay.
    const bool ecrite = Ecrire_l_export(fenetre.hwindow, page_html, [&html](const std::string& temporaire) {
      // Binary mode writes the page byte for byte, without translating line ends.
      std::ofstream sortie(platform::to_linux_path(temporaire), std::ios::binary);
      sortie << html;
      // Closed before the test because buffered bytes may fail only when flushed, as on a full
      // disk. The exception is how the failure reaches Ecrire_l_export.
      sortie.close();
      if (!sortie) throw std::runtime_error(platform::error_text(errno));
    });
    // The page offered to the text programs.
    if (ecrite) Ouvrir_avec_de_multiple_programme(fenetre.hwindow, ".ato", page_html, 0, 0);
  }
  // Emptied first, so only the sheet is selected. If nothing was placed, the loop does not run and
  // the selection stays empty.
  calque->vide_selection();
  for (std::int32_t i = avant; i < calque->count(); ++i) calque->ajoute_l_index_i_ssi_il_ny_est_pas(i);
  plan->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(
      kCreerUnePlanche, std::int64_t(GetTickCount()) - debut, bandes, TK_Afficher_le_temps);
  fenetre.Redraw(-1);
  fenetre.Selection_changer(true, T_afficher, T_Set_dirty);
}
