#include "data/valuetypes/CompositionCoursPrev.h"

template struct TypeCollectionDe<TypeCompositionCoursPrev>;
template struct TypeListeDe<TypeCompositionCoursPrev>;
