// Every record of the game, and those of the contract it links, through a round trip (test_game
// links the whole game library, so the table holds every record of the game, used or not).
#include "helpers/RecordRoundTrip.h"
