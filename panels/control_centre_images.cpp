// The control centre's content for one selected bitmap image (sizes,
// weight, effect tiles, colour sliders, file tiles) and the three
// anti-aliasing commands it offers (6496, 6498, 6499 through the menu 6497).
#include <algorithm>
#include <cstdio>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "foundation/hls_rvb.h"        // Get_gray_level, get_teinte, tcolorref_to_hls, Get_HLS_RGB
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/unity.h"          // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/wutil.h"          // Real_to_pchar_format
#include "framework/help_pages.h"      // setcursor_wait
#include "framework/wmain_services.h"  // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/calque.h"
#include "panels/centre_curseurs.h"
#include "panels/centre_tuiles.h"
#include "panels/control_centre.h"
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/vcl/sysutils.h"     // FileExists, ExtractFileExt
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// Sums come in as 64-bit because width times height can exceed 32 bits. The value is clamped
// before the narrowing cast, so 50000 x 50000 = 2500000000 is shown as 2147483647 instead of
// wrapping to a negative number.
std::string milliers(std::int64_t n) {
  return Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(std::min<std::int64_t>(n, INT32_MAX)), true);
}

// The picture's extension as written, from its last dot.
std::string extension(const std::string& nom) {
  // A dot counts only when it comes after the last slash or backslash: "a.b/photo" gives "" and
  // "a.b/photo.jpg" gives ".jpg". The dot stays in the result and the case is unchanged, which
  // matters to the comparison made when the file tiles are added.
  const auto point = nom.find_last_of('.');
  const auto barre = nom.find_last_of("/\\");
  if (point == std::string::npos || (barre != std::string::npos && barre > point)) return "";
  return nom.substr(point);
}

}  // namespace

// The plural depends on the product, not on either side: 1 x 1 gives "Pixel", 2 x 1 gives
// "Pixels".
std::string Texte_de_la_resolution_en_pixels(std::int64_t w, std::int64_t h) {
  return "Résolution = " + milliers(w * h) + " " + "Pixel" + (w * h > 1 ? "s" : "");
}

// Dividing twice by 1024 counts in units of 1048576 pixels, so 4000 x 3000 passes about 11.44 to
// the formatter. The product is converted to double first, which keeps the fraction.
std::string Texte_de_la_resolution_en_mebipixels(std::int64_t w, std::int64_t h) {
  char t[64] = {};
  return std::string("Résolution = ") + Real_to_pchar_format(double(w * h) / 1024 / 1024, t, 1, 2) + " Mébi-pixels";
}

// Counts three bytes per pixel in memory, whatever the size of the file on disk. The integer
// division drops the remainder: 4000 x 3000 gives 36000000 / 1024 = 35156, and fewer than 342
// pixels give 0. The flag changes the unit's spelling only; the divisor is 1024 either way.
std::string Texte_du_poids(std::int64_t w, std::int64_t h, bool ko) {
  return milliers(w * h * 3 / 1024) + (ko ? " Ko" : " Kio");
}

// Fills the panel for one image by handing widgets to Ajouter, Commande and Controle at fixed
// positions, with variants chosen by the option set, the panel width and the state of the image. A
// shape of another class, or an image without a bitmap, adds nothing.
void TWindowControle::Ajouter_les_controles_de_cette_image_pixeliser(TForme* forme) {
  auto* image = dynamic_cast<Tforme_TBitMap*>(forme);
  if (image == nullptr || image->BitMap == nullptr) return;
  // Held in 64 bits so that the products formed in the text helpers are computed in 64 bits too.
  const std::int64_t w = image->BitMap->Width(), h = image->BitMap->Height();
  const std::int32_t W_ = W(), B_ = B();
  const COLORREF blanc = 0xFFFFFF, violet = 8454016, orange = 630011;
  const bool exif = image->Exif_detected();

  // ---- the information block
  if (Options_Varlen()) {
    Ajouter(new TCadre_image(700, -4, W_ > 1099 ? 680 : 488, 32, "image", "", 0));
    Ajouter(new TTitleControle_image(700, -4, 900, 28, "image", "", 0));
    Ajouter(new TTExtControle_image(708, 12, 908, 44, "Largeur = " + std::to_string(w) + " Pixel", "", 0, violet));
    Ajouter(new TTExtControle_image(708, 28, 908, 60, "Hauteur = " + std::to_string(h) + " Pixel", "", 0, violet));
    Ajouter(new TTExtControle_image(708, 42, 908, 74, Texte_de_la_resolution_en_pixels(w, h), "", 0, orange));
    const std::int32_t x = W_ > 1099 ? 882 : 836;
    Ajouter(new TTExtControle_image(x, 6, x + 200, 38, Texte_du_poids(w, h, false), "", 0, blanc));
  } else if (Options_Zorid()) {
    Ajouter(new TTitleControle_image(700, -4, 900, 28, "image", "", 0));
    Ajouter(new TTExtControle_image(720, 12, 920, 44, "L=" + std::to_string(w) + " Pixel", "", 0, blanc));
    Ajouter(new TTExtControle_image(720, 28, 920, 60, "H=" + std::to_string(h) + " Pixel", "", 0, blanc));
    Ajouter(new TTExtControle_image(720, 42, 920, 74, Texte_de_la_resolution_en_pixels(w, h), "", 0, orange));
    Ajouter(new TTExtControle_image(860, 10, 1060, 42, Texte_du_poids(w, h, false), "", 0, blanc));
  } else {
    Ajouter(new TTExtControle_image(732, 1, 932, 33, "Largeur x =" + std::to_string(w) + " Pixel" + (w > 1 ? "s" : ""),
                                    "", 0, blanc));
    Ajouter(new TTExtControle_image(732, 20, 932, 52, "Hauteur y=" + std::to_string(h) + " Pixel" + (h > 1 ? "s" : ""),
                                    "", 0, blanc));
    // This flag is raised in this layout only, the one whose resolution line can be written in
    // either of two units; bool_affecter_par_megapixel picks the unit.
    bool_passer_par_megapixel = true;
    const std::string ligne = bool_affecter_par_megapixel ? Texte_de_la_resolution_en_pixels(w, h)
                                                          : Texte_de_la_resolution_en_mebipixels(w, h);
    Ajouter(new TTExtControle_image(732, 40, 932, 72, ligne, "", 0, blanc));
    SIZE s{0, 0};
    // The string measured is the one displayed, so the stored rectangle follows the unit in use
    // and has to be rebuilt when the text changes. Without a device context the size stays at
    // zero.
    if (adc != nullptr) GetTextExtentPoint32A(adc, ligne.c_str(), int(ligne.size()), &s);
    rect_mesure_en_base_dix_ou_en_base_2 = TRect{732, 38, 680 + s.cx, 38 + s.cy};
    Ajouter(new TTExtControle_image(652, 1, 852, 33, Texte_du_poids(w, h, true), "", 0, blanc));
  }

  // ---- effect tiles; the cyan and opposite-colour tiles carry ids of
  // their own, which WMCOMMAND hands to the drawing window's image commands.
  Commande(6, 44, " Éditeur de pixels ", 797, 797, "Ouvre la palette de retouche et de dessin pixélisée");
  Commande(6, 24, " Rotation d'image ", 9147, 0, "");
  Commande(6, 4, " Obtenir un négatif ", 9201, 9201, "Obtenir une image Négative");
  Commande(120, 44, " Niveau de gris ", 9179, 9179, "Transformer cette image en niveau de gris");
  Commande(220, 44, " Cyan ", kCommandeImageCyan, 0, "");
  Commande(140, 24, " Lumière vers teinte ", 9200, 0, "");
  Commande(140, 4, " Rotation RVB ", 9408, 9408, "Remplacer les composants Rouge vert Bleu par Vert Bleu Rouge");
  // With EXIF data this tile moves from 240 to 350, because the EXIF tile added further down takes
  // x = 235 on the same row.
  Commande(exif ? 350 : 240, 4, exif ? " 180°/120° " : " Opposite à 180/120° ", kCommandeImageOpposee, 10264, "");

  // ---- sliders
  if (W_ > 1010) {
    // Up to 1380 pixels l is 0 and the sliders follow the right edge. Beyond that l absorbs the
    // extra width, so the left side stays at 1260 while the right side keeps moving: a width of
    // 1500 gives l = 120, g = 1260 and d = 1476. The sliders therefore stretch on wide panels.
    const std::int32_t l = std::max(0, W_ - 1380);
    const std::int32_t g = W_ - l - 120, d = W_ - 24;
    Ajouter(new TSlider_Teinte(g, B_ - 60, d, B_ - 44));
    Ajouter(new TSlider_Ligth(g, B_ - 40, d, B_ - 24));
    Ajouter(new TSlider_Saturation(g, B_ - 20, d, B_ - 4));
    // Three cases: up to 1120 the labels are short and start 28 pixels left of the sliders, above
    // 1185 they are long and start 80 pixels left, and from 1121 to 1185 there are none.
    if (W_ <= 1120 || W_ > 1185) {
      const bool court = W_ <= 1120;
      const std::int32_t x = W_ - l - (court ? 148 : 200);
      Ajouter(new TSlider_libeller(x, B_ - 60, d, B_ - 44, court ? "Ch" : "Divadudidiv : "));
      Ajouter(new TSlider_libeller(x, B_ - 40, d, B_ - 24, court ? "Lum" : "Luminosité : "));
      Ajouter(new TSlider_libeller(x, B_ - 20, d, B_ - 4, court ? "Sat" : "Saturation : "));
    }
    // In this wide form p to q bounds the sliders and r to s their labels. A width of 1400 gives l
    // = 20, sliders from 1045 to 1170 and labels starting at 1010, or 1005 for "Alpha".
    if (W_ > 1358) {
      const std::int32_t p = W_ - l - 335, q = W_ - l - 210, r = W_ - l - 370, s = W_ - l - 280;
      Ajouter(new TSlider_alpha(p, B_ - 62, q, B_ - 46));
      Ajouter(new TSlider_libeller_couleur(r - 5, B_ - 62, s, B_ - 42, "Alpha", 0x00FFFF));
      Ajouter(new TSlider_rouge(p, B_ - 48, q, B_ - 30));
      // COLORREF keeps red in the low byte, so 255 is red, 65280 green and 0xFF0000 blue.
      Ajouter(new TSlider_libeller_couleur(r, B_ - 48, s, B_ - 28, "Rouge", 255));
      Ajouter(new TSlider_vert(p, B_ - 34, q, B_ - 14));
      Ajouter(new TSlider_libeller_couleur(r, B_ - 34, s, B_ - 14, "Vert", 65280));
      Ajouter(new TSlider_bleu(p, B_ - 20, q, B_));
      Ajouter(new TSlider_libeller_couleur(r, B_ - 20, s, B_, "Bleu", 0xFF0000));
    } else if (W_ > 1320) {
      // The letters change roles here: sliders run from p to s and labels from q to r. At a width
      // of 1340 that is 1060 to 1130 and 1020 to 1090. At 1320 or less the alpha, red, green and
      // blue sliders are left out.
      const std::int32_t p = W_ - l - 280, q = W_ - l - 320, r = W_ - l - 250, s = W_ - l - 210;
      Ajouter(new TSlider_alpha(p, B_ - 62, s, B_ - 46));
      Ajouter(new TSlider_libeller_couleur(q, B_ - 62, r, B_ - 46, "Alpha", 0x00FFFF));
      Ajouter(new TSlider_rouge(p, B_ - 48, s, B_ - 30));
      Ajouter(new TSlider_libeller_couleur(q, B_ - 46, r, B_ - 30, "Rouge", 255));
      Ajouter(new TSlider_vert(p, B_ - 34, s, B_ - 14));
      Ajouter(new TSlider_libeller_couleur(q, B_ - 32, r, B_ - 14, "Vert", 65280));
      Ajouter(new TSlider_bleu(p, B_ - 20, s, B_));
      Ajouter(new TSlider_libeller_couleur(q, B_ - 19, r, B_, "Bleu", 0xFF0000));
    }
  }

  // ---- file and view tiles
  if (exif) Commande(235, 4, " Information EXIF ", 9374, 0, "");
  // These tiles act on the picture's file, so they appear only while a name is known and the file
  // is still on disk.
  if (!image->nom_de_l_image.empty() && FileExists(image->nom_de_l_image)) {
    Commande(280, 24, " Localiser l'image ", 15, 0, "");
    Commande(280, 44, " Placer l'image en Html ", 11, 0, "");
    const std::string ext = extension(image->nom_de_l_image);
    // The comparison is exact and case-sensitive: ".jpg" gets the open and reread tiles, while
    // ".JPG" or ".png" goes to the other branch and gets the grid pictogram alone, at x = 438.
    if (ext == ".jpg" || ext == ".bmp") {
      Commande(420, 4, " Ouvrir l'image ", 13, 0, "");
      Commande(420, 24, " Relire l'image ", 12, 0, "");
      if (W_ > 1130) Ajouter_le_pictogramme_de_la_grille(958, 2);
    } else {
      Ajouter_le_pictogramme_de_la_grille(438, 2);
    }
  }
  Controle(440, 44, "Transparence", 9505, 0, "");
  if (Options_Varlen()) {
    // The tile takes one of three places according to the width: below 1240, from 1240 to 1300,
    // and from 1301, where the longer caption is used. All of them send the same command, 6497.
    if (W_ < 1240)
      Commande(826, 28, " Alias ", 6497, 0, "");
    else if (W_ < 1301)
      Commande(1000, 4, " Alias ", 6497, 0, "");
    else
      Commande(872, 28, " Anti-Aliasing ", 6497, 0, "");
  } else {
    Commande(650, 4, " Alias ", 6497, 0, "");
  }
  Commande(532, 4, " Rotation horaire ", 9197, 0, "");
  Commande(532, 24, " Rotation anti-horaire ", 9195, 0, "");
  Commande(532, 44, " Rotation à 180° ", 9196, 0, "");
  if (Options_Varlen())
    Commande(646, 4, " Flou ", 10260, 0, "");
  else
    Commande(672, 24, " Flou ", 10260, 0, "");
  // The window services may be absent; the tile then reads " Page ", as it does when the frame is
  // shown.
  const bool cadre_cache = Disque_window_services() != nullptr && Disque_window_services()->rec_Taille_doc.check_ne_pas_afficher_le_cadre != 0;
  Commande(646, 44, cadre_cache ? " Écran " : " Page ", 10237, 0, "");
  if (W_ > 1084) Commande(872, 44, " Annuler ", 133, 0, "");
}

// ---- anti-aliasing --------------------------------------------------------------------------

void TWindowControle::Antialiasing() {
  // TrackPopupMenu is called without a return-command flag, so the choice reaches hwindow as a
  // WM_COMMAND carrying 6496, 6498 or 6499. It returns once the menu has closed, which is why the
  // menu can be destroyed right after.
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, 6499, "Combler les pixels clairs");
  wutil::Appendmenu(m, MF_STRING, 6498, "Combler les pixels sombres");
  wutil::Appendmenu(m, MF_STRING, 6496, "Intervertir les couleurs impactées");
  POINT c{0, 0};
  GetCursorPos(&c);
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

// Replaces each pixel on the chosen side of mid-grey with an average of samples around it, or with
// a red-hued version of that average for 6496. An unknown command returns false before any pixel
// is touched.
bool Anticrenelage_des_pixels(TFastBitmap2& image, std::int32_t commande) {
  if (commande != 6496 && commande != 6498 && commande != 6499) return false;
  const std::int32_t w = image.W, h = image.H;
  // Offsets from the current pixel. An entry listed twice weighs double in the average, and the
  // number of entries must stay equal to the divisor 9 used below.
  static constexpr std::int32_t kEchantillons[9][2] = {{-1, -1}, {-1, 0}, {1, 0}, {0, 1}, {1, 1},
                                                       {1, 0},   {1, 1},  {0, 0}, {-1, -1}};
  // The image is read and written in place, column by column, so a pixel's average can include
  // neighbours already changed in this pass. Changing the scan order changes the result.
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const COLORREF p = image.GetPixel(x, y);
      const std::int32_t gris = Get_gray_level(p);
      // Only 6498 works on dark pixels; 6499 and 6496 work on light ones. A grey of exactly 128
      // qualifies on both sides.
      const bool traite = commande == 6498 ? gris <= 128 : gris >= 128;
      if (!traite) continue;
      std::int32_t r = 0, v = 0, b = 0;
      for (const auto& e : kEchantillons) {
        const COLORREF c = image.GetPixel(x + e[0], y + e[1]);  // white outside
        r += GetRValue(c);
        v += GetGValue(c);
        b += GetBValue(c);
      }
      // Each channel is averaged separately and truncated. For 6498, a lone black pixel on white
      // is sampled once among nine: 8 * 255 / 9 = 226, so it becomes RGB(226, 226, 226).
      const COLORREF A = RGB(r / 9, v / 9, b / 9);
      if (commande == 6496) {
        // An average equal to the pixel means there is nothing to blend here, so flat areas keep
        // their colour instead of being tinted.
        if (A == p) continue;
        double hh = 0, l = 0, s = 0;
        tcolorref_to_hls(A, hh, l, s);
        // Only the hue is replaced, by that of pure red; lightness and saturation come from the
        // average.
        image.SetPixel(x, y, Get_HLS_RGB(get_teinte(RGB(255, 0, 0)), l, s));
      } else {
        image.SetPixel(x, y, A);
      }
    }
  return true;
}

void TWindowControle::Antialiasing_commande(std::int32_t commande) {
  TCalque* calque = MainWindow_calque_actif();
  TForme* dernier = calque != nullptr ? calque->last_selection() : nullptr;
  // The null test must come first, since typeid on a null dereference throws. The exact class is
  // required, so a derived class is refused and the static_cast below is valid.
  if (dernier == nullptr || typeid(*dernier) != typeid(Tforme_TBitMap)) return;
  auto* image = static_cast<Tforme_TBitMap*>(dernier);
  // The wait cursor is set after the early return, so every path that changes it also reaches the
  // SetCursor that puts the old one back.
  HCURSOR ancien = setcursor_wait();
  TFastBitmap2 rapide;
  rapide.Copy(image->BitMap.get());
  Anticrenelage_des_pixels(rapide, commande);
  // Each command has its own number for Redraw: 2467 for dark pixels, 2469 for light ones and 2468
  // for the colour swap.
  const std::int32_t texte = commande == 6498 ? 2467 : commande == 6499 ? 2469 : 2468;
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(texte);
  MainWindow_selection_changer();
  SetCursor(ancien);
}

// These three entry points differ only in the command number, which selects both the pixels
// treated and the number given to Redraw.
void TWindowControle::Antialiasing_combler_les_pixels_noirs() { Antialiasing_commande(6498); }

void TWindowControle::Antialiasing_combler_les_pixels_clair() { Antialiasing_commande(6499); }

void TWindowControle::Antialiasing_intervertir_les_couleurs_impactees() { Antialiasing_commande(6496); }
