// The actions of the extra mouse buttons and the function keys, and the
// dialog that assigns them.

#include "view/actions_xy.h"

#include "foundation/uregedit.h"  // RegGetPrivateProfileString, RegWritePrivateProfileString
#include "framework/message_box.h"  // LoadString
#include "pictures/drawsym.h"       // rozo_help_twip
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// The code turns a key into a command through a name: the settings and the memory keep the text of
// an action, and its number is looked up here when the key is pressed. The settings are read once,
// on the first key or the first opening of the dialog, into an array indexed by key number. The
// dialog assigns through one function that writes memory and settings together, so the two stay in
// step. Changing a text in this table makes a stored assignment of the old text resolve to 0, the
// value for no action.
const std::array<TAction_xy, 40> kActions_xy = {{
    {"Nouveau", 100},
    {"Ouvrir", 101},
    {"Enregistrer", 121},
    {"Imprimer", 120},
    {"Quitter", 131},
    {"Annuler", 133},
    {"Revenir", 134},
    {"Grouper", 1200},
    {"Séparer", 1202},
    {"Copier le style", 234},
    {"Coller le style", 235},
    {"Préférence", 280},
    {"Afficher la sélection", 205},
    {"Attribut de style", 9436},
    {"Attribut de texte", 501},
    {"Attribut de dessin", 502},
    {"Définir la palette", 503},
    {"Attribut de dégrader", 504},
    {"Cotation", 505},
    {"Hachure", 506},
    {"Relief", 507},
    {"Ombre", 508},
    {"Mirroir", 515},
    {"Lumiere", 509},
    {"Gradian", 510},
    {"Contour", 511},
    {"Rayon", 517},
    {"Lignes", 883},
    {"Projection", 518},
    {"Attribut de texture", 512},
    {"Dialogue Calque", 513},
    {"Fenêtre Objet", 514},
    {"Flèches de directions", 9481},
    {"Console", 201},
    {"Position de la palette", 9020},
    {"Pleine écran", 9165},
    {"Zoom sur la page", 9478},
    {"Zoom sur la sélection", 9603},
    {"Aide contextuelle", 996},
    {"À propos", 999},
}};

// The entries stay empty until the settings are read, so a reader calls
// Lire_les_actions_xy_une_fois first.
std::array<std::string, kNombreDeTouches_xy> actions_attribuees;

namespace {
constexpr const char* kSection = "Zizire 15";
// The position is the key number, shared with kEdits and kBoutons: 2 is F3, 8 is F9 and 9 is F11,
// F10 having no entry. Reordering one array without the others would mix up the keys.
constexpr const char* kCles[kNombreDeTouches_xy] = {
    "xbutton",        "ybutton",        "function_key_3", "function_key_4", "function_key_5",
    "function_key_6", "function_key_7", "function_key_8", "function_key_9", "function_key_11"};
constexpr int kFermerCeDialogue = 100;
constexpr int kRemiseAZero = 1020;
constexpr int kAideXY = 434;
}  // namespace

// The comparison is exact, accents and case included: "Copier le style" gives 234, "copier le
// style" gives 0.
std::int32_t Commande_de_l_action(const std::string& nom) {
  if (nom.empty()) return 0;
  for (const TAction_xy& a : kActions_xy)
    if (nom == a.nom) return a.commande;
  return 0;
}

// A number out of range gives an empty text, not a null pointer.
const char* Cle_de_la_touche(std::int32_t touche) {
  return touche >= 0 && touche < kNombreDeTouches_xy ? kCles[touche] : "";
}

void Lire_les_actions_xy() {
  for (std::int32_t t = 0; t < kNombreDeTouches_xy; ++t) {
    // Room for 100 bytes and the final zero, more than the longest text of the table needs.
    char texte[101] = {};
    try {
      RegGetPrivateProfileString(kSection, kCles[t], "", texte, sizeof texte);
    } catch (const ERegistryException&) {
      texte[0] = 0;  // a value that is not a text: no assignment
    }
    actions_attribuees[std::size_t(t)] = texte;
  }
}

// The name is not checked against the table; an empty one removes the assignment. A key number out
// of range changes nothing.
void Attribuer_l_action(std::int32_t touche, const std::string& nom) {
  if (touche < 0 || touche >= kNombreDeTouches_xy) return;
  actions_attribuees[std::size_t(touche)] = nom;
  RegWritePrivateProfileString(kSection, kCles[touche], nom.c_str());
}

std::int32_t Commande_de_la_touche_de_fonction(std::uint32_t vk) {
  std::int32_t touche = -1;
  // F3 to F9 have consecutive codes, so F3 gives 2 and F9 gives 2 + 6 = 8. F11 takes the last
  // place, and F10 keeps -1 and returns 0.
  if (vk >= std::uint32_t(VK_F3) && vk <= std::uint32_t(VK_F9))
    touche = 2 + std::int32_t(vk - std::uint32_t(VK_F3));
  else if (vk == std::uint32_t(VK_F11))
    touche = kNombreDeTouches_xy - 1;
  if (touche < 0) return 0;
  Lire_les_actions_xy_une_fois();
  return Commande_de_l_action(actions_attribuees[std::size_t(touche)]);
}

// ---- the dialog ---------------------------------------------------------------------------

namespace {
std::string nom_de_la_ressource() {
  char nom[64] = {};
  LoadString(1959, nom, sizeof nom);
  return nom[0] != 0 ? nom : "DIALOG_XY";
}
}  // namespace

TAction_Dialog_x_y::TAction_Dialog_x_y(TWinbase* owner)
    : Taidedlgwindow_mini(owner, nom_de_la_ressource().c_str(), kAideXY) {}

void TAction_Dialog_x_y::Setupwindow() {
  Taidedlgwindow_mini::Setupwindow();
  Lire_les_actions_xy_une_fois();
  Listbox_action = GetDlgItem(hwindow, 1000);
  edit_xx = GetDlgItem(hwindow, kEdits[0]);
  edit_yy = GetDlgItem(hwindow, kEdits[1]);
  // The first two edits belong to X1 and X2, hence the shift: edit_tab[0] is control 1009 for F3,
  // edit_tab[7] is 1021 for F11.
  for (std::size_t i = 0; i < edit_tab.size(); ++i) edit_tab[i] = GetDlgItem(hwindow, kEdits[i + 2]);
  for (const TAction_xy& a : kActions_xy) SendMessageA(Listbox_action, LB_ADDSTRING, 0, LPARAM(a.nom));
  afficher_les_attributions();
  // Nothing is selected in the list yet, so the function-key buttons start disabled; WMCOMMAND
  // enables them.
  for (std::int32_t t = 2; t < kNombreDeTouches_xy; ++t) EnableWindow(GetDlgItem(hwindow, kBoutons[t]), FALSE);
}

void TAction_Dialog_x_y::afficher_les_attributions() {
  for (std::int32_t t = 0; t < kNombreDeTouches_xy; ++t)
    SetDlgItemTextA(hwindow, kEdits[t], actions_attribuees[std::size_t(t)].c_str());
}

// The text is read back rather than used as an index into kActions_xy, so the result holds even if
// the list box sorts its lines. No selection gives an empty name.
std::string TAction_Dialog_x_y::action_choisie() const {
  const LRESULT i = SendMessageA(Listbox_action, LB_GETCURSEL, 0, 0);
  if (i < 0) return {};
  char texte[128] = {};
  SendMessageA(Listbox_action, LB_GETTEXT, WPARAM(i), LPARAM(texte));
  return texte;
}

void TAction_Dialog_x_y::WMCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMCOMMAND(msg);
  const std::int32_t id = msg.WParamLo();
  if (id == kFermerCeDialogue) {
    // Posted, not sent: the dialog handles the cancel after this method has finished using its
    // controls.
    PostMessageA(hwindow, WM_COMMAND, IDCANCEL, 0);
  } else if (id == kRemiseAZero) {
    for (std::int32_t t = 0; t < kNombreDeTouches_xy; ++t) Attribuer_l_action(t, "");
    afficher_les_attributions();
  } else {
    for (std::int32_t t = 0; t < kNombreDeTouches_xy; ++t)
      if (id == kBoutons[t]) {
        // The X1 and X2 buttons are not disabled here, so pressing one with nothing selected
        // clears its key.
        const std::string a = action_choisie();
        Attribuer_l_action(t, a);
        SetDlgItemTextA(hwindow, kEdits[t], a.c_str());
      }
  }
  // The function-key buttons need an action to give.
  const bool choisie = SendMessageA(Listbox_action, LB_GETCURSEL, 0, 0) >= 0;
  for (std::int32_t t = 2; t < kNombreDeTouches_xy; ++t)
    EnableWindow(GetDlgItem(hwindow, kBoutons[t]), choisie ? TRUE : FALSE);
}

void TAction_Dialog_x_y::_Paint(HDC dc) {
  RECT r{};
  GetClientRect(hwindow, &r);
  rozo_help_twip(dc, r.right - 24, 8, false);
  // Kept in client pixels for the mouse handlers and renewed at each paint: a client width of 300
  // gives 276 to 292 across. Before the first paint it is empty and no click hits it.
  rect_touche_aide = TRect{r.right - 24, 8, r.right - 8, 24};
}

void TAction_Dialog_x_y::Placer_la_bulle_d_aide(HDC) { rect_help = TRect{0, 0, 0, 0}; }

void TAction_Dialog_x_y::WMLBUTTONDOWN(TMessage& msg) {
  // The 16-bit halves are read as signed, since client coordinates can be negative.
  const POINT p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  if (p.x >= rect_touche_aide.left && p.x < rect_touche_aide.right && p.y >= rect_touche_aide.top &&
      p.y < rect_touche_aide.bottom) {
    Aide_dialog();
    return;
  }
  Taidedlgwindow_mini::WMLBUTTONDOWN(msg);
}

void TAction_Dialog_x_y::WMRButtonDown(TMessage& msg) {
  const POINT p{std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam))};
  if (p.x >= rect_touche_aide.left && p.x < rect_touche_aide.right && p.y >= rect_touche_aide.top &&
      p.y < rect_touche_aide.bottom) {
    Aide_dialog();
    return;
  }
  HMENU m = CreatePopupMenu();
  wutil::Appendmenu(m, MF_STRING, kFermerCeDialogue, "Fermer ce dialogue");
  POINT ecran{};
  GetCursorPos(&ecran);
  // The menu wants screen coordinates, hence GetCursorPos. The choice comes back to this window as
  // a WM_COMMAND, handled in WMCOMMAND.
  TrackPopupMenu(m, TPM_LEFTBUTTON, ecran.x, ecran.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void Lire_les_actions_xy_une_fois() {
  static bool lues = false;
  if (lues) return;
  // Set before the reading, so a failure there is not tried again by later calls.
  lues = true;
  Lire_les_actions_xy();
}
