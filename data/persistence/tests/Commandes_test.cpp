#include "data/persistence/CommandeModificationArticle.h"
#include "data/persistence/CommandeModificationParametreBase.h"
#include "data/persistence/CommandeNotification.h"
#include "data/persistence/LectureEcritureCommandesModifications.h"
#include "data/persistence/tests/NetEssai.h"
#include "data/xi/ParametresBase.h"
#include "foundation/serialisation/ContexteSerialisation.h"

#include <gtest/gtest.h>

namespace {

using namespace net_essai;

constexpr TGUID kGuid = TGUID::Parse("{00112233-4455-6677-8899-AABBCCDDEEFF}");
const TBytes kGuidOctets = Octets()
                               .U32(0x00112233)
                               .U8(0x55)
                               .U8(0x44)
                               .U8(0x77)
                               .U8(0x66)
                               .U8(0x88)
                               .U8(0x99)
                               .U8(0xAA)
                               .U8(0xBB)
                               .U8(0xCC)
                               .U8(0xDD)
                               .U8(0xEE)
                               .U8(0xFF);

// One CMD section around the content of a command.
TBytes Section(const TBytes& AContenu) {
    return Octets().Chaine("CMD").I32(int32_t(AContenu.size())).Bloc(AContenu);
}

// A base as a reader of commands sees it: its blocks by name through its context.
struct TBaseCommandes {
    TBaseCommandes() {
        Contexte->SetObjet(u"NetBase", &Base);
        Base.Blocs[u"ELEVES"] = Eleves.Net.get();
    }
    TNetBaseEssai Base;
    TCouple Eleves{&Base};
    ComPtr<IContexteSerialisation> Contexte{new TContexteSerialisation};
    ComPtr<IListeNetFormatterClass> Formats = TListeNetFormatterClass::Creer<TListeFormatsEssai>();
    TLectureEcritureCommandesModifications Lecteur{Formats.get(), Contexte.get()};
};

// The parameters block: notes the parameter commands it receives.
class TBlocParametresEssai : public TCustomNetDonnee {
public:
    using TCustomNetDonnee::TCustomNetDonnee;
    void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
        if (!commande) return;
        Recu = Format(u"%s %d N=%d S=%s", commande->Texte(), commande->Valeur(),
                      commande->Parametres().GetInteger(u"N"), commande->Parametres().GetChaine(u"S"));
    }
    String Recu;
};

// A command whose content cannot be written.
class TCommandeEchec : public TCommandeModification {
    TLX_CLASS(TCommandeEchec, TCommandeModification)
public:
    using TCommandeModification::TCommandeModification;
    void Serialiser(IFormatter*, TypeClasseFormatSerialisation) override {
        throw EWriteError(u"disque plein");
    }
    static ComPtr<IMetaInfo> GetMetaInfoAlias(TClasseCommandeModification) {
        return TSingletonMetaInfo::GetMetaInfo(TGUID::Parse("{6B1F0C55-2D0E-4C4B-9E0A-3A5E2F7D9C11}"), u"ZZ");
    }
};
TLX_CLASS_IMPL(TCommandeEchec)

class Commandes : public ::testing::Test {
protected:
    TBaseCommandes Source, Replique;
};

TEST_F(Commandes, NotificationIsOneSectionForTheClientsOnly) {
    TCommandeNotification notification(Source.Eleves.Net.get(), TBytes{1, 2, 3}, 7, kGuid);
    const TypeCommandeSerialisee s = Source.Lecteur.SerialiserCommande(&notification);
    EXPECT_EQ(
        s.Flux,
        Section(Octets().Chaine("NO").Chaine("ELEVES").Bloc(kGuidOctets).I32(7).I32(3).U8(1).U8(2).U8(3)));
    EXPECT_EQ(s.Actions, TypeActionsCommandeSerialisee{ACS_DiffusionClient});

    TCommandeNotification vide(Source.Eleves.Net.get(), TBytes{}, -1, kGuid);
    EXPECT_EQ(Source.Lecteur.SerialiserCommande(&vide).Flux,
              Section(Octets().Chaine("NO").Chaine("ELEVES").Bloc(kGuidOctets).I32(-1).I32(0)));

    Replique.Lecteur.LireCommandes(s.Flux);
    EXPECT_EQ(Replique.Eleves.Net->Journal, std::vector<String>{u"TraiterCommande TCommandeNotification"});
}

TEST_F(Commandes, ArticleCommandsReplayInOrderOnAnotherBase) {
    std::vector<std::unique_ptr<TCommandeModification>> commandes;
    Source.Eleves.Net->Commandes = &commandes;
    TXiPupilles& table = *Source.Eleves.Table;
    const uint32_t lea = table.Ajouter(u"Léa", 12);
    TypePupille plusVieille = table.Lire(lea);
    plusVieille.Age = 13;
    table.ModifierArticle(lea, plusVieille);
    table.Ajouter(u"Max", 9);
    table.Supprimer(lea);
    ASSERT_EQ(commandes.size(), 4u);

    TBytes journal;
    std::vector<TypeCommandeSerialisee> sections;
    for (auto& commande : commandes) {
        sections.push_back(Source.Lecteur.SerialiserCommande(commande.get()));
        journal.insert(journal.end(), sections.back().Flux.begin(), sections.back().Flux.end());
    }
    const TBytes article = Octets()
                               .U32(1)
                               .I32(int32_t(sizeof(TypePupilleStocke)))
                               .U32(1)
                               .Chaine("L\xC3\xA9"
                                       "a")
                               .I32(12);
    EXPECT_EQ(
        sections[0].Flux,
        Section(Octets().Chaine("MA").Chaine("ELEVES").I32(0).I32(int32_t(article.size())).Bloc(article)));
    EXPECT_EQ(sections[0].Actions,
              (TypeActionsCommandeSerialisee{ACS_EcritureDansFichier, ACS_DiffusionClient}));

    Replique.Lecteur.LireCommandes(journal);
    EXPECT_EQ(Replique.Eleves.Noms(), std::vector<String>{u"Max"});
    const TypePupille& max = Replique.Eleves.Table->Lire(Replique.Eleves.Table->NumeroDeIdent(2));
    EXPECT_EQ(max.Age, 9);
    EXPECT_EQ(Replique.Eleves.Table->CompteurIdent(), 2u);

    Replique.Eleves.Net->Journal.clear();
    Replique.Lecteur.LireCommandes({});
    EXPECT_TRUE(Replique.Eleves.Net->Journal.empty());
}

TEST_F(Commandes, AnArticleInTheTablesLentContainerKeepsNothingOfTheOneBefore) {
    TXiPupilles& table = *Source.Eleves.Table;
    const uint32_t longue = table.Ajouter(u"Marie-Bérénice de la Tour d'Auvergne", 12);
    const uint32_t courte = table.Ajouter(u"Al", 9);
    auto octets = [&](uint32_t ANumero, bool APrete) {
        TCommandeModificationArticle commande(Source.Eleves.Net.get(), ANumero, 1, APrete);
        return Source.Lecteur.SerialiserCommande(&commande).Flux;
    };
    const TBytes attendueLongue = octets(longue, false), attendueCourte = octets(courte, false);
    EXPECT_EQ(octets(longue, true), attendueLongue);
    EXPECT_EQ(octets(courte, true), attendueCourte);
    EXPECT_EQ(octets(longue, true), attendueLongue);
    // Lent while another command holds it: a container of its own, and both given back.
    {
        TCommandeModificationArticle dehors(Source.Eleves.Net.get(), longue, 1, true);
        EXPECT_EQ(octets(courte, true), attendueCourte);
        EXPECT_EQ(Source.Lecteur.SerialiserCommande(&dehors).Flux, attendueLongue);
    }
    EXPECT_EQ(octets(courte, true), attendueCourte);
}

TEST_F(Commandes, ArticleOfACommandReadIsDecodedOnFirstUse) {
    std::vector<std::unique_ptr<TCommandeModification>> commandes;
    Source.Eleves.Net->Commandes = &commandes;
    Source.Eleves.Table->Ajouter(u"Max", 9);
    const TBytes flux = Source.Lecteur.SerialiserCommande(commandes[0].get()).Flux;

    TMemoryStream memoire;
    memoire.WriteBuffer(flux.data(), int32_t(flux.size()));
    memoire.SetPosition(0);
    TBinaryFormatter binaire(TEncoding::UTF8(), true, &memoire, false);
    auto f = TNetFormatter::CreerSurFormatter(&TNetFormatterEssai::ClassInfo, &binaire);
    f->SetContexte(Replique.Contexte.get());
    ASSERT_TRUE(f->CommandeSuivante());
    std::unique_ptr<TCommandeModification> lue;
    ComPtr<IResultat> resultat;
    f->LireCommande(lue, resultat);
    auto* article = dynamic_cast<TCommandeModificationArticle*>(lue.get());
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->NetDonnee(), Replique.Eleves.Net.get());
    EXPECT_EQ(article->GetGenre(), 0);
    EXPECT_EQ(article->GetIdent(), 1u);
    EXPECT_EQ(static_cast<TypePupilleStocke*>(article->GetArticleStocke()->Valeur())->Nom, u"Max");
    EXPECT_FALSE(f->CommandeSuivante());

    // Written again, it gives the same bytes.
    EXPECT_EQ(Replique.Lecteur.SerialiserCommande(lue.get()).Flux, flux);
}

TEST_F(Commandes, ParameterCommandCarriesNamedTypedParameters) {
    TBlocParametresEssai source(&Source.Base, u"PARAMBASE"), replique(&Replique.Base, u"PARAMBASE");
    Replique.Base.Blocs[u"PARAMBASE"] = &replique;
    const ComPtr<ICustomParametre> parametres[] = {TParametresBase::ParametreInteger(5, u"N"),
                                                   TParametresBase::ParametreString(u"é", u"S")};
    TCommandeModificationParametreBase commande(&source, parametres, u"TParametresEssai", 3);
    const TypeCommandeSerialisee s = Source.Lecteur.SerialiserCommande(&commande);
    EXPECT_EQ(s.Flux, Section(Octets()
                                  .Chaine("MP")
                                  .Chaine("PARAMBASE")
                                  .Chaine("TParametresEssai")
                                  .I32(3)
                                  .I32(2)
                                  .Chaine("N")
                                  .Chaine("TPARAMETREINTEGER")
                                  .I32(5)
                                  .Chaine("S")
                                  .Chaine("TPARAMETRESTRING")
                                  .Chaine("\xC3\xA9")));
    Replique.Lecteur.LireCommandes(s.Flux);
    EXPECT_EQ(replique.Recu, u"TParametresEssai 3 N=5 S=é");
}

TEST_F(Commandes, CommandsOfUnknownBlocksAreDropped) {
    TCustomNetDonnee inconnu(&Source.Base, u"INCONNU");
    TCommandeNotification perdue(&inconnu, TBytes{9}, 1, kGuid);
    TCommandeNotification recue(Source.Eleves.Net.get(), TBytes{}, 2, kGuid);
    TBytes octets = Source.Lecteur.SerialiserCommande(&perdue).Flux;
    const TBytes suite = Source.Lecteur.SerialiserCommande(&recue).Flux;
    octets.insert(octets.end(), suite.begin(), suite.end());
    Replique.Lecteur.LireCommandes(octets);
    EXPECT_EQ(Replique.Eleves.Net->Journal, std::vector<String>{u"TraiterCommande TCommandeNotification"});
}

TEST_F(Commandes, MalformedSectionsAreRefused) {
    TCommandeNotification notification(Source.Eleves.Net.get(), TBytes{1, 2, 3}, 7, kGuid);
    const TBytes bon = Source.Lecteur.SerialiserCommande(&notification).Flux;

    TBytes tropLong = bon; // the size announces one byte more than the command reads
    tropLong[7] += 1;
    tropLong.push_back(0);
    try {
        Replique.Lecteur.LireCommandes(tropLong);
        FAIL();
    } catch (const EExceptionLectureStream& e) {
        EXPECT_EQ(e.Message(), u"LireCommande ELEVES : Erreur chargement");
    }

    TBytes tailleHors = bon; // a size beyond the bytes
    tailleHors[10] = 0x7F;
    EXPECT_THROW(Replique.Lecteur.LireCommandes(tailleHors), EExceptionLectureStream);

    TBytes compteHors = bon; // a byte count beyond what remains: nothing is allocated for it
    compteHors[compteHors.size() - 4] = 0xFF;
    compteHors[compteHors.size() - 5] = 0x7F;
    EXPECT_THROW(Replique.Lecteur.LireCommandes(compteHors), EReadError);
    EXPECT_TRUE(Replique.Eleves.Net->Journal.empty());

    // Trailing bytes that are no section are left alone.
    TBytes suivi = bon;
    suivi.insert(suivi.end(), {1, 0, 0, 0, 'X'});
    Replique.Lecteur.LireCommandes(suivi);
    EXPECT_EQ(Replique.Eleves.Net->Journal.size(), 1u);
}

TEST_F(Commandes, WriteFailureIsACommandWriteErrorAndLeavesNothingBehind) {
    TCommandeEchec echec(Source.Eleves.Net.get(), TypeActionsCommandeSerialisee{ACS_EcritureDansFichier});
    try {
        Source.Lecteur.SerialiserCommande(&echec);
        FAIL();
    } catch (const EExceptionEcritureCommande& e) {
        EXPECT_EQ(e.Message(), u"disque plein");
    }
    TCommandeNotification notification(Source.Eleves.Net.get(), TBytes{}, 0, kGuid);
    EXPECT_EQ(Source.Lecteur.SerialiserCommande(&notification).Flux,
              Section(Octets().Chaine("NO").Chaine("ELEVES").Bloc(kGuidOctets).I32(0).I32(0)));
}

TEST(AliasCommande, ClassAndAliasEntriesAreLinkedOnceBothWays) {
    ComPtr<IMetaInfoClasse> classe = TCommandeModificationArticle::ClassInfo.DeclarerMetaInfoClasse();
    EXPECT_EQ(TCommandeModificationArticle::ClassInfo.DeclarerMetaInfoClasse(), classe);
    auto avecAlias = Supports<IAvecAliasCommande>(classe);
    ASSERT_TRUE(avecAlias);
    ComPtr<IMetaInfo> alias;
    avecAlias->GetMetaInfoAlias(alias);
    ASSERT_TRUE(alias);
    String nom;
    alias->GetNom(nom);
    EXPECT_EQ(nom, u"MA");
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"MA"), alias); // one entry of that name
    ComPtr<IMetaInfoClasse> retour;
    Supports<IAliasCommande>(alias)->GetMetaInfoCommande(retour);
    EXPECT_EQ(retour, classe);
    EXPECT_EQ(retour->GetClasse(), ClassOf<TCommandeModificationArticle>());
    EXPECT_FALSE(Supports<IAliasCommande>(classe));
}

} // namespace
