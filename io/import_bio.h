#pragma once
// The native binary reader as the document needs it before the readers are
// built: the records of a drawing held in memory read back into a scratch
// drawing (the undo section of the text writer decodes its steps with it).
// It knows the document and layer records of the form; the element blocks
// belong to the element readers, which are not part of it yet: a layer that
// holds element records is reported as not read rather than read without
// its elements.

#include <cstdint>  // int64_t

class tcol_plan;

// Reads the records at `data` (size bytes, "BB" first) into `plan`: its
// layers replace the plan's on the first layer record; names, visibility, z
// range, option word, layer colour, active index and selection are set.
// False when the mark is missing, the data is cut short, or a layer holds
// element records.
bool lecture_et_decodage_bio_memoire(const void* data, std::int64_t size, tcol_plan* plan);
