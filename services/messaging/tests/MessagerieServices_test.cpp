// The SMS, signature, publication and web-settings services in process: the rules of each
// operation on small fixtures.

#include "data/valuetypes/UtilitaireDate.h"
#include "services/messaging/tests/MessagerieEssai.h"
#include "storedtables/tables/NetTableBrv_Publication.h"
#include "tables/common/ExceptionsServices.h"
#include "services/internships/ServiceSuiviStage.h"
#include "tables/internships/TableBrv_SuiviStage.h"
#include "tables/timetable/TableBrv_Publication.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct MessagerieServices : ::testing::Test {
    TBaseMessagerieEssai B;
};

} // namespace

TEST_F(MessagerieServices, IdentifiersMadeInOneSecondDifferAndGivenOnesStay) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t a = B.NouveauSMS(u"", eleve, 0), b = B.NouveauSMS(u"", eleve, 0);
    EXPECT_NE(B.SMS(a).VASMID, B.SMS(b).VASMID) << "the clock is held: only the draw tells them apart";
    EXPECT_EQ(B.SMS(a).VASMID.substr(0, 12), B.SMS(b).VASMID.substr(0, 12));
    EXPECT_EQ(TServiceSMSEnvoye::IdentifiantSMS(EncodeDateTime(2031, 2, 3, 4, 5, 6, 0), 42),
              u"3102030405060000000042");
    const uint32_t c = B.NouveauSMS(u"GW-17", eleve, 0);
    EXPECT_EQ(B.SMS(c).VASMID, u"GW-17");
    EXPECT_ANY_THROW(B.NouveauSMS(u"GW-17", eleve, 0)) << "the table keeps a given identifier unique";
}

TEST_F(MessagerieServices, AnIndividualAboutToGoIsDetachedAndHisNamesStay) {
    const uint32_t eleve = B.NouvelEleve(u"Durand"), autre = B.NouvelEleve(u"Martin");
    const uint32_t sms = B.NouveauSMS(u"", eleve, 0), garde = B.NouveauSMS(u"", autre, 0);
    B.Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(GIM_Eleve, eleve);
    EXPECT_EQ(B.SMS(sms).NumeroCible, 0u);
    EXPECT_EQ(B.SMS(sms).NomCible, u"Durand");
    EXPECT_EQ(B.SMS(garde).NumeroCible, autre);
    EXPECT_THROW(
        B.Service<IServiceSMSEnvoye>()->GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage(30), 1),
        ERangeError);
    // The pupil service's deletion goes through it.
    B.Service<IServiceEleve>()->Supprimer(autre, false);
    EXPECT_EQ(B.SMS(garde).NumeroCible, 0u);
    EXPECT_EQ(B.SMS(garde).NomCible, u"Durand");
}

TEST_F(MessagerieServices, TheWholeLogDeletedAndItsStateSet) {
    ComPtr<IServiceSMSEnvoye> s = B.Service<IServiceSMSEnvoye>();
    EXPECT_FALSE(s->SupprimerTous(OOT_AnnulerSiErreur)) << "an empty log: nothing to report";
    ComPtr<IResultat> vide = s->SupprimerTous(OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(vide);
    EXPECT_FALSE(vide->EstErreur());
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t sms = B.NouveauSMS(u"", eleve, 0);
    s->ModifierEtat(sms, 3, u"Numéro inconnu", 0.07);
    EXPECT_EQ(B.SMS(sms).CodeStatut, 3);
    EXPECT_EQ(B.SMS(sms).Erreur, u"Numéro inconnu");
    EXPECT_DOUBLE_EQ(B.SMS(sms).Cout, 0.07);
    B.NouveauSMS(u"", eleve, 0);
    s->SupprimerTous(OOT_AnnulerSiErreur);
    EXPECT_EQ(B.Base()->XiSMSEnvoye()->NombreArticles(), 0u);
    EXPECT_THROW(s->Supprimer(sms), EExceptionArticleInexistant);
}

TEST_F(MessagerieServices, TemplatesRewrittenAreThisProductsAndProtectedOnesKeepAllButTheirText) {
    ComPtr<IServiceSMSType> s = B.Service<IServiceSMSType>();
    const uint32_t modele = B.NouveauSMSType(u"Retard");
    EXPECT_EQ(B.SMSType(modele).ProduitsUtilisateurs, (TypeProduitsMessage{PVQ_TLX, PVQ_BRIVEL}));
    EXPECT_FALSE(B.SMSType(modele).ProposeParDefaut);
    s->Modifier(modele, OCSMST_Utilisateur, GIM_Eleve, CM_Retard, u"Retard élève", u"t", true,
                TypeOptionsVisibiliteMessage{OVM_Client});
    const TypeSMSTypeCP m = B.SMSType(modele);
    EXPECT_EQ(m.ProduitsUtilisateurs, TypeProduitsMessage{PVQ_STV});
    EXPECT_EQ(m._GenreDestinataire, int32_t(GIM_Eleve));
    EXPECT_EQ(m._Categorie, int32_t(CM_Retard));
    EXPECT_EQ(m._OptionsVisibilite, 1u << OVM_Client);
    EXPECT_TRUE(m.ProposeParDefaut);

    const uint32_t protege = B.Base()->XiSMSType()->TrouverOuCreerSMSTypesPredefinis(false)[0];
    s->ModifierTexte(protege, u"Nouveau texte");
    EXPECT_EQ(B.SMSType(protege).Texte, u"Nouveau texte");
    const uint32_t lot[] = {modele, protege};
    EXPECT_THROW(s->ModifierProposeParDefautTableau(lot, false, OOT_AnnulerSiErreur), EResultat);
    EXPECT_TRUE(B.SMSType(modele).ProposeParDefaut) << "the whole array undone";
    ComPtr<IResultat> r = s->ModifierProposeParDefautTableau(lot, false, OOT_ContinuerSiErreur);
    EXPECT_TRUE(r);
    EXPECT_FALSE(B.SMSType(modele).ProposeParDefaut);
}

TEST_F(MessagerieServices, SignaturesOfAnyOriginAreRenamedReloggedAndDeletedEitherWay) {
    ComPtr<IServiceSignature> s = B.Service<IServiceSignature>();
    const uint32_t initiales = B.Base()->XiSignature()->NombreArticles();
    TypeSignatureCP principale{};
    B.Base()->XiSignature()->RemplirArticleDefaut(principale);
    principale.OrigineCreation = OCE_Pre_Principal;
    principale.Libelle = u"Principale";
    const uint32_t p = B.Base()->XiSignature()->CreerArticle(principale);
    s->ModifierLibelle(p, u"Direction");
    s->ModifierLogo(p, {});
    const TypeSignatureCP lue = B.Ligne<TypeSignatureCP>(B.Base()->XiSignature(), p);
    EXPECT_EQ(lue.Libelle, u"Direction");
    EXPECT_TRUE(lue.Logo.empty());
    uint32_t autre = 0;
    s->Creer(u"Vie scolaire", {7}, autre);
    EXPECT_ANY_THROW(s->ModifierLibelle(autre, u"Direction")) << "labels are unique";
    // Both deletions take the signature alike; a second call finds none.
    s->Supprimer(p);
    s->_Supprimer(autre);
    EXPECT_EQ(B.Base()->XiSignature()->NombreArticles(), initiales);
    EXPECT_THROW(s->Supprimer(autre), EExceptionArticleInexistant);
    EXPECT_THROW(s->_Supprimer(p), EExceptionArticleInexistant);
}

TEST_F(MessagerieServices, PublicationDatesGoOnTheDomainsWeeksOnly) {
    ComPtr<IServicePublication> s = B.Service<IServicePublication>();
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    uint32_t vide = 0, maintenant = 0;
    s->Creer(EleveEx, eleve, gpTlxImpression, EncodeDate(2025, 9, 8), TypeDomaine{}, 0, vide);
    const TDateTime infini = std::numeric_limits<double>::infinity();
    TypeDomaine trois;
    trois.AjouterSemaine(3);
    s->Creer(EleveEx, eleve, gpTlxHTML, infini, trois, 0, maintenant);
    const TypePublication v = B.Ligne<TypePublication>(B.Base()->XiPublication(), vide);
    for (uint32_t w = 1; w <= 52; ++w) EXPECT_EQ(v.DatePublication(w), TDateTime(0)) << w;
    EXPECT_EQ(B.Ligne<TypePublication>(B.Base()->XiPublication(), maintenant).DatePublication(3), Now());

    TypeDomaine troisQuatre = trois;
    troisQuatre.AjouterSemaine(4);
    s->ModifierDates(maintenant, EncodeDate(2025, 9, 22), troisQuatre);
    TypeDomaine cinq;
    cinq.AjouterSemaine(5);
    s->ModifierDates(maintenant, EncodeDate(2025, 9, 29), cinq);
    const TypePublication m = B.Ligne<TypePublication>(B.Base()->XiPublication(), maintenant);
    EXPECT_EQ(m.DatePublication(3), EncodeDate(2025, 9, 22));
    EXPECT_EQ(m.DatePublication(4), EncodeDate(2025, 9, 22));
    EXPECT_EQ(m.DatePublication(5), EncodeDate(2025, 9, 29));
    EXPECT_EQ(m.DatePublication(6), TDateTime(0));
    uint32_t doublon = 0;
    EXPECT_ANY_THROW(s->Creer(EleveEx, eleve, gpTlxHTML, infini, trois, 0, doublon))
        << "one per kind and calendar";
}

TEST_F(MessagerieServices, SettingsFollowTheProgramUnlessAUserChangedThem) {
    ComPtr<IServicePublicationSurInternet> s = B.Service<IServicePublicationSurInternet>();
    TXiPublicationSurInternet* t = B.Base()->XiPublicationSurInternet();
    struct Cas {
        const char* Libelle;
        String Valeur, Defaut;
        bool Modifie;
        String Nouvelle;
        bool ParUtilisateur;
        String ValeurAttendue, DefautAttendu;
        bool ModifieAttendu;
    };
    const Cas cas[] = {
        // Nothing written: the flag stays as it was.
        {"the program's own value again", u"v", u"v", false, u"v", false, u"v", u"v", false},
        {"a user's value already there", u"v", u"d", false, u"v", true, u"v", u"d", false},
        {"the program overrides a user", u"u", u"d", true, u"w", false, u"w", u"w", false},
        {"a user's change", u"d", u"d", false, u"u", true, u"u", u"d", true},
        {"the program's value over an old default", u"v", u"d", false, u"v", false, u"v", u"v", false},
    };
    uint32_t indice = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        uint32_t n = 0;
        s->Creer(0, u"Reglage", ++indice, TypeHttpString, c.Defaut, 1, true, n);
        TypePublicationSurInternet p = B.Ligne<TypePublicationSurInternet>(t, n);
        p.Valeur = c.Valeur;
        p.ValeurModifie = c.Modifie;
        t->ModifierArticle(n, p);
        s->ModifierValeur(n, c.Nouvelle, c.ParUtilisateur);
        p = B.Ligne<TypePublicationSurInternet>(t, n);
        EXPECT_EQ(p.Valeur, c.ValeurAttendue);
        EXPECT_EQ(p.ValeurParDefaut, c.DefautAttendu);
        EXPECT_EQ(p.ValeurModifie, c.ModifieAttendu);
    }
    uint32_t pere = 0, enfant = 0;
    s->Creer(0, u"Espace", 0, TypeHttpCategorie, u"", 0, true, pere);
    s->Creer(t->IdentDeNumero(pere), u"Onglet", 0, TypeHttpBoolean, u"True", 0, true, enfant);
    s->ModifierIndice(enfant, 2);
    EXPECT_EQ(B.Ligne<TypePublicationSurInternet>(t, enfant).Indice, 2u);
    s->ModifierRang(enfant, 4, true);
    s->ModifierPublie(enfant, false, false);
    const TypePublicationSurInternet e = B.Ligne<TypePublicationSurInternet>(t, enfant);
    EXPECT_EQ(e.Rang, 4u);
    EXPECT_EQ(e.RangParDefaut, 0u);
    EXPECT_FALSE(e.Publie);
    EXPECT_FALSE(e.PublieParDefaut);
    // The service never touches the children: the table refuses a parent that still has some.
    EXPECT_ANY_THROW(s->Supprimer(pere));
    EXPECT_TRUE(t->Existe(pere) && t->Existe(enfant));
    s->Supprimer(enfant);
    s->Supprimer(pere);
    EXPECT_THROW(s->ModifierValeur(pere, u"x", true), EExceptionArticleInexistant);
}

// The stored tree's manager makes, sets and prunes its nodes through the settings service of the
// base's list: a stand-in that notes the calls and writes nothing leaves the table as it was.
TEST(ReglagesPublicationServices, ThePredefinedTreeGoesThroughTheSettingsService) {
    TBasePersonnesEssai b;
    TXiPublicationSurInternet* t = b.Base()->XiPublicationSurInternet();
    TGestionnaireArticlesInitiauxPublicationSurInternet(b.Base()).Creer(false);
    const uint32_t noeuds = t->NombreArticles();
    ASSERT_GT(noeuds, 0u) << "made through the table without the service";
    TypePublicationSurInternet orphelin{};
    t->RemplirArticleDefaut(orphelin);
    orphelin.Nom = u"Orphelin";
    orphelin.TypeVariable = TypeHttpString;
    const uint32_t n = t->CreerArticle(orphelin);
    TRemplacantEssai& service = b.Remplacer<IServicePublicationSurInternet>();
    TGestionnaireArticlesInitiauxPublicationSurInternet(b.Base()).Creer(false);
    EXPECT_EQ(service.Nombre(IServicePublicationSurInternet::kNumero_Supprimer), 1u);
    EXPECT_TRUE(t->Existe(n)) << "the stand-in deleted nothing: the table was not used";
    EXPECT_EQ(t->NombreArticles(), noeuds + 1);

    TBaseMessagerieEssai reel;
    TXiPublicationSurInternet* r = reel.Base()->XiPublicationSurInternet();
    TGestionnaireArticlesInitiauxPublicationSurInternet(reel.Base()).Creer(false);
    const uint32_t avant = r->NombreArticles();
    const uint32_t o = r->CreerArticle(orphelin);
    TGestionnaireArticlesInitiauxPublicationSurInternet(reel.Base()).Creer(false);
    EXPECT_FALSE(r->Existe(o)) << "pruned by the service";
    EXPECT_EQ(r->NombreArticles(), avant);
}

// An internship follow-up naming the template loses it through the follow-ups' service, and the
// template goes.
TEST_F(MessagerieServices, ATemplateDeletedLeavesTheInternshipFollowUpsWithoutIt) {
    TServiceInvocable::Creer<TServiceSuiviStage>(B.Liste.get(), B.Base());
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t modele = B.NouveauSMSType(u"Stage");
    const uint32_t sms = B.NouveauSMS(u"", eleve, modele);
    TypeSuiviStage suivi{};
    B.Base()->XiSuiviStage()->RemplirArticleDefaut(suivi);
    suivi.NumeroSMSType = modele;
    const uint32_t n = B.Base()->XiSuiviStage()->CreerArticleSansControle(suivi);
    B.Service<IServiceSMSType>()->Supprimer(modele);
    EXPECT_FALSE(B.Base()->XiSMSType()->Existe(modele));
    EXPECT_EQ(B.Base()->XiSuiviStage()->GetArticleExistant(n)->Contenu().NumeroSMSType, 0u);
    EXPECT_EQ(B.SMS(sms).NumeroSMSType, 0u);
}
