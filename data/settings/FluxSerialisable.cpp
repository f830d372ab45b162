#include "data/settings/FluxSerialisable.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/serialisation/Formatter.h"

#include <algorithm>
#include <vector>

TLX_CLASS_IMPL(TFluxSerialisable)

namespace {
class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
    TLX_CLASS(TInstanciateurFluxSerialisable, TCustomInstanciateur)
public:
    TInstanciateurFluxSerialisable() : TCustomInstanciateur(&TFluxSerialisable::ClassInfo) {}
    TObject* Instancier() override { return new TFluxSerialisable; }
};

struct TInitialisationFluxSerialisable {
    TInitialisationFluxSerialisable() { TFluxSerialisable::DeclarerMetaInfoClasse(); }
} g_initialisationFluxSerialisable;

constexpr int32_t TailleBloc = 64 * 1024;
} // namespace

TLX_CLASS_IMPL(TInstanciateurFluxSerialisable)

HRESULT TFluxSerialisable::QueryInterface(const TGUID& IID, void** Obj) {
    *Obj = nullptr;
    if (IID == IID_ObjetImplementeur)
        *Obj = static_cast<TObject*>(this);
    else if (IID == IInterface::IID)
        *Obj = static_cast<IInterface*>(this);
    else if (IID == IAvecMetaInfoClasse::IID)
        *Obj = static_cast<IAvecMetaInfoClasse*>(this);
    else if (IID == IFSComplet::IID)
        *Obj = static_cast<IFSComplet*>(this);
    return *Obj ? S_OK : E_NOINTERFACE;
}

ComPtr<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse() {
    ComPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(&ClassInfo);
    if (!Supports<IInstanciateur>(meta)) meta->AjouterInterface(IInstanciateur::IID, new TInstanciateurFluxSerialisable);
    return meta;
}

void TFluxSerialisable::GetMetaInfoClasse(ComPtr<IMetaInfoClasse>& AMetaInfo) {
    AMetaInfo = DeclarerMetaInfoClasse();
}

void TFluxSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    const int64_t position = Position();
    try {
        AFormateur->WriteInteger(int32_t(Size()));
        if (Size() > 0) AFormateur->WriteBuffer(Memory(), int32_t(Size()));
    } catch (...) {
        SetPosition(position);
        throw;
    }
    SetPosition(position);
    AFormateur->WriteInt64(position);
}

void TFluxSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    int32_t taille = 0;
    AFormateur->ReadInteger(taille);
    if (taille > 0) {
        TStream* source = AFormateur->GetStream();
        if (source && taille > source->Size() - source->Position()) throw EReadError(rtl_messages::SReadError);
        std::vector<uint8_t> bloc(size_t(std::min(taille, TailleBloc)));
        for (int32_t reste = taille; reste > 0;) {
            const int32_t n = std::min(reste, TailleBloc);
            AFormateur->ReadBuffer(bloc.data(), n);
            WriteBuffer(bloc.data(), n);
            reste -= n;
        }
    }
    int64_t position = 0;
    AFormateur->ReadInt64(position);
    SetPosition(position);
}
