// The drawings exchange windows.
//
// Index
//   1. the list base: rows, sizing, scrolling, painting
//   2. the local drawing list
//   3. the remote folder and file lists, the download
//   4. the send window
//   5. installation

#include "panels/fenetres_d_echange.h"

#include <algorithm>  // max, min

#include "files/fenetres_des_fichiers.h"  // the openers
#include "foundation/wutil.h"             // GetTickCount
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultFont
#include "framework/message_box.h"        // MessageBox
#include "framework/status_line.h"        // Unit_status
#include "framework/wmain_services.h"     // wmain_MainWindow_invalidate
#include "panels/centre_tuiles.h"         // TFilenameControle, TDirectoryControle
#include "panels/control_centre_sauvegarde.h"  // Get_Name_of_path, Open_A_File_name
#include "platform/gdi/gdi.h"
#include "platform/system/process.h"      // ShellExecuteA
#include "platform/win/controls.h"        // SetScrollInfo, SB_
#include "platform/win/dialogs.h"         // MB_ICONERROR
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/disque_window_fwd.h"  // Disque_window
#include "view/disque_window_ouvrir.h"    // Lecture_du_fichier

namespace {

constexpr std::uint16_t kAucunDessin = 8402;
constexpr std::uint16_t kPasConnecte = 8927;
constexpr COLORREF kBleuClair = RGB(207, 230, 253);
constexpr COLORREF kBleuFonce = RGB(0, 0, 255);

// The index fixes the row's rectangle, so it must equal the row's place in the list; index 3
// starts at three row heights.
TFilenameControle* ligne_de(const std::string& texte, std::int32_t index) {
  return new TFilenameControle(4, kHauteurDeLigne * index, 320, kHauteurDeLigne * index + kHauteurDeLigne, texte,
                               "", 0);
}

// The bounds of the monitor nearest the pointer.
RECT ecran_sous_la_souris(bool travail) {
  POINT p{};
  GetCursorPos(&p);
  MONITORINFO m{};
  if (GetMonitorInfoA(MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST), &m)) return travail ? m.rcWork : m.rcMonitor;
  // Used when the monitor cannot be queried: the primary screen from its origin, for both values
  // of travail.
  return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Where a list is centred and how wide it may be: with one monitor the
// full-screen client area, from the screen's origin, its width less 50;
// with several, the bounds of the monitor nearest the pointer, its work
// area's width less 50.
struct TPlace_de_liste {
  RECT zone{};
  std::int32_t largeur_maximum = 0;
};
// A single screen 1920 pixels wide gives a limit of 1870. The limit is only computed here;
// Dimensionner decides whether to apply it.
TPlace_de_liste Place_de_la_liste() {
  TPlace_de_liste p;
  if (GetSystemMetrics(SM_CMONITORS) <= 1) {
    p.zone = RECT{0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
    p.largeur_maximum = p.zone.right - 50;
    return p;
  }
  p.zone = ecran_sous_la_souris(false);
  const RECT travail = ecran_sous_la_souris(true);
  p.largeur_maximum = travail.right - travail.left - 50;
  return p;
}

}  // namespace

// ---- 1. the list base -----------------------------------------------------------------------

TName_of_distant_directory::TName_of_distant_directory(const std::string& nom, std::int32_t index)
    : TFilenameControle(4, kHauteurDeLigne * index, 320, kHauteurDeLigne * index + kHauteurDeLigne, nom, "", 0) {}

TName_of_distant_files::TName_of_distant_files(const std::string& nom, std::int32_t taille, std::int32_t index)
    : TFilenameControle(4, kHauteurDeLigne * index, 320, kHauteurDeLigne * index + kHauteurDeLigne, nom, "", 0),
      taille_du_fichier(taille) {}

TShowlist_of_item::TShowlist_of_item(TWinbase* owner) : Twindow(owner) {}

// The cast gives null for an entry of another type, and the callers use the result untested. Rows
// therefore go in through Ajouter_une_ligne, which accepts only this type.
TFilenameControle* TShowlist_of_item::Ligne(std::int32_t i) const {
  return dynamic_cast<TFilenameControle*>(list_fichier.at(i));
}

// Takes the scroll position into account, so the result is an index in the whole list and not
// among the visible rows; a negative result means no row.
std::int32_t TShowlist_of_item::Ligne_sous(std::int32_t y) const {
  return Ligne_de_la_liste_sous_le_point(y, position, Nombre_de_lignes());
}

void TShowlist_of_item::Ajouter_une_ligne(TFilenameControle* ligne) { list_fichier.insert(ligne); }

// Needs the window handle and the complete list, so the descendants call it at the end of
// Setupwindow. The rows widen texte one after another, and the size is worked out from the widest.
void TShowlist_of_item::Dimensionner(bool limiter) {
  const std::int32_t n = Nombre_de_lignes();
  std::int32_t texte = 0;
  for (std::int32_t i = 0; i < n; ++i) Ligne(i)->get_max_with(texte);
  const TTaille_de_liste t = Taille_de_la_liste(n, texte, GetSystemMetrics(SM_CYHSCROLL),
                                                GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CYBORDER));
  const TPlace_de_liste place = Place_de_la_liste();
  const RECT& e = place.zone;
  std::int32_t largeur = t.largeur;
  if (limiter) largeur = std::min<std::int32_t>(largeur, place.largeur_maximum);
  // The zone's left edge is added because a second monitor need not start at 0: with a zone from
  // 1920 to 3840 and a width of 400, x is 1920 + 760 = 2680.
  const std::int32_t x = e.left + (e.right - e.left - largeur) / 2;
  const std::int32_t y = e.top + (e.bottom - e.top - t.hauteur) / 2;
  MoveWindow(hwindow, x, y, largeur, t.hauteur, FALSE);
  if (t.ascenseur) {
    SCROLLINFO si{};
    si.fMask = 0x17;
    si.nMin = 0;
    // The position is the first row shown, so it stops when the last rows fill the window: three
    // rows more than kLignesVisibles give positions 0 to 3.
    si.nMax = n - kLignesVisibles;
    si.nPage = 0;
    si.nPos = 0;
    SetScrollInfo(hwindow, SB_VERT, &si, TRUE);
  }
}

void TShowlist_of_item::Peindre_les_lignes(HDC dc, COLORREF fond, bool surligner) {
  TRect r{};
  GetClientRect(hwindow, &r);
  HBRUSH b = CreateSolidBrush(fond);
  FillRect(dc, &r, b);
  DeleteObject(b);
  // The hovered row is derived from the last mouse position at each paint, so it stays right after
  // scrolling without any stored index.
  const std::int32_t sous = surligner ? Ligne_sous(souris.y) : -1;
  for (std::int32_t i = 0; i < Nombre_de_lignes(); ++i) {
    if (i == sous) Ligne(i)->Paint_hilite(dc, position);
    else Ligne(i)->Paint_decalage(dc, position, souris);
  }
}

// Shows the numbered message, or the text when id is 0, and waits for the answer. The close is
// posted, because the callers are still inside Setupwindow and the window must not go before that
// returns.
void TShowlist_of_item::Fermer_avec_un_message(std::uint16_t id, const char* texte) {
  if (id != 0) MessageBox(hwindow, id, MB_OK | MB_ICONERROR);
  else MessageBox_PC(hwindow, texte, MB_OK | MB_ICONERROR);
  PostMessageA(hwindow, WM_CLOSE, 0, 0);
}

void TShowlist_of_item::WMSYSCOMMAND(TMessage& msg) {
  // The default close (the title bar's, Alt F4) sends WM_CLOSE, whose
  // handling destroys the window and frees this object: only what was read
  // before it, and the window's handle asked about, are used after it.
  const bool fermer = (msg.WParam & 0xFFF0) == SC_CLOSE;
  const HWND h = hwindow;
  Twindow::WMSYSCOMMAND(msg);
  if (fermer && IsWindow(h)) Closewindow();
}

void TShowlist_of_item::wmclose(TMessage&) { Closewindow(); }

// Only the position is stored; the redraw works out which row it touches. The signed casts keep
// coordinates left of or above the client area negative.
void TShowlist_of_item::WMMousemove(TMessage& msg) {
  souris = TPoint{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  Redraw(-1);
}

void TShowlist_of_item::WMMOUSEWHEEL(TMessage& msg) {
  const auto delta = static_cast<std::int16_t>(HIWORD(msg.WParam));
  // The wheel is turned into a one-line scroll message, so the position is computed and bounded in
  // one place, WMVSCROLL. Only the sign of delta counts, not its size.
  PostMessageA(hwindow, WM_VSCROLL, delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
  Redraw(-1);
}

void TShowlist_of_item::WMVSCROLL(TMessage& msg) {
  const std::int32_t code = LOWORD(msg.WParam);
  // The end of a scroll carries no new position, so it only asks for a repaint and leaves position
  // as it is.
  if (code == SB_ENDSCROLL) {
    Invalidate();
    return;
  }
  position = Position_de_la_liste_apres_defilement(code, position, Nombre_de_lignes(), HIWORD(msg.WParam));
  // While the thumb is dragged the list is redrawn at once, to follow the hand; the other codes
  // rely on the invalidation below.
  if (code == SB_THUMBTRACK) Redraw(-1);
  SetScrollPos(hwindow, SB_VERT, position, TRUE);
  Invalidate();
}

// ---- 2. the local drawing list --------------------------------------------------------------

TOpenAfile::TOpenAfile(TWinbase* owner) : TShowlist_of_item(owner), dossier(Get_Name_of_path(true)) {
  // Row 0 is the folder entry and the drawings start at 1; the click and Paint both depend on that
  // order.
  Ajouter_une_ligne(new TDirectoryControle(4, 0, 320, kHauteurDeLigne, "Répertoire...", "", 0));
  std::int32_t i = 1;
  for (const auto& nom : Dessins_du_dossier(dossier)) Ajouter_une_ligne(ligne_de(nom, i++));
  // Called after the list is filled, because Getstyle chooses the window style from the number of
  // rows.
  create("Ouvrir un fichier", 100, 100, 320, 500, false, true, nullptr, -1);
}

std::string TOpenAfile::GetClassName() { return "WinBirdOpenAfile"; }
DWORD TOpenAfile::Getstyle() { return Nombre_de_lignes() > kLignesVisibles ? 0x90E80000 : 0x80C80000; }

void TOpenAfile::Setupwindow() {
  TShowlist_of_item::Setupwindow();
  Dimensionner(true);
}

void TOpenAfile::WMMousemove(TMessage& msg) {
  souris = TPoint{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  // Wheel messages go to the window with the focus, so moving the pointer over the list is enough
  // to scroll it.
  SetFocus(hwindow);
  BringWindowToTop(hwindow);
  Redraw(-1);
}

void TOpenAfile::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t i = Ligne_sous(static_cast<std::int16_t>(HIWORD(msg.LParam)));
  if (i < 0) return;
  // The folder row opens the folder in the explorer; any other label is a drawing name without its
  // extension, as Open_A_File_name expects.
  if (i == 0) {
    ShellExecuteA(hwindow, nullptr, "explorer", dossier.c_str(), nullptr, SW_SHOW);
    return;
  }
  if (!Open_A_File_name(Ligne(i)->libeler))
    Unit_status::Show_a_message(("Le dessin \"" + Ligne(i)->libeler + "\" n'a pas pu être ouvert").c_str(), 5000, 0,
                                true);
}

void TOpenAfile::Paint(HDC dc, PAINTSTRUCT&) {
  Peindre_les_lignes(dc, kBleuClair, false);
  // Painting also shows the full path of the hovered drawing in the status line. Row 0 and the
  // empty area write nothing there, so the previous text stays.
  const std::int32_t i = Ligne_sous(souris.y);
  if (i > 0)
    Unit_status::Show_a_message_court("EmPlacement = \"" + dossier + "/" + Ligne(i)->libeler + ".ato\"", 0, true);
}

// ---- 3. the remote lists --------------------------------------------------------------------

TOpenDistantFtpdirectory::TOpenDistantFtpdirectory(TWinbase* owner) : TShowlist_of_item(owner) {
  // The connection and the listing run inside the constructor and block until they end, hence the
  // wait cursor.
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (auto c = Se_connecter(&compte_configure)) {
    // Tells a failed connection from a server without folders, which both leave the list empty.
    // The constructor only records this; Setupwindow reports it, since a message needs the window
    // as its parent.
    bool_ajout_de_fichier_internet = true;
    std::int32_t i = 0;
    for (const auto& nom : Dossiers_distants(*c)) Ajouter_une_ligne(new TName_of_distant_directory(nom, i++));
  }
  create("Ouvrir un fichier", 100, 100, 320, 500, false, true, nullptr, -1);
}

std::string TOpenDistantFtpdirectory::GetClassName() { return "WinBirdFtpdirectory"; }
DWORD TOpenDistantFtpdirectory::Getstyle() { return Nombre_de_lignes() > kLignesVisibles ? 0x80E80000 : 0x80C80000; }

void TOpenDistantFtpdirectory::Setupwindow() {
  TShowlist_of_item::Setupwindow();
  // The order of the tests matters: without an account there is no connection either, and without
  // a connection the list is empty too. The first test that fails names the real cause.
  if (!compte_configure) return Fermer_avec_un_message(0, kEchangeNonConfigure);
  if (!bool_ajout_de_fichier_internet) return Fermer_avec_un_message(kPasConnecte);
  if (Nombre_de_lignes() == 0) return Fermer_avec_un_message(kAucunDessin);
  Dimensionner(false);
}

void TOpenDistantFtpdirectory::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t i = Ligne_sous(static_cast<std::int16_t>(HIWORD(msg.LParam)));
  // The file list makes its own connection; the one used for the folders ended with the
  // constructor's if block.
  if (i >= 0) new TShowDistantFtpfiles(this, Ligne(i)->libeler);  // freed with its window
}

void TOpenDistantFtpdirectory::Paint(HDC dc, PAINTSTRUCT&) { Peindre_les_lignes(dc, kBleuFonce, true); }

TShowDistantFtpfiles::TShowDistantFtpfiles(TWinbase* owner, const std::string& dossier)
    : TShowlist_of_item(owner), dirfptname(dossier.substr(0, 1024)) {
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  if (auto c = Se_connecter(&compte_configure)) {
    connecte = true;
    std::int32_t i = 0;
    for (const auto& e : Fichiers_distants(*c, dirfptname))
      Ajouter_une_ligne(new TName_of_distant_files(e.nom, std::int32_t(e.taille), i++));
  }
  create("Ouvrir un fichier", 100, 100, 320, 500, false, true, nullptr, -1);
}

std::string TShowDistantFtpfiles::GetClassName() { return "WinBirdFtpfilesfound"; }
DWORD TShowDistantFtpfiles::Getstyle() { return Nombre_de_lignes() > kLignesVisibles ? 0x80E80000 : 0x80C80000; }

void TShowDistantFtpfiles::Setupwindow() {
  TShowlist_of_item::Setupwindow();
  if (!compte_configure) return Fermer_avec_un_message(0, kEchangeNonConfigure);
  // A failed connection and an empty folder give the same message here, unlike in the folder list.
  if (!connecte || Nombre_de_lignes() == 0) return Fermer_avec_un_message(kAucunDessin);
  Dimensionner(false);
}

void TShowDistantFtpfiles::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t i = Ligne_sous(static_cast<std::int16_t>(HIWORD(msg.LParam)));
  if (i < 0) return;
  // Only this row type carries the size announced by the server, which the download needs along
  // with the name.
  auto* l = dynamic_cast<TName_of_distant_files*>(list_fichier.at(i));
  if (l != nullptr) Lecture_du_fichier_distant(l->libeler, l->taille_du_fichier);
}

void TShowDistantFtpfiles::Paint(HDC dc, PAINTSTRUCT&) { Peindre_les_lignes(dc, kBleuFonce, true); }

// Downloads into the default folder, then loads the file into the drawing window. Without a
// drawing window the file is still fetched and the result is still ok.
TResultat_telechargement TShowDistantFtpfiles::Lecture_du_fichier_distant(const std::string& nom,
                                                                         std::int32_t taille) {
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  bool configure = false;
  // Two failures are kept apart: configure stays false without an account, while a failed
  // connection passes a null pointer to Telecharger, whose result then gives the message.
  auto c = Se_connecter(&configure);
  std::string chemin;
  const TResultat_telechargement r =
      !configure ? TResultat_telechargement::non_configure
                 : Telecharger(c.get(), dirfptname, nom, taille, Get_Name_of_path(true), chemin);
  // The connection is released before the message or the loading, neither of which needs it.
  c.reset();
  // Any failure returns before the drawing window is touched, so the current drawing stays as it
  // was.
  if (r != TResultat_telechargement::ok) {
    Unit_status::Show_a_message(Texte_du_telechargement(r, nom).c_str(), 5000, RGB(255, 0, 0), true);
    return r;
  }
  if (Disque_window_services() != nullptr) {
    // Sent and not posted: command 100 has been fully handled before the file is read in.
    SendMessageA(Disque_window_services()->Poignee(), WM_COMMAND, 100, 0);
    Lecture_du_fichier(*Disque_window, chemin, TAjouter_ce_fichier_aux_xfiles, true);
    // Set after the loading, and before the scroll bars are worked out and the window is
    // repainted, so that neither uses the earlier coefficient.
    Disque_window_services()->wmsg.zoom_coef = 0.4;
    Disque_window_services()->Determiner_les_ascenseurs(true);
    wmain_MainWindow_invalidate();
  }
  return r;
}

// ---- 4. the send window ---------------------------------------------------------------------

TSendtheFiles::TSendtheFiles(TWinbase* owner) : Twindow(owner) {
  list_fichier = Fichiers_a_envoyer(Get_Name_of_path(true));
  // The sum of the sizes is what the bar, the percentage and the remaining time are measured
  // against: files of 300 and 700 bytes give 1000.
  for (const auto& f : list_fichier) progression.taille_maximum += f.taille_du_fichier;
  // Centred on the monitor under the pointer; on one of 1920 by 1080 at the origin the window
  // starts at 680, 430.
  const RECT e = ecran_sous_la_souris(false);
  create("Envoyer par Ftp", e.left + (e.right - e.left - 560) / 2, e.top + (e.bottom - e.top - 220) / 2, 560, 220,
         false, true, nullptr, -1);
}

// Envoyer holds its own share of this flag, so it can still read it after the object has gone.
TSendtheFiles::~TSendtheFiles() { *vivant_ = false; }

std::string TSendtheFiles::GetClassName() { return "ZizireBirdSendFtpfiles"; }
DWORD TSendtheFiles::Getstyle() { return 0x90000000; }

void TSendtheFiles::wmclose(TMessage&) {
  // Closing waits for the transfer: its pauses between files serve messages.
  if (!en_cours_) Closewindow();
}

void TSendtheFiles::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerDebut) {
    // Stopped before the transfer starts: Envoyer serves messages between files, and a timer still
    // running could start a second transfer inside the first.
    Kill_timer(kTimerDebut);
    Envoyer();
    return;
  }
  if (msg.WParam != kTimerFermeture) return;
  Kill_timer(kTimerFermeture);
  PostMessageA(hwindow, WM_CLOSE, 0, 0);
}

void TSendtheFiles::Setupwindow() {
  Twindow::Setupwindow();
  // Both refusals return before the timer is set, so a window about to close never starts a
  // transfer.
  if (list_fichier.empty()) {
    MessageBox(hwindow, kAucunDessin, MB_OK | MB_ICONERROR);
    PostMessageA(hwindow, WM_CLOSE, 0, 0);
    return;
  }
  if (!Lire_le_compte_d_echange().configure()) {
    MessageBox_PC(hwindow, kEchangeNonConfigure, MB_OK | MB_ICONERROR);
    PostMessageA(hwindow, WM_CLOSE, 0, 0);
    return;
  }
  // The transfer starts once the window is made and shown.
  Set_Timer(kTimerDebut, 1);
}

// Runs the whole transfer inside one timer message. While en_cours_ is true, wmclose ignores
// requests to close.
void TSendtheFiles::Envoyer() {
  en_cours_ = true;
  HCURSOR ancien = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  temps_du_debut = wutil::GetTickCount() / 1000;
  // Paints the window now, since the connection that follows blocks and no paint message is served
  // meanwhile.
  Update();
  auto c = Se_connecter();
  // A local share of the flag, also captured by the message pump, so that reading it does not go
  // through the object.
  std::shared_ptr<bool> vivant = vivant_;
  const std::string ordinateur = Nom_de_l_ordinateur();
  bilan = Envoyer_les_fichiers(
      c.get(), ordinateur, list_fichier, progression, [this] { Redraw(-1); },
      [vivant] {
        // Up to 10 pending messages between files; the window may go meanwhile.
        MSG m{};
        // The flag is tested before each message, as the one just dispatched may have destroyed
        // the window. The pump stops at ten messages, so a busy queue cannot hold up the next file
        // for long.
        for (int k = 0; k < 10 && *vivant && PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE); ++k) {
          TranslateMessage(&m);
          DispatchMessageA(&m);
        }
        return *vivant;
      });
  c.reset();
  // The members used below belong to the object, which may have gone during a pause; the local
  // flag is the way to know.
  if (!*vivant) return;
  en_cours_ = false;
  if (!bilan.connecte) {
    MessageBox(hwindow, kPasConnecte, MB_OK | MB_ICONERROR);
  } else {
    std::string texte = Texte_du_bilan(std::int32_t(list_fichier.size()), progression.taille_maximum);
    // The count of failures goes in front of the usual summary, so two failed files begin the text
    // with "2 fichier(s) non envoyé(s) ; ".
    if (!bilan.echecs.empty()) texte = std::to_string(bilan.echecs.size()) + " fichier(s) non envoyé(s) ; " + texte;
    // The start is kept in whole seconds, the end in milliseconds: the
    // duration keeps the milliseconds of the end.
    Unit_status::Show_a_message_and_a_time(texte.c_str(), wutil::GetTickCount() - temps_du_debut * 1000, 6200, false);
  }
  SetCursor(ancien);
  // Reached after success and after a failed connection alike. The window stays one more second,
  // and en_cours_ is already false, so the close is accepted.
  Set_Timer(kTimerFermeture, 1000);
}

void TSendtheFiles::Paint(HDC dc, PAINTSTRUCT&) {
  TRect r{};
  GetClientRect(hwindow, &r);
  HGDIOBJ vp = SelectObject(dc, GetStockObject(BLACK_PEN));
  HGDIOBJ vb = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, -1, -1, r.right + 1, r.bottom + 1);
  RoundRect(dc, 5, 5, r.right - 5, r.bottom - 5, 8, 8);
  const TFile_to_send* f = progression.fichier;
  // Until the first file is announced there is only the frame; afterwards each redraw reads the
  // shared progression record.
  if (f != nullptr) {
    HFONT font = Get_MakeDefaultFont(16);
    HGDIOBJ vf = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    auto ecrire = [&](std::int32_t y, const std::string& t) { TextOutA(dc, 10, y, t.c_str(), int(t.size())); };
    ecrire(10, f->nom_du_fichier);
    ecrire(32, "Taille du fichier : " + std::to_string(f->taille_du_fichier) + " Octets");
    const std::int32_t envoye = progression.taille_envoyer, max = progression.taille_maximum;
    // Nothing sent yet means no bar and no percentage. Any sent byte implies a non-zero total,
    // which both calculations take as their base.
    if (envoye != 0) {
      HBRUSH bleu = CreateSolidBrush(RGB(0, 0, 255));
      SelectObject(dc, bleu);
      RoundRect(dc, 10, 64, 10 + Longueur_de_la_barre(envoye, max), 84, 6, 6);
      // A stock brush replaces the blue one before it is deleted; the brush the context came with
      // is kept in vb and restored at the end.
      SelectObject(dc, GetStockObject(WHITE_BRUSH));
      DeleteObject(bleu);
      ecrire(94, "Pourcent= " + std::to_string(Pourcentage_envoye(envoye, max)) + "%");
    }
    // Whole seconds, in the same unit as temps_du_debut.
    const std::int32_t e = wutil::GetTickCount() / 1000 - temps_du_debut;
    ecrire(124, Texte_temps_ecoule(e));
    // The remaining time is projected from what has been sent so far, so it appears only once that
    // is not 0.
    if (envoye != 0 && max != 0) ecrire(154, Texte_temps_restant(e, envoye, max));
    SelectObject(dc, vf);
    DeleteObject(font);
  }
  SelectObject(dc, vp);
  SelectObject(dc, vb);
}

// ---- 5. installation ------------------------------------------------------------------------

void Installer_les_fenetres_d_echange() {
  // Each window is freed with its own window.
  fenetres_des_fichiers.envoyer_des_fichiers = [](TWinbase* owner) { new TSendtheFiles(owner); };
  // The folder list connects in its constructor, so this opener returns only after the server has
  // answered or the attempt has failed.
  fenetres_des_fichiers.dossier_distant = [](TWinbase* owner) { new TOpenDistantFtpdirectory(owner); };
  fenetres_des_fichiers.ouvrir_un_fichier = [](TWinbase* owner) { new TOpenAfile(owner); };
}
