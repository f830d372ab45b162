// The online accounts of a school base, through the service made over the base's own table:
// what a creation and each modification set, the numbers refused before any transaction, and
// a creation inside a caller's transaction that goes with it.

#include "server/userbase/ServicesUtilisateurs.h"
#include "services/documents/tests/DocumentsEssai.h"
#include "users/TablesUtilisateurs.h"

#include <gtest/gtest.h>

namespace {

class ServiceRazeVerBrv : public ::testing::Test {
protected:
    void SetUp() override {
        Comptes = B.Couple.BaseXi->GetTableDeClasse<TXiRazeVer>();
        ASSERT_TRUE(Comptes);
        TServiceInvocable::Creer<TServiceRazeVer>(B.Liste.get(), B.Couple.BaseXi.get(), Comptes);
        Service = ServiceDeListe<IServiceRazeVer>(B.Liste.get());
        ASSERT_TRUE(Service);
    }
    void TearDown() override { Service = nullptr; }
    const TypeRazeVer& Compte(uint32_t ANumero) const {
        return Comptes->GetArticleExistant(ANumero)->Contenu();
    }

    TBaseDocumentsEssai B;
    TXiRazeVer* Comptes = nullptr;
    ComPtr<IServiceRazeVer> Service;
};

} // namespace

TEST_F(ServiceRazeVerBrv, EachOperationSetsItsOwnFields) {
    uint32_t numero = 0;
    Service->Creer(u"  prof@ecole.fr ", u"  secret\t", numero);
    ASSERT_NE(numero, 0u);
    EXPECT_EQ(Compte(numero).Email, u"  prof@ecole.fr ") << "the address untouched";
    EXPECT_EQ(Compte(numero).MotDePasse.EnChaine(), u"secret") << "the password trimmed";
    EXPECT_EQ(Compte(numero).Etat, ELE_DemandeCreation);
    EXPECT_TRUE(Compte(numero).Guid.empty());
    EXPECT_TRUE(Compte(numero).Details.empty());
    EXPECT_TRUE(Compte(numero).Synchronise);
    EXPECT_NE(Compte(numero).Ident, 0u);

    uint32_t sansMotDePasse = 0;
    Service->Creer(u"b@ecole.fr", u"", sansMotDePasse);
    TypeMotDePasseChiffre vide;
    vide.DeChaine(u"");
    EXPECT_TRUE(Compte(sansMotDePasse).MotDePasse.MemeValeurQue(vide));

    // Each modification answers nil and sets only its fields, whatever the state.
    struct Etape {
        const char* Libelle;
        std::function<ComPtr<IResultat>()> Operation;
        TypeEtatRazeVer Etat;
        const char16_t* Email;
        const char16_t* MotDePasse;
        const char16_t* Guid;
        const char16_t* Details;
    };
    const Etape etapes[] = {
        {"failed creation", [&] { return Service->ModifierSurEchecCreation(numero, u"refus"); },
         ELE_EchecCreation, u"  prof@ecole.fr ", u"secret", u"", u"refus"},
        {"successful creation", [&] { return Service->ModifierSurSuccesCreation(numero, u"{GUID}"); },
         ELE_Normal, u"  prof@ecole.fr ", u"secret", u"{GUID}", u"refus"},
        {"e-mail", [&] { return Service->ModifierEmail(numero, u"nouveau@ecole.fr"); }, ELE_Normal,
         u"nouveau@ecole.fr", u"secret", u"{GUID}", u"refus"},
        {"password", [&] { return Service->ModifierMotDePasse(numero, u" autre "); }, ELE_Normal,
         u"nouveau@ecole.fr", u"autre", u"{GUID}", u"refus"},
        {"failed creation again", [&] { return Service->ModifierSurEchecCreation(numero, u"encore"); },
         ELE_EchecCreation, u"nouveau@ecole.fr", u"autre", u"{GUID}", u"encore"},
    };
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.Libelle);
        EXPECT_EQ(e.Operation().get(), nullptr);
        const TypeRazeVer& c = Compte(numero);
        EXPECT_EQ(c.Etat, e.Etat);
        EXPECT_EQ(c.Email, e.Email);
        EXPECT_EQ(c.MotDePasse.EnChaine(), e.MotDePasse);
        EXPECT_EQ(c.Guid, e.Guid);
        EXPECT_EQ(c.Details, e.Details);
        EXPECT_TRUE(c.Synchronise);
    }
    EXPECT_EQ(Compte(sansMotDePasse).Email, u"b@ecole.fr") << "the other account untouched";
}

TEST_F(ServiceRazeVerBrv, ANumberOfNoAccountIsRefusedBeforeAnyTransaction) {
    uint32_t numero = 0;
    Service->Creer(u"a@ecole.fr", u"x", numero);
    for (uint32_t absent : {0u, numero + 1}) {
        SCOPED_TRACE(absent);
        EXPECT_THROW(Service->ModifierEmail(absent, u"b@ecole.fr"), EExceptionArticleInexistant);
        EXPECT_THROW(Service->ModifierMotDePasse(absent, u"y"), EExceptionArticleInexistant);
        EXPECT_THROW(Service->ModifierSurSuccesCreation(absent, u"{G}"), EExceptionArticleInexistant);
        EXPECT_THROW(Service->ModifierSurEchecCreation(absent, u"e"), EExceptionArticleInexistant);
        EXPECT_FALSE(B.Couple.BaseXi->EnTransaction());
    }
    EXPECT_EQ(Comptes->NombreArticles(), 1u);
    EXPECT_EQ(Compte(numero).Email, u"a@ecole.fr");
}

TEST_F(ServiceRazeVerBrv, ACreationInsideACallersTransactionGoesWithIt) {
    for (bool valider : {false, true}) {
        SCOPED_TRACE(valider);
        ComPtr<ITransactionBase> transaction;
        B.Couple.BaseXi->DebuterTransaction(false, transaction);
        uint32_t numero = 0;
        Service->Creer(u"a@ecole.fr", u"x", numero);
        EXPECT_TRUE(B.Couple.BaseXi->EnTransaction()) << "nested in the caller's";
        if (valider)
            transaction->Valider();
        else
            transaction->Annuler();
        EXPECT_EQ(Comptes->NombreArticles(), valider ? 1u : 0u);
    }
}
