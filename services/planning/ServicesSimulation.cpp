#include "services/planning/ServicesSimulation.h"

#include "declarations/assessment/ServicesCoefficients.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TServiceSimulation)
TLX_CLASS_IMPL(TServiceRelationClasseSimulation)

// Simulations --------------------------------------------------------------------------------

void TServiceSimulation::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiSimulation();
    EnregistrerService(IServiceSimulation::Declaration(), 10,
                       ParametresArticlesParNom(IServiceSimulation::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroSimulation", t},
                                                 {u"ASimulationACopier", t},
                                                 {u"ATableauSimulations", t},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()}},
                                                {{u"ASimulation", t}}));
}

void TServiceSimulation::CreerSurModele(TypeSimulation& ASimulation, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiSimulation()->CreerArticle(ASimulation); });
}

void TServiceSimulation::Creer(uint32_t ANumeroProfesseur, const String& ALibelle, uint32_t& ANumeroCree) {
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfesseur, true);
    TypeSimulation s{};
    Base()->XiSimulation()->RemplirArticleDefaut(s);
    s.NumeroProfesseur = ANumeroProfesseur;
    s.Libelle = ALibelle;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSimulation::Dupliquer(uint32_t ASimulationACopier, uint32_t ANumeroProfesseur, const String& ALibelle,
                                   uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiSimulation()->VerifierArticle(ASimulationACopier, false);
    EnTransaction([&] {
        Creer(ANumeroProfesseur, ALibelle, ANumeroCree);
        std::vector<uint32_t> classes;
        for (uint32_t c : b->XiRelationClasseSimulation()->ClassesDeSimulation(ASimulationACopier)) {
            TypeClasse classe{};
            if (!b->XiClasse()->TryLireArticle(c, classe)) continue;
            if (ANumeroProfesseur == 0 || classe.NumeroProfPrincipal == ANumeroProfesseur ||
                classe.NumeroProfPrincipal2 == ANumeroProfesseur)
                classes.push_back(c);
        }
        AppelerSiReferencants<IServiceRelationClasseSimulation>(*this, classes, [&](IServiceRelationClasseSimulation* s) {
            uint32_t lien = 0;
            for (uint32_t c : classes) s->Creer(c, ANumeroCree, lien);
        });
        // The copy keeps one coefficient per subject, the last one read giving its value; new
        // ones belong to no set and no class, on the first grading period.
        TXiCoefficientGeneral* coefficients = b->XiCoefficientGeneral();
        const std::vector<uint32_t> sources = coefficients->CoefficientsDeLaSimulation(ASimulationACopier);
        AppelerSiReferencants<IServiceCoefficientGeneral>(*this, sources, [&](IServiceCoefficientGeneral* s) {
            for (uint32_t k : sources) {
                TypeCoefficientGeneral source{};
                if (!coefficients->TryLireArticle(k, source)) continue;
                uint32_t copie = 0;
                for (uint32_t c : coefficients->CoefficientsDeLaSimulation(ANumeroCree))
                    if (coefficients->GetArticleExistant(c)->Contenu().NumeroMatiere == source.NumeroMatiere) copie = c;
                if (copie != 0)
                    s->ModifierValeurCoefficient(copie, source.Coefficient);
                else
                    s->Creer(source.NumeroMatiere, ANumeroCree, 0, 0, source.Coefficient, 1, copie);
            }
        });
    });
}

void TServiceSimulation::ModifierLibelle(uint32_t ANumeroSimulation, const String& ALibelle) {
    TXiSimulation* t = Base()->XiSimulation();
    TypeSimulation s{};
    if (!t->TryLireArticle(ANumeroSimulation, s)) LeverArticleInexistant(t);
    s.Libelle = ALibelle;
    EnTransaction([&] { t->ModifierArticle(ANumeroSimulation, s); });
}

void TServiceSimulation::Supprimer(uint32_t ANumeroSimulation) {
    TBaseXiBrv* b = Base();
    b->XiSimulation()->VerifierArticle(ANumeroSimulation, false);
    EnTransaction([&] {
        const std::vector<uint32_t> coefficients = b->XiCoefficientGeneral()->CoefficientsDeLaSimulation(ANumeroSimulation);
        AppelerSiReferencants<IServiceCoefficientGeneral>(*this, coefficients, [&](IServiceCoefficientGeneral* s) {
            for (uint32_t c : coefficients) s->Supprimer(c);
        });
        const std::vector<uint32_t> liens = b->XiRelationClasseSimulation()->LiensDeSimulation(ANumeroSimulation);
        AppelerSiReferencants<IServiceRelationClasseSimulation>(*this, liens, [&](IServiceRelationClasseSimulation* s) {
            for (uint32_t l : liens) s->Supprimer(l);
        });
        b->XiSimulation()->Supprimer(ANumeroSimulation);
    });
}

ComPtr<IResultat> TServiceSimulation::SupprimerTableau(std::span<const uint32_t> ATableauSimulations,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiSimulation(), true, ATableauSimulations, AOption, CT_ToutesExceptions,
                           [&](uint32_t n) { Supprimer(n); });
}

// Class-simulation links ---------------------------------------------------------------------

void TServiceRelationClasseSimulation::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationClasseSimulation();
    EnregistrerService(IServiceRelationClasseSimulation::Declaration(), 10,
                       {{u"Creer", u"ANumeroCLasse", b->XiClasse()},
                        {u"Creer", u"ANumeroSimulation", b->XiSimulation()},
                        {u"Creer", u"ANumeroCree", t},
                        {u"Supprimer", u"ANumeroRelationClasseSimulation", t}});
}

void TServiceRelationClasseSimulation::Creer(uint32_t ANumeroCLasse, uint32_t ANumeroSimulation, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiClasse()->VerifierArticle(ANumeroCLasse, true);
    b->XiSimulation()->VerifierArticle(ANumeroSimulation, false);
    TypeRelationClasseSimulation r{};
    b->XiRelationClasseSimulation()->RemplirArticleDefaut(r);
    r.NumeroClasse = ANumeroCLasse;
    r.NumeroSimulation = ANumeroSimulation;
    EnTransaction([&] { ANumeroCree = b->XiRelationClasseSimulation()->CreerArticle(r); });
}

void TServiceRelationClasseSimulation::Supprimer(uint32_t ANumeroRelationClasseSimulation) {
    TXiRelationClasseSimulation* t = Base()->XiRelationClasseSimulation();
    t->VerifierArticle(ANumeroRelationClasseSimulation, false);
    EnTransaction([&] { t->Supprimer(ANumeroRelationClasseSimulation); });
}
