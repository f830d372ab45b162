#pragma once
// Pupils and guardians with what they name: countries, an address, a situation, a profession,
// a kinship, logins, the lists of a pupil's file (status, origin, reason for leaving, insurer,
// health fund and reason for not paying it), the link of the pupil to his guardian, a past pupil
// and history rows, some rows deleted first so that numbers
// change on reading. Shared by the pupils' test and the whole base of the tests.

#include "storedtables/tables/NetTableBrv_Eleve.h"
#include "storedtables/tables/NetTableBrv_Historique.h"
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"

namespace eleves_essai {

struct TypeElevesEssai {
    uint32_t PaysBas = 0, Coordonnees = 0, Mariee = 0, Agricultrice = 0, Anna = 0, Pieter = 0, Lotte = 0;
    uint32_t Mere = 0, Statut = 0, Provenance = 0, Sortie = 0, Assureur = 0, Mutuelle = 0, Raison = 0, Lien = 0;
};

inline TypeElevesEssai RemplirElevesEssai(TBaseXiBrvEssai& B) {
    TypeElevesEssai e;
    TypePays pays{0, u"BE", u"Belgique", u"belge"};
    B.XiPays()->CreerArticle(pays);
    pays = {0, u"NL", u"Pays-Bas", u"néerlandaise"};
    e.PaysBas = B.XiPays()->CreerArticle(pays);
    B.XiPays()->Supprimer(B.XiPays()->NumeroDeIdent(B.XiPays()->IdentDeNumero(e.PaysBas) - 1));
    TypeCoordonnees adresse;
    B.XiCoordonnees()->RemplirArticleDefaut(adresse);
    adresse.Adresse1 = u"3 rue des Lilas";
    adresse.NumeroPays = e.PaysBas;
    adresse.TelephonePortable = {u"+31", u"612345678"};
    adresse.Email = u"famille@exemple.nl";
    adresse.EmailAutorise = true;
    e.Coordonnees = B.XiCoordonnees()->CreerArticle(adresse);
    const uint32_t civilite = B.XiCivilite()->ChercherParNom(u"Mme");
    TypeSituation situation{0, u"Mariée", u"MAR", u"1"};
    e.Mariee = B.XiSituation()->CreerArticle(situation);
    TypeProfession profession{0, u"Agricultrice", u"AGR", u"10"};
    e.Agricultrice = B.XiProfession()->CreerArticle(profession);
    TypeLienParente lien{0, u"Mère", u"MERE", u"2"};
    e.Mere = B.XiLienParente()->CreerArticle(lien);
    TypeStatutEleve statut{0, u"Scolaire", u"SCO", u"ST"};
    e.Statut = B.XiStatutEleve()->CreerArticle(statut);
    TypeProvenance provenance{0, u"Collège public", u"CLG", u"1"};
    e.Provenance = B.XiProvenance()->CreerArticle(provenance);
    TypeMotifDeSortie sortie{0, u"Déménagement", u"DEM", u"04"};
    e.Sortie = B.XiMotifDeSortie()->CreerArticle(sortie);
    TypeCompagnieAssurance assureur{0, u"Assurances du Nord"};
    e.Assureur = B.XiCompagnieAssurance()->CreerArticle(assureur);
    TypeMutuelle mutuelle{0, u"Mutuelle des lycéens"};
    e.Mutuelle = B.XiMutuelle()->CreerArticle(mutuelle);
    TypeRaisonNonCotisationMutuelle raison{0, u"Déjà couvert"};
    e.Raison = B.XiRaisonNonCotisationMutuelle()->CreerArticle(raison);

    TXiAuthentifiant& logins = *B.XiAuthentifiant();
    auto nouveauLogin = [&](TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion, const char16_t* ATexte) {
        TypeAuthentifiant l = logins.InitialiserAuthentifiant(AConnexion, AGenre);
        l.Login.DeChaine(ATexte);
        l.MotDePasse.DeChaine(u"secret");
        return logins.CreerArticle(l);
    };
    TypeResponsable responsable;
    B.XiResponsable()->RemplirArticleDefaut(responsable);
    responsable.Nom = u"Jansen";
    responsable.Prenoms = u"Anna";
    responsable.NumeroCivilite = civilite;
    responsable.NumeroSituation = e.Mariee;
    responsable.NumeroProfession = e.Agricultrice;
    responsable.NbEnfantsACharge = 3;
    responsable.NumeroCoordonnees = e.Coordonnees;
    responsable.NumeroAuthentifiant = nouveauLogin(GAut_Brivel, GConnex_Resp, u"JANSENA");
    responsable.NumeroAuthentifiantENT = nouveauLogin(GAut_ENT, GConnex_Resp, u"ENT1");
    responsable.IdentSconet = 4411;
    e.Anna = B.XiResponsable()->CreerArticle(responsable);

    TypeEleve eleve;
    B.XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = u"Jansen";
    eleve.Prenom = u"Pieter";
    eleve.NumeroNational = u"1234567890A";
    eleve.InfoNaissance.Date = TDateTime(40000);
    eleve.InfoNaissance.NumeroPaysNat = e.PaysBas;
    eleve.InfoNaissance.Sexe = true;
    eleve.NumeroCoordonnees = e.Coordonnees;
    eleve.ScolariteActive.NumeroRegimeEleve = B.XiRegimeEleve()->ChercherParLibelleLong(u"INTERNE");
    eleve.ScolariteActive.NumeroStatutEleve = e.Statut;
    eleve.NumeroProvenance = e.Provenance;
    eleve.NumeroMotifDeSortie = e.Sortie;
    eleve.NumeroCompagnieAssurance = e.Assureur;
    eleve.PoliceAssurance = u"PA-77";
    eleve.NumeroMutuelle = e.Mutuelle;
    eleve.NumeroRaisonNonCotisationMutuelle = e.Raison;
    eleve.ScolaritePrecedente.NomClasse = u"3e B";
    eleve.RegimeHebdomadaire[2] = TypeRepasEleve{RepasMidi};
    eleve.NumeroAuthentifiant = nouveauLogin(GAut_Brivel, GConnex_Eleves, u"JANSP");
    eleve.NumeroAuthentifiantENT = nouveauLogin(GAut_ENT, GConnex_Eleves, u"ENT2");
    eleve.ASSR2 = TE_Oui;
    eleve.DateASSR2 = TDateTime(43000);
    eleve.NumeroSecuriteSociale = {u"1 05 08", u"42"};
    eleve.CotisationMutuelle = TE_Non;
    eleve.Dortoir = u"Nord";
    eleve.EstExtrait = true; // not stored
    e.Pieter = B.XiEleve()->CreerArticle(eleve);
    TypeRelationEleveResponsable legal{0, e.Pieter, e.Anna, e.Mere, true, true, false, true, 1, true};
    e.Lien = B.XiRelationEleveResponsable()->CreerArticle(legal);
    TypeEleveHistorique ancien{0, u"Peeters", u"Lotte", TDateTime(38000), u"99"};
    e.Lotte = B.XiEleveHistorique()->CreerArticle(ancien);
    TypeHistorique h;
    B.XiHistorique()->RemplirArticleDefaut(h);
    h.Annee = 2019;
    h.GenreEleveHistorique = EH_EleveHistorique;
    h.NumeroEleve = e.Lotte;
    h.MoyenneEleve = 1450;
    B.XiHistorique()->CreerArticle(h);
    h.Annee = 2020;
    h.GenreEleveHistorique = EH_Eleve;
    h.NumeroEleve = e.Pieter;
    B.XiHistorique()->CreerArticle(h);
    return e;
}

} // namespace eleves_essai
