#include "foundation/collections/ListeDe.h"

template struct TypeListeDe<uint32_t>;
template struct TypeListeDe<int32_t>;
template struct TypeListeDe<TObject*>;
template struct TypeListeDe<String>;
