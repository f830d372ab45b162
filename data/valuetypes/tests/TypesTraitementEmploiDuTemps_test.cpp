// The refusal vocabulary of the timetable engine: the codes' ordinals and texts, the placement
// result's verdict and the counting of refusals.

#include "data/valuetypes/TypesTraitementEmploiDuTemps.h"

#include <gtest/gtest.h>

namespace {

TEST(TypesTraitementEmploiDuTemps, CodesEtMessages) {
    struct TCas {
        TypeCodeRefus Code;
        int Ordinal;
        const char16_t* Message;
    };
    const TCas cas[] = {
        {CODE_REFUS_OK, 0, u"OK"},
        {CODE_REFUS_COURS_INEXISTANT, 1, u"cours inexistant"},
        {CODE_REFUS_COURS_CLOTURE, 2, u"cours clotûré ou semaine complète fériée"},
        {CODE_REFUS_COURS_VERROUILLE, 3, u"cours vérouillé"},
        {CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, 4, u"cours fixe partiellement clotûré"},
        {CODE_REFUS_COURS_FILS, 5, u"opération non admise sur cours fils"},
        {CODE_REFUS_COURS_NON_PERE, 6, u"opération non admise sur cours non père"},
        {CODE_REFUS_COURS_NON_PLACE, 7, u"opération non admise sur cours non placé"},
        {CODE_REFUS_COURS_PLACE, 8, u"opération non admise sur cours placé"},
        {CODE_REFUS_REFERENCE_INVALIDE, 9, u"référence invalide"},
        {CODE_REFUS_COURS_NON_SIMPLE, 10, u"opération non admise sur cours complexe"},
        {CODE_REFUS_CORRECTION_REFERENCEMENT, 11, u"suppression refusée car suppression référent refusée"},
        {CODE_REFUS_SUPERPOSITION, 12, u"résulterait en une superposition"},
        {CODE_REFUS_CONDITIONS_SPECIFIQUES, 13, u"il y a des conditions spécifiques à cette opération"},
        {CODE_REFUS_PLACEMENT_INVALIDE, 14, u"le placement résultant serait impossible/interdit"},
        {CODE_REFUS_COENSEIGNEMENT, 15, u"opération impossible avec status coenseignement"},
        {CODE_REFUS_MULTIPLICITE, 16, u"résultat violerait une contrainte de multiplicité"},
        {CODE_REFUS_DOMAINE_INVALIDE, 17, u"domaine invalide"},
        {CODE_REFUS_CALENDRIER_INCOMPATIBLE, 18, u"incompatibilité de calendriers"},
        {CODE_REFUS_SUPERPOSITION_MEME_COURS, 19, u"élève deux fois dans le cours"},
        {CODE_REFUS_GROUPE_INVALIDE, 20, u"groupe sans composante"},
        {CODE_REFUS_TRANSACTION, 21, u"refus transaction"},
        {CODE_REFUS_CORRECTION_FILS, 22, u"répercussion opération père sur fils refusée"},
        {CODE_REFUS_GROUPE_INDIVISIBLE, 23, u"opération interdite sur composante, à faire via groupe entier"},
        {CODE_REFUS_PARTIEL, 24, u"opération incomplète due à pb sur une des sous-opérations"},
        {CODE_REFUS_OPERATION_COMPOSANTE, 25, u"opération sur groupe refusée car désynchronisation groupes/composantes"},
        {CODE_REFUS_STATUS_COURS, 26, u"status cours incompatible"},
        {CODE_REFUS_FRACTIONNEMENT, 27, u"fractionnement refusé"},
        {CODE_REFUS_TROP_AGENCEMENTS, 28, u"désancrage séances refusé"},
        {CODE_REFUS_FAIRE_PLACE_SUBSTITUT, 29, u"impossible de forcer la place pour le substitut"},
        {CODE_REFUS_GAEV_INCOMPATIBLE, 30, u"Incompatibilité avec l'accompagnement personnalisé"},
        {CODE_REFUS_DEJA_SALLE, 31, u"Le cours a déjà une salle"},
        {CODE_REFUS_PROF_SANS_SALLE_PREF, 32, u"Le professeur n'a pas de salle préférentielle"},
        {CODE_REFUS_COURS_SANS_PROF, 33, u"Le cours n'a pas de professeur"},
        {CODE_REFUS_SUPERPOSITION_SALLES_MEME_COURS, 34, u"Le cours n'a trop d'occurence de salle"},
        {CODE_REFUS_ANORMAL, 35, u"problème réseau"},
        {CODE_REFUS_EXCEPTION, 36, u"problème logiciel"},
        {CODE_REFUS_NON_IMPLEMENTE, 37, u"problème non précisé"},
    };
    static_assert(std::size(cas) == 38);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Ordinal);
        EXPECT_EQ(int(c.Code), c.Ordinal);
        EXPECT_EQ(MessageCodeRefus(c.Code), c.Message);
    }
    EXPECT_EQ(MessageCodeRefus(TypeCodeRefus(38)), u"");
}

TEST(TypesTraitementEmploiDuTemps, EnsemblesEnTexte) {
    struct TCas {
        TypeRefus Refus;
        const char16_t* Codes;
        const char16_t* Messages;
    };
    const TCas cas[] = {
        {{}, u"[ ]", u""},
        {{CODE_REFUS_SUPERPOSITION, CODE_REFUS_COURS_VERROUILLE}, u"[ 3, 12, ]",
         u"cours vérouillé / résulterait en une superposition"},
        {{CODE_REFUS_REFERENCE_INVALIDE, CODE_REFUS_COURS_INEXISTANT}, u"[ 1, 9, ]",
         u"cours inexistant / référence invalide"},
        {{CODE_REFUS_OK, CODE_REFUS_NON_IMPLEMENTE}, u"[ 0, 37, ]", u"OK / problème non précisé"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::string(c.Codes, c.Codes + std::char_traits<char16_t>::length(c.Codes)));
        EXPECT_EQ(CodesRefusEnChaine(c.Refus), c.Codes);
        EXPECT_EQ(MessagesRefus(c.Refus, u" / "), c.Messages);
    }
}

TEST(TypesTraitementEmploiDuTemps, ResultatPlacement) {
    TypeResultatPlacement r;
    r.CousinsGenants = {4};
    r.ConditionsBloquantes.Include(rasJourFerie);
    r.Refus.Include(CODE_REFUS_DEJA_SALLE);
    r.Clear();
    EXPECT_TRUE(r.CousinsGenants.empty());
    EXPECT_TRUE(r.ConditionsBloquantes.Empty());
    EXPECT_TRUE(r.Refus.Empty());
    EXPECT_FALSE(r.EstUnRefus());

    // Blocked with nothing to move out of the way: refused.
    r.ConditionsBloquantes.Include(rasHorsGrille);
    EXPECT_TRUE(r.EstUnRefus());
    r.CousinsGenants = {12};
    EXPECT_FALSE(r.EstUnRefus());
    r.Refus.Include(CODE_REFUS_OK);
    EXPECT_TRUE(r.EstUnRefus());
}

TEST(TypesTraitementEmploiDuTemps, ComptesDeRefus) {
    TypeRefusMultiple r;
    AjouterRefus(r, CODE_REFUS_SUPERPOSITION);
    AjouterRefus(r, CODE_REFUS_SUPERPOSITION);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].CodeRefus, CODE_REFUS_SUPERPOSITION);
    EXPECT_EQ(r[0].NombreRefus, 2);

    TypeRefusMultiple cible = {{CODE_REFUS_SUPERPOSITION, 1}, {CODE_REFUS_COURS_VERROUILLE, 1}};
    FusionnerRefusMultiples(cible, {{CODE_REFUS_SUPERPOSITION, 2}, {CODE_REFUS_DEJA_SALLE, 4}});
    ASSERT_EQ(cible.size(), 3u);
    EXPECT_EQ(cible[0].NombreRefus, 3);
    EXPECT_EQ(cible[1].NombreRefus, 1);
    EXPECT_EQ(cible[2].CodeRefus, CODE_REFUS_DEJA_SALLE);
    EXPECT_EQ(cible[2].NombreRefus, 4);
    FusionnerRefusMultiples(cible, cible); // with itself: each count doubles
    EXPECT_EQ(cible[0].NombreRefus, 6);
    EXPECT_EQ(cible.size(), 3u);
    EXPECT_EQ(EnsembleRefusDeRefusMultiple(cible),
              (TypeRefus{CODE_REFUS_COURS_VERROUILLE, CODE_REFUS_SUPERPOSITION, CODE_REFUS_DEJA_SALLE}));

    // Every code of a set in increasing order, or only the smallest.
    TypeRefusMultiple ensemble;
    EXPECT_FALSE(AjouterRefusEnsemble(ensemble, {}));
    EXPECT_TRUE(AjouterRefusEnsemble(ensemble, {CODE_REFUS_SUPERPOSITION, CODE_REFUS_COURS_INEXISTANT}));
    ASSERT_EQ(ensemble.size(), 2u);
    EXPECT_EQ(ensemble[0].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
    TypeRefusMultiple premier;
    EXPECT_FALSE(AjouterPremierRefus(premier, {}));
    EXPECT_TRUE(premier.empty());
    EXPECT_TRUE(AjouterPremierRefus(premier, {CODE_REFUS_SUPERPOSITION, CODE_REFUS_COURS_PLACE}));
    ASSERT_EQ(premier.size(), 1u);
    EXPECT_EQ(premier[0].CodeRefus, CODE_REFUS_COURS_PLACE);

    EXPECT_TRUE(RefusMultipleVide().empty());
    EXPECT_TRUE(EnsembleRefusDeRefusMultiple(RefusMultipleVide()).Empty());
}

} // namespace
