#pragma once
// What the company persons' tests share: the internships' base (a company, a pupil, sessions and
// a subject) with the company persons' service, the web statistics and the news audiences'
// services, and what names a person there: an internship, a news item.

#include "services/companies/ServiceMaitreDeStage.h"
#include "services/internships/tests/StagesEssai.h"
#include "services/messaging/ServicesPublication.h"
#include "services/web/ServiceInternetRelationActualitePublic.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"

struct TBaseMaitresDeStageEssai : TBaseStagesEssai {
    TBaseMaitresDeStageEssai() {
        TBaseXiBrv* b = Base();
        TServiceInvocable::Creer<TServiceMaitreDeStage>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceStatsUtilisateurInternet>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceInternetRelationActualitePublic>(Liste.get(), b);
        TypeInternetCategorie c{};
        b->XiInternetCategorie()->RemplirArticleDefaut(c);
        c.Nom = u"Entreprises";
        TypeInternetInfosDiverses i{};
        b->XiInternetInfosDiverses()->RemplirArticleDefaut(i);
        i.NumeroCategorie = b->XiInternetCategorie()->CreerArticle(c);
        i.Titre = u"Forum des stages";
        Actualite = b->XiInternetInfosDiverses()->CreerArticle(i);
    }

    TypeMaitreDeStage Personne(uint32_t ANumero) const {
        TypeMaitreDeStage m{};
        Base()->XiMaitreDeStage()->LireArticle(ANumero, m);
        return m;
    }

    uint32_t Actualite = 0;
};
