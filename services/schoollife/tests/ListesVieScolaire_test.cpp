// The reference lists of school life in process: what each deletion detaches, the one entry a
// status setter changes, and the count of what names a town.

#include "services/schoollife/tests/ListesVieScolaireEssai.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"

#include <gtest/gtest.h>

namespace {

struct ListesVieScolaire : ::testing::Test {
    TBaseListesVieScolaireEssai B;
};

} // namespace

TEST_F(ListesVieScolaire, DeletionsDetachThePupilsAndAFailingArrayDeletesNone) {
    ComPtr<IServiceMutuelle> mutuelles = B.Service<IServiceMutuelle>();
    uint32_t a = 0, b = 0;
    mutuelles->Creer(u"Mutuelle des essais", a);
    mutuelles->Creer(u"Mutuelle seconde", b);
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    B.Service<IServiceEleve>()->ModifierMutuelle(eleve, a);
    const uint32_t lot[] = {b, 999999};
    EXPECT_ANY_THROW(mutuelles->SupprimerTableau(lot, OOT_AnnulerSiErreur));
    EXPECT_TRUE(B.Base()->XiMutuelle()->Existe(b)) << "one failure deletes none";
    mutuelles->Supprimer(a);
    EXPECT_EQ(B.Eleve(eleve).NumeroMutuelle, 0u);

    uint32_t provenance = 0, motif = 0, regime = 0;
    B.Service<IServiceProvenance>()->Creer(u"Collège (essai)", provenance);
    B.Service<IServiceMotifDeSortie>()->Creer(u"Départ (essai)", motif);
    B.Service<IServiceRegimeEleve>()->Creer(u"Demi-pension (essai)", TypeRepasEleve{}, false, regime);
    // Their setters take any existing row.
    B.Service<IServiceProvenance>()->ModifierCodeSconet(provenance, u"0190001A");
    B.Service<IServiceMotifDeSortie>()->ModifierLibelleCourt(motif, u"DEM");
    B.Service<IServiceRegimeEleve>()->ModifierInternat(regime, true);
    B.Service<IServiceEleve>()->ModifierProvenance(eleve, provenance);
    B.Service<IServiceProvenance>()->Supprimer(provenance);
    EXPECT_EQ(B.Eleve(eleve).NumeroProvenance, 0u);
    EXPECT_THROW(B.Service<IServiceMotifDeSortie>()->Supprimer(999999), EExceptionArticleInexistant);
}

TEST_F(ListesVieScolaire, AReasonStatusChangesTheOneKindOfResourceAndDefaultsRefuse) {
    ComPtr<IServiceMotifAbsenceRessource> motifs = B.Service<IServiceMotifAbsenceRessource>();
    uint32_t motif = 0;
    TypeTableauStatutsMotifs statuts{};
    for (TypeGenreRessource g : {Professeur, Groupe, Classe, PartieDivision, Salle}) statuts[g] = Personnel;
    motifs->Creer(0x00FF00, statuts, u"Formation (essai)", motif);
    motifs->ModifierStatutMotifDeGenre(motif, Salle, Accompagnateur);
    const TypeMotifAbsenceRessource m =
        B.Ligne<TypeMotifAbsenceRessource>(B.Base()->XiMotifAbsenceRessource(), motif);
    EXPECT_EQ(m.StatutMotif[Salle], Accompagnateur);
    for (TypeGenreRessource g : {Professeur, Groupe, Classe, PartieDivision})
        EXPECT_EQ(m.StatutMotif[g], Personnel);
    // A predefined reason may change, not go.
    const uint32_t predefini = B.MotifPredefini();
    motifs->ModifierLibelle(predefini, u"Maladie ordinaire (essai)");
    EXPECT_ANY_THROW(motifs->Supprimer(predefini));
    motifs->Supprimer(motif);
    EXPECT_FALSE(B.Base()->XiMotifAbsenceRessource()->Existe(motif));
    uint32_t regime = 0;
    B.Service<IServiceRegimeSortie>()->Creer(u"EXT9", u"Externe", regime);
    B.Service<IServiceRegimeSortie>()->ModifierDescription(regime, u"Externe libre");
    EXPECT_ANY_THROW(B.Service<IServiceRegimeSortie>()->ModifierDescription(B.RegimeParDefaut, u"x"));
}

TEST_F(ListesVieScolaire, ATownsReferencesAreCountedInProcess) {
    const uint32_t ville = B.NouvelleVille(u"Tulle");
    const uint32_t eleve = B.NouvelEleve(u"Durand");
    B.Service<IServiceEleve>()->ModifierVilleNaissance(eleve, ville);
    const uint32_t adresse = B.AdresseDansLaVille(ville);
    TypeEleve e = B.Eleve(eleve);
    e.NumeroCoordonnees = adresse;
    B.Eleves()->ModifierArticleSansControle(eleve, e);
    ComPtr<IServiceIntegriteVille> integrite = B.Service<IServiceIntegriteVille>();
    int32_t nes = -1, nesGEP = -1, memoire = -1, domicilies = -1, responsables = -1, profs = -1,
            personnels = -1, inspecteurs = -1, etablissements = -1;
    EXPECT_TRUE(integrite->CompterReferencesVille(ville, nes, nesGEP, memoire, domicilies, responsables,
                                                  profs, personnels, inspecteurs, etablissements));
    EXPECT_EQ(nes, 1);
    EXPECT_EQ(domicilies, 1);
    EXPECT_EQ(nesGEP + memoire + responsables + profs + personnels + inspecteurs + etablissements, 0);
}

TEST_F(ListesVieScolaire, ATownIsClearedFromImportedPupilsAndTeachersBornThere) {
    const uint32_t ville = B.NouvelleVille(u"Ussel");
    TypeEleveGEP importe{};
    B.Base()->XiEleveGEP()->RemplirArticleDefaut(importe);
    importe.Nom = u"Martin";
    importe.InfoNaissance.NumeroVilleNaissance = ville;
    const uint32_t gep = B.Base()->XiEleveGEP()->CreerArticleSansControle(importe);
    TypeProfesseur prof{};
    B.Base()->XiProfesseur()->RemplirArticleDefaut(prof);
    prof.Nom = u"Bernard";
    prof.NumeroVilleNaissance = ville;
    const uint32_t p = B.Base()->XiProfesseur()->CreerArticleSansControle(prof);
    B.Service<IServiceVille>()->Supprimer(ville);
    EXPECT_EQ((B.Ligne<TypeEleveGEP>(B.Base()->XiEleveGEP(), gep).InfoNaissance.NumeroVilleNaissance), 0u);
    EXPECT_EQ((B.Ligne<TypeProfesseur>(B.Base()->XiProfesseur(), p).NumeroVilleNaissance), 0u);
    EXPECT_FALSE(B.Base()->XiVille()->Existe(ville));
}

// The absences of a deleted reason go through their own service (a stand-in here), once, as one
// array whose failures are not reported.
TEST_F(ListesVieScolaire, AnAbsenceReasonsAbsencesAreDeletedThroughTheirService) {
    uint32_t motif = 0;
    B.Service<IServiceMotifAbsenceRessource>()->Creer(0, TypeTableauStatutsMotifs{}, u"Jury (essai)", motif);
    TypeAbsenceRessource absence{};
    B.Base()->XiAbsenceRessource()->RemplirArticleDefaut(absence);
    absence.NumeroMotif = motif;
    B.Base()->XiAbsenceRessource()->CreerArticleSansControle(absence);
    TRemplacantEssai& absences = B.Remplacer<IServiceAbsenceRessource>();
    EXPECT_ANY_THROW(B.Service<IServiceMotifAbsenceRessource>()->Supprimer(motif))
        << "the stand-in deleted nothing: the table refuses a reason still named";
    EXPECT_EQ(absences.Nombre(IServiceAbsenceRessource::kNumero_SupprimerTableau), 1u);
    EXPECT_TRUE(B.Base()->XiMotifAbsenceRessource()->Existe(motif));
}
