// Figure insertion, repetition, music staves, CD placement, page banner and
// right-angle marks.
//
// Index
//   1. figure insertion
//   2. repetition
//   3. music staves
//   4. CD placement
//   5. page banner
//   6. right angles

#include "dialogs/figures_de_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>  // rand
#include <memory>
#include <numbers>
#include <vector>

#include "dialogs/dialogue_attribut.h"      // Valeur_bornee
#include "dialogs/generateurs_commun.h"
#include "foundation/fichier_temporaire.h"  // Tfichier_temporaire
#include "foundation/hls_rvb.h"             // Get_HLS_RGB
#include "foundation/interpolation.h"       // IN_Between_longint_RGB, IN_Between_longint_HLS
#include "foundation/pascal_math.h"         // pas_round
#include "foundation/progress_line.h"       // Affiche_une_ligne_de_progression
#include "foundation/relation.h"            // _10mm_to_log_pouce, log_pouce_to_10mm
#include "foundation/unity.h"               // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "foundation/wutil.h"               // Real_to_pchar_format
#include "framework/message_box.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"   // Invalidate_les_panneaux
#include "framework/wcontrol.h"             // Tcombobox
#include "io/suivi_de_lecture.h"  // Sans_progression_de_lecture
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"   // document_de_la_fenetre
#include "model/gradient_editor.h"          // T_define_gradian, T_previsu_linear_gradiant
#include "model/guides.h"                   // T_Guide_couleur, Tcollec_guide
#include "model/index_color.h"              // T_Col_point_couleur
#include "model/noeuds_chemin.h"            // TestNode
#include "model/font_ob2.h"                 // elementlist
#include "model/tforme_dessin.h"
#include "model/text_stream.h"              // Ecrire_ligne_ansi
#include "model/view_mapping.h"             // my_dptolp
#include "pictures/drawsym.h"               // rozo_help_twip
#include "platform/system/clock.h"          // GetTickCount
#include "platform/system/paths.h"          // GetTempPathA
#include "platform/vcl/streams.h"           // TMemoryStream
#include "platform/win/controls.h"          // EN_CHANGE, CBN_SELCHANGE
#include "platform/win/win.h"
#include "view/accroche_guides.h"  // La_liste_des_guides_suit
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/disque_window_fwd.h"         // Disque_window

namespace {

// The argument is in tenths of a millimetre. Callers that hold whole millimetres multiply by ten
// first, so a 50 mm banner passes 500.
std::int32_t twips(double dixiemes) { return _10mm_to_log_pouce(dixiemes); }
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

}  // namespace

// ---- 1. figure insertion ---------------------------------------------------------------------------

std::int32_t Appliquer_la_figure(TCalque* c, std::int32_t bouton, double R, std::int32_t cx, std::int32_t cy) {
  // The result is the growth of the layer's count, so a null layer or an unknown button gives 0
  // without drawing anything.
  if (c == nullptr) return 0;
  const std::int32_t n0 = c->count();
  // Polar to page coordinates around the centre. The sine is subtracted because y grows downwards:
  // P(90, R) is (cx, cy - R), and angles turn counter-clockwise. Negative angles and angles past
  // 360 need no reduction.
  auto P = [&](double degres, double rayon) {
    const double a = degres / 360 * 2 * std::numbers::pi;
    return TPoint{cx + arrondi(rayon * std::cos(a)), cy - arrondi(rayon * std::sin(a))};
  };
  // All the points are page positions, not offsets from one another. The list must hold at least
  // one, as the first is read unconditionally to start the path. Closing and colouring come before
  // Ds_Add_ce_chemin, which ends the element.
  auto chemin = [&](std::initializer_list<TPoint> points, COLORREF couleur, bool ferme, bool colore = true) {
    auto it = points.begin();
    c->Ds_Start_path(it->x, it->y);
    for (++it; it != points.end(); ++it) c->Ds_Add_relative_ligne(it->x, it->y, true);
    if (ferme) c->Ds_Close_path();
    if (colore) c->Ds_de_cette_couleur(couleur);
    c->Ds_Add_ce_chemin();
  };
  auto disque = [&](TPoint p, double rayon, COLORREF couleur, bool colore = true, bool ferme = true) {
    c->Ds_Start_path(p.x, p.y);
    c->Ds_Add_cercle_elem(rayon);
    if (ferme) c->Ds_Close_path();
    if (colore) c->Ds_de_cette_couleur(couleur);
    c->Ds_Add_ce_chemin();
  };
  // The hue is wrapped, so 370 gives the colour of 10; the callers can add offsets to an angle
  // freely.
  auto hls = [](double h) { return Get_HLS_RGB(std::fmod(h, 360.0), 0.5, 1); };
  const std::int32_t rR = arrondi(R);
  switch (bouton) {
    case 1000:
    case 1001: {
      // Button 1000 has its lower bound equal to its start, so the loop runs once and gives a
      // single ring of 360 black and white cells. Button 1001 continues inwards to radius 100, and
      // draws nothing when R is below that.
      const std::int32_t bas = bouton == 1000 ? rR : 100;
      const std::int32_t pas = std::max(1, arrondi(R / 100));
      bool blanc = false;
      for (std::int32_t r = rR; r >= bas && r > 0; --r) {
        // Radii are kept at multiples of one hundredth of R. With R = 2000 the step is 20, which
        // gives 96 rings from 2000 down to 100, or 34560 elements.
        if (bouton == 1001 && r % pas != 0) continue;
        // The test on rR also protects the division: at rR = 100 the ring is drawn but the divisor
        // would be 0.
        if (bouton == 1001 && rR > 100) Affiche_une_ligne_de_progression((rR - r) * 100 / (rR - 100), false, 0, 0, 0);
        blanc = !blanc;
        bool division = blanc;
        for (std::int32_t k = 0; k < 360; ++k) {
          const COLORREF couleur = bouton == 1000 ? (division ? 0xFFFFFF : 0x000000) : hls(k);
          chemin({P(k, r), P(k + 1, r), P(k + 1, 0.975 * r), P(k, 0.975 * r)}, couleur, true);
          division = !division;
        }
      }
      break;
    }
    case 1002:
      // Thirty spokes of five discs. The discs grow outwards, from a size of R/50 at l = 1 to R/10
      // at l = 5.
      for (std::int32_t k = 0; k < 360; k += 12)
        for (std::int32_t l = 1; l <= 5; ++l) disque(P(k, l * R / 5), -(R / 10) * (l / 5.0), hls(k));
      break;
    case 1003:
      // Thirty triangles that share the centre, their outer sides being chords of the circle of
      // radius R.
      for (std::int32_t j = 0; j < 360; j += 12) chemin({TPoint{cx, cy}, P(j, R), P(j + 12, R)}, hls(j), true);
      break;
    case 1004:
      for (std::int32_t i = 0; i < 360; ++i) chemin({P(i, R), P(i, 1.2 * R)}, 0, false, false);
      break;
    case 1005: {
      std::int32_t decalage = 0;
      // Ten rings of 36 cells, the outermost reaching 1.1 R. The hue offset grows by 10 per ring,
      // which makes the colours spiral: in the third ring the cell at 350 degrees has hue 350 +
      // 20, wrapped to 10.
      for (std::int32_t k = 1; k <= 10; ++k) {
        for (std::int32_t l = 0; l < 360; l += 10)
          chemin({P(l, R * k / 10), P(l, R * (k + 1) / 10), P(l + 10, R * (k + 1) / 10), P(l + 10, R * k / 10)},
                 hls((l + decalage) % 360), true);
        decalage += 10;
      }
      break;
    }
    case 1006:
      // The base of a triangle lies on the circle of radius R and its tip at 2 R, halfway through
      // the 10-degree step.
      for (std::int32_t k = 0; k < 360; k += 10) chemin({P(k, R), P(k + 10, R), P(k + 5, 2 * R)}, hls(k), true);
      break;
    case 1007: {
      std::int32_t d = 0;
      // The ring distance grows by a fixed 50 units up to 3950, whatever R is; R sets the size of
      // the discs alone. The first ring has distance 0, so its 36 discs lie on the centre. In all
      // 2880 elements are added.
      for (std::int32_t n = 0; n < 80; ++n) {
        for (std::int32_t k = 0; k < 360; k += 10) disque(P(k, d), arrondi(R / 20), hls((d + k) % 360));
        d += 50;
      }
      break;
    }
    case 1008: {
      const TPoint O{cx, cy};
      // The two rings stay open: a compass ring is not a disc.
      disque(O, R, 0, false, false);
      disque(O, R / 2, 0, false, false);
      // b is the half-width of the points at their base and t the length of the diagonal ones. A
      // point is a kite from the centre whose two base corners lie 90 degrees either side of its
      // tip: 135 and -45 for the tip at 45.
      const double b = R / 12, t = R / 1.5;
      chemin({O, P(0, b), P(90, R), P(180, b)}, 0, true);
      chemin({O, P(0, b), P(270, R), P(180, b)}, 0, true);
      chemin({O, P(90, b), P(0, R), P(270, b)}, 0, true);
      chemin({O, P(90, b), P(180, R), P(270, b)}, 0, true);
      chemin({O, P(135, b), P(45, t), P(-45, b)}, 0, true);
      chemin({O, P(45, b), P(135, t), P(225, b)}, 0, true);
      chemin({O, P(135, b), P(225, t), P(-45, b)}, 0, true);
      chemin({O, P(45, b), P(-45, t), P(225, b)}, 0, true);
      // The white hub is inserted last, after the points whose paths all meet at the centre.
      disque(O, R / 16, 0xFFFFFF);
      break;
    }
    default: break;
  }
  return c->count() - n0;
}

TPetaleDialog::TPetaleDialog(TWinbase* owner, TCalque* p) : ThelpDialog(owner, 1995, 0), plan(p) {}

// Sizes the figure from the visible part of the drawing, places it at the point held in the
// window's wmsg, then reports the number of elements and the time taken. Nothing happens without a
// layer or a drawing window.
void TPetaleDialog::Appliquer_la_figure(std::int32_t bouton) {
  TServices_de_la_fenetre* w = Disque_window_services();
  if (plan == nullptr || w == nullptr) return;
  const std::uint32_t t0 = GetTickCount();
  // These bounds serve when the window has no handle: they are then not converted, and R is 600 /
  // 5 = 120.
  RECT client{0, 0, 800, 600};
  if (w->Poignee() != nullptr) GetClientRect(w->Poignee(), &client);
  TPoint coins[2] = {{client.left, client.top}, {client.right, client.bottom}};
  if (w->Poignee() != nullptr) my_dptolp(w->Poignee(), coins, 2);
  // A fifth of the shorter visible side. The absolute values are needed because the mapping to
  // logical units may reverse an axis.
  const double R = std::min(std::abs(coins[1].x - coins[0].x), std::abs(coins[1].y - coins[0].y)) / 5.0;
  // The leading :: selects the free function; the member of the same name would otherwise hide it.
  const std::int32_t n = ::Appliquer_la_figure(plan, bouton, R, w->wmsg.point.x, w->wmsg.point.y);
  // The unsigned subtraction stays right when the tick counter wraps between the two readings.
  const std::int32_t ms = std::int32_t(GetTickCount() - t0);
  // The main window with its status line and colour window (where the
  // rings' progress line was drawn).
  Invalidate_les_panneaux();
  const std::string texte = "Nombre d'élément =  (" + std::to_string(n) + ") Ajouter";
  Unit_status::Show_a_message(Unit_status::textes::message_et_temps(texte, ms).c_str(), 5000, 7200, -1);
  // The drawing is marked as changed and the action is labelled after the insertion, since the
  // label contains the measured time.
  if (w->wmsg.col_dessin != nullptr) {
    w->Set_dirty();
    w->wmsg.col_dessin->Annul_Action_avec_une_chaine(
        "Insertion d'une figure, " + Convertir_ce_numerique_en_string_separer_par_des_points(ms, false) + " ms",
        TK_Pas_d_indication_du_temps);
  }
}

void TPetaleDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const std::int32_t id = LOWORD(msg.WParam);
  if (HIWORD(msg.WParam) == 0 && id >= 1000 && id <= 1008) {
    Appliquer_la_figure(id);
    // The close is posted, so the dialog is still alive while this handler finishes. No cancel
    // branch here takes the figure back, so it stays in the layer.
    PostMessageA(hwindow, WM_COMMAND, IDCANCEL, 0);
  }
}

void TPetaleDialog::Placer_la_bulle_d_aide(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  // A 20 by 20 square, 2 pixels from the bottom right corner: a client area of 300 by 200 gives
  // 278,178 to 298,198. The rectangle is kept in rect_help, so the drawn mark and the stored area
  // agree.
  rect_help = TRect{r.right - 22, r.bottom - 22, r.right - 2, r.bottom - 2};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

void TPetaleDialog::WMLBUTTONDOWN(TMessage& msg) {
  // The tip explains the dialog instead of opening a help page.
  if (Sur_la_bulle_d_aide(msg)) {
    MessageBox(hwindow, 8942, MB_OK | MB_ICONINFORMATION);
    // The base class does not see this click; passing it on would let its own help handling run as
    // well.
    return;
  }
  ThelpDialog::WMLBUTTONDOWN(msg);
}

// ---- 2. repetition -------------------------------------------------------------------------------

bool Appliquer_la_repetition(TCalque* c, const Trec_repetition& r, std::string& erreur) {
  // Makes the copies by moving the selected shape itself from place to place and exporting it at
  // each stop to a stream. The shape is then put back, the stream is saved and read again as a
  // drawing, and clones of what was read get their width and colour. Having no layer or no
  // suitable selected shape counts as success with nothing added.
  if (c == nullptr) return true;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (d == nullptr) return true;
  // The number includes the original, so N = 10 makes nine copies, for k from 2 to 10.
  const std::int32_t N = r.horizontal ? r.nombre_horizontal : r.nombre_vertical;
  const std::int32_t pas = twips(r.horizontal ? r.decalage_horizontal : r.decalage_vertical);
  // This is a reference into the shape, so it follows the moves made by deplace. v0 is therefore
  // saved as a value, for use as the origin of the offsets and for the final return.
  std::int32_t& coordonnee = r.horizontal ? d->x : d->y;
  const std::int32_t v0 = coordonnee;
  TMemoryStream contenu;
  Ecrire_ligne_ansi(&contenu, "*Created by Zorid Rozo");
  bool echec = false;
  std::int32_t cumul = v0;
  for (std::int32_t k = 2; k <= N; ++k) {
    std::int32_t v = 0;
    if (r.decalage_incrementiel) {
      // This mode ignores the step and adds squares, in logical units: the offsets are 4, 13 and
      // 29 for k = 2, 3 and 4. It takes precedence over the logarithmic mode when both are ticked.
      cumul += k * k;
      v = cumul;
    } else if (r.progression_arithmetique) {
      // A coefficient of 0 has no logarithm: the copies then stay on the shape.
      const double l = r.coefficient > 0 ? std::log(r.coefficient * k / 100.0) : 0.0;
      // The natural logarithm stretches the regular step. With a coefficient of 100, k = 2 lies at
      // 0.69 steps and k = 3 at 2.2. With 50, k = 2 falls on the shape, since log(1) is 0; smaller
      // products turn negative and put the copy on the other side.
      v = v0 + arrondi(l * (k - 1) * pas);
    } else {
      v = v0 + pas * (k - 1);
    }
    // The move is relative to where the previous turn left the shape, not to v0.
    const std::int32_t delta = v - coordonnee;
    if (r.horizontal) d->deplace(delta, 0); else d->deplace(0, delta);
    bool e = false;
    d->Export_ato(&contenu, e, nullptr);
    // A failed export is remembered but does not leave the loop, so the code that puts the shape
    // back is still reached.
    echec = echec || e;
  }
  // The shape returns before the first exit on error. Moving this below those returns would leave
  // the user's shape at the last copy's position after a failure.
  if (coordonnee != v0) {
    if (r.horizontal) d->deplace(v0 - coordonnee, 0); else d->deplace(0, v0 - coordonnee);
  }
  contenu.Write("*EOF", 4);
  if (echec) {
    erreur = "La forme n'a pas pu être écrite.";
    return false;
  }
  char dossier[1025] = {};
  GetTempPathA(sizeof dossier, dossier);
  // The path is afterwards always taken from this object, which must stay alive until the reading
  // is over.
  Tfichier_temporaire temporaire(std::string(dossier) + "repetition.ato");
  if (!temporaire.cree()) {
    erreur = "Impossible de créer le fichier temporaire de la répétition.";
    return false;
  }
  try {
    contenu.SaveToFile(temporaire.chemin());
  } catch (...) {
    erreur = "Impossible d'écrire le fichier temporaire " + temporaire.chemin();
    return false;
  }
  TCalque lecture("repetition");
  // The plan and the guide collections are throwaway targets for the reader, so what the file
  // brings besides shapes does not reach the user's document.
  auto plan = std::make_unique<tcol_plan>();
  Tcollec_guide v, h, a;
  // A scratch file of a few lines: no progress of the reading.
  const Sans_progression_de_lecture sans_progression;
  if (!Lire_un_dessin(temporaire.chemin(), {plan.get(), &lecture, nullptr, &v, &h, &a, nullptr, nullptr, true}).reussi) {
    erreur = "La lecture du fichier temporaire de la répétition a échoué.";
    return false;
  }
  // An editor without a parent window is built just to obtain the gradient's points; it stays in
  // scope for as long as they are used. If there are none, the copies take colour 0.
  T_define_gradian editeur(nullptr, 1006, 0);
  T_Col_point_couleur* couleurs = editeur.Get_collection_de_point();
  const std::int32_t n = lecture.count();
  const double w1 = twips(r.variation_de_depart), w2 = twips(r.variation_d_arriver);
  for (std::int32_t i = 0; i < n; ++i) {
    auto* f = dynamic_cast<TForme*>(lecture.at(i));
    if (f == nullptr) continue;
    // The width runs evenly from the first copy to the last: 10 to 50 units over five copies gives
    // 10, 20, 30, 40, 50. A lone copy takes the starting width, as n - 1 would divide by zero.
    const std::int32_t w = n == 1 ? arrondi(w1) : arrondi(w1 + (w2 - w1) * i / (n - 1));
    f->epaisseur = f->epaisseur_went = w;
    std::int32_t transparence = 0;
    // The position in the gradient is in thousandths and divided by n, not n - 1. Nine copies
    // therefore read 0, 111, 222 and so on to 889, short of the end colour.
    const COLORREF couleur =
        couleurs != nullptr ? couleurs->in_between_color(arrondi(1000.0 * i / n), false, false, transparence) : 0;
    f->couleur_pinceau = couleur;
    f->brush1.lbColor = couleur;
  }
  // The scratch layer frees what it read: the layer receives clones.
  for (std::int32_t i = 0; i < n; ++i)
    if (auto* f = dynamic_cast<TForme*>(lecture.at(i)))
      if (auto* copie = dynamic_cast<TForme*>(f->Clone())) c->metalist::insert(copie);
  return true;
}

Tdial_repetition::Tdial_repetition(TWinbase* owner, TCalque* c) : ThelpDialog(owner, 1910, 0), le_calque(c) {
  // The lowest number is 2 because the original counts as one; with 1 there would be no copy to
  // make.
  edit_nombre_horizontal = new TNumEdit_plus_moins(this, 1001, 4, 2, 1000, 0);
  edit_decalage_horizontal = new TNumEdit_plus_moins(this, 1002, 4, 1, 1000, 0);
  edit_nombre_vertical = new TNumEdit_plus_moins(this, 1004, 4, 2, 1000, 0);
  edit_decalage_vertical = new TNumEdit_plus_moins(this, 1005, 4, 1, 1000, 0);
  new T_define_gradian(this, 1006, 0);
  new T_previsu_linear_gradiant(this, 1007, 0);
  int_variation_de_depart = new TNumEdit_plus_moins(this, 1008, 3, 0, 999, 0);
  int_variation_d_arriver = new TNumEdit_plus_moins(this, 1009, 3, 0, 999, 0);
  int_coefficient = new TNumEdit_plus_moins(this, 1011, 3, 0, 999, 0);
  // Elements from this index on belong to the preview, and are what cancel and recalculation
  // remove. Nothing else may insert into or delete from the layer while the dialog is open, or the
  // boundary would no longer fit.
  count_before = c != nullptr ? c->count() : 0;
}

// The fields are filled while pret is still false, so the EN_CHANGE messages this causes start no
// calculation. The notices to the parent, whose handler has no such guard, are enabled after the
// filling for the same reason.
void Tdial_repetition::Setupwindow() {
  ThelpDialog::Setupwindow();
  Cocher(hwindow, 1000, true);
  edit_nombre_horizontal->Set_num_value(10, false, 0);
  edit_decalage_horizontal->Set_num_value(10, false, 0);
  edit_nombre_vertical->Set_num_value(10, false, 0);
  edit_decalage_vertical->Set_num_value(10, false, 0);
  int_variation_de_depart->Set_num_value(1, false, 0);
  int_variation_d_arriver->Set_num_value(1, false, 0);
  int_coefficient->Set_num_value(100, false, 0);
  for (TNumEdit* e : {static_cast<TNumEdit*>(edit_nombre_horizontal), static_cast<TNumEdit*>(edit_decalage_horizontal),
                      static_cast<TNumEdit*>(edit_nombre_vertical), static_cast<TNumEdit*>(edit_decalage_vertical),
                      static_cast<TNumEdit*>(int_variation_de_depart), static_cast<TNumEdit*>(int_variation_d_arriver),
                      static_cast<TNumEdit*>(int_coefficient)})
    e->Enable_Previent_ton_Parent(true);
  pret = true;
  // Command 0 just brings the controls into their right state; no copies are made until a field, a
  // switch or the gradient changes.
  Post_Commande(0, 0);
}

void Tdial_repetition::Retirer_les_elements_inserer() { Retirer_les_elements_depuis(le_calque, count_before); }

void Tdial_repetition::Appliquer_le_calcul() {
  Trec_repetition r;
  // Horizontal is the absence of the vertical tick 1003, not a reading of 1000.
  r.horizontal = !Est_coche(hwindow, 1003);
  r.nombre_horizontal = Valeur_bornee(edit_nombre_horizontal);
  r.decalage_horizontal = Valeur_bornee(edit_decalage_horizontal);
  r.nombre_vertical = Valeur_bornee(edit_nombre_vertical);
  r.decalage_vertical = Valeur_bornee(edit_decalage_vertical);
  r.variation_de_depart = Valeur_bornee(int_variation_de_depart);
  r.variation_d_arriver = Valeur_bornee(int_variation_d_arriver);
  r.progression_arithmetique = Est_coche(hwindow, 1010);
  r.coefficient = Valeur_bornee(int_coefficient);
  r.decalage_incrementiel = Est_coche(hwindow, 1012);
  // The previous preview goes before the new one is made, otherwise the copies would pile up at
  // every change. When the calculation fails, the layer is thus left without a preview.
  Retirer_les_elements_inserer();
  std::string erreur;
  if (!Appliquer_la_repetition(le_calque, r, erreur)) MessageBox_PC(hwindow, erreur.c_str(), MB_OK | MB_ICONERROR);
  Rafraichir_la_fenetre_de_dessin();
}

void Tdial_repetition::Etats() {
  const bool h = !Est_coche(hwindow, 1003);
  const bool incr = Est_coche(hwindow, 1012);
  for (std::int32_t id : {1001, 1002, 100, 101, 102}) Activer(hwindow, id, h);
  for (std::int32_t id : {1004, 1005, 200, 201, 202}) Activer(hwindow, id, !h);
  // The fields of the other axis stay in sight, disabled; only their
  // spin buttons go.
  auto bouton = [](TNumEdit_plus_moins* e, bool oui) {
    if (e != nullptr && e->un_plus_moins != nullptr) e->un_plus_moins->show(oui ? SW_SHOW : SW_HIDE);
  };
  bouton(edit_nombre_horizontal, h);
  bouton(edit_decalage_horizontal, h && !incr);
  bouton(edit_nombre_vertical, !h);
  bouton(edit_decalage_vertical, !h && !incr);
  // Has to follow the two loops above, which would enable these controls again. The steps are
  // greyed in this mode because the offsets come from the squares of k and not from them.
  if (incr)
    for (std::int32_t id : {1002, 1005, 201, 202}) Activer(hwindow, id, false);
  const bool arith = Est_coche(hwindow, 1010);
  int_coefficient->show(arith ? SW_SHOW : SW_HIDE);
  Montrer(hwindow, 51, arith);
}

void Tdial_repetition::WMnum_edit_change(TMessage&) { Appliquer_le_calcul(); }

void Tdial_repetition::wmtell_parent_slider_move(TMessage&) {
  if (HWND p = GetDlgItem(hwindow, 1007)) InvalidateRect(p, nullptr, FALSE);
  // Posted, so the calculation runs after the slider's own message has been dealt with. Command 3
  // is private to this dialog and is kept from the base class at the end of WMCOMMAND.
  PostMessageA(hwindow, WM_COMMAND, 3, 0);
}

void Tdial_repetition::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE) {
    // Before Setupwindow has finished, the fields still hold partial values.
    if (!pret) return;
    if (id == 1001 || id == 1002 || id == 1004 || id == 1005 || id == 1008 || id == 1009 || id == 1011)
      Appliquer_le_calcul();
    return;
  }
  if (code == 0) {
    // The copies are taken out before the base class receives the cancel and closes the dialog. OK
    // takes the other branch, which calculates once more from the current fields and leaves the
    // result in the layer.
    if (id == IDCANCEL) {
      Retirer_les_elements_inserer();
      Rafraichir_la_fenetre_de_dessin();
    } else if (id == IDOK || id == 3 || id == 1000 || id == 1003 || id == 1010 || id == 1012) {
      Appliquer_le_calcul();
    }
    if (hwindow != nullptr && IsWindow(hwindow)) Etats();
  }
  if (id != 3) ThelpDialog::WMCOMMAND(msg);
}

// ---- 3. music staves ----------------------------------------------------------------------------

COLORREF couleur_partition = 0, couleur_partition_deux = 0;

namespace {

// The button reads the global colour itself, so the choice survives from one opening of the dialog
// to the next. WMSet_Painture_Control of the dialog is what writes it.
class Tcolor_partition_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_partition; }
};
class Tcolor_partition_button_deux : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_partition_deux; }
};

// The smallest multiple of `pas` not below `v` (v itself without a grid).
std::int32_t sur_la_grille(std::int32_t v, std::int32_t pas) {
  if (pas <= 0) return v;
  // Integer rounding up: with a step of 50, 130 gives 150 while 100 stays 100.
  return (v + pas - 1) / pas * pas;
}

}  // namespace

// Fills the page from top to bottom with five-line staves and, if asked, scatters notes on the
// lines. W and H are the page size in logical units; the result is the number of elements added.
std::int32_t Ajouter_les_portees(TCalque* c, const Trec_partition& r, std::int32_t W, std::int32_t H) {
  if (c == nullptr) return 0;
  const std::int32_t n0 = c->count();
  // u is a 10 mm margin. A must be at least 1, or the walk along a line, which advances by 2 * A,
  // would never end. t must be at least 2, because a remainder by 1 is always 0 and the test for 1
  // would never place a note.
  const std::int32_t u = twips(100), A = std::max(1, twips(r.distance)), t = std::max(2, r.alea);
  const Tgrille_du_document& g = document_de_la_fenetre().grille;
  // A value of 0 stands for no grid, whether it is switched off or has no vertical step.
  const std::int32_t pas = g.active && g.pas_y != 0 ? g.pas_y : 0;
  std::int32_t haut = pas != 0 ? sur_la_grille(twips(350), pas) : twips(350);
  const bool notes = r.notes != 0;
  auto melange = [&](double i, double total) {
    // Equal colours skip the interpolation, whichever colour model is chosen.
    if (couleur_partition == couleur_partition_deux) return couleur_partition;
    return r.hls ? IN_Between_longint_HLS(couleur_partition, couleur_partition_deux, i, total)
                 : IN_Between_longint_RGB(couleur_partition, couleur_partition_deux, i, total);
  };
  bool parite = false;
  // A staff needs 40 mm below its top line, and the next one starts 20 mm lower. On a 297 mm page
  // without a grid the tops run from 35 to 255 mm, which makes 12 staves.
  while (haut + twips(400) < H) {
    for (std::int32_t i = 0; i <= 4; ++i) {
      const std::int32_t y = haut + i * A;
      c->Ds_Start_path(u, y);
      // The line is given by its offset from the start of the path, hence 0 for y and a length
      // without the two margins.
      c->Ds_Add_ligne(W - 2 * u, 0);
      c->Ds_Set_Stroke(6);
      c->Ds_Set_stroke_color(melange(i, 4));
      c->Ds_Add_ce_chemin();
      if (!notes) continue;
      // The possible positions are multiples of 2 * A, the same on all lines, so the notes stand
      // in columns.
      for (std::int32_t x = sur_la_grille(u, 2 * A); x <= W - 2 * u; x += 2 * A) {
        // On average one position in t receives a note. The generator is not reseeded here, so a
        // recalculation with the same settings scatters them differently.
        if (std::rand() % t != 1) continue;
        COLORREF d = melange(x, W - 2 * u);
        if (r.parite) {
          // Every second note gets the complementary colour. The flag lives outside the loops, so
          // the alternation carries on from line to line and from staff to staff.
          if (parite) d ^= 0xFFFFFF;
          parite = !parite;
        }
        // Mode 2 gives discs, 3 stars and 1 squares. Mode 4 mixes them by two draws in turn: with
        // t = 4, a quarter are discs, a quarter of the rest (3 in 16) stars, and the remaining 9
        // in 16 squares.
        if (r.notes == 2 || (r.notes == 4 && std::rand() % t == 1)) {
          c->Ds_add_cercle(x, y, A, true, d);
          continue;
        }
        c->Ds_Start_path(x, y);
        if (r.notes == 3 || (r.notes == 4 && std::rand() % t == 1))
          c->Ds_add_etoile_par_millier(A, true);
        else
          c->Ds_Add_rectangle(A, A, true);
        c->Ds_Set_Stroke(6);
        c->Ds_Set_stroke_color(d);
        // The fill is the complement of the outline, so the two always differ.
        c->Ds_Set_Fill_color(d ^ 0xFFFFFF);
        c->Ds_Add_ce_chemin();
      }
    }
    // The top is aligned again after the step. Rounding goes upwards, so a coarse grid widens the
    // gap between staves and never narrows it.
    haut = pas != 0 ? sur_la_grille(haut + twips(200), pas) : haut + twips(200);
  }
  return c->count() - n0;
}

Td_dialogue_partition::Td_dialogue_partition(TWinbase* owner, TCalque* c)
    : ThelpDialog(owner, 1917, 0), mon_calque(c) {
  numerique_edition_des_mesures_de_la_porter = new TNumEdit_plus_moins(this, 1000, 3, 1, 999, 0);
  // The minimum of 2 matches the lower bound that Ajouter_les_portees needs for its random test.
  numerique_edition_des_position_selon_un_alea_de_distribution = new TNumEdit_plus_moins(this, 1007, 2, 2, 99, 0);
  new Tcolor_partition_button(this, 1001, 0);
  new Tcolor_partition_button_deux(this, 1002, 0);
  count_before = c != nullptr ? c->count() : 0;
}

void Td_dialogue_partition::Setupwindow() {
  ThelpDialog::Setupwindow();
  numerique_edition_des_mesures_de_la_porter->Set_num_value(18, false, 0);
  numerique_edition_des_position_selon_un_alea_de_distribution->Set_num_value(4, false, 0);
  numerique_edition_des_mesures_de_la_porter->Enable_Previent_ton_Parent(true);
  numerique_edition_des_position_selon_un_alea_de_distribution->Enable_Previent_ton_Parent(true);
  Cocher(hwindow, 1012, true);
  pret = true;
  // Command 4 rebuilds the preview, so plain staves appear as soon as the dialog opens: with 1012
  // alone ticked, the note mode is 0.
  Post_Commande(4, 0);
}

void Td_dialogue_partition::remove_the_element() { Retirer_les_elements_depuis(mon_calque, count_before); }

void Td_dialogue_partition::Valide_la_distribution_des_notes() {
  if (!Est_coche(hwindow, 1003) && !Est_coche(hwindow, 1006) && !Est_coche(hwindow, 1013)) {
    Cocher(hwindow, 1003, true);
    Cocher(hwindow, 1012, false);
  }
}

void Td_dialogue_partition::Ajouter_les_elements() {
  remove_the_element();
  Trec_partition r;
  // The first ticked control in this order decides, so 1003 wins if several are set. 1012 is not
  // read here; it stands for the 0 at the end of the chain.
  r.notes = Est_coche(hwindow, 1003) ? 1 : Est_coche(hwindow, 1006) ? 2 : Est_coche(hwindow, 1013) ? 3
            : Est_coche(hwindow, 1015) ? 4 : 0;
  r.hls = Est_coche(hwindow, 1005);
  r.parite = Est_coche(hwindow, 1014);
  r.distance = Valeur_bornee(numerique_edition_des_mesures_de_la_porter);
  r.alea = Valeur_bornee(numerique_edition_des_position_selon_un_alea_de_distribution);
  Ajouter_les_portees(mon_calque, r, TServices_de_la_fenetre::largeur_page(), TServices_de_la_fenetre::hauteur_page());
  Rafraichir_la_fenetre_de_dessin();
}

void Td_dialogue_partition::WMnum_edit_change(TMessage& msg) {
  if (std::int32_t(msg.WParam) == 1007) Valide_la_distribution_des_notes();
  Post_Commande(4, 0);
}

void Td_dialogue_partition::WMSet_Painture_Control(TMessage& msg) {
  // WParam carries the handle of the button that changed and LParam its new colour. The colour is
  // stored before the rebuild is requested, because the rebuild reads the globals.
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (bouton == GetDlgItem(hwindow, 1001)) couleur_partition = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 1002)) couleur_partition_deux = COLORREF(msg.LParam);
  Post_Commande(4, 0);
}

void Td_dialogue_partition::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE) {
    if (!pret) return;
    if (id == 1000 || id == 1007) Post_Commande(4, 0);
    return;
  }
  if (code == 0) {
    if (id == 1005) Valide_la_distribution_des_notes();
    if (id == 1006) {
      Valide_la_distribution_des_notes();
      // The call above may have ticked 1003, which comes before 1006 when the mode is read, so it
      // is cleared again here.
      Cocher(hwindow, 1003, false);
      Cocher(hwindow, 1006, true);
    }
    if (id == 4 || id == 1003 || id == 1005 || id == 1006 || (id >= 1012 && id <= 1015)) Ajouter_les_elements();
    if (id == 1008 || id == 1009) {
      // These two buttons act on the drawing window and leave the dialog's own elements alone.
      if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
        PostMessageA(Disque_window_services()->Poignee(), WM_COMMAND, id == 1008 ? 9601 : 9602, 0);
    }
    if (id == IDCANCEL) {
      remove_the_element();
      Rafraichir_la_fenetre_de_dessin();
    }
    if (hwindow != nullptr && IsWindow(hwindow)) {
      // The switches that change nothing in the present state look grey.
      Activer(hwindow, 1005, couleur_partition != couleur_partition_deux);
      Activer(hwindow, 1014, !Est_coche(hwindow, 1012));
    }
  }
  // Command 4 is internal to this dialog; the others, OK and cancel included, go on to the base
  // class.
  if (id != 4) ThelpDialog::WMCOMMAND(msg);
}

// ---- 4. CD placement -------------------------------------------------------------------------------

namespace {

// genre selects one of the two tray positions in Centre_du_cd.
struct Tmodele_cd {
  const char* nom;
  std::int32_t genre;
};
// The four lists are in the order of kRegions. A user's choice is saved as an index, so inserting
// or reordering entries would make a saved index select another model.
const std::vector<Tmodele_cd> kModeles[4] = {
    {{"Stylus Photo 960", 1}, {"Stylus Photo 900", 0}, {"Stylus Photo R300", 1}, {"Stylus Photo R800", 1},
     {"Stylus Photo R200", 1}},
    {{"Stylus Photo 2100", 1}, {"Stylus Photo 950", 1}, {"Stylus Photo 900", 0}, {"Stylus Photo R300", 1},
     {"Stylus Photo R800", 1}, {"Stylus Photo R200", 1}},
    {{"Stylus Photo 2100", 1}, {"Stylus Photo 950", 1}, {"Stylus Photo 900", 0}, {"Stylus Photo R310", 1},
     {"Stylus Photo R210", 1}},
    {{"Stylus Photo PM-4000PX", 1}, {"Stylus Photo PM-950C", 1}, {"Stylus Photo PM-870C", 0},
     {"Stylus Photo PM-D750", 1}, {"Stylus Photo PX-G900", 1}, {"Stylus Photo PM-G700", 1},
     {"Stylus Photo PM-900C", 0}, {"Stylus Photo PM-920C", 0}, {"Stylus Photo PM-890C", 0},
     {"Stylus Photo PM-970C", 1}, {"Stylus Photo PM-930C", 1}, {"Stylus Photo PM-980C", 1},
     {"Stylus Photo PM-G800", 1}},
};
constexpr const char* kRegions[4] = {"America", "Europe", "Pacific", "Japan"};

}  // namespace

std::int32_t Nombre_de_modeles_cd(std::int32_t region) {
  // A list without a selection yields -1, which counts as a region with no models.
  return region < 0 || region > 3 ? 0 : std::int32_t(kModeles[region].size());
}

const char* Modele_cd(std::int32_t region, std::int32_t modele) {
  // An invalid region has a count of 0, so this test also rejects it before the table is indexed.
  if (modele < 0 || modele >= Nombre_de_modeles_cd(region)) return "";
  return kModeles[region][std::size_t(modele)].nom;
}

bool Centre_du_cd(std::int32_t region, std::int32_t modele, std::int32_t& x, std::int32_t& y) {
  // On failure x and y keep their former values; the caller relies on the result to know whether
  // they were set.
  if (modele < 0 || modele >= Nombre_de_modeles_cd(region)) return false;
  const bool genre_zero = kModeles[region][std::size_t(modele)].genre == 0;
  // Tenths of a millimetre, for a page in portrait: 1410 is 141.0 mm from the left.
  x = genre_zero ? 1410 : 750;
  y = genre_zero ? 1390 : 675;
  return true;
}

void Placer_le_cd(TCalque* c, std::int32_t x, std::int32_t y, bool paysage) {
  if (c == nullptr) return;
  // In landscape the two coordinates change places: a centre of 750 by 675 lands 67.5 mm across
  // and 75 mm down.
  const std::int32_t cx = paysage ? twips(y) : twips(x), cy = paysage ? twips(x) : twips(y);
  // The outer edge of 116 mm and the inner one of 43 mm, as two separate elements. They are listed
  // as diameters and halved for the circle call.
  for (double diametre : {1160.0, 430.0}) {
    c->Ds_Start_path(cx, cy);
    c->Ds_Add_cercle_elem(twips(diametre) / 2.0);
    c->Ds_Add_ce_chemin();
  }
}

TPlacer_un_cd_rom_Dialog::TPlacer_un_cd_rom_Dialog(TWinbase* owner, tcol_plan* d, TCalque* c)
    : ThelpDialog(owner, 1905, 0), dessin(d), calque(c) {
  fabricant = new Tcombobox(this, 1003, 0, 0);
  origine = new Tcombobox(this, 1000, 0, 0);
  modele = new Tcombobox(this, 1001, 0, 0);
}

void TPlacer_un_cd_rom_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  fabricant->AddString("Epson");
  for (const char* r : kRegions) origine->AddString(r);
  SendMessageA(fabricant->hwindow, CB_SETCURSEL, WPARAM(RegGetPrivateProfileInt("Position", "Fabricant", 0)), 0);
  // The saved region is clamped to the four that exist, and must be selected before
  // Ajouter_le_modele, which fills the model list from it.
  SendMessageA(origine->hwindow, CB_SETCURSEL, WPARAM(std::clamp(RegGetPrivateProfileInt("Position", "Origine", 0), 0, 3)),
               0);
  Ajouter_le_modele();
  const std::int32_t m = RegGetPrivateProfileInt("Position", "Modele", 0);
  // The lists have different lengths, 13 models for the last region against 5 or 6 for the others.
  // A saved index outside the current list is ignored and the first model stays selected.
  if (m >= 0 && m < modele->GetCount()) SendMessageA(modele->hwindow, CB_SETCURSEL, WPARAM(m), 0);
  Afficher_la_position_du_cd();
  Activer(hwindow, 1006, false);
  Activer(hwindow, 2000, false);
}

void TPlacer_un_cd_rom_Dialog::Ajouter_le_modele() {
  SendMessageA(modele->hwindow, CB_RESETCONTENT, 0, 0);
  const std::int32_t r = std::int32_t(SendMessageA(origine->hwindow, CB_GETCURSEL, 0, 0));
  for (std::int32_t i = 0; i < Nombre_de_modeles_cd(r); ++i) modele->AddString(Modele_cd(r, i));
  // Emptying the list removes its selection. Selecting by message raises no CBN_SELCHANGE, so the
  // callers refresh the position themselves.
  SendMessageA(modele->hwindow, CB_SETCURSEL, 0, 0);
}

void TPlacer_un_cd_rom_Dialog::Afficher_la_position_du_cd() {
  // Positions are known for the first manufacturer alone. Leaving early keeps the previous centre,
  // which Ok will use.
  if (SendMessageA(fabricant->hwindow, CB_GETCURSEL, 0, 0) != 0) return;
  const std::int32_t r = std::int32_t(SendMessageA(origine->hwindow, CB_GETCURSEL, 0, 0));
  const std::int32_t m = std::int32_t(SendMessageA(modele->hwindow, CB_GETCURSEL, 0, 0));
  if (!Centre_du_cd(r, m, centre_x, centre_y)) return;
  char x[128], y[128];
  Real_to_pchar_format(centre_x / 10.0, x, 0, 1);
  Real_to_pchar_format(centre_y / 10.0, y, 0, 1);
  Ecrire_le_texte(hwindow, 1002, std::string("Position x=") + x + " y=" + y);
}

void TPlacer_un_cd_rom_Dialog::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  // The model list is refilled first; the position shown next is then that of the newly selected
  // model and not of an entry from the old region.
  if (id == 1000 && code == CBN_SELCHANGE) Ajouter_le_modele();
  if ((id == 1000 || id == 1001 || id == 1003) && (code == CBN_SELCHANGE || code == 0)) Afficher_la_position_du_cd();
  if (id == 1005 && code == 0) {
    Activer(hwindow, 1006, Est_coche(hwindow, 1005));
    Activer(hwindow, 2000, Est_coche(hwindow, 1005));
  }
  ThelpDialog::WMCOMMAND(msg);
}

void TPlacer_un_cd_rom_Dialog::Ok() {
  RegWritePrivateProfileInt("Position", "Fabricant", std::int32_t(SendMessageA(fabricant->hwindow, CB_GETCURSEL, 0, 0)));
  RegWritePrivateProfileInt("Position", "Origine", std::int32_t(SendMessageA(origine->hwindow, CB_GETCURSEL, 0, 0)));
  RegWritePrivateProfileInt("Position", "Modele", std::int32_t(SendMessageA(modele->hwindow, CB_GETCURSEL, 0, 0)));
  TCalque* cible = calque;
  if (Est_coche(hwindow, 1005) && dessin != nullptr) {
    char nom[101] = {};
    GetWindowTextA(GetDlgItem(hwindow, 1006), nom, sizeof nom);
    // An empty name falls back on a fixed one. The new layer is handed to the drawing's list and
    // replaces the current layer as the target of the circles.
    auto* nouveau = new TCalque(nom[0] != 0 ? nom : "CD/DVD");
    dessin->list_calque->Add(nouveau);
    cible = nouveau;
  }
  TServices_de_la_fenetre* w = Disque_window_services();
  const Trec_Taille_doc* page = w != nullptr ? &w->rec_Taille_doc : nullptr;
  const bool paysage = page != nullptr && page->orientation_paysage != 0;
  // Without page information the page is taken as portrait. If the information is there but
  // neither flag is set, nothing is placed.
  const bool portrait = page == nullptr || page->orientation_portrait != 0;
  if (paysage || portrait) {
    Placer_le_cd(cible, centre_x, centre_y, paysage);
    if (Est_coche(hwindow, 1004) && w != nullptr) {
      // The same exchange of axes as in Placer_le_cd, so the two guides cross at the centre of the
      // disc.
      const std::int32_t gx = paysage ? twips(centre_y) : twips(centre_x);
      const std::int32_t gy = paysage ? twips(centre_x) : twips(centre_y);
      if (w->wmsg.colec_guide_verticale != nullptr) w->wmsg.colec_guide_verticale->Insert_guide(new T_Guide_couleur(gx), true);
      if (w->wmsg.colec_guide_horizontale != nullptr)
        w->wmsg.colec_guide_horizontale->Insert_guide(new T_Guide_couleur(gy), true);
      La_liste_des_guides_suit();
    }
  }
}

// ---- 5. page banner ------------------------------------------------------------------------------

COLORREF couleur_du_bandeau = 0x5DA1BC;
COLORREF Tcolor_bandeau_button::get_color() { return couleur_du_bandeau; }

// Computes the banner's rectangle along one edge of the page and adds it to the layer. The
// rectangle is returned even without a layer, so its size can be shown.
TRect Placer_le_bandeau(TCalque* c, const Trec_bandeau& r, std::int32_t W, std::int32_t H) {
  auto mm = [](std::int32_t v) { return twips(v * 10.0); };
  // The settings are whole millimetres. o is the distance from the chosen edge, while l1 and l2
  // shorten the banner at its two ends.
  const std::int32_t b = mm(r.dimension), o = mm(r.origine), l1 = mm(r.limite_un), l2 = mm(r.limite_deux);
  TRect rect{0, 0, 0, 0};
  switch (r.bord) {
    case 0: rect = TRect{l1, o, W - l2, o + b}; break;
    // For the bottom edge the depth is measured upwards: on a 297 mm page, 50 mm deep at distance
    // 0, the banner covers 247 to 297 mm.
    case 1: rect = TRect{l1, H - b - o, W - l2, H - o}; break;
    case 2: rect = TRect{o, l1, o + b, H - l2}; break;
    default: rect = TRect{W - b - o, l1, W - o, H - l2}; break;
  }
  // Limits longer than the page would give a negative width or height.
  if (rect.right < rect.left) std::swap(rect.left, rect.right);
  if (rect.bottom < rect.top) std::swap(rect.top, rect.bottom);
  if (c != nullptr) {
    c->Ds_Start_path(rect.left, rect.top);
    c->Ds_Add_rectangle(rect.right - rect.left, rect.bottom - rect.top, true);
    c->Ds_Set_Fill_color(couleur_du_bandeau);
    c->Ds_Add_ce_chemin();
  }
  return rect;
}

TPlacer_un_bandeau::TPlacer_un_bandeau(TWinbase* owner, TCalque* c) : ThelpDialog(owner, 1952, 1121), col_plan(c) {
  dimension = new TNumEdit_plus_moins(this, 1004, 3, 0, 999, 0);
  new Tcolor_bandeau_button(this, 1005, 6036);
  origine = new TNumEdit_plus_moins(this, 1006, 4, -999, 999, 0);
  Limite_gauche = new TNumEdit_plus_moins(this, 1007, 4, -999, 999, 0);
  Limite_droite = new TNumEdit_plus_moins(this, 1008, 4, -999, 999, 0);
  count_before = c != nullptr ? c->count() : 0;
}

void TPlacer_un_bandeau::Setupwindow() {
  ThelpDialog::Setupwindow();
  Cocher(hwindow, 1000, true);
  dimension->Set_num_value(50, false, 0);
  origine->Set_num_value(0, false, 0);
  Limite_gauche->Set_num_value(0, false, 0);
  Limite_droite->Set_num_value(0, false, 0);
  for (TNumEdit* e : {static_cast<TNumEdit*>(dimension), static_cast<TNumEdit*>(origine),
                      static_cast<TNumEdit*>(Limite_gauche), static_cast<TNumEdit*>(Limite_droite)})
    e->Enable_Previent_ton_Parent(true);
  Libelles();
  pret = true;
  // Sent rather than posted, so the first banner is in place before this method returns.
  SendMessageA(hwindow, WM_COMMAND, 4, 0);
}

void TPlacer_un_bandeau::Libelles() {
  const bool horizontal = Est_coche(hwindow, 1000) || Est_coche(hwindow, 1001);
  Ecrire_le_texte(hwindow, 50, horizontal ? "Limite gauche :" : "Limite haute :");
  Ecrire_le_texte(hwindow, 51, horizontal ? "Limite droite :" : "Limite basse :");
}

void TPlacer_un_bandeau::Reconstruire() {
  Retirer_les_elements_depuis(col_plan, count_before);
  Trec_bandeau r;
  // The ticks are not in the order of the edges: 1003 is the left edge, number 2, and 1002 the
  // right one, number 3. With none of these three set, the top edge is used.
  r.bord = Est_coche(hwindow, 1001) ? 1 : Est_coche(hwindow, 1003) ? 2 : Est_coche(hwindow, 1002) ? 3 : 0;
  r.dimension = Valeur_bornee(dimension);
  r.origine = Valeur_bornee(origine);
  r.limite_un = Valeur_bornee(Limite_gauche);
  r.limite_deux = Valeur_bornee(Limite_droite);
  const TRect b = Placer_le_bandeau(col_plan, r, TServices_de_la_fenetre::largeur_page(), TServices_de_la_fenetre::hauteur_page());
  Rafraichir_la_fenetre_de_dessin();
  // The conversion gives tenths of a millimetre; dividing the length by ten beforehand makes the
  // figure millimetres.
  const std::string texte = std::to_string(log_pouce_to_10mm((b.right - b.left) / 10)) + " x " +
                            std::to_string(log_pouce_to_10mm((b.bottom - b.top) / 10)) + " mm";
  Ecrire_le_texte(hwindow, 1009, texte);
}

void TPlacer_un_bandeau::WMnum_edit_change(TMessage&) { Post_Commande(4, 0); }

void TPlacer_un_bandeau::WMSet_Painture_Control(TMessage& msg) {
  // The dialog has a single colour button, so the sender needs no check.
  couleur_du_bandeau = COLORREF(msg.LParam);
  Post_Commande(4, 0);
}

void TPlacer_un_bandeau::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE) {
    if (!pret) return;
    if (id == 1004 || (id >= 1006 && id <= 1008)) Post_Commande(4, 0);
    return;
  }
  if (code == 0) {
    switch (id) {
      // The selection is emptied first, so the banner alone is selected afterwards. OK and cancel
      // break out of the switch to reach the base class, whereas the internal commands return
      // here.
      case IDOK:
        if (col_plan != nullptr) {
          col_plan->vide_selection();
          Selectionner_depuis(col_plan, count_before);
        }
        Rafraichir_la_fenetre_de_dessin();
        break;
      case IDCANCEL:
        Retirer_les_elements_depuis(col_plan, count_before);
        Rafraichir_la_fenetre_de_dessin();
        break;
      case 4: Reconstruire(); return;
      case 5:
        dimension->Set_num_value(50, false, 0);
        origine->Set_num_value(0, false, 0);
        Limite_gauche->Set_num_value(0, false, 0);
        Limite_droite->Set_num_value(0, false, 0);
        Reconstruire();
        return;
      case 1000:
      case 1001:
      case 1002:
      case 1003:
        // The four edges exclude one another through this loop. The captions change with them,
        // since the limits are left and right for a horizontal banner but top and bottom for a
        // vertical one.
        for (std::int32_t r = 1000; r <= 1003; ++r) Cocher(hwindow, r, r == id);
        Libelles();
        Reconstruire();
        return;
      default: break;
    }
  }
  ThelpDialog::WMCOMMAND(msg);
}

// ---- 6. right angles ------------------------------------------------------------------------------

Trec_angles_droits rec_angles_droits;
// A COLORREF holds red in its low byte, so the fill starts as red and the outline as black.
COLORREF couleur_angle_droit = 0x000000, couleur_angle_droit_fond = 0x0000FF;

namespace {

class Tcolor_angle_droit_button : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_angle_droit; }
};
class Tcolor_angle_droit_fermer : public Tcolor_degra_button {
 public:
  using Tcolor_degra_button::Tcolor_degra_button;
  COLORREF get_color() override { return couleur_angle_droit_fond; }
};

// The direction from a to b in degrees 0..360, counter-clockwise on the page.
double direction(TPoint a, TPoint b) {
  // The y difference is negated because the page's y grows downwards. A point straight above gives
  // 90; one straight below gives -90, brought to 270.
  double d = std::atan2(-double(b.y - a.y), double(b.x - a.x)) * 180 / std::numbers::pi;
  if (d < 0) d += 360;
  return d;
}

}  // namespace

// Looks in the selected paths for corners of 90 degrees and draws a small square mark in each. The
// selection is read, not changed, and the result is the number of marks added.
std::int32_t Ajouter_des_angles_droits(TCalque* c, const Trec_angles_droits& r) {
  if (c == nullptr) return 0;
  const std::int32_t n0 = c->count();
  // The presets are 5 and 10 mm; for the third choice taille_variable is in millimetres.
  const double s = r.taille == 0 ? twips(50) : r.taille == 1 ? twips(100) : twips(10.0 * r.taille_variable);
  // The shapes are collected before the first mark is added, so the walk does not depend on what
  // the insertions do to the layer.
  std::vector<Tforme_dessin*> chemins;
  for (std::int32_t k = 0; k < c->count_sel(); ++k)
    if (auto* d = dynamic_cast<Tforme_dessin*>(c->formindex(k))) chemins.push_back(d);
  for (Tforme_dessin* d : chemins) {
    const std::int32_t n = d->elements->count();
    std::vector<TPoint> p;
    for (std::int32_t i = 0; i < n; ++i) {
      const TestNode* t = d->elements->noeud(i);
      // Nodes are stored relative to the shape's position. A missing node is replaced by that
      // position, which keeps the indices of p equal to those of the nodes.
      p.push_back(t != nullptr ? TPoint{d->x + t->x, d->y + t->y} : TPoint{d->x, d->y});
    }
    auto egal = [](TPoint a, TPoint b) { return a.x == b.x && a.y == b.y; };
    // Starting at 1 counts the corner of a closed path once, as its last node repeats node 0. In a
    // square of five nodes, node 4 has 3 before it and 1 after it, which gives four corners.
    for (std::int32_t j = 1; j < n; ++j) {
      const TPoint V = p[std::size_t(j)], Pp = p[std::size_t(j - 1)];
      // Two equal points have no direction between them, so there is no angle to measure.
      if (egal(V, Pp)) continue;
      // The node after the last one is node 1; repeated points are passed.
      std::int32_t k = j, pas = 0;
      do {
        k = k + 1 > n - 1 ? 1 : k + 1;
      } while (egal(p[std::size_t(k)], V) && ++pas < n);
      const TPoint N = p[std::size_t(k)];
      // The search above stops after n steps even if all the points coincide; N then still equals
      // V and the corner is skipped.
      if (egal(N, V)) continue;
      const double dP = direction(V, Pp), eN = direction(V, N);
      // Both directions lead away from the corner. The difference can jump by a full turn: 350
      // against 80 gives 270, which is brought to -90, a right angle as well.
      double ecart = dP - eN;
      while (ecart > 180) ecart -= 360;
      while (ecart <= -180) ecart += 360;
      // Whole-degree turns, 270 included (it is -90 once brought in range);
      // a tolerance keeps rounded corners of typed shapes.
      if (std::abs(std::abs(ecart) - 90) > 0.01) continue;
      // The sign tells on which side the second arm lies, so that dP - sg * 90 is its direction: a
      // difference of 90 means eN = dP - 90, and -90 means dP + 90.
      const double sg = ecart > 0 ? 1 : -1;
      auto dir = [](double a, double l) {
        const double r = a * std::numbers::pi / 180;
        return TPoint{arrondi(l * std::cos(r)), arrondi(-l * std::sin(r))};
      };
      // a runs along the arm to the previous point, b along the other arm, and e is the reverse of
      // a. With dP = 0, a second arm at 90 and s = 100, they are (100, 0), (0, -100) and (-100,
      // 0).
      const TPoint a = dir(dP, s), b = dir(dP - sg * 90, s), e = dir(dP + 180, s);
      c->Ds_Start_path(V.x + a.x, V.y + a.y);
      c->Ds_Add_ligne(b.x, b.y);
      // The offsets count from the start of the path, V + a, not from the preceding point. The
      // mark goes through V + a, V + a + b and V + b; in the example above that is (100, 0), (100,
      // -100) and (0, -100) from the corner.
      c->Ds_Add_ligne(b.x + e.x, b.y + e.y);
      // Leads back to the corner itself. Without it, a filled mark closes straight from V + b to V
      // + a.
      if (r.quatrieme_point) c->Ds_Add_ligne(-a.x, -a.y);
      if (r.colorier) c->Ds_Close_path();
      c->Ds_Set_stroke_color(couleur_angle_droit);
      c->Ds_Set_Fill_color(couleur_angle_droit_fond);
      c->Ds_Add_name_l_element("Angle droit");
      c->Ds_Add_ce_chemin();
    }
  }
  return c->count() - n0;
}

TDial_taille_des_angles_droit::TDial_taille_des_angles_droit(TWinbase* owner, TCalque* c)
    : ThelpDialog(owner, 1983, 0), calque(c) {
  int_taille_variable = new TNumEdit_plus_moins(this, 1003, 3, 1, 999, 0);
  new Tcolor_angle_droit_button(this, 1004, 0);
  new Tcolor_angle_droit_fermer(this, 1008, 0);
  count_before = c != nullptr ? c->count() : 0;
}

void TDial_taille_des_angles_droit::Setupwindow() {
  ThelpDialog::Setupwindow();
  const Trec_angles_droits& r = rec_angles_droits;
  // taille is 0, 1 or 2 and so maps directly onto the ticks 1000 to 1002. The settings come from
  // the global record, which keeps them between openings.
  Cocher(hwindow, 1000 + r.taille, true);
  int_taille_variable->Set_num_value(r.taille_variable, false, 0);
  int_taille_variable->Enable_Previent_ton_Parent(true);
  Cocher(hwindow, 1005, r.ajouter_a_la_selection);
  Cocher(hwindow, 1006, r.quatrieme_point);
  Cocher(hwindow, 1007, r.colorier);
  pret = true;
  // Unlike in the repetition dialog, command 0 also calculates here, so the marks show at once.
  Post_Commande(0, 0);
}

void TDial_taille_des_angles_droit::Remove_element_ajouter() { Retirer_les_elements_depuis(calque, count_before); }

// Reads the controls into the global record, then replaces the marks of the previous preview with
// new ones. The method shares its name with the free function, hence the :: on the call.
void TDial_taille_des_angles_droit::Ajouter_des_angles_droits() {
  Trec_angles_droits& r = rec_angles_droits;
  r.taille = Est_coche(hwindow, 1001) ? 1 : Est_coche(hwindow, 1002) ? 2 : 0;
  r.taille_variable = Valeur_bornee(int_taille_variable);
  r.ajouter_a_la_selection = Est_coche(hwindow, 1005);
  r.quatrieme_point = Est_coche(hwindow, 1006);
  r.colorier = Est_coche(hwindow, 1007);
  Remove_element_ajouter();
  ::Ajouter_des_angles_droits(calque, r);
  Rafraichir_la_fenetre_de_dessin();
}

void TDial_taille_des_angles_droit::Etats() {
  // The size stays in sight, greyed, unless "Autre" is chosen; only its
  // spin button goes.
  const bool autre = Est_coche(hwindow, 1002);
  Activer(hwindow, 1003, autre);
  if (int_taille_variable->un_plus_moins != nullptr) int_taille_variable->un_plus_moins->show(autre ? SW_SHOW : SW_HIDE);
  // The fill colour button is of use only when the marks are filled, so it is hidden otherwise.
  Montrer(hwindow, 1008, Est_coche(hwindow, 1007));
}

void TDial_taille_des_angles_droit::WMnum_edit_change(TMessage&) { Ajouter_des_angles_droits(); }

void TDial_taille_des_angles_droit::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  if (bouton == GetDlgItem(hwindow, 1004)) couleur_angle_droit = COLORREF(msg.LParam);
  if (bouton == GetDlgItem(hwindow, 1008)) couleur_angle_droit_fond = COLORREF(msg.LParam);
  Ajouter_des_angles_droits();
}

void TDial_taille_des_angles_droit::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t code = HIWORD(msg.WParam);
  if (code == EN_CHANGE) {
    if (!pret) return;
    if (id == 1003) Ajouter_des_angles_droits();
    return;
  }
  if (code == 0) {
    // 1005 is absent from this list because it changes no mark; its tick is read when OK is
    // pressed.
    if (id == 0 || (id >= 1000 && id <= 1002) || id == 1006 || id == 1007) Ajouter_des_angles_droits();
    if (id == IDOK) {
      Ajouter_des_angles_droits();
      // The selection is not emptied beforehand, so the marks join the shapes they were drawn on.
      // The calculation just above has refreshed the flag tested here.
      if (rec_angles_droits.ajouter_a_la_selection) Selectionner_depuis(calque, count_before);
    }
    if (id == IDCANCEL) {
      Remove_element_ajouter();
      Rafraichir_la_fenetre_de_dessin();
    }
    if (hwindow != nullptr && IsWindow(hwindow)) Etats();
  }
  if (id != 0) ThelpDialog::WMCOMMAND(msg);
}
