#include "tables/common/ExceptionsServices.h"

#include "data/xi/Xi.h"
#include "foundation/rtl/Format.h"
#include "foundation/serialisation/Formatter.h"

TLX_CLASS_IMPL(EArgumentInvalide)
TLX_CLASS_IMPL(EContenuArticleAvecRefInvalide)
TLX_CLASS_IMPL(EReferenceInvalide)
TLX_CLASS_IMPL(EOperationNonApplicable)
TLX_CLASS_IMPL(EEtapeRefusee)
TLX_CLASS_IMPL(EAmenagementDomaineFerie)
TLX_CLASS_IMPL(EErreurAnormale)

namespace {
// The unit's initialisation (once, in this order): the exceptions can be re-created on this
// side before it has written any.
struct TInitialisationExceptionsServices {
    TInitialisationExceptionsServices() {
        for (TClasseExceptionSerialisable classe :
             {&EArgumentInvalide::ClassInfo, &EContenuArticleAvecRefInvalide::ClassInfo,
              &EReferenceInvalide::ClassInfo, &EEtapeRefusee::ClassInfo, &EOperationNonApplicable::ClassInfo,
              &EErreurAnormale::ClassInfo, &EAmenagementDomaineFerie::ClassInfo})
            classe->DeclarerMetaInfoClasse();
    }
} g_initialisationExceptionsServices;

String NomClasseTableXi(const TXi* ATableXi) {
    return ATableXi ? ATableXi->ClassType()->ClassName() : String();
}

TClass ClasseTableXi(const TXi* ATableXi) {
    return ATableXi ? ATableXi->ClassType() : nullptr;
}
} // namespace

EContenuArticleAvecRefInvalide::EContenuArticleAvecRefInvalide(const TXi* ATableXi)
    : EExceptionSerialisable(
          Format(exceptions_services_messages::SContenuArticleAvecRefInvalide, NomClasseTableXi(ATableXi))),
      ClasseXi(ClasseTableXi(ATableXi)) {}

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->WriteClass(ClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat) {
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadClass(ClasseXi);
}

EReferenceInvalide::EReferenceInvalide(const TXi* ATableXi, uint32_t ANumero, const String& APrefixe)
    : EExceptionSerialisable(Format(exceptions_services_messages::SReferenceInvalide,
                                    NomClasseTableXi(ATableXi), ANumero, APrefixe)),
      ClasseXi(ClasseTableXi(ATableXi)), Numero(ANumero) {}

void EReferenceInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->WriteClass(ClasseXi);
    AFormateur->WriteCardinal(Numero);
}

void EReferenceInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->ReadClass(ClasseXi);
    AFormateur->ReadCardinal(Numero);
}

EAmenagementDomaineFerie EAmenagementDomaineFerie::CreateAvecDomaine(const TypeDomaine& ADomaineConflit,
                                                                     const String& AMsg) {
    EAmenagementDomaineFerie e(AMsg);
    e.FSemainesConflit = ADomaineConflit;
    return e;
}

void EAmenagementDomaineFerie::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->Write(FSemainesConflit);
}

void EAmenagementDomaineFerie::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->Read(FSemainesConflit);
}
