// The browser of the drawings read or written.
#include "files/parcours_read_write.h"

#include <cstring>

#include "files/d_tracelog.h"            // Fichiers_du_journal, Lignes_du_journal
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trace_log.h"        // the log folder
#include "foundation/trec_pref.h"
#include "foundation/u_date.h"
#include "foundation/u_two_trans.h"      // Affiche_une_ligne_de_progression
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"      // interface_sombre
#include "foundation/wutil.h"            // GetTickCount
#include "foundation/wutil_files.h"      // file_existe, file_size
#include "foundation/wutil_fonts.h"
#include "framework/help_pages.h"        // Aide_context
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "pictures/drawsym.h"            // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/vcl/sysutils.h"       // FileAge
#include "platform/win/controls.h"
#include "platform/win/win.h"
#include "view/wpreview.h"               // TWPreview_For_Trace_Log

namespace {

constexpr std::int32_t kNomDuDialogue = 1683;
constexpr std::int32_t kAide = 111;
constexpr int kListe = 100, kCompte = 200, kOuvrir = 300, kLibelleOuvrir = 301, kLancer = 700, kLibelleLancer = 701,
              kProprietes = 500, kLibelleProprietes = 501, kTri = 1234, kJournal = 1000;
const RECT kAideRect{341, 500, 357, 516};

std::string nom_du_gabarit() { return Texte_de_la_chaine(kNomDuDialogue); }

// The modification day of a file, 0 fields when it has none.
T_DATE jour_de_modification(const std::string& f) {
  // FileAge answers -1 when it cannot date the file, and the four zeros then stand for no day.
  // Otherwise the date is unpacked and the hour dropped.
  T_DATE d{0, 0, 0, 0};
  const int age = FileAge(f);
  if (age == -1) return d;
  WORD a = 0, m = 0, j = 0;
  DecodeDate(FileDateToDateTime(age), a, m, j);
  d.Annee = a;
  d.Mois = m;
  d.Jour = j;
  return d;
}

const std::string& nom(void* p) { return static_cast<T_Un_nom*>(p)->un_nom; }

}  // namespace

// The sign is turned round: "a" against "b" compares below zero and gives 1, so the sort puts "b"
// first. Remplir reads the collection from its end, which brings "a" back to the top row.
int compare_alphabetique(void* a, void* b) {
  const int c = nom(a).compare(nom(b));
  return c > 0 ? -1 : (c < 0 ? 1 : 0);
}

// Both dates are read from the disk at each comparison, so a file changed since the walk sorts by
// its present day. Remplir's backward walk shows the newest on top.
int compare_chronologique(void* a, void* b) {
  // By date number: a key of year × 366 + month × 31 + day put the first
  // days of a year before the last ones of the year before.
  return Compare_date(jour_de_modification(nom(a)), jour_de_modification(nom(b)));
}

TDialogue_Parcours_les_fichiers_read_or_write::TDialogue_Parcours_les_fichiers_read_or_write(TWinbase* owner,
                                                                                             T_lecture_or_ecriture mode)
    : Tdialog_with_owner_liste_dialog(owner, nom_du_gabarit().c_str(), kAide), lecture_or_ecriture(mode) {
  une_list_file_exported = new TListBox(this, kListe, 0, 0);
  un_static_nombre_de_fichier = new Tstatic(this, kCompte, 0);
  un_bouton_ouvrir_un_fichier = new Tbutton(this, kOuvrir, 0);
  un_static_ouvrir_ce_fichier = new Tstatic(this, kLibelleOuvrir, 0);
  un_bouton_multiple_extension = new Tbutton(this, kLancer, 0);
  un_static_ouvrir_avec_multiple_extention = new Tstatic(this, kLibelleLancer, 0);
  un_static_propriete_du_fichier = new Tstatic(this, kProprietes, 0);
  un_static_propriete_tout_cours = new Tstatic(this, kLibelleProprietes, 0);
}

TDialogue_Parcours_les_fichiers_read_or_write::~TDialogue_Parcours_les_fichiers_read_or_write() {
  if (Apercu_vivant() != nullptr) DestroyWindow(fenetre_de_l_apercu_);
}

// The object's pointer is not followed here, since it may outlive the object. The handle is tested
// first, then the object the framework finds for it is compared with the one kept, which also
// covers a handle given anew to another window. On a mismatch both fields are cleared.
TWPreview_For_Trace_Log* TDialogue_Parcours_les_fichiers_read_or_write::Apercu_vivant() {
  if (preview_un_fichier == nullptr) return nullptr;
  if (fenetre_de_l_apercu_ == nullptr || !IsWindow(fenetre_de_l_apercu_) ||
      FindWindow(fenetre_de_l_apercu_) != preview_un_fichier) {
    preview_un_fichier = nullptr;
    fenetre_de_l_apercu_ = nullptr;
  }
  return preview_un_fichier;
}

std::string TDialogue_Parcours_les_fichiers_read_or_write::Nom_de_la_ligne(const std::string& ligne) const {
  // The path begins at a fixed column and ends with the first ".ato" after it. With "Lecture :
  // C:\d\a.ato" and a start of 10, ".ato" is found at 16, so 16 + 4 - 10 = 10 characters are
  // returned. A line too short to reach the column gives an empty name.
  auto jusqu_a_ato = [&](const char* evenement, std::size_t debut) -> std::string {
    if (ligne.find(evenement) == std::string::npos || ligne.size() <= debut) return {};
    const std::size_t ato = ligne.find(".ato", debut);
    return ato == std::string::npos ? std::string() : ligne.substr(debut, ato + 4 - debut);
  };
  switch (lecture_or_ecriture) {
    case TRW_lecture: return jusqu_a_ato("Lecture", 10);
    case TRW_ecriture: return jusqu_a_ato("Ecriture", 11);
    case TRW_expoter: {
      if (ligne.find("Exporter") == std::string::npos) return {};
      // The path lies between the first dash from column 9 and the last dash of the line, so
      // dashes inside it are kept. In "Exporter - C:\a.svg - 12" the dashes are at 9 and 20, and 8
      // characters are taken from 11. Dashes closer than 3 apart are refused, because the unsigned
      // length would wrap round.
      const std::size_t tiret = ligne.find('-', 9);
      const std::size_t dernier = ligne.rfind('-');
      if (tiret == std::string::npos || dernier == tiret || dernier < tiret + 3) return {};
      return ligne.substr(tiret + 2, dernier - 1 - (tiret + 2));
    }
  }
  return {};
}

void TDialogue_Parcours_les_fichiers_read_or_write::Recherche_dans_ce_fichier(const std::string& chemin) {
  std::vector<std::string> lignes;
  // A log that cannot be read adds nothing, and the walk goes on. Names of files since deleted or
  // moved are dropped by file_existe further down.
  if (!Lignes_du_journal(chemin, lignes)) return;
  for (const std::string& l : lignes) {
    const std::string f = Nom_de_la_ligne(l);
    if (!f.empty() && file_existe(f)) Ajouter_ce_fichier_mais_sil_nest_pas_deja_present(f);
  }
}

void TDialogue_Parcours_les_fichiers_read_or_write::Ajouter_ce_fichier_mais_sil_nest_pas_deja_present(const std::string& f) {
  // Paths are compared byte for byte, so two spellings that differ in letter case give two rows.
  // The counter rises for a new path and supplies the total Setupwindow shows.
  for (std::int32_t i = 0; i < collection_de_fichier_trouver.count(); ++i)
    if (nom(collection_de_fichier_trouver.at(i)) == f) return;
  ++global_le_nombre_de_fichier_decouvert;
  collection_de_fichier_trouver.insert(new T_Un_nom(f));
}

void TDialogue_Parcours_les_fichiers_read_or_write::Remplir() {
  une_list_file_exported->ClearList();
  // The row's data is the T_Un_nom pointer itself, which Lignes and Drawitem read back, so the
  // objects must live as long as the rows. The last item goes to row 0.
  for (std::int32_t i = collection_de_fichier_trouver.count() - 1; i >= 0; --i)
    SendMessageA(une_list_file_exported->hwindow, LB_ADDSTRING, 0, LPARAM(collection_de_fichier_trouver.at(i)));
}

std::vector<std::string> TDialogue_Parcours_les_fichiers_read_or_write::Lignes() {
  std::vector<std::string> l;
  const int n = int(SendMessageA(une_list_file_exported->hwindow, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i)
    l.push_back(nom(reinterpret_cast<void*>(SendMessageA(une_list_file_exported->hwindow, LB_GETITEMDATA, i, 0))));
  return l;
}

void TDialogue_Parcours_les_fichiers_read_or_write::Setupwindow() {
  const std::int64_t debut = GetTickCount();
  Tdialog_with_owner_liste_dialog::Setupwindow();
  ShowWindow(GetDlgItem(hwindow, kJournal), SW_HIDE);
  const HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
  // WMCOMMAND brings back kOuvrir and kProprietes once a row is selected.
  for (int id : {kOuvrir, kLibelleOuvrir, kLancer, kLibelleLancer, kProprietes}) ShowWindow(GetDlgItem(hwindow, id), SW_HIDE);
  EnableWindow(GetDlgItem(hwindow, kLibelleProprietes), FALSE);
  global_le_nombre_de_fichier_decouvert = 0;
  const std::vector<std::string> fichiers = Fichiers_du_journal();
  const std::int32_t n = std::int32_t(fichiers.size());
  const std::string dossier = obtenir_le_dossier_des_traces_logiques();
  // Counting from 1 lets the progress end at 100: three logs give 33, 66 and 100. Without logs the
  // loop is skipped, and with it the division by n.
  for (std::int32_t k = 1; k <= n; ++k) {
    Affiche_une_ligne_de_progression(k * 100 / n, false, 0, 0, 0);
    Recherche_dans_ce_fichier(dossier + "/" + fichiers[k - 1]);
  }
  const std::int64_t ms = std::int64_t(GetTickCount()) - debut;
  un_static_nombre_de_fichier->SetString("Nombre de fichier = " + std::to_string(n) + " parcouru en " +
                                         std::to_string(ms) + " ms   avec  " +
                                         std::to_string(global_le_nombre_de_fichier_decouvert) +
                                         " fichier(s) correspondant(s)" +
                                         (global_le_nombre_de_fichier_decouvert > 1 ? "s" : ""));
  Remplir();
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
  // The caption names the order the next click will give; until then the rows follow the order of
  // the walk.
  SetDlgItemTextA(hwindow, kTri, "Trie alphabétique");
  if (avant != nullptr) SetCursor(avant);
}

// Undoes the reversal made by Remplir: with 5 files, row 0 is item 4. A change to the filling
// order must be made here too.
T_Un_nom* TDialogue_Parcours_les_fichiers_read_or_write::Fiche_choisie() {
  const std::int32_t i = une_list_file_exported->GetSelIndex();
  const std::int32_t n = collection_de_fichier_trouver.count();
  if (i < 0 || i >= n) return nullptr;
  return static_cast<T_Un_nom*>(collection_de_fichier_trouver.at(n - 1 - i));
}

void TDialogue_Parcours_les_fichiers_read_or_write::Afficher_ce_fichier(const std::string& chemin) {
  if (Apercu_vivant() == nullptr) {
    preview_un_fichier = new TWPreview_For_Trace_Log(this);
    fenetre_de_l_apercu_ = preview_un_fichier->hwindow;
  }
  preview_un_fichier->Lecture_de_ce_fichier(chemin);
}

// Starts the running program's own executable again with the path as one argument, so spaces in it
// need no quoting here. Nothing waits for the new instance, hence the handle is closed at once. A
// null record, as when no row is chosen, is ignored.
void TDialogue_Parcours_les_fichiers_read_or_write::Execute_and_open_this_file(T_Un_nom* f) {
  if (f == nullptr) return;
  if (Apercu_vivant() != nullptr) ShowWindow(fenetre_de_l_apercu_, SW_HIDE);
  if (HANDLE h = platform::start_program(nullptr, platform::to_windows_path(platform::executable_path()).c_str(), {f->un_nom}))
    CloseHandle(h);
}

void TDialogue_Parcours_les_fichiers_read_or_write::WMCOMMAND(TMessage& msg) {
  Tdialog_with_owner_liste_dialog::WMCOMMAND(msg);
  // The base handler may have closed the dialog; its controls must not be touched then.
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  const int id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  if (id == kListe && code == LBN_SELCHANGE) {
    T_Un_nom* f = Fiche_choisie();
    if (f == nullptr) return;
    ShowWindow(GetDlgItem(hwindow, kOuvrir), SW_SHOW);
    ShowWindow(GetDlgItem(hwindow, kProprietes), SW_SHOW);
    // The dark-interface flag is put back after the preview's reading, since Drawitem chooses the
    // row colours by it.
    const bool sombre = interface_sombre;
    Afficher_ce_fichier(f->un_nom);
    interface_sombre = sombre;
    const int age = FileAge(f->un_nom);
    const std::string quand = age == -1 ? std::string() : DateTimeToStr(FileDateToDateTime(age));
    un_static_propriete_du_fichier->SetString(quand + ", Taille= " + std::to_string(file_size(f->un_nom) / 1024) + " Ko");
  } else if ((id == kListe && code == LBN_DBLCLK) || id == kOuvrir) {
    Execute_and_open_this_file(Fiche_choisie());
  } else if (id == kTri) {
    bool_alphabetique = !bool_alphabetique;
    // The flag is flipped before the sort, so it names the order now in force. The rows are
    // refilled because Fiche_choisie relies on them matching the collection.
    collection_de_fichier_trouver.list->Sort(bool_alphabetique ? compare_alphabetique : compare_chronologique);
    SetDlgItemTextA(hwindow, kTri, bool_alphabetique ? "Trie chronologique" : "Trie alphabétique");
    Remplir();
  }
}

void TDialogue_Parcours_les_fichiers_read_or_write::WMMEASUREITEM(TMessage& msg) {
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam)) m->itemHeight = 18;
}

void TDialogue_Parcours_les_fichiers_read_or_write::Drawitem(DRAWITEMSTRUCT& item) {
  auto* f = reinterpret_cast<T_Un_nom*>(item.itemData);
  // An empty list box can ask for its focus row with item -1; there is no record to draw then.
  if (item.itemID == UINT(-1) || f == nullptr) return;
  HDC dc = item.hDC;
  HFONT p = Get_MakeDefaultCalibri(15, false);
  HGDIOBJ a = SelectObject(dc, p);
  if (interface_sombre) {
    SetBkColor(dc, RGB(0, 0, 0));
    SetTextColor(dc, RGB(255, 255, 0));
  }
  const std::string chemin = f->un_nom.substr(0, 72);
  // ETO_OPAQUE fills the whole row first, so its former content needs no separate erasing. The
  // date is then laid over the path from pixel 370.
  ExtTextOutA(dc, 2, item.rcItem.top, ETO_CLIPPED | ETO_OPAQUE, &item.rcItem, chemin.c_str(), UINT(chemin.size()), nullptr);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, lecture_or_ecriture == TRW_lecture ? RGB(207, 230, 253) : RGB(255, 255, 0));
  SetTextColor(dc, RGB(0, 0, 255));
  const T_DATE d = jour_de_modification(f->un_nom);
  char date[32] = {};
  date_to_pchar_dd_mm_yyyy(d, date);
  TextOutA(dc, 370, item.rcItem.top, date, int(std::strlen(date)));
  SelectObject(dc, a);
  DeleteObject(p);
}

void TDialogue_Parcours_les_fichiers_read_or_write::_Paint(HDC dc) {
  Tdialog_with_owner_liste_dialog::_Paint(dc);
  rozo_help_twip(dc, kAideRect.left, kAideRect.top, false);
}

void TDialogue_Parcours_les_fichiers_read_or_write::WMLBUTTONDOWN(TMessage& msg) {
  // The coordinates are signed 16-bit values: 0xFFFE is -2, not 65534, for a point left of or
  // above the client area.
  const int x = short(LOWORD(msg.LParam)), y = short(HIWORD(msg.LParam));
  if (x >= kAideRect.left && x < kAideRect.right && y >= kAideRect.top && y < kAideRect.bottom) {
    Aide_context(kAide);
    return;
  }
  Tdialog_with_owner_liste_dialog::WMLBUTTONDOWN(msg);
}
