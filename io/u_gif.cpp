#include "io/u_gif.h"

#include <cstring>  // memcpy

#include "platform/codecs/picture.h"  // TPicture::RegisterFileFormat
#include "platform/vcl/streams.h"

namespace {

const char* const kMessages[] = {"",        "GIF file not found", "Not a GIF file", "Missing color table",
                                 "Bad data", "No data",           "Unexpected EOF", "Bad code size",
                                 "Bad code", "Bad bit size",      "Bad bitmap"};

[[noreturn]] void erreur(int numero) { throw EGifException(kMessages[numero]); }

constexpr std::uint16_t kMasques[13] = {0, 1, 3, 7, 15, 31, 63, 127, 255, 511, 1023, 2047, 4095};

// The bytes of the file; reading past the end gives the error of the
// caller (the format has no "unexpected end" of its own).
class Lecteur {
 public:
  Lecteur(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
  bool lire(std::uint8_t* dest, std::size_t n) {
    if (n > n_ - pos_) return false;
    std::memcpy(dest, d_ + pos_, n);
    pos_ += n;
    return true;
  }
  bool octet(std::uint8_t& b) { return lire(&b, 1); }

 private:
  const std::uint8_t* d_;
  std::size_t n_, pos_ = 0;
};

}  // namespace

void TGif::LoadFromBuffer(const std::uint8_t* data, std::size_t size) {
  Lecteur f(data, size);
  std::uint8_t entete[6], ecran[7], image[10];
  if (!f.lire(entete, 6) || std::memcmp(entete, "GIF", 3) != 0) erreur(2);
  if (!f.lire(ecran, 7) || !(ecran[4] & 0x80)) erreur(3);
  auto lire_table = [&](int taille, std::uint32_t* table) {
    for (int i = 0; i < taille; ++i) {
      std::uint8_t rvb[3];
      if (!f.lire(rvb, 3)) erreur(4);
      table[i] = std::uint32_t(rvb[0]) << 16 | std::uint32_t(rvb[1]) << 8 | rvb[2];
    }
  };
  std::uint32_t globale[256] = {}, locale[256] = {};
  const int taille_globale = 1 << ((ecran[4] & 7) + 1);
  lire_table(taille_globale, globale);
  if (!f.lire(image, 10) || image[0] != 0x2C) erreur(4);
  largeur_ = image[5] | image[6] << 8;
  hauteur_ = image[7] | image[8] << 8;
  const bool table_locale = image[9] & 0x80, entrelace = image[9] & 0x40;
  if (table_locale) lire_table(1 << ((image[9] & 7) + 1), locale);
  std::memcpy(palette_, table_locale ? locale : globale, sizeof palette_);
  if (!table_locale)
    for (int i = taille_globale; i < 256; ++i) palette_[i] = 0;

  // ---- LZW
  std::uint8_t taille_min = 0;
  if (!f.octet(taille_min) || taille_min < 2 || taille_min > 9) erreur(7);
  const int clear = 1 << taille_min, fin_code = clear + 1;
  int taille_code = taille_min + 1, slot = fin_code + 1, top = 1 << taille_code;
  std::uint16_t prefixe[4096] = {}, precedent = 0;
  std::uint8_t suffixe[4096] = {}, pile[4099], premier = 0;
  std::uint8_t bloc[255];
  int octets_restants = 0, position_bloc = 0, bits_restants = 0;
  std::uint32_t octet_courant = 0;
  auto code_suivant = [&]() -> int {
    std::uint32_t code = 0;
    int lus = 0;
    while (lus < taille_code) {
      if (bits_restants == 0) {
        if (position_bloc >= octets_restants) {
          std::uint8_t n = 0;
          if (!f.octet(n) || n == 0) erreur(5);
          if (!f.lire(bloc, n)) erreur(5);
          octets_restants = n;
          position_bloc = 0;
        }
        octet_courant = bloc[position_bloc++];
        bits_restants = 8;
      }
      const int prendre = std::min(bits_restants, taille_code - lus);
      code |= (octet_courant & ((1u << prendre) - 1)) << lus;
      octet_courant >>= prendre;
      bits_restants -= prendre;
      lus += prendre;
    }
    return int(code & kMasques[taille_code]);
  };

  pixels_.assign(std::size_t(largeur_) * std::size_t(hauteur_), 0);
  ordre_.clear();
  std::int32_t x = 0, y = 0, passe = 0;
  std::vector<std::uint8_t> ligne(std::size_t(largeur_ > 0 ? largeur_ : 1));
  auto sortir = [&](std::uint8_t p) {
    if (y >= hauteur_ || largeur_ == 0) return;
    ligne[std::size_t(x++)] = p;
    if (x < largeur_) return;
    std::memcpy(&pixels_[std::size_t(y) * std::size_t(largeur_)], ligne.data(), std::size_t(largeur_));
    ordre_.push_back(y);
    x = 0;
    if (!entrelace) {
      ++y;
      return;
    }
    static constexpr int kPas[4] = {8, 8, 4, 2}, kDebut[4] = {0, 4, 2, 1};
    y += kPas[passe];
    while (y >= hauteur_ && passe < 3) y = kDebut[++passe];
  };

  bool apres_clear = false;
  for (;;) {
    int c = code_suivant();
    if (c == fin_code) break;
    if (c == clear) {
      taille_code = taille_min + 1;
      slot = fin_code + 1;
      top = 1 << taille_code;
      do c = code_suivant();
      while (c == clear);
      if (c == fin_code) erreur(8);
      if (c >= slot) c = 0;
      precedent = std::uint16_t(c);
      premier = std::uint8_t(c);
      sortir(premier);
      apres_clear = true;
      continue;
    }
    if (!apres_clear) {
      // A stream that does not begin with a clear code starts from the
      // table's initial state.
      apres_clear = true;
      if (c >= slot) erreur(8);
      precedent = std::uint16_t(c);
      premier = std::uint8_t(c);
      sortir(premier);
      continue;
    }
    int sp = 0, code = c;
    if (c > slot) erreur(8);
    if (c == slot) {
      pile[sp++] = premier;
      code = precedent;
    }
    while (code > fin_code) {
      if (sp >= 4096) erreur(8);
      pile[sp++] = suffixe[code];
      code = prefixe[code];
    }
    premier = std::uint8_t(code);
    pile[sp++] = premier;
    if (slot < 4096) {
      prefixe[slot] = precedent;
      suffixe[slot] = premier;
      ++slot;
    } else if (taille_code == 12) {
      erreur(9);  // the table is full: the next code had to be a clear code
    }
    if (slot >= top && taille_code < 12) {
      ++taille_code;
      top <<= 1;
    }
    precedent = std::uint16_t(c);
    while (sp > 0) sortir(pile[--sp]);
  }
}

void TGif::LoadFromStream(TStream* stream) {
  if (!stream) erreur(1);
  const std::int64_t n = stream->Size() - stream->Position();
  std::vector<std::uint8_t> d(std::size_t(n > 0 ? n : 0));
  if (!d.empty()) stream->ReadBuffer(d.data(), std::int32_t(d.size()));
  LoadFromBuffer(d.data(), d.size());
}

std::vector<std::uint8_t> TGif::Bitmap_file() const {
  const std::uint32_t ligne = (std::uint32_t(largeur_) + 3) & ~3u;
  const std::uint32_t taille = 1078 + ligne * std::uint32_t(hauteur_);
  std::vector<std::uint8_t> b(taille, 0);
  auto le32 = [&](std::size_t p, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[p + std::size_t(k)] = std::uint8_t(v >> (8 * k));
  };
  auto le16 = [&](std::size_t p, std::uint16_t v) {
    b[p] = std::uint8_t(v);
    b[p + 1] = std::uint8_t(v >> 8);
  };
  b[0] = 'B';
  b[1] = 'M';
  le32(2, taille);
  le32(10, 1078);
  le32(14, 40);
  le32(18, std::uint32_t(largeur_));
  le32(22, std::uint32_t(hauteur_));
  le16(26, 1);
  le16(28, 8);
  le32(38, 143);
  le32(42, 143);
  for (int i = 0; i < 256; ++i) {
    b[54 + 4 * std::size_t(i)] = std::uint8_t(palette_[i]);
    b[55 + 4 * std::size_t(i)] = std::uint8_t(palette_[i] >> 8);
    b[56 + 4 * std::size_t(i)] = std::uint8_t(palette_[i] >> 16);
  }
  for (std::int32_t y = 0; y < hauteur_; ++y)
    std::memcpy(&b[1078 + std::size_t(hauteur_ - 1 - y) * ligne], &pixels_[std::size_t(y) * std::size_t(largeur_)],
                std::size_t(largeur_));
  return b;
}

void TGif::SaveToStream(TStream* stream) const {
  const std::vector<std::uint8_t> b = Bitmap_file();
  stream->SetPosition(0);
  stream->WriteBuffer(b.data(), std::int32_t(b.size()));
  stream->SetPosition(0);
}

void TGifBitmap::LoadFromStream(TStream* stream) {
  TGif gif;
  gif.LoadFromStream(stream);
  TMemoryStream bmp;
  gif.SaveToStream(&bmp);
  TBitmap::LoadFromStream(&bmp);
}

namespace {

// Registered at start: the latest registration of an extension wins.
const bool kEnregistre = [] {
  TPicture::RegisterFileFormat("gif", "GIF-Format", [] { return new TGifBitmap; });
  return true;
}();

}  // namespace
