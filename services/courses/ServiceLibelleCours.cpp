#include "services/courses/ServiceLibelleCours.h"

#include "declarations/ServicesEnProcessus.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_LibelleCours.h"

TLX_CLASS_IMPL(TServiceLibelleCours)

void TServiceLibelleCours::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiLibelleCours();
    EnregistrerService(IServiceLibelleCours::Declaration(), 10,
                       {{u"CreerSurModele", u"ALibelleCours", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierLibelle", u"ANumeroLibelleCours", t},
                        {u"Supprimer", u"ANumeroLibelleCours", t}});
}

void TServiceLibelleCours::CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiLibelleCours()->CreerArticle(ALibelleCours);
}

void TServiceLibelleCours::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TXiLibelleCours* t = Base()->XiLibelleCours();
    TypeLibelleCours l{};
    t->RemplirArticleDefaut(l);
    l.Libelle = ALibelle;
    ANumeroCree = t->CreerArticle(l);
}

void TServiceLibelleCours::ModifierLibelle(uint32_t ANumeroLibelleCours, const String& ALibelle) {
    TXiLibelleCours* t = Base()->XiLibelleCours();
    VerifierModificationAutorisee(t, ANumeroLibelleCours);
    TypeLibelleCours l;
    t->LireArticle(ANumeroLibelleCours, l);
    l.Libelle = ALibelle;
    t->ModifierArticle(ANumeroLibelleCours, l);
}

void TServiceLibelleCours::Supprimer(uint32_t ANumeroLibelleCours) {
    TXiLibelleCours* t = Base()->XiLibelleCours();
    VerifierSuppressionAutorisee(t, ANumeroLibelleCours);
    EnTransaction([&] {
        const std::vector<uint32_t> porteurs = Base()->XiCours()->NumerosCoursDuLibelle(ANumeroLibelleCours);
        if (!porteurs.empty()) {
            // The courses lose the label through the course service first; one that refuses
            // keeps the label.
            ComPtr<IServiceCours> cours;
            GetServiceDeListe(GetListeProxiesServices(), cours);
            // Every week: a course kept on weeks beyond the year's would still name the label.
            if (!cours->ModifierLibelle(porteurs, CDomainePlein, 0).empty()) {
                ComPtr<IResultat> r(new TResultatBaseSuppressionElementImpossible);
                r->Declencher();
            }
        }
        t->Supprimer(ANumeroLibelleCours);
    });
}
