#include "services/structure/ServiceHorsEquipePedagogiqueRestreinte.h"

#include "queries/eleves/RequetesEquipePedagogique.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceHorsEquipePedagogiqueRestreinte)

namespace {

// The teachers who teach the class over the year, its principal teachers aside.
TypeEnsembleCardinal EquipeDeLaClasseHorsEquipe(TBaseXiBrv* ABase, uint32_t AClasse) {
    TypeEnsembleCardinal equipe;
    ABase->RequetesEquipePedagogique()->EquipePedagogiqueDeLaClasse(AClasse, false, true, {EnseignementNormal}, equipe);
    return equipe;
}

} // namespace

void TServiceHorsEquipePedagogiqueRestreinte::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiHorsEquipePedagogiqueRestreinte* t = b->XiHorsEquipePedagogiqueRestreinte();
    EnregistrerService(IServiceHorsEquipePedagogiqueRestreinte::Declaration(), 10,
                       ParametresArticlesParNom(IServiceHorsEquipePedagogiqueRestreinte::Declaration(),
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"AProfsElus", b->XiProfesseur()},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"AClasse", b->XiClasse()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroHorsEquipePedagogiqueRestreinte", t},
                                                 {u"ATableauHorsEquipePedagogiqueRestreinte", t}},
                                                {}));
}

void TServiceHorsEquipePedagogiqueRestreinte::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                                    uint32_t& ANumeroCree) {
    TXiHorsEquipePedagogiqueRestreinte* t = Base()->XiHorsEquipePedagogiqueRestreinte();
    TypeHorsEquipePedagogiqueRestreinte h{};
    t->RemplirArticleDefaut(h);
    h.NumeroProfesseur = ANumeroProfesseur;
    h.NumeroClasse = ANumeroClasse;
    ANumeroCree = t->CreerArticle(h);
}

void TServiceHorsEquipePedagogiqueRestreinte::Supprimer(uint32_t ANumeroHorsEquipePedagogiqueRestreinte) {
    TXiHorsEquipePedagogiqueRestreinte* t = Base()->XiHorsEquipePedagogiqueRestreinte();
    VerifierReferenceObligatoire(t, ANumeroHorsEquipePedagogiqueRestreinte);
    VerifierSuppressionAutorisee(t, ANumeroHorsEquipePedagogiqueRestreinte);
    t->Supprimer(ANumeroHorsEquipePedagogiqueRestreinte);
}

ComPtr<IResultat> TServiceHorsEquipePedagogiqueRestreinte::SupprimerTableau(
    std::span<const uint32_t> ATableauHorsEquipePedagogiqueRestreinte, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiHorsEquipePedagogiqueRestreinte(), true, ATableauHorsEquipePedagogiqueRestreinte,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

void TServiceHorsEquipePedagogiqueRestreinte::AffecterPourClasse(uint32_t AClasse, std::span<const uint32_t> AProfsElus) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiClasse(), AClasse);
    EnTransaction([&] {
        SupprimerTableau(b->XiHorsEquipePedagogiqueRestreinte()->NumerosExclusionsDeLaClasse(AClasse), OOT_ContinuerSiErreur);
        for (uint32_t professeur : EquipeDeLaClasseHorsEquipe(b, AClasse)) {
            if (std::find(AProfsElus.begin(), AProfsElus.end(), professeur) != AProfsElus.end()) continue;
            uint32_t cree = 0;
            Creer(professeur, AClasse, cree);
        }
    });
}

void TServiceHorsEquipePedagogiqueRestreinte::Purger() {
    TBaseXiBrv* b = Base();
    TXiHorsEquipePedagogiqueRestreinte* t = b->XiHorsEquipePedagogiqueRestreinte();
    std::vector<uint32_t> classes;
    b->XiClasse()->NumerosParIdent(classes);
    std::sort(classes.begin(), classes.end());
    EnTransaction([&] {
        for (uint32_t classe : classes) {
            if (!b->XiClasse()->EstModifiable(classe)) continue;
            const TypeEnsembleCardinal equipe = EquipeDeLaClasseHorsEquipe(b, classe);
            std::vector<uint32_t> perimees;
            for (uint32_t n : t->NumerosExclusionsDeLaClasse(classe)) {
                TypeHorsEquipePedagogiqueRestreinte h;
                t->LireArticle(n, h);
                if (!equipe.Contains(h.NumeroProfesseur)) perimees.push_back(n);
            }
            if (!perimees.empty()) SupprimerTableau(perimees, OOT_ContinuerSiErreur);
        }
    });
}
