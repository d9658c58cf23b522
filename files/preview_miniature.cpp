/*
 * Shows one picture or drawing at a time in a small topmost window. Show_this_bitmap picks the
 * reader by extension, leaves its result in my_bitmap or acol_desplan and sizes the window. Paint
 * stretches the bitmap, or renders the drawing once and keeps the rendering in my_bitmap; from
 * then on painting, right-click menu and clipboard treat the drawing as a picture. The menus send
 * command numbers to WMCOMMAND, which hands the file to the parent window or an outside program.
 * Closing hides the window, and its position is kept in the settings.
 */
#include "files/preview_miniature.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // pas_round

#include <algorithm>  // min, max
#include <cstring>    // strlen
#include <fstream>
#include <utility>  // exchange
#include <vector>

#include "bitmap/exif.h"               // TExif
#include "bitmap/targa.h"              // Lire_le_fichier_tga
#include "files/images_a_revoir.h"     // Charger_une_image
#include "files/programmes_exterieurs.h"  // Entrees_de_bureau
#include "foundation/trec_pref.h"      // bool_actualiser_les_panneau_pendant_la_lecture
#include "foundation/unity.h"          // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/palette_au_repos.h"  // the colour window
#include "foundation/uregedit.h"
#include "foundation/wutil_draw.h"     // stretch_bitmap
#include "foundation/wutil_exec.h"     // Importer_une_bitmap_au_formay_webP, the editors
#include "foundation/wutil_files.h"    // file_existe, file_size
#include "foundation/wutil_fonts.h"    // Get_MakeDefaultFont
#include "foundation/wutil_menu.h"     // SetMenuItemBitmaps
#include "framework/associations.h"    // Ouvrir_avec_de_multiple_programme
#include "framework/occupation.h"      // occuper, libre
#include "framework/status_line.h"     // Show_string
#include "framework/wmain_services.h"  // MainWindow_selection_changer, Masquer_le_bouton_de_la_barre
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin, Nom_d_un_dessin
#include "io/suivi_de_lecture.h"       // lecture_pour_un_apercu
#include "io/u_lecture_svg.h"          // lecture_inkscape_format_of_svg_with_an_xml_parseur
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/guides.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/process.h"  // start_program, start_desktop_exec
#include "platform/system/paths.h"     // to_linux_path
#include "platform/system/registry.h"
#include "view/disque_window_ouvrir.h"  // TAjouter_ce_fichier_aux_xfiles
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA, register_bitmap_painter
#include "framework/color_chooser.h"  // Enregistrer_les_pictogrammes_du_choix_des_couleurs: the close cross
#include "view/wpreview.h"  // Montrer_in_Gimp_in_hires, editeurs_exterieurs
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "platform/vcl/sysutils.h"  // LowerCase
#include "foundation/contient.h"  // contient

TPreview_miniature* Preview_miniature_window = nullptr;

namespace {

constexpr const char* kSection = "bitmap_preview";
// Numbers for menu rows that merely inform. WMCOMMAND looks at the low 16 bits, where 111222
// becomes 45686 and 100111 becomes 34575; neither is a command there. A new command must avoid
// these two low values.
constexpr std::int32_t kTailleDuFichier = 111222;
constexpr std::int32_t kLigneExif = 100111;

std::string texte_de_la_taille(const std::string& fichier) {
  const std::int64_t taille = file_size(fichier.c_str());
  // The limit is strict: 1024 bytes read "1024 Octets" and 1025 read 1 Kio, the remainder being
  // cut off. Dividing before narrowing to 32 bits leaves room for sizes just short of 2 Tio.
  if (taille > 1024)
    return "Taille du fichier = " + Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(taille / 1024), false) +
           " Kio";
  return "Taille du fichier = " + std::to_string(std::max<std::int64_t>(taille, 0)) + " Octets";
}

// The desktop's program standing for an outside editor (the detectors'
// stand-ins): its entry, or nullptr.
const TEntree_de_bureau* editeur_du_bureau(const std::vector<TEntree_de_bureau>& entrees, const char* programme) {
  // The program's file name has to begin with the word asked for, so "/usr/bin/gimp-2.10" answers
  // to "gimp"; the first match wins. The pointer returned leads into the caller's vector, which
  // must outlive its use.
  for (const TEntree_de_bureau& e : entrees) {
    const std::string::size_type s = e.programme.find_last_of('/');
    const std::string nom = s == std::string::npos ? e.programme : e.programme.substr(s + 1);
    if (nom.rfind(programme, 0) == 0) return &e;
  }
  return nullptr;
}

// A reading may have drawn its progress over the colour window: it is
// painted again once the reading is over.
void repeindre_les_couleurs_apres_la_lecture() {
  if (HWND couleurs = Palette_au_repos::palette()) InvalidateRect(couleurs, nullptr, FALSE);
}

}  // namespace

// The width is fixed and the height follows the picture: 800 x 600 gives 400 x 300. A 100 x 300
// picture would need a height of 1200 and is held to 700 unless sans_limite is set. A width of
// zero gives a height of 0 instead of a division by zero.
void Taille_de_l_apercu(std::int32_t w, std::int32_t h, bool sans_limite, std::int32_t& largeur, std::int32_t& hauteur) {
  largeur = 400;
  // The design's round: halves to even (a 32 x 1 picture is 12 high, not 13).
  hauteur = w > 0 ? std::int32_t(pas_round((long double)(h) / w * 400.0L)) : 0;
  if (!sans_limite) hauteur = std::min(hauteur, 700);
}

// Leaves room for the first 320 x 200 window on the right and below: on a 1920 x 1080 area, x is
// at most 1600 and y at most 860. Smaller values pass unchanged, negative ones included.
void Position_de_l_apercu(std::int32_t gauche, std::int32_t haut, std::int32_t ecran_l, std::int32_t ecran_h,
                          std::int32_t& x, std::int32_t& y) {
  x = std::min(gauche, ecran_l - 320);
  y = std::min(haut, ecran_h - 220);
}

// Sizes the bitmap, whitens it and draws the plan to scale in it. The size is kept at 1 x 1 or
// more, and a plan with an empty extent leaves the bitmap white.
void Rendre_le_dessin(tcol_plan& plan, TBitmap& image, std::int32_t largeur, std::int32_t hauteur) {
  image.SetPixelFormat(pf24bit);
  image.SetSize(std::max(1, largeur), std::max(1, hauteur));
  HDC dc = image.Canvas()->Handle();
  RECT tout{0, 0, image.Width(), image.Height()};
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TRect e{};
  plan.cherche_surface_tous_les_objets(e);
  if (e.right <= e.left || e.bottom <= e.top) return;
  // Twips per pixel so that the drawing's extent fits, a margin of 4 pixels.
  const double s = std::max(double(e.right - e.left) / std::max(1, largeur - 8),
                            double(e.bottom - e.top) / std::max(1, hauteur - 8));
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  // The larger ratio decides s: an extent of 8000 x 3000 in a bitmap of 408 x 308 gives 20 against
  // 10, and the drawing covers 400 x 150 pixels. Taking left / s and top / s away puts the
  // extent's corner on pixel 4, 4.
  g.TranslateTransform(Gdiplus::REAL(4 - e.left / s), Gdiplus::REAL(4 - e.top / s));
  TRect clip{-2147483647, -2147483647, 2147483647, 2147483647};
  plan.rozo(nullptr, dc, &g, &clip, float(s), nullptr);
}

namespace {

// The picture of "Lancer InkScape..." (resource 10056): a dark ink nib
// slanting down to its point, on white, 14 pixels square as the other
// item pictures.
HBITMAP Peindre_la_plume_d_inkscape() {
  HDC ecran = GetDC(nullptr);
  HDC m = CreateCompatibleDC(ecran);
  // Made compatible with the screen and not with m, since a new memory context holds a one-colour
  // bitmap and would give a monochrome picture.
  HBITMAP b = CreateCompatibleBitmap(ecran, 14, 14);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ avant = SelectObject(m, b);
  RECT tout{0, 0, 14, 14};
  FillRect(m, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBRUSH encre = CreateSolidBrush(RGB(40, 40, 40));
  HPEN trait = CreatePen(PS_SOLID, 1, RGB(40, 40, 40));
  HGDIOBJ vb = SelectObject(m, encre), vp = SelectObject(m, trait);
  const POINT plume[] = {{12, 1}, {13, 2}, {5, 10}, {1, 13}, {4, 9}};
  Polygon(m, plume, 5);
  SelectObject(m, vb);
  SelectObject(m, vp);
  DeleteObject(encre);
  DeleteObject(trait);
  SelectObject(m, avant);
  DeleteDC(m);
  return b;
}

}  // namespace

// ---- the window -------------------------------------------------------------------------

TPreview_miniature::TPreview_miniature(TWinbase* owner) : Twindow(owner) {
  Installer_les_editeurs_de_la_miniature();
  create("Visualiser une miniature", 0, 0, 0, 0, true, false, nullptr, 0);
}

void Installer_les_editeurs_de_la_miniature() {
  // The editors take a thumbnail's picture in place of its file.
  editeurs_exterieurs.image_de_la_fenetre = [](HWND h) -> TBitmap* {
    // A window that is no thumbnail, or a thumbnail without a bitmap, gives null. The thumbnail
    // still owns the bitmap and frees it when another file is shown, so a caller must not keep or
    // delete the pointer.
    auto* p = dynamic_cast<TPreview_miniature*>(FindWindow(h));
    return p != nullptr ? p->my_bitmap.get() : nullptr;
  };
  // An editor no key registers: the desktop's program of that name.
  editeurs_exterieurs.lancer_sur_le_bureau = [](TMontrer editeur, const std::string& fichier) {
    const char* nom = editeur == TM_Krita                                 ? "krita"
                      : editeur == TM_Gimp || editeur == TM_GIMP_exe_2_10 ? "gimp"
                      : editeur == TM_Rapee                               ? "rawtherapee"
                                                                          : nullptr;
    if (nom == nullptr) return false;
    const std::vector<TEntree_de_bureau> entrees = Entrees_de_bureau();
    const TEntree_de_bureau* e = editeur_du_bureau(entrees, nom);
    if (e == nullptr) return false;
    // The handle serves to tell whether the start succeeded; it is closed at once as nothing waits
    // for the editor.
    HANDLE h = platform::start_desktop_exec(e->exec, {fichier}, e->nom, e->icone, e->fichier);
    if (h != nullptr) CloseHandle(h);
    return h != nullptr;
  };
  // The menus' pictures: the one close cross for "Fermer", an ink nib for
  // the SVG editor.
  platform::register_bitmap_painter("#10065", [] {
    Enregistrer_les_pictogrammes_du_choix_des_couleurs();
    return LoadBitmapA(nullptr, MAKEINTRESOURCEA(9512));
  });
  platform::register_bitmap_painter("#10056", &Peindre_la_plume_d_inkscape);
}

TPreview_miniature::~TPreview_miniature() {
  // A different thumbnail stored in the shared pointer is left in place; without this test its
  // window would be lost to the users of the pointer.
  if (Preview_miniature_window == this) Preview_miniature_window = nullptr;
}

DWORD TPreview_miniature::Getstyle() { return WS_POPUP | WS_BORDER | WS_SYSMENU | WS_THICKFRAME; }
DWORD TPreview_miniature::Getexstyle() {
  return WS_EX_TOPMOST | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE;
}

// Starts at the position last written by wmmove, 100, 100 by default, limited by
// Position_de_l_apercu. The 320 x 200 size holds until Show_this_bitmap fits the window to its
// content.
void TPreview_miniature::Setupwindow() {
  Twindow::Setupwindow();
  std::int32_t x = 0, y = 0;
  Position_de_l_apercu(RegGetPrivateProfileInt(kSection, "Version 15 window left", 100),
                       RegGetPrivateProfileInt(kSection, "Version 15 window top", 100),
                       GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN), x, y);
  MoveWindow(hwindow, x, y, 320, 200, FALSE);
}

void TPreview_miniature::Lecture_d_un_fichier_ato(const std::string& path) {
  ++lectures_de_dessins;
  // The drawing is read into a plan of its own with a single layer named after the file, while the
  // guides land in local collections and are dropped. acol_desplan takes the plan over when the
  // reading succeeded; otherwise the plan ends with this method.
  auto plan = std::make_unique<tcol_plan>();
  plan->list_calque->Clear();
  auto* calque = new TCalque(ExtractFileName(path));
  plan->list_calque->Add(calque);
  plan->index_actif = 0;
  Tcollec_guide v, h, a;
  const LongBool avant = trec_pref.bool_actualiser_les_panneau_pendant_la_lecture;
  // Panel updates are switched off and the reading is marked as one for a preview. Both get their
  // earlier values back, not fixed ones, so a reading started within another keeps the outer
  // state.
  trec_pref.bool_actualiser_les_panneau_pendant_la_lecture = 0;
  const bool apercu_avant = std::exchange(lecture_pour_un_apercu, true);
  // The one opener says no with its cause and catches what the reading
  // throws: a drawing it refuses has no preview.
  const bool lu = Lire_un_dessin(path, {plan.get(), calque, nullptr, &v, &h, &a, nullptr, nullptr, true}).reussi;
  lecture_pour_un_apercu = apercu_avant;
  trec_pref.bool_actualiser_les_panneau_pendant_la_lecture = avant;
  repeindre_les_couleurs_apres_la_lecture();
  if (lu) acol_desplan = std::move(plan);
}

void TPreview_miniature::Lecture_d_un_fichier_svg(const std::string& path) {
  ++lectures_de_dessins;
  // The main bar's file buttons wait while the reader works.
  for (int b : {101, 100, 9438, 121, 122}) Masquer_le_bouton_de_la_barre(b, true);
  auto plan = std::make_unique<tcol_plan>();
  // Until it joins the plan's list the layer belongs to this method. The pointer is set to null at
  // that point, so the final delete acts only when the reader threw. The catch also lets the
  // hidden buttons be shown again after a failed reading.
  auto* calque = new TCalque(ExtractFileName(path));
  Tcollec_guide v, h;
  try {
    const TResultat_import r = lecture_inkscape_format_of_svg_with_an_xml_parseur(path, *calque, &v, &h);
    plan->list_calque->Clear();
    plan->list_calque->Add(calque);
    calque = nullptr;
    plan->index_actif = 0;
    if (r.lu) acol_desplan = std::move(plan);
  } catch (...) {
    Signaler_l_echec("Lecture de « " + path + " »");
  }
  delete calque;
  repeindre_les_couleurs_apres_la_lecture();
  for (int b : {101, 100, 9438, 121, 122}) Masquer_le_bouton_de_la_barre(b, false);
  MainWindow_selection_changer();
}

// Returns true when the content gave a size and the window was fitted to it. A file of unknown
// kind still shows the window, blank and titled with its name, and gives false.
bool TPreview_miniature::Show_this_bitmap(const std::string& path) {
  // The typography button says the program is busy while the file is read.
  const Marque_occupee occupe(kOccupeLecture);
  // The former drawing and bitmap go first, so a failed reading cannot leave the previous file on
  // view. filename is set before the reading because Paint and the menus work from it whatever the
  // result.
  acol_desplan.reset();
  my_bitmap.reset();
  filename = path;
  const std::string l = LowerCase(path);
  RECT r{};
  GetWindowRect(hwindow, &r);
  std::int32_t largeur = 0, hauteur = 0;
  bool taille = false, erreur_webp = false;
  // Drops a bitmap without width, so that Paint finds nothing loaded; otherwise fits the window,
  // whose upper left corner stays where it was.
  auto image = [&](bool sans_limite) {
    if (my_bitmap == nullptr || my_bitmap->Width() <= 0) {
      my_bitmap.reset();
      return;
    }
    Taille_de_l_apercu(my_bitmap->Width(), my_bitmap->Height(), sans_limite, largeur, hauteur);
    MoveWindow(hwindow, r.left, r.top, largeur, hauteur, TRUE);
    taille = true;
  };
  auto charger = [&]() {
    auto b = std::make_unique<TBitmap>();
    if (Charger_une_image(path, *b)) my_bitmap = std::move(b);
  };
  try {
    if (Nom_d_un_dessin(l)) {
      Lecture_d_un_fichier_ato(path);
      if (acol_desplan != nullptr) {
        TRect e{};
        acol_desplan->cherche_surface_tous_les_objets(e);
        // An empty drawing's extent runs from +2^31 to -2^31: the width is
        // taken in 64 bits and found negative.
        const std::int64_t w = std::int64_t(e.right) - e.left;
        // Rounded as the design rounds, halves to even.
        MoveWindow(hwindow, r.left, r.top, 400,
                   w > 0 ? std::int32_t(pas_round((long double)(std::int64_t(e.bottom) - e.top) * 400 / (long double)(w))) : 400,
                   TRUE);
        taille = true;
      }
    } else if (a_l_extension(l, ".svg")) {
      Lecture_d_un_fichier_svg(path);
      if (acol_desplan != nullptr) {
        TRect e{};
        acol_desplan->cherche_surface_tous_les_objets(e);
        // An SVG takes a third of the screen: with 1920 pixels a is 640 and the window stands at
        // 620, 30. An extent of 8000 x 4000 makes it 320 high.
        const std::int32_t a = GetSystemMetrics(SM_CXFULLSCREEN) / 3;
        const std::int64_t w = std::int64_t(e.right) - e.left;
        // Rounded as the design rounds, halves to even.
        MoveWindow(hwindow, a - 20, 30, a,
                   w > 0 ? std::int32_t(pas_round((long double)(a) * (long double)(std::int64_t(e.bottom) - e.top) / (long double)(w))) : a,
                   TRUE);
        taille = true;
      }
    } else if (a_l_extension(l, ".bmp")) {
      charger();
      image(false);
    } else if ((a_l_extension(l, ".jpg") || a_l_extension(l, ".jpeg")) && file_existe(path)) {
      charger();
      image(false);
    } else if (a_l_extension(l, ".webp") && file_existe(path)) {
      TBitmap* b = nullptr;
      // The bitmap received through b is kept on success and deleted otherwise, in case a failing
      // import has already made one; deleting null does nothing.
      if (Importer_une_bitmap_au_formay_webP(path, b, erreur_webp) && b != nullptr) my_bitmap.reset(b);
      else delete b;
      image(false);
    } else if (a_l_extension(l, ".png") && file_existe(path)) {
      charger();
      image(false);
    } else if (a_l_extension(l, ".tga") && file_existe(path)) {
      charger();
      image(false);
    } else if (a_l_extension(l, ".gif") && file_existe(path)) {
      charger();
      image(true);
    }
  } catch (...) {
    // The preview stays empty, as for a picture of no known kind; the file
    // and the reader's words are said, as for a drawing below.
    Signaler_l_echec("Lecture de « " + path + " »");
    my_bitmap.reset();
  }
  // An error told by the WebP importer ends here, with the window hidden rather than shown empty.
  if (erreur_webp) {
    ShowWindow(hwindow, SW_HIDE);
    return taille;
  }
  // Shown without being activated, so the window the user works in keeps the keyboard. The
  // invalidation then brings Paint, which does the rendering for a drawing.
  ShowWindow(hwindow, SW_SHOWNOACTIVATE);
  InvalidateRect(hwindow, nullptr, TRUE);
  SetWindowTextA(hwindow, ("Visualiser : " + ExtractFileName(path)).c_str());
  return taille;
}

void TPreview_miniature::Paint(HDC dc, PAINTSTRUCT&) {
  RECT c{};
  GetClientRect(hwindow, &c);
  if (my_bitmap != nullptr && my_bitmap->Width() > 0) {
    HDC m = CreateCompatibleDC(dc);
    HGDIOBJ avant = SelectObject(m, my_bitmap->Handle());
    stretch_bitmap(dc, m, my_bitmap->Handle(), c.right, c.bottom);
    SelectObject(m, avant);
    DeleteDC(m);
    return;
  }
  // Nothing to show yet: white with a black frame, and the drawing rendered
  // once (the later paints stretch the rendering).
  TBitmap memoire;
  memoire.SetPixelFormat(pf24bit);
  memoire.SetSize(std::max<LONG>(1, c.right), std::max<LONG>(1, c.bottom));
  HDC md = memoire.Canvas()->Handle();
  RECT tout{0, 0, memoire.Width(), memoire.Height()};
  FillRect(md, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(md, &tout, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  const std::string l = LowerCase(filename);
  occuper(kOccupeLecture);
  // The destructor pairs libre with occuper on each way out of the rest of this method, exceptions
  // included.
  struct Liberer {
    ~Liberer() { libre(); }
  } liberer;
  auto etirer = [&](HDC cible, TBitmap& b) {
    HDC m = CreateCompatibleDC(cible);
    HGDIOBJ avant = SelectObject(m, b.Handle());
    stretch_bitmap(cible, m, b.Handle(), c.right, c.bottom);
    SelectObject(m, avant);
    DeleteDC(m);
  };
  if (file_existe(filename) && (a_l_extension(l, ".jpg") || a_l_extension(l, ".jpeg"))) {
    // A JPEG not kept in my_bitmap: decoded and stretched straight over the
    // window, with a mark when it carries EXIF data and the pointer is over it.
    TBitmap b;
    // The decoded picture is local, so a JPEG that reaches this branch is decoded again at each
    // paint; one that fails gives the white framed ground.
    if (Charger_une_image(filename, b) && b.Width() > 0) {
      etirer(dc, b);
    } else {
      BitBlt(dc, 0, 0, c.right, c.bottom, md, 0, 0, SRCCOPY);
    }
    TExif exif;
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(hwindow, &p);
    if (exif.ReadJPEGFromFile(filename) && exif.ExifValid() && PtInRect(&c, p)) {
      HFONT f = Get_MakeDefaultFont(32);
      HGDIOBJ avant = SelectObject(dc, f);
      const int mode = SetBkMode(dc, TRANSPARENT);
      const char* texte = "Exif Détecté";
      // The words are written twice, in white and then in blue one pixel lower and to the right,
      // which helps them stand out on dark and light pictures.
      SetTextColor(dc, RGB(255, 255, 255));
      TextOutA(dc, 4, 4, texte, int(std::strlen(texte)));
      SetTextColor(dc, RGB(0, 0, 255));
      TextOutA(dc, 5, 5, texte, int(std::strlen(texte)));
      SetBkMode(dc, mode);
      SelectObject(dc, avant);
      DeleteObject(f);
    }
    return;
  }
  if (file_existe(filename) && (a_l_extension(l, ".bmp") || a_l_extension(l, ".png") || a_l_extension(l, ".tga") || a_l_extension(l, ".gif"))) {
    // A failed loading leaves the white picture.
    TBitmap b;
    if (Charger_une_image(filename, b) && b.Width() > 0) {
      etirer(md, b);
      BitBlt(dc, 0, 0, c.right, c.bottom, md, 0, 0, SRCCOPY);
      return;
    }
  }
  if (file_existe(filename) && (a_l_extension(l, ".svg") || Nom_d_un_dessin(l))) {
    if (acol_desplan == nullptr) {
      if (Nom_d_un_dessin(l)) Lecture_d_un_fichier_ato(filename);
      else Lecture_d_un_fichier_svg(filename);
    }
    if (acol_desplan != nullptr) {
      // The rendering has the present client size. Later paints end at the first branch and
      // stretch it, so the plan is not drawn again when the window grows.
      my_bitmap = std::make_unique<TBitmap>();
      Rendre_le_dessin(*acol_desplan, *my_bitmap, memoire.Width(), memoire.Height());
      HDC m = CreateCompatibleDC(dc);
      HGDIOBJ avant = SelectObject(m, my_bitmap->Handle());
      BitBlt(dc, 0, 0, c.right, c.bottom, m, 0, 0, SRCCOPY);
      SelectObject(m, avant);
      DeleteDC(m);
      return;
    }
  }
  // A file that cannot be shown leaves the white ground (its name is in the title).
  BitBlt(dc, 0, 0, c.right, c.bottom, md, 0, 0, SRCCOPY);
}

void TPreview_miniature::WMGETTEXT(TMessage& msg) {
  msg.Result = DefWindowProcA(hwindow, msg.Msg, msg.WParam, msg.LParam);
}

// A drag and the wheel move the window too, so the stored position follows them; Setupwindow reads
// the same two keys.
void TPreview_miniature::wmmove(TMessage& msg) {
  Twindow::wmmove(msg);
  RECT r{};
  GetWindowRect(hwindow, &r);
  RegWritePrivateProfileInt(kSection, "Version 15 window left", r.left);
  RegWritePrivateProfileInt(kSection, "Version 15 window top", r.top);
}

void TPreview_miniature::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the four low bits of the command for itself, hence the mask. Closing keeps the
  // object and its picture, ready for the next Show_this_bitmap.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    ShowWindow(hwindow, SW_HIDE);
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

void TPreview_miniature::WMLBUTTONDOWN(TMessage&) {
  // The capture keeps mouse moves coming when the pointer leaves the window; WMLBUTTONUP has to
  // give it back.
  touche_down = true;
  SetCapture(hwindow);
}

void TPreview_miniature::WMLBUTTONUP(TMessage&) {
  touche_down = false;
  ReleaseCapture();
}

void TPreview_miniature::WMMousemove(TMessage&) {
  if (touche_down) {
    POINT p{};
    GetCursorPos(&p);
    RECT c{};
    GetClientRect(hwindow, &c);
    // Centres the window on the pointer with the client size plus 16 as outer size: a client area
    // of 400 x 300 and a pointer at 500, 400 give position 300, 250 and size 416 x 316.
    MoveWindow(hwindow, p.x - c.right / 2, p.y - c.bottom / 2, c.right + 16, c.bottom + 16, TRUE);
    ShowWindow(hwindow, SW_SHOWNOACTIVATE);
    return;
  }
  if (my_bitmap == nullptr) return;
  std::string t = "Résolution " + Convertir_ce_numerique_en_string_separer_par_des_points(my_bitmap->Width(), false) +
                  " " + Convertir_ce_numerique_en_string_separer_par_des_points(my_bitmap->Height(), false);
  RECT s{};
  if (TWinbase* status = Unit_status::Objet(); status != nullptr && status->hwindow != nullptr) {
    GetClientRect(status->hwindow, &s);
    if (s.right >= 1001) t += " \"" + filename + "\"";
  }
  Unit_status::Show_string(t);
}

// Sizes are counted from the rectangle taken at the start, so the 44 steps do not add up: the last
// one gives the final change of 88 in width. Left moves by as much as the width changes, hence the
// right edge stays put. With a client area of 400 x 300 the height ends 88 x 300 / 400 = 66 larger
// or smaller. UpdateWindow makes the steps visible as a glide.
void TPreview_miniature::WMMOUSEWHEEL(TMessage& msg) {
  RECT r{}, c{};
  GetWindowRect(hwindow, &r);
  GetClientRect(hwindow, &c);
  const bool eloigne = std::int16_t(HIWORD(msg.WParam)) > 0;
  for (int i = 2; i <= 88; i += 2) {
    const int b = c.right == 0 ? 88 : i * c.bottom / c.right;
    if (eloigne)
      MoveWindow(hwindow, r.left - i, r.top, (r.right - r.left) + i, (r.bottom - r.top) + b, TRUE);
    else
      MoveWindow(hwindow, r.left + i, r.top, (r.right - r.left) - i, (r.bottom - r.top) - b, TRUE);
    UpdateWindow(hwindow);
  }
}

void TPreview_miniature::Menu_de_l_image() {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 100, "Copier");
  wutil::Appendmenu(m, MF_STRING, 101, "Ouvrir...");
  wutil::Appendmenu(m, MF_STRING, 102, "Insérer l'image");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 110, "Fermer");
  HBITMAP fermer = LoadBitmapA(nullptr, MAKEINTRESOURCEA(10065));
  wutil::SetMenuItemBitmaps(m, 110, MF_BYCOMMAND, fermer, fermer);
  const std::vector<TEntree_de_bureau> entrees = Entrees_de_bureau();
  if (Gimp_exe_is_available()) wutil::Appendmenu(m, MF_STRING, 526, "Ouvrir vers Gimp...");
  else if (Gimp_is_available() || editeur_du_bureau(entrees, "gimp") != nullptr)
    wutil::Appendmenu(m, MF_STRING, 522, "Ouvrir vers Gimp...");
  if (Krita_is_available() || editeur_du_bureau(entrees, "krita") != nullptr)
    wutil::Appendmenu(m, MF_STRING, 523, "Ouvrir vers Krita...");
  if (Paint_shop_pro_5_is_available()) wutil::Appendmenu(m, MF_STRING, 525, "Ouvrir vers Paint show Pro 5...");
  const std::string l = LowerCase(filename);
  if (a_l_extension(l, ".jpg") || a_l_extension(l, ".jpeg")) {
    TExif exif;
    if (exif.ReadJPEGFromFile(filename) && exif.ExifValid()) {
      std::vector<std::string> lignes;
      exif.ListeToString(lignes);
      HMENU sous = CreatePopupMenu();
      for (const std::string& ligne : lignes) wutil::Appendmenu(sous, MF_STRING, kLigneExif, ligne.c_str());
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_POPUP, UINT_PTR(sous), "Informations Exif");
    }
  }
  POINT p{};
  GetCursorPos(&p);
  // Without TPM_RETURNCMD the choice reaches WMCOMMAND as a message. The menu does not own the
  // picture of its row, so that is deleted separately, after the menu that shows it.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);  // the enlarged copies of the 4k preference go with their items
  if (fermer != nullptr) DeleteObject(fermer);
}

void TPreview_miniature::Creer_le_menu_d_information_ato() {
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 101, "Ouvrir");
  wutil::Appendmenu(m, MF_STRING, 102, ("Insérer l'image \"" + filename + "\"").c_str());
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, kTailleDuFichier, texte_de_la_taille(filename).c_str());
  const std::vector<TEntree_de_bureau> entrees = Entrees_de_bureau();
  if (Gimp_is_available() || editeur_du_bureau(entrees, "gimp") != nullptr)
    wutil::Appendmenu(m, MF_STRING, 522, "Ouvrir avec Gimp en Haute Résolution...");
  if (Krita_is_available() || editeur_du_bureau(entrees, "krita") != nullptr)
    wutil::Appendmenu(m, MF_STRING, 523, "Montrer dans Krita à 200 %...");
  if (Paint_shop_pro_5_is_available()) wutil::Appendmenu(m, MF_STRING, 525, "Ouvrir avec Psp 5 à 200 %...");
  POINT p{};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TPreview_miniature::Creer_le_menu_d_information_svg() {
  if (!file_existe(filename)) return;
  try {
    HMENU m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, 102, ("Insérer l'image Svg \"" + filename + "\"").c_str());
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    HMENU sous = CreatePopupMenu();
    std::ifstream f(platform::to_linux_path(filename));
    // The submenu lists the head of the file up to the first line containing exactly "<g>"; a "<g
    // id=" does not stop it, and a file without it is listed to its end. Characters 32 to 127 are
    // kept, less the two slashes, so "</a>" appears as "<a>".
    for (std::string ligne; std::getline(f, ligne) && !contient(ligne, "<g>");) {
      std::string propre;
      for (char ch : ligne) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (u >= 32 && u <= 127 && ch != '/' && ch != '\\') propre += ch;
      }
      wutil::Appendmenu(sous, MF_STRING, kTailleDuFichier, propre.c_str());
    }
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, kTailleDuFichier, texte_de_la_taille(filename).c_str());
    std::string inkscape;
    HKEY h = nullptr;
    // The registered command here decides whether the Inkscape row appears; WMCOMMAND reads it
    // again when the row is chosen. The buffer has one byte more than the 1024 offered, so the
    // text stays terminated by a zero.
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, "inkscape.svg\\shell\\Open\\command", 0, KEY_READ, &h) == ERROR_SUCCESS) {
      char v[1025] = {};
      DWORD t = 1024, type = 0;
      if (RegQueryValueExA(h, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(v), &t) == ERROR_SUCCESS) inkscape = v;
      RegCloseKey(h);
    }
    HBITMAP encre = nullptr;
    if (!inkscape.empty() || editeur_du_bureau(Entrees_de_bureau(), "inkscape") != nullptr) {
      wutil::Appendmenu(m, MF_STRING, 103, "Lancer InkScape...");
      encre = LoadBitmapA(nullptr, MAKEINTRESOURCEA(10056));
      wutil::SetMenuItemBitmaps(m, 103, MF_BYCOMMAND, encre, encre);
    }
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(sous), "Informations Svg");
    POINT p{};
    GetCursorPos(&p);
    TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
    DestroyMenu(m);
    if (encre != nullptr) DeleteObject(encre);
  } catch (...) {
    Signaler_l_echec("Le menu n'a pas pu être montré");
  }
}

void TPreview_miniature::WMRButtonDown(TMessage&) {
  // my_bitmap is tested first: an SVG or a drawing gets its own menu until a rendering exists,
  // then the picture menu.
  if (my_bitmap != nullptr) {
    Menu_de_l_image();
    return;
  }
  const std::string l = LowerCase(filename);
  if (a_l_extension(l, ".svg")) Creer_le_menu_d_information_svg();
  else if (Nom_d_un_dessin(l)) Creer_le_menu_d_information_ato();
}

void TPreview_miniature::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam);
  // True when the thumbnail hangs from the drawing window. Open and insert then go through that
  // window's services; another parent receives a command number instead, 700 or 300.
  const bool du_dessin = parent != nullptr && Disque_window_services() != nullptr &&
                         parent == Disque_window_services()->Objet_fenetre();
  const std::string::size_type point = filename.rfind('.');
  const std::string extension = point == std::string::npos ? std::string() : filename.substr(point);
  switch (id) {
    case 100:
      if (my_bitmap != nullptr && OpenClipboard(hwindow)) {
        EmptyClipboard();
        TBitmap copie;
        // The clipboard takes ownership of the handle it accepts, so it gets a copy and not the
        // picture on view. ReleaseHandle then stops copie from deleting it; after a refusal copie
        // still owns the handle and frees it.
        copie.Assign(my_bitmap.get());
        if (SetClipboardData(CF_BITMAP, copie.Handle()) != nullptr) copie.ReleaseHandle();
        CloseClipboard();
      }
      break;
    case 101:
      if (du_dessin)
        Ouvrir_avec_de_multiple_programme(Disque_window_services()->Poignee(), extension, filename,
                                          my_bitmap ? my_bitmap->Width() : 0, my_bitmap ? my_bitmap->Height() : 0);
      else if (parent != nullptr && parent->hwindow != nullptr)
        SendMessageA(parent->hwindow, WM_COMMAND, 700, 0);
      break;
    case 102:
      if (du_dessin)
        Disque_window_services()->Lecture_d_un_fichier_image_open_image_file(filename, false, TAjouter_ce_fichier_aux_xfiles);
      else if (parent != nullptr && parent->hwindow != nullptr)
        SendMessageA(parent->hwindow, WM_COMMAND, 300, 0);
      break;
    case 103: {
      const std::vector<TEntree_de_bureau> entrees = Entrees_de_bureau();
      // The desktop's entry comes first and the registered command serves when there is none. A
      // failed start of the entry does not fall back to the registry.
      if (const TEntree_de_bureau* e = editeur_du_bureau(entrees, "inkscape")) {
        if (HANDLE h = platform::start_desktop_exec(e->exec, {filename}, e->nom, e->icone, e->fichier)) CloseHandle(h);
        break;
      }
      HKEY h = nullptr;
      if (RegOpenKeyExA(HKEY_CLASSES_ROOT, "inkscape.svg\\shell\\Open\\command", 0, KEY_READ, &h) != ERROR_SUCCESS) break;
      char v[1025] = {};
      DWORD t = 1024, type = 0;
      const bool lu = RegQueryValueExA(h, nullptr, nullptr, &type, reinterpret_cast<LPBYTE>(v), &t) == ERROR_SUCCESS;
      RegCloseKey(h);
      if (!lu) break;
      std::string commande = v;
      // The placeholder is cut off and the rest split into words: "C:\ink.exe" "%1" leaves one
      // word, the program. The file follows as an argument of its own, so a path with spaces stays
      // whole.
      const std::string::size_type p = commande.find(" \"%1\"");
      if (p != std::string::npos) commande.resize(p);
      const std::vector<std::string> mots = platform::split_command_line(commande);
      if (mots.empty()) break;
      std::vector<std::string> arguments(mots.begin() + 1, mots.end());
      arguments.push_back(filename);
      if (HANDLE pr = platform::start_program(nullptr, mots[0].c_str(), arguments)) CloseHandle(pr);
      break;
    }
    case 110:
      SendMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    // The outside editors: the shown picture (a drawing's rendering once
    // painted) handed over through the one owner of those launches.
    case 522: case 523: case 524: case 525: case 526: {
      const double zoom = id == 524 ? 320 : id == 525 || id == 526 ? 166 : 200;
      // 522 and 526 lead to the same editor and differ in the zoom, 200 against 166.
      const TMontrer editeur = id == 523 ? TM_Krita : id == 524 ? TM_PSP_XE4 : id == 525 ? TM_PSP_5 : TM_GIMP_exe_2_10;
      try {
        Montrer_in_Gimp_in_hires(hwindow, filename, zoom, editeur);
      } catch (...) {
        Signaler_l_echec("L'ouverture de " + filename + " dans l'éditeur a échoué");
      }
      break;
    }
    default:
      break;
  }
}
