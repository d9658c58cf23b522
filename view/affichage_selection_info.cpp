// The information texts of the selection tool at the top of the window:
// rotation angle, enlargement, resize factors, and the live coordinates of
// a dragged frame or node. Nothing is written or drawn unless the
// preference "Afficher les angles" is on.

#include <cstring>  // strlen, memcpy
#include <string>

#include "foundation/relation.h"     // _10mm_to_log_pouce
#include "foundation/uregedit.h"     // RegGetPrivateProfileInt
#include "foundation/wutil_draw.h"   // text_out_find_next
#include "foundation/wutil_fonts.h"  // MakeDefaultFont, Get_MakeDefaultFont
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "view/panneau_typographie_state.h"  // typographie_des_panneaux
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"         // bool_check_afficher_les_angles
#include "foundation/wmain_state.h"       // interface_sombre
#include "view/affichage_selection.h"
#include "view/coordonnees_live.h"
#include "view/outil_fleche.h"

namespace {

// Builds a measurement line, keeps it in the shared buffer pc_information and paints it centred
// near the top of the receiving window. The entry points test the preference first, then fill the
// buffer through copier, then draw. Center_in_screen_this_phrase does not test the preference
// itself, so its callers must. Put_the_bitmap draws whatever the buffer holds at that moment, so
// the buffer has to be filled before it is called. Fonts come from get_font_handle and are
// destroyed by the routine that asked for them.
bool afficher_les_angles() { return trec_pref.bool_check_afficher_les_angles != 0; }

// Keeps at most 1024 bytes plus the terminating zero. If the cut falls between the two bytes of an
// "é", texte[n] is the second byte, so n steps back once and the whole letter is dropped.
void copier(char (&tampon)[1025], const std::string& texte) {
  std::size_t n = std::min<std::size_t>(texte.size(), sizeof tampon - 1);
  // Never cut a UTF-8 sequence in two.
  while (n > 0 && n < texte.size() && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) --n;
  std::memcpy(tampon, texte.data(), n);
  tampon[n] = '\0';
}

// The logical position of the device point (0, row) and the client width
// in logical units.
void haut_de_la_fenetre(HDC dc, HWND fenetre, std::int32_t rangee, POINT& haut, std::int32_t& largeur) {
  // Both corners are converted and subtracted so that the origin offset of the mapping cancels out
  // of the width. The dc must already carry the view's mapping.
  RECT client{0, 0, 0, 0};
  GetClientRect(fenetre, &client);
  POINT coins[2] = {{client.left, client.top}, {client.right, client.bottom}};
  DPtoLP(dc, coins, 2);
  largeur = coins[1].x - coins[0].x;
  haut = POINT{0, rangee};
  DPtoLP(dc, &haut, 1);
}

void dessiner_les_mots(HDC dc, std::int32_t x, std::int32_t y, const std::string& texte,
                       const std::vector<Tmot_colore>& mots) {
  for (const Tmot_colore& m : mots) text_out_find_next(dc, x, y, texte, m.mot, m.couleur);
}

}  // namespace

// The caller owns the returned font and must delete it once it is no longer selected. With a panel
// typeface set and the default size 24, the large form asks for 18 tenths of a millimetre at zoom
// 1 and 36 at zoom 2, while the small form asks for 6 whatever the zoom.
HFONT Toutil_fleche::get_font_handle(twmsg& ev, bool grand) {
  if (!typographie_des_panneaux.empty()) {
    const std::int32_t taille = RegGetPrivateProfileInt("Panel  N°15", "Coordinate font size", 24);
    const std::int32_t hauteur =
        grand ? _10mm_to_log_pouce(taille * ev.zoom_coef * 0.75) : _10mm_to_log_pouce(taille / 4.0);
    LOGFONTA lf{};
    MakeDefaultFont(lf, hauteur);
    std::strncpy(lf.lfFaceName, typographie_des_panneaux.c_str(), sizeof lf.lfFaceName - 1);
    // strncpy writes no terminator when the name fills the field, so the last byte is set by hand.
    lf.lfFaceName[sizeof lf.lfFaceName - 1] = '\0';
    return CreateFontIndirectA(&lf);
  }
  return Get_MakeDefaultFont(_10mm_to_log_pouce(240));
}

void Toutil_fleche::Center_in_screen_this_phrase(HDC dc, twmsg& ev, const char* texte, bool grand) {
  if (dc == nullptr || texte == nullptr) return;
  HFONT police = get_font_handle(ev, grand);
  HGDIOBJ ancienne = SelectObject(dc, police);
  // The opaque background covers what lies under the letters, including an earlier text at the
  // same place.
  SetBkMode(dc, OPAQUE);
  POINT haut{0, 0};
  std::int32_t largeur = 0;
  haut_de_la_fenetre(dc, ev.receiver, 10, haut, largeur);
  const std::string t = texte;
  SIZE taille{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &taille);
  // Half of the free width goes to the left: a window 10000 units wide and a text of 3000 give
  // 3500, plus the logical x of the left edge.
  const std::int32_t x = (largeur - taille.cx) / 2 + haut.x;
  const std::int32_t y = haut.y + 10;
  if (interface_sombre) {
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(0, 0, 0));
  } else {
    SetTextColor(dc, RGB(0, 0, 255));
    SetBkColor(dc, RGB(255, 255, 255));
  }
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
  // The coloured words go over the finished line, so this comes after TextOutA and while the same
  // font is still selected; otherwise they would not fall on their own letters.
  dessiner_les_mots(dc, x, y, t, Mots_colores_de_l_information(interface_sombre));
  // GDI cannot delete a font that is selected in a device context, so the former one goes back
  // first.
  SelectObject(dc, ancienne);
  DeleteObject(police);
}

void Toutil_fleche::Put_the_bitmap(HDC dc, twmsg& ev, bool grand) {
  if (!afficher_les_angles()) return;
  Center_in_screen_this_phrase(dc, ev, pc_information, grand);
}

// The preference is tested before copier, so pc_information keeps its former content when the
// display is off.
void Toutil_fleche::Afficher_rotate_angle(HDC dc, twmsg& ev, double angle, bool grand) {
  if (!afficher_les_angles()) return;
  copier(pc_information, Texte_de_l_angle_de_rotation(angle));
  Center_in_screen_this_phrase(dc, ev, pc_information, grand);
}

void Toutil_fleche::Affiche_aussi_la_proportion_d_agrandissement(HDC dc, twmsg& ev, double valeur, bool grand) {
  if (!afficher_les_angles()) return;
  copier(pc_information, Texte_de_la_proportion(valeur));
  Center_in_screen_this_phrase(dc, ev, pc_information, grand);
}

// Does its own drawing instead of calling Center_in_screen_this_phrase: it starts from device row
// 0 and uses the resize word list. A zero horizontal factor leaves before the buffer is touched,
// as the text would be empty.
void Toutil_fleche::Afficher_resize_coefficient(HDC dc, twmsg& ev, tresize& r, TPoint a, TPoint b, bool grand) {
  if (!afficher_les_angles() || r.pourx == 0 || dc == nullptr) return;
  copier(pc_information, Texte_du_coefficient_de_redimensionnement(r, a, b, Unite_de_lecture_de_la_vue(ev)));
  HFONT police = get_font_handle(ev, grand);
  HGDIOBJ ancienne = SelectObject(dc, police);
  POINT haut{0, 0};
  std::int32_t largeur = 0;
  haut_de_la_fenetre(dc, ev.receiver, 0, haut, largeur);
  const std::string t = pc_information;
  SIZE taille{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &taille);
  const std::int32_t x = (largeur - taille.cx) / 2 + haut.x;
  const std::int32_t y = haut.y + 10;
  if (interface_sombre) {
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(0, 0, 0));
  }
  TextOutA(dc, x, y, t.c_str(), int(t.size()));
  dessiner_les_mots(dc, x, y, t, Mots_colores_du_redimensionnement(interface_sombre));
  SelectObject(dc, ancienne);
  DeleteObject(police);
}

// ---- live coordinates -------------------------------------------------------------------------

void Toutil_fleche::show_the_coordinate(Tfleche_glisser& g) {
  if (!afficher_les_angles() || g.ev == nullptr || g.ev->col_dessin == nullptr) return;
  twmsg& ev = *g.ev;
  // Without a selection frame a zero rectangle is used, so the figures then show only the
  // displacement.
  TRect cadre = ev.col_dessin->rect_select ? ev.col_dessin->rect_select->rect : TRect{0, 0, 0, 0};
  // The shift is measured from the start of the drag, not from the previous step, and is applied
  // to a copy of the frame. A start at (100, 100) and a pointer at (160, 90) move all edges by 60
  // and -10, which keeps the size.
  const std::int32_t dx = ev.point.x - vrai_point_depart.x, dy = ev.point.y - vrai_point_depart.y;
  cadre.left += dx;
  cadre.right += dx;
  cadre.top += dy;
  cadre.bottom += dy;
  copier(pc_information, Texte_du_cadre_deplace(cadre, Unite_de_lecture_de_la_vue(ev)));
  Put_the_bitmap(g.mem_dc, ev, g.digital);
}

void Toutil_fleche::Show_the_control_coordinate(Tfleche_glisser& g, std::int32_t x, std::int32_t y) {
  if (!afficher_les_angles() || g.ev == nullptr) return;
  twmsg& ev = *g.ev;
  // The previous text must be drawn before copier overwrites it, since both use the same buffer.
  // An empty buffer skips this first drawing.
  if (pc_information[0] != '\0') Put_the_bitmap(g.mem_dc, ev, g.digital);
  copier(pc_information, Texte_du_point_de_controle(aforme, x, y, Unite_de_lecture_de_la_vue(ev)));
  Put_the_bitmap(g.mem_dc, ev, g.digital);
}
