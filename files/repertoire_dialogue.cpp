/*
 * Lets the user browse folders and start a run that copies the drawings found there, passing their
 * embedded pictures through a decoder and an encoder. menu_Cut_At_EOF creates one window, reached
 * through Form_directory, and later shows the same one again, so its folder survives a close. A
 * double-click changes dossier and calls Remplir to list it, while a timer carries allow over to
 * the button. The button gives dossier to Reparer_le_dossier, which calls Reparer_un_dessin for
 * each name. One TReparation gathers the results of the whole run for the closing message.
 */
#include "files/repertoire_dialogue.h"

#include <cstdio>  // the byte-wise copy
#include <cstring>
#include <fstream>
#include <vector>

#include "files/dossier_parent.h"   // Dossier_parent
#include "foundation/wutil_files.h"  // Dossier_des_documents
#include "framework/help_pages.h"    // setcursor_wait
#include "framework/message_box.h"   // MessageBox_PC
#include "platform/codecs/jpeg.h"    // TJPEGImage
#include "platform/system/files.h"   // FindFirstFileA
#include "platform/system/paths.h"   // to_linux_path
#include "platform/vcl/graphics.h"   // TBitmap
#include "platform/vcl/streams.h"    // TMemoryStream
#include "platform/vcl/sysutils.h"   // IncludeTrailingPathDelimiter
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"    // MB_
#include "platform/win/win.h"

// Set by the constructor and cleared by the destructor; null means that the menu command has to
// create the form.
TForm_directory* Form_directory = nullptr;

namespace {

constexpr int kListe = 100, kBouton = 101, kChemin = 102;
constexpr UINT_PTR kMinuterie = 1;

// A JPEG picture decoded and encoded again; empty when it cannot be decoded.
std::string reencoder(const std::string& octets) {
  // The picture goes through a bitmap so that the new JPEG is built from pixels and not from the
  // bytes that were read.
  try {
    TMemoryStream entree;
    entree.Write(octets.data(), std::int64_t(octets.size()));
    // Writing leaves the position at the end of the stream; without this the decoder would start
    // where there is nothing left to read.
    entree.Seek(0, soFromBeginning);
    TJPEGImage lu;
    lu.LoadFromStream(&entree);
    if (lu.Empty() || lu.Width() <= 0) return {};
    TBitmap image;
    image.Assign(&lu);
    if (image.Width() <= 0) return {};
    TJPEGImage nouveau;
    nouveau.Assign(&image);
    TMemoryStream sortie;
    nouveau.SaveToStream(&sortie);
    // Built with an explicit length, since JPEG data holds zero bytes, and copied before the
    // stream is destroyed.
    return std::string(static_cast<const char*>(sortie.Memory()), std::size_t(sortie.Size()));
  } catch (const std::exception&) {
    // Not a picture the decoder reads: the caller keeps its bytes and
    // counts it among the pictures not read, which the repair reports.
    return {};
  }
}

}  // namespace

// Reads the whole source, builds the result in memory and opens the copy only at the end, so an
// unreadable source or a bad picture size creates no file. The counters are added to, not reset,
// because one TReparation serves a whole folder.
bool Reparer_un_dessin(const std::string& source, const std::string& copie, TReparation& compte) {
  // Records the reason and returns false, so each failure below is a single return.
  auto echec = [&](const std::string& pourquoi) {
    compte.echecs.push_back(source + " : " + pourquoi);
    return false;
  };
  std::ifstream in(platform::to_linux_path(source), std::ios::binary);
  if (!in) return echec("illisible");
  const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string sortie;
  std::size_t i = 0;
  std::string ligne;
  while (i < octets.size()) {
    ligne += octets[i++];
    // A line ends with the pair "\r\n"; a lone "\n" stays inside it. The size test comes first
    // because with one character the position size - 2 would wrap round and compare would throw.
    if (ligne.size() < 2 || ligne.compare(ligne.size() - 2, 2, "\r\n") != 0) continue;
    sortie += ligne;
    // Tested after the line was added, so the copy includes the "*EOF" line and nothing that
    // follows it.
    if (ligne.find("*EOF") != std::string::npos) {
      ligne.clear();
      break;
    }
    const std::string::size_type j = ligne.find("Jpeg_size=");
    if (j != std::string::npos) {
      // The label is 10 characters long. For "Jpeg_size=2048\r\n", j is 0 and the line has 16
      // characters, so 16 - 2 - 10 = 4 characters are taken: "2048".
      const std::string nombre = ligne.substr(j + 10, ligne.size() - 2 - (j + 10));
      std::size_t n = 0;
      try {
        // stoull throws when there is no number or when it is too large; both end the repair of
        // this drawing before a copy is opened.
        n = std::size_t(std::stoull(nombre));
      } catch (...) {
        return echec("taille d'image invalide \"" + nombre + "\"");  // the file is left as it is
      }
      // A declared size larger than the rest of the file is cut to what remains: 5000 announced
      // with 1200 bytes left takes 1200.
      const std::string image = octets.substr(i, std::min(n, octets.size() - i));
      const std::string nouvelle = reencoder(image);
      if (!nouvelle.empty()) {
        sortie += nouvelle;
      } else {
        // A picture that cannot be decoded keeps its bytes: nothing is lost.
        sortie += image;
        ++compte.images_non_lues;
      }
      sortie += "\r\n\r\n";
      // Jumps over the picture by its declared size, plus two bytes. Its bytes never pass through
      // the line search, where a chance "\r\n" or "*EOF" in binary data would be taken for text.
      i = std::min(octets.size(), i + n + 2);
    }
    ligne.clear();
  }
  std::ofstream out(platform::to_linux_path(copie), std::ios::binary | std::ios::trunc);
  if (!out) return echec("la copie " + copie + " ne peut pas être créée");
  out.write(sortie.data(), std::streamsize(sortie.size()));
  out.close();
  // Tested after close, because buffered bytes may only reach the disk then, and a full disk shows
  // up at that point.
  if (!out) {
    DeleteFileA(copie.c_str());
    return echec("la copie " + copie + " n'a pas pu être écrite entière");
  }
  ++compte.fichiers;
  return true;
}

// Returns zero counts when nothing matches the pattern. A failed drawing does not stop the next
// ones: its reason is already in echecs, so the returned bool is not needed.
TReparation Reparer_le_dossier(const std::string& dossier) {
  TReparation compte;
  WIN32_FIND_DATAA d{};
  const std::string base = IncludeTrailingPathDelimiter(dossier);
  HANDLE h = FindFirstFileA((base + "*.ATO").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return compte;
  // Names are gathered before the first copy is written, since the copies land in the same folder
  // and could otherwise turn up in the search still running.
  std::vector<std::string> noms;
  do {
    const std::string n = d.cFileName;
    // Here continue goes to the loop's condition, so a skipped entry still moves the search
    // forward.
    if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // A copy made by an earlier run is not repaired again.
    if (n.empty() || n[0] == '.' || n.rfind("~_", 0) == 0) continue;
    noms.push_back(n);
  } while (FindNextFileA(h, &d));
  FindClose(h);
  for (const std::string& n : noms) Reparer_un_dessin(base + n, base + "~_" + n, compte);
  return compte;
}

// ---- the form ----------------------------------------------------------------------

TForm_directory::TForm_directory(TWinbase* owner) : Twindow(owner), dossier(Dossier_des_documents()) {
  // The object registers itself here, which lets menu_Cut_At_EOF call new without keeping the
  // result.
  Form_directory = this;
  create("Choisir un répertoire", 674, 89, 333, 614, false, true, nullptr, 0);
}

TForm_directory::~TForm_directory() {
  // Cleared only if it still designates this object, so that destroying one form cannot unregister
  // another.
  if (Form_directory == this) Form_directory = nullptr;
}

DWORD TForm_directory::Getstyle() { return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME; }

void TForm_directory::Setupwindow() {
  Twindow::Setupwindow();
  allow = false;
  chemin = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 16, 4, 289, 14, hwindow, HMENU(kChemin), nullptr, nullptr);
  liste = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 16, 20, 289, 509,
                          hwindow, HMENU(kListe), nullptr, nullptr);
  bouton = CreateWindowExA(0, "BUTTON", "Rechercher les fichiers en erreur", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 32, 544,
                           265, 25, hwindow, HMENU(kBouton), nullptr, nullptr);
  // Starts disabled; WMtimer enables it on the first tick that finds allow set.
  EnableWindow(bouton, FALSE);
  SetTimer(hwindow, kMinuterie, 200, nullptr);
  Remplir();
}

// Rebuilds the list from dossier, so callers change dossier first. It never sets allow back to
// false: once a folder row has been shown, the button stays usable.
void TForm_directory::Remplir() {
  if (liste == nullptr) return;
  SendMessageA(liste, LB_RESETCONTENT, 0, 0);
  SetWindowTextA(chemin, dossier.c_str());
  // At a root the parent is the folder itself, and no ".." row is added.
  if (Dossier_parent(dossier) != dossier) {
    SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(".."));
    // The parent row is a folder shown too: a folder without sub-folders
    // can be repaired where it is.
    allow = true;
  }
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA((IncludeTrailingPathDelimiter(dossier) + "*.*").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    if (!(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    // The search can return these two entries itself; ".." was already added above when there is a
    // parent.
    if (std::strcmp(d.cFileName, ".") == 0 || std::strcmp(d.cFileName, "..") == 0) continue;
    SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d.cFileName));
    allow = true;  // a folder is shown
  } while (FindNextFileA(h, &d));
  FindClose(h);
}

void TForm_directory::Button_rechercherClick() {
  HCURSOR avant = setcursor_wait();
  const std::string motif = IncludeTrailingPathDelimiter(dossier) + "*.ATO";
  MessageBox_PC(nullptr, ("A partir de ce répertoire  : \"" + motif + "\"").c_str(), MB_OK);
  const TReparation r = Reparer_le_dossier(dossier);
  // Restored before the closing message, so the wait cursor covers the run but not the report.
  SetCursor(avant);
  std::string fin = "Cette Fonction terminée avec " + std::to_string(r.fichiers) + " fichier(s) traité(s)";
  if (r.images_non_lues > 0)
    fin += "\n" + std::to_string(r.images_non_lues) + " image(s) illisible(s) recopiée(s) telle(s) quelle(s)";
  if (!r.echecs.empty()) {
    fin += "\nSans copie :";
    for (const std::string& e : r.echecs) fin += "\n" + e;
  }
  MessageBox_PC(nullptr, fin.c_str(), MB_OK);
}

void TForm_directory::WMCOMMAND(TMessage& msg) {
  Twindow::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam), notification = HIWORD(msg.WParam);
  if (id == kBouton) {
    Button_rechercherClick();
  } else if (id == kListe && notification == LBN_DBLCLK) {
    const LRESULT i = SendMessageA(liste, LB_GETCURSEL, 0, 0);
    // The list answers a negative value when no row is selected.
    if (i < 0) return;
    char n[MAX_PATH + 1] = {};
    SendMessageA(liste, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(n));
    // ".." is a command to go up, not a name to append; any other row is a sub-folder of the
    // folder shown.
    if (std::strcmp(n, "..") == 0)
      dossier = Dossier_parent(dossier);
    else
      dossier = IncludeTrailingPathDelimiter(dossier) + n;
    Remplir();
  }
}

// Polls allow on each tick, so Remplir does not have to touch the button.
void TForm_directory::WMtimer(TMessage&) { EnableWindow(bouton, allow ? TRUE : FALSE); }

void TForm_directory::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the four low bits of the command itself, so they are masked: 0xF063 is still
  // SC_CLOSE, 0xF060. Hiding instead of closing keeps the object and its folder for the next use.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    ShowWindow(hwindow, SW_HIDE);
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

void menu_Cut_At_EOF(TWinbase* owner) {
  if (Form_directory == nullptr) new TForm_directory(owner);
  ShowWindow(Form_directory->hwindow, SW_SHOW);
}
