/*
 * Defines the two global option records, starting from their in-class defaults.
 */
#include "model/export_options.h"

T_record_svg rec_svg;
Trec_transfert_Processing_data rec_processing;
