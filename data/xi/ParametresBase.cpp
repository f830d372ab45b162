#include "data/xi/ParametresBase.h"

TLX_CLASS_IMPL(TParametresBase)

TParametresBase::TParametresBase() : TObjetInterfacable(false) {}

TParametresBase::~TParametresBase() = default;

void TParametresBase::AvantModification() {
    if (FPersistance) FPersistance->AvantModification();
}

bool TParametresBase::SansEnregistrement() {
    return !FPersistance || FPersistance->SansEnregistrement();
}

void TParametresBase::EnregistrerModification(uint32_t AIndex,
                                              std::span<const ComPtr<ICustomParametre>> AParametres) {
    if (FPersistance) FPersistance->EnregistrerModification(AIndex, AParametres);
}

void TParametresBase::SetPersistance(IPersistanceParametresBase* APersistance) {
    FPersistance = APersistance;
}
