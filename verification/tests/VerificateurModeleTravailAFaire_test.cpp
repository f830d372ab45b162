// Homework templates and internship links follow the articles they name: one naming a missing
// teacher or internship is deleted, the sound row beside it stays.

#include "verification/tables/VerificateurModeleTravailAFaire.h"
#include "verification/tables/VerificateurRelationStageProfesseur.h"
#include "verification/tests/BaseServicesEssai.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/internships/TableBrv_RelationStageProfesseur.h"
#include "tables/internships/TableBrv_Stage.h"

#include <gtest/gtest.h>

#include <functional>

namespace verificateur_modele_travail_afaire_test {

template <class T, class X>
uint32_t EcrireDefaut(X* ATable, const std::function<void(T&)>& ARemplir) {
    T r{};
    ATable->RemplirArticleDefaut(r);
    ARemplir(r);
    r.Ident = ATable->ProchainIdent();
    const uint32_t n = ATable->CreerArticleSansControle(r);
    EXPECT_NE(n, 0u);
    return n;
}

uint32_t NouveauProfesseur(TBaseServicesEssai& B) {
    static int professeurs = 0;
    uint32_t n = 0;
    B.Service<IServiceProfesseur>()->Creer(u"Durand" + IntToStr(++professeurs), u"Paul", n);
    return n;
}


TEST(VerificateursDeLiensDeContenus, ARowNamingAMissingArticleIsDeleted) {
    constexpr uint32_t Absent = 999;
    int modeles = 0;
    const std::vector<TCasReferenceEssai<>> cas = {
        {"homework template of a missing teacher", [](auto& b) { return b.Base()->XiModeleTravailAFaire(); },
         [&](auto& b, bool absent) {
             const uint32_t professeur = absent ? Absent : NouveauProfesseur(b);
             return EcrireDefaut<TypeModeleTravailAFaire>(b.Base()->XiModeleTravailAFaire(), [&](TypeModeleTravailAFaire& m) {
                 m.NumeroProfesseur = professeur;
                 m.Libelle = u"Exercices " + IntToStr(++modeles);
             });
         },
         [](auto& b, bool c) {
             return b.template Verifier<TVerificateurModeleTravailAFaire>(b.Base()->XiModeleTravailAFaire(), c);
         },
         nullptr},
        {"teacher of a missing internship", [](auto& b) { return b.Base()->XiRelationStageProfesseur(); },
         [](auto& b, bool absent) {
             const uint32_t stage =
                 absent ? Absent : EcrireDefaut<TypeStage>(b.Base()->XiStage(), [](TypeStage&) {});
             const uint32_t professeur = NouveauProfesseur(b);
             return EcrireDefaut<TypeRelationStageProfesseur>(b.Base()->XiRelationStageProfesseur(),
                                                             [&](TypeRelationStageProfesseur& r) {
                                                                 r.NumeroStage = stage;
                                                                 r.NumeroProfesseur = professeur;
                                                             });
         },
         [](auto& b, bool c) {
             return b.template Verifier<TVerificateurRelationStageProfesseur>(b.Base()->XiRelationStageProfesseur(), c);
         },
         nullptr},
    };
    VerifierCasReferencesEssai(cas, Absent);
}

} // namespace verificateur_modele_travail_afaire_test
