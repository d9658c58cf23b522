#pragma once
// The four windows of the drawings exchange, opened by the control centre
// (commands 9462, 9463, 9499 through fenetres_des_fichiers): the send
// window, the remote folder list, the remote file list and the local
// drawing list. Their rows are control-centre file-name widgets; the
// transfers are files/echange_ftp.h's.

#include <cstdint>  // int32_t
#include <memory>   // the send window's life flag
#include <vector>

#include "files/echange_ftp.h"   // TFile_to_send, TProgression_d_envoi
#include "framework/wbase.h"     // Twindow
#include "model/u_object.h"      // metalist
#include "panels/centre_tuiles.h"  // TFilenameControle

// A row of the remote folder list: one folder of the exchange.
class TName_of_distant_directory : public TFilenameControle {
 public:
  TName_of_distant_directory(const std::string& nom, std::int32_t index);
};

// A row of the remote file list: a drawing with its listed size.
class TName_of_distant_files : public TFilenameControle {
 public:
  TName_of_distant_files(const std::string& nom, std::int32_t taille, std::int32_t index);
  std::int32_t taille_du_fichier;
};

// A list of rows, 20 shown at a time, scrolled by whole rows.
class TShowlist_of_item : public Twindow {
 public:
  explicit TShowlist_of_item(TWinbase* owner);
  metalist list_fichier;        // the rows (TFilenameControle), owned
  std::int32_t position = 0;    // of the scroll bar, in rows
  TPoint souris{-1, -1};        // the pointer, client coordinates

  std::int32_t Nombre_de_lignes() const { return list_fichier.count(); }
  TFilenameControle* Ligne(std::int32_t i) const;
  // The row under client y, or -1.
  std::int32_t Ligne_sous(std::int32_t y) const;

  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMVSCROLL(TMessage& msg) override;
  void wmclose(TMessage& msg) override;  // the window goes

 protected:
  // Adds a row of that text (index = the current count).
  void Ajouter_une_ligne(TFilenameControle* ligne);
  // Sizes and places the window for its rows (limited to the monitor's
  // width − 50 when asked), with a scroll bar past 20 rows.
  void Dimensionner(bool limiter_la_largeur);
  // The rows on a background, the one under the pointer highlighted when asked.
  void Peindre_les_lignes(HDC dc, COLORREF fond, bool surligner);
  // Closes after a message (string id, or the text when id is 0).
  void Fermer_avec_un_message(std::uint16_t id, const char* texte = nullptr);
};

class TOpenAfile : public TShowlist_of_item {
 public:
  // Lists the local drawings folder and creates the window.
  explicit TOpenAfile(TWinbase* owner);
  std::string dossier;  // the local drawings folder
  std::string GetClassName() override;  // "WinBirdOpenAfile"
  DWORD Getstyle() override;
  void Setupwindow() override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

class TOpenDistantFtpdirectory : public TShowlist_of_item {
 public:
  // Lists the exchange's folders (talks to the server) and creates the window.
  explicit TOpenDistantFtpdirectory(TWinbase* owner);
  bool bool_ajout_de_fichier_internet = false;  // the connection succeeded
  bool compte_configure = false;
  std::string GetClassName() override;  // "WinBirdFtpdirectory"
  DWORD Getstyle() override;
  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
};

class TShowDistantFtpfiles : public TShowlist_of_item {
 public:
  // Lists the drawings of one remote folder and creates the window.
  TShowDistantFtpfiles(TWinbase* owner, const std::string& dossier);
  std::string dirfptname;
  bool connecte = false;
  bool compte_configure = false;
  std::string GetClassName() override;  // "WinBirdFtpfilesfound"
  DWORD Getstyle() override;
  void Setupwindow() override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // Downloads that drawing of the folder and opens it in the drawing
  // window; a failure is told on the status line and nothing is written.
  TResultat_telechargement Lecture_du_fichier_distant(const std::string& nom, std::int32_t taille);
};

class TSendtheFiles : public Twindow {
 public:
  static constexpr UINT kTimerFermeture = 100;
  static constexpr UINT kTimerDebut = 101;
  // Lists the drawings to send and creates the window; the transfer runs
  // in Setupwindow.
  explicit TSendtheFiles(TWinbase* owner);
  ~TSendtheFiles() override;
  std::vector<TFile_to_send> list_fichier;
  TProgression_d_envoi progression;
  std::int32_t temps_du_debut = 0;  // seconds
  TBilan_d_envoi bilan;

  std::string GetClassName() override;  // "ZizireBirdSendFtpfiles"
  DWORD Getstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;
  void wmclose(TMessage& msg) override;  // not while sending
  // Sends every file, then shows the summary and closes a second later.
  void Envoyer();

 private:
  bool en_cours_ = false;
  std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
};

// Installs the three openers in fenetres_des_fichiers.
void Installer_les_fenetres_d_echange();
