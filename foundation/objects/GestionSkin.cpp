#include "foundation/objects/GestionSkin.h"

#include "foundation/objects/DictionnaireExtensions.h"

ComPtr<IGestionSkin> GetGestionSkin() {
    return ExtensionDe<IGestionSkin>();
}
