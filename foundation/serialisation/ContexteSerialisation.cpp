#include "foundation/serialisation/ContexteSerialisation.h"

TLX_CLASS_IMPL(TContexteSerialisation)

namespace {

// The dictionaries' missing-key error.
constexpr const char16_t* SElementNonTrouve = u"Elément non trouvé";

template <class M>
typename M::mapped_type Element(const M& ADictionnaire, const String& ANom) {
    auto it = ADictionnaire.find(ANom);
    if (it == ADictionnaire.end()) throw EListError(SElementNonTrouve);
    return it->second;
}

} // namespace

TObject* TContexteSerialisation::GetObjet(const String& ANom) {
    return Element(FObjets, ANom);
}

void TContexteSerialisation::SetObjet(const String& ANom, TObject* AObjet) {
    if (AObjet)
        FObjets[ANom] = AObjet;
    else
        FObjets.erase(ANom);
}

ComPtr<IInterface> TContexteSerialisation::GetInterface(const String& ANom) {
    return Element(FInterfaces, ANom);
}

void TContexteSerialisation::SetInterface(const String& ANom, IInterface* AInterface) {
    if (AInterface)
        FInterfaces[ANom] = AInterface;
    else
        FInterfaces.erase(ANom);
}
