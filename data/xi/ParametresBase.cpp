#include "data/xi/ParametresBase.h"

#include "foundation/objects/MetaInfo.h"
#include "foundation/serialisation/Parametres.h"

TLX_CLASS_IMPL(TParametresBase)

namespace {
constexpr int32_t PasCroissance = 10;
thread_local bool t_rejeuJournalEnCours = false;
} // namespace

TParametresBase::TParametresBase() : TObjetInterfacable(false) {}

TParametresBase::~TParametresBase() = default;

void TParametresBase::DeclarerClassesParametres(TClasseParametresBase) {
    for (TClasseParametre classe :
         {&TParametreBooleen::ClassInfo, &TParametreInteger::ClassInfo, &TParametreCardinal::ClassInfo,
          &TParametreString::ClassInfo, &TParametreReal::ClassInfo, &TParametreDateTime::ClassInfo,
          &TParametreInt64::ClassInfo, &TParametreDomaine::ClassInfo})
        classe->DeclarerMetaInfoClasse();
}

void TParametresBase::DeclarerClasses() const {
    TVerrouMetaInfo verrou;
    ClasseParametresBase()->DeclarerClassesParametres();
}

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

void TParametresBase::EnregistrerModificationForcee(uint32_t AIndex,
                                                    std::span<const ComPtr<ICustomParametre>> AParametres) {
    if (FPersistance) FPersistance->EnregistrerModificationForcee(AIndex, AParametres);
}

void TParametresBase::SetPersistance(IPersistanceParametresBase* APersistance) {
    FPersistance = APersistance;
}

// Factories ----------------------------------------------------------------------------------

ComPtr<ICustomParametre> TParametresBase::ParametreBooleen(bool AValeur, const String& ANom) {
    return ComPtr<ICustomParametre>(new TParametreBooleen(ANom, AValeur));
}

ComPtr<ICustomParametre> TParametresBase::ParametreInteger(int32_t AValeur, const String& ANom) {
    return ComPtr<ICustomParametre>(new TParametreInteger(ANom, AValeur));
}

ComPtr<ICustomParametre> TParametresBase::ParametreCardinal(uint32_t AValeur, const String& ANom) {
    return ComPtr<ICustomParametre>(new TParametreCardinal(ANom, AValeur));
}

ComPtr<ICustomParametre> TParametresBase::ParametreString(const String& AValeur, const String& ANom) {
    return ComPtr<ICustomParametre>(new TParametreString(ANom, AValeur));
}

ComPtr<ICustomParametre> TParametresBase::ParametreReal(double AValeur, const String& ANom) {
    return ComPtr<ICustomParametre>(new TParametreReal(ANom, AValeur));
}

ComPtr<ICustomParametre> TParametresBase::ParametreDateTime(TDateTime AValeur, const String& ANom) {
    return ComPtr<ICustomParametre>(new TParametreDateTime(ANom, AValeur));
}

ComPtr<ICustomParametre> TParametresBase::ParametreInt64(int64_t AValeur, const String& ANom) {
    return ComPtr<ICustomParametre>(new TParametreInt64(ANom, AValeur));
}

ComPtr<ICustomParametre> TParametresBase::ParametreDomaine(const TypeDomaine& AValeur, const String& ANom) {
    return ComPtr<ICustomParametre>(new TParametreDomaine(ANom, AValeur));
}

void TParametresBase::AjouterParametre(std::vector<ComPtr<ICustomParametre>>& AParametres,
                                       ComPtr<ICustomParametre> AParametre, int32_t& ANombre) {
    if (size_t(ANombre) >= AParametres.size()) AParametres.resize(size_t(ANombre) + PasCroissance);
    AParametres[size_t(ANombre)] = std::move(AParametre);
    ++ANombre;
}

// Replay of a journal --------------------------------------------------------------------------

TPorteeRejeuJournal::TPorteeRejeuJournal() : FPrecedent(t_rejeuJournalEnCours) {
    t_rejeuJournalEnCours = true;
}

TPorteeRejeuJournal::~TPorteeRejeuJournal() {
    t_rejeuJournalEnCours = FPrecedent;
}

bool TPorteeRejeuJournal::EnCours() {
    return t_rejeuJournalEnCours;
}
