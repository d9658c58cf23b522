#pragma once
// What a `catch (...)` does with a failure it cannot hand further up: it
// says it, with what failed and why, instead of letting the caller go on
// as if all went well. In the window program the text goes to the status
// line, in red (the shell installs it); in a conversion, a test, a worker
// thread or before the windows exist, to the error stream.

#include <string>

// The words of the exception being handled (call it inside a catch): the
// what() of a std::exception, else "exception inconnue".
std::string Texte_de_l_exception_en_cours();

// "<ce_qui_a_echoue> : <the exception's words>" shown as above. Call it
// inside a catch.
void Signaler_l_echec(const std::string& ce_qui_a_echoue);

// A failure already put into words (the file and the system's reason),
// shown as above; for a failure told by a result rather than an exception.
void Afficher_un_echec(const std::string& texte);

// How many failures have been shown in the window (not counting those that
// went to the error stream), and the text of the last one: a command that
// ends with its own texts on the status line compares the count before and
// after its work and says the last failure again after its texts, so that
// they do not cover a failure said meanwhile. Window's thread only.
unsigned Nombre_d_echecs_affiches();
std::string Dernier_echec_affiche();

// "L'écriture du fichier <fichier> a échoué." and, on the next line, the
// system's words for why ("cause inconnue" when there are none).
std::string Message_d_ecriture_echouee(const std::string& fichier, std::string cause);

// Shows a failure's text on the thread that installs it (the user-interface
// thread); from any other thread, and while unset, the error stream takes
// the text: no worker ever touches a window. nullptr uninstalls.
void Installer_l_affichage_des_echecs(void (*afficher)(const std::string& texte));
