// The drawing window's typography handlers (the runs of the selected text
// block changed from the character-list window, the typography toggles,
// the stroke font of the selected texts) and its print command, with the
// program-wide values of the commands.

#include "view/disque_window_commandes.h"

#include <algorithm>  // find
#include <climits>    // INT_MAX
#include <optional>
#include <string>
#include <typeinfo>  // the exact class of the palette

#include "foundation/trace_log.h"  // Trace_log
#include "foundation/uregedit.h"          // the usage counters, the default stroke font
#include "framework/message_box.h"        // MessageBox by string number
#include "framework/wcontrol.h"           // Tcheckbox
#include "io/imporato.h"                  // main_lecture_clipboard
#include "model/calque.h"                 // TCalque
#include "model/col_plan.h"               // tcol_plan
#include "model/col_plan_impression.h"    // Une_imprimante_est_disponible, Imprimer_le_dessin_par_gdi
#include "model/document_export_services.h"  // Nom_du_document
#include "model/font_police.h"            // font_catalogue
#include "model/tforme_textes.h"          // the text shapes
#include "model/wcarac.h"                 // the typography windows and the runs of the selected block
#include "platform/gdi/gdi.h"             // SetMapMode
#include "platform/gdiplus/gdiplus.h"     // the GDI+ print path
#include "platform/vcl/printers.h"     // Printer
#include "model/origine_pixel.h"          // origine_pixel
#include "model/tforme_dessin.h"          // the dimensions measured again for the paper
#include "foundation/trec_pref.h"              // the renderer switches
#include "framework/fenetres_du_shell.h"  // Ajouter_un_raccourcis
#include "model/view_mapping.h"            // map_mode, Etat_du_mapping
#include "view/outil_palette.h"           // TOutilWindow
#include "model/rendu_state.h"             // impression_en_cours, impression_par_gdi
#include "platform/win/common_dialogs.h"  // PrintDlgA
#include "platform/win/win.h"
#include "framework/status_line.h"        // Unit_status
#include "framework/wmain_services.h"              // Invalidate_les_panneaux
#include "view/barre_de_la_console.h"     // Barre_de_la_console
#include "view/disque_window.h"
#include "view/disque_window_etage.h"     // kCmdImprimer...
#include "model/tool_defaults.h"          // ppr: the current stroke font of new texts
#include "view/outils.h"                  // the caret of the text tool
#include "view/typographie_services.h"    // the keyboard window told of a new font

bool demarrage_en_cours = true;
COLORREF couleur_deposee = 0;
std::int32_t epaisseur_de_ligne_courante = 1;
Trec_cadres_de_la_page cadres_de_la_page;
bool cadres_autorises = false;

namespace {

constexpr std::uint16_t kAideTypographie = 4003;
constexpr std::int32_t kUndoPolice = 1309;        // "La sélection de la fonte"
constexpr std::int32_t kUndoAttributTexte = 1797;
constexpr std::uint16_t kImpossibleDImprimer = 8216;
// The printer set up at the first print when there is none.
constexpr const char* kImprimanteFichierPdf = "Fichier PDF";
constexpr std::int32_t kLibelleImprimer = 1883;     // "Imprimer"
constexpr std::int32_t kUndoDuplication = 1588;    // "La duplication"
constexpr std::int32_t kAucunObjet = 8228;         // "Aucun objet sélectionné."

void incrementer(const char* section, const char* cle, std::int32_t& n) {
  n = RegGetPrivateProfileInt(section, cle, 0) + 1;
  RegWritePrivateProfileString(section, cle, std::to_string(n).c_str());
}

}  // namespace

// ---- the runs of the selected block ------------------------------------------------------

TUn_attrib* TDisque_window::Attribut_du_bloc_selectionne(std::int32_t ordinal) {
  return Attribut_d_ordinal(Bloc_de_texte_selectionne(calque_actif()), ordinal);
}

void TDisque_window::Appliquer_cette_couleur_a_ce_block_de_typographie(std::int32_t ordinal, COLORREF couleur) {
  Appliquer_la_couleur_a_l_attribut(ordinal, couleur);
}

void TDisque_window::wmset_font_Name(TMessage& msg) {
  Twin_show_as_list_the_bloc* w = win_show_as_list_the_bloc_instance;
  TUn_attrib* a = Attribut_du_bloc_selectionne(std::int32_t(msg.WParam));
  if (w == nullptr || a == nullptr || w->pc_nom_fonte_selectionner[0] == 0) return;
  a->font_name = std::string(w->pc_nom_fonte_selectionner).substr(0, 100);
  Apres_un_changement_de_typographie(kUndoPolice);
}

void TDisque_window::wmdelete_font_attribut_index(TMessage& msg) {
  if (!Supprimer_l_attribut(Bloc_de_texte_selectionne(calque_actif()), std::int32_t(msg.WParam))) return;
  Apres_un_changement_de_typographie(kUndoAttributTexte);
}

void TDisque_window::wmset_font_size(TMessage& msg) {
  const std::int32_t taille = Taille_de_la_table(std::int32_t(msg.LParam));
  TUn_attrib* a = Attribut_du_bloc_selectionne(std::int32_t(msg.WParam));
  if (a == nullptr || taille == 0) return;
  a->size_font = taille;
  const bool annuler = win_show_as_list_the_bloc_instance == nullptr || win_show_as_list_the_bloc_instance->undo_enable;
  Apres_un_changement_de_typographie(annuler ? kUndoAttributTexte : -1);
}

void TDisque_window::wmset_font_precise_size(TMessage& msg) {
  TUn_attrib* a = Attribut_du_bloc_selectionne(std::int32_t(msg.WParam));
  if (a == nullptr || std::int32_t(msg.LParam) <= 0) return;
  a->size_font = std::int32_t(msg.LParam);
  const bool annuler = win_show_as_list_the_bloc_instance == nullptr || win_show_as_list_the_bloc_instance->undo_enable;
  Apres_un_changement_de_typographie(annuler ? kUndoAttributTexte : -1);
}

void TDisque_window::Attribution_typographique(const std::string& face) {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  auto* bloc = dynamic_cast<TForme_bloc_de_true_type*>(c->formindex(0));
  if (bloc == nullptr) return;
  bloc->Attribuer_une_typographie(face);
  Redraw(kUndoPolice);
}

void TDisque_window::Append_the_list_of_caracter_font() {
  if (is_aide_context(kAideTypographie)) return;
  Remplir_la_liste_des_caracteres();
}

void TDisque_window::Remplacer_une_typo_par_une_autre() {
  if (is_aide_context(kAideTypographie)) return;
  Basculer_la_fenetre_des_typographies(this);
}

void TDisque_window::Afficher_une_liste_des_block_de_caracteres() {
  if (is_aide_context(kAideTypographie)) return;
  Basculer_la_liste_du_bloc(this);
}

// ---- the stroke font of the selected texts (WM_USER+1008) ---------------------------------

bool TDisque_window::Attribuer_une_fonte(std::int32_t index, bool enregistrer) {
  RegWritePrivateProfileString("Zizire N\u00b015", "Typographie par d\u00e9faut", std::to_string(index).c_str());
  TCalque* c = calque_actif();
  if (c == nullptr) return false;
  ppr.Rec_text.selection_fonte = index;  // new texts take it
  Tnom_dos* entree = font_catalogue != nullptr ? font_catalogue->entree(index) : nullptr;
  if (entree != nullptr && services_typographiques.changement_de_fonte != nullptr)
    services_typographiques.changement_de_fonte(entree->name);
  bool change = false;
  for (std::int32_t k = 0; k < c->count_sel(); ++k) {
    TForme* e = c->formindex(k);
    if (auto* t = dynamic_cast<tforme_text*>(e)) {
      if (entree == nullptr) continue;
      t->af.raf.index = 0;
      t->af.nom = entree->name;
      t->calcul();
      if (window_outils != nullptr && window_outils->actif != nullptr) window_outils->actif->set_caret(wmsg);
      change = true;
    } else if (auto* l = dynamic_cast<tforme_ligne*>(e)) {
      // A TrueType line becomes a stroke text at its place, with its text.
      const std::int32_t i = c->IndexOf(l);
      auto* t = new tforme_text(l->rect.left, l->rect.top);
      if (entree != nullptr) {
        t->af.nom = entree->name;
        t->af.raf.texte = l->ligne;
      }
      t->calcul();
      t->deplace(0, 2 * (l->rect.top - t->rect.top));
      change = true;
      if (i < 0 || i >= c->count()) {
        delete t;
        continue;
      }
      c->atinsert(i, t);
      c->atfree(i + 1);
    }
  }
  if (!change) return false;
  Invalidate();
  if (enregistrer && entree != nullptr && wmsg.col_dessin != nullptr)
    wmsg.col_dessin->Annul_Action_avec_une_chaine(entree->name, TK_Pas_d_indication_du_temps);
  return true;
}

void TDisque_window::wmset_text_order_font(TMessage& msg) { Attribuer_une_fonte(std::int32_t(msg.WParam), true); }

// ---- printing (120) -------------------------------------------------------------------------

namespace {

// Dimensions that follow the screen are measured again for the paper: the
// printer mapping (Etat_du_mapping 0) is their true-size switch while the
// window measures them.
void remesurer_pour_le_papier(TDisque_window& w) {
  const std::uint8_t avant = Etat_du_mapping;
  Etat_du_mapping = 0;
  w.Remesure_des_cotations();
  Etat_du_mapping = avant;
}

}  // namespace

bool TDisque_window::Imprimer_avec_gdi_plus() const {
  // GDI+ prints what GDI+ shows: the large palette's renderer box checked,
  // or with the compact palette the preference it follows.
  const Ttool_drawing* palette = window_outils.get();
  if (palette == nullptr) return false;
  if (typeid(*palette) == typeid(TOutilWindow)) {
    const Tcheckbox* alias = static_cast<const TOutilWindow*>(palette)->check_alias;
    return alias != nullptr && alias->is_checked != 0;
  }
  return typeid(*palette) == typeid(TSmallOutilWindow) && trec_pref.bool_radio_affichage_anti_crenelage != 0;
}

void TDisque_window::Print_Window() {
  std::int32_t n = 0;
  incrementer("Count", "Print usage", n);
  Unit_status::Show_a_message(("Vous avez utilis\u00e9 ce module " + std::to_string(n) + " fois").c_str(), 9000, 0, -1);
  if (!Une_imprimante_est_disponible()) {
    // No printer set up: a printer that keeps its pages in a PDF file (no
    // queue) is set up, the one "-p" prints on, so that printing gives a
    // file instead of a refusal.
    platform::PrinterDesc fichier;
    fichier.name = kImprimanteFichierPdf;
    if (!platform::save_printer(fichier) || !Une_imprimante_est_disponible()) {
      MessageBox(hwindow, kImpossibleDImprimer, MB_ICONERROR);
      return;
    }
  }
  PRINTDLGA pd;
  pd.hwndOwner = hwindow;
  pd.Flags = PD_NOSELECTION;  // collation off
  if (PrintDlgA(&pd) && wmsg.col_dessin != nullptr) {
    tcol_plan& plan = *wmsg.col_dessin;
    // The printer chosen in the dialog is the one the job goes to.
    TPrinter* p = Printer();
    const std::string choisie = platform::chosen_printer();
    for (int i = 0; i < p->Printers()->Count(); ++i)
      if (p->Printers()->Strings(i) == choisie) p->SetPrinterIndex(i);
    impression_en_cours = true;
    Invalidate_les_panneaux();
    if (hwindow != nullptr) UpdateWindow(hwindow);
    Trace_log("Imprimer", Nom_du_document);
    p->Title = Nom_du_document;
    const Tcadres_de_page& cadres = cadres_de_la_page();
    // The console's bar is set to the elements (nothing advances it) and
    // shown until the document is closed.
    std::optional<Barre_de_la_console> barre(std::in_place, plan.Compte_tout(false));
    bool imprime = false;
    try {
      p->BeginDoc();
      HDC dc = p->Handle();
      TRect tout{-INT_MAX, -INT_MAX, INT_MAX, INT_MAX};
      if (Imprimer_avec_gdi_plus()) {
        Gdiplus::Graphics g(dc);
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        origine_pixel = TPoint{0, 0};
        SetMapMode(dc, MM_TEXT);
        // Hundredths of an inch on a printer: 3 twips a unit scaled by
        // 0.208 gives the drawing its true size on paper.
        g.ScaleTransform(0.208f, 0.208f);
        // `below` is the frames-over switch ("Cadre upstair"), as on screen.
        if (cadres.allow && !cadres.below) Afficher_la_liste_des_cadres_gdi_plus(g, 3.0);
        remesurer_pour_le_papier(*this);
        plan.rozo(nullptr, dc, &g, &tout, 3.0f, nullptr);
        if (cadres.allow && cadres.below) Afficher_la_liste_des_cadres_gdi_plus(g, 3.0);
      } else {
        map_mode(dc, imprimante, TPoint{0, 0}, 1.0);
        impression_par_gdi = true;
        if (cadres.allow && !cadres.below) Afficher_la_liste_des_cadres_gdi(dc);
        remesurer_pour_le_papier(*this);
        plan.paint(dc, &tout, nullptr);
        if (cadres.allow && cadres.below) Afficher_la_liste_des_cadres_gdi(dc);
        impression_par_gdi = false;
      }
      p->EndDoc();
      imprime = true;
    } catch (const std::exception&) {
      impression_par_gdi = false;
      if (p->Printing()) p->Abort();
    }
    barre.reset();
    impression_en_cours = false;
    if (!imprime) {
      MessageBox(hwindow, kImpossibleDImprimer, MB_ICONERROR);
    } else if (!p->SentToPrinter() && !p->OutputPath().empty()) {
      // Kept, not sent: the user is told where the pages are.
      const std::string ou = "Le dessin est imprimé dans le fichier \"" + p->OutputPath() + "\".";
      Unit_status::Show_a_message(ou.c_str(), 9000, 0, -1);
      MessageBox_PC(hwindow, ou.c_str(), MB_OK | MB_ICONINFORMATION);
    }
  }
  impression_en_cours = false;
  Ajouter_un_raccourcis(kCmdImprimer, kLibelleImprimer);
}

// ---- duplication (233) ---------------------------------------------------------------------

void TDisque_window::menu_editer_Dupliquer() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  if (c->count_sel() == 0) {
    Unit_status::Show_a_message_loadstring(kAucunObjet);
    return;
  }
  // The selection goes out as native text and comes back as new elements,
  // appended above the layer's elements and selected in their place.
  TCalque lus("");
  for (const std::string& t : Exporter_pour_dupliquer(*c, hwindow))
    main_lecture_clipboard(t.data(), std::int32_t(t.size()), &lus);
  const std::int32_t premier = c->count();
  while (lus.count() > 0) {
    node* e = lus.at(0);
    lus.list->Extract(e);
    c->metalist::insert(e);
  }
  if (c->count() == premier) return;
  c->vide_selection();
  c->sel_ins_ab(premier, c->count() - 1);
  c->sel_calcul();
  Redraw(kUndoDuplication);
}
