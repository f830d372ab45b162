#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetSessionDeTravail.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "host/InvocateurMultiple.h"

#include <gtest/gtest.h>

namespace {

class TBaseVide : public TBaseXi {
public:
    explicit TBaseVide(int32_t ANumero) : TBaseXi(ANumero) {}
    void CreerTables() override {}
};

// Creates bases without persistence, counting the ones alive.
class TInstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
public:
    TInstanciateurEssai() : TObjetInterfacable(false) {}
    void CreerCouple(int32_t ANumeroBase, TBaseXi*& ABaseXi, TypeCoupleBaseXiNetBase& ACouple) override {
        ABaseXi = TBaseXi::Creer<TBaseVide>(ANumeroBase).release();
        TypeModesNetBase modes;
        modes.Include(etats_netbase::SansPersistance);
        ACouple.NetBase = TNetBase::Creer<TNetBase>(ANumeroBase, nullptr, nullptr, modes, nullptr).release();
        ++Crees;
    }
    int32_t GetValeur() override { return 42; }
    int32_t Crees = 0;
};

// Notes every event it receives, with the base number.
struct TAbonneListeNetBases {
    void SurListe(TypeEvenementListeBase AEvenement, const TypeCoupleBaseXiNetBase& ACouple) {
        Journal.push_back(GetEnumName(AEvenement) + u" " +
                          String(1, char16_t(u'0' + ACouple.NetBase->NumeroBase())));
    }
    void SurBase(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
        Journal.push_back(GetEnumName(AEvenement) + u" " + String(1, char16_t(u'0' + ABase->NumeroBase())));
    }
    void SurSession(ISessionDeTravail* ASession) {
        Journal.push_back(ASession->EstDemarree() ? u"session debut" : u"session fin");
    }
    std::unique_ptr<TAbonneurEvenementListeNetBase> Abonner(IListeNetBases* AListe, int32_t ANumero) {
        return std::make_unique<TAbonneurEvenementListeNetBase>(
            AListe, ANumero, Methode<&TAbonneListeNetBases::SurSession>(this), Methode<&TAbonneListeNetBases::SurBase>(this),
            Methode<&TAbonneListeNetBases::SurListe>(this));
    }
    std::vector<String> Journal;
};

class ListeNetBases : public ::testing::Test {
protected:
    TInstanciateurEssai Instanciateur;
    ComPtr<TListeNetBases> Liste{new TListeNetBases(&Instanciateur)};
};

TEST_F(ListeNetBases, BasesAreCreatedAtTheirNumberAndTheSlotsBetweenStayFree) {
    EXPECT_EQ(Liste->PremierNumeroLibre(), 0);
    EXPECT_EQ(Liste->GetValeurInstanciateur(), 42);
    TNetBase* base2 = Liste->CreerBase(2, nullptr);
    ASSERT_NE(base2, nullptr);
    EXPECT_EQ(base2->BaseXi(), Liste->GetBaseXi(2));
    EXPECT_EQ(Liste->GetNetBase(2), base2);
    EXPECT_EQ(Liste->IndiceDeNetBase(base2), 2);
    EXPECT_EQ(Liste->IndiceDeNetBase(nullptr), -1);
    EXPECT_EQ(Liste->GetNetBase(7), nullptr);
    EXPECT_EQ(Liste->GetBaseXi(-1), nullptr);
    EXPECT_FALSE(Liste->NetBaseExiste(1));
    EXPECT_TRUE(Liste->NetBaseExiste(2));
    EXPECT_EQ(Liste->PremierNumeroLibre(), 0);
    Liste->CreerBase(0, nullptr);
    Liste->CreerBase(1, nullptr);
    EXPECT_EQ(Liste->PremierNumeroLibre(), 3);
    Liste->SupprimerBase(1);
    EXPECT_EQ(Liste->PremierNumeroLibre(), 1);
    EXPECT_EQ(Instanciateur.Crees, 3);
}

TEST_F(ListeNetBases, NamesAreGivenOnlyForALoadedBase) {
    TNetBase* base = Liste->CreerBase(0, nullptr);
    base->SetNomFichier(u"/bases/Lycee.tlx", true);
    EXPECT_FALSE(Liste->NetBaseChargee(0));
    EXPECT_EQ(Liste->NomCourtNetBase(0), u"");
    EXPECT_EQ(Liste->RepertoireNetBase(0), u"");
    EXPECT_FALSE(Liste->NetBaseModifiee(0)); // no modification controller

    base->InclureEtat(etats_netbase::Chargee);
    EXPECT_TRUE(Liste->NetBaseChargee(0));
    EXPECT_EQ(Liste->NomCourtNetBase(0), u"Lycee.tlx");
    EXPECT_EQ(Liste->NomAffichageNetBase(0), u"Lycee.tlx");
    EXPECT_EQ(Liste->RepertoireNetBase(0), u"/bases/");
    base->SetNomAffichage(u"Lycée Jean Moulin");
    EXPECT_EQ(Liste->NomAffichageNetBase(0), u"Lycée Jean Moulin");
}

TEST_F(ListeNetBases, SubscribersFollowTheirBaseAndItsEventsWhileItIsListed) {
    TAbonneListeNetBases pourTout, pourLa2;
    auto tout = pourTout.Abonner(Liste.get(), -1);
    auto la2 = pourLa2.Abonner(Liste.get(), 2);

    TNetBase* base1 = Liste->CreerBase(1, nullptr);
    TNetBase* base2 = Liste->CreerBase(2, nullptr);
    base1->Declencher(evt_FinLectureBase);
    base2->Declencher(evt_FinLectureBase);
    ComPtr<ISessionDeTravail> session(new TNetSessionDeTravail(base2->GestionnaireEvenements(), nullptr));
    session->Debuter(); // this class may not start
    Liste->SupprimerBase(2);
    Liste->SupprimerBase(2); // a free slot publishes nothing
    EXPECT_EQ(pourLa2.Journal,
              (std::vector<String>{u"ELB_AjoutCreation 2", u"evt_FinLectureBase 2", u"ELB_Suppression 2"}));
    EXPECT_EQ(pourTout.Journal,
              (std::vector<String>{u"ELB_AjoutCreation 1", u"ELB_AjoutCreation 2", u"evt_FinLectureBase 1",
                                   u"evt_FinLectureBase 2", u"ELB_Suppression 2"}));

    // Once destroyed, the subscriber receives nothing more, from the list nor from the bases.
    tout.reset();
    base1->Declencher(evt_FinLectureBase);
    EXPECT_EQ(pourTout.Journal.size(), 5u);

    // Emptying the list removes each base.
    Liste->CreerBase(2, nullptr);
    pourLa2.Journal.clear();
    Liste->Vider();
    EXPECT_EQ(pourLa2.Journal, std::vector<String>{u"ELB_Suppression 2"});
    EXPECT_EQ(Liste->PremierNumeroLibre(), 0);
}

class TSessionProduit : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;

protected:
    bool PeutDebuter() override { return true; }
};

TEST_F(ListeNetBases, AWorkSessionAnnouncesEachRealChange) {
    TAbonneListeNetBases abonne;
    auto abonnement = abonne.Abonner(Liste.get(), -1);
    TNetBase* base = Liste->CreerBase(0, nullptr);
    abonne.Journal.clear();
    ComPtr<ISessionDeTravail> session(new TSessionProduit(base->GestionnaireEvenements(), nullptr));
    session->Terminer();
    session->Debuter();
    session->Debuter();
    EXPECT_TRUE(session->EstDemarree());
    session->Terminer();
    EXPECT_EQ(abonne.Journal, (std::vector<String>{u"session debut", u"session fin"}));
}

TEST_F(ListeNetBases, TheApplicationHelpersGoThroughTheExtension) {
    EXPECT_FALSE(NetBaseChargee(0));
    EXPECT_EQ(GetNetBase(0), nullptr);
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
    TNetBase* base = Liste->CreerBase(0, nullptr);
    base->SetNomFichier(u"/bases/Lycee.tlx", true);
    EXPECT_EQ(GetNetBase(0), base);
    EXPECT_EQ(GetNetBaseCourante(), base);
    EXPECT_EQ(NumeroDeNetBase(base), 0);
    EXPECT_EQ(NomFichierNetBase(0), u"/bases/Lycee.tlx");
    EXPECT_EQ(NomFichierNetBase(3), u"");
    EXPECT_EQ(PremierNumeroLibre(), 1);
    SupprimerNetBase(0);
    EXPECT_FALSE(NetBaseExiste(0));
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
}

// The free numbers are 0 to 3 only, one of them left out on demand; the principal base is 0.
TEST_F(ListeNetBases, FreeAndPrincipalBaseNumbers) {
    EXPECT_EQ(NumeroBaseLibre(-1), -1) << "without a list";
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, Liste.get());
    EXPECT_EQ(NumeroBasePrincipale(), -1);
    const struct {
        std::vector<int32_t> Ouvertes;
        int32_t Exclu, Libre;
    } cas[] = {{{}, -1, 0}, {{}, 0, 1}, {{0, 2}, 1, 3}, {{0, 1, 2}, -1, 3}, {{0, 1, 2}, 3, -1}, {{0, 1, 2, 3}, -1, -1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.Ouvertes) + " sauf " + std::to_string(c.Exclu));
        Liste->Vider();
        for (int32_t n : c.Ouvertes) Liste->CreerBase(n, nullptr);
        EXPECT_EQ(NumeroBaseLibre(c.Exclu), c.Libre);
    }
    Liste->CreerBase(5, nullptr); // beyond 3: not a place these numbers give
    EXPECT_EQ(NumeroBaseLibre(-1), -1);
    EXPECT_EQ(NumeroBasePrincipale(), 0);
    Liste->SupprimerBase(0);
    EXPECT_EQ(NumeroBasePrincipale(), -1);
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
}

} // namespace
