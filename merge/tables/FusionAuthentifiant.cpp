#include "merge/tables/FusionAuthentifiant.h"

#include "data/xi/Xi.h"
#include "merge/CustomFusionBasesTlx.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"

#include <utility>
#include <vector>

TFusionAuthentifiant::TProprietaire
TFusionAuthentifiant::Proprietaire(uint32_t ANumeroSrc, const TypeAuthentifiant& AArticle) const {
    auto* src = fusion_tlx::BaseSrc(FusionBases());
    auto* dest = fusion_tlx::BaseDest(FusionBases());
    using TPaire = std::pair<TRequetesAuthentifiant*, TRequetesAuthentifiant*>;
    const TPaire profs{src->RequetesAuthentifiantProfesseur(), dest->RequetesAuthentifiantProfesseur()};
    const TPaire personnels{src->RequetesAuthentifiantPersonnel(), dest->RequetesAuthentifiantPersonnel()};
    // The kinds of person a connection kind stands for, in the order they are asked.
    std::vector<TPaire> genres;
    switch (AArticle.GenreConnexion) {
    case GConnex_PersonnelProfs:
        genres = {profs, personnels};
        break;
    case GConnex_Resp:
        genres = {{src->RequetesAuthentifiantResponsable(), dest->RequetesAuthentifiantResponsable()}};
        break;
    case GConnex_Eleves:
        genres = {{src->RequetesAuthentifiantEleve(), dest->RequetesAuthentifiantEleve()}};
        break;
    case GConnex_Academie:
        genres = {{src->RequetesAuthentifiantInspecteur(), dest->RequetesAuthentifiantInspecteur()}};
        break;
    default: // internship tutors' logins are not renamed
        break;
    }
    for (const auto& [requetesSrc, requetesDest] : genres) {
        if (!requetesSrc || !requetesDest) continue;
        if (const uint32_t n =
                requetesSrc->PersonneDeNumeroAuthentifiant(ANumeroSrc, AArticle.GenreAuthentifiant))
            return {requetesSrc, requetesDest, n};
    }
    return {};
}

void TFusionAuthentifiant::FusionnerArticleType(uint32_t ANumeroSrc, const TypeAuthentifiant& AArticle,
                                                ComPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    if (FTableDestT->ChercherParLogin(AArticle.Login, AArticle.GenreAuthentifiant, AArticle.GenreConnexion) ==
        0) {
        CreerArticleDest(ANumeroSrc, AArticle, AErreur);
        return;
    }
    const TProprietaire proprietaire = Proprietaire(ANumeroSrc, AArticle);
    if (proprietaire.Numero == 0) return;
    TypeAuthentifiant a = AArticle;
    try {
        String nom, prenom;
        proprietaire.RequetesSrc->NomEtPrenomDePersonne(proprietaire.Numero, nom, prenom);
        proprietaire.RequetesDest->CalculerLoginChiffre(nom, prenom, a.GenreAuthentifiant, 0, a.Login);
    } catch (const Exception&) {
        // Neither the owner's names nor the reason why no login could be made are shown: the
        // error names no person and no login.
        AErreur = ComPtr<IErreur>(new TErreur(fusion_messages::RS_EchecCreation));
        return;
    }
    CreerArticleDest(ANumeroSrc, a, AErreur);
}
