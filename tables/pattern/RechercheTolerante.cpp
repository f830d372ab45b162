#include "tables/pattern/RechercheTolerante.h"

#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"

String CleRechercheTolerante(StringView ANom) {
    return NormaliserChaineSelonMode(Trim(ANom), platform::NORM_IGNORECASE | platform::NORM_IGNORENONSPACE);
}

bool NomsEquivalents(StringView A, StringView B) {
    return ComparerSansCasseNiAccents(Trim(A), Trim(B)) == 0;
}

uint32_t ChercherPremierTolerant(TIndexComparaison_* AIndex, const void* ACle, TypeNomDeRecord ANomDe,
                                 StringView ANom, bool AUniqueSeulement) {
    TypeParcoursIndex parcours;
    ParcoursIndexDepuisCle(parcours, AIndex, ACle, 1);
    if (!ParcoursIndexSuivant(parcours)) return 0;
    const uint32_t premier = parcours.FNumero;
    if (!NomsEquivalents(ANomDe(parcours.FTable->RecordDe(premier)), ANom)) return 0;
    if (AUniqueSeulement && ParcoursIndexSuivant(parcours) &&
        NomsEquivalents(ANomDe(parcours.FTable->RecordDe(parcours.FNumero)), ANom))
        return 0;
    return premier;
}
