/*
 * Runs a browser window covering one monitor that walks folders and paints one image at a time.
 * Remplir_la_liste reads repertoire_courant into the folder and image lists and resets the scroll
 * columns; Paint then rebuilds the command buttons, draws everything into a memory bitmap and
 * copies it to the window. Input handlers change shared state (folder, column positions, drag
 * flags, timer flag) and ask for a repaint, so the picture follows from that state. Clicks are
 * tested against the rectangles left by the last Remplir_la_liste and the last Paint, which is why
 * both must have run before the mouse means anything.
 */
#include "files/open_jpeg_file.h"

#include <algorithm>  // min, max, clamp
#include <cmath>      // nearbyint

#include "bitmap/exif.h"               // TExif
#include "files/images_a_revoir.h"     // Charger_une_image
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/touches.h"  // touche
#include "files/dossier_parent.h"
#include "foundation/wutil_files.h"    // file_existe, Dossier_des_documents
#include "foundation/wutil_fonts.h"    // Get_Make_Arial, Get_MakeDefaultCalibri
#include "framework/help_pages.h"      // Aide_context
#include "pictures/drawsym.h"          // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/files.h"     // FindFirstFileA, GetLogicalDrives, GetDriveTypeA
#include "platform/system/paths.h"     // DRIVE_*, drive_root
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "bitmap/u_orientation.h"        // the quarter turns
#include "platform/vcl/sysutils.h"  // LowerCase, IncludeTrailingPathDelimiter
#include "foundation/contient.h"  // contient
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

TOpen_jpeg_file* Open_jpeg_file = nullptr;
bool afficher_les_exif = false;

namespace {

// The same id starts the timer in the slide-show button and stops it there and in the destructor;
// a differing value would leave the timer running.
constexpr UINT_PTR kMinuterie = 200;
constexpr std::uint16_t kAideNavigateur = 1188;

// Left and top edges are inside, right and bottom edges outside, so rectangles that share an edge
// never both claim a point: with left 10 and right 20, x = 10 is in and x = 20 is out.
bool dans(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
std::int32_t arrondi(double v) { return std::int32_t(std::nearbyint(v)); }

// The size is that of the font selected in `dc` at the call, so callers select the font first; it
// stays 0 x 0 if the measure fails.
SIZE mesure(HDC dc, const std::string& t) {
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  return s;
}
void ecrire(HDC dc, int x, int y, const std::string& t) { TextOutA(dc, x, y, t.c_str(), int(t.size())); }

// Gives the whole monitor, task bar included, in screen coordinates; its left or top can be
// negative on a secondary monitor. Without monitor information it falls back to the primary
// screen's size.
RECT moniteur_sous_la_souris() {
  POINT p{};
  GetCursorPos(&p);
  MONITORINFO mi;
  RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (HMONITOR m = MonitorFromPoint(p, MONITOR_DEFAULTTONEAREST); m != nullptr && GetMonitorInfoA(m, &mi)) r = mi.rcMonitor;
  return r;
}

// A white one-pixel frame without fill.
void cadre_blanc(HDC dc, const RECT& r, COLORREF c = 0xFFFFFF) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ a = SelectObject(dc, p), b = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  // Both former objects go back before the pen is deleted, since GDI does not delete a pen still
  // selected in a device context. The stock brush needs no deletion.
  SelectObject(dc, b);
  SelectObject(dc, a);
  DeleteObject(p);
}

// Scales the whole image into w x h through a temporary memory context. The bitmap is deselected
// before that context goes and still belongs to `image`. COLORONCOLOR drops surplus pixels instead
// of blending them.
void etirer(HDC dc, TBitmap& image, int x, int y, int w, int h) {
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ a = SelectObject(m, image.Handle());
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, x, y, w, h, m, 0, 0, image.Width(), image.Height(), SRCCOPY);
  SelectObject(m, a);
  DeleteDC(m);
}

}  // namespace

// ---- reading upright ----------------------------------------------------------------

std::unique_ptr<TBitmap> lire_un_jpeg_orienter(const std::string& chemin) {
  // Null means the file is missing. A file with another extension goes on with an empty bitmap, so
  // callers test the size as well as the pointer.
  if (!file_existe(chemin)) return nullptr;
  auto image = std::make_unique<TBitmap>();
  auto a = [&](const char* e) { return a_l_extension(chemin, e); };
  if (a(".jpg") || a(".jpeg") || a(".png") || a(".gif") || a(".bmp")) Charger_une_image(chemin, *image);
  // The orientation is found in the Exif text lines, not in a numeric tag. A failure here is
  // reported and the image is still returned; loading took place outside this block, so an
  // exception from it reaches the caller.
  try {
    TExif exif;
    if (exif.ReadJPEGFromFile(chemin)) {
      std::vector<std::string> lignes;
      exif.ListeToString(lignes);
      for (const std::string& ligne : lignes) {
        if (!contient(ligne, "Orientation")) continue;
        const std::string m = LowerCase(ligne);
        if (contient(m, "left")) Faire_une_rotation_a_gauche(image.get());
        else if (contient(m, "right")) Faire_une_rotation_a_droite(image.get());
        else if (contient(ligne, "180°")) Faire_une_rotation_a_180_degree(image.get());
      }
    }
  } catch (...) {
    Signaler_l_echec("Lecture de l'orientation de « " + chemin + " »");
  }
  return image;
}

// ---- entries and buttons -------------------------------------------------------------

void TUne_image::affiche(HDC dc, const RECT& zone, std::int32_t a, const RECT& client, bool ctrl) {
  // The file is read and decoded again at each call, so each repaint reflects what is on disk and
  // costs a full load.
  const std::int32_t T = zone.top, R = zone.right, B = zone.bottom;
  // The Exif lines go down from y = 60 in steps of 20, so the third line sits at 100, and the
  // count follows in cyan. They are drawn before the image, which may cover them.
  if (afficher_les_exif) {
    try {
      TExif exif;
      if (exif.ReadJPEGFromFile(nom)) {
        std::vector<std::string> lignes;
        exif.ListeToString(lignes);
        HFONT f = Get_Make_Arial(18);
        HGDIOBJ av = SelectObject(dc, f);
        for (std::size_t i = 0; i < lignes.size(); ++i) ecrire(dc, 360, 60 + 20 * int(i), lignes[i]);
        const COLORREF c = SetTextColor(dc, RGB(0, 255, 255));
        ecrire(dc, 360, 60 + 20 * int(lignes.size()), "Nombre  d'entré = " + std::to_string(lignes.size()));
        SetTextColor(dc, c);
        SelectObject(dc, av);
        DeleteObject(f);
      }
    } catch (...) {
      Signaler_l_echec("Lecture des données Exif de « " + nom + " »");
    }
  }
  std::unique_ptr<TBitmap> image = lire_un_jpeg_orienter(nom);
  // This also protects the scale computations below, which divide by W and H.
  if (image == nullptr || image->Width() <= 0 || image->Height() <= 0) return;
  const std::int32_t W = image->Width(), H = image->Height();
  const std::string::size_type s = nom.find_last_of("\\/");
  const std::string label = (s == std::string::npos ? nom : nom.substr(s + 1)) + " résolution = " + std::to_string(W) +
                            " x " + std::to_string(H);
  HFONT f = Get_Make_Arial(24);
  HGDIOBJ av = SelectObject(dc, f);
  if (afficher_les_exif) {
    const bool large_et_haut = H <= W && W <= (R - a) - 100 && H > B - 50;
    // In Exif mode the image shrinks to a miniature 200 wide that keeps its proportions: 800 x 600
    // becomes 200 x 150.
    const std::int32_t h = arrondi(200.0 * H / W);
    etirer(dc, *image, large_et_haut ? 32 : client.right - 262, B - 300, 200, h);
    ecrire(dc, client.right - mesure(dc, label).cx - 48, client.bottom - 64, label);
  } else {
    std::int32_t x = 0, y = 0, w = W, h = H, lx = 0, ly = 0;
    bool avec_label = ctrl;
    // Portrait images keep 120 pixels of height free for margins and label. In an area 1020 high,
    // 1200 x 1800 has 900 to fit in, so the scale is 0.5, the result 600 x 900 and y = 60.
    if (H > W) {
      if (H > (B - T) - 120) {
        const double sc = double((B - T) - 120) / H;
        w = arrondi(W * sc);
        h = arrondi(H * sc);
      }
      x = ((R - a) - w) / 2 + a;
      y = ((B - T) - h) / 2;
      lx = x;
      ly = y + h + 10;
    } else if (W > (R - a) - 100) {
      // Too wide for the area: the width becomes 80 % of what is left after the margin and 200
      // more pixels. With R = 1860 and a = 260 that is 0.8 * 1400 = 1120, so an image 2240 wide is
      // halved and starts at x = 550.
      const double sc = 0.8 * (R - a - 200) / W;
      w = arrondi(W * sc);
      h = arrondi(H * sc);
      x = ((R - a - 100) - w) / 2 + a + 100;
      y = ((B - T) - h) / 2 + 50;
      lx = x;
      ly = y + h;
    } else if (H > B - 50) {
      // The width fits but the height does not, so the height alone sets the scale and becomes B -
      // 100.
      const double sc = double(B - 100) / H;
      w = arrondi(W * sc);
      h = arrondi(H * sc);
      x = ((R - a - 100) - w) / 2 + a + 100;
      y = ((B - T) - h) / 2 + 50;
      lx = ((R - a + 200) - w) / 2 + a;
      ly = ((B - T) - h) / 2 + h + 10;
    } else {
      // The image fits, so it is centred at its own size and its label is shown even without Ctrl;
      // the scaled layouts show it only while Ctrl is down.
      x = ((R - a) - W) / 2 + a;
      y = ((B - T) - H) / 2;
      lx = x;
      ly = y + H + 10;
      avec_label = true;
    }
    etirer(dc, *image, x, y, w, h);
    if (avec_label) ecrire(dc, lx, ly, label);
  }
  SelectObject(dc, av);
  DeleteObject(f);
}

// Copies the current image to the clipboard. It is read again from disk, so the copy is upright
// and full size whatever scale the screen shows.
void TUne_action::action(HWND fenetre, TOpen_jpeg_file& navigateur) {
  if (navigateur.une_liste_image_files.empty()) return;
  // The empty list was turned away above, so the upper bound is at least 0, as std::clamp
  // requires.
  const std::size_t i = std::size_t(std::clamp<std::int32_t>(navigateur.assenceur_image.position, 0,
                                                             std::int32_t(navigateur.une_liste_image_files.size()) - 1));
  std::unique_ptr<TBitmap> image = lire_un_jpeg_orienter(navigateur.une_liste_image_files[i]->nom);
  // The clipboard is opened last, so an image that cannot be read leaves its content untouched.
  if (image == nullptr || image->Empty() || !OpenClipboard(fenetre)) return;
  EmptyClipboard();
  // Once the call succeeds the system owns the bitmap, so the TBitmap must give up the handle or
  // it would be freed twice. On failure the TBitmap keeps it and frees it.
  if (SetClipboardData(CF_BITMAP, image->Handle()) != nullptr) image->ReleaseHandle();
  CloseClipboard();
}

void TUne_action::paint(HDC dc) {
  cadre_blanc(dc, coordonner);
  ecrire(dc, coordonner.left + 2, coordonner.top + 2, nom);
}

void TUne_action_animer::action(HWND fenetre, TOpen_jpeg_file& navigateur) {
  // One button both starts and stops: a running timer is ended and the flag lowered, which also
  // brings back the "Animer" caption at the next Paint.
  if (navigateur.is_timer_actif) {
    KillTimer(fenetre, kMinuterie);
    navigateur.is_timer_actif = false;
    return;
  }
  // The pace is fixed at the start from the keys held then: 50 ms with Shift, 400 with Ctrl, 800
  // otherwise; Shift wins when both are down. Changing it takes a stop and a new start.
  SetTimer(fenetre, kMinuterie, touche(VK_SHIFT) ? 50 : touche(VK_CONTROL) ? 400 : 800, nullptr);
  navigateur.is_timer_actif = true;
}

void TUne_action_racine::action(HWND fenetre, TOpen_jpeg_file&) {
  HMENU m = CreatePopupMenu();
  const DWORD lecteurs = GetLogicalDrives();
  // Bit 0 of the mask stands for A, so D is tested with 1 << 3 = 8. The scan starts at C, which
  // leaves A and B out of the menu.
  for (char l = 'C'; l <= 'Z'; ++l) {
    if ((lecteurs & (DWORD(1) << (l - 'A'))) == 0) continue;
    const std::string racine = std::string(1, l) + ":\\";
    const char* genre = nullptr;
    switch (GetDriveTypeA(racine.c_str())) {
      case DRIVE_REMOVABLE: genre = " Disque amovible"; break;
      case DRIVE_FIXED: genre = " Disque fixe"; break;
      case DRIVE_REMOTE: genre = " Disque réseau"; break;
      case DRIVE_CDROM: genre = " Disque optique"; break;
      case DRIVE_RAMDISK: genre = " Disque mémoire"; break;
      default: break;
    }
    // A drive whose type is none of the five above gets no menu line.
    if (genre == nullptr) continue;
    // The volume's name: the last folder of the drive's root.
    std::string volume = platform::drive_root(l);
    while (volume.size() > 1 && volume.back() == '/') volume.pop_back();
    // With the trailing slashes gone, "/media/usb/" gives "usb"; a bare "/" gives an empty name.
    const std::string::size_type s = volume.find_last_of('/');
    volume = s == std::string::npos ? volume : volume.substr(s + 1);
    // The command id carries the letter: C is 67, hence 1067. WMCOMMAND subtracts 1000 to get it
    // back, so the two must change together.
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(1000 + l), (racine + genre + " " + volume).c_str());
  }
  POINT p{};
  GetCursorPos(&p);
  // The choice is not returned here but sent to `fenetre` as a command message, so the menu can be
  // destroyed straight afterwards.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, fenetre, nullptr);
  DestroyMenu(m);
}

void TUne_action_exif::action(HWND, TOpen_jpeg_file&) {
  // The flag is global and outlives the window, so the next browser opens with the same display
  // mode.
  afficher_les_exif = !afficher_les_exif;
  if (Open_jpeg_file != nullptr) InvalidateRect(Open_jpeg_file->hwindow, nullptr, FALSE);
}

void TUne_action_exif::paint(HDC dc) {
  if (afficher_les_exif) {
    HBRUSH b = CreateSolidBrush(0xFFFFFF);
    FillRect(dc, &coordonner, b);
    DeleteObject(b);
    // A COLORREF is laid out as 0x00BBGGRR, so this is blue on the white fill. The former colour
    // is put back because the next buttons draw with the current one.
    const COLORREF c = SetTextColor(dc, 0xFF0000);
    ecrire(dc, coordonner.left + 2, coordonner.top + 2, nom);
    SetTextColor(dc, c);
  } else {
    TUne_action::paint(dc);
  }
}

void TUne_action_revenir::paint(HDC dc) {
  // `selected` is set by Paint just before this call, from the mouse position, so the yellow frame
  // marks the hovered button.
  cadre_blanc(dc, coordonner, selected ? RGB(255, 255, 0) : RGB(255, 255, 255));
  ecrire(dc, coordonner.left + 8, coordonner.top + 6, "..");
}

// ---- the columns ---------------------------------------------------------------------

bool TAssenceur::clic(POINT p) {
  const std::int32_t d = cadre.right - cadre.left;
  const RECT haut{cadre.left, cadre.top, cadre.right, cadre.top + d};
  const RECT bas{cadre.left, cadre.bottom - d, cadre.right, cadre.bottom};
  if (dans(haut, p)) {
    position = std::max(0, position - 1);
    return true;
  }
  if (dans(bas, p)) {
    position = std::min(maximum, position + 1);
    return true;
  }
  return false;
}

void TAssenceur::afficher(HDC dc) {
  // Nothing to scroll, nothing drawn; this also keeps the division by `maximum` below from meeting
  // zero.
  if (maximum == 0) return;
  const float d = float(cadre.right - cadre.left);
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::Pen stylo(Gdiplus::Color(255, 255, 255), 1.0f);
  Gdiplus::SolidBrush plein(Gdiplus::Color(250, 255, 255, 255));
  const float l = float(cadre.left), t = float(cadre.top), b = float(cadre.bottom), r = float(cadre.right);
  g.DrawLine(&stylo, l, t + d / 2, l, b - d / 2);
  g.DrawLine(&stylo, r, t + d / 2, r, b - d / 2);
  POINT souris{};
  GetCursorPos(&souris);
  ScreenToClient(WindowFromDC(dc) != nullptr ? WindowFromDC(dc) : nullptr, &souris);
  auto disque = [&](float y, float marge) {
    const RECT carre{cadre.left, std::int32_t(y), cadre.right, std::int32_t(y + d)};
    if (dans(carre, souris)) g.FillEllipse(&plein, l + marge, y + marge, d - 2 * marge, d - 2 * marge);
    g.DrawEllipse(&stylo, l, y, d, d);
  };
  disque(t, 3);
  disque(b - d, 3);
  // The travel is the height less three diameters: the two end discs and the thumb itself. From 62
  // to 1048 with a diameter of 30 it is 896, so position 5 of 10 puts the thumb at 62 + 30 + 448 =
  // 540, and position 10 sets it right above the lower disc.
  disque(t + d + float(arrondi(double(position) / maximum * ((b - t) - 3 * d))), 0);
}

// ---- the browser ---------------------------------------------------------------------

TOpen_jpeg_file::TOpen_jpeg_file(TWinbase* owner) : Twindow(owner) {
  // The monitor and the folder are set before create, because Setupwindow fills the lists from
  // that folder.
  moniteur = moniteur_sous_la_souris();
  repertoire_courant = Dossier_des_documents();
  Open_jpeg_file = this;
  const std::int32_t MW = moniteur.right - moniteur.left, MH = moniteur.bottom - moniteur.top;
  // On a 1920 x 1080 monitor the column spans x 1878 to 1908 and y 62 to 1048, in client
  // coordinates.
  assenceur_image.cadre = RECT{MW - 42, 62, MW - 12, MH - 32};
  create("Ouvrir un fichier jpeg", moniteur.left, moniteur.top, MW, MH, false, true, nullptr, 1);
  // Shown over the main frame, which keeps the focus otherwise.
  if (hwindow != nullptr) {
    SetWindowPos(hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hwindow);
    SetFocus(hwindow);
  }
}

TOpen_jpeg_file::~TOpen_jpeg_file() {
  if (is_timer_actif && hwindow != nullptr) KillTimer(hwindow, kMinuterie);
  // The global is cleared only if it still names this object; a browser opened later may have
  // taken its place.
  if (Open_jpeg_file == this) Open_jpeg_file = nullptr;
}

DWORD TOpen_jpeg_file::Getstyle() { return WS_POPUP | WS_BORDER | WS_SYSMENU; }

void TOpen_jpeg_file::Setupwindow() {
  Twindow::Setupwindow();
  Remplir_la_liste();
  assenceur_image.position = assenceur_image.maximum = 0;
  Remplir_la_liste();
  is_timer_actif = false;
  SetWindowPos(hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TOpen_jpeg_file::Remplir_la_liste() {
  // The monitor is looked up again at each reading, so opening a folder also moves the window to
  // the monitor the mouse is on.
  moniteur = moniteur_sous_la_souris();
  const std::int32_t MW = moniteur.right - moniteur.left, MH = moniteur.bottom - moniteur.top;
  if (hwindow != nullptr) MoveWindow(hwindow, moniteur.left, moniteur.top, MW, MH, FALSE);
  une_liste_directory.clear();
  une_liste_image_files.clear();
  largeur_des_dossiers_ = 0;
  HDC dc = CreateCompatibleDC(nullptr);
  // The memory context serves only to measure the names. Its font must stay the one Paint uses for
  // them, or the click rectangles would no longer fit the text.
  HFONT f = Get_Make_Arial(32);
  HGDIOBJ av = SelectObject(dc, f);
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA((IncludeTrailingPathDelimiter(repertoire_courant) + "*.*").c_str(), &d);
  std::int32_t k = 0;
  std::vector<std::string> dossiers, images;
  // A folder that cannot be listed leaves both lists empty, and the code below still sets the
  // columns to match.
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::string n = d.cFileName;
      if (n == "." || n == "..") continue;
      if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        dossiers.push_back(n);
      } else {
        auto a = [&](const char* e) { return a_l_extension(n, e); };
        if (a(".jpg") || a(".jpeg") || a(".png") || a(".gif") || a(".bmp")) images.push_back(n);
      }
    } while (FindNextFileA(h, &d));
    FindClose(h);
  }
  // The order is by byte value, so "Zoo" comes before "abc".
  std::sort(dossiers.begin(), dossiers.end());
  std::sort(images.begin(), images.end());
  for (const std::string& n : dossiers) {
    auto e = std::make_unique<TUne_entry>();
    e->nom = n;
    Sizetext_now = mesure(dc, n);
    // Row k starts at 64 + k * height: with rows of 36, row 2 spans y 136 to 172. These are
    // unscrolled positions; decale shifts them when they are drawn or clicked.
    e->coordonner = RECT{64, 64 + k * Sizetext_now.cy, 64 + Sizetext_now.cx, 64 + (k + 1) * Sizetext_now.cy};
    largeur_des_dossiers_ = std::max<std::int32_t>(largeur_des_dossiers_, e->coordonner.right);
    une_liste_directory.push_back(std::move(e));
    ++k;
  }
  // Images keep their full path, whereas folder entries keep the bare name that WMLBUTTONDOWN
  // appends to the current folder.
  for (const std::string& n : images)
    une_liste_image_files.push_back(std::make_unique<TUne_image>(IncludeTrailingPathDelimiter(repertoire_courant) + n));
  SelectObject(dc, av);
  DeleteObject(f);
  DeleteDC(dc);
  // `maximum` is the last valid index, not the count: 12 images give 11, and one image or none
  // gives 0.
  assenceur_image.maximum = std::max<std::int32_t>(0, std::int32_t(une_liste_image_files.size()) - 1);
  assenceur_image.position = 0;
  // One spare row is counted. With rows of 36 on a 1080 high monitor, 27 folders need 1072 and
  // fit, while 28 need 1108 and bring the folder column.
  rozo_a_scroller = MH < (std::int32_t(une_liste_directory.size()) + 1) * Sizetext_now.cy + 64;
  if (rozo_a_scroller) {
    assenceur_dossier.position = 0;
    assenceur_dossier.maximum = std::int32_t(une_liste_directory.size());
    assenceur_dossier.cadre = RECT{largeur_des_dossiers_ + 10, 62, largeur_des_dossiers_ + 40, MH - 32};
  }
}

std::string TOpen_jpeg_file::Texte_du_compteur() const {
  const std::size_t n = une_liste_image_files.size();
  if (n == 0) return {};
  return "Un dossier de " + std::to_string(assenceur_image.position + 1) + "/" + std::to_string(n) + " image" +
         (n >= 2 ? "s" : "");
}

void TOpen_jpeg_file::Deplacer_l_image(std::int32_t pas) {
  assenceur_image.position = std::clamp(assenceur_image.position + pas, 0, assenceur_image.maximum);
}

void TOpen_jpeg_file::Remonter() { repertoire_courant = Dossier_parent(repertoire_courant); }

RECT TOpen_jpeg_file::decale(const RECT& r) const {
  if (!rozo_a_scroller) return r;
  // One position is one row: position 3 with rows of 36 lifts the list by 108. Paint, clicks and
  // hovering all go through here, so what is drawn and what is hit agree.
  const std::int32_t dy = assenceur_dossier.position * Sizetext_now.cy;
  return RECT{r.left, r.top - dy, r.right, r.bottom - dy};
}

// With `true` the window is painted before returning, so held keys and drags show each step; with
// `false` it waits for the message loop. The background is not erased, since Paint covers the
// whole client area.
void TOpen_jpeg_file::rafraichir(bool tout_de_suite) {
  InvalidateRect(hwindow, nullptr, FALSE);
  if (tout_de_suite) UpdateWindow(hwindow);
}

void TOpen_jpeg_file::Paint(HDC dc_fenetre, PAINTSTRUCT&) {
  RECT c{};
  GetClientRect(hwindow, &c);
  TBitmap memoire;
  memoire.SetPixelFormat(pf24bit);
  // The size is at least 1 x 1 so that the canvas has a bitmap to draw on even when the client
  // area is empty.
  memoire.SetSize(std::max<LONG>(1, c.right), std::max<LONG>(1, c.bottom));
  HDC dc = memoire.Canvas()->Handle();
  // The buttons are rebuilt at each paint, as their places depend on the width of the path and
  // their captions on the timer. WMLBUTTONDOWN uses the set left here.
  une_liste_action.clear();
  HBRUSH fond = CreateSolidBrush(RGB(0, 0, 128));
  FillRect(dc, &c, fond);
  DeleteObject(fond);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0xFFFFFF);
  POINT souris{};
  GetCursorPos(&souris);
  POINT client_souris = souris;
  ScreenToClient(hwindow, &client_souris);
  // The close button.
  {
    // The block ends the GDI+ object before plain GDI draws on the same context again; mixing them
    // while it lives can put output out of order.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const float x = float(c.right - 30), y = 8;
    if (bool_sur_close) {
      Gdiplus::SolidBrush rouge(Gdiplus::Color(160, 255, 0, 0));
      g.FillEllipse(&rouge, x, y, 22, 22);
    }
    Gdiplus::Pen bord(Gdiplus::Color(160, 255, 255, 255), 6);
    g.DrawEllipse(&bord, x, y, 22, 22);
    Gdiplus::Pen croix(bool_sur_close ? Gdiplus::Color(160, 255, 0, 0) : Gdiplus::Color(160, 255, 255, 255), 4);
    g.DrawLine(&croix, x + 4, y + 4, x + 18, y + 18);
    g.DrawLine(&croix, x + 18, y + 4, x + 4, y + 18);
    arect_close = RECT{c.right - 30, 8, c.right - 8, 30};
  }
  // The path and the buttons, Arial 48.
  HFONT f48 = Get_Make_Arial(48);
  HGDIOBJ av = SelectObject(dc, f48);
  const std::int32_t C = mesure(dc, "Copier").cx;
  std::string chemin = repertoire_courant;
  // A path that is too wide keeps its first three characters and loses the following ones one by
  // one: "C:\Photos\Mer" becomes "C:\...Photos\Mer", then "C:\...hotos\Mer", until it fits.
  for (std::size_t debut = 3; mesure(dc, chemin).cx >= c.right - 160 - C && debut < repertoire_courant.size(); ++debut)
    chemin = repertoire_courant.substr(0, 3) + "..." + repertoire_courant.substr(debut);
  ecrire(dc, 16, 10, chemin);
  const std::int32_t P = mesure(dc, chemin).cx;
  // This entry paints nothing, the path being written already; its rectangle only catches the
  // click that opens the drive menu.
  auto racine = std::make_unique<TUne_action_racine>();
  racine->nom = repertoire_courant;
  racine->coordonner = RECT{16, 10, 16 + mesure(dc, repertoire_courant).cx, 50};
  une_liste_action.push_back(std::move(racine));
  // When the folder is its own parent, none of the buttons below is added.
  if (Dossier_parent(repertoire_courant) != repertoire_courant) {
    auto r = std::make_unique<TUne_action_revenir>();
    r->nom = "..";
    r->coordonner = RECT{P + 42, 10, P + 82, 50};
    une_liste_action.push_back(std::move(r));
    // Width of the slide-show caption; it stays 0 without images.
    std::int32_t A = 0;
    if (!une_liste_image_files.empty()) {
      auto copier = std::make_unique<TUne_action>();
      copier->nom = "Copier";
      copier->coordonner = RECT{P + 92, 10, P + 54 + C, 50};
      une_liste_action.push_back(std::move(copier));
      auto animer = std::make_unique<TUne_action_animer>();
      animer->nom = is_timer_actif ? "Stop" : "Animer";
      A = mesure(dc, animer->nom).cx;
      animer->coordonner = RECT{P + 72 + C, 10, is_timer_actif ? P + 12 + C + A : P + 40 + C + A, 50};
      une_liste_action.push_back(std::move(animer));
    }
    auto exif = std::make_unique<TUne_action_exif>();
    exif->nom = "Exif";
    const std::int32_t E = mesure(dc, "Exif").cx;
    exif->coordonner = RECT{P + 59 + C + A, 10, P + 59 + C + A + E, 50};
    une_liste_action.push_back(std::move(exif));
  }
  // The folder names, Arial 32.
  HFONT f32 = Get_Make_Arial(32);
  SelectObject(dc, f32);
  for (const auto& e : une_liste_directory) {
    const RECT r = decale(e->coordonner);
    if (rozo_a_scroller && r.top <= 64) continue;
    ecrire(dc, r.left, r.top, e->nom);
    if (e->selected) cadre_blanc(dc, RECT{r.left - 3, r.top - 3, r.right + 3, r.bottom + 3});
  }
  // The buttons write with whatever font is selected, so the large one has to come back before
  // they are painted.
  SelectObject(dc, f48);
  for (const auto& b : une_liste_action) {
    b->selected = dans(b->coordonner, client_souris);
    b->paint(dc);
  }
  assenceur_image.afficher(dc);
  if (!une_liste_image_files.empty()) {
    const std::size_t i = std::size_t(std::clamp<std::int32_t>(assenceur_image.position, 0,
                                                               std::int32_t(une_liste_image_files.size()) - 1));
    // The area stops 60 pixels short of the right and bottom edges, which leaves room for the
    // scroll column and the counter; the left margin starts 50 pixels past the widest folder name.
    une_liste_image_files[i]->affiche(dc, RECT{0, 0, c.right - 60, c.bottom - 60}, largeur_des_dossiers_ + 50, c,
                                      touche(VK_CONTROL));
  }
  if (rozo_a_scroller) assenceur_dossier.afficher(dc);
  try {
    const std::string compteur = Texte_du_compteur();
    if (!compteur.empty()) {
      HFONT f18 = Get_MakeDefaultCalibri(18, false);
      SelectObject(dc, f18);
      const SIZE s = mesure(dc, compteur);
      // The counter sits 1.2 times its own size from the corner: 200 x 18 on 1920 x 1080 goes to x
      // = 1680, y = 1058.
      ecrire(dc, c.right - arrondi(1.2 * s.cx), arrondi(c.bottom - 1.2 * s.cy), compteur);
      SelectObject(dc, f48);
      DeleteObject(f18);
    }
  } catch (...) {
    Signaler_l_echec("Affichage du compteur d'images");
  }
  try {
    rozo_help_twip(dc, c.right - 24, c.top + 38, false);
  } catch (...) {
    Signaler_l_echec("Dessin du bouton d'aide");
  }
  SelectObject(dc, av);
  DeleteObject(f48);
  DeleteObject(f32);
  // The window receives the finished picture in one copy, so no half-drawn state shows.
  BitBlt(dc_fenetre, 0, 0, c.right, c.bottom, dc, 0, 0, SRCCOPY);
}

void TOpen_jpeg_file::WMCHAR(TMessage& msg) {
  const char ch = char(msg.WParam);
  if (ch == 27) {
    // The close message is posted, not sent, so this handler ends before the window and its object
    // go.
    PostMessageA(hwindow, WM_CLOSE, 0, 0);
  } else if (ch == ' ') {
    Deplacer_l_image(touche(VK_SHIFT) || touche(VK_CONTROL) ? -1 : 1);
    rafraichir(true);
  }
}

// Each handled key breaks out to the common repaint, while other keys return at once. F5 only
// repaints: the image is read again from disk, the folder is not.
void TOpen_jpeg_file::WMKeyDown(TMessage& msg) {
  switch (msg.WParam) {
    case VK_UP: Deplacer_l_image(-1); break;
    case VK_DOWN: Deplacer_l_image(1); break;
    case VK_LEFT:
      assenceur_dossier.position = std::max(0, assenceur_dossier.position - 1);
      break;
    case VK_RIGHT:
      assenceur_dossier.position = std::min(assenceur_dossier.maximum, assenceur_dossier.position + 1);
      break;
    case VK_TAB: Deplacer_l_image(touche(VK_SHIFT) || touche(VK_CONTROL) ? -1 : 1); break;
    case VK_PRIOR: Deplacer_l_image(-5); break;
    case VK_NEXT: Deplacer_l_image(5); break;
    case VK_HOME: assenceur_image.position = 0; break;
    case VK_END: assenceur_image.position = assenceur_image.maximum; break;
    case VK_F5: break;
    default: return;
  }
  rafraichir(true);
}

void TOpen_jpeg_file::WMMOUSEWHEEL(TMessage& msg) {
  // The wheel amount is a signed 16-bit value: 0xFF88 is -120. Only its sign counts, so one
  // message moves one image.
  Deplacer_l_image(std::int16_t(HIWORD(msg.WParam)) > 0 ? -1 : 1);
  rafraichir(true);
}

void TOpen_jpeg_file::deplacer_la_colonne(TAssenceur& a, std::int32_t y) {
  // Clamping first lets a drag leave the column and hold its end. From 62 to 1048 with a maximum
  // of 10, y = 555 is halfway and gives position 5.
  y = std::clamp<std::int32_t>(y, a.cadre.top, a.cadre.bottom);
  const std::int32_t haut = a.cadre.bottom - a.cadre.top;
  a.position = std::clamp(haut > 0 ? arrondi(double(y - a.cadre.top) / haut * a.maximum) : 0, 0, a.maximum);
  rafraichir(true);
}

void TOpen_jpeg_file::WMLBUTTONDOWN(TMessage& msg) {
  // The coordinates are signed 16-bit halves; without the casts a point left of the window would
  // read as some 65000.
  const POINT p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  RECT c{};
  GetClientRect(hwindow, &c);
  // This square starts at the point Paint gives to rozo_help_twip, so both offsets must move
  // together.
  if (dans(RECT{c.right - 24, c.top + 38, c.right - 10, c.top + 52}, p)) {
    Aide_context(kAideNavigateur);
    return;
  }
  if (dans(arect_close, p)) {
    PostMessageA(hwindow, WM_CLOSE, 0, 0);
    return;
  }
  for (const auto& e : une_liste_directory) {
    if (!dans(decale(e->coordonner), p)) continue;
    repertoire_courant = IncludeTrailingPathDelimiter(repertoire_courant) + e->nom;
    // This empties the list being walked and destroys `e`, so the name is used before it and the
    // loop is left right after it.
    Remplir_la_liste();
    rafraichir(false);
    return;
  }
  for (const auto& b : une_liste_action) {
    if (!dans(b->coordonner, p)) continue;
    // The ".." button is recognised by its type because it does not override `action`: calling
    // that would run the inherited copy to the clipboard.
    if (dynamic_cast<TUne_action_revenir*>(b.get()) != nullptr) {
      Remonter();
      Remplir_la_liste();
    } else {
      b->action(hwindow, *this);
    }
    rafraichir(false);
    return;
  }
  // The end buttons lie inside the column frames, so they are tested first; otherwise a click on
  // them would start a drag.
  if (assenceur_image.clic(p) || (rozo_a_scroller && assenceur_dossier.clic(p))) {
    rafraichir(false);
    return;
  }
  if (dans(assenceur_image.cadre, p)) {
    // From here each mouse move drags this column, until the button is released.
    deja_cliquer = true;
    deplacer_la_colonne(assenceur_image, p.y);
  } else if (rozo_a_scroller && dans(assenceur_dossier.cadre, p)) {
    deja_dossier = true;
    deplacer_la_colonne(assenceur_dossier, p.y);
  }
}

void TOpen_jpeg_file::WMMousemove(TMessage& msg) {
  const POINT p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  // During a drag the hover marks are left as they are, and the pointer may stray sideways out of
  // the column.
  if (deja_cliquer) return deplacer_la_colonne(assenceur_image, p.y);
  if (deja_dossier) return deplacer_la_colonne(assenceur_dossier, p.y);
  bool_sur_close = dans(arect_close, p);
  for (const auto& e : une_liste_directory) e->selected = dans(decale(e->coordonner), p);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TOpen_jpeg_file::WMLBUTTONUP(TMessage&) { deja_cliquer = deja_dossier = false; }

void TOpen_jpeg_file::WMtimer(TMessage&) {
  Deplacer_l_image(1);
  if (assenceur_image.position == assenceur_image.maximum) assenceur_image.position = 0;
  rafraichir(true);
}

void TOpen_jpeg_file::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam);
  // These are the ids of the drive menu, 1000 plus the letter: 1068 is D.
  if (id >= 1065 && id <= 1090) {
    // The drive's folder, as this system's path.
    repertoire_courant = platform::drive_root(char(id - 1000));
    Remplir_la_liste();
    rafraichir(true);
  }
}

void TOpen_jpeg_file::wmclose(TMessage&) { Closewindow(); }

// The pointer is not kept: the object lives as long as its window and goes with it.
void Ouvrir_le_navigateur_jpeg(TWinbase* owner) { new TOpen_jpeg_file(owner); }
