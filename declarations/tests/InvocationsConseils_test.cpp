// Calls of the services of councils, marking periods and the resources of courses, byte for byte,
// where their shape is unusual: an out array beside a function's result, a set of one byte and a
// set of two, a record array as a result, a var number beside a result, enumerations of marking
// periods.

#include "declarations/assessment/ServicesConseils.h"
#include "declarations/family/ServiceRessourceCoursDirect.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/tests/ZonesEssai.h"

#include <gtest/gtest.h>

// Two open arrays, a set of conflicts (one byte), and two values back: the out array of the
// councils moved, then the function's result.
TEST(InvocationsConseils, MandatoryTeachersAnswerTheCouncilsMovedBeforeTheResult) {
    TZoneEssai zone(IServiceConseilDeClasse::Declaration());
    TypeDiagnosticsConseil recues;
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        recues = *static_cast<TypeDiagnosticsConseil*>(ACadre[4]);
        *static_cast<TCardinalDynArray*>(ACadre[6]) = {8};
        *static_cast<ComPtr<IResultat>*>(ACadre[0]) = nullptr;
    };
    ComPtr<IServiceConseilDeClasse> distant = zone.Distant<IServiceConseilDeClasse>();
    ASSERT_TRUE(distant);
    const uint32_t profs[] = {4}, conseils[] = {7, 8};
    TypeDiagnosticsConseil contraintes;
    contraintes.Include(DConseilObligatoire);
    contraintes.Include(DCoursGenant);
    TCardinalDynArray deplaces;
    EXPECT_FALSE(distant->SetObligatoireTableauProfsDansTableau(profs, conseils, true, contraintes, false,
                                                                deplaces, OOT_ContinuerSiErreur));
    EXPECT_EQ(deplaces, TCardinalDynArray{8});
    EXPECT_EQ(recues, contraintes);
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{15});
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("6B 04 0E 45 D4 6A 70 4F B7 0A 7A 02 B9 5C AE F3"), 15,
                                        Hex("00 00 00 00 04 00 00 00") +
                                            Hex("01 00 00 00 07 00 00 00 08 00 00 00") + Hex("01") +
                                            Hex("24") + Hex("00") + Hex("01"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse),
              EnHex(TZoneEssai::Reponse(Hex("01 00 00 00 08 00 00 00") + Chaine("NIL"))));
}

// Dynamic arrays (their count, then the elements), a week set of seven bytes, options of two
// bytes; the refusals come back as a count of records, each a code and its number.
TEST(InvocationsConseils, AReplacementOfResourcesAnswersItsRefusals) {
    TZoneEssai zone(IServiceRessourceCoursDirect::Declaration());
    TypeOptionsModifRessource recues;
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        recues = *static_cast<TypeOptionsModifRessource*>(ACadre[6]);
        *static_cast<TypeRefusMultiple*>(ACadre[0]) = {{CODE_REFUS_COURS_VERROUILLE, 2}};
    };
    ComPtr<IServiceRessourceCoursDirect> distant = zone.Distant<IServiceRessourceCoursDirect>();
    ASSERT_TRUE(distant);
    const uint32_t cours[] = {0x10};
    TypeDomaineHebdomadaire semaines;
    semaines.Include(2);
    TypeOptionsModifRessource options;
    options.Include(cSansGererComposantes);
    options.Include(cAffecteCalendrierPreferentiel);
    const TypeRefusMultiple refus = distant->ModifierRessources(cours, Salle, {3}, {5}, semaines, options);
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_VERROUILLE);
    EXPECT_EQ(refus[0].NombreRefus, 2);
    EXPECT_EQ(recues, options);
    const TBytes guid = Hex("AE 59 F3 C8 D9 B6 17 4C 90 A2 D5 CD 00 97 8D 2F");
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(guid, 4,
                                        Hex("00 00 00 00 10 00 00 00") + Hex("04") +
                                            Hex("01 00 00 00 03 00 00 00") + Hex("01 00 00 00 05 00 00 00") +
                                            Hex("04 00 00 00 00 00 00") + Hex("08 20"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse),
              EnHex(TZoneEssai::Reponse(Hex("01 00 00 00") + Hex("03 02 00 00 00"))));
}

// A var number comes back before the result, a set of refusal codes of five bytes.
TEST(InvocationsConseils, ADifferentiatedGroupAnswersItsNumberThenItsRefusal) {
    TZoneEssai zone(IServiceRessourceCoursDirect::Declaration());
    zone.Enregistreur.Reponse = [](int32_t, TCadreAppel ACadre) {
        *static_cast<uint32_t*>(ACadre[3]) = 0x44;
        static_cast<TypeRefus*>(ACadre[0])->Include(CODE_REFUS_GROUPE_INVALIDE);
    };
    ComPtr<IServiceRessourceCoursDirect> distant = zone.Distant<IServiceRessourceCoursDirect>();
    ASSERT_TRUE(distant);
    TypeDomaine semaines;
    semaines.AjouterSemaine(1);
    uint32_t remplacant = 0x33;
    const TypeRefus refus = distant->DifferencierGaev(0x11, 0x22, remplacant, u"G", semaines, true);
    EXPECT_EQ(remplacant, 0x44u);
    EXPECT_TRUE(refus.Contains(CODE_REFUS_GROUPE_INVALIDE));
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("AE 59 F3 C8 D9 B6 17 4C 90 A2 D5 CD 00 97 8D 2F"), 6,
                                        Hex("11 00 00 00 22 00 00 00 33 00 00 00") + Chaine("G") +
                                            Hex("02 00 00 00 00 00 00 00") + Hex("01"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse),
              EnHex(TZoneEssai::Reponse(Hex("44 00 00 00") + Hex("00 00 10 00 00"))));
}

// The kind of marking and the term and semester of a period, one byte each.
TEST(InvocationsConseils, AMarkingPeriodCarriesItsKinds) {
    TZoneEssai zone(IServicePeriodeNotation::Declaration());
    zone.Enregistreur.Reponse = [](int32_t, TCadreAppel ACadre) { *static_cast<uint32_t*>(ACadre[7]) = 6; };
    ComPtr<IServicePeriodeNotation> distant = zone.Distant<IServicePeriodeNotation>();
    ASSERT_TRUE(distant);
    uint32_t numero = 0;
    distant->Creer(u"T2", u"2", TypeGenreNotation::Trimestrielle, Trimestre2, Semestre2, true, numero);
    EXPECT_EQ(numero, 6u);
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("D4 5E A5 EC EF 9E 5C 43 83 8D A0 9E 88 E6 F3 28"), 3,
                                        Chaine("T2") + Chaine("2") + Hex("01 01 01 01"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(Hex("06 00 00 00"))));
}

// The map of replacements is an object parameter: none travels as its class identity "NIL" and
// nothing comes back in its place.
TEST(InvocationsConseils, NoMapOfReplacementsTravelsAsNil) {
    TZoneEssai zone(IServiceRessourceCoursDirect::Declaration());
    TSubstitutionRessources* recue = reinterpret_cast<TSubstitutionRessources*>(1);
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        recue = *static_cast<TSubstitutionRessources**>(ACadre[1]);
    };
    ComPtr<IServiceRessourceCoursDirect> distant = zone.Distant<IServiceRessourceCoursDirect>();
    ASSERT_TRUE(distant);
    distant->AppliquerSubstitutionRessources(nullptr);
    EXPECT_EQ(recue, nullptr);
    EXPECT_EQ(
        EnHex(zone.Client.Requete),
        EnHex(TZoneEssai::Requete(Hex("AE 59 F3 C8 D9 B6 17 4C 90 A2 D5 CD 00 97 8D 2F"), 5, Chaine("NIL"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse({})));
}
