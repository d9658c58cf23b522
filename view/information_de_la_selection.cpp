/*
 * Defines the single shared record of dialog callbacks, empty at start-up.
 */
#include "view/information_de_la_selection.h"

TInformation_de_la_selection information_de_la_selection;
