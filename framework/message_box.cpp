// K_erreur: message boxes under the program's title and string-table texts.

#include "framework/message_box.h"

#include <string>  // texts

#include "foundation/boite_de_message.h"  // boite_de_message
#include "platform/win/dialogs.h"    // MessageBoxA
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle
#include "foundation/wmain_state.h"   // Splash_window_handle

namespace {

// The first `n` characters of a UTF-8 text (limits count characters).
std::string premiers_caracteres(const std::string& texte, std::size_t n) {
  std::size_t compte = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) {
      if (compte == n) return texte.substr(0, i);
      ++compte;
    }
  }
  return texte;
}

// A string-table text of at most `n` characters.
std::string texte_de_la_table(std::uint16_t id, std::size_t n) {
  std::string tampon(n * 4 + 1, '\0');
  // The answer counts characters, not bytes: the text ends at its zero.
  if (LoadStringA(nullptr, id, tampon.data(), static_cast<int>(tampon.size())) <= 0) tampon[0] = '\0';
  tampon.resize(std::char_traits<char>::length(tampon.c_str()));
  return premiers_caracteres(tampon, n);
}

// The format's one "%s" replaced by the text ("%%" gives "%"). The program's
// formats carry one "%s" and nothing else; any other "%" sequence, and a
// second "%s" that would have no argument, is shown as it stands.
std::string formater(const std::string& format, const std::string& texte) {
  std::string resultat;
  bool remplace = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      if (format[i + 1] == 's' && !remplace) {
        resultat += texte;
        remplace = true;
        ++i;
        continue;
      }
      if (format[i + 1] == '%') {
        resultat += '%';
        ++i;
        continue;
      }
    }
    resultat += format[i];
  }
  return resultat;
}

// Every box: the splash screen out of the way, the box, the splash screen
// back, the focus to the main frame.
std::int32_t montrer(HWND owner, const std::string& texte, std::uint16_t type) {
  const HWND splash = Splash_window_handle;
  const bool splash_visible = splash != nullptr && IsWindowVisible(splash);
  if (splash_visible) ShowWindow(splash, SW_HIDE);
  const std::int32_t reponse = MessageBoxA(owner, texte.c_str(), kTitreDesMessages, type);
  if (splash_visible) ShowWindow(splash, SW_SHOW);
  if (HWND cadre = Fenetre_cadre_handle()) SetFocus(cadre);
  return reponse;
}

}  // namespace

std::int32_t LoadString(std::uint16_t id, char* buffer, std::int32_t size) {
  return LoadStringA(nullptr, id, buffer, size);
}

std::int32_t MessageBox(HWND owner, std::uint16_t id, std::uint16_t type) {
  return montrer(owner, texte_de_la_table(id, 255), type);
}

std::int32_t MessageBox_PC(HWND owner, const char* text, std::uint16_t type) {
  return montrer(owner, text != nullptr ? text : "", type);
}

std::int32_t MessageBox_printf(HWND owner, std::uint16_t id, std::uint16_t type, const char* text) {
  const std::string format = texte_de_la_table(id, 1024);
  return montrer(owner, premiers_caracteres(formater(format, text != nullptr ? text : ""), 1024), type);
}

void installer_les_boites_de_message() { boite_de_message = MessageBox; }
