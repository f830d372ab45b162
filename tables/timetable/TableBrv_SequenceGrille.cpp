#include "tables/timetable/TableBrv_SequenceGrille.h"

TLX_CLASS_IMPL(TXiSequenceGrille_Base)
TLX_CLASS_IMPL(TXiSequenceGrille)
