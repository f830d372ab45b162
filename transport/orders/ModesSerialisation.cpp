#include "transport/orders/ModesSerialisation.h"

#include "foundation/objects/MetaInfo.h"

TLX_CLASS_IMPL(TFSModeRequete)
TLX_CLASS_IMPL(TFSModeReponse)
TLX_CLASS_IMPL(TFSTraceInfoInvocation)
TLX_CLASS_IMPL(TFSJustePourTailleMemoire)

namespace {

struct TDeclarationModes {
    TDeclarationModes() {
        for (TClass mode : {ClassOf<TFSModeRequete>(), ClassOf<TFSModeReponse>(), ClassOf<TFSTraceInfoInvocation>(),
                            ClassOf<TFSJustePourTailleMemoire>()})
            TSingletonMetaInfo::GetMetaInfoClasse(mode);
    }
} g_declarationModes;

// Calls AOperation on the object's interface I with Self, or the complete form when the object
// does not answer I.
template <class I>
void Transmettre(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur,
                 void (I::*AOperation)(IFormatter*, TypeClasseFormatSerialisation), bool AEcriture) {
    if (ComPtr<I> i = Supports<I>(AObjet))
        (i.get()->*AOperation)(AFormateur, Self);
    else if (AEcriture)
        TFSComplet::Serialiser(Self, AObjet, AFormateur);
    else
        TFSComplet::Deserialiser(Self, AObjet, AFormateur);
}

} // namespace

void TFSModeRequete::Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur) {
    Transmettre(Self, AObjet, AFormateur, &IFSModeRequete::SerialiserRequete, true);
}

void TFSModeRequete::Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                                  IFormatter* AFormateur) {
    Transmettre(Self, AObjet, AFormateur, &IFSModeRequete::DeserialiserRequete, false);
}

void TFSModeReponse::Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet, IFormatter* AFormateur) {
    Transmettre(Self, AObjet, AFormateur, &IFSModeReponse::SerialiserReponse, true);
}

void TFSModeReponse::Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                                  IFormatter* AFormateur) {
    Transmettre(Self, AObjet, AFormateur, &IFSModeReponse::DeserialiserReponse, false);
}

void TFSTraceInfoInvocation::Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                                        IFormatter* AFormateur) {
    Transmettre(Self, AObjet, AFormateur, &IFSTraceInfoInvocation::TracerInfoInvocation, true);
}

void TFSTraceInfoInvocation::Deserialiser(TypeClasseFormatSerialisation, IInterface*, IFormatter*) {}

void TFSJustePourTailleMemoire::Serialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                                           IFormatter* AFormateur) {
    Transmettre(Self, AObjet, AFormateur, &IFSJustePourTailleMemoire::SerialiserTailleMemoire, true);
}

void TFSJustePourTailleMemoire::Deserialiser(TypeClasseFormatSerialisation Self, IInterface* AObjet,
                                             IFormatter* AFormateur) {
    Transmettre(Self, AObjet, AFormateur, &IFSJustePourTailleMemoire::DeserialiserTailleMemoire, false);
}
