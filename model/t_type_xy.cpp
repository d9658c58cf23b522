/*
 * Packs a tag and its value into six bytes by shifts, so the result does not depend on the
 * machine's byte order.
 */
#include "model/t_type_xy.h"

#include "platform/vcl/streams.h"  // TStream

void t_type_xy::Bin_Write(TStream* stream) {
  if (!stream) return;
  // Unsigned copies keep the shifts free of sign bits: value -2 gives FE FF FF FF.
  const auto tag = static_cast<std::uint16_t>(atype);
  const auto v = static_cast<std::uint32_t>(value);
  const unsigned char bytes[6] = {static_cast<unsigned char>(tag & 0xFF), static_cast<unsigned char>(tag >> 8),
                                  static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF),
                                  static_cast<unsigned char>((v >> 16) & 0xFF),
                                  static_cast<unsigned char>(v >> 24)};
  stream->WriteBuffer(bytes, 6);
}
