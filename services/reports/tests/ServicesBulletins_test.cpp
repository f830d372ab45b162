// Report-card layouts and mark-sheet templates on a base of their own: the absence details a
// layout keeps, the base's credit management following the layouts, the recipient block, the
// foot blocks, the letterhead and what the predefined template lets change.

#include "server/core/tests/ServeurEssai.h"
#include "services/reports/tests/BulletinsEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ServicesBulletinsEssai : public ::testing::Test {
protected:
    ComPtr<IServiceBulletin> Bulletins() { return B.Service<IServiceBulletin>(); }
    ComPtr<IServiceMaquetteReleve> Maquettes() { return B.Service<IServiceMaquetteReleve>(); }
    uint32_t NouveauBulletin(const String& ANom) {
        uint32_t n = 0;
        Bulletins()->Creer(ANom, n);
        return n;
    }
    uint32_t NouvelleMaquette(const String& ALibelle) {
        uint32_t n = 0;
        Maquettes()->Creer(ALibelle, n);
        return n;
    }
    // The layout written back with its credits shown or not.
    void AfficherECTS(uint32_t ABulletin, bool AAfficher) {
        TypeBulletin r = B.Bulletin(ABulletin);
        r.AfficherECTS = AAfficher;
        Bulletins()->Modifier(ABulletin, r);
    }
    TBaseBulletinsEssai B;
};

} // namespace

TEST_F(ServicesBulletinsEssai, ALayoutDetailsUnjustifiedAbsencesOnlyWhenAbsencesAreShown) {
    const struct {
        bool Absences, Preciser, Uniquement;
        bool PreciserAttendu, UniquementAttendu;
    } cas[] = {
        {false, true, true, false, false},
        {false, false, true, false, false},
        {true, false, true, false, false},
        {true, true, true, true, true},
        {true, true, false, true, false},
    };
    const uint32_t bulletin = NouveauBulletin(u"Trimestriel");
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Absences << c.Preciser << c.Uniquement);
        TypeBulletin r = B.Bulletin(bulletin);
        r.Ident = 0;
        r.AffichageAbsenceBulletinClasse.AfficherAbsences = c.Absences;
        r.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees = c.Preciser;
        r.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees = c.Uniquement;
        r.AffichageAbsenceBulletinClasse.AfficherRetards = true;
        Bulletins()->Modifier(bulletin, r);
        const TypeBulletin stocke = B.Bulletin(bulletin);
        EXPECT_EQ(r.Ident, stocke.Ident) << "the caller gets the stored record back";
        EXPECT_EQ(r.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees, c.PreciserAttendu);
        EXPECT_EQ(stocke.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees, c.PreciserAttendu);
        EXPECT_EQ(stocke.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees, c.UniquementAttendu);
        EXPECT_TRUE(stocke.AffichageAbsenceBulletinClasse.AfficherRetards);
    }
}

TEST_F(ServicesBulletinsEssai, TheCreditManagementFollowsTheLayoutsThatShowCredits) {
    const uint32_t premier = NouveauBulletin(u"Premier"), second = NouveauBulletin(u"Second");
    ASSERT_FALSE(B.GestionECTS());
    const struct {
        const char* Cas;
        uint32_t Bulletin;
        bool Afficher, GestionAttendue;
    } etapes[] = {
        {"one layout shows credits", premier, true, true},
        {"a second one too", second, true, true},
        {"one stops while the other still shows them", premier, false, true},
        {"the last one stops", second, false, false},
        {"a layout without credits changed again", premier, false, false},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Cas);
        AfficherECTS(e.Bulletin, e.Afficher);
        EXPECT_EQ(B.GestionECTS(), e.GestionAttendue);
    }
}

TEST_F(ServicesBulletinsEssai, TheRecipientBlockClearsWhatItNoLongerShows) {
    const uint32_t maquette = NouvelleMaquette(u"Relevé");
    const struct {
        TypeAffichageDestinataire Affichage;
        bool NomPlusPrenom, FormatEnveloppe;
    } cas[] = {
        {AD_NePasAfficher, false, false},
        {AD_AfficherNom, true, false},
        {AD_AfficherAdresse, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Affichage));
        Maquettes()->ModifierDestinataireNomPlusPrenom(maquette, true);
        Maquettes()->ModifierDestinataireFormatEnveloppe(maquette, true);
        Maquettes()->ModifierAfficherDestinataire(maquette, c.Affichage);
        const TypeMaquetteReleve m = B.Maquette(maquette);
        EXPECT_EQ(m.AfficherDestinataire, c.Affichage);
        EXPECT_EQ(m.DestinataireNomPlusPrenom, c.NomPlusPrenom);
        EXPECT_EQ(m.DestinataireFormatEnveloppe, c.FormatEnveloppe);
    }
}

TEST_F(ServicesBulletinsEssai, ATemplateIsMadeFromTheDefaultsAndItsSettersTouchTheirOwnFields) {
    const uint32_t maquette = NouvelleMaquette(u"Relevé 3e");
    TypeMaquetteReleve m = B.Maquette(maquette);
    EXPECT_EQ(m.Libelle, u"Relevé 3e");
    EXPECT_EQ(m.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur);
    EXPECT_EQ(m.TitreReleve, u"Relevé du <<Période>>");
    EXPECT_EQ(m.NumeroEntete, B.Entete);
    EXPECT_EQ(m.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, CouleurFondBlanc);

    Maquettes()->ModifierCouleurFondEsthetiqueReleve(maquette, BPR_Appreciation, TColor(0x00FF00));
    Maquettes()->ModifierAvecCadreEsthetiqueReleve(maquette, BPR_Appreciation, true);
    m = B.Maquette(maquette);
    EXPECT_EQ(m.EsthetiqueReleve[BPR_Appreciation].CouleurFond, TColor(0x00FF00));
    EXPECT_TRUE(m.EsthetiqueReleve[BPR_Appreciation].AvecCadre);
    EXPECT_EQ(m.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, CouleurFondBlanc) << "the first block unchanged";
    EXPECT_FALSE(m.EsthetiqueReleve[BPR_VieScolaire].AvecCadre);

    ASSERT_FALSE(m.AfficherDate);
    Maquettes()->ModifierAfficherDateDevoir(maquette, true);
    EXPECT_TRUE(B.Maquette(maquette).AfficherDateDevoir);
    EXPECT_FALSE(B.Maquette(maquette).AfficherDate) << "the assignments' date, not the sheet's";

    Maquettes()->ModifierAfficherEnteteEtablissement(maquette, false);
    Maquettes()->ModifierNumeroEntete(maquette, B.AutreEntete);
    m = B.Maquette(maquette);
    EXPECT_EQ(m.NumeroEntete, B.AutreEntete);
    EXPECT_TRUE(m.AfficherEnteteEtablissement) << "a letterhead chosen is shown";

    Maquettes()->ModifierTitreReleve(maquette, u"");
    EXPECT_EQ(B.Maquette(maquette).TitreReleve, u"") << "a string is stored as sent";
}

TEST_F(ServicesBulletinsEssai, ThePredefinedTemplateKeepsItsNameRankingAndCompetencesOnly) {
    const uint32_t standard = B.MaquetteStandard;
    ASSERT_NE(standard, 0u);
    ComPtr<IServiceMaquetteReleve> s = Maquettes();
    const struct {
        const char* Cas;
        std::function<void()> Appel;
        bool Refuse;
    } cas[] = {
        {"its name", [&] { s->ModifierLibelle(standard, u"Autre"); }, true},
        {"its ranking", [&] { s->ModifierAfficherClassement(standard, true); }, true},
        {"its competences", [&] { s->ModifierAfficherCompetences(standard, true); }, true},
        {"its validated items", [&] { s->ModifierAfficherItemsValides(standard, true); }, true},
        {"its evaluations", [&] { s->ModifierAfficherEvaluations(standard, true); }, true},
        {"its photo option", [&] { s->ModifierAfficherPhotoEleve(standard, true); }, false},
        {"its class average", [&] { s->ModifierAfficherMoyenneClasse(standard, true); }, false},
        {"its co-signatory", [&] { s->ModifierNomCoSignataire(standard, u"L'adjoint"); }, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const String refus = essai_serveur::MessageDuRefus(c.Appel);
        if (c.Refuse)
            EXPECT_EQ(ToUtf8(refus), "Le traitement n'est pas autorisé sur un article par défaut");
        else
            EXPECT_TRUE(refus.empty()) << ToUtf8(refus);
    }
    const TypeMaquetteReleve m = B.Maquette(standard);
    EXPECT_EQ(m.Libelle, u"Standard");
    EXPECT_FALSE(m.AfficherClassement);
    EXPECT_FALSE(m.AfficherCompetences);
    EXPECT_TRUE(m.AfficherPhotoEleve);
    EXPECT_TRUE(m.AfficherMoyenneClasse);
    EXPECT_EQ(m.NomCoSignataire, u"L'adjoint");
}

TEST_F(ServicesBulletinsEssai, AnArrayDeletionGoesOnPastThePredefinedLayoutAndGivesLinksThePredefinedOne) {
    const uint32_t premier = NouveauBulletin(u"Premier"), second = NouveauBulletin(u"Second");
    const uint32_t lien = B.LienClasse(B.Classe, B.Trimestre(0), second);
    const std::vector<uint32_t> tableau{premier, B.BulletinStandard, second};
    const ComPtr<IResultat> r = Bulletins()->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r) << "the refused element is reported";
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(B.Base()->XiBulletin()->Existe(premier));
    EXPECT_FALSE(B.Base()->XiBulletin()->Existe(second));
    EXPECT_TRUE(B.Base()->XiBulletin()->Existe(B.BulletinStandard));
    EXPECT_EQ(B.Base()->XiRelationPeriodeNotationClasse()->GetArticleExistant(lien)->Contenu().NumeroBulletin,
              B.BulletinStandard);

    // Cancelling on the first error keeps every layout.
    const uint32_t troisieme = NouveauBulletin(u"Troisième");
    const std::vector<uint32_t> annule{troisieme, B.BulletinStandard};
    EXPECT_FALSE(essai_serveur::MessageDuRefus([&] { Bulletins()->SupprimerTableau(annule, OOT_AnnulerSiErreur); })
                     .empty());
    EXPECT_TRUE(B.Base()->XiBulletin()->Existe(troisieme));
}
