#include "foundation/wutil_menu.h"

#include <cstring>  // std::strchr, std::strlen
#include <map>
#include <set>

#include "foundation/wutil_fonts.h"     // menu_text_font, menu_shortcut_font
#include "foundation/wutil_gradient.h"  // dessin_bleu, Rozo_rectangle_soft
#include "platform/gdi/gdi.h"
#include "platform/win/hooks.h"         // add_menu_pictures_listener
#include "platform/win/menus.h"         // AppendMenuA, InsertMenuA, ModifyMenuA, SetMenuItemBitmaps, GetMenuItemFace
#include "platform/win/resources.h"     // LoadBitmapA
#include "foundation/trec_pref.h"            // trec_pref

namespace {

bool pictogrammes_4k_actifs() { return trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k != 0; }

bool en_image(UINT flags, const char* text) {
  return (flags & (MF_SEPARATOR | MF_BITMAP)) == 0 && text != nullptr && pictogrammes_4k_actifs();
}

SIZE mesure(HDC dc, HFONT font, const std::string& text) {
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  if (old) SelectObject(dc, old);
  return size;
}

// The pictures the wrappers made for menu items (item pictures, enlarged
// check marks): each belongs to its item and goes when the item stops
// showing it (deleted, or destroyed with its menu). Pictures the callers
// lend (the program's cached menu pictures, their own) are never in it.
std::set<HBITMAP>& images_des_articles() {
  static std::set<HBITMAP> images;
  return images;
}

// The texts the item pictures show: the words of an item that has no text
// of its own any more (the status line's hint falls back on them).
std::map<HBITMAP, std::string>& textes_des_images() {
  static std::map<HBITMAP, std::string> textes;
  return textes;
}

void liberer_si_a_nous(HBITMAP b) {
  if (b == nullptr) return;
  textes_des_images().erase(b);
  if (images_des_articles().erase(b) != 0) DeleteObject(b);
}

void article_quitte(HBITMAP face, HBITMAP sans, HBITMAP avec) {
  liberer_si_a_nous(face);
  liberer_si_a_nous(sans);
  liberer_si_a_nous(avec);
}

// `b` now belongs to the menus: freed with the item that shows it.
HBITMAP a_l_article(HBITMAP b) {
  static const bool ecoute = (platform::add_menu_pictures_listener(article_quitte), true);
  (void)ecoute;
  if (b != nullptr) images_des_articles().insert(b);
  return b;
}

// The picture of `text` now shows as an item's face.
void face_de_l_article(HBITMAP b, const char* text) {
  if (b == nullptr) return;
  a_l_article(b);
  textes_des_images()[b] = text;
}

BITMAP infos(HBITMAP bitmap) {
  BITMAP b{};
  if (bitmap == nullptr || GetObject(bitmap, sizeof b, &b) == 0) b = BITMAP{};
  return b;
}

}  // namespace

namespace wutil {

namespace {

// Places an item by `poser` (flags, text): as its text, or, when the text
// asks for a picture, as the picture drawn from it. The item keeps the
// picture's face; a picture no item shows is deleted.
template <typename Poser>
BOOL poser_l_article(UINT flags, const char* text, Poser poser) {
  if (!en_image(flags, text)) return poser(flags, text);
  HBITMAP picture = Get_a_menu_bitmap(text);
  const BOOL fait = poser(flags | MF_BITMAP, reinterpret_cast<LPCSTR>(picture));
  if (fait) face_de_l_article(picture, text);
  else if (picture != nullptr) DeleteObject(picture);
  return fait;
}

}  // namespace

BOOL Appendmenu(HMENU menu, UINT flags, UINT_PTR id, const char* text) {
  return poser_l_article(flags, text, [&](UINT f, LPCSTR t) { return AppendMenuA(menu, f, id, t); });
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text) {
  return poser_l_article(flags, text, [&](UINT f, LPCSTR t) { return InsertMenuA(menu, position, f, id, t); });
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text) {
  return poser_l_article(flags, text, [&](UINT f, LPCSTR t) { return ModifyMenuA(menu, position, f, id, t); });
}

BOOL SetMenuItemBitmaps(HMENU menu, UINT position, UINT flags, HBITMAP unchecked, HBITMAP checked) {
  if (trec_pref.bool_afficher_les_bitmaps_dans_les_menus == 0) return FALSE;
  HBITMAP sans = Get_a_bitmap_resize_for_4nk(3, unchecked);
  // One picture for both marks stays one enlarged copy.
  HBITMAP avec = checked == unchecked ? sans : Get_a_bitmap_resize_for_4nk(3, checked);
  const BOOL fait = ::SetMenuItemBitmaps(menu, position, flags, sans, avec);
  // The enlarged copies are the item's; the caller's pictures stay its own.
  auto copie = [&](HBITMAP b) {
    if (b == nullptr || b == unchecked || b == checked) return;
    if (fait) a_l_article(b);
    else DeleteObject(b);  // no item shows it
  };
  copie(sans);
  if (avec != sans) copie(avec);
  return fait;
}

}  // namespace wutil

bool Image_faite_pour_un_article(HBITMAP picture) {
  return picture != nullptr && images_des_articles().count(picture) != 0;
}

std::string Texte_de_l_article(HMENU menu, UINT item, UINT flags) {
  char texte[512] = {0};
  if (GetMenuStringA(menu, item, texte, sizeof texte, flags) > 0) return texte;
  HBITMAP face = nullptr;
  if (GetMenuItemFace(menu, item, flags, &face) == FALSE || face == nullptr) return {};
  const auto it = textes_des_images().find(face);
  return it != textes_des_images().end() ? it->second : std::string();
}

namespace {
std::string avec_raccourci(const char* text, const char* shortcut) {
  std::string s = text ? text : "";
  s += '\t';
  if (shortcut) s += shortcut;
  return s;
}
}  // namespace

BOOL Appendmenu_ctrl(HMENU menu, UINT_PTR id, const char* text, const char* shortcut) {
  const std::string s = avec_raccourci(text, shortcut);
  return wutil::Appendmenu(menu, 0, id, s.c_str());
}

BOOL Insertmenu_ctrl(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text, const char* shortcut) {
  const std::string s = avec_raccourci(text, shortcut);
  return wutil::InsertMenu(menu, position, flags, id, s.c_str());
}

void Supprimer_les_esperluettes(const char* text, std::string& nettoye, bool& tabulation) {
  nettoye.clear();
  tabulation = false;
  if (text == nullptr) return;
  for (const char* p = text; *p; ++p) {
    if (*p == '\t') {
      tabulation = true;
      break;
    }
    if (*p == '&') {
      // "&&" shows one "&"; a single "&" only marks the mnemonic.
      if (p[1] == '&') {
        nettoye += '&';
        ++p;
      }
      continue;
    }
    nettoye += *p;
  }
}

HBITMAP Get_a_menu_bitmap(const char* text) {
  if (text == nullptr) return nullptr;
  std::string nettoye;
  bool tabulation = false;
  Supprimer_les_esperluettes(text, nettoye, tabulation);
  std::string raccourci;
  if (tabulation) raccourci = std::strchr(text, '\t') + 1;

  HDC ecran = GetDC(nullptr);
  const SIZE texte = mesure(ecran, menu_text_font, nettoye);
  const int w = texte.cx, h = texte.cy;
  const int s = tabulation ? mesure(ecran, menu_shortcut_font, raccourci).cx : 0;
  HBITMAP bitmap = CreateCompatibleBitmap(ecran, w + s + 8, h > 0 ? h : 1);
  HDC dc = CreateCompatibleDC(ecran);
  ReleaseDC(nullptr, ecran);
  if (bitmap == nullptr || dc == nullptr) {
    if (dc) DeleteDC(dc);
    return bitmap;
  }
  HGDIOBJ old_bitmap = SelectObject(dc, bitmap);

  const bool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
  const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
  const RECT fond{-1, -1, w + s + 8, h};
  if (zorid) {
    dessin_bleu(dc, fond, 1.0, 0xFDE6CF);
  } else if (varlen) {
    // The memory context's own white brush and black pen.
    Rectangle(dc, -1, -1, w + s + 9, h + 1);
  } else {
    Rozo_rectangle_soft(dc, fond, 0x00FFFF, 0xFFFFFF);
  }

  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old_font = menu_text_font ? SelectObject(dc, menu_text_font) : nullptr;
  SetTextColor(dc, 0xFF0000);
  TextOutA(dc, 0, 0, nettoye.c_str(), static_cast<int>(nettoye.size()));
  if (tabulation) {
    if (menu_shortcut_font) SelectObject(dc, menu_shortcut_font);
    const SIZE r = mesure(dc, menu_shortcut_font, raccourci);
    SetTextColor(dc, zorid ? 0x00FF00 : 0x0000FF);
    TextOutA(dc, w + s + 8 - r.cx, 0, raccourci.c_str(), static_cast<int>(raccourci.size()));
  }
  if (old_font) SelectObject(dc, old_font);
  SelectObject(dc, old_bitmap);
  DeleteDC(dc);
  return bitmap;
}

HBITMAP double_number_bitmap(std::int32_t facteur, HBITMAP bitmap) {
  const BITMAP b = infos(bitmap);
  if (facteur < 1 || b.bmWidth <= 0 || b.bmHeight <= 0) return nullptr;
  HDC ecran = GetDC(nullptr);
  HBITMAP grand = CreateCompatibleBitmap(ecran, b.bmWidth * facteur, b.bmHeight * facteur);
  HDC src = CreateCompatibleDC(ecran);
  HDC dst = CreateCompatibleDC(ecran);
  ReleaseDC(nullptr, ecran);
  if (grand && src && dst) {
    HGDIOBJ old_src = SelectObject(src, bitmap);
    HGDIOBJ old_dst = SelectObject(dst, grand);
    SetStretchBltMode(dst, COLORONCOLOR);
    StretchBlt(dst, 0, 0, b.bmWidth * facteur, b.bmHeight * facteur, src, 0, 0, b.bmWidth, b.bmHeight, SRCCOPY);
    SelectObject(dst, old_dst);
    SelectObject(src, old_src);
  }
  if (src) DeleteDC(src);
  if (dst) DeleteDC(dst);
  return grand;
}

HBITMAP Get_a_bitmap_resize_for_4nk(std::int32_t facteur, HBITMAP bitmap) {
  if (!pictogrammes_4k_actifs() || bitmap == nullptr) return bitmap;
  return double_number_bitmap(facteur, bitmap);
}

HBITMAP Image_de_menu_du_programme(std::int32_t numero) {
  static std::map<std::int32_t, HBITMAP> images;
  if (auto it = images.find(numero); it != images.end()) return it->second;
  HBITMAP b = LoadBitmapA(nullptr, MAKEINTRESOURCEA(numero));
  if (b != nullptr) images[numero] = b;  // a picture not drawn yet is asked again next time
  return b;
}
