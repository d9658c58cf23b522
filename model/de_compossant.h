#pragma once
// The schematic symbol builders and the finishing step they share with the
// collection's connector drawing: each builder appends one symbol as a few
// separate paths (leads, bodies, dots, bars, marks), each finished into the
// collection; the last one drawn is left as the only selection so that the
// next symbol chains onto it.
//
// Coordinates are document twips, y downward; an angle t is in radians,
// counter-clockwise on the page from +x. L is the symbol size (>= 0).

#include <cstdint>

#include "platform/base/types.h"  // HWND, TRect

class Tcol_dessin;
class Tforme_dessin;

// The placement option "use the effects" (off at start): off, a finished
// path has every effect switched off.
extern bool utiliser_les_effets_des_symboles;

// Recomputes the path, appends it to the collection (which owns it from
// then on), makes the frame the path's and selects it alone; the window
// (may be 0) is told the selection changed (WM_USER+58) and repainted.
void termine_insert_element_organigramme(HWND fenetre, Tcol_dessin* collection, Tforme_dessin* chemin);

// Makes the path an arrow through its dimension record: the head at its
// end (or its start), the head's size from `taille`, no measurement text.
void Ajoute_un_segment_flecher(Tforme_dessin* chemin, bool fleche_a_la_fin, std::int32_t taille);

// ---- the symbols (attach point: (x, y) unless told otherwise)
void Dessine_une_resitance_zigzag(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y, double t,
                                  bool variable);
void Dessine_une_resitance_comme_un_bloc(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y,
                                         double t);
// From (r.right, yc), rightward.
void Dessine_un_interrupteur_horizontalement(HWND w, Tcol_dessin* c, bool inverse, const TRect& r, std::int32_t L,
                                             std::int32_t yc);
// From (xc, r.bottom), downward.
void Dessine_un_interrupteur_verticalement(HWND w, Tcol_dessin* c, bool inverse, const TRect& r, std::int32_t L,
                                           std::int32_t xc);
void Dessine_un_bouton_poussoir_horizontalement(HWND w, Tcol_dessin* c, bool appuye, std::int32_t x, std::int32_t L,
                                                std::int32_t y);
void Dessine_un_bouton_poussoir_verticalement(HWND w, Tcol_dessin* c, bool appuye, std::int32_t y, std::int32_t L,
                                              std::int32_t x);
// Normally closed; the flag changes nothing. From (r.right, yc) / (xc, r.bottom).
void Dessine_un_bouton_poussoir_horizontalement_passant_au_repos(HWND w, Tcol_dessin* c, bool drapeau, const TRect& r,
                                                                 std::int32_t L, std::int32_t yc);
void Dessine_un_bouton_poussoir_verticalement_passant_au_repos(HWND w, Tcol_dessin* c, bool drapeau, const TRect& r,
                                                               std::int32_t L, std::int32_t xc);
// From (r.right, r.bottom).
void Dessine_un_voyant_horizontalement(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L);
void Dessine_un_voyant_verticalement(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L);
// From (r.left, r.top), (r.right, r.bottom), (r.left, r.bottom), (r.right, r.bottom).
void Dessine_une_diode_vers_le_haut(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L);
void Dessine_une_diode_horizontalement_vers_la_droite(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L);
void Dessine_une_diode_horizontalement_vers_la_gauche(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L);
void Dessine_une_diode_vers_le_bas(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L);
// From (r.right + round(L kx), r.bottom + round(L ky)), turned by a.
void Dessine_un_eclair_electroluminescent(HWND w, Tcol_dessin* c, const TRect& r, std::int32_t L, double kx, double ky,
                                          double a);
// From (r.right, r.bottom): the base lead, the body, then collector and emitter.
void Dessine_un_transistor(HWND w, Tcol_dessin* c, bool pnp, const TRect& r, std::int32_t L);
void Dessine_un_interrupteur_deux_etat(HWND w, Tcol_dessin* c, std::int32_t x, std::int32_t y, std::int32_t L,
                                       double t);
void Dessine_un_condensateur_qui_peut_etre_polariser_ou_variable(HWND w, Tcol_dessin* c, bool polarise, bool variable,
                                                                 std::int32_t L, std::int32_t x, std::int32_t y,
                                                                 double t);
void Dessine_une_Self(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y, double t,
                      bool sorties_laterales, bool noyau);
void Dessine_un_haut_parleur(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y);
void Dessine_piezo_element(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y);
void Dessine_ampli_operationnel(HWND w, Tcol_dessin* c, std::int32_t L, std::int32_t x, std::int32_t y);
