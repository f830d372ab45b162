#include "foundation/objects/MonsieurFiche.h"

#include "foundation/objects/DictionnaireExtensions.h"

ComPtr<IMonsieurFiche> GetMonsieurFiche() {
    return ExtensionDe<IMonsieurFiche>();
}
