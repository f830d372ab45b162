#include "tables/establishment/TableBrv_Entete.h"

TLX_CLASS_IMPL(TXiEntete)
