// The history panel below the undo list: the snapshots' memory, the sum of
// the durations (a click gives the HTML report), the drawing's size, the
// recording switch, "Libérer" and the options menu.

#include <algorithm>
#include <cstdio>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trec_pref.h"          // bool_Enregistrer_la_liste_d_annulation
#include "foundation/unity.h"              // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"        // interface_sombre
#include "foundation/wutil.h"              // Add_Dot_delimitor_each_tree_car
#include "foundation/wutil_draw.h"         // rozo_checkbox, text_out_find_next
#include "foundation/wutil_fonts.h"        // Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"     // dessin_bleu, dessin_cyan, Rozo_rectangle_soft
#include "foundation/wutil_menu.h"         // wutil::Appendmenu
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/message_box.h"
#include "framework/show_a_loupe.h"        // Win_Show_a_loupe
#include "framework/status_line.h"
#include "framework/wmain_services.h"      // MainWindow_selection_changer
#include "io/u_placer_dans_le_presse_papier.h"  // Dans_le_presse_papier
#include "model/actions_comptees.h"        // apres_une_copie_pour_les_panneaux
#include "model/col_plan.h"                // grouper_par_trois
#include "model/panel_annuler_state.h"     // twpanel_annuler_state_enregistrer
#include "model/view_mapping.h"            // Quel_est_cette_distance
#include "panels/panneaux_module.h"        // historique_actif
#include "panels/wpanel_annuler.h"
#include "panels/wpanel_perimetre.h"       // wpanel_perimetre
#include "pictures/drawsym.h"              // rozo_radio_on...
#include "panels/panneaux_textes.h"        // Taille_du_texte, Ecrire_le_texte
#include "platform/gdi/gdi.h"
#include "platform/win/dialogs.h"      // MB_YESNO, IDYES
#include "platform/vcl/tree_nodes.h"       // the history's tree
#include "platform/win/menus.h"
#include "platform/win/resources.h"        // LoadBitmapA
#include "platform/win/win.h"
#include "model/arbre_memoire.h"            // Tarbre_memoire::Copier_dans
#include "view/console_fwd.h"              // console_TreeView1
#include "view/services_de_la_fenetre.h"
#include "view/panneaux_state.h"           // wpanel_annuler_state
#include "view/woutil.h"                   // the dark interface toggle

namespace {

// Draws the totals and switches of the history and acts on clicks in the rectangles the last paint
// stored. Paint recomputes the memory and the durations from the undo list, then notes where it
// put the sum, the button, the switch and the options mark; the mouse handlers test these fields,
// so a left click finds no target before the first paint. Menu choices come back through
// WMCOMMAND, and commands for the drawing window are posted to it. The recording switch lives in
// two flags, the panel's and the model's, which the constructor and Inverser_l_historique keep
// equal.
bool dans(const RECT& r, std::int32_t x, std::int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Posted, so the command runs after the current handler has returned; this matters for 624, which
// hides this very panel. Without a drawing window nothing happens.
void poster(std::int32_t commande) {
  if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
    PostMessageA(Disque_window_services()->Poignee(), WM_COMMAND, WPARAM(commande), 0);
}

}  // namespace

twpanel_annuler_state::twpanel_annuler_state(TWinbase* owner, const char* title) : twpanel(owner) {
  Creer_le_panneau(title);
  wpanel_annuler_state = this;
  // The document records steps while the panel's switch is on.
  twpanel_annuler_state_enregistrer = historique_actif;
  // After each copy of the drawing: the list shows the new step, and the
  // copy's duration is written over this panel, "Ms" in green, while the
  // drawing window shows the undo panel (the next paint covers it).
  apres_une_copie_pour_les_panneaux = [this](std::int64_t ms) {
    if (wpanel_annuler_liste != nullptr) wpanel_annuler_liste->Invalidate();
    TServices_de_la_fenetre* w = Disque_window_services();
    if (w == nullptr || !w->panel_barre_redo_undo || hwindow == nullptr) return;
    // Draws straight on the window, outside a paint, so the dc must be released and the font
    // restored and deleted here.
    HDC dc = GetDC(hwindow);
    if (dc == nullptr) return;
    HFONT calibri = Get_MakeDefaultCalibri(14, false);
    const HGDIOBJ police = SelectObject(dc, calibri);
    // COLORREF keeps blue in the high byte: 0xFF0000 is blue, and the background 0x80FFFF a light
    // yellow.
    SetTextColor(dc, 0xFF0000);
    SetBkColor(dc, 0x80FFFF);
    // The opaque background covers what the panel showed under the text, including the figure of
    // the copy before.
    SetBkMode(dc, OPAQUE);
    const std::string t = grouper_par_trois(ms) + "Ms";
    TextOutA(dc, 180, 20, t.c_str(), std::int32_t(t.size()));
    text_out_find(dc, 180, 20, t, "Ms", 0x00FF00);
    SelectObject(dc, police);
    DeleteObject(calibri);
    ReleaseDC(hwindow, dc);
  };
}

twpanel_annuler_state::~twpanel_annuler_state() {
  // If another panel has taken the place, the pointer and the function after a copy are its own
  // and stay.
  if (wpanel_annuler_state == this) {
    wpanel_annuler_state = nullptr;
    apres_une_copie_pour_les_panneaux = nullptr;
  }
}

std::string twpanel_annuler_state::GetClassName() { return "Zorid_panel_historic"; }

DWORD twpanel_annuler_state::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }

void twpanel_annuler_state::Setupwindow() {
  twpanel::Setupwindow();
  // A newly created window does not hold the mouse yet.
  captured = false;
}

void twpanel_annuler_state::Paint(HDC dc, PAINTSTRUCT&) {
  RECT client{0, 0, 0, 0};
  GetClientRect(hwindow, &client);
  const std::int32_t R = client.right, B = client.bottom;
  const bool sombre = interface_sombre;
  POINT c{0, 0};
  GetCursorPos(&c);
  ScreenToClient(hwindow, &c);
  const bool dessus = dans(client, c.x, c.y);
  // Each part of the paint runs in its own try, so a failure in one still lets the others draw. As
  // the panel repaints at each mouse move, the message is written once in the life of the panel.
  auto garde = [this](const char* etape, const auto& f) {
    try {
      f();
    } catch (...) {
      if (!erreur_signalee_) {
        erreur_signalee_ = true;
        std::fprintf(stderr, "zizire: panneau de l'historique : %s\n", etape);
      }
    }
  };
  garde("fond", [&] {
    const TRect r{0, 0, R, B};
    if (dessus) {
      if (sombre)
        dessin_bleu(dc, r, 1.0, RGB(0, 0, 255));
      else
        dessin_cyan(dc, r, 1.0);
    } else {
      HGDIOBJ a = SelectObject(dc, GetStockObject(NULL_PEN));
      // The margins push the rounded corners and the edge of the shape outside the visible area.
      Rozo_rectangle_soft(dc, TRect{-6, -6, R + 6, B + 6}, RGB(255, 255, 0), RGB(255, 255, 255));
      SelectObject(dc, a);
    }
  });
  const Tannuler_list* liste = Liste_d_annulation_des_panneaux();
  std::int64_t taille = 0;
  // Recomputed at each paint; the click on the sum passes this value to the report, so the report
  // gets the figure last drawn.
  total = 0;
  garde("totaux", [&] {
    if (liste == nullptr) return;
    for (std::int32_t i = 0; i < liste->count(); ++i) {
      Tannuler_object* o = liste->at(i);
      if (o == nullptr) continue;
      // Steps without a duration still count for the memory; a null entry counts for nothing.
      taille += o->Size();
      if (o->ce_nom_de_l_element_annuler.find("ms") != std::string::npos) total += Duree_du_pas(o->ce_nom_de_l_element_annuler);
    }
  });
  SetBkMode(dc, TRANSPARENT);
  bool navy = false;
  if (total != 0) {
    // Unlike `total`, this field keeps the last sum that was not 0.
    somme_des_temps = total;
    garde("somme", [&] {
      const std::string duree = Convertir_ce_numerique_en_string_separer_par_des_points(total, true) + " ms";
      HFONT s = Get_MakeDefaultSymbole(24);
      HGDIOBJ a = SelectObject(dc, s);
      const SIZE m = Taille_du_texte(dc, "S");
      // Measured while the symbol font is selected; the hover colour below and the click handler
      // use this rectangle.
      rect_sigma = RECT{65, 29, 65 + m.cx, 29 + m.cy};
      if (dans(rect_sigma, c.x, c.y))
        SetTextColor(dc, sombre ? RGB(249, 117, 96) : RGB(255, 0, 0));
      else if (sombre)
        SetTextColor(dc, dessus ? RGB(0, 255, 255) : RGB(0, 0, 255));
      else
        SetTextColor(dc, RGB(251, 156, 9));
      Ecrire_le_texte(dc, 1, 29, "S");
      SelectObject(dc, a);
      DeleteObject(s);
      HFONT k = Get_MakeDefaultCalibri(24, false);
      a = SelectObject(dc, k);
      SetTextColor(dc, sombre && dessus ? RGB(255, 255, 255) : RGB(0, 0, 128));
      // Tells the memory part that the dark blue set here is still the text colour. It is set
      // after the colour, so a failure before that point leaves it false and the memory is written
      // in black.
      navy = true;
      Ecrire_le_texte(dc, 14, 29, duree);
      text_out_find_next(dc, 14, 29, duree, "ms", RGB(0, 255, 0));
      SelectObject(dc, a);
      DeleteObject(k);
    });
  }
  garde("mémoire", [&] {
    char chiffres[64] = {}, groupes[96] = {};
    // Whole Kio, rounded down: 2047 bytes give 1, and less than 1024 give 0.
    std::snprintf(chiffres, sizeof chiffres, "%lld", static_cast<long long>(taille / 1024));
    Add_Dot_delimitor_each_tree_car(chiffres, groupes);
    const std::string t = std::string(groupes) + " Kio";
    HFONT f = Avec_quelle_caractere();
    HGDIOBJ a = SelectObject(dc, f);
    if (sombre)
      SetTextColor(dc, dessus ? RGB(255, 255, 255) : RGB(0, 0, 255));
    else if (!navy)
      SetTextColor(dc, RGB(0, 0, 0));
    Ecrire_le_texte(dc, 5, 5, t);
    text_out_find_next(dc, 5, 5, t, "Kio", RGB(255, 0, 0));
    SelectObject(dc, a);
    DeleteObject(f);
  });
  garde("libérer", [&] {
    // With a single step there is nothing to free, since the first one stays. The empty rectangle
    // holds no point, so the hidden button cannot be clicked either.
    if (liste == nullptr || liste->count() == 1) {
      rectangle_liberation = RECT{0, 0, 0, 0};
      return;
    }
    HFONT k = Get_MakeDefaultCalibri(20, false);
    HGDIOBJ a = SelectObject(dc, k);
    const SIZE m = Taille_du_texte(dc, "Libérer");
    // Set against the right edge: with R = 300 and a text 50 wide it runs from 242 to 292. It is
    // stored before the colour is chosen, because the hover test reads it.
    rectangle_liberation = RECT{R - m.cx - 8, 20, R - 8, m.cy + 16};
    SetTextColor(dc, dans(rectangle_liberation, c.x, c.y) ? RGB(255, 0, 0) : RGB(251, 156, 9));
    Ecrire_le_texte(dc, rectangle_liberation.left, rectangle_liberation.top, "Libérer");
    SelectObject(dc, a);
    DeleteObject(k);
  });
  garde("interrupteur", [&] {
    HFONT k = Get_MakeDefaultCalibri(16, false);
    HGDIOBJ a = SelectObject(dc, k);
    SetTextColor(dc, RGB(0, 0, 255));
    const SIZE m = Taille_du_texte(dc, "Activer l'historique");
    // Centred on the width of the long text even when the short one is shown, so the box does not
    // jump when the text changes.
    const std::int32_t cx = R / 2 - m.cx / 2;
    rectangle_annuler_list_oric = RECT{cx + 28, 8, cx + m.cx, m.cy + 8};
    if (sombre && dessus) SetTextColor(dc, RGB(255, 255, 255));
    // From 200 pixels the full text is shown, from 155 to 199 "Historique", and below that the box
    // alone.
    if (R >= 155) Ecrire_le_texte(dc, cx + 44, 8, R >= 200 ? "Activer l'historique" : "Historique");
    // This rectangle, the text's and the box's overlap; the click handler joins them in one
    // condition, so a point in two of them switches once.
    rectangle_annuler_list_case = RECT{cx + 12, 8, cx + 28, m.cy + 16};
    rozo_checkbox(dc, cx + 12, 8, false, historique_actif);
    rectangle_case_a_cocher_historique = RECT{cx + 12, 8, cx + 22, 28};
    SelectObject(dc, a);
    DeleteObject(k);
  });
  garde("options", [&] {
    if (figures_en_couleur)
      rozo_radioff(dc, R - 18, 2, false);
    else if (sombre)
      rozo_uncheck(dc, R - 18, 2, FALSE);
    else
      rozo_radio_on(dc, R - 18, 2, false, false);
    // A square of 16 pixels, the same for the three drawings of the mark, so the click area does
    // not depend on the mode.
    rect_menu_option = RECT{R - 18, 2, R - 2, 18};
  });
  garde("taille", [&] {
    // A panel of 200 pixels or less has no room for the size line.
    if (R <= 200 || Disque_window_services() == nullptr || Disque_window_services()->wmsg.col_dessin == nullptr) return;
    tcol_plan* d = Disque_window_services()->wmsg.col_dessin;
    std::int32_t elements = 0;
    // Counts over all the layers first: an empty drawing has no frame, and the search below is
    // then spared.
    for (std::int32_t k = 0; k < d->list_calque->Count(); ++k)
      if (TCalque* cq = d->calque(k)) elements += cq->count();
    if (elements == 0) return;
    bool trouve = false;
    d->cherche_le_cadre_de_tout_les_cadres(trouve);
    // Both tests are needed before the frame is read: the search may find nothing, and rect_select
    // may be null.
    if (!trouve || !d->rect_select) return;
    const TRect& f = d->rect_select->rect;
    const std::string t = "Surf =" + Quel_est_cette_distance(double(f.right - f.left), false, 2) + " x " +
                          Quel_est_cette_distance(double(f.bottom - f.top), true, 2);
    HFONT k = Get_MakeDefaultCalibri(18, false);
    HGDIOBJ a = SelectObject(dc, k);
    const SIZE m = Taille_du_texte(dc, t);
    // The 76 pixels keep the left part of the panel free: with R = 300 a text up to 223 wide is
    // drawn, a wider one is left out.
    if (m.cx + 76 < R) Ecrire_le_texte(dc, R - m.cx - 2, B - m.cy, t);
    SelectObject(dc, a);
    DeleteObject(k);
  });
}

void twpanel_annuler_state::Inverser_l_historique() {
  historique_actif = !historique_actif;
  // The model reads its own flag when it records steps; without this line the box would change and
  // the recording would not.
  twpanel_annuler_state_enregistrer = historique_actif;
  Invalidate();
  RegWritePrivateProfileInt("Zizire N°15", "Activer l'historique", historique_actif ? 1 : 0);
}

void twpanel_annuler_state::Liberer() {
  Invalidate();
  try {
    Tannuler_list* liste = Liste_d_annulation_des_panneaux();
    if (liste == nullptr) return;
    // Runs from the end so that a removal does not shift the steps still to be removed. It stops
    // at index 1: step 0 stays, and with none or one step the loop does nothing.
    for (std::int32_t i = liste->count() - 1; i >= 1; --i) liste->atfree(i);
    if (wpanel_annuler_liste != nullptr) wpanel_annuler_liste->Invalidate();
    if (Disque_window_services() != nullptr) Disque_window_services()->Adapte_le_menu_annuler();
    // The document changes only if the undo list is recorded with it; otherwise freeing steps does
    // not mark it as modified.
    if (trec_pref.bool_Enregistrer_la_liste_d_annulation != 0) {
      if (Disque_window_services() != nullptr) Disque_window_services()->Set_dirty();
      MainWindow_selection_changer();
    }
  } catch (...) {
    Signaler_l_echec("Libération de l'historique");
  }
}

void twpanel_annuler_state::Menu_des_options() {
  HMENU m = CreatePopupMenu();
  // The check marks show the state at the moment of opening, as the menu is built anew each time.
  wutil::Appendmenu(m, MF_STRING | (interface_sombre ? MF_CHECKED : 0), 100100, "Vidéo Inverse");
  wutil::Appendmenu(m, MF_STRING | (figures_en_couleur ? MF_CHECKED : 0), 100101, "Colorisation syntaxique");
  HBITMAP image = nullptr;
  if (Disque_window_services() != nullptr) {
    const Tannuler_list* l = Liste_d_annulation_des_panneaux();
    const std::string nb = "Nb = " + std::to_string(l != nullptr ? l->count() : 0) + " " + "éléments" +
                           " dans l'historique";
    // MF_MENUBREAK starts a new column, so the menu opens as several columns side by side.
    wutil::Appendmenu(m, MF_MENUBREAK, 0, "");
    // For information: WMCOMMAND has no case for this id, so choosing it does nothing.
    wutil::Appendmenu(m, MF_STRING, 100103, nb.c_str());
    wutil::Appendmenu(m, MF_MENUBREAK, 0, "");
    wutil::Appendmenu(m, MF_STRING, 100102, "Fermer ce panneau");
    wutil::Appendmenu(m, MF_STRING, 100104, "Afficher les désignations");
    wutil::Appendmenu(m, MF_MENUBREAK, 0, "");
    wutil::Appendmenu(m, MF_STRING, 100105, "Vider l'historique");
    image = LoadBitmapA(nullptr, MAKEINTRESOURCEA(9512));
    // The same picture serves the checked and the unchecked state.
    if (image != nullptr) wutil::SetMenuItemBitmaps(m, 100105, MF_BYCOMMAND, image, image);
    wutil::Appendmenu(m, MF_MENUBREAK, 0, "");
    wutil::Appendmenu(m, MF_STRING, 100106, "Afficher le splash screen...");
    POINT p{0, 0};
    GetCursorPos(&p);
    // The return value is not used: without TPM_RETURNCMD the choice arrives as WM_COMMAND at
    // hwindow, hence in WMCOMMAND.
    TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  }
  DestroyMenu(m);
  // A menu does not own the bitmaps of its items, so the picture is deleted here, once the menu
  // that used it is gone.
  if (image != nullptr) DeleteObject(image);
}

void twpanel_annuler_state::WMCOMMAND(TMessage& msg) {
  twpanel::WMCOMMAND(msg);
  // The menu's ids pass 16 bits: WM_COMMAND carries their low word.
  switch (std::int32_t(LOWORD(msg.WParam)) | 0x10000) {
    case 100100: Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc(); break;
    case 100101:
      figures_en_couleur = !figures_en_couleur;
      RegWritePrivateProfileInt("Zizire N°15", "Colorisation syntaxique", figures_en_couleur ? 1 : 0);
      // The other panels are repainted along with this one, so that they follow the new setting at
      // once.
      if (wpanel_annuler_liste != nullptr) wpanel_annuler_liste->Invalidate();
      Invalidate();
      if (wpanel_perimetre != nullptr) wpanel_perimetre->Invalidate();
      if (wpanel_elements != nullptr) wpanel_elements->Invalidate();
      break;
    case 100102: poster(624); break;
    case 100104:
      // Messages posted to one window keep their order: the panels close first, then 9903 runs.
      poster(624);
      poster(9903);
      break;
    case 100105:
      // Unlike Liberer, this empties the list completely, first step included, and asks no
      // question.
      if (Tannuler_list* l = Liste_d_annulation_des_panneaux()) l->FreeAll();
      if (Disque_window_services() != nullptr) Disque_window_services()->Adapte_le_menu_annuler();
      MainWindow_selection_changer();
      if (wpanel_annuler_liste != nullptr) wpanel_annuler_liste->Invalidate();
      Invalidate();
      break;
    case 100106: poster(9145); break;
    default: break;
  }
}

void twpanel_annuler_state::WMMousemove(TMessage& msg) {
  // Moves come in quick succession, so a lasting failure is reported once; a move that succeeds
  // allows the next report.
  static bool en_echec = false;  // said once, until it works again
  try {
    if (Disque_window_Aide) SetCursor(Curseur_du_programme("HELP2_CURSOR"));
    if (Win_Show_a_loupe != nullptr) Win_Show_a_loupe->Invalidate();
    RECT client{0, 0, 0, 0};
    GetClientRect(hwindow, &client);
    POINT p{0, 0};
    GetCursorPos(&p);
    // Two copies of the point are needed: WindowFromPoint takes screen coordinates, the client
    // rectangle is tested in client ones.
    POINT q = p;
    ScreenToClient(hwindow, &q);
    // The second test rejects a point inside the panel that another window covers.
    if (dans(client, q.x, q.y) && WindowFromPoint(p) == hwindow) {
      if (!captured) {
        captured = true;
        // With the capture the panel still gets the moves outside it, and so learns that the
        // cursor has left and can drop its hover background.
        SetCapture(hwindow);
      }
    } else if (captured) {
      captured = false;
      // Released only if it is still held here: another window may have taken the capture since,
      // and it would lose it.
      if (GetCapture() == hwindow) ReleaseCapture();
    }
    // The hover colours come from the cursor position read in Paint, so each move asks for a new
    // paint.
    Invalidate();
    const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
    if (dans(rect_menu_option, x, y)) Unit_status::Show_a_message_court("Afficher le menu surgissant des options", 0, 0);
    en_echec = false;
  } catch (...) {
    if (!en_echec) Signaler_l_echec("Suivi de la souris sur l'historique");
    en_echec = true;
  }
}

void twpanel_annuler_state::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(427)) return;
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  // Tested first and left at once: the menu can change or close the panel, and the click must not
  // act a second time.
  if (dans(rect_menu_option, x, y)) {
    Menu_des_options();
    return;
  }
  if (dans(rectangle_annuler_list_oric, x, y) || dans(rectangle_case_a_cocher_historique, x, y) ||
      dans(rectangle_annuler_list_case, x, y))
    Inverser_l_historique();
  if (dans(rect_sigma, x, y)) {
    // "Remplacer les caractères accentuées ?": plain letters; else "... par
    // des tags html ?": HTML references. The answers go where their texts
    // say, the report's fourth option being the HTML one.
    const bool lettres = MessageBox(hwindow, 8944, MB_YESNO | MB_ICONQUESTION) == IDYES;
    // The second question comes only after a refusal of the first, so `html` and `lettres` are not
    // both true.
    const bool html = !lettres && MessageBox(hwindow, 8943, MB_YESNO | MB_ICONQUESTION) == IDYES;
    // The report walks the property console's tree from its top item; while
    // no console exists the tree is empty and the report says 0 entries.
    TTreeNodes arbre;
    // The report works on a copy that lives until the end of this block, so it must not keep the
    // node it receives.
    if (console_TreeView1 != nullptr) console_TreeView1->Copier_dans(arbre);
    Dans_le_presse_papier(hwindow, arbre.GetFirstNode(), total, html, lettres);
  } else if (dans(rectangle_liberation, x, y)) {
    Liberer();
  }
}

void twpanel_annuler_state::WMRButtonDown(TMessage& msg) {
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(427)) return;
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  // The options mark answers both buttons: the same coordinates are posted back as a left click,
  // which opens the menu through the usual path.
  if (dans(rect_menu_option, x, y))
    PostMessageA(hwindow, WM_LBUTTONDOWN, 0, msg.LParam);
  else if (wpanel_annuler_liste != nullptr && wpanel_annuler_liste->hwindow != nullptr)
    PostMessageA(wpanel_annuler_liste->hwindow, WM_MBUTTONDOWN, 0, 0);
}
