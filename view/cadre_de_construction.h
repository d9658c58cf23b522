#pragma once
// The steps every construction command of the drawing window shares, in
// the order they take them: the help test, the active layer, the checks of
// the selection's count and exact classes, the reading of a typed number,
// and the timed ending. A command calls the steps it takes with its own
// values (help topic, message ids, undo label); the plain ending is
// `Redraw` (label) of the window.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/base/types.h"  // HWND

class TCalque;
class TForme;
class TDisque_window_base;
class TServices_de_la_fenetre;  // view/services_de_la_fenetre.h

// The texts several construction commands show when the selection does not fit.
inline constexpr std::int32_t kChaineAucunObjetSelectionne = 8228;   // "Aucun objet sélectionné."
inline constexpr std::int32_t kChaineUnElementDeDessin = 8348;       // "Un élément de dessin doit être sélectionné."
inline constexpr std::int32_t kChaineUneLigne = 8349;                // "Une ligne doit être sélectionnée."
inline constexpr std::int32_t kChaineUneLigneAuPrealable = 8915;     // "Il faut sélectionner une ligne au préalable !"
inline constexpr std::int32_t kChaineDesLignesAuPrealable = 8916;    // "Il faut sélectionner des lignes au préalable !"
inline constexpr std::int32_t kChaineUnElementAuPrealable = 8917;    // "Il faut au moins sélectionner un élément..."
inline constexpr std::int32_t kChaineUneImageAuPrealable = 8373;     // "Il faut sélectionner une image pixélisée..."
inline constexpr std::int32_t kChaineOperationPasFaite = 8363;       // "Cette opération ne s'est pas faite."
inline constexpr std::int32_t kChaineValeurNonNumerique = 8935;      // "Cette donnée n'est pas une valeur numérique correct !"
inline constexpr std::int32_t kChaineDifferentDeZero = 8936;         // "Ce nombre doit être différent de zéro !"

// Message-box flags of the construction commands' reports and questions.
inline constexpr std::uint16_t kBoiteErreur = 16;     // the error icon
inline constexpr std::uint16_t kBoiteOuiNon = 4;
inline constexpr std::uint16_t kBoiteQuestion = 36;   // yes/no with the question icon
inline constexpr std::int32_t kReponseOui = 6;

// The element's class is exactly T: a subclass does not pass. The base
// is a parameter of its own so that the element's class is looked at where
// the test is used (TForme is only declared here).
template <class T, class Base = TForme>
bool Est_exactement(const std::type_identity_t<Base>* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

// The help test, then the active layer. `aide` < 0: the command has no help
// topic and acts even in help mode. Nil when help mode showed the topic's
// page (the command then ends at once) or when the drawing has no active
// layer (the command ends without a message).
TCalque* Commencer_la_construction(TDisque_window_base& fenetre, std::int32_t aide);

// The text typed at a prompt as a number: blanks around it are allowed, a
// comma stands for the decimal point; nothing else may follow. False for
// anything else (empty, letters, "12abc", an infinite value).
bool Lire_un_nombre(const std::string& texte, double& valeur);
// The same, with message 8935 on a wrong text.
bool Lire_un_nombre_ou_avertir(HWND fenetre, const std::string& texte, double& valeur);

// A whole number typed at a prompt (blanks around it allowed), and the
// same with message 8935 on a wrong text.
bool Lire_un_entier(const std::string& texte, std::int32_t& valeur);
bool Lire_un_entier_ou_avertir(HWND fenetre, const std::string& texte, std::int32_t& valeur);
// A prompt that showed "valeur unité": the text is cut at the first unit
// sign, the number ends at the first character that is not a digit
// ("15 degrés" reads 15). False when no digit starts it.
bool Lire_l_entier_de_l_invite(const std::string& texte, const char* unite, std::int32_t& valeur);

// The tick count a timed command reads before its work.
std::uint32_t Debut_de_la_construction();
// The timed ending: a redraw, the elapsed time since `debut`, the undo step
// `label` with that time (and the number of cores when `coeurs` > 0, the
// work having run on band workers), then the selection change.
void Terminer_avec_un_temps(TServices_de_la_fenetre& fenetre, std::int32_t label, std::uint32_t debut,
                            std::int32_t coeurs = 0);
// A command that selects its result: the selection emptied, then the
// element at `index` of the layer selected.
void Selectionner_le_resultat(TCalque& calque, std::int32_t index);

// The flattened outline of a path, built when the path has none yet (a
// path of straight nodes keeps none between its repaints); nil for no path.
class o_listtabpt;
class Tforme_dessin;
o_listtabpt* Contour_du_chemin(Tforme_dessin* chemin);
