#include "shell/a_propos.h"  // Installer_la_boite_a_propos
#include "shell/cadre_window.h"
#include "shell/unit_splash.h"  // the welcome screen of command 9145
#include "shell/unit_formsmiley.h"  // the author form of command 994

#include <algorithm>  // max
#include <cstdio>     // sscanf
#include <memory>
#include <optional>
#include <string>

#include "dialogs/aide_mini.h"         // TAide_mini
#include "dialogs/bandes_couleur.h"    // TWin_Vertical_color
#include "dialogs/wcouleur.h"          // Twindow_Color
#include "framework/fenetres_du_shell.h"  // the frame's queries
#include "model/tforme_color.h"    // the current pen and fill colours
#include "platform/gdi/gdi.h"        // the frame's grey
#include "platform/win/menus.h"      // SetMenu
#include "platform/win/modal_loop.h" // modal_depth
#include "platform/win/win.h"        // MoveWindow, PostQuitMessage
#include "foundation/trace_log.h"     // Trace_log
#include "shell/window_aide.h"          // Installer_l_aide_des_outils
#include "panels/control_centre.h"   // the control centre, WindowControle
#include "view/numeros_des_commandes.h"  // kCmdUnApercu
#include "view/centre_de_controle_state.h"  // Molette_au_centre_de_controle
#include "shell/unit_menu_principal.h"
#include "shell/unit_status.h"       // Twindow_Status, window_Status
#include "shell/wmain.h"             // wmain_services
#include "shell/wregles.h"           // the rulers
#include "view/dial_calibrer.h"  // kSectionCalibrer, kCleAfficherCalibrer
#include "view/disque_window.h"      // Disque_window
#include "view/disque_window_ouvrir.h"  // Ouvrir_ce_fichier, Rouvrir_le_dessin_maintenu
#include "view/second_ecran.h"       // the second-screen view's start-up switch
#include "foundation/uregedit.h"     // "Project"/"Save as"
#include "foundation/trec_pref.h"          // Int_Check_palette_flottante
#include "view/outil_palette.h"      // TOutilWindow, TSmallOutilWindow
#include "shell/winicon.h"           // the tool bars
#include "shell/barre_enfants.h"     // the lower bar's children
#include "foundation/kv_ini.h"       // pictogrammes_4k, Choix_de_la_palette_des_outils
#include "framework/wmain_services.h"  // barre_d_outils_principale, barre_d_outils_basse
#include "platform/win/resources.h"  // LoadBitmapA
#include "panels/panneaux_du_cadre.h"  // the docked panels
#include "panels/armoire.h"            // the cupboard
#include "panels/fenetre_iconique.h"   // Creer_la_fenetre_iconique
#include "panels/barre_popup.h"        // the pop-up bars
#include "panels/panneaux_couleurs_du_cadre.h"  // the colour, gradient and typeface panels
#include "panels/plein_ecran.h"  // the full-screen board's DXF colour list
#include "files/unit_time.h"      // the time line
#include "files/explorer.h"       // exploration_terminee
#include "files/images_a_revoir.h"  // Lecture_des_images_a_revoir
#include "foundation/supports.h"  // Masque_des_supports_amovibles
#include "panels/winruban.h"     // the ribbon

namespace {

HWND fenetre_du_dessin() { return Disque_window != nullptr ? Disque_window->hwindow : nullptr; }

// The look at the removable drives.
constexpr UINT_PTR kTimerSupports = 0x5A20;
constexpr UINT kPeriodeSupports = 2000;  // ms
// WM_DEVICECHANGE's wParam: a medium arrived, a medium was taken away.
constexpr WPARAM DBT_DEVICEARRIVAL = 0x8000;
constexpr WPARAM DBT_DEVICEREMOVECOMPLETE = 0x8004;

void placer(TWinbase* w, std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur) {
  if (w != nullptr && w->hwindow != nullptr)
    MoveWindow(w->hwindow, x, y, std::max(0, largeur), std::max(0, hauteur), TRUE);
}

}  // namespace

Tcadre_Window::Tcadre_Window() {
  fenetres_du_shell.cadre = []() -> TWinbase* { return cadre_Window; };
  fenetres_du_shell.aide_mini = []() -> TWinbase* { return Aide_mini; };
  fenetres_du_shell.aide_des_outils = []() -> TWinbase* { return Window_aide; };
  fenetres_du_shell.ecran_d_accueil = [](HWND proprietaire) {
    Unit_splash::Create_splah_screen_with_my_photo(proprietaire);
  };
  fenetres_du_shell.formulaire_de_l_auteur = [](HWND proprietaire) {
    Afficher_le_formulaire_de_l_auteur(proprietaire);
  };
  fenetres_du_shell.creer_le_menu = []() -> HMENU {
    return cadre_Window != nullptr ? cadre_Window->Create_un_menu() : nullptr;
  };
}

Tcadre_Window::~Tcadre_Window() {
  if (cadre_Window == this) cadre_Window = nullptr;
}

std::string Tcadre_Window::GetClassName() { return "Zorid_Rozo_Cadre"; }

DWORD Tcadre_Window::Getstyle() { return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN; }

void Tcadre_Window::Creer_la_fenetre(std::int32_t largeur, std::int32_t hauteur) {
  Creer_la_fenetre(CW_USEDEFAULT, CW_USEDEFAULT, largeur, hauteur);
}

void Tcadre_Window::Creer_la_fenetre(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur) {
  create("Zorid-Rozo", x, y, largeur, hauteur, false, false, nullptr, 0);
  if (hwindow == nullptr) return;
  SetMenu(hwindow, Create_un_menu());
  wmain_services.ajouter_le_menu = [] {
    if (cadre_Window != nullptr) cadre_Window->Ajouter_le_menu();
  };
  wmain_services.resize = [](LongBool remesure) {
    if (cadre_Window != nullptr) cadre_Window->Resize(remesure);
  };
}

HMENU Tcadre_Window::Create_un_menu() { return Construire_le_menu_principal(); }

void Tcadre_Window::Ajouter_le_menu() {
  Remplir_les_fichiers_recents(Menu_des_fichiers_recents());
  Remplir_les_images_a_revoir(Menu_des_images_a_revoir());
  if (hwindow != nullptr) DrawMenuBar(hwindow);
}

void Tcadre_Window::Create_ces_sous_fenetres() {
  if (window_Status == nullptr) {
    auto* s = new Twindow_Status(this);
    window_Status = s;
    s->Creer_la_fenetre();
  }
  if (Time_line_instance == nullptr) Creer_la_ligne_des_temps(this);
  if (oreglewindow == nullptr) (oreglewindow = new toreglewindow(this))->Creer_la_fenetre();
  if (hreglewindow == nullptr) (hreglewindow = new threglewindow(this))->Creer_la_fenetre();
  if (vreglewindow == nullptr) (vreglewindow = new tvreglewindow(this))->Creer_la_fenetre();
  Creer_le_centre_de_controle(this);
  // The colour palette strip, its explanation strip and the vertical colour
  // strip; each object is freed by the framework with its window.
  if (window_Color_instance == nullptr) new Twindow_Color(this, "Color Window");
  if (Aide_mini == nullptr) {
    new TAide_mini(this);
    if (Aide_mini != nullptr && Aide_mini->hwindow != nullptr) ShowWindow(Aide_mini->hwindow, SW_HIDE);
  }
  if (fenetre_verticale_de_couleur == nullptr) new TWin_Vertical_color(this);
  Creer_les_barres_d_outils();
  Creer_les_panneaux(this);
  // The bars' options menu switches the colour window's chromatic strip.
  services_des_barres_popup.palette_chromatique = [] {
    return window_Color_instance != nullptr && window_Color_instance->Obtenir_un_arc_en_ciel;
  };
  services_des_barres_popup.basculer_la_palette_chromatique = [] {
    if (window_Color_instance != nullptr) window_Color_instance->Basculer_le_mode_lineaire();
  };
  Creer_les_barres_popup(this);
  Creer_l_armoire(this);
  // The ribbon exists only in the ribbon interface style.
  Creer_le_ruban(this);
  ouvrir_la_palette_dxf = [](TWinbase* owner) {
    auto* p = new TPalette_original(owner);  // freed with its window
    return p->hwindow;
  };
  // The system tells no device change here: the frame looks at the
  // removable drives every two seconds and tells itself.
  supports_amovibles_ = Masque_des_supports_amovibles();
  SetTimer(hwindow, kTimerSupports, kPeriodeSupports, nullptr);
  enfants_caches = false;
  fenetres_enfants_creees = true;
  interface_prete = true;
  Resize(false);
}

void Tcadre_Window::Creer_les_barres_d_outils() {
  Enregistrer_les_bandeaux_des_barres();
  if (Winicon_haute == nullptr) {
    auto& b = Boutons_de_la_barre_haute();
    HBITMAP strip = LoadBitmapA(nullptr, pictogrammes_4k ? "TOOLBANDEAU28" : "TOOLBANDEAU14");
    barre_d_outils_principale = CreateToolBarBl(this, kBarreHaute, strip, b.data(), std::uint16_t(b.size()), 15,
                                                15, false, Winicon_haute, false);
  }
  char bas[16] = {0};
  RegGetPrivateProfileString("Console", "Afficher les pictogrammes du bas", "Oui", bas, sizeof bas);
  if (Winicon_basse == nullptr && std::string(bas) == "Oui") {
    auto& b = Boutons_de_la_barre_basse();
    HBITMAP strip = LoadBitmapA(nullptr, "RUBANGAUCHE");
    barre_d_outils_basse = CreateToolBarBl(this, kBarreBasse, strip, b.data(), std::uint16_t(b.size()), 15, 15,
                                           true, Winicon_basse, true);
  }
}

void Tcadre_Window::Resize(LongBool) {
  if (hwindow == nullptr) return;
  // A minimised frame has no client area: laid out there, every column
  // would shrink to nothing and the list's divider would be saved at its
  // least, so the panels came back collapsed (and stayed so at the next
  // start). The layout waits for the frame to be shown again.
  if (IsIconic(hwindow)) return;
  colonnes_sans_place = 0;  // counted again by the column layouts below
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const std::int32_t largeur = c.right - c.left;
  std::int32_t bas = c.bottom;
  // The time line lies along the very bottom, under the status line.
  if (Time_line_instance != nullptr && Time_line_instance->hwindow != nullptr) {
    if (state_time_line_visible) {
      bas -= TTime_line::kHauteur;
      ShowWindow(Time_line_instance->hwindow, SW_SHOW);
      placer(Time_line_instance, 0, bas, largeur, TTime_line::kHauteur);
    } else {
      ShowWindow(Time_line_instance->hwindow, SW_HIDE);
    }
  }
  if (window_Status != nullptr) {
    bas -= kHauteurStatus;
    placer(window_Status, 0, bas, largeur, kHauteurStatus);
  }
  // The colour palette strip above the status line: 16 pixels, 27 in its
  // linear mode.
  if (window_Color_instance != nullptr) {
    const std::int32_t h = window_Color_instance->Obtenir_un_arc_en_ciel ? kHauteurPaletteLineaire : kHauteurPalette;
    bas -= h;
    placer(window_Color_instance, 0, bas, largeur, h);
  }
  const std::int32_t hauteur_barre = pictogrammes_4k ? kHauteurBarre4k : kHauteurBarre;
  if (Winicon_basse != nullptr) {
    bas -= hauteur_barre;
    placer(Winicon_basse, 0, bas, largeur, hauteur_barre);
    Placer_les_enfants_de_la_barre_basse();
  }
  std::int32_t haut = 0;
  if (Winicon_haute != nullptr) {
    placer(Winicon_haute, 0, 0, largeur, hauteur_barre);
    haut = hauteur_barre;
  }
  // The pop-up bars lie across the top, under the tool bar.
  haut += Disposer_les_barres_popup(0, haut, largeur);
  // The ribbon below them (it takes no room when it does not exist).
  haut += Disposer_le_ruban(haut, largeur);
  // The compact tool palette is a column at the left of the rulers and the
  // drawing window.
  std::int32_t g = 0;
  if (Disque_window != nullptr && Disque_window->window_outils != nullptr &&
      Disque_window->window_outils->Est_la_petite_palette()) {
    if (HWND p = Disque_window->window_outils->Fenetre_de_la_palette()) {
      g = kLargeurPaletteCompacte;
      MoveWindow(p, 0, haut, g, bas - haut, TRUE);
    }
  }
  // The docked panels in columns from the frame's right edge.
  // Columns that would leave the drawing (with its ruler and colour strip)
  // narrower than kLargeurMinimaleDuDessin stay hidden until the frame widens.
  const std::int32_t bande = fenetre_verticale_de_couleur != nullptr ? kLargeurBandeVerticale : 0;
  const std::int32_t regle = hreglewindow != nullptr && vreglewindow != nullptr ? kEpaisseurRegle : 0;
  const std::int32_t gauche_minimale = g + regle + bande + kLargeurMinimaleDuDessin;
  const std::int32_t droite = Disposer_les_panneaux_de_couleur(
      Disposer_les_panneaux(largeur, haut, bas, largeur, gauche_minimale), haut, bas, largeur, gauche_minimale);
  // The control centre is a band along the top, over the rulers.
  std::int32_t h = 0;
  if (WindowControle != nullptr && WindowControle->hwindow != nullptr && WindowControle->visibility) {
    h = kHauteurCentreDeControle;
    placer(WindowControle, g, haut, droite - g, h);
  }
  const bool regles = hreglewindow != nullptr && vreglewindow != nullptr;
  const std::int32_t e = regles ? kEpaisseurRegle : 0;
  // The vertical colour strip: a column at the right of the drawing.
  const std::int32_t d = fenetre_verticale_de_couleur != nullptr ? kLargeurBandeVerticale : 0;
  if (d > 0) placer(fenetre_verticale_de_couleur, droite - d, haut + h + e, d, bas - haut - h - e);
  placer(oreglewindow, g, haut + h, e, e);
  placer(hreglewindow, g + e, haut + h, droite - g - e - d, e);
  placer(vreglewindow, g, haut + h + e, e, bas - haut - h - e);
  placer(Disque_window, g + e, haut + h + e, droite - g - e - d, bas - haut - h - e);
  Disposer_l_armoire();
}

void Tcadre_Window::wmsize(TMessage&) { Resize(false); }

namespace {
// A close asked while a dialog runs waits for it: checked on this timer.
constexpr UINT_PTR kTimerFermetureDifferee = 0x5A1F;
}  // namespace

void Tcadre_Window::wmclose(TMessage&) {
  // A close that arrives while a modal dialog runs (opened by a command of
  // the drawing window, which is still inside that command) would destroy
  // the windows under the dialog's caller: it waits until the dialog ends.
  if (platform::modal_depth() > 0) {
    SetTimer(hwindow, kTimerFermetureDifferee, 100, nullptr);
    return;
  }
  // The drawing window offers to save; Cancel keeps the program.
  if (Disque_window != nullptr && !Disque_window->Canclose()) return;
  Noter_la_place_du_cadre(hwindow);
  DestroyWindow(hwindow);
}

void Tcadre_Window::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerSupports) {
    const std::uint32_t maintenant = Masque_des_supports_amovibles();
    const std::uint32_t avant = supports_amovibles_;
    if (maintenant == avant) return;
    supports_amovibles_ = maintenant;
    if ((avant & ~maintenant) != 0) SendMessageA(hwindow, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, 0);
    if ((maintenant & ~avant) != 0) SendMessageA(hwindow, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    return;
  }
  if (msg.WParam != kTimerFermetureDifferee) {
    SingletonWindowBase::WMtimer(msg);
    return;
  }
  if (platform::modal_depth() > 0) return;
  KillTimer(hwindow, kTimerFermetureDifferee);
  PostMessageA(hwindow, WM_CLOSE, 0, 0);
}

void Tcadre_Window::WMDEVICECHANGE(TMessage& msg) {
  SingletonWindowBase::WMDEVICECHANGE(msg);
  // The tree may name folders of the medium taken away: the next contact
  // sheet with folders explores the drives again.
  if (msg.WParam == DBT_DEVICEREMOVECOMPLETE) exploration_terminee = false;
  // Pictures remembered on a medium come and go with it.
  Lecture_des_images_a_revoir();
  // The USB tile and the menu panel's removable-drive button ask for the
  // drives present (Existe_t_il_un_support_amovible,
  // How_many_combien_de_cle_usb_sont_connecter) as they paint.
  Invalidate_les_panneaux();
}

void Tcadre_Window::wmdestroy(TMessage& msg) {
  KillTimer(hwindow, kTimerSupports);
  Winicon_haute = Winicon_basse = nullptr;
  barre_d_outils_principale = barre_d_outils_basse = nullptr;
  SingletonWindowBase::wmdestroy(msg);
  wmain_services.ajouter_le_menu = nullptr;
  wmain_services.resize = nullptr;
  ouvrir_l_aide_de_l_outil = nullptr;
  fenetres_enfants_creees = false;
  // The session ends with the frame, whichever way it was closed (Quit,
  // the close box, a close waiting for a dialog): the usage log's readers
  // count a day's time from each start to its closing.
  Trace_log("Clôture", "");
  PostQuitMessage(0);
}

void Tcadre_Window::WMCOMMAND(TMessage& msg) {
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_COMMAND, msg.WParam, msg.LParam);
}

void Tcadre_Window::WMMOUSEWHEEL(TMessage& msg) { Molette_au_centre_de_controle(msg.WParam, msg.LParam); }

void Tcadre_Window::WMKeyDown(TMessage& msg) {
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_KEYDOWN, msg.WParam, msg.LParam);
}

void Tcadre_Window::WMCHAR(TMessage& msg) {
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_CHAR, msg.WParam, msg.LParam);
}

void Tcadre_Window::WMMENUSELECT(TMessage& msg) {
  // A title of the bar is highlighted, its drop-down not shown yet: the
  // layer submenu takes the drawing's layers as they are now.
  if ((HIWORD(msg.WParam) & MF_POPUP) && reinterpret_cast<HMENU>(msg.LParam) == GetMenu(hwindow))
    Actualiser_le_menu_des_calques();
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, WM_MENUSELECT, msg.WParam, msg.LParam);
}

void Tcadre_Window::wmset_painture(TMessage& msg) {
  if (HWND d = fenetre_du_dessin()) msg.Result = SendMessageA(d, msg.Msg, msg.WParam, msg.LParam);
}

void Tcadre_Window::wmset_pinceau(TMessage& msg) {
  if (HWND d = fenetre_du_dessin()) msg.Result = SendMessageA(d, msg.Msg, msg.WParam, msg.LParam);
}

void Tcadre_Window::wmRozoStatusLine_tools(TMessage& msg) {
  if (window_Status != nullptr) window_Status->wmRozoStatusLine_tools(msg);
}

void Tcadre_Window::wmselection_changer(TMessage& msg) {
  if (HWND d = fenetre_du_dessin()) SendMessageA(d, msg.Msg, msg.WParam, msg.LParam);
}

namespace {
void couleurs_courantes(COLORREF c) {
  couleur_pinceau_courante = c;
  brosse_courante.lbColor = c;
}
}  // namespace

void Tcadre_Window::WMAttribuer_une_couleur(TMessage& msg) {
  couleurs_courantes(COLORREF(msg.WParam));
  if (Disque_window != nullptr) Disque_window->Apposer_un_contour(COLORREF(msg.WParam));
}

void Tcadre_Window::WMAttribuer_un_remplissage(TMessage& msg) {
  couleurs_courantes(COLORREF(msg.WParam));
  if (Disque_window != nullptr) Disque_window->Apposer_un_remplissage(COLORREF(msg.WParam));
}

void Tcadre_Window::Paint(HDC dc, PAINTSTRUCT&) {
  // Only what no child covers shows: the frame's own grey.
  HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FillRect(dc, &xy_rect, b);
  DeleteObject(b);
}

namespace {
// "Project"/"Save as" as the last run left it: the frame's new drawing resets it.
std::string dernier_enregistre_au_demarrage;

// The frame's place as the last run left it: its rectangle when not
// maximised (screen pixels) and whether it was maximised.
constexpr const char* kSectionPlace = "Position";
constexpr const char* kClePlace = "Cadre principal";
constexpr const char* kCleAgrandi = "Cadre principal agrandi";

struct Place_du_cadre {
  RECT r{0, 0, 0, 0};
  bool agrandi = false;
};

// The place kept, when it is whole and at least partly on the desktop's
// work area; none otherwise (a first start, another screen).
std::optional<Place_du_cadre> place_gardee() {
  char texte[128] = {0};
  RegGetPrivateProfileString(kSectionPlace, kClePlace, "", texte, sizeof texte);
  long g = 0, h = 0, d = 0, b = 0;
  if (std::sscanf(texte, "%ld %ld %ld %ld", &g, &h, &d, &b) != 4) return std::nullopt;
  Place_du_cadre p;
  p.r = RECT{LONG(g), LONG(h), LONG(d), LONG(b)};
  RECT zone{0, 0, 0, 0};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &zone, 0);
  const bool visible = p.r.right - p.r.left >= 200 && p.r.bottom - p.r.top >= 150 && p.r.left < zone.right - 50 &&
                       p.r.top < zone.bottom - 50 && p.r.right > zone.left + 50 && p.r.bottom > zone.top;
  if (!visible) return std::nullopt;
  p.agrandi = RegGetPrivateProfileInt(kSectionPlace, kCleAgrandi, 0) == 1;
  return p;
}
}  // namespace

void Noter_la_place_du_cadre(HWND cadre) {
  WINDOWPLACEMENT w{};
  w.length = sizeof w;
  if (cadre == nullptr || !GetWindowPlacement(cadre, &w)) return;
  const RECT& r = w.rcNormalPosition;
  const std::string texte = std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
                            " " + std::to_string(r.bottom);
  RegWritePrivateProfileString(kSectionPlace, kClePlace, texte.c_str());
  RegWritePrivateProfileInt(kSectionPlace, kCleAgrandi, IsZoomed(cadre) ? 1 : 0);
}

TPoint Taille_du_cadre_au_premier_demarrage() {
  RECT zone{0, 0, 0, 0};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &zone, 0);
  // Most of the desktop, as a drawing wants room; never below the size the
  // layout was made for.
  return TPoint{std::max<std::int32_t>(1024, (zone.right - zone.left) * 9 / 10),
                std::max<std::int32_t>(720, (zone.bottom - zone.top) * 9 / 10)};
}

bool Ouvrir_la_fenetre_principale(std::int32_t largeur, std::int32_t hauteur) {
  Installer_la_boite_a_propos();
  char dernier[2048] = {0};
  RegGetPrivateProfileString("Project", "Save as", "", dernier, sizeof dernier);
  dernier_enregistre_au_demarrage = dernier;
  auto* cadre = new Tcadre_Window();  // freed by the framework with its window
  cadre_Window = cadre;
  const std::optional<Place_du_cadre> place = place_gardee();
  if (place)
    cadre->Creer_la_fenetre(place->r.left, place->r.top, place->r.right - place->r.left, place->r.bottom - place->r.top);
  else
    cadre->Creer_la_fenetre(largeur, hauteur);
  if (cadre->hwindow == nullptr) {
    delete cadre;
    return false;
  }
  auto* disque = new TDisque_window();  // freed by the framework with its window
  Disque_window = disque;
  // The page takes the stored format's way round, and the printer's format
  // the installed printer's surface.
  disque->Affecter_la_taille_dela_page_couleur();
  disque->Creer_la_fenetre(cadre);
  disque->un_menu = GetMenu(cadre->hwindow);
  disque->Menu_nouveau();
  Actualiser_le_menu_des_calques();  // the bar was built before the drawing
  cadre->Create_ces_sous_fenetres();
  disque->Afficher_le_zoom();
  ShowWindow(disque->hwindow, SW_SHOW);
  ShowWindow(cadre->hwindow, place && place->agrandi ? SW_SHOWMAXIMIZED : SW_SHOW);
  UpdateWindow(cadre->hwindow);
  // The tool palette the preference asks for: the compact column at the
  // frame's left (2), or the large palette at its stored place.
  std::unique_ptr<TOutilWindow> palette;
  const std::int32_t choix = Choix_de_la_palette_des_outils();
  if (choix == 2)
    palette = std::make_unique<TSmallOutilWindow>(disque);
  else
    palette = std::make_unique<TOutilWindow>(disque);
  // 1: the iconic window beside the large palette, whatever its own switch.
  if (choix == 1) Creer_la_fenetre_iconique(cadre, true);
  palette->Creer_la_fenetre();
  if (HWND h = palette->hwindow()) ShowWindow(h, SW_SHOWNOACTIVATE);
  disque->window_outils = std::move(palette);
  // From here on a change of tool opens its help window.
  Installer_l_aide_des_outils();
  cadre->Resize(false);
  disque->Ouverture_des_fenetres_popup();
  Rouvrir_les_listes_des_barres();
  // Today's finder was open when the program last closed: open it again.
  if (RegGetPrivateProfileInt("Attributs", "Aujourd'hui", 0) == 1) PostMessageA(disque->hwindow, WM_COMMAND, 10121, 0);
  // The calibration dialog was open when the program last ended: open it again.
  if (RegGetPrivateProfileInt(kSectionCalibrer, kCleAfficherCalibrer, 0) == 1)
    PostMessageA(disque->hwindow, WM_COMMAND, kCmdCalibrer, 0);
  // "Afficher le dual screen au démarrage": the second-screen view's menu
  // shows the switch as stored, and the view opens when a second monitor
  // is there (with one, a start says nothing).
  Afficher_le_dual_screen_au_demarrage = RegGetPrivateProfileInt(kSectionDualScreen, kCleDualScreen, 0) == 1;
  if (Afficher_le_dual_screen_au_demarrage && GetSystemMetrics(SM_CMONITORS) >= 2)
    PostMessageA(disque->hwindow, WM_COMMAND, kCmdEcranSecondaire, 0);
  return true;
}

void Ouvrir_les_dessins_du_demarrage(const std::vector<std::string>& fichiers) {
  if (Disque_window == nullptr) return;
  for (const std::string& f : fichiers) Ouvrir_ce_fichier(*Disque_window, f);
  if (fichiers.empty()) Rouvrir_le_dessin_maintenu(*Disque_window, dernier_enregistre_au_demarrage);
  // The overview window reopens when it was open at the last exit: its own
  // command opens it and checks its menu item.
  if (RegGetPrivateProfileInt("Config Tool", "Aperçus", 0) == 1 && Disque_window->hwindow != nullptr)
    SendMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(kCmdUnApercu), 0);
}

void Lancer_la_minuterie_du_demarrage() {
  if (Disque_window != nullptr) Disque_window->Set_Timer(2, 555);
}
