// The contact sheet's per-file work: thumbnail, caption and HTML cell.
#include <algorithm>  // max, min
#include <cctype>     // isalnum, tolower
#include <memory>

#include "bitmap/exif.h"                // TExif
#include "foundation/echappements.h"  // echapper_xml
#include "bitmap/export_images.h"       // Ecrire_le_jpeg_d_une_image
#include "bitmap/forme_bitmap.h"        // Tforme_TBitMap
#include "bitmap/masques_d_images.h"    // Par_bandes_de_colonnes
#include "bitmap/planche_contact.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"   // rnd
#include "foundation/trace_log.h"       // Trace_log
#include "foundation/u_fast_bitmap.h"   // TFastBitmap2
#include "foundation/unity.h"           // avec_des_points
#include "foundation/wutil_files.h"     // file_existe, file_size
#include "framework/status_line.h"      // Unit_status
#include "model/calque.h"
#include "model/tforme_textes.h"        // tforme_ligne
#include "platform/system/paths.h"     // to_linux_path
#include "platform/vcl/classes.h"       // TStringList
#include "platform/codecs/gifimage.h"   // TGIFImage
#include "platform/codecs/jpeg.h"       // TJPEGImage
#include "platform/codecs/pngimage.h"   // TNGBitmap
#include "platform/vcl/graphics.h"      // TBitmap
#include "platform/vcl/sysutils.h"      // ExtractFileName

// Turns a list of picture files into captioned thumbnails on a drawing layer and, on request, into
// the cells of an HTML table. Mise_en_page_planche freezes the settings into one layout that the
// preparing and placing functions read. Preparer_une_miniature decodes and scales a file without
// touching layer or page, so bands can run it; Poser_une_miniature then derives the cell from the
// file's index and writes the JPEG, the HTML and the shapes. Poser_ces_minitures alternates these
// two phases batch by batch. Separate functions build the preview list and find the largest
// caption size that fits a cell.
Trec_planche_contact rec_planche_contact;
COLORREF couleur_du_libelle_planche = 0xFF0000;

namespace {

// The last character of UTF-8 text removed.
void enlever_le_dernier(std::string& t) {
  // Without this test size() - 1 would wrap round on an empty string.
  if (t.empty()) return;
  // Continuation bytes look like 10xxxxxx, so the loop walks back to the lead byte: "é" (C3 A9)
  // goes as a whole, never leaving half a character.
  std::size_t i = t.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
  t.erase(i);
}

// The picture by its name's extension: JPEG, PNG and GIF through their
// codecs, anything else as BMP; nil when it cannot be read.
std::unique_ptr<TBitmap> lire_l_image(const std::string& fichier) {
  auto image = std::make_unique<TBitmap>();
  try {
    if (a_l_extension(fichier, ".jpg") || a_l_extension(fichier, ".jpeg")) {
      TJPEGImage j;
      j.LoadFromFile(fichier);
      image->Assign(&j);
    } else if (a_l_extension(fichier, ".png")) {
      TNGBitmap p;
      p.LoadFromFile(fichier);
      // The PNG reader can report failure by this flag instead of throwing, so it is tested before
      // the pixels are taken; this exit signals nothing itself.
      if (p.une_erreur_est_soulever) return nullptr;
      image->Assign(&p);
    } else if (a_l_extension(fichier, ".gif")) {
      TGIFImage g;
      g.LoadFromFile(fichier);
      image->Assign(&g);
    } else {
      image->LoadFromFile(fichier);
    }
  } catch (const std::exception&) {
    // Only std::exception ends here as a signalled failure and nil; anything else passes to the
    // caller, and both band workers catch it with their own catch-all.
    Signaler_l_echec("Lecture de « " + fichier + " » pour la planche");
    return nullptr;
  }
  return image;
}

// 254 tenths of a millimetre make one inch, which is 1440 twips: 50 gives 283.46, so 283. The long
// double factor also keeps the product out of integer arithmetic.
std::int32_t dixiemes_en_twips(std::int32_t d) { return rnd(d * 1440.0L / 254); }

// The original resolution is tested first because its tw is 320 as well, and it would otherwise be
// named like the 320 x 200 thumbnails.
const char* suffixe(const TMise_en_page_planche& m) {
  if (m.originale) return "_initial";
  if (m.tw == 160) return "_160_x_100";
  if (m.tw == 640) return "_640_x_400";
  return "_320_x_200";
}

}  // namespace

TMise_en_page_planche Mise_en_page_planche(const Trec_planche_contact& r, std::int32_t largeur_de_page) {
  TMise_en_page_planche m;
  // At least one column: n divides here and again in the cell position and the row test of
  // Poser_une_miniature.
  m.n = std::max(1, r.colonnes);
  m.gh = dixiemes_en_twips(r.goulotte_horizontale);
  m.gv = dixiemes_en_twips(r.goulotte_verticale);
  // n columns need n + 1 gutters. A page of 11906 with gutters of 283 and 4 columns gives (11906 -
  // 283 - 1132) / 4 = 2622. The floor of 1 keeps the width positive when the gutters eat the whole
  // page.
  m.cw = std::max(1, (largeur_de_page - m.gh - m.n * m.gh) / m.n);
  // Code 0 is the small size, 2 the large one, any other value the middle one. Code 3 also lands
  // on 320 x 200, but the original picture is then kept and tw and th do not scale it.
  m.tw = r.resolution == 0 ? 160 : r.resolution == 2 ? 640 : 320;
  m.th = r.resolution == 0 ? 100 : r.resolution == 2 ? 400 : 200;
  m.originale = r.resolution == 3;
  m.ajuster = r.ajuster_les_proportions;
  m.exif = r.exif;
  m.libelle = r.ajouter_le_nom;
  m.chemin_complet = r.chemin_complet;
  m.html = r.html;
  // Leaving out the thumbnails counts only together with the HTML page; otherwise the run would
  // produce nothing.
  m.sans_vignettes = r.html && r.html_sans_vignettes;
  m.fonte = r.fonte;
  m.taille = r.taille;
  m.couleur = couleur_du_libelle_planche;
  // Either separator is accepted and the last one is kept, so a file name can be appended
  // directly. A bare file name gives an empty folder.
  const std::string::size_type p = r.fichier_html.find_last_of("\\/");
  m.dossier_html = p == std::string::npos ? std::string() : r.fichier_html.substr(0, p + 1);
  return m;
}

std::string Echapper_html(const std::string& t) { return echapper_xml(t); }

std::string Adresse_html(const std::string& chemin) {
  static const char* kChiffres = "0123456789ABCDEF";
  std::string o;
  for (char c : chemin) {
    // The unsigned value matters twice: isalnum is undefined for negative arguments, and a
    // negative shift result would index outside kChiffres. Each byte is escaped alone, so a space
    // becomes %20 and "é" in UTF-8 becomes %C3%A9, while the slash stays as path separator.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
      o += c;
    else
      o += std::string("%") + kChiffres[u >> 4] + kChiffres[u & 15];
  }
  return o;
}

std::string Entete_html_planche(const std::string& date) {
  // A page a validator accepts: the doctype, the character set and a title
  // beside the program's own lines.
  return "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<meta name=\"generator\" content=\"zorid "
         "draw\">\r\n<meta name=\"date\" content=\"" +
         Echapper_html(date) + "\">\r\n<title>Planche contact</title>\r\n</head>\r\n<body>\r\n<table>\r\n";
}

// Closes the table that Entete_html_planche leaves open. The last row is still open too, since
// Poser_une_miniature closes a row only when it starts the next.
std::string Fin_html_planche(bool avec_une_rangee) {
  // A page without cell has no row to close.
  return std::string(avec_une_rangee ? "\t</TR>\r\n" : "") + "</table>\r\n</body>\r\n</html>\r\n";
}

TMiniature_preparee Preparer_une_miniature(const std::string& fichier, const TMise_en_page_planche& m) {
  TMiniature_preparee p;
  auto a = [&](const char* s) { return a_l_extension(fichier, s); };
  // Another extension returns p as constructed, without opening the file.
  if (!(a(".jpg") || a(".jpeg") || a(".bmp") || a(".png") || a(".gif"))) return p;
  // A missing GIF also leaves with p untouched; for the other formats no such test is made and the
  // reader decides.
  if (a(".gif") && !file_existe(fichier)) return p;
  std::unique_ptr<TBitmap> image = lire_l_image(fichier);
  // The size test also protects Poser_une_miniature, which divides by the width of the picture
  // when it is kept at its own resolution.
  if (image == nullptr || image->Width() <= 0 || image->Height() <= 0) {
    p.resultat = TResultat_miniature::illisible;
    return p;
  }
  image->SetPixelFormat(pf24bit);
  const std::int32_t W = image->Width(), H = image->Height();
  if (m.originale) {
    p.vignette = std::move(image);
  } else {
    p.vignette = std::make_unique<TBitmap>();
    p.vignette->SetSize(m.tw, m.th);
    p.vignette->SetPixelFormat(pf24bit);
    TFastBitmap2 s, d;
    s.Copy(image.get());
    d.Copy(p.vignette.get());
    // Nearest pixels, the whole picture stretched to tw x th whatever its proportions. The index
    // stays inside the source: with W = 4000 and tw = 320, the last x gives 319 * 3999 / 320 =
    // 3986. The 64-bit product cannot overflow on wide pictures.
    for (std::int32_t y = 0; y < m.th; ++y)
      for (std::int32_t x = 0; x < m.tw; ++x)
        d.SetPixel(x, y, s.GetPixel(std::int32_t(std::int64_t(x) * (W - 1) / m.tw), std::int32_t(std::int64_t(y) * (H - 1) / m.th)));
  }
  if (m.exif) {
    TExif exif;
    // Tried for every accepted format; a file the reader refuses just keeps an empty list, and the
    // thumbnail is still placed.
    if (exif.ReadJPEGFromFile(fichier)) {
      TStringList lignes;
      exif.ListeToString(&lignes);
      for (int i = 0; i < lignes.Count(); ++i) p.exif.push_back(lignes.Strings(i));
    }
  }
  p.resultat = TResultat_miniature::placee;
  return p;
}

TResultat_miniature Poser_une_miniature(TCalque* calque, std::int32_t k, const std::string& fichier,
                                        TMiniature_preparee preparee, std::string* html,
                                        const TMise_en_page_planche& m) {
  // An ignored or unreadable file still uses up its k, because the caller counts files and not
  // placed shapes; later pictures do not move up.
  if (preparee.resultat == TResultat_miniature::ignore) return TResultat_miniature::ignore;
  Trace_log("Importer", fichier);
  if (preparee.resultat == TResultat_miniature::illisible || preparee.vignette == nullptr) {
    // Its cell stays empty; the status line names the file.
    Unit_status::Show_a_message(("Image illisible : " + fichier).c_str(), 5000, kStatusRouge, 0);
    return TResultat_miniature::illisible;
  }
  std::unique_ptr<TBitmap> vignette = std::move(preparee.vignette);
  // Column k mod n, row k div n. With 4 columns, gutters of 283 and cw = 2622, k = 5 is column 1,
  // row 1, so x = 283 + 2905 = 3188. Rows advance by cw too: cells are square, which leaves room
  // for the caption under a landscape thumbnail.
  const std::int32_t x = m.gh + (k % m.n) * (m.gh + m.cw);
  const std::int32_t y = m.gv + (k / m.n) * (m.gv + m.cw);
  // Reduced thumbnails are all 16:10, so 2622 wide gives 1638.75, rounded to 1639 high. An
  // original gets the same 20/32 ratio when ajuster is set, else its own proportions. This must
  // come before release() below, which empties vignette.
  const std::int32_t bas_de_la_vignette =
      m.originale && m.ajuster ? y + rnd(m.cw * 20.0L / 32)
                               : y + rnd((long double)m.cw * vignette->Height() / vignette->Width());
  const std::string nom = ExtractFileName(fichier).substr(0, 31);
  TBitmap* pixels = vignette.release();
  auto forme = std::make_unique<Tforme_TBitMap>(x, y, x + m.cw, bas_de_la_vignette, pixels, 0, "", 12, "arial", 0,
                                                m.originale ? fichier : std::string());
  std::snprintf(forme->name, sizeof forme->name, "%s", nom.c_str());
  if (!preparee.exif.empty()) {
    forme->propriete_exif = std::make_unique<TStringList_Unique>();
    for (const std::string& l : preparee.exif) forme->propriete_exif->Add(l);
  }
  const std::string libelle = m.chemin_complet ? fichier : ExtractFileName(fichier);
  if (m.html && html != nullptr) {
    // The source extension stays in the name: "photo.jpg" at the middle size becomes
    // "photo.jpg_320_x_200.jpeg" beside the page.
    const std::string jpeg = m.dossier_html + nom + suffixe(m) + ".jpeg";
    std::string ecrit = jpeg;
    try {
      Ecrire_le_jpeg_d_une_image(forme->BitMap.get(), ecrit, {});
    } catch (...) {
      // The cell still names it: the page lists every file.
      Signaler_l_echec("Écriture de « " + ecrit + " »");
    }
    if (k == 0)
      *html += "\t<TR>\r\n";
    else if (k % m.n == 0)
      *html += "\t</TR><TR>\r\n";
    *html += "\t\t<TD><Img src=\"" + Adresse_html(platform::to_linux_path(ecrit)) + "\" alt=\"" + Echapper_html(nom) + "\">";
    if (m.libelle) *html += "<BR>" + Echapper_html(libelle);
    *html += "</TD>\r\n";
  }
  // The HTML cell is already written at this point. The shape was needed only for its bitmap and
  // is destroyed here with its unique_ptr.
  if (m.sans_vignettes || calque == nullptr) return TResultat_miniature::page_seule;
  // Only a reduced thumbnail goes through this; an original received its source path in the
  // constructor instead.
  if (!m.originale) forme->Enregister_un_fichier_temporaire();
  // The layer's list takes the shape over, while f stays in use below for the right edge that
  // limits the caption.
  Tforme_TBitMap* f = forme.release();
  calque->metalist::insert(f);
  if (m.libelle) {
    // Whole Kio, rounded down: 2500000 bytes count as 2441, and a file under 1024 bytes as 0.
    std::string texte = libelle + " " + avec_des_points(file_size(fichier) / 1024) + "Kio";
    auto ligne = std::make_unique<tforme_ligne>(x, bas_de_la_vignette, 0, texte, m.fonte, m.taille, false, false, false,
                                                false, m.couleur);
    // rect is valid only after calcul(), hence one call before the loop and one after each cut;
    // without the second the loop would keep testing the old width. The size at the end of the
    // text goes first, then the end of the name.
    ligne->calcul();
    // Cut at its end until it fits under the thumbnail.
    while (!ligne->ligne.empty() && ligne->rect.right >= f->rect.right) {
      enlever_le_dernier(ligne->ligne);
      ligne->calcul();
    }
    // In a cell too narrow for one character nothing is left, and no empty text shape enters the
    // layer; the thumbnail still counts as placed.
    if (!ligne->ligne.empty()) {
      std::snprintf(ligne->name, sizeof ligne->name, "%s", ligne->ligne.substr(0, 20).c_str());
      calque->metalist::insert(ligne.release());
    }
  }
  return TResultat_miniature::placee;
}

TResultat_miniature Traitement_pour_un_fichier_miniaturiser(TCalque* calque, std::int32_t k, const std::string& fichier,
                                                            std::string* html, const TMise_en_page_planche& m) {
  // Both phases in the calling thread; unlike in the batch version, an exception from the
  // preparation reaches the caller.
  return Poser_une_miniature(calque, k, fichier, Preparer_une_miniature(fichier, m), html, m);
}

namespace {

// No exception may leave a band worker: a file whose reading throws is an
// unreadable file.
TMiniature_preparee preparer_sans_exception(const std::string& fichier, const TMise_en_page_planche& m) {
  try {
    return Preparer_une_miniature(fichier, m);
  } catch (...) {
    Signaler_l_echec("Miniature de « " + fichier + " »");
    TMiniature_preparee p;
    p.resultat = TResultat_miniature::illisible;
    return p;
  }
}

}  // namespace

std::int32_t Poser_ces_minitures(TCalque* calque, const std::vector<std::string>& fichiers, std::string* html,
                                 const TMise_en_page_planche& m, std::int32_t coeurs, bool monocoeur, HWND fenetre,
                                 const std::function<void(std::int32_t, std::int32_t)>& avancer) {
  const std::int32_t n = std::int32_t(fichiers.size());
  coeurs = std::max(1, coeurs);
  // A few bands' worth of pictures at a time: pictures kept at their own
  // resolution would not all fit in memory at once.
  const std::int32_t lot = m.originale ? coeurs : 8 * coeurs;
  std::int32_t bandes = 1;
  std::vector<TMiniature_preparee> preparees;
  for (std::int32_t debut = 0; debut < n; debut += lot) {
    const std::int32_t taille = std::min(lot, n - debut);
    // Cleared before resizing so that each slot is built anew; resize alone would keep the
    // moved-from results of the previous batch.
    preparees.clear();
    preparees.resize(std::size_t(taille));
    // Each band writes only the slots of its own files.
    bandes = std::max(bandes, Par_bandes_de_colonnes(Genre_de_bande::planche_contact, taille, coeurs, monocoeur, fenetre,
                                                     [&](std::int32_t premier, std::int32_t dernier) {
                                                       // Both bounds are inclusive and count within the
                                                       // batch; debut turns them into positions in
                                                       // fichiers.
                                                       for (std::int32_t i = premier; i <= dernier; ++i)
                                                         preparees[std::size_t(i)] = preparer_sans_exception(
                                                             fichiers[std::size_t(debut + i)], m);
                                                     }));
    for (std::int32_t i = 0; i < taille; ++i) {
      // Layer and page are touched only here, one file after another in list order, once the bands
      // have returned. The HTML rows depend on that order.
      Poser_une_miniature(calque, debut + i, fichiers[std::size_t(debut + i)], std::move(preparees[std::size_t(i)]), html,
                          m);
      if (avancer) avancer(debut + i, n);
    }
  }
  // The widest split seen over the batches, or 1 for an empty list.
  return bandes;
}

TU_element_extra_miniature Creer_un_element_extra_miniature(const std::string& fichier) {
  TU_element_extra_miniature e;
  // Set before any test, so an unsupported or unreadable file still appears in the list by name,
  // without bitmap.
  e.filename = fichier;
  auto a = [&](const char* x) { return a_l_extension(fichier, x); };
  if (!(a(".jpg") || a(".jpeg") || a(".bmp") || a(".png") || a(".gif"))) return e;
  std::unique_ptr<TBitmap> image = lire_l_image(fichier);
  if (image == nullptr || image->Width() <= 0 || image->Height() <= 0) return e;
  image->SetPixelFormat(pf24bit);
  // The size of the source, taken before reduction; the scaling below uses it as well.
  e.largeur = image->Width(), e.hauteur = image->Height();
  if (a(".jpg") || a(".jpeg")) {
    TExif exif;
    e.exif = exif.ReadJPEGFromFile(fichier) && exif.ExifValid();
  }
  constexpr std::int32_t kL = 64, kH = 40;
  e.bitmap = std::make_unique<TBitmap>();
  e.bitmap->SetSize(kL, kH);
  e.bitmap->SetPixelFormat(pf24bit);
  TFastBitmap2 s, d;
  s.Copy(image.get());
  d.Copy(e.bitmap.get());
  // Dividing by kL - 1 makes both edges land exactly: with a width of 4000, i = 0 reads column 0
  // and i = 63 reads 3999. Preparer_une_miniature divides by the full target size and stops short
  // of the last column.
  for (std::int32_t j = 0; j < kH; ++j)
    for (std::int32_t i = 0; i < kL; ++i)
      d.SetPixel(i, j,
                 s.GetPixel(rnd((long double)i * (e.largeur - 1) / (kL - 1)),
                            rnd((long double)j * (e.hauteur - 1) / (kH - 1))));
  return e;
}

std::vector<TU_element_extra_miniature> Creation_de_la_liste(
    const std::vector<std::string>& fichiers, std::int32_t coeurs, bool monocoeur, HWND fenetre, std::int32_t& bandes,
    const std::function<void(std::int32_t, std::int32_t)>& avancer) {
  const std::int32_t n = std::int32_t(fichiers.size());
  // Sized once up front: the workers write by index, and growing the vector meanwhile would move
  // the elements under them.
  std::vector<TU_element_extra_miniature> elements(static_cast<std::size_t>(n));
  // No exception may leave a band worker: a file that throws is said and
  // listed without preview.
  auto creer = [&](std::int32_t k) {
    try {
      elements[std::size_t(k)] = Creer_un_element_extra_miniature(fichiers[std::size_t(k)]);
    } catch (...) {
      Signaler_l_echec("Aperçu de « " + fichiers[std::size_t(k)] + " » pour la planche");
      elements[std::size_t(k)] = TU_element_extra_miniature{};
      elements[std::size_t(k)].filename = fichiers[std::size_t(k)];
    }
  };
  if (coeurs <= 1 || monocoeur || n < 2) {
    bandes = 1;
    for (std::int32_t k = 0; k < n; ++k) {
      // Progress is reported only on this sequential path, and before the file is read; the band
      // path never calls avancer.
      if (avancer) avancer(k, n);
      creer(k);
    }
    return elements;
  }
  // Each band fills only the slots of its own files.
  bandes = Par_bandes_de_colonnes(Genre_de_bande::planche_contact, n, coeurs, false, fenetre,
                                  [&](std::int32_t premier, std::int32_t dernier) {
                                    for (std::int32_t k = premier; k <= dernier; ++k) creer(k);
                                  });
  return elements;
}

std::int32_t Determiner_la_taille_du_libeller(const std::vector<std::string>& libelles, const std::string& fonte,
                                              std::int32_t largeur_de_cellule) {
  // The widths grow with the size: the largest size that fits is found by
  // halving, the same answer as trying every size from 256 down.
  auto tient = [&](std::int32_t taille) {
    // One caption that is too wide rejects the size. With no captions every size fits and the
    // search ends at 256.
    for (const std::string& l : libelles) {
      tforme_ligne t(0, 0, 0, l, fonte, taille, false, false, false, false, 0);
      t.calcul();
      if (t.rect.right - t.rect.left > largeur_de_cellule) return false;
    }
    return true;
  };
  // Sizes above haut are known not to fit, and bas fits or is still the untested 1; so 1 is
  // returned even when nothing fits. The 256 candidates take 8 rounds.
  std::int32_t bas = 1, haut = 256;
  while (bas < haut) {
    // Rounded up on purpose: with bas = 7 and haut = 8, rounding down would try 7 again and again
    // without ending.
    const std::int32_t milieu = (bas + haut + 1) / 2;
    if (tient(milieu))
      bas = milieu;
    else
      haut = milieu - 1;
  }
  return bas;
}
