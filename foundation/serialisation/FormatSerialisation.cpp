#include "foundation/serialisation/FormatSerialisation.h"

#include "foundation/objects/MetaInfo.h"

TLX_CLASS_IMPL(TCustomFormatSerialisation)
TLX_CLASS_IMPL(TFSComplet)
TLX_CLASS_IMPL(TFSElements)
TLX_CLASS_IMPL(TFSFichierCommandes)

namespace {

// The modes have class identities like any other class from the start.
struct TDeclarationModes {
    TDeclarationModes() {
        for (TClass mode : {ClassOf<TFSComplet>(), ClassOf<TFSElements>(), ClassOf<TFSFichierCommandes>()})
            TSingletonMetaInfo::GetMetaInfoClasse(mode);
    }
} g_declarationModes;

// The mode's interface I of the object, when it answers it: its operation gets Self.
template <class I>
bool Transmettre(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur,
                 bool AEcriture) {
    ComPtr<I> i = Supports<I>(AObjet);
    if (!i) return false;
    if (AEcriture)
        i->Serialiser(AFormateur, Self);
    else
        i->Deserialiser(AFormateur, Self);
    return true;
}

} // namespace

void TCustomFormatSerialisation::Serialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

void TCustomFormatSerialisation::Deserialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) {
    throw EAbstractError(rtl_messages::SAbstractError);
}

void TFSComplet::Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur) {
    Transmettre<IFSComplet>(Self, AObjet, AFormateur, true);
}

void TFSComplet::Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                              IFormatter* AFormateur) {
    Transmettre<IFSComplet>(Self, AObjet, AFormateur, false);
}

void TFSElements::Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur) {
    if (!Transmettre<IFSElements>(Self, AObjet, AFormateur, true))
        TFSComplet::Serialiser(Self, AObjet, AFormateur);
}

void TFSElements::Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                               IFormatter* AFormateur) {
    if (!Transmettre<IFSElements>(Self, AObjet, AFormateur, false))
        TFSComplet::Deserialiser(Self, AObjet, AFormateur);
}

void TFSFichierCommandes::Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                                     IFormatter* AFormateur) {
    if (!Transmettre<IFSFichierCommandes>(Self, AObjet, AFormateur, true))
        TFSComplet::Serialiser(Self, AObjet, AFormateur);
}

void TFSFichierCommandes::Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                                       IFormatter* AFormateur) {
    if (!Transmettre<IFSFichierCommandes>(Self, AObjet, AFormateur, false))
        TFSComplet::Deserialiser(Self, AObjet, AFormateur);
}
