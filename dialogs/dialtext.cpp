/*
 * Edits the attributes of the selected texts (size, slant, width, spacing, font, rules,
 * background) and paints a sample of the font. The controls exchange their values with
 * `ppr.Rec_text`; a typed value, a spin step or a new colour is posted as command 1000, which ends
 * in `appliquer`, where the layer lays out its selected texts again. The record and the texts
 * selected at opening are backed up on the way in, and Annuler puts both back. `chargement_` is up
 * while the program itself fills the controls, so that their notifications are not taken for the
 * user's. The last part registers the functions that toggle and refresh the dialog.
 */
#include "dialogs/dialtext.h"

// Sections: the texts and the smoothing; the font list, the colour button
// and the preview; the dialog; its entry among the attribute dialogs.

#include <algorithm>  // clamp, max
#include <cstddef>    // offsetof
#include <cstring>    // memcpy
#include <memory>

#include "dialogs/dialogue_attribut.h"
#include "files/clavier.h"                // clavierwindow
#include "foundation/uregedit.h"          // RegWritePrivateProfileInt
#include "foundation/wmain_state.h"       // interface_sombre
#include "framework/num_edit.h"
#include "framework/status_line.h"        // Unit_status
#include "framework/wmain_services.h"     // MainWindow_selection_changer
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_textes.h"          // tforme_text
#include "model/view_mapping.h"           // Quel_est_cette_distance
#include "pictures/drawsym.h"             // rozo_help_twip
#include "platform/win/controls.h"        // EN_CHANGE, LBN_SELCHANGE
#include "platform/win/win.h"
#include "view/dialogues_d_attributs.h"
#include "view/services_de_la_fenetre.h"
#include "view/disque_window_fwd.h"

// Null while no dialog is open. The object itself belongs to `objet_du_dialogue`, so clearing this
// pointer frees nothing.
TTextDialog* dialogue_texte = nullptr;
// The background colour last picked: the colour button shows it, and `appliquer` copies it into
// the record.
COLORREF couleur_du_fond_des_textes = 0;

namespace {

constexpr std::int32_t kAide = 500;
constexpr const char* kCle = "Afficher les attributs de textes";
constexpr std::int32_t kApercu = 1006;
constexpr std::int32_t kListe = 1005;
// The Didot point in millimetres.
constexpr double kPointDidot = 0.3759;

// Keeps the dialog beyond the closing of its window: the object lives until the next opening
// replaces it or the program ends, so a handler that has just closed the window can still use its
// members.
std::unique_ptr<TTextDialog>& objet_du_dialogue() {
  static std::unique_ptr<TTextDialog> d;
  return d;
}

bool coche(Tcheckbox* c) { return c != nullptr && c->GetCheck(); }

// Where the list box's slot lies in a `Trec_text`: it starts right after
// the last edit's integer; the pointer that follows is aligned, so the
// slot spans the padding, the list, the selection and the padding up to
// the colour.
constexpr std::size_t kDebutDuSlot = offsetof(Trec_text, int_value_de_transparence) + sizeof(std::int32_t);
// The offsets count from the start of the slot, not of the record. With 8-byte pointers, if the
// integer ends 4 bytes short of an 8-byte boundary, the list lies at 4 and a selection right
// behind it at 12.
constexpr std::size_t kListeDansLeSlot = offsetof(Trec_text, list_fonte) - kDebutDuSlot;
constexpr std::size_t kSelectionDansLeSlot = offsetof(Trec_text, selection_fonte) - kDebutDuSlot;
constexpr std::size_t kTailleDuSlot = offsetof(Trec_text, Couleur_du_cadre) - kDebutDuSlot;

}  // namespace

// ---- 1. texts and smoothing ---------------------------------------------------------------

std::string Texte_de_l_ajustement(std::int32_t id, std::int32_t valeur) {
  const std::string v = std::to_string(valeur);
  switch (id) {
    // The size is turned into twips, 1440 to the inch of 25.4 mm: 10 points make 3.759 mm, about
    // 213 twips.
    case 1001:
      return "Ajustement de la hauteur des caractères : " + v + " Pts Didot " +
             Quel_est_cette_distance(valeur * kPointDidot * 1440.0 / 25.4, true, 2);
    case 1002: return "Ajustement de l'angle d'inclinaison : " + v + "°";
    case 1003: return "Ajustement de la proportion des caractères : " + v + "%";
    case 1004: return "Ajustement de l'approche des caractères : " + v + "%";
    // Other ids get an empty text, which `WMnum_edit_change` and `Etape` take as nothing to show
    // or record.
    default: return {};
  }
}

std::string Texte_de_la_typographie(const std::string& nom) { return "Typographie \"" + nom + "\""; }

void Adoucir_l_apercu(std::vector<COLORREF>& px, std::int32_t w, std::int32_t h) {
  // Below 3 pixels either way there is no interior pixel, and a buffer shorter than w x h would be
  // read past its end.
  if (w < 3 || h < 3 || px.size() < std::size_t(w) * std::size_t(h)) return;
  auto at = [&](std::int32_t x, std::int32_t y) -> COLORREF& { return px[std::size_t(y) * std::size_t(w) + x]; };
  // Works in place, from the top left: the left and upper neighbours are already smoothed when a
  // pixel is averaged, the right and lower ones are not yet. The outermost rows and columns keep
  // their colours.
  for (std::int32_t y = 1; y < h - 1; ++y)
    for (std::int32_t x = 1; x < w - 1; ++x) {
      const COLORREF v[5] = {at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)};
      COLORREF r = 0;
      // Each colour byte is averaged by itself, so no channel spills into the next; the division
      // rounds down. A 255 among four zeros becomes 51.
      for (int canal = 0; canal < 3; ++canal) {
        std::uint32_t somme = 0;
        for (COLORREF c : v) somme += (c >> (8 * canal)) & 0xFF;
        r |= COLORREF(somme / 5) << (8 * canal);
      }
      at(x, y) = r;
    }
}

// ---- 2. the font list, the colour button, the preview ------------------------------------

std::uint16_t TListBox_font::Transfer(void* buffer, TDirection_transfert direction) {
  if (buffer != nullptr && hwindow != nullptr) {
    auto* slot = static_cast<std::uint8_t*>(buffer);
    Tlist_fonte* liste = nullptr;
    std::int32_t selection = -1;
    std::memcpy(&liste, slot + kListeDansLeSlot, sizeof liste);
    std::memcpy(&selection, slot + kSelectionDansLeSlot, sizeof selection);
    // Reading the control stores the selected index alone; the list pointer in the record stays as
    // it is.
    if (direction == TDirT_GetData) {
      selection = GetSelIndex();
      std::memcpy(slot + kSelectionDansLeSlot, &selection, sizeof selection);
    } else if (direction == TDirT_SetData) {
      // The names are loaded again when the two counts differ; otherwise a refresh moves just the
      // selection.
      if (liste != nullptr && GetCount() != liste->Count()) {
        ClearList();
        for (int i = 0; i < liste->Count(); ++i) TListBox::AddString(liste->Strings(i).c_str());
      }
      SetSelIndex(selection);
    }
  }
  // The size is returned even without a buffer or a window, so that the transfer can step over the
  // slot to the field behind it.
  return std::uint16_t(kTailleDuSlot);
}

COLORREF Tcolor_text_button::get_color() { return couleur_du_fond_des_textes; }

TFonteWindow::TFonteWindow(TTextDialog* d, std::int32_t identifiant, std::int32_t son_help)
    : Tcolor_degra_button(d, identifiant, son_help), dialogue(d) {}

// These empty handlers cut off what the inherited colour button does with the mouse, since this
// control just shows a sample.
void TFonteWindow::WMMousemove(TMessage&) {}
void TFonteWindow::WMMOUSEWHEEL(TMessage&) {}
void TFonteWindow::WMMBUTTONDOWN(TMessage&) {}
void TFonteWindow::WMLBUTTONUP(TMessage&) {}
void TFonteWindow::WMRBUTTONUP(TMessage&) {}

// Builds the sample in a memory bitmap: background, a real text element set in the chosen font, a
// white border, the smoothing, then one copy to the screen. Without a chosen font the frame stays
// empty.
void TFonteWindow::Sous_Paint(HDC dc) {
  if (hwindow == nullptr || dc == nullptr) return;
  TRect c;
  GetClientRect(hwindow, &c);
  const std::int32_t w = c.right - c.left, h = c.bottom - c.top;
  if (w <= 0 || h <= 0) return;
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ b0 = SelectObject(mem, bmp);
  HBRUSH fond = CreateSolidBrush(interface_sombre ? RGB(0, 0, 0) : GetSysColor(COLOR_WINDOW));
  HGDIOBJ f0 = SelectObject(mem, fond);
  HGDIOBJ p0 = SelectObject(mem, GetStockObject(BLACK_PEN));
  Rectangle(mem, 0, 0, w, h);
  SelectObject(mem, p0);
  SelectObject(mem, f0);
  DeleteObject(fond);

  const std::string nom = dialogue != nullptr ? dialogue->Fonte_choisie().substr(0, 100) : std::string();
  if (!nom.empty() && dialogue != nullptr) {
    try {
      // A temporary text element with its effects switched off, so that the sample shows the bare
      // glyphs whatever the defaults for new texts are.
      tforme_text t(0, 0);
      t.rec_relief.activer = 0;
      t.rec_ombre.activer = 0;
      t.rec_hachure.activer_uno = t.rec_hachure.activer_dos = 0;
      t.rec_gradian.activer = 0;
      t.rec_outline.activer = 0;
      t.col_degra.reset();
      t.brush1.lbColor = interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0);
      // Single-stroke glyphs enclose no area: they show by their outline.
      t.couleur_pinceau = t.brush1.lbColor;
      t.epaisseur = t.epaisseur_went = 15;
      t.epaisseur_seconde = 0;
      t.avec_bordure = false;
      r_af& a = t.af.raf;
      // The record is reset before its fields are set. The size is fixed at 100, so the sample
      // follows the slant, width and spacing edits but not the height.
      a = r_af{};
      a.texte = "Abcdefg";
      a.taille = 100;
      a.italique = Valeur_bornee(dialogue->P_italique);
      a.pourcent = Valeur_bornee(dialogue->P_largeur);
      a.interlettre = Valeur_bornee(dialogue->P_approche);
      t.af.nom = nom;
      // A twip shows at 0.8 of its size: 1800 twips an inch of screen
      // pixels, the origin 10 pixels right and 80 down.
      const std::int32_t dpi = std::max(1, GetDeviceCaps(dc, LOGPIXELSX));
      const float zoom = 1800.0f / float(dpi);
      a.index = 0;
      t.calcul();
      t.deplace(-100 + std::int32_t(10 * zoom), 200 + std::int32_t(80 * zoom));
      t.calcul();
      // The GDI+ object ends with this block, so its drawing is finished before GetPixel reads the
      // bitmap further down.
      Gdiplus::Graphics g(mem);
      g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      // Nearly the whole integer range, so that no part of the sample is left out as lying outside
      // the clip.
      TRect clip{-2147483647, -2147483647, 2147483647, 2147483647};
      t.rozo(nullptr, mem, &g, &clip, zoom, false, t.couleur_pinceau);
    } catch (const std::exception&) {
      // A font that cannot be laid out shows no sample.
    }
  }

  // A white border, then the smoothing inside it.
  HGDIOBJ b1 = SelectObject(mem, GetStockObject(NULL_BRUSH));
  // The border is one pixel wide and sits exactly on the outer rows and columns that
  // `Adoucir_l_apercu` leaves alone; it still lightens the pixels next to it.
  HGDIOBJ p1 = SelectObject(mem, GetStockObject(WHITE_PEN));
  Rectangle(mem, 0, 0, w, h);
  SelectObject(mem, p1);
  SelectObject(mem, b1);
  std::vector<COLORREF> px(std::size_t(w) * std::size_t(h));
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) px[std::size_t(y) * w + x] = GetPixel(mem, x, y);
  Adoucir_l_apercu(px, w, h);
  for (std::int32_t y = 1; y < h - 1; ++y)
    for (std::int32_t x = 1; x < w - 1; ++x) SetPixel(mem, x, y, px[std::size_t(y) * w + x]);

  BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
  // The bitmap must leave the memory context before it is deleted, hence the order of these three
  // calls.
  SelectObject(mem, b0);
  DeleteObject(bmp);
  DeleteDC(mem);
  // The black frame goes straight to the screen after the copy, so it stays sharp. Right and
  // bottom are exclusive: in a width of 200 its sides lie in columns 1 and 198.
  HGDIOBJ b2 = SelectObject(dc, GetStockObject(NULL_BRUSH));
  HGDIOBJ p2 = SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, 1, 1, w - 1, h - 1);
  SelectObject(dc, p2);
  SelectObject(dc, b2);
}

// ---- 3. the dialog --------------------------------------------------------------------------

TTextDialog::TTextDialog(TWinbase* owner) : Taidedlgwindow_mini(owner, "DIALOG_TEXTE", kAide) {
  // The controls write straight into the shared record, so a change is there before any OK; the
  // backup made further down is what Annuler relies on.
  TransferBuffer = &ppr.Rec_text;
  // Created in the order of the record's fields: the transfer walks them so.
  P_hauteur = new TNumEdit_plus_moins(this, 1001, 5, 1, 9999, 6145);
  P_italique = new TNumEdit_plus_moins(this, 1002, 3, -45, 45, 6146);
  P_largeur = new TNumEdit_plus_moins(this, 1003, 4, 5, 1000, 6147);
  P_approche = new TNumEdit_plus_moins(this, 1004, 3, -50, 320, 6148);
  P_filet = new TNumEdit_plus_moins(this, 201, 3, 0, 320, 6148);
  C_souligner = new Tcheckbox(this, 101, 0);
  C_Barrer = new Tcheckbox(this, 102, 0);
  C_Encadrer = new Tcheckbox(this, 103, 0);
  C_Descendant = new Tcheckbox(this, 104, 0);
  C_fond_du_cadre = new Tcheckbox(this, 1007, 0);
  Check_10eme_de_millimetre = new Tcheckbox(this, 1010, 0);
  Check_round_arrondi_des_rectaronds = new Tcheckbox(this, 1011, 0);
  Check_ellipse = new Tcheckbox(this, 1012, 0);
  le_bizeau_des_textes = new Tcheckbox(this, 1013, 0);
  Check_Transition_vertical_aleatoire = new Tcheckbox(this, 500, 0);
  int_value_de_debordement = new TNumEdit_plus_moins(this, 1008, 3, 0, 1000, 0);
  int_value_de_transparence = new TNumEdit_plus_moins(this, 1009, 3, 0, 100, 0);
  Listbox_fonte = new TListBox_font(this, kListe, 0, 6144);
  for (std::int32_t id : {800, 801, 802}) new TGroupebox(this, id, 0);
  Couleur_du_cadre = new Tcolor_text_button(this, 1100, 0);
  Show_Fonte = new TFonteWindow(this, kApercu, 6149);
  // These edits tell the dialog about their changes, which arrive in `WMnum_edit_change` and
  // `WMnum_edit_Up_mouse_Button`.
  for (TNumEdit_plus_moins* e : {P_hauteur, P_italique, P_largeur, P_approche, P_filet, int_value_de_debordement,
                                 int_value_de_transparence})
    e->Enable_Previent_ton_Parent(true);
  Creer_une_liste_fonte_en_double();
  Ecrire_l_etat_ouvert("Attributs", kCle, "1");
  for (std::int32_t id : {666, 667, 668, 669, 670, 2000, 2001, 2002, 2003, 200}) Tstatic::create_identifiant(this, id);
}

TTextDialog::~TTextDialog() {
  // The test matters when an old object is destroyed late: it must not clear the pointer to
  // another dialog.
  if (dialogue_texte == this) dialogue_texte = nullptr;
}

std::string TTextDialog::GetClassName() { return "Text Dialog"; }

void TTextDialog::Creer_une_liste_fonte_en_double() {
  // Copying the record copies just the pointer to the font list. The names are therefore copied
  // too and the pointer turned to that copy, so later changes to the shared list do not reach the
  // backup. Without a shared list the copy is empty.
  private_Rec_text = ppr.Rec_text;
  liste_privee.Clear();
  if (ppr.Rec_text.list_fonte != nullptr)
    for (int i = 0; i < ppr.Rec_text.list_fonte->Count(); ++i) liste_privee.Add(ppr.Rec_text.list_fonte->Strings(i));
  private_Rec_text.list_fonte = &liste_privee;
}

void TTextDialog::Setupwindow() {
  // A stored default font outside the list picks its nearest end.
  if (const Tlist_fonte* l = ppr.Rec_text.list_fonte)
    ppr.Rec_text.selection_fonte = std::clamp(ppr.Rec_text.selection_fonte, 0, std::max(0, l->Count() - 1));
  // Filling the edits sends EN_CHANGE; without the flag, opening the dialog would post an apply to
  // the selection.
  chargement_ = true;
  Taidedlgwindow_mini::Setupwindow();
  chargement_ = false;
  Enregistre_ces_parametres(&private_Rec_text);
  Retenir_les_textes_selectionnes();
  mise_en_page();
}

void TTextDialog::Retenir_les_textes_selectionnes() {
  // Taken once, at opening: a text selected later is not in this list, and Annuler leaves it as it
  // is.
  textes_d_origine.clear();
  dessin_d_origine = Dessin_des_attributs();
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (auto* t = dynamic_cast<tforme_text*>(c->formindex(i))) textes_d_origine.push_back({t, t->af.raf, t->af.nom});
}

void TTextDialog::Rendre_les_textes_d_origine() {
  // Only texts still in the drawing of the opening: one deleted or left
  // behind by New or Open meanwhile is never touched.
  if (dessin_d_origine == nullptr || Dessin_des_attributs() != dessin_d_origine) return;
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  bool change = false;
  // The whole layer is searched, not the selection, since the texts may have been deselected
  // meanwhile. The kept pointer is just compared; the element touched is the one found in the
  // layer.
  for (std::int32_t i = 0; i < c->count(); ++i) {
    auto* t = dynamic_cast<tforme_text*>(c->forme(i));
    if (t == nullptr) continue;
    for (const auto& o : textes_d_origine)
      if (o.texte == t) {
        // Text and position live in the same record as the attributes, so they are set aside
        // before the assignment overwrites them.
        const std::string texte = t->af.raf.texte;
        const std::int32_t x = t->af.raf.x, y = t->af.raf.y;
        t->af.raf = o.attributs;
        // Only the attributes: what was typed and where it stands stay.
        t->af.raf.texte = texte;
        t->af.raf.x = x;
        t->af.raf.y = y;
        t->af.raf.index = 0;
        t->af.nom = o.fonte;
        t->calcul();
        change = true;
      }
  }
  // When none of the kept texts is found, there is nothing to repaint or announce.
  if (!change) return;
  if (TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs()) w->Redraw(-1);
  MainWindow_selection_changer();
}

void TTextDialog::Placer_la_bulle_d_aide(HDC dc) {
  // In the bottom right corner, against the edges.
  TRect c;
  if (hwindow != nullptr) GetClientRect(hwindow, &c);
  // The bubble takes 26 x 28 pixels: in a 300 x 400 client area, from (274, 372) to (300, 400).
  rect_help = {c.right - 26, c.bottom - 28, c.right, c.bottom};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

std::string TTextDialog::Fonte_choisie() {
  if (Listbox_fonte == nullptr || Listbox_fonte->hwindow == nullptr) return {};
  char nom[1025] = {};
  // The buffer starts zeroed and its last byte is held back, so the name stays terminated. No
  // selection gives an empty name, as does a list without a window.
  if (Listbox_fonte->GetSelString(nom, sizeof nom - 1) < 0) return {};
  return nom;
}

void TTextDialog::Actualisation() {
  if (hwindow == nullptr) return;
  TCalque* c = Calque_des_attributs();
  if (c != nullptr && Nombre_selectionne_des_attributs() > 0) {
    // The text's attributes go into the shared record first, then from there into the controls.
    // With a last element of another kind the controls show the record as it stands.
    if (auto* t = dynamic_cast<tforme_text*>(Derniere_selection_des_attributs())) t->set_text_attributs();
    chargement_ = true;
    TransferData(TDirT_SetData);
    chargement_ = false;
    InvalidateRect(hwindow, nullptr, TRUE);
    mise_en_page();
  }
  Repeindre_le_controle(Show_Fonte);
}

std::string TTextDialog::Kind_of(std::int32_t id) {
  switch (id) {
    case 1001: return Texte_de_l_ajustement(id, Valeur_bornee(P_hauteur));
    case 1002: return Texte_de_l_ajustement(id, Valeur_bornee(P_italique));
    case 1003: return Texte_de_l_ajustement(id, Valeur_bornee(P_largeur));
    case 1004: return Texte_de_l_ajustement(id, Valeur_bornee(P_approche));
    // The edits 201, 1008 and 1009 have no text here, so moving them shows no message.
    default: return {};
  }
}

void TTextDialog::Etape(const std::string& libelle) {
  // An empty label or the absence of a drawing records no undo step.
  if (libelle.empty()) return;
  if (tcol_plan* d = Dessin_des_attributs()) d->Annul_Action_avec_une_chaine(libelle, TK_Pas_d_indication_du_temps);
}

void TTextDialog::appliquer() {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  // Read before the test on the selection: with nothing selected, the record still takes the new
  // values, and they serve as defaults.
  TransferData(TDirT_GetData);
  if (Nombre_selectionne_des_attributs() == 0) return;
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  // Invalidated before the layout and again after it: the place the texts leave has to be
  // repainted as well as the one they take.
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  // Each selected text is laid out again with the dialog's attributes (the
  // layer's "Calcul" bar, then its frame); other elements keep theirs.
  for (std::int32_t i = 0; i < c->count_sel(); ++i)
    if (dynamic_cast<tforme_text*>(c->formindex(i)) != nullptr) {
      // Written after the transfer, which refills the record from the controls. One text in the
      // selection is enough, as the record is shared by all of them.
      ppr.Rec_text.Couleur_du_cadre = std::int32_t(couleur_du_fond_des_textes);
      break;
    }
  const bool change = c->get_text_attributs(modif_attr_text) > 0;
  // The layer reports how many elements it changed; at zero the drawing is neither marked as
  // modified nor repainted.
  if (change && w != nullptr) w->Set_dirty();
  if (change && w != nullptr) {
    if (coche(C_fond_du_cadre))
      w->Redraw(-1);
    else
      w->Invalide_seulement_le_rectangle_de_la_selection(true, true);
  }
  MainWindow_selection_changer();
}

void TTextDialog::mise_en_page() {
  if (hwindow == nullptr) return;
  // The thickness edit 201 and its label 200 serve underlining, striking out and framing; box 104
  // has no say in it.
  const bool filet = coche(C_souligner) || coche(C_Barrer) || coche(C_Encadrer);
  Activer_le_controle(hwindow, 200, filet);
  Activer_le_controle(hwindow, 201, filet);
  const bool fond = coche(C_fond_du_cadre);
  Montrer_le_controle(hwindow, 1100, fond);
  // The spin buttons are windows of their own, so they have to be hidden separately from their
  // edits.
  for (TNumEdit_plus_moins* e : {int_value_de_debordement, int_value_de_transparence})
    if (e != nullptr && e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
      ShowWindow(e->un_plus_moins->hwindow, fond ? SW_SHOW : SW_HIDE);
  for (std::int32_t id : {1008, 1009, 2000, 2001, 2002, 2003, 1010, 1011, 1012, 1013})
    Activer_le_controle(hwindow, id, fond);
  Enable_disable_appliquer();
}

void TTextDialog::WMCOMMAND(TMessage& msg) {
  // The inherited handler may close the window, hence the test on `hwindow` before anything else
  // is read.
  Taidedlgwindow_mini::WMCOMMAND(msg);
  if (hwindow == nullptr || chargement_) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (notification == EN_CHANGE) {
    // A value typed acts as one moved by the spin button.
    if ((id >= 1001 && id <= 1004) || id == 201 || id == 1008 || id == 1009) Post_Commande(1000, 0);
    return;
  }
  if (id == kListe) {
    // Other list notifications, such as gaining the focus, must not apply the font or add an undo
    // step.
    if (notification != LBN_SELCHANGE) return;
    const std::string nom = Fonte_choisie();
    if (!nom.empty()) {
      if (clavierwindow != nullptr) clavierwindow->Changement_de_fonte(nom);
      // The default is kept as a position in the list, not as a name.
      RegWritePrivateProfileInt("Zizire N\u00b015", "Typographie par d\u00e9faut", Listbox_fonte->GetSelIndex());
    }
    appliquer();
    Unit_status::Show_string(Texte_de_la_typographie(nom));
    // Comes after `appliquer`, so the step is recorded with the new font already in the texts.
    Etape(nom);
    Repeindre_le_controle(Show_Fonte);
    mise_en_page();
    return;
  }
  // Clicks on buttons and boxes carry a zero notification code, as do the commands posted here;
  // other codes stop at this point.
  if (notification != 0) return;
  // The background shapes exclude each other.
  const struct {
    std::int32_t id;
    Tcheckbox* autres[2];
  } exclusions[] = {{1011, {Check_ellipse, le_bizeau_des_textes}},
                    {1012, {Check_round_arrondi_des_rectaronds, le_bizeau_des_textes}},
                    {1013, {Check_round_arrondi_des_rectaronds, Check_ellipse}}};
  // Must run before the switch, where `appliquer` reads the boxes: ticking 1012 clears 1011 and
  // 1013 first, so the record does not receive two shapes at once.
  for (const auto& e : exclusions)
    if (e.id == id)
      for (Tcheckbox* c : e.autres)
        if (c != nullptr) c->SetCheck(0);
  switch (id) {
    case 101:
    case 102:
    case 103:
    case 104: {
      static const char* const kLibelles[] = {"Caractères soulignés", "Caractères Barrés", "Caractères encadrés",
                                              "Caractères descendants"};
      Repeindre_le_controle(Show_Fonte);
      appliquer();
      // The ids follow one another, so the id gives the label: 103 - 101 = 2, the framed
      // characters. Ticking and unticking record the same label.
      Etape(kLibelles[id - 101]);
      break;
    }
    case 500:
    case 1000:
    case 1007:
    case 1010:
    case 1011:
    case 1012:
    case 1013: appliquer(); break;
    case 2:
      // Annuler: the record and the selected texts as they were at the opening.
      chargement_ = true;
      // Restoring makes the controls send their change notifications; with the flag up they are
      // not applied to the current selection, which may not be the one of the opening.
      Restaure_ces_parametres();
      chargement_ = false;
      Rendre_les_textes_d_origine();
      InvalidateRect(hwindow, nullptr, TRUE);  // the boxes take their restored state without a repaint
      Repeindre_le_controle(Couleur_du_cadre);
      Repeindre_le_controle(Show_Fonte);
      break;
    default: break;
  }
  mise_en_page();
}

void TTextDialog::WMSYSCOMMAND(TMessage& msg) {
  Taidedlgwindow_mini::WMSYSCOMMAND(msg);
  // Windows uses the low four bits of the command itself, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) != SC_CLOSE) return;
  // Cleared at once, because the object outlives its window: the command that toggles the dialog
  // would otherwise try to close it again.
  if (dialogue_texte == this) dialogue_texte = nullptr;
  Ecrire_l_etat_ouvert("Attributs", kCle, "0");
}

void TTextDialog::WMSet_Painture_Control(TMessage& msg) {
  // The new colour arrives in LParam. It is stored before the posted command 1000 runs, as
  // `appliquer` takes it from this variable.
  couleur_du_fond_des_textes = COLORREF(msg.LParam);
  Repeindre_le_controle(Couleur_du_cadre);
  Post_Commande(1000, 0);
}

void TTextDialog::WMnum_edit_change(TMessage& msg) {
  // Changes made by loading are dropped here, just as in `WMCOMMAND`.
  if (chargement_) return;
  const std::string t = Kind_of(std::int32_t(msg.WParam));
  if (!t.empty()) Unit_status::Show_a_message_court(t, kStatusNoir, 0);
  Repeindre_le_controle(Show_Fonte);
  // Posted rather than called, so the drawing is updated after this message has been dealt with.
  Post_Commande(1000, 0);
}

void TTextDialog::WMnum_edit_Up_mouse_Button(TMessage& msg) {
  // A press held on a spin button applied at every step: one undo step now.
  if (Nombre_selectionne_des_attributs() == 0) return;
  Etape(Kind_of(std::int32_t(msg.WParam)));
}

// ---- 4. the entry among the attribute dialogs -------------------------------------------------

void Inscrire_le_dialogue_texte() {
  TDialogue_d_attribut d;
  d.commande = 501;
  d.id_aide = kAide;
  d.rang = 10;
  d.section = "Attributs";
  d.cle = kCle;
  d.valeur_ouverte = "1";
  d.basculer = [](TDisque_window&) {
    // Closing forgets the pointer but not the object, which stays with `objet_du_dialogue` until
    // the next opening.
    if (dialogue_texte != nullptr) {
      Basculer_un_dialogue_d_attribut(dialogue_texte, false, nullptr);
      dialogue_texte = nullptr;
      return;
    }
    // The dialog opens on the last selected text's attributes.
    if (auto* t = dynamic_cast<tforme_text*>(Derniere_selection_des_attributs())) t->set_text_attributs();
    // The new dialog is built before the assignment destroys the previous one, whose destructor
    // may clear `dialogue_texte`; the pointer is therefore set after it.
    Basculer_un_dialogue_d_attribut(nullptr, false, [](TWinbase* owner) -> TAnc_Dialog* {
      auto& objet = objet_du_dialogue();
      objet = std::make_unique<TTextDialog>(owner);
      dialogue_texte = objet.get();
      return objet.get();
    });
    // If the window could not be created, the pointer is dropped, so that `ouvert` answers no and
    // the next command tries again.
    if (dialogue_texte != nullptr && dialogue_texte->hwindow == nullptr) dialogue_texte = nullptr;
  };
  d.recharger = [] {
    if (dialogue_texte != nullptr) dialogue_texte->Actualisation();
  };
  d.ouvert = [] { return dialogue_texte != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
}
