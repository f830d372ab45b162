// Meeting unavailabilities (the stored block of 45 sets) and previous years.

#include "server/core/tests/ServeurEssai.h"
#include "services/references/tests/ReferencesEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/remaining/TableBrv_AnneePrecedente.h"

#include <gtest/gtest.h>

namespace {

struct RencontresAnnees : ::testing::Test {
    TBaseReferencesEssai B;
    TXiDisponibiliteRencontre* Dispos() const { return B.Base()->XiDisponibiliteRencontre(); }
    TypeDisponibiliteRencontre Dispo(uint32_t ANumero) const {
        return TBaseReferencesEssai::Ligne<TypeDisponibiliteRencontre>(Dispos(), ANumero);
    }
};

} // namespace

TEST_F(RencontresAnnees, TheGivenSetsAreStoredCompletedWithEmptySetsAndMoreThanTheBlockRefused) {
    const uint32_t session = B.NouvelleSessionRencontre(u"Rencontres de novembre");
    ComPtr<IServiceDisponibiliteRencontre> s = B.Service<IServiceDisponibiliteRencontre>();
    struct Cas {
        size_t Taille;
        bool Refuse;
    };
    for (const Cas& k : {Cas{0, false}, Cas{3, false}, Cas{45, false}, Cas{46, true}}) {
        SCOPED_TRACE(k.Taille);
        TypeDynArrayIndisponibiliteRencontre ensembles(k.Taille);
        for (size_t i = 0; i < k.Taille; ++i) ensembles[i] = uint32_t(i + 1) * 0x01010101u;
        const uint32_t avant = Dispos()->NombreArticles();
        uint32_t n = 0;
        if (k.Refuse) {
            EXPECT_THROW(s->Creer(session, GR_Session, session, ensembles, n), EArgumentInvalide);
            EXPECT_EQ(Dispos()->NombreArticles(), avant);
            continue;
        }
        // One article per element and session: the previous case's goes first.
        for (uint32_t d : Dispos()->DisponibilitesDeLaSession(session)) s->Supprimer(d);
        s->Creer(session, GR_Session, session, ensembles, n);
        const TypeDisponibiliteRencontre d = Dispo(n);
        for (size_t i = 0; i < 45; ++i) EXPECT_EQ(d.Indisponibilites[i], i < k.Taille ? ensembles[i] : 0u) << i;
    }
}

TEST_F(RencontresAnnees, AChangeKeepsTheElementAndTheSameLimitsHold) {
    const uint32_t session = B.NouvelleSessionRencontre(u"Rencontres de mars");
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    ComPtr<IServiceDisponibiliteRencontre> s = B.Service<IServiceDisponibiliteRencontre>();
    uint32_t n = 0;
    s->Creer(session, GR_Professeur, prof, TypeDynArrayIndisponibiliteRencontre(45, 0xFFFFFFFFu), n);
    s->ModifierIndisponibilite(n, {7u});
    TypeDisponibiliteRencontre d = Dispo(n);
    EXPECT_EQ(d.NumeroSessionRencontre, session);
    EXPECT_EQ(d.NumeroElement, prof);
    EXPECT_EQ(d.GenreElement, GR_Professeur);
    EXPECT_EQ(d.Indisponibilites[0], 7u);
    EXPECT_EQ(d.Indisponibilites[44], 0u);
    EXPECT_THROW(s->ModifierIndisponibilite(n, TypeDynArrayIndisponibiliteRencontre(46, 1u)), EArgumentInvalide);
    EXPECT_EQ(Dispo(n).Indisponibilites[0], 7u);
    EXPECT_THROW(s->ModifierIndisponibilite(n + 100, {}), EExceptionArticleInexistant);
    EXPECT_THROW(s->Supprimer(0), EExceptionArticleInexistant);
    // An empty array deletes nothing, whatever the option.
    for (TypeOptionOperationTableau o : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces})
        s->SupprimerTableau({}, o);
    EXPECT_TRUE(Dispos()->Existe(n));
    const uint32_t liste[] = {n};
    s->SupprimerTableau(liste, OOT_AnnulerSiErreur);
    EXPECT_FALSE(Dispos()->Existe(n));
}

TEST_F(RencontresAnnees, PreviousYearsHaveUniqueLabelsAndAnUnknownOneIsNotDeleted) {
    ComPtr<IServiceAnneePrecedente> s = B.Service<IServiceAnneePrecedente>();
    TXiAnneePrecedente* t = B.Base()->XiAnneePrecedente();
    TypeAnneePrecedente a{};
    t->RemplirArticleDefaut(a);
    a.Libelle = u"2024-2025";
    a.PremiereDate = 45536.0;
    a.DerniereDate = 45900.0;
    uint32_t n = 0;
    s->CreerSurModele(a, n);
    EXPECT_EQ(TBaseReferencesEssai::Ligne<TypeAnneePrecedente>(t, n).DerniereDate, 45900.0);
    uint32_t doublon = 0;
    EXPECT_ANY_THROW(s->CreerSurModele(a, doublon));
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_THROW(s->Supprimer(0), EExceptionArticleInexistant);
    EXPECT_EQ(t->NombreArticles(), 1u);
    s->Supprimer(n);
    EXPECT_EQ(t->NombreArticles(), 0u);
}
