// The drawing window's paint switch (command 797) and the new picture it
// makes when nothing is selected: the size dialog of bitmap/
// taille_nouvelle_image.h, then a new bitmap element centred in the view.
#include <algorithm>  // max
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"            // Tforme_TBitMap
#include "bitmap/taille_nouvelle_image.h"
#include "bitmap/winbitmap.h"               // Ouvrir_l_editeur_de_trames   // TDialogue_create_sized_image, Creer_la_nouvelle_image
#include "foundation/table_des_chaines.h"   // Texte_de_la_chaine
#include "foundation/trec_pref.h"           // Int_Check_palette_flottante
#include "foundation/u_date.h"              // FGet_Date_heure
#include "foundation/uregedit.h"            // "Zizire N°15"
#include "foundation/wutil.h"               // GetTickCount
#include "framework/help_pages.h"           // setcursor_wait
#include "framework/message_box.h"          // MessageBox
#include "framework/wbase.h"                // WMP_PRESSBUTTON
#include "framework/wmain_services.h"       // barre_d_outils_principale, wmain_resize, Invalidate_les_panneaux
#include "model/calque.h"                   // TCalque
#include "model/col_plan.h"                 // tcol_plan
#include "model/disque_window_base_services.h"  // window_bitmap_hwnd
#include "model/view_mapping.h"             // map_mode
#include "platform/gdi/gdi.h"               // DPtoLP
#include "platform/vcl/exceptions.h"        // EOutOfResources
#include "platform/vcl/graphics.h"          // TBitmap
#include "platform/win/dialogs.h"           // MB_ flags
#include "platform/win/menus.h"             // CheckMenuItem
#include "platform/win/win.h"               // SetWindowPos, ShowWindow
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/outil_window_bitmap.h"       // TOutilWindowBitmap
#include "view/outils.h"                    // Ttool_drawing::Fenetre_de_la_palette
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

// Switches the drawing window in and out of bitmap painting and makes a new picture when painting
// starts with nothing selected. Button_bitmap_function holds the mode; the menu mark, the tool
// strip at the left edge and the palette are set from it after each change. Starting may open the
// size dialog, whose settings are kept between sessions, and a refusal there takes the whole
// switch back. While the mode is on, size and move messages keep the strip in its place.
constexpr std::int32_t kBoutonRecadrage = 776;
constexpr std::uint16_t kAidePeinture = 1128;
constexpr std::uint16_t kPasAssezDeMemoire = 8202;
constexpr std::int32_t kInsererUneImage = 1489;
constexpr const char* kSection = "Zizire N°15";

// The tool bar's button `id` released (WM_USER+3 with no press).
void relacher_le_bouton(std::int32_t id) {
  // Sent, not posted, so the button is already up when the caller goes on.
  if (barre_d_outils_principale != nullptr)
    SendMessageA(barre_d_outils_principale, WMP_PRESSBUTTON, WPARAM(id), 0);
}

// The palette gives way to the strip while painting and comes back afterwards. With the preference
// tested here set, or before the tools exist, it is left as it is.
void montrer_la_palette(TDisque_window& w, bool montrer) {
  if (trec_pref.Int_Check_palette_flottante != 0 || !w.window_outils) return;
  if (HWND p = w.window_outils->Fenetre_de_la_palette()) ShowWindow(p, montrer ? SW_SHOW : SW_HIDE);
}

// Reads the mode flag, so it has to be called after each change of the flag, including when the
// switch is taken back.
void cocher_797(TDisque_window& w) {
  if (w.un_menu != nullptr)
    CheckMenuItem(w.un_menu, kCmdPeinture, MF_BYCOMMAND | (w.Button_bitmap_function ? MF_CHECKED : MF_UNCHECKED));
}

// The remembered settings into the dialog's record, and back after OK.
void lire_les_reglages(TRecord_Tranfert_taille_de_l_image& r) {
  // A first use proposes 200 by 200. The colours and the border width fall back on what the record
  // already holds.
  r.rec_Longeur = RegGetPrivateProfileInt(kSection, "taille nouvelle image en x", 200);
  r.rec_Largeur = RegGetPrivateProfileInt(kSection, "taille nouvelle image en y", 200);
  r.color_fond_bitmap = RegGetPrivateProfileInt(kSection, "Couleur du fond de l'image", r.color_fond_bitmap);
  r.color_bordure_bitmap = RegGetPrivateProfileInt(kSection, "Couleur du filet de l'image", r.color_bordure_bitmap);
  r.edit_taille_de_la_bordure =
      RegGetPrivateProfileInt(kSection, "Epaisseur du filet de l'image", r.edit_taille_de_la_bordure);
  // Stored flags are 0 or 1 but the record uses 0 or -1: a stored 1 is read as -1, and another
  // value counts as off.
  r.bool_afficher_la_bordure = RegGetPrivateProfileInt(kSection, "Afficher la bordure", 0) == 1 ? -1 : 0;
  r.bool_en_forme_d_alveole = RegGetPrivateProfileInt(kSection, "Afficher une alvéole", 0) == 1 ? -1 : 0;
  r.bool_en_forme_goute_inverser = RegGetPrivateProfileInt(kSection, "Afficher une goutte", 0) == 1 ? -1 : 0;
}

void ecrire_les_reglages(const TRecord_Tranfert_taille_de_l_image& r) {
  RegWritePrivateProfileInt(kSection, "taille nouvelle image en x", r.rec_Longeur);
  RegWritePrivateProfileInt(kSection, "taille nouvelle image en y", r.rec_Largeur);
  RegWritePrivateProfileInt(kSection, "Couleur du fond de l'image", r.color_fond_bitmap);
  RegWritePrivateProfileInt(kSection, "Couleur du filet de l'image", r.color_bordure_bitmap);
  RegWritePrivateProfileInt(kSection, "Epaisseur du filet de l'image", r.edit_taille_de_la_bordure);
  // The way back accepts any non-zero flag: -1 is stored as 1, which the reader above expects.
  RegWritePrivateProfileInt(kSection, "Afficher la bordure", r.bool_afficher_la_bordure != 0 ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "Afficher une alvéole", r.bool_en_forme_d_alveole != 0 ? 1 : 0);
  RegWritePrivateProfileInt(kSection, "Afficher une goutte", r.bool_en_forme_goute_inverser != 0 ? 1 : 0);
}


}  // namespace

// Creates the strip on first use, hidden behind no window of its own until it is placed. The new
// object is not assigned here: the function returns the global window_bitmap, so the constructor
// must set it, or the next call would create another. The result is null while this window has no
// handle.
TOutilWindowBitmap* TDisque_window::Fenetre_de_peinture() {
  if (window_bitmap == nullptr && hwindow != nullptr) {
    new TOutilWindowBitmap(this, "DesignBitmap", 0, 0, 0, 0, true);
    // The two hooks let other code ask whether the strip is visible and repeat a fill without
    // knowing its class. They capture nothing and test the global at each call, so they may be
    // called when there is no strip.
    outil_bitmap_en_peinture = []() { return window_bitmap != nullptr && window_bitmap->Is_Visible() != 0; };
    refaire_le_remplissage = []() {
      if (window_bitmap != nullptr) window_bitmap->Redo_flood_fill_les_oies();
    };
  }
  return window_bitmap;
}

namespace {

// The strip along the drawing window's left edge, as high as its client area.
void montrer_la_bande(TDisque_window& w, bool montrer) {
  // Goes through the creating function, so even a request to hide may create the strip.
  TOutilWindowBitmap* b = w.Fenetre_de_peinture();
  if (b == nullptr || b->hwindow == nullptr) return;
  if (!montrer) {
    b->show(SW_HIDE);
    return;
  }
  RECT client{0, 0, 0, 0};
  GetClientRect(w.hwindow, &client);
  POINT coin{0, 0};
  ClientToScreen(w.hwindow, &coin);
  // The position is in screen coordinates, hence the conversion of the client corner above. The
  // strip is 60 wide and at least 300 high: a client height of 200 gives 300, one of 800 gives
  // 800.
  MoveWindow(b->hwindow, coin.x, coin.y, 60, std::max<std::int32_t>(300, client.bottom), TRUE);
  b->show(SW_SHOW);
}

// The strip, when it is shown, put back along the left edge.
void suivre_la_bande(TDisque_window& w) {
  // Looks at the global directly instead of calling Fenetre_de_peinture, so a size or move message
  // does not create the strip. The visibility test keeps a hidden strip from being shown by
  // montrer_la_bande.
  if (!w.Button_bitmap_function || window_bitmap == nullptr || window_bitmap->hwindow == nullptr) return;
  if (!IsWindowVisible(window_bitmap->hwindow)) return;
  montrer_la_bande(w, true);
}

}  // namespace

// The base class handles the new size first, then the strip takes its height from the resulting
// client area.
void TDisque_window::wmsize(TMessage& msg) {
  TDisque_window_base::wmsize(msg);
  suivre_la_bande(*this);
  // The compact palette lays its option windows out again for the new size.
  if (window_outils != nullptr && window_outils->Est_la_petite_palette())
    if (HWND palette = window_outils->Fenetre_de_la_palette()) PostMessageA(palette, WM_SIZE, 0, 0);
}

// The strip is placed in screen coordinates, so it has to be moved along with the window even when
// the size is unchanged.
void TDisque_window::wmmove(TMessage& msg) {
  TDisque_window_base::wmmove(msg);
  suivre_la_bande(*this);
}

void TDisque_window::Push_editer_un_bitmap() {
  // When the help call takes the command, the mode does not change.
  if (is_aide_context(kAidePeinture)) return;
  if (window_bitmap_hwnd != nullptr)
    SetWindowPos(window_bitmap_hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Flipped before anything else, because the steps below read the flag to choose their direction.
  Button_bitmap_function = !Button_bitmap_function;
  cocher_797(*this);
  montrer_la_bande(*this, Button_bitmap_function);
  try {
    // Cropping and painting exclude each other. The repaint is needed because the crop rectangle
    // is painted only while its flag is set, so the old one would stay on screen.
    if (Button_bitmap_function && Button_recadrage_is_selected != 0) {
      relacher_le_bouton(kBoutonRecadrage);
      Button_recadrage_is_selected = 0;
      Invalidate();
    }
    montrer_la_palette(*this, !Button_bitmap_function);
    if (Button_bitmap_function) {
      // Posted, so that command runs after this one has finished.
      if (bascule_visibility_armoire != 0 && hwindow != nullptr) PostMessageA(hwindow, WM_COMMAND, kCmdArmoire, 0);
      TCalque* c = calque_actif();
      // With a selection, painting starts on what is there. Otherwise a new picture is needed, and
      // a cancelled dialog or a failed creation undoes each step: flag first, then menu mark,
      // strip, tool bar button and palette.
      if (c != nullptr && c->count_sel() == 0 && !Creer_une_nouvelle_image()) {
        Button_bitmap_function = false;
        cocher_797(*this);
        montrer_la_bande(*this, false);
        relacher_le_bouton(kCmdPeinture);
        montrer_la_palette(*this, true);
      }
    } else {
      TCalque* c = calque_actif();
      // On leaving, a bitmap that is the layer's single element and is selected is told that its
      // image changed, and the tool bar is told to refresh. Without a selection the cast gives
      // null and nothing happens.
      if (c != nullptr && c->count() == 1) {
        auto* b = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
        if (b != nullptr && b == c->forme(0)) {
          b->Image_changee();
          if (barre_d_outils_principale != nullptr) PostMessageA(barre_d_outils_principale, WMP_SELECTION_CHANGER, 0, 0);
        }
      }
      relacher_le_bouton(kCmdPeinture);
    }
  } catch (const std::exception&) {
    // The switch stands as set and the refresh goes on; the failure is said.
    Signaler_l_echec("Fonction de peinture");
  }
  // Reached after success, refusal and a caught exception alike, so the layout matches whichever
  // mode is left.
  wmain_resize();
  Invalidate_les_panneaux();
}

// Returns true once the picture is in the layer and selected; on false nothing was inserted and
// the caller leaves painting mode.
bool TDisque_window::Creer_une_nouvelle_image() {
  // A reference to the global record, through which the settings and the dialog's answers pass.
  TRecord_Tranfert_taille_de_l_image& r = Tranfert_taille_de_l_image;
  lire_les_reglages(r);
  {
    TDialogue_create_sized_image dialogue(this);
    // Cancelling returns before the settings are written, so the stored ones stay. The inner block
    // destroys the dialog before the picture is made.
    if (dialogue.Execdialog(hwindow) != IDOK) return false;
  }
  ecrire_les_reglages(r);
  // Taken after the dialog has closed, so the time reported with the undo step leaves out the
  // user's thinking.
  const std::int32_t debut = wutil::GetTickCount();
  std::int32_t w = 0, h = 0;
  Taille_de_la_nouvelle_image(r, w, h);
  std::unique_ptr<TBitmap> image;
  const HCURSOR avant = setcursor_wait();
  try {
    image = Creer_la_nouvelle_image(r, w, h);
  } catch (const std::exception&) {
    // The cursor is put back before the message box, so the user does not answer it under the wait
    // cursor.
    SetCursor(avant);
    MessageBox(hwindow, kPasAssezDeMemoire, MB_OK | MB_ICONSTOP);
    return false;
  }
  SetCursor(avant);
  const TRect cadre = Cadre_de_la_nouvelle_image(r, w, h);
  // release() hands the bitmap to the new element, so the unique_ptr no longer frees it.
  auto* f = new Tforme_TBitMap(cadre.left, cadre.top, cadre.right, cadre.bottom, image.release(), 0, "", 12, "Arial",
                               0xFF0000, "");
  f->set_name("Pixelisée");
  f->Enregister_un_fichier_temporaire();
  f->Enregistrer_le_traitement("Créer une image : " + std::to_string(w) + "x" + std::to_string(h) + " Pixels");
  f->propriete_exif->Add("Date : " + FGet_Date_heure());
  // Centred in the visible part of the window.
  if (hwindow != nullptr) {
    RECT client{0, 0, 0, 0};
    GetClientRect(hwindow, &client);
    HDC dc = GetDC(hwindow);
    // The mapping mode must be set before DPtoLP, which converts the client corners from pixels
    // into drawing units with the view's origin and zoom.
    map_mode(dc, type_mode::client, wmsg.origine, wmsg.zoom_coef);
    POINT coins[2] = {{client.left, client.top}, {client.right, client.bottom}};
    DPtoLP(dc, coins, 2);
    ReleaseDC(hwindow, dc);
    // The sums are made in 64 bits because two large 32-bit coordinates could overflow. For a view
    // from 0 to 10000 and a picture from 0 to 3000, the middles are 5000 and 1500, so the picture
    // moves by 3500.
    const std::int64_t vx = (std::int64_t(coins[0].x) + coins[1].x) / 2, vy = (std::int64_t(coins[0].y) + coins[1].y) / 2;
    const std::int64_t fx = (std::int64_t(f->rect.left) + f->rect.right) / 2, fy = (std::int64_t(f->rect.top) + f->rect.bottom) / 2;
    f->deplace(std::int32_t(vx - fx), std::int32_t(vy - fy));
  }
  TCalque* c = calque_actif();
  if (c == nullptr) {
    // Until it is inserted the element belongs to this method, so it is deleted when there is no
    // layer to take it.
    delete f;
    return false;
  }
  c->metalist::insert(f);
  c->vide_selection();
  // The insertion put the element at the end, so count() - 1 is its index; emptying the selection
  // first leaves it as the only one selected.
  c->sel_ins_ab(c->count() - 1, c->count() - 1);
  c->sel_calcul();
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  // The undo step carries the size and the elapsed milliseconds; a 200 by 100 picture adds
  // "200x100Px" to the text.
  if (wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine_et_a_time(
        Texte_de_la_chaine(kInsererUneImage) + " " + std::to_string(w) + "x" + std::to_string(h) + "Px",
        std::int64_t(wutil::GetTickCount()) - debut, TK_Afficher_le_temps);
  wmain_resize();
  wmain_resize();
  return true;
}

// ---- the commands ------------------------------------------------------------------------

namespace {

// The lambdas capture nothing, so they convert to the plain function pointers the table holds;
// both ignore the command number because each row covers a single one.
const Tcommande_du_second_etage kPeinture[] = {
    {kCmdPeinture, kCmdPeinture, [](TDisque_window& w, std::int32_t) { w.Push_editer_un_bitmap(); }},
    // "Editer les trames..." of the speckle menu: the pattern editor.
    {kCmdEditerLesTrames, kCmdEditerLesTrames, [](TDisque_window& w, std::int32_t) { Ouvrir_l_editeur_de_trames(&w); }},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_de_la_peinture() { return kPeinture; }
