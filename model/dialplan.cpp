// The value dialog: the program's text-entry box with one line.

#include <cstring>  // strncpy
#include <string>
#include <vector>

#include "model/dialplan.h"
#include "framework/input_dialog.h"  // TInputDialog
#include "platform/win/win.h"        // IDOK
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine

std::function<HWND()> palette_amarree_visible;

namespace {

// Hides the docked palette for the prompt's life and shows it again after.
class Palette_cachee {
 public:
  Palette_cachee() : palette_(palette_amarree_visible ? palette_amarree_visible() : nullptr) {
    if (palette_ != nullptr) ShowWindow(palette_, SW_HIDE);
  }
  ~Palette_cachee() {
    if (palette_ != nullptr && IsWindow(palette_)) ShowWindow(palette_, SW_SHOWNORMAL);
  }
  Palette_cachee(const Palette_cachee&) = delete;
  Palette_cachee& operator=(const Palette_cachee&) = delete;

 private:
  HWND palette_;
};

}  // namespace

bool Get_une_valeur(HWND owner, char* text, std::int32_t length) {
  if (!text || length <= 1) return false;
  // The dialog edits a copy: a cancelled box leaves the caller's text as it
  // was. At most length - 1 characters, as for a name.
  std::vector<char> copie(std::size_t(length), '\0');
  std::strncpy(copie.data(), text, std::size_t(length) - 1);
  TInputDialog dialogue(nullptr, "Valeur", "Valeur", "", copie.data(), std::uint16_t(length), nullptr, 0, false,
                        false, false);
  Palette_cachee palette;
  if (dialogue.Execdialog(owner) != IDOK) return false;
  std::strncpy(text, copie.data(), std::size_t(length) - 1);
  text[length - 1] = '\0';
  return true;
}

bool Get_un_nom(HWND owner, char* nom, std::int32_t longueur, bool avec_invite) {
  if (!nom || longueur <= 1) return false;
  std::vector<char> copie(std::size_t(longueur), '\0');
  std::strncpy(copie.data(), nom, std::size_t(longueur) - 1);
  const std::string titre = Texte_de_la_chaine(2109);                           // "Calque"
  const std::string invite = avec_invite ? Texte_de_la_chaine(2110) : std::string();  // "Nom du calque :"
  TInputDialog dialogue(nullptr, titre.c_str(), invite.c_str(), "", copie.data(), std::uint16_t(longueur), nullptr, 0,
                        false, false, false);
  Palette_cachee palette;
  if (dialogue.Execdialog(owner) != IDOK) return false;
  std::strncpy(nom, copie.data(), std::size_t(longueur) - 1);
  nom[longueur - 1] = '\0';
  return true;
}
