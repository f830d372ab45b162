#include "foundation/serialisation/ExceptionSerialisable.h"

TLX_CLASS_IMPL(EExceptionSerialisable)
TLX_CLASS_IMPL(TInstanciateurExceptionSerialisable)

namespace {
// The unit's initialisation: exceptions of this class can be read from the start.
struct TInitialisationExceptionSerialisable {
    TInitialisationExceptionSerialisable() { EExceptionSerialisable::ClassInfo.DeclarerMetaInfoClasse(); }
} g_initialisationExceptionSerialisable;
} // namespace

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& IID, void** Obj) {
    *Obj = nullptr;
    return ChercherInterface(IID, Obj) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::ChercherInterface(const TGUID& IID, void** Obj) {
    *Obj = nullptr;
    if (IID == IID_ObjetImplementeur) {
        *Obj = static_cast<TObject*>(this);
        return true;
    }
    return InterfacesDe<IInterface, IFSComplet, IAvecMetaInfoClasse>(this, IID, Obj);
}

void EExceptionSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    String message;
    AFormateur->ReadString(message);
    SetMessage(std::move(message));
}

void EExceptionSerialisable::DeclarerInstanciateurs(TClasseExceptionSerialisable Self,
                                                    IMetaInfoClasse* AMetaInfo) {
    AMetaInfo->AjouterInterface(IInstanciateur::IID, new TInstanciateurExceptionSerialisable(Self));
}

ComPtr<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(TClasseExceptionSerialisable Self) {
    ComPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(Self);
    if (!Supports<IInstanciateur>(meta)) Self->DeclarerInstanciateurs(meta.get());
    return meta;
}

void EExceptionSerialisable::GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) {
    AMetaInfo = ClasseSerialisable()->DeclarerMetaInfoClasse();
}

TObject* TInstanciateurExceptionSerialisable::Instancier() {
    return static_cast<TClasseExceptionSerialisable>(FClasse)->Construire(String());
}
