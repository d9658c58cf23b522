/*
 * Packs and unpacks the pointer position sent to the status line, and forwards the calls of the
 * lower layers to whatever service is installed. The calls in Unit_status share one pattern: test
 * `status_line_service`, then pass the arguments on in the service's order, or do nothing, or
 * answer 0 or nil. They keep no state of their own, so a call made before the service is installed
 * is lost, not queued. The two point functions don't use the service; they depend on
 * `unite_affichage` instead, which must be the same when a point is packed and when it is read.
 */
#include "framework/status_line.h"

#include <algorithm>  // clamp

#include "foundation/k_derodez.h"  // unite_affichage
#include "foundation/relation.h"   // log_pouce_to_10mm, _10mm_to_log_pouce
#include "framework/wbase.h"       // TWinbase: hwindow

// The nil value is a constant initialiser, in place before any constructor of a global object
// runs, so even a call made that early finds nil. Nothing here frees the service: whoever sets the
// pointer keeps the object alive for as long as calls may come.
TStatus_line_service* status_line_service = nullptr;

// The message has 16 bits a coordinate: tenths of a millimetre reach
// 3.27 m either way, twips only 22.7 inches, so twips travel only in the
// inch unit, whose tenths of a millimetre would not be whole.
LPARAM Point_pour_la_ligne_d_etat(TPoint twips) {
  TPoint p = twips;
  if (unite_affichage != TCorrd_Pouce) p = TPoint{log_pouce_to_10mm(twips.x), log_pouce_to_10mm(twips.y)};
  // The clamp comes before the narrowing: 40000 is held at 32767, where a bare 16-bit cast would
  // wrap it to -25536. The last cast to unsigned keeps the bits but drops the sign, so a negative
  // x does not spread ones over the y half when the two are joined.
  auto mot = [](std::int32_t v) { return std::uint16_t(std::int16_t(std::clamp<std::int32_t>(v, -32768, 32767))); };
  // In the inch unit the point (-2, 3) gives the words 0xFFFE and 0x0003, hence 0x0003FFFE.
  return LPARAM((std::uint32_t(mot(p.y)) << 16) | mot(p.x));
}

// Undoes the packing: 0x0003FFFE gives back x = -2 and y = 3 in the inch unit. In the other units
// the result is only close to the point sent, since a tenth of a millimetre spans more than five
// twips.
TPoint Point_de_la_ligne_d_etat(LPARAM valeur) {
  // The value is cut to 32 bits first, as LPARAM is wider in a 64-bit program; the step through
  // int16_t then brings back the sign, 0xFFFE becoming -2 and not 65534.
  const auto x = std::int32_t(std::int16_t(std::uint16_t(std::uint32_t(valeur) & 0xFFFF)));
  const auto y = std::int32_t(std::int16_t(std::uint16_t((std::uint32_t(valeur) >> 16) & 0xFFFF)));
  if (unite_affichage == TCorrd_Pouce) return TPoint{x, y};
  return TPoint{_10mm_to_log_pouce(x), _10mm_to_log_pouce(y)};
}

namespace Unit_status {

// Nil has two causes, no service or a service that has no status line now, and one test by the
// caller covers both.
TWinbase* Objet() { return status_line_service != nullptr ? status_line_service->Objet() : nullptr; }
void Show_string(const std::string& text) {
  if (status_line_service != nullptr) status_line_service->Show_string(text);
}
void Show_a_message(const char* text, std::int32_t delai_ms, COLORREF couleur, LongBool minute) {
  if (status_line_service != nullptr) status_line_service->Show_a_message(text, delai_ms, couleur, minute);
}
void Show_a_message_court(const std::string& text, COLORREF couleur, LongBool minute) {
  if (status_line_service != nullptr) status_line_service->Show_a_message_court(text, couleur, minute);
}
void Show_a_message_loadstring(std::int32_t id) {
  if (status_line_service != nullptr) status_line_service->Show_a_message_loadstring(id);
}
void Show_a_message_and_a_time(const char* text, std::int32_t ms, std::int32_t duree_affichage, bool drapeau) {
  if (status_line_service != nullptr) status_line_service->Show_a_message_and_a_time(text, ms, duree_affichage, drapeau);
}
void Show_a_message_and_a_time_with_core(const std::string& text, std::int32_t ms, std::int32_t duree_affichage,
                                         bool drapeau, std::int32_t coeurs) {
  // The joined text is a temporary that lives until this call returns, so a service that needs it
  // longer has to copy it. The nil test is left to the function called: the text is built even
  // when nobody shows it.
  Show_a_message_and_a_time(textes::avec_les_coeurs(text, coeurs).c_str(), ms, duree_affichage, drapeau);
}
void Show_une_couleur(COLORREF couleur, COLORREF couleur_texte, std::int32_t duree_ms, const std::string& text) {
  if (status_line_service != nullptr) status_line_service->Show_une_couleur(couleur, couleur_texte, duree_ms, text);
}
void Show_this_color_instead(COLORREF couleur) {
  if (status_line_service != nullptr) status_line_service->Show_this_color_instead(couleur);
}
void Show_a_message_cours_and_a_color(const std::string& text, COLORREF couleur, std::int32_t periode,
                                      std::int32_t inutilise) {
  if (status_line_service != nullptr)
    status_line_service->Show_a_message_cours_and_a_color(text, couleur, periode, inutilise);
}
void Show_time_during_of_operation(std::int32_t debut, std::int32_t coeurs) {
  if (status_line_service != nullptr) status_line_service->Show_time_during_of_operation(debut, coeurs);
}
void Afficher_le_temps_d_execution(std::int32_t ms) {
  if (status_line_service != nullptr) status_line_service->Afficher_le_temps_d_execution(ms);
}
void Set_temp_de_lecture(std::int32_t ms, std::int32_t duree_affichage) {
  if (status_line_service != nullptr) status_line_service->Set_temp_de_lecture(ms, duree_affichage);
}
void Vider_temp_de_lecture() {
  if (status_line_service != nullptr) status_line_service->Vider_temp_de_lecture();
}
void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, bool ecriture,
                                      std::int32_t duree_affichage, std::int32_t taille) {
  // The type of the third argument picks the overload: a bool comes here, an int32_t goes to the
  // one below. Keeping the old order here would make the function call itself without end. A
  // caller that passes int in both the size and the flag places gets an ambiguity error from the
  // compiler, not a silent swap.
  Set_temp_de_lecture_and_filename(ms, nom, taille, duree_affichage, ecriture);
}
void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, std::int32_t taille,
                                      std::int32_t duree_affichage, bool ecriture) {
  if (status_line_service != nullptr)
    status_line_service->Set_temp_de_lecture_and_filename(ms, nom, taille, duree_affichage, ecriture);
}
void Set_zoom_factor(double taux, std::int32_t duree_affichage, TPoint taille) {
  // An installed service may still show nothing: this operation has an empty default body in the
  // service class.
  if (status_line_service != nullptr) status_line_service->Set_zoom_factor(taux, duree_affichage, taille);
}
void Show_the_File_size(std::int32_t taille, bool plusieurs, std::int32_t duree_affichage) {
  if (status_line_service != nullptr) status_line_service->Show_the_File_size(taille, plusieurs, duree_affichage);
}
void Show_the_Data_size(std::int64_t valeur, std::int32_t duree_affichage) {
  if (status_line_service != nullptr) status_line_service->Show_the_Data_size(valeur, duree_affichage);
}
void Show_the_File_size_and_resolution(std::int32_t taille, std::int32_t largeur, std::int32_t hauteur,
                                       std::int32_t duree_affichage) {
  if (status_line_service != nullptr)
    status_line_service->Show_the_File_size_and_resolution(taille, largeur, hauteur, duree_affichage);
}
void Show_temps_d_evolution(const std::string& text, std::int64_t debut, std::int64_t total, std::int64_t fait) {
  if (status_line_service != nullptr) status_line_service->Show_temps_d_evolution(text, debut, total, fait);
}
void Redraw(std::int32_t code) {
  if (status_line_service != nullptr) status_line_service->Redraw(code);
}
// The handle is read afresh at each call, so a window created or changed after the object is seen
// by the next call.
HWND Fenetre() {
  TWinbase* objet = Objet();
  return objet != nullptr ? objet->hwindow : nullptr;
}
void Afficher_le_triangle(std::int32_t decalage) {
  if (status_line_service != nullptr) status_line_service->Afficher_le_triangle(decalage);
}
void Set_triangle_occupe(bool occupe) {
  if (status_line_service != nullptr) status_line_service->Set_triangle_occupe(occupe);
}
std::uint32_t Numero_du_message() {
  // Compare two readings for difference, not for order, as an unsigned 32-bit count can wrap to 0.
  // Without a service both readings are 0, which reads as nothing reported.
  return status_line_service != nullptr ? status_line_service->Numero_du_message() : 0;
}

void Set_message_des_outils(std::int32_t code) {
  if (status_line_service != nullptr) status_line_service->Set_message_des_outils(code);
}

std::int32_t Message_des_outils() {
  // 0 is also the code for a finished operation, so the answer does not tell an idle status line
  // from a missing one.
  return status_line_service != nullptr ? status_line_service->Message_des_outils() : 0;
}
void Invalidate() {
  if (status_line_service != nullptr) status_line_service->Invalidate();
}
void Dimension(const TRect& rect) {
  if (status_line_service != nullptr) status_line_service->Dimension(rect);
}
void Show_aide_du_menu(const std::string& text) {
  if (status_line_service != nullptr) status_line_service->Show_aide_du_menu(text);
}
// The message goes on by reference, so a service can write its result into it; without a service
// it comes back untouched.
void wmStatus_zoom(TMessage& msg) {
  if (status_line_service != nullptr) status_line_service->wmStatus_zoom(msg);
}
void wmStatus_rotation(TMessage& msg) {
  if (status_line_service != nullptr) status_line_service->wmStatus_rotation(msg);
}

}  // namespace Unit_status
