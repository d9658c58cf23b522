#pragma once
// The image copy form "Copier ces fichiers images": the images the usage log
// names as exported (input files) or imported (output files), and with its
// box the drawings it names as read (inputs) or written (outputs), copied
// into one folder the user picks, optionally into one sub-folder per kind
// ("Input\Png"...). A framework dialog with a folder chooser (the folders
// of the shown folder, ".." first). Modeless, created on first use and kept
// until the program ends; the copy runs on the user-interface thread.

#include <cstdint>  // int32_t
#include <functional>
#include <string>

#include "framework/help_dialogs.h"  // Taidedlgwindow

class Tcheckbox;

// What one copy run did.
struct TCopie_des_images {
  std::int32_t copies = 0;           // files copied whole
  std::int32_t echecs = 0;           // copies that failed (each said with its file and cause)
  std::string premier_dossier;       // the folder of the first image copied; empty when none
};

// The copy itself: every day file of the log, line by line. `inputs` and
// `outputs` choose the input and output files, `par_extension` the
// per-kind sub-folders, `dessins` the native drawings too. `progression`
// is called with the day files handled and their number.
TCopie_des_images Copier_les_images_du_journal(const std::string& destination, bool inputs, bool outputs,
                                               bool par_extension, bool dessins,
                                               const std::function<void(std::int32_t, std::int32_t)>& progression = {});

class TForm_copier_les_jpeg : public Taidedlgwindow {
 public:
  explicit TForm_copier_les_jpeg(TWinbase* owner);
  ~TForm_copier_les_jpeg() override;

  std::int32_t int_nombre_d_entrer = 0;
  std::int32_t int_nombre_maximum = 0;
  bool bool_in_run = false;
  // The folder whose sub-folders are listed, as this system's real path:
  // at first the user's documents folder.
  std::string dossier_affiche;
  std::string dossier_choisi;            // the destination; empty until one is chosen
  Tcheckbox* CheckBox_specific_directory = nullptr;  // 200
  Tcheckbox* CheckBox_rezuzari = nullptr;            // 201

  // The copy into the chosen folder with the boxes' choices.
  void Copier_ces_fichier(bool inputs, bool outputs);
  void Remplir_les_dossiers();

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMACTIVATE(TMessage& msg) override;
  void _Paint(HDC dc) override;
};

extern TForm_copier_les_jpeg* Form_copier_les_jpeg;
// Shows the form (made on first use, owned by the drawing window when there
// is one, so that it outlives the dialog that asked for it).
void Montrer_le_formulaire_de_copie(TWinbase* owner);
