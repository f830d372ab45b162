#include "data/valuetypes/AvisEtVoeux.h"
#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/EnumerationsMessages.h"
#include "data/valuetypes/FonctionsPersonnel.h"
#include "data/valuetypes/GenreEspace.h"
#include "data/valuetypes/LienExterne.h"
#include "data/valuetypes/PeriodesNotation.h"
#include "data/valuetypes/TableauDomaineJour.h"
#include "foundation/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(EnumerationsEcole, OrdinalsAreCheckedAgainstTheRange) {
    EXPECT_EQ(CategorieMessageEnEntier(CM_StageReferent), 23);
    EXPECT_EQ(GenreIndividuMessageEnEntier(GIM_RespEntreprise), 6);
    EXPECT_EQ(OrigineCreationLettreTypeEnEntier(OCLT_Pre_ModeVS), 36);
    try {
        CategorieMessageEnEntier(TypeCategorieMessage(24));
        FAIL();
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), u"Valeur hors limites");
    }
    EXPECT_THROW(OrdinalDEnumere(1, TypeInfo<int32_t>()), EConvertError);
    // Names of a scoped enumeration are the unqualified ones.
    EXPECT_EQ(GetEnumName(TypeModeRepartition::QuinzainesClasses), u"QuinzainesClasses");
    EXPECT_EQ(GetEnumName(TypeGenreNotation::Aucun), u"Aucun");
    EXPECT_EQ(GetEnumName(FPAvant21_Administratif), u"FPAvant21_Administratif");
}

TEST(EnumerationsEcole, CourseStateAndSpreading) {
    EXPECT_EQ(EtatCoursEnVerrou(Impose), VerrouilleMemePlace);
    EXPECT_EQ(EtatCoursEnVerrou(Pose), NonVerrouille);
    EXPECT_EQ(ModeRepartitionCoursEnModeRepartition(rModeRepartitionQuinzaines), TypeModeRepartition::SimpleQ);
    EXPECT_EQ(ModeRepartitionCoursEnModeRepartition(rModeRepartitionAlternance), TypeModeRepartition::Alterne);
    EXPECT_EQ(ModeRepartitionCoursEnModeRepartition(rModeRepartitionQuelconque), TypeModeRepartition::Personnalise);
    EXPECT_EQ(ModeRepartitionCoursEnModeRepartition(TypeModeRepartitionCours(9)), TypeModeRepartition::Aucun);
    EXPECT_EQ(OriginesPredefiniesEtiquetteCours().Count(), 17);
    EXPECT_FALSE(OriginesPredefiniesEtiquetteCours().Contains(OCEC_Utilisateur));
    EXPECT_TRUE(EstOriginePredefinieEtiquetteCours(OCEC_Pre_ChangementSalle));
    EXPECT_FALSE(EstOriginePredefinieEtiquetteCours(0));
    EXPECT_FALSE(EstOriginePredefinieEtiquetteCours(40));
}

TEST(EnumerationsEcole, MeetingPriorities) {
    EXPECT_EQ(PrioriteRencontre(Indispensable, Indispensable), 0);
    EXPECT_EQ(PrioriteRencontre(Indispensable, Souhaite), 1);
    EXPECT_EQ(PrioriteRencontre(Souhaite, Indispensable), 2);
    EXPECT_EQ(PrioriteRencontre(Souhaite, Facultatif), 6);
    EXPECT_EQ(PrioriteRencontre(Facultatif, Souhaite), 7);
    EXPECT_EQ(PrioriteRencontre(PasRencontre, Indispensable), 7);
}

TEST(EnumerationsEcole, WebSpaces) {
    EXPECT_EQ(TTypeGenreEspace::GetListeEspaces(false, false).Count(), 6);
    const TypeListeEspaces tous = TTypeGenreEspace::GetListeEspaces(true, true);
    EXPECT_EQ(tous.Count(), 10);
    EXPECT_FALSE(tous.Contains(Mobile_Commun));
    EXPECT_TRUE(tous.Contains(Espace_Commun));
    EXPECT_TRUE(TTypeGenreEspace::EstUnEspaceVS(Espace_Academie));
    EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(Espace_Entreprise), InternetPublic_MaitreDeStage);
    EXPECT_EQ(TTypeGenreEspace::GetPublicDEspace(Mobile_Eleve), InternetPublic_Parent);
    EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(Espace_Parent), Mobile_Parent);
    EXPECT_EQ(TTypeGenreEspace::EspaceToEspaceMobile(Espace_Academie), Espace_Academie);
    EXPECT_EQ(TTypeGenreEspace::EspaceMobileToEspace(Mobile_Eleve), Espace_Eleve);
    EXPECT_FALSE(TTypeGenreEspace::EstUnEspaceMobile(Mobile_Commun));
    EXPECT_EQ(TTypeGenreEspace::UtilisateurInternetToEspace(UtilisateurInternet_Aucun), Espace_Commun);
    EXPECT_EQ(TTypeGenreEspace::UtilisateurInternetToEspace(UtilisateurInternet_Personnel), Espace_Etablissement);
    EXPECT_EQ(TTypeGenreEspace::ToStr(Espace_Parent), u"Espace_Parent");
    EXPECT_EQ(TTypeGenreEspace::StrEspace(Espace_Parent, true), u"Espace Parents");
    EXPECT_EQ(TTypeGenreEspace::StrEspace(Espace_Parent, false), u" Parents");
    EXPECT_EQ(TTypeGenreEspace::StrEspace(Mobile_Eleve, true), u"");
}

TEST(EnumerationsEcole, DaysOfConnectionPerMonth) {
    TypeTableauFixeDeDomaineJour t;
    EXPECT_TRUE(t.GetValeur(12).Empty());
    t.SetValeur(12, TypeDomaineJours{1});
    t.SetValeur(-1, TypeDomaineJours{1});
    for (int32_t m = 0; m < 12; ++m) EXPECT_TRUE(t.GetValeur(m).Empty());
    t.AjouterJour(1, 31);
    t.AjouterJour(12, 1);
    t.AjouterJour(3, 32); // ignored
    EXPECT_TRUE(t.GetJourDuMois(1, 31));
    EXPECT_TRUE(t.GetJourDuMois(12, 1));
    EXPECT_FALSE(t.GetJourDuMois(3, 32));
    EXPECT_EQ(t.GetValeur(0).Data()[3], 0x80); // day d is bit d of the month's word
    t.EnleverJour(1, 31);
    EXPECT_FALSE(t.GetJourDuMois(1, 31));
    TypeTableauFixeDeDomaineJour copie;
    copie.Assign(t);
    EXPECT_EQ(copie, t);
    t.Vider();
    EXPECT_FALSE(t.GetJourDuMois(12, 1));
}

TEST(EnumerationsEcole, GradingPeriodsCompareByTheirBytes) {
    const TypePeriodeDeNotation a{TypeGenreNotation::Trimestrielle, Trimestre3, Semestre1};
    const TypePeriodeDeNotation b{TypeGenreNotation::Semestrielle, Trimestre1, Semestre1};
    EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(&a, &b), -1);
    EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(&b, &a), 1);
    EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(&a, &a), 0);
}

TEST(EnumerationsEcole, ExternalLink) {
    TypeLienExterne lien{DJ_URL, u"Site", u"https://exemple.fr", 4};
    EXPECT_TRUE(lien.EstUneURL());
    lien.Initialiser();
    EXPECT_TRUE(lien.EstUnFichier());
    EXPECT_EQ(lien, (TypeLienExterne{DJ_Fichier, u"", u"", 0}));
}

} // namespace
