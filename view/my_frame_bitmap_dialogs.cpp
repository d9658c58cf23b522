// The two dialogs of "Transformer en pixel": the rate, rendering and
// destination (D_ADJUST), and the use of a picture that goes into the
// drawing (D_TRANSFORMER).
#include <cstdio> // snprintf
#include <string>

#include "foundation/pascal_math.h"  // rnd, pas_round: the design's round, halves to even
#include "foundation/relation.h"     // coefficient_calibrer
#include "foundation/touches.h"  // touche
#include "foundation/unity.h"        // avec_des_points
#include "foundation/uregedit.h"     // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "framework/num_edit.h"      // TNumEdit_plus_moins
#include "framework/status_line.h"   // Unit_status
#include "framework/wcontrol.h"      // Tcheckbox, Tradiobutton, Tedit, TscrollBar
#include "model/calque.h"
#include "platform/gdi/gdi.h"        // GetDeviceCaps
#include "platform/win/win.h"        // GetKeyState, PostMessageA
#include "view/my_frame_bitmap.h"

namespace {

// Both dialogs edit a global record that Frame_Bitmap reads once Execdialog has returned IDOK. An
// opening combines what the record kept, what the stored settings say and, for the rate dialog,
// what the zoom and the selection's frame give; the result goes into the controls, and an empty
// WM_COMMAND is posted so that the enabled states are worked out after setup. In the rate dialog a
// timer then watches the typed sizes and keeps width, height and rate in step with the selection's
// aspect ratio. The controls are copied back into the record only in Ok, so a cancelled dialog
// leaves the record as its setup prepared it.
constexpr std::int32_t kNomAdjust = 1676;       // "D_ADJUST"
constexpr std::int32_t kNomTransformer = 1894;  // "D_TRANSFORMER"
// These texts are the key names under which the settings are stored: changing one, even by an
// accent, makes the next read fall back to its default. The first two hold 0 or 1, "Transformer" a
// destination from 1 to 4, and "Transforme type" a format from 1 to 6.
constexpr const char* kCleExporter = "Exporter comme une image";
constexpr const char* kCleSortie = "Sortie d'une image pixélisée";
constexpr const char* kCleTransformer = "Transformer";
constexpr const char* kCleType = "Transforme type";

// True becomes -1, not 1, the same value that Setupwindow passes literally to SetCheck.
LongBool b(bool v) { return v ? -1 : 0; }

std::string deux_decimales(double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%.2f", v);
  return t;
}

// The result is used as a divisor, so a missing device context or a resolution that is not
// positive gives 96 instead.
std::int32_t dpi_de(HWND h) {
  HDC dc = GetDC(h);
  const int d = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSX) : 96;
  if (dc != nullptr) ReleaseDC(h, dc);
  return d > 0 ? d : 96;
}


}  // namespace

// ---- the rate dialog ---------------------------------------------------------------------

TVector_in_frame_Dialog::TVector_in_frame_Dialog(TWinbase* owner, double zoom, TCalque* calque, bool rapide)
    : ThelpDialog(owner, kNomAdjust, 1182), mon_calque_actif(calque), bool_rapide(rapide) {
  // "Sortie ?" starts from its setting once per program run.
  static const bool sortie_lue = [] {
    // Later openings in the same run keep the record's value, which the last confirmed dialog left
    // there; the setting is not read again.
    rec_vector_in_frame.sortie = RegGetPrivateProfileInt(kSectionPixelise, kCleSortie, 0) == 1;
    return true;
  }();
  (void)sortie_lue;
  Zoom_numerique_pourcentage = new TNumEdit_plus_moins(this, 99, 3, 10, 1200, 0);
  check_sortie = new Tcheckbox(this, 1012, 0);
  check_bitmap_simple = new Tcheckbox(this, 100, 0);
  check_Proximiter_simple = new Tcheckbox(this, 101, 0);
  check_Proximiter_parametrer = new Tcheckbox(this, 102, 0);
  edit_son_parametre_de_distance = new TNumEdit_plus_moins(this, 200, 5, 0, 9999, 0);
  check_avec_une_interaction = new Tcheckbox(this, 103, 0);
  radio_on_the_document = new Tradiobutton(this, 1001, 0);
  radio_in_clipboard = new Tradiobutton(this, 1000, 0);
  radio_export_as_file = new Tradiobutton(this, 1002, 0);
  check_utiliser_les_uniter_en_pixel = new Tcheckbox(this, 1003, 0);
  check_utiliser_les_carreaux_a_la_place = new Tcheckbox(this, 1008, 0);
  num_resolution_en_pixel_horizontal = new TNumEdit_plus_moins(this, 1004, 5, 0, 10000, 0);
  num_resolution_en_pixel_vertical = new TNumEdit_plus_moins(this, 1005, 5, 0, 10000, 0);
  num_Nombre_de_carreaux = new TNumEdit_plus_moins(this, 1006, 3, 0, 999, 0);
  num_Nombre_de_Pixel_des_carreaux = new TNumEdit_plus_moins(this, 1007, 3, 0, 999, 0);
  edit_proportion = new Tedit(this, 1009, 21, 0);
  scroll_pourcentage = new TscrollBar(this, 1010, 0);
  // The rate restarts from the window's zoom at each opening, so the last rate used is not kept: a
  // zoom of 1.25 proposes 125.
  rec_vector_in_frame.taux = rnd(zoom * 100);
  rec_vector_in_frame.proportion = deux_decimales(zoom * 100) + " %";
}

// Counterpart of Ecrire_le_record: a field added to the record needs a line in both, or its
// control would open with a stale state or lose what the user chose.
void TVector_in_frame_Dialog::Lire_le_record() {
  const Trec_vector_in_frame& r = rec_vector_in_frame;
  check_sortie->SetCheck(b(r.sortie));
  check_bitmap_simple->SetCheck(b(r.point_par_point));
  check_Proximiter_simple->SetCheck(b(r.proximite_simple));
  check_Proximiter_parametrer->SetCheck(b(r.proximite_ajustee));
  edit_son_parametre_de_distance->Set_num_value(r.portee, false, 0);
  check_avec_une_interaction->SetCheck(b(r.interaction));
  radio_on_the_document->SetCheck(b(r.sur_la_planche));
  radio_in_clipboard->SetCheck(b(r.presse_papier));
  radio_export_as_file->SetCheck(b(r.sur_le_disque));
  check_utiliser_les_uniter_en_pixel->SetCheck(b(r.unites_en_pixels));
  check_utiliser_les_carreaux_a_la_place->SetCheck(b(r.carreaux));
  num_resolution_en_pixel_horizontal->Set_num_value(r.largeur_cible, false, 0);
  num_resolution_en_pixel_vertical->Set_num_value(r.hauteur_cible, false, 0);
  num_Nombre_de_carreaux->Set_num_value(r.nombre_de_carreaux, false, 0);
  num_Nombre_de_Pixel_des_carreaux->Set_num_value(r.pixels_par_carreau, false, 0);
  Zoom_numerique_pourcentage->Set_num_value(r.taux, false, 0);
  SetWindowTextA(edit_proportion->hwindow, r.proportion.c_str());
}

void TVector_in_frame_Dialog::Ecrire_le_record() {
  Trec_vector_in_frame& r = rec_vector_in_frame;
  r.sortie = check_sortie->GetCheck();
  r.point_par_point = check_bitmap_simple->GetCheck();
  r.proximite_simple = check_Proximiter_simple->GetCheck();
  r.proximite_ajustee = check_Proximiter_parametrer->GetCheck();
  r.portee = edit_son_parametre_de_distance->Get_num_value();
  r.interaction = check_avec_une_interaction->GetCheck();
  r.sur_la_planche = radio_on_the_document->GetCheck();
  r.presse_papier = radio_in_clipboard->GetCheck();
  r.sur_le_disque = radio_export_as_file->GetCheck();
  r.unites_en_pixels = check_utiliser_les_uniter_en_pixel->GetCheck();
  r.carreaux = check_utiliser_les_carreaux_a_la_place->GetCheck();
  r.largeur_cible = num_resolution_en_pixel_horizontal->Get_num_value();
  r.hauteur_cible = num_resolution_en_pixel_vertical->Get_num_value();
  r.nombre_de_carreaux = num_Nombre_de_carreaux->Get_num_value();
  r.pixels_par_carreau = num_Nombre_de_Pixel_des_carreaux->Get_num_value();
  // The rate is held to 10..1200 here because a rate derived from a target width can fall outside.
  // Frame_Bitmap divides this value by 100 and sizes the picture with it, so it must not reach
  // zero.
  r.taux = std::max(10, std::min(1200, Zoom_numerique_pourcentage->Get_num_value()));
  char t[32] = {};
  GetWindowTextA(edit_proportion->hwindow, t, sizeof t);
  r.proportion = t;
}

// Prepares the record first and only then copies it into the controls, so everything derived here
// (destination, target height, proportion) has to be set before Lire_le_record.
void TVector_in_frame_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  Trec_vector_in_frame& r = rec_vector_in_frame;
  // The clipboard is never proposed again: only the file is remembered.
  const bool fichier = RegGetPrivateProfileInt(kSectionPixelise, kCleExporter, 0) != 0;
  // A quick conversion goes into the drawing whatever destination was remembered; otherwise the
  // stored setting chooses between file and drawing.
  if (bool_rapide) {
    r.sur_la_planche = true, r.sur_le_disque = false;
  } else {
    r.sur_le_disque = fichier, r.sur_la_planche = !fichier;
  }
  r.presse_papier = false;
  Determiner_le_cadre_de_la_selection(cadre_de_la_selection, mon_calque_actif);
  Determiner_la_proportion(cadre_de_la_selection, la_proportion);
  // The target height follows the remembered width and the ratio of the current selection. Adding
  // 0.5 before rounding pushes fractions up: 640 / 1.7 = 376.47 becomes 376.97, hence 377. A ratio
  // of 0, from a frame without height, leaves the old height and avoids the division.
  if (la_proportion > 0) r.hauteur_cible = rnd(r.largeur_cible / la_proportion + 0.5);
  // At opening the field shows the width as a percentage of the height, "160.00" for a ratio of
  // 1.6; Attribuer_le_coefficient_de_zoom later replaces it with the derived rate.
  r.proportion = deux_decimales(la_proportion * 100);
  Lire_le_record();
  // Starting the old values from the record keeps the first timer tick from taking the initial
  // contents for something the user typed.
  old_num_resolution_en_pixel_horizontal = r.largeur_cible;
  old_num_resolution_en_pixel_vertical = r.hauteur_cible;
  old_num_Nombre_de_carreaux = r.nombre_de_carreaux;
  old_num_Nombre_de_Pixel_des_carreaux = r.pixels_par_carreau;
  scroll_pourcentage->SetRange(20, 1200);
  scroll_pourcentage->SetPosition(r.taux);
  // Id 0 matches no case in WMCOMMAND and goes straight to Mettre_a_jour; being posted, it runs
  // after this setup has finished.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  Set_Timer(kTimer, 333);
  // When pixel units or tiles were left on, the rate taken from the zoom has to give way to the
  // one the remembered width demands.
  Attribuer_le_coefficient_de_zoom();
  // Ctrl turns "Sortie ?" on and Shift turns it off, and either key keeps the dialog open even for
  // a quick conversion. Without them the quick mode posts its own IDOK, so it is confirmed through
  // the same path as a click and Ok still fills the record.
  if (touche(VK_CONTROL))
    check_sortie->SetCheck(-1);
  else if (touche(VK_SHIFT))
    check_sortie->SetCheck(0);
  else if (bool_rapide)
    PostMessageA(hwindow, WM_COMMAND, IDOK, 0);
}

// Rate = wanted pixels over the pixels the selection has at 100 %. At 96 dpi a pixel is 1440 / 96
// = 15 twips, so a frame 9600 twips wide is 640 pixels; a target of 800 gives 800 x 100 / 9600 x
// 15 = 125 percent.
void TVector_in_frame_Dialog::Attribuer_le_coefficient_de_zoom() {
  if (!check_utiliser_les_uniter_en_pixel->GetCheck() && !check_utiliser_les_carreaux_a_la_place->GetCheck()) return;
  // The subtraction is done in double because the frame of an empty selection runs from 2147483647
  // to -2147483647, a difference that overflows 32 bits. In double it is simply negative and the
  // next test leaves.
  const double largeur = double(cadre_de_la_selection.right) - cadre_de_la_selection.left;
  if (largeur <= 0) return;  // an empty selection has no rate to derive
  const double taux = num_resolution_en_pixel_horizontal->Get_num_value() * 100.0 / largeur * (1440.0 / dpi_de(hwindow));
  Zoom_numerique_pourcentage->Set_num_value(rnd(taux), false, 0);
  char t[64];
  std::snprintf(t, sizeof t, "%.12f", taux);
  // The text with 12 decimals goes in after the rounded value, so that the edit shows the exact
  // rate; the record still keeps a whole percentage.
  SetWindowTextA(Zoom_numerique_pourcentage->hwindow, t);
  scroll_pourcentage->SetPosition(rnd(taux));
  SetWindowTextA(edit_proportion->hwindow, (std::to_string(rnd(taux)) + " %").c_str());
}

// Compares the four size edits with their values at the previous tick to find out which one the
// user changed, then derives the others. With a ratio of 1.5, typing a width of 900 sets the
// height to 600, and typing a height of 300 sets the width to 450 (450.5 rounded to even).
void TVector_in_frame_Dialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer) return;
  const std::int32_t w = num_resolution_en_pixel_horizontal->Get_num_value();
  const std::int32_t h = num_resolution_en_pixel_vertical->Get_num_value();
  const std::int32_t n = num_Nombre_de_carreaux->Get_num_value();
  const std::int32_t p = num_Nombre_de_Pixel_des_carreaux->Get_num_value();
  if (check_utiliser_les_uniter_en_pixel->GetCheck() && la_proportion > 0) {
    // Width is tested first, so it wins when both edits changed within one tick.
    if (w != old_num_resolution_en_pixel_horizontal) {
      old_num_resolution_en_pixel_vertical = rnd(w / la_proportion);
      num_resolution_en_pixel_vertical->Set_num_value(old_num_resolution_en_pixel_vertical, false, 0);
      Attribuer_le_coefficient_de_zoom();
    } else if (h != old_num_resolution_en_pixel_vertical) {
      old_num_resolution_en_pixel_horizontal = rnd(h * la_proportion + 0.5);
      num_resolution_en_pixel_horizontal->Set_num_value(old_num_resolution_en_pixel_horizontal, false, 0);
      Attribuer_le_coefficient_de_zoom();
    }
  }
  if (check_utiliser_les_carreaux_a_la_place->GetCheck() && la_proportion > 0 &&
      (n != old_num_Nombre_de_carreaux || p != old_num_Nombre_de_Pixel_des_carreaux)) {
    // Tiles fix the width and the ratio gives the height: 4 tiles of 32 pixels make 128, and with
    // a ratio of 1.5 the height is 85.33 + 0.5, rounded to 86.
    num_resolution_en_pixel_horizontal->Set_num_value(n * p, false, 0);
    num_resolution_en_pixel_vertical->Set_num_value(rnd(n * p / la_proportion + 0.5), false, 0);
    Attribuer_le_coefficient_de_zoom();
  }
  // Width and height are read again from the edits because the branches above may have just
  // written them. Keeping the earlier w and h would make the next tick mistake a derived size for
  // a typed one and recompute in the other direction. This runs with both boxes off too, so
  // ticking one later does not count old edits as a change.
  old_num_resolution_en_pixel_horizontal = num_resolution_en_pixel_horizontal->Get_num_value();
  old_num_resolution_en_pixel_vertical = num_resolution_en_pixel_vertical->Get_num_value();
  old_num_Nombre_de_carreaux = n;
  old_num_Nombre_de_Pixel_des_carreaux = p;
}

void TVector_in_frame_Dialog::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  // The position is read after the base class has handled the scroll message.
  Zoom_numerique_pourcentage->Set_num_value(scroll_pourcentage->GetPosition(), false, 0);
  Dimension_en_pixels();
}

// Reports an estimate: at 96 dpi and 200 percent a pixel covers 1440 / 96 / 2 = 7.5 twips, so 9600
// twips give 1280 pixels. The halo picture is sized through Twips_par_pixel with one more pixel on
// each axis, so its real size can differ slightly.
void TVector_in_frame_Dialog::Dimension_en_pixels() {
  const double r = Zoom_numerique_pourcentage->Get_num_value() / 100.0;
  if (mon_calque_actif == nullptr || r <= 0) return;
  TRect e{0, 0, 0, 0};
  mon_calque_actif->Get_the_min_max_extend_plane_of_the_selection(e);
  const double twips = 1440.0 / dpi_de(hwindow) / r;
  // The sizes are 64-bit so that their product, used below to choose singular or plural, does not
  // overflow.
  const std::int64_t w = pas_round((e.right - e.left) / twips), h = pas_round((e.bottom - e.top) / twips);
  const std::string t = "Dimension = " + std::to_string(w) + " x " + std::to_string(h) + " " +
                        (w * h < 2 ? "Pixel" : "Pixels");
  Unit_status::Show_a_message(t.c_str(), 5000, kStatusNoir, 0);
}

// Derives each enabled state from the check boxes alone, so it can run after any command, in any
// order, without remembering what was enabled before.
void TVector_in_frame_Dialog::Mettre_a_jour() {
  const bool pixels = check_utiliser_les_uniter_en_pixel->GetCheck();
  const bool carreaux = check_utiliser_les_carreaux_a_la_place->GetCheck();
  Enable_win_item(103, b(check_Proximiter_parametrer->GetCheck()));
  // The edits stay in view, greyed; only their plus/minus buttons go.
  auto boutons = [](TNumEdit_plus_moins* e, bool oui) {
    if (e->un_plus_moins != nullptr) e->un_plus_moins->show(oui ? SW_SHOW : SW_HIDE);
  };
  for (int id : {4100, 4101, 1006, 1007}) Enable_win_item(id, b(carreaux));
  boutons(num_Nombre_de_carreaux, carreaux);
  boutons(num_Nombre_de_Pixel_des_carreaux, carreaux);
  for (int id : {4000, 4001, 4002, 1004, 1005}) Enable_win_item(id, b(pixels));
  boutons(num_resolution_en_pixel_horizontal, pixels);
  boutons(num_resolution_en_pixel_vertical, pixels);
  // The rate can be typed only while neither pixel units nor tiles are on, since both of them
  // compute it.
  for (int id : {99, 98, 97}) Enable_win_item(id, b(!pixels && !carreaux));
  // "Sortie ?" matters for the drawing only: Frame_Bitmap opens the use dialog in that branch and
  // ignores the box for the clipboard and the file.
  Enable_win_item(1012, b(radio_on_the_document->GetCheck()));
}

void TVector_in_frame_Dialog::WMCOMMAND(TMessage& msg) {
  // The id is taken before the base class sees the message. After OK or Cancel, or once the window
  // handle is gone, the controls must not be touched any more, hence the early return.
  const int id = LOWORD(msg.WParam);
  ThelpDialog::WMCOMMAND(msg);
  if (id == IDOK || id == IDCANCEL || hwindow == nullptr) return;
  Tcheckbox* rendus[] = {check_bitmap_simple, check_Proximiter_simple, check_Proximiter_parametrer};
  switch (id) {
    case 100:
    case 101:
    case 102:
      // The three renderings exclude each other, but only the other two boxes are cleared; the
      // clicked one keeps the state its click gave it.
      for (Tcheckbox* c : rendus)
        if (c->identifiant != id) c->SetCheck(0);
      break;
    case 1000:
    case 1001:
    case 1002:
      // All three are set from the id, so exactly one is on whatever their state was.
      radio_in_clipboard->SetCheck(b(id == 1000));
      radio_on_the_document->SetCheck(b(id == 1001));
      radio_export_as_file->SetCheck(b(id == 1002));
      break;
    case 1003:
      if (check_utiliser_les_uniter_en_pixel->GetCheck()) {
        // Pixel units and tiles exclude each other. The rate is derived after the partner box is
        // cleared, from the width edit in both cases; switching a box off leaves the last rate in
        // place.
        check_utiliser_les_carreaux_a_la_place->SetCheck(0);
        Attribuer_le_coefficient_de_zoom();
      }
      break;
    case 1008:
      if (check_utiliser_les_carreaux_a_la_place->GetCheck()) {
        check_utiliser_les_uniter_en_pixel->SetCheck(0);
        Attribuer_le_coefficient_de_zoom();
      }
      break;
    case 1011:
      Dimension_en_pixels();
      break;
    case 1012:
      // Stored at the click, so this choice reaches the settings even if the dialog is then
      // cancelled, unlike the destination, which Ok writes.
      RegWritePrivateProfileInt(kSectionPixelise, kCleSortie, check_sortie->GetCheck() ? 1 : 0);
      break;
    default:
      break;
  }
  Mettre_a_jour();
}

void TVector_in_frame_Dialog::Ok() {
  // The timer stops before the controls are read, as the sizes need no more following once they
  // are in the record.
  Kill_timer(kTimer);
  Ecrire_le_record();
  // Drawing and clipboard both store 0, so after a clipboard export the next opening proposes the
  // drawing.
  RegWritePrivateProfileInt(kSectionPixelise, kCleExporter, rec_vector_in_frame.sur_le_disque ? 1 : 0);
}

// ---- the use dialog ----------------------------------------------------------------------

TTransformer_Dialog::TTransformer_Dialog(TWinbase* owner, std::int32_t largeur, std::int32_t hauteur)
    : ThelpDialog(owner, kNomTransformer, 1505), width(largeur), height(hauteur) {
  check_ajouter_le_bitmap_sur_la_selection = new Tcheckbox(this, 1001, 0);
  check_Remplacer_la_selection_par_l_image_par_point = new Tcheckbox(this, 1002, 0);
  check_Copy_in_the_clipboard = new Tcheckbox(this, 1009, 0);
  check_Exporter_l_image_commme_un_bitmap = new Tcheckbox(this, 1003, 0);
  check_en_bmp = new Tcheckbox(this, 1004, 0);
  check_en_gif = new Tcheckbox(this, 1005, 0);
  check_en_png = new Tcheckbox(this, 1006, 0);
  check_en_jpeg = new Tcheckbox(this, 1007, 0);
  check_en_targa = new Tcheckbox(this, 1008, 0);
  check_en_WebP = new Tcheckbox(this, 1011, 0);
}

void TTransformer_Dialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  // The product is taken in 64 bits, as two large sides could overflow 32; the singular is for a 1
  // x 1 picture only.
  const std::string taille = std::to_string(width) + " x " + std::to_string(height) + " " +
                             (std::int64_t(width) * height == 1 ? "Pixel" : "Pixels");
  SetDlgItemTextA(hwindow, 100, taille.c_str());
  const std::int32_t t = RegGetPrivateProfileInt(kSectionPixelise, kCleTransformer, 1);
  Trec_transformer& r = rec_transformer;
  // Destination and format are reloaded from the settings at each opening, so the "replace" that
  // Frame_Bitmap forces into this record when "Sortie ?" is off does not show up here. An unknown
  // destination number counts as 1 (add), an unknown format number as BMP, so one of each is
  // checked at the start.
  r.ajouter = t != 2 && t != 3 && t != 4, r.remplacer = t == 2, r.exporter = t == 3, r.presse_papier = t == 4;
  const std::int32_t f = RegGetPrivateProfileInt(kSectionPixelise, kCleType, 1);
  r.gif = f == 2, r.png = f == 3, r.jpeg = f == 4, r.targa = f == 5, r.webp = f == 6;
  r.bmp = !(r.gif || r.png || r.jpeg || r.targa || r.webp);
  check_ajouter_le_bitmap_sur_la_selection->SetCheck(b(r.ajouter));
  check_Remplacer_la_selection_par_l_image_par_point->SetCheck(b(r.remplacer));
  check_Copy_in_the_clipboard->SetCheck(b(r.presse_papier));
  check_Exporter_l_image_commme_un_bitmap->SetCheck(b(r.exporter));
  check_en_bmp->SetCheck(b(r.bmp));
  check_en_gif->SetCheck(b(r.gif));
  check_en_png->SetCheck(b(r.png));
  check_en_jpeg->SetCheck(b(r.jpeg));
  check_en_targa->SetCheck(b(r.targa));
  check_en_WebP->SetCheck(b(r.webp));
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TTransformer_Dialog::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  ThelpDialog::WMCOMMAND(msg);
  if (id == IDOK || id == IDCANCEL || hwindow == nullptr) return;
  // The formats are usable only while the export box is checked, the one destination that writes a
  // file.
  const LongBool exporter = b(check_Exporter_l_image_commme_un_bitmap->GetCheck());
  for (int f : {1004, 1005, 1006, 1007, 1008, 1011}) Enable_win_item(f, exporter);
}

void TTransformer_Dialog::Ok() {
  Trec_transformer& r = rec_transformer;
  r.ajouter = check_ajouter_le_bitmap_sur_la_selection->GetCheck();
  r.remplacer = check_Remplacer_la_selection_par_l_image_par_point->GetCheck();
  r.presse_papier = check_Copy_in_the_clipboard->GetCheck();
  r.exporter = check_Exporter_l_image_commme_un_bitmap->GetCheck();
  r.bmp = check_en_bmp->GetCheck(), r.gif = check_en_gif->GetCheck(), r.png = check_en_png->GetCheck();
  r.jpeg = check_en_jpeg->GetCheck(), r.targa = check_en_targa->GetCheck(), r.webp = check_en_WebP->GetCheck();
  // The numbers must match those Setupwindow decodes: replace is stored as 2 and comes back as 2.
  // When several boxes are checked the first in this order is remembered; with none, 0 is not
  // written and the earlier setting stays.
  const std::int32_t destination = r.ajouter ? 1 : r.remplacer ? 2 : r.exporter ? 3 : r.presse_papier ? 4 : 0;
  if (destination != 0) RegWritePrivateProfileInt(kSectionPixelise, kCleTransformer, destination);
  // Same pairing for the format: PNG is stored as 3 and reopens as PNG. Unlike the destination, a
  // format is written even when no box is checked, as 1 for BMP.
  const std::int32_t type = r.bmp ? 1 : r.gif ? 2 : r.png ? 3 : r.jpeg ? 4 : r.targa ? 5 : r.webp ? 6 : 1;
  RegWritePrivateProfileInt(kSectionPixelise, kCleType, type);
}
