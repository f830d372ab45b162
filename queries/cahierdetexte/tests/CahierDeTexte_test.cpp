// The title under which a lesson content is shown, with its progression folder and that
// folder's parent.

#include "queries/cahierdetexte/RequetesCahierDeTexte.h"
#include "queries/schema/tests/SchemaEssai.h"
#include "tables/homework/TableBrv_ContenuDeCours.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"

#include <gtest/gtest.h>

namespace {

class TitresCahierDeTexte : public ::testing::Test {
protected:
    void SetUp() override {
        FBase = BaseInitialiseeEssai();
        B = FBase.get();
        // The query objects this operation does not read are not given.
        FRequetes = std::make_unique<TRequetesCahierDeTexte>(
            B->XiCahierDeTexte(), B->XiContenuDeCours(), B->XiCategorieCahierDeTexte(), B->XiTravailAFaire(),
            B->XiRelationCahierDeTexteElement(), B->XiDocumentJoint(), B->XiRelationDocumentJointTAF(),
            B->XiVisaCahierDeTexte(), B->XiCours(), B->XiRelationCoursRessource(),
            B->XiRelationDossierProgressionElement(), B->XiProgression(), B->XiDossierProgression(),
            B->XiRelationDossierProgression(), B->XiRelationProgressionProfesseur(),
            B->XiRelationTravailAFaireEleve(), nullptr, B->RequetesPlaces(), B->RequetesEleve(), nullptr,
            B->ParametresConfiguration());
    }

    // Rows stored as they stand, with the table's next identifier.
    template <class TTable, class T>
    static uint32_t Inserer(TTable* ATable, T ARecord) {
        ARecord.Ident = ATable->ProchainIdent();
        return ATable->CreerArticleSansControle(ARecord);
    }
    uint32_t Contenu(const String& ATitre) {
        TypeContenuDeCours c{};
        c.Titre = ATitre;
        return Inserer(B->XiContenuDeCours(), c);
    }
    uint32_t Dossier(const String& ATitre, uint32_t APere = 0) {
        TypeDossierProgression d{};
        d.Titre = ATitre;
        const uint32_t dossier = Inserer(B->XiDossierProgression(), d);
        if (APere != 0) {
            TypeRelationDossierProgression r{};
            r.NumeroPere = APere;
            r.NumeroFils = dossier;
            Inserer(B->XiRelationDossierProgression(), r);
        }
        return dossier;
    }
    void Classer(uint32_t AElement, uint32_t ADossier, TypeGenreElementCDT AGenre = tGECDT_ContenuDeCours) {
        TypeRelationDossierProgressionElement r{};
        r.NumeroDossierProgression = ADossier;
        r.GenreElementCDT = AGenre;
        r.NumeroElementCDT = AElement;
        Inserer(B->XiRelationDossierProgressionElement(), r);
    }
    String Titre(uint32_t AContenu, int32_t AForme) {
        String titre = u"avant";
        FRequetes->TitreDuContenuDeCours(AContenu, AForme, titre);
        return titre;
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;
    std::unique_ptr<TRequetesCahierDeTexte> FRequetes;
};

TEST_F(TitresCahierDeTexte, Forms) {
    const uint32_t algebre = Dossier(u"Algèbre");
    const uint32_t chapitre = Dossier(u"Chapitre 2", algebre);
    const uint32_t sansTitre = Dossier(u"", algebre);
    const uint32_t racine = Dossier(u"Racine");
    const uint32_t pereSansTitre = Dossier(u"");
    const uint32_t fils = Dossier(u"Fils", pereSansTitre);

    const uint32_t fractions = Contenu(u"Fractions");
    Classer(fractions, chapitre);
    const uint32_t decimaux = Contenu(u"Décimaux");
    Classer(decimaux, sansTitre);
    const uint32_t seul = Contenu(u"Seul");
    Classer(seul, chapitre, tGECDT_TravailAFaire); // a work of the same number, not the content
    const uint32_t enRacine = Contenu(u"En racine");
    Classer(enRacine, racine);
    const uint32_t sousPereVide = Contenu(u"Sous un père sans titre");
    Classer(sousPereVide, fils);
    const uint32_t dossierAbsent = Contenu(u"Dossier absent");
    Classer(dossierAbsent, 999);
    const uint32_t contenuAbsent = 999;

    const struct {
        uint32_t Contenu;
        int32_t Forme;
        const char16_t* Attendu;
    } cas[] = {
        {fractions, 0, u"Fractions"},
        {fractions, 1, u"Chapitre 2 : Fractions"},
        {fractions, 2, u"Algèbre - Chapitre 2 : Fractions"},
        {fractions, 3, u"Fractions"},
        {fractions, -1, u"Fractions"},
        // A first folder without a title: its parent may still prefix the content's title.
        {decimaux, 1, u"Décimaux"},
        {decimaux, 2, u"Algèbre - Décimaux"},
        // In no folder (only a work of that number is).
        {seul, 1, u"Seul"},
        {seul, 2, u"Seul"},
        // A root folder has no parent.
        {enRacine, 2, u"Racine : En racine"},
        // A parent without a title adds nothing.
        {sousPereVide, 2, u"Fils : Sous un père sans titre"},
        // A link to a folder that cannot be read.
        {dossierAbsent, 1, u"Dossier absent"},
        {dossierAbsent, 2, u"Dossier absent"},
        // A content that cannot be read gives an empty text.
        {contenuAbsent, 0, u""},
        {contenuAbsent, 2, u""},
        {0, 1, u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "content " << c.Contenu << ", form " << c.Forme);
        EXPECT_EQ(Titre(c.Contenu, c.Forme), String(c.Attendu));
    }
}

} // namespace
