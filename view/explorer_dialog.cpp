/*
 * Reads drawing paths from the settings, shows them in a modeless list box and opens the one
 * selected. Setupwindow fills the list box and meta_list_fichier in step, and WMCOMMAND turns the
 * selected index back into a path through the second.
 */
#include "view/explorer_dialog.h"

#include <cctype>  // toupper

#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // file_existe
#include "framework/wcontrol.h"      // TListBox
#include "model/file_names.h"        // T_Un_nom
#include "model/u_object.h"          // metalist
#include "platform/win/controls.h"   // LBN_*
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_ouvrir.h"  // Lecture_du_fichier

namespace {
constexpr std::int32_t kNomDuDialogue = 1925;  // "DO_EXPLORER"
constexpr const char* kSection = "Explorer_zizire";

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdExplorer, kCmdExplorer, [](TDisque_window& w, std::int32_t) { w.Menu_fichier_explorer(); }},
};
}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_de_l_explorateur() { return kCommandes; }

std::vector<std::string> Fichiers_de_l_explorateur() {
  std::vector<std::string> fichiers;
  // Here "count" serves as the last index, not as a number of entries: with 2, keys "0", "1" and
  // "2" are read. When it is absent, key "0" is still tried.
  const std::int32_t n = RegGetPrivateProfileInt(kSection, "count", 0);
  for (std::int32_t i = 0; i <= n; ++i) {
    char chemin[2048] = {0};
    RegGetPrivateProfileString(kSection, std::to_string(i).c_str(), "", chemin, sizeof chemin);
    std::string c = chemin;
    // Skipped entries leave no gap in the result, so a position in it can differ from the settings
    // key.
    if (c.empty() || !file_existe(c)) continue;
    // "c:\a.ato" becomes "C:\a.ato". The cast matters because toupper is undefined for negative
    // char values, and the empty test above guarantees a first character.
    c[0] = char(std::toupper(static_cast<unsigned char>(c[0])));
    fichiers.push_back(c);
  }
  return fichiers;
}

TexplorerDialog::TexplorerDialog(TDisque_window* disque)
    : TReplace_Dialogue(disque, Texte_de_la_chaine(kNomDuDialogue).substr(0, 100).c_str(), 0), disque_(disque) {
  une_listbox = new TListBox(this, kListe, 1024, 0);
}

TexplorerDialog::~TexplorerDialog() = default;

void TexplorerDialog::Setupwindow() {
  TReplace_Dialogue::Setupwindow();
  meta_list_fichier = std::make_unique<metalist>();
  for (const std::string& f : Fichiers_de_l_explorateur()) {
    // Both lists must receive the same names in the same order, or a click would open another
    // file.
    meta_list_fichier->insert(new T_Un_nom(f));
    une_listbox->AddString(f.c_str());
  }
}

void TexplorerDialog::WMCOMMAND(TMessage& msg) {
  const WORD notification = HIWORD(msg.WParam);
  if (LOWORD(msg.WParam) == kListe && (notification == LBN_SELCHANGE || notification == LBN_DBLCLK)) {
    const std::int32_t i = une_listbox->GetSelIndex();
    auto* nom = meta_list_fichier != nullptr ? dynamic_cast<T_Un_nom*>(meta_list_fichier->at(i)) : nullptr;
    if (nom != nullptr && disque_ != nullptr)
      Lecture_du_fichier(*disque_, nom->un_nom, TAjouter_ce_fichier_aux_xfiles, true);
    return;
  }
  TReplace_Dialogue::WMCOMMAND(msg);
}

void TDisque_window::Menu_fichier_explorer() {
  auto* d = new TexplorerDialog(this);
  // Freed with its window; a dialog that could not be made goes at once.
  if (d->Execdialog(hwindow, true) == nullptr) delete d;
}
