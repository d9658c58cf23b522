/*
 * Edits the style of the selected dimension lines through one shared record, `ppr.Rec_Cotation`,
 * which is also the dialog's transfer buffer. Going out, a change ends in `Appliquer`, directly or
 * through command 1000: it reads the controls into the record, works out the symbol codes and lets
 * the selected elements take the style with get_cotation. Coming in, an element's set_cotation
 * runs first and the record is then transferred to the controls, with `chargement_` raised so that
 * filling them applies nothing. The scale, tolerance and font dialogs work on parts of the same
 * record, and command 1000 then applies what they changed.
 */
#include "dialogs/dialcota.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "dialogs/dialogue_attribut.h"
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "framework/wcontrol.h"  // Tcheckbox, Tradiobutton, Tedit, Tstatic, TGroupebox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/couleurs_de_cotation.h"
#include "model/wformes.h"
#include "platform/win/common_dialogs.h"  // ChooseFontA
#include "platform/win/controls.h"        // EN_CHANGE
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/disque_window.h"

TcotationDialog* dialogue_cotation = nullptr;

namespace {

constexpr std::int32_t kAide = 517;
// The constructor and both closing paths write the open state under this key, and the registration
// hands the same key over. They must agree, or the state written would not be the one looked up.
constexpr const char* kCle = "Afficher les cotations";

// Owns the dialog, while `dialogue_cotation` merely points at it. Closing sets that pointer to nil
// but leaves the object here until the next opening replaces it, so its message handlers can still
// finish after the window has gone.
std::unique_ptr<TcotationDialog>& objet_du_dialogue() {
  static std::unique_ptr<TcotationDialog> d;
  return d;
}

// The start flags in the order of their codes' table, with the code each gives.
struct Symbole {
  LongBool Trec_Cotation::*drapeau;
  std::int32_t code;
};
// Searched from the top, so the first flag set wins if several are. The codes are not row numbers:
// deb_barre is the thirteenth row but gives 16.
constexpr Symbole kDebut[] = {
    {&Trec_Cotation::deb_fleche, 1},   {&Trec_Cotation::deb_cercle, 2},   {&Trec_Cotation::deb_triangle, 3},
    {&Trec_Cotation::deb_losange, 4},  {&Trec_Cotation::deb_carre, 5},    {&Trec_Cotation::deb_plume, 6},
    {&Trec_Cotation::deb_femelle, 7},  {&Trec_Cotation::deb_male, 8},     {&Trec_Cotation::deb_terre, 9},
    {&Trec_Cotation::deb_rateau, 10},  {&Trec_Cotation::deb_special, 11}, {&Trec_Cotation::deb_reglette, 14},
    {&Trec_Cotation::deb_barre, 16}};
// Not interchangeable with the start table: fin_barre gives 12 where deb_barre gives 16.
constexpr Symbole kFin[] = {
    {&Trec_Cotation::fin_fleche, 1},   {&Trec_Cotation::fin_cercle, 2},   {&Trec_Cotation::fin_triangle, 3},
    {&Trec_Cotation::fin_losange, 4},  {&Trec_Cotation::fin_carre, 5},    {&Trec_Cotation::fin_plume, 6},
    {&Trec_Cotation::fin_femelle, 7},  {&Trec_Cotation::fin_male, 8},     {&Trec_Cotation::fin_terre, 9},
    {&Trec_Cotation::fin_rateau, 10},  {&Trec_Cotation::fin_special, 11}, {&Trec_Cotation::fin_barre, 12}};

// The boxes' objects know their state (a command sent to the dialog sets
// them as a click does).
bool coche_par_id(const TWinbase& dialogue, std::int32_t id) {
  // An id that no box in the list carries reads as unchecked, and so does a dialog without a child
  // list.
  for (int i = 0; dialogue.childlist != nullptr && i < dialogue.childlist->Count(); ++i)
    if (auto* c = dynamic_cast<Tcheckbox*>(dialogue.childlist->Items(i)); c != nullptr && c->identifiant == id)
      return c->GetCheck();
  return false;
}

}  // namespace

std::int32_t Code_du_symbole_de_debut(const Trec_Cotation& r) {
  for (const Symbole& s : kDebut)
    if (r.*s.drapeau != 0) return s.code;
  return 0;
}

std::int32_t Code_du_symbole_de_fin(const Trec_Cotation& r) {
  for (const Symbole& s : kFin)
    if (r.*s.drapeau != 0) return s.code;
  return 0;
}

// Must run after the controls have been read into the record and before get_cotation, otherwise
// the shapes take the symbols of the previous choice.
void Tranfert_buffer_cotation_vers_rec_cota_forme() {
  const Trec_Cotation& r = ppr.Rec_Cotation;
  T_forme_cotation& f = ppr.Rec_forme_cotation;
  f.debut = Code_du_symbole_de_debut(r);
  f.fin = Code_du_symbole_de_fin(r);
  // The switches, sizes and lengths follow in get_cotation, which reads
  // them from the record itself.
}

bool Prereglage_d_echelle(std::int32_t id, trec_echelle& e) {
  const char* unite = nullptr;
  std::int32_t denominateur = 1;
  switch (id) {
    case 500: unite = "mm"; break;
    case 501: unite = "cm", denominateur = 10; break;
    case 502: unite = "Pouce", denominateur = 254; break;
    case 503: unite = "' \"", denominateur = 254; break;
    case 505: unite = "Pixel"; break;
    // Left before anything is written, so an id that is no preset leaves `e` untouched.
    default: return false;
  }
  // The ratio and the unit are replaced and the other fields of `e` stay. Id 501, for instance,
  // gives 1/10 with "cm".
  e.numerateur = 1;
  e.denominateur = denominateur;
  // Cleared first and then filled up to one byte short of its size, so the unit always ends with a
  // zero and no tail of a longer former unit remains.
  std::memset(e.unite, 0, sizeof e.unite);
  std::strncpy(e.unite, unite, sizeof e.unite - 1);
  return true;
}

// The colours are read from the shared `couleurs_de_cotation` at each call, so a button shows a
// new colour as soon as it is repainted; it keeps no copy to update.
COLORREF Tcolor_cotation_button::get_color() {
  switch (identifiant) {
    case 600: return couleurs_de_cotation.cotation;
    case 700: return couleurs_de_cotation.texte;
    case 601: return couleurs_de_cotation.fond;
    case 1010: return couleurs_de_cotation.tangente;
    default: return Tcolor_degra_button::get_color();
  }
}

// ---- the dimension dialog ---------------------------------------------------------------

TcotationDialog::TcotationDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIALOG_cotation", kAide) {
  TransferBuffer = &ppr.Rec_Cotation;
  // Created in the order of the record's fields: the transfer walks them so.
  Pnum_cotation_taille = new TNumEdit_plus_moins(this, 400, 5, 0, 1000, 6044);
  new TGroupebox(this, 800, 0);
  for (int i = 0; i < 14; ++i) debut[i] = new Tradiobutton(this, 101 + i, 6037);
  new TGroupebox(this, 801, 0);  // the two runs of radios are two choices
  for (int i = 0; i < 13; ++i) fin[i] = new Tradiobutton(this, 201 + i, 6037);
  new TGroupebox(this, 802, 0);
  for (std::int32_t id : {301, 302, 303, 304}) new Tcheckbox(this, id, 6038 + (id - 301));
  new Tcheckbox(this, 308, 0);
  new Tcheckbox(this, 305, 6042);
  check_cote = new Tcheckbox(this, 306, 6043);
  check_opaque = new Tcheckbox(this, 307, 0);
  for (std::int32_t id : {309, 310, 1001, 1003, 1006, 1007}) new Tcheckbox(this, id, 0);
  new TNumEdit_plus_moins(this, 401, 3, 0, 180, 6045);
  new TNumEdit_plus_moins(this, 410, 4, 0, 1000, 6046);
  new TNumEdit_plus_moins(this, 412, 4, 0, 1000, 6047);
  Pnum_Cote_position = new TNumEdit_plus_moins(this, 420, 5, -1000, 1000, 6048);
  Pnumeric_hauteur_de_la_typographie = new TNumEdit_plus_moins(this, 1002, 3, 1, 999, 0);
  Pnumeric_reference = new TNumEdit_plus_moins(this, 3001, 5, 0, 10000, 0);
  check_tangentes = new Tcheckbox(this, 900, 0);
  new TNumEdit_plus_moins(this, 1005, 2, 0, 99, 0);
  for (std::int32_t id : {1011, 1012, 1111, 1112}) new Tcheckbox(this, id, 0);
  // This order is relied on twice: WMSet_Painture_Control pairs each button with its colour by
  // index, and command 2000 repaints `couleurs[1]` as the text colour.
  const std::int32_t ids[4] = {600, 700, 601, 1010};
  for (int i = 0; i < 4; ++i) couleurs[i] = new Tcolor_cotation_button(this, ids[i], 6036);
  // Goes over the finished child list, so a numeric edit added above is covered without a line of
  // its own. One created after this loop would be missed.
  for (int i = 0; i < childlist->Count(); ++i)
    if (auto* e = dynamic_cast<TNumEdit_plus_moins*>(childlist->Items(i))) e->Enable_Previent_ton_Parent(true);
  for (std::int32_t id : {222, 223, 500, 501, 502, 503, 504, 701, 901, 902, 3000, 3002})
    Tstatic::create_identifiant(this, id);
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
}

TcotationDialog::~TcotationDialog() {
  // The test keeps the destruction of a replaced dialog from clearing a pointer that already
  // designates another one.
  if (dialogue_cotation == this) dialogue_cotation = nullptr;
}

bool TcotationDialog::coche(std::int32_t id) const { return coche_par_id(*this, id); }

void TcotationDialog::Setupwindow() {
  // "Corps:" shows the text's size, which the record keeps in its font: the
  // size field of a record never filled from a dimension line reads 0, out
  // of the edit's range, and a first step of its spin button from there
  // made the text 1 point.
  ppr.Rec_Cotation.cota_hauteur_de_la_typographie = ppr.Rec_Cotation.rec_echelle.logfont.lfHeight;
  // Filling the edits can raise EN_CHANGE; without this flag each one would apply a half-loaded
  // record to the selection.
  chargement_ = true;
  Taidedlgwindow_mini::Setupwindow();
  chargement_ = false;
  private_rec_cotation = ppr.Rec_Cotation;
  setup_check();
  mise_en_page();
  Post_Commande(0, 0);
}

void TcotationDialog::Actualisation() {
  if (hwindow == nullptr) return;
  // With nothing selected the dialog keeps showing the current record, which remains the style
  // being edited.
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr) return;
  f->set_cotation();
  chargement_ = true;
  TransferData(TDirT_SetData);
  chargement_ = false;
  // Id 0 matches no case of WMCOMMAND, so nothing is applied; the command just reaches the final
  // mise_en_page, which enables the controls to suit the new values.
  SendMessageA(hwindow, WM_COMMAND, 0, 0);
  InvalidateRect(hwindow, nullptr, FALSE);
}

// Derives the state of the dependent controls from the boxes as they stand now, not from the
// record, so it can run before a change has been applied.
void TcotationDialog::setup_check() {
  if (hwindow == nullptr) return;
  // `s` fails when 112 and 211 are both checked, and takes the size field 400 and the boxes 304 to
  // 306 with it. `a` opens the arrow options, `t` the fields that depend on 305 and `v` those that
  // depend on 306. With 101 and 211 checked, `s` and `a` both hold, so 301, 302 and 401 become
  // available.
  const bool s = !(coche(112) && coche(211));
  const bool a = (s && coche(101)) || coche(201) || coche(106) || coche(206) || coche(212);
  const bool t = s && coche(305);
  const bool v = s && coche(306);
  for (std::int32_t id : {301, 302, 401, 402, 403, 501}) Activer_le_controle(hwindow, id, a);
  Montrer_le_controle(hwindow, 401, a);
  for (std::int32_t id : {400, 404, 500, 304, 305, 306}) Activer_le_controle(hwindow, id, s);
  Montrer_le_controle(hwindow, 400, s);
  const bool cadre = coche(202) || coche(203) || coche(204) || coche(205) || coche(102) || coche(103) ||
                     coche(104) || coche(105);
  // A chain of conditions: 303 needs 302 under the arrow options, or one of the symbols 102 to 105
  // or 202 to 205 by itself; 308 then needs `a`, 302 and 303 together.
  Activer_le_controle(hwindow, 303, (a && coche(302)) || cadre);
  Activer_le_controle(hwindow, 308, a && coche(302) && coche(303));
  for (std::int32_t id : {410, 412, 411, 413, 502, 503}) {
    Activer_le_controle(hwindow, id, t);
    Montrer_le_controle(hwindow, id, t);
  }
  for (std::int32_t id : {420, 700, 701, 421, 2000, 2001, 504}) {
    Activer_le_controle(hwindow, id, v);
    Montrer_le_controle(hwindow, id, v);
  }
  // The special end mark has a size of its own.
  if (coche(212))
    for (std::int32_t id : {404, 400, 500}) {
      Activer_le_controle(hwindow, id, true);
      Montrer_le_controle(hwindow, id, true);
    }
}

void TcotationDialog::mise_en_page() {
  if (hwindow == nullptr) return;
  const bool c = coche(306);
  for (std::int32_t id : {307, 2002}) Activer_le_controle(hwindow, id, c);
  for (std::int32_t id : {309, 310}) Activer_le_controle(hwindow, id, coche(307));
  setup_check();
  for (std::int32_t id : {1001, 222, 223, 1003}) Activer_le_controle(hwindow, id, c);
  Montrer_l_edition(Pnumeric_hauteur_de_la_typographie, c);
  // The same condition as `s` in setup_check; the two have to change together.
  Activer_le_controle(hwindow, 1006, !(coche(112) && coche(211)));
  for (std::int32_t id : {3000, 3001, 3002}) Activer_le_controle(hwindow, id, coche(1007));
  const bool tangentes = coche(900);
  for (std::int32_t id : {1005, 1011, 1012, 1111, 901, 902}) Activer_le_controle(hwindow, id, tangentes);
  Montrer_le_controle(hwindow, 1010, tangentes);
  // The diameter stays in sight, greyed; its spin button goes with it.
  for (int i = 0; i < childlist->Count(); ++i)
    if (auto* e = dynamic_cast<TNumEdit_plus_moins*>(childlist->Items(i)); e != nullptr && e->identifiant == 1005) {
      // The spin button is a window of its own that does not follow the state of its edit, and it
      // may not exist yet, hence both tests.
      if (e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
        ShowWindow(e->un_plus_moins->hwindow, tangentes ? SW_SHOW : SW_HIDE);
      break;
    }
  Enable_disable_appliquer();
}

bool TcotationDialog::Appliquer() {
  if (Calque_des_attributs() == nullptr || hwindow == nullptr) return false;
  TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs());
  // Done while the elements still have their old style: the area they cover now gets repainted
  // even if the new style covers less.
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  // The record is updated before the selection is counted, so a result of false still leaves the
  // values of the controls in `ppr.Rec_Cotation`.
  TransferData(TDirT_GetData);
  Tranfert_buffer_cotation_vers_rec_cota_forme();
  const std::int32_t n = Appliquer_aux_elements_selectionnes([](TForme& f) { f.get_cotation(); }, "");
  if (n == 0) return false;
  if (w != nullptr) w->rechercher_si_des_elements_de_distance_vont_etre_mis_en_relation();
  Apres_une_modification_des_attributs();
  return true;
}

void TcotationDialog::WMSYSCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of this parameter for itself, so they are masked before
  // comparing: 0xF063 becomes 0xF060, SC_CLOSE.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  if (dialogue_cotation == this) dialogue_cotation = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
}

void TcotationDialog::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  // The base handler may have closed the window, and while the controls are being filled their
  // notifications must not reach the elements.
  if (hwindow == nullptr || chargement_) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  // Has to come before the test for other notifications, which would drop it. The change is passed
  // on for numeric edits alone; WMnum_edit_change reads nothing but the id in WParam, so a message
  // made up here is enough.
  if (notification == EN_CHANGE) {
    // A value typed acts as one moved by the spin button.
    for (int i = 0; i < childlist->Count(); ++i)
      if (auto* e = dynamic_cast<TNumEdit_plus_moins*>(childlist->Items(i)); e != nullptr && e->identifiant == id) {
        TMessage m{};
        m.WParam = WPARAM(id);
        WMnum_edit_change(m);
        break;
      }
    return;
  }
  // A button click has notification 0 (BN_CLICKED), as do the commands the dialog sends itself;
  // what remains here is focus changes and the like.
  if (notification != 0) return;
  if (id == 1) {
    if (dialogue_cotation == this) dialogue_cotation = nullptr;
    Ecrire_l_etat_ouvert("Attributs", kCle, "0");
  }
  // Choices that need preparation do it first and then send 1000, which comes back into this
  // method and applies. SendMessage waits, so the elements are up to date before the layout is
  // redone below.
  switch (id) {
    case 1:
    case 900:
    case 1000:
    case 1006:
    case 1007:
    case 1011:
    case 1012:
    case 1111:
    case 1112: Appliquer(); break;
    // Goes through 2002, so switching this box on or off also puts the value's position back to 0.
    case 307:
      SendMessageA(hwindow, WM_COMMAND, 2002, 0);
      SendMessageA(hwindow, WM_COMMAND, 1000, 0);
      break;
    case 2002:  // "Justifier": the value back to its place
      if (Pnum_Cote_position != nullptr) Pnum_Cote_position->Set_num_value(0, false, false);
      SendMessageA(hwindow, WM_COMMAND, 1000, 0);
      break;
    case 2000:
      if (dialog_cota_fonte(hwindow)) {
        Repeindre_le_controle(couleurs[1]);
        // The edit must receive the size just chosen, since `Appliquer` reads the controls back
        // into the record and would otherwise bring in the old one.
        Pnumeric_hauteur_de_la_typographie->Set_num_value(ppr.Rec_Cotation.rec_echelle.logfont.lfHeight, false, false);
        SendMessageA(hwindow, WM_COMMAND, 1000, 0);
      }
      break;
    case 2001: {
      Tdial_echelle e(this);
      e.Execdialog(hwindow);
      // Applied whatever way the scale dialog was left, whereas the tolerance below is applied on
      // IDOK alone.
      SendMessageA(hwindow, WM_COMMAND, 1000, 0);
      break;
    }
    case 2003: {
      TToleranceDialog t(this);
      if (t.Execdialog(hwindow) == IDOK) SendMessageA(hwindow, WM_COMMAND, 1000, 0);
      break;
    }
    default:
      // The symbol radios and the boxes that need nothing but applying; 307 is left out of the
      // ranges because it has its own case.
      if ((id >= 101 && id <= 114) || (id >= 201 && id <= 213) || (id >= 301 && id <= 306) ||
          (id >= 308 && id <= 310) || id == 1001)
        SendMessageA(hwindow, WM_COMMAND, 1000, 0);
      break;
  }
  // Counts the uses of the box in the profile, from 0 when there is no entry. Checking and
  // unchecking both send 900, so both add one.
  if (id == 900)
    RegWritePrivateProfileInt("Contr\u00f4le", "Tangente", RegGetPrivateProfileInt("Contr\u00f4le", "Tangente", 0) + 1);
  // Tested again because the commands sent above may have closed the window.
  if (hwindow != nullptr) mise_en_page();
}

void TcotationDialog::WMnum_edit_change(TMessage& msg) {
  if (chargement_ || hwindow == nullptr) return;
  const std::int32_t id = std::int32_t(msg.WParam);
  // The text size and the reference are put into their fields by hand; for the other edits the
  // transfer in `Appliquer` is enough.
  if (id == 1002) ppr.Rec_Cotation.rec_echelle.logfont.lfHeight = Valeur_bornee(Pnumeric_hauteur_de_la_typographie);
  if (id == 3001) ppr.Rec_Cotation.cotation_numeric_reference = Valeur_bornee(Pnumeric_reference);
  SendMessageA(hwindow, WM_COMMAND, 1000, 0);
}

void TcotationDialog::WMSet_Painture_Control(TMessage& msg) {
  const HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  std::uint32_t* cible[4] = {&couleurs_de_cotation.cotation, &couleurs_de_cotation.texte, &couleurs_de_cotation.fond,
                             &couleurs_de_cotation.tangente};
  // The sender is recognised by its window handle. The colour is stored before the repaint and
  // before 1000, as both read it from the shared colours; an unknown handle changes nothing.
  for (int i = 0; i < 4; ++i)
    if (couleurs[i] != nullptr && bouton == couleurs[i]->hwindow) {
      *cible[i] = std::uint32_t(msg.LParam);
      Repeindre_le_controle(couleurs[i]);
      SendMessageA(hwindow, WM_COMMAND, 1000, 0);
      return;
    }
}

// ---- the scale ---------------------------------------------------------------------------

Tdial_echelle::Tdial_echelle(TWinbase* owner) : TaideDialog(owner, "DIALOG_Echelle", 519) {
  TransferBuffer = &ppr.Rec_Cotation.rec_echelle;
  // 102 is created last although its id is lower: the transfer follows the order of creation, so
  // these lines must not be sorted by id.
  new TNumEdit_plus_moins(this, 100, 6, 1, 9999999, 6413);
  new TNumEdit_plus_moins(this, 101, 6, 1, 9999999, 6414);
  new TNumEdit_plus_moins(this, 103, 1, 1, 9, 6416);
  new TNumEdit_plus_moins(this, 104, 1, 0, 9, 6417);
  new TNumEdit_plus_moins(this, 105, 1, 0, 9, 6418);
  new Tedit_de_saisie(this, 102, 11, 6415);
}

void Tdial_echelle::Setupwindow() {
  TaideDialog::Setupwindow();
  montrer_le_format();
}

void Tdial_echelle::montrer_le_format() {
  if (hwindow == nullptr) return;
  char unite[16] = {};
  GetDlgItemTextA(hwindow, 102, unite, sizeof unite);
  // An exact comparison with the text that preset 505 writes. A unit typed as "pixel" keeps the
  // number format in sight, and so does an empty one.
  const bool format = std::strcmp(unite, "Pixel") != 0;
  for (std::int32_t id : {103, 104, 105, 802, 220, 221}) Montrer_le_controle(hwindow, id, format);
}

void Tdial_echelle::WMCOMMAND(TMessage& msg) {
  TaideDialog::WMCOMMAND(msg);
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  if (HIWORD(msg.WParam) == 0 && id != 1 && id != 2) {
    // A preset works on a copy, so the record is not touched by it. The copy brings along fields
    // without a control here, such as the font, and reading the controls first keeps a number
    // format just typed when the ratio and unit are replaced.
    trec_echelle e = ppr.Rec_Cotation.rec_echelle;
    void* garde = TransferBuffer;
    TransferBuffer = &e;
    TransferData(TDirT_GetData);
    if (Prereglage_d_echelle(id, e)) TransferData(TDirT_SetData);
    // The buffer has to be put back before `e` goes out of scope, or the next transfer would use a
    // dead local.
    TransferBuffer = garde;
  }
  montrer_le_format();
}

// ---- the tolerance -----------------------------------------------------------------------

TToleranceDialog::TToleranceDialog(TWinbase* owner) : ThelpDialog(owner, 1967, kAide) {
  TransferBuffer = &ppr.Rec_Cotation.rec_tolerance;
  for (std::int32_t id : {1000, 1002, 1004, 1005}) new Tcheckbox(this, id, 0);
  new Tedit_de_saisie(this, 1001, 12, 0);
  new Tedit_de_saisie(this, 1003, 12, 0);
}

void TToleranceDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  mise_en_page();
}

void TToleranceDialog::mise_en_page() {
  if (hwindow == nullptr) return;
  // Each box opens its own field: 1000 the text 1001, 1002 the text 1003, and 1004 the box 1005.
  Activer_le_controle(hwindow, 1001, coche_par_id(*this, 1000));
  Activer_le_controle(hwindow, 1003, coche_par_id(*this, 1002));
  Activer_le_controle(hwindow, 1005, coche_par_id(*this, 1004));
}

void TToleranceDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  mise_en_page();
}

// ---- the font ----------------------------------------------------------------------------

bool dialog_cota_fonte(HWND owner) {
  trec_echelle& e = ppr.Rec_Cotation.rec_echelle;
  // A copy, so cancelling leaves the record's font as it was.
  LOGFONTA lf = e.logfont;
  // The record keeps points; the dialog reads a logical height, at the
  // screen's own resolution so that it shows the text's size (a fixed
  // point-to-pixel table would open it at another size and store that).
  HDC dc = GetDC(nullptr);
  // A negative height asks Windows for the character height without the internal leading. 12
  // points at 96 dots per inch give 12 * 96 / 72 = 16, passed as -16.
  lf.lfHeight = -std::int32_t(pas_round(double(e.logfont.lfHeight) * GetDeviceCaps(dc, LOGPIXELSY) / 72.0));
  ReleaseDC(nullptr, dc);
  CHOOSEFONTA cf{};
  cf.hwndOwner = owner;
  cf.lpLogFont = &lf;
  // CF_INITTOLOGFONTSTRUCT makes the dialog open on `lf`, and CF_EFFECTS makes it show and return
  // the colour in rgbColors.
  cf.Flags = CF_SCREENFONTS | CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  cf.rgbColors = couleurs_de_cotation.texte;
  if (!ChooseFontA(&cf)) return false;
  e.logfont = lf;
  // Must follow the copy of `lf`, which brings a height in pixels. iPointSize is in tenths of a
  // point, so 120 is stored as 12.
  e.logfont.lfHeight = std::int32_t(pas_round(cf.iPointSize / 10.0));
  couleurs_de_cotation.texte = cf.rgbColors;
  return true;
}

void Inscrire_le_dialogue_cotation() {
  TDialogue_d_attribut d;
  d.commande = 505;
  d.id_aide = kAide;
  d.rang = 40;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window&) {
    if (dialogue_cotation != nullptr) {
      TcotationDialog* ouvert = dialogue_cotation;
      Basculer_un_dialogue_d_attribut(ouvert, false, nullptr);
      dialogue_cotation = nullptr;
      return;
    }
    // The record takes the selected element's style before the dialog is built, so that the first
    // transfer already shows it.
    if (TForme* f = Derniere_selection_des_attributs()) f->set_cotation();
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      objet = std::make_unique<TcotationDialog>(owner);
      dialogue_cotation = objet.get();
      return objet.get();
    });
    // A dialog whose window could not be created counts as closed; otherwise `ouvert` would report
    // it open and the next toggle would try to close it.
    if (dialogue_cotation != nullptr && dialogue_cotation->hwindow == nullptr) dialogue_cotation = nullptr;
  };
  d.recharger = [] {
    if (dialogue_cotation != nullptr) dialogue_cotation->Actualisation();
  };
  d.ouvert = [] { return dialogue_cotation != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
