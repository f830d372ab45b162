// The guardians' services on a base of their own: the identity rule, the address made on first
// use, the recomputation of SMS and mail recipients from the family situation, delegates, the
// private identifier, the pupil links' flags and exchange, the national-file mirror and the
// professions and situations cleared from every guardian.

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServiceRencontre.h"
#include "services/messaging/ServiceSMSEnvoye.h"
#include "services/messaging/ServicesPublication.h"
#include "foundation/rtl/Format.h"
#include "services/people/tests/PersonnesEssai.h"
#include "services/settings/ServicesListesReference.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/messaging/TableBrv_SMSEnvoye.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_Situation.h"

#include <gtest/gtest.h>

namespace {

class ServiceResponsableEssai : public ::testing::Test {
protected:
    ComPtr<IServiceResponsable> Responsables() { return B.Service<IServiceResponsable>(); }
    ComPtr<IServiceRelationEleveResponsable> Liens() { return B.Service<IServiceRelationEleveResponsable>(); }
    TXiResponsable* Table() { return B.Base()->XiResponsable(); }
    TypeResponsable Responsable(uint32_t ANumero) {
        TypeResponsable r;
        Table()->LireArticle(ANumero, r);
        return r;
    }
    TypeRelationEleveResponsable Lien(uint32_t ANumero) {
        TypeRelationEleveResponsable l;
        B.Base()->XiRelationEleveResponsable()->LireArticle(ANumero, l);
        return l;
    }
    uint32_t Eleve(const String& APrenom) {
        uint32_t n = 0;
        B.Service<IServiceEleve>()->Creer(u"Martin", APrenom, TDateTime(40000), n);
        return n;
    }
    uint32_t Creer(const String& APrenoms, const String& AAdresse1 = u"1 rue Haute",
                   const String& AMobile = u"") {
        uint32_t n = 0;
        Responsables()->Creer(u"Martin", APrenoms, AAdresse1, 0, n);
        if (!AMobile.empty()) Responsables()->ModifierTelephonePortable(n, AMobile);
        return n;
    }
    uint32_t Lier(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
        uint32_t n = 0;
        Liens()->Creer(AEleve, AResponsable, ARang, n);
        return n;
    }
    bool SMSAutorise(uint32_t AResponsable) {
        return B.Coordonnees(Responsable(AResponsable).NumeroCoordonnees).SMSAutorise;
    }

    TBasePersonnesEssai B;
};

} // namespace

TEST_F(ServiceResponsableEssai, TheIdentityIsTheNamesTheCivilityAndTheFirstAddressLine) {
    const uint32_t premier = Creer(u"Paul");
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] { Creer(u"Paul"); }));
    const uint32_t ailleurs = Creer(u"Paul", u"2 rue Basse");
    EXPECT_NE(ailleurs, 0u) << "another first address line";
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] {
        Responsables()->ModifierAdresse1(ailleurs, u"1 rue haute");
    })) << "a new first line that makes him the other";
    EXPECT_NO_THROW(Responsables()->ModifierAdresse1(premier, u"1 rue Haute")) << "himself excluded";
    EXPECT_EQ(Table()->NombreArticles(), 2u);
    EXPECT_EQ(B.Coordonnees(Responsable(ailleurs).NumeroCoordonnees).Adresse1, u"2 rue Basse");
}

TEST_F(ServiceResponsableEssai, AnAddressFieldWithoutAddressMakesOneHoldingOnlyIt) {
    TypeResponsable r{};
    Table()->RemplirArticleDefaut(r);
    r.Nom = u"Seul";
    r.Ident = Table()->ProchainIdent();
    const uint32_t g = Table()->CreerArticleSansControle(r);
    Responsables()->ModifierTelephonePortable(g, u"0601020304");
    const TypeCoordonnees c = B.Coordonnees(Responsable(g).NumeroCoordonnees);
    TypeCoordonnees defaut{};
    B.Base()->XiCoordonnees()->RemplirArticleDefaut(defaut);
    EXPECT_EQ(c.TelephonePortable.Numero, u"0601020304");
    EXPECT_EQ(c.TelephonePortable.Indicatif, defaut.TelephonePortable.Indicatif);
    EXPECT_EQ(c.Adresse1, defaut.Adresse1);
    EXPECT_EQ(c.Email, defaut.Email);
}

// On an existing address the e-mail's default-acceptance flag is always true, whatever was sent.
TEST_F(ServiceResponsableEssai, AnEmailOnAnExistingAddressPassesTrue) {
    const uint32_t g = Creer(u"Paul");
    TRemplacantEssai& adresses = B.Remplacer<IServiceCoordonnees>();
    std::vector<bool> drapeaux;
    adresses.Actions[IServiceCoordonnees::kNumero_ModifierEmail] = [&](TCadreAppel c) {
        drapeaux.push_back(*static_cast<bool*>(c[3]));
    };
    Responsables()->ModifierEmail(g, u"p@exemple.fr", false);
    EXPECT_EQ(drapeaux, std::vector<bool>{true});
}

TEST_F(ServiceResponsableEssai, SMSGoToTheFirstLegalGuardianAndToTheSecondLivingElsewhere) {
    const struct {
        const char* Cas;
        uint32_t Rang;
        const char16_t* Adresse;
        const char16_t* Mobile;
        bool Attendu;
    } cas[] = {
        {"second at the first's address", 2, u"1 rue Haute", u"0600000002", false},
        {"second living elsewhere", 2, u"9 chemin Bas", u"0600000002", true},
        {"second without mobile", 2, u"9 chemin Bas", u"", false},
        {"no legal guardian of any pupil", 0, u"9 chemin Bas", u"0600000002", false},
    };
    int k = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const String suffixe = Format(u"%d", k++);
        const uint32_t e = Eleve(u"Léa" + suffixe);
        const uint32_t premier = Creer(u"Paul" + suffixe, u"1 rue Haute", u"0600000001");
        const uint32_t second = Creer(u"Anne" + suffixe, c.Adresse, c.Mobile);
        Lier(e, premier, 1);
        Lier(e, second, c.Rang);
        Responsables()->ModifierAutorisationSMS(second, !c.Attendu);
        Responsables()->ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::vector<uint32_t>{e});
        EXPECT_TRUE(SMSAutorise(premier));
        EXPECT_EQ(SMSAutorise(second), c.Attendu);
    }
}

TEST_F(ServiceResponsableEssai, ADelegateWhoStopsGoesWhereGuardiansExistOnlyAsDelegates) {
    for (const bool avecNonDelegue : {false, true}) {
        SCOPED_TRACE(avecNonDelegue ? "one guardian is no delegate" : "every guardian is a delegate");
        for (uint32_t g : Table()->TousLesNumeros()) Responsables()->Supprimer(g);
        const uint32_t g = Creer(u"Paul");
        Responsables()->ModifierEstDelegue(g, true);
        const uint32_t autre = Creer(u"Anne");
        Responsables()->ModifierEstDelegue(autre, !avecNonDelegue);
        Responsables()->ChangerStatutDelegue(g, false, false, false);
        EXPECT_EQ(Table()->Existe(g), avecNonDelegue);
        if (avecNonDelegue) {
            EXPECT_FALSE(Responsable(g).EstDelegue);
        }
    }
}

TEST_F(ServiceResponsableEssai, APrivateIdentifierIsKeptWhenAllottedAndReservedFromTheIdentOtherwise) {
    auto avec = [&](uint32_t AIdent, uint32_t AIdPrv) {
        TypeResponsable r{};
        Table()->RemplirArticleDefaut(r);
        r.Nom = Format(u"G%u", AIdent);
        r.Ident = AIdent;
        r.IdPrv = AIdPrv;
        return Table()->CreerArticleSansControle(r);
    };
    const uint32_t attribue = avec(3, 42), libre = avec(7, IdPrvNonAttribue);
    uint32_t trouve = 0;
    Responsables()->ReserverIdPrvSiNonAttribue(attribue, trouve);
    EXPECT_EQ(trouve, 42u);
    EXPECT_EQ(Responsable(attribue).IdPrv, 42u);
    Responsables()->ReserverIdPrvSiNonAttribue(libre, trouve);
    EXPECT_EQ(trouve, 7u);
    EXPECT_EQ(Responsable(libre).IdPrv, 100007u);
}

TEST_F(ServiceResponsableEssai, ALinksFlagsFollowItsLegalRank) {
    const struct {
        uint32_t Rang;
        bool Bulletin, InfosEleve, Acces;
    } cas[] = {{1, true, true, true}, {2, false, false, true}, {0, false, false, false}};
    const uint32_t g = Creer(u"Paul");
    int k = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Rang);
        const TypeRelationEleveResponsable l = Lien(Lier(Eleve(Format(u"E%d", k++)), g, c.Rang));
        EXPECT_EQ(l.DestinataireBulletin, c.Bulletin);
        EXPECT_EQ(l.DestinataireInfosEleve, c.InfosEleve);
        EXPECT_FALSE(l.DestinataireInfosProfesseur);
        EXPECT_FALSE(l.DestinataireInfosRencontre);
        EXPECT_EQ(l.AccesEspaceParents, c.Acces);
    }
}

TEST_F(ServiceResponsableEssai, RecipientsFollowTheFamilySituation) {
    const struct {
        const char* Cas;
        const char16_t* AdresseSecond;
        bool RencontresSeparees;
        bool Second; // report cards, pupil information and general information
        bool RencontreSecond;
    } cas[] = {
        {"same address, joint meetings", u"1 rue Haute", false, false, false},
        {"same address, separate meetings", u"1 rue Haute", true, false, true},
        {"different addresses", u"9 chemin Bas", false, true, true},
    };
    int k = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const String s = Format(u"%d", k++);
        const uint32_t e = Eleve(u"Léa" + s);
        B.Service<IServiceEleve>()->ModifierRencontresSepareesDesResponsables(e, c.RencontresSeparees);
        const uint32_t premier = Creer(u"Paul" + s), second = Creer(u"Anne" + s, c.AdresseSecond);
        const uint32_t l1 = Lier(e, premier, 1), l2 = Lier(e, second, 2);
        Liens()->ModifierDestinataireBulletin(l2, !c.Second);
        Liens()->ModifierDestinataireInfosRencontre(l2, !c.RencontreSecond);
        Responsables()->ModifierDestinataireInfosGenerales(second, !c.Second);
        Liens()->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
            std::vector<uint32_t>{e});
        const TypeRelationEleveResponsable premierLien = Lien(l1), secondLien = Lien(l2);
        EXPECT_TRUE(premierLien.DestinataireBulletin && premierLien.DestinataireInfosEleve &&
                    premierLien.DestinataireInfosRencontre &&
                    Responsable(premier).DestinataireInfosGenerales);
        EXPECT_EQ(secondLien.DestinataireBulletin, c.Second);
        EXPECT_EQ(secondLien.DestinataireInfosEleve, c.Second);
        EXPECT_EQ(secondLien.DestinataireInfosRencontre, c.RencontreSecond);
        EXPECT_EQ(Responsable(second).DestinataireInfosGenerales, c.Second);
    }
}

TEST_F(ServiceResponsableEssai, AGuardianWhoIsNoLegalGuardianLosesTheGeneralInformation) {
    const uint32_t e = Eleve(u"Léa");
    const uint32_t premier = Creer(u"Paul"), second = Creer(u"Anne"), oncle = Creer(u"Luc", u"5 rue Neuve");
    Lier(e, premier, 1);
    Lier(e, second, 2);
    Lier(e, oncle, 0);
    ASSERT_TRUE(Responsable(oncle).DestinataireInfosGenerales);
    Liens()->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    EXPECT_FALSE(Responsable(oncle).DestinataireInfosGenerales);
    EXPECT_FALSE(Responsable(second).DestinataireInfosGenerales);
    EXPECT_TRUE(Responsable(premier).DestinataireInfosGenerales);
}

TEST_F(ServiceResponsableEssai, LegalGuardiansExchangeTheirRanksOrNothingChanges) {
    const uint32_t e = Eleve(u"Léa");
    const uint32_t premier = Creer(u"Paul"), second = Creer(u"Anne", u"9 chemin Bas");
    const uint32_t l1 = Lier(e, premier, 1);
    TXiRelationEleveResponsable* t = B.Base()->XiRelationEleveResponsable();
    EXPECT_ANY_THROW(Liens()->PermuterResponsablesLegaux(e, 1, 2)) << "only one legal guardian";
    EXPECT_EQ(t->ChercherRelationDeRangLegal(e, 1), l1);
    EXPECT_EQ(t->NombreArticles(), 1u);
    Lier(e, second, 2);
    Liens()->PermuterResponsablesLegaux(e, 1, 2);
    EXPECT_EQ(t->ResponsableLegal1(e), second);
    EXPECT_EQ(t->ResponsableLegal2(e), premier);
    EXPECT_EQ(t->NombreArticles(), 2u);
}

TEST_F(ServiceResponsableEssai, ANationalFileGuardianDeletedLeavesItsLinksWithoutGuardian) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceResponsableGEP> importes = B.Service<IServiceResponsableGEP>();
    ComPtr<IServiceRelationEleveGEPResponsableGEP> liens =
        B.Service<IServiceRelationEleveGEPResponsableGEP>();
    EXPECT_FALSE(importes->SupprimerTous(OOT_ContinuerSiErreur)) << "an empty table: nothing, no result";

    TypeResponsableGEP g{};
    b->XiResponsableGEP()->RemplirArticleDefaut(g);
    g.Nom = u"Durand";
    uint32_t n = 0, l1 = 0, l2 = 0;
    importes->CreerSurModele(g, n);
    auto eleveGEP = [&](const String& APrenom) {
        TypeEleveGEP e{};
        b->XiEleveGEP()->RemplirArticleDefaut(e);
        e.Nom = u"Durand";
        e.Prenom = APrenom;
        return b->XiEleveGEP()->CreerArticle(e);
    };
    liens->Creer(eleveGEP(u"Zoé"), n, 0, 1, l1);
    liens->Creer(eleveGEP(u"Noé"), n, 0, 2, l2);
    uint32_t pays = 0;
    B.Service<IServicePays>()->Creer(u"Belgique", u"belge", u"BE", pays);
    importes->ModifierPays(n, pays);
    importes->ModifierVille(n, u"Liège");
    EXPECT_ANY_THROW(importes->ModifierPays(n, 999999));
    TypeResponsableGEP lu;
    b->XiResponsableGEP()->LireArticle(n, lu);
    EXPECT_EQ(lu.NumeroPays, pays) << "a refused country changes nothing";
    EXPECT_EQ(lu.Ville, u"Liège");
    importes->ModifierPays(n, 0);
    b->XiResponsableGEP()->LireArticle(n, lu);
    EXPECT_EQ(lu.NumeroPays, 0u);

    importes->Supprimer(n);
    EXPECT_FALSE(b->XiResponsableGEP()->Existe(n));
    uint32_t rang = 1;
    for (uint32_t l : {l1, l2}) {
        TypeRelationEleveGEPResponsableGEP r;
        b->XiRelationEleveGEPResponsableGEP()->LireArticle(l, r);
        EXPECT_EQ(r.NumeroResponsableGEP, 0u);
        EXPECT_EQ(r.ResponsableLegal, rang++);
    }
}

// Both national-file parents of a pupil deleted, one after the other or all at once: the pupil
// keeps one link without guardian (a pupil and a guardian are a unique pair), the first one left.
TEST_F(ServiceResponsableEssai, BothNationalFileParentsOfAPupilGoAndOneLinkWithoutGuardianStays) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceResponsableGEP> importes = B.Service<IServiceResponsableGEP>();
    ComPtr<IServiceRelationEleveGEPResponsableGEP> liens = B.Service<IServiceRelationEleveGEPResponsableGEP>();
    TXiRelationEleveGEPResponsableGEP* table = b->XiRelationEleveGEPResponsableGEP();
    auto famille = [&](const String& APrenom, uint32_t& APere, uint32_t& AMere) {
        TypeResponsableGEP g{};
        b->XiResponsableGEP()->RemplirArticleDefaut(g);
        g.Nom = u"N'Diaye-Durand";
        g.Prenoms = u"Marc " + APrenom;
        importes->CreerSurModele(g, APere);
        g.Prenoms = u"Awa " + APrenom;
        importes->CreerSurModele(g, AMere);
        TypeEleveGEP e{};
        b->XiEleveGEP()->RemplirArticleDefaut(e);
        e.Nom = u"N'Diaye-Durand";
        e.Prenom = APrenom;
        const uint32_t eleve = b->XiEleveGEP()->CreerArticle(e);
        uint32_t l = 0;
        liens->Creer(eleve, APere, 0, 1, l);
        liens->Creer(eleve, AMere, 0, 2, l);
        return eleve;
    };
    auto sansResponsable = [&](uint32_t AEleve) {
        std::vector<uint32_t> rangs;
        for (uint32_t l : table->LiensDEleveGEP(AEleve)) {
            TypeRelationEleveGEPResponsableGEP r;
            table->LireArticle(l, r);
            EXPECT_EQ(r.NumeroResponsableGEP, 0u);
            rangs.push_back(r.ResponsableLegal);
        }
        return rangs;
    };
    uint32_t pere = 0, mere = 0;
    const uint32_t zoe = famille(u"Zoé", pere, mere);
    importes->Supprimer(pere);
    importes->Supprimer(mere);
    EXPECT_FALSE(b->XiResponsableGEP()->Existe(mere));
    EXPECT_EQ(sansResponsable(zoe), std::vector<uint32_t>{1u});

    const uint32_t noe = famille(u"Noé", pere, mere);
    importes->SupprimerTous(OOT_AnnulerSiErreur);
    EXPECT_EQ(b->XiResponsableGEP()->NombreArticles(), 0u);
    EXPECT_EQ(sansResponsable(noe), std::vector<uint32_t>{1u});
    EXPECT_EQ(sansResponsable(zoe), std::vector<uint32_t>{1u});
}

TEST_F(ServiceResponsableEssai, AProfessionOrASituationDeletedIsClearedFromEveryGuardian) {
    TBaseXiBrv* b = B.Base();
    ComPtr<IServiceProfession> professions = B.Service<IServiceProfession>();
    ComPtr<IServiceSituation> situations = B.Service<IServiceSituation>();
    ComPtr<IServiceRelationProfessionSituation> paires = B.Service<IServiceRelationProfessionSituation>();
    TypeProfession defautP{};
    b->XiProfession()->RemplirArticleDefaut(defautP);
    TypeSituation defautS{};
    b->XiSituation()->RemplirArticleDefaut(defautS);

    uint32_t p = 0, inutile = 0, s = 0, paire = 0;
    professions->Creer(u"Boulanger", u"21", p);
    professions->Creer(u"Meunier", u"22", inutile);
    situations->Creer(u"Salarié", u"SAL", s);
    TypeProfession lue;
    b->XiProfession()->LireArticle(p, lue);
    EXPECT_EQ(lue.CodeSconet, u"21");
    EXPECT_EQ(lue.LibelleCourt, defautP.LibelleCourt);
    TypeSituation lueS;
    b->XiSituation()->LireArticle(s, lueS);
    EXPECT_EQ(lueS.LibelleCourt, u"SAL");
    EXPECT_EQ(lueS.CodeSconet, defautS.CodeSconet);
    EXPECT_ANY_THROW(paires->Creer(0, p, paire)) << "situation 0";
    EXPECT_EQ(b->XiRelationProfessionSituation()->NombreArticles(), 0u);
    paires->Creer(s, p, paire);

    std::vector<uint32_t> gardiens;
    for (const char16_t* prenom : {u"A", u"B", u"C"}) {
        gardiens.push_back(Creer(prenom));
        Responsables()->ModifierProfession(gardiens.back(), p);
        Responsables()->ModifierSituation(gardiens.back(), s);
    }
    TypeResponsableGEP g{};
    b->XiResponsableGEP()->RemplirArticleDefaut(g);
    g.Nom = u"Durand";
    g.NumeroProfession = p;
    uint32_t importe = 0;
    B.Service<IServiceResponsableGEP>()->CreerSurModele(g, importe);

    const uint32_t avant = b->XiResponsable()->NombreArticles();
    professions->Supprimer(inutile);
    EXPECT_FALSE(b->XiProfession()->Existe(inutile));
    EXPECT_EQ(b->XiRelationProfessionSituation()->NombreArticles(), 1u)
        << "a profession no one uses: only it";

    professions->Supprimer(p);
    for (uint32_t n : gardiens) EXPECT_EQ(Responsable(n).NumeroProfession, 0u);
    b->XiResponsableGEP()->LireArticle(importe, g);
    EXPECT_EQ(g.NumeroProfession, 0u);
    EXPECT_EQ(b->XiRelationProfessionSituation()->NombreArticles(), 0u);
    EXPECT_TRUE(b->XiSituation()->Existe(s));
    EXPECT_EQ(b->XiResponsable()->NombreArticles(), avant);

    situations->Supprimer(s);
    for (uint32_t n : gardiens) EXPECT_EQ(Responsable(n).NumeroSituation, 0u);
}

// A deletion takes the guardian's links, address and logins, hands his meetings to the meetings'
// service (which detaches him where another guardian stays), and is undone whole when that service
// refuses.
TEST_F(ServiceResponsableEssai, ADeletionTakesWhatHangsOnTheGuardianOrNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t e = Eleve(u"Léa");
    const uint32_t g = Creer(u"Paul"), autre = Creer(u"Anne", u"9 chemin Bas");
    Lier(e, g, 1);
    Lier(e, autre, 2);
    TypeRencontre rencontre{};
    b->XiRencontre()->RemplirArticleDefaut(rencontre);
    rencontre.NumeroEleve = e;
    rencontre.Ident = b->XiRencontre()->ProchainIdent();
    const uint32_t partagee = b->XiRencontre()->CreerArticleSansControle(rencontre);
    for (uint32_t r : {g, autre}) {
        TypeRelationRencontreResponsable l{};
        l.NumeroRencontre = partagee;
        l.NumeroResponsable = r;
        l.Ident = b->XiRelationRencontreResponsable()->ProchainIdent();
        b->XiRelationRencontreResponsable()->CreerArticleSansControle(l);
    }
    TRemplacantEssai& rencontres = B.Remplacer<IServiceRencontre>();
    bool refuser = true;
    rencontres.Actions[IServiceRencontre::kNumero_SupprimerOuDetacherResponsableTableau] =
        [&](TCadreAppel c) {
            if (refuser) throw Exception(u"refusé");
            const auto& liste = *static_cast<const std::span<const uint32_t>*>(c[1]);
            const uint32_t responsable = *static_cast<uint32_t*>(c[2]);
            EXPECT_EQ(std::vector<uint32_t>(liste.begin(), liste.end()), std::vector<uint32_t>{partagee});
            for (uint32_t r : liste)
                b->XiRelationRencontreResponsable()->Supprimer(
                    b->XiRelationRencontreResponsable()->ChercherRelation(r, responsable));
        };
    const TypeResponsable avant = Responsable(g);

    EXPECT_ANY_THROW(Responsables()->Supprimer(g));
    EXPECT_TRUE(Table()->Existe(g));
    EXPECT_EQ(b->XiRelationEleveResponsable()->NumerosRelationsDuResponsable(g).size(), 1u) << "undone whole";
    EXPECT_TRUE(b->XiCoordonnees()->Existe(avant.NumeroCoordonnees));

    refuser = false;
    Responsables()->Supprimer(g);
    EXPECT_FALSE(Table()->Existe(g));
    EXPECT_TRUE(b->XiRelationEleveResponsable()->NumerosRelationsDuResponsable(g).empty());
    EXPECT_FALSE(b->XiCoordonnees()->Existe(avant.NumeroCoordonnees));
    EXPECT_FALSE(b->XiAuthentifiant()->Existe(avant.NumeroAuthentifiant));
    EXPECT_FALSE(b->XiAuthentifiant()->Existe(avant.NumeroAuthentifiantENT));
    EXPECT_EQ(b->XiRelationRencontreResponsable()->ResponsablesDeLaRencontre(partagee),
              std::vector<uint32_t>{autre});
}

// His SMS stay in the log without his number; his web-usage rows of both parents' spaces go.
TEST_F(ServiceResponsableEssai, ADeletedGuardiansSMSStayWithoutHisNumberAndHisWebUsageGoes) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServiceSMSEnvoye>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceStatsUtilisateurInternet>(B.Liste.get(), b);
    const uint32_t e = Eleve(u"Léa");
    const uint32_t g = Creer(u"Paul");
    uint32_t sms = 0;
    B.Service<IServiceSMSEnvoye>()->Creer(u"X1", TDateTime(46000), GIM_Eleve, u"Martin", u"4B", e,
                                          GIM_Responsable, u"M. Martin", u"0611223344", g, u"Absence", 0,
                                          u"texte", PVQ_TLX, sms);
    uint32_t web = 0;
    B.Service<IServiceStatsUtilisateurInternet>()->Creer(Espace_Parent, g, TypeTableauFixeDeDomaineJour{}, web);
    // The mobile space names no table of its own: its row is written as a read base would hold it.
    TypeStatsUtilisateurInternet mobile{};
    b->XiStatsUtilisateurInternet()->RemplirArticleDefaut(mobile);
    mobile.Espace = Mobile_Parent;
    mobile.NumeroUtilisateur = g;
    const std::vector<uint32_t> usages{web, b->XiStatsUtilisateurInternet()->CreerArticleSansControle(mobile)};

    Responsables()->Supprimer(g);
    EXPECT_FALSE(Table()->Existe(g));
    ASSERT_TRUE(b->XiSMSEnvoye()->Existe(sms));
    TypeSMSEnvoyeCP s;
    b->XiSMSEnvoye()->LireArticle(sms, s);
    EXPECT_EQ(s.NumeroDestinataire, 0u);
    EXPECT_EQ(s.NumeroCible, e) << "the pupil it was about stays named";
    for (uint32_t n : usages) EXPECT_FALSE(b->XiStatsUtilisateurInternet()->Existe(n));
}

// A record replacing a guardian keeps his logins where it names none, and his ident whatever it
// carries; a creation with every field and default logins gets both logins and no single sign-on.
TEST_F(ServiceResponsableEssai, AReplacedRecordKeepsTheLoginsItDoesNotName) {
    TypeCoordonnees c{};
    B.Base()->XiCoordonnees()->RemplirArticleDefaut(c);
    c.Adresse1 = u"4 allée Verte";
    uint32_t g = 0;
    Responsables()->CreerAvecInfosCompletAuthDefaut(u"Roux", u"Marc", 0, 0, 0, IdPrvNonAttribue, true, false,
                                                    2, 1, 1, 55, c, g);
    const TypeResponsable cree = Responsable(g);
    EXPECT_TRUE(cree.EstDelegue);
    EXPECT_FALSE(cree.DestinataireInfosGenerales);
    EXPECT_EQ(cree.IdentSconet, 55u);
    EXPECT_GE(B.Authentifiant(cree.NumeroAuthentifiant).MotDePasse.EnChaine().size(), 12u);
    EXPECT_TRUE(B.Base()->XiAuthentifiant()->Existe(cree.NumeroAuthentifiantENT));
    EXPECT_EQ(cree.NumeroAuthentifiantCAS, 0u);

    TypeResponsable modele = cree;
    modele.Ident = 0;
    modele.Nom = u"Roux-Blanc";
    modele.NumeroAuthentifiant = 0;
    modele.NumeroAuthentifiantENT = 0;
    Responsables()->ModifierSurModele(g, modele);
    const TypeResponsable lu = Responsable(g);
    EXPECT_EQ(lu.Ident, cree.Ident);
    EXPECT_EQ(lu.Nom, u"Roux-Blanc");
    EXPECT_EQ(lu.NumeroAuthentifiant, cree.NumeroAuthentifiant);
    EXPECT_EQ(lu.NumeroAuthentifiantENT, cree.NumeroAuthentifiantENT);

    const uint32_t autre = Creer(u"Luc", u"4 allée Verte");
    TypeResponsable double_ = Responsable(autre);
    double_.Nom = u"Roux-Blanc";
    double_.Prenoms = u"Marc";
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>(
        [&] { Responsables()->ModifierSurModele(autre, double_); }));
    EXPECT_EQ(Responsable(autre).Nom, u"Martin");
}
