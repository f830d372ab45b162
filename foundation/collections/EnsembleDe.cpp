#include "foundation/collections/EnsembleDe.h"

template struct TypeEnsembleDe<uint32_t>;
template struct TypeEnsembleDe<int32_t>;
template struct TypeEnsembleDe<double>;
template struct TypeEnsembleDe<TDateTime>;
template struct TypeEnsembleDe<String>;
