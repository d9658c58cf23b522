// The image copy form.
#include "files/copier_les_jpeg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "files/d_tracelog.h"           // Fichiers_du_journal, Lignes_du_journal, Chemin_de_la_ligne
#include "files/dossier_parent.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"         // Get_HLS_RGB
#include "foundation/pascal_math.h"     // rnd
#include "foundation/trace_log.h"       // the log folder
#include "foundation/u_two_trans.h"     // Affiche_une_ligne_de_progression
#include "foundation/unity.h"           // avec_des_points
#include "foundation/wutil.h"           // GetTickCount
#include "foundation/wutil_files.h"     // File_Copy, Verif_et_creer_repertoire, file_existe, Dossier_des_documents
#include "framework/help_pages.h"       // Aide_context
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "pictures/drawsym.h"           // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/system/files.h"      // FindFirstFileA
#include "platform/system/process.h"    // start_program
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "platform/vcl/sysutils.h"  // ExtractFileName, IncludeTrailingPathDelimiter
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

TForm_copier_les_jpeg* Form_copier_les_jpeg = nullptr;

namespace {

constexpr int kDossiers = 100, kChemin = 101, kBouton = 400, kParExtension = 200, kDessins = 201, kNombre = 300;
constexpr int kEntrees = 10, kSorties = 11, kLesDeux = 12;

// folder + separator + name, with the separator of the folder's spelling
// (the real folders the form shows, or a drive path the program names).
std::string joindre(const std::string& dossier, const std::string& nom) {
  return IncludeTrailingPathDelimiter(dossier) + nom;
}

// Copies f into dossier (made with its parents) under its own name; a
// failure is said with both files and the system's reason.
bool copier(const std::string& f, const std::string& dossier) {
  Verif_et_creer_repertoire(dossier.c_str());
  return Copier_ou_dire_pourquoi(f, joindre(dossier, ExtractFileName(f)));
}

}  // namespace

TCopie_des_images Copier_les_images_du_journal(const std::string& D, bool I, bool O, bool K, bool A,
                                               const std::function<void(std::int32_t, std::int32_t)>& progression) {
  TCopie_des_images r;
  try {
    const std::vector<std::string> jours = Fichiers_du_journal();
    const std::string dossier = obtenir_le_dossier_des_traces_logiques();
    std::int32_t k = 0;
    for (const std::string& j : jours) {
      ++k;
      if (progression) progression(k, std::int32_t(jours.size()));
      std::vector<std::string> lignes;
      Lignes_du_journal(dossier + "/" + j, lignes);
      for (const std::string& L : lignes) {
        // The file is the text between the first two " - " separators, so a
        // name holding a hyphen stays whole.
        const std::string F = Chemin_de_la_ligne(L);
        if (F.empty()) continue;
        // The kind is the file's own extension, not text met anywhere in
        // the line (a folder "x.jpg\" or a name "plan.png.ato").
        if (A && comparer_ext(F, ".ato")) {
          const bool ecriture = is_this_string_in(L, "Ecriture") && O;
          const bool lecture = is_this_string_in(L, "Lecture") && I;
          if ((ecriture || lecture) && file_existe(F) && file_size(F) != 0) {
            if (copier(F, joindre(joindre(D, "Rezuzari"), ecriture ? "output" : "input")))
              ++r.copies;
            else
              ++r.echecs;
          }
        }
        const char* kinds[] = {".jpg", ".bmp", ".tga", ".png", ".gif"};
        const char* sous[] = {"Jpg", "Bmp", "Tga", "Png", "Gif"};
        int kind = -1;
        for (int i = 0; i < 5 && kind < 0; ++i)
          if (comparer_ext(F, kinds[i])) kind = i;
        if (kind < 0) continue;
        const bool exporte = is_this_string_in(L, "Exporter") && I;
        const bool importe = is_this_string_in(L, "Importer") && O;
        if (!(exporte || importe) || !file_existe(F)) continue;
        const std::string cible = K ? joindre(joindre(D, exporte ? "Input" : "Output"), sous[kind]) : D;
        if (!copier(F, cible)) {
          ++r.echecs;
          continue;
        }
        ++r.copies;
        if (r.premier_dossier.empty()) r.premier_dossier = cible;
      }
    }
  } catch (...) {
    // An error ends the run; what was copied stays.
    Signaler_l_echec("Copie des images du journal vers « " + D + " »");
  }
  return r;
}

TForm_copier_les_jpeg::TForm_copier_les_jpeg(TWinbase* owner)
    : Taidedlgwindow(owner, "D_COPIER_LES_JPEG", 1221), dossier_affiche(Dossier_des_documents()) {
  new TListBox(this, kDossiers, 0, 0);
  new Tstatic(this, kChemin, 0);
  new Tstatic(this, kNombre, 0);
  CheckBox_specific_directory = new Tcheckbox(this, kParExtension, 0);
  CheckBox_rezuzari = new Tcheckbox(this, kDessins, 0);
}

TForm_copier_les_jpeg::~TForm_copier_les_jpeg() {
  if (Form_copier_les_jpeg == this) Form_copier_les_jpeg = nullptr;
}

void TForm_copier_les_jpeg::Remplir_les_dossiers() {
  HWND liste = GetDlgItem(hwindow, kDossiers);
  SendMessageA(liste, LB_RESETCONTENT, 0, 0);
  SendMessageA(liste, LB_ADDSTRING, 0, LPARAM(".."));
  std::vector<std::string> noms;
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA(joindre(dossier_affiche, "*.*").c_str(), &d);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::string n = d.cFileName;
      if ((d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && n != "." && n != ".." && n[0] != '.') noms.push_back(n);
    } while (FindNextFileA(h, &d));
    FindClose(h);
  }
  std::sort(noms.begin(), noms.end());
  for (const std::string& n : noms) SendMessageA(liste, LB_ADDSTRING, 0, LPARAM(n.c_str()));
  SetDlgItemTextA(hwindow, kChemin, dossier_affiche.c_str());
}

void TForm_copier_les_jpeg::Setupwindow() {
  Taidedlgwindow::Setupwindow();
  EnableWindow(GetDlgItem(hwindow, kBouton), FALSE);
  Remplir_les_dossiers();
}

void TForm_copier_les_jpeg::WMACTIVATE(TMessage& msg) {
  Taidedlgwindow::WMACTIVATE(msg);
  if (LOWORD(msg.WParam) == WA_INACTIVE || bool_in_run) return;
  // Coming back to the form starts afresh: the count of the last copy goes.
  // The button stays usable while a folder is chosen (a chosen folder
  // cannot be chosen again to enable it).
  SetDlgItemTextA(hwindow, kNombre, "");
  EnableWindow(GetDlgItem(hwindow, kBouton), !dossier_choisi.empty());
}

void TForm_copier_les_jpeg::Copier_ces_fichier(bool inputs, bool outputs) {
  const HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::int64_t debut = GetTickCount();
  bool_in_run = true;
  const bool K = CheckBox_specific_directory->GetCheck();
  const bool A = CheckBox_rezuzari->GetCheck();
  for (int id : {kBouton, kParExtension, kDessins}) EnableWindow(GetDlgItem(hwindow, id), FALSE);
  ShowWindow(GetDlgItem(hwindow, kDossiers), SW_HIDE);
  int_nombre_d_entrer = 0;
  int_nombre_maximum = 0;
  const TCopie_des_images r =
      Copier_les_images_du_journal(dossier_choisi, inputs, outputs, K, A, [&](std::int32_t k, std::int32_t n) {
        int_nombre_d_entrer = k;
        int_nombre_maximum = n;
        InvalidateRect(hwindow, nullptr, FALSE);
        UpdateWindow(hwindow);
        // The percentage rounds halves to even (32 of 256 files: 12 %).
        if (k % 32 == 0 && n != 0) Affiche_une_ligne_de_progression(rnd(k * 100.0 / n), false, 0, 0, 0);
      });
  if (!r.premier_dossier.empty())
    if (HANDLE h = platform::start_program(nullptr, "explorer", {"/select," + r.premier_dossier})) CloseHandle(h);
  for (int id : {kBouton, kParExtension, kDessins}) EnableWindow(GetDlgItem(hwindow, id), TRUE);
  ShowWindow(GetDlgItem(hwindow, kDossiers), SW_SHOW);
  Unit_status::Show_time_during_of_operation(std::int32_t(debut), 1);
  bool_in_run = false;
  InvalidateRect(hwindow, nullptr, FALSE);
  std::string t = "Nombre de fichier = " + avec_des_points(r.copies) + " Copier, " +
                  avec_des_points(std::int64_t(GetTickCount()) - debut) + " Millisecondes";
  if (r.echecs > 0) t += ", " + avec_des_points(r.echecs) + " en échec";
  SetDlgItemTextA(hwindow, kNombre, t.c_str());
  SetCursor(avant);
}

void TForm_copier_les_jpeg::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow::WMCOMMAND(msg);
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  const int id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  switch (id) {
    case kDossiers: {
      HWND liste = GetDlgItem(hwindow, kDossiers);
      const int i = int(SendMessageA(liste, LB_GETCURSEL, 0, 0));
      if (i < 0) break;
      char n[1025] = {};
      SendMessageA(liste, LB_GETTEXT, i, LPARAM(n));
      const std::string nom = n;
      std::string cible;
      if (nom == "..") {
        cible = Dossier_parent(dossier_affiche);
      } else {
        cible = joindre(dossier_affiche, nom);
      }
      if (code == LBN_DBLCLK) {
        dossier_affiche = cible;
        Remplir_les_dossiers();
      }
      if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
        dossier_choisi = code == LBN_DBLCLK ? dossier_affiche : cible;
        SetDlgItemTextA(hwindow, kChemin, dossier_choisi.c_str());
        EnableWindow(GetDlgItem(hwindow, kBouton), TRUE);
      }
      break;
    }
    case kBouton: {
      if (dossier_choisi.empty() || bool_in_run) break;
      HMENU m = CreatePopupMenu();
      wutil::Appendmenu(m, MF_STRING, kEntrees, "Fichiers en entrées");
      wutil::Appendmenu(m, MF_STRING, kSorties, "Fichiers en sorties");
      wutil::Appendmenu(m, MF_STRING, kLesDeux, "Fichiers en entrées et en sorties");
      POINT p{};
      GetCursorPos(&p);
      TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      break;
    }
    case kEntrees: Copier_ces_fichier(true, false); break;
    case kSorties: Copier_ces_fichier(false, true); break;
    case kLesDeux: Copier_ces_fichier(true, true); break;
    default: break;
  }
}

void TForm_copier_les_jpeg::WMLBUTTONDOWN(TMessage& msg) {
  RECT c{};
  GetClientRect(hwindow, &c);
  const int x = short(LOWORD(msg.LParam)), y = short(HIWORD(msg.LParam));
  if (x >= c.right - 20 && y < 20) {
    Aide_context(1221);
    return;
  }
  Taidedlgwindow::WMLBUTTONDOWN(msg);
}

void TForm_copier_les_jpeg::_Paint(HDC dc) {
  Taidedlgwindow::_Paint(dc);
  RECT c{};
  GetClientRect(hwindow, &c);
  rozo_help_twip(dc, c.right - 20, 4, false);
  if (!bool_in_run || int_nombre_maximum == 0) return;
  const int h = c.right / 2;
  const double a = int_nombre_d_entrer * 2 * M_PI / int_nombre_maximum;
  HPEN p = CreatePen(PS_SOLID, 4, Get_HLS_RGB(a * 180 / M_PI, 0.5, 1));
  HGDIOBJ avant = SelectObject(dc, p);
  // The needle's ends round halves to even.
  MoveToEx(dc, h + rnd(0.45 * h * std::cos(a)), h + rnd(0.45 * h * std::sin(a)), nullptr);
  LineTo(dc, h + rnd(0.75 * h * std::cos(a)), h + rnd(0.75 * h * std::sin(a)));
  SelectObject(dc, avant);
  DeleteObject(p);
}

void Montrer_le_formulaire_de_copie(TWinbase* demandeur) {
  TWinbase* owner = Disque_window_services() != nullptr ? Disque_window_services()->Objet_fenetre() : demandeur;
  if (Form_copier_les_jpeg == nullptr || !IsWindow(Form_copier_les_jpeg->hwindow)) {
    delete Form_copier_les_jpeg;  // its window is gone (the dialog procedure frees no modeless dialog)
    Form_copier_les_jpeg = new TForm_copier_les_jpeg(owner);
    if (Form_copier_les_jpeg->Execdialog(owner != nullptr ? owner->hwindow : nullptr, true) == nullptr) {
      delete Form_copier_les_jpeg;
      Form_copier_les_jpeg = nullptr;
      return;
    }
  }
  ShowWindow(Form_copier_les_jpeg->hwindow, SW_SHOW);
  SetForegroundWindow(Form_copier_les_jpeg->hwindow);
}
