#include "foundation/objects/MonsieurFiche.h"

#include "foundation/objects/DictionnaireExtensions.h"

ComPtr<IMonsieurFiche> GetMonsieurFiche() {
    return ExtensionDe<IMonsieurFiche>();
}

int32_t AfficherMessageAide(const String& ANomRessource, int32_t ADefaut) {
    const ComPtr<IMonsieurFiche> service = GetMonsieurFiche();
    return service ? service->AfficherMessageRessource(ANomRessource) : ADefaut;
}
