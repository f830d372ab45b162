#include "foundation/objects/JournauxEvenements.h"

#include "foundation/objects/DictionnaireExtensions.h"

ComPtr<IJournauxEvenements> GetJournauxEvenements() {
    return ExtensionDe<IJournauxEvenements>();
}

bool TrouverJournauxEvenements(ComPtr<IJournauxEvenements>& AJournaux) {
    AJournaux = GetJournauxEvenements();
    return bool(AJournaux);
}
