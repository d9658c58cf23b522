// The image block of the native text form ("image{" ... "}image"): its
// values, and its picture from a file on disk, an inline run cut out of
// the text, or the hexadecimal "data=" lines the writer puts out.

#include <memory>

#include "io/image_lue.h"  // Timage_lue, Creer_une_image_lue
#include "io/imporato.h"
#include "io/imporato_p.h"
#include "foundation/ligne_courante.h"
#include "foundation/wutil_files.h"  // a_l_extension
#include "model/style_champs.h"  // kTete_ato_texture
#include "model/wformes.h"       // TForme
#include "foundation/contient.h"  // contient
#include "platform/vcl/sysutils.h"  // LowerCase

namespace {

bool est_1() { return extract_integer() == 1; }

// The bytes of a "data=" line: pairs of hexadecimal digits, blanks between.
void octets_hexadecimaux(const std::string& t, std::string& octets) {
  auto chiffre = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  int haut = -1;
  for (std::size_t i = t.find('=') + 1; i < t.size(); ++i) {
    const int d = chiffre(t[i]);
    if (d < 0) {
      haut = -1;
      continue;
    }
    if (haut < 0) {
      haut = d;
    } else {
      octets += char(haut * 16 + d);
      haut = -1;
    }
  }
}

}  // namespace

IMPATO lecture_Image(Tlecture_ato& l) {
  Timage_lue lu;
  bool rect_lu = false, png = false, jpeg = false, sur_le_disque = false, en_ligne = false;
  std::string nom, donnees_hex;
  Tfondu_lu fondu;
  fondu.intervalle = 72;
  // Receives the block's variables and texture lines (the style writer's),
  // from the image's own starting values.
  TForme variables(0, 0, 0, 0);
  variables.texture_offset = lu.texture_offset;
  variables.texture_scale = lu.texture_scale;
  Tpremieres_lignes_lues style;
  enum class Tourner { non, droite, gauche, demi } tourner = Tourner::non;
  while (true) {
    lire_ligne_courante(l);
    if (ligne_courante == "*EOF") return IMPATO_end_of_file_premature;
    if (ligne_courante.rfind("}image", 0) == 0) break;
    if (line_contain("image png")) png = est_1();
    else if (line_contain("name")) nom = decode_name(ligne_courante);
    else if (line_contain("foldexif")) lu.replier_exif = est_1();
    else if (line_contain("RGB")) lu.couleur = extract_RGB();
    else if (line_contain("Variables")) {
      if (lecture_des_Variables(l, variables) == IMPATO_end_of_file_premature) return IMPATO_end_of_file_premature;
    } else if (fondu.cle()) {
    } else if (line_contain("filename")) lu.fichier = decode_name(ligne_courante);
    else if (line_contain("oldfilename")) lu.ancien_fichier = decode_name(ligne_courante);
    else if (style.lire(variables, &kTete_ato_texture)) {
      if (style.champ->sorte == Sorte_de_champ::texte) lu.texture_lue = true;
    }
    else if (line_contain("Reference on disk")) sur_le_disque = est_1();
    else if (line_contain("Prop_Exif")) {
      const std::string e = decode_string();
      lu.exif.push_back(e);
      const std::string en_minuscules = LowerCase(e);
      if (contient(en_minuscules, "orientation")) {
        if (contient(en_minuscules, "right")) tourner = Tourner::droite;
        else if (contient(en_minuscules, "left")) tourner = Tourner::gauche;
        else if (contient(en_minuscules, "180")) tourner = Tourner::demi;
      }
    } else if (line_contain("rect")) {
      lu.rect = decode_rect();
      rect_lu = true;
    } else if (line_contain("text")) lu.texte = decode_text();
    else if (line_contain("size")) lu.taille_texte = extract_coordinate();
    else if (line_contain("font")) lu.fonte = decode_text();
    else if (line_contain("raster")) lu.rop2 = extract_integer();
    else if (line_contain("masque")) lu.fond = extract_integer();
    else if (line_contain("transparence")) lu.transparent = std::uint8_t(extract_integer());
    else if (line_contain("ombre")) lu.ombre = std::uint8_t(extract_integer() & 0xFF);
    else if (line_contain("data")) octets_hexadecimaux(ligne_courante, donnees_hex);
    else if (line_contain(kCle_du_jpeg_tel_quel)) octets_hexadecimaux(ligne_courante, lu.jpeg_tel_quel);
    else if (line_contain("Jpeg_size") || line_contain("Blob_size") || line_contain("BMP_size")) {
      jpeg = jpeg || line_contain("Jpeg_size");
      // The next run of bytes cut out of the text, each used once, in order.
      T_image_list& runs = l.images_en_ligne;
      if (!sur_le_disque && runs.count_courant_usage < runs.buffers.size()) {
        const T_image_buffer& run = runs.buffers[runs.count_courant_usage++];
        lu.octets.assign(run.son_allocation, std::size_t(run.sa_taille));
        en_ligne = true;
      }
    }
  }
  lu.texture = variables.texture;
  lu.texture_offset = variables.texture_offset;
  lu.texture_scale = variables.texture_scale;
  if (!en_ligne && !donnees_hex.empty()) {
    lu.octets = std::move(donnees_hex);
    en_ligne = true;
  }
  if (!rect_lu || (!sur_le_disque && !en_ligne)) return IMPATO_error_in_file;
  if (!lu.texture_lue) lu.texture_scale = {0, 0};
  if (sur_le_disque) {
    // Only the extensions the program writes, in these cases.
    const std::string& f = lu.fichier;
    const bool jpeg_sur_disque = a_l_extension(f, ".jpg") || a_l_extension(f, ".jpeg");
    const bool connu =
        jpeg_sur_disque || a_l_extension(f, ".png") || a_l_extension(f, ".gif") || a_l_extension(f, ".bmp");
    if (!connu) return IMPATO_Image;  // not loaded: left out, the reading goes on
    lu.genre = Timage_lue::Genre::fichier;
    if (jpeg_sur_disque) lu.tourner = int(tourner);
  } else {
    lu.genre = png ? Timage_lue::Genre::png : jpeg ? Timage_lue::Genre::jpeg : Timage_lue::Genre::bitmap;
  }
  TForme* image = Creer_une_image_lue(lu);
  if (image == nullptr) {
    // Without the bitmap subsystem no image is made; with it, a missing or
    // refused file still gives the image, with its frame only.
    if (sur_le_disque) return IMPATO_Image;
    throw IMPATO_unknow_data;                // undecodable inline data abandons the block
  }
  // The element keeps what its field holds of a longer name.
  image->set_name(nom);
  fondu.appliquer(*image);
  if (variables.ses_variables && variables.ses_variables->count() > 0) {
    image->ses_variables = std::move(variables.ses_variables);
    variables.ses_variables = std::make_unique<metalist>();
  }
  ajouter_element(l, image);
  return IMPATO_Image;
}
