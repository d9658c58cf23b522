// Picture buttons and the small corner buttons of the control centre, and the
// program's pictures they show (painted here: the pictures are ours).
#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/uregedit.h"      // RegWritePrivateProfileString
#include "foundation/wutil_draw.h"    // showbitmapposit, put_and_rozo
#include "foundation/wutil_files.h"   // get_start_repertoire, file_existe
#include "foundation/wutil_fonts.h"   // Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"  // Soft_circle
#include "framework/help_pages.h"     // Aide_context
#include "framework/status_line.h"
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "panels/panneaux_images.h"  // Peindre_une_image
#include "pictures/drawsym.h"         // rozo_radio_on, rozo_radioff, rozo_help_twip, rozo_cycle_noir_ou_blanc, rozo_phong_circle
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/resources.h"   // LoadBitmapA, register_bitmap_painter
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

namespace {

// Null while the drawing window's services do not exist yet or any more, so every caller tests the
// handle before using it.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }

// The command is queued with PostMessageA rather than run on the spot, so a button's clic has
// returned before the drawing window acts on it. With no drawing window the command is dropped
// without a message.
void poster_au_dessin(std::int32_t commande) {
  if (HWND d = fenetre_du_dessin()) PostMessageA(d, WM_COMMAND, WPARAM(commande), 0);
}

void court(const std::string& t) { Unit_status::Show_a_message_court(t, kStatusBleu, 0); }

// ---- the pictures -------------------------------------------------------------------
// Each is a framed square in its colour with a short sign in the middle.
struct Image_du_centre {
  // `id` is the number that LoadBitmapA is asked for, `cote` the side of the square in pixels.
  // peindre_image derives the pen width and the text size from `cote` alone.
  std::int32_t id, cote;
  COLORREF couleur;
  const char* signe;
};
// One painter is registered for each row, under "#" and its id. kSymboles registers its rows under
// the same kind of name, so an id must be unique across both tables.
constexpr Image_du_centre kImages[] = {
    {101, 40, RGB(0, 128, 255), "#"},     // grid
    {102, 40, RGB(0, 128, 0), "S"},       // save
    {104, 40, RGB(200, 140, 0), "O"},     // open
    {105, 40, RGB(0, 160, 0), "OK"},      // validate
    {106, 40, RGB(200, 0, 0), "X"},       // cancel
    {107, 40, RGB(64, 64, 64), "P"},      // print
    {108, 40, RGB(128, 0, 128), "D"},     // dictionary, paste
    {109, 40, RGB(0, 0, 160), "ATO"},     // native format
    {110, 40, RGB(160, 80, 0), "JPG"},    // JPEG format
    {112, 40, RGB(0, 96, 96), "CAO"},     // full screen
    {114, 40, RGB(200, 0, 120), "A"},     // animation
    {119, 40, RGB(0, 0, 200), "XY"},      // coordinates
    {130, 40, RGB(0, 120, 200), "I"},     // picture
    {153, 40, RGB(120, 60, 0), "F"},      // file open
    {154, 40, RGB(0, 100, 0), "Sat"},     // overview
    {10057, 40, RGB(255, 0, 0), "|-|"},   // dimension
    {9334, 16, RGB(0, 128, 0), "J"},      // day book open
    {9716, 16, RGB(0, 0, 200), "J"},      // day book
    {9610, 16, RGB(128, 0, 0), "F"},      // page size
    {9706, 16, RGB(0, 96, 160), "C"},     // layers
    {10061, 16, RGB(255, 0, 0), "x"},     // stop the animation
    // the pictures of the command tiles the pop-up bar shows
    {10069, 20, RGB(200, 0, 0), "PDF"},   // PDF tile
    {10070, 20, RGB(255, 96, 96), "PDF"}, // PDF tile, dark interface
    {10068, 16, RGB(0, 140, 0), "W"},     // WebP menu item
    {9318, 16, RGB(0, 96, 160), "B"},     // the finder's Bmp filter
    {10093, 16, RGB(128, 128, 128), "R"}, // the finder's drawings-only filter, off
    {10094, 16, RGB(0, 0, 200), "R"},     // the same, on
    {10056, 16, RGB(0, 0, 0), "Ink"},     // the preview's "Lancer InkScape..."
    {9787, 16, RGB(0, 0, 160), ""},       // option off
    {9788, 16, RGB(0, 0, 160), "x"},      // option on
    {9789, 16, RGB(0, 128, 0), "v"},      // gradient option on
    {9719, 16, RGB(150, 90, 30), "T"},    // a texture is chosen
    {9785, 16, RGB(128, 128, 128), "T"},  // no texture chosen
};

// The lambda borrows `im` by reference, so it has to run before this function returns.
HBITMAP peindre_image(const Image_du_centre& im) {
  return Peindre_une_image(im.cote, im.cote, [&im](HDC m) {
    RECT tout{0, 0, im.cote, im.cote};
    // The 40-pixel pictures get a 2-pixel frame, the 16 and 20-pixel ones a 1-pixel frame.
    HPEN p = CreatePen(PS_SOLID, im.cote > 20 ? 2 : 1, im.couleur);
    HGDIOBJ ancien_stylo = SelectObject(m, p);
    // With the hollow brush RoundRect draws only the outline and leaves the background as it finds
    // it.
    HGDIOBJ ancienne_brosse = SelectObject(m, GetStockObject(NULL_BRUSH));
    RoundRect(m, 1, 1, im.cote - 1, im.cote - 1, 6, 6);
    // Size 16 for side 40, 9 for side 20 and 12 for side 16. Both 20-pixel rows hold the three
    // letters "PDF", which take the smallest size.
    HFONT f = Get_MakeDefaultCalibri(im.cote > 20 ? 16 : im.cote == 20 ? 9 : 12, true);
    HGDIOBJ ancienne_police = SelectObject(m, f);
    SetBkMode(m, TRANSPARENT);
    SetTextColor(m, im.couleur);
    text_center_in_rect(m, tout, im.signe);
    // Each object is taken out of the DC before it is deleted, because GDI does not delete a pen
    // or a font properly while it is still selected.
    SelectObject(m, ancienne_police);
    DeleteObject(f);
    SelectObject(m, ancienne_brosse);
    SelectObject(m, ancien_stylo);
    DeleteObject(p);
  });
}

// ---- the dimension panel's end-symbol pictures
// Each is as large as its button (80, 36 or 20 by 20 pixels, the preview
// 238 by 20) and shows what its command gives the selected paths' ends.

constexpr COLORREF kTrait = RGB(0, 0, 128);

// `fleche` sets the arrowheads inside the extension lines with their tips touching them,
// `fleche_rentrante` sets them outside pointing in, and `barre` crosses each end with a slash.
enum class Bout { fleche, fleche_rentrante, barre };

// A dimension line from x1 to x2 at height y (bent up by `courbe` pixels in
// its middle when not 0) with its two ends.
void ligne_de_cote(HDC m, std::int32_t x1, std::int32_t x2, std::int32_t y, std::int32_t courbe, Bout bout) {
  // 17 points make 16 segments. A straight line goes through the same loop, with every y equal.
  POINT p[17];
  for (int i = 0; i <= 16; ++i) {
    const double t = i / 16.0;
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so the line rises by exactly `courbe`
    // pixels there. For x 9 to 70, y 14 and courbe 6, the point at t = 0.5 is (40, 8). The rise is
    // subtracted because y grows downwards.
    p[i] = POINT{x1 + std::int32_t(std::lround((x2 - x1) * t)),
                 y - std::int32_t(std::lround(courbe * 4 * t * (1 - t)))};
  }
  Polyline(m, p, 17);
  const std::int32_t h = 4, l = 6;
  auto pointe = [&](std::int32_t x, std::int32_t sens) {  // sens: +1 points right, -1 left
    // The tip lies on x and the base 6 pixels behind it. For x 9, y 14 and sens -1 the corners are
    // (9, 14), (15, 10) and (15, 18). Polygon fills them with the brush the caller has selected,
    // so that brush must already have the ink's colour.
    const POINT t[3] = {{x, y}, {x - sens * l, y - h}, {x - sens * l, y + h}};
    Polygon(m, t, 3);
  };
  auto trait = [&](std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb) {
    MoveToEx(m, xa, ya, nullptr);
    LineTo(m, xb, yb);
  };
  switch (bout) {
    case Bout::fleche:
      pointe(x1, -1);
      pointe(x2, +1);
      break;
    case Bout::fleche_rentrante:  // outside the ends, pointing in
      // The tails need 9 free pixels beyond each end. Picture 11013 has its ends at 16 and 63 in a
      // width of 80, so they run from 7 to 72 and stay inside the frame.
      trait(x1 - 9, y, x1, y);
      trait(x2, y, x2 + 9, y);
      pointe(x1, +1);
      pointe(x2, -1);
      break;
    case Bout::barre:
      // LineTo leaves out its end point, so the slash covers y + 5 to y - 5 and is centred on the
      // end of the line.
      trait(x1 - 4, y + 5, x1 + 5, y - 6);
      trait(x2 - 4, y + 5, x2 + 5, y - 6);
      break;
  }
  trait(x1, y - 7, x1, y + 7);  // the extension lines
  trait(x2, y - 7, x2, y + 7);
}

// The electrical earth: a stem from the dimension line (at y 4, towards
// `cote`: -1 left, +1 right) down to three bars.
void terre(HDC m, std::int32_t cote) {
  auto trait = [&](std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb) {
    MoveToEx(m, xa, ya, nullptr);
    LineTo(m, xb, yb);
  };
  // Both variants meet the stem at x 10: the left one covers x 1 to 10, the right one x 10 to 18,
  // the end point of LineTo not being drawn.
  trait(cote < 0 ? 1 : 10, 4, cote < 0 ? 11 : 19, 4);
  trait(10, 4, 10, 10);
  // The bars cover x 3 to 17, 6 to 14 and 8 to 12, all centred on the stem at x 10. The
  // odd-looking right-hand ends allow for the pixel that LineTo leaves out.
  trait(3, 10, 18, 10);
  trait(6, 13, 15, 13);
  trait(8, 16, 13, 16);
}

// No height is stored because all these pictures are 20 pixels high. The id is both the picture's
// number and the case that dessiner_symbole chooses.
struct Symbole_de_cotation {
  std::int32_t id, largeur;
};
// A row whose id has no case of its own in dessiner_symbole is drawn by its default branch, as a
// preview with "25 mm". That branch is laid out from the width.
constexpr Symbole_de_cotation kSymboles[] = {{11012, 80}, {11013, 80}, {11014, 80}, {11015, 20}, {11016, 20},
                                             {11017, 20}, {11018, 36}, {11019, 36}, {11020, 238}, {11021, 20},
                                             {11024, 238}};

// Paints the background and the frame first, then the symbol with a pen and a brush of the same
// ink, and hands the DC back with the objects it had.
void dessiner_symbole(HDC m, const Symbole_de_cotation& sym) {
  const std::int32_t w = sym.largeur, h = 20;
  const bool couleurs = sym.id == 11024;  // the preview with the colours forced
  RECT tout{0, 0, w, h};
  HBRUSH fond = CreateSolidBrush(couleurs ? RGB(255, 255, 0) : RGB(255, 255, 255));
  FillRect(m, &tout, fond);
  DeleteObject(fond);
  HBRUSH cadre = CreateSolidBrush(RGB(160, 160, 160));
  FrameRect(m, &tout, cadre);
  DeleteObject(cadre);
  const COLORREF encre = sym.id == 11021 ? RGB(220, 0, 0) : couleurs ? RGB(255, 0, 0) : kTrait;
  HPEN p = CreatePen(PS_SOLID, 1, encre);
  // The arrowheads are polygons, so they need this solid brush to come out filled; the lines use
  // only the pen.
  HBRUSH plein = CreateSolidBrush(encre);
  HGDIOBJ ancien_stylo = SelectObject(m, p);
  HGDIOBJ ancienne_brosse = SelectObject(m, plein);
  switch (sym.id) {
    case 11012: ligne_de_cote(m, 9, 70, 14, 6, Bout::fleche); break;             // curved arrows
    case 11013: ligne_de_cote(m, 16, 63, 14, 6, Bout::fleche_rentrante); break;  // inverted
    case 11014: ligne_de_cote(m, 10, 69, 11, 0, Bout::barre); break;             // barred
    case 11015: terre(m, -1); break;                                             // earth at the end
    case 11016: terre(m, +1); break;                                             // earth at the start
    case 11017: ligne_de_cote(m, 3, 16, 10, 0, Bout::fleche); break;             // straight arrows
    case 11018:
    case 11019: {  // the symbols smaller or larger
      const bool plus = sym.id == 11019;
      // The larger symbol spans x 14 to 33 and the smaller one 16 to 31. Both leave the left side
      // free for the sign.
      ligne_de_cote(m, plus ? 14 : 16, plus ? 33 : 31, 10, 0, Bout::fleche);
      // The minus covers x 2 to 8 at y 10. For the larger symbol an upright at x 5, from y 7 to
      // 13, turns it into a plus with equal arms.
      MoveToEx(m, 2, 10, nullptr);
      LineTo(m, 9, 10);
      if (plus) {
        MoveToEx(m, 5, 7, nullptr);
        LineTo(m, 5, 14);
      }
      break;
    }
    case 11021: {  // no symbols: a cross
      HPEN large = CreatePen(PS_SOLID, 2, encre);
      SelectObject(m, large);
      MoveToEx(m, 4, 4, nullptr);
      LineTo(m, 16, 16);
      MoveToEx(m, 16, 4, nullptr);
      LineTo(m, 4, 16);
      // The thin pen goes back in before the thick one is deleted, and the common ending below can
      // then restore the DC's first pen.
      SelectObject(m, p);
      DeleteObject(large);
      break;
    }
    default: {  // 11020, 11024: the preview of a dimension and its measure
      ligne_de_cote(m, 10, w - 11, 10, 0, Bout::fleche);
      HFONT f = Get_MakeDefaultCalibri(14, true);
      HGDIOBJ ancienne_police = SelectObject(m, f);
      SIZE t{0, 0};
      const std::string mesure = "25 mm";
      GetTextExtentPoint32A(m, mesure.c_str(), int(mesure.size()), &t);
      // This box in the background colour cuts the dimension line behind the measure, with 3
      // pixels to spare on each side. A text 40 pixels wide in the 238-pixel picture gives x 96 to
      // 142. Rows 0 and 19 are left out so that the frame stays whole.
      RECT blanc{(w - t.cx) / 2 - 3, 1, (w + t.cx) / 2 + 3, h - 1};
      HBRUSH b_fond = CreateSolidBrush(couleurs ? RGB(255, 255, 0) : RGB(255, 255, 255));
      FillRect(m, &blanc, b_fond);
      DeleteObject(b_fond);
      SetBkMode(m, TRANSPARENT);
      SetTextColor(m, couleurs ? RGB(0, 0, 255) : kTrait);
      // Centred in the whole picture and not in the box; both have the same middle, so the text
      // lands on the cleared part.
      text_center_in_rect(m, tout, mesure);
      SelectObject(m, ancienne_police);
      DeleteObject(f);
      break;
    }
  }
  SelectObject(m, ancienne_brosse);
  SelectObject(m, ancien_stylo);
  DeleteObject(plein);
  DeleteObject(p);
}

HBITMAP peindre_symbole(const Symbole_de_cotation& sym) {
  return Peindre_une_image(sym.largeur, 20, [&sym](HDC m) { dessiner_symbole(m, sym); });
}

// The loaded bitmap belongs to this call and is deleted after drawing, so a bitmap that others
// keep must not be drawn through here. If the picture cannot be loaded, nothing is drawn.
void copier_image(HDC dc, std::int32_t id, std::int32_t x, std::int32_t y) {
  HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(id));
  if (b == nullptr) return;
  showbitmapposit(dc, b, x, y);
  DeleteObject(b);
}

// Only the top left corner places the sign; the right and bottom of the rectangle have no effect
// on it.
void aide_des_petits_boutons(HDC dc, const TRect& r) { rozo_help_twip(dc, r.left, r.top, false); }

}  // namespace

// Later calls do nothing, so the function may be called from several places without registering
// the painters twice.
void Enregistrer_les_images_du_centre_de_controle() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  // The closure holds a copy of its row and needs nothing from this loop when it runs. Row 101 is
  // registered as "#101".
  for (const Image_du_centre& im : kImages)
    platform::register_bitmap_painter("#" + std::to_string(im.id), [im] { return peindre_image(im); });
  for (const Symbole_de_cotation& sym : kSymboles)
    platform::register_bitmap_painter("#" + std::to_string(sym.id), [sym] { return peindre_symbole(sym); });
}

// ---- TBitmapControle and its family --------------------------------------------------

TBitmapControle::TBitmapControle(std::int32_t x, std::int32_t y, std::int32_t image, std::int32_t commande,
                                 const std::string& aide, std::int32_t droite)
    : TRectControle(x, y, x + 40, y + 40, "", "", 0), son_id(image), sa_cmd(commande), son_droit(droite),
      son_message(aide) {}

void TBitmapControle::paint(HDC dc, const TRect&) {
  if (visible) copier_image(dc, son_id, son_Rectangle.left, son_Rectangle.top);
}

// The result says whether the point was on the button, not whether a command went out: a right
// click with son_droit 0 posts nothing and still returns true.
bool TBitmapControle::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  if (!droit)
    poster_au_dessin(sa_cmd);
  else if (son_droit != 0)
    poster_au_dessin(son_droit);
  return true;
}

// An empty help text leaves the status line as it is, while the hit is still reported.
bool TBitmapControle::situer(TPoint p) {
  const bool d = dedans(p);
  if (d && !son_message.empty()) Unit_status::Show_string(son_message);
  return d;
}

TCotationControle::TCotationControle(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur,
                                     std::int32_t image, std::int32_t commande, const std::string& aide,
                                     std::int32_t droite)
    : TBitmapControle(x, y, image, commande, aide, droite) {
  // The base constructor assumes a 40 by 40 button, so the real size is set afterwards.
  son_Rectangle = TRect{x, y, x + largeur, y + hauteur};
}

// For picture 11020 the window's Bitmap_cotation takes precedence. Without a window or such a
// bitmap, the registered 11020 is loaded like the other pictures.
void TCotationControle::paint(HDC dc, const TRect&) {
  if (!visible) return;
  // The window's own dimension picture is kept, not deleted after the paint.
  if (son_id == 11020 && WindowControle != nullptr && WindowControle->Bitmap_cotation != nullptr)
    showbitmapposit(dc, WindowControle->Bitmap_cotation, son_Rectangle.left, son_Rectangle.top);
  else
    copier_image(dc, son_id, son_Rectangle.left, son_Rectangle.top);
}

// The command goes to the control centre and not to the drawing window as in the base class. Both
// mouse buttons send sa_cmd with 0.
bool TCotationControle::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  if (WindowControle != nullptr) WindowControle->Send_Commande(WPARAM(sa_cmd), 0);
  return true;
}

bool TCotationControle::situer(TPoint p) {
  const bool d = dedans(p);
  if (d && !son_message.empty()) Unit_status::Show_a_message(son_message.c_str(), 500, COLORREF(-1), 0);
  return d;
}

// The second argument tells the receiver which button was used: 0 left, 1 right. With sa_cmd 300
// and no right-hand command a right click sends (300, 1); with son_droit 301 it sends (301, 1).
bool TReveiveControle::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  if (WindowControle == nullptr) return true;
  if (droit)
    WindowControle->Send_Commande(WPARAM(son_droit != 0 ? son_droit : sa_cmd), 1);
  else
    WindowControle->Send_Commande(WPARAM(sa_cmd), 0);
  return true;
}

bool TReveiveControle_dico::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Afficher le dictionnaire");
  return d;
}

// Here the button is passed on as 0 or 1 with the same command. Nothing is posted unless both the
// drawing window and the control centre exist, but the click still counts as handled.
bool TFileFTPSend::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  if (fenetre_du_dessin() != nullptr && WindowControle != nullptr)
    WindowControle->Post_Commande(WPARAM(sa_cmd), droit ? 1 : 0);
  return true;
}

// Unlike TFileFTPSend, this one does not ask for a drawing window.
bool TCoordinate::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  if (WindowControle != nullptr) WindowControle->Post_Commande(WPARAM(sa_cmd), droit ? 1 : 0);
  return true;
}

// Image number 0 is only a filler, since paint draws a file instead. The given rectangle replaces
// the 40 by 40 one set by the base.
TBMPControle::TBMPControle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                           std::int32_t commande, std::int32_t commande_droite)
    : TReveiveControle(gauche, haut, 0, commande, "", commande_droite) {
  son_Rectangle = TRect{gauche, haut, droite, bas};
  visible = false;
}

// The file is read again at each paint, so a replaced panel.bmp shows the next time the panel is
// drawn. A missing file is not an error: the panel just has no picture.
void TBMPControle::paint(HDC dc, const TRect&) {
  const std::string chemin = get_start_repertoire() + "bin\\panel.bmp";
  if (!file_existe(chemin)) return;
  TBitmap image;
  try {
    image.LoadFromFile(chemin);
  } catch (const std::exception&) {
    return;  // not a picture: nothing to show
  }
  HDC m = CreateCompatibleDC(dc);
  HGDIOBJ ancien = SelectObject(m, image.Handle());
  BitBlt(dc, son_Rectangle.left, son_Rectangle.top, std::min<int>(image.Width(), son_Rectangle.right),
         std::min<int>(image.Height(), son_Rectangle.bottom), m, 0, 0, SRCCOPY);
  // The bitmap leaves the memory DC before that DC is deleted, so it is no longer selected
  // anywhere when `image` is destroyed.
  SelectObject(m, ancien);
  DeleteDC(m);
}

void Tdraw_button::paint(HDC dc, const TRect&) { rozo_cycle_noir_ou_blanc(dc, son_Rectangle.left, son_Rectangle.top); }

void TImage_button::paint(HDC dc, const TRect&) { rozo_phong_circle(dc, son_Rectangle.left, son_Rectangle.top); }

bool TImage_button::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Regarder une image");
  return d;
}

// ---- small buttons --------------------------------------------------------------------

TCloseControle::TCloseControle(std::int32_t x, std::int32_t y) : TRectControle(x, y, x + 16, y + 16, "", "", 0) {}

// While enable_timer_ping_pong is set the button shows picture 10061 instead of the close sign.
// clic makes the same test, and the two must change together or the button would do something
// other than what it shows.
void TCloseControle::paint(HDC dc, const TRect&) {
  if (Disque_window_services() != nullptr && Disque_window_services()->enable_timer_ping_pong) {
    HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(10061));
    if (b != nullptr) {
      put_and_rozo(dc, b, son_Rectangle.left, son_Rectangle.top, false, kPasDeCouleurTransparente);
      DeleteObject(b);
    }
  } else {
    rozo_radio_on(dc, son_Rectangle.left, son_Rectangle.top, false, false);
  }
}

bool TCloseControle::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  // 10144 goes with the picture of the running animation, 9301 with the close sign.
  poster_au_dessin(Disque_window_services() != nullptr && Disque_window_services()->enable_timer_ping_pong ? 10144 : 9301);
  return true;
}

bool TCloseControle::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Fermer cette fenêtre");
  return d;
}

void TColorControle::paint(HDC dc, const TRect&) { rozo_radioff(dc, son_Rectangle.left, son_Rectangle.top, false); }

// The three flags are set before Redraw so that the new display is built from them. Without a
// control centre the timer and the stored setting are still dealt with.
bool TColorControle::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  TWindowControle* w = WindowControle;
  if (w != nullptr) {
    w->Show_les_controle = true;
    w->bool_forcer_l_affichage_des_couleurs = false;
    w->afficher_les_cotations = false;
    w->Redraw(-1);
  }
  if (Disque_window_services() != nullptr) Disque_window_services()->Set_Timer(7, 2000);
  // "Non" is the counterpart of the "Oui" that TRainbowControle::clic writes under the same key.
  RegWritePrivateProfileString("Zizire N°15", "rainbow", "Non");
  return true;
}

bool TColorControle::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Afficher la palette");
  return d;
}

TRainbowControle::TRainbowControle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

// The centre is the middle of the rectangle in whole pixels: left 10 and right 31 give 20.
void TRainbowControle::paint(HDC dc, const TRect&) {
  Soft_circle(dc, (son_Rectangle.left + son_Rectangle.right) / 2, (son_Rectangle.top + son_Rectangle.bottom) / 2, 5);
}

// A left click switches Show_les_controle over. A right click switches it twice, so it ends as it
// began, and only the forced colours and the emptied list remain as effects.
bool TRainbowControle::clic(TPoint p, bool droit) {
  if (!dedans(p)) return false;
  TWindowControle* w = WindowControle;
  if (w == nullptr) return true;
  w->Show_les_controle = !w->Show_les_controle;
  w->bool_forcer_l_affichage_des_couleurs = true;
  RegWritePrivateProfileString("Zizire N°15", "rainbow", "Oui");
  if (droit) w->Show_les_controle = !w->Show_les_controle;
  // This tests the final value, after the possible second switch. When the controls end up hidden,
  // the save and coordinate screens are turned off as well.
  if (w->Show_les_controle) {
    w->Actualiser();
  } else {
    w->bool_afficher_l_ecran_de_sauvegarde = false;
    w->bool_afficher_l_ecran_des_coordonner = false;
  }
  // The palette alone: the list goes, this widget with it, so nothing of
  // this object is touched afterwards.
  w->afficher_les_cotations = false;
  w->liste_rectangle->FreeAll();
  w->Redraw(-1);
  return true;
}

bool TRainbowControle::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Afficher la palette");
  return d;
}

TEchap::TEchap(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

// The rectangle is cut to the measured size of the word, so after the first paint only the text
// itself reacts to the mouse. The top left corner does not move; until that paint the
// constructor's rectangle applies.
void TEchap::paint(HDC dc, const TRect&) {
  HFONT f = Get_MakeDefaultCalibri(20, false);
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const COLORREF avant = SetTextColor(dc, survole ? RGB(249, 117, 96) : RGB(255, 255, 255));
  static const std::string kSortir = "Sortir";
  TextOutA(dc, son_Rectangle.left, son_Rectangle.top, kSortir.c_str(), int(kSortir.size()));
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, kSortir.c_str(), int(kSortir.size()), &s);
  son_Rectangle.right = son_Rectangle.left + s.cx;
  son_Rectangle.bottom = son_Rectangle.top + s.cy;
  SetTextColor(dc, avant);
  SelectObject(dc, ancienne);
  DeleteObject(f);
}

// Sends character 27, the Escape key, to the control centre, so a click is treated like the typed
// key.
bool TEchap::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  if (WindowControle != nullptr) WindowControle->Send_Message(WM_CHAR, 27, 0);
  return true;
}

// `survole` is kept for paint, which picks the colour of the word from it.
bool TEchap::situer(TPoint p) {
  survole = dedans(p);
  if (survole) court("Vous pouvez aussi appuyer sur la touche Echap");
  return survole;
}

void THelp::paint(HDC dc, const TRect&) { aide_des_petits_boutons(dc, son_Rectangle); }

// This help topic is fixed, whereas THelpButtonControle asks sujet_d_aide() for its topic at each
// click.
bool THelp::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  Aide_context(1187);
  return true;
}

bool THelp::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Afficher l'aide du ruban");
  return d;
}

THelpButtonControle::THelpButtonControle(std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                                         std::int32_t bas)
    : TRectControle(gauche, haut, droite, bas, "", "", 0) {}

void THelpButtonControle::paint(HDC dc, const TRect&) { aide_des_petits_boutons(dc, son_Rectangle); }

bool THelpButtonControle::clic(TPoint p, bool) {
  if (!dedans(p)) return false;
  Aide_context(sujet_d_aide());
  return true;
}

bool THelpButtonControle::situer(TPoint p) {
  const bool d = dedans(p);
  if (d) court("Afficher l'aide...");
  return d;
}
