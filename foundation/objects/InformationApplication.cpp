#include "foundation/objects/InformationApplication.h"

#include "foundation/objects/DictionnaireExtensions.h"

ComPtr<IInformationApplication> GetInformationApplication() {
    return ExtensionDe<IInformationApplication>();
}
