// The rules of the letterhead, communication, medium, correspondence and mail-template services
// that do not need the network: positions outside a field, records carrying another ident, the
// array forms' collection of failures, the detaching deletions; the getters of the services the
// document and message services reach, nil for a list that serves none.

#include "declarations/internships/ServicesStagesEleves.h"
#include "declarations/lessonbook/ServicesInternet.h"
#include "declarations/lessonbook/ServicesProgressions.h"
#include "services/letters/tests/CourriersEssai.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_SuiviAbsenceRetard.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class ServicesCourriers : public ::testing::Test {
protected:
    TBaseCourriersEssai B;
    ComPtr<IServiceEntete> Entetes = B.Service<IServiceEntete>();
    ComPtr<IServiceCommunication> Communications = B.Service<IServiceCommunication>();
};

} // namespace

TEST_F(ServicesCourriers, APositionOutsideItsFieldDoesNothingEvenForAnUnknownLetterhead) {
    uint32_t entete = 0;
    Entetes->Creer(u"Notes", entete);
    const TypeEnteteCP avant = B.Entete(entete);
    struct Cas {
        const char* Libelle;
        std::function<void(uint32_t)> Appel;
    };
    const Cas cas[] = {
        {"line 0", [&](uint32_t n) { Entetes->ModifierTexte(n, 0, u"x"); }},
        {"line 6", [&](uint32_t n) { Entetes->ModifierTexte(n, 6, u"x"); }},
        {"font 3", [&](uint32_t n) { Entetes->ModifierPolice(n, 3, u"Arial"); }},
        {"size 6", [&](uint32_t n) { Entetes->ModifierHeight(n, 6, 12); }},
        {"style 0", [&](uint32_t n) { Entetes->ModifierStyle(n, 0, 3); }},
        {"colour 7", [&](uint32_t n) { Entetes->ModifierCouleur(n, 7, 255); }},
        {"shown 6", [&](uint32_t n) { Entetes->ModifierAutorisationTexte(n, 6, false); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_NO_THROW(c.Appel(entete));
        EXPECT_NO_THROW(c.Appel(999999)) << "no check, no read";
    }
    const TypeEnteteCP apres = B.Entete(entete);
    EXPECT_EQ(apres.Texte[0], avant.Texte[0]);
    EXPECT_EQ(apres.Texte[4], avant.Texte[4]);
    EXPECT_EQ(apres.Police[1], avant.Police[1]);
    EXPECT_EQ(apres.Height[4], avant.Height[4]);
    EXPECT_EQ(apres.Couleur[4], avant.Couleur[4]);
    EXPECT_TRUE(apres.AutorisationTexte[4]);

    // The last position of each field is in range.
    Entetes->ModifierPolice(entete, 2, u"Arial");
    Entetes->ModifierTexte(entete, 5, u"Fin");
    EXPECT_EQ(B.Entete(entete).Police[1], u"Arial");
    EXPECT_EQ(B.Entete(entete).Texte[4], u"Fin");
    EXPECT_THROW(Entetes->ModifierTexte(999999, 1, u"x"), Exception);
}

TEST_F(ServicesCourriers, ARecordCarryingAnotherIdentKeepsTheStoredOne) {
    uint32_t entete = 0, autre = 0;
    Entetes->Creer(u"Notes", entete);
    Entetes->Creer(u"Absences", autre);
    TypeEnteteCP modele = B.Entete(entete);
    const uint32_t ident = modele.Ident;
    modele.Ident = B.Entete(autre).Ident;
    modele.TailleR = 120;
    Entetes->ModifierSurModele(entete, modele);
    EXPECT_EQ(modele.Ident, ident) << "the caller gets the stored ident back";
    EXPECT_EQ(B.Entete(entete).Ident, ident);
    EXPECT_EQ(B.Entete(entete).TailleR, 120u);

    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t communication = B.NouvelleCommunication(eleve);
    TypeCommunication c = B.Communication(communication);
    const uint32_t identCommunication = c.Ident;
    c.Ident = identCommunication + 50;
    c.Commentaire = u"rappelé";
    Communications->Modifier(communication, c);
    EXPECT_EQ(B.Communication(communication).Ident, identCommunication);
    EXPECT_EQ(B.Communication(communication).Commentaire, u"rappelé");
}

TEST_F(ServicesCourriers, ArrayDeletionsCollectEveryFailureAndAnEmptyArrayAnswersByItsOption) {
    uint32_t a = 0, c = 0;
    Entetes->Creer(u"A", a);
    Entetes->Creer(u"C", c);
    const uint32_t trois[] = {a, 999999, c};
    ComPtr<IResultat> r = Entetes->SupprimerTableau(trois, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->NombreResultats(), 1);
    EXPECT_FALSE(B.Base()->XiEntete()->Existe(a));
    EXPECT_FALSE(B.Base()->XiEntete()->Existe(c));

    struct Cas {
        TypeOptionOperationTableau Option;
        bool Resultat;
    };
    for (const Cas cas : {Cas{OOT_AnnulerSiErreur, false}, Cas{OOT_ContinuerSiErreur, false},
                          Cas{OOT_ContinuerSiErreurRetourSucces, true}}) {
        SCOPED_TRACE(int(cas.Option));
        const ComPtr<IResultat> vide = Communications->SupprimerTableau({}, cas.Option);
        EXPECT_EQ(bool(vide), cas.Resultat);
        if (vide) {
            EXPECT_EQ(vide->NombreResultats(), 0);
        }
    }
}

TEST_F(ServicesCourriers, ACommunicationsLetterAndFileElementsAndAMediumsUsers) {
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    const uint32_t media = B.NouveauMedia(u"Visio");
    uint32_t communications[3];
    for (uint32_t& n : communications) n = B.NouvelleCommunication(eleve, media);

    // Detaching the sent letter with 0 is allowed; an unknown letter is refused.
    Communications->ModifierLettreEnvoyee(communications[0], 0);
    EXPECT_EQ(B.Communication(communications[0]).NumeroLettreEnvoyee, 0u);
    EXPECT_THROW(Communications->ModifierLettreEnvoyee(communications[0], 999999), Exception);

    // A follow-up names the medium both ways.
    TypeSuiviAbsenceRetard s{};
    B.Base()->XiSuiviAbsenceRetard()->RemplirArticleDefaut(s);
    s.Envoi.NumeroMedia = media;
    s.Reponse.NumeroMedia = media;
    s.Ident = B.Base()->XiSuiviAbsenceRetard()->ProchainIdent();
    const uint32_t suivi = B.Base()->XiSuiviAbsenceRetard()->CreerArticleSansControle(s);
    B.Service<IServiceMedia>()->Supprimer(media);
    for (uint32_t n : communications) EXPECT_EQ(B.Communication(n).NumeroMedia, 0u);
    const TypeSuiviAbsenceRetard apres =
        B.Ligne<TypeSuiviAbsenceRetard>(B.Base()->XiSuiviAbsenceRetard(), suivi);
    EXPECT_EQ(apres.Envoi.NumeroMedia, 0u);
    EXPECT_EQ(apres.Reponse.NumeroMedia, 0u);

    // A communication a pupil's file names takes the file's element with it.
    TypeElementDossier e{};
    B.Base()->XiElementDossier()->RemplirArticleDefaut(e);
    e.GenreElement = GE_Communication;
    e.NumeroElement = communications[1];
    e.Ident = B.Base()->XiElementDossier()->ProchainIdent();
    const uint32_t element = B.Base()->XiElementDossier()->CreerArticleSansControle(e);
    Communications->Supprimer(communications[1]);
    EXPECT_FALSE(B.Base()->XiCommunication()->Existe(communications[1]));
    EXPECT_FALSE(B.Base()->XiElementDossier()->Existe(element));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesCourriers, MailTemplatesAreNamedPerCategoryAndRewrittenForThisProductAlone) {
    ComPtr<IServiceMailType> modeles = B.Service<IServiceMailType>();
    uint32_t cours = 0, absences = 0;
    modeles->Creer(OCMT_Utilisateur, CMM_FicheCours, u"Rappel", u"o", u"t", {}, cours);
    modeles->Creer(OCMT_Utilisateur, CMM_FicheAbsences, u"Rappel", u"o", u"t", {}, absences);
    EXPECT_NE(cours, absences) << "one name in two categories";
    TypeMailTypeCP m = B.MailType(cours);
    EXPECT_EQ(m.ProduitsUtilisateurs, TypeProduitsMessage{PVQ_BRIVEL});
    m.ProduitsUtilisateurs = TypeProduitsMessage{PVQ_BRIVEL, PVQ_STV};
    B.Base()->XiMailType()->ModifierArticle(cours, m);
    modeles->Modifier(cours, OCMT_Utilisateur, CMM_FicheCours, u"Rappel", u"Objet", u"Texte",
                      TypeOptionsVisibiliteMessage{OVM_Client, OVM_Stages});
    EXPECT_EQ(B.MailType(cours).ProduitsUtilisateurs, TypeProduitsMessage{PVQ_BRIVEL});
    EXPECT_EQ(B.MailType(cours)._OptionsVisibilite, 18u);
    EXPECT_THROW(modeles->Modifier(absences, OCMT_Utilisateur, CMM_FicheCours, u"Rappel", u"o", u"t", {}),
                 Exception)
        << "the name is taken in that category";
    EXPECT_EQ(B.MailType(absences)._Categorie, 1);
}

TEST(GettersDesServicesDocuments, AnswerNilForAServiceTheListDoesNotServe) {
    auto liste = std::make_unique<TListeProxiesServicesInvocables>();
    ComPtr<IServiceCommunication> communications;
    ComPtr<IServiceInternetRelationActualiteDocJointEtablissement> actualites;
    ComPtr<IServiceInternetRelationEvenementDocJointEtablissement> evenements;
    ComPtr<IServiceDossierProgression> dossiers;
    ComPtr<IServiceSuiviStage> suivis;
    GetServiceCommunication(liste.get(), communications);
    GetServiceInternetRelationActualiteDocJointEtablissement(liste.get(), actualites);
    GetServiceInternetRelationEvenementDocJointEtablissement(liste.get(), evenements);
    GetServiceDossierProgression(liste.get(), dossiers);
    GetServiceSuiviStage(liste.get(), suivis);
    EXPECT_FALSE(communications || actualites || evenements || dossiers || suivis);

    TBaseCourriersEssai b;
    GetServiceCommunication(b.Liste.get(), communications);
    EXPECT_TRUE(communications);
}
