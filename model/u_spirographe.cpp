/*
 * Defines the shared edge-growth settings record, all zero at start-up.
 */
#include "model/u_spirographe.h"

TRec_Croissance rec_croissance;
