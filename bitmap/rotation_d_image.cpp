// The image rotation window (see the header).
//
// Index
//   1. colours, the dial
//   2. set-up and the settings
//   3. turning
//   4. angle sources: scroll bar, buttons, step pictures, timer
//   5. painting, OK and Cancel

#include "bitmap/rotation_d_image.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>  // std::numbers::pi

#include "bitmap/curseur_au_dessin.h"  // the drawing window's cursor switch
#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "bitmap/reglages_d_image.h"   // Position_par_pas, Position_remarquable, Pas_fin, Angle_fin
#include "bitmap/traitements_photo.h"  // rotation_reussie
#include "foundation/hls_rvb.h"        // Get_HLS_RGB
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/trec_pref.h"      // "Utilisation monocoeur"
#include "foundation/uregedit.h"       // the settings
#include "foundation/wutil.h"          // GetTickCount
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "framework/cadre_button.h"    // afficher_l_angle_de_rotation_en_radian
#include "framework/color_button.h"    // Tcolor_degra_button
#include "framework/help_pages.h"      // setcursor_wait
#include "framework/lec_color.h"       // Recherche_couleur_plus_proche
#include "framework/message_box.h"     // MessageBox
#include "framework/num_edit.h"        // TNumEdit_plus_moins
#include "framework/status_line.h"     // Unit_status
#include "framework/wcontrol.h"        // controls
#include "model/guides.h"              // T_Angle_Guide, Tcollec_guide
#include "pictures/drawsym.h"          // rozo_gauche_beauty, rozo_droite_beauty, rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/common_dialogs.h"  // ChooseColorA
#include "platform/win/controls.h"        // SB_LINEUP, SB_LINEDOWN
#include "platform/win/dialogs.h"      // IDOK, IDCANCEL
#include "platform/win/menus.h"        // pop-up menus
#include "platform/win/win.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Shared with the colour button, the turning code and the two colour labels. As a global it
// outlives the window, so the next dialog opened in the same run starts with the last colour
// chosen.
COLORREF couleur_des_bandes_et_du_fond = 0xFFFFFF;
COLORREF couleur_du_cadran_de_rotation = 0xFFFFFF;
// Holds the choice of box 1027 between dialogs: Setupwindow ticks the box from it and WMCOMMAND
// writes it back. It is not among the settings that Enregistrer_les_parametres_dans_regedit saves.
// Faire_une_rotation holds it at false during a turn.
bool rotation_anti_crenaux = false;

namespace {

constexpr const char* kSection = "Zizire N°15";
// Timer numbers of the dialog window. WMtimer treats the repeat and animation timers itself and
// hands the rest, the one-second timer included, to the base class. The animation number is also
// the control id of the Timer / Stop button; the two number spaces are separate.
constexpr UINT_PTR kTimerSeconde = 1040, kTimerRepetition = 1080, kTimerAnimation = 1020;

// GetKeyState sets the high bit of its 16-bit result while the key is down, hence the test for a
// negative value. The low bit, the toggle state, plays no part.
bool tenue(int touche) { return GetKeyState(touche) < 0; }
std::int64_t maintenant() { return std::int64_t(wutil::GetTickCount()); }
// The right and bottom edges are excluded, as in a Windows rectangle, so two rectangles sharing an
// edge cannot both claim a point.
bool dans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// ---- 1. colours, the dial -----------------------------------------------------------------------

class Tcolor_button_interface : public Tcolor_degra_button {
 public:
  Tcolor_button_interface(TRotation_d_image* d, std::int32_t id) : Tcolor_degra_button(d, id, 0), dialogue_(d) {}
  COLORREF get_color() override { return couleur_du_cadran_de_rotation; }
  void WMLBUTTONUP(TMessage&) override {
    // Static, so the sixteen custom colours the user mixes stay in the chooser from one opening to
    // the next while the program runs.
    static COLORREF personnalisees[16] = {};
    CHOOSECOLORA cc;
    cc.hwndOwner = dialogue_->hwindow;
    cc.rgbResult = couleur_du_cadran_de_rotation;
    cc.lpCustColors = personnalisees;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    // Cancelling the chooser leaves the colour, the stored setting and the display as they were.
    if (!ChooseColorA(&cc)) return;
    changer(cc.rgbResult);
  }
  void WMRBUTTONUP(TMessage&) override {
    HMENU m = CreatePopupMenu();
    wutil::Appendmenu(m, MF_STRING, 123456, "Reset");
    POINT p{0, 0};
    GetCursorPos(&p);
    // With TPM_RETURNCMD the choice is returned here instead of being sent as a command; closing
    // the menu without choosing gives 0, and nothing changes.
    const UINT choix = TrackPopupMenu(m, TPM_RETURNCMD, p.x, p.y, 0, hwindow, nullptr);
    DestroyMenu(m);
    // 16777215 is white, which Sous_Paint reads as "draw the rings in all hues" rather than as a
    // plain colour.
    if (choix == 123456) changer(16777215);
  }

 private:
  // The one place where a new dial colour is taken in: the global, the stored setting and both
  // displays change together. The setting is written at once, so Cancel does not undo it.
  void changer(COLORREF c) {
    couleur_du_cadran_de_rotation = c;
    RegWritePrivateProfileInt(kSection, "Avec mon interface", std::int32_t(c));
    if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
    if (dialogue_->rotation->hwindow != nullptr) InvalidateRect(dialogue_->rotation->hwindow, nullptr, FALSE);
  }
  TRotation_d_image* dialogue_;
};

// Its constructor loads the dial colour from the settings. The dialog's constructor holds one as a
// static local, so the read happens at the first dialog of a run only; later ones use the global,
// which changer keeps equal to the stored value.
struct Lecture_du_cadran {
  Lecture_du_cadran() {
    couleur_du_cadran_de_rotation = COLORREF(RegGetPrivateProfileInt(kSection, "Avec mon interface", 16777215));
  }
};

}  // namespace

COLORREF Tcolor_button::get_color() { return couleur_des_bandes_et_du_fond; }

// Angle in degrees of a point seen from the centre of a W × H dial, counter-clockwise from the
// right; y is flipped because window rows grow downwards. On a 100 × 100 dial, (50, 0) gives 90
// and (50, 100) gives -90, brought to 270. The centre itself gives 0. Ctrl rounds to 5 degrees and
// wins over Shift, which rounds to 1.
double Angle_du_cadran_de_rotation(std::int32_t x, std::int32_t y, std::int32_t W, std::int32_t H, bool ctrl,
                                   bool shift) {
  const std::int32_t cx = W / 2, cy = H / 2;
  double a = std::atan2(double(cy - y), double(x - cx)) * 180 / std::numbers::pi;
  if (a < 0) a += 360;
  if (ctrl)
    a = 5.0 * rnd(a / 5);
  else if (shift)
    a = rnd(a);
  // Needed after the rounding, which can reach a full turn: with Ctrl, 358 / 5 = 71.6 rounds to
  // 72, giving 360, which becomes 0. The result stays within 0 included and 360 excluded.
  if (a >= 360) a -= 360;
  return a;
}

TRotation_visu::TRotation_visu(TRotation_d_image* dialogue, std::int32_t identifiant)
    : TCadre_button(dialogue, identifiant, 0), dialogue_(dialogue) {}

void TRotation_visu::Setupwindow() {
  TCadre_button::Setupwindow();
  // No angle in radians from the dial can equal this value, so the first press turns the picture
  // even at 0 degrees.
  old_angle = -999;
}

// Moves the needle only: no turn, no label, no scroll bar. It takes whole degrees, so callers with
// a finer angle must round it first and keep the exact value elsewhere.
void TRotation_visu::Set_Angle(std::int32_t degres) {
  angle = degres;
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TRotation_visu::Sous_Paint(HDC dc) {
  Paint_rect(dc);
  RECT r{};
  GetClientRect(hwindow, &r);
  const std::int32_t cx = r.right / 2, cy = r.bottom / 2;
  // The outer radius is the distance from centre to corner less 15, so the rings pass beyond the
  // sides and fill most of the corners. A 100 × 100 dial gives 71 - 15 = 56.
  const std::int32_t c = rnd(std::hypot(double(r.right - cx), double(r.bottom - cy))) - 15;
  const COLORREF k = couleur_du_cadran_de_rotation;
  // One ring per pixel of radius, from the rim inwards. The pen is 3 wide, so neighbouring rings
  // overlap and leave no gaps. The test on c protects the divisions by c when the control is too
  // small to hold a ring.
  for (std::int32_t n = c; n >= 0 && c > 0; --n) {
    COLORREF couleur;
    if (k == 16777215) {
      couleur = Get_HLS_RGB(n * 360.0 / c, 0.75, 1);
    } else {
      // Blend from white at the rim (f = 0) to the chosen colour at the centre (f = 1), squared so
      // that the white reaches further in. Halfway, f is 0.25: a red of 55 gives 255 - 200 × 0.25
      // = 205.
      const double f = std::pow(double(c - n) / c, 2);
      couleur = RGB(rnd(255 + (GetRValue(k) - 255) * f), rnd(255 + (GetGValue(k) - 255) * f),
                    rnd(255 + (GetBValue(k) - 255) * f));
    }
    HPEN p = CreatePen(PS_SOLID, 3, couleur);
    HGDIOBJ a = SelectObject(dc, p);
    // The hollow brush keeps each smaller ellipse from filling its inside; only the outlines build
    // up the picture.
    HGDIOBJ b = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, cx - n, cy - n, cx + n, cy + n);
    // The former brush and pen go back into the context before the deletion, since GDI does not
    // delete a pen that is still selected.
    SelectObject(dc, b);
    SelectObject(dc, a);
    DeleteObject(p);
  }
  // The needle is drawn last so that the rings do not cover it. The sine is subtracted because y
  // grows downwards, matching Angle_du_cadran_de_rotation; its length is half the width less 5
  // pixels.
  const double rad = angle * std::numbers::pi / 180;
  MoveToEx(dc, cx, cy, nullptr);
  LineTo(dc, cx + rnd(std::cos(rad) * (cx - 5)), cy - rnd(std::sin(rad) * (cx - 5)));
}

// The press is handled as a first move, so a plain click already sets the angle. captured must be
// set before that call, which otherwise returns at once. The capture keeps the drag going outside
// the control.
void TRotation_visu::WMLBUTTONDOWN(TMessage& msg) {
  captured = true;
  if (hwindow != nullptr) SetCapture(hwindow);
  WMMousemove(msg);
}

void TRotation_visu::WMLBUTTONUP(TMessage&) {
  if (!captured) return;
  captured = false;
  ReleaseCapture();
}

void TRotation_visu::WMMousemove(TMessage& msg) {
  if (!captured || hwindow == nullptr) return;
  RECT r{};
  GetClientRect(hwindow, &r);
  // During a capture the pointer can be left of or above the control, so both halves of LParam are
  // read as signed 16-bit values; unsigned, -3 would become 65533.
  angle = Angle_du_cadran_de_rotation(std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam)), r.right,
                                      r.bottom, (msg.WParam & MK_CONTROL) != 0, (msg.WParam & MK_SHIFT) != 0);
  // The bar takes whole degrees while the label and the turn keep the fraction: 12.6 puts the bar
  // on 13.
  dialogue_->scroll_rotation->SetPosition(rnd(angle));
  char t[32];
  std::snprintf(t, sizeof t, "%.2f °", angle);
  dialogue_->static_angle_degree->SetString(t);
  const double rad = angle * std::numbers::pi / 180;
  // Moves that leave the angle as it was, frequent when Ctrl or Shift rounds it, cost no new turn.
  // The comparison is in radians, as is old_angle.
  if (rad != old_angle) {
    std::int32_t n = 1;
    dialogue_->Faire_une_rotation(n, rad);
    if (dialogue_->hwindow != nullptr) InvalidateRect(dialogue_->hwindow, nullptr, FALSE);
    InvalidateRect(hwindow, nullptr, FALSE);
    old_angle = rad;
  }
  // Command 0 matches no branch of WMCOMMAND and so just reaches regles_d_activation at its end.
  // Being posted, it runs after the current message is finished.
  if (dialogue_->hwindow != nullptr) PostMessageA(dialogue_->hwindow, WM_COMMAND, 0, 0);
}

// ---- 2. set-up and the settings ------------------------------------------------------------

TRotation_d_image::TRotation_d_image(TWinbase* owner, Tforme_TBitMap* image, Tcollec_guide* guides)
    : ThelpDialog(owner, 1789, 1166), une_forme(image), colec_guide_anglulaire(guides) {
  // Built once per run, at the first dialog; it loads the stored dial colour before any control
  // can be painted.
  static const Lecture_du_cadran lecture;
  scroll_rotation = new TscrollBar(this, 1000, 0);
  static_angle_degree = new Tstatic(this, 1001, 0);
  static_nom_de_la_couleur = new Tstatic(this, 1500, 0);
  static_html_color = new Tstatic(this, 1600, 0);
  check_placer_des_guides_angulaires = new Tcheckbox(this, 1003, 0);
  check_Augmenter_la_taille_de_l_image = new Tcheckbox(this, 1006, 0);
  check_Adapter_la_taille_du_cadre = new Tcheckbox(this, 1007, 0);
  check_Au_lieu_d_utiliser_la_couleur_de_fond = new Tcheckbox(this, 1008, 0);
  check_ajouter_un_gradian_radial = new Tcheckbox(this, 1010, 0);
  check_ajouter_un_gradian_lineaire = new Tcheckbox(this, 1011, 0);
  check_5_passage_par_pixels_ecrit_par_db = new Tcheckbox(this, 1015, 0);
  check_anti_crenaux = new Tcheckbox(this, 1027, 0);
  num_edit_the_modulation = new TNumEdit_plus_moins(this, 1012, 4, 0, 1000, 0);
  num_Show_execution_time = new Tedit(this, 502, 16, 0);
  inter_color = new Tcolor_button_interface(this, 1009);
  color = new Tcolor_button(this, 1002, 0);
  rotation = new TRotation_visu(this, 500);
  Table_x = new TNumEdit_plus_moins(this, 1016, 2, -12, 12, 0);
  table_y = new TNumEdit_plus_moins(this, 1018, 2, -12, 12, 0);
  table_xx = new TNumEdit_plus_moins(this, 1017, 2, -12, 12, 0);
  table_yy = new TNumEdit_plus_moins(this, 1019, 2, -12, 12, 0);
  Check_effecture_un_filre_Multilinaire = new Tcheckbox(this, 1021, 0);
  Check_variation_hls = new Tcheckbox(this, 1023, 0);
  Check_interpolation_2x2 = new Tcheckbox(this, 1024, 0);
  Check_Plus_d_option = new Tcheckbox(this, 1022, 0);
  // The untouched picture and its rectangle are kept for the life of the dialog. Each turn starts
  // from them and Revenir puts them back. Without a picture the copy stays null, which
  // Faire_une_rotation and Revenir test.
  if (une_forme != nullptr) {
    bitmap_before_rotation = std::make_unique<TBitmap>();
    bitmap_before_rotation->Assign(une_forme->BitMap.get());
    ancien_rectangle = une_forme->rect;
  }
}

TRotation_d_image::~TRotation_d_image() {
  if (hwindow != nullptr) {
    KillTimer(hwindow, kTimerSeconde);
    if (timer_actif) KillTimer(hwindow, kTimerAnimation);
  }
}

namespace {
struct Reglage {
  const char* cle;
  std::int32_t defaut;
};
}  // namespace

void TRotation_d_image::Setupwindow() {
  ThelpDialog::Setupwindow();
  SetFocus(hwindow);
  SetTimer(hwindow, kTimerSeconde, 1000, nullptr);
  num_edit_the_modulation->Set_num_value(0, false, 0);
  scroll_rotation->SetRange(0, 360);
  scroll_rotation->SetPosition(0);
  static_angle_degree->SetString("0 °");
  Affecter_le_nom_de_la_couleur();
  num_Show_execution_time->SetString("");
  // The four bounds start at -3 and 3, the same values as command 2003 sets.
  Table_x->Set_num_value(-3, false, 0);
  table_y->Set_num_value(-3, false, 0);
  table_xx->Set_num_value(3, false, 0);
  table_yy->Set_num_value(3, false, 0);
  // A box is ticked only for a stored 1; any other number reads as unticked. The second argument
  // is the value for a missing entry.
  auto lire = [](const char* cle, std::int32_t defaut) { return RegGetPrivateProfileInt(kSection, cle, defaut) == 1; };
  check_placer_des_guides_angulaires->SetCheck(lire("check_placer_des_guides_angulaires", 0) ? -1 : 0);
  check_Augmenter_la_taille_de_l_image->SetCheck(
      lire("check_Augmenter_la_taille_de_l_image", 0) || lire("check_Augmenter_la_taille_de_l_image", 1) ? -1 : 0);
  check_Adapter_la_taille_du_cadre->SetCheck(lire("check_Adapter_la_taille_du_cadre", 1) ? -1 : 0);
  check_Au_lieu_d_utiliser_la_couleur_de_fond->SetCheck(lire("check_Au_lieu_d_utiliser_la_couleur_de_fond", 0) ? -1 : 0);
  check_ajouter_un_gradian_radial->SetCheck(lire("check_ajouter_un_gradian_radial", 0) ? -1 : 0);
  check_ajouter_un_gradian_lineaire->SetCheck(lire("check_ajouter_un_gradian_lineaire", 0) ? -1 : 0);
  check_5_passage_par_pixels_ecrit_par_db->SetCheck(lire("check_5_passage_par_pixels_ecrit_par_db", 1) ? -1 : 0);
  Check_effecture_un_filre_Multilinaire->SetCheck(lire("Check_effecture_un_filre_Multilinaire", 0) ? -1 : 0);
  // The key is spelled the same way in Enregistrer_les_parametres_dans_regedit. Changing it in one
  // place only would lose the stored choice.
  Check_interpolation_2x2->SetCheck(lire("Check_interpoation_2x2", 0) ? -1 : 0);
  Ajuster_la_taille_de_la_fenetre();
  num_edit_the_modulation->Enable_Previent_ton_Parent(true);
  // Control 1023 is on view only while the animation runs: WMCOMMAND shows it when the timer
  // starts and hides it when it stops.
  if (HWND h = GetDlgItem(hwindow, 1023)) ShowWindow(h, SW_HIDE);
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  check_anti_crenaux->SetCheck(rotation_anti_crenaux ? -1 : 0);
}

// Called from Ok, so leaving by Cancel keeps the earlier settings. Each key here must match the
// one read in Setupwindow. The boxes for more options, the hue variation and the anti-aliasing are
// not stored.
void TRotation_d_image::Enregistrer_les_parametres_dans_regedit() {
  const std::pair<const char*, Tcheckbox*> k[] = {
      {"check_placer_des_guides_angulaires", check_placer_des_guides_angulaires},
      {"check_Augmenter_la_taille_de_l_image", check_Augmenter_la_taille_de_l_image},
      {"check_Adapter_la_taille_du_cadre", check_Adapter_la_taille_du_cadre},
      {"check_Au_lieu_d_utiliser_la_couleur_de_fond", check_Au_lieu_d_utiliser_la_couleur_de_fond},
      {"check_ajouter_un_gradian_radial", check_ajouter_un_gradian_radial},
      {"check_ajouter_un_gradian_lineaire", check_ajouter_un_gradian_lineaire},
      {"check_5_passage_par_pixels_ecrit_par_db", check_5_passage_par_pixels_ecrit_par_db},
      {"Check_effecture_un_filre_Multilinaire", Check_effecture_un_filre_Multilinaire},
      {"Check_interpoation_2x2", Check_interpolation_2x2},
  };
  for (const auto& [cle, c] : k) RegWritePrivateProfileInt(kSection, cle, c->GetCheck() ? 1 : 0);
}

void TRotation_d_image::Ajuster_la_taille_de_la_fenetre() {
  if (hwindow == nullptr) return;
  RECT r{};
  GetWindowRect(hwindow, &r);
  // 155 and 440 pixels, or more when the font's dialog units put the row of
  // OK / Annuler (or, with the options, the lowest control) lower: the
  // buttons stay whole on the screen.
  const bool options = Check_Plus_d_option->GetCheck() != 0;
  std::int32_t bas = 0;
  if (!options) {
    RECT b{};
    // Screen coordinates: bas is a bottom edge on the screen, turned into a height below by
    // subtracting the window's top. A missing button leaves bas at 0, and the fixed height
    // applies.
    if (HWND ok = GetDlgItem(hwindow, IDOK); ok != nullptr && GetWindowRect(ok, &b)) bas = b.bottom;
  } else {
    for (HWND c = GetWindow(hwindow, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
      RECT b{};
      if (GetWindowRect(c, &b)) bas = std::max<std::int32_t>(bas, b.bottom);
    }
  }
  // With the options folded, a window top of 150 and an OK button ending at 320 give 320 - 150 +
  // 10 = 180, which wins over 155. The extra 10 pixels are the margin under the lowest control.
  const std::int32_t hauteur = std::max<std::int32_t>(options ? 440 : 155, bas > 0 ? bas - r.top + 10 : 0);
  MoveWindow(hwindow, r.left, r.top, r.right - r.left, hauteur, TRUE);
}

void TRotation_d_image::Affecter_le_nom_de_la_couleur() {
  static_nom_de_la_couleur->SetString(Recherche_couleur_plus_proche(couleur_des_bandes_et_du_fond));
  char t[16];
  const COLORREF c = couleur_des_bandes_et_du_fond;
  // A COLORREF keeps red in its low byte, the reverse of the HTML order, so the channels are taken
  // out one by one: 0x0000FF is written as #FF0000.
  std::snprintf(t, sizeof t, "#%02X%02X%02X ", GetRValue(c), GetGValue(c), GetBValue(c));
  static_html_color->SetString(t);
}

// ---- 3. turning ----------------------------------------------------------------------------------

void TRotation_d_image::Faire_une_rotation(std::int32_t& nombre_de_coeurs, double a) {
  // Turns the picture to the absolute angle a, in radians, and redraws the page. With no picture
  // it does nothing, not even touch the label of the time. nombre_de_coeurs goes through
  // do_rotation by reference, and what comes back is kept in coeurs for the status messages.
  if (une_forme == nullptr || bitmap_before_rotation == nullptr) return;
  const std::int64_t debut = maintenant();
  const LongBool monocoeur = trec_pref.bool_check_utilisation_monocoeur;
  // The global single-core preference is borrowed for the turn: box 1015 ticked means several
  // cores (0), unticked one core (-1). The user's own value is put back on the last line, so a
  // return added in between would have to restore it, and rotation_anti_crenaux too.
  trec_pref.bool_check_utilisation_monocoeur = check_5_passage_par_pixels_ecrit_par_db->GetCheck() ? 0 : -1;
  const bool anti = rotation_anti_crenaux;
  rotation_anti_crenaux = false;
  // Rectangle and picture go back to their opening state before each turn. Otherwise the angles
  // would add up, 30 then 40 giving 70, and each turn would resample an already resampled picture.
  une_forme->rect = ancien_rectangle;
  une_forme->BitMap->Assign(bitmap_before_rotation.get());
  une_forme->do_rotation(parent != nullptr ? parent->hwindow : nullptr, a, couleur_des_bandes_et_du_fond,
                         check_Augmenter_la_taille_de_l_image->GetCheck(), check_Adapter_la_taille_du_cadre->GetCheck(),
                         check_Au_lieu_d_utiliser_la_couleur_de_fond->GetCheck(),
                         check_ajouter_un_gradian_radial->GetCheck(), check_ajouter_un_gradian_lineaire->GetCheck(),
                         Valeur_ou_derniere(*num_edit_the_modulation, derniere_modulation),
                         trec_pref.bool_check_utilisation_monocoeur != 0,
                         Check_effecture_un_filre_Multilinaire->GetCheck(), Check_variation_hls->GetCheck(),
                         Check_interpolation_2x2->GetCheck(), nombre_de_coeurs, Table_x->Get_num_value(),
                         table_y->Get_num_value(), table_xx->Get_num_value(), table_yy->Get_num_value());
  if (!rotation_reussie) {
    // The picture could not be turned: it stays as it was at opening.
    une_forme->rect = ancien_rectangle;
    une_forme->BitMap->Assign(bitmap_before_rotation.get());
  }
  coeurs = nombre_de_coeurs;
  ++tours;
  if (parent != nullptr && parent->hwindow != nullptr) {
    // With the wait cursor shown, the redraw of each step of a drag or an
    // animation would flash it: this redraw goes without.
    bool* curseur = trec_pref.bool_check_afficher_le_curseur_d_attente != 0 ? curseur_au_dessin() : nullptr;
    const bool avant = curseur != nullptr && *curseur;
    if (curseur != nullptr) *curseur = false;
    InvalidateRect(parent->hwindow, nullptr, FALSE);
    // UpdateWindow paints at once instead of waiting for the message queue. The cursor switch is
    // therefore off for exactly this redraw, and the time measured below includes it.
    UpdateWindow(parent->hwindow);
    if (curseur != nullptr) *curseur = avant;
  }
  duree = std::int32_t(maintenant() - debut);
  num_Show_execution_time->SetString(std::to_string(duree));
  if (afficher_l_angle_de_rotation_en_radian) afficher_l_angle_de_rotation_en_radian(a);
  rotation_anti_crenaux = anti;
  trec_pref.bool_check_utilisation_monocoeur = monocoeur;
}

// Takes its angle from the scroll bar, in whole degrees. A caller that wants a new angle must move
// the bar first; the others use it to redo the present turn with changed options.
void TRotation_d_image::tourner_a_la_position() {
  std::int32_t n = 1;
  Faire_une_rotation(n, scroll_rotation->GetPosition() * std::numbers::pi / 180);
}

void TRotation_d_image::montrer_l_angle(double degres, int decimales) {
  char t[32];
  std::snprintf(t, sizeof t, "%.*f °", decimales, degres);
  static_angle_degree->SetString(t);
}

// With true the bar's position goes to the needle first, then to the label. With false the label
// just follows the needle. Neither case turns the picture.
void TRotation_d_image::Affecter_l_angle(bool depuis_l_ascenseur) {
  if (depuis_l_ascenseur) rotation->Set_Angle(scroll_rotation->GetPosition());
  montrer_l_angle(rotation->angle, 2);
}

// The label is where the fine angle is kept between steps, so it is read back as text. Digits,
// signs and separators are kept, a comma becoming a point, and the degree sign is dropped: "12,50
// °" gives 12.5. An empty or unreadable label counts as 0.
double TRotation_d_image::Get_angle_degree() {
  std::string t = static_angle_degree->GetString(), garde;
  for (char c : t)
    if ((c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.') garde += c == ',' ? '.' : c;
  try {
    return garde.empty() ? 0 : std::stod(garde);
  } catch (const std::exception&) {
    return 0;
  }
}

// The label and the turn get the exact angle, while bar and needle are rounded. The three decimals
// matter: the next step starts from Get_angle_degree, which would lose steps of 0.1 if the label
// were rounded to whole degrees.
void TRotation_d_image::Appliquer_cette_angle(double degres) {
  montrer_l_angle(degres, 3);
  scroll_rotation->SetPosition(rnd(degres));
  rotation->Set_Angle(rnd(degres));
  std::int32_t n = 1;
  Faire_une_rotation(n, degres * std::numbers::pi / 180);
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

// ---- 4. angle sources ---------------------------------------------------------------------------

void TRotation_d_image::WMHSCROLL(TMessage& msg) {
  const std::int32_t code = LOWORD(msg.WParam);
  const std::int32_t p = scroll_rotation->GetPosition();
  // The arrows go round the circle: left from 0 gives 359, right from 359 gives 0. Other scroll
  // codes are left to the base class, which must run before Affecter_l_angle reads the position.
  if (code == SB_LINEUP && p == 0)
    scroll_rotation->SetPosition(359);
  else if (code == SB_LINEDOWN && p == 359)
    scroll_rotation->SetPosition(0);
  else
    ThelpDialog::WMHSCROLL(msg);
  Affecter_l_angle(true);
  tourner_a_la_position();
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// Brings the controls into line with the boxes; it changes no setting and turns nothing. WMCOMMAND
// ends with it, so posting command 0 is enough to ask for it.
void TRotation_d_image::regles_d_activation() {
  auto activer = [&](std::int32_t id, bool oui) {
    if (HWND h = GetDlgItem(hwindow, id)) EnableWindow(h, oui ? TRUE : FALSE);
  };
  auto montrer = [&](std::int32_t id, bool oui) {
    if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, oui ? SW_SHOW : SW_HIDE);
  };
  activer(1024, check_5_passage_par_pixels_ecrit_par_db->GetCheck());
  // The angular guides are offered only when the picture and its frame both grow with the turn; Ok
  // tests the same boxes.
  activer(1003, check_Augmenter_la_taille_de_l_image->GetCheck() && check_Adapter_la_taille_du_cadre->GetCheck());
  // When this box replaces the background colour, the controls that choose and name that colour
  // have no use and are hidden. The modulation serves this box and both gradients, so it appears
  // with any of the three.
  const bool arc = check_Au_lieu_d_utiliser_la_couleur_de_fond->GetCheck();
  activer(700, !arc);
  for (std::int32_t id : {1500, 1600, 1002}) montrer(id, !arc);
  const bool module = arc || check_ajouter_un_gradian_radial->GetCheck() || check_ajouter_un_gradian_lineaire->GetCheck();
  montrer(1012, module);
  num_edit_the_modulation->show(module ? SW_SHOW : SW_HIDE);
  activer(1013, module);
}

void TRotation_d_image::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // Read on entry, before the base class or a turn can take time, so that the step matches the
  // keys held when the command arrived.
  const bool ctrl = tenue(VK_CONTROL), shift = tenue(VK_SHIFT);
  // The picture is put back before the base class handles Cancel, while the dialog still has its
  // window and its saved copy.
  if (id == IDCANCEL) Revenir();
  ThelpDialog::WMCOMMAND(msg);
  // The base class may have closed the window, after which the controls below can no longer be
  // used.
  if (hwindow == nullptr || id == IDOK || id == IDCANCEL) return;
  const std::int32_t p = scroll_rotation->GetPosition();
  // The order counts: Affecter_l_angle and tourner_a_la_position both read the bar, so it must
  // already be at its new place.
  auto aller = [&](std::int32_t position) {
    scroll_rotation->SetPosition(position);
    Affecter_l_angle(true);
    tourner_a_la_position();
  };
  if (id == 1004 || id == 1005) {
    aller(Position_par_pas(p, id == 1004, ctrl, shift));
  } else if (id >= 2030 && id <= 3000) {
    // The command carries the angle: 2045 stands for 45 degrees. With Shift held and the bar at
    // 10, that gives 10 - 45 = -35, brought round to 325.
    aller(Position_remarquable(p, id - 2000, ctrl, shift));
    Unit_status::Show_a_message(
        Unit_status::textes::message_et_temps_coeurs(
            "Effectuer une rotation précisément... " + std::to_string(scroll_rotation->GetPosition()) + "°", duree,
            coeurs)
            .c_str(),
        8000, 0, 0);
  } else if (id == 3001) {
    aller(0);
  } else if (id == 1025 || id == 1026) {
    try {
      const double pas = Pas_fin(ctrl, shift, tenue(VK_LSHIFT), tenue(VK_RSHIFT), tenue(VK_RCONTROL));
      const double a = Angle_fin(Get_angle_degree(), pas, id == 1025);
      // The bar holds whole degrees, so it moves only when the step lands on one: 12.75 + 0.25
      // moves it to 13, while 12.5 + 0.25 leaves it alone.
      if (a == std::floor(a)) scroll_rotation->SetPosition(std::int32_t(a));
      montrer_l_angle(a, 3);
      std::int32_t n = 1;
      Faire_une_rotation(n, a * std::numbers::pi / 180);
      char t[64];
      std::snprintf(t, sizeof t, "Rotation de %.3f °", a);
      Unit_status::Show_a_message(Unit_status::textes::message_et_temps_coeurs(t, duree, coeurs).c_str(), 8000, 0, 0);
      InvalidateRect(hwindow, nullptr, FALSE);
    } catch (const std::exception&) {
      // The picture keeps its last turn; the status line says what failed.
      Signaler_l_echec("Rotation d'une image");
    }
  } else if (id == 1006 || id == 1007 || id == 1015 || id == 1021) {
    // These four options change how the turn is computed, so it is redone at the same angle. The
    // wait cursor is replaced by the former one as soon as the turn is done.
    const HCURSOR avant = setcursor_wait();
    tourner_a_la_position();
    SetCursor(avant);
  } else if (id == 1008 || id == 1010 || id == 1011) {
    Tcheckbox* k[3] = {check_Au_lieu_d_utiliser_la_couleur_de_fond, check_ajouter_un_gradian_radial,
                       check_ajouter_un_gradian_lineaire};
    // Same order as k, since the loop pairs them by index. The three fillings exclude one another:
    // ticking one clears the other two, and clicking a ticked one leaves all three off.
    const std::int32_t ids[3] = {1008, 1010, 1011};
    for (int i = 0; i < 3; ++i)
      if (ids[i] != id && k[i]->GetCheck()) k[i]->SetCheck(0);
    tourner_a_la_position();
  } else if (id >= 2001 && id <= 2006) {
    // Commands 2001 to 2006 set a symmetric range: 2004 gives -4 and 4 in both pairs of fields.
    // The picture is turned again only if the filter that uses them is ticked.
    const std::int32_t k = id - 2000;
    Table_x->Set_num_value(-k, false, 0);
    table_y->Set_num_value(-k, false, 0);
    table_xx->Set_num_value(k, false, 0);
    table_yy->Set_num_value(k, false, 0);
    if (Check_effecture_un_filre_Multilinaire->GetCheck()) tourner_a_la_position();
  } else if (id == 1022) {
    Ajuster_la_taille_de_la_fenetre();
  } else if (id == 1027) {
    rotation_anti_crenaux = check_anti_crenaux->GetCheck();
  } else if (id == 1014) {
    const std::string t = num_Show_execution_time->GetString();
    // The field may be empty before the first turn, so it is converted only when it holds nothing
    // but digits. 12345 is then shown as 12 secondes 345 millisecondes.
    if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const long long m = std::stoll(t);
      MessageBox_printf(hwindow, 8387, MB_ICONINFORMATION,
                 (std::to_string(m / 1000) + " secondes " + std::to_string(m % 1000) + " millisecondes.").c_str());
    }
  } else if (id == 1020) {
    if (timer_actif) {
      KillTimer(hwindow, kTimerAnimation);
      timer_actif = false;
      SetDlgItemTextA(hwindow, 1020, "Timer");
      if (HWND h = GetDlgItem(hwindow, 1023)) ShowWindow(h, SW_HIDE);
    } else {
      HMENU m = CreatePopupMenu();
      wutil::Appendmenu(m, MF_STRING, 3999, "10 ms");
      wutil::Appendmenu(m, MF_STRING, 4000, "50 ms");
      wutil::Appendmenu(m, MF_STRING, 4001, "100 ms");
      wutil::Appendmenu(m, MF_STRING, 4002, "200 ms");
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      const std::int32_t pas[4] = {1, 2, 5, 10};
      for (int i = 0; i < 4; ++i)
        wutil::Appendmenu(m, MF_STRING | (timer_step == pas[i] ? MF_CHECKED : 0), 5000 + i,
                    ("Incrément " + std::to_string(pas[i]) + "°").c_str());
      POINT pt{0, 0};
      GetCursorPos(&pt);
      // Without TPM_RETURNCMD the choice comes back as a new command to this same method: 3999 to
      // 4002 start the animation, 5000 to 5003 change its step.
      TrackPopupMenu(m, 0, pt.x, pt.y, 0, hwindow, nullptr);
      DestroyMenu(m);
    }
  } else if (id >= 3999 && id <= 4002) {
    // Indexed by the command number, so the order must follow the menu entries above: 4001 gives
    // 100 ms.
    static constexpr UINT kPeriodes[] = {10, 50, 100, 200};
    SetDlgItemTextA(hwindow, 1020, "Stop");
    SetTimer(hwindow, kTimerAnimation, kPeriodes[id - 3999], nullptr);
    timer_actif = true;
    if (HWND h = GetDlgItem(hwindow, 1023)) ShowWindow(h, SW_SHOW);
  } else if (id >= 5000 && id <= 5003) {
    // Must keep the same values in the same order as pas in the menu, or the label and the tick
    // would not match the step used. Choosing a step does not start the animation.
    static constexpr std::int32_t kPas[] = {1, 2, 5, 10};
    timer_step = kPas[id - 5000];
  }
  regles_d_activation();
}

// LParam carries the new colour. The global is set first because the labels, the button and the
// turn all read it from there.
void TRotation_d_image::WMSet_Painture_Control(TMessage& msg) {
  couleur_des_bandes_et_du_fond = COLORREF(msg.LParam);
  Affecter_le_nom_de_la_couleur();
  if (color->hwindow != nullptr) InvalidateRect(color->hwindow, nullptr, FALSE);
  tourner_a_la_position();
}

void TRotation_d_image::WMnum_edit_change(TMessage&) { tourner_a_la_position(); }

void TRotation_d_image::WMtimer(TMessage& msg) {
  if (msg.WParam == kTimerAnimation) {
    // The remainder keeps the animation going round: 355 with a step of 10 gives 365, so 5.
    const std::int32_t p = (scroll_rotation->GetPosition() + timer_step) % 360;
    scroll_rotation->SetPosition(p);
    Affecter_l_angle(true);
    tourner_a_la_position();
  } else if (msg.WParam == kTimerRepetition) {
    // The pointer is looked up at each tick, since no mouse message comes while it rests. Away
    // from both arrows the tick does nothing, but the timer goes on, so the steps resume when the
    // pointer returns.
    POINT pt{0, 0};
    GetCursorPos(&pt);
    ScreenToClient(hwindow, &pt);
    const bool ctrl = tenue(VK_CONTROL), shift = tenue(VK_SHIFT);
    double a = Get_angle_degree();
    // Without a key the angle is first rounded, then moved by 1: 12.4 gives 13, and 359 gives 0.
    // With Ctrl or Shift the fraction is kept.
    if (dans(rect_up, pt.x, pt.y))
      a = ctrl ? a + 5 : shift ? a + 0.1 : std::fmod(rnd(a) + 1.0, 360);
    else if (dans(rect_down, pt.x, pt.y))
      a = ctrl ? a - 5 : shift ? a - 0.1 : std::fmod(rnd(a) - 1.0, 360);
    else
      return;
    if (a >= 360) a = 0;
    // fmod keeps the sign of its first argument, so going down from 0 gives -1, which becomes 359
    // here.
    if (a < 0) a += 360;
    Appliquer_cette_angle(a);
  } else {
    ThelpDialog::WMtimer(msg);
  }
}

void TRotation_d_image::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  // The help mark is drawn only while the options are folded, and rect_help keeps its last place
  // after that; hence the test of the box before the rectangle. Command 999 is posted for it.
  if (!Check_Plus_d_option->GetCheck() && dans(rect_help, x, y)) {
    PostMessageA(hwindow, WM_COMMAND, 999, 0);
    return;
  }
  const bool haut = dans(rect_up, x, y), bas = dans(rect_down, x, y);
  if (haut || bas) {
    if (bool_down) {
      PostMessageA(hwindow, WM_COMMAND, haut ? 1025 : 1026, 0);
    } else {
      bool_down = true;
      // The press turns nothing by itself: WMtimer makes the steps, the first after about 100 ms,
      // until WMLBUTTONUP stops the timer.
      SetTimer(hwindow, kTimerRepetition, 100, nullptr);
      if (bas) SetCapture(hwindow);
    }
    return;
  }
  ThelpDialog::WMLBUTTONDOWN(msg);
}

void TRotation_d_image::WMLBUTTONUP(TMessage&) {
  // A release that ends no press on an arrow must leave the timer and the capture alone.
  if (!bool_down) return;
  bool_down = false;
  KillTimer(hwindow, kTimerRepetition);
  ReleaseCapture();
}

// The right button makes quarter turns from the angle in the label, fraction included: 300 + 90 =
// 390 becomes 30, and 45 - 90 = -45 becomes 315.
void TRotation_d_image::WMRButtonDown(TMessage& msg) {
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  if (dans(rect_up, x, y))
    Appliquer_cette_angle(std::fmod(Get_angle_degree() + 90, 360));
  else if (dans(rect_down, x, y)) {
    double a = Get_angle_degree() - 90;
    if (a < 0) a += 360;
    Appliquer_cette_angle(a);
  }
}

void TRotation_d_image::WMMousemove(TMessage& msg) {
  ThelpDialog::WMMousemove(msg);
  // Over the window itself, away from its buttons.
  Montrer_l_aide_du_bouton(0);
}

void TRotation_d_image::WMSetcursor(TMessage& msg) {
  ThelpDialog::WMSetcursor(msg);
  // The pointer over a button moves that button, not the window: the
  // window hears of it through the cursor question its children pass up.
  const HWND sous = reinterpret_cast<HWND>(msg.WParam);
  if (HIWORD(msg.LParam) == WM_MOUSEMOVE && sous != nullptr && sous != hwindow)
    Montrer_l_aide_du_bouton(GetDlgCtrlID(sous));
}

// Takes a control id; 0, sent for the bare window, falls into the last branch.
void TRotation_d_image::Montrer_l_aide_du_bouton(std::int32_t id) {
  if (id == 1004 || id == 1005) {
    RECT r{};
    GetClientRect(Unit_status::Fenetre(), &r);
    std::string t = "Maintenez la touche Ctrl pour obtenir une rotation 1° et avec la touche Majuscule pour obtenir une rotation 10°";
    // The last part of the text is added only when the status line is at least 1200 pixels wide.
    if (r.right - r.left >= 1200) t += ", et avec ces deux touches une rotation de 90°";
    Unit_status::Show_string(t);
  } else if (id == 1025 || id == 1026) {
    Unit_status::Show_string(
        "Maintenez la touche Ctrl pour obtenir une rotation de 0.25° avec la touche Majuscule et la touche Ctrl 0.05°");
  } else if (HWND s = Unit_status::Fenetre()) {
    // Elsewhere the status line shows its own state again.
    InvalidateRect(s, nullptr, TRUE);
  }
}

// ---- 5. painting, OK and Cancel ------------------------------------------------------------------

void TRotation_d_image::_Paint(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  if (!Check_Plus_d_option->GetCheck()) {
    // A 16 × 16 square, 4 pixels from the bottom right corner. WMLBUTTONDOWN tests this same
    // rectangle, so the sensitive area is the one last painted.
    rect_help = TRect{r.right - 20, r.bottom - 20, r.right - 4, r.bottom - 4};
    rozo_help_twip(dc, rect_help.left, rect_help.top, false);
  }
  rozo_gauche_beauty(dc, rect_up.left, rect_up.top);
  rozo_droite_beauty(dc, rect_down.left, rect_down.top);
  const std::int32_t R = rect_up.right;
  RECT cadre{R - 50, 275, R + 61, 285};
  FrameRect(dc, &cadre, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  // Whole degrees in 0..359 whatever the label says: 360 gives 720, so 0, and -30 gives 330.
  const std::int32_t A = ((rnd(Get_angle_degree() + 360)) % 360 + 360) % 360;
  // The 360 degrees are spread over 100 pixels from the left of the frame: 180 puts the mark at R,
  // and 359 at R + 50, where its 10 pixels still fit in the frame. Its hue is the angle itself.
  const std::int32_t x = std::min(R + 100, rnd(R - 50 + 100.0 * A / 360));
  HBRUSH b = CreateSolidBrush(Get_HLS_RGB(A, 0.5, 1));
  RECT point{x, 275, x + 10, 285};
  FillRect(dc, &point, b);
  DeleteObject(b);
}

// Undoes the turn from the copy taken in the constructor. The page is only marked for repainting,
// unlike in Faire_une_rotation, which paints at once.
void TRotation_d_image::Revenir() {
  if (une_forme == nullptr || bitmap_before_rotation == nullptr) return;
  une_forme->rect = ancien_rectangle;
  une_forme->BitMap->Assign(bitmap_before_rotation.get());
  if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
}

void TRotation_d_image::Placer_les_guides() {
  if (colec_guide_anglulaire == nullptr || une_forme == nullptr) return;
  const double a = scroll_rotation->GetPosition() * std::numbers::pi / 180;
  // The centre is that of the present, perhaps enlarged, rectangle, but the side lengths are those
  // at opening: the guides follow the edges of the turned picture, not of its new frame.
  const std::int32_t cx = (une_forme->rect.left + une_forme->rect.right) / 2;
  const std::int32_t cy = (une_forme->rect.top + une_forme->rect.bottom) / 2;
  const double w = ancien_rectangle.right - ancien_rectangle.left, h = ancien_rectangle.bottom - ancien_rectangle.top;
  // demi is a full side, halved inside. At angle 0 with a 200 × 100 picture, the guides pass
  // through the points 50 above and below the centre, at angle 0, and 100 to its right and left,
  // at 90 degrees.
  auto guide = [&](double phi, double demi, double angle) {
    colec_guide_anglulaire->Insert_guide(
        new T_Angle_Guide(cx + rnd(std::cos(phi) * demi / 2), cy - rnd(std::sin(phi) * demi / 2), angle), true);
  };
  guide(a + std::numbers::pi / 2, h, a);
  guide(a - std::numbers::pi / 2, h, a);
  guide(a, w, a + std::numbers::pi / 2);
  guide(a + std::numbers::pi, w, a + std::numbers::pi / 2);
}

void TRotation_d_image::Ok() {
  ThelpDialog::Ok();
  Enregistrer_les_parametres_dans_regedit();
  // The guides box can still be ticked while regles_d_activation has greyed it, so the two boxes
  // it depends on are tested again.
  if (check_placer_des_guides_angulaires->GetCheck() && check_Augmenter_la_taille_de_l_image->GetCheck() &&
      check_Adapter_la_taille_du_cadre->GetCheck())
    Placer_les_guides();
}

void TRotation_d_image::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of the command itself, so they are masked off before the
  // comparison. Closing by the title bar counts as OK: the turned picture and the settings are
  // kept, and only IDCANCEL brings the old picture back.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    PostMessageA(hwindow, WM_COMMAND, IDOK, 0);
    return;
  }
  ThelpDialog::WMSYSCOMMAND(msg);
}
