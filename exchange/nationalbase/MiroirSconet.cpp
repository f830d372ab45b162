#include "exchange/nationalbase/MiroirSconet.h"

#include "data/settings/ParametresBrv.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/UtilitaireDate.h"
#include "declarations/mirrors/ServiceRelationMatiereMEFGEP.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "exchange/nationalbase/SuitesImportSconet.h"
#include "exchange/nationalbuild/DonneesElevesGEP.h"
#include "exchange/nationalbuild/PreparationMiroirsGEP.h"
#include "exchange/nationalbuild/RecuperationGEP.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/taches/TachesAuto.h"
#include "services/settings/ServicesListesReference.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/pattern/RechercheTolerante.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/remaining/TableBrv_InformationBase.h"

#include <cmath>
#include <exception>
#include <set>
#include <span>

uint8_t OperationImportSconet(const TypeOperationImportSconet& A) {
    const auto choix = [&](TypeInfoBaseOperation ASans, TypeInfoBaseOperation AAvec) {
        return uint8_t(A.AvecGroupes ? AAvec : ASans);
    };
    if (A.Codification) return uint8_t(IBO_ImportSCOCodification);
    if (A.ImporterEleves && A.MettreAJourEleves)
        return choix(IBO_ImportSCOMajEtNouveaux, IBO_ImportSCOMajEtNouveauxEtAppartenance);
    if (A.MettreAJourEleves) return choix(IBO_ImportSCOMaj, IBO_ImportSCOMajEtAppartenance);
    if (A.BaseVide) return choix(IBO_CreationSCO, IBO_CreationSCOEtAppartenance);
    return choix(IBO_ImportSCO, IBO_ImportSCOEtAppartenance);
}

namespace miroir_sconet {

// A service call that may fail: false when it raised.
template <class F>
bool Essayer(F AAppel) {
    try {
        AAppel();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The creation through a service, the number made (0 when it raised).
template <class F>
uint32_t Creer(F AAppel) {
    uint32_t numero = 0;
    return Essayer([&] { AAppel(numero); }) ? numero : 0;
}

String Chiffres(const String& ATexte) {
    String chiffres;
    for (const char16_t c : ATexte)
        if (c >= u'0' && c <= u'9') chiffres += c;
    return chiffres;
}

uint32_t Entier(int32_t AValeur) {
    return uint32_t(AValeur); // -1, no value, gives 4294967295: none allotted
}

TypeModaliteDElection ModaliteProgramme(const String& ACode) {
    if (ACode == u"S") return Sans;
    if (ACode == u"O") return Obligatoire;
    if (ACode == u"F") return Facultative;
    if (ACode == u"N") return Normale;
    if (ACode == u"X") return Extra;
    return SansModalite;
}

TypeModaliteDElection ModaliteOption(const String& ACode) {
    if (ACode == u"O") return Obligatoire;
    if (ACode == u"F" || ACode == u"N" || ACode == u"X") return Facultative;
    return SansModalite;
}

class TMiroirSconet : public IMiroirSconet {
public:
    explicit TMiroirSconet(TBaseXiBrv* ABase) : B(ABase), FListe(ABase->ListeServices()) {}

    void SuspendreTaches(bool ASuspendre) override {
        if (TTachesAutoTlx* taches = GetTachesAutoTlx(B)) taches->Bloquer(ASuspendre);
    }
    bool BaseSansEleve() override { return B->XiEleve()->NombreArticles() == 0; }
    TDateTime PremierJourAnnee() override { return B->ParametresAnnee()->PremiereDate(); }
    uint32_t EtablissementDeUAJ(const String& AUAJ) override;
    uint32_t EtablissementDeUAJSansSelection(const String& AUAJ);
    uint32_t EtablissementDeRNE(const String& ARNE) override;
    void PreparerMiroir(bool AImport, uint32_t AEtablissement) override;
    bool RecupererEleves(const std::vector<uint32_t>& AEtablissements, const std::vector<String>& AElevesEnEchec,
                         uint8_t AOptionsChampsVides, const TypeOperationImportSconet& AOperation,
                         String& ARapport) override;

    void TransfererUAJ(uint32_t AEtablissement, const TypeUAJSconet& AUAJ) override;
    uint32_t TransfererMatiere(uint32_t AEtablissement, const TypeMatiereSconet& AMatiere) override;
    uint32_t TransfererListe(TypeListeSconet AListe, const TypeLibellesSconet& ALibelles) override;
    uint32_t TransfererContrat(const TypeLibellesSconet& ALibelles) override;
    uint32_t TransfererProfessionSituation(uint32_t AProfession, uint32_t ASituation) override;
    uint32_t TransfererMEF(const TypeMEFSconet& AMEF) override;
    uint32_t TransfererProgramme(const TypeProgrammeSconet& AProgramme) override;
    uint32_t TransfererDivision(const TypeStructureSconet& ADivision, uint32_t& AEtablissement) override;
    bool TransfererDivisionMEF(uint32_t ADivision, uint32_t AMEF) override;
    uint32_t TransfererGroupe(const TypeStructureSconet& AGroupe, uint32_t& AEtablissement) override;
    bool TransfererPartie(uint32_t ADivision, uint32_t AGroupe) override;
    void SynchroniserPays(const TypePaysSconet& APays) override;
    void TransfererDepartement(const String& ACode, const String& ALibelle) override;
    void SynchroniserCommune(const String& ALibelle, const String& ACodeDepartement,
                             const String& ACodeCommune) override;

    uint32_t TransfererEleve(const TypeEleveSconet& AEleve, uint32_t AEtablissement,
                             bool ASupprimerLiensResponsables) override;
    void SynchroniserEleve(const TypeEleveSconet& AEleve) override;
    bool ModifierDivisionEleve(uint32_t AEleve, uint32_t ADivision) override;
    bool LierGroupeEleve(uint32_t AEleve, uint32_t AGroupe) override;
    bool CreerOptionEleve(uint32_t ARang, uint32_t AEleve, uint32_t AMatiere, const String& ACodeModalite) override;
    bool ScolariteAnDernier(uint32_t AEleve, uint32_t AMEF, const String& ACodeStructure) override;
    uint32_t TransfererResponsableEleve(const TypeResponsableEleveSconet& ALien) override;
    void SynchroniserResponsable(const TypePersonneSconet& APersonne) override;

private:
    // The base's service; raises when it has none (the call then fails like a refused one).
    template <class I>
    ComPtr<I> S() {
        ComPtr<I> service = FListe ? ServiceDeListe<I>(FListe) : nullptr;
        if (!service) throw Exception(u"La base n'offre pas le service " + String(I::Declaration().Nom) + u".");
        return service;
    }
    template <class T, class Table, class I>
    uint32_t Liste(Table* ATable, const TypeLibellesSconet& ALibelles);

    // Countries and towns of the people read.
    uint32_t PaysDeLibelle(const String& ALibelle, bool ATolerant);
    uint32_t Pays(const TypePaysSconet& APays);
    uint32_t PaysAdresse(const TypeAdresseSconet& AAdresse, bool ATolerant);
    uint32_t Ville(const String& ALibelle, const String& ACodeDepartement, const String& ACodeInsee);
    uint32_t Regime(const TypeLibellesSconet& ARegime);
    uint32_t CiviliteDOrigine(TypeOrigineCreationCivilite AOrigine);
    uint32_t Civilite(const TypePersonneSconet& APersonne, const std::optional<String>& ACodeParente);
    void RemplirEleve(const TypeEleveSconet& A, TypeEleveGEP& E, TypeCoordonnees& C);
    uint32_t Reconnaitre(const TypeEleveGEP& E);
    void RemplirResponsable(const TypePersonneSconet& A, const std::optional<String>& ACodeParente,
                            TypeResponsableGEP& R);
    void Reecrire(uint32_t AResponsable, const TypeResponsableGEP& R);

    void SupprimerPartiesRetirees();

    TBaseXiBrv* B;
    IListeServicesInvocables* FListe;
    // The parts of the divisions transferred that no group record of the files has named again
    // yet; those left once the records are transferred are deleted.
    std::set<uint32_t> FPartiesRetirees;
};

uint32_t TMiroirSconet::EtablissementDeRNE(const String& ARNE) {
    if (ARNE.empty()) return 0;
    TXiEtablissement* etablissements = B->XiEtablissement();
    for (TParcoursIndex<TypeEtablissementBase> p = B->XiEtablissementBase()->GetEnumerator(); p.Suivant();) {
        TypeEtablissement e;
        if (etablissements->TryLireArticle(p.Article().NumeroEtablissement, e) && e.NumeroRNE == ARNE)
            return p.Numero();
    }
    return 0;
}

uint32_t TMiroirSconet::EtablissementDeUAJ(const String& AUAJ) {
    const uint32_t trouve = EtablissementDeUAJSansSelection(AUAJ);
    if (trouve != 0) SetEtablissementATraiter(trouve);
    return trouve;
}

uint32_t TMiroirSconet::EtablissementDeUAJSansSelection(const String& AUAJ) {
    if (const uint32_t trouve = EtablissementDeRNE(AUAJ)) return trouve;
    const uint32_t principal = B->XiEtablissementBase()->NumeroEtablissementPrincipal();
    TypeEtablissementBase base;
    TypeEtablissement e;
    if (principal == 0 || !B->XiEtablissementBase()->TryLireArticle(principal, base) ||
        !B->XiEtablissement()->TryLireArticle(base.NumeroEtablissement, e) || !e.NumeroRNE.empty())
        return 0;
    return Essayer([&] { S<IServiceEtablissement>()->ModifierNumeroRNE(base.NumeroEtablissement, AUAJ); }) ? principal
                                                                                                          : 0;
}

void TMiroirSconet::PreparerMiroir(bool AImport, uint32_t AEtablissement) {
    if (AImport)
        PreparerRecuperationElevesGEP(B, AEtablissement);
    else
        MarquerElevesGEPANePasTraiter(B);
}

bool TMiroirSconet::RecupererEleves(const std::vector<uint32_t>& AEtablissements,
                                    const std::vector<String>& AElevesEnEchec, uint8_t AOptionsChampsVides,
                                    const TypeOperationImportSconet& AOperation, String& ARapport) {
    SupprimerPartiesRetirees();
    TypeOptionsChampsVidesGEP options;
    if (AOptionsChampsVides & 1) options.Include(OCV_Telephones);
    if (AOptionsChampsVides & 2) options.Include(OCV_EmailEtPortable);
    const bool abandon = RecupererElevesSIECLE(B, AEtablissements, AElevesEnEchec,
                                               int32_t(AElevesEnEchec.size()) - 1, options);
    ARapport = RecuperationGEP().DernierRapport;
    if (abandon) return true;
    // Logging the operation is best effort.
    Essayer([&] {
        uint32_t numero = 0;
        S<IServiceInformationBase>()->Creer(TypeInfoBaseOperation(OperationImportSconet(AOperation)), numero);
    });
    if (!B->ParametresConfiguration()->Valeurs().GestionParEleves &&
        Essayer([&] { S<IServiceParametresConfiguration>()->ModifierGestionParEleves(true); })) {
        TSuitesImportSconet& suites = SuitesImportSconet();
        if (suites.AppliquerDroitsColonnes) suites.AppliquerDroitsColonnes();
        if (suites.AfficherListeEleves) suites.AfficherListeEleves();
    }
    return false;
}

// Nomenclatures, structures, geography --------------------------------------------------------

void TMiroirSconet::TransfererUAJ(uint32_t AEtablissement, const TypeUAJSconet& AUAJ) {
    TypeEtablissementBase base;
    if (AEtablissement == 0 || !B->XiEtablissementBase()->TryLireArticle(AEtablissement, base)) return;
    const uint32_t numero = base.NumeroEtablissement;
    TypeEtablissement e;
    if (!B->XiEtablissement()->TryLireArticle(numero, e)) return;
    e.Nom = AUAJ.DenomPrinc;
    Essayer([&] { S<IServiceEtablissement>()->ModifierSurModele(numero, e); });
    TypeCoordonneesEtablissement c;
    B->RequetesEtablissementBase()->CoordonneesEtablissementBase(AEtablissement, c);
    c.Adresse1 = AUAJ.Lignes[0];
    for (int i = 1; i < 4; ++i)
        if (!AUAJ.Lignes[i].empty()) c.Adresse1 += u" " + AUAJ.Lignes[i];
    c.CodePostal = AUAJ.CodePostal;
    if (!AUAJ.LibelleCommune.empty()) {
        uint32_t ville = 0, departement = 0;
        TConvertisseurVilleDepartement(B).ConvertirDepuisLibelles(String(), AUAJ.LibelleCommune, ville, departement);
        if (ville != 0) c.NumeroVille = ville;
    }
    c.TelSecretariat = AUAJ.Telephone;
    Essayer([&] { S<IServiceEtablissement>()->ModifierCoordonnees(numero, c); });
}

uint32_t TMiroirSconet::TransfererMatiere(uint32_t AEtablissement, const TypeMatiereSconet& A) {
    TXiMatiereGEP* table = B->XiMatiereGEP();
    TypeMatiereGEP m;
    table->RemplirArticleDefaut(m);
    if (AEtablissement != 0) m.NumeroEtablissementBase = AEtablissement;
    m.Matricule = A.CodeMatiere;
    m.Code = A.CodeGestion;
    m.Libelle = A.LibelleCourt;
    m.LibelleLong = A.LibelleLong;
    uint32_t trouvee = table->ChercherParEtablissementEtCode(m.NumeroEtablissementBase, m.Code);
    if (trouvee == 0) trouvee = table->ChercherParEtablissementEtMatricule(m.NumeroEtablissementBase, m.Matricule);
    if (trouvee != 0 && Essayer([&] {
            ComPtr<IServiceMatiereGEP> service = S<IServiceMatiereGEP>();
            service->ModifierMatricule(trouvee, m.Matricule);
            service->ModifierLibelle(trouvee, m.Libelle);
            service->ModifierLibelleLong(trouvee, m.LibelleLong);
        }))
        return trouvee;
    return Creer([&](uint32_t& N) { S<IServiceMatiereGEP>()->CreerSurModele(m, N); });
}

template <class T, class Table, class I>
uint32_t TMiroirSconet::Liste(Table* ATable, const TypeLibellesSconet& A) {
    const std::vector<uint32_t> trouves = NumerosParChamp(ATable->IndexCodeSconet, &T::CodeSconet, A.Code);
    if (!trouves.empty()) {
        const uint32_t n = trouves.front();
        Essayer([&] { S<I>()->ModifierLibelleCourt(n, A.LibelleCourt); });
        Essayer([&] { S<I>()->ModifierLibelleLong(n, A.LibelleLong); });
        return n;
    }
    T r;
    ATable->RemplirArticleDefaut(r);
    r.LibelleLong = A.LibelleLong;
    r.LibelleCourt = A.LibelleCourt;
    r.CodeSconet = A.Code;
    return Creer([&](uint32_t& N) { S<I>()->CreerSurModele(r, N); });
}

uint32_t TMiroirSconet::TransfererListe(TypeListeSconet AListe, const TypeLibellesSconet& A) {
    switch (AListe) {
    case LS_Situation: return Liste<TypeSituation, TXiSituation, IServiceSituation>(B->XiSituation(), A);
    case LS_Profession: return Liste<TypeProfession, TXiProfession, IServiceProfession>(B->XiProfession(), A);
    case LS_Provenance: return Liste<TypeProvenance, TXiProvenance, IServiceProvenance>(B->XiProvenance(), A);
    case LS_StatutEleve: return Liste<TypeStatutEleve, TXiStatutEleve, IServiceStatutEleve>(B->XiStatutEleve(), A);
    case LS_MotifDeSortie:
        return Liste<TypeMotifDeSortie, TXiMotifDeSortie, IServiceMotifDeSortie>(B->XiMotifDeSortie(), A);
    case LS_LienParente: return Liste<TypeLienParente, TXiLienParente, IServiceLienParente>(B->XiLienParente(), A);
    }
    return 0;
}

uint32_t TMiroirSconet::TransfererContrat(const TypeLibellesSconet& A) {
    // A contract already there keeps its labels.
    if (const uint32_t trouve = B->XiContrat()->ChercherParCode(A.Code)) return trouve;
    TypeContrat c;
    B->XiContrat()->RemplirArticleDefaut(c);
    c.Code = A.Code;
    c.LabelCourt = A.LibelleCourt;
    c.LabelLong = A.LibelleLong;
    return Creer([&](uint32_t& N) { S<IServiceContrat>()->CreerSurModele(c, N); });
}

uint32_t TMiroirSconet::TransfererProfessionSituation(uint32_t AProfession, uint32_t ASituation) {
    if (AProfession == 0 || ASituation == 0) return 0;
    if (const uint32_t lien = B->XiRelationProfessionSituation()->RelationPourProfessionEtSituation(AProfession, ASituation))
        return lien;
    return Creer([&](uint32_t& N) { S<IServiceRelationProfessionSituation>()->Creer(ASituation, AProfession, N); });
}

uint32_t TMiroirSconet::TransfererMEF(const TypeMEFSconet& A) {
    TXiMEFGEP* table = B->XiMEFGEP();
    TypeMEFGEP m;
    table->RemplirArticleDefaut(m);
    m.Matricule = Trim(A.CodeMEF);
    m.Code = Trim(A.Formation);
    m.Code2 = Trim(A.Specialite);
    m.Libelle = Trim(A.LibelleEdition);
    m.LibelleLong = Trim(A.LibelleLong);
    uint32_t mef = table->ChercherParCodes(m.Code, m.Code2);
    if (mef == 0 || !Essayer([&] {
            ComPtr<IServiceMEFGEP> service = S<IServiceMEFGEP>();
            service->ModifierMatricule(mef, m.Matricule);
            service->ModifierLibelle(mef, m.Libelle);
            service->ModifierLibelleLong(mef, m.LibelleLong);
        }))
        mef = Creer([&](uint32_t& N) { S<IServiceMEFGEP>()->CreerSurModele(m, N); });
    if (mef == 0) return 0;
    // The programmes that follow rebuild its subjects.
    const std::vector<uint32_t> liens = B->XiRelationMatiereMEFGEP()->NumerosMatieresDeMEFGEP(mef);
    if (!liens.empty())
        Essayer([&] { S<IServiceRelationMatiereMEFGEP>()->SupprimerTableau(liens, OOT_ContinuerSiErreur); });
    return mef;
}

uint32_t TMiroirSconet::TransfererProgramme(const TypeProgrammeSconet& A) {
    if (A.Matiere == 0 || A.MEF == 0) return 0;
    const TypeModaliteDElection modalite = ModaliteProgramme(A.CodeModaliteElection);
    if (const uint32_t lien = B->XiRelationMatiereMEFGEP()->RelationPourMatiereMEFEtModalite(A.Matiere, A.MEF, modalite))
        return lien;
    TypeRelationMatiereMEFGEP r;
    B->XiRelationMatiereMEFGEP()->RemplirArticleDefaut(r);
    r.NumeroMatiereGEP = A.Matiere;
    r.NumeroMEFGEP = A.MEF;
    r.ModaliteDElection = modalite;
    // Hours into half places of the grid, the unit the mirror holds: rounded to whole places.
    const double place = std::round(double(B->ParametresGrille()->DureePlace().FValeur) * 1440);
    r.DureeService = place > 0 ? 2 * uint32_t(std::max(0.0, std::round(A.Horaire * 60 / place))) : 0;
    return Creer([&](uint32_t& N) { S<IServiceRelationMatiereMEFGEP>()->CreerSurModele(r, N); });
}

uint32_t TMiroirSconet::TransfererDivision(const TypeStructureSconet& A, uint32_t& AEtablissement) {
    AEtablissement = EtablissementDeRNE(A.CodeRNE);
    if (AEtablissement == 0) return 0;
    TXiDivisionGEP* table = B->XiDivisionGEP();
    uint32_t division = table->ChercherParEtablissementPartieEtNom(AEtablissement, false, A.CodeStructure);
    if (division == 0) {
        TypeDivisionGEP d;
        table->RemplirArticleDefaut(d);
        d.Nom = A.CodeStructure;
        d.Partie = false;
        if (A.Contrat != 0) d.NumeroContrat = A.Contrat;
        d.NumeroEtablissementBase = AEtablissement;
        division = Creer([&](uint32_t& N) { S<IServiceDivisionGEP>()->CreerSurModele(d, N); });
        if (division == 0) return 0;
    }
    // The division's MEF are rebuilt by the records that follow. Its parts are kept while a group
    // record names them again: deleting them first would take along what the base ties to them
    // (the class parts' links, the staff-and-services import's services and head counts).
    const std::vector<uint32_t> mef = B->XiRelationDivisionMEFGEP()->LiensDeDivision(division);
    if (!mef.empty()) Essayer([&] { S<IServiceRelationDivisionMEFGEP>()->SupprimerTableau(mef, OOT_ContinuerSiErreur); });
    for (const uint32_t partie : B->XiRelationGroupeDivisionGEP()->PartiesDeDivision(division))
        FPartiesRetirees.insert(partie);
    return division;
}

void TMiroirSconet::SupprimerPartiesRetirees() {
    std::vector<uint32_t> parties;
    for (const uint32_t partie : FPartiesRetirees)
        if (B->XiDivisionGEP()->Existe(partie)) parties.push_back(partie);
    FPartiesRetirees.clear();
    if (!parties.empty())
        Essayer([&] { S<IServiceDivisionGEP>()->SupprimerTableau(parties, true, OOT_ContinuerSiErreur); });
}

bool TMiroirSconet::TransfererDivisionMEF(uint32_t ADivision, uint32_t AMEF) {
    if (ADivision == 0 || AMEF == 0) return false;
    return Creer([&](uint32_t& N) { S<IServiceRelationDivisionMEFGEP>()->Creer(ADivision, AMEF, N); }) != 0 ||
           B->XiRelationDivisionMEFGEP()->LienDivisionMEF(ADivision, AMEF) != 0;
}

uint32_t TMiroirSconet::TransfererGroupe(const TypeStructureSconet& A, uint32_t& AEtablissement) {
    AEtablissement = EtablissementDeRNE(A.CodeRNE);
    if (AEtablissement == 0) return 0;
    if (const uint32_t groupe = B->XiGroupeGEP()->ChercherParEtablissementEtNom(AEtablissement, A.CodeStructure))
        return groupe;
    TypeGroupeGEP g;
    B->XiGroupeGEP()->RemplirArticleDefaut(g);
    g.Nom = A.CodeStructure;
    if (A.Contrat != 0) g.NumeroContrat = A.Contrat;
    g.NumeroEtablissementBase = AEtablissement;
    return Creer([&](uint32_t& N) { S<IServiceGroupeGEP>()->CreerSurModele(g, N); });
}

bool TMiroirSconet::TransfererPartie(uint32_t ADivision, uint32_t AGroupe) {
    TypeDivisionGEP d;
    TypeGroupeGEP g;
    if (!B->XiDivisionGEP()->TryLireArticle(ADivision, d) || !B->XiGroupeGEP()->TryLireArticle(AGroupe, g))
        return false;
    TypeDivisionGEP p = d;
    p.Ident = 0;
    p.Partie = true;
    p.Nom = d.Nom + u" " + g.Nom;
    p.Effectif = 0;
    uint32_t partie = B->XiDivisionGEP()->ChercherParEtablissementPartieEtNom(d.NumeroEtablissementBase, true, p.Nom);
    if (partie == 0) partie = Creer([&](uint32_t& N) { S<IServiceDivisionGEP>()->CreerSurModele(p, N); });
    if (partie == 0) return false;
    FPartiesRetirees.erase(partie);
    // A part kept from an earlier import has its links already.
    TXiRelationGroupeDivisionGEP* relations = B->XiRelationGroupeDivisionGEP();
    const auto lier = [&](TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t AClasse) {
        for (const uint32_t r : relations->NumerosParGenreEtGroupe(AGroupe ? AGroupe : AClasse, AGenre))
            if (relations->GetArticleExistant(r)->Contenu().NumeroDivision == partie) return true;
        return Creer([&](uint32_t& N) { S<IServiceRelationGroupeDivisionGEP>()->Creer(AGenre, AGroupe, AClasse, partie, N); }) != 0;
    };
    lier(tgr_ClassePartie, 0, ADivision);
    return lier(tgr_GroupeComposante, AGroupe, 0);
}

void TMiroirSconet::SynchroniserPays(const TypePaysSconet& A) {
    uint32_t pays = B->XiPays()->ChercherParNom(A.LibelleLong, true);
    if (pays == 0) pays = B->XiPays()->ChercherParNationalite(A.LibelleLong, true);
    if (pays != 0 && B->XiPays()->CodeDePays(pays) != A.CodePays)
        Essayer([&] { S<IServicePays>()->ModifierCode(pays, A.CodePays); });
}

void TMiroirSconet::TransfererDepartement(const String& ACode, const String& ALibelle) {
    if (ACode.empty() || B->XiDepartement()->ChercherParCode(ACode) != 0) return;
    // A refusal of the service is the record's failure: it is not caught here.
    uint32_t numero = 0;
    S<IServiceDepartement>()->Creer(ACode, ALibelle, numero);
}

void TMiroirSconet::SynchroniserCommune(const String& ALibelle, const String& ACodeDepartement,
                                        const String& ACodeCommune) {
    if (ALibelle.empty()) return;
    TXiVille* villes = B->XiVille();
    const uint32_t departement = ACodeDepartement.empty() ? 0 : B->XiDepartement()->ChercherParCode(ACodeDepartement);
    uint32_t ville =
        departement != 0 ? villes->ChercherParLibelleEtDepartementToutesApostrophes(ALibelle, departement) : 0;
    // The only town of the name (none when there are several).
    if (ville == 0 && ACodeDepartement.empty()) ville = villes->ChercherParLibelle(ALibelle, false);
    if (ville == 0) {
        ville = villes->ChercherParLibelle(ALibelle, true);
        if (ville != 0 && villes->CodeDepartementDeVille(ville) != ACodeDepartement &&
            !ModifierDepartementVille(B, ville, departement))
            return;
    }
    TypeVille v;
    if (ville != 0 && villes->TryLireArticle(ville, v) && v.CodeCommuneInsee != ACodeCommune)
        ModifierCodeInseeVille(B, ville, ACodeCommune);
}

// Pupils and guardians ------------------------------------------------------------------------

uint32_t TMiroirSconet::PaysDeLibelle(const String& ALibelle, bool ATolerant) {
    uint32_t pays = B->XiPays()->ChercherParNom(ALibelle, ATolerant);
    if (pays == 0) pays = B->XiPays()->ChercherParNationalite(ALibelle, ATolerant);
    return pays;
}

uint32_t TMiroirSconet::Pays(const TypePaysSconet& A) {
    uint32_t pays = PaysDeLibelle(A.LibelleLong, true);
    if (pays == 0)
        pays = Creer([&](uint32_t& N) { S<IServicePays>()->Creer(A.LibelleLong, A.LibelleLong, A.CodePays, N); });
    if (pays != 0 && B->XiPays()->CodeDePays(pays) != A.CodePays)
        Essayer([&] { S<IServicePays>()->ModifierCode(pays, A.CodePays); });
    return pays;
}

uint32_t TMiroirSconet::PaysAdresse(const TypeAdresseSconet& A, bool ATolerant) {
    if (A.LLPays.empty()) return 0;
    if (const uint32_t pays = PaysDeLibelle(A.LLPays, ATolerant)) return pays;
    return Creer([&](uint32_t& N) { S<IServicePays>()->Creer(A.LLPays, A.LLPays, A.CodePays, N); });
}

uint32_t TMiroirSconet::Ville(const String& ALibelle, const String& ACodeDepartement, const String& ACodeInsee) {
    uint32_t ville = 0;
    if (!AccederVilleDepuisLibelles(B, ALibelle, ACodeDepartement, ville)) return 0;
    if (ville != 0 && !ACodeInsee.empty()) ModifierCodeInseeVille(B, ville, ACodeInsee);
    return ville;
}

uint32_t TMiroirSconet::Regime(const TypeLibellesSconet& A) {
    if (const uint32_t regime = B->XiRegimeEleve()->ChercherParLibelleLong(A.LibelleLong)) return regime;
    TypeRegimeEleve r;
    B->XiRegimeEleve()->RemplirArticleDefaut(r);
    r.LibelleLong = A.LibelleLong;
    r.LibelleCourt = A.LibelleCourt;
    r.CodeSconet = A.Code;
    return Creer([&](uint32_t& N) { S<IServiceRegimeEleve>()->CreerSurModele(r, N); });
}

void TMiroirSconet::RemplirEleve(const TypeEleveSconet& A, TypeEleveGEP& E, TypeCoordonnees& C) {
    B->XiEleveGEP()->RemplirArticleDefaut(E);
    B->XiCoordonneesMemoire()->RemplirArticleDefaut(C);
    E.Nom = Trim(A.Nom);
    E.Prenom = Trim(A.Prenom);
    E.Prenom2 = A.Prenom2;
    E.Prenom3 = A.Prenom3;
    E.NumeroNational = A.IdNational;
    E.NumeroDansEtablissement = A.IdEleveEtab;
    E.IdPrv = Entier(A.IdPrv);
    E.IdentSconet = Entier(A.EleveId);
    E.InfoNaissance.Date = A.DateNaiss;
    E.InfoNaissance.Sexe = A.CodeSexe == u"2";
    E.InfoNaissance.NumeroVilleNaissance = Ville(A.VilleNaissance, A.DepartementNaiss, A.CodeCommuneNaiss);
    E.InfoNaissance.NumeroPaysNat = A.PaysNat ? Pays(*A.PaysNat) : 0;
    E.InfoNaissance.NumeroPaysNaissance = A.Pays ? Pays(*A.Pays) : 0;
    E.InfoAnneeEnCours.Redoublant = A.Doublement != u"0";
    E.InfoAnneeEnCours.NumeroMEFGEP = A.MEF;
    E.InfoAnneeEnCours.NumeroRegimeEleve = A.Regime ? Regime(*A.Regime) : 0;
    E.NumeroProvenance = A.Provenance;
    E.NumeroMotifDeSortie = A.MotifSortie;
    E.AdhesionTransport = A.AdhesionTransport == u"1";
    E.DateEntreeEtablissement = A.DateEntree;
    E.DateSortieEtablissement = A.DateSortie;
    E.DateModifSconet = A.DateModification;
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    C.TelephonePortable.Indicatif = pays.IndicatifTelephoniqueDef;
    C.TelephonePortable.Numero = TUtilitaireTelephone::StrTelephoneToNumeroTelephone(A.TelPortable);
    C.SMSAutorise = A.AccepteSMS == u"1";
    C.Email = A.Mel;
    if (A.Adresse) {
        C.Adresse1 = A.Adresse->Lignes[0];
        C.Adresse2 = A.Adresse->Lignes[1];
        C.Adresse3 = A.Adresse->Lignes[2];
        C.Adresse4 = A.Adresse->Lignes[3];
        C.CodePostal = A.Adresse->CodePostal;
        C.NumeroPays = PaysAdresse(*A.Adresse, true);
        C.NumeroVille = Ville(A.Adresse->LibellePostal, A.Adresse->CodeDepartement, A.Adresse->CodeCommuneInsee);
    }
}

// The mirror pupil the record is; 0 when none.
uint32_t TMiroirSconet::Reconnaitre(const TypeEleveGEP& E) {
    TXiEleveGEP* table = B->XiEleveGEP();
    if (!E.NumeroNational.empty()) {
        const std::vector<uint32_t> n = NumerosParChamp(table->IndexNumeroNational, &TypeEleveGEP::NumeroNational,
                                                         E.NumeroNational);
        if (!n.empty()) return n.front();
    } else if (!E.NumeroDansEtablissement.empty()) {
        for (const uint32_t n : NumerosParChamp(table->IndexNumeroDansEtablissement,
                                                &TypeEleveGEP::NumeroDansEtablissement, E.NumeroDansEtablissement)) {
            const TypeEleveGEP& c = table->GetArticleExistant(n)->Contenu();
            const int accords = (double(c.InfoNaissance.Date) == double(E.InfoNaissance.Date)) +
                                NomsEquivalents(c.Prenom, E.Prenom) + NomsEquivalents(c.Nom, E.Nom);
            if (accords >= 2) return n;
            break; // the first of the number alone is judged
        }
    }
    // A pupil numbered otherwise is another pupil however alike the names: twins share a name, a
    // birth date and often a first name, and the national number is each one's own.
    const auto autreNumero = [&](const TypeEleveGEP& C) {
        return !E.NumeroNational.empty() && !C.NumeroNational.empty() && C.NumeroNational != E.NumeroNational;
    };
    if (const uint32_t n = table->ChercherParIdentite(E.Nom, E.Prenom, E.InfoNaissance.Date))
        if (!autreNumero(table->GetArticleExistant(n)->Contenu())) return n;
    // The first names cut at their first blank ("Jean Paul" is "Jean").
    const auto premier = [](const String& APrenom) {
        const String p = Trim(APrenom);
        return p.substr(0, p.find(u' '));
    };
    // The name may be held with either apostrophe ("D'ARTAGNAN", "D’ARTAGNAN"): the two spellings
    // lie apart in the index, a walk starts from each.
    for (String& nom : ClesRechercheTolerante(E.Nom)) {
        TypeEleveGEP cle{};
        cle.Nom = std::move(nom);
        for (TParcoursIndex<TypeEleveGEP> p = table->IndexIdentite->ParcoursDepuisCle(cle, 1); p.Suivant();) {
            const TypeEleveGEP& c = p.Article();
            if (!NomsEquivalents(c.Nom, E.Nom)) break;
            if (double(c.InfoNaissance.Date) != double(E.InfoNaissance.Date) || autreNumero(c)) continue;
            if (NomsEquivalents(c.Prenom, E.Prenom) || NomsEquivalents(premier(c.Prenom), premier(E.Prenom)))
                return p.Numero();
        }
    }
    return 0;
}

uint32_t TMiroirSconet::TransfererEleve(const TypeEleveSconet& A, uint32_t AEtablissement,
                                        bool ASupprimerLiensResponsables) {
    TypeEleveGEP e;
    TypeCoordonnees c;
    RemplirEleve(A, e, c);
    uint32_t eleve = Reconnaitre(e);
    if (eleve != 0) {
        const TypeEleveGEP trouve = B->XiEleveGEP()->GetArticleExistant(eleve)->Contenu();
        e.NumeroDivision = 0;
        e.NumeroEtablissementBase = trouve.NumeroEtablissementBase;
        e.Ident = trouve.Ident;
        if (!Essayer([&] { S<IServiceEleveGEP>()->ModifierAvecCoordonneesSurModele(eleve, e, c); })) return 0;
        // Rebuilt by the records that follow.
        const std::vector<uint32_t> groupes = B->XiRelationGroupeEleveGEP()->NumerosParEleve(eleve);
        if (!groupes.empty())
            Essayer([&] { S<IServiceRelationGroupeEleveGEP>()->SupprimerTableau(groupes, OOT_ContinuerSiErreur); });
        const std::vector<uint32_t> options = B->XiRelationMatiereEleveGEP()->LiensDEleveGEPMatieres(eleve);
        if (!options.empty())
            Essayer([&] { S<IServiceRelationMatiereEleveGEP>()->SupprimerTableau(options, OOT_ContinuerSiErreur); });
    } else {
        if (AEtablissement != 0) e.NumeroEtablissementBase = AEtablissement;
        eleve = Creer([&](uint32_t& N) { S<IServiceEleveGEP>()->CreerSurModele(e, c, N); });
        if (eleve == 0) return 0;
    }
    Essayer([&] { S<IServiceEleveGEP>()->MarquerATraiter(eleve); });
    if (ASupprimerLiensResponsables) {
        const std::vector<uint32_t> liens = B->XiRelationEleveGEPResponsableGEP()->LiensDEleveGEP(eleve);
        if (!liens.empty())
            Essayer([&] {
                S<IServiceRelationEleveGEPResponsableGEP>()->SupprimerTableau(liens, OOT_ContinuerSiErreur);
            });
    }
    return eleve;
}

void TMiroirSconet::SynchroniserEleve(const TypeEleveSconet& A) {
    if (A.IdPrv < 0) return;
    TypeEleveGEP e;
    TypeCoordonnees c;
    RemplirEleve(A, e, c);
    const uint32_t eleve = Reconnaitre(e);
    if (eleve == 0 || B->XiEleveGEP()->GetArticleExistant(eleve)->Contenu().IdPrv == e.IdPrv) return;
    Essayer([&] {
        S<IServiceEleveGEP>()->ModifierIdPrv(eleve, e.IdPrv);
        S<IServiceEleveGEP>()->MarquerATraiter(eleve);
    });
}

bool TMiroirSconet::ModifierDivisionEleve(uint32_t AEleve, uint32_t ADivision) {
    if (AEleve == 0 || ADivision == 0) return false;
    return Essayer([&] { S<IServiceEleveGEP>()->ModifierDivisionGEP(AEleve, ADivision); });
}

bool TMiroirSconet::LierGroupeEleve(uint32_t AEleve, uint32_t AGroupe) {
    if (AEleve == 0 || AGroupe == 0) return false;
    if (B->XiRelationGroupeEleveGEP()->ChercherParEleveEtGroupe(AEleve, AGroupe) != 0) return true;
    return Creer([&](uint32_t& N) { S<IServiceRelationGroupeEleveGEP>()->Creer(AEleve, AGroupe, N); }) != 0;
}

bool TMiroirSconet::CreerOptionEleve(uint32_t ARang, uint32_t AEleve, uint32_t AMatiere, const String& ACodeModalite) {
    if (AEleve == 0 || AMatiere == 0) return false;
    const TypeModaliteDElection modalite = ModaliteOption(ACodeModalite);
    return Creer([&](uint32_t& N) {
               S<IServiceRelationMatiereEleveGEP>()->Creer(ARang, AEleve, AMatiere, modalite, N);
           }) != 0;
}

bool TMiroirSconet::ScolariteAnDernier(uint32_t AEleve, uint32_t AMEF, const String& ACodeStructure) {
    TypeEleveGEP e;
    if (AEleve == 0 || !B->XiEleveGEP()->TryLireArticle(AEleve, e)) return false;
    if (AMEF != 0) {
        e.InfoAnneePrecedente.NumeroMEFGEP = AMEF;
        if (!Essayer([&] { S<IServiceEleveGEP>()->ModifierSurModele(AEleve, e); })) return false;
    }
    return Essayer([&] { S<IServiceEleveGEP>()->ModifierNomClasse(AEleve, Trim(ACodeStructure)); });
}

uint32_t TMiroirSconet::CiviliteDOrigine(TypeOrigineCreationCivilite AOrigine) {
    for (TParcoursIndex<TypeCivilite> p = B->XiCivilite()->GetEnumerator(); p.Suivant();)
        if (p.Article().OrigineCreation == AOrigine) return p.Numero();
    return 0;
}

uint32_t TMiroirSconet::Civilite(const TypePersonneSconet& A, const std::optional<String>& ACodeParente) {
    const String court = UpperCase(Trim(A.LCCivilite)), long_ = UpperCase(Trim(A.LLCivilite));
    uint32_t civilite = 0;
    if (long_ == u"MONSIEUR")
        civilite = CiviliteDOrigine(OCC_Pre_Monsieur);
    else if (long_ == u"MADEMOISELLE")
        civilite = CiviliteDOrigine(OCC_Pre_Mademoiselle);
    else if (long_ == u"MADAME")
        civilite = CiviliteDOrigine(OCC_Pre_Madame);
    if (civilite == 0 && !court.empty()) civilite = B->XiCivilite()->ChercherParNom(court, true);
    if (civilite == 0 && ACodeParente) {
        if (*ACodeParente == u"1")
            civilite = CiviliteDOrigine(OCC_Pre_Monsieur);
        else if (*ACodeParente == u"2")
            civilite = CiviliteDOrigine(OCC_Pre_Madame);
        else if (*ACodeParente == u"0")
            civilite = CiviliteDOrigine(OCC_Pre_MonsieurMadame);
    }
    return civilite;
}

void TMiroirSconet::RemplirResponsable(const TypePersonneSconet& A, const std::optional<String>& ACodeParente,
                                       TypeResponsableGEP& R) {
    B->XiResponsableGEP()->RemplirArticleDefaut(R);
    R.Nom = Trim(A.Nom);
    R.Prenoms = Trim(A.Prenom);
    R.IdPrv = Entier(A.IdPrv);
    R.IdentSconet = Entier(A.PersonneId);
    R.Email = A.Mel;
    R.Telephone = Chiffres(A.TelPersonnel);
    R.TelephonePortable = Chiffres(A.TelPortable);
    R.AutreTelephone = Chiffres(A.TelProfessionnel);
    R.AvecSMS = A.AccepteSMS == u"1";
    R.AdressePrivee = A.CommunicationAdresse != u"1";
    R.NumeroCivilite = Civilite(A, ACodeParente);
    R.NumeroProfession = A.Profession;
    if (!A.Adresse) return;
    const TypeAdresseSconet& a = *A.Adresse;
    R.Adresse1 = Trim(a.Lignes[0]);
    R.Adresse2 = a.Lignes[1];
    R.Adresse3 = a.Lignes[2];
    R.Adresse4 = a.Lignes[3];
    R.CodePostal = a.CodePostal;
    R.Ville = a.LibellePostal;
    R.Departement = a.CodeDepartement;
    if (!a.CommuneEtrangere.empty()) {
        // "1000 BRUXELLES": a postal code of digits, then the town.
        const String commune = Trim(a.CommuneEtrangere);
        size_t chiffres = 0;
        while (chiffres < commune.size() && commune[chiffres] >= u'0' && commune[chiffres] <= u'9') ++chiffres;
        if (chiffres > 0 && chiffres < commune.size() && commune[chiffres] == u' ') {
            R.CodePostal = commune.substr(0, chiffres);
            R.Ville = Trim(commune.substr(chiffres));
        } else {
            R.CodePostal.clear();
            R.Ville = commune;
        }
    }
    if (!a.LLPays.empty()) R.NumeroPays = PaysAdresse(a, false);
}

void TMiroirSconet::Reecrire(uint32_t N, const TypeResponsableGEP& R) {
    ComPtr<IServiceResponsableGEP> s;
    if (!Essayer([&] { s = S<IServiceResponsableGEP>(); })) return;
    // Each field on its own: a refused one leaves the others.
    Essayer([&] { s->ModifierCivilite(N, R.NumeroCivilite); });
    Essayer([&] { s->ModifierIdPrv(N, R.IdPrv); });
    Essayer([&] { s->ModifierAdresse1(N, R.Adresse1); });
    Essayer([&] { s->ModifierAdresse2(N, R.Adresse2); });
    Essayer([&] { s->ModifierAdresse3(N, R.Adresse3); });
    Essayer([&] { s->ModifierAdresse4(N, R.Adresse4); });
    Essayer([&] { s->ModifierCodePostal(N, R.CodePostal); });
    Essayer([&] { s->ModifierVille(N, R.Ville); });
    Essayer([&] { s->ModifierDepartement(N, R.Departement); });
    Essayer([&] { s->ModifierTelephone(N, R.Telephone); });
    Essayer([&] { s->ModifierTelephonePortable(N, R.TelephonePortable); });
    Essayer([&] { s->ModifierAutreTelephone(N, R.AutreTelephone); });
    Essayer([&] { s->ModifierAvecSMS(N, R.AvecSMS); });
    Essayer([&] { s->ModifierAdressePrivee(N, R.AdressePrivee); });
    Essayer([&] { s->ModifierEmail(N, R.Email); });
    Essayer([&] { s->ModifierPays(N, R.NumeroPays); });
    Essayer([&] { s->ModifierProfession(N, R.NumeroProfession); });
    Essayer([&] { s->ModifierIdentSconet(N, R.IdentSconet); });
}

uint32_t TMiroirSconet::TransfererResponsableEleve(const TypeResponsableEleveSconet& A) {
    uint32_t responsable = A.Responsable;
    if (responsable == 0) {
        TypeResponsableGEP r;
        RemplirResponsable(A.Personne, A.CodeParente, r);
        TXiResponsableGEP* table = B->XiResponsableGEP();
        responsable = table->ChercherParIdentite(r.Nom, r.Prenoms, false, r.NumeroCivilite, r.Adresse1);
        if (responsable == 0)
            responsable = Creer([&](uint32_t& N) { S<IServiceResponsableGEP>()->CreerSurModele(r, N); });
        if (responsable == 0)
            for (TParcoursIndex<TypeCivilite> p = B->XiCivilite()->GetEnumerator(); p.Suivant();)
                if (const uint32_t n = table->ChercherParIdentite(r.Nom, r.Prenoms, false, p.Numero(), r.Adresse1)) {
                    Reecrire(n, r);
                    responsable = n;
                    break;
                }
    }
    if (responsable == 0 || A.Eleve == 0) return responsable;
    const uint32_t rang = A.RespLegal == u"1" ? 1 : A.RespLegal == u"2" ? 2 : 0;
    if (const uint32_t lien = B->XiRelationEleveGEPResponsableGEP()->LienEleveResponsable(A.Eleve, responsable)) {
        Essayer([&] { S<IServiceRelationEleveGEPResponsableGEP>()->ModifierResponsableGEP(lien, responsable); });
        Essayer([&] { S<IServiceRelationEleveGEPResponsableGEP>()->ModifierLienParente(lien, A.Parente); });
    } else {
        Creer([&](uint32_t& N) {
            S<IServiceRelationEleveGEPResponsableGEP>()->Creer(A.Eleve, responsable, A.Parente, rang, N);
        });
    }
    return responsable;
}

void TMiroirSconet::SynchroniserResponsable(const TypePersonneSconet& A) {
    if (A.IdPrv < 0) return;
    const String adresse1 = A.Adresse ? Trim(A.Adresse->Lignes[0]) : String();
    const uint32_t n = B->XiResponsableGEP()->ChercherParIdentite(Trim(A.Nom), Trim(A.Prenom), false,
                                                                   Civilite(A, std::nullopt), adresse1);
    if (n == 0) return;
    const TypeResponsableGEP r = B->XiResponsableGEP()->GetArticleExistant(n)->Contenu();
    if (r.IdPrv != Entier(A.IdPrv)) Essayer([&] { S<IServiceResponsableGEP>()->ModifierIdPrv(n, Entier(A.IdPrv)); });
    if (r.IdentSconet != Entier(A.PersonneId))
        Essayer([&] { S<IServiceResponsableGEP>()->ModifierIdentSconet(n, Entier(A.PersonneId)); });
}

} // namespace miroir_sconet

TSuitesImportSconet& SuitesImportSconet() {
    static TSuitesImportSconet suites;
    return suites;
}

std::unique_ptr<IMiroirSconet> CreerMiroirSconet(TBaseXiBrv* ABase) {
    return std::make_unique<miroir_sconet::TMiroirSconet>(ABase);
}
