#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/PersistanceBidonPourIdentsAuto.h"
#include "data/persistence/tests/NetBaseEssai.h"

#include <gtest/gtest.h>

TLX_CLASS_IMPL(TBaseEleves)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEleves)

namespace {

TEST_F(NetBase, IsCreatedInOrderThroughItsCustomisationWhichItKeepsOnlyWithPersistence) {
    EXPECT_EQ(Perso.Journal, (std::vector<String>{u"Formats", u"Contexte", u"Fichier", u"Controleur"}));
    EXPECT_EQ(Base->Fichier(), &Perso.Fichier);
    EXPECT_NE(Base->LectureEcritureCommandes(), nullptr);
    EXPECT_EQ(Base->ControleurModifications(), static_cast<IControleurModifications*>(&Perso));
    EXPECT_FALSE(Base->EstChargee());

    Perso.Journal.clear();
    TypeModesNetBase sansPersistance;
    sansPersistance.Include(etats_netbase::SansPersistance);
    auto copie = Creer(sansPersistance);
    // A working copy writes through a file and formats of its own.
    EXPECT_EQ(Perso.Journal, (std::vector<String>{u"Formats", u"Contexte", u"Fichier", u"Controleur"}));
    EXPECT_EQ(copie->Fichier(), &Perso.FichierCopie);
    EXPECT_EQ(copie->Personnalisation(), nullptr);
    EXPECT_EQ(Base->Personnalisation(), static_cast<IPersonnalisationNetBase*>(&Perso));
}

TEST_F(NetBase, TablesExistFromTheirVersionAndLiveInMemoryBefore) {
    Base->SetVersion({1, 5}, true);
    EXPECT_EQ(Base->NombreNetTables(), 0);
    ComPtr<IPersistanceXi> persistance;
    BaseXi->Eleves->GetGestionnaireOperations(persistance);
    EXPECT_TRUE(Is<TPersistanceBidonPourIdentsAuto>(dynamic_cast<TObject*>(persistance.get())));
    EXPECT_TRUE(Base->EtatInclus(etats_netbase::Conversion));
    // Any version read by a base still at zero converts.
    EXPECT_NE(Base->DictionnaireConvertisseurs(), nullptr);

    Perso.Fichier.Journal.clear();
    Base->SetVersion({3, 1, 0, 7}, true);
    ASSERT_EQ(Base->NombreNetTables(), 1);
    EXPECT_EQ(Base->GetNetTableParNom(u"ELEVES"), Base->GetNetTableParNum(0));
    EXPECT_EQ(Base->GetNetDonneeParNom(u"ELEVES"), Base->GetNetTableParNum(0));
    EXPECT_EQ(Base->GetNetTableParNom(u"eleves"), nullptr);
    EXPECT_EQ(Perso.Fichier.Journal, std::vector<String>{u"Bloc ELEVES"});
    EXPECT_FALSE(Base->EtatInclus(etats_netbase::Conversion));
    EXPECT_EQ(Base->GetVersionEcriture(), (TypeVersion{3, 1, 0, 7}));
}

TEST_F(NetBase, AVersionReadEqualToTheBaseVersionNeedsNoConversion) {
    Base->SetVersion({3, 1, 0, 0}, false);
    const String identifiant = Base->GetIdentifiantBase();
    Base->SetVersion({3, 1, 0, 0}, true);
    EXPECT_EQ(Base->DictionnaireConvertisseurs(), nullptr);
    // Same first three numbers: the blocks stay.
    TNetXi* table = Base->GetNetTableParNum(0);
    Base->SetVersion({3, 1, 0, 9}, false);
    EXPECT_EQ(Base->GetNetTableParNum(0), table);
    EXPECT_EQ(Base->GetIdentifiantBase(), identifiant);
    EXPECT_EQ(Base->GetVersionEcriture(), (TypeVersion{3, 1, 0, 0}));
}

TEST_F(NetBase, MovingAnOlderBaseToANewerMajorVersionRenewsItsIdentifier) {
    Base->SetVersion({3, 0, 5}, true);
    Base->RenouvelerIdentifiantBase();
    const String identifiant = Base->GetIdentifiantBase();
    EXPECT_EQ(identifiant.size(), 38u);
    Base->SetVersion({3, 0, 9}, false);
    EXPECT_EQ(Base->GetIdentifiantBase(), identifiant);
    Base->SetVersion({3, 1, 0, 0}, false);
    EXPECT_NE(Base->GetIdentifiantBase(), identifiant);

    Base->InclureEtat(etats_netbase::SansIdentifiant);
    EXPECT_EQ(Base->GetIdentifiantBase(), u"");
}

TEST_F(NetBase, PartialSendingFollowsTheFlagOnEveryBlock) {
    Base->SetVersion({3, 1, 0, 0}, false);
    TNetXi* table = Base->GetNetTableParNum(0);
    Base->InclureEtat(etats_netbase::EnvoiPartiel);
    EXPECT_TRUE(table->GetEnvoiPartiel());
    EXPECT_EQ(Base->GetModes(), (1u << etats_netbase::EnvoiPartiel));
    Base->ExclureEtat(etats_netbase::EnvoiPartiel);
    EXPECT_FALSE(table->GetEnvoiPartiel());
    EXPECT_EQ(Base->GetModes(), 0u);

    Base->InclureEtat(etats_netbase::LectureFlux);
    EXPECT_TRUE(Base->GetCreerArticlesInitiaux());
    Base->InclureEtat(etats_netbase::SansEffetLectureFlux);
    EXPECT_FALSE(Base->GetCreerArticlesInitiaux());
}

TEST_F(NetBase, TheFileNameIsRenamedThroughTheFileAndAnnouncedWhenItChanges) {
    EXPECT_TRUE(Base->SetNomFichier(u"/bases/Lycee.tlx", false));
    EXPECT_EQ(Base->NomFichier(), u"/bases/Lycee.tlx");
    EXPECT_EQ(Perso.Fichier.Nom, u"/bases/Lycee.tlx");
    EXPECT_TRUE(Base->SetNomFichier(u"/bases/Lycee.tlx", false));
    EXPECT_EQ(Evenements, std::vector<String>{u"evt_NomBaseChange"});

    Perso.Fichier.RenommageRefuse = true;
    EXPECT_FALSE(Base->SetNomFichier(u"/bases/College.tlx", false));
    EXPECT_EQ(Base->NomFichier(), u"/bases/Lycee.tlx");
    EXPECT_EQ(Perso.Fichier.Nom, u"/bases/Lycee.tlx");
    EXPECT_EQ(Evenements.size(), 1u);

    EXPECT_TRUE(Base->SetNomFichier(u"/bases/College.tlx", true));
    EXPECT_EQ(Base->NomFichier(), u"/bases/College.tlx");
    EXPECT_EQ(Perso.Fichier.Nom, u"/bases/Lycee.tlx");
    EXPECT_EQ(Base->NomFichierParametresUtilisateur(1, 2, 3),
              u"/bases/College/UTILISATEURS/01_00000002_03.util");
    EXPECT_EQ(Base->NomFichierImport(1, 2, 3), u"/bases/College/UTILISATEURS/01_00000002_03.imp");
}

class TEcouteurEssai : public TObjetInterfacable, public virtual IEcouteurModeOuverture {
    TLX_CLASS(TEcouteurEssai, TObjetInterfacable)
    TLX_INTERFACES(IEcouteurModeOuverture)
public:
    TEcouteurEssai() : TObjetInterfacable(false) {}
    void EchecOuverture(TModeOuvertureFichier AMode, TModeOuvertureFichier ASuivant) override {
        Journal.push_back(Format(u"echec %d puis %d", int32_t(AMode), int32_t(ASuivant)));
    }
    void ModeObtenu(TModeOuvertureFichier AMode) override {
        Journal.push_back(Format(u"obtenu %d", int32_t(AMode)));
    }
    std::vector<String> Journal;
};
} // namespace
TLX_CLASS_IMPL(TEcouteurEssai)
namespace {

TEST_F(NetBase, OpenModesAreTriedInOrderWithTheOperationTheFlagsChoose) {
    TEcouteurEssai ecouteur;
    Perso.Fichier.ModesRefuses = {3};
    EXPECT_TRUE(Base->OuvrirFichier({3, 2, 1}, &ecouteur));
    EXPECT_EQ(Base->ModeOuverture(), 2);
    EXPECT_EQ(ecouteur.Journal, (std::vector<String>{u"echec 3 puis 2", u"obtenu 2"}));
    EXPECT_EQ(Perso.Fichier.Journal,
              (std::vector<String>{u"Fermer", u"Ouvrir 3", u"Fermer", u"Fermer", u"Ouvrir 2"}));

    struct Cas {
        int32_t Etat;
        const char16_t* Operation;
    } const cas[] = {{etats_netbase::CreationFichier, u"Creer 1"},
                     {etats_netbase::CopieTravail, u"Creer 1"},
                     {etats_netbase::Ecriture, u"OuvrirVerrou 1"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Etat);
        Perso.Fichier.Journal.clear();
        Base->InclureEtat(c.Etat);
        ecouteur.Journal.clear();
        Perso.Fichier.ModesRefuses = {1};
        EXPECT_FALSE(Base->OuvrirFichier({1}, &ecouteur));
        EXPECT_EQ(Perso.Fichier.Journal[1], c.Operation);
        EXPECT_EQ(ecouteur.Journal, std::vector<String>{u"echec 1 puis 0"});
        EXPECT_NE(Base->ResultatOuverture(), nullptr);
        Base->ExclureEtat(c.Etat);
    }
}

TEST_F(NetBase, ANewerFileIsRefusedByDefault) {
    struct Cas {
        int32_t Code;
        TypeVersion Version;
        int32_t Reponse;
    } const cas[] = {{1, {3, 1, 1}, -1}, {1, {3, 1, 0, 9}, 0}, {1, {2, 9}, 0}, {-1, {9}, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(ToUtf8(c.Version.EnChaine(u".")));
        ComPtr<IResultat> resultat;
        EXPECT_EQ(
            Base->TNetBase::VerifierVersionLue(nullptr, c.Code, resultat, PVQ_BRIVEL, c.Version, nullptr),
            c.Reponse);
        EXPECT_EQ(net_essai::Arbre(resultat.get()),
                  c.Reponse ? u"Lecture de base ultérieure impossible" : u"nil");
    }
}

TEST_F(NetBase, AFlushIsReservedOnceAndARefusedFlushStopsTheServer) {
    EXPECT_TRUE(Base->ReserverFlush());
    EXPECT_FALSE(Base->ReserverFlush());
    Base->Flush();
    EXPECT_TRUE(Perso.Fichier.Journal.empty()); // nothing pending
    EXPECT_TRUE(Base->ReserverFlush());

    Perso.Fichier.EnAttente = true;
    Perso.Fichier.FlushRefuse = true;
    Base->SetNomFichier(u"/bases/Lycee.tlx", true);
    Evenements.clear();
    try {
        Base->Flush();
        FAIL() << "EExceptionArretServeurNecessaire expected";
    } catch (const EExceptionArretServeurNecessaire& e) {
        EXPECT_EQ(e.Message(), u"Erreur écriture fichier : Flush");
    }
    EXPECT_EQ(Evenements, (std::vector<String>{u"evt_AvantFermetureBase", u"evt_ChargementBaseChange",
                                               u"evt_NomBaseChange"}));
    EXPECT_EQ(Base->NomFichier(), u"");
    EXPECT_EQ(Perso.Journal.back(), u"ApresFermeture");
}

TEST_F(NetBase, AWorkingCopyWritesTheSameBaseWithoutPersistence) {
    Base->SetVersion({3, 1, 0, 0}, true);
    Base->SetNomFichier(u"/bases/Lycee.tlx", true);
    Base->SetProduitEcriture(PVQ_TLX);
    Base->RenouvelerIdentifiantBase();
    auto copie = Base->CreerCopieDeTravail();
    ASSERT_TRUE(Is<TNetBaseEleves>(copie.get()));
    EXPECT_EQ(copie->Source(), Base.get());
    EXPECT_EQ(copie->BaseXi(), BaseXi.get());
    EXPECT_EQ(copie->GetModes(), 1u << etats_netbase::SansPersistance);
    EXPECT_EQ(copie->GetIdentifiantBase(), Base->GetIdentifiantBase());
    EXPECT_EQ(copie->NomFichier(), u"/bases/Lycee.tlx");
    EXPECT_EQ(copie->ProduitEcriture(), PVQ_TLX);
    EXPECT_EQ(copie->GetVersion(), (TypeVersion{3, 1, 0, 0}));
}

TEST_F(NetBase, DestructionIsAnnouncedOnceTheBlocksAreForgotten) {
    Base->SetVersion({3, 1, 0, 0}, false);
    int32_t tablesALaDestruction = -1;
    struct Temoin {
        TNetBase* Base;
        int32_t* Tables;
        void Sur(TNetBase* ABase, TypeEvenementNetBase AEvenement) {
            if (AEvenement == evt_DestructionBase)
                *Tables = static_cast<TNetBaseEleves*>(ABase)->NombreNetTables();
        }
    } temoin{Base.get(), &tablesALaDestruction};
    Base->GestionnaireEvenements()->Creer<TEvenementNetBase>().Ajouter(Methode<&Temoin::Sur>(&temoin));
    Base.reset();
    EXPECT_EQ(tablesALaDestruction, 0);
    EXPECT_EQ(Evenements.back(), u"evt_DestructionBase");
}

} // namespace
