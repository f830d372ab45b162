#pragma once
// What the company tests share: the internship base with the services of the tutors, trades,
// professional domains, insurance companies and contacts' functions, and the rows the cases
// build on: trades, a professional domain, a head office, a company of their own with a tutor.

#include "declarations/internships/ServicesStages.h"
#include "services/companies/ServiceCompagnieAssurance.h"
#include "services/companies/ServiceDomaineProfessionnel.h"
#include "services/companies/ServiceFonctionEntreprise.h"
#include "services/companies/ServiceMaitreDeStage.h"
#include "services/companies/ServiceMetier.h"
#include "services/internships/tests/StagesEssai.h"
#include "tables/internships/TableBrv_DomaineProfessionnel.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_RelationEntrepriseMetier.h"
#include "tables/internships/TableBrv_SiegeSocial.h"

#include <algorithm>
#include <span>
#include <vector>

struct TBaseEntreprisesEssai : TBaseStagesEssai {
    TBaseEntreprisesEssai() {
        TBaseXiBrv* b = Base();
        TServiceInvocable::Creer<TServiceMetier>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceDomaineProfessionnel>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceMaitreDeStage>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceCompagnieAssurance>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceFonctionEntreprise>(Liste.get(), b);
        Soudeur = Creer(*b->XiMetier(), TypeMetier{0, u"Soudeur"});
        Vendeur = Creer(*b->XiMetier(), TypeMetier{0, u"Vendeur"});
        Cuisinier = Creer(*b->XiMetier(), TypeMetier{0, u"Cuisinier"});
        Industrie = Creer(*b->XiDomaineProfessionnel(), TypeDomaineProfessionnel{0, u"Industrie"});
        TypeSiegeSocial s{};
        b->XiSiegeSocial()->RemplirArticleDefaut(s);
        s.Nom = u"Siège Durand";
        Siege = b->XiSiegeSocial()->CreerArticle(s);
    }

    TypeEntreprise LireEntreprise(uint32_t AEntreprise) const {
        TypeEntreprise e{};
        Base()->XiEntreprise()->LireArticle(AEntreprise, e);
        return e;
    }
    // The company's trades, by trade number.
    std::vector<uint32_t> MetiersDe(uint32_t AEntreprise) const {
        TXiRelationEntrepriseMetier* t = Base()->XiRelationEntrepriseMetier();
        std::vector<uint32_t> r;
        for (uint32_t n : t->MetiersDeLEntreprise(AEntreprise)) {
            TypeRelationEntrepriseMetier l{};
            t->LireArticle(n, l);
            r.push_back(l.NumeroMetier);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    uint32_t NouvelleEntreprise(const String& ARaisonSociale) {
        TypeEntreprise e{};
        Base()->XiEntreprise()->RemplirArticleDefaut(e);
        e.RaisonSociale = ARaisonSociale;
        return Base()->XiEntreprise()->CreerArticle(e);
    }
    uint32_t TuteurDe(uint32_t AEntreprise, const String& ANom) {
        const uint32_t m = NouveauMaitre(ANom);
        TypeMaitreDeStage r{};
        Base()->XiMaitreDeStage()->LireArticle(m, r);
        r.NumeroEntreprise = AEntreprise;
        Base()->XiMaitreDeStage()->ModifierArticle(m, r);
        return m;
    }
    // An internship of the pupil made from the offer.
    uint32_t StageDeLOffre(uint32_t AOffre) {
        TypeOffreDeStage o{};
        Base()->XiOffreDeStage()->LireArticle(AOffre, o);
        TypeStage s{};
        Base()->XiStage()->RemplirArticleDefaut(s);
        s.NumeroEleve = Stevens;
        s.NumeroSessionDeStage = SessionJuin;
        s.NumeroEntreprise = o.NumeroEntreprise;
        s.NumeroSujetDeStage = o.NumeroSujetDeStage;
        s.NumeroOffreDeStage = AOffre;
        return Base()->XiStage()->CreerArticle(s);
    }
    std::vector<uint32_t> SujetsDesStages(std::span<const uint32_t> AStages) const {
        std::vector<uint32_t> r;
        for (uint32_t n : AStages) {
            TypeStage s{};
            Base()->XiStage()->LireArticle(n, s);
            r.push_back(s.NumeroSujetDeStage);
        }
        return r;
    }

    uint32_t Soudeur = 0, Vendeur = 0, Cuisinier = 0, Industrie = 0, Siege = 0;
};
