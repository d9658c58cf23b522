/*
 * Builds the attribute sub-menus of a context menu and paints most of their small pictures in
 * memory. Create_Menu_attribut lists the commands; Ajoute_mini_icon_menu_attribut then walks the
 * same table over the finished menu, so it has to run second. The Ajouter functions create a
 * pop-up, fill it and append it to the menu they are given, and those that receive an element also
 * check the item that matches its state. Pictures are drawn on a Toile, turned into bitmaps at
 * first use and kept in static tables shared by later menus, so no caller may delete them.
 */
#include "view/menu_attributs.h"

#include <algorithm>  // max
#include <cmath>    // hypot
#include <cstdlib>  // abs
#include <iterator>  // size
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "foundation/wutil_menu.h"  // wutil::SetMenuItemBitmaps: pictures only while menus show them
#include "model/tforme_dessin.h"    // cotation
#include "model/tforme_textes.h"    // the text shapes
#include "model/wformes.h"          // TForme
#include "platform/gdi/gdi.h"       // CreateBitmap
#include "framework/color_chooser.h"  // the copy pictogram 9521
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "view/dialbeli.h"              // Texte_d_aide_de_la_commande
#include "view/disque_window.h"         // Est_une_commande_geree
#include "view/disque_window_etage.h"   // Ajouter_les_styles_de_ligne, kCmdMurette

namespace {
// The attribute commands: text, line style, gradient, dimensioning,
// hatching, relief, palette, light, layer, mirror, rays, pen patterns.
constexpr std::int32_t kAttributs[] = {501, 502, 503, 504, 505, 506, 507, 508, 509, 510,
                                       511, 513, 515, 517, 883, 9436};

// A small picture painted pixel by pixel (0x00RRGGBB), then made a bitmap.
struct Toile {
  // Starts white; the pixels are stored row by row from the top.
  Toile(int l, int h) : largeur(l), hauteur(h), pixels(std::size_t(l * h), 0xFFFFFF) {}
  int largeur, hauteur;
  std::vector<std::uint32_t> pixels;
  void point(int x, int y, std::uint32_t c) {
    // Points outside the picture are dropped, so the shapes below may run over its edge.
    if (x >= 0 && y >= 0 && x < largeur && y < hauteur) pixels[std::size_t(y * largeur + x)] = c;
  }
  // Takes one step per pixel of the longer axis, which leaves no gap, and both ends are painted.
  // The division truncates towards zero: from (16, 6) to (11, 2), n is 5 and y runs 6, 6, 5, 4, 3,
  // 2. When both ends coincide n is 0, and the test avoids dividing by it.
  void ligne(int x0, int y0, int x1, int y1, std::uint32_t c) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i)
      point(x0 + (n == 0 ? 0 : (x1 - x0) * i / n), y0 + (n == 0 ? 0 : (y1 - y0) * i / n), c);
  }
  void cadre(int x0, int y0, int x1, int y1, std::uint32_t c) {
    ligne(x0, y0, x1, y0, c), ligne(x1, y0, x1, y1, c), ligne(x1, y1, x0, y1, c), ligne(x0, y1, x0, y0, c);
  }
  void plein(int x0, int y0, int x1, int y1, std::uint32_t c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) point(x, y, c);
  }
  // At 32 bits a pixel the rows need no padding, so the vector goes to CreateBitmap as it is.
  HBITMAP bitmap() const { return CreateBitmap(largeur, hauteur, 1, 32, pixels.data()); }
};

// Whether `e` carries the attribute of command `id`; false for a command
// that is no attribute of an element.
bool porte_l_attribut(const TForme& e, std::int32_t id) {
  // typeid matches the exact class, so a class derived from one of the four text shapes does not
  // count for 501; the dynamic_cast of 505 does accept derived classes.
  const std::type_info& t = typeid(e);
  switch (id) {
    case 501:
      return t == typeid(tforme_text) || t == typeid(tforme_ligne) || t == typeid(tforme_little_texte) ||
             t == typeid(TForme_bloc_de_true_type);
    case 504: return e.degrader.degrader != 0;
    case 505: {
      auto* d = dynamic_cast<const Tforme_dessin*>(&e);
      return d != nullptr && (d->cotation.debut != 0 || d->cotation.fin != 0);
    }
    // Either of the two hatchings is enough.
    case 506: return e.rec_hachure.activer_uno != 0 || e.rec_hachure.activer_dos != 0;
    case 507: return e.rec_relief.activer != 0;
    case 508: return e.rec_ombre.activer != 0;
    case 509: return e.rec_lumiere.activer != 0;
    case 510: return e.rec_gradian.activer != 0;
    case 511: return e.rec_outline.activer != 0;
    case 515: return e.rec_mirroir.activer != 0;
    case 517: return e.rec_rayon.activer != 0;
    case 883: return e.rec_motif_plume.activer;
    case 9436: return e.style_line != 0;
    default: return false;
  }
}
// porte_l_attribut answers false for these three, so without this test they would get an empty
// box, as if the element lacked the attribute.
bool attribut_d_element(std::int32_t id) { return id != 502 && id != 503 && id != 513; }

// The attribute boxes, 13 x 13: empty (grey frame) or carried (a frame
// filled with the attribute's colour).
HBITMAP boite(bool pleine) {
  // One bitmap for each state, [0] empty and [1] carried, shared by the items of every menu.
  static HBITMAP images[2] = {};
  HBITMAP& b = images[pleine ? 1 : 0];
  if (b != nullptr) return b;
  Toile t(13, 13);
  if (pleine) {
    // The fill comes first, so that the darker frame stays visible on its border.
    t.plein(2, 2, 10, 10, 0x30B030);
    t.cadre(2, 2, 10, 10, 0x106010);
  } else {
    t.cadre(2, 2, 10, 10, 0xA0A0A0);
  }
  b = t.bitmap();
  return b;
}

// An end mark of the line-end pictures: an arrow head at x pointing
// `sens` (+1 right, -1 left), open, closed or filled.
enum class Tpointe { ouverte, fermee, pleine };
void pointe(Toile& t, int x, int y, int sens, Tpointe p, std::uint32_t c) {
  constexpr int L = 5;
  // The column k pixels behind the tip reaches k * 4 / 5 pixels up and down: 0, 0, 1, 2, 3, 4 for
  // k from 0 to 5.
  if (p == Tpointe::pleine)
    for (int k = 0; k <= L; ++k) t.ligne(x - sens * k, y - k * 4 / L, x - sens * k, y + k * 4 / L, c);
  t.ligne(x, y, x - sens * L, y - 4, c);
  t.ligne(x, y, x - sens * L, y + 4, c);
  // The base stroke is what tells a closed head from an open one.
  if (p != Tpointe::ouverte) t.ligne(x - sens * L, y - 4, x - sens * L, y + 4, c);
}

// The line-end items: a command, its text, its marks (0 none, 1 an arrow)
// and its head.
struct Tfin_de_ligne {
  UINT id;
  const char* texte;
  std::int32_t debut, fin;
  Tpointe tete;
};
// A row's position is also its index in the picture table of Ajouter_le_menu_extremiter.
const Tfin_de_ligne kFinsDeLigne[] = {
    {767, "Flèche à la fin", 0, 1, Tpointe::ouverte},
    {768, "Flèche fermée à la fin", 0, 1, Tpointe::fermee},
    {769, "Flèche pleine à la fin", 0, 1, Tpointe::pleine},
    {770, "Flèche au début", 1, 0, Tpointe::ouverte},
    {771, "Flèche fermée au début", 1, 0, Tpointe::fermee},
    {772, "Flèche pleine au début", 1, 0, Tpointe::pleine},
    {773, "Flèches aux deux bouts", 1, 1, Tpointe::ouverte},
    {774, "Flèches fermées aux deux bouts", 1, 1, Tpointe::fermee},
    {775, "Flèches pleines aux deux bouts", 1, 1, Tpointe::pleine},
};

// 18 x 13: a blue line with its heads; the checked one is framed.
HBITMAP image_de_fin(bool debut, bool fin, Tpointe tete, bool cochee) {
  Toile t(18, 13);
  constexpr std::uint32_t kBleu = 0x0000C0;
  t.ligne(1, 6, 16, 6, kBleu);
  // The tips sit on the ends of the line, and the heads span rows 2 to 10, clear of the frame on
  // rows 0 and 12.
  if (fin) pointe(t, 16, 6, +1, tete, kBleu);
  if (debut) pointe(t, 1, 6, -1, tete, kBleu);
  // An item with bitmaps of its own does not show the system's tick, so the frame is what tells
  // the user it is checked.
  if (cochee) t.cadre(0, 0, 17, 12, 0x000000);
  return t.bitmap();
}

void image_d_article(HMENU m, UINT id, HBITMAP normale, HBITMAP cochee) {
  wutil::SetMenuItemBitmaps(m, id, MF_BYCOMMAND, normale, cochee);
}

}  // namespace

HMENU Create_Menu_attribut(bool) {
  HMENU m = nullptr;
  for (std::int32_t id : kAttributs) {
    if (!TDisque_window::Est_une_commande_geree(id)) continue;
    const std::string texte = Texte_d_aide_de_la_commande(id);
    if (texte.empty()) continue;  // an item without words is not offered
    // Created at the first item kept, so that a nil answer leaves no empty menu to destroy.
    if (m == nullptr) m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(id), texte.c_str());
  }
  return m;
}

void Ajoute_mini_icon_menu_attribut(HMENU menu, TForme* element) {
  if (menu == nullptr) return;
  for (std::int32_t id : kAttributs) {
    // GetMenuState answers -1 for a command that is not in the menu, which happens when
    // Create_Menu_attribut left it out.
    if (!attribut_d_element(id) || GetMenuState(menu, UINT(id), MF_BYCOMMAND) == UINT(-1)) continue;
    // The same box serves the checked and unchecked states: it tells what the element carries, not
    // whether the item is ticked.
    HBITMAP b = boite(element != nullptr && porte_l_attribut(*element, id));
    image_d_article(menu, UINT(id), b, b);
  }
}

void Ajouter_le_menu_extremiter(HMENU menu, TForme* element) {
  if (menu == nullptr) return;
  // The pictures, made once: [item][checked].
  static HBITMAP images[std::size(kFinsDeLigne) + 3][2] = {};
  // Painted at the first request and kept under k and `cochee` alone, so a given k must always
  // come with the same marks and head. Indexes 0 to 8 are the rows of kFinsDeLigne, 9 to 11 the
  // line effects.
  auto image = [](std::size_t k, bool debut, bool fin, Tpointe tete, bool cochee) {
    HBITMAP& b = images[k][cochee ? 1 : 0];
    if (b == nullptr) b = image_de_fin(debut, fin, tete, cochee);
    return b;
  };
  // Only the exact class counts as a path here; for another shape, or none, no item is checked.
  auto* chemin = element != nullptr && typeid(*element) == typeid(Tforme_dessin) ? static_cast<Tforme_dessin*>(element)
                                                                                   : nullptr;
  HMENU s = CreatePopupMenu();
  for (std::size_t k = 0; k < std::size(kFinsDeLigne); ++k) {
    const Tfin_de_ligne& f = kFinsDeLigne[k];
    bool cochee = false;
    if (chemin != nullptr) {
      const T_forme_cotation& c = chemin->cotation;
      // The closed flag decides first, and the colour flag counts only on a closed head. A path
      // with fin 1, debut 0, closed and not coloured therefore checks 768.
      const Tpointe tete = c.bool_check_ferme == 0 ? Tpointe::ouverte
                           : c.bool_check_colore == 0 ? Tpointe::fermee
                                                      : Tpointe::pleine;
      cochee = c.debut == f.debut && c.fin == f.fin && tete == f.tete;
    }
    wutil::Appendmenu(s, MF_STRING | (cochee ? MF_CHECKED : 0), f.id, f.texte);
    image_d_article(s, f.id, image(k, f.debut != 0, f.fin != 0, f.tete, false),
                    image(k, f.debut != 0, f.fin != 0, f.tete, true));
  }
  wutil::Appendmenu(s, MF_SEPARATOR, 0, nullptr);
  // The line effects: none, a simple arrow, a double arrow.
  const struct {
    UINT id;
    const char* texte;
    bool debut, fin;
  } effets[] = {{64, "Aucun effects", false, false},
                {65, "Dessiner une flèche simple", false, true},
                {67, "Dessiner une flèche double", true, true}};
  for (std::size_t k = 0; k < std::size(effets); ++k) {
    const auto& e = effets[k];
    // Only "Aucun effects" can be checked; a path with arrows shows its state in the rows above.
    const bool cochee = chemin != nullptr && e.id == 64 && chemin->cotation.debut == 0 && chemin->cotation.fin == 0;
    wutil::Appendmenu(s, MF_STRING | (cochee ? MF_CHECKED : 0), e.id, e.texte);
    const std::size_t i = std::size(kFinsDeLigne) + k;
    image_d_article(s, e.id, image(i, e.debut, e.fin, Tpointe::pleine, false),
                    image(i, e.debut, e.fin, Tpointe::pleine, true));
  }
  // Once attached, the sub-menu is destroyed together with `menu`.
  wutil::Appendmenu(menu, MF_POPUP, UINT_PTR(s), "Extrémités");
}

void Ajouter_le_menu_style_de_ligne(HMENU menu, TForme* element) {
  if (menu == nullptr) return;
  HMENU s = CreatePopupMenu();
  wutil::Appendmenu(s, MF_STRING, 10246, "Séquences de picotis");
  wutil::Appendmenu(s, MF_STRING, 10226, "Séquences de créneaux");
  wutil::Appendmenu(s, MF_STRING, 10227, "Séquences demi-cercles");
  Ajouter_les_styles_de_ligne(s);
  wutil::Appendmenu(s, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(s, MF_STRING, kCmdSupprimerLeStyleDeLigne, "Supprimer le style de ligne");
  if (element != nullptr && element->style_line != 0) {
    // The command that gives the element's style (the plain dashes 571,
    // 573, 574 are 2, 3, 4; the sequences 100 .. 107).
    UINT id = 0;
    // Styles 100 to 104 follow the commands in order, so 102 gives 759 + 2 = 761; the others are
    // matched one by one.
    const std::int32_t st = element->style_line;
    if (st == 2) id = 571;
    else if (st == 3) id = 573;
    else if (st == 4) id = 574;
    else if (st >= 100 && st <= 104) id = UINT(759 + st - 100);
    else if (st == 105) id = 10246;
    else if (st == 106) id = 10226;
    else if (st == 107) id = 10227;
    // CheckMenuItem looks the command up in `s`, so this comes after the items are added. A style
    // with no command here leaves id at 0, and nothing is checked.
    if (id != 0) CheckMenuItem(s, id, MF_BYCOMMAND | MF_CHECKED);
  }
  wutil::Appendmenu(menu, MF_POPUP, UINT_PTR(s), "Style de ligne");
}

void Ajouter_le_menu_attribut_murette(HMENU menu) {
  if (menu == nullptr) return;
  HMENU s = CreatePopupMenu();
  // k is both the label and the offset of the command: "12 mm" sends kCmdMurette + 12.
  for (std::int32_t k = 0; k < kNombreDeMurettes; ++k)
    wutil::Appendmenu(s, MF_STRING, UINT_PTR(kCmdMurette + k), (std::to_string(k) + " mm").c_str());
  wutil::Appendmenu(menu, MF_POPUP, UINT_PTR(s), "Mur et murette");
}

HBITMAP Image_du_menu(TImage_du_menu image) {
  // One slot for each value of TImage_du_menu, which serves as the index: a new value needs a
  // larger table.
  static HBITMAP images[3] = {};
  HBITMAP& b = images[int(image)];
  if (b != nullptr) return b;
  Toile t(14, 14);
  switch (image) {
    case TImage_du_menu::copier:  // the program's copy pictogram
      // The registration comes before the load, which looks 9521 up among the program's pictures.
      // If the load fails the slot stays nil, and the next call tries again.
      Enregistrer_les_pictogrammes_du_choix_des_couleurs();
      b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9521));
      return b;
    case TImage_du_menu::coller:  // a sheet on a clipboard with its clip
      t.plein(1, 2, 10, 13, 0x40A0D0);
      t.cadre(1, 2, 10, 13, 0x805020);
      // Painted from back to front: the clip over the board's top edge, then the sheet over its
      // lower right part.
      t.plein(3, 0, 8, 3, 0x808080);
      t.plein(6, 5, 12, 12, 0xFFFFFF);
      t.cadre(6, 5, 12, 12, 0x004080);
      for (int y = 7; y <= 10; y += 3) t.ligne(8, y, 11, y, 0x004080);
      break;
    case TImage_du_menu::nebuloide:  // a picture's corner fading into a soft cloud
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
          // Distance from the centre as a share of the radius; from 1 outwards the pixels stay
          // white.
          const double d = std::hypot(x - 6.5, y - 6.5) / 6.5;
          if (d >= 1.0) continue;
          // Red and green rise towards the rim while blue stays full, so the blue fades into
          // white. At pixel (6, 6), d is about 0.109 and v is 94, which gives 0x5E5EFF.
          const auto v = std::uint32_t(255 - (1.0 - d) * 180);
          t.point(x, y, (v << 16) | (v << 8) | 0xFF);
        }
      break;
  }
  b = t.bitmap();
  return b;
}
