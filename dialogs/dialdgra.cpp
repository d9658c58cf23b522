/*
 * Edits the colour gradient of the selected drawing elements, with a strip for the opacity of one
 * stop and a list dialog for choosing a stored gradient. Two shared states carry the data: the
 * record ppr.Rec_degrader, tied to the controls by TransferData, and the stop list
 * col_point_couleur_degrade, which the editor works on. A reload copies the last selected element
 * into both; a change goes the other way, mostly through command 1000, which reads the controls
 * and lets each selected element take the result. Command 0 only redoes the layout. Loading raises
 * chargement_, so that filling the edits is not taken for typing.
 */
#include "dialogs/dialdgra.h"

#include <algorithm>  // max
#include <cmath>      // cos, sin
#include <string>
#include <numbers>  // std::numbers::pi

#include "dialogs/dialogue_attribut.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"        // Get_HLS_RGB, RGB_to_HLS
#include "foundation/pascal_math.h"    // pas_round
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "framework/messages_prives.h"
#include "platform/system/clock.h"     // GetTickCount
#include "foundation/relation.h"
#include "foundation/uregedit.h"
#include "foundation/utile.h"          // angle_radian, distance
#include "foundation/wutil.h"          // Reel_au_separateur_du_systeme
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"        // Tcheckbox, Tradiobutton, TListBox, Tstatic
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/index_color.h"
#include "model/line_styles.h"         // Tforme_echantillon, stored and file gradients
#include "model/tforme_color.h"        // col_point_couleur_degrade
#include "model/wformes.h"
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "panels/wpanel_graduate.h"      // Solo_Ajouter_ces_couleurs_passageres, Appliquer_le_degrade_predefini
#include "view/dialogues_d_attributs.h"
#include "view/dialogues_palette_fwd.h"  // dialogue_degrade_ouvert
#include "view/gradians_enregistres.h"   // Save_enregistrer_les_gradians
#include "view/outils.h"  // Actu_l_indication_de_mode_Gdi_God
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"
#include "view/unit_menu.h"            // Append_some_gradian_to_this_menu

// The dialog while it is open, null otherwise. It does not own the object: objet_du_dialogue()
// does, and the object can outlive the closing that clears this pointer.
TDegraderDialog* dialogue_degrader = nullptr;
// Row chosen in the stored gradient list, -1 for none. TEdit_gradian writes it at its commands and
// Choisir_un_gradian reads it once the chooser has been destroyed, which is why it is not a
// member.
std::int32_t index_du_gradian_choisi = -1;

namespace {

constexpr std::int32_t kAide = 502;
// Names the saved open state: the constructor writes "1" under it, closing writes "0", and the
// registration at the end of the file passes the same key.
constexpr const char* kCle = "Afficher les d\u00e9grad\u00e9s";
constexpr UINT kTimer = 100;

// Owner of the dialog object. Closing leaves the object here until the next opening replaces it,
// so WMSYSCOMMAND can still use its members after the base class has handled the close.
std::unique_ptr<TDegraderDialog>& objet_du_dialogue() {
  static std::unique_ptr<TDegraderDialog> d;
  return d;
}

// Creates the list on first use, so callers need no null test. The reference and the stops in it
// last only until Appliquer_les_indices_des_couleurs_de_transition replaces the whole list.
T_Col_point_couleur& liste_courante() {
  if (!col_point_couleur_degrade) col_point_couleur_degrade = std::make_unique<T_Col_point_couleur>();
  return *col_point_couleur_degrade;
}

// An id without a window is ignored, so the layout code can run through ids without checking that
// each control exists.
void montrer(HWND d, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(d, id)) ShowWindow(c, oui ? SW_SHOW : SW_HIDE);
}
void activer(HWND d, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(d, id)) EnableWindow(c, oui ? TRUE : FALSE);
}
// The check boxes and radio buttons are drawn by their objects, which hold their state.
bool coche(HWND d, std::int32_t id) {
  // Only the open dialog can answer. Another window, an id without such a child, or a call after
  // the close has cleared dialogue_degrader gives false, the same answer as an unchecked box.
  TWinbase* dialogue = dialogue_degrader;
  if (dialogue == nullptr || dialogue->hwindow != d || dialogue->childlist == nullptr) return false;
  for (std::int32_t i = 0; i < dialogue->childlist->Count(); ++i)
    if (auto* c = dynamic_cast<Tcheckbox*>(dialogue->childlist->Items(i)); c != nullptr && c->identifiant == id)
      return c->GetCheck();
  return false;
}
void montrer_l_edition(TNumEdit_plus_moins* e, bool oui) {
  if (e != nullptr && e->hwindow != nullptr) e->show(oui ? SW_SHOW : SW_HIDE);
}
// Only marks the window for painting, without erasing its background; null and windows not yet
// created are accepted.
void repeindre(TWinbase* w) {
  if (w != nullptr && w->hwindow != nullptr) InvalidateRect(w->hwindow, nullptr, FALSE);
}

}  // namespace

// One stored gradient of the chooser's list: its stops.
class T_Col_point_couleur_noeud : public node {
 public:
  // Owned by this node. Clone copies stop by stop, so that freeing one list leaves the other's
  // stops alone.
  T_Col_point_couleur arrets;
  node* Clone() override {
    auto* c = new T_Col_point_couleur_noeud;
    for (std::int32_t i = 0; i < arrets.Count(); ++i)
      if (T_index_color* s = arrets.stop(i)) c->arrets.insert(s->Clone());
    return c;
  }
};

// ---- the opacity strip -------------------------------------------------------------------------

TMove_transparence::TMove_transparence(TWinbase* owner, std::int32_t identifiant, std::int32_t son_help)
    : T_button_owner_rozo(owner, identifiant, son_help) {}

// Finds the stop by its position, not by a kept pointer, so the strip survives a replacement of
// the list as long as a stop has the same pos. The first match wins when two stops share a
// position. The result still belongs to the list and must not be kept.
T_index_color* TMove_transparence::Get_this_point() {
  try {
    auto* d = dynamic_cast<TGradian_dialogue*>(parent);
    if (d == nullptr || d->define_gradian == nullptr) return nullptr;
    T_Col_point_couleur* l = d->define_gradian->Get_collection_de_point();
    if (l == nullptr) return nullptr;
    for (std::int32_t i = 0; i < l->Count(); ++i) {
      T_index_color* s = l->stop(i);
      // The typeid test wants exactly T_index_color; a stop of a derived class is passed over even
      // at the right position.
      if (s != nullptr && typeid(*s) == typeid(T_index_color) && s->pos == index_numeric_selected) return s;
    }
  } catch (...) {
    Signaler_l_echec("Recherche du point de transparence du dégradé");
  }
  return nullptr;
}

// Turns the pointer's height into the stop's level, during a drag only. The top edge gives 0 and
// the bottom edge 255.
void TMove_transparence::Traitement_pour_ce_point(TMessage& msg) {
  if (!capturer || hwindow == nullptr) return;
  T_index_color* s = Get_this_point();
  if (s == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  // The cast to 16 signed bits matters: with the mouse captured, a pointer above the strip gives a
  // negative y, which would otherwise read as a large positive one.
  const std::int32_t y = std::int16_t(HIWORD(msg.LParam));
  // y equal to the height is let through, as it is the only way to reach 255 exactly by the
  // formula on a tall strip. Heights outside the strip leave the level as it was, and an empty
  // client area is refused before the division.
  if (y < 0 || y > r.bottom || r.bottom <= 0) return;
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Set_dirty();
  // In a strip 200 high, y = 50 gives 50 / 200 * 255 = 63.75, stored as 64.
  s->transparent = std::int32_t(pas_round(double(y) / r.bottom * 255));
  InvalidateRect(hwindow, nullptr, FALSE);
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Invalide_une_fenetre_supplementaire(1);
  // Posted, so the mouse message ends before the dialog hands the new level to the selected
  // elements.
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WMP_SELECTION_CHANGER, 0, 0);
}

void TMove_transparence::WMLBUTTONDOWN(TMessage& msg) {
  // Set before the first treatment, which does nothing without it; a simple click thus already
  // sets the level. The capture keeps the moves coming when the pointer leaves the strip.
  capturer = true;
  if (hwindow != nullptr) SetCapture(hwindow);
  Traitement_pour_ce_point(msg);
}

void TMove_transparence::WMLBUTTONUP(TMessage& msg) {
  // Treated while capturer is still true, so that the place of release counts; clearing the flag
  // first would lose it.
  Traitement_pour_ce_point(msg);
  capturer = false;
  ReleaseCapture();
}

void TMove_transparence::WMMousemove(TMessage& msg) {
  // Without a button held this does nothing, and the rest only reports the level in the status
  // line.
  Traitement_pour_ce_point(msg);
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  const bool dedans = x >= 0 && y >= 0 && x < r.right && y < r.bottom;
  // Past the strip's edges only a drag still sets the level: the status
  // line keeps what it said.
  if (capturer || dedans)
    if (T_index_color* s = Get_this_point())
      Unit_status::Show_string(std::string("D\u00e9finir un niveau de transparence pour ce point : ") +
                               Reel_au_separateur_du_systeme(s->transparent * 100.0 / 255, 1) + " %");
  // Paints what the drag has just invalidated at once, instead of waiting for the message queue to
  // empty, so the line keeps up with the pointer.
  UpdateWindow(hwindow);
}

// A right click puts the stop back to 255, the 100 % of the display, and applies it through
// command 1000 rather than through the lighter message used by the drag.
void TMove_transparence::WMRButtonDown(TMessage&) {
  T_index_color* s = Get_this_point();
  if (s == nullptr) return;
  s->transparent = 255;
  repeindre(this);
  if (parent != nullptr && parent->hwindow != nullptr) PostMessageA(parent->hwindow, WM_COMMAND, 1000, 0);
}

// Draws into a memory bitmap and copies it in one go, which avoids flicker. An exception is caught
// before the copy and the release of the bitmap, so those run in both cases; the strip then shows
// an empty frame.
void TMove_transparence::Paint(HDC dc, PAINTSTRUCT&) {
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  const int h = r.bottom;
  HDC m = CreateCompatibleDC(dc);
  HBITMAP image = CreateCompatibleBitmap(dc, std::max<int>(r.right, 1), std::max(h, 1));
  HGDIOBJ ai = SelectObject(m, image);
  try {
    T_index_color* s = Get_this_point();
    POINT curseur{};
    GetCursorPos(&curseur);
    ScreenToClient(hwindow, &curseur);
    const bool survol = curseur.x >= 0 && curseur.y >= 0 && curseur.x < r.right && curseur.y < h;
    int y;
    if (s != nullptr) {
      double H = 0, L = 0, S = 0;
      tcolorref_to_hls(s->color, H, L, S);
      // The background keeps the hue and saturation of the stop's colour but takes a lightness of
      // 0.88, pale enough for the line and the figures to stand out.
      HBRUSH fond = CreateSolidBrush(Get_HLS_RGB(H, 0.88, S));
      FillRect(m, &r, fond);
      DeleteObject(fond);
      // The inverse of Traitement_pour_ce_point: level 64 in a height of 200 gives 50.2, so 50.
      // The minimum of 1 keeps the line inside the strip at level 0.
      y = std::max<int>(std::int32_t(pas_round(s->transparent / 255.0 * h)), 1);
    } else {
      Rectangle(m, 0, 0, r.right, h);
      y = std::max<int>(curseur.y, 1);
    }
    // At level 255 y equals the height, below the last row of pixels, so no line is drawn.
    if (y < h) {
      // Red while dragging, blue under the pointer, the plain pen otherwise.
      HPEN stylo = capturer ? CreatePen(PS_SOLID, 2, 0x0000FF) : survol ? CreatePen(PS_SOLID, 2, 0xFF0000) : nullptr;
      HGDIOBJ as = stylo != nullptr ? SelectObject(m, stylo) : nullptr;
      MoveToEx(m, 0, y, nullptr);
      LineTo(m, r.right, y);
      if (stylo != nullptr) {
        SelectObject(m, as);
        DeleteObject(stylo);
      }
    }
    if (s != nullptr) {
      // Whole percent, rounded down: 64 gives 6400 / 255 = 25, and 254 gives 99. Only 255 shows as
      // 100, the value the layout below tests for.
      position = s->transparent * 100 / 255;
      HFONT police = CreateFontA(18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial Narrow");
      HGDIOBJ af = SelectObject(m, police);
      SetBkMode(m, TRANSPARENT);
      const std::string nombre = std::to_string(position);
      SIZE t{};
      GetTextExtentPoint32A(m, nombre.c_str(), int(nombre.size()), &t);
      // Centres the figures alone; the percent sign then follows at x + t.cx.
      const int x = (r.right - t.cx) / 2;
      SetTextColor(m, position == 0 ? 0 : 0xFF0000);
      // The three figures of 100 take a higher line, and the percent sign goes centred beneath
      // them instead of beside them.
      TextOutA(m, x, position == 100 ? h - 34 : h - 20, nombre.c_str(), int(nombre.size()));
      SetTextColor(m, 0x0000FF);
      if (position == 100) {
        SIZE pc{};
        GetTextExtentPoint32A(m, "%", 1, &pc);
        TextOutA(m, (r.right - pc.cx) / 2, h - 19, "%", 1);
      } else
        TextOutA(m, x + t.cx, h - 20, "%", 1);
      SelectObject(m, af);
      DeleteObject(police);
    }
  } catch (...) {
    Signaler_l_echec("Dessin de la transparence");
    Rectangle(m, 0, 0, r.right, h);
  }
  BitBlt(dc, 0, 0, r.right, h, m, 0, 0, SRCCOPY);
  // The bitmap has to leave the memory DC before it is deleted, since GDI does not delete a bitmap
  // that is still selected.
  SelectObject(m, ai);
  DeleteObject(image);
  DeleteDC(m);
}

// ---- the dialog -----------------------------------------------------------------------------

TDegraderDialog::TDegraderDialog(TWinbase* owner) : TGradian_dialogue(owner, "DIALOG_DEGRADER", kAide) {
  // The record is shared, not a copy: TransferData fills the controls from it or reads them back
  // into it, and the elements exchange their values with the same record. The caller must have
  // loaded it before construction, because the flags below are read from it.
  TransferBuffer = &ppr.Rec_degrader;
  new TGroupebox(this, 800, 210);
  radio_parrallele = new Tradiobutton(this, 102, 6030);
  radio_circulaire = new Tradiobutton(this, 103, 6030);
  radio_carre = new Tradiobutton(this, 151, 6030);
  radio_deux_point = new Tradiobutton(this, 152, 6030);
  radio_aucun = new Tradiobutton(this, 118, 6030);
  new Tcheckbox(this, 104, 6031);
  new TGroupebox(this, 802, 90);
  num_pas = new TNumEdit_plus_moins(this, 105, 5, 1, 1000, 6032);
  edit_angle = new TNumEdit_plus_moins(this, 110, 5, 0, 360, 6033);
  new TGroupebox(this, 801, 80);
  edit_proportion_hori = new TNumEdit_plus_moins(this, 124, 5, 0, 100, 6034);
  edit_proportion_verti = new TNumEdit_plus_moins(this, 125, 5, 0, 100, 6034);
  check_hls = new Tcheckbox(this, 107, 6035);
  check_exp = new Tcheckbox(this, 108, 6425);
  bool_check_sur_les_chemins = new Tcheckbox(this, 111, 0);
  new TGroupebox(this, 803, 80);
  define_gradian = new T_define_gradian(this, 200, 6374);
  preview = new T_previsu_linear_gradiant(this, 300, 6375);
  un_move_transparent = new TMove_transparence(this, 7000, 0);
  for (TNumEdit_plus_moins* e : {num_pas, edit_angle, edit_proportion_hori, edit_proportion_verti})
    e->Enable_Previent_ton_Parent(true);
  const Trec_degrader& r = ppr.Rec_degrader;
  // The flag names do not follow the radio names. b_circulaire goes with radio 102 and
  // rb_parallele, while b_parallele goes with radios 103 and 151. The chain of tests makes exactly
  // one of the four flags true, b_aucun when no radio of the record is set.
  b_circulaire = r.rb_parallele != 0;
  b_parallele = !b_circulaire && (r.rb_circulaire != 0 || r.rb_carre != 0);
  b_deux_point = !b_circulaire && !b_parallele && r.rb_deux_point != 0;
  b_aucun = !b_circulaire && !b_parallele && !b_deux_point;
  // Noted as open from construction on. Only the close command writes "0"; the destructor leaves
  // the entry alone, so a dialog destroyed without that command stays noted as open.
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
  // The layout follows the kinds once the window exists (Setupwindow posts command 0).
  for (std::int32_t id : {106, 109, 117, 114, 120, 121, 122, 123}) Tstatic::create_identifiant(this, id);
}

// The global pointers are cleared only if they still name this object, because a newer dialog may
// already have taken its place. The window may be gone before the object, hence the IsWindow test
// before the timer is stopped.
TDegraderDialog::~TDegraderDialog() {
  if (self_timer_lancer && hwindow != nullptr && IsWindow(hwindow)) KillTimer(hwindow, kTimer);
  if (dialogue_degrader == this) dialogue_degrader = nullptr;
  if (dialogue_degrade_ouvert == this) dialogue_degrade_ouvert = nullptr;
}

void TDegraderDialog::Setupwindow() {
  // Filling the edits makes them send EN_CHANGE. With the flag up WMCOMMAND ignores these;
  // otherwise merely opening the dialog would post command 1000 and modify the selected elements.
  chargement_ = true;
  TGradian_dialogue::Setupwindow();
  chargement_ = false;
  Enregistre_ces_parametres(&private_Rec_degrader);
  if (preview != nullptr) preview->check_hls = check_hls->GetCheck();
  Post_Commande(0, 0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

void TDegraderDialog::WMSYSCOMMAND(TMessage& msg) {
  TGradian_dialogue::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of the system command for itself, so they are masked off before
  // the comparison. The base class has already run, which is why hwindow is tested again below.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  if (self_timer_lancer && hwindow != nullptr) KillTimer(hwindow, kTimer);
  self_timer_lancer = false;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
  if (dialogue_degrader == this) dialogue_degrader = nullptr;
  if (dialogue_degrade_ouvert == this) dialogue_degrade_ouvert = nullptr;
}

void TDegraderDialog::repeindre_l_editeur() {
  repeindre(define_gradian);
  repeindre(preview);
  repeindre(un_move_transparent);
}

// Reloads the dialog from the last selected element. It is refused while a stop is being dragged
// in the editor, since the list under the drag would be replaced.
void TDegraderDialog::Actualisation_degrader() {
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr || hwindow == nullptr || (define_gradian != nullptr && define_gradian->captured)) return;
  // The selected stop is kept by its index: the list is replaced.
  std::int32_t index = -1;
  // The index must be taken before the list is replaced below: afterwards aplot points at a freed
  // stop and could be compared with nothing.
  if (define_gradian != nullptr && define_gradian->aplot != nullptr)
    for (std::int32_t i = 0; i < liste_courante().Count(); ++i)
      if (liste_courante().stop(i) == define_gradian->aplot) index = i;
  // The element refreshes the shared record first; the transfer that follows only copies that
  // record into the controls.
  f->set_degrader();
  chargement_ = true;
  TransferData(TDirT_SetData);
  chargement_ = false;
  for (std::int32_t i = 0; childlist != nullptr && i < childlist->Count(); ++i)
    if (auto* c = dynamic_cast<TWinbase*>(childlist->Items(i))) repeindre(c);
  const Trec_degrader& r = ppr.Rec_degrader;
  // A record with no radio set leaves the four flags as they were. Unlike the constructor, this
  // tests rb_aucun before rb_deux_point.
  if (r.rb_parallele || r.rb_circulaire || r.rb_carre || r.rb_aucun || r.rb_deux_point) {
    b_circulaire = r.rb_parallele != 0;
    b_parallele = !b_circulaire && (r.rb_circulaire || r.rb_carre);
    b_aucun = !b_circulaire && !b_parallele && r.rb_aucun;
    b_deux_point = !b_circulaire && !b_parallele && !b_aucun && r.rb_deux_point;
  }
  Show_active();
  Appliquer_les_indices_des_couleurs_de_transition();
  if (define_gradian != nullptr) {
    // Finds the selected stop again in the new list. With index 2 and a new list of only two
    // stops, the selection becomes null and the strip is hidden further down.
    define_gradian->aplot = index >= 0 && index < liste_courante().Count() ? liste_courante().stop(index) : nullptr;
    if (define_gradian->aplot != nullptr) {
      un_move_transparent->index_numeric_selected = define_gradian->aplot->pos;
      un_move_transparent->position = define_gradian->aplot->transparent * 100 / 255;
    }
  }
  repeindre_l_editeur();
  if (un_move_transparent->hwindow != nullptr)
    ShowWindow(un_move_transparent->hwindow, define_gradian != nullptr && define_gradian->aplot ? SW_SHOW : SW_HIDE);
  // Command 0 reaches mise_en_page but none of the cases that apply, so a reload does not write
  // back to the elements.
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
}

void TDegraderDialog::Appliquer_les_indices_des_couleurs_de_transition() {
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr) return;
  if (!f->col_degra) {
    // A reload gives an element without stops the default list; that is
    // not a change of the drawing.
    f->col_degra = std::make_unique<T_Col_point_couleur>();
    // The default runs from white at position 0 to blue at position 1000, both at full level 255;
    // a COLORREF keeps blue in its high byte.
    f->col_degra->insert(new T_index_color(0, 0xFFFFFF, 255, true));
    f->col_degra->insert(new T_index_color(1000, 0xFF0000, 255, true));
  }
  // A clone, so that editing the stops leaves the element alone until the change is applied. The
  // reset frees the previous list, so a caller that holds one of its stops has to look it up
  // again.
  col_point_couleur_degrade.reset(f->col_degra->clone());
  repeindre(preview);
}

// Enables the controls that the four flags allow. It decides on enabling only, except for the spin
// buttons and the preview, which it also shows or hides.
void TDegraderDialog::Show_active() {
  if (hwindow == nullptr) return;
  for (std::int32_t id = 120; id <= 125; ++id) activer(hwindow, id, b_parallele);
  activer(hwindow, 104, b_parallele);
  for (std::int32_t id : {109, 110, 114, 116}) activer(hwindow, id, b_circulaire);
  for (std::int32_t id : {105, 106, 117}) activer(hwindow, id, !b_aucun);
  // The spin buttons are windows of their own and would stay behind when their edit is hidden or
  // disabled. They copy the edit's present state, so this has to run again after each change of
  // the edits' visibility.
  for (TNumEdit_plus_moins* e : {num_pas, edit_angle, edit_proportion_hori, edit_proportion_verti})
    if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      ShowWindow(e->un_plus_moins->hwindow,
                 IsWindowEnabled(e->hwindow) && IsWindowVisible(e->hwindow) ? SW_SHOW : SW_HIDE);
  if (preview != nullptr && preview->hwindow != nullptr) {
    if (b_aucun)
      ShowWindow(preview->hwindow, SW_HIDE);
    else if (!IsWindowVisible(preview->hwindow))
      ShowWindow(preview->hwindow, SW_SHOW);
  }
}

// Sets the flags from the radio just clicked. A gradient needs two stops, so with fewer the
// default pair is put in through command 5500, sent from inside WMCOMMAND and finished before this
// returns.
void TDegraderDialog::drapeaux_du_genre(std::int32_t id) {
  b_circulaire = id == 102;
  b_parallele = id == 103 || id == 151;
  b_deux_point = id == 152;
  b_aucun = id == 118;
  if (liste_courante().Count() < 2) SendMessageA(hwindow, WM_COMMAND, 5500, 0);
}

// Gives the dialog's gradient to the whole selection. The controls must be read into the record
// before the elements take their values from it, and the old rectangle is invalidated before they
// change.
void TDegraderDialog::appliquer() {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  TransferData(TDirT_GetData);
  const std::int32_t n = c->pred_count_sel();
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (n >= 0 && w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  const auto debut = std::int64_t(GetTickCount());
  std::int32_t i = 0;
  const std::int32_t touches = Appliquer_aux_elements_selectionnes(
      [&](TForme& f) {
        // Progress is shown for large selections only, and the same test keeps n from being zero
        // in the division. With i = 64 and n = 256 the line shows 25 %.
        if (n > 128) Affiche_une_ligne_de_progression(i * 100 / n, false, debut, i, n);
        ++i;
        boolean_modifier = true;
        f.get_degrader(false);
      },
      "Le d\u00e9grad\u00e9");
  // When no element was touched, neither the follow-up of a modification nor the repainting of the
  // panels takes place.
  if (touches <= 0) return;
  Apres_une_modification_des_attributs();
  Repeindre_les_panneaux_du_degrade(true, true, true);
}

// Recomputes what is visible and enabled from the radios, the number of stops and the selected
// stop. It reads state and changes none of the gradient's values, so it can run after every
// command.
void TDegraderDialog::mise_en_page() {
  if (preview != nullptr) preview->check_hls = check_hls->GetCheck();
  Show_active();
  Enable_disable_appliquer();
  const bool aucun = coche(hwindow, 118);
  for (std::int32_t id : {6000, 5001, 3000, 4000, 5500, 5501, 5502}) activer(hwindow, id, !aucun);
  // Spreading the stops is offered from three stops on.
  activer(hwindow, 5000, !aucun && liste_courante().Count() > 2);
  montrer(hwindow, 200, !aucun);
  const bool point = define_gradian != nullptr && define_gradian->aplot != nullptr;
  montrer(hwindow, 7000, point);
  if (aucun) {
    for (TNumEdit_plus_moins* e : {edit_proportion_hori, edit_proportion_verti, edit_angle, num_pas})
      montrer_l_edition(e, false);
    for (std::int32_t id : {7000, 300, 111}) montrer(hwindow, id, false);
  } else {
    for (std::int32_t id : {300, 111}) montrer(hwindow, id, true);
    montrer(hwindow, 7000, point);
    // Radios 103 and 151 show the two proportions and the step; 102 and 152 show the angle and the
    // step. With no radio checked the edits stay as they are.
    if (coche(hwindow, 151) || coche(hwindow, 103)) {
      montrer_l_edition(edit_proportion_hori, true);
      montrer_l_edition(edit_proportion_verti, true);
      montrer_l_edition(num_pas, true);
      montrer_l_edition(edit_angle, false);
    } else if (coche(hwindow, 102) || coche(hwindow, 152)) {
      montrer_l_edition(edit_proportion_hori, false);
      montrer_l_edition(edit_proportion_verti, false);
      montrer_l_edition(edit_angle, true);
      montrer_l_edition(num_pas, true);
    }
  }
  activer(hwindow, 107, !aucun);
  activer(hwindow, 108, !aucun);
  activer(hwindow, 104, false);
  const bool etiquettes = coche(hwindow, 102) || coche(hwindow, 103) || coche(hwindow, 151);
  for (std::int32_t id : {106, 117, 109, 114}) montrer(hwindow, id, etiquettes);
  if (!point) montrer(hwindow, 7000, false);
  // Run a second time because the edits have been shown or hidden since the first call, and the
  // spin buttons have to follow them.
  Show_active();
}

// Works in three stages: the first switch changes the stops or flags, mise_en_page brings the
// controls in line, then the second switch applies the result or toggles the animation. Cases that
// post 1000 are applied by a later pass, those that send it are applied before this pass goes on.
void TDegraderDialog::WMCOMMAND(TMessage& msg) {
  TGradian_dialogue::WMCOMMAND(msg);
  // The base class may have closed the window while handling the command.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A value typed into an edit applies as one moved by its spin button.
    if (!chargement_ && (id == 105 || id == 110 || id == 124 || id == 125)) Post_Commande(1000, 0);
    return;
  }
  // From here on only button clicks and menu entries remain, both of which carry 0 in the high
  // word.
  if (notification != 0) return;
  if (id == 9029 || id == 9363) {
    // The two entries of the gradient menu belong to the drawing window.
    if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs())
      if (w->Poignee() != nullptr) PostMessageA(w->Poignee(), WM_COMMAND, WPARAM(id), 0);
    return;
  }
  if (id != 1000 && id != 0) Afficher_le_nom_des_libeler_dans_les_status(id);
  // The animation button is usable for radios 102 and 152 only.
  activer(hwindow, 1001, coche(hwindow, 102) || coche(hwindow, 152));
  switch (id) {
    case 102:
    case 103:
    case 151:
    case 152:
    case 118: drapeaux_du_genre(id); break;
    case 107:
      PostMessageA(hwindow, WMP_INVALIDE_PREVISUALISATION, 0, 0);
      Post_Commande(1000, 0);
      break;
    case 108:
      if (preview != nullptr) preview->Check_Exp = check_exp->GetCheck();
      SendMessageA(hwindow, WM_COMMAND, 1000, 0);
      repeindre(preview);
      break;
    case 3000: Set_a_multi_color_gradians(false); break;
    case 4000: Set_a_multi_color_gradians(true); break;
    case 5000:
      if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Set_dirty();
      Repartir_les_arrets(liste_courante());
      repeindre(define_gradian);
      PostMessageA(hwindow, WMP_INVALIDE_PREVISUALISATION, 0, 0);
      Post_Commande(1000, 0);
      break;
    case 5001: Set_a_variation_lumiere(); break;
    case 5500:
      Remplir_les_arrets(liste_courante(), 2, [](std::int32_t i) -> std::uint32_t { return i == 0 ? 0xFFFFFF : 0xD473D4; });
      // The selected stop is dropped before the repaint, because the fill has rebuilt the list it
      // pointed into.
      if (define_gradian != nullptr) define_gradian->aplot = nullptr;
      repeindre_l_editeur();
      Post_Commande(1000, 0);
      break;
    case 5501: Memoriser_ce_gradiant(); break;
    case 5502: Editer_memorisation(); break;
    case 6000: Use_predefinite_gradian(); break;
    default:
      if (id >= 734 && id <= 743) Ajouter_ces_couleurs_passageres(id);
      // Menu entries from 7000 on carry the index of a stored gradient: 7003 means index 3.
      if (id >= 7000 && id <= 7099) Use_determinate_gradian(id - 7000);
      break;
  }
  mise_en_page();
  switch (id) {
    case 102:
    case 103:
    case 118:
    case 151:
    case 152:
    case 1000:
      // Without a layer there is nothing to apply to, and the final refresh below is skipped as
      // well.
      if (Calque_des_attributs() == nullptr) return;
      appliquer();
      break;
    case 1001:
      // One button starts and stops the timer; self_timer_lancer remembers which comes next and
      // tells the close and the destructor whether a timer is left to stop.
      if (!self_timer_lancer) {
        self_timer_lancer = true;
        Set_Timer(kTimer, 50);
        SetDlgItemTextA(hwindow, 1001, "Stop");
      } else {
        self_timer_lancer = false;
        KillTimer(hwindow, kTimer);
        SetDlgItemTextA(hwindow, 1001, "Animation");
      }
      break;
    default: break;
  }
  const bool editeur = define_gradian != nullptr && define_gradian->hwindow != nullptr &&
                       IsWindowVisible(define_gradian->hwindow);
  montrer(hwindow, 5000, liste_courante().Count() > 2 && editeur);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// The light way to apply, used while a stop or its level is dragged. The elements take the record
// as it stands and the current stops; the controls are not read again as in appliquer.
void TDegraderDialog::wmselection_changer(TMessage& msg) {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  if (std::int32_t(msg.WParam) != -1 && w != nullptr) w->Set_dirty();
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (TForme* f = c->formindex(i)) f->get_degrader(false);
  if (preview != nullptr && preview->hwindow != nullptr) {
    ShowWindow(preview->hwindow, SW_SHOW);
    InvalidateRect(preview->hwindow, nullptr, FALSE);
  }
  if (w != nullptr) {
    w->Invalide_seulement_le_rectangle_de_la_selection(true, true);
    w->Invalide_une_fenetre_supplementaire(1);
  }
  Repeindre_les_panneaux_du_degrade(false, true, true);
  if (w != nullptr) w->Set_dirty();
}

// LParam is the position of the stop concerned. A WParam of -1 only points the opacity strip at
// that stop; other values also apply the change to the selection.
void TDegraderDialog::wmtell_parent_slider_move(TMessage& msg) {
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  // The cursor flag is lowered during the redraws and put back on each way out, the early return
  // included; a new return must do the same.
  const bool garde = w != nullptr ? w->Bool_show_cursor_when_redraw : false;
  if (w != nullptr) w->Bool_show_cursor_when_redraw = false;
  if (std::int32_t(msg.WParam) == -1) {
    // While the level is being dragged the strip keeps its stop, otherwise the rest of the drag
    // would alter another one.
    if (un_move_transparent->capturer) {
      if (w != nullptr) w->Bool_show_cursor_when_redraw = garde;
      return;
    }
    un_move_transparent->index_numeric_selected = std::int32_t(msg.LParam);
    montrer(hwindow, 7000, true);
  } else {
    un_move_transparent->index_numeric_selected = std::int32_t(msg.LParam);
    SendMessageA(hwindow, WMP_SELECTION_CHANGER, msg.WParam, msg.LParam);
  }
  repeindre(un_move_transparent);
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
  Repeindre_les_panneaux_du_degrade(false, false, true);
  if (w != nullptr) w->Bool_show_cursor_when_redraw = garde;
}

void TDegraderDialog::wminvalide_previsualisation(TMessage&) {
  repeindre(preview);
  Repeindre_les_panneaux_du_degrade(true, false, true);
}

void TDegraderDialog::WMnum_edit_change(TMessage& msg) {
  SendMessageA(hwindow, WM_COMMAND, 1000, 0);
  // The bands of a step show in the plain GDI rendering: a new step brings
  // the tool palette's renderer back to it.
  if (msg.WParam == 105)
    if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs(); w != nullptr && w->window_outils != nullptr)
      w->window_outils->Actu_l_indication_de_mode_Gdi_God(TEGPA_Gdi);
}

// Copies the selected stop's level into the strip as a percentage, by the same rounding down as in
// its Paint.
void TDegraderDialog::wmactualise_transparence(TMessage&) {
  if (define_gradian != nullptr && define_gradian->aplot != nullptr)
    un_move_transparent->position = define_gradian->aplot->transparent * 100 / 255;
  repeindre(un_move_transparent);
  repeindre(preview);
  montrer(hwindow, 7000, true);
}

// One animation step for each selected element, written straight into the element's own values
// instead of going through the record and appliquer. Radio 102 turns the angle; otherwise the two
// end points turn round their middle.
void TDegraderDialog::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer) return;
  TCalque* c = Calque_des_attributs();
  const bool parallele = coche(hwindow, 102);
  for (std::int32_t i = 0; c != nullptr && i < c->count_sel(); ++i) {
    TForme* f = c->formindex(i);
    if (f == nullptr) continue;
    if (parallele) {
      // Five degrees a step, kept below 360: 358 becomes 363 and then 3.
      f->degrader.angle = (f->degrader.angle + 5) % 360;
      // Both the edit's notice to its parent and the EN_CHANGE path are shut while the angle is
      // displayed. Either would run command 1000 and give every selected element the one angle
      // shown.
      edit_angle->Enable_Previent_ton_Parent(false);
      chargement_ = true;
      edit_angle->Set_num_value(f->degrader.angle, false, 0);
      chargement_ = false;
      edit_angle->Enable_Previent_ton_Parent(true);
    } else {
      Trec_degra& g = f->degrader;
      const std::int32_t cx = (g.x1 + g.x2) / 2, cy = (g.y1 + g.y2) / 2;
      // Adds 0.033 radian, about 1.9 degrees, to the first point's angle. With a centre of (100,
      // 100), a distance of 50 and a new angle of 0.033, the first point becomes (150, 98) and the
      // second, half a turn further, (50, 102). The sine is subtracted because y grows downwards
      // on the screen.
      const double a = angle_radian(cx, cy, g.x1, g.y1) + 0.033;
      const double d = distance(cx, cy, g.x1, g.y1);
      g.x1 = cx + std::int32_t(pas_round(d * std::cos(a)));
      g.y1 = cy - std::int32_t(pas_round(d * std::sin(a)));
      g.x2 = cx + std::int32_t(pas_round(d * std::cos(a + std::numbers::pi)));
      g.y2 = cy - std::int32_t(pas_round(d * std::sin(a + std::numbers::pi)));
    }
  }
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) {
    const bool garde = w->Bool_show_cursor_when_redraw;
    w->Bool_show_cursor_when_redraw = false;
    w->Redraw(-1);
    w->Invalide_une_fenetre_supplementaire(1);
    w->Bool_show_cursor_when_redraw = garde;
  }
}

// ---- quick fills and gradients of the sequence ----------------------------------------------------

void TDegraderDialog::Placer_ces_indice_multicolorer_dans_la_selection() {
  // Common end of the quick fills: the list has just been refilled, so the selected stop is
  // forgotten before anything repaints, then the result is applied at once.
  if (define_gradian != nullptr) define_gradian->aplot = nullptr;
  repeindre_l_editeur();
  SendMessageA(hwindow, WM_COMMAND, 1000, 0);
}

// Replaces the stops by six new ones, spread round the hues or all red, and turns the HLS option
// on first, in the check box and in the preview alike.
void TDegraderDialog::Set_a_multi_color_gradians(bool arc_en_ciel) {
  if (!check_hls->GetCheck()) {
    check_hls->SetCheck(-1);
    if (preview != nullptr) preview->check_hls = true;
  }
  // The integer division gives the hues 0, 71, 143, 215, 287 and 359. Ending at 359 keeps the last
  // hue different from the first.
  Remplir_les_arrets(liste_courante(), 6, [arc_en_ciel](std::int32_t i) -> std::uint32_t {
    return arc_en_ciel ? Get_HLS_RGB(i * 359 / 5, 0.5, 1.0) : 0x0000FF;
  });
  Placer_ces_indice_multicolorer_dans_la_selection();
}

void TDegraderDialog::Set_a_variation_lumiere() {
  // A full cosine period over seven stops gives the lightness values 1, 0.75, 0.25, 0, 0.25, 0.75
  // and 1: white to black and back, with a dull red in between.
  Remplir_les_arrets(liste_courante(), 7, [](std::int32_t i) -> std::uint32_t {
    return Get_HLS_RGB(0, (std::cos(i / 6.0 * 2 * std::numbers::pi) + 1) / 2, 0.5);
  });
  Placer_ces_indice_multicolorer_dans_la_selection();
}

void TDegraderDialog::Ajouter_ces_couleurs_passageres(std::int32_t id) {
  Solo_Ajouter_ces_couleurs_passageres(id);
  if (define_gradian != nullptr) define_gradian->aplot = nullptr;
  repeindre_l_editeur();
  SendMessageA(hwindow, WM_COMMAND, 1000, 0);
}

// The index counts the S gradients of the file first, then those of the ini section, and both are
// read by numbers starting at 1. With S = 3, index 2 reads file entry 3 and index 3 reads ini
// entry 1.
void TDegraderDialog::Use_determinate_gradian(std::int32_t index) {
  Tforme_echantillon e;
  const std::int32_t S = RegGetPrivateProfileInt("Gradian", "Store", 0);
  if (index < S)
    lecture_dun_gradian_enregistrer_fichier_gradian_grd(index + 1, &e);
  else
    lecture_dun_gradian(index - S + 1, &e);
  T_Col_point_couleur& l = liste_courante();
  l.Freeall();
  // Only position and colour are taken over; each stop starts at level 255. Choisir_un_gradian
  // clones the stops instead and so keeps their levels.
  for (std::int32_t i = 0; i < e.col_degra->Count(); ++i)
    if (const T_index_color* s = e.col_degra->stop(i)) l.insert(new T_index_color(s->pos, s->color, 255, true));
  if (define_gradian != nullptr) define_gradian->aplot = nullptr;
  Post_Commande(1000, 0);
  repeindre(define_gradian);
  repeindre(preview);
}

// The menu sends its choice to this dialog as an ordinary command, handled in WMCOMMAND, so
// nothing is returned here. The menu can be destroyed as soon as the tracking ends.
void TDegraderDialog::Use_predefinite_gradian() {
  HMENU m = CreatePopupMenu();
  Append_some_gradian_to_this_menu(m);
  POINT p{};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TDegraderDialog::Memoriser_ce_gradiant() {
  // Entries are numbered from 1 without gaps and the counter is the last number used: with 4
  // stored, the new one becomes number 5. The ini section is read again afterwards so that the
  // lists show it.
  const std::int32_t n = RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0) + 1;
  RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", n);
  Enregistre_cette_collection_couleur_dans_l_ini(liste_courante(), n);
  Lecture_section_ini_gradian();
  Save_enregistrer_les_gradians();
}

// Runs the chooser and replaces the stops of l, returning false and leaving l untouched on a
// cancel or without a selection. The caller must then drop any pointer it holds into l, as its old
// stops are freed.
bool Choisir_un_gradian(TWinbase* owner, T_Col_point_couleur& l) {
  index_du_gradian_choisi = -1;
  auto chooser = std::make_unique<TEdit_gradian>(owner);
  const INT_PTR r = chooser->Execdialog(owner != nullptr ? owner->hwindow : nullptr);
  chooser.reset();
  const std::int32_t k = index_du_gradian_choisi;
  if (r != 1 || k < 0) return false;
  Tforme_echantillon e;
  // Rows come in three groups: ten predefined, S from the file, then the ini section. With S = 3,
  // row 9 is predefined 10, row 12 is file entry 3 and row 13 is ini entry 1.
  const std::int32_t S = RegGetPrivateProfileInt("Gradian", "Store", 0);
  if (k < 10)
    Appliquer_le_degrade_predefini(k + 1, e);
  else if (k < 10 + S)
    lecture_dun_gradian_enregistrer_fichier_gradian_grd(k - 9, &e);
  else
    lecture_dun_gradian(k - 10 - S + 1, &e);
  l.Freeall();
  for (std::int32_t i = 0; i < e.col_degra->Count(); ++i)
    if (T_index_color* s = e.col_degra->stop(i)) l.insert(s->Clone());
  return true;
}

void TDegraderDialog::Editer_memorisation() {
  if (!Choisir_un_gradian(this, liste_courante())) return;
  if (define_gradian != nullptr) define_gradian->aplot = nullptr;
  repeindre(define_gradian);
  repeindre(preview);
  Post_Commande(1000, 0);
}

// ---- the chooser ---------------------------------------------------------------------------------

TEdit_gradian::TEdit_gradian(TWinbase* owner) : ThelpDialog(owner, 1662, 0), meta_list(std::make_unique<metalist>()) {
  list_gradian = new TListBox(this, 100, 64, 0);
}

// The callback set in Setupwindow captures this object, so it must be gone before the object is.
TEdit_gradian::~TEdit_gradian() { suivre_dans_la_liste_des_gradians = nullptr; }

void TEdit_gradian::Setupwindow() {
  ThelpDialog::Setupwindow();
  Fill_liste_box_gradian();
  // The gradient panel's clicks on its library show here while the chooser
  // is open.
  suivre_dans_la_liste_des_gradians = [this](bool remplir, std::int32_t entree) {
    if (remplir) Fill_liste_box_gradian();
    if (list_gradian->hwindow == nullptr) return;
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp requires it not to
    // fall below the lower one.
    list_gradian->SetSelIndex(std::clamp(entree, 0, std::max(0, list_gradian->GetCount() - 1)));
  };
  Post_Commande(0, 0);
}

// Reads the gradients of the ini section into a new list that the caller owns and must free. The
// stops are cloned because the sample they are read into ends with each turn of the loop.
metalist* TEdit_gradian::Creer_la_liste_des_gradians() {
  auto* l = new metalist;
  const std::int32_t n = RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0);
  for (std::int32_t k = 1; k <= n; ++k) {
    Tforme_echantillon e;
    lecture_dun_gradian(k, &e);
    auto* copie = new T_Col_point_couleur_noeud;
    for (std::int32_t i = 0; i < e.col_degra->Count(); ++i)
      if (T_index_color* s = e.col_degra->stop(i)) copie->arrets.insert(s->Clone());
    l->insert(copie);
  }
  return l;
}

// Fills the list box and meta_list in step, since WMDRAWITEM uses a row's number as its index in
// meta_list. An entry added to one must be added to the other at the same place.
void TEdit_gradian::Fill_liste_box_gradian() {
  meta_list->FreeAll();
  static const char* const kNoms[10] = {"white_and_black", "cup_of_java", "sky_venus",  "filet_gris",  "french_flag",
                                        "altern_fine",     "zebra_africa", "soft_purple", "light_ray", "futur_ecologiste"};
  for (std::int32_t k = 0; k < 10; ++k) meta_list->insert(new Tun_nom_grade(bitmaps_degrades_predefinis[k]));
  // Without a list window only the ten predefined images are recorded.
  if (list_gradian->hwindow == nullptr) return;
  list_gradian->ClearList();
  for (const char* nom : kNoms) list_gradian->AddString(nom);
  if (liste_images_gradians != nullptr)
    for (std::int32_t j = 0; j < liste_images_gradians->count(); ++j)
      if (auto* image = dynamic_cast<Tindex_image_gradian*>(liste_images_gradians->at(j))) {
        // The same text serves for each of these rows, because what the user sees is the image
        // drawn by WMDRAWITEM.
        list_gradian->AddString("Mini_degra");
        meta_list->insert(new Tun_nom_grade(image->image));
      }
  InvalidateRect(list_gradian->hwindow, nullptr, FALSE);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// Takes ownership of the list and deletes it. Entries are renumbered from 1 in list order, which
// closes the gap left by a removal; a null list just stores a count of 0.
void TEdit_gradian::ecriture_de_la_liste_gradian(metalist* liste) {
  for (std::int32_t i = 0; liste != nullptr && i < liste->count(); ++i)
    if (auto* g = dynamic_cast<T_Col_point_couleur_noeud*>(liste->at(i)))
      Enregistre_cette_collection_couleur_dans_l_ini(g->arrets, i + 1);
  RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", liste != nullptr ? liste->count() : 0);
  delete liste;
  Lecture_section_ini_gradian();
  Fill_liste_box_gradian();
}

// k is the row less the number of file gradients, so k - 10 is the index in the ini section. With
// S = 3, row 14 arrives as 11 and removes index 1, the second ini gradient. Predefined and file
// rows fall below zero and are refused.
void TEdit_gradian::Retirer_un_gradian(std::int32_t k) {
  std::unique_ptr<metalist> l(Creer_la_liste_des_gradians());
  if (k - 10 < 0 || k - 10 >= l->count()) return;
  l->atfree(k - 10);
  RegWritePrivateProfileInt("Gradian", "Num\u00e9ro", RegGetPrivateProfileInt("Gradian", "Num\u00e9ro", 0) - 1);
  // The release hands the list over to the writer, which frees it; keeping it in the unique_ptr
  // would free it twice.
  ecriture_de_la_liste_gradian(l.release());
}

void TEdit_gradian::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  // If the base class has closed the window, the index keeps the value stored at an earlier
  // command, and that is the one Choisir_un_gradian reads.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  index_du_gradian_choisi = list_gradian->hwindow != nullptr ? list_gradian->GetSelIndex() : -1;
  const std::int32_t S = RegGetPrivateProfileInt("Gradian", "Store", 0);
  if (id == 101) Retirer_un_gradian(index_du_gradian_choisi - S);
  // Removal is open to ini rows only: with S = 3, from row 13 on.
  activer(hwindow, 101, index_du_gradian_choisi >= S + 10);
  // A double click counts as OK: command 1 is posted, so the row has already been stored in
  // index_du_gradian_choisi when the dialog ends.
  if (id == 100 && HIWORD(msg.WParam) == LBN_DBLCLK) Post_Commande(1, 0);
}

void TEdit_gradian::WMMEASUREITEM(TMessage& msg) {
  // The same 18 pixels limit the height of the image copied in WMDRAWITEM.
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam)) m->itemHeight = 18;
  msg.Result = 1;
}

void TEdit_gradian::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr) return;
  const int sauve = SaveDC(item->hDC);
  auto* ligne = std::int32_t(item->itemID) < meta_list->count()
                    ? dynamic_cast<Tun_nom_grade*>(meta_list->at(std::int32_t(item->itemID)))
                    : nullptr;
  if (ligne != nullptr && ligne->son_bitmap != nullptr) {
    HDC m = CreateCompatibleDC(item->hDC);
    HGDIOBJ a = SelectObject(m, ligne->son_bitmap);
    BITMAP b{};
    GetObjectA(ligne->son_bitmap, sizeof b, &b);
    // Larger images are cut at 190 by 18, not scaled, so that they do not run over the next row.
    BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, std::min<int>(b.bmWidth, 190), std::min<int>(b.bmHeight, 18), m,
           0, 0, SRCCOPY);
    SelectObject(m, a);
    DeleteDC(m);
  }
  RestoreDC(item->hDC, sauve);
  msg.Result = 1;
}

// ---- the command ----------------------------------------------------------------------------------

void Inscrire_le_dialogue_degrader() {
  TDialogue_d_attribut d;
  d.commande = 504;
  d.id_aide = kAide;
  d.rang = 20;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window&) {
    // Has to come before the dialog is created, as its constructor reads the kind of gradient from
    // the shared record.
    if (TForme* f = Derniere_selection_des_attributs()) f->set_degrader();
    Basculer_un_dialogue_d_attribut(dialogue_degrader, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      // The new dialog is built before the old object is destroyed, and dialogue_degrader is set
      // only after that, so the old destructor cannot clear the new pointer.
      objet = std::make_unique<TDegraderDialog>(owner);
      dialogue_degrader = objet.get();
      return objet.get();
    });
    // An object without a window was closed or could not be opened. Clearing the pointer makes the
    // test for an open dialog below answer no, and the second pointer is then set to match.
    if (dialogue_degrader != nullptr && dialogue_degrader->hwindow == nullptr) dialogue_degrader = nullptr;
    dialogue_degrade_ouvert = dialogue_degrader;
  };
  d.recharger = [] {
    if (dialogue_degrader != nullptr) dialogue_degrader->Actualisation_degrader();
  };
  d.ouvert = [] { return dialogue_degrader != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
