// A subject that becomes or stops being a modern language, through the data server: the pupils
// of the classes it is taught in get, then lose, their modern-language validations in the same
// commit, whether the flag is set by hand or comes with a language group; the pupils' options
// have nothing to do with it.

#include "services/competences/tests/ValidationsEssai.h"
#include "services/subjects/ServiceMatiere.h"
#include "services/subjects/ServiceMetaMatiere.h"
#include "services/teaching/ServicesRelationsMetaMatiere.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The validations fixture (a class of three pupils working on the modern-language pillar at one
// stage) with the subject and subject-group services.
struct TBaseMatiereLVEEssai : TBaseValidationsEssai {
    TBaseMatiereLVEEssai() {
        TServiceInvocable::Creer<TServiceMatiere>(Liste.get(), nullptr, Base(), Dossier.Nom("Matieres.dbf"));
        TServiceInvocable::Creer<TServiceMetaMatiere>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceRelationNiveauMetaMatiere>(Liste.get(), Base());
        LienClasse(Classe, PilierLVE, Palier);
        Anglais = ServiceDe(u"ANGLAIS", Classe);
        Allemand = ServiceDe(u"ALLEMAND", Classe);
    }
    // Two subjects taught to the whole class, neither chosen by any pupil as an option.
    uint32_t Anglais = 0, Allemand = 0;
};

class MatiereLVEServeur : public essai_services::TServeurBaseEssai<TBaseMatiereLVEEssai> {};

TEST_F(MatiereLVEServeur, TheClassesPupilsFollowTheLanguageFlagOfASubjectTheyAreTaughtInOneCommit) {
    TBaseXiBrv* b = B.Base();
    TXiRelationElevePilierDeCompetence* validations = b->XiRelationElevePilierDeCompetence();
    const uint32_t anglais = B.Anglais, allemand = B.Allemand;
    const uint32_t matiereAnglais = b->XiService()->NumeroMatiereDuService(anglais);
    const uint32_t matiereAllemand = b->XiService()->NumeroMatiereDuService(allemand);
    ASSERT_FALSE(b->XiMatiere()->GetEstLVE(matiereAnglais));
    ASSERT_EQ(b->XiRelationMatiereEleve()->NombreArticles(), 0u);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceMatiere> matieres = Distant<IServiceMatiere>(auteur);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };

    matieres->ModifierEstLVE(matiereAnglais, true);
    unCommit("the flag set by hand");
    EXPECT_EQ(validations->NumerosValidationsDuService(anglais).size(), B.Eleves.size()) << "one per pupil";
    matieres->ModifierEstLVE(matiereAnglais, false);
    unCommit("the flag taken off");
    EXPECT_TRUE(validations->NumerosValidationsDuService(anglais).empty()) << "none of them in use";

    // A language group marks the subject, and its pupils follow in the same commit.
    const uint32_t lv2 = b->XiMetaMatiere()->ChercherParOrigine(OCMM_Pre_LV2);
    ASSERT_NE(lv2, 0u);
    matieres->ModifierMetaMatiere(matiereAllemand, lv2);
    unCommit("a language group");
    EXPECT_TRUE(b->XiMatiere()->GetEstLVE(matiereAllemand));
    EXPECT_EQ(validations->NumerosValidationsDuService(allemand).size(), B.Eleves.size());
    EXPECT_FALSE(b->EnTransaction());

    // The pupils of the fixture are not in the base file: the replay shows the subjects' flags.
    auto relue = Relue("copie.tlx");
    TXiMatiere* relues = relue->BaseXi->XiMatiere();
    EXPECT_FALSE(relues->GetEstLVE(relues->NumeroDeIdent(b->XiMatiere()->IdentDeNumero(matiereAnglais))));
    EXPECT_TRUE(relues->GetEstLVE(relues->NumeroDeIdent(b->XiMatiere()->IdentDeNumero(matiereAllemand))));
}

} // namespace
