// The competence importer writes stages, pillars and their placements through the base's
// services once the server installs them: each row the file brings is one call of its service.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/assessment/ServicesEvaluation.h"
#include "services/people/tests/PersonnesEssai.h"
#include "storedtables/conversion/ImportateurCompetences.h"
#include "storedtables/tests/ReferentielCompetencesEssai.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(EcrituresReferentielServices, StagesPillarsAndPlacementsGoThroughTheirServices) {
    TBasePersonnesEssai b;
    TBaseXiBrv* base = b.Base();
    using IP = IServicePalier;
    using IPi = IServicePilierDeCompetence;
    using IL = IServiceRelationPalierPilierDeCompetence;
    TRemplacantEssai& paliers = b.Remplacer<IP>();
    paliers.Actions[IP::kNumero_CreerSurModele] = [base](TCadreAppel c) {
        *static_cast<uint32_t*>(c[2]) = base->XiPalier()->CreerArticle(*static_cast<TypePalier*>(c[1]));
    };
    TRemplacantEssai& piliers = b.Remplacer<IPi>();
    piliers.Actions[IPi::kNumero_CreerSurModele] = [base](TCadreAppel c) {
        *static_cast<uint32_t*>(c[2]) =
            base->XiPilierDeCompetence()->CreerArticle(*static_cast<TypePilierDeCompetence*>(c[1]));
    };
    TRemplacantEssai& liens = b.Remplacer<IL>();
    liens.Actions[IL::kNumero_Creer] = [base](TCadreAppel c) {
        TypeRelationPalierPilierDeCompetence r{};
        base->XiRelationPalierPilierDeCompetence()->RemplirArticleDefaut(r);
        r.NumeroPalier = *static_cast<uint32_t*>(c[1]);
        r.NumeroPilierDeCompetence = *static_cast<uint32_t*>(c[2]);
        r.OrdreDansPalier = *static_cast<int32_t*>(c[10]);
        *static_cast<uint32_t*>(c[11]) = base->XiRelationPalierPilierDeCompetence()->CreerArticle(r);
    };

    const String fichier = b.Dossier.Nom("competences.xml");
    {
        std::ofstream f(ToUtf8(fichier), std::ios::binary | std::ios::trunc);
        f << referentiel_essai::EcrireReferentielEssai(referentiel_essai::ReferentielEssai());
    }
    TImportateurCompetenceFactrory::SetFichier(fichier);
    TImportateurCompetences* importateur =
        TImportateurCompetenceFactrory::GetImportateurCompetence(base, false, true);
    ASSERT_NE(importateur, nullptr);
    importateur->ImporterReferentiel(0, false, 2);
    TImportateurCompetenceFactrory::Liberer();
    TImportateurCompetenceFactrory::SetFichier(String());

    EXPECT_EQ(paliers.Nombre(IP::kNumero_CreerSurModele), 2u);
    EXPECT_EQ(piliers.Nombre(IPi::kNumero_CreerSurModele), 2u);
    EXPECT_EQ(liens.Nombre(IL::kNumero_Creer), 2u);
    EXPECT_EQ(base->XiPalier()->NombreArticles(), 2u);
    EXPECT_EQ(base->XiPilierDeCompetence()->NombreArticles(), 2u);
    EXPECT_EQ(base->XiRelationPalierPilierDeCompetence()->NombreArticles(), 2u);
}
