#include "services/courses/ServiceLibelleCours.h"

#include "declarations/ServicesEnProcessus.h"
#include "queries/schema/BaseXiBrv.h"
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
        if (!Base()->XiCours()->NumerosCoursDuLibelle(ANumeroLibelleCours).empty()) {
            // The courses must lose the label through the course service first.
            ComPtr<IServiceCours> cours;
            GetServiceDeListe(GetListeProxiesServices(), cours);
            throw EExceptionSerialisable(u"L'opération ModifierLibelleDesCours n'est pas disponible sur ce serveur");
        }
        t->Supprimer(ANumeroLibelleCours);
    });
}
