#pragma once
// The batch modes: `zizire -svg|-jpg|-p|/p [-small] [-zNNN] drawing...`
// converts each native drawing and ends, with no window at all (no frame,
// no drawing window, no splash, no message box: a box raised underneath is
// written on stderr and answers its default button).
//
// Each drawing (".ato"/".bto" text, ".bio"/".bic" binary) is read into a
// drawing of its own, then written as SVG, rendered to a JPEG and printed,
// in that order, as the switches ask. Outputs go beside the input with its
// extension replaced (".svg", ".jpg"), written under a temporary name and
// renamed once complete; the print goes to the first printer of the
// settings (a PDF, see platform/vcl/printers.h). Each failure is one line on
// stderr, "zizire: <file>: <text>"; a bad file does not stop the others.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

class tcol_plan;

// Exit statuses, the highest met wins.
inline constexpr int kBatch_tout_est_fait = 0;
inline constexpr int kBatch_dessin_illisible = 1;  // a drawing missing, refused or unreadable
inline constexpr int kBatch_commande_invalide = 2; // a bad command line: nothing done
inline constexpr int kBatch_sortie_manquee = 3;    // an output not written (folder, disk, printer, empty drawing)

// The longer side of a "-small" picture, in pixels.
inline constexpr std::int32_t kCote_de_la_vignette = 256;

// What the command line asks.
struct Tcommande_batch {
  bool svg = false;                // "-svg"
  bool jpg = false;                // "-jpg"
  bool imprimer = false;           // "-p" or "/p"
  bool vignette = false;           // "-small"
  std::int32_t zoom_pourcent = 100;  // "-z" and digits, attached or next: 1 to 10000
  std::vector<std::string> fichiers;
  bool est_un_batch() const { return svg || jpg || imprimer; }
};

// Reads the arguments (without the program's name). False for a bad command
// line of a batch mode, with `erreur` its stderr line (without newline):
// an unknown switch, "-z" without a zoom of 1 to 10000, or no drawing.
// "-nopreview" and "-offsef" are accepted and ignored; "--" ends the
// switches (a drawing whose name starts with "-"). Without a batch switch
// the answer is true whatever follows: the windowed program takes it.
bool Lire_la_ligne_de_commande(const std::vector<std::string>& arguments, Tcommande_batch& commande,
                               std::string& erreur);

// The whole batch run: settings, units, every drawing, shut-down. The exit
// status. Chooses the headless window back end first, so that no window can
// reach a screen even with a display.
int Executer_le_mode_batch(const Tcommande_batch& commande);

// Reads a drawing for the batch (".ato", ".bto", ".bio" or ".bic", in any
// case) through Lire_un_dessin, which takes the reader the content names,
// into `plan` (its layers replaced), without a drawing window. The reader's
// layer stays only when it got elements or is the only one; the active
// layer is a layer. `cause` receives why an unreadable drawing was refused.
enum class Tdessin_lu { lu, absent, refuse, illisible };
Tdessin_lu Lire_le_dessin_du_batch(const std::string& chemin, tcol_plan& plan, std::string* cause = nullptr);

// The outputs of one drawing already read (for the run above and the tests):
// the switches' files beside `chemin` (the drawing's path). Each failure is
// reported on stderr; the status of the worst.
int Convertir_le_dessin(tcol_plan& plan, const std::string& chemin, const Tcommande_batch& commande);

// `chemin` with its extension (from the last "." after the last separator)
// replaced by `extension` (".svg"), or `extension` appended when it has none.
std::string Chemin_de_sortie(const std::string& chemin, const std::string& extension);
