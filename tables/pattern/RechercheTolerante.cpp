#include "tables/pattern/RechercheTolerante.h"

#include "foundation/text/Comparaisons.h"
#include "platform/Locale.h"

#include <algorithm>

String CleRechercheTolerante(StringView ANom) {
    constexpr uint32_t sansCasseNiAccents = platform::NORM_IGNORECASE | platform::NORM_IGNORENONSPACE;
    const String nom = Trim(ANom);
    // Each part between typographic apostrophes folded alone, the apostrophes kept between them.
    String cle;
    size_t debut = 0;
    for (size_t i = 0; i <= nom.size(); ++i) {
        if (i < nom.size() && !EstApostropheTypographique(nom[i])) continue;
        cle += NormaliserChaineSelonMode(StringView(nom).substr(debut, i - debut), sansCasseNiAccents);
        if (i < nom.size()) cle += nom[i];
        debut = i + 1;
    }
    return cle;
}

std::vector<String> ClesRechercheTolerante(StringView ANom) {
    std::vector<String> cles;
    for (const String& forme : FormesApostrophes(ANom)) {
        String cle = CleRechercheTolerante(forme);
        if (std::find(cles.begin(), cles.end(), cle) == cles.end()) cles.push_back(std::move(cle));
    }
    return cles;
}

bool NomsEquivalents(StringView A, StringView B) {
    return MemeNomApostrophesSansCasseNiAccents(Trim(A), Trim(B));
}

uint32_t ChercherPremierTolerant(TIndexComparaison_* AIndex, const void* ACle, TypeNomDeRecord ANomDe,
                                 StringView ANom, bool AUniqueSeulement) {
    const void* cles[] = {ACle};
    return ChercherPremierTolerant(AIndex, std::span<const void* const>(cles), ANomDe, ANom, AUniqueSeulement);
}

uint32_t ChercherPremierTolerant(TIndexComparaison_* AIndex, std::span<const void* const> ACles,
                                 TypeNomDeRecord ANomDe, StringView ANom, bool AUniqueSeulement) {
    uint32_t trouve = 0;
    for (const void* cle : ACles) {
        TypeParcoursIndex parcours;
        ParcoursIndexDepuisCle(parcours, AIndex, cle, 1);
        // The first row of the walk, and with AUniqueSeulement the next one.
        for (int rang = 0; rang < (AUniqueSeulement ? 2 : 1) && ParcoursIndexSuivant(parcours); ++rang) {
            const uint32_t numero = parcours.FNumero;
            if (!NomsEquivalents(ANomDe(parcours.FTable->RecordDe(numero)), ANom)) break;
            if (!AUniqueSeulement) return numero;
            if (trouve != 0 && trouve != numero) return 0;
            trouve = numero;
        }
    }
    return trouve;
}
