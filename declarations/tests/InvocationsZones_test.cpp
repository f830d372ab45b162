// One call per declared area, byte for byte, each with another kind of parameter: the request
// carries the operation's index and the in values in order, the reply the out values in reverse
// order, a function's result last.

#include "declarations/calendar/ServiceChangementAnneeScolaire.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/tests/ZonesEssai.h"

#include <gtest/gtest.h>

// An open array (its high bound, then the elements), a string, an option (its one byte), and the
// result an interface (none here).
TEST(InvocationsZones, ClassesArrayFormTravelsWithItsOption) {
    TZoneEssai zone(IServiceClasse::Declaration());
    zone.Enregistreur.Reponse = [](int32_t, TCadreAppel ACadre) { *static_cast<ComPtr<IResultat>*>(ACadre[0]) = nullptr; };
    ComPtr<IServiceClasse> distant = zone.Distant<IServiceClasse>();
    ASSERT_TRUE(distant);
    const uint32_t classes[] = {5, 9};
    EXPECT_FALSE(distant->ModifierInfosTableau(classes, u"vu", OOT_ContinuerSiErreur));
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{7});
    EXPECT_EQ(EnHex(zone.Client.Requete), EnHex(TZoneEssai::Requete(Hex("F9 7D AB EC D8 CE 49 40 AB 50 A0 47 94 F1 D7 52"), 7,
                                  Hex("01 00 00 00 05 00 00 00 09 00 00 00") + Chaine("vu") + Hex("01"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(Chaine("NIL"))));
}

// A derived service: the parent's first operation at 3, the service's own first at 25.
TEST(InvocationsZones, LetterHeadersKeepTheirParentsIndices) {
    TZoneEssai zone(IServiceEntete::Declaration());
    zone.Enregistreur.Reponse = [](int32_t ANumero, TCadreAppel ACadre) {
        if (ANumero == 3) *static_cast<uint32_t*>(ACadre[2]) = 0x2A;
    };
    ComPtr<IServiceEntete> distant = zone.Distant<IServiceEntete>();
    ASSERT_TRUE(distant);
    const TBytes guid = Hex("27 94 74 D6 29 FB 4F 40 93 46 9D 4A 31 54 AC 87");
    uint32_t numero = 0;
    distant->Creer(u"En-tête", numero);
    EXPECT_EQ(numero, 0x2Au);
    EXPECT_EQ(EnHex(zone.Client.Requete), EnHex(TZoneEssai::Requete(guid, 3, Chaine("En-tête"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(Hex("2A 00 00 00"))));
    distant->Supprimer(7);
    EXPECT_EQ(EnHex(zone.Client.Requete), EnHex(TZoneEssai::Requete(guid, 25, Hex("07 00 00 00"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse({})));
    EXPECT_EQ(zone.Enregistreur.Numeros, (std::vector<int32_t>{3, 25}));
}

// A var record of a login: its fields one after the other at their own sizes (the enciphered
// login and password as a count and their bytes, then their comparison mode); it comes back in
// the reply after the created number.
TEST(InvocationsZones, ALoginRecordGoesAndComesBack) {
    TZoneEssai zone(IServiceAuthentifiant::Declaration());
    zone.Enregistreur.Reponse = [](int32_t, TCadreAppel ACadre) {
        static_cast<TypeAuthentifiant*>(ACadre[1])->Ident = 9;
        *static_cast<uint32_t*>(ACadre[2]) = 5;
    };
    ComPtr<IServiceAuthentifiant> distant = zone.Distant<IServiceAuthentifiant>();
    ASSERT_TRUE(distant);
    TypeAuthentifiant authentifiant{};
    authentifiant.GenreAuthentifiant = GAut_ENT;
    authentifiant.GenreConnexion = GConnex_Resp;
    authentifiant.Login.FValeurChiffree = {0xAA, 0xBB};
    authentifiant.Login.FModeComparaison = 1;
    authentifiant.MotDePasse.FValeurChiffree = {0xCC};
    for (uint8_t i = 0; i < 16; ++i) authentifiant.MD5MotDePasse.Valeur[i] = i;
    authentifiant.MasquerMDP = true;
    authentifiant.GenreModifMDP = TMMDP_Utilisateur;
    authentifiant.DateModifMDP = TDateTime(1.0);
    uint32_t numero = 0;
    distant->Creer(authentifiant, numero);
    EXPECT_EQ(numero, 5u);
    EXPECT_EQ(authentifiant.Ident, 9u);
    EXPECT_EQ(authentifiant.Login.FValeurChiffree, (TBytes{0xAA, 0xBB}));
    auto fiche = [](const char* AIdent) {
        return Hex(AIdent) + Hex("01 01") + Hex("02 00 00 00 AA BB") + Hex("01 00 00 00") + Hex("01 00 00 00 CC") +
               Hex("00 00 00 00") + Hex("00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F") + Hex("01 02") +
               Hex("00 00 00 00 00 00 F0 3F");
    };
    const TBytes guid = Hex("6D BB E5 55 33 C6 0B 47 88 A5 12 F5 41 1C 2D 1E");
    EXPECT_EQ(EnHex(zone.Client.Requete), EnHex(TZoneEssai::Requete(guid, 3, fiche("00 00 00 00"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(Hex("05 00 00 00") + fiche("09 00 00 00"))));
}

// An enumeration (one byte) and a week set (seven bytes, bit n for week n, then the domain's
// spare byte); a procedure without out values answers nothing.
TEST(InvocationsZones, ACancellationCarriesItsCauseAndItsWeeks) {
    TZoneEssai zone(IServiceAnnulationCours::Declaration());
    ComPtr<IServiceAnnulationCours> distant = zone.Distant<IServiceAnnulationCours>();
    ASSERT_TRUE(distant);
    TypeDomaine semaines;
    for (uint32_t s : {1u, 3u, 10u, 52u}) semaines.AjouterSemaine(s);
    distant->AjouterPourLeCours(0x11, cacManuelle, 0x22, semaines);
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{3});
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("6C 17 A0 3A 13 AF 17 4F B4 46 F5 B2 0F 1A 6D 2D"), 3,
                                        Hex("11 00 00 00") + Hex("01") + Hex("22 00 00 00") +
                                            Hex("0A 04 00 00 00 00 10") + Hex("00"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse({})));
}

// A const record travels in the request only, field by field (the resource's kind one byte,
// the memo a string); the created number comes back.
TEST(InvocationsZones, AnAbsenceRecordGoesOneWay) {
    TZoneEssai zone(IServiceAbsenceRessource::Declaration());
    TypeAbsenceRessource recue{};
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        recue = *static_cast<TypeAbsenceRessource*>(ACadre[1]);
        static_cast<TypeAbsenceRessource*>(ACadre[1])->Ident = 99; // not sent back
        *static_cast<uint32_t*>(ACadre[2]) = 0x0102;
    };
    ComPtr<IServiceAbsenceRessource> distant = zone.Distant<IServiceAbsenceRessource>();
    ASSERT_TRUE(distant);
    const TypeAbsenceRessource absence{0, 40, 47, 2, Salle, 6, u"Travaux"};
    uint32_t numero = 0;
    distant->Ajouter(absence, numero);
    EXPECT_EQ(numero, 0x0102u);
    EXPECT_EQ(recue.MemoAbsence, u"Travaux");
    EXPECT_EQ(recue.GenreRessource, Salle);
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("D0 75 7E 0D 72 0C EF 40 A4 FD DD F3 7B 3E 2F A2"), 3,
                                        Hex("00 00 00 00 28 00 00 00 2F 00 00 00 02 00 00 00") + Hex("04") +
                                            Hex("06 00 00 00") + Chaine("Travaux"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(Hex("02 01 00 00"))));
}

// A plain stream parameter goes with its class in the request and comes back in place: its
// size, its bytes and its position, into the caller's own stream.
TEST(InvocationsZones, APupilsPhotoStreamGoesAndComesBack) {
    TZoneEssai zone(IServiceEleve::Declaration());
    zone.Enregistreur.Reponse = [](int32_t, TCadreAppel ACadre) {
        TFluxSerialisable* flux = *static_cast<TFluxSerialisable**>(ACadre[2]);
        ASSERT_TRUE(flux);
        EXPECT_EQ(flux->Position(), 0);
        flux->Seek(0, soEnd);
        const uint8_t ajout = 0x0D;
        flux->Write(&ajout, 1);
        flux->Seek(2, soBeginning);
    };
    ComPtr<IServiceEleve> distant = zone.Distant<IServiceEleve>();
    ASSERT_TRUE(distant);
    TFluxSerialisable photo;
    const uint8_t octets[] = {0x0A, 0x0B, 0x0C};
    photo.Write(octets, 3);
    photo.Seek(0, soBeginning);
    distant->AffecterPhoto(7, &photo);
    EXPECT_EQ(photo.Size(), 4);
    EXPECT_EQ(photo.Position(), 2);
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("E7 1D 10 66 FE 68 DE 43 9B 9E 88 61 78 2E B3 07"), 3,
                                        Hex("07 00 00 00") + Chaine("TFLUXSERIALISABLE") +
                                            Hex("03 00 00 00 0A 0B 0C 00 00 00 00 00 00 00 00"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse),
              EnHex(TZoneEssai::Reponse(Hex("04 00 00 00 0A 0B 0C 0D 02 00 00 00 00 00 00 00"))));
}

// Two out values come back in reverse order: the entry's number, declared last, first.
TEST(InvocationsZones, ALessonBookEntryAnswersItsTwoNumbersLastFirst) {
    TZoneEssai zone(IServiceCahierDeTexte::Declaration());
    zone.Enregistreur.Reponse = [](int32_t, TCadreAppel ACadre) {
        *static_cast<uint32_t*>(ACadre[6]) = 0x0A; // the content's number
        *static_cast<uint32_t*>(ACadre[7]) = 0x0B; // the entry's number
    };
    ComPtr<IServiceCahierDeTexte> distant = zone.Distant<IServiceCahierDeTexte>();
    ASSERT_TRUE(distant);
    TypeDomaine semaines;
    semaines.AjouterSemaine(2);
    uint32_t contenu = 0, cahier = 0;
    distant->CreerAvecContenu(0x11, semaines, 0x33, u"T", u"L", contenu, cahier);
    EXPECT_EQ(contenu, 0x0Au);
    EXPECT_EQ(cahier, 0x0Bu);
    EXPECT_EQ(zone.Enregistreur.Numeros, std::vector<int32_t>{5});
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("15 1E E5 73 FC 20 D7 4F 89 D8 B3 2B 92 FE 00 63"), 5,
                                        Hex("11 00 00 00") + Hex("04 00 00 00 00 00 00 00") + Hex("33 00 00 00") +
                                            Chaine("T") + Chaine("L"))));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse(Hex("0B 00 00 00 0A 00 00 00"))));
}

// The options of a change of school year travel field after field: two dates, eighteen
// Booleans, the number of calendars, the two availability choices (a byte each), two week sets,
// two Booleans, a date and seven Booleans.
TEST(InvocationsZones, TheSchoolYearChangeOptionsTravelFieldByField) {
    TZoneEssai zone(IServiceGestionChangementAnneeScolaire::Declaration());
    TypeChangementAnneeScolaire recues;
    zone.Enregistreur.Reponse = [&](int32_t, TCadreAppel ACadre) {
        recues = *static_cast<TypeChangementAnneeScolaire*>(ACadre[1]);
    };
    ComPtr<IServiceGestionChangementAnneeScolaire> distant = zone.Distant<IServiceGestionChangementAnneeScolaire>();
    ASSERT_TRUE(distant);
    TypeChangementAnneeScolaire options;
    options.DateDebut = TDateTime(1.0);
    options.DateFin = TDateTime(2.0);
    options.ConserverLesCours = true;
    options.SupprimerResponsablesIsoles = true;
    options.NombreDeCalendriersActifs = 2;
    options.IndisponibilitesClasses = dis_Supprimer;
    options.DomaineReferenceCalendrier2.AjouterSemaine(9);
    options.ConserverSMSEnvoyes = true;
    options.SupprimerCoursDeDomaineVide = true;
    distant->MettreAJourLaBaseSurChangementAnneeScolaire(options);
    EXPECT_EQ(recues.IndisponibilitesClasses, dis_Supprimer);
    EXPECT_TRUE(recues.DomaineReferenceCalendrier2.Contient(9));
    EXPECT_TRUE(recues.SupprimerCoursDeDomaineVide);
    const TBytes attendus = Hex("00 00 00 00 00 00 F0 3F") + Hex("00 00 00 00 00 00 00 40") +
                            Hex("00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01") + Hex("02 00 00 00") +
                            Hex("00 02") + Hex("00 00 00 00 00 00 00 00") + Hex("00 02 00 00 00 00 00 00") +
                            Hex("00 01") + Hex("00 00 00 00 00 00 00 00") + Hex("00 00 00 00 00 00 01");
    EXPECT_EQ(EnHex(zone.Client.Requete),
              EnHex(TZoneEssai::Requete(Hex("CA 30 2C 4F 48 17 82 47 A8 CA EE D8 A6 FF 8B 2F"), 3, attendus)));
    EXPECT_EQ(EnHex(zone.Client.Reponse), EnHex(TZoneEssai::Reponse({})));
}
