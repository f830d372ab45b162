#pragma once
// The kind of an evaluation: one of the current year or one kept from a past year. With an
// article number it names the evaluation in the table of its kind (the base's genre
// association gives the table).

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeGenreEvaluation : uint8_t { tGE_Evaluation, tGE_EvaluationHistorique };
TLX_ENUM(TypeGenreEvaluation, tGE_Evaluation, tGE_EvaluationHistorique)
