#include "data/xi/TransactionBase.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/serialisation/Resultat.h"
#include "server/core/AdmissionOrdres.h"
#include "server/core/tests/ServeurEssai.h"

#include <gtest/gtest.h>

using namespace essai_serveur;

namespace {

// A transaction that notes how it ended.
class TTransactionServicesEssai : public TObjetInterfacable, public virtual ITransactionBase {
    TLX_CLASS(TTransactionServicesEssai, TObjetInterfacable)
    TLX_INTERFACES(ITransactionBase)
public:
    TTransactionServicesEssai() : TObjetInterfacable(false) {}
    int32_t GetNiveau() override { return 0; }
    void Annuler() override { Fin = u"Annuler"; }
    void Valider() override { Fin = u"Valider"; }
    void CreerTransaction(ComPtr<ITransactionBase>&) override {}
    void AjouterInfosSupplementaires(std::span<TInfosTransactionSupplementaire* const>) override {}
    TInfosTransactionSupplementaire* GetInfosSupplementaire(StringView) override { return nullptr; }
    void GetParent(ComPtr<ITransactionBase>& AParent) override { AParent = nullptr; }
    bool EstSimulation() override { return false; }
    String Fin;
};

} // namespace

TLX_CLASS_IMPL(TTransactionServicesEssai)

TEST(ServicesInvocables, FlagsOfTheSpecialAuthorisations) {
    EXPECT_TRUE(TServicesBaseTransactionnel::EstAutoriseDetenteur(0xC));
    EXPECT_TRUE(TServicesBaseTransactionnel::EstAutoriseAutresConnexions(0xC));
    EXPECT_FALSE(TServicesBaseTransactionnel::EstAutoriseDetenteur(0x4));
    EXPECT_FALSE(TServicesBaseTransactionnel::EstAutoriseAutresConnexions(0x9));
}

TEST(ServicesInvocables, AServiceIsInItsListOnceMadeWithTheLevelsOfItsDeclaration) {
    TListeProxiesServicesInvocables liste;
    TServiceEssaiServeur* service = TServiceInvocable::Creer<TServiceEssaiServeur>(&liste);
    ASSERT_TRUE(liste.ProxyRecense(IServiceEssaiServeur::IID));
    ComPtr<IInterface> trouve;
    liste.GetService(IServiceEssaiServeur::IID, trouve);
    EXPECT_EQ(Supports<IServiceEssaiServeur>(trouve).get(), static_cast<IServiceEssaiServeur*>(service));
    // The descriptor carries no special authorisation, whatever the level.
    TypeNiveauAcces niveau = NAC_Administration;
    int32_t drapeaux = -1;
    ASSERT_TRUE(LireDeclarationMethode(&liste, IServiceEssaiServeur::IID, 3, niveau, drapeaux));
    EXPECT_EQ(niveau, NAC_Consultation);
    EXPECT_EQ(drapeaux, 0);
    ASSERT_TRUE(LireDeclarationMethode(&liste, IServiceEssaiServeur::IID, 4, niveau, drapeaux));
    EXPECT_EQ(niveau, NAC_Modification);
    EXPECT_EQ(drapeaux, 0);
    ASSERT_TRUE(LireDeclarationMethode(&liste, IServiceEssaiServeur::IID, 5, niveau, drapeaux));
    EXPECT_EQ(niveau, NAC_Administration);
    EXPECT_EQ(drapeaux, 0);
    EXPECT_FALSE(LireDeclarationMethode(&liste, IServiceEssaiServeur::IID, 9, niveau, drapeaux));

    // A registration names an operation's own value; a name the interface lacks is refused.
    ComPtr<IInfoServiceInvocable> info = TServiceInvocable::CreerInfoService(IServiceEssaiServeur::Declaration());
    const String lue = info->GetInfoMethodeDIndice(3)->FNom;
    TServiceInvocable::DeclarerAutorisationsSpeciales(info.get(), {{lue.c_str(), AS_AutoriseTous}});
    EXPECT_EQ(info->GetInfoMethodeDIndice(3)->FAutorisationsSpeciales, 0xC);
    EXPECT_EQ(info->GetInfoMethodeDIndice(4)->FAutorisationsSpeciales, 0);
    EXPECT_THROW(TServiceInvocable::DeclarerAutorisationsSpeciales(info.get(), {{u"Inconnue", AS_AutoriseTous}}),
                 EInvalidOperation);
}

// What the server's exclusive-mode filter applies to a call: what needs more than consultation is
// subject to it and allowed to its holder, beside the operation's own pass bits.
TEST(ServicesInvocables, WritesAreHeldBackInExclusiveModeWhateverTheirDescriptorSays) {
    const struct {
        TypeNiveauAcces Niveau;
        int32_t Declarees, Appliquees;
    } cas[] = {{NAC_Consultation, 0, 0},    {NAC_Consultation, 0x4, 0x4}, {NAC_Modification, 0, 0x9},
               {NAC_Modification, 0x4, 0xD}, {NAC_Modification, 0x8, 0x9}, {NAC_Administration, 0, 0x9}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.Niveau) + " " + std::to_string(c.Declarees));
        EXPECT_EQ(AutorisationsModeExclusif(c.Niveau, c.Declarees), c.Appliquees);
    }
}

TEST(ServicesInvocables, TheEndOfATransactionFollowsTheResult) {
    TServicesBaseTransactionnel::TerminerTransaction(nullptr, nullptr);
    TTransactionServicesEssai sans, erreur, resultat;
    TServicesBaseTransactionnel::TerminerTransaction(&sans, nullptr);
    EXPECT_EQ(sans.Fin, u"Valider");
    TServicesBaseTransactionnel::TerminerTransaction(&erreur, ComPtr<IResultat>(new TErreur(u"non")).get());
    EXPECT_EQ(erreur.Fin, u"Annuler");
    TServicesBaseTransactionnel::TerminerTransaction(&resultat, ComPtr<IResultat>(new TResultat(true)).get());
    EXPECT_EQ(resultat.Fin, u"Valider");
}
