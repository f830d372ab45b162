// The class-subject links no course supports are deleted in one guarded service call.

#include "engine/occupation/ServiceBrv_RelationClasseMatiere.h"
#include "engine/tests/RelationClasseMatiereEssai.h"

namespace {

using TReponse = TServiceRelationClasseMatiereEssai::TReponse;

class RelationClasseMatiere : public RelationClasseMatiereEssai {};

TEST_F(RelationClasseMatiere, ASubjectIsTaughtToAClassThroughItsOwnCoursesOrThoseOfAPart) {
    const uint32_t k = UneClasse(), p = Partie(k), autre = UneClasse();
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere(), m3 = UneMatiere();
    Lien(UnCours(CoursSimple, 0, 0, 1, m1), Classe, k);
    Lien(UnCours(CoursSimple, 0, 0, 1, m2), PartieDivision, p);
    Lien(UnCours(CoursSimple, 0, 0, 1, m3), Classe, autre);
    struct TCas {
        uint32_t Classe, Matiere;
        bool Attendu;
    } cas[] = {{k, m1, true}, {k, m2, true}, {k, m3, false}, {0, m3, true}, {k, 0, true}, {autre, m1, false}};
    for (const TCas& t : cas)
        EXPECT_EQ(MatiereEnseigneeAClasse(B, t.Classe, t.Matiere), t.Attendu) << t.Classe << " " << t.Matiere;
}

TEST_F(RelationClasseMatiere, ThePurgeDeletesTheUnsupportedLinksInOneCall) {
    const uint32_t k = UneClasse(), p = Partie(k);
    const uint32_t m1 = UneMatiere(), m2 = UneMatiere(), m3 = UneMatiere();
    Lien(UnCours(CoursSimple, 0, 0, 1, m1), PartieDivision, p);
    const uint32_t garde = LienClasseMatiere(k, m1, 2);
    const uint32_t l2 = LienClasseMatiere(k, m2, 1), l3 = LienClasseMatiere(k, m3, 1);
    EXPECT_TRUE(PurgerRelationsClasseMatiere(B));
    EXPECT_EQ(FService->Supprimees, (std::vector<uint32_t>{l2, l3}));
    EXPECT_EQ(FService->Option, OOT_ContinuerSiErreur);
    EXPECT_TRUE(B->XiRelationClasseMatiere()->Existe(garde));
    EXPECT_FALSE(B->XiRelationClasseMatiere()->Existe(l2));

    // Nothing left to delete: no call at all.
    FService->Appels.clear();
    EXPECT_TRUE(PurgerRelationsClasseMatiere(B));
    EXPECT_TRUE(FService->Appels.empty());
}

TEST_F(RelationClasseMatiere, ARefusedOrFailingCallAnswersFalse) {
    const uint32_t relations[] = {1, 2};
    struct TCas {
        TReponse Reponse;
        bool Attendu;
    } cas[] = {{TReponse::Succes, true}, {TReponse::Erreur, false}, {TReponse::Exception, false}};
    for (const TCas& t : cas) {
        FService->Reponse = t.Reponse;
        EXPECT_EQ(SupprimerRelationsClasseMatiere(B, relations), t.Attendu);
        EXPECT_EQ(CreerRelationsClasseMatiereParDefaut(B), t.Reponse != TReponse::Exception);
    }
    // Without the service in the base's list.
    B->SetListeServices(nullptr);
    EXPECT_FALSE(SupprimerRelationsClasseMatiere(B, relations));
    EXPECT_FALSE(CreerRelationsClasseMatiereParDefaut(B));
}

} // namespace
