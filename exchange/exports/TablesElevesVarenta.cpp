#include "exchange/exports/TablesElevesVarenta.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/valuetypes/ListeIntervalDateTime.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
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
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace TablesElevesVarentaImpl {

constexpr int32_t cMinimumChampsGroupe = 20;
constexpr int32_t cMaximumChampsGroupe = 99999999;

// Which pupils the tables keep: all of them, or those of the establishment at the export date.
class TFiltreElevesVarenta {
public:
    explicit TFiltreElevesVarenta(const TContexteTablesVarenta& AContexte) : FContexte(AContexte) {}
    bool Garde(uint32_t AEleve) const {
        return !FContexte.PlusieursEtablissements ||
               FContexte.Base->RequetesEleve()->EleveDeLEtablissementALaDate(
                   AEleve, FContexte.EtablissementATraiter, FContexte.DateExport, true);
    }

private:
    const TContexteTablesVarenta& FContexte;
};

// The export date brought into the school year.
TDateTime DateExportDansLAnnee(const TContexteTablesVarenta& AContexte) {
    const TParametresAnnee& annee = *AContexte.Base->ParametresAnnee();
    const double date = double(AContexte.DateExport);
    return TDateTime(std::clamp(date, double(annee.PremiereDate()), std::max(double(annee.PremiereDate()),
                                                                              double(annee.DerniereDate()))));
}

// One record per continuous stay of the pupil in each resource, as ARessources and APeriodes
// answer them.
template <class R, class P, class F>
void EcrireSejours(const TContexteTablesVarenta& AContexte, R&& ARessources, P&& APeriodes, F&& AEcrire) {
    TBaseXiBrv& b = *AContexte.Base;
    const TParametresAnnee& annee = *b.ParametresAnnee();
    const TFiltreElevesVarenta filtre(AContexte);
    PourChaqueArticleVarenta(*b.XiEleve(), [&](uint32_t n, const TypeEleve& e) {
        if (!filtre.Garde(n)) return;
        for (uint32_t ressource : ARessources(n)) {
            const TIntervalDatetimeDynArray sejours =
                FusionnerIntervalles(APeriodes(n, ressource, annee.PremiereDate(), annee.DerniereDate()));
            for (const TypeIntervalDateTime& sejour : sejours) AEcrire(e, ressource, sejour);
        }
    });
}

} // namespace TablesElevesVarentaImpl

using TablesElevesVarentaImpl::TFiltreElevesVarenta;

void ExporterTableEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    using namespace TablesElevesVarentaImpl;
    TBaseXiBrv& b = *AContexte.Base;
    TRequetesEleve& requetes = *b.RequetesEleve();
    const bool personnelles = AContexte.DonneesPersonnelles;
    int32_t nbGroupes = cMinimumChampsGroupe;
    PourChaqueArticleVarenta(*b.XiEleve(), [&](uint32_t n, const TypeEleve&) {
        nbGroupes = std::max(nbGroupes, requetes.GroupesDeLEleveSurLAnnee(n, 0).Count());
    });
    nbGroupes = std::min(nbGroupes, cMaximumChampsGroupe);

    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant de l'élève");
    IChampExportNum* civilite = personnelles ? t.Num(u"ICIVILITE", 10, u"Numéro de la civilité") : nullptr;
    auto* nom = t.Chaine(u"NOM", 25, u"Nom de l'élève");
    auto* prenom = t.Chaine(u"PRENOM", 25, u"Premier prénom de l'élève");
    auto* prenom2 = t.Chaine(u"PRENOM2", 25, u"Deuxième prénom de l'élève");
    auto* prenom3 = t.Chaine(u"PRENOM3", 25, u"Troisième prénom de l'élève");
    auto* nna = t.Chaine(u"NNA", 16, u"Numéro national de l'élève");
    auto* idPrv = t.Num(u"IDPRV", 10, u"Identifiant d'élève pour Sconet venant d'un logiciel privé");
    auto* dateModif = t.Date(u"DATEMSCO", 8, u"Date de modification Sconet");
    auto* dateNaissance = t.Date(u"DATEN", 8, u"Date de naissance de l'élève");
    auto* villeNaissance = t.Num(u"IVILLENAIS", 10, u"Ville de naissance de l'élève");
    auto* paysNationalite = t.Num(u"IPAYSNAT", 10, u"Pays de la nationalité de l'élève");
    auto* paysNaissance = t.Num(u"IPAYSNAIS", 10, u"Pays de naissance de l'élève");
    auto* sexe = t.Num(u"SEXE", 1, u"Sexe de l'élève");
    const std::array<IChampExportChaine*, 4> adresses = t.Adresses(u"de l'élève");
    auto* codePostal = t.Chaine(u"CODEPOST", 10, u"Code postal de l'élève");
    auto* ville = t.Num(u"IVILLE", 10, u"Ville de l'élève");
    auto* pays = t.Num(u"IPAYS", 10, u"Pays de l'élève");
    auto* division = t.Chaine(u"DIV", 16, u"Nom de la division Sconet");
    auto* ngep = t.Num(u"NGEP", 6, u"Inutilisé, laissé pour compatibilité avec anciens formats");
    auto* identSconet = t.Num(u"IDSCONET", 10, u"Identifiant Sconet de l'élève");
    auto* mail = t.Chaine(u"MAIL", 60, u"Adresse mail de l'élève");
    auto* classe = t.Num(u"ICLASSE", 10, u"Classe de l'élève à la date d'export spécifiée");
    std::vector<IChampExportNum*> groupes(static_cast<size_t>(nbGroupes));
    for (size_t i = 0; i < groupes.size(); ++i)
        groupes[i] = t.Num(u"IG" + FromUtf8(std::to_string(i + 1)), 10, u"Identifiant du groupe de l'élève");
    auto* telephone = t.Chaine(u"TELEPHON", 20, u"Téléphone de l'élève");
    auto* sms = t.Num(u"SMSEnvoye", 1, u"Acceptation des SMS par l'élève");
    auto* autEmail = t.Num(u"AUTEMAIL", 1, u"Acceptation des emails par l'élève");
    auto* autCourrier = t.Num(u"AUTCOURRIE", 1, u"Acceptation des courriers par l'élève");
    auto* dateEntree = t.Date(u"DATEENTREE", 8, u"Date d'entrée de l'élève");
    auto* dateSortie = t.Date(u"DATESORT", 8, u"Date de sortie de l'élève");
    auto* motifSortie = t.Num(u"MOTIFSORTI", 10, u"Motif de sortie de l'élève");
    auto* provenance = t.Num(u"PROVENANCE", 10, u"Provenance de l'élève");
    auto* transport = t.Num(u"ADHTRANS", 1, u"Adhésion au moyen de transport de l'élève");
    auto* delegue = t.Num(u"DELEGUE", 1, u"Elève délégué");
    auto* mef0 = t.Num(u"IMEF_0", 10, u"Année en cours : Identifaint du MEF");
    auto* redoublant0 = t.Num(u"RED_0", 1, u"Année en cours : Elève Redoublant");
    auto* regime0 = t.Num(u"REGIME_0", 10, u"Année en cours : Régime de l'élève");
    auto* regimeSortie0 = t.Num(u"REGSORT_0", 10, u"Année en cours : Régime de Sortie d'un élève");
    auto* statut0 = t.Num(u"STATUT_0", 10, u"Année en cours : Statut de l'élève");
    auto* debut0 = t.Date(u"DEBSCO_0", 8, u"Année en cours : Début scolarité de l'élève");
    auto* fin0 = t.Date(u"FINSCO_0", 8, u"Année en cours : Fin de scolarité de l'élève");
    auto* mef1 = t.Num(u"IMEF_1", 10, u"Année précédente : Identifiant du MEF");
    auto* statut1 = t.Num(u"STATUT_1", 10, u"Année précédente : Statut de l'élève");
    auto* debut1 = t.Date(u"DEBSCO_1", 8, u"Année précédente : Début scolarité de l'élève");
    auto* fin1 = t.Date(u"FINSCO_1", 8, u"Année précédente : Fin de scolarité de l'élève");
    auto* classe1 = t.Chaine(u"CLASSE_1", 30, u"Année précédente : Classe de l'élève");
    IChampExportNum* mutuelle = nullptr;
    IChampExportNum* cotisation = nullptr;
    IChampExportNum* raisonNonCotisation = nullptr;
    IChampExportChaine* numeroSecu = nullptr;
    IChampExportChaine* cleSecu = nullptr;
    IChampExportNum* assurance = nullptr;
    IChampExportChaine* contrat = nullptr;
    if (personnelles) {
        mutuelle = t.Num(u"IMUTUELLE", 10, u"Mutuelle de l'élève");
        cotisation = t.Num(u"ICOTISMUT", 1, u"Cotisation à la Mutuelle de l'élève");
        raisonNonCotisation = t.Num(u"IRAISONNCM", 10, u"Raison de non cotisation à la Mutuelle de l'élève");
        numeroSecu = t.Chaine(u"NUMEROSECU", 30, u"Numéro de sécurité sociale de l'élève");
        cleSecu = t.Chaine(u"CLESECU", 5, u"Clé sécurité sociale de l'élève");
        assurance = t.Num(u"IASSURANCE", 10, u"Compagnie d'assurance de l'élève");
        contrat = t.Chaine(u"NUMCONTRAT", 20, u"Numéro de contrat pour la police d'assurance");
    }
    ATable.DebuterEcriture();

    const TDateTime date = DateExportDansLAnnee(AContexte);
    const TFiltreElevesVarenta filtre(AContexte);
    PourChaqueArticleVarenta(*b.XiEleve(), [&](uint32_t n, const TypeEleve& e) {
        if (!filtre.Garde(n)) return;
        const TypeCoordonnees c = CoordonneesVarenta(b, e.NumeroCoordonnees);
        const uint32_t classeALaDate = requetes.ClasseDeLEleveALaDate(n, date);
        const std::vector<uint32_t> groupesALaDate = requetes.GroupesDeLEleveALaDate(n, 0, date).Items();
        const TypeScolariteActive& active = e.ScolariteActive;
        const TypeScolaritePrecedente& precedente = e.ScolaritePrecedente;
        t.Enregistrement([&] {
            ident->SetValeur(e.Ident);
            if (civilite) civilite->SetValeur(IdentVarenta(b.XiCivilite(), e.NumeroCivilite));
            SetTexteVarenta(nom, e.Nom);
            SetTexteVarenta(prenom, e.Prenom);
            SetTexteVarenta(prenom2, e.Prenom2);
            SetTexteVarenta(prenom3, e.Prenom3);
            SetTexteVarenta(nna, e.NumeroNational);
            idPrv->SetValeur(e.IdPrv);
            dateModif->SetDate(e.DateModifSconet);
            dateNaissance->SetDate(e.InfoNaissance.Date);
            villeNaissance->SetValeur(IdentVarenta(b.XiVille(), e.InfoNaissance.NumeroVilleNaissance));
            paysNationalite->SetValeur(IdentVarenta(b.XiPays(), e.InfoNaissance.NumeroPaysNat));
            paysNaissance->SetValeur(IdentVarenta(b.XiPays(), e.InfoNaissance.NumeroPaysNaissance));
            sexe->SetValeur(Bool01Varenta(e.InfoNaissance.Sexe));
            TEcritureTableVarenta::SetAdresses(adresses, c);
            SetTexteVarenta(codePostal, c.CodePostal);
            ville->SetValeur(IdentVarenta(b.XiVille(), c.NumeroVille));
            pays->SetValeur(IdentVarenta(b.XiPays(), c.NumeroPays));
            SetTexteVarenta(division, e.NomDivisionGEP);
            ngep->SetValeur(0);
            identSconet->SetValeur(e.IdentSconet);
            SetTexteVarenta(mail, c.Email);
            if (classeALaDate) classe->SetValeur(IdentVarenta(b.XiClasse(), classeALaDate));
            for (size_t i = 0; i < groupesALaDate.size() && i < groupes.size(); ++i)
                groupes[i]->SetValeur(IdentVarenta(b.XiGroupe(), groupesALaDate[i]));
            SetTexteVarenta(telephone, c.TelephonePortable.Numero);
            sms->SetValeur(Bool01Varenta(c.SMSAutorise));
            autEmail->SetValeur(Bool01Varenta(c.EmailAutorise));
            autCourrier->SetValeur(Bool01Varenta(c.CourrierPapierAutorise));
            dateEntree->SetDate(e.DateEntreeEtablissement);
            dateSortie->SetDate(e.DateSortieEtablissement);
            motifSortie->SetValeur(IdentVarenta(b.XiMotifDeSortie(), e.NumeroMotifDeSortie));
            provenance->SetValeur(IdentVarenta(b.XiProvenance(), e.NumeroProvenance));
            transport->SetValeur(Bool01Varenta(e.AdhesionTransport));
            delegue->SetValeur(Bool01Varenta(e.EstDelegue));
            mef0->SetValeur(IdentVarenta(b.XiMEF(), active.NumeroMEF));
            redoublant0->SetValeur(Bool01Varenta(active.Redoublant));
            regime0->SetValeur(IdentVarenta(b.XiRegimeEleve(), active.NumeroRegimeEleve));
            regimeSortie0->SetValeur(IdentVarenta(b.XiRegimeSortie(), active.NumeroRegimeSortie));
            statut0->SetValeur(IdentVarenta(b.XiStatutEleve(), active.NumeroStatutEleve));
            debut0->SetDate(active.DateDebutScolarite);
            fin0->SetDate(active.DateFinScolarite);
            mef1->SetValeur(IdentVarenta(b.XiMEF(), precedente.NumeroMEF));
            statut1->SetValeur(IdentVarenta(b.XiStatutEleve(), precedente.NumeroStatutEleve));
            debut1->SetDate(precedente.DateDebutScolarite);
            fin1->SetDate(precedente.DateFinScolarite);
            SetTexteVarenta(classe1, precedente.NomClasse);
            if (!personnelles) return;
            mutuelle->SetValeur(IdentVarenta(b.XiMutuelle(), e.NumeroMutuelle));
            cotisation->SetValeur(int32_t(e.CotisationMutuelle));
            raisonNonCotisation->SetValeur(
                IdentVarenta(b.XiRaisonNonCotisationMutuelle(), e.NumeroRaisonNonCotisationMutuelle));
            SetTexteVarenta(numeroSecu, e.NumeroSecuriteSociale.Numero);
            SetTexteVarenta(cleSecu, e.NumeroSecuriteSociale.Cle);
            assurance->SetValeur(IdentVarenta(b.XiCompagnieAssurance(), e.NumeroCompagnieAssurance));
            SetTexteVarenta(contrat, e.PoliceAssurance);
        });
    });
}

void ExporterTableResponsable(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du responsable");
    auto* civilite = t.Num(u"ICIVILIT", 10, u"Civilité du responsable");
    auto* nom = t.Chaine(u"NOM", 25, u"Nom du responsable");
    auto* prenoms = t.Chaine(u"PRENOMS", 25, u"Prénom du responsable");
    auto* idPrv = t.Num(u"IDPRV", 10, u"Identifiant  pour Sconet du responsable venant de logiciel privé");
    auto* identSconet = t.Num(u"IDSCONET", 10, u"Identifiant Sconet du responsable");
    const std::array<IChampExportChaine*, 4> adresses = t.Adresses(u"du responsable");
    auto* codePostal = t.Chaine(u"CODEPOST", 10, u"Code postal du responsable");
    auto* ville = t.Num(u"IVILLE", 10, u"Ville du responsable");
    auto* departement = t.Num(u"IDEPT", 10, u"Département du responsable");
    auto* pays = t.Num(u"IPAYS", 10, u"Pays du Responsable");
    auto* email = t.Chaine(u"EMAIL", 50, u"Adresse mail du responsable");
    auto* emailAutorise = t.Num(u"EMAILAUT", 1, u"Acceptation des emails par le responsable");
    auto* courrierAutorise = t.Num(u"COURRIEAUT", 1, u"Acceptation des courriers par le responsable");
    auto* site = t.Chaine(u"SITEINTER", 50, u"Site internet du responsable");
    auto* seul = t.Num(u"SEULRESP", 1, u"Inutilisé, laissé pour compatibilité avec anciens formats");
    auto* destinataire = t.Num(u"DESTBULL", 1, u"Inutilisé, laissé pour compatibilité avec anciens formats");
    auto* motDePasse = t.Chaine(u"MOTPASSE", 56, u"Inutilisé, laissé pour compatibilité avec anciens formats");
    auto* fixe = t.Chaine(u"TELEPHON", 20, u"Numéro de téléphone fixe du responsable");
    auto* indicatif = t.Chaine(u"INDPORT", 20, u"Indicatif portable du responsable");
    auto* portable = t.Chaine(u"PORTABLE", 20, u"Numéro de téléphone portable du responsable");
    auto* bureau = t.Chaine(u"TELBUR", 20, u"Numéro de téléphone de bureau du responsable");
    auto* sms = t.Num(u"SMSEnvoye", 1, u"Acceptation des SMS par le responsable");
    auto* situation = t.Num(u"SITUATION", 10, u"Situation du responsable");
    auto* profession = t.Num(u"PROFESSION", 10, u"Profession du responsable");
    auto* enfantsACharge = t.Num(u"NBENFCH", 10, u"Nombres d'enfants à charge du responsable");
    auto* enfantsSecondDegre =
        t.Num(u"NBENF2D", 10, u"Nombres d'enfants scolarisé dans le second degrée du responsable");
    auto* delegue = t.Num(u"DELEGUE", 1, u"Responsable délégué");
    auto* adressePrivee = t.Num(u"ADRPRIVEE", 1, u"Adresse privé du responsable");
    auto* authentifiant = t.Num(u"IAUTH", 10, u"Authentifiant du responsable");
    auto* authentifiantEnt = t.Num(u"IAUTHENT", 10, u"AuthentifiantENT du responsable");
    auto* authentifiantCas = t.Num(u"IAUTHCAS", 10, u"AuthentifiantCAS du responsable");
    auto* infosGenerales = t.Num(u"INFOGENE", 1, u"Destinataire des informations générales");
    ATable.DebuterEcriture();
    PourChaqueArticleVarenta(*b.XiResponsable(), [&](uint32_t, const TypeResponsable& r) {
        const TypeCoordonnees c = CoordonneesVarenta(b, r.NumeroCoordonnees);
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            civilite->SetValeur(IdentVarenta(b.XiCivilite(), r.NumeroCivilite));
            SetTexteVarenta(nom, r.Nom);
            SetTexteVarenta(prenoms, r.Prenoms);
            idPrv->SetValeur(r.IdPrv);
            identSconet->SetValeur(r.IdentSconet);
            TEcritureTableVarenta::SetAdresses(adresses, c);
            SetTexteVarenta(codePostal, c.CodePostal);
            ville->SetValeur(IdentVarenta(b.XiVille(), c.NumeroVille));
            departement->SetValeur(IdentVarenta(b.XiDepartement(), c.NumeroDepartement));
            pays->SetValeur(IdentVarenta(b.XiPays(), c.NumeroPays));
            SetTexteVarenta(email, c.Email);
            emailAutorise->SetValeur(Bool01Varenta(c.EmailAutorise));
            courrierAutorise->SetValeur(Bool01Varenta(c.CourrierPapierAutorise));
            SetTexteVarenta(site, c.SiteInternet);
            seul->SetValeur(0);
            destinataire->SetValeur(0);
            SetTexteVarenta(motDePasse, String());
            SetTexteVarenta(fixe, c.TelephoneFixe);
            SetTexteVarenta(indicatif, c.TelephonePortable.Indicatif);
            SetTexteVarenta(portable, c.TelephonePortable.Numero);
            SetTexteVarenta(bureau, c.AutreTelephone);
            sms->SetValeur(Bool01Varenta(c.SMSAutorise));
            situation->SetValeur(IdentVarenta(b.XiSituation(), r.NumeroSituation));
            profession->SetValeur(IdentVarenta(b.XiProfession(), r.NumeroProfession));
            enfantsACharge->SetValeur(r.NbEnfantsACharge);
            enfantsSecondDegre->SetValeur(r.NbEnfantsSecondDegre);
            delegue->SetValeur(Bool01Varenta(r.EstDelegue));
            adressePrivee->SetValeur(Bool01Varenta(c.AdressePrivee));
            authentifiant->SetValeur(IdentVarenta(b.XiAuthentifiant(), r.NumeroAuthentifiant));
            authentifiantEnt->SetValeur(IdentVarenta(b.XiAuthentifiant(), r.NumeroAuthentifiantENT));
            authentifiantCas->SetValeur(IdentVarenta(b.XiAuthentifiant(), r.NumeroAuthentifiantCAS));
            infosGenerales->SetValeur(Bool01Varenta(r.DestinataireInfosGenerales));
        });
    });
}

void ExporterTableRelationEleveResponsable(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* ident = t.Num(u"IDENT", 10, u"Identifiant du responsable de l'élève");
    auto* rencontres = t.Num(u"RCONVOC", 1, u"Destinataire des informations relatives aux rencontres");
    auto* infosEleve = t.Num(u"INFOELE", 1, u"Destinataire des informations relatives à l'élève");
    auto* responsable = t.Num(u"IRESP", 10, u"Identifiant du responsable de l'élève");
    auto* lien = t.Num(u"ILIEN", 10, u"Lien de parenté du responsable de l'élève");
    auto* eleve = t.Num(u"IELEVE", 10, u"Identifiant de l'élève");
    auto* separees = t.Num(u"RENCSEP", 1, u"Rencontres séparées du responsable de l'élève");
    auto* legal = t.Num(u"LEGAL", 10, u"Indice Responsable legal");
    ATable.DebuterEcriture();
    const TFiltreElevesVarenta filtre(AContexte);
    TXiEleve& eleves = *b.XiEleve();
    PourChaqueArticleVarenta(*b.XiRelationEleveResponsable(), [&](uint32_t, const TypeRelationEleveResponsable& r) {
        if (!filtre.Garde(r.NumeroEleve)) return;
        TypeEleve e{};
        const bool separe = eleves.TryLireArticle(r.NumeroEleve, e) && e.RencontresSepareesDesResponsables;
        t.Enregistrement([&] {
            ident->SetValeur(r.Ident);
            rencontres->SetValeur(Bool01Varenta(r.DestinataireInfosRencontre));
            infosEleve->SetValeur(Bool01Varenta(r.DestinataireInfosEleve));
            responsable->SetValeur(IdentVarenta(b.XiResponsable(), r.NumeroResponsable));
            lien->SetValeur(IdentVarenta(b.XiLienParente(), r.NumeroLienParente));
            eleve->SetValeur(IdentVarenta(&eleves, r.NumeroEleve));
            separees->SetValeur(Bool01Varenta(separe));
            legal->SetValeur(r.ResponsableLegal);
        });
    });
}

void ExporterTableMatiereEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    const TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* annee = t.Num(u"ANNEE", 3,
                        u"Année de la relation matière et élève : En cours = 0, Année précédente = 1");
    auto* matiere = t.Num(u"IMAT", 10, u"Identifiant de la matière");
    auto* eleve = t.Num(u"IELE", 10, u"Identifiant de l'élève");
    auto* ordre = t.Num(u"ORDRE", 6, u"Ordre");
    auto* modalite = t.Num(u"ME", 3, u"Modalité d'Election de la relation matière et élève");
    ATable.DebuterEcriture();
    const TFiltreElevesVarenta filtre(AContexte);
    PourChaqueArticleVarenta(*b.XiRelationMatiereEleve(), [&](uint32_t, const TypeRelationMatiereEleve& r) {
        if (!filtre.Garde(r.NumeroEleve)) return;
        t.Enregistrement([&] {
            annee->SetValeur(r.GenreAnnee != IA_EnCours ? 1 : 0);
            matiere->SetValeur(IdentVarenta(b.XiMatiere(), r.NumeroMatiere));
            eleve->SetValeur(IdentVarenta(b.XiEleve(), r.NumeroEleve));
            ordre->SetValeur(r.Ordre);
            modalite->SetValeur(int32_t(r.ModaliteDElection));
        });
    });
}

void ExporterTableRelationGroupeEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* eleve = t.Num(u"IELEVE", 10, u"Identifiant d'élève");
    auto* groupe = t.Num(u"IGROUPE", 10, u"Identifiant du groupe");
    auto* debut = t.Date(u"DATEDEB", 8, u"Date d'entrée de l'élève dans le groupe");
    auto* fin = t.Date(u"DATEFIN", 8, u"Date de sortie de l'élève dans le groupe");
    ATable.DebuterEcriture();
    TRequetesEleve& requetes = *b.RequetesEleve();
    TablesElevesVarentaImpl::EcrireSejours(
        AContexte,
        [&](uint32_t AEleve) {
            std::vector<uint32_t> groupes = requetes.GroupesDeLEleveSurLAnnee(AEleve, 0).Items();
            if (AContexte.PlusieursEtablissements)
                std::erase_if(groupes, [&](uint32_t g) {
                    return !b.RequetesGroupe()->GroupeAvecClasseDeLEtablissement(g, AContexte.EtablissementATraiter);
                });
            return groupes;
        },
        [&](uint32_t AEleve, uint32_t AGroupe, TDateTime AD1, TDateTime AD2) {
            return requetes.PeriodesDeLEleveDansLeGroupe(AEleve, AGroupe, AD1, AD2, true);
        },
        [&](const TypeEleve& e, uint32_t AGroupe, const TypeIntervalDateTime& ASejour) {
            t.Enregistrement([&] {
                eleve->SetValeur(e.Ident);
                groupe->SetValeur(IdentVarenta(b.XiGroupe(), AGroupe));
                debut->SetDate(ASejour.DateDebut);
                fin->SetDate(ASejour.DateFin);
            });
        });
}

void ExporterTableRelationClasseEleve(const TContexteTablesVarenta& AContexte, IExportTable& ATable) {
    TBaseXiBrv& b = *AContexte.Base;
    TEcritureTableVarenta t(ATable);
    auto* eleve = t.Num(u"IELEVE", 10, u"Identifiant d'élève");
    auto* classe = t.Num(u"ICLASSE", 10, u"Identifiant de la classe");
    auto* debut = t.Date(u"DATEDEB", 8, u"Date d'entrée de l'élève dans la classe");
    auto* fin = t.Date(u"DATEFIN", 8, u"Date de sortie de l'élève dans la classe");
    ATable.DebuterEcriture();
    TRequetesEleve& requetes = *b.RequetesEleve();
    TablesElevesVarentaImpl::EcrireSejours(
        AContexte,
        [&](uint32_t AEleve) {
            std::vector<uint32_t> classes = requetes.ClassesDeLEleveSurLAnnee(AEleve).Items();
            if (AContexte.PlusieursEtablissements)
                std::erase_if(classes, [&](uint32_t c) {
                    TypeClasse k{};
                    return !b.XiClasse()->TryLireArticle(c, k) || !AContexte.GardeEtablissement(k.NumeroEtablissementBase);
                });
            return classes;
        },
        [&](uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2) {
            return requetes.PeriodesDeLEleveDansLaClasse(AEleve, AClasse, AD1, AD2, true);
        },
        [&](const TypeEleve& e, uint32_t AClasse, const TypeIntervalDateTime& ASejour) {
            t.Enregistrement([&] {
                eleve->SetValeur(e.Ident);
                classe->SetValeur(IdentVarenta(b.XiClasse(), AClasse));
                debut->SetDate(ASejour.DateDebut);
                fin->SetDate(ASejour.DateFin);
            });
        });
}
