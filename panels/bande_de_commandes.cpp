// The command-tile strip of the pop-up bars: layout, painting, hover hints,
// clicks.
#include "panels/bande_de_commandes.h"

#include <algorithm>
#include <unordered_map>

#include "foundation/hls_rvb.h"         // Eclaicir_cette_couleur
#include "foundation/trec_pref.h"
#include "foundation/u_fast_bitmap.h"   // TFastBitmap2
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"     // video_inverse, interface_sombre, libelles_en_majuscules
#include "foundation/wutil_draw.h"      // text_out_find
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"  // dessin_rose
#include "framework/status_line.h"
#include "framework/toolbar.h"          // Get_color_de_l_interface
#include "panels/wpanel_synthetique.h"  // Panneau_synthetique
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"  // AnsiUpperCase
#include "platform/win/resources.h"  // LoadBitmapA, LoadStringA
#include "platform/win/win.h"
#include "view/dialbeli.h"              // Cherche_strid
#include "view/services_de_la_fenetre.h"

namespace bande_de_commandes {

namespace {

// Also serves as a test below: a white interface colour selects the plain look, without tint or
// gradients.
constexpr COLORREF kBlanc = RGB(255, 255, 255);

// Right and bottom are exclusive, so of two tiles that touch only one answers to a point on their
// border.
bool dans(const TRect& r, TPoint p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Accented letters too ("Dégradé" gives "DÉGRADÉ").
std::string en_capitales(const std::string& t) { return libelles_en_majuscules ? AnsiUpperCase(t) : t; }

void ecrire(HDC dc, std::int32_t x, std::int32_t y, const std::string& t) { TextOutA(dc, x, y, t.c_str(), int(t.size())); }

// The label of an ordinary tile: its stars, dashes, squares, degrees and
// percents again in colour.
void libelle_ordinaire(HDC dc, const std::string& t, std::int32_t x, std::int32_t y, COLORREF interface_couleur) {
  // The whole label is written first; the calls after it go over the chosen characters at the same
  // origin, so they must follow.
  ecrire(dc, x, y, t);
  text_out_find(dc, x, y, t, "*", RGB(255, 0, 0));
  text_out_find(dc, x, y, t, "-", RGB(255, 0, 0));
  if (interface_couleur == kBlanc) {
    text_out_find(dc, x, y, t, "²", RGB(255, 0, 0));
    text_out_find(dc, x, y, t, "°", RGB(255, 0, 0));
    text_out_find(dc, x, y, t, "%", RGB(0, 255, 255));
  } else {
    text_out_find(dc, x, y, t, "²", RGB(255, 0, 0));
    text_out_find(dc, x, y, t, "°", video_inverse ? RGB(0, 255, 255) : RGB(255, 0, 0));
    text_out_find(dc, x, y, t, "%", RGB(255, 0, 0));
  }
}

// Paints its own background over the band Paint has just drawn, then sets its own text colour.
// Hovering comes first and lightens the tile's colour; otherwise cyan and green get a pale fill
// and other colours the red gradient.
void libelle_rouge(HDC dc, const TCom_identifiant_libelle_rouge& tuile, const std::string& t, std::int32_t x,
                   std::int32_t y) {
  const TRect& r = tuile.aposition;
  const COLORREF c = tuile.ma_couleur;
  auto bande = [&](COLORREF b) {
    HBRUSH br = CreateSolidBrush(b);
    RECT rr{r.left, r.top, r.right + 1, r.bottom};
    FillRect(dc, &rr, br);
    DeleteObject(br);
  };
  if (tuile.selectionner)
    bande(Eclaicir_cette_couleur(c, 1.55));
  else if (c == RGB(0, 255, 255))
    bande(RGB(207, 230, 253));
  else if (c == RGB(0, 255, 0))
    bande(RGB(153, 255, 153));
  else
    dessin_rose(dc, r, RGB(255, 0, 0));
  SetTextColor(dc, c == RGB(0, 255, 255) || c == RGB(0, 255, 0) ? RGB(0, 0, 255) : RGB(255, 255, 0));
  ecrire(dc, x, y, t);
}

}  // namespace

namespace {
// Read once from the settings, then switched by the pop-up bars' command 112.
bool& grosse_typographie() {
  // The setting is read at the first call only. Changer_la_grosse_typographie changes the value in
  // memory and does not write it back.
  static bool grosse = RegGetPrivateProfileInt("Zizire N°15", "Grosse typographie", 0) == 1;
  return grosse;
}
}  // namespace

bool Grosse_typographie() { return grosse_typographie(); }
void Changer_la_grosse_typographie(bool grosse) { grosse_typographie() = grosse; }

// Updates the hover flags and asks for a repaint; Survolle sets the same flags and shows a hint,
// but leaves the repaint to its caller.
void Move(TCol_Menu_cmd& strip, HWND fenetre, TPoint p) {
  for (const auto& t : strip.tuiles) t->selectionner = dans(t->aposition, p);
  if (fenetre != nullptr) InvalidateRect(fenetre, nullptr, FALSE);
}

void Revenir_au_status_normal() {
  Unit_status::Vider_temp_de_lecture();
  Unit_status::Redraw(-1);
}

bool Survolle(TCol_Menu_cmd& strip, TPoint p) {
  bool montre = false;
  for (const auto& t : strip.tuiles) {
    t->selectionner = dans(t->aposition, p);
    // The loop goes on after a hint has been shown, because the tiles that follow still need their
    // hover flag refreshed.
    if (!t->selectionner || montre) continue;
    std::int32_t genre = 0;
    std::string etape;
    const std::int32_t id = Cherche_strid(t->identifiant, genre, etape);
    if (id == 0) continue;
    // One character more than the length passed to LoadStringA, and zeroed, so the text stays
    // terminated even if nothing is loaded.
    char texte[1025] = {};
    LoadStringA(nullptr, UINT(id), texte, 1024);
    Unit_status::Show_string(texte);
    montre = true;
  }
  if (!montre) Revenir_au_status_normal();
  return montre;
}

bool Clic(TCol_Menu_cmd& strip, HWND fenetre, TPoint p, TRect& rectangle, std::string& libelle) {
  for (const auto& t : strip.tuiles) {
    if (!dans(t->aposition, p)) continue;
    // Filled in before the send: SendMessageA returns only when the command has run, so the
    // handler can already use them. The tile is not touched afterwards, which matters if the
    // command rebuilds the strip.
    rectangle = t->aposition;
    libelle = t->libelle;
    if (fenetre != nullptr) SendMessageA(fenetre, WM_COMMAND, WPARAM(t->identifiant), 0);
    return true;
  }
  return false;
}

void Right(TCol_Menu_cmd& strip, HWND fenetre, TPoint p) {
  for (const auto& t : strip.tuiles) {
    if (!dans(t->aposition, p)) continue;
    std::int32_t id = t->identifiant_droite;
    // A tile without a right-click command turns help mode on and sends its ordinary command,
    // which then runs in that mode. A click beside the tiles opens the synthetic panel's menu
    // instead.
    if (id == 0) {
      if (Disque_window_services() != nullptr) Disque_window_services()->Set_aide(true);
      id = t->identifiant;
    }
    if (fenetre != nullptr) SendMessageA(fenetre, WM_COMMAND, WPARAM(id), 0);
    return;
  }
  if (twpanel_perimetre_synthetic* s = Panneau_synthetique()) s->Montrer_le_menu_popup_synthetique();
}

// The zone runs from the end of the last tile drawn to the right end of "Attr", both ends
// included. Paint sets the three values, so the answer reflects the last paint.
bool is_afficher_le_menu_attribut(const TCol_Menu_cmd& strip, TPoint p) {
  return strip.allow_attr_popup_menu && strip.position_horizontale <= p.x && p.x <= strip.position_attribut_attr;
}

// More than 6 tiles on a screen narrower than 1280 pixels take the default font, whatever the
// large-type setting. The caller deletes the font.
HFONT Quel_est_ma_typographie(std::int32_t nombre) {
  if (nombre > 6 && GetSystemMetrics(SM_CXSCREEN) < 1280) return Get_MakeDefaultFont(26);
  return Grosse_typographie() ? Get_MakeDefaultTimes(26) : Get_Make_Arial_Bold(21);
}

// Returns the font that was selected before: the caller must select it back, then delete `fonte`.
HGDIOBJ Appliquer_cette_typo(HDC dc, std::int32_t nombre, HFONT& fonte) {
  fonte = Quel_est_ma_typographie(nombre);
  return SelectObject(dc, fonte);
}

void Couleurs_de_la_tuile(bool survolee, COLORREF interface_couleur, std::int32_t indice_couleur, COLORREF& gauche,
                          COLORREF& droite, COLORREF& texte) {
  // Brings a negative index into 0 to 5 as well: -1 % 6 is -1 in C++, and adding 6 gives 5.
  const std::int32_t k = ((indice_couleur % 6) + 6) % 6;
  // `texte` is written in this branch alone; in the others the colour the caller put there stays.
  if (interface_couleur == kBlanc) {
    COLORREF fond = trec_pref.bool_Options_a_varlen_cochers_par_default != 0 ? RGB(128, 255, 128) : RGB(224, 224, 224);
    if (survolee) {
      if (video_inverse) fond = RGB(0, 0, 128);
      texte = RGB(254, 0, 0);
    } else {
      if (video_inverse) fond = RGB(0, 0, 0);
      texte = video_inverse ? RGB(255, 255, 0) : RGB(0, 0, 255);
    }
    gauche = droite = fond;
  } else if (survolee) {
    gauche = interface_sombre ? kBlanc : RGB(0, 255, 125);
    droite = interface_sombre ? RGB(200, 200, 140) : RGB(128, 198, 255);
  } else if (interface_sombre) {
    gauche = k == 3 ? RGB(0, 0, 255) : k == 4 ? RGB(255, 0, 0) : k == 0 ? kBlanc : RGB(255, 0, 255);
    droite = RGB(140, 140, 140);
  } else {
    gauche = kBlanc;
    droite = RGB(0, 255, 255);
  }
}

// Lays the tiles out from `debut` and draws them in the same pass. The rectangles stored here are
// those that Move, Survolle, Clic and Right test, so the mouse functions depend on a paint having
// run.
void Paint(TCol_Menu_cmd& strip, HDC dc, TFastBitmap2& rapide, const TRect& rectangle, std::int32_t indice_couleur,
           std::int32_t debut, std::int32_t nombre) {
  HDC icones = CreateCompatibleDC(dc);
  {
    HGDIOBJ ancien = SelectObject(dc, GetStockObject(NULL_PEN));
    HGDIOBJ brosse = video_inverse ? SelectObject(dc, GetStockObject(BLACK_BRUSH)) : nullptr;
    Rectangle(dc, 0, 0, rectangle.right + 1, rectangle.bottom + 1);
    if (brosse != nullptr) SelectObject(dc, brosse);
    SelectObject(dc, ancien);
  }
  const COLORREF c = toolbar::Get_color_de_l_interface();
  // A null Scan0 means there is no pixel buffer to draw into: the tint and the icons are then left
  // out, and the tile bands go through the DC.
  if (c != kBlanc && rapide.Scan0 != nullptr) rapide.Rozo_rectangle_soft(0, 0, rectangle.right - 1, rectangle.bottom - 1, c);
  const std::int32_t k = ((indice_couleur % 6) + 6) % 6;
  COLORREF texte = c == kBlanc ? RGB(0, 0, 255)
                   : k == 2    ? RGB(255, 255, 0)
                   : k == 3    ? kBlanc
                   : k == 4    ? RGB(0, 255, 255)
                               : RGB(0, 0, 255);
  SetTextColor(dc, texte);
  SetBkMode(dc, TRANSPARENT);
  HFONT fonte = nullptr;
  HGDIOBJ ancienne = Appliquer_cette_typo(dc, nombre, fonte);
  strip.position_horizontale = debut;
  // A selection of many elements repeats a few labels thousands of times
  // (one "Mouchetage" per selected path): each label is measured once.
  std::unordered_map<std::string, SIZE> mesures;
  for (const auto& t : strip.tuiles) {
    const std::int32_t x = strip.position_horizontale;
    // Every tile is at least 3 pixels wide: once none can fit, the rest
    // keep their last rectangles and are not drawn.
    if (rectangle.right < x + 3 + 24) break;
    const std::string libelle = en_capitales(t->libelle);
    // try_emplace reports whether the label is new, and the text is measured in that case alone.
    auto [mesure, nouvelle] = mesures.try_emplace(libelle, SIZE{0, 0});
    if (nouvelle) GetTextExtentPoint32A(dc, libelle.c_str(), int(libelle.size()), &mesure->second);
    const SIZE s = mesure->second;
    const std::int32_t w = s.cx + 3;
    // Goes on instead of stopping, since a shorter label may still fit. With a right edge of 300
    // and x at 200, a label 80 wide needs 307 and is passed over, while one 60 wide needs 287 and
    // is drawn.
    if (rectangle.right < x + w + 24) continue;  // does not fit: keeps its last rectangle, not drawn
    std::int32_t largeur_icone = 0;
    auto bande = [&] {
      COLORREF g = 0, d = 0, tt = texte;
      Couleurs_de_la_tuile(t->selectionner, c, indice_couleur, g, d, tt);
      if (rapide.Scan0 != nullptr)
        rapide.RozoRectColor(t->aposition, g, d);
      else
        RozoRectColor(dc, t->aposition, g, d);
      SetTextColor(dc, tt);
    };
    if (t->icone_menu != 0) {
      HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(t->icone_menu));
      BITMAP info{};
      if (b != nullptr) GetObjectA(b, sizeof info, &info);
      // `info` starts zeroed, so an icon that cannot be loaded counts as 0 wide.
      largeur_icone = info.bmWidth;
      // Set before bande() is called, which fills this very rectangle.
      t->aposition = TRect{x, 0, x + w + largeur_icone, rectangle.bottom - 1};
      if (t->aposition.right < rectangle.right + 32) {
        bande();
        if (b != nullptr && rapide.Scan0 != nullptr) {
          HGDIOBJ a = SelectObject(icones, b);
          // The icon's top left pixel gives the colour treated as transparent.
          const COLORREF cle = GetPixel(icones, 0, 0);
          rapide.Set_Bitmap_except_color(icones, x + 2, std::max(0, (rectangle.bottom - info.bmHeight) / 2),
                                         info.bmWidth - 1, info.bmHeight - 1, cle);
          // The icon must leave the DC before it is deleted below.
          SelectObject(icones, a);
        }
      }
      if (b != nullptr) DeleteObject(b);
    } else {
      t->aposition = TRect{x, 0, x + w, rectangle.bottom - 1};
      bande();
    }
    const std::int32_t y = (rectangle.bottom - s.cy) / 2;
    if (auto* rouge = dynamic_cast<TCom_identifiant_libelle_rouge*>(t.get()))
      libelle_rouge(dc, *rouge, libelle, x + largeur_icone + 2, y);
    else
      libelle_ordinaire(dc, libelle, x + largeur_icone + 2, y, c);
    // Advances by exactly the tile's width, so neighbours touch without a gap.
    strip.position_horizontale += w + largeur_icone;
  }
  // The old font goes back first, as a font still selected must not be deleted.
  SelectObject(dc, ancienne);
  DeleteObject(fonte);
  HFONT times = Get_MakeDefaultTimes(24);
  ancienne = SelectObject(dc, times);
  const std::string attr = libelles_en_majuscules ? "ATTR" : "Attr";
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, attr.c_str(), int(attr.size()), &s);
  // "Attr" needs room between the last tile and a margin of 24 pixels. With a right edge of 400
  // and tiles ending at 300, 76 pixels are left: a label 40 wide is drawn from 336 to 376, and 376
  // becomes the end of the menu zone.
  if (s.cx < rectangle.right - strip.position_horizontale - 24) {
    strip.allow_attr_popup_menu = true;
    ecrire(dc, rectangle.right - 24 - s.cx, (rectangle.bottom - s.cy) / 2, attr);
    strip.position_attribut_attr = rectangle.right - 24;
  } else {
    strip.allow_attr_popup_menu = false;
    strip.position_attribut_attr = 0;
  }
  SelectObject(dc, ancienne);
  DeleteObject(times);
  DeleteDC(icones);
}

}  // namespace bande_de_commandes
