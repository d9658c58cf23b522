#pragma once
// The dialogs the drawing window and its tools open: the shape tools'
// parameter dialogs (commands 702 to 708 and the tools' right click), the
// comet and projection dialogs, the line tool's placement window, the DXF
// layer chooser and the two typed-variable dialogs. The dialogs implement
// this and install it at start-up (dialogs/installer_les_dialogues.h);
// while `dialogues_de_la_vue` is nil no dialog opens: the tools' records
// stay as they are, there is no placement window, and a DXF file is read
// whole as when its layers are not to be shown.

#include <cstdint>  // int32_t
#include <string>

#include "framework/wbase_fwd.h"  // TWinbase
#include "platform/base/types.h"  // HWND

class TCalque;
class TD_Liste_variable;
class Tforme_TBitMap;
class tforme_bicubic;
class metalist;
struct TLecture_dxf;
struct TChoix_des_calques_dxf;

class TDialogues_de_la_vue {
 public:
  virtual ~TDialogues_de_la_vue() = default;

  // Modal, owned by `owner` (the drawing window); OK writes the controls
  // into the tool's record, Annuler leaves it.
  virtual void Affiche_Dialogue_ligne(HWND owner) = 0;                // 702 "Symbole des lignes", ppr.Rec_Ligne_Symbole
  virtual void Affiche_Dialogue_cercle(HWND owner) = 0;               // 703 "Cercle", ppr.Rec_Cercle
  virtual void Affiche_Dialogue_rectangle(HWND owner) = 0;            // 704
  virtual void Affiche_Dialogue_rectarond(HWND owner) = 0;            // 705
  virtual void Affiche_Dialogue_polygone(HWND owner) = 0;             // 706 "Polygones", ppr.Rec_Star
  virtual void Affiche_Dialogue_quart_et_demi_cercle(HWND owner) = 0; // 707
  virtual void Show_dialog_rotation(HWND owner) = 0;                  // 708, ppr.Rec_rotation
  virtual void Affiche_Dialogue_Comete(HWND owner) = 0;               // the comet tool's right click
  // The projection tool's modeless dialog "Projections" (ppr.Rec_sphere):
  // shown, or brought to the front when it is open already.
  virtual void Affiche_Dialogue_sphere(HWND owner) = 0;

  // The line tool's placement window "Placer un segment", modeless, owned
  // by `owner`; nil when it could not be made. The window goes with its
  // owner, after which the tool's reference is no longer a live window.
  virtual TWinbase* Creer_la_fenetre_de_placement(HWND owner) = 0;
  virtual bool Placer_visu_vivant(const TWinbase* fenetre) = 0;
  // Shows or hides a live window; nothing for another.
  virtual void Montrer_la_fenetre_de_placement(TWinbase* fenetre, bool montrer) = 0;
  // Closes a live window and frees it (the tool that made it goes).
  virtual void Fermer_la_fenetre_de_placement(TWinbase* fenetre) = 0;

  // The DXF layer chooser, modal over the file's reading: Ok, the
  // proportions box and the layers left out.
  virtual TChoix_des_calques_dxf Choisir_les_calques_dxf(TWinbase* owner, const std::string& fichier,
                                                         const TLecture_dxf& lecture) = 0;

  // The variable library (the document's variables) and the fill-in
  // dialog (the values an element carries), modeless: each is made for
  // the owner and the list, kept in its instance below and shown.
  virtual void Creer_VariableDialog(TWinbase* owner, TD_Liste_variable* liste) = 0;
  virtual void Creer_RenseignerDialog(TWinbase* owner, TD_Liste_variable* liste, metalist* variables) = 0;
  // The document's library was replaced (a drawing read or a new one): the
  // open variable dialogs take a fresh copy of it.
  virtual void Variables_relues(TWinbase* owner, TD_Liste_variable* liste) {}
  // The drawing's selection or content changed: the open fill-in dialog,
  // properties window, variables table and property console follow it.
  virtual void Selection_changee(TWinbase* fenetre) {}
  // The distribution dialog for a division of a picture into columns and
  // rows (`rec_disribuer_la_selection`); true on OK. The paint window's grid.
  virtual bool Demander_une_distribution(TWinbase* owner) { return false; }
  // The same dialog for distributing the selection of `calque` in a tiling
  // ("Répartir la sélection", with "Ajuster à la page"); true on OK.
  virtual bool Demander_la_repartition_de_la_selection(TWinbase* owner, TCalque* calque) { return false; }
  // The oval tool's "Paramètrage du tracer du disque", modal over
  // `rec_tracer_un_disque` and the two disc colours; true on OK.
  virtual bool Demander_le_tracer_du_disque(HWND owner) { return false; }
  // The modeless chooser of the four corner colours of `surface`, a
  // bicubic patch of `owner`'s drawing (the drawing window), which takes
  // each colour at once.
  virtual void Afficher_les_quatre_couleurs(TWinbase* owner, tforme_bicubic* surface) {}
  // "Produit matricielle", modal over `owner` (the drawing window) on
  // `Rec_matrice` (view/dial_matrice.h) for the selection of `calque`;
  // `image` is the picture it transforms (the centre then in its pixels),
  // or nil. True on OK, which made the matrix the current one.
  virtual bool Demander_le_produit_matriciel(TWinbase* owner, Tforme_TBitMap* image, TCalque* calque) {
    return false;
  }
  // The palette dialog's code copier: puts `texte`, the web code of
  // `couleur`, on the clipboard and shows what was copied. False when
  // nothing was copied (the status line says why).
  virtual bool Copier_le_code_html(TWinbase* owner, COLORREF couleur, const std::string& texte) { return false; }
  // The dimension dialog's font dialog over the font of its record
  // (`ppr.Rec_Cotation.rec_echelle.logfont`, whose height is in points),
  // modal over `owner`; true on OK, which wrote the chosen font there.
  virtual bool Demander_la_fonte_de_cotation(HWND owner) { return false; }
};

// Nil until the dialogs install themselves.
extern TDialogues_de_la_vue* dialogues_de_la_vue;

// The document's library was replaced: the open variable dialogs of the
// drawing window `fenetre` are refreshed (nothing while no dialog is
// installed).
void Variables_relues(TWinbase* fenetre, TD_Liste_variable* liste);

// Each open typed-variable dialog, set when its window opens and cleared
// when it goes; nil while it is closed. A WM_SYSCOMMAND SC_CLOSE to its
// window closes it.
extern TWinbase* VariableDialog_instance;
extern TWinbase* RenseignerDialog_instance;
