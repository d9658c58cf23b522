#include "foundation/u_file_select.h"

#include <cstdlib>  // std::llabs
#include <cstring>  // std::memmove, std::strchr
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"        // pas_round
#include "platform/gdi/gdi.h"              // LOGFONTA, GetDeviceCaps, MulDiv
#include "platform/win/common_dialogs.h"   // GetSaveFileNameA, GetOpenFileNameA, ChooseFontA, ChooseColorA
#include "platform/win/win.h"              // GetDC

namespace {

constexpr const char* kTitreEnregistrement = "Enregistrer un fichier avec Zorid-Rozo";
// The initial folder's own buffer: MAX_PATH characters and the terminator.
constexpr std::size_t kTailleDossier = 261;
constexpr int kTailleStyle = 1024;
constexpr LONG kGras = 700;

// Copies at most size - 1 bytes and terminates, without cutting a UTF-8
// character in two.
void copie_bornee(char* dst, const char* src, std::size_t size) {
  if (size == 0) return;
  std::size_t n = 0;
  if (src) {
    while (n + 1 < size && src[n]) ++n;
    // Cut before a continuation byte: the character would be left half.
    while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
    std::memmove(dst, src, n);
  }
  dst[n] = '\0';
}

// The filter list as the system dialogs read it: description and pattern
// pairs, each ended by a zero, the list by two. Many callers write it the
// other common way, "Images|*.jpg|Tous|*.*|", in one string with no zero
// inside: read as it is, the dialog ran past the end of the text. Such a
// list is rewritten into `tampon`; a list already in pairs is kept.
const char* filtre_du_systeme(const char* filtre, std::string& tampon) {
  if (filtre == nullptr || std::strchr(filtre, '|') == nullptr) return filtre;
  tampon = filtre;
  while (!tampon.empty() && tampon.back() == '|') tampon.pop_back();
  for (char& c : tampon)
    if (c == '|') c = '\0';
  tampon.append(2, '\0');
  return tampon.data();
}

int pixels_par_pouce_vertical() {
  HDC ecran = GetDC(nullptr);
  const int dpi = ecran ? GetDeviceCaps(ecran, LOGPIXELSY) : 96;
  if (ecran) ReleaseDC(nullptr, ecran);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

bool Affiche_le_dialogue_d_enregistrement(HWND owner, char* nom, const char* dossier_initial, const char* filtre,
                                          const char* extension_par_defaut, const char* titre) {
  if (nom == nullptr) return false;
  std::string paires;
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filtre_du_systeme(filtre, paires);
  ofn.lpstrCustomFilter = nullptr;
  ofn.nMaxCustFilter = 0;
  ofn.nFilterIndex = 0;  // the platform selects the first filter
  ofn.lpstrFile = nom;
  ofn.nMaxFile = kTailleNomEnregistrement;
  ofn.lpstrFileTitle = nullptr;
  ofn.nMaxFileTitle = 0;
  ofn.lpstrInitialDir = dossier_initial;
  ofn.lpstrTitle = titre ? titre : kTitreEnregistrement;
  // Explorer style only: no overwrite question from the platform, the
  // callers ask it with their own wording.
  ofn.Flags = OFN_EXPLORER;
  ofn.lpstrDefExt = extension_par_defaut;
  return GetSaveFileNameA(&ofn) != FALSE;
}

bool Affiche_le_dialogue_de_lecture(HWND owner, char* nom, const char* dossier_initial, const char* filtre,
                                    const char* extension_par_defaut, bool multiple, std::int32_t taille,
                                    const char* titre, std::int32_t& index_filtre) {
  if (nom == nullptr || taille <= 0) return false;
  char dossier[kTailleDossier];
  copie_bornee(dossier, dossier_initial, sizeof dossier);

  std::string paires;
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filtre_du_systeme(filtre, paires);
  ofn.nFilterIndex = static_cast<DWORD>(index_filtre < 0 ? 0 : index_filtre);
  ofn.lpstrFile = nom;
  ofn.nMaxFile = static_cast<DWORD>(taille);
  ofn.lpstrInitialDir = dossier_initial ? dossier : nullptr;
  ofn.lpstrTitle = titre;
  ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_EXTENSIONDIFFERENT;
  if (multiple) ofn.Flags |= OFN_ALLOWMULTISELECT;
  ofn.lpstrDefExt = extension_par_defaut;
  const bool ok = GetOpenFileNameA(&ofn) != FALSE;
  if (ok) index_filtre = static_cast<std::int32_t>(ofn.nFilterIndex);
  return ok;
}

bool Affiche_le_dialogue_des_jeux_de_caracteres(HWND owner, char* nom_police, std::int32_t& taille,
                                                COLORREF& couleur, bool& gras, bool& italique, bool& souligne,
                                                bool& barre) {
  if (nom_police == nullptr) return false;
  LOGFONTA lf{};
  lf.lfHeight = -MulDiv(taille, pixels_par_pouce_vertical(), 72);
  lf.lfWeight = gras ? kGras : 0;
  lf.lfItalic = italique ? 1 : 0;
  lf.lfUnderline = souligne ? 1 : 0;
  lf.lfStrikeOut = barre ? 1 : 0;
  copie_bornee(lf.lfFaceName, nom_police, LF_FACESIZE);

  char style[kTailleStyle] = {};
  CHOOSEFONTA cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = owner;
  cf.lpLogFont = &lf;
  cf.Flags = CF_SCREENFONTS | CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  cf.rgbColors = couleur;
  cf.lpszStyle = style;

  bool ok = false;
  // A failure inside the platform's dialog is taken as a cancel, and said.
  try {
    ok = ChooseFontA(&cf) != FALSE;
  } catch (const std::exception&) {
    Signaler_l_echec("Choix de la police");
    ok = false;
  }
  if (!ok) return false;

  copie_bornee(nom_police, lf.lfFaceName, LF_FACESIZE);
  taille = static_cast<std::int32_t>(std::llabs(pas_round(static_cast<long double>(cf.iPointSize) / 10)));
  couleur = cf.rgbColors;
  gras = lf.lfWeight == kGras;
  italique = lf.lfItalic != 0;
  souligne = lf.lfUnderline != 0;
  barre = lf.lfStrikeOut != 0;
  return true;
}

bool Affiche_le_dialogue_des_couleur_window(HWND owner, COLORREF& couleur) {
  // The sixteen custom colours start from the basic colours at every call;
  // they are not remembered between calls.
  COLORREF personnalisees[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
                                 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  CHOOSECOLORA cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = 0;
  cc.lpCustColors = personnalisees;
  cc.Flags = CC_FULLOPEN;
  const bool ok = ChooseColorA(&cc) != FALSE;
  couleur = ok ? cc.rgbResult : 0;
  return ok;
}
