#pragma once
// The undo history's steps are kept in the native binary form, and the
// writer of the text form's "*Undo" section lists each step's layers by
// decoding it. The binary reader lives with the other readers
// (io/import_bio.h), above the model, so the model holds the decoder as a
// hook that the readers install at start-up (installer_le_decodage_bio).
// Unset, no step decodes: the section keeps each step's name without its
// layers, as for a step the reader refuses.

#include <cstdint>  // int64_t

class tcol_plan;

// The records of a step into a scratch drawing; true when it decoded whole.
using Tdecodage_bio_memoire = bool (*)(const void* data, std::int64_t size, tcol_plan* plan);
extern Tdecodage_bio_memoire decodage_bio_memoire;
