#include "tables/common/ListePlaceEtDuree.h"

template class TListeValeurs<TypePlaceEtDuree>;
