// Every record of the contract through a round trip (test_protocol links the whole library).
#include "helpers/RecordRoundTrip.h"
