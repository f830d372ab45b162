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
    struct Cas {
        const char* Nom;
        std::function<TXiClientServeur_*(TBaseServicesEssai&)> Table;
        std::function<uint32_t(TBaseServicesEssai&, bool)> Ligne;
        std::function<String(TBaseServicesEssai&, bool)> Verifier;
    };
    int modeles = 0;
    const std::vector<Cas> cas = {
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
         }},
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
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseServicesEssai b;
        const uint32_t sain = c.Ligne(b, false);
        EXPECT_EQ(ToUtf8(c.Verifier(b, false)), "");
        const uint32_t n = c.Ligne(b, true);
        const std::string octets = b.OctetsFichier();
        const String rapport = c.Verifier(b, false);
        EXPECT_NE(rapport.find(u"Article numéro " + IntToStr(int32_t(n)) + u" : Erreur de référencement"), String::npos)
            << ToUtf8(rapport);
        EXPECT_EQ(b.OctetsFichier(), octets) << "a check writes nothing";
        c.Verifier(b, true);
        EXPECT_TRUE(c.Table(b)->Existe(sain));
        EXPECT_FALSE(c.Table(b)->Existe(n));
        EXPECT_EQ(ToUtf8(c.Verifier(b, false)), "");
    }
}

} // namespace verificateur_modele_travail_afaire_test
