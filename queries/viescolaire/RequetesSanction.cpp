#include "queries/viescolaire/RequetesSanction.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "tables/schoollife/TableBrv_RelationSanctionSanctionsPrecedentes.h"
#include "tables/schoollife/TableBrv_Sanction.h"

#include <algorithm>
#include <cmath>
#include <set>

TLX_CLASS_IMPL(TRequetesSanction)

TypeDemiJournee TRequetesSanction::DemiJourneeDeLaPlace(int32_t APlace) const {
    const int64_t p = FGrille->PlacesParJour();
    if (p == 0) return Matin;
    const int64_t s = ((int64_t(APlace) % p) + p) % p;
    return s < int64_t(FGrille->PlaceDemiJourneeAbsence()) ? Matin : ApresMidi;
}

bool TRequetesSanction::EleveExcluSurLesPlaces(uint32_t AEleve, int32_t APremiere, int32_t ADerniere) {
    static constexpr TypeGenreSanction CExclusions[] = {GS_ExclusionTemporaireEtablissement, GS_ExclusionDefinitive,
                                                        GS_Autre_Exclusion, GS_ExclusionTemporaireClasse};
    const double d1 = std::floor(double(FPlaces->DateDeLaPlace(std::min(APremiere, ADerniere))));
    const double d2 = std::floor(double(FPlaces->DateDeLaPlace(std::max(APremiere, ADerniere))));
    const TypeDemiJournee h1 = DemiJourneeDeLaPlace(APremiere), h2 = DemiJourneeDeLaPlace(ADerniere);
    for (double d = d1; d <= d2; d += 1) {
        TypeDemiJournees h;
        if (d == d1) h.Include(h1); else h.Include(Matin);
        if (d == d2) h.Include(h2); else h.Include(ApresMidi);
        for (TypeGenreSanction genre : CExclusions)
            if (FSanctions->SanctionEnVigueur(AEleve, genre, TDateTime(d), h) != 0) return true;
    }
    return false;
}

void TRequetesSanction::SanctionsPrecedentesDeLaSanction(uint32_t ASanction, float& ADureeSursis,
                                                         std::vector<uint32_t>& AListe) {
    ADureeSursis = 0;
    std::set<uint32_t> vues;
    for (uint32_t n : FPrecedentes->RelationsDeSanction(ASanction)) {
        TypeRelationSanctionSanctionsPrecedentes lien;
        TypeSanction precedente;
        if (!FPrecedentes->TryLireArticle(n, lien) ||
            !FSanctions->TryLireArticle(lien.NumeroSanctionPrecedente, precedente))
            continue;
        if (vues.insert(lien.NumeroSanctionPrecedente).second) ADureeSursis += precedente.DureeSursis;
    }
    AListe.assign(vues.begin(), vues.end());
}
