// The clip-art window.
//
// Index
//   1. the clipboard copy of an element
//   2. the word box
//   3. the window: set-up, commands, words, drawings
//   4. preview: painting, hit test, clicks
//   5. the command

#include "files/dial_dico.h"

#include <algorithm>  // min
#include <cstring>    // memcpy, strlen
#include <map>        // the word boxes' own procedures

#include "files/dictionnaire_illustre.h"  // Charger_une_illustration
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire
#include "foundation/uregedit.h"          // the settings
#include "foundation/wutil_clipboard.h"   // (the program's clipboard)
#include "foundation/wutil_files.h"       // get_exe_path
#include "foundation/wutil_fonts.h"       // Get_MakeDefaultFont
#include "foundation/wutil_gradient.h"    // dessin_cyan, dessin_rose
#include "foundation/wutil_menu.h"        // Appendmenu
#include "foundation/wmain_state.h"       // video_inverse
#include "foundation/trec_pref.h"         // the interface options
#include "framework/messages_prives.h"
#include "framework/status_line.h"        // Unit_status
#include "framework/help_pages.h"         // Aide_context
#include "model/calque.h"
#include "model/col_dessin.h"             // presse_papier_interne
#include "model/col_plan.h"
#include "model/view_mapping.h"           // map_mode
#include "model/wformes.h"                // TForme
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/resources.h"        // LoadStringA
#include "view/disque_window_ouvrir.h"      // Register_clipbord_format
#include "platform/system/paths.h"        // executable_path
#include "platform/system/process.h"      // start_program
#include "platform/vcl/streams.h"         // TMemoryStream
#include "platform/win/clipboard.h"
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/disque_window_fwd.h"  // Disque_window
#include "view/fenetres_de_couleur.h"  // redessiner_la_palette
#include "view/centre_de_controle_state.h"  // afficher_une_lettre

TDicoWindow* DicoWindow = nullptr;

namespace {
// The framework never frees a dialog object: the open (or last closed)
// clip-art window is held here, freed once its window is gone.
std::unique_ptr<TDicoWindow>& fenetre_tenue() {
  static auto* f = new std::unique_ptr<TDicoWindow>();  // kept to the end of the program
  return *f;
}
}  // namespace

void Liberer_la_fenetre_du_dictionnaire() {
  auto& f = fenetre_tenue();
  if (f != nullptr && (f->hwindow == nullptr || !IsWindow(f->hwindow))) f.reset();
}

// ---- 1. the clipboard copy of an element --------------------------------------------------

std::string Fichier_de_transfert_du_dictionnaire() {
  char dossier[1025] = {};
  Get_dir_appli(dossier);
  return std::string(dossier) + "atoclip.txt";
}

bool Placer_l_element_dans_le_presse_papier(const TForme& element, const std::string& nom_d_en_tete, bool ligne_de_fin,
                                            HBITMAP image) {
  if (Disque_window_services() == nullptr || Disque_window_services()->Poignee() == nullptr) {
    if (image != nullptr) DeleteObject(image);
    return false;
  }
  auto* copie = dynamic_cast<TForme*>(const_cast<TForme&>(element).Clone());
  if (copie == nullptr) return false;
  copie->deplace(-copie->rect.left, -copie->rect.top);
  TMemoryStream texte;
  if (tcol_plan* dessin = Disque_window_services()->wmsg.col_dessin) dessin->out_header_zorid_rozo(&texte, nom_d_en_tete, false);
  bool erreur = false;
  copie->Export_ato(&texte, erreur, Disque_window_services()->Poignee());
  if (ligne_de_fin) {
    const char fin[] = "*EOF\r\n";
    texte.Write(fin, std::int64_t(std::strlen(fin)));
  }
  // The transfer file keeps the last element copied for whoever reads it;
  // the clipboard gets the same bytes from memory.
  const std::string transfert = Fichier_de_transfert_du_dictionnaire();
  // Beside the file and renamed over it: whoever reads it meets the last
  // element whole, or the one before it.
  if (std::string cause; !Ecrire_par_un_fichier_temporaire(transfert, texte.Memory(), texte.Size(), &cause))
    Unit_status::Show_a_message_court(transfert + " n'a pas pu être écrit : " + cause, kStatusRouge, 0);
  metalist& interne = presse_papier_interne();
  interne.DeleteAll();
  interne.insert(copie);
  if (!OpenClipboard(Disque_window_services()->Poignee())) {
    if (image != nullptr) DeleteObject(image);
    return false;
  }
  EmptyClipboard();
  const UINT format = Disque_window_services()->ato_clipbord_format != 0 ? Disque_window_services()->ato_clipbord_format
                                                              : Register_clipbord_format(*Disque_window);
  HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, std::size_t(texte.Size()) + 1);
  if (void* p = bloc != nullptr ? GlobalLock(bloc) : nullptr) {
    if (texte.Size() > 0) std::memcpy(p, texte.Memory(), std::size_t(texte.Size()));
    static_cast<char*>(p)[texte.Size()] = '\0';
    GlobalUnlock(bloc);
    SetClipboardData(format, bloc);
  }
  if (image != nullptr) SetClipboardData(CF_BITMAP, image);
  CloseClipboard();
  return true;
}

// ---- 2. the word box -----------------------------------------------------------------------

namespace {

// The edit control's own procedure of each word box: it gets only the
// window's end, so that the control frees what it holds.
std::map<HWND, WNDPROC>& procedures_d_origine() {
  static std::map<HWND, WNDPROC> p;
  return p;
}

LRESULT PROC_EDIT_VERAD(HWND h, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_DESTROY || message == WM_NCDESTROY) {
    auto& p = procedures_d_origine();
    const auto it = p.find(h);
    if (it == p.end()) return DefWindowProcA(h, message, wp, lp);
    const WNDPROC origine = it->second;
    if (message == WM_NCDESTROY) p.erase(it);
    return CallWindowProcA(origine, h, message, wp, lp);
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(h, &ps);
    RECT r{};
    GetClientRect(h, &r);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    char texte[1025] = {0};
    GetWindowTextA(h, texte, 1024);
    HFONT f = Get_MakeDefaultFont(14);
    HGDIOBJ v = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 2, 2, texte, int(std::strlen(texte)));
    SelectObject(dc, v);
    DeleteObject(f);
    EndPaint(h, &ps);
    return 0;
  }
  if (message == WM_LBUTTONDOWN) {
    SetWindowTextA(h, "");
    InvalidateRect(h, nullptr, FALSE);
    return 0;
  }
  return DefWindowProcA(h, message, wp, lp);
}

constexpr std::int32_t kListeMots = 2001, kListeSynonymes = 2002, kAscenseur = 2003, kEdition = 2004;
constexpr std::int32_t kVoir = 2006, kOuvrir = 3000, kCycle = 500, kInserer = 100;
constexpr std::int32_t kNomDuDialogue = 1656;

std::string nom_du_modele() {
  char t[101] = {0};
  LoadStringA(nullptr, kNomDuDialogue, t, 100);
  return t[0] != '\0' ? t : "DIAL_DICO";
}

std::string texte_choisi(TListBox* l, std::int32_t taille) {
  std::string t(std::size_t(taille) + 1, '\0');
  if (l == nullptr || l->GetSelString(t.data(), taille) < 0) return "";
  t.resize(std::strlen(t.c_str()));
  return t;
}

}  // namespace

void TEdit_dico::Sous_classement() {
  if (hwindow == nullptr) return;
  const auto avant = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwindow, GWLP_WNDPROC, LONG_PTR(&PROC_EDIT_VERAD)));
  if (avant != nullptr && avant != &PROC_EDIT_VERAD) procedures_d_origine()[hwindow] = avant;
}

// ---- 3. the window ---------------------------------------------------------------------------

TDicoWindow::TDicoWindow(TWinbase* owner, const std::string& dossier)
    : Taidedlgwindow_mini(owner, nom_du_modele().c_str(), kAide) {
  commencer = false;
  RegWritePrivateProfileInt("Attributs", "Afficher le dictionnaire", 1);
  list1 = new TListBox(this, kListeMots, 0, 0);
  list2 = new TListBox(this, kListeSynonymes, 0, 0);
  Edition = new TEdit_dico(this, kEdition, 1024, 0);
  ascenceur = new TscrollBar(this, kAscenseur, 0);
  bouton_cycle_stop = new Tbutton(this, kCycle, 0);
  list_text = std::make_unique<Tcollection_Principale>(dossier + "dico.txt");
  list_fichier = std::make_unique<Tcollection_Fichier>(dossier + "file_dico.txt");
  repertoire_DC = dossier.substr(0, 1024);
}

TDicoWindow::~TDicoWindow() {
  list_fichier_select.free_sa_collection_string();
  if (DicoWindow == this) DicoWindow = nullptr;
}

std::string TDicoWindow::GetClassName() { return "Zorid-Dico-Window"; }

void TDicoWindow::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  SetWindowLongPtrA(hwindow, GWL_EXSTYLE, GetWindowLongPtrA(hwindow, GWL_EXSTYLE) | 0x400);
  Assignation_liste_texte();
  std::int32_t i = RegGetPrivateProfileInt("publish", "dictionnaire_index_selection", -1);
  if (i == -1) i = 3;
  list1->SetSelIndex(i);
  Synonyme_dans_list2();
  Boutton_voir();
  commencer = true;
  Apres_une_commande();
}

void TDicoWindow::Assignation_liste_texte() {
  if (list1 == nullptr || list1->hwindow == nullptr) return;
  list1->ClearList();
  // Added in the collection's order: with the list sorted as the
  // collection is, a selected index names the same entry in both.
  for (int k = 0; k < list_text->Count(); ++k) list1->AddString(list_text->item(k)->nom.c_str());
}

void TDicoWindow::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  const WORD code = HIWORD(msg.WParam);
  switch (id) {
    case kInserer:
      PostMessageA(hwindow, WM_LBUTTONDOWN, mon_message.WParam, mon_message.LParam);
      break;
    case kCycle:
      if (timer_cycle) {
        timer_cycle = false;
        Kill_timer(kTimerCycle);
        bouton_cycle_stop->SetCaption("Cycle");
      } else {
        Set_Timer(kTimerCycle, 1200);
        timer_cycle = true;
        bouton_cycle_stop->SetCaption("Stop");
      }
      break;
    case kListeMots:
      if (!commencer) break;
      if (code == LBN_SELCHANGE) {
        const std::int32_t i = list1->GetSelIndex();
        if (i >= 0) RegWritePrivateProfileInt("publish", "dictionnaire_index_selection", i);
        Synonyme_dans_list2();
      } else if (code == LBN_DBLCLK) {
        if (list_fichier_select.Count() > 0) Send_Commande(kVoir, 0);
      }
      break;
    case kListeSynonymes:
      if (code == LBN_SELCHANGE) Synonyme_dans_list1();
      break;
    case kVoir:
      Boutton_voir();
      break;
    case kOuvrir:
      Boutton_ouvrir();
      break;
    default:
      break;
  }
  Apres_une_commande();
}

void TDicoWindow::Apres_une_commande() {
  if (hwindow == nullptr) return;
  if (HWND b = GetDlgItem(hwindow, kOuvrir)) EnableWindow(b, acol_desplan != nullptr ? TRUE : FALSE);
  if (HWND b = GetDlgItem(hwindow, kCycle))
    ShowWindow(b, timer_cycle || list_fichier_select.Count() > 1 ? SW_SHOW : SW_HIDE);
}

void TDicoWindow::Cacher_ascenseur() {
  if (HWND s = GetDlgItem(hwindow, kAscenseur)) ShowWindow(s, SW_HIDE);
}

void TDicoWindow::Synonyme_dans_list2() {
  const std::int32_t i = list1->GetSelIndex();
  if (i < 0 || i >= list_text->Count()) return;
  const std::string mot = texte_choisi(list1, 255);
  list_fichier->cherche_les_fichiers(mot, list_fichier_select);
  Cacher_ascenseur();
  Post_Commande(kVoir, 0);
  Tcollection_Text* entree = list_text->item(i);
  list2->ClearList();
  entree->Remplir_listbox(*list2, true);
  SetWindowTextA(Edition->hwindow, entree->nom.c_str());
  InvalidateRect(Edition->hwindow, nullptr, FALSE);
  if (centre_de_controle_services.afficher_une_lettre) centre_de_controle_services.afficher_une_lettre(entree->nom);
}

void TDicoWindow::Synonyme_dans_list1() {
  const std::string s = texte_choisi(list2, 1024);
  if (s.empty()) return;
  SetWindowTextA(Edition->hwindow, s.c_str());
  Edition_change();
}

void TDicoWindow::Edition_change() {
  char t[256] = {0};
  GetWindowTextA(Edition->hwindow, t, 255);
  if (t[0] != '\0') Select_mot_dans_list(t);
}

void TDicoWindow::Select_mot_dans_list(const std::string& mot) {
  Tcollection_Text probe(mot);
  int index = -1;
  // A synonym that is no word of the list leaves the selection as it is.
  if (!list_text->Search(probe, index)) return;
  list1->SetSelIndex(index);
  list2->ClearList();
  Synonyme_dans_list2();
  Cacher_ascenseur();
}

bool TDicoWindow::Lecture_derodez(const std::string& nom) {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  Unit_status::Show_a_message_court(nom, RGB(0, 0, 0), true);
  // The catalogue's names start with a separator: the drawing lies under the dictionary folder.
  const std::string fichier = repertoire_DC + (nom.empty() ? std::string() : nom.substr(1));
  bool lu = false;
  if (file_existe(fichier)) {
    std::unique_ptr<tcol_plan> plan;
    TCalque* calque = nullptr;
    if (Charger_une_illustration(fichier, plan, calque)) {
      acol_desplan = std::move(plan);
      un_calque = calque;
      nom_de_fichier = fichier.substr(0, 1024);
      lu = true;
      Redraw(-1);
    } else {
      Unit_status::Show_a_message_court("Illustration illisible : " + fichier, RGB(0, 0, 0), 0);
    }
  }
  // The reading's progress went over the colour window: it is painted again.
  if (fenetres_de_couleur.redessiner_la_palette) fenetres_de_couleur.redessiner_la_palette();
  SetCursor(avant);
  return lu;
}

void TDicoWindow::Boutton_voir() {
  if (list_fichier_select.Count() == 0 || !Lecture_derodez(list_fichier_select.textes[0])) return;
  HWND s = GetDlgItem(hwindow, kAscenseur);
  const std::int32_t n = list_fichier_select.Count();
  if (n == 1) {
    Cacher_ascenseur();
  } else if (s != nullptr) {
    ascenceur->Minimum = 0;
    ascenceur->Maximum = n - 1;
    ascenceur->Position = 0;
    SetScrollRange(s, SB_CTL, 0, n - 1, TRUE);
    SetScrollPos(s, SB_CTL, 0, TRUE);
    ShowWindow(s, SW_SHOW);
  }
  Redraw(-1);
}

void TDicoWindow::Boutton_ouvrir() {
  if (nom_de_fichier.empty()) return;
  if (HANDLE h = platform::start_program(nullptr, platform::executable_path().c_str(), {nom_de_fichier}))
    CloseHandle(h);
}

void TDicoWindow::WMHSCROLL(TMessage& msg) {
  Taidedlgwindow_mini::WMHSCROLL(msg);
  const WORD code = LOWORD(msg.WParam);
  if (code != SB_THUMBPOSITION && code != SB_THUMBTRACK && code != SB_ENDSCROLL) return;
  HWND s = GetDlgItem(hwindow, kAscenseur);
  const std::int32_t p = s != nullptr ? GetScrollPos(s, SB_CTL) : 0;
  if (p >= 0 && p < list_fichier_select.Count() && Lecture_derodez(list_fichier_select.textes[std::size_t(p)]))
    Redraw(-1);
}

void TDicoWindow::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimerCycle) return;
  const std::int32_t n = list1->GetCount();
  std::int32_t i = list1->GetSelIndex() + 1;
  // After the last word the list rests one period without selection.
  if (i >= n) i = -1;
  list1->SetSelIndex(i);
  SendMessageA(hwindow, WM_COMMAND, MAKEWPARAM(kListeMots, LBN_SELCHANGE), LPARAM(list1->hwindow));
}

void TDicoWindow::wmsize(TMessage&) { Redraw(-1); }
void TDicoWindow::WMCHAR(TMessage&) {}

void TDicoWindow::Fermeture() {
  if (timer_cycle) Kill_timer(kTimerCycle);
  timer_cycle = false;
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WMP_DICO_FERMER, 0, 0);
  RegWritePrivateProfileInt("Attributs", "Afficher le dictionnaire", 0);
  if (DicoWindow == this) DicoWindow = nullptr;
}

void TDicoWindow::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Fermeture();
    Closewindow();
    return;
  }
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

void TDicoWindow::wmclose(TMessage&) {
  Fermeture();
  Closewindow();
}

// ---- 4. preview ---------------------------------------------------------------------------------

std::int32_t TDicoWindow::Gauche_de_l_apercu() const {
  // The design places the preview 8 pixels right of the synonyms list of its
  // own dialog font; a wider font here moves the list's edge further.
  std::int32_t x = 380;
  if (hwindow != nullptr && list2 != nullptr && list2->hwindow != nullptr) {
    RECT r{};
    GetWindowRect(list2->hwindow, &r);
    POINT bord{r.right, r.top};
    ScreenToClient(hwindow, &bord);
    x = std::max<std::int32_t>(x, bord.x + 8);
  }
  return x;
}

RECT TDicoWindow::Zone_de_l_apercu() const {
  RECT c{};
  if (hwindow != nullptr) GetClientRect(hwindow, &c);
  const std::int32_t x = Gauche_de_l_apercu();
  return RECT{x, kApercuY, std::max<LONG>(x, c.right - 5), c.bottom - 30};
}

void TDicoWindow::_Paint(HDC dc) {
  TRect c{};
  GetClientRect(hwindow, &c);
  const std::int32_t x0 = Gauche_de_l_apercu();
  // The design's 391 pixels left of the preview's right edge, from 380.
  const std::int32_t l = std::max<std::int32_t>(1, c.right - x0 - 11), h = std::max<std::int32_t>(1, c.bottom - 43);
  HDC m = CreateCompatibleDC(dc);
  HBITMAP b = CreateCompatibleBitmap(dc, l, h);
  HGDIOBJ vb = SelectObject(m, b);
  RECT tout{0, 0, l, h};
  // The window's own ground under the look options, else white.
  if (trec_pref.bool_Options_a_zorid_cochers_par_default != 0 || trec_pref.bool_Options_a_varlen_cochers_par_default != 0)
    Dessine_le_font_dark_or_white(m);
  else
    FillRect(m, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // With no drawing yet the preview shows its bare ground.
  if (acol_desplan != nullptr) {
    POINT souris{};
    GetCursorPos(&souris);
    ScreenToClient(hwindow, &souris);
    // Every element under the pointer is marked: a light cyan ground 500
    // twips around it, a pink one 200 twips around it.
    TCalque* calque = acol_desplan->Get_calque_actif();
    for (std::int32_t i = 0; calque != nullptr && i < calque->count(); ++i) {
      auto* e = dynamic_cast<Trectangle*>(calque->at(i));
      if (e == nullptr || !Touche(TPoint{souris.x, souris.y}, *e)) continue;
      auto en_pixels = [&](std::int32_t marge) {
        return TRect{std::int32_t((e->rect.left - marge) / 55), std::int32_t((e->rect.top - marge) / 55),
                     std::int32_t((e->rect.right + marge) / 55), std::int32_t((e->rect.bottom + marge) / 55)};
      };
      dessin_cyan(m, en_pixels(500), 1.0);
      dessin_rose(m, en_pixels(200), 255);
    }
    Gdiplus::Graphics g(m);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const bool sombre = video_inverse;
    video_inverse = false;  // the preview is always on white
    TRect clip{-2147483647, -2147483647, 2147483647, 2147483647};
    acol_desplan->rozo(nullptr, m, &g, &clip, 55.0f, nullptr);
    video_inverse = sombre;
  }
  BitBlt(dc, x0, kApercuY, l, h, m, 0, 0, SRCCOPY);
  SelectObject(m, vb);
  DeleteObject(b);
  DeleteDC(m);
}

bool TDicoWindow::Touche(TPoint p, const Trectangle& e) const {
  const RECT zone = Zone_de_l_apercu();
  if (p.x < zone.left || p.x >= zone.right || p.y < zone.top || p.y >= zone.bottom) return false;
  // The preview draws 55 twips a pixel from its corner.
  const std::int32_t x = std::int32_t((p.x - zone.left) * 55), y = std::int32_t((p.y - zone.top) * 55);
  return x >= e.rect.left - 200 && x <= e.rect.right + 200 && y >= e.rect.top - 200 && y <= e.rect.bottom + 200;
}

std::int32_t TDicoWindow::Element_sous_le_point(TPoint p) {
  if (acol_desplan == nullptr || hwindow == nullptr) return -1;
  TCalque* calque = acol_desplan->Get_calque_actif();
  if (calque == nullptr) return -1;
  // The elements are tried in layer order and the last hit stays: the one
  // drawn over the others.
  std::int32_t sous = -1;
  for (std::int32_t i = 0; i < calque->count(); ++i)
    if (auto* e = dynamic_cast<Trectangle*>(calque->at(i)); e != nullptr && Touche(p, *e)) sous = i;
  return sous;
}

bool TDicoWindow::Inserer_l_element(std::int32_t index) {
  if (acol_desplan == nullptr) return false;
  auto* e = dynamic_cast<TForme*>(acol_desplan->Get_calque_actif()->at(index));
  if (e == nullptr || !Placer_l_element_dans_le_presse_papier(*e)) return false;
  if (Disque_window_services() != nullptr) PostMessageA(Disque_window_services()->Poignee(), WM_COMMAND, 232, 0);
  return true;
}

void TDicoWindow::WMMousemove(TMessage& msg) {
  Taidedlgwindow_mini::WMMousemove(msg);
  const TPoint p{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  // Every move says what a click would insert, "none" away from the preview too.
  const std::int32_t i = Element_sous_le_point(p);
  std::string nom = nom_de_fichier;
  if (const auto b = nom.find_last_of("\\/"); b != std::string::npos) nom.erase(0, b + 1);
  Unit_status::Show_a_message_court(i >= 0 ? "Cliquez avec le bouton droit pour insérer l'image N°" +
                                                 std::to_string(i + 1) + " du fichier \"" + nom + "\" sur le document"
                                           : "Aucun élément de sélectionné",
                                    0, true);
  const RECT apercu = Zone_de_l_apercu();
  InvalidateRect(hwindow, &apercu, FALSE);
  Update();
}

void TDicoWindow::WMRButtonDown(TMessage& msg) {
  const TPoint p{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  if (Element_sous_le_point(p) < 0) return;
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, 0, kInserer, "Insérer l'image");
  mon_message = msg;
  POINT s{p.x, p.y};
  ClientToScreen(hwindow, &s);
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_TOPALIGN, s.x, s.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TDicoWindow::WMLBUTTONDOWN(TMessage& msg) {
  if (Sur_la_bulle_d_aide(msg)) {
    Aide_context(kAide);
    return;
  }
  const TPoint p{static_cast<std::int16_t>(LOWORD(msg.LParam)), static_cast<std::int16_t>(HIWORD(msg.LParam))};
  const std::int32_t i = Element_sous_le_point(p);
  if (i >= 0) Inserer_l_element(i);
}

// ---- 5. the command -----------------------------------------------------------------------------

void Show_the_dictionnary(TDisque_window& w) {
  if (Services_de(w).is_aide_context(TDicoWindow::kAide)) return;
  const std::int32_t n = RegGetPrivateProfileInt("Count", "Illustration usage", 0) + 1;
  RegWritePrivateProfileInt("Count", "Illustration usage", n);
  Unit_status::Show_a_message(("Vous avez utilisé le module trace logique " + std::to_string(n) + " fois").c_str(),
                              9000, 0, true);
  if (DicoWindow != nullptr) {
    PostMessageA(DicoWindow->hwindow, WM_CLOSE, 0, 0);
    return;
  }
  Liberer_la_fenetre_du_dictionnaire();
  std::string dossier = get_exe_path();
  dossier += "dico\\";
  auto& f = fenetre_tenue();
  if (f != nullptr && f->hwindow != nullptr && IsWindow(f->hwindow)) DestroyWindow(f->hwindow);
  f = std::make_unique<TDicoWindow>(Services_de(w).Objet_fenetre(), dossier);
  DicoWindow = f.get();
  if (f->Execdialog(Services_de(w).Poignee(), true) == nullptr) {
    f.reset();
    DicoWindow = nullptr;
  }
}
