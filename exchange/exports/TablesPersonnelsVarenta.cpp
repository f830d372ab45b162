#include "exchange/exports/TablesPersonnelsVarenta.h"

#include "queries/cours/RequetesCours.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_NatureSupport.h"

#include <array>
#include <cmath>

void ExporterTableProfesseur(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    const TXiProfesseur& professeurs = *b.XiProfesseur();
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du professeur");
    auto* civilite = t.Num(u"CIVILITE", 10, u"Civilité du professeur");
    auto* nom = t.Chaine(u"NOM", 30, u"Nom du professeur");
    auto* prenom = t.Chaine(u"PRENOM", 16, u"Prénom du professeur");
    auto* abreviation = t.Chaine(u"ABREVIAT", 5, u"Abrévation du nom du professeur");
    auto* quotite = t.Num(u"QUOTITE", 6, u"Quotite du professeur");
    auto* quotiteAn = t.Num(u"QUOTITEAN", 6, u"Quotite Annuelle en Minute du professeur");
    auto* ahe = t.Num(u"AHE", 6, u"Activité Hors Enseignement du professeur");
    auto* numInd = t.Chaine(u"NUMIND", 10, u"Identifiant STS du profeseur");
    auto* discipline = t.Num(u"DISCIPLINE", 10, u"Discipline du professeur");
    auto* mh = t.Num(u"MH", 10, u"Nombres maximum d'heures par jours en minute d'un professeur");
    auto* mhm = t.Num(u"MHM", 10, u"Nombres maximum d'heures par matinée en minute d'un professeur");
    auto* mhs = t.Num(u"MHS", 10, u"Nombres Maximum d'heures par après-midi en minute d'un professeur");
    auto* jlg = t.Num(u"JLG", 2, u"Jours libres garantis pour un professeur");
    auto* djlg = t.Num(u"DJLG", 2, u"demi-journées libres garanties pour un professeur");
    auto* statut = t.Chaine(u"STATUT", 12, u"Statut du professeur");
    auto* infos = t.Chaine(u"INFOSPROF", 40, u"Information professeur");
    auto* hsMax = t.Num(u"HSMAX", 10, u"Maximum d'heures du service en minute");
    auto* nbOccur = t.Num(u"NBOCCUR", 5, u"Nombre d'occurence maximum du professeur");
    auto* djAbs = t.Num(u"DJABS", 2, u"Demi-Journée d'absence du professeur");
    auto* remplacant = t.Num(u"REMPLACANT", 1, u"Statut de remplaçant potentiel");
    auto* decharge = t.Num(u"DECHARGE", 6, u"Décharge du professeur");
    auto* email = t.Chaine(u"EMAIL", 60, u"Email du professeur");
    auto* dateNais = t.Date(u"DATENAIS", 8, u"Date de naissance du professeur");
    auto* villeNais = t.Num(u"IVILLENAIS", 10, u"Ville de naissance du professeur");
    auto* accSms = t.Num(u"ACCEPTESMS", 1, u"Acceptation des SMS par le professeur");
    auto* accEmail = t.Num(u"ACCEMAIL", 1, u"Acceptation des emails par le professeur");
    auto* accCourrier = t.Num(u"ACCOURRIER", 1, u"Acceptation des courriers du professeur");
    auto* infoGene = t.Num(u"INFOGENE", 1, u"Acceptation des informations de l'établissement");
    auto* infoParent = t.Num(u"INFOPARENT", 1, u"Acceptation des information des parents");
    auto* jeuneFille = t.Chaine(u"JEUNEFILLE", 30, u"Nom de Jeune Fille du professeur");
    const std::array<IChampExportChaine*, 4> adresses = t.Adresses(u"du professeur");
    auto* codePostal = t.Chaine(u"CODEPOSTAL", 10, u"Code postal du professeur");
    auto* ville = t.Num(u"IVILLE", 10, u"Ville du professeur");
    auto* pays = t.Num(u"IPAYS", 10, u"Pays du professeur");
    auto* tel1 = t.Chaine(u"NUMEROTEL1", 20, u"Téléphone fixe du professeur");
    auto* tel2 = t.Chaine(u"NUMEROTEL2", 20, u"Téléphone portable du professeur");
    auto* indicatif = t.Chaine(u"INDICATIF", 20, u"Indicatif portable du professeur");
    auto* numInsee = t.Chaine(u"NUMINSEE", LargeurNumeroInseeVarenta, u"Numéro de sécurité social du professeur");
    auto* iAuth = t.Num(u"IAUTH", 10, u"Identifiant d'authentification du professeur");
    auto* iAuthEnt = t.Num(u"IAUTHENT", 10, u"Identifiant d'authentification ENT du professeur");
    auto* iAuthCas = t.Num(u"IAUTHCAS", 10, u"Identifiant d'authentification CAS du professeur");
    auto* iAuthVa = t.Num(u"IAUTHVA", 10, u"Identifiant d'authentification Kelvora");
    auto* travDemiJ = t.Num(u"TRAVDEMIJ", 1, u"Travail en demi-journée du professeur");
    auto* maxMat = t.Num(u"MAXMATTRAV", 4, u"Maximum de travail pour la matinée du professeur");
    auto* maxAm = t.Num(u"MAXAMTRAV", 4, u"Maximum de travail pour l'après-Midi du professeur");
    auto* heuresP1 = t.Num(u"NBHEURESP1", 6, u"Nombres d'heures (P1) du professeur");
    auto* diplome = t.Chaine(u"DIPLOME", 60, u"Diplôme du professeur");
    t.Num(u"DURCOMPSER", 8, u"Inutilisé, laissé pour compatibilité avec anciens formats");
    auto* commentaire = t.Chaine(u"COMMENT", 255, u"Commentaire VS du professeur");
    auto* dateEchelon = t.Date(u"DATEECHELO", 8, u"Date d'entrée de l'echelon du professeur ");
    auto* noteInspe = t.Num(u"NOTEINSPE", 6, u"Note de l'inspection du professeur");
    auto* inspecteur = t.Num(u"IINSPEC", 10, u"Inspecteur du professeur");
    auto* matierePref = t.Num(u"IMATPREF", 10, u"Matière préférentielle du professeur ");
    auto* joursTot = t.Num(u"JECAUPLTOT", 6, u"Nombres de jours par semaine où le professeur commence le plus tôt");
    auto* heuresTot = t.Num(u"NHECPLTOT", 6, u"Heure à laquelle le professeur commence le plus tôt");
    auto* joursTard = t.Num(u"JECPLTARD", 6, u"Nombres de jours par semaine où le professeur fini le plus tard");
    auto* heuresTard = t.Num(u"NHECPLTARD", 6, u"Heure à  laquelle le professeur fini le plus tard");
    std::array<IChampExportNum*, 7> demiPension{};
    for (size_t i = 0; i < demiPension.size(); ++i)
        demiPension[i] = t.Num(u"DEMIP_" + String(1, char16_t(u'1' + i)), 1, u"Jours de Demi-Pension du professeur");
    auto* grade = t.Num(u"IGRADE", 10, u"Grade du professeur");
    auto* echelon = t.Num(u"ECHGRADE", 10, u"Echelon du professeur");
    auto* modAffect = t.Num(u"IMODAFFECT", 10, u"Modalité d'affectation du professeur");
    auto* modService = t.Num(u"IMODSERVIC", 10, u"Modalité de service du professeur");
    auto* fonction = t.Num(u"IFONCTPROF", 10, u"Fonction du professeur");
    auto* natSupport = t.Num(u"INATSUPPOR", 10, u"Nature du Support du professeur");
    auto* discRecru = t.Num(u"IDISCRECRU", 10, u"Discipline de recrutement du professeur");
    auto* support = t.Chaine(u"SUPPORT", 11, u"Support du professeur");
    auto* dateGrade = t.Date(u"DATEGRADE", 8, u"Date de grade du professeur");
    auto* dateAffect = t.Date(u"DATEAFFECT", 8, u"Date d'affectation du professeur");
    auto* dateInspec = t.Date(u"DATEINSPEC", 8, u"Date d'inspection du professeur");
    ATable.DebuterEcriture();

    const TypeMinutesGrilleVarenta& grille = AContexte.Grille;
    PourChaqueArticleVarenta(professeurs, [&](uint32_t n, const TypeProfesseur& p) {
        if (AContexte.PlusieursEtablissements &&
            (!professeurs.EstProfesseurNonReserve(n) ||
             !b.RequetesCours()->ProfesseurConcerneEtablissement(n, AContexte.EtablissementATraiter)))
            return;
        const TypeCoordonnees c = CoordonneesVarenta(b, p.NumeroCoordonnees);
        TypeContraintesRessource k{};
        b.RequetesContraintes()->ContraintesRessource(Professeur, n, k);
        TypeStatut s{};
        if (p.NumeroStatut == 0 || !b.XiStatut()->TryLireArticle(p.NumeroStatut, s)) s.Libelle.clear();
        t.Enregistrement([&] {
            ident->SetValeur(p.Ident);
            civilite->SetValeur(IdentVarenta(b.XiCivilite(), p.NumeroCivilite));
            SetTexteVarenta(nom, p.Nom);
            SetTexteVarenta(prenom, p.Prenom);
            SetTexteVarenta(abreviation, p.AbreviationNom);
            quotite->SetValeur(MinutesVarenta(p.QuotiteService));
            quotiteAn->SetValeur(MinutesVarenta(p.QuotiteAnnuelle));
            ahe->SetValeur(MinutesVarenta(p.AHE));
            SetTexteVarenta(numInd, p.NumeroIndividu);
            discipline->SetValeur(IdentVarenta(b.XiDiscipline(), p.NumeroDiscipline));
            mh->SetValeur(grille.MinutesDePlaces(int32_t(k.MaxHeuresParJour)));
            mhm->SetValeur(grille.MinutesDePlaces(int32_t(k.MaxHeuresMatin)));
            mhs->SetValeur(grille.MinutesDePlaces(int32_t(k.MaxHeuresApresMidi)));
            jlg->SetValeur(int32_t(k.JoursLibresGarantis));
            djlg->SetValeur(int32_t(k.DemiJoursLibresGarantis));
            SetTexteVarenta(statut, s.Libelle);
            SetTexteVarenta(infos, p.Infos);
            hsMax->SetValeur(MinutesVarenta(p.MaxHeuresServices));
            nbOccur->SetValeur(int32_t(k.NombreDOccurences));
            djAbs->SetValeur(p.DemiJourneesAbsence);
            remplacant->SetValeur(Bool01Varenta(p.RemplacantPotentiel));
            decharge->SetValeur(MinutesVarenta(p.Decharge));
            SetTexteVarenta(email, c.Email);
            dateNais->SetDate(p.DateNaissance);
            villeNais->SetValeur(IdentVarenta(b.XiVille(), p.NumeroVilleNaissance));
            accSms->SetValeur(Bool01Varenta(c.SMSAutorise));
            accEmail->SetValeur(Bool01Varenta(c.EmailAutorise));
            accCourrier->SetValeur(Bool01Varenta(c.CourrierPapierAutorise));
            infoGene->SetValeur(Bool01Varenta(p.DestinataireInfosGenerales));
            infoParent->SetValeur(Bool01Varenta(p.DestinataireInfosParent));
            SetTexteVarenta(jeuneFille, p.NomJeuneFille);
            TEcritureTableVarenta::SetAdresses(adresses, c);
            SetTexteVarenta(codePostal, c.CodePostal);
            ville->SetValeur(IdentVarenta(b.XiVille(), c.NumeroVille));
            pays->SetValeur(IdentVarenta(b.XiPays(), c.NumeroPays));
            SetTexteVarenta(tel1, c.TelephoneFixe);
            SetTexteVarenta(tel2, c.TelephonePortable.Numero);
            SetTexteVarenta(indicatif, c.TelephonePortable.Indicatif);
            SetTexteVarenta(numInsee, p.NumeroInsee);
            iAuth->SetValeur(IdentVarenta(b.XiAuthentifiant(), p.NumeroAuthentifiant));
            iAuthEnt->SetValeur(IdentVarenta(b.XiAuthentifiant(), p.NumeroAuthentifiantENT));
            iAuthCas->SetValeur(IdentVarenta(b.XiAuthentifiant(), p.NumeroAuthentifiantCAS));
            iAuthVa->SetValeur(IdentVarenta(b.XiAuthentifiant(), p.NumeroAuthentifiantKelvora));
            travDemiJ->SetValeur(k.TravailEnDemiJournee ? 1 : 0);
            maxMat->SetValeur(int32_t(k.MaxMatinsTravailles));
            maxAm->SetValeur(int32_t(k.MaxApresMidisTravailles));
            heuresP1->SetValeur(p.NombreHeuresP1);
            SetTexteVarenta(diplome, p.Diplome);
            SetTexteVarenta(commentaire, p.Commentaire);
            dateEchelon->SetDate(p.DateEntreeEchelon);
            noteInspe->SetValeur(std::round(p.NoteInspection));
            inspecteur->SetValeur(IdentVarenta(b.XiInspecteurPedagogique(), p.NumeroInspecteur));
            matierePref->SetValeur(IdentVarenta(b.XiMatiere(), p.NumeroMatierePref));
            joursTot->SetValeur(int32_t(k.JoursEcourtesAuPlusTotGarantis));
            heuresTot->SetValeur(int32_t(k.NombreHeuresEcourteesAuPlusTot));
            joursTard->SetValeur(int32_t(k.JoursEcourtesAuPlusTardGarantis));
            heuresTard->SetValeur(int32_t(k.NombreHeuresEcourteesAuPlusTard));
            for (size_t jour = 0; jour < demiPension.size(); ++jour)
                demiPension[jour]->SetValeur((k.JoursConcernesDemiPension >> jour) & 1u);
            grade->SetValeur(IdentVarenta(b.XiGrade(), p.NumeroGrade));
            echelon->SetValeur(p.EchelonGrade);
            modAffect->SetValeur(IdentVarenta(b.XiModaliteAffectation(), p.NumeroModaliteAffectation));
            modService->SetValeur(IdentVarenta(b.XiModaliteService(), p.NumeroModaliteService));
            fonction->SetValeur(IdentVarenta(b.XiFonctionProf(), p.NumeroFonctionProf));
            natSupport->SetValeur(IdentVarenta(b.XiNatureSupport(), p.NumeroNatureSupport));
            discRecru->SetValeur(IdentVarenta(b.XiDiscipline(), p.NumeroDisciplineRecrut));
            SetTexteVarenta(support, TexteSupport(p.Support));
            dateGrade->SetDate(p.DateGrade);
            dateAffect->SetDate(p.DateAffectation);
            dateInspec->SetDate(p.DateInspection);
        });
    });
}

void ExporterTablePersonnel(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du personnel");
    auto* civilite = t.Num(u"CIVILITE", 10, u"Civilité du personnel");
    auto* nom = t.Chaine(u"NOM", 30, u"Nom du personnel");
    auto* prenom = t.Chaine(u"PRENOM", 16, u"Prénom du personnel");
    auto* fonction = t.Chaine(u"FONCTION", 50, u"Fonction du personnel");
    auto* president = t.Num(u"PRESIDENT", 1, u"Peut ou non présider un conseil");
    const std::array<IChampExportChaine*, 4> adresses = t.Adresses(u"du personnel");
    auto* codePostal = t.Chaine(u"CODEPOST", 10, u"Code postal du personnel");
    auto* ville = t.Num(u"IVILLE", 10, u"Ville du personnel");
    auto* departement = t.Num(u"IDEPT", 10, u"Département du personnel");
    auto* pays = t.Num(u"IPAYS", 10, u"Pays du personnel");
    auto* email = t.Chaine(u"EMAIL", 50, u"Adresse mail du personnel");
    auto* telephone = t.Chaine(u"TELEPHON", 20, u"Numéro de téléphone fixe du personnel");
    auto* indicatif = t.Chaine(u"INDPORT", 20, u"Indicatif portable du personnel");
    auto* portable = t.Chaine(u"PORTABLE", 20, u"Numéro de téléphone portable du personnel");
    auto* accSms = t.Num(u"ACCEPTESMS", 1, u"Acceptation des SMS par le personnel");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiPersonnel(), [&](uint32_t, const TypePersonnel& p) {
        const TypeCoordonnees c = CoordonneesVarenta(b, p.NumeroCoordonnees);
        TypeFonctionPersonnel f{};
        if (p.NumeroFonction == 0 || !b.XiFonctionPersonnel()->TryLireArticle(p.NumeroFonction, f)) f.Nom.clear();
        t.Enregistrement([&] {
            ident->SetValeur(p.Ident);
            civilite->SetValeur(IdentVarenta(b.XiCivilite(), p.NumeroCivilite));
            SetTexteVarenta(nom, p.Nom);
            SetTexteVarenta(prenom, p.Prenom);
            SetTexteVarenta(fonction, f.Nom);
            president->SetValeur(Bool01Varenta(p.PresidentConseil));
            TEcritureTableVarenta::SetAdresses(adresses, c);
            SetTexteVarenta(codePostal, c.CodePostal);
            ville->SetValeur(IdentVarenta(b.XiVille(), c.NumeroVille));
            departement->SetValeur(IdentVarenta(b.XiDepartement(), c.NumeroDepartement));
            pays->SetValeur(IdentVarenta(b.XiPays(), c.NumeroPays));
            SetTexteVarenta(email, c.Email);
            SetTexteVarenta(telephone, c.TelephoneFixe);
            SetTexteVarenta(indicatif, c.TelephonePortable.Indicatif);
            SetTexteVarenta(portable, c.TelephonePortable.Numero);
            accSms->SetValeur(Bool01Varenta(c.SMSAutorise));
        });
    });
}

void ExporterTableInspecteur(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de l'inspecteur pédagogique");
    auto* civilite = t.Num(u"CIVILITE", 10, u"Civilité de l'inspecteur pédagogique");
    auto* nom = t.Chaine(u"NOM", 60, u"Nom de l'inspecteur pédagogique");
    auto* prenom = t.Chaine(u"PRENOM", 16, u"Prénom de l'inspecteur pédagogique");
    auto* iAuth = t.Num(u"IAUTH", 10, u"Identifiant d'authentifiant de l'inspecteur pédagogique");
    auto* iAuthCas = t.Num(u"IAUTHCAS", 10, u"Identifiant d'authentifiantCAS de l'inspecteur pédagogique");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiInspecteurPedagogique(), [&](uint32_t, const TypeInspecteurPedagogique& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            civilite->SetValeur(IdentVarenta(b.XiCivilite(), r.NumeroCivilite));
            SetTexteVarenta(nom, r.Nom);
            SetTexteVarenta(prenom, r.Prenom);
            iAuth->SetValeur(IdentVarenta(b.XiAuthentifiant(), r.NumeroAuthentifiant));
            iAuthCas->SetValeur(IdentVarenta(b.XiAuthentifiant(), r.NumeroAuthentifiantCAS));
        });
    });
}

void ExporterTableAuthentifiant(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de l'authentifiant");
    auto* genreAut = t.Num(u"GENREAUT", 1, u"Genre de l'authentifiant");
    auto* genreCon = t.Num(u"GENRECON", 1, u"Genre de connexion de l'authentifiant");
    auto* login = t.Chaine(u"LOGIN", 136, u"Login de l'authentifiant");
    auto* motPasse = t.Chaine(u"MOTPASSE", 56, u"Mot de passe de l'authentifiant");
    auto* masquer = t.Num(u"MASQUERPDP", 1, u"Masquer le Mot de passe de l'authentifiant");
    auto* genreMod = t.Num(u"GENREMOD", 1, u"Genre de modification du mot de passe de l'authentifiant");
    auto* dateMod = t.Date(u"DATEMOD", 8, u"Date de modification du mot de passe de l'authentifiant");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*AContexte.Base->XiAuthentifiant(), [&](uint32_t, const TypeAuthentifiant& r) {
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            genreAut->SetValeur(r.GenreAuthentifiant);
            genreCon->SetValeur(r.GenreConnexion);
            login->SetValeur(r.Login.EnChaineHexa(), false);
            motPasse->SetValeur(r.MotDePasse.EnChaineHexa(), false);
            masquer->SetValeur(Bool01Varenta(r.MasquerMDP));
            genreMod->SetValeur(r.GenreModifMDP);
            dateMod->SetDate(std::floor(r.DateModifMDP));
        });
    });
}
