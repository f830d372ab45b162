#include "storedtables/tables/NetTableBrv_Eleve.h"

#include "data/persistence/NetBase.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/tables/NetTableBrv_LecturesVrtAnciennes.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "storage/NetParametresBase.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/timetable/TableBrv_Classe.h"

TLX_CLASS_IMPL(TNetEleve)
TLX_CLASS_IMPL(TNetEleveAvant22)
TLX_CLASS_IMPL(TNetEleveAvant21)
TLX_CLASS_IMPL(TNetEleveTlxAvantBrivel)
TLX_CLASS_IMPL(TNetEleveTlxAvant1600)
TLX_CLASS_IMPL(TNetEleveVRTAvantBrivel)
TLX_CLASS_IMPL(TNetEleveVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetEleveGEP)
TLX_CLASS_IMPL(TNetEleveGEPAvant22)
TLX_CLASS_IMPL(TNetEleveGEPTlxAvantBrivel)
TLX_CLASS_IMPL(TNetEleveGEPTlxAvant1600)

namespace {

// The references of a pupil's row, reading and writing, against the pupils' tables.
// The base's login queries of pupils; nil when none.
TRequetesAuthentifiant* RequetesAuthentifiantDesEleves(TNetXi* ANetTable) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base ? base->RequetesAuthentifiantEleve() : nullptr;
}

class TReferencesEleve {
public:
    TReferencesEleve(TNetXi* ANetTable, ComPtr<IResultat>& AErreur) : FNet(ANetTable), FErreur(AErreur) {
        if (auto* eleves = dynamic_cast<TXiEleve*>(ANetTable->Table())) FTables = eleves->Tables();
    }

    uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire = false) {
        return ArticleDepuisIdentStocke(ATable, AIdent, AObligatoire, FNet->Table(), FErreur);
    }
    uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire = false) {
        return IdentStockeDepuisArticle(ATable, ANumero, AObligatoire, FNet->Table(), FErreur);
    }

    void NaissanceVersArticle(const TypeNetInfoNaissance& S, TypeInfoNaissance& A) {
        A.Date = S.Date;
        A.Sexe = S.Sexe;
        A.NumeroVilleNaissance = Lire(FTables.Villes, S.IdentVilleNaissance);
        A.NumeroPaysNat = Lire(FTables.Pays, S.IdentPaysNat);
        A.NumeroPaysNaissance = Lire(FTables.Pays, S.IdentPaysNaissance);
    }
    TypeNetInfoNaissance NaissanceVersStocke(const TypeInfoNaissance& A) {
        return {A.Date, Ecrire(FTables.Villes, A.NumeroVilleNaissance), Ecrire(FTables.Pays, A.NumeroPaysNat),
                Ecrire(FTables.Pays, A.NumeroPaysNaissance), A.Sexe};
    }

    // The fields of every layout from 20, up to DateModifSconet.
    template <class S>
    void CommunsVersArticle(const S& AStocke, TypeEleve& AArticle) {
        const TypeTablesEleve& t = FTables;
        AArticle.Ident = AStocke.Ident;
        AArticle.NumeroCivilite = Lire(t.Civilites, AStocke.IdentCivilite);
        AArticle.Nom = AStocke.Nom;
        AArticle.Prenom = AStocke.Prenom;
        AArticle.Prenom2 = AStocke.Prenom2;
        AArticle.Prenom3 = AStocke.Prenom3;
        AArticle.NumeroNational = AStocke.NumeroNational;
        NaissanceVersArticle(AStocke.InfoNaissance, AArticle.InfoNaissance);
        AArticle.NumeroCoordonnees = Lire(t.Coordonnees, AStocke.IdentCoordonnees);
        const TypeNetScolariteActive& sa = AStocke.ScolariteActive;
        AArticle.ScolariteActive = {Lire(t.MEF, sa.IdentMEF),
                                    sa.Redoublant,
                                    Lire(t.RegimesEleve, sa.IdentRegimeEleve),
                                    Lire(t.RegimesSortie, sa.IdentRegimeSortie, true),
                                    Lire(t.StatutsEleve, sa.IdentStatutEleve),
                                    sa.DateDebutScolarite,
                                    sa.DateFinScolarite};
        const TypeNetScolaritePrecedente& sp = AStocke.ScolaritePrecedente;
        AArticle.ScolaritePrecedente = {Lire(t.MEF, sp.IdentMEF),         Lire(t.StatutsEleve, sp.IdentStatutEleve),
                                        sp.DateDebutScolarite,            sp.DateFinScolarite,
                                        Lire(t.Etablissements, sp.IdentEtablissement), sp.NomClasse};
        AArticle.NumeroDefautEtablissementBase = Lire(t.EtablissementsBase, AStocke.IdentDefautEtablissementBase);
        AArticle.DateEntreeEtablissement = AStocke.DateEntreeEtablissement;
        AArticle.DateSortieEtablissement = AStocke.DateSortieEtablissement;
        AArticle.NumeroDernierEtablissement = Lire(t.Etablissements, AStocke.IdentDernierEtablissement);
        AArticle.NumeroProvenance = Lire(t.Provenances, AStocke.IdentProvenance);
        AArticle.NumeroMotifDeSortie = Lire(t.MotifsDeSortie, AStocke.IdentMotifDeSortie);
        AArticle.InfoParents = AStocke.InfoParents;
        AArticle.EstDelegue = AStocke.EstDelegue;
        AArticle.AdhesionTransport = AStocke.AdhesionTransport;
        AArticle.NumeroExamenScolaire = Lire(t.Examens, AStocke.IdentExamenScolaire);
        AArticle.OptionHistoireDesArts = AStocke.OptionHistoireDesArts;
        AArticle.OptionLangueRegionaleA2 = AStocke.OptionLangueRegionaleA2;
        std::copy(std::begin(AStocke.RegimeHebdomadaire), std::end(AStocke.RegimeHebdomadaire),
                  std::begin(AArticle.RegimeHebdomadaire));
        AArticle.NumeroDossierMedical = Lire(t.DossiersMedicaux, AStocke.IdentDossierMedical);
        AArticle.Appel = AStocke.Appel;
        AArticle.NumeroAuthentifiant = Lire(t.Authentifiants, AStocke.IdentAuthentifiant, true);
        AArticle.NumeroAuthentifiantENT = Lire(t.Authentifiants, AStocke.IdentAuthentifiantENT, true);
        AArticle.NumeroAuthentifiantCAS = Lire(t.Authentifiants, AStocke.IdentAuthentifiantCAS);
        AArticle.RencontresSepareesDesResponsables = AStocke.RencontresSepareesDesResponsables;
        AArticle.APER = AStocke.APER;
        AArticle.DateAPER = AStocke.DateAPER;
        AArticle.ASSR1 = AStocke.ASSR1;
        AArticle.DateASSR1 = AStocke.DateASSR1;
        AArticle.ASSR2 = AStocke.ASSR2;
        AArticle.DateASSR2 = AStocke.DateASSR2;
        AArticle.APS = AStocke.APS;
        AArticle.DateAPS = AStocke.DateAPS;
        AArticle.PSC1 = AStocke.PSC1;
        AArticle.DatePSC1 = AStocke.DatePSC1;
        AArticle.NumeroSecuriteSociale = {AStocke.NumeroSecuriteSociale.Numero, AStocke.NumeroSecuriteSociale.Cle};
        AArticle.NumeroCompagnieAssurance = Lire(t.CompagniesAssurance, AStocke.IdentCompagnieAssurance);
        AArticle.PoliceAssurance = AStocke.PoliceAssurance;
        AArticle.NomDivisionGEP = AStocke.NomDivisionGEP;
        AArticle.NumeroEleveGEP = Lire(t.ElevesGEP, AStocke.IdentEleveGEP);
        AArticle.IdentSconet = AStocke.IdentSconet;
        AArticle.NumeroDansEtablissement = AStocke.NumeroDansEtablissement;
        AArticle.IdPrv = AStocke.IdPrv;
        AArticle.DateModifSconet = AStocke.DateModifSconet;
    }

    // The fields of this product's layouts before 20 (the address and logins apart).
    template <class S>
    void TlxVersArticle(const S& AStocke, uint32_t AEtablissementBase, TypeEleve& AArticle) {
        const TypeTablesEleve& t = FTables;
        AArticle.Ident = AStocke.Ident;
        AArticle.Nom = TexteStocke(AStocke.Nom);
        AArticle.Prenom = TexteStocke(AStocke.Prenom);
        AArticle.Prenom2 = TexteStocke(AStocke.Prenom2);
        AArticle.Prenom3 = TexteStocke(AStocke.Prenom3);
        AArticle.NumeroNational = TexteStocke(AStocke.NumeroNational);
        AArticle.NumeroDansEtablissement = TexteStocke(AStocke.NumeroDansEtablissement);
        NaissanceVersArticle(AStocke.InfoNaissance, AArticle.InfoNaissance);
        const TypeNetInfoAnneeTlxAvantBrivel& a0 = AStocke.InfosAnnees[0];
        AArticle.ScolariteActive = {Lire(t.MEF, a0.IdentMEF),
                                    a0.Redoublant,
                                    Lire(t.RegimesEleve, a0.IdentRegimeEleve),
                                    Lire(t.RegimesSortie, a0.IdentRegimeSortie, true),
                                    Lire(t.StatutsEleve, a0.IdentStatutEleve),
                                    a0.DateDebutScolarite,
                                    a0.DateFinScolarite};
        const TypeNetInfoAnneeTlxAvantBrivel& a1 = AStocke.InfosAnnees[1];
        AArticle.ScolaritePrecedente = {Lire(t.MEF, a1.IdentMEF), Lire(t.StatutsEleve, a1.IdentStatutEleve),
                                        a1.DateDebutScolarite,    a1.DateFinScolarite,
                                        0,                        TexteStocke(a1.NomClasse)};
        const String division = TexteStocke(AStocke.NomDivisionGEP);
        const bool divisionConnue = !division.empty() && t.DivisionsGEP &&
                                    (t.DivisionsGEP->PremiereDivisionParNomEtPartie(division, false) != 0 ||
                                     t.DivisionsGEP->PremiereDivisionParNomEtPartie(division, true) != 0);
        AArticle.NomDivisionGEP = divisionConnue ? division : String();
        AArticle.NumeroEleveGEP = Lire(t.ElevesGEP, AStocke.IdentEleveGEP);
        AArticle.NumeroProvenance = Lire(t.Provenances, AStocke.IdentProvenance);
        AArticle.NumeroMotifDeSortie = Lire(t.MotifsDeSortie, AStocke.IdentMotifDeSortie);
        AArticle.DateSortieEtablissement = AStocke.DateSortieEtablissement;
        AArticle.EstDelegue = AStocke.EstDelegue;
        AArticle.AdhesionTransport = AStocke.AdhesionTransport;
        AArticle.IdPrv = AStocke.IdPrv;
        AArticle.NumeroDefautEtablissementBase = Lire(t.EtablissementsBase, AEtablissementBase);
        // The logins these bases did not keep: the pupil's own from the name with a drawn password,
        // the ENT's at random without one.
        TRequetesAuthentifiant* requetes = RequetesAuthentifiantDesEleves(FNet);
        AArticle.NumeroAuthentifiant =
            CreerLoginLu(requetes, t.Authentifiants, AArticle.Nom, AArticle.Prenom, GAut_Brivel, false, {}, {});
        AArticle.NumeroAuthentifiantENT =
            CreerLoginLu(requetes, t.Authentifiants, AArticle.Nom, AArticle.Prenom, GAut_ENT, false, {}, {});
        // Every day takes the meals of the pupil's regime.
        TypeRepasEleve repas{};
        TypeRegimeEleve regime;
        if (t.RegimesEleve && AArticle.ScolariteActive.NumeroRegimeEleve != 0 &&
            t.RegimesEleve->TryLireArticle(AArticle.ScolariteActive.NumeroRegimeEleve, regime))
            repas = regime.GenreRegime;
        for (TypeRepasEleve& jour : AArticle.RegimeHebdomadaire) jour = repas;
    }

    const TypeTablesEleve& Tables() const { return FTables; }

private:
    TNetXi* FNet;
    TypeTablesEleve FTables;
    ComPtr<IResultat>& FErreur;
};

bool TexteNonVide(const String& ATexte) {
    return !ATexte.empty();
}

} // namespace

// ELEVE -------------------------------------------------------------------------------------------

void TNetEleve::StockeVersArticle(const TypeNetEleve& AStocke, TypeEleve& AArticle, uint8_t,
                                  ComPtr<IResultat>& AErreur) {
    TReferencesEleve r(Net(), AErreur);
    const TypeTablesEleve& t = r.Tables();
    r.CommunsVersArticle(AStocke, AArticle);
    AArticle.NumeroRazeVer = r.Lire(t.RazeVer, AStocke.IdentRazeVer);
    AArticle.NumeroMutuelle = r.Lire(t.Mutuelles, AStocke.IdentMutuelle);
    AArticle.CotisationMutuelle = AStocke.CotisationMutuelle;
    AArticle.NumeroRaisonNonCotisationMutuelle = r.Lire(t.RaisonsNonCotisation, AStocke.IdentRaisonNonCotisationMutuelle);
    AArticle.NumeroFichierExternePhoto = r.Lire(t.FichiersExternes, AStocke.IdentFichierExternePhoto);
    AArticle.NumeroChambre = AStocke.NumeroChambre;
    AArticle.Dortoir = AStocke.Dortoir;
    AArticle.IdentifiantSelf = AStocke.IdentifiantSelf;
}

void TNetEleve::ArticleVersStocke(const TypeEleve& AArticle, TypeNetEleve& AStocke, uint8_t, uint32_t,
                                  ComPtr<IResultat>& AErreur) {
    TReferencesEleve r(Net(), AErreur);
    const TypeTablesEleve& t = r.Tables();
    AStocke = TypeNetEleve{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentCivilite = r.Ecrire(t.Civilites, AArticle.NumeroCivilite);
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.Prenom2 = AArticle.Prenom2;
    AStocke.Prenom3 = AArticle.Prenom3;
    AStocke.NumeroNational = AArticle.NumeroNational;
    AStocke.InfoNaissance = r.NaissanceVersStocke(AArticle.InfoNaissance);
    AStocke.IdentCoordonnees = r.Ecrire(t.Coordonnees, AArticle.NumeroCoordonnees);
    const TypeScolariteActive& sa = AArticle.ScolariteActive;
    AStocke.ScolariteActive = {r.Ecrire(t.MEF, sa.NumeroMEF),
                               sa.Redoublant,
                               r.Ecrire(t.RegimesEleve, sa.NumeroRegimeEleve),
                               r.Ecrire(t.RegimesSortie, sa.NumeroRegimeSortie, true),
                               r.Ecrire(t.StatutsEleve, sa.NumeroStatutEleve),
                               sa.DateDebutScolarite,
                               sa.DateFinScolarite};
    const TypeScolaritePrecedente& sp = AArticle.ScolaritePrecedente;
    AStocke.ScolaritePrecedente = {r.Ecrire(t.MEF, sp.NumeroMEF),
                                   r.Ecrire(t.StatutsEleve, sp.NumeroStatutEleve),
                                   sp.DateDebutScolarite,
                                   sp.DateFinScolarite,
                                   r.Ecrire(t.Etablissements, sp.NumeroEtablissement),
                                   sp.NomClasse};
    AStocke.IdentDefautEtablissementBase = r.Ecrire(t.EtablissementsBase, AArticle.NumeroDefautEtablissementBase);
    AStocke.DateEntreeEtablissement = AArticle.DateEntreeEtablissement;
    AStocke.DateSortieEtablissement = AArticle.DateSortieEtablissement;
    AStocke.IdentDernierEtablissement = r.Ecrire(t.Etablissements, AArticle.NumeroDernierEtablissement);
    AStocke.IdentProvenance = r.Ecrire(t.Provenances, AArticle.NumeroProvenance);
    AStocke.IdentMotifDeSortie = r.Ecrire(t.MotifsDeSortie, AArticle.NumeroMotifDeSortie);
    AStocke.InfoParents = AArticle.InfoParents;
    AStocke.EstDelegue = AArticle.EstDelegue;
    AStocke.AdhesionTransport = AArticle.AdhesionTransport;
    AStocke.IdentExamenScolaire = r.Ecrire(t.Examens, AArticle.NumeroExamenScolaire);
    AStocke.OptionHistoireDesArts = AArticle.OptionHistoireDesArts;
    AStocke.OptionLangueRegionaleA2 = AArticle.OptionLangueRegionaleA2;
    std::copy(std::begin(AArticle.RegimeHebdomadaire), std::end(AArticle.RegimeHebdomadaire),
              std::begin(AStocke.RegimeHebdomadaire));
    AStocke.IdentDossierMedical = r.Ecrire(t.DossiersMedicaux, AArticle.NumeroDossierMedical);
    AStocke.Appel = AArticle.Appel;
    AStocke.IdentAuthentifiant = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiant, true);
    AStocke.IdentAuthentifiantENT = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantENT, true);
    AStocke.IdentAuthentifiantCAS = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantCAS);
    AStocke.RencontresSepareesDesResponsables = AArticle.RencontresSepareesDesResponsables;
    AStocke.APER = AArticle.APER;
    AStocke.DateAPER = AArticle.DateAPER;
    AStocke.ASSR1 = AArticle.ASSR1;
    AStocke.DateASSR1 = AArticle.DateASSR1;
    AStocke.ASSR2 = AArticle.ASSR2;
    AStocke.DateASSR2 = AArticle.DateASSR2;
    AStocke.APS = AArticle.APS;
    AStocke.DateAPS = AArticle.DateAPS;
    AStocke.PSC1 = AArticle.PSC1;
    AStocke.DatePSC1 = AArticle.DatePSC1;
    AStocke.NumeroSecuriteSociale = {AArticle.NumeroSecuriteSociale.Numero, AArticle.NumeroSecuriteSociale.Cle};
    AStocke.IdentCompagnieAssurance = r.Ecrire(t.CompagniesAssurance, AArticle.NumeroCompagnieAssurance);
    AStocke.PoliceAssurance = AArticle.PoliceAssurance;
    AStocke.NomDivisionGEP = AArticle.NomDivisionGEP;
    AStocke.IdentEleveGEP = r.Ecrire(t.ElevesGEP, AArticle.NumeroEleveGEP);
    AStocke.IdentSconet = AArticle.IdentSconet;
    AStocke.NumeroDansEtablissement = AArticle.NumeroDansEtablissement;
    AStocke.IdPrv = AArticle.IdPrv;
    AStocke.DateModifSconet = AArticle.DateModifSconet;
    AStocke.IdentRazeVer = r.Ecrire(t.RazeVer, AArticle.NumeroRazeVer);
    AStocke.IdentMutuelle = r.Ecrire(t.Mutuelles, AArticle.NumeroMutuelle);
    AStocke.CotisationMutuelle = AArticle.CotisationMutuelle;
    AStocke.IdentRaisonNonCotisationMutuelle =
        r.Ecrire(t.RaisonsNonCotisation, AArticle.NumeroRaisonNonCotisationMutuelle);
    AStocke.IdentFichierExternePhoto = r.Ecrire(t.FichiersExternes, AArticle.NumeroFichierExternePhoto);
    AStocke.NumeroChambre = AArticle.NumeroChambre;
    AStocke.Dortoir = AArticle.Dortoir;
    AStocke.IdentifiantSelf = AArticle.IdentifiantSelf;
}

void TNetEleveAvant22::StockeVersArticle(const TypeNetEleveAvant22& AStocke, TypeEleve& AArticle, uint8_t,
                                         ComPtr<IResultat>& AErreur) {
    TReferencesEleve r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle);
    AArticle.NumeroRazeVer = r.Lire(r.Tables().RazeVer, AStocke.IdentRazeVer);
    AArticle.NumeroFichierExternePhoto = 0;
}

void TNetEleveAvant21::StockeVersArticle(const TypeNetEleveAvant21& AStocke, TypeEleve& AArticle, uint8_t,
                                         ComPtr<IResultat>& AErreur) {
    TReferencesEleve r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle);
}

void TNetEleveTlxAvantBrivel::StockeVersArticle(const TypeNetEleveTlxAvantBrivel& AStocke, TypeEleve& AArticle,
                                                uint8_t, ComPtr<IResultat>& AErreur) {
    TReferencesEleve r(Net(), AErreur);
    r.TlxVersArticle(AStocke, AStocke.IdentDefautEtablissement, AArticle);
    AArticle.NumeroCoordonnees = r.Lire(r.Tables().Coordonnees, AStocke.IdentCoordonnees);
}

void TNetEleveTlxAvant1600::StockeVersArticle(const TypeNetEleveTlxAvant1600& AStocke, TypeEleve& AArticle, uint8_t,
                                              ComPtr<IResultat>& AErreur) {
    TReferencesEleve r(Net(), AErreur);
    r.TlxVersArticle(AStocke, TranslaterLecture(Net(), u"SuppressionEtablissementTLXAvantBrivel",
                                                AStocke.IdentDefautEtablissement),
                     AArticle);
    // The address kept inside the pupil becomes a row of the addresses, when there is one.
    const TypeTablesEleve& t = r.Tables();
    AArticle.NumeroCoordonnees = 0;
    const String adresses[] = {TexteStocke(AStocke.Adresse1), TexteStocke(AStocke.Adresse2),
                               TexteStocke(AStocke.Adresse3), TexteStocke(AStocke.Adresse4)};
    const String codePostal = TexteStocke(AStocke.CodePostal);
    const String email = TexteStocke(AStocke.EMail);
    const String telephone = TexteStocke(AStocke.Telephone);
    const bool avecAdresse = std::any_of(std::begin(adresses), std::end(adresses), TexteNonVide) ||
                             !codePostal.empty() || AStocke.IdentVille != 0 || AStocke.IdentPays != 0 ||
                             !email.empty() || !telephone.empty() || AStocke.AvecSMS;
    if (!avecAdresse || !t.Coordonnees) return;
    TypeCoordonnees coordonnees;
    t.Coordonnees->RemplirArticleDefaut(coordonnees);
    coordonnees.Adresse1 = adresses[0];
    coordonnees.Adresse2 = adresses[1];
    coordonnees.Adresse3 = adresses[2];
    coordonnees.Adresse4 = adresses[3];
    coordonnees.CodePostal = codePostal;
    coordonnees.NumeroVille = r.Lire(t.Villes, AStocke.IdentVille);
    coordonnees.NumeroPays = r.Lire(t.Pays, AStocke.IdentPays);
    coordonnees.Email = email;
    coordonnees.TelephonePortable.Numero = telephone;
    coordonnees.SMSAutorise = AStocke.AvecSMS;
    coordonnees.EmailAutorise = !Trim(email).empty();
    try {
        AArticle.NumeroCoordonnees = t.Coordonnees->CreerArticle(coordonnees);
    } catch (const Exception&) {
        AArticle.NumeroCoordonnees = 0;
    }
}

// The marks product's pupils before 20 ---------------------------------------------------------------

namespace {

Type3Etats TroisEtatsVRT(uint32_t AStocke) {
    const uint8_t octet = uint8_t(AStocke);
    return octet <= TE_Non ? Type3Etats(octet) : TE_Inconnu;
}

// The two school years of the marks product's layouts (the current one, the previous one),
// their MEF and establishment idents already translated.
struct TypeAnneesVRT {
    TypeNetInfoAnneeVrtAvantBrivel EnCours;
    TypeNetInfoAnneeVrtAvantBrivel Precedente;
};

// What both layouts convert alike. False when the pupil became a past pupil (the row dropped,
// the separator told) or when an error stops the conversion.
template <class S>
bool EleveVRTVersArticle(TNetXi* ANet, TReferencesEleve& r, const S& AStocke, const TypeAnneesVRT& AAnnees,
                         uint32_t ADernierEtablissement, TypeEleve& AArticle, uint8_t AAction,
                         ComPtr<IResultat>& AErreur) {
    const TypeTablesEleve& t = r.Tables();
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Prenom = TexteStocke(AStocke.Prenom);
    AArticle.Prenom2 = TexteStocke(AStocke.Prenom2);
    AArticle.Prenom3 = TexteStocke(AStocke.Prenom3);
    AArticle.NumeroNational = TexteStocke(AStocke.NumeroNational);
    AArticle.NumeroCivilite = 0;
    AArticle.InfoNaissance.Date = AStocke.InfoNaissance.Date;
    AArticle.InfoNaissance.Sexe = AStocke.InfoNaissance.Sexe;
    // The place of birth names a row of that product's places, read just before: its country,
    // and a town of its label and department (none without the places).
    AArticle.InfoNaissance.NumeroVilleNaissance = 0;
    AArticle.InfoNaissance.NumeroPaysNaissance = 0;
    if (auto* lieux = TableDeBase<TXiLieu>(ANet))
        lieux->VilleEtPaysDeLieu(AStocke.InfoNaissance.IdentLieu, ANet->BaseXi(),
                                 AArticle.InfoNaissance.NumeroPaysNaissance,
                                 AArticle.InfoNaissance.NumeroVilleNaissance);
    AArticle.InfoNaissance.NumeroPaysNat = r.Lire(t.Pays, AStocke.InfoNaissance.IdentPaysNat);

    // A past pupil leaves the pupils for the past pupils' list.
    uint32_t nouveau = AStocke.Ident;
    if (AStocke.Historique) {
        auto* historiques = TableDeBase<TXiEleveHistorique>(ANet);
        nouveau = 0;
        if (historiques) {
            try {
                nouveau = historiques->ChercherParIdentite(AArticle.Nom, AArticle.Prenom, AArticle.InfoNaissance.Date);
                if (nouveau == 0) {
                    TypeEleveHistorique ancien;
                    historiques->RemplirArticleDefaut(ancien);
                    ancien.Nom = AArticle.Nom;
                    ancien.Prenom = AArticle.Prenom;
                    ancien.DateDeNaissance = AArticle.InfoNaissance.Date;
                    ancien.NumeroNational = AArticle.NumeroNational;
                    nouveau = historiques->CreerArticle(ancien);
                }
                nouveau = historiques->IdentDeNumero(nouveau);
            } catch (const Exception&) {
                nouveau = 0;
            }
        }
        AbandonnerLectureArticle(AErreur);
    }
    if (TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs())
        if (auto* separateur = dynamic_cast<TConvertisseurEleveHistorique*>(
                dictionnaire->Get(convertisseurs_historique::SSeparationEleve))) {
            try {
                separateur->AjouterTranslationAvecIndicateur(AStocke.Ident, nouveau, AStocke.Historique);
            } catch (const EListError&) {
                // A command replayed on a pupil read before: the first record holds.
            }
            separateur->AjouterInfos(AStocke.Ident, {0, AArticle.InfoNaissance.NumeroVilleNaissance,
                                                     AArticle.InfoNaissance.NumeroPaysNaissance,
                                                     AArticle.InfoNaissance.NumeroPaysNat, AArticle.InfoNaissance.Sexe});
        }
    if (AErreur) return false;

    const TypeNetInfoAnneeVrtAvantBrivel& c = AAnnees.EnCours;
    AArticle.ScolariteActive.NumeroMEF = r.Lire(t.MEF, c.IdentMEF);
    AArticle.ScolariteActive.NumeroRegimeEleve = r.Lire(t.RegimesEleve, c.IdentRegime);
    AArticle.ScolariteActive.Redoublant = c.Redoublant;
    AArticle.ScolariteActive.DateDebutScolarite = c.DateDebutScolarite;
    AArticle.ScolariteActive.DateFinScolarite = c.DateFinScolarite;
    AArticle.ScolariteActive.NumeroStatutEleve = r.Lire(t.StatutsEleve, c.IdentStatutEleve);
    const TypeNetInfoAnneeVrtAvantBrivel& p = AAnnees.Precedente;
    AArticle.ScolaritePrecedente.NumeroMEF = r.Lire(t.MEF, p.IdentMEF);
    AArticle.ScolaritePrecedente.NumeroEtablissement = r.Lire(t.Etablissements, p.IdentEtablissement);
    AArticle.ScolaritePrecedente.DateDebutScolarite = p.DateDebutScolarite;
    AArticle.ScolaritePrecedente.DateFinScolarite = p.DateFinScolarite;
    AArticle.ScolaritePrecedente.NumeroStatutEleve = r.Lire(t.StatutsEleve, p.IdentStatutEleve);
    AArticle.NumeroDefautEtablissementBase =
        t.EtablissementsBase ? t.EtablissementsBase->NumeroEtablissementPrincipal() : 0;
    AArticle.DateEntreeEtablissement = AStocke.DateEntreeEtablissement;
    AArticle.DateSortieEtablissement = AStocke.DateSortieEtablissement;
    AArticle.InfoParents = AStocke.InfoParents;
    AArticle.Appel = AStocke.Appel;
    AArticle.OptionLangueRegionaleA2 = AStocke.OptionLangueRegionaleA2;
    AArticle.OptionHistoireDesArts = AStocke.OptionHistoireDesArts;
    AArticle.AdhesionTransport = AStocke.AdhesionTransport;
    AArticle.IdentSconet = AStocke.IdentSconet;
    AArticle.NumeroDernierEtablissement = r.Lire(t.Etablissements, ADernierEtablissement);
    AArticle.NumeroExamenScolaire = r.Lire(t.Examens, AStocke.IdentExamenScolaire);
    AArticle.NumeroDossierMedical = r.Lire(t.DossiersMedicaux, AStocke.IdentDossierMedical);
    AArticle.NumeroProvenance = r.Lire(t.Provenances, AStocke.IdentProvenance);
    AArticle.NumeroMotifDeSortie = r.Lire(t.MotifsDeSortie, AStocke.IdentMotifDeSortie);

    // The logins kept in their older enciphered form, compared ignoring case and accents; the
    // ENT and CAS logins get the password of a new login of their kind (none).
    TypeLoginChiffre login(AStocke.Login);
    TypeMotDePasseChiffre motDePasse(AStocke.MotDePasse);
    login.FModeComparaison = 3;
    motDePasse.FModeComparaison = 3;
    TRequetesAuthentifiant* requetes = RequetesAuthentifiantDesEleves(ANet);
    AArticle.NumeroAuthentifiant = CreerLoginLu(requetes, t.Authentifiants, AArticle.Nom, AArticle.Prenom, GAut_Brivel,
                                                AStocke.MasquerMDP, login, motDePasse);
    TypeLoginChiffre ent(AStocke.LoginENT);
    ent.FModeComparaison = 3;
    AArticle.NumeroAuthentifiantENT = CreerLoginLu(requetes, t.Authentifiants, AArticle.Nom, AArticle.Prenom, GAut_ENT,
                                                   false, ent, MotDePasseNouveauLoginLu(requetes, GAut_ENT));
    TypeLoginChiffre cas(AStocke.LoginCAS);
    cas.FModeComparaison = 3;
    AArticle.NumeroAuthentifiantCAS = CreerLoginLu(requetes, t.Authentifiants, AArticle.Nom, AArticle.Prenom, GAut_CAS,
                                                   false, cas, MotDePasseNouveauLoginLu(requetes, GAut_CAS));

    // The address kept inside the pupil, when there is one.
    AArticle.NumeroCoordonnees = 0;
    TypeCoordonnees a{};
    if (t.Coordonnees) t.Coordonnees->RemplirArticleDefaut(a);
    a.Adresse1 = TexteStocke(AStocke.Adresse1);
    a.Adresse2 = TexteStocke(AStocke.Adresse2);
    a.Adresse3 = TexteStocke(AStocke.Adresse3);
    a.Adresse4 = TexteStocke(AStocke.Adresse4);
    a.CodePostal = TexteStocke(AStocke.CodePostal);
    const String ville = TexteStocke(AStocke.Ville);
    a.Email = TexteStocke(AStocke.Email);
    a.TelephonePortable = {TexteStocke(AStocke.TelephonePortable.Indicatif),
                           TexteStocke(AStocke.TelephonePortable.Numero)};
    const uint32_t pays = r.Lire(t.Pays, AStocke.IdentPays);
    if (!a.Adresse1.empty() || !a.Adresse2.empty() || !a.Adresse3.empty() || !a.Adresse4.empty() ||
        !a.CodePostal.empty() || !ville.empty() || !a.Email.empty() || pays != 0 ||
        !a.TelephonePortable.Numero.empty()) {
        VilleDepartementDepuisLibelle(ANet, ville, a.NumeroVille, a.NumeroDepartement);
        a.NumeroPays = pays;
        a.SMSAutorise = AStocke.SMSAutorise;
        if constexpr (requires { AStocke.EmailAutorise; })
            a.EmailAutorise = AStocke.EmailAutorise;
        else
            a.EmailAutorise = !a.Email.empty();
        if (t.Coordonnees) {
            try {
                AArticle.NumeroCoordonnees = t.Coordonnees->CreerArticle(a);
            } catch (const Exception&) {
                AArticle.NumeroCoordonnees = 0;
            }
        }
    }
    if (AAction == 0) {
        AArticle.EstExtrait = true;
        AArticle.EstExportePostBac = false;
    }
    return true;
}

} // namespace

void TNetEleveVRTAvantBrivel::StockeVersArticle(const TypeNetEleveVRTAvantBrivel& AStocke, TypeEleve& AArticle,
                                                uint8_t AAction, ComPtr<IResultat>& AErreur) {
    TReferencesEleve r(Net(), AErreur);
    if (!EleveVRTVersArticle(Net(), r, AStocke, {AStocke.InfoAnnees[0], AStocke.InfoAnnees[1]},
                             AStocke.DernierEtablissement, AArticle, AAction, AErreur))
        return;
    AArticle.ScolaritePrecedente.NomClasse = AStocke.ClasseAnneePrecedente;
    std::copy(std::begin(AStocke.RegimeHebdomadaire), std::end(AStocke.RegimeHebdomadaire),
              std::begin(AArticle.RegimeHebdomadaire));
    AArticle.ASSR1 = TroisEtatsVRT(AStocke.ASSR1);
    AArticle.DateASSR1 = AStocke.DateASSR1;
    AArticle.ASSR2 = TroisEtatsVRT(AStocke.ASSR2);
    AArticle.DateASSR2 = AStocke.DateASSR2;
    AArticle.PSC1 = TroisEtatsVRT(AStocke.PSC1);
    AArticle.DatePSC1 = AStocke.DatePSC1;
}

void TNetEleveVRTAvant12_0_0::LireEntete(IFormatter* AFormateur, ComPtr<IResultat>& AResultat) {
    if (auto* sorties = TableDeBase<TXiRegimeSortie>(Net())) {
        try {
            sorties->TrouverOuCreerRegimeSortieParDefaut(false);
        } catch (const Exception&) {
        }
    }
    TNetEleveVRTAvant12_0_0_Base::LireEntete(AFormateur, AResultat);
}

void TNetEleveVRTAvant12_0_0::StockeVersArticle(const TypeNetEleveVRTAvant12_0_0& AStocke, TypeEleve& AArticle,
                                                uint8_t AAction, ComPtr<IResultat>& AErreur) {
    TReferencesEleve r(Net(), AErreur);
    // The current year is the second entry; the MEF and establishments of that product's
    // numbering are translated first.
    TypeAnneesVRT annees{AStocke.InfoAnnees[1], AStocke.InfoAnnees[0]};
    annees.EnCours.IdentMEF = TranslaterLecture(Net(), u"MEFVrtAvant12_GestionClePrimaire", annees.EnCours.IdentMEF);
    annees.Precedente.IdentMEF =
        TranslaterLecture(Net(), u"MEFVrtAvant12_GestionClePrimaire", annees.Precedente.IdentMEF);
    annees.Precedente.IdentEtablissement =
        TranslaterLecture(Net(), u"SuppressionEtablissementEleveAvantBrivel", annees.Precedente.IdentEtablissement);
    const uint32_t dernier =
        TranslaterLecture(Net(), u"SuppressionEtablissementEleveAvantBrivel", AStocke.DernierEtablissement);
    if (!EleveVRTVersArticle(Net(), r, AStocke, annees, dernier, AArticle, AAction, AErreur)) return;

    // The previous class by its name, a current class or one of the past classes.
    String classe;
    if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
        if (auto* separateur = dynamic_cast<TConvertisseurRessourceHistorique*>(
                dictionnaire->Get(convertisseurs_historique::SSeparationClasse))) {
            const auto t = separateur->TranslaterAvecIndicateur(AStocke.IdentClasseAnneePrecedente);
            if (t.Indicateur) {
                TypeClasseHistorique ligne;
                auto* historiques = TableDeBase<TXiClasseHistorique>(Net());
                const uint32_t numero = historiques ? historiques->NumeroDeIdent(t.Nouveau) : 0;
                if (numero != 0 && historiques->TryLireArticle(numero, ligne)) classe = ligne.Nom;
            } else {
                TypeClasse ligne;
                auto* classes = TableDeBase<TXiClasse>(Net());
                const uint32_t numero = classes && t.Nouveau ? classes->NumeroDeIdent(t.Nouveau) : 0;
                if (numero != 0 && classes->TryLireArticle(numero, ligne)) classe = ligne.Nom;
            }
        }
    AArticle.ScolaritePrecedente.NomClasse = classe;
    AArticle.ASSR1 = AStocke.NiveauASSR == ASSR_Niveau1 || AStocke.NiveauASSR == ASSR_Tous ? TE_Oui : TE_Inconnu;
    AArticle.ASSR2 = AStocke.NiveauASSR == ASSR_Niveau2 || AStocke.NiveauASSR == ASSR_Tous ? TE_Oui : TE_Inconnu;
    AArticle.PSC1 = AStocke.TitulaireAFPS ? TE_Oui : TE_Inconnu;
    // The days of the meals follow the grid's first day of the week.
    const auto* grille = BaseXi() ? ParametresDeClasse<TParametresGrille>(BaseXi()) : nullptr;
    const uint32_t premierJour = grille ? grille->PremierJourSemaine() : 0;
    for (uint32_t i = 0; i < 7; ++i)
        AArticle.RegimeHebdomadaire[JourRegime(i, premierJour)] = AStocke.RegimeHebdomadaire[i];
}

TNetXi* TInstanciateurEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetEleve::ClassInfo;
    if (base.Avant({20}) && base.Produit == PVQ_TLX)
        classe = base.Avant({16}) ? &TNetEleveTlxAvant1600::ClassInfo : &TNetEleveTlxAvantBrivel::ClassInfo;
    else if (base.Avant({20}) && base.Produit == PVQ_VARENTA)
        classe = base.Avant({12}) ? &TNetEleveVRTAvant12_0_0::ClassInfo : &TNetEleveVRTAvantBrivel::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetEleve::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetEleveAvant21::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetEleveAvant22::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiEleve>(), u"ELEVE", {});
    if (base.ProduitAvant(PVQ_VARENTA, {20}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(convertisseurs_historique::SSeparationEleve,
                                               new TConvertisseurEleveHistorique);
    return net;
}

// ELEVEGEP ----------------------------------------------------------------------------------------

namespace {

class TReferencesEleveGEP {
public:
    TReferencesEleveGEP(TNetXi* ANetTable, ComPtr<IResultat>& AErreur) : FNet(ANetTable), FErreur(AErreur) {
        if (auto* eleves = dynamic_cast<TXiEleveGEP*>(ANetTable->Table())) FTables = eleves->Tables();
    }
    uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire = false) {
        return ArticleDepuisIdentStocke(ATable, AIdent, AObligatoire, FNet->Table(), FErreur);
    }
    uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire = false) {
        return IdentStockeDepuisArticle(ATable, ANumero, AObligatoire, FNet->Table(), FErreur);
    }
    void NaissanceVersArticle(const TypeNetInfoNaissance& S, TypeInfoNaissance& A) {
        A.Date = S.Date;
        A.Sexe = S.Sexe;
        A.NumeroVilleNaissance = Lire(FTables.Villes, S.IdentVilleNaissance);
        A.NumeroPaysNat = Lire(FTables.Pays, S.IdentPaysNat);
        A.NumeroPaysNaissance = Lire(FTables.Pays, S.IdentPaysNaissance);
    }

    template <class S>
    void CommunsVersArticle(const S& AStocke, TypeEleveGEP& AArticle) {
        const TypeTablesEleveGEP& t = FTables;
        AArticle.Ident = AStocke.Ident;
        AArticle.Nom = AStocke.Nom;
        AArticle.Prenom = AStocke.Prenom;
        AArticle.Prenom2 = AStocke.Prenom2;
        AArticle.Prenom3 = AStocke.Prenom3;
        AArticle.NumeroDansEtablissement = AStocke.NumeroDansEtablissement;
        AArticle.NumeroNational = AStocke.NumeroNational;
        NaissanceVersArticle(AStocke.InfoNaissance, AArticle.InfoNaissance);
        const TypeNetInfoAnneeEnCoursGEP& c = AStocke.InfoAnneeEnCours;
        AArticle.InfoAnneeEnCours = {Lire(t.MEFGEP, c.IdentMEFGEP),
                                     c.Redoublant,
                                     Lire(t.RegimesEleve, c.IdentRegimeEleve),
                                     Lire(t.RegimesSortie, c.IdentRegimeSortie, true),
                                     Lire(t.StatutsEleve, c.IdentStatutEleve),
                                     c.DateDebutScolarite,
                                     c.DateFinScolarite};
        const TypeNetInfoAnneePrecedenteGEP& p = AStocke.InfoAnneePrecedente;
        AArticle.InfoAnneePrecedente = {Lire(t.MEFGEP, p.IdentMEFGEP), p.NomClasse,
                                        Lire(t.Etablissements, p.IdentEtablissement)};
        AArticle.NumeroDivision = Lire(t.Divisions, AStocke.IdentDivision);
        AArticle.NumeroProvenance = Lire(t.Provenances, AStocke.IdentProvenance);
        AArticle.NumeroMotifDeSortie = Lire(t.MotifsDeSortie, AStocke.IdentMotifDeSortie);
        AArticle.DateSortieEtablissement = AStocke.DateSortieEtablissement;
        AArticle.AdhesionTransport = AStocke.AdhesionTransport;
        AArticle.IdPrv = AStocke.IdPrv;
        AArticle.NumeroEtablissementBase = Lire(t.EtablissementsBase, AStocke.IdentEtablissementBase, true);
        AArticle.DateModifSconet = AStocke.DateModifSconet;
    }

    // This product's layouts before 20; ARegimeObligatoire for the oldest, whose regime of no
    // long label stands for none.
    template <class S>
    void TlxVersArticle(const S& AStocke, TypeEleveGEP& AArticle, bool ARegimeObligatoire) {
        const TypeTablesEleveGEP& t = FTables;
        AArticle.Ident = AStocke.Ident;
        AArticle.Nom = TexteStocke(AStocke.Nom);
        AArticle.Prenom = TexteStocke(AStocke.Prenom);
        AArticle.Prenom2 = TexteStocke(AStocke.Prenom2);
        AArticle.Prenom3 = TexteStocke(AStocke.Prenom3);
        AArticle.NumeroDansEtablissement = TexteStocke(AStocke.NumeroDansEtablissement);
        AArticle.NumeroNational = TexteStocke(AStocke.NumeroNational);
        NaissanceVersArticle(AStocke.InfoNaissance, AArticle.InfoNaissance);
        const TypeNetInfoAnneeTlxAvantBrivel& a0 = AStocke.InfosAnnees[0];
        uint32_t regime = Lire(t.RegimesEleve, a0.IdentRegimeEleve, ARegimeObligatoire);
        TypeRegimeEleve ligne;
        if (ARegimeObligatoire && regime != 0 && t.RegimesEleve && t.RegimesEleve->TryLireArticle(regime, ligne) &&
            ligne.LibelleLong.empty())
            regime = 0;
        AArticle.InfoAnneeEnCours = {Lire(t.MEFGEP, a0.IdentMEF),
                                     a0.Redoublant,
                                     regime,
                                     t.RegimesSortie ? t.RegimesSortie->NumeroRegimeSortieParDefaut() : 0,
                                     Lire(t.StatutsEleve, a0.IdentStatutEleve),
                                     a0.DateDebutScolarite,
                                     a0.DateFinScolarite};
        const TypeNetInfoAnneeTlxAvantBrivel& a1 = AStocke.InfosAnnees[1];
        AArticle.InfoAnneePrecedente = {Lire(t.MEFGEP, a1.IdentMEF), TexteStocke(a1.NomClasse), 0};
        AArticle.NumeroDivision = Lire(t.Divisions, AStocke.IdentDivision);
        AArticle.NumeroProvenance = Lire(t.Provenances, AStocke.IdentProvenance);
        AArticle.NumeroMotifDeSortie = Lire(t.MotifsDeSortie, AStocke.IdentMotifDeSortie);
        AArticle.DateSortieEtablissement = AStocke.DateSortieEtablissement;
        AArticle.AdhesionTransport = AStocke.AdhesionTransport;
        AArticle.IdPrv = AStocke.IdPrv;
        AArticle.ATraiter = false;
        AArticle.DateModifSconet = TDateTime(0);
        TypeDivisionGEP division;
        if (AArticle.NumeroDivision != 0 && t.Divisions && t.Divisions->TryLireArticle(AArticle.NumeroDivision, division))
            AArticle.NumeroEtablissementBase = division.NumeroEtablissementBase;
        else
            AArticle.NumeroEtablissementBase =
                t.EtablissementsBase ? t.EtablissementsBase->NumeroEtablissementPrincipal() : 0;
    }

    const TypeTablesEleveGEP& Tables() const { return FTables; }

private:
    TNetXi* FNet;
    TypeTablesEleveGEP FTables;
    ComPtr<IResultat>& FErreur;
};

} // namespace

void TNetEleveGEP::StockeVersArticle(const TypeNetEleveGEP& AStocke, TypeEleveGEP& AArticle, uint8_t,
                                     ComPtr<IResultat>& AErreur) {
    TReferencesEleveGEP r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle);
    AArticle.DateEntreeEtablissement = AStocke.DateEntreeEtablissement;
}

void TNetEleveGEP::ArticleVersStocke(const TypeEleveGEP& AArticle, TypeNetEleveGEP& AStocke, uint8_t, uint32_t,
                                     ComPtr<IResultat>& AErreur) {
    TReferencesEleveGEP r(Net(), AErreur);
    const TypeTablesEleveGEP& t = r.Tables();
    AStocke = TypeNetEleveGEP{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.Prenom2 = AArticle.Prenom2;
    AStocke.Prenom3 = AArticle.Prenom3;
    AStocke.NumeroDansEtablissement = AArticle.NumeroDansEtablissement;
    AStocke.NumeroNational = AArticle.NumeroNational;
    const TypeInfoNaissance& n = AArticle.InfoNaissance;
    AStocke.InfoNaissance = {n.Date, r.Ecrire(t.Villes, n.NumeroVilleNaissance), r.Ecrire(t.Pays, n.NumeroPaysNat),
                             r.Ecrire(t.Pays, n.NumeroPaysNaissance), n.Sexe};
    const TypeInfoAnneeEnCoursGEP& c = AArticle.InfoAnneeEnCours;
    AStocke.InfoAnneeEnCours = {r.Ecrire(t.MEFGEP, c.NumeroMEFGEP),
                                c.Redoublant,
                                r.Ecrire(t.RegimesEleve, c.NumeroRegimeEleve),
                                r.Ecrire(t.RegimesSortie, c.NumeroRegimeSortie, true),
                                r.Ecrire(t.StatutsEleve, c.NumeroStatutEleve),
                                c.DateDebutScolarite,
                                c.DateFinScolarite};
    const TypeInfoAnneePrecedenteGEP& p = AArticle.InfoAnneePrecedente;
    AStocke.InfoAnneePrecedente = {r.Ecrire(t.MEFGEP, p.NumeroMEFGEP), p.NomClasse,
                                   r.Ecrire(t.Etablissements, p.NumeroEtablissement)};
    AStocke.IdentDivision = r.Ecrire(t.Divisions, AArticle.NumeroDivision);
    AStocke.IdentProvenance = r.Ecrire(t.Provenances, AArticle.NumeroProvenance);
    AStocke.IdentMotifDeSortie = r.Ecrire(t.MotifsDeSortie, AArticle.NumeroMotifDeSortie);
    AStocke.DateEntreeEtablissement = AArticle.DateEntreeEtablissement;
    AStocke.DateSortieEtablissement = AArticle.DateSortieEtablissement;
    AStocke.AdhesionTransport = AArticle.AdhesionTransport;
    AStocke.IdPrv = AArticle.IdPrv;
    AStocke.IdentEtablissementBase = r.Ecrire(t.EtablissementsBase, AArticle.NumeroEtablissementBase, true);
    AStocke.DateModifSconet = AArticle.DateModifSconet;
}

void TNetEleveGEPAvant22::StockeVersArticle(const TypeNetEleveGEPAvant22& AStocke, TypeEleveGEP& AArticle, uint8_t,
                                            ComPtr<IResultat>& AErreur) {
    TReferencesEleveGEP r(Net(), AErreur);
    r.CommunsVersArticle(AStocke, AArticle);
}

void TNetEleveGEPTlxAvantBrivel::StockeVersArticle(const TypeNetEleveGEPTlxAvantBrivel& AStocke,
                                                   TypeEleveGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    TReferencesEleveGEP r(Net(), AErreur);
    r.TlxVersArticle(AStocke, AArticle, false);
}

void TNetEleveGEPTlxAvant1600::StockeVersArticle(const TypeNetEleveGEPTlxAvant1600& AStocke,
                                                 TypeEleveGEP& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    TReferencesEleveGEP r(Net(), AErreur);
    r.TlxVersArticle(AStocke, AArticle, true);
}

TNetXi* TInstanciateurEleveGEP::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetEleveGEP::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetEleveGEPTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetEleveGEPTlxAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetEleveGEPAvant22::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiEleveGEP>(), u"ELEVEGEP",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
