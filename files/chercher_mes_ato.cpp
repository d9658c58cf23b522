/*
 * Walks folders recursively for two purposes: listing the files whose names hold a given text, and
 * drawing how much of a drive each top-level folder takes. For the search, the dialog's set-up
 * runs the whole walk, sorts the results, then adds one empty row per file; the painting code
 * looks each row up by index, so list and vector must stay in step. That walk ends early through a
 * flag the Stop window sets when it is polled between entries. Both walks remember folder
 * identities and take their percentage from a folder count read from the settings.
 */
#include "files/chercher_mes_ato.h"

#include <sys/stat.h>  // folder identities, against link loops

#include <algorithm>
#include <cmath>
#include <cstring>

#include "files/choix_du_disque.h"   // Tdial_list_des_disques, lettre_du_disque_choisi
#include "foundation/hls_rvb.h"      // Get_HLS_RGB
#include "foundation/u_two_trans.h"  // Affiche_une_ligne_de_progression, derniere_progression
#include "foundation/unity.h"        // the number texts
#include "foundation/uregedit.h"
#include "foundation/wutil.h"        // GetTickCount
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"  // Soft_rectangle
#include "framework/help_pages.h"    // setcursor_wait, Show_horloge_curseur
#include "framework/message_box.h"   // MessageBox, MessageBox_printf
#include "framework/status_line.h"
#include "framework/wcontrol.h"      // Tstatic, TListBox
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/file_names.h"        // T_String_Sorted_path, T_String_and_value
#include "model/tforme_textes.h"     // tforme_ligne
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"  // the file dates
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"  // start_program
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"     // MB_, IDYES
#include "platform/win/win.h"
#include "view/outils.h"                // Fenetre_de_la_palette
#include "view/services_de_la_fenetre.h"
#include "view/wpreview.h"             // Preview_String_file, WPreview_window
#include "view/wproche.h"             // Compare_proc_who_need_to_be_sorted
#include "platform/vcl/sysutils.h"  // LowerCase

namespace {

constexpr std::uint16_t kOperationLente = 8341;   // "Cette opération est plutôt lente, voulez-vous continuer ?"
constexpr std::uint16_t kNombreDansLePressePapier = 8912;
constexpr std::int32_t kNomDuDialogue = 1661;     // "D_FOUND_FILE"
constexpr int kListe = 101, kCompte = 200;

// Hands back the window as well as its DC, because ReleaseDC needs both. A null result means there
// is no status line to draw on, and callers then skip the drawing and the release.
HDC dc_de_la_ligne_d_etat(HWND& fenetre) {
  TWinbase* s = Unit_status::Objet();
  fenetre = s != nullptr ? s->hwindow : nullptr;
  return fenetre != nullptr ? GetDC(fenetre) : nullptr;
}

// The folder is read to its end and the search handle closed before anything is returned, so a
// deep recursion holds no open handles. The entries "." and ".." are included, and a folder that
// can't be opened gives an empty list.
std::vector<WIN32_FIND_DATAA> lister(const std::string& motif) {
  std::vector<WIN32_FIND_DATAA> out;
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA(motif.c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return out;
  do out.push_back(d);
  while (FindNextFileA(h, &d));
  FindClose(h);
  return out;
}

// File times are kept in UTC, so the time is turned into local time before it is split into day
// and hour.
std::string date_du_fichier(const WIN32_FIND_DATAA& d) {
  FILETIME local{};
  SYSTEMTIME s{};
  FileTimeToLocalFileTime(&d.ftLastWriteTime, &local);
  FileTimeToSystemTime(&local, &s);
  // The platform's default date-and-time text.
  TDateTime d_t = 0;
  // The structure starts zeroed, so a failed conversion leaves month 0, which is no date, and the
  // text comes back empty.
  if (!TryEncodeDate(s.wYear, s.wMonth, s.wDay, d_t)) return "";
  return DateTimeToStr(d_t + EncodeTime(s.wHour, s.wMinute, s.wSecond, 0));
}

}  // namespace

// ---- the Stop window ---------------------------------------------------------------

t_window_stop::t_window_stop(TWinbase* owner) : Twindow(owner) {
  RECT c{0, 0, 200, 22};
  if (owner != nullptr && owner->hwindow != nullptr) GetClientRect(owner->hwindow, &c);
  // The window takes the last 60 pixels of the status line: with the 200 pixel default it starts
  // at x = 140. Chercher_dans_repertoire leaves the same 60 pixels out when it blanks the line.
  create("k_corva_stop", c.right - 60, 0, 60, 22, false, true, nullptr, 1);
}

// A child window can't exist without a parent window, so without a status line the Stop window
// becomes a popup.
DWORD t_window_stop::Getstyle() { return parent != nullptr && parent->hwindow != nullptr ? WS_CHILD : WS_POPUP; }

void t_window_stop::Setupwindow() {
  Twindow::Setupwindow();
  warning = stopping = false;
}

void t_window_stop::Paint(HDC dc, PAINTSTRUCT&) {
  RECT c{};
  GetClientRect(hwindow, &c);
  // The red of a stopped walk wins over the green of the warning, since both flags are set once
  // the pointer has been seen.
  const COLORREF couleur = stopping ? RGB(255, 0, 0) : warning ? RGB(0, 255, 0) : RGB(0, 255, 255);
  Soft_rectangle(dc, 0, 0, c.right, c.bottom + 1, couleur);
  HFONT f = CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "arial");
  HGDIOBJ a = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  SIZE s{};
  GetTextExtentPoint32A(dc, "Stop", 4, &s);
  TextOutA(dc, (c.right - s.cx) / 2, 2, "Stop", 4);
  // The font must leave the DC before it is deleted, hence the restore first.
  SelectObject(dc, a);
  DeleteObject(f);
}

// Reads the pointer's position instead of waiting for mouse messages, so it works inside a loop
// that doesn't serve this window's queue. No click is needed: being over the client area is
// enough.
void t_window_stop::Surveiller() {
  POINT p{};
  GetCursorPos(&p);
  ScreenToClient(hwindow, &p);
  RECT c{};
  GetClientRect(hwindow, &c);
  if (p.x < 0 || p.y < 0 || p.x >= c.right || p.y >= c.bottom) return;
  if (!warning) {
    warning = true;
    InvalidateRect(hwindow, nullptr, FALSE);
    // UpdateWindow paints at once; with InvalidateRect alone the colour would wait for a paint
    // message that the busy walk may not fetch. Green is painted here, and red follows in the same
    // call.
    UpdateWindow(hwindow);
  }
  stopping = true;
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
}

// ---- the walk ------------------------------------------------------------------------

void TParcours_des_disques::reset_position() {
  // The found files and the recorded folders are left as they are, so a second walk on the same
  // object would pass over every folder it has already recorded.
  int_nombre_de_dossier = int_nb_fichier_trouver = int_nb_dossier_trouver = 0;
  derniere_progression = -1;
}

// Tests and records in one step: the first call for a folder returns false and stores its device
// and inode, later calls return true even when the path differs. A folder whose stat fails is not
// recorded and counts as new.
bool TParcours_des_disques::deja_vu(const std::string& dossier) {
  struct stat st {};
  if (::stat(platform::to_linux_path(dossier).c_str(), &st) != 0) return false;
  const std::pair<std::uint64_t, std::uint64_t> id{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
  if (std::find(vus_.begin(), vus_.end(), id) != vus_.end()) return true;
  vus_.push_back(id);
  return false;
}

// Each drive's folder count is kept in the settings and becomes the 100 % mark of the next search.
// The byte total runs on from drive to drive, and so do the recorded folders: a letter that leads
// to a folder already walked adds nothing.
void TParcours_des_disques::Parcourir_les_disques() {
  std::int64_t total = 0;
  for (char l = 'c'; l <= 'z'; ++l) {
    int_nombre_de_dossier = 0;
    const std::string cle = std::string("Max_Directory_") + l;
    before_max_dossier = RegGetPrivateProfileInt("Nombre de répertoire par disque", cle.c_str(), 0);
    const std::string racine = std::string(1, l) + ":\\";
    // A drive without medium (or none at all) is passed over without a word.
    ULARGE_INTEGER libre{}, taille{}, tout{};
    // The codes for an unknown drive and a missing root are 0 and 1, so both fail the comparison
    // and the free-space call is skipped. An empty removable drive passes the first test and fails
    // the second.
    const bool present = GetDriveTypeA(racine.c_str()) > DRIVE_NO_ROOT_DIR &&
                         GetDiskFreeSpaceExA(racine.c_str(), &libre, &taille, &tout) != 0;
    if (present) Chercher_dans_repertoire(racine, 0, total);
    // A stopped walk has counted part of the folders, and storing that number would make the next
    // percentages too high. The loop still goes through the remaining letters, but each root is
    // left at its first entry.
    if (!Arret()) RegWritePrivateProfileInt("Nombre de répertoire par disque", cle.c_str(), int_nombre_de_dossier);
  }
}

void TParcours_des_disques::Chercher_dans_repertoire(const std::string& dossier_donne, std::int32_t profondeur,
                                                      std::int64_t& total) {
  std::string dossier = dossier_donne;
  if (dossier.empty() || dossier.back() != '\\') dossier += '\\';
  // This test comes before the DC and font are obtained, so the early return has nothing to
  // release.
  if (deja_vu(dossier)) return;
  HWND ligne = nullptr;
  HDC dc = dc_de_la_ligne_d_etat(ligne);
  HFONT f = dc != nullptr ? CreateFontA(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "arial") : nullptr;
  HGDIOBJ avant = dc != nullptr ? SelectObject(dc, f) : nullptr;
  const std::string cherche = LowerCase(extent_to_find);
  std::int32_t numero = 0;
  for (const WIN32_FIND_DATAA& e : lister(dossier + "*.*")) {
    // Leaves the loop instead of returning, so the DC and font are still released below. Each
    // calling level then meets the same test at its next entry, and the whole recursion unwinds.
    if (Arret()) break;
    ++numero;
    // Counts every entry, files and the two dot entries included, and sets the pace of the status
    // text: one refresh at each multiple of 200.
    ++int_nb_dossier_trouver;
    if (numero % 12 == 0) {
      Invalidate_les_panneaux();
      if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr) UpdateWindow(Disque_window_services()->Poignee());
    }
    const std::string nom = e.cFileName;
    const std::string chemin = dossier + nom;
    if (!(e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      // The size comes in two 32-bit halves: a high half of 1 with a low half of 0 is 4294967296
      // bytes.
      const std::uint64_t taille = (std::uint64_t(e.nFileSizeHigh) << 32) | e.nFileSizeLow;
      // The letter case of the name does not matter ("PLAN.ATO" is a drawing).
      if (LowerCase(nom).find(cherche) != std::string::npos && taille != 0 &&
          chemin.find_first_of("?*") == std::string::npos) {
        total += std::int64_t(taille);
        // The total receives the full size, but the stored entry holds 32 bits and is capped at
        // 2147483647, so a 3 GiB file is listed as if it were just under 2 GiB.
        une_string_liste.push_back(std::make_unique<T_String_Sorted_path>(
            chemin, nom, std::int32_t(std::min<std::uint64_t>(taille, 0x7FFFFFFF)), date_du_fichier(e)));
        ++int_nb_fichier_trouver;
      }
    } else if (nom != "." && nom != "..") {
      ++int_nombre_de_dossier;
      Chercher_dans_repertoire(chemin, profondeur + 1, total);
    }
    // Without a stored count there is nothing to divide by. Once the walk passes the stored count
    // the bar stays where it is, which keeps the percentage within 0 to 100: with 400 stored, the
    // 100th folder gives 25.
    if (before_max_dossier != 0 && before_max_dossier >= int_nombre_de_dossier) {
      const std::int32_t p = int_nombre_de_dossier * 100 / before_max_dossier;
      Show_horloge_curseur(p);
      Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
    }
    if (bouton_stop != nullptr) bouton_stop->Surveiller();
    if (int_nb_dossier_trouver % 200 == 0 && dc != nullptr) {
      RECT c{};
      GetClientRect(ligne, &c);
      // Stops 60 pixels short of the right edge so that the Stop window isn't painted over.
      RECT blanc{0, 0, c.right - 60, c.bottom};
      FillRect(dc, &blanc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      const std::string t =
          "Nombre de fichier = " + Convertir_ce_numerique_en_string_separer_par_des_points(int_nb_fichier_trouver, true);
      TextOutA(dc, 3, 2, t.c_str(), int(t.size()));
      TextOutA(dc, 162, 2, dossier.c_str(), int(dossier.size()));
    }
    MSG msg;
    // The filter limits this to the served window and its children, and one message at most is
    // taken per entry, so the dialog keeps reacting while the walk still advances.
    if (fenetre_a_servir != nullptr && PeekMessageA(&msg, fenetre_a_servir, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  if (dc != nullptr) {
    SelectObject(dc, avant);
    DeleteObject(f);
    ReleaseDC(ligne, dc);
  }
  // The running total of every drive walked so far, in bytes: the text
  // says "Octets".
  if (profondeur == 0 && total != 0) Unit_status::Show_the_Data_size(total, 4224);
}

// Equal names keep the order in which they were found, so a drawing on C stays ahead of its
// namesake on D. Sorting must come before the rows are drawn, because a row is known by its index
// alone.
void TParcours_des_disques::Trier() {
  std::stable_sort(une_string_liste.begin(), une_string_liste.end(),
                   [](const auto& a, const auto& b) { return Compare_proc_who_need_to_be_sorted(a.get(), b.get()) < 0; });
}

std::string Texte_de_taille_trouvee(std::int64_t octets) {
  // The division drops the remainder: 2047 bytes reads "1 Kio", and 1023 bytes stays in "Octets".
  if (octets >= 1024)
    return Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(octets / 1024), true) + " Kio";
  return Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(octets), true) + "Octets";
}

// ---- the dialogs ----------------------------------------------------------------------

dial_generic_found::dial_generic_found(TWinbase* owner, const std::string& extension, const char* ressource)
    : Tdialog_with_owner_liste_dialog(owner, ressource, 0), parcours(extension) {
  listbox = new TListBox(this, kListe, 0, 0);
  parcours.reset_position();
  // The tool palette goes while the search and its list are up.
  if (Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr)
    if (HWND p = Disque_window_services()->window_outils->Fenetre_de_la_palette(); p != nullptr && IsWindowVisible(p)) {
      ShowWindow(p, SW_HIDE);
      palette_cachee_ = p;
    }
}

dial_generic_found::~dial_generic_found() {
  if (bouton_stop_ != nullptr && bouton_stop_->hwindow != nullptr && IsWindow(bouton_stop_->hwindow)) {
    // The window frees its object: let it go with its window.
    t_window_stop* s = bouton_stop_.release();
    // The pointer was released from the unique_ptr first; otherwise the object would be freed once
    // by its window and once more by the member.
    DestroyWindow(s->hwindow);
  }
  if (palette_cachee_ != nullptr && IsWindow(palette_cachee_)) ShowWindow(palette_cachee_, SW_SHOW);
}

// The walk runs to its end inside this method, so the dialog appears with its list complete. The
// Stop window must exist and be linked to the walk before the walk starts, or nothing could stop
// it.
void dial_generic_found::Setupwindow() {
  Tdialog_with_owner_liste_dialog::Setupwindow();
  if (bouton_stop_ == nullptr) bouton_stop_.reset(new t_window_stop(Unit_status::Objet()));
  parcours.bouton_stop = bouton_stop_.get();
  bouton_stop_->stopping = false;
  ShowWindow(bouton_stop_->hwindow, SW_SHOW);
  UpdateWindow(bouton_stop_->hwindow);
  // The dialog is painted now, because its normal paint message would wait behind the walk.
  UpdateWindow(hwindow);
  parcours.fenetre_a_servir = hwindow;
  parcours.Parcourir_les_disques();
  const std::string n = std::to_string(parcours.int_nb_fichier_trouver);
  if (MessageBox_printf(hwindow, kNombreDansLePressePapier, MB_YESNO | MB_ICONQUESTION, n.c_str()) == IDYES &&
      OpenClipboard(hwindow)) {
    EmptyClipboard();
    // The clipboard wants movable memory. The block is zeroed and the print is bounded to the same
    // 105 bytes, so the text is terminated.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 105);
    if (h != nullptr) {
      std::snprintf(static_cast<char*>(GlobalLock(h)), 105, "%s\r\n", n.c_str());
      GlobalUnlock(h);
      // On success the system owns the block and it must not be freed here; on failure it still
      // belongs to this code.
      if (SetClipboardData(CF_TEXT, h) == nullptr) GlobalFree(h);
    }
    CloseClipboard();
  }
  parcours.Trier();
  const std::size_t total = parcours.une_string_liste.size();
  for (std::size_t i = 0; i < total; ++i) {
    // The rows carry no text: Drawitem fetches it from the sorted vector with the row number, so
    // there must be exactly one row per found file.
    listbox->AddString("");
    // The last row has to give 100, hence total - 1: five files give 0, 25, 50, 75 and 100. A
    // single file would divide by zero, so it is left out.
    if (total > 1) Show_horloge_curseur(std::int32_t(i * 100 / (total - 1)));
  }
  ShowWindow(bouton_stop_->hwindow, SW_HIDE);
  // The progress line was drawn over the colour window: painted again.
  if (HWND couleurs = progress_services.colour_window != nullptr ? progress_services.colour_window() : nullptr)
    InvalidateRect(couleurs, nullptr, TRUE);
  Unit_status::Invalidate();
}

Tdial_recher_mes_zadi::Tdial_recher_mes_zadi(TWinbase* owner) : dial_generic_found(owner, ".ato") {
  static_nombre_de_fichier = new Tstatic(this, kCompte, 0);
}

void Tdial_recher_mes_zadi::Setupwindow() {
  // The base set-up has to come first: it walks the drives and fills the list that is counted
  // next.
  dial_generic_found::Setupwindow();
  static_nombre_de_fichier->SetText(("Nombre de fichier = " + std::to_string(listbox->GetCount())).c_str());
}

void Tdial_recher_mes_zadi::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  const std::int32_t hauteur = Hauteur_de_la_police(hwindow, Get_MakeDefaultFont(16));
  if (m != nullptr) m->itemHeight = UINT(hauteur + 3);
  msg.Result = 1;
}

void Tdial_recher_mes_zadi::Drawitem(DRAWITEMSTRUCT& item) {
  // An empty list can ask for item -1, which is the largest unsigned value here and therefore
  // fails the size test too.
  if (item.CtlID != UINT(kListe) || item.itemID >= parcours.une_string_liste.size()) return;
  const T_String_Sorted_path& e = *parcours.une_string_liste[item.itemID];
  HDC dc = item.hDC;
  const RECT r = item.rcItem;
  HFONT f16 = Get_MakeDefaultFont(16);
  HGDIOBJ a = SelectObject(dc, f16);
  const std::string chemin = Premiers_caracteres(e.pc_chemin_complet, 84);
  ExtTextOutA(dc, 18, r.top + 4, ETO_OPAQUE | ETO_CLIPPED, &r, chemin.c_str(), UINT(chemin.size()), nullptr);
  HFONT f14 = Get_MakeDefaultFont(14);
  SelectObject(dc, f14);
  const std::string taille = Texte_de_taille_trouvee(e.une_taille_fichier);
  // Size and date are written after the path, at fixed distances from the right edge, so they stay
  // readable over the end of a long path.
  TextOutA(dc, r.right - 168, r.top + 4, taille.c_str(), int(taille.size()));
  TextOutA(dc, r.right - 106, r.top + 4, e.une_date_de_fichier.c_str(), int(e.une_date_de_fichier.size()));
  // Puts back the DC's first font, which frees both fonts from the DC so that they can be deleted.
  SelectObject(dc, a);
  DeleteObject(f16);
  DeleteObject(f14);
}

void Tdial_recher_mes_zadi::WMCOMMAND(TMessage& msg) {
  dial_generic_found::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam), notification = HIWORD(msg.WParam);
  // The preview is a window of its own, so it is hidden here when the dialog is cancelled.
  if (id == IDCANCEL) {
    if (WPreview_window != nullptr && WPreview_window->hwindow != nullptr) ShowWindow(WPreview_window->hwindow, SW_HIDE);
    return;
  }
  if (id != kListe) return;
  const std::int32_t i = listbox->GetSelIndex();
  // A negative index means that no row is selected.
  if (i < 0 || std::size_t(i) >= parcours.une_string_liste.size()) return;
  const std::string& chemin = parcours.une_string_liste[std::size_t(i)]->pc_chemin_complet;
  if (notification == LBN_SELCHANGE) Preview_String_file(chemin);
  if (notification == LBN_DBLCLK) {
    // A new instance of the program on the drawing, the path one argument.
    if (HANDLE h = platform::start_program(nullptr, platform::to_windows_path(platform::executable_path()).c_str(),
                                           {chemin}))
      CloseHandle(h);
  }
}

void Rechercher_mes_zadi(TWinbase* fenetre) {
  const HWND h = fenetre != nullptr ? fenetre->hwindow : nullptr;
  if (MessageBox(h, kOperationLente, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Repaints the area the question box covered before the walk keeps the thread busy.
  if (h != nullptr) UpdateWindow(h);
  Invalidate_les_panneaux();
  Tdial_recher_mes_zadi d(fenetre);
  d.Execdialog(h);
}

// ---- the disk-space drawing -------------------------------------------------------------

namespace {

// Adds up file sizes per top-level folder. The entry in en_cours is the one being filled, and it
// stays in place while the recursion goes down, so files at every depth below that folder count
// for it.
struct TEspace {
  std::vector<std::unique_ptr<T_String_and_value>> liste;
  T_String_and_value* en_cours = nullptr;
  std::int32_t dossiers = 0;
  std::int32_t marque = 0;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> vus;

  // The flag is true for the drive's root alone; there each folder opens a new entry, while deeper
  // folders just add to the current one. The path is taken by value because a backslash is
  // appended to it.
  void chercher(bool premier_niveau, std::string dossier, std::int32_t profondeur) {
    HWND ligne = nullptr;
    if (HDC dc = dc_de_la_ligne_d_etat(ligne)) {
      RECT c{};
      GetClientRect(ligne, &c);
      FillRect(dc, &c, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      HFONT f = Get_MakeDefaultCalibri(18, false);
      HGDIOBJ a = SelectObject(dc, f);
      SetTextColor(dc, RGB(0, 0, 255));
      TextOutA(dc, 4, 2, dossier.c_str(), int(dossier.size()));
      SelectObject(dc, a);
      DeleteObject(f);
      ReleaseDC(ligne, dc);
    }
    if (dossier.empty() || dossier.back() != '\\') dossier += '\\';
    struct stat st {};
    // A folder whose identity can't be read is walked all the same, without being recorded.
    if (::stat(platform::to_linux_path(dossier).c_str(), &st) == 0) {
      const std::pair<std::uint64_t, std::uint64_t> id{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
      if (std::find(vus.begin(), vus.end(), id) != vus.end()) return;  // a link back to a folder walked
      vus.push_back(id);
    }
    for (const WIN32_FIND_DATAA& e : lister(dossier + "*.*")) {
      const std::string nom = e.cFileName;
      if (e.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        if (nom == "." || nom == "..") continue;
        if (premier_niveau) {
          auto n = std::make_unique<T_String_and_value>(dossier + nom);
          n->i_position = profondeur;
          // The raw pointer stays valid when the vector grows, since the vector moves the
          // unique_ptrs and not the entries they own.
          en_cours = n.get();
          liste.push_back(std::move(n));
        }
        ++dossiers;
        chercher(false, dossier + nom, profondeur + 1);
      } else if (en_cours != nullptr) {
        en_cours->i_size_value += double((std::uint64_t(e.nFileSizeHigh) << 32) | e.nFileSizeLow);
      }
      // The same rule as in the search: no percentage without a stored count, and none beyond 100.
      if (marque != 0 && marque >= dossiers) {
        const std::int32_t p = dossiers * 100 / marque;
        Show_horloge_curseur(p);
        Affiche_une_ligne_de_progression(p, false, 0, 0, 0);
      }
    }
  }
};

}  // namespace

// The whole walk comes first, because each bar's length depends on the largest folder, which is
// known at the end.
void Afficher_la_distribution_de_l_espace_disque(char lettre, TCalque& calque) {
  HCURSOR avant = setcursor_wait();
  TEspace e;
  e.marque = RegGetPrivateProfileInt("Préférence", "Max_Directory", 0);
  e.chercher(true, std::string(1, lettre) + ":\\", 0);
  double M = 0, T = 0;
  for (const auto& d : e.liste) M = std::max(M, d->i_size_value);
  auto ligne = [&](std::int32_t y, const std::string& texte) {
    // Texts start at x = 3050. A bar starts at 1000 and is at most 2000 long, so it ends at 3000
    // and leaves a gap of 50.
    calque.metalist::insert(new tforme_ligne(3050, y, 0, texte, "Calibri", 9, false, false, false, false, 0));
    calque.Ajoute_index_dernier();
  };
  for (std::size_t k = 0; k < e.liste.size(); ++k) {
    const T_String_and_value& d = *e.liste[k];
    const std::int32_t y = 1000 + 200 * std::int32_t(k);
    // Every folder empty: no bar has a length.
    const double part = M > 0 ? d.i_size_value / M : 0;
    // A folder a quarter the size of the largest has a part of 0.25, which gives a bar 500 long
    // and 90 as the first colour value.
    calque.Ds_add_rectangle(1000, y, std::int32_t(std::nearbyint(part * 2000)), 120, true);
    calque.Ds_de_cette_couleur(Get_HLS_RGB(part * 360, 0.5, 1.0));
    calque.Ds_Add_ce_chemin();
    ligne(y, d.pc_chemin_complet + " : " + std::to_string(std::int64_t(std::nearbyint(d.i_size_value / 1024 / 1024))) +
                 " Mio");
    // The sum is made from unrounded bytes, so the total can differ slightly from the sum of the
    // rounded figures shown beside the bars.
    T += d.i_size_value;
  }
  const std::int32_t n = std::int32_t(e.liste.size());
  // The totals take the two rows after the last bar: three folders sit at 1000, 1200 and 1400, the
  // totals at 1600 and 1800.
  ligne(1000 + 200 * n, "Total : " + std::to_string(std::int64_t(std::nearbyint(T / 1024 / 1024))) + " Mio");
  ligne(1200 + 200 * n,
        "Total : " + Convertir_cette_string_separer_par_des_point(std::to_string(std::int64_t(T))) + " Octets");
  Invalidate_les_panneaux();
  SetCursor(avant);
}

void Distribuer_lespace_disque(TWinbase* fenetre) {
  const HWND h = fenetre != nullptr ? fenetre->hwindow : nullptr;
  Tdial_list_des_disques d(fenetre);
  // Leaving the chooser any other way than with OK, whose code is 1, ends the command before the
  // question is asked.
  if (d.Execdialog(h) != 1) return;
  if (MessageBox(h, kOperationLente, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // The window is clean before the slow walk starts.
  if (h != nullptr) UpdateWindow(h);
  Invalidate_les_panneaux();
  if (Disque_window_services() == nullptr || Disque_window_services()->wmsg.col_dessin == nullptr) return;
  TCalque* calque = Disque_window_services()->wmsg.col_dessin->Get_calque_actif();
  if (calque == nullptr) return;
  // The clock starts after the dialogs and the checks, so the time shown covers the walk, the
  // drawing and the redraw, not the user's answers.
  const std::int32_t debut = GetTickCount();
  Afficher_la_distribution_de_l_espace_disque(lettre_du_disque_choisi, *calque);
  Unit_status::Invalidate();
  Disque_window_services()->Redraw(1561);
  Unit_status::Afficher_le_temps_d_execution(GetTickCount() - debut);
}
