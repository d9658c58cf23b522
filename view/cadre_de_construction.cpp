// The shared steps of the construction commands.
#include "view/cadre_de_construction.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "framework/message_box.h"  // MessageBox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/o_listtabpt.h"
#include "model/tforme_dessin.h"
#include "platform/system/clock.h"  // GetTickCount
#include "view/disque_window_base.h"

// Gives a construction command its common steps: the entry test that yields the active layer, the
// readers of typed numbers, and the endings. The readers return false on a wrong text and write
// `valeur` only on success, so a caller's default survives a refusal; the "ou_avertir" forms add
// the message box. A timed command takes its start tick before the work and hands it to the timed
// ending.
TCalque* Commencer_la_construction(TDisque_window_base& fenetre, std::int32_t aide) {
  if (aide >= 0 && fenetre.is_aide_context(std::uint16_t(aide))) return nullptr;
  return fenetre.calque_actif();
}

bool Lire_un_nombre(const std::string& texte, double& valeur) {
  std::string t = texte;
  for (char& c : t)
    if (c == ',') c = '.';
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string::npos) return false;
  const auto fin = t.find_last_not_of(" \t");
  t = t.substr(debut, fin - debut + 1);
  // Only the forms a user types: no hexadecimal, no "inf" or "nan".
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  // strtod sets errno but never clears it: an ERANGE left by an earlier call would refuse a good
  // number.
  errno = 0;
  char* reste = nullptr;
  const double v = std::strtod(t.c_str(), &reste);
  // The character filter lets "1-2" or "1e5e" through; strtod stops early on them, and the rest
  // left unread refuses them here.
  if (reste == t.c_str() || *reste != 0 || errno == ERANGE || !std::isfinite(v)) return false;
  valeur = v;
  return true;
}

bool Lire_un_nombre_ou_avertir(HWND fenetre, const std::string& texte, double& valeur) {
  if (Lire_un_nombre(texte, valeur)) return true;
  MessageBox(fenetre, kChaineValeurNonNumerique, kBoiteErreur);
  return false;
}

bool Lire_l_entier_de_l_invite(const std::string& texte, const char* unite, std::int32_t& valeur) {
  std::string t = texte;
  if (unite != nullptr && *unite != 0) {
    const auto u = t.find(unite);
    if (u != std::string::npos) t.resize(u);
  }
  std::size_t n = 0;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
  t.resize(n);
  // Nine digits at most, so 999999999 fits and stoi cannot throw. A leading blank or sign leaves
  // no digits and is refused.
  if (t.empty() || t.size() > 9) return false;
  valeur = std::stoi(t);
  return true;
}

bool Lire_un_entier(const std::string& texte, std::int32_t& valeur) {
  double v = 0;
  if (!Lire_un_nombre(texte, v)) return false;
  // Judged on the text, not the value: "3.0" and "1e3" are refused although whole.
  for (char ch : texte)
    if (ch == '.' || ch == ',' || ch == 'e' || ch == 'E') return false;
  // Tested before the cast, as converting an out-of-range double is undefined.
  if (v < -2147483648.0 || v > 2147483647.0) return false;
  valeur = std::int32_t(v);
  return true;
}

bool Lire_un_entier_ou_avertir(HWND fenetre, const std::string& texte, std::int32_t& valeur) {
  if (Lire_un_entier(texte, valeur)) return true;
  MessageBox(fenetre, kChaineValeurNonNumerique, kBoiteErreur);
  return false;
}

std::uint32_t Debut_de_la_construction() { return GetTickCount(); }

void Terminer_avec_un_temps(TServices_de_la_fenetre& fenetre, std::int32_t label, std::uint32_t debut,
                            std::int32_t coeurs) {
  // Redrawn before the clock is read, so the time shown includes the redraw.
  fenetre.Redraw(-1);
  // Subtracted unsigned, then widened, so a counter wrap does no harm: from 4294967290 to 10 gives
  // 16 ms.
  const std::int64_t ms = std::int64_t(GetTickCount() - debut);
  if (tcol_plan* plan = fenetre.wmsg.col_dessin; plan != nullptr) {
    if (coeurs > 0)
      plan->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(label, ms, coeurs, TK_Afficher_le_temps);
    else
      plan->Annul_Action_avec_une_chaine_et_un_temps(label, ms, TK_Afficher_le_temps);
  }
  fenetre.Selection_changer(true, T_afficher, T_Set_dirty);
}

void Selectionner_le_resultat(TCalque& calque, std::int32_t index) {
  calque.vide_selection();
  calque.Ajoute_un_index(index);
}

o_listtabpt* Contour_du_chemin(Tforme_dessin* chemin) {
  if (chemin == nullptr || chemin->elements == nullptr) return nullptr;
  if (chemin->listtabpt == nullptr) chemin->Calcul_fermer();
  // The path keeps ownership; callers must not delete the outline.
  return chemin->listtabpt.get();
}
