#pragma once
// Lets GDI+ images load every picture format the codecs know (JPEG, GIF,
// ICO, PNG with palette...), not only the PNG and BMP files GDI+ reads itself.

namespace platform {

// Installs the codecs as GDI+'s image file reader; idempotent.
void register_codecs_with_gdiplus();

}  // namespace platform
