// The paint dispatcher and the plain GDI renderer: the work space, the page
// (disque_window_page.cpp), the grid, the guides, and the drawing's layers,
// painted into a memory bitmap and copied to the window in one go.
#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"  // bordure_en_cours, bool_dialogue_ajouter_des_bords_ouvert
#include <algorithm>  // clamp, min
#include <cmath>      // lround

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "model/col_plan.h"      // tcol_plan
#include "model/calque.h"        // TCalque
#include "foundation/pascal_math.h"  // pas_round
#include "model/wformes.h"       // TForme
#include "view/outils.h"         // Ttool_drawing, Poser_les_tailles_des_poignees
#include "foundation/marqueurs.h"  // demi_taille_point_controle, demi_taille_marqueur
#include "model/tool_defaults.h" // ppr.Rec_grid
#include "model/origine_pixel.h" // origine_pixel
#include "platform/gdi/gdi.h"    // device contexts, pens, brushes
#include "platform/win/win.h"    // GetClientRect
#include "platform/vcl/graphics.h"  // TBitmap
#include "foundation/trec_pref.h"     // trec_pref
#include "model/view_mapping.h"   // map_mode
#include "foundation/wmain_state.h"  // video_inverse
#include "view/aides_survol.h"  // Pour_tracer_les_lignes_de_correspondances
#include "view/grille_peintres.h"  // local_paint_grille
#include "view/disque_window_base.h"
#include "view/disque_window.h"    // TDisque_window::document
#include "view/guides_peintres.h"  // paint_guide
#include "view/console_fwd.h"     // console_temps_d_affichage
#include "view/marques_de_la_vue.h"  // Paint_origine, Afficher_le_rectangle_de_la_fenetre
#include "framework/help_pages.h"  // setcursor_wait
#include "model/disque_window_base_globals.h"  // liste_des_noms_de_points
#include "model/col_dessin.h"     // compteur_de_formes_peintes
#include "model/tforme_textes.h"  // tforme_text, TForme_bloc_de_true_type: the caret
#include "platform/win/caret.h"   // HideCaret
#include <vector>
#include "platform/system/clock.h"  // GetTickCount

namespace {
void rectangle_plein(HDC dc, const TRect& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ ob = SelectObject(dc, b);
  HGDIOBJ op = SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
  SelectObject(dc, op);
  SelectObject(dc, ob);
  DeleteObject(b);
}

// The crop rectangle of the crop button, red, with a handle at the middle
// of each side: squares with the Varlen options, circles otherwise.
void Peindre_le_rectangle_de_recadrage(HDC dc, const TRect& r) {
  HPEN rouge = CreatePen(PS_ALTERNATE, 1, RGB(255, 0, 0));
  HGDIOBJ ancien = SelectObject(dc, rouge);
  HGDIOBJ brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, brosse);
  SelectObject(dc, ancien);
  DeleteObject(rouge);
  const std::int32_t h = taille_poignee_2;
  const std::int32_t mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
  for (const POINT p : {POINT{r.left, my}, POINT{r.right, my}, POINT{mx, r.top}, POINT{mx, r.bottom}}) {
    if (trec_pref.bool_Options_a_varlen_cochers_par_default)
      Rectangle(dc, p.x - h, p.y - h, p.x + h, p.y + h);
    else
      Ellipse(dc, p.x - h, p.y - h, p.x + h, p.y + h);
  }
}

}  // namespace

void TDisque_window_base::Peindre_la_selection_gdi(HDC dc) {
  TCalque* calque = calque_actif();
  if (calque == nullptr) return;
  try {
    const std::int32_t n = calque->count_sel();
    TForme* t = n == 1 ? calque->last_selection() : nullptr;
    // The caret stays only for the one selected text being typed in (a
    // text line included).
    const bool texte = dynamic_cast<tforme_text*>(t) != nullptr || dynamic_cast<TForme_bloc_de_true_type*>(t) != nullptr ||
                       dynamic_cast<tforme_ligne*>(t) != nullptr;
    if (!texte && hwindow != nullptr) HideCaret(hwindow);
    if (t != nullptr) {
      rect_recadre_ces_elements = t->rect;
      t->Paint_selection(dc, outil_fleche, true);
      if (wmsg.col_dessin != nullptr && wmsg.col_dessin->rect_select) wmsg.col_dessin->rect_select->rect = t->rect;
    } else if (n >= 2) {
      calque->cherche_le_cadre();
      rect_recadre_ces_elements = calque->rect_select->rect;
      calque->rect_select->Paint_selection(dc, outil_fleche, true);
    }
    const enum_outils outil =
        window_outils != nullptr && window_outils->actif != nullptr ? window_outils->actif->Enum() : outil_rien;
    calque->paint_sel(dc, outil);
  } catch (...) {
    // A failing selection mark leaves the picture as painted so far.
    Signaler_l_echec("Dessin des marques de la sélection");
  }
}

TRendu TDisque_window_base::rendu_choisi() {
  if (trec_pref.bool_radio_affichage_en_memoire) return TRendu::propre;
  if (trec_pref.bool_radio_affichage_avec_crenelage) return TRendu::gdi;
  return TRendu::gdiplus;
}

// The extent the selected picture will have after the margins of the open
// margin dialog: with "Conserver les dimensions" the frame grows so that the
// pixels keep their size, otherwise the picture stays in its frame.
void TDisque_window_base::Peindre_le_cadre_des_bords(HDC dc) {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  auto* b = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
  if (b == nullptr) return;
  const Trec_transfert_rectangle& r = bordure_en_cours;
  TRect e = b->rect;
  if (r.check_conserver_la_taille_de_votre_image) {
    const double lw = e.right - e.left, lh = e.bottom - e.top;
    const double W = std::max(1, b->BitMap->Width()), H = std::max(1, b->BitMap->Height());
    const double fx = r.bool_en_pixel ? lw / W : lw / 100, fy = r.bool_en_pixel ? lh / H : lh / 100;
    e.left -= std::int32_t(pas_round(r.gauche * fx));
    e.right += std::int32_t(pas_round(r.droite * fx));
    e.top -= std::int32_t(pas_round(r.haut * fy));
    e.bottom += std::int32_t(pas_round(r.bas * fy));
  }
  HPEN p = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
  HGDIOBJ a = SelectObject(dc, p);
  HGDIOBJ f = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, e.left, e.top, e.right, e.bottom);
  SelectObject(dc, f);
  SelectObject(dc, a);
  DeleteObject(p);
}

void TDisque_window_base::Paint(HDC dc, PAINTSTRUCT&) {
  // A ghost the current tool drew in exclusive-or goes first: the paint
  // covers it, and the tool would otherwise erase it again later.
  if (window_outils != nullptr) window_outils->Effacer_clip_art(wmsg);
  // So do the click modes' rubber band and capture frame, which are on
  // this window only (the full-screen preview paints the drawing through
  // this too, in its own window).
  if (hwindow == fenetre_dessin_courante) Effacer_les_traces_des_modes();
  tcol_dessin_main::compteur_de_formes_peintes = 0;
  tcol_plan* plan = wmsg.col_dessin;
  TCalque* calque = plan != nullptr ? plan->calque_actif() : nullptr;
  if (plan != nullptr && calque == nullptr) {
    // A drawing without an active layer gets one before anything is drawn.
    Erreur("N°20 Erreur de la Création à la volé du calque dans wproche méthode .Paint()");
    if (plan->list_calque) {
      plan->list_calque->Add(new TCalque("calque 1"));
      if (plan->calque_actif() == nullptr) plan->index_actif = plan->compte_tout_les_plans() - 1;
    }
    calque = plan->calque_actif();
    // Asked rather than done: a repaint inside this paint would paint twice.
    Invalidate();
    Invalide_une_fenetre_supplementaire(-1);
    plan->cherche_le_cadre();
    if (calque == nullptr) Erreur("N°19 Erreur de la Création à la volé du calque dans wproche méthode .Paint()");
  }
  if (calque != nullptr && calque->count() < calque->count_sel()) {
    calque->vide_selection();
    Selection_changer(true, T_afficher, T_Set_dirty);
  }
  // Partial repaints (Bool_show_cursor_when_redraw off) keep the cursor still.
  const bool attente = Bool_show_cursor_when_redraw && trec_pref.bool_check_afficher_le_curseur_d_attente != 0;
  const HCURSOR avant = attente ? setcursor_wait() : nullptr;
  // Where the paths write point names during this paint, so that a name
  // shared by several paths is written once; nil again after it.
  std::vector<TPoint> noms_ecrits;
  struct Liste_des_noms {
    explicit Liste_des_noms(std::vector<TPoint>* l) { liste_des_noms_de_points = l; }
    ~Liste_des_noms() { liste_des_noms_de_points = nullptr; }
  } liste_des_noms(&noms_ecrits);
  if (!visualisation_Window_3D) {
    TRect client{0, 0, 0, 0};
    if (hwindow != nullptr) GetClientRect(hwindow, &client);
    const std::uint32_t t0 = GetTickCount();
    if (client.right > 0 && client.bottom > 0) Peindre_la_vue(dc, client, rendu_choisi());
    const std::uint32_t ms = GetTickCount() - t0;
    Afficher_le_temps(ms, "", false, false);
    if (console_temps_d_affichage != nullptr && plan != nullptr)
      console_temps_d_affichage(std::int32_t(ms), plan->Compte_tout(true));
  }
  // With the approximation bubbles on, the window's next cursor update restores it.
  if (attente && !trec_pref.bool_check_Afficher_les_bulles) SetCursor(avant);
}

namespace {

// While a blend plays ("Animation de l'interpolation"), the step on show
// takes the blend's place in its layer for one paint, so that every
// renderer draws it where the blend lies, under and over what the blend
// lies under and over; the blend is back in its place after the paint.
class Etape_a_la_place_de_l_interpolation {
 public:
  explicit Etape_a_la_place_de_l_interpolation(TDisque_window_base& w) {
    TCalque* c = w.calque_de_l_interpolation_animee;
    tcol_plan* plan = w.wmsg.col_dessin;
    if (w.interpolation_animee == nullptr || !w.etape_de_l_interpolation_animee || c == nullptr || plan == nullptr)
      return;
    bool dans_le_dessin = false;
    for (std::int32_t i = 0; i < plan->compte_tout_les_plans() && !dans_le_dessin; ++i)
      dans_le_dessin = plan->calque(i) == c;
    if (!dans_le_dessin) return;
    place_ = c->IndexOf(w.interpolation_animee);
    if (place_ < 0) return;
    calque_ = c;
    blend_ = w.interpolation_animee;
    etape_ = w.etape_de_l_interpolation_animee.get();
    echanger(etape_, blend_);
  }
  ~Etape_a_la_place_de_l_interpolation() {
    if (calque_ != nullptr) echanger(blend_, etape_);
  }
  Etape_a_la_place_de_l_interpolation(const Etape_a_la_place_de_l_interpolation&) = delete;
  Etape_a_la_place_de_l_interpolation& operator=(const Etape_a_la_place_de_l_interpolation&) = delete;

 private:
  // `entre` goes to the place, `sort` leaves the list unfreed.
  void echanger(TForme* entre, TForme* sort) {
    calque_->metalist::insert(entre);
    calque_->metalist::swap(place_, calque_->count() - 1);
    calque_->list->Extract(sort);
  }
  TCalque* calque_ = nullptr;
  std::int32_t place_ = -1;
  TForme* blend_ = nullptr;
  TForme* etape_ = nullptr;
};

}  // namespace

void TDisque_window_base::Peindre_la_vue(HDC cible, const TRect& client, TRendu rendu) {
  // The handle sizes follow this view's zoom from its first paint on. The
  // shapes draw their markers in the units of the renderer: twips in GDI,
  // pixels in GDI+ and the own renderer; the hit tests that follow the paint
  // work in twips again.
  const std::int32_t pixels = std::max(2, trec_pref.edit_taille_point_controle);
  // Rounded halves away from zero, as the device-to-twips conversion the
  // tool owner sizes them with at every event.
  Poser_les_tailles_des_poignees(std::int32_t(std::lround(pixels * echelle(GetDeviceCaps(cible, LOGPIXELSX)))));
  struct Tailles_en_twips_ensuite {
    ~Tailles_en_twips_ensuite() {
      demi_taille_point_controle = taille_poignee;
      demi_taille_marqueur = taille_poignee_2;
    }
  } ensuite;
  if (rendu != TRendu::gdi) {
    demi_taille_point_controle = Demi_poignee_en_pixels();
    demi_taille_marqueur = Demi_marqueur_en_pixels();
  }
  const Etape_a_la_place_de_l_interpolation etape_montree(*this);
  try {
    switch (rendu) {
      case TRendu::propre:
        Rozo_Zorid_methode(cible, client);
        break;
      case TRendu::gdi:
        Paint_gdi_dc(cible, client);
        break;
      default:
        Paint_gdi_plus(cible, client);
        break;
    }
    // The hover aids' alignment lines over the picture of the plain GDI and
    // own renderers (GDI+ draws them under its animation ball), then plain
    // GDI's window outline.
    if (rendu != TRendu::gdiplus) Pour_tracer_les_lignes_de_correspondances(cible, wmsg.origine, wmsg.zoom_coef);
    if (rendu == TRendu::gdi) Afficher_le_rectangle_de_la_fenetre(cible, client);
  } catch (...) {
    // A failing renderer leaves the window as it was.
    Signaler_l_echec("Dessin de la vue");
  }
}

void TDisque_window_base::Peindre_l_origine(HDC dc) {
  if (!trec_pref.symbole_dessin_origine || !trec_pref.bool_check_Afficher_le_symbole_origine) return;
  // The marker's size follows the handles': the control-point size in
  // twips of this view, five sixteenths of it.
  const double s = echelle(GetDeviceCaps(dc, LOGPIXELSX));
  // Rounded halves away from zero, as the handle sizes above.
  const std::int32_t cote = std::int32_t(std::lround(std::max(2, trec_pref.edit_taille_point_controle) * s));
  const int etat = SaveDC(dc);
  map_mode(dc, type_mode::client, wmsg.origine, wmsg.zoom_coef);
  Paint_origine(dc, wmsg.dec_origine, rec_Taille_doc.couleur, std::max<std::int32_t>(1, cote * 5 / 16));
  RestoreDC(dc, etat);
}

TVue_de_la_grille TDisque_window_base::Vue_de_la_grille() const {
  TVue_de_la_grille v;
  v.zoom = wmsg.zoom_coef;
  v.dec_origine = wmsg.dec_origine;
  v.origine_pixel = origine_pixel;
  v.cadre_de_page_visible = rec_Taille_doc.check_ne_pas_afficher_le_cadre == 0;
  v.video_inverse = video_inverse;
  return v;
}

void TDisque_window_base::Peindre_la_grille_gdi(HDC dc) {
  if (!ppr.Rec_grid.grille_visible) return;
  // What the device context shows, in twips: the grid is painted there only.
  RECT r{0, 0, 0, 0};
  GetClipBox(dc, &r);
  TRect zone{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
             std::max(r.top, r.bottom)};
  local_paint_grille(dc, zone, Vue_de_la_grille(), ppr.Rec_grid);
}

void TDisque_window_base::Paint_gdi_dc(HDC cible, const TRect& client) {
  const std::int32_t w = client.right - client.left, h = client.bottom - client.top;
  // Progressive display draws straight into the window, otherwise into a
  // bitmap copied in one go.
  const bool progressif = trec_pref.bool_radio_Affichage_progressif != 0;
  HDC dc = cible;
  HBITMAP bm = nullptr;
  HGDIOBJ ancien = nullptr;
  int etat = 0;
  if (progressif) {
    etat = SaveDC(cible);
  } else {
    dc = CreateCompatibleDC(cible);
    bm = CreateCompatibleBitmap(cible, w, h);
    ancien = SelectObject(dc, bm);
  }
  // The work space in device pixels, then everything else in twips.
  rectangle_plein(dc, TRect{-1, -1, w + 1, h + 1}, rec_Taille_doc.couleur_cadre_externe);
  if (TRect ecran; Rec_Taille_doc_partage.index_radio_taille_page == TITD_Ecran_supplementaire &&
                   !rec_Taille_doc.check_ne_pas_afficher_le_cadre && Zone_du_second_ecran(ecran))
    Afficher_le_contour_du_second_ecran(dc, ecran, rec_Taille_doc.cadre_color);
  origine_pixel = wmsg.origine;
  map_mode(dc, type_mode::client, wmsg.origine, wmsg.zoom_coef);
  Peindre_la_page_gdi(dc);
  auto grille = [&] { Peindre_la_grille_gdi(dc); };
  if (!ppr.Rec_grid.grille_dessus) grille();
  // What the window shows, in twips: the guides cross it, the elements are
  // clipped to it (an element beyond the page is drawn too).
  POINT coins[2] = {{0, 0}, {w, h}};
  DPtoLP(dc, coins, 2);
  TRect clip{std::min(coins[0].x, coins[1].x), std::min(coins[0].y, coins[1].y), std::max(coins[0].x, coins[1].x),
             std::max(coins[0].y, coins[1].y)};
  auto guides = [&] {
    const auto* fenetre = dynamic_cast<const TDisque_window*>(this);
    const Tdocument_de_la_fenetre& d = fenetre != nullptr ? fenetre->document : document_de_la_fenetre();
    paint_guide(dc, wmsg, clip, d.guide_xor, d.guide_not);
  };
  if (wmsg.Guide_dessous) guides();
  if (wmsg.col_dessin != nullptr) wmsg.col_dessin->paint(dc, &clip, nullptr);
  if (const Tcadres_de_page& c = cadres_de_la_page(); c.allow && c.below) Afficher_la_liste_des_cadres_gdi(dc);
  if (!wmsg.Guide_dessous) guides();
  if (trec_pref.bool_check_Afficher_les_positions_des_points && wmsg.col_dessin != nullptr)
    wmsg.col_dessin->rozo_les_positions_des_points(dc, nullptr, 1.0f, &clip);
  if (ppr.Rec_grid.grille_dessus) grille();
  Peindre_l_origine(dc);
  if (show_la_selection) Peindre_la_selection_gdi(dc);
  if (bool_dialogue_ajouter_des_bords_ouvert) Peindre_le_cadre_des_bords(dc);
  if (Button_recadrage_is_selected) Peindre_le_rectangle_de_recadrage(dc, position_recadrage);
  SetMapMode(dc, MM_TEXT);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  if (progressif) {
    RestoreDC(cible, etat);
    return;
  }
  BitBlt(cible, client.left, client.top, w, h, dc, 0, 0, SRCCOPY);
  SelectObject(dc, ancien);
  DeleteObject(bm);
  DeleteDC(dc);
}
