#pragma once
// The settings group a settings service forwards to: the base's own, or a refusal naming the
// group when the base holds none (a base made without its settings).

#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Object.h"

template <class T>
T* ParametresDeLaBase(T* AParametres) {
    if (!AParametres) throw Exception(Format(u"Paramètres \"%s\" absents de la base", ClassOf<T>()->Name));
    return AParametres;
}
