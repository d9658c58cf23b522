// The tone-curve dialog (see the header).
#include "dialogs/courbes_de_tons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "bitmap/reglages_d_image.h"   // Construire_une_rangee_de_tons, Appliquer_les_tons*
#include "dialogs/histogramme.h"       // une_window_histogramme
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/marqueurs.h"      // demi_taille_point_controle, demi_taille_marqueur
#include "foundation/trec_pref.h"       // the marker preferences
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/unity.h"          // Convertir_cette_string_en_string_num_separer_par_des_points
#include "foundation/uregedit.h"       // settings
#include "foundation/wutil.h"          // GetTickCount
#include "framework/help_pages.h"      // Aide_context
#include "framework/status_line.h"     // Unit_status
#include "framework/wmain_services.h"  // MainWindow_selection_changer
#include "model/calque.h"              // TCalque
#include "model/courbe_de_tons_state.h"  // peinture_courbe_de_tons
#include "model/col_plan.h"            // tcol_plan
#include "model/font_ob2.h"            // elementlist
#include "model/noeuds_chemin.h"       // TestNode
#include "model/o_listtabpt.h"         // o_listtabpt
#include "model/o_tabpt.h"             // o_tabpt
#include "model/tforme_buffer.h"       // tforme_buffer
#include "model/tforme_dessin.h"       // Tforme_dessin
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/dialogs.h"      // IDCANCEL
#include "platform/win/win.h"
#include "platform/win/menus.h"           // CreatePopupMenu, TrackPopupMenu
#include "foundation/wutil_files.h"     // file_existe
#include <exception>
#include "framework/color_button.h"    // installer_proc_color
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/images_commandes.h"  // image_exacte
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Which curve the last action concerned: 0 for none, 1 to 3 for red, green and blue, 4 for all.
// Hovering sets 0 to 3; linked drags and the sliders set 4. The guide's colour and the status
// message read it.
std::uint8_t etat_des_courbes = 0;
// The current tone dialog, or null. The destructors of both flavours clear it when it points to
// them, and Colorimetrie_des_trames closes and deletes the previous dialog before storing a new
// one.
TColorimetrie_Dialog_Ancetre* Colorimetrie_dialogue = nullptr;

namespace {

// A COLORREF holds its bytes as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue. The index is
// the channel number, with 0 for no curve.
constexpr COLORREF kCouleurs[4] = {0xFFFF00, 0x0000FF, 0x00FF00, 0xFF0000};  // none (cyan), red, green, blue
constexpr COLORREF kCouleurToutes = RGB(249, 117, 96);                        // state 4: every curve

// The guide's colour for the curve state.
COLORREF couleur_de_l_etat(std::uint8_t etat) { return etat == 4 ? kCouleurToutes : kCouleurs[std::min<int>(etat, 3)]; }

// The bitmap flavour keeps the histogram window, when open, counting the
// picture as the curves change it. The window counts a copy taken when it
// took the picture: a copy of the picture as it is now is handed to it
// first, else it would count the pixels of the opening again.
void recompter_l_histogramme(const TColorimetrie_Dialog_Ancetre* d) {
  // The cast fails for the frame buffer flavour, which therefore leaves the histogram alone.
  const auto* b = dynamic_cast<const TColorimetrie_Dialog_Bitmap*>(d);
  if (b == nullptr) return;
  if (une_window_histogramme == nullptr || une_window_histogramme->hwindow == nullptr) return;
  // The window may be counting another bitmap; its copy is renewed only when it was taken from
  // this very picture.
  if (b->une_image != nullptr && une_window_histogramme->bitmap == b->une_image->BitMap.get())
    une_window_histogramme->Prendre_l_image(b->une_image->BitMap.get());
  une_window_histogramme->Compute_array();
}

// The dialog's record: kept for the run.
struct Trec_colorimetrie {
  // These choices outlive the dialog and are put back by the next Setupwindow, except
  // `graduation`, which is read from the registry there.
  bool graduation = true, synchrone = false, simultane = false;
  bool rouge = false, vert = false, bleu = false, tous = true;
};
Trec_colorimetrie rec_colorimetrie;

// The caller owns the returned shape; the constructor below hands each one to a smart pointer
// member.
Tforme_dessin* nouvelle_courbe(COLORREF c) {
  auto* f = new Tforme_dessin(0, 0);
  f->avec_bordure = false;
  f->Desactiver_tous_les_effets(0);
  f->epaisseur = 1;
  f->epaisseur_went = 1;
  f->couleur_pinceau = c;
  return f;
}

}  // namespace

// ---- the curve box ----------------------------------------------------------------------------

TVisu_Spline::TVisu_Spline(TColorimetrie_Dialog_Ancetre* dialogue) : Tbutton(dialogue, 300, 0), dialogue_(dialogue) {
  // As COLORREF values, 255 is red, 65280 (0x00FF00) is green and 16711680 (0xFF0000) is blue,
  // matching channels 1 to 3.
  forme_spline_rouge.reset(nouvelle_courbe(255));
  forme_spline_vert.reset(nouvelle_courbe(65280));
  forme_spline_bleu.reset(nouvelle_courbe(16711680));
  // A provisional size, giving a curve area of 258 by 258, until Setupwindow or Paint measures the
  // real client area.
  Fixer_la_taille(266, 266);
}

TVisu_Spline::~TVisu_Spline() = default;

void TVisu_Spline::Sous_classement() { installer_proc_color(hwindow); }

// The curve area is 8 less than the box in each direction and never below 1, even for a collapsed
// window. Nodes already placed are not rescaled, so a size change affects only later presets and
// tables.
void TVisu_Spline::Fixer_la_taille(std::int32_t W, std::int32_t H) {
  largeur = std::max(1, W - 8);
  hauteur = std::max(1, H - 8);
}

// Channels are numbered from 1, and any value other than 1 or 2 answers the blue curve.
Tforme_dessin* TVisu_Spline::courbe(std::int32_t canal) const {
  switch (canal) {
    case 1: return forme_spline_rouge.get();
    case 2: return forme_spline_vert.get();
    default: return forme_spline_bleu.get();
  }
}

void TVisu_Spline::Commencer(std::int32_t x, std::int32_t y) {
  for (std::int32_t c = 1; c <= 3; ++c) {
    Tforme_dessin* f = courbe(c);
    f->elements->FreeAll();
    f->elements->add_point(x, y);
  }
  // FreeAll has just emptied the node lists, so a drag pointer kept from before would no longer
  // point to a valid node.
  un_select_deplacement = nullptr;
}

void TVisu_Spline::ajoute_aux_courbes(std::int32_t x, std::int32_t y) {
  for (std::int32_t c = 1; c <= 3; ++c) courbe(c)->elements->add_spline(x, y);
}

// Needed after any change to the nodes: points_de reads the computed point list of each curve, not
// its nodes, and both the tone table and the drawing depend on it.
void TVisu_Spline::Recalculer() {
  for (std::int32_t c = 1; c <= 3; ++c) courbe(c)->calcul();
}

void TVisu_Spline::initialisation_positif() {
  const double w = largeur, h = hauteur;
  // Four nodes on the rising diagonal: with a 258 by 258 area they are (0, 0), (86, 86), (172,
  // 172) and (258, 258). Output equals input, so this is the neutral curve. The caller still has
  // to recompute.
  Commencer(0, 0);
  ajoute_aux_courbes(rnd(w / 3), rnd(h / 3));
  ajoute_aux_courbes(rnd(2 * w / 3), rnd(2 * h / 3));
  ajoute_aux_courbes(largeur, hauteur);
}

// Sets all three curves alike, whatever channel is chosen. Every known command then goes through
// the same end: recompute, repaint the box at once, apply to the image.
void TVisu_Spline::Preset(std::int32_t id) {
  const double w = largeur, h = hauteur;
  // Moves the two middle nodes of each curve up or down and holds them between 0 and `hauteur`. A
  // missing node is skipped.
  auto bouger_milieu = [&](std::int32_t dy) {
    for (std::int32_t c = 1; c <= 3; ++c)
      for (std::int32_t i : {1, 2})
        if (TestNode* n = courbe(c)->elements->noeud(i)) n->y = std::clamp(n->y + dy, 0, hauteur);
  };
  switch (id) {
    case 400: initialisation_positif(); break;
    // The falling diagonal, laid from the right end to the left: high input gives low output,
    // which makes a negative.
    case 401: Commencer(largeur, 0), ajoute_aux_courbes(rnd(2 * w / 3), rnd(h / 3)), ajoute_aux_courbes(rnd(w / 3), rnd(2 * h / 3)), ajoute_aux_courbes(0, hauteur); break;
    case 402: Commencer(largeur, 0), ajoute_aux_courbes(0, rnd(h / 3)), ajoute_aux_courbes(largeur, rnd(2 * h / 3)), ajoute_aux_courbes(0, hauteur); break;
    // A staircase of ten nodes alternating a diagonal step with a vertical rise. With a side of
    // 258 the integer step is 51: (0, 0), (51, 51), (51, 102), (102, 102) and so on, ending at
    // (255, 255) rather than at the corner.
    case 403:
      Commencer(0, 0);
      for (std::int32_t i = 1; i <= 5; ++i) {
        ajoute_aux_courbes(i * (largeur / 5), i * (hauteur / 5));
        if (i < 5) ajoute_aux_courbes(i * (largeur / 5), (i + 1) * (hauteur / 5));
      }
      break;
    // Lifts both middle nodes a quarter of the height above the diagonal, which brightens. With a
    // height of 240 they stand at 140 and 220 instead of 80 and 160; the next case lowers them to
    // 20 and 100.
    case 404: Commencer(0, 0), ajoute_aux_courbes(rnd(w / 3), rnd(h / 3 + h / 4)), ajoute_aux_courbes(rnd(2 * w / 3), rnd(2 * h / 3 + h / 4)), ajoute_aux_courbes(largeur, hauteur); break;
    case 405: Commencer(0, 0), ajoute_aux_courbes(rnd(w / 3), rnd(h / 3 - h / 4)), ajoute_aux_courbes(rnd(2 * w / 3), rnd(2 * h / 3 - h / 4)), ajoute_aux_courbes(largeur, hauteur); break;
    // Unlike the shapes above, this and the next command alter the present curves, so repeating
    // them adds up until the clamp stops it.
    case 406: bouger_milieu(12); break;
    case 407: bouger_milieu(-12); break;
    // Both middle nodes share the half height, which flattens the centre of the curve; the next
    // case puts them at the half width, which steepens it.
    case 408: Commencer(0, 0), ajoute_aux_courbes(rnd(w / 3), rnd(h / 2)), ajoute_aux_courbes(rnd(2 * w / 3), rnd(h / 2)), ajoute_aux_courbes(largeur, hauteur); break;
    case 409: Commencer(0, 0), ajoute_aux_courbes(rnd(w / 2), rnd(h / 3)), ajoute_aux_courbes(rnd(w / 2), rnd(2 * h / 3)), ajoute_aux_courbes(largeur, hauteur); break;
    // An unknown command leaves before the recomputation, so neither the box nor the image is
    // touched.
    default: return;
  }
  Recalculer();
  // The box may have no window yet. UpdateWindow shows the new curve immediately, before the
  // possibly long work on the image.
  if (hwindow != nullptr) {
    InvalidateRect(hwindow, nullptr, FALSE);
    UpdateWindow(hwindow);
  }
  Appliquer_le_calcul();
}

void TVisu_Spline::Deplacer(const TPoint& p, bool synchrone, bool simultane) {
  if (un_select_deplacement == nullptr) return;
  // The old position is kept so that linked nodes move by the real displacement rather than jump
  // to the pointer.
  const TPoint avant{un_select_deplacement->x, un_select_deplacement->y};
  // The end nodes of the four-node curves keep their x.
  if (index_point_deplacer != 0 && index_point_deplacer != 3) un_select_deplacement->x = p.x;
  un_select_deplacement->y = p.y;
  // Measured after the end-node rule, so dx is 0 for index 0 or 3. Dragging node 1 from (86, 86)
  // to (96, 80) gives dx = 10 and dy = -6, which the linked nodes then receive.
  const std::int32_t dx = un_select_deplacement->x - avant.x, dy = un_select_deplacement->y - avant.y;
  auto decaler = [&](TestNode* n) {
    // The dragged node has already been moved; shifting it again would double its displacement.
    if (n != nullptr && n != un_select_deplacement) n->x += dx, n->y += dy;
  };
  // This mode wins if both flags are set. It moves nodes 1 and 2 of all three curves together;
  // dragging any other node moves that node alone.
  if (simultane) {
    etat_des_courbes = 4;
    if (index_point_deplacer == 1 || index_point_deplacer == 2)
      for (std::int32_t c = 1; c <= 3; ++c)
        for (std::int32_t i : {1, 2}) decaler(courbe(c)->elements->noeud(i));
  } else if (synchrone) {
    etat_des_courbes = 4;
    // The node of the same index follows in the other curves, the end nodes included, whether or
    // not those channels are chosen.
    for (std::int32_t c = 1; c <= 3; ++c) decaler(courbe(c)->elements->noeud(index_point_deplacer));
  }
  Recalculer();
}

// Answers the computed points of a curve relative to its shape's origin, or an empty list while
// nothing has been computed. Only the first point table is read.
std::vector<TPoint> TVisu_Spline::points_de(std::int32_t canal) const {
  std::vector<TPoint> r;
  Tforme_dessin* f = courbe(canal);
  o_listtabpt* l = f->listtabpt.get();
  if (l == nullptr || l->count() == 0) return r;
  auto* t = dynamic_cast<o_tabpt*>(l->at(0));
  if (t == nullptr || t->tab == nullptr) return r;
  for (std::int32_t i = 0; i < t->Npt; ++i) r.push_back(TPoint{t->tab[i].x - f->x, t->tab[i].y - f->y});
  return r;
}

// Channel 1 fills row 0, channel 3 row 2. One empty curve makes it answer false, and rows from
// that one on are then left unfilled, so the table must not be used.
bool TVisu_Spline::Construire_la_table(std::int32_t tons[3][257]) const {
  for (std::int32_t c = 1; c <= 3; ++c) {
    const std::vector<TPoint> p = points_de(c);
    if (p.empty()) return false;
    Construire_une_rangee_de_tons(p, hauteur, tons[c - 1]);
  }
  return true;
}

void TVisu_Spline::Appliquer_le_calcul() {
  // A call that arrives while the image is being mapped or its window repainted is dropped rather
  // than nested.
  if (calcul_en_cours) return;
  calcul_en_cours = true;
  const std::int64_t debut = std::int64_t(wutil::GetTickCount());
  std::int32_t tons[3][257];
  std::string texte_redessin;
  if (Construire_la_table(tons)) {
    // The number of cores used is kept for the status message. Each flavour of the dialog supplies
    // its own Mapper.
    dialogue_->coeurs = dialogue_->Mapper(tons);
    const std::int64_t avant_redessin = std::int64_t(wutil::GetTickCount());
    if (dialogue_->parent != nullptr && dialogue_->parent->hwindow != nullptr) {
      // UpdateWindow repaints before returning, so the time measured around it is the redraw
      // alone. The total given further down also includes it.
      InvalidateRect(dialogue_->parent->hwindow, nullptr, FALSE);
      UpdateWindow(dialogue_->parent->hwindow);
    }
    texte_redessin = Convertir_cette_string_en_string_num_separer_par_des_points(
                         std::to_string(std::int64_t(wutil::GetTickCount()) - avant_redessin)) +
                     " millisecondes ";
  }
  calcul_en_cours = false;
  static const char* kNoms[] = {"", "Rouge", "Verte", "Bleu"};
  // State 4 has its own wording, and the index is capped at 3 to stay inside the name table.
  const std::string quoi = etat_des_courbes == 4 ? "Modification de Toutes les courbes"
                                                  : "Modification de la courbe " + std::string(kNoms[std::min<int>(etat_des_courbes, 3)]);
  const std::string texte = Unit_status::textes::message_et_temps_coeurs(
      quoi + " dont " + texte_redessin + "pour actualiser l'écran, au total : ",
      std::int32_t(std::int64_t(wutil::GetTickCount()) - debut), dialogue_->coeurs);
  Unit_status::Show_a_message(texte.c_str(), 8000, 0, 0);
}

namespace {

// The node of a curve under the box point, its markers taken at size 8
// whatever the user's control-point size.
TestNode* noeud_sous(elementlist* e, const TPoint& p) {
  // The hit test's marker size comes from globals shared with the drawing, so they are saved,
  // replaced for this one call and put back. Any early return added here would have to restore
  // them too.
  const std::int32_t demi = demi_taille_point_controle, preference = trec_pref.edit_taille_point_controle;
  demi_taille_point_controle = 8;
  trec_pref.edit_taille_point_controle = 8;
  TestNode* n = e->Sur_lequel(p);
  demi_taille_point_controle = demi;
  trec_pref.edit_taille_point_controle = preference;
  return n;
}

}  // namespace

TPoint TVisu_Spline::Get_logic_point(const TMessage& msg) const {
  RECT r{};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  // The coordinates are signed 16-bit values: during a capture the pointer can be left of or above
  // the box, and 0xFFFB must read as -5, not 65531.
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  // Mouse y grows downwards while node y grows upwards: in a box 266 high, mouse y 20 becomes 246.
  return TPoint{x, std::int32_t(r.bottom) - y};
}

void TVisu_Spline::WMLBUTTONDOWN(TMessage& msg) {
  const TPoint p = Get_logic_point(msg);
  un_select_deplacement = nullptr;
  // Only the chosen channels can be grabbed, and the first hit ends the search. Where curves
  // coincide, as after the neutral preset, red is taken before green and green before blue.
  for (std::int32_t c = 1; c <= 3 && un_select_deplacement == nullptr; ++c) {
    if (!dialogue_->canal_choisi(c)) continue;
    elementlist* e = courbe(c)->elements.get();
    if (TestNode* n = noeud_sous(e, p)) {
      un_select_deplacement = n;
      for (std::int32_t i = 0; i < e->count(); ++i)
        if (e->noeud(i) == n) index_point_deplacer = i;
    }
  }
  // With the mouse captured, the moves and the button release still arrive when the pointer leaves
  // the box.
  if (un_select_deplacement != nullptr && hwindow != nullptr) SetCapture(hwindow);
}

void TVisu_Spline::WMMousemove(TMessage& msg) {
  on_this_plot = false;
  // A drag returns before the hover code, so the curve state found by the last hover stays valid
  // for the guide and the status message. Every move applies the curves to the image.
  if (un_select_deplacement != nullptr) {
    SetCursor(Curseur_du_programme("CURSOR_MOVESMALL"));
    Deplacer(Get_logic_point(msg), dialogue_->check_synchrone->GetCheck(), dialogue_->check_simultaner->GetCheck());
    if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
    Appliquer_le_calcul();
    return;
  }
  // The pointer taken inside the box (the mouse may be captured elsewhere).
  RECT client{};
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  const std::int32_t xd = std::clamp<std::int32_t>(std::int16_t(LOWORD(msg.LParam)), 0, client.right);
  const std::int32_t yd = std::clamp<std::int32_t>(std::int16_t(HIWORD(msg.LParam)), 0, client.bottom);
  const TPoint p{xd, std::int32_t(client.bottom) - yd};
  // The percentages are taken against a side of 266 and capped at 100: xd = 133 shows 50.
  dialogue_->Static_position_des_coordonner->SetString(
      "x = " + std::to_string(std::min(100, rnd(xd / 266.0 * 100))) + " y = " +
      std::to_string(std::min(100, rnd(yd / 266.0 * 100))) + " %");
  // Cleared before the search, so a pointer over no node leaves state 0 and the guide takes the
  // first colour.
  etat_des_courbes = 0;
  // Hovering looks at all three curves, chosen or not, and stops at the first hit, red before
  // green before blue.
  for (std::int32_t c = 1; c <= 3; ++c) {
    elementlist* e = courbe(c)->elements.get();
    TestNode* n = noeud_sous(e, p);
    if (n == nullptr) continue;
    etat_des_courbes = std::uint8_t(c), on_this_plot = true;
    std::int32_t index = 0;
    for (std::int32_t i = 0; i < e->count(); ++i)
      if (e->noeud(i) == n) index = i;
    static const char* const kFins[] = {"", "] de la courbe rouge détecté", "] de la courbe verte détecté",
                                        "] de la courbe bleu détecté"};
    Unit_status::Show_a_message(("Position [#" + std::to_string(index) + kFins[c]).c_str(), 2000, kCouleurs[c], 0);
    break;
  }
  SetCursor(on_this_plot ? Curseur_du_programme("CURSOR_MOVESMALL") : LoadCursorA(nullptr, IDC_ARROW));
  // The guide follows the pointer and is drawn by Paint, so every move needs a repaint even when
  // no node is hit.
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TVisu_Spline::WMLBUTTONUP(TMessage&) {
  // A release without a grabbed node, such as a click on empty space, changes nothing.
  if (un_select_deplacement == nullptr) return;
  un_select_deplacement = nullptr;
  ReleaseCapture();
  Appliquer_le_calcul();
  // The histogram is recounted once at the end of a drag, not at each move.
  recompter_l_histogramme(dialogue_);
}

void TVisu_Spline::Paint(HDC ecran, PAINTSTRUCT&) {
  RECT r{};
  GetClientRect(hwindow, &r);
  const std::int32_t W = r.right, H = r.bottom;
  // Measured at each paint, so the curve area used for the next table follows the window.
  Fixer_la_taille(W, H);
  // Drawn off screen, then shown with one copy: the box does not flicker
  // while a drag repaints it at every move.
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP image = CreateCompatibleBitmap(ecran, std::max<std::int32_t>(1, W), std::max<std::int32_t>(1, H));
  HGDIOBJ image_avant = SelectObject(dc, image);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  auto ligne = [&](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c, int style) {
    HPEN p = CreatePen(style, 1, c);
    HGDIOBJ a = SelectObject(dc, p);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    // The former pen goes back first, because GDI does not delete an object that is still selected
    // in a device context.
    SelectObject(dc, a);
    DeleteObject(p);
  };
  if (dialogue_->Check_graduation->GetCheck())
    for (std::int32_t i = 0; i <= 10; ++i) {
      ligne(rnd(i * W / 10.0), 0, rnd(i * W / 10.0), H, RGB(192, 192, 192), PS_DOT);
      ligne(0, rnd(i * H / 10.0), W, rnd(i * H / 10.0), RGB(192, 192, 192), PS_DOT);
    }
  // The curves smooth-edged, each in its colour, then their nodes as the
  // path painter marks them: markers of 8, control points shown whatever
  // the preferences, no direction chevrons and no numbers.
  {
    // The inner block ends the GDI+ object's life before plain GDI calls draw again on the same
    // device context.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetClip(Gdiplus::RectF(0, 0, Gdiplus::REAL(W), Gdiplus::REAL(H)));
    // y up: box point (x, y) is pixel (x, H − y).
    g.TranslateTransform(0, Gdiplus::REAL(H));
    // GDI+ puts each new transform in front of the earlier one, so y is negated first and shifted
    // by H afterwards: with H = 266, y = 66 lands on pixel row 200. Swapping the two calls would
    // move the drawing out of the box.
    g.ScaleTransform(1, -1);
    // The marker painter is steered through globals that the drawing uses as well. They are saved
    // here, changed for the loop and restored just after it; leaving in between would alter how
    // the document is drawn.
    const std::int32_t demi = demi_taille_point_controle, marqueur = demi_taille_marqueur;
    const LongBool points = trec_pref.Afficher_les_point_de_controle, vecteurs = trec_pref.direction_des_vecteurs,
                   index = trec_pref.afficher_index;
    const std::int32_t taille = trec_pref.edit_taille_point_controle;
    demi_taille_point_controle = 8;
    demi_taille_marqueur = 8;
    trec_pref.Afficher_les_point_de_controle = -1;
    trec_pref.direction_des_vecteurs = 0;
    trec_pref.afficher_index = 0;
    trec_pref.edit_taille_point_controle = 15;
    const bool peinture = peinture_courbe_de_tons;
    peinture_courbe_de_tons = true;
    // Painted from blue to red, so red lies on top where curves coincide, in agreement with the
    // mouse search, which finds red first.
    for (std::int32_t c = 3; c >= 1; --c) {
      if (!dialogue_->canal_choisi(c)) continue;
      const std::vector<TPoint> p = points_de(c);
      Gdiplus::Color couleur;
      couleur.SetFromCOLORREF(kCouleurs[c]);
      Gdiplus::Pen stylo(couleur, 1.0f);
      std::vector<Gdiplus::PointF> trace;
      for (const TPoint& q : p) trace.push_back(Gdiplus::PointF(Gdiplus::REAL(q.x), Gdiplus::REAL(q.y)));
      // A line needs at least two points; a curve not yet computed is skipped.
      if (trace.size() > 1) g.DrawLines(&stylo, trace.data(), INT(trace.size()));
      // The markers in their nodes' kind colours, whether or not the
      // drawing's markers are coloured.
      courbe(c)->elements->rozo_selection(nullptr, &g, 0, 0, std::max(W, H), 1.0f, true);
    }
    peinture_courbe_de_tons = peinture;
    demi_taille_point_controle = demi;
    demi_taille_marqueur = marqueur;
    trec_pref.Afficher_les_point_de_controle = points;
    trec_pref.direction_des_vecteurs = vecteurs;
    trec_pref.afficher_index = index;
    trec_pref.edit_taille_point_controle = taille;
  }
  // The guide under the pointer, in the colour of what the last action
  // concerned; Ctrl hides it.
  POINT pointeur{-1, -1};
  // The guide uses the pointer's position at paint time, not that of the last mouse message, and
  // is left out when the pointer is outside the box.
  GetCursorPos(&pointeur);
  ScreenToClient(hwindow, &pointeur);
  if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 && pointeur.x >= 0 && pointeur.y >= 0 && pointeur.x < W &&
      pointeur.y < H) {
    const COLORREF c = couleur_de_l_etat(etat_des_courbes);
    // The guide is solid over a node and dashed elsewhere.
    const int style = on_this_plot ? PS_SOLID : PS_DASHDOTDOT;
    const std::int32_t px = pointeur.x, py = pointeur.y;
    // The left Shift key adds two diagonals to the guide; the right one replaces the cross by a
    // circle of radius 8.
    if ((GetKeyState(VK_LSHIFT) & 0x8000) != 0) {
      ligne(px - 1000, py - 1000, px + 1000, py + 1000, c, style);
      ligne(px - 1000, py + 1000, px + 1000, py - 1000, c, style);
    }
    if ((GetKeyState(VK_RSHIFT) & 0x8000) != 0) {
      HPEN p = CreatePen(style, 1, c);
      HBRUSH b = on_this_plot ? CreateSolidBrush(RGB(255, 128, 128)) : nullptr;
      HGDIOBJ ap = SelectObject(dc, p);
      // Off a node the circle is hollow, drawn with a stock brush. Only the brush created here is
      // deleted below.
      HGDIOBJ ab = SelectObject(dc, b != nullptr ? static_cast<HGDIOBJ>(b) : GetStockObject(NULL_BRUSH));
      Ellipse(dc, px - 8, py - 8, px + 8, py + 8);
      SelectObject(dc, ab);
      SelectObject(dc, ap);
      DeleteObject(p);
      if (b != nullptr) DeleteObject(b);
    } else {
      // The four arms stop 6 pixels from the pointer so that the node under it stays visible.
      ligne(0, py, px - 6, py, c, style);
      ligne(px + 6, py, W, py, c, style);
      ligne(px, 0, px, py - 6, c, style);
      ligne(px, py + 6, px, H, c, style);
    }
  }
  HPEN tirets = CreatePen(PS_DASHDOTDOT, 1, RGB(255, 192, 192));
  HGDIOBJ at = SelectObject(dc, tirets);
  // With an ordinary brush selected, Rectangle would fill the box and cover the curves.
  HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, 1, 1, W - 1, H - 1);
  SelectObject(dc, ab);
  SelectObject(dc, at);
  DeleteObject(tirets);
  HBRUSH rose = CreateSolidBrush(RGB(255, 208, 208));
  FrameRect(dc, &r, rose);
  DeleteObject(rose);
  BitBlt(ecran, 0, 0, W, H, dc, 0, 0, SRCCOPY);
  // The bitmap must leave the device context before it can be deleted, and only after the copy to
  // the screen.
  SelectObject(dc, image_avant);
  DeleteObject(image);
  DeleteDC(dc);
}

// ---- the dialog ----------------------------------------------------------------------------

TColorimetrie_Dialog_Ancetre::TColorimetrie_Dialog_Ancetre(TWinbase* owner)
    : Taidedlgwindow_mini(owner, "D_DETOURAGE", 1119) {
  // The second argument of each control is its identifier: WMCOMMAND and the popup logic tell the
  // controls apart by these numbers, so the two places must agree.
  Visu_spline = new TVisu_Spline(this);
  radio_tous = new Tradiobutton(this, 500, 6367);
  Radio_rouge = new Tradiobutton(this, 501, 6364);
  radio_vert = new Tradiobutton(this, 502, 6365);
  radio_bleu = new Tradiobutton(this, 503, 6366);
  Check_graduation = new Tcheckbox(this, 600, 6368);
  check_synchrone = new Tcheckbox(this, 601, 6436);
  check_simultaner = new Tcheckbox(this, 602, 6437);
  Slider_de_positionnement_vertical = new TscrollBar(this, 1000, 0);
  Slider_de_positionnement_horizontal = new TscrollBar(this, 1001, 0);
  Static_position_des_coordonner = new Tstatic(this, 1200, 0);
}

// The "all" button answers true for any channel. Otherwise only channels 1 to 3 can be chosen, and
// the range is tested before the array is read.
bool TColorimetrie_Dialog_Ancetre::canal_choisi(std::int32_t canal) const {
  if (radio_tous->GetCheck()) return true;
  const Tradiobutton* r[3] = {Radio_rouge, radio_vert, radio_bleu};
  return canal >= 1 && canal <= 3 && r[canal - 1]->GetCheck();
}

void TColorimetrie_Dialog_Ancetre::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  char t[8] = {};
  RegGetPrivateProfileString("Grille", "Colorimétrie", "Non", t, sizeof t);
  // Only the exact text "Oui" turns the grid on; a missing entry yields "Non". This replaces the
  // value held in the record.
  rec_colorimetrie.graduation = std::string(t) == "Oui";
  Check_graduation->SetCheck(rec_colorimetrie.graduation ? -1 : 0);
  check_synchrone->SetCheck(rec_colorimetrie.synchrone ? -1 : 0);
  check_simultaner->SetCheck(rec_colorimetrie.simultane ? -1 : 0);
  radio_tous->SetCheck(rec_colorimetrie.tous ? -1 : 0);
  Radio_rouge->SetCheck(rec_colorimetrie.rouge ? -1 : 0);
  radio_vert->SetCheck(rec_colorimetrie.vert ? -1 : 0);
  radio_bleu->SetCheck(rec_colorimetrie.bleu ? -1 : 0);
  for (TscrollBar* s : {Slider_de_positionnement_vertical, Slider_de_positionnement_horizontal}) {
    // The sliders always open at mid-course, wherever the nodes are; they move nodes only once the
    // user acts on them.
    s->SetRange(0, 256);
    s->SetPosition(128);
  }
  if (Visu_spline->hwindow != nullptr) {
    RECT r{};
    GetClientRect(Visu_spline->hwindow, &r);
    // The real size must be known before command 400 below places the nodes, as their positions
    // derive from it.
    Visu_spline->Fixer_la_taille(r.right, r.bottom);
  }
  // Until this is set, Suivre_les_curseurs ignores scroll messages, so setting up the sliders
  // cannot move the curves.
  Allow_modify = true;
  TMessage m{};
  m.WParam = 400;
  // Opens with the neutral curves by running the same path as the user's command, which also
  // applies them to the image and saves the options.
  WMCOMMAND(m);
}

void TColorimetrie_Dialog_Ancetre::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of this parameter internally, so they are masked off before the
  // comparison. The answer is taken before the base handles the message.
  const bool fermeture = (msg.WParam & 0xFFF0) == SC_CLOSE;
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // The panels that follow the selection show the curves' result.
  if (fermeture) MainWindow_selection_changer();
}

void TColorimetrie_Dialog_Ancetre::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  if (id >= 400 && id <= 409) Visu_spline->Preset(id);
  // Ticking one linking mode clears the other; unticking leaves the other as it is, so both may be
  // off.
  if (id == 601 && check_synchrone->GetCheck()) check_simultaner->SetCheck(0);
  if (id == 602 && check_simultaner->GetCheck()) check_synchrone->SetCheck(0);
  // Written at the click itself, so the grid choice persists however the dialog is closed.
  if (id == 600) RegWritePrivateProfileString("Grille", "Colorimétrie", Check_graduation->GetCheck() ? "Oui" : "Non");
  if (id == 1234) Visu_spline->Appliquer_le_calcul();
  if (id == IDCANCEL) {
    // Cancelling puts back the copy taken when the dialog was created, and the parent window is
    // then repainted to show it.
    Restaurer();
    if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
  }
  // The options are copied after every command rather than at closing, so the next dialog finds
  // them whatever ends this one.
  rec_colorimetrie.graduation = Check_graduation->GetCheck();
  rec_colorimetrie.synchrone = check_synchrone->GetCheck();
  rec_colorimetrie.simultane = check_simultaner->GetCheck();
  rec_colorimetrie.tous = radio_tous->GetCheck();
  rec_colorimetrie.rouge = Radio_rouge->GetCheck();
  rec_colorimetrie.vert = radio_vert->GetCheck();
  rec_colorimetrie.bleu = radio_bleu->GetCheck();
  // The channel choice and the grid only change what the box shows, so a repaint is enough and the
  // image is not mapped again.
  if ((id >= 500 && id <= 503) || id == 600) InvalidateRect(Visu_spline->hwindow, nullptr, FALSE);
  recompter_l_histogramme(this);
}

// Gives nodes 1 and 2 of each chosen curve the same height. The slider counts downwards and the
// nodes upwards: position 56 gives y = 200. Only the curves are recomputed; the caller applies
// them to the image.
void TColorimetrie_Dialog_Ancetre::Simultaneted_positionnement_of_all_the_point_of_ball(std::int32_t position) {
  for (std::int32_t c = 1; c <= 3; ++c)
    if (canal_choisi(c))
      for (std::int32_t i : {1, 2})
        if (TestNode* n = Visu_spline->courbe(c)->elements->noeud(i)) n->y = 256 - position;
  Visu_spline->Recalculer();
}

// The same for the abscissa, also reversed: position 56 gives x = 200. Both middle nodes end on
// one vertical.
void TColorimetrie_Dialog_Ancetre::Simultaneted_positionnement_horizontal(std::int32_t position) {
  for (std::int32_t c = 1; c <= 3; ++c)
    if (canal_choisi(c))
      for (std::int32_t i : {1, 2})
        if (TestNode* n = Visu_spline->courbe(c)->elements->noeud(i)) n->x = 256 - position;
  Visu_spline->Recalculer();
}

void TColorimetrie_Dialog_Ancetre::WMVSCROLL(TMessage& msg) {
  // The base handler runs first, so that the position read afterwards is that of the slider after
  // this message.
  Taidedlgwindow_mini::WMVSCROLL(msg);
  Suivre_les_curseurs(msg);
}

// The abscissa slider lies under the box: it speaks in horizontal-scroll
// messages, and moves the nodes as the upright one does.
void TColorimetrie_Dialog_Ancetre::WMHSCROLL(TMessage& msg) {
  Taidedlgwindow_mini::WMHSCROLL(msg);
  Suivre_les_curseurs(msg);
}

void TColorimetrie_Dialog_Ancetre::Suivre_les_curseurs(const TMessage& msg) {
  if (!Allow_modify) return;
  etat_des_courbes = 4;
  // For a scroll bar control, LParam carries its window handle; this is how one function serves
  // both sliders.
  const HWND h = HWND(msg.LParam);
  if (h == Slider_de_positionnement_vertical->hwindow)
    Simultaneted_positionnement_of_all_the_point_of_ball(Slider_de_positionnement_vertical->GetPosition());
  else if (h == Slider_de_positionnement_horizontal->hwindow)
    Simultaneted_positionnement_horizontal(Slider_de_positionnement_horizontal->GetPosition());
  if (Visu_spline->hwindow != nullptr) InvalidateRect(Visu_spline->hwindow, nullptr, FALSE);
  const std::int32_t code = LOWORD(msg.WParam);
  // The codes are SB_THUMBPOSITION (4), SB_THUMBTRACK (5) and SB_ENDSCROLL (8). Arrow and page
  // steps move the curves at once but reach the image only when the scroll ends.
  if (code == 4 || code == 5 || code == 8) Visu_spline->Appliquer_le_calcul();
  if (code == 8) recompter_l_histogramme(this);
}

TColorimetrie_Dialog_Bitmap::TColorimetrie_Dialog_Bitmap(TWinbase* owner, Tforme_TBitMap* image)
    : TColorimetrie_Dialog_Ancetre(owner), une_image(image) {
  // The copy keeps the pixels as they were at opening. Every mapping starts from it, so successive
  // curve changes do not pile up, and cancelling can restore it.
  if (une_image != nullptr) {
    Un_clone_bitmap = std::make_unique<TBitmap>();
    Un_clone_bitmap->Assign(une_image->BitMap.get());
  }
}

TColorimetrie_Dialog_Bitmap::~TColorimetrie_Dialog_Bitmap() {
  // Whoever destroys the dialog, the global never keeps pointing to it.
  if (Colorimetrie_dialogue == this) Colorimetrie_dialogue = nullptr;
}

std::int32_t TColorimetrie_Dialog_Bitmap::Mapper(const std::int32_t tons[3][257]) {
  // Answers 1, as for a single core, when there is no picture to work on; the count goes into the
  // status message.
  if (une_image == nullptr || Un_clone_bitmap == nullptr) return 1;
  try {
    return Appliquer_les_tons(*une_image->BitMap, *Un_clone_bitmap, tons);
  } catch (const std::exception& e) {
    // The rest of this apply is given up; the picture keeps what was done.
    Signaler_l_echec(std::string("Application des courbes de tons : ") + e.what());
    return 1;
  }
}

void TColorimetrie_Dialog_Bitmap::Restaurer() {
  if (une_image != nullptr && Un_clone_bitmap != nullptr) une_image->BitMap->Assign(Un_clone_bitmap.get());
}

// An empty answer means that there is nothing to read back: no name, no such file, or an extension
// other than .bmp and .jpg.
std::string Fichier_a_relire(const Tforme_TBitMap& image) {
  const std::string& n = image.nom_de_l_image;
  if (n.empty() || !file_existe(n)) return {};
  if (!a_l_extension(n, ".bmp") && !a_l_extension(n, ".jpg")) return {};
  return n;
}

void TColorimetrie_Dialog_Bitmap::WMCOMMAND(TMessage& msg) {
  TColorimetrie_Dialog_Ancetre::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  if (une_image == nullptr) return;
  const std::string fichier = Fichier_a_relire(*une_image);
  if (id == 1002 && !fichier.empty() && hwindow != nullptr) {
    // The picture's file is named by the drawing: it is read back, never
    // written over ("Enregistrer l'image" is not offered).
    HMENU m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, 2001, ("Relire l'image " + fichier).c_str());
    POINT p{0, 0};
    GetCursorPos(&p);
    // Without the flag that returns the choice, Windows sends it to the dialog as a new command,
    // 2001, handled by the branch below. The menu can therefore be destroyed right away.
    TrackPopupMenu(m, 0, p.x, p.y, 0, hwindow, nullptr);
    DestroyMenu(m);
  } else if (id == 2001 && !fichier.empty()) {
    try {
      // Loaded into a temporary bitmap first, so a failed read leaves the picture as it was.
      TBitmap lu;
      lu.LoadFromFile(fichier);
      une_image->BitMap->Assign(&lu);
    } catch (const std::exception&) {
      // The picture stays as it is; the reason is said.
      Signaler_l_echec("Lecture de « " + fichier + " »");
      return;
    }
    if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
    // The base counted before the picture was read back.
    recompter_l_histogramme(this);
  }
}

void TColorimetrie_Dialog_Bitmap::WMSYSCOMMAND(TMessage& msg) {
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && une_image != nullptr) {
    // The change is declared and entered as an undo step before the base handles the close, while
    // the dialog and its parent are still usable. Other system commands skip this.
    une_image->Image_changee("La colorimétrie");
    if (auto* w = dynamic_cast<TServices_de_la_fenetre*>(parent))
      if (tcol_plan* p = w->wmsg.col_dessin) p->Annul_Action(1726, TK_Afficher_le_temps);
  }
  TColorimetrie_Dialog_Ancetre::WMSYSCOMMAND(msg);
}

TColorimetrie_Dialog_Trame::TColorimetrie_Dialog_Trame(TWinbase* owner, tforme_buffer* buffer)
    : TColorimetrie_Dialog_Ancetre(owner), un_frame_buffer(buffer) {
  // The clone belongs to the dialog and plays the part of the bitmap flavour's copy: source of
  // each mapping and value to restore.
  if (buffer != nullptr) clone_frame_buffer.reset(static_cast<tforme_buffer*>(buffer->Clone()));
}

TColorimetrie_Dialog_Trame::~TColorimetrie_Dialog_Trame() {
  if (Colorimetrie_dialogue == this) Colorimetrie_dialogue = nullptr;
}

std::int32_t TColorimetrie_Dialog_Trame::Mapper(const std::int32_t tons[3][257]) {
  if (un_frame_buffer == nullptr || clone_frame_buffer == nullptr) return 1;
  return Appliquer_les_tons_aux_trames(*un_frame_buffer, *clone_frame_buffer, tons);
}

void TColorimetrie_Dialog_Trame::Restaurer() {
  // The content is copied back into the existing buffer, so the document keeps the same object.
  if (un_frame_buffer != nullptr && clone_frame_buffer != nullptr) un_frame_buffer->Clone_buffer(*clone_frame_buffer);
}

void Colorimetrie_des_trames(TDisque_window& w) {
  if (Services_de(w).is_aide_context(1113)) return;
  if (Colorimetrie_dialogue != nullptr && Colorimetrie_dialogue->hwindow != nullptr)
    SendMessageA(Colorimetrie_dialogue->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  TCalque* c = Services_de(w).calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  // The last selected element decides the flavour, as for every attribute
  // command of the window (the screen kind, a new screen, a colour replaced).
  TForme* f = c->last_selection();
  TColorimetrie_Dialog_Ancetre* d = nullptr;
  if (auto* b = dynamic_cast<tforme_buffer*>(f))
    d = new TColorimetrie_Dialog_Trame(Services_de(w).Objet_fenetre(), b);
  else if (Tforme_TBitMap* image = image_exacte(f))
    d = new TColorimetrie_Dialog_Bitmap(Services_de(w).Objet_fenetre(), image);
  // Any other kind of element opens no dialog, though the previous one has already been asked to
  // close.
  if (d == nullptr) return;
  // Deleting null does nothing. The destructor clears the global, so the new dialog must be stored
  // after this line, not before.
  delete Colorimetrie_dialogue;
  Colorimetrie_dialogue = d;
  // A null answer means the dialog could not be opened, so it is deleted here; otherwise it stays
  // reachable through the global.
  if (d->Execdialog(Services_de(w).Poignee(), true) == nullptr) {
    delete d;
    Colorimetrie_dialogue = nullptr;
  }
}
