// Calls of the services of lesson contents and competences, byte for byte, where their shape is
// unusual: a record of two parallel dynamic arrays beside a title option of one byte, an array of
// records with dates.

#include "declarations/assessment/ServicesCompetences.h"
#include "declarations/lessonbook/ServicesContenusCahierDeTexte.h"
#include "declarations/tests/ZonesEssai.h"

#include <gtest/gtest.h>

// The option of one byte, then the record field by field: the count of courses and the courses,
// the count of domains and each domain's eight bytes. Nothing comes back.
TEST(InvocationsContenus, PlacingAContentCarriesTheCoursesAndTheirWeeks) {
    TZoneEssai zone(IServiceContenuDeCours::Declaration());
    TypeCoursDomaine recu;
    TypeOptionTitreContenu optionRecue = tOTC_Titre;
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        optionRecue = *static_cast<TypeOptionTitreContenu*>(ACadre[3]);
        recu = *static_cast<TypeCoursDomaine*>(ACadre[4]);
    };
    ComPtr<IServiceContenuDeCours> distant = zone.Distant<IServiceContenuDeCours>();
    ASSERT_TRUE(distant);
    TypeCoursDomaine cours;
    cours.Cours = {0x10, 0x11};
    cours.Domaines.resize(2);
    cours.Domaines[0].AjouterSemaine(1);
    cours.Domaines[1].AjouterSemaine(3);
    distant->AffecterAuCoursEtDomaine(5, 6, tOTC_SousDossierTitre, cours);
    EXPECT_EQ(optionRecue, tOTC_SousDossierTitre);
    EXPECT_EQ(recu.Cours, cours.Cours);
    ASSERT_EQ(recu.Domaines.size(), 2u);
    EXPECT_EQ(recu.Domaines[1], cours.Domaines[1]);
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{9});
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("2A 60 AB 28 0A 8A 86 44 86 49 8D B0 8F CD C2 E7"), 9,
                                        Hex("05 00 00 00 06 00 00 00") + Hex("01") +
                                            Hex("02 00 00 00 10 00 00 00 11 00 00 00") + Hex("02 00 00 00") +
                                            Hex("02 00 00 00 00 00 00 00") + Hex("08 00 00 00 00 00 00 00"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse({})));
}

// Pupils' results handed over at once: the count, then each record field by field, its two dates
// as eight-byte doubles, the flag and the person's kind one byte each.
TEST(InvocationsContenus, ResultsGoAsACountThenEachRecord) {
    TZoneEssai zone(IServiceRelationEleveCompetence::Declaration());
    TTypeRelationEleveCompetenceDynArray recus;
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        recus = *static_cast<TTypeRelationEleveCompetenceDynArray*>(ACadre[1]);
    };
    ComPtr<IServiceRelationEleveCompetence> distant = zone.Distant<IServiceRelationEleveCompetence>();
    ASSERT_TRUE(distant);
    const TTypeRelationEleveCompetenceDynArray resultats = {
        {1, 2, 3, 4, 5, TDateTime(2.0), TDateTime(), true, tGI_Professeur, 6}};
    distant->CreerListe(resultats);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].NumeroIndividu, 6u);
    EXPECT_EQ(recus[0].GenreIndividu, tGI_Professeur);
    EXPECT_EQ(double(recus[0].DateEvaluation), 2.0);
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{13});
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("04 07 49 F6 1A 91 59 47 87 85 02 A4 18 75 EB B1"), 13,
                                        Hex("01 00 00 00") + Hex("01 00 00 00 02 00 00 00 03 00 00 00") +
                                            Hex("04 00 00 00 05 00 00 00") + Hex("00 00 00 00 00 00 00 40") +
                                            Hex("00 00 00 00 00 00 00 00") + Hex("01 03") +
                                            Hex("06 00 00 00"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse({})));
}
