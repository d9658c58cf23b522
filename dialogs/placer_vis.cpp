/*
 * Draws a screw, nail or bolt between two points and groups the shapes into one element of the
 * placement layer. The dialog's controls are copied into the global `rec_vis` by
 * `Lire_les_valeurs`, and `Dessiner_une_vis` turns that record into shapes, for the real layer as
 * well as for the preview's scratch layer. The record must therefore be refreshed from the
 * controls before anything is drawn. The colours are globals too, loaded by the constructor and
 * written back to the settings when a colour button changes one.
 */
#include "dialogs/placer_vis.h"

#include <cmath>
#include <cstdio>  // snprintf
#include <numbers>

#include "dialogs/dialogue_attribut.h"  // Valeur_bornee, Montrer_le_controle, Activer_le_controle
#include "foundation/pascal_math.h"     // pas_round
#include "foundation/relation.h"        // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "foundation/utile.h"           // angle_radian, idistance
#include "foundation/wmain_state.h"     // video_inverse
#include "framework/num_edit.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"   // wmain_MainWindow_invalidate
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/trectangle.h"           // gp_grouper
#include "model/wformes.h"              // TForme
#include "model/view_mapping.h"         // map_mode
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/numeros_des_commandes.h"  // kCmd...

// Being global, the record outlives the dialog: `WMSYSCOMMAND` fills it on closing and
// `Setupwindow` shows it again on the next opening.
TRec_vis rec_vis;
// COLORREF holds blue, green, red from high byte to low, so these are green, red and an orange
// (red FB, green 9C, blue 09). The constructor repeats the same values as defaults for absent
// settings.
COLORREF couleur_filetage = 0x00FF00, couleur_axe_vis = 0x0000FF, couleur_cle = 0x099CFB;
TScrewDialog* my_dialogue_placer_une_vis_ou_un_boulon = nullptr;

namespace {

constexpr const char* kCleVis = "Placer une vis";
constexpr const char* kSection = "Zizire N°15";
// The index is the `TGenre_de_vis` value, so the order must follow the enum: `gv_six_pans` is 4
// and its button is 404. Id 400 is skipped because the axis box has it.
constexpr std::int32_t kIdsGenres[5] = {399, 401, 402, 403, 404};

std::int32_t T(std::int32_t dixiemes) { return _10mm_to_log_pouce(double(dixiemes)); }
std::int32_t arrondi(double v) { return std::int32_t(pas_round(v)); }

// Writes the five colours together, whichever one changed. The key names must stay identical to
// those the constructor reads.
void ecrire_les_couleurs() {
  RegWritePrivateProfileInt(kSection, "Couleur Typographie", std::int32_t(couleur_typographie));
  RegWritePrivateProfileInt(kSection, "Couleur Filetage", std::int32_t(couleur_filetage));
  RegWritePrivateProfileInt(kSection, "Couleur Axe", std::int32_t(couleur_axe_vis));
  RegWritePrivateProfileInt(kSection, "Couleur clé six pan creux", std::int32_t(couleur_cle));
  RegWritePrivateProfileInt(kSection, "Couleur Application", std::int32_t(couleur_de_placement));
}

}  // namespace

// The ids are those the constructor gives the three buttons; another id yields 0, black.
COLORREF Tcolor_viserie::get_color() {
  switch (identifiant) {
    case 501: return couleur_filetage;
    case 430: return couleur_axe_vis;
    case 405: return couleur_cle;
    default: return 0;
  }
}

const char* Nom_du_genre_de_vis(TGenre_de_vis genre) {
  switch (genre) {
    case gv_six_pans: return "Vis à six pans creux ";
    case gv_clou: return "Pointe";
    case gv_vis_a_bois: return "Vis à bois";
    case gv_boulon: return "Un boulon";
    case gv_deux_boulons: return "Deux boulons";
  }
  // Reached only by a value outside the enum, for instance a number cast to the type.
  return "";
}

// Converts the record's tenths of a millimetre, then adds the body by kind, the tube, the optional
// axis and the optional thread. It reads nothing from the dialog, which is why the preview can
// call it with an altered copy.
void Dessiner_une_vis(TCalque* c, const TRec_vis& r, COLORREF remplissage, COLORREF contour) {
  if (c == nullptr) return;
  const TPoint P1{T(r.x1), T(r.y1)}, P2{T(r.x2), T(r.y2)};
  const std::int32_t D = T(r.diametre), L = T(r.longueur), Tf = T(r.position_du_filet);
  if (r.genre == gv_clou || r.genre == gv_vis_a_bois) {
    char nom[64];
    // The diameter is in tenths, so 80 gives "Vis ø 8.0". Nails and wood screws share this label;
    // the group's own name comes from `Nom_du_genre_de_vis`.
    std::snprintf(nom, sizeof nom, "Vis ø %.1f", r.diametre / 10.0);
    c->Ds_add_vis(P1.x, P1.y, P2.x, P2.y, L, D, r.axe, r.remplir, r.filet, remplissage, contour, couleur_filetage,
                  couleur_axe_vis, nom);
  } else if (r.genre == gv_six_pans) {
    c->Ds_vis_a_six_pan_creux(P1.x, P1.y, P2.x, P2.y, D);
    c->Ds_add_position_cle(P1.x, P1.y, P2.x, P2.y, D, true, couleur_filetage, couleur_cle);
    // The mark at the effective length is added when that length differs from the points'
    // distance. `actualise_longeur_segment` makes the two equal, so it appears once the length has
    // been edited separately.
    if (r.distance != r.longueur)
      c->Ds_add_un_trait_perpendiculaire_a_l_axe_a_cette_distance(P1.x, P1.y, P2.x, P2.y, L, D, r.filet,
                                                                  couleur_filetage);
  } else {
    c->Ds_add_boulon(P1.x, P1.y, P2.x, P2.y, L, D);
    // The second bolt is the same call with the ends swapped, so it starts at P2 and points to P1.
    if (r.genre == gv_deux_boulons) c->Ds_add_boulon(P2.x, P2.y, P1.x, P1.y, L, D);
  }
  c->Ds_add_tube_aux_boulons(P1.x, P1.y, P2.x, P2.y, D, remplissage);
  if (r.axe) {
    if (r.genre == gv_deux_boulons) {
      // With two bolts the axis is lengthened by `ray` beyond both points. For t = 0 it runs from
      // P1.x - ray to P2.x + ray, as t + pi reverses the direction at P1.
      const double t = angle_radian(P1.x, P1.y, P2.x, P2.y);
      // `D / 3` is an integer division: D = 454 gives 151, then 454 - 15.1 = 438.9.
      const double ray = D - (D / 3) * 0.1;
      c->Ds_add_un_axe(arrondi(P1.x + ray * std::cos(t + std::numbers::pi)),
                       arrondi(P1.y - ray * std::sin(t + std::numbers::pi)), arrondi(P2.x + ray * std::cos(t)),
                       arrondi(P2.y - ray * std::sin(t)), couleur_axe_vis);
    } else {
      c->Ds_add_un_axe(P1.x, P1.y, P2.x, P2.y, couleur_axe_vis);
    }
  }
  if (r.filet) {
    // The thread is a second tube at nine tenths of the diameter, 409 for D = 454, closed by a
    // perpendicular line at the thread position.
    c->Ds_add_tube_aux_boulons(P1.x, P1.y, P2.x, P2.y, arrondi(D * 0.9), couleur_filetage);
    c->Ds_add_un_trait_perpendiculaire_a_l_axe_a_cette_distance(P1.x, P1.y, P2.x, P2.y, Tf, D, true,
                                                                couleur_filetage);
  }
  c->Ds_Oublier_le_chemin();
}

// ---- the preview --------------------------------------------------------------------------

void TPreview_Screw::Sous_Paint(HDC dc) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  HPEN bleu = CreatePen(PS_SOLID, 1, 0xFF0000);
  HBRUSH fond = CreateSolidBrush(video_inverse ? 0 : 0xFFFFFF);
  // The previous pen and brush are kept and selected again before the deletions, because GDI
  // objects must not be deleted while selected in a DC.
  HGDIOBJ ancien_stylo = SelectObject(dc, bleu);
  HGDIOBJ ancienne_brosse = SelectObject(dc, fond);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ancienne_brosse);
  SelectObject(dc, ancien_stylo);
  DeleteObject(fond);
  DeleteObject(bleu);
  // A vertical sample of the chosen kind, built by the same routines in a
  // scratch layer, in blue (cyan in reverse video).
  TRec_vis echantillon = rec_vis;
  // Half the width, with the 1.2 zoom given to `map_mode` below divided out; the two factors must
  // change together. A width of 120 gives 120 / 1.2 * 15 / 2 = 750.
  const std::int32_t centre = log_pouce_to_10mm(r.right / 1.2 * 15 / 2);
  echantillon.x1 = echantillon.x2 = centre;
  // Sizes are turned into tenths here because `Dessiner_une_vis` converts them back. The kind and
  // the axis, fill and thread choices stay those of `rec_vis`.
  echantillon.y1 = log_pouce_to_10mm(300);
  echantillon.y2 = log_pouce_to_10mm(1200);
  echantillon.diametre = log_pouce_to_10mm(140);
  // Length and distance are equal, and match 1200 - 300, so the hexagon socket sample gets no
  // extra length mark.
  echantillon.longueur = echantillon.distance = log_pouce_to_10mm(900);
  echantillon.position_du_filet = log_pouce_to_10mm(450);
  TCalque brouillon("?");
  const COLORREF c = video_inverse ? 0xFFFF00 : 0xFF0000;
  Dessiner_une_vis(&brouillon, echantillon, c, c);
  // The thread, axis and key colours were set by the drawing routine, so the shapes are recoloured
  // afterwards to give a preview of one colour.
  for (std::int32_t i = 0; i < brouillon.count(); ++i)
    if (TForme* f = brouillon.forme(i)) {
      f->couleur_pinceau = c;
      f->brush1.lbColor = c;
    }
  // The frame above was drawn in pixels; saving the DC confines the change of mapping to the
  // sample.
  const int sauve = SaveDC(dc);
  map_mode(dc, type_mode::size, TPoint{0, 0}, 1.2);
  brouillon.paint(dc, nullptr);
  RestoreDC(dc, sauve);
}

// ---- the dialog --------------------------------------------------------------------------

TScrewDialog::TScrewDialog(TWinbase* owner, tcol_plan*) : Taidedlgwindow_mini(owner, "DIAL_PLACE_ECROUX", 0) {
  // The ids must match the controls of the dialog template, and `WMCOMMAND` tests several of them
  // as plain numbers. Limits are in tenths of a millimetre: 32000 is 3.2 m.
  coordonnex = new TNumEdit_plus_moins(this, 100, 5, -32000, 32000, 0);
  coordonney = new TNumEdit_plus_moins(this, 101, 5, -32000, 32000, 0);
  coordonnexx = new TNumEdit_plus_moins(this, 102, 5, -32000, 32000, 0);
  coordonneyy = new TNumEdit_plus_moins(this, 103, 5, -32000, 32000, 0);
  distance = new TNumEdit_plus_moins(this, 200, 5, 0, 99999, 0);
  longueur = new TNumEdit_plus_moins(this, 201, 5, 0, 99999, 0);
  diametre = new TNumEdit_plus_moins(this, 203, 4, 0, 9999, 0);
  position = new TNumEdit_plus_moins(this, 406, 5, 0, 99999, 0);
  for (int i = 0; i < 5; ++i) genres[i] = new Tradiobutton(this, kIdsGenres[i], 0);
  axe = new Tcheckbox(this, 400, 0);
  remplir = new Tcheckbox(this, 421, 0);
  filet = new Tcheckbox(this, 500, 0);
  un = new TPositionnment(this, 155, 0);
  deux = new TPositionnment(this, 156, 0);
  couleur_remplissage = new Tcolor_placement(this, 422, 6036);
  couleur_contour = new Tcolor_typo_button(this, 424, 6036);
  couleur_filet = new Tcolor_viserie(this, 501, 6036);
  couleur_axe = new Tcolor_viserie(this, 430, 6036);
  couleur_cle_ = new Tcolor_viserie(this, 405, 6036);
  apercu = new TPreview_Screw(this, 600, 0);
  Charger_la_couleur_typographie();
  couleur_filetage = COLORREF(RegGetPrivateProfileInt(kSection, "Couleur Filetage", 0x00FF00));
  couleur_axe_vis = COLORREF(RegGetPrivateProfileInt(kSection, "Couleur Axe", 0x0000FF));
  couleur_cle = COLORREF(RegGetPrivateProfileInt(kSection, "Couleur clé six pan creux", 0x099CFB));
}

TScrewDialog::~TScrewDialog() {
  // Clears the global only when it designates this object, so destroying another instance leaves
  // the registered one in place.
  if (my_dialogue_placer_une_vis_ou_un_boulon == this) my_dialogue_placer_une_vis_ou_un_boulon = nullptr;
}

void TScrewDialog::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  // A copy: every value shown may notify the dialog, which reads the edits
  // back into the record before they all hold their values.
  const TRec_vis r = rec_vis;
  coordonnex->Set_num_value(r.x1, false, 0);
  coordonney->Set_num_value(r.y1, false, 0);
  coordonnexx->Set_num_value(r.x2, false, 0);
  coordonneyy->Set_num_value(r.y2, false, 0);
  distance->Set_num_value(r.distance, false, 0);
  longueur->Set_num_value(r.longueur, false, 0);
  diametre->Set_num_value(r.diametre, false, 0);
  position->Set_num_value(r.position_du_filet, false, 0);
  // The loop index is compared with the enum value, which relies on the order of `kIdsGenres`.
  for (int i = 0; i < 5; ++i) genres[i]->SetCheck(r.genre == i ? -1 : 0);
  axe->SetCheck(r.axe ? -1 : 0);
  remplir->SetCheck(r.remplir ? -1 : 0);
  filet->SetCheck(r.filet ? -1 : 0);
  // The distance is computed from the points, so its field is disabled and its arrows are hidden.
  if (distance->un_plus_moins != nullptr && distance->un_plus_moins->hwindow != nullptr)
    ShowWindow(distance->un_plus_moins->hwindow, SW_HIDE);
  Activer_le_controle(hwindow, 200, false);
  Post_Commande(0, 0);
  Ecrire_l_etat_du_placement(kCleVis, true);
}

// Overwrites the whole record from the controls, so the controls must already hold their values.
// If no kind button is checked, the previous kind is kept.
void TScrewDialog::Lire_les_valeurs() {
  TRec_vis& r = rec_vis;
  r.x1 = Valeur_bornee(coordonnex);
  r.y1 = Valeur_bornee(coordonney);
  r.x2 = Valeur_bornee(coordonnexx);
  r.y2 = Valeur_bornee(coordonneyy);
  r.distance = Valeur_bornee(distance);
  r.longueur = Valeur_bornee(longueur);
  r.diametre = Valeur_bornee(diametre);
  r.position_du_filet = Valeur_bornee(position);
  for (int i = 0; i < 5; ++i)
    if (genres[i]->GetCheck()) r.genre = TGenre_de_vis(i);
  r.axe = axe->GetCheck();
  r.remplir = remplir->GetCheck();
  r.filet = filet->GetCheck();
}

// Sets both fields, replacing a length typed by hand: points (0, 0) and (300, 400) give 500, that
// is 50 mm. The record itself is updated by the next `Lire_les_valeurs`.
void TScrewDialog::actualise_longeur_segment() {
  const std::int32_t d = idistance(Valeur_bornee(coordonnex), Valeur_bornee(coordonney), Valeur_bornee(coordonnexx),
                                   Valeur_bornee(coordonneyy));
  distance->Set_num_value(d, false, 0);
  longueur->Set_num_value(d, false, 0);
}

// Returns false when there is no layer or window to draw in, or when the drawing added no shape;
// in those cases nothing is grouped.
bool TScrewDialog::Placer_une_vis() {
  Lire_les_valeurs();
  TCalque* c = Calque_de_placement();
  TServices_de_la_fenetre* w = Fenetre_de_placement();
  if (c == nullptr || w == nullptr) return false;
  // The old count marks where the new shapes begin: with 10 before and 14 after, indexes 10 to 13
  // are selected. This relies on shapes being appended.
  const std::int32_t n = c->count();
  Dessiner_une_vis(c, rec_vis, couleur_de_placement, couleur_typographie);
  if (c->count() == n) return false;
  // Grouping works on the selection, so shapes selected earlier must be dropped first or they
  // would join the fastener.
  c->vide_selection();
  for (std::int32_t i = n; i < c->count(); ++i) c->Ajoute_un_index(i);
  c->grouper_paver(w->Poignee(), gp_grouper, Nom_du_genre_de_vis(rec_vis.genre), 0);
  // The group is named by its kind alone.
  if (TForme* groupe = c->last_selection()) groupe->set_name(Nom_du_genre_de_vis(rec_vis.genre));
  Terminer_le_placement(c, "Grouper", false);
  wmain_MainWindow_invalidate();
  return true;
}

// Applies the clicked action first, then rereads the controls and adapts their state to the
// record. An id without a case, such as 0, still gets that refresh.
void TScrewDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base handler runs first and the window may be gone when it returns.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  // A zero high word is a button click; notifications from edits carry another code and skip the
  // actions.
  if (HIWORD(msg.WParam) == 0) {
    switch (id) {
      case 7: Placer_une_vis(); break;
      // Closing is posted, so this handler ends first and the close passes through `WMSYSCOMMAND`,
      // which saves the values.
      case 77: PostMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0); return;
      // 601 gives the second point the first one's y, making the segment horizontal; 602 does the
      // same with x, making it vertical.
      case 601: coordonneyy->Set_num_value(Valeur_bornee(coordonney), false, 0); break;
      case 602: coordonnexx->Set_num_value(Valeur_bornee(coordonnex), false, 0); break;
      // Choosing the nail unticks the thread and choosing the wood screw ticks it. This must
      // precede the `Lire_les_valeurs` below for the record to follow.
      case 399: filet->SetCheck(0); break;
      case 401: filet->SetCheck(-1); break;
      default: break;
    }
  }
  Lire_les_valeurs();
  const TRec_vis& r = rec_vis;
  Montrer_le_controle(hwindow, 422, r.remplir);
  Montrer_le_controle(hwindow, 424, r.remplir);
  Activer_le_controle(hwindow, 423, r.remplir);
  Montrer_le_controle(hwindow, 430, r.axe);
  Montrer_le_controle(hwindow, 501, r.filet);
  Montrer_le_controle(hwindow, 405, r.genre == gv_six_pans);
  Activer_le_controle(hwindow, 406, r.filet);
  Activer_le_controle(hwindow, 407, r.filet);
  if (position->un_plus_moins != nullptr && position->un_plus_moins->hwindow != nullptr)
    ShowWindow(position->un_plus_moins->hwindow, r.filet ? SW_SHOW : SW_HIDE);
  // The range covers the five kinds and the axis box 400; 500 is the thread box. No erase is
  // requested since `Sous_Paint` fills its own background.
  if ((id >= 399 && id <= 404) || id == 500)
    if (apercu->hwindow != nullptr) InvalidateRect(apercu->hwindow, nullptr, FALSE);
}

void TScrewDialog::WMSYSCOMMAND(TMessage& msg) {
  // The low four bits of a system command are reserved for Windows, hence the mask. The values are
  // read now, while the controls still exist.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE && hwindow != nullptr) Lire_les_valeurs();
  Fermeture_du_placement(msg.WParam, this, my_dialogue_placer_une_vis_ou_un_boulon, kCmdVis, kCleVis);
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
}

// Finds the colour by comparing the sender's window with the buttons. An unknown sender returns
// before anything is saved or redrawn.
void TScrewDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  const COLORREF c = COLORREF(msg.LParam);
  if (bouton == couleur_remplissage->hwindow) {
    couleur_de_placement = c;
    wmain_MainWindow_invalidate();
  } else if (bouton == couleur_contour->hwindow) {
    couleur_typographie = c;
  } else if (bouton == couleur_filet->hwindow) {
    couleur_filetage = c;
  } else if (bouton == couleur_axe->hwindow) {
    couleur_axe_vis = c;
  } else if (bouton == couleur_cle_->hwindow) {
    couleur_cle = c;
  } else {
    return;
  }
  if (bouton != nullptr) InvalidateRect(bouton, nullptr, FALSE);
  ecrire_les_couleurs();
  if (apercu->hwindow != nullptr) InvalidateRect(apercu->hwindow, nullptr, FALSE);
}

// The pointers are returned through references: 155 selects the first point's fields and 156 the
// second's. Another id leaves the caller's pointers unchanged.
void TScrewDialog::Edits_du_positionnement(std::int32_t id, TNumEdit*& x, TNumEdit*& y) {
  if (id == 155) {
    x = coordonnex;
    y = coordonney;
  } else if (id == 156) {
    x = coordonnexx;
    y = coordonneyy;
  }
}

void TScrewDialog::Apres_le_positionnement(std::int32_t, bool relache) {
  // The lengths follow the point while it is being moved; the call with `relache` true leaves them
  // as they are.
  if (!relache) actualise_longeur_segment();
}

void Placer_une_vis_ou_un_boulon() {
  Basculer_le_placement(my_dialogue_placer_une_vis_ou_un_boulon, kCmdVis);
}
